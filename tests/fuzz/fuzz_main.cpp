// The libFuzzer entry of one target, chosen at build time by FUZZ_NAME. With FUZZ_SEEDS_DIR set the
// program only writes the target's seeds into that folder and ends.

#include <cstdio>
#include <cstdlib>

#include "support/fuzz_support.h"
#include "targets/targets.h"

#define FUZZ_JOIN2(a, b) a##b
#define FUZZ_JOIN(a, b) FUZZ_JOIN2(a, b)

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* seeds = std::getenv("FUZZ_SEEDS_DIR");
    if (seeds && *seeds) {
        cSeedWriter writer(seeds);
        FUZZ_JOIN(fuzzSeeds_, FUZZ_NAME)(writer);
        std::printf("%d seeds written to %s\n", writer.Count(), seeds);
        std::exit(writer.Count() > 0 ? 0 : 1);
    }
    fuzzRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZ_JOIN(fuzzOne_, FUZZ_NAME)(data, size);
}

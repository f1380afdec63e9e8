// The 'z' unpacker, from memory and through fileLoad of a file whose name ends in 'z'.

#include <string>

#include "engine/core/file.h"
#include "../support/fuzz_support.h"
#include "targets.h"
#include "tools/packz/pack.h"

int fuzzOne_unpack(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    char* out = nullptr;
    const int n = fileUnpack(reinterpret_cast<const char*>(data), static_cast<int>(size), &out);
    // The unpacked text is terminated twice past its size.
    if (out && (out[n] != 0 || out[n + 1] != 0))
        __builtin_trap();
    memFree(out);
    fuzzWrite("data/fuzz.csvz", data, size);
    out = nullptr;
    fileLoad("data/fuzz.csvz", &out);
    memFree(out);
    return 0;
}

void fuzzSeeds_unpack(cSeedWriter& seeds)
{
    for (const char* name : {"data/animations.csv", "data/params.ini", "data/menu/main.ini", "data/men.csv"})
        seeds.Add(std::string(name) + "z", packzPack(cSeedWriter::Source(name)));
    const std::string small = packzPack("a;b\n1;2\n");
    std::string under = small;
    under.replace(8, 8, "00000002"); // declares less than the stream holds
    seeds.Add("small.z", small);
    seeds.Add("under.z", under);
}

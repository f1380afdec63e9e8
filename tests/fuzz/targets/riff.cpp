// The RIFF WAVE reader: any bytes open or fail, and every read, looped or not, ends.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/snd/wavfile.h"
#include "../support/fuzz_support.h"
#include "targets.h"

int fuzzOne_riff(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    // fmemopen may refuse a zero length, so an empty input ends here.
    if (size == 0)
        return 0;
    // The stream reads the caller's bytes in place; mode "rb" keeps it from writing to them, which
    // is why const can be cast away.
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f)
        return 0;
    CFileWAV wav;
    // f is handed over here: nothing below closes it, whether the open succeeds or not.
    if (wav.OpenStream(f) != 0)
        return 0;
    std::vector<uint8_t> buf(8192);
    wav.Read(buf.data(), 4096, 0);
    wav.Read(buf.data(), 8192, 1);
    wav.Rewind();
    wav.Read(buf.data(), 8192, 1);
    wav.Read(buf.data(), 100, 0);
    return 0;
}

void fuzzSeeds_riff(cSeedWriter& seeds)
{
    for (const std::string& name : cSeedWriter::SourceFiles("tests/fuzz/seeds/riff", ".wav"))
        seeds.Add(name, cSeedWriter::Source(name));
    for (const std::string& name : cSeedWriter::BuiltFiles(".wav", 16384, 8))
        seeds.Add(name, cSeedWriter::Built(name));
}

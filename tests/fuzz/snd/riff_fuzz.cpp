// libFuzzer target for the RIFF WAVE reader: any bytes must open or fail, and every read must end.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/snd/wavfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f)
        return 0;
    CFileWAV wav;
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

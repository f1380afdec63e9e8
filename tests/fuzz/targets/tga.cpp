// The TGA reader: any bytes load or are refused, and an accepted image goes through every
// conversion.

#include <cstring>
#include <string>

#include "engine/core/file.h"
#include "engine/gfx/tga.h"
#include "image_walk.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

// An uncompressed TGA: 18-byte header, an optional 24-bit colour map, then w x h pixels.
std::string tgaBytes(int type, int bpp, int w, int h, int descriptor, int mapEntries)
{
    // Bytes left at zero matter too: b[0] says there is no ID field, so the colour map or the
    // pixels follow the header at once.
    std::string b(18, '\0');
    b[1] = mapEntries ? 1 : 0;
    b[2] = static_cast<char>(type);
    b[5] = static_cast<char>(mapEntries & 0xFF);
    b[6] = static_cast<char>(mapEntries >> 8);
    b[7] = mapEntries ? 24 : 0;
    // Width and height get one byte each, their high bytes staying 0, so w and h must be below
    // 256.
    b[12] = static_cast<char>(w);
    b[14] = static_cast<char>(h);
    b[16] = static_cast<char>(bpp);
    b[17] = static_cast<char>(descriptor);
    for (int i = 0; i < mapEntries * 3; ++i)
        b += static_cast<char>(i * 7);
    for (int i = 0; i < w * h * bpp / 8; ++i)
        b += static_cast<char>(i * 13 + 5);
    return b;
}

} // namespace

int fuzzOne_tga(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > (1u << 24))
        return 0;
    // The image takes this block over, so nothing here frees it; one byte is asked for when the
    // input is empty.
    char* buffer = static_cast<char*>(memAlloc(size ? size : 1));
    if (size)
        std::memcpy(buffer, data, size);
    cTGAImage img;
    if (img.LoadFromMemory(buffer, static_cast<int>(size)) == 0)
        fuzzWalkImage(img);
    return 0;
}

void fuzzSeeds_tga(cSeedWriter& seeds)
{
    seeds.Add("rgb24.tga", tgaBytes(2, 24, 5, 3, 0, 0));
    seeds.Add("rgba32_top.tga", tgaBytes(2, 32, 4, 4, 0x28, 0));
    seeds.Add("rgb16.tga", tgaBytes(2, 16, 3, 2, 0x20, 0));
    seeds.Add("gray8.tga", tgaBytes(3, 8, 6, 2, 0, 0));
    // Indices are not held to the 16-entry map: the pixel bytes run 5, 18, 31 and on, so the
    // second already points past it.
    seeds.Add("mapped8.tga", tgaBytes(1, 8, 4, 3, 0, 16));
    for (const std::string& name : cSeedWriter::BuiltFiles(".tga", 8192, 12))
        seeds.Add(name, cSeedWriter::Built(name));
}

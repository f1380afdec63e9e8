// The JPEG reader: any bytes decode or are refused, and an accepted image goes through every
// conversion.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "engine/core/file.h"
#include "engine/gfx/jpeg.h"
#include "image_walk.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

// A small picture encoded by libjpeg: gray or RGB, baseline or progressive.
std::string encode(int w, int h, bool gray, bool progressive)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = gray ? 1 : 3;
    c.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 75, TRUE);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * c.input_components);
    while (c.next_scanline < c.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>(i * 11 + c.next_scanline * 23);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

} // namespace

int fuzzOne_jpeg(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > (1u << 22))
        return 0;
    char* buffer = static_cast<char*>(memAlloc(size ? size : 1));
    if (size)
        std::memcpy(buffer, data, size);
    cJPGImage img;
    if (img.LoadFromMemory(buffer, static_cast<int>(size)) == 0)
        fuzzWalkImage(img);
    return 0;
}

void fuzzSeeds_jpeg(cSeedWriter& seeds)
{
    seeds.Add("rgb.jpg", encode(16, 8, false, false));
    seeds.Add("gray.jpg", encode(9, 7, true, false));
    seeds.Add("progressive.jpg", encode(24, 16, false, true));
    seeds.Add("progressive_gray.jpg", encode(8, 8, true, true));
    seeds.Add("larger.jpg", encode(64, 40, false, false));
    // The built pictures (1024x768) take a tenth of a second each under the sanitizers: the small
    // ones reach the same code far more often.
}

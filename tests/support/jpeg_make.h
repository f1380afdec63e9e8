#pragma once
// JPEG files made with libjpeg's compressor, and the same bytes with a frame header claiming
// another size: what the JPEG reader's tests and benchmark feed it.

#include <cstdint>
#include <cstdio> // jpeglib.h uses FILE
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// A JPEG of w x h: RGB when components is 3, gray when 1. The pixel function gives the bytes of
// (x, y). Quality 75 is libjpeg's own default.
inline std::vector<uint8_t> jpegMake(int w, int h, int components, void (*pixel)(int x, int y, uint8_t* out),
                                     bool progressive = false, int quality = 95)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * static_cast<size_t>(components));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixel(x, y, &row[static_cast<size_t>(x) * static_cast<size_t>(components)]);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&c);
    std::free(buffer);
    return out;
}

// The same bytes with the frame header claiming another size (the scan data is left as it is).
inline std::vector<uint8_t> jpegClaimSize(std::vector<uint8_t> jpg, int w, int h)
{
    for (size_t i = 2; i + 8 < jpg.size(); ++i) {
        if (jpg[i] != 0xFF || (jpg[i + 1] != 0xC0 && jpg[i + 1] != 0xC1 && jpg[i + 1] != 0xC2))
            continue;
        jpg[i + 5] = static_cast<uint8_t>(h >> 8);
        jpg[i + 6] = static_cast<uint8_t>(h);
        jpg[i + 7] = static_cast<uint8_t>(w >> 8);
        jpg[i + 8] = static_cast<uint8_t>(w);
        break;
    }
    return jpg;
}

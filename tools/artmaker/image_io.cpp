/*
 * Writes BGRA pixel buffers as TGA or JPEG files. Both TGA writers end in saveTGA, while the JPEG
 * writer feeds libjpeg one converted row at a time. Buffers must hold width * height * 4 bytes
 * with the top row first, and parent folders are created before the file is opened.
 */
#include "image_io.h"

#include "engine/gfx/tga.h"

#include <cstdio>
#include <filesystem>
#include <jpeglib.h>

namespace {
// The engine's own TGA writer, so the files are exactly what its reader expects. A negative height
// asks for a top-down file.
bool saveTGA(const std::string& path, int width, int height, int bpp, const unsigned char* px) {
    makeParentDirs(path);
    cTGAImage tga;
    return tga.Save(path.c_str(), px, bpp, width, -height) == 0;
}
}  // namespace

void makeParentDirs(const std::string& path) {
    std::filesystem::path p(path);
    // A bare file name has no folder to create. This overload throws when creation fails, so that
    // error does not arrive as a false return.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

bool writeTGA32(const std::string& path, int width, int height, const std::vector<unsigned char>& bgra) {
    return saveTGA(path, width, height, 32, bgra.data());
}

bool writeTGA24(const std::string& path, int width, int height, const std::vector<unsigned char>& bgra) {
    std::vector<unsigned char> px(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < px.size() / 3; ++i) {
        unsigned char b = bgra[i * 4], g = bgra[i * 4 + 1], r = bgra[i * 4 + 2];
        // All three channels must be below their limits: (7, 3, 7) becomes (8, 4, 8), while (0, 4,
        // 0) stays as it is.
        if (r < 8 && g < 4 && b < 8) r = 8, g = 4, b = 8;
        px[i * 3] = b, px[i * 3 + 1] = g, px[i * 3 + 2] = r;
    }
    return saveTGA(path, width, height, 24, px.data());
}

bool writeJPEG(const std::string& path, int width, int height, const std::vector<unsigned char>& bgra, int quality) {
    makeParentDirs(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // Must be set before jpeg_create_compress, which may already report errors. The standard
    // handler exits the process on a fatal error.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so they follow it, and they reset the
    // quality, so that comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const unsigned char* src = bgra.data() + static_cast<size_t>(cinfo.next_scanline) * width * 4;
        for (int x = 0; x < width; ++x) {
            row[x * 3] = src[x * 4 + 2], row[x * 3 + 1] = src[x * 4 + 1], row[x * 3 + 2] = src[x * 4];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing flushes buffered data, so a late write error can surface here.
    return std::fclose(f) == 0;
}

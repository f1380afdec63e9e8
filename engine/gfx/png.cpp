/*
 * Turns RGB565 pixels into a PNG held in memory and writes it to disk. The encoder widens the rows
 * to 8-bit RGB, deflates the whole picture in one call, then wraps header, data and end marker as
 * chunks. Saving encodes first, so a buffer the encoder refuses never creates a file. The screen
 * variant reads the screen sprite's pixels under a lock and leaves the lock state as it found it.
 */
#include "engine/gfx/png.h"

#include <zlib.h>

#include <cstdio>

#include "engine/gfx/display.h"

namespace {

// Most significant byte first, as PNG stores its numbers: 640 (0x280) goes out as 00 00 02 80.
void putU32(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// Length, type, data, then the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& data)
{
    putU32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    // type + 4 leaves out the terminating zero of the literal.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<uint32_t>(crc));
}

// Each row: filter 0, then red, green, blue, the 5- and 6-bit fields widened with their top bits.
std::vector<uint8_t> rawRows(const uint16_t* pixels, int pitch, int width, int height)
{
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, so the step is taken on a byte pointer; padding past width x 2
        // is skipped.
        const uint16_t* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                static_cast<size_t>(y) * pitch);
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const unsigned v = row[x];
            const unsigned r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            // Repeating the top bits lets full intensity reach 255: 31 gives 248 | 7 = 255, 16
            // gives 128 | 4 = 132.
            raw.push_back(static_cast<uint8_t>(r << 3 | r >> 2));
            raw.push_back(static_cast<uint8_t>(g << 2 | g >> 4));
            raw.push_back(static_cast<uint8_t>(b << 3 | b >> 2));
        }
    }
    return raw;
}

} // namespace

std::vector<uint8_t> grEncodePNG(const uint16_t* pixels, int pitch, int width, int height)
{
    if (!pixels || width <= 0 || height <= 0 || pitch < width * 2)
        return {};
    const std::vector<uint8_t> raw = rawRows(pixels, pitch, width, height);
    // Goes into compress2 as the room available and comes back as the bytes used, hence the resize
    // after it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putU32(header, static_cast<uint32_t>(width));
    putU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, filter set 0, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

int grSavePNG(const char* name, const uint16_t* pixels, int pitch, int width, int height)
{
    const std::vector<uint8_t> png = grEncodePNG(pixels, pitch, width, height);
    if (png.empty() || !name)
        return 1;
    std::FILE* f = std::fopen(name, "wb");
    if (!f)
        return 1;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closed even after a short write; buffered bytes may reach the disk only here, so a failing
    // close counts as a failed save.
    const bool closed = std::fclose(f) == 0;
    return written && closed ? 0 : 1;
}

int grSaveScreenPNG(const char* name)
{
    CSprite* screen = grGetScreen();
    if (!screen)
        return 1;
    const bool locked = screen->mPixels != nullptr;
    if (!locked)
        grSpriteLock(screen);
    const int rc = grSavePNG(name, screen->mPixels, screen->mPitch, screen->mWidth, screen->mHeight);
    if (!locked)
        grSpriteUnlock(screen);
    return rc;
}

// The PNG writer read back by a small reader of its own: signature, chunks and their CRCs, the
// header, and the pixels after inflating.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gfx/display.h"
#include "engine/gfx/png.h"
#include "support/report_capture.h"

namespace {

// PNG stores its integers high byte first, so 00 00 00 0D reads as 13. The bytes are widened
// before the shift, since a byte of 0x80 or more shifted by 24 as an int would reach the sign bit.
// The caller must make sure that four bytes remain from at.
uint32_t readU32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

struct sChunk {
    std::string mType;
    std::vector<uint8_t> mData;
};

// The chunks in order; a failure for a bad signature, a chunk past the end or a wrong CRC.
std::vector<sChunk> readChunks(const std::vector<uint8_t>& png)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<sChunk> chunks;
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) {
        ADD_FAILURE() << "no PNG signature";
        return chunks;
    }
    size_t at = 8;
    // Twelve bytes is the smallest chunk: four of length, four of type, four of CRC. An IHDR with
    // 13 data bytes therefore moves at from 8 to 33. A shorter remainder ends the loop and is
    // caught by the check after it.
    while (at + 12 <= png.size()) {
        const uint32_t length = readU32(png, at);
        if (at + 12 + length > png.size()) {
            ADD_FAILURE() << "chunk past the end";
            return chunks;
        }
        // The CRC covers the type and the data but not the length field, hence the start at 4 and
        // the length plus 4.
        const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
        EXPECT_EQ(readU32(png, at + 8 + length), crc) << "CRC of chunk " << chunks.size();
        chunks.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                          std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
    return chunks;
}

// The filtered rows inflated from the IDAT chunks.
std::vector<uint8_t> inflateRows(const std::vector<sChunk>& chunks, size_t size)
{
    // The IDAT chunks together carry one zlib stream, so their data is joined before inflating; a
    // single chunk need not inflate alone.
    std::vector<uint8_t> packed;
    for (const sChunk& c : chunks)
        if (c.mType == "IDAT")
            packed.insert(packed.end(), c.mData.begin(), c.mData.end());
    // One byte of room beyond the expected size lets a stream that is one byte too long inflate
    // and then fail the caller's size check. With more excess than that, uncompress itself returns
    // an error.
    std::vector<uint8_t> raw(size + 1);
    uLongf rawSize = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
    raw.resize(rawSize);
    return raw;
}

struct sPixelCase {
    uint16_t mRgb565;
    uint8_t mR, mG, mB;
};

TEST(grEncodePNG, WritesAnRgbPictureWhosePixelsWidenTheScreenFields)
{
    // Widening repeats a field's top bits in the freed low bits. In 0x8410 red is 16, giving 16<<3
    // | 16>>2 = 132, and green is 32, giving 32<<2 | 32>>4 = 130.
    const sPixelCase cases[] = {
        {0x0000, 0, 0, 0},         {0xFFFF, 255, 255, 255}, {0xF800, 255, 0, 0},
        {0x07E0, 0, 255, 0},       {0x001F, 0, 0, 255},     {0x8410, 132, 130, 132},
        {0x0821, 8, 4, 8},
    };
    // The pitch is in bytes, so a row spans 10 pixels of which 7 are picture. The other three keep
    // 0x1234, which would turn up in the output if the padding were read. The second row mirrors
    // the first, so a repeated row shows too.
    const int width = 7, height = 2, pitch = 20; // a pitch wider than the row
    std::vector<uint16_t> pixels(pitch / 2 * height, 0x1234);
    for (int x = 0; x < width; ++x) {
        pixels[x] = cases[x].mRgb565;
        pixels[pitch / 2 + x] = cases[width - 1 - x].mRgb565;
    }
    const std::vector<uint8_t> png = grEncodePNG(pixels.data(), pitch, width, height);
    const std::vector<sChunk> chunks = readChunks(png);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front().mType, "IHDR");
    EXPECT_EQ(chunks.back().mType, "IEND");
    EXPECT_TRUE(chunks.back().mData.empty());
    const std::vector<uint8_t>& h = chunks.front().mData;
    ASSERT_EQ(h.size(), 13u);
    EXPECT_EQ(readU32(h, 0), uint32_t(width));
    EXPECT_EQ(readU32(h, 4), uint32_t(height));
    // Eight bits per channel, colour type 2 (RGB without alpha), then the standard compression and
    // filter methods and no interlacing.
    EXPECT_EQ(std::vector<uint8_t>(h.begin() + 8, h.end()), (std::vector<uint8_t>{8, 2, 0, 0, 0}));

    // Each row starts with a filter byte: 1 + 3 * 7 = 22 bytes, 44 for both rows. Filter 0 leaves
    // the bytes as they are, so the pixels can be compared directly.
    const size_t rowBytes = 1 + 3 * width;
    const std::vector<uint8_t> raw = inflateRows(chunks, rowBytes * height);
    ASSERT_EQ(raw.size(), rowBytes * height);
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(raw[y * rowBytes], 0) << "filter of row " << y;
        for (int x = 0; x < width; ++x) {
            const sPixelCase& c = cases[y == 0 ? x : width - 1 - x];
            const uint8_t* p = &raw[y * rowBytes + 1 + 3 * x];
            EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{c.mR, c.mG, c.mB}))
                << "pixel " << std::hex << c.mRgb565;
        }
    }
}

// The pixels form a 2 by 2 picture with a pitch of 4 bytes; each call spoils one argument of that
// valid set.
TEST(grEncodePNG, RefusesABadSizeOrNoPixels)
{
    const uint16_t pixels[4] = {};
    EXPECT_TRUE(grEncodePNG(nullptr, 4, 2, 2).empty());
    EXPECT_TRUE(grEncodePNG(pixels, 4, 0, 2).empty());
    EXPECT_TRUE(grEncodePNG(pixels, 4, 2, -1).empty());
    EXPECT_TRUE(grEncodePNG(pixels, 2, 2, 2).empty()) << "a pitch shorter than the row";
}

TEST(grSavePNG, WritesTheFileOrSaysItCouldNot)
{
    const uint16_t pixels[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    const std::string dir = makeTempDir("png");
    const std::string name = dir + "/two.png";
    EXPECT_EQ(grSavePNG(name.c_str(), pixels, 4, 2, 2), 0);
    std::ifstream f(name, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, grEncodePNG(pixels, 4, 2, 2));
    // Both failures return 1: here the folder doesn't exist, below the width of 0 leaves nothing
    // to encode.
    EXPECT_EQ(grSavePNG((dir + "/no/such/folder.png").c_str(), pixels, 4, 2, 2), 1);
    EXPECT_EQ(grSavePNG(name.c_str(), pixels, 4, 0, 2), 1);
}

} // namespace

/*
 * Runs small TGA and JPEG images through their loaders and compares the converted pixels with
 * values worked out by hand. Most tests build a file in memory or in a temporary folder, load it,
 * and read it back through two helpers, one for 16-bit colour and one for alpha. TGA is lossless
 * and is compared exactly, while JPEG gets a small tolerance. Refused input has to return 1, leave
 * the size at 0 and turn a later Convert into a no-op.
 */
#include <gtest/gtest.h>

#include "engine/core/file.h"
#include "engine/gfx/image.h"
#include "engine/gfx/jpeg.h"
#include "engine/gfx/tga.h"
#include "image_fixtures.h"
#include "support/report_capture.h"

#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "support/alloc_watch.h"

namespace {

// RGB565 of 8-bit channels, keeping the top bits.
constexpr uint16_t rgb565(int r, int g, int b) { return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3); }

// Channels are multiples of 8, so the 16-bit depth holds them exactly.
const tImageRows kColours = {
    {{248, 0, 0, 255}, {0, 248, 0, 128}, {0, 0, 248, 0}},
    {{0, 0, 0, 7}, {200, 104, 56, 200}, {8, 16, 24, 64}},
};
// For example 200, 104, 56 becomes 25, 26, 7 in 5, 6 and 5 bits, which is 0xC800 + 0x340 + 7 =
// 0xCB47.
const std::vector<uint16_t> kColours565 = {0xF800, 0x07C0, 0x001F, 0x0000, 0xCB47, 0x0883};

// Gray levels (8-bit without a map): the red byte is the level.
const tImageRows kGrays = {
    {{200, 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 0}},
    {{8, 0, 0, 0}, {16, 0, 0, 0}, {100, 0, 0, 0}},
};
// 200 -> (25, 50, 25); 8 -> (1, 2, 1); 16 -> (2, 4, 2); 100 -> (12, 25, 12)
const std::vector<uint16_t> kGrays565 = {0xCE59, 0x0000, 0xFFFF, 0x0841, 0x1082, 0x632C};

// Indices into kMap, whose entries are the colours of kColours.
const tImageRows kIndices = {
    {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}},
    {{0, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}},
};
// Six entries of three bytes in the order blue, green, red, so entry 1 (0, 0, 248) is red. The
// order of entries differs from the picture, so a loader that ignored the indices would be
// noticed.
const std::vector<uint8_t> kMap = {0, 0, 0, 0, 0, 248, 0, 248, 0, 248, 0, 0, 56, 104, 200, 24, 16, 8};

// Converts into a buffer whose rows are longer than the image and returns the pixels without the
// padding. The padding keeps its 0xABCD only if the converter steps by the pitch and stops at the
// image width.
std::vector<uint16_t> convert565(cFileImage& img, int pitchPixels)
{
    std::vector<uint16_t> buf(static_cast<size_t>(pitchPixels) * img.mHeight, 0xABCD);
    // The pitch is in bytes, hence the factor 2. The bit counts 5, 6, 5 and shifts 11, 5, 0 stand
    // for red, green, blue and describe an RGB565 target without alpha.
    img.Convert(buf.data(), 0, 2, pitchPixels * 2, 5, 6, 5, 0, 11, 5, 0, 0, img.mWidth, img.mHeight);
    std::vector<uint16_t> out;
    for (int y = 0; y < img.mHeight; ++y) {
        for (int x = 0; x < img.mWidth; ++x)
            out.push_back(buf[static_cast<size_t>(y) * pitchPixels + x]);
        for (int x = img.mWidth; x < pitchPixels; ++x)
            EXPECT_EQ(buf[static_cast<size_t>(y) * pitchPixels + x], 0xABCD) << "wrote past the row";
    }
    return out;
}

std::vector<uint8_t> extractAlpha(cFileImage& img)
{
    // The filler value lets a pixel that was never written show up in the comparison.
    std::vector<uint8_t> out(static_cast<size_t>(img.mWidth) * img.mHeight, 0x5A);
    // One byte per pixel, with all 8 bits of alpha at shift 0 and rows packed without padding.
    img.ExtractAlpha(out.data(), 0, 1, img.mWidth, 8, 0, img.mWidth, img.mHeight);
    return out;
}

struct sTgaCase {
    const char* mName;
    int mBpp;
    bool mTopDown;
    // The rows and expected pixels are pointed to, not copied; they are constants at file scope
    // and outlive the table.
    const tImageRows* mRows;
    bool mMapped;
    const std::vector<uint16_t>* mExpected;
};

// Each depth appears with both row orders and the same expected pixels. A loader that ignored the
// stored order would return the two rows swapped.
const sTgaCase kTgaCases[] = {
    {"gray8_bottom_up", 8, false, &kGrays, false, &kGrays565},
    {"gray8_top_down", 8, true, &kGrays, false, &kGrays565},
    {"mapped8_bottom_up", 8, false, &kIndices, true, &kColours565},
    {"mapped8_top_down", 8, true, &kIndices, true, &kColours565},
    {"rgb16_bottom_up", 16, false, &kColours, false, &kColours565},
    {"rgb16_top_down", 16, true, &kColours, false, &kColours565},
    {"rgb24_bottom_up", 24, false, &kColours, false, &kColours565},
    {"rgb24_top_down", 24, true, &kColours, false, &kColours565},
    {"rgba32_bottom_up", 32, false, &kColours, false, &kColours565},
    {"rgba32_top_down", 32, true, &kColours, false, &kColours565},
};

TEST(TgaImage, EveryDepthAndRowOrderConvertsToTheSameRgb565)
{
    std::string dir = makeTempDir("tga_convert");
    for (const sTgaCase& c : kTgaCases) {
        SCOPED_TRACE(c.mName);
        std::string path = dir + "/" + c.mName + ".tga";
        // An empty map makes tgaWrite produce a file without a colour map.
        ASSERT_TRUE(tgaWrite(path, *c.mRows, c.mBpp, c.mTopDown, c.mMapped ? kMap : std::vector<uint8_t>{}));
        cTGAImage img;
        ASSERT_EQ(img.Load(path.c_str()), 0);
        EXPECT_EQ(img.mWidth, 3);
        EXPECT_EQ(img.mHeight, 2);
        EXPECT_EQ(img.mBpp, c.mBpp);
        // The flag is 1 for every file without a colour map, true colour included; only the mapped
        // ones give 0.
        EXPECT_EQ(img.IsGrayScale(), c.mMapped ? 0 : 1);
        // A pitch of 5 for a width of 3 leaves two padding pixels per row to watch.
        EXPECT_EQ(convert565(img, 5), *c.mExpected);
    }
}

TEST(TgaImage, AlphaComesFromTheDepthsChannel)
{
    std::string dir = makeTempDir("tga_alpha");
    struct {
        int mBpp;
        const tImageRows* mRows;
        std::vector<uint8_t> mExpected;
    } cases[] = {
        {8, &kGrays, {200, 0, 255, 8, 16, 100}},    // the gray level
        {16, &kColours, {0, 0, 0, 0, 0, 0}},        // no alpha in 1-5-5-5
        {24, &kColours, {0, 0, 248, 0, 56, 24}},    // blue
        {32, &kColours, {255, 128, 0, 7, 200, 64}}, // alpha
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mBpp);
        std::string path = dir + "/a" + std::to_string(c.mBpp) + ".tga";
        ASSERT_TRUE(tgaWrite(path, *c.mRows, c.mBpp, false));
        cTGAImage img;
        ASSERT_EQ(img.Load(path.c_str()), 0);
        // The files are written bottom row first, yet the expected values start with the top row.
        EXPECT_EQ(extractAlpha(img), c.mExpected);
    }
}

TEST(TgaImage, ConvertKeepsBitsOutsideTheChannelsAndDropsLowBits)
{
    std::string path = makeTempDir("tga_bits") + "/p.tga";
    // A single pixel with full red and the value 7 in green and blue, small enough to lose bits in
    // the conversion.
    ASSERT_TRUE(tgaWrite(path, {{{0xFF, 0x07, 0x07, 0}}}, 24, false));
    cTGAImage img;
    ASSERT_EQ(img.Load(path.c_str()), 0);
    struct {
        int mBits[3];
        int mShifts[3];
        uint16_t mBefore;
        uint16_t mAfter;
    } cases[] = {
        {{5, 0, 0}, {11, 0, 0}, 0x07FF, 0xFFFF}, // red alone; the other bits stay
        {{0, 6, 0}, {0, 5, 0}, 0xFFFF, 0xF83F},  // green 0x07 keeps one bit at 6 bits
        {{0, 0, 5}, {0, 0, 0}, 0xFFFF, 0xFFE0},  // blue 0x07 has none left at 5 bits
    };
    for (const auto& c : cases) {
        // Channels with 0 bits have to leave their part of the pixel alone. For green, 7 >> 2 = 1
        // lands at bit 5, so 0xFFFF becomes 0xF81F + 0x20 = 0xF83F. For blue, 7 >> 3 = 0 clears
        // the low five bits.
        uint16_t px = c.mBefore;
        img.Convert(&px, 0, 2, 2, c.mBits[0], c.mBits[1], c.mBits[2], 0, c.mShifts[0], c.mShifts[1],
                    c.mShifts[2], 0, 1, 1);
        EXPECT_EQ(px, c.mAfter);
    }
}

TEST(TgaImage, AnIdFieldAndAShortColourMapAreReadAsGiven)
{
    // ID field of 3 bytes, colour map of 2 entries starting at index 1 (24-bit entries)
    std::vector<uint8_t> f = {3, 1, 1, 1, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0x20};
    // These three bytes stand between header and colour map. A loader that did not skip them would
    // read the map shifted.
    f.insert(f.end(), {'a', 'b', 'c'});
    f.insert(f.end(), {0, 0, 248, 0, 248, 0}); // entry 1 red, entry 2 green
    // The pixels are 1 and 2, not 0 and 1, because the map's first entry has index 1.
    f.insert(f.end(), {1, 2});
    cTGAImage img;
    // The loader gets its own memAlloc copy for each call; the test keeps no pointer to it and
    // frees nothing.
    ASSERT_EQ(img.LoadFromMemory(memCopy(f), static_cast<int>(f.size())), 0);
    EXPECT_EQ(convert565(img, 2), (std::vector<uint16_t>{0xF800, 0x07C0}));
    // an index outside the map is black
    f.back() = 9;
    // The same object is loaded a second time, so the new picture has to replace the old one.
    ASSERT_EQ(img.LoadFromMemory(memCopy(f), static_cast<int>(f.size())), 0);
    EXPECT_EQ(convert565(img, 2), (std::vector<uint16_t>{0xF800, 0x0000}));
}

TEST(TgaImage, SaveAfterLoadWritesTheSameFile)
{
    std::string dir = makeTempDir("tga_resave");
    std::string a = dir + "/a.tga", b = dir + "/b.tga";
    ASSERT_TRUE(tgaWrite(a, kIndices, 8, true, kMap));
    cTGAImage img;
    ASSERT_EQ(img.Load(a.c_str()), 0);
    std::vector<uint8_t> pixels = {1, 2, 3, 0, 4, 5};
    // The height is positive here, while tgaWrite passed -2 to store the top row first. Equal
    // files therefore show that row order and colour map were kept from the loaded image.
    EXPECT_EQ(img.Save(b.c_str(), pixels.data(), 8, 3, 2), 0);
    char *da = nullptr, *db = nullptr;
    int na = fileLoad(a.c_str(), &da), nb = fileLoad(b.c_str(), &db);
    // The sizes must agree first, because the comparison below reads that many bytes from both
    // buffers.
    ASSERT_EQ(na, nb);
    EXPECT_EQ(std::memcmp(da, db, static_cast<size_t>(na)), 0);
    memFree(da);
    memFree(db);
    // Save reports a file it cannot create with 1; the folder in this path does not exist.
    EXPECT_EQ(img.Save((dir + "/no/such/dir/c.tga").c_str(), pixels.data(), 8, 3, 2), 1);
}

// The 18-byte header with only type, size and depth filled in. Width and height are stored low
// byte first, and the zero at the end means bottom row first.
std::vector<uint8_t> tgaHeader(int type, int w, int h, int bpp)
{
    return {0, 0, static_cast<uint8_t>(type), 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(w),
            static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8),
            static_cast<uint8_t>(bpp), 0};
}

// Works on its own copy of the header, so one header can serve several cases.
std::vector<uint8_t> withPixels(std::vector<uint8_t> f, size_t bytes)
{
    f.resize(f.size() + bytes, 0x11);
    return f;
}

TEST(TgaImage, MalformedFilesAreRefused)
{
    std::vector<uint8_t> mapped = tgaHeader(1, 2, 2, 8);
    mapped[1] = 1;
    // Bytes 5 and 6 hold the entry count, low byte first: 0 and 1 make 256. At 24 bits that is 768
    // bytes of map, so the case with 700 bytes ends inside it.
    mapped[5] = 0; // 256 entries
    mapped[6] = 1;
    mapped[7] = 24;
    std::vector<uint8_t> oddEntries = mapped;
    oddEntries[7] = 12;
    // Apart from the cases that are about missing data, enough bytes follow the header, so that
    // the refusal comes from the field under test. Width 16385, for instance, comes with all its
    // 16385 bytes. In the ID case 200 bytes are announced but only 4 follow.
    struct {
        const char* mName;
        std::vector<uint8_t> mFile;
    } cases[] = {
        {"empty", {}},
        {"short header", std::vector<uint8_t>(17, 0)},
        {"rle colour-mapped", withPixels(tgaHeader(9, 2, 2, 8), 4)},
        {"rle true colour", withPixels(tgaHeader(10, 2, 2, 24), 12)},
        {"rle gray", withPixels(tgaHeader(11, 2, 2, 8), 4)},
        {"depth 12", withPixels(tgaHeader(2, 2, 2, 12), 12)},
        {"depth 0", withPixels(tgaHeader(2, 2, 2, 0), 12)},
        {"width 0", withPixels(tgaHeader(2, 0, 2, 24), 12)},
        {"height 0", withPixels(tgaHeader(2, 2, 0, 24), 12)},
        {"width past 16384", withPixels(tgaHeader(2, 16385, 1, 8), 16385)},
        {"height 65535", withPixels(tgaHeader(2, 1, 65535, 8), 100)},
        {"missing pixels", withPixels(tgaHeader(2, 4, 4, 24), 47)},
        {"ID field eats the pixels", [] {
             auto f = withPixels(tgaHeader(2, 2, 2, 8), 4);
             f[0] = 200;
             return f;
         }()},
        {"short colour map", withPixels(mapped, 700)},
        {"colour-map entry size", withPixels(oddEntries, 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        cTGAImage img;
        // A refusal returns 1 and must not leave the size from the header behind, since callers
        // use it to size their buffers.
        EXPECT_EQ(img.LoadFromMemory(memCopy(c.mFile), static_cast<int>(c.mFile.size())), 1);
        EXPECT_EQ(img.mWidth, 0);
        EXPECT_EQ(img.mHeight, 0);
        uint16_t px = 0x1234;
        // Converting one pixel from an empty image must not touch the target, even though the call
        // asks for a 1 x 1 area.
        img.Convert(&px, 0, 2, 2, 5, 6, 5, 0, 11, 5, 0, 0, 1, 1);
        EXPECT_EQ(px, 0x1234);
    }
    // exactly enough pixels is accepted
    std::vector<uint8_t> ok = withPixels(tgaHeader(2, 4, 4, 24), 48);
    // 4 x 4 pixels of 3 bytes need 48 bytes. The table above refuses 47, so the two cases together
    // fix the limit.
    cTGAImage img;
    EXPECT_EQ(img.LoadFromMemory(memCopy(ok), static_cast<int>(ok.size())), 0);
}

TEST(TgaImage, LoadOfAMissingFileLeavesTheImageEmpty)
{
    cTGAImage img;
    // The temporary folder has no such file, so the load has to fail with 1.
    EXPECT_EQ(img.Load((makeTempDir("tga_missing") + "/none.tga").c_str()), 1);
    EXPECT_EQ(img.mWidth, 0);
    EXPECT_EQ(img.mHeight, 0);
}

// The match ignores case and may stand before the end of the name, as in "x.tga.bak". The name
// "photo.jpeg" gives no image because it does not contain ".jpg".
TEST(FileImage, KindIsChosenByExtensionAnywhereInTheName)
{
    struct {
        const char* mName;
        int mKind; // 0 none, 1 TGA, 2 JPEG
    } cases[] = {
        {"Button.TGA", 1}, {"x.tga.bak", 1}, {"data/a.tga", 1}, {"photo.JPG", 2},
        {"a.jpg", 2},      {"photo.jpeg", 0}, {"noext", 0},      {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        // The caller owns the image it gets back, and the pointer may be null.
        std::unique_ptr<cFileImage> img(imgCreateByExt(c.mName));
        // The value 9 stands for an unexpected class; no case expects it, so it always fails.
        int kind = !img ? 0 : dynamic_cast<cTGAImage*>(img.get()) ? 1 : dynamic_cast<cJPGImage*>(img.get()) ? 2 : 9;
        EXPECT_EQ(kind, c.mKind);
    }
    EXPECT_EQ(imgCreateByExt(nullptr), nullptr);
    // The extension comes after 5000 characters, so a lookup that cut the name to a shorter buffer
    // would miss it.
    std::string longName(5000, 'a');
    std::unique_ptr<cFileImage> img(imgCreateByExt((longName + ".TGA").c_str()));
    EXPECT_NE(dynamic_cast<cTGAImage*>(img.get()), nullptr);
}

TEST(FileImage, DitherDiffusesTheErrorAlongASerpentine)
{
    std::string path = makeTempDir("dither") + "/d.tga";
    // byte 0 (blue) carries the values, row 0 = 100, 252 and row 1 = 100, 7; green stays at 8 bits
    ASSERT_TRUE(tgaWrite(path, {{{0, 77, 100, 0}, {0, 77, 252, 0}}, {{0, 77, 100, 0}, {0, 77, 7, 0}}}, 24, true));
    cTGAImage img;
    ASSERT_EQ(img.Load(path.c_str()), 0);
    // Reads back byte 0 of every pixel at full 8 bits, so the comparison sees exactly what Dither
    // left in the image.
    auto blue = [&] {
        std::vector<uint8_t> out(4, 0);
        img.Convert(out.data(), 0, 1, 2, 0, 0, 8, 0, 0, 0, 0, 0, 2, 2);
        return out;
    };
    auto green = [&] {
        std::vector<uint8_t> out(4, 0);
        img.Convert(out.data(), 0, 1, 2, 0, 8, 0, 0, 0, 0, 0, 0, 2, 2);
        return out;
    };
    img.Dither(8, 8, 8); // nothing at full depth
    EXPECT_EQ(blue(), (std::vector<uint8_t>{100, 252, 100, 7}));
    // Only the first channel is reduced, to 5 bits, so its results are multiples of 8. Both pixels
    // of value 100 show the diffusion: the error carried along makes one 96 and the other 104,
    // while plain rounding would treat them alike.
    img.Dither(5, 8, 8);
    // row 0 right to left: 252 -> 248 (overflow, error -3), 100 -> 96 (error 1);
    // row 1 left to right: 100 -> 104 (error -3), 7 -> 8
    EXPECT_EQ(blue(), (std::vector<uint8_t>{96, 248, 104, 8}));
    // Channels left at 8 bits must not receive any of the error.
    EXPECT_EQ(green(), (std::vector<uint8_t>{77, 77, 77, 77}));
}

// The colour changes at x 16, on a border of JPEG's 8 x 8 blocks, so the sharp edge does not fall
// inside a block and blur it.
void redBlue(int x, int, uint8_t* out)
{
    out[0] = x < 16 ? 255 : 0;
    out[1] = 0;
    out[2] = x < 16 ? 0 : 255;
}

// A gray image has one component per pixel, so only the first byte is written.
void gray200(int, int, uint8_t* out) { out[0] = 200; }

// Returns the largest difference of the three channels, counted in steps of the 16-bit format.
// JPEG is lossy, so exact equality cannot be asked for.
int channelDistance(uint16_t a, uint16_t b)
{
    int dr = std::abs((a >> 11) - (b >> 11)), dg = std::abs(((a >> 5) & 63) - ((b >> 5) & 63)),
        db = std::abs((a & 31) - (b & 31));
    return std::max(dr, std::max(dg, db));
}

TEST(JpegImage, DecodesToItsSizeAndColours)
{
    std::vector<uint8_t> jpg = jpegMake(32, 16, 3, redBlue);
    cJPGImage img;
    ASSERT_EQ(img.LoadFromMemory(memCopy(jpg), static_cast<int>(jpg.size())), 0);
    EXPECT_EQ(img.mWidth, 32);
    EXPECT_EQ(img.mHeight, 16);
    EXPECT_EQ(img.mBpp, 24);
    EXPECT_EQ(img.IsGrayScale(), 0);
    std::vector<uint16_t> px = convert565(img, 32);
    // Columns 4 and 28 of row 8 lie well inside the red and the blue half, away from the edge.
    EXPECT_LE(channelDistance(px[8 * 32 + 4], rgb565(255, 0, 0)), 2);
    EXPECT_LE(channelDistance(px[8 * 32 + 28], rgb565(0, 0, 255)), 2);
    // alpha of a colour JPEG is its red byte
    std::vector<uint8_t> a = extractAlpha(img);
    EXPECT_GE(a[8 * 32 + 4], 240);
    EXPECT_LE(a[8 * 32 + 28], 15);
}

TEST(JpegImage, GrayConvertsThroughTheGrayRamp)
{
    std::vector<uint8_t> jpg = jpegMake(16, 8, 1, gray200);
    cJPGImage img;
    ASSERT_EQ(img.LoadFromMemory(memCopy(jpg), static_cast<int>(jpg.size())), 0);
    EXPECT_EQ(img.mBpp, 8);
    std::vector<uint16_t> px = convert565(img, 16);
    // 0xCE59 is the gray level 200 in 16 bits: 25, 50, 25.
    EXPECT_LE(channelDistance(px[3 * 16 + 5], 0xCE59), 1);
    EXPECT_NEAR(extractAlpha(img)[0], 200, 2);
}

// Red left half, blue right half, with busy green so the scan data outweighs the tables.
void redBlueNoise(int x, int y, uint8_t* out)
{
    out[0] = x < 64 ? 255 : 0;
    // The mask keeps green between 0 and 63, so the halves remain clearly red and blue.
    out[1] = static_cast<uint8_t>((x * 37 + y * 91 + x * y) & 0x3F);
    out[2] = x < 64 ? 0 : 255;
}

TEST(JpegImage, ATruncatedFileEndsTheDecodeQuickly)
{
    // A decode waiting for bytes that never come would hang here (the test's time-out ends it).
    std::vector<uint8_t> jpg = jpegMake(128, 128, 3, redBlueNoise);
    // The cuts fall in the middle, just before the two-byte end marker, and at three quarters. In
    // each of them the header and the first rows are still there.
    for (size_t keep : {jpg.size() / 2, jpg.size() - 2, jpg.size() * 3 / 4}) {
        SCOPED_TRACE(keep);
        std::vector<uint8_t> cut(jpg.begin(), jpg.begin() + static_cast<ptrdiff_t>(keep));
        cJPGImage img;
        // A cut file counts as loaded with its full size; only the rows after the cut lack their
        // data.
        EXPECT_EQ(img.LoadFromMemory(memCopy(cut), static_cast<int>(cut.size())), 0);
        ASSERT_EQ(img.mWidth, 128);
        ASSERT_EQ(img.mHeight, 128);
        std::vector<uint16_t> px = convert565(img, 128);
        // the first rows are whole
        EXPECT_GE(px[4] >> 11, 26);
        // Row 0 is checked at column 4 in the red half and column 124 in the blue one. The bounds
        // 26 and 5 out of 31 leave room for compression loss.
        EXPECT_LE(px[124] >> 11, 5);
        EXPECT_GE(px[124] & 31, 26);
    }
}

// The decoder sizes its buffers by the header: a size past the limit is refused before it starts,
// with nothing of the claimed size asked for and no size left behind.
TEST(JpegImage, AClaimedSizePastTheLimitIsRefusedBeforeDecoding)
{
    struct sCase {
        const char* mName;
        bool mProgressive;
        int mW;
        int mH;
    };
    // The cases near the limit exceed it in one dimension only, so each check has to work without
    // the other. IMG_MAX_SIZE + 1 is the smallest size that must be refused.
    const sCase cases[] = {
        {"progressive 65500 x 65500", true, 65500, 65500},
        {"baseline 65500 x 65500", false, 65500, 65500},
        {"one past the width", true, IMG_MAX_SIZE + 1, 16},
        {"one past the height", false, 16, IMG_MAX_SIZE + 1},
        {"no height", false, 16, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // A real 16 x 16 image gets a different size written into its header, so only the claim is
        // wrong and the rest of the data is valid.
        const std::vector<uint8_t> jpg = jpegClaimSize(jpegMake(16, 16, 3, redBlue, c.mProgressive), c.mW, c.mH);
        cJPGImage img;
#ifdef QUARTER_TEST_ASAN
        // The watch has to start before the load, and it exists only in builds that define this
        // macro; elsewhere the test checks just the result.
        ASSERT_TRUE(allocWatchStart());
#endif
        EXPECT_EQ(img.LoadFromMemory(memCopy(jpg), static_cast<int>(jpg.size())), 1);
#ifdef QUARTER_TEST_ASAN
        // The largest single request must stay under 1 MiB. The 65500 x 65500 claim would need
        // over 12 GB at three bytes per pixel.
        EXPECT_LT(allocWatchLargest(), size_t(1) << 20);
#endif
        EXPECT_EQ(img.mWidth, 0);
        EXPECT_EQ(img.mHeight, 0);
        EXPECT_EQ(img.mBpp, 0);
    }
}

TEST(JpegImage, RejectedDataLeavesNoImage)
{
    std::vector<uint8_t> jpg = jpegMake(8, 8, 3, redBlue);
    // The cases fail at different points: 64 bytes that do not begin with a JPEG marker, a real
    // file cut after 20 bytes, and half a marker.
    struct {
        const char* mName;
        std::vector<uint8_t> mFile;
    } cases[] = {
        {"not a JPEG", std::vector<uint8_t>(64, 0x42)},
        {"header cut", std::vector<uint8_t>(jpg.begin(), jpg.begin() + 20)},
        {"one byte", {0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        cJPGImage img;
        EXPECT_EQ(img.LoadFromMemory(memCopy(c.mFile), static_cast<int>(c.mFile.size())), 1);
        EXPECT_EQ(img.mWidth, 0);
        uint16_t px = 0x1234;
        // After a refused load there is no picture to read, so the pixel has to keep its value.
        img.Convert(&px, 0, 2, 2, 5, 6, 5, 0, 0, 5, 11, 0, 1, 1);
        EXPECT_EQ(px, 0x1234);
    }
}

} // namespace

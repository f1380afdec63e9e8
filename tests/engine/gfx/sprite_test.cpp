/*
 * Checks sprites from file to release: the tests write small images into a temporary folder, load
 * them with grLoadSprite and compare the fields, pixels and alpha plane of the result. Each load
 * adds 2 to mRef, whose lowest bit marks transparent black, so a count of 3 means one reference
 * plus the bit. Loaded sprites live in the registry shared by the whole program, so a test must
 * pair its loads with releases, or later tests would meet its leftovers. Tests of the registry's
 * own rules use a local cSpriteRegistry instead. Error boxes are gathered by a cBoxCapture that is
 * set up before the load it watches.
 */
#include <gtest/gtest.h>

#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/spriteregistry.h"
#include "engine/gfx/surface.h"
#include "image_fixtures.h"
#include "support/report_capture.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The channels stand in the order red, green, blue, alpha. The two pictures differ in the second
// pixel alone: 8 is the smallest value that survives the cut to five bits, so {8, 8, 8} becomes
// 0x0841 and not black.
const tImageRows kWithBlack = {{{255, 0, 0, 0}, {0, 0, 0, 0}}, {{0, 255, 0, 0}, {0, 0, 255, 0}}};
const tImageRows kNoBlack = {{{255, 0, 0, 0}, {8, 8, 8, 0}}, {{0, 255, 0, 0}, {0, 0, 255, 0}}};
// As a mask: blue 10, 20, 30, 40 and alpha 1, 2, 3, 4.
const tImageRows kMaskRows = {{{9, 9, 10, 1}, {9, 9, 20, 2}}, {{9, 9, 30, 3}, {9, 9, 40, 4}}};

// The sprite's index in the shared registry, or -1 if it isn't there.
int slotOf(CSprite* s)
{
    cSpriteRegistry& r = grSpriteRegistry();
    for (int i = 0; i < r.Count(); ++i)
        if (r.At(i) == s)
            return i;
    return -1;
}

// A removed sprite leaves a null entry below Count(). Without such a gap the answer is Count(),
// the place where the next sprite is appended.
int firstFreeSlot()
{
    cSpriteRegistry& r = grSpriteRegistry();
    for (int i = 0; i < r.Count(); ++i)
        if (!r.At(i))
            return i;
    return r.Count();
}

// The plane has one byte per pixel of the whole image. mHeight is the height of one frame row,
// hence the factor mFrameRows. The sprite must have an alpha plane, which the callers assert
// first.
std::vector<uint8_t> alphaOf(const CSprite* s)
{
    return std::vector<uint8_t>(s->mAlpha, s->mAlpha + s->mWidth * s->mHeight * s->mFrameRows);
}

// mPitch is in bytes and a pixel takes two, so half of it is the step between rows: with a pitch
// of 4, pixel (1, 1) is element 3. x and y must lie inside the image.
uint16_t pixelAt(CSprite* s, int x, int y)
{
    grSpriteLock(s);
    return s->mPixels[y * (s->mPitch / 2) + x];
}

void blackJpeg(int, int, uint8_t* out) { out[0] = out[1] = out[2] = 0; }

// ASSERT_NE needs a function returning void, and its failure leaves only this helper, not the
// calling test. Empty input still creates a file, of length 0.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST(SpriteMask, DefaultPathIsBesideTheImage)
{
    // The name after the last slash or backslash gets an underscore in front, and its extension
    // becomes .tga. A dot in a folder name is no extension, and of two extensions only the last is
    // replaced. The folder is joined with a forward slash even if it was split at a backslash.
    struct {
        const char* mName;
        const char* mMask;
    } cases[] = {
        {"data/menu/bg.jpg", "data/menu/_bg.tga"},
        {"x.jpg", "_x.tga"},        // no folder: relative, not the file-system root
        {"a\\b\\c.tga", "a\\b/_c.tga"},
        {"data/noext", "data/_noext.tga"},
        {"data/x.dir/file", "data/x.dir/_file.tga"},
        {"data/a.b.tga", "data/_a.b.tga"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grDefaultMaskPath(c.mName), c.mMask) << c.mName;
}

TEST(SpriteLoad, TgaPixelsSizeAndLayoutByDepth)
{
    std::string dir = makeTempDir("sprite_depth");
    ASSERT_TRUE(tgaWrite(dir + "/c24.tga", kNoBlack, 24, false));
    ASSERT_TRUE(tgaWrite(dir + "/c32.tga", kNoBlack, 32, true));
    for (const char* name : {"c24.tga", "c32.tga"}) {
        SCOPED_TRACE(name);
        CSprite* s = grLoadSprite((dir + "/" + name).c_str());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mWidth, 2);
        EXPECT_EQ(s->mHeight, 2);
        EXPECT_EQ(s->mFrames, 1);
        EXPECT_EQ(s->mFrameRows, 1);
        EXPECT_EQ(s->mPitch, 4);
        // The clip rectangle starts as the whole image, with its right and bottom edges exclusive.
        EXPECT_EQ((std::vector<int>{s->mClipX1, s->mClipY1, s->mClipX2, s->mClipY2}), (std::vector<int>{0, 0, 2, 2}));
        bool is32 = std::string(name) == "c32.tga";
        // 32 bits: a memory buffer with an alpha plane; otherwise a surface
        EXPECT_EQ(s->mSurface == nullptr, is32);
        // Every alpha value in kNoBlack is 0, yet the 32-bit file gets a plane: the depth decides,
        // not the values.
        EXPECT_EQ(grSpriteHasAlpha(s), is32 ? 1 : 0);
        EXPECT_EQ(pixelAt(s, 0, 0), 0xF800);
        EXPECT_EQ(pixelAt(s, 1, 0), 0x0841);
        EXPECT_EQ(pixelAt(s, 0, 1), 0x07E0);
        EXPECT_EQ(pixelAt(s, 1, 1), 0x001F);
        EXPECT_EQ(s->mRef, 2);
        grReleaseSprite(s);
    }
}

TEST(SpriteLoad, TransparencyBitForBlackButNeverForJpg)
{
    std::string dir = makeTempDir("sprite_black");
    ASSERT_TRUE(tgaWrite(dir + "/black.tga", kWithBlack, 24, false));
    ASSERT_TRUE(tgaWrite(dir + "/plain.tga", kNoBlack, 16, false));
    writeFile(dir + "/black.jpg", jpegMake(8, 8, 3, blackJpeg));

    CSprite* black = grLoadSprite((dir + "/black.tga").c_str());
    CSprite* plain = grLoadSprite((dir + "/plain.tga").c_str());
    CSprite* jpg = grLoadSprite((dir + "/black.jpg").c_str());
    EXPECT_TRUE(black->IsTransparentBlack());
    EXPECT_EQ(black->mRef, 3);
    EXPECT_FALSE(plain->IsTransparentBlack());
    // Guards the read of pixel (3, 3) below, which would lie outside a sprite that failed to load.
    ASSERT_EQ(jpg->mWidth, 8);
    EXPECT_EQ(pixelAt(jpg, 3, 3), 0x0000); // black is there, yet no bit
    EXPECT_FALSE(jpg->IsTransparentBlack());
    // a further load keeps the bit and counts in steps of 2
    EXPECT_EQ(grLoadSprite((dir + "/BLACK.TGA").c_str()), black);
    EXPECT_EQ(black->mRef, 5);
    grReleaseSprite(black);
    EXPECT_EQ(black->mRef, 3);
    for (CSprite* s : {black, plain, jpg})
        grReleaseSprite(s);
}

TEST(SpriteLoad, MasksGiveTheAlphaPlane)
{
    std::string dir = makeTempDir("sprite_mask");
    // The image has no alpha of its own, so whatever the plane holds comes from the mask. The
    // channel depends on the mask's depth: blue at 24 bits, alpha at 32, the gray value itself at
    // 8.
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", kNoBlack, 24, false));
    ASSERT_TRUE(tgaWrite(dir + "/_a.tga", kMaskRows, 24, false)); // default mask: blue
    ASSERT_TRUE(tgaWrite(dir + "/m32.tga", kMaskRows, 32, true)); // alpha
    ASSERT_TRUE(tgaWrite(dir + "/g8.tga", {{{7, 0, 0, 0}, {8, 0, 0, 0}}, {{9, 0, 0, 0}, {10, 0, 0, 0}}}, 8, false));

    CSprite* s = grLoadSprite((dir + "/a.tga").c_str());
    EXPECT_EQ(s->mMaskPath, dir + "/_a.tga");
    ASSERT_EQ(grSpriteHasAlpha(s), 1);
    EXPECT_EQ(alphaOf(s), (std::vector<uint8_t>{10, 20, 30, 40}));
    grReleaseSprite(s);

    struct {
        const char* mMask;
        std::vector<uint8_t> mAlpha;
    } given[] = {{"m32.tga", {1, 2, 3, 4}}, {"g8.tga", {7, 8, 9, 10}}};
    // The default mask _a.tga still lies beside the image and would give 10, 20, 30, 40, so these
    // values show that a mask named by the caller goes first. The release ends each round so that
    // the next load reads the files again and doesn't find the sprite still registered.
    for (const auto& g : given) {
        SCOPED_TRACE(g.mMask);
        CSprite* t = grLoadSprite((dir + "/a.tga").c_str(), (dir + "/" + g.mMask).c_str());
        ASSERT_EQ(grSpriteHasAlpha(t), 1);
        EXPECT_EQ(alphaOf(t), g.mAlpha);
        grReleaseSprite(t);
    }
}

TEST(SpriteLoad, AMappedMaskIsReportedAndUsed)
{
    std::string dir = makeTempDir("sprite_mapped_mask");
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", kNoBlack, 24, false));
    // Two map entries of three bytes each; the pixels index them as 0, 1, 1, 0.
    std::vector<uint8_t> map = {50, 0, 0, 60, 0, 0};
    ASSERT_TRUE(tgaWrite(dir + "/_a.tga", {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {0, 0, 0, 0}}}, 8, false, map));
    cBoxCapture bc;
    CSprite* s = grLoadSprite((dir + "/a.tga").c_str());
    ASSERT_EQ(bc.Boxes().size(), 1u);
    EXPECT_EQ(bc.Boxes()[0].mCaption, "Error : alpha format must be gray scale");
    EXPECT_EQ(bc.Boxes()[0].mText, dir + "/_a.tga");
    ASSERT_EQ(grSpriteHasAlpha(s), 1);
    EXPECT_EQ(alphaOf(s), (std::vector<uint8_t>{50, 60, 60, 50})); // the entries' first byte
    grReleaseSprite(s);
}

TEST(SpriteLoad, AMaskOfAnotherSizeIsIgnored)
{
    std::string dir = makeTempDir("sprite_mask_size");
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", kNoBlack, 24, false));
    // The mask is 3 by 1 against an image of 2 by 2. The sprite must keep the image's size and go
    // without alpha.
    ASSERT_TRUE(tgaWrite(dir + "/_a.tga", {{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}}, 24, false));
    cBoxCapture bc;
    CSprite* s = grLoadSprite((dir + "/a.tga").c_str());
    ASSERT_EQ(bc.Boxes().size(), 1u);
    EXPECT_EQ(bc.Boxes()[0].mCaption, "Error : mask size differs from image");
    EXPECT_EQ(s->mWidth, 2);
    EXPECT_EQ(s->mHeight, 2);
    EXPECT_EQ(grSpriteHasAlpha(s), 0);
    grReleaseSprite(s);
}

TEST(SpriteLoad, ADamagedMaskIsSaidSoAndTheImageStaysWithoutAlpha)
{
    std::string dir = makeTempDir("sprite_mask_damaged");
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", kNoBlack, 24, false));
    // Three bytes are fewer than the 18 of a TGA header. The box must name the mask, not the image
    // that asked for it.
    writeFile(dir + "/_a.tga", {1, 2, 3});
    cBoxCapture bc;
    CSprite* s = grLoadSprite((dir + "/a.tga").c_str());
    ASSERT_EQ(bc.Boxes().size(), 1u);
    EXPECT_EQ(bc.Boxes()[0].mCaption, "damaged");
    EXPECT_EQ(bc.Boxes()[0].mText, dir + "/_a.tga");
    EXPECT_EQ(s->mWidth, 2);
    EXPECT_EQ(grSpriteHasAlpha(s), 0);
    grReleaseSprite(s);
}

// The box says what went wrong: a file that is missing, of a kind no reader takes, or there but
// giving no image.
TEST(SpriteLoad, MissingUnknownAndDamagedFilesGiveAnEmptySprite)
{
    std::string dir = makeTempDir("sprite_missing");
    writeFile(dir + "/x.bmp", {1, 2, 3});
    writeFile(dir + "/bad.tga", {1, 2, 3}); // refused by the reader
    writeFile(dir + "/empty.tga", {});
    // The header claims 65500 by 65500 for 8 by 8 pixels of data. At two bytes per pixel that
    // would be over 8.5 GB, so the claim has to be refused before a buffer of that size is made.
    writeFile(dir + "/huge.jpg", jpegClaimSize(jpegMake(8, 8, 3, blackJpeg, true), 65500, 65500));
    // A folder with an image's name: the path exists, so it isn't reported as missing, but no
    // image can be read from it.
    std::filesystem::create_directories(dir + "/folder.tga");
    struct {
        const char* mName;
        std::vector<std::string> mCaptions;
    } cases[] = {
        {"none.tga", {"file not found"}},
        {"x.bmp", {"unknown file format"}},
        {"bad.tga", {"damaged"}},
        {"empty.tga", {"damaged"}},
        {"huge.jpg", {"damaged"}}, // refused by its claimed size: no blank sprite of that size
        {"folder.tga", {"damaged"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        std::string path = dir + "/" + c.mName;
        // One capture per round, so that the boxes of one case aren't counted in the next.
        cBoxCapture bc;
        CSprite* s = grLoadSprite(path.c_str());
        // A failed load still hands out a sprite, with no size and no pixels, and it has to be
        // released like any other. A null name gives no sprite at all.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->mWidth, 0);
        EXPECT_EQ(s->mHeight, 0);
        EXPECT_EQ(s->mPixels, nullptr);
        std::vector<std::string> captions;
        for (const sCapturedBox& b : bc.Boxes()) {
            captions.push_back(b.mCaption);
            EXPECT_EQ(b.mText, path);
        }
        EXPECT_EQ(captions, c.mCaptions);
        grReleaseSprite(s);
    }
    EXPECT_EQ(grLoadSprite(nullptr), nullptr);
    EXPECT_EQ(grLoadSprite(""), nullptr);
}

TEST(SpriteLoad, ReloadReplacesPixelsAndKeepsTheSizeOfAVanishedFile)
{
    std::string dir = makeTempDir("sprite_reload");
    std::string path = dir + "/r.tga";
    ASSERT_TRUE(tgaWrite(path, kNoBlack, 24, false));
    CSprite* s = grLoadSprite(path.c_str());
    ASSERT_TRUE(tgaWrite(path, {{{0, 0, 255, 0}, {0, 0, 255, 0}, {0, 0, 255, 0}}}, 24, false));
    // The third argument asks for the file to be read again. The pointer stays the same, so other
    // holders see the new picture, and the call still counts as a load: mRef goes from 2 to 4.
    EXPECT_EQ(grLoadSprite(path.c_str(), nullptr, 1), s);
    EXPECT_EQ(s->mWidth, 3);
    EXPECT_EQ(s->mHeight, 1);
    EXPECT_EQ(pixelAt(s, 2, 0), 0x001F);
    EXPECT_EQ(s->mRef, 4);
    std::filesystem::remove(path);
    EXPECT_EQ(grLoadSprite(path.c_str(), nullptr, 1), s); // no box: the old size stays
    EXPECT_EQ(s->mWidth, 3);
    EXPECT_EQ(s->mHeight, 1);
    // The old size is kept but not the old picture: the blue pixel is now 0.
    EXPECT_EQ(pixelAt(s, 2, 0), 0x0000);
    for (int i = 0; i < 3; ++i)
        grReleaseSprite(s);
}

TEST(SpriteRegistry, TheLastReleaseDestroysAndFreesTheSlot)
{
    std::string dir = makeTempDir("sprite_refs");
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", kNoBlack, 24, false));
    ASSERT_TRUE(tgaWrite(dir + "/b.tga", kNoBlack, 24, false));
    std::string a = dir + "/a.tga";
    CSprite* s = grLoadSprite(a.c_str());
    EXPECT_EQ(grLoadSprite(a.c_str()), s);
    EXPECT_EQ(grLoadSprite(a.c_str()), s);
    // The slot is noted while the sprite lives. After the last release s may no longer be
    // dereferenced, so the later checks go through the slot and the name.
    int slot = slotOf(s);
    ASSERT_GE(slot, 0);
    grReleaseSprite(s);
    grReleaseSprite(s);
    EXPECT_EQ(grSpriteRegistry().At(slot), s) << "destroyed before the last release";
    EXPECT_EQ(s->mRef, 2);
    grReleaseSprite(s);
    EXPECT_EQ(grSpriteRegistry().At(slot), nullptr);
    EXPECT_EQ(grSpriteRegistry().Find(a.c_str()), nullptr);
    // Taken before the next load, which must fill exactly this slot. It may lie below the one just
    // freed if there was an earlier gap. Filling a gap leaves Count() unchanged.
    int free = firstFreeSlot();
    EXPECT_LE(free, slot);
    int count = grSpriteRegistry().Count();
    CSprite* b = grLoadSprite((dir + "/b.tga").c_str());
    EXPECT_EQ(slotOf(b), free);
    EXPECT_EQ(grSpriteRegistry().Count(), count);
    grReleaseSprite(b);
    grReleaseSprite(nullptr);
}

TEST(SpriteRegistry, GrowsByHalfAndReusesTheFirstFreeSlot)
{
    cSpriteRegistry r;
    EXPECT_EQ(r.Capacity(), 500);
    // The sprites belong to the test: the registry keeps plain pointers, and neither Remove nor
    // Free may destroy what they point to.
    std::vector<std::unique_ptr<CSpriteExt>> all;
    for (int i = 0; i < 501; ++i) {
        all.push_back(std::make_unique<CSpriteExt>());
        EXPECT_EQ(r.Add(all.back().get()), i);
        // The 501st sprite doesn't fit, and 500 grows by half to 750.
        EXPECT_EQ(r.Capacity(), i < 500 ? 500 : 750);
    }
    EXPECT_EQ(r.At(0), all[0].get());
    // Slot 7 is emptied before slot 3, so getting 3 back shows that the lowest gap is taken, not
    // the latest or the earliest made. Count() stays 501 because it includes the gap left at 7.
    EXPECT_EQ(r.Remove(all[7].get()), all[7].get());
    EXPECT_EQ(r.Remove(all[3].get()), all[3].get());
    EXPECT_EQ(r.Remove(all[3].get()), nullptr);
    CSpriteExt extra;
    EXPECT_EQ(r.Add(&extra), 3);
    EXPECT_EQ(r.Count(), 501);
    r.Free();
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(r.Add(&extra), 0);
    // Free also drops the grown room: the next Add starts again from 500.
    EXPECT_EQ(r.Capacity(), 500);
}

TEST(SpriteRegistry, FindIgnoresCaseComparesLongNamesCutAndMatchesOnlyItsKind)
{
    cSpriteRegistry r;
    CSpriteExt image, font;
    image.mKeyName = "Data/Menu/BG.tga";
    font.mKeyName = "data/font/big.tga";
    font.mKind = SPRITE_KIND_FONT;
    r.Add(&image);
    r.Add(&font);
    EXPECT_EQ(r.Find("data/menu/bg.TGA"), &image);
    // One letter short of the stored name: a mere beginning of a name is no match.
    EXPECT_EQ(r.Find("data/menu/bg.tg"), nullptr);
    // a sprite is never taken for a font of the same file, nor the other way round
    EXPECT_EQ(r.Find("data/font/big.tga"), nullptr);
    EXPECT_EQ(r.Find("data/font/big.tga", SPRITE_KIND_FONT), &font);
    EXPECT_EQ(r.Find("Data/Menu/BG.tga", SPRITE_KIND_FONT), nullptr);

    CSpriteExt longer;
    // Only the first 127 characters are compared, so two names that differ after them count as the
    // same. A name of 126 characters ends within the compared part and doesn't match.
    std::string base(127, 'x');
    longer.mKeyName = base + "-first";
    r.Add(&longer);
    EXPECT_EQ(r.Find((base + "-second").c_str()), &longer);
    EXPECT_EQ(r.Find(base.substr(0, 126).c_str()), nullptr);
}

TEST(SpriteLoad, LongNamesLoadWhole)
{
    std::string dir = makeTempDir("sprite_long");
    std::string sub = dir;
    // Four folders of 61 characters with their slashes, then 105 for the file, make 349 beyond the
    // temporary folder. Each single name stays short enough for common file systems.
    for (int i = 0; i < 4; ++i)
        sub += "/" + std::string(60, static_cast<char>('a' + i));
    std::filesystem::create_directories(sub);
    std::string path = sub + "/" + std::string(100, 'n') + ".tga";
    ASSERT_GT(path.size(), 300u);
    ASSERT_TRUE(tgaWrite(path, kNoBlack, 24, false));
    ASSERT_TRUE(tgaWrite(sub + "/_" + std::string(100, 'n') + ".tga", kMaskRows, 24, false));
    CSprite* s = grLoadSprite(path.c_str());
    // Although lookup compares just the start of a name, the stored path must be whole. The alpha
    // check below shows that the mask's path, one character longer, isn't cut either.
    EXPECT_EQ(s->mFileName, path);
    EXPECT_EQ(s->mWidth, 2);
    EXPECT_EQ(grSpriteHasAlpha(s), 1);
    grReleaseSprite(s);
}

TEST(SpriteFrames, FramesAndFrameRowsCutTheImage)
{
    std::string dir = makeTempDir("sprite_frames");
    tImageRows rows(256, std::vector<sRgba>(64, sRgba{10, 20, 30, 0}));
    ASSERT_TRUE(tgaWrite(dir + "/f.tga", rows, 24, false));
    CSprite* s = grLoadSprite((dir + "/f.tga").c_str());
    ASSERT_EQ(s->mHeight, 256);
    // Four frames in four rows cut the height of 256 into blocks of 64; mHeight then means one
    // block.
    grSpriteSetFrames(s, 4, 4);
    EXPECT_EQ(s->mHeight, 64);
    EXPECT_EQ(grSpriteGetFrames(s), 4);
    // The frame is first wrapped into the count, then divided by the frames per row block. For 8
    // frames in 2 rows that is 4 per block of 128 lines, so frame 4 starts at 4 / 4 * 128 = 128.
    // Frame -1 of 4 wraps to 3, giving 3 * 64 = 192.
    struct {
        int mFrames, mRows, mFrame, mFirstRow;
    } cases[] = {
        {4, 4, 5, 64},   // 5 mod 4 = 1: row block 1
        {4, 4, 3, 192},
        {8, 2, 3, 0},    // four frames share a block
        {8, 2, 4, 128},
        {4, 4, -1, 192}, // counts back from the last frame
    };
    for (const auto& c : cases) {
        // Each call cuts the full image anew. If it divided the current mHeight, going from 4 rows
        // to 2 would give blocks of 32 lines, not 128.
        grSpriteSetFrames(s, c.mFrames, c.mRows);
        EXPECT_EQ(grSpriteFrameRow(s, c.mFrame), c.mFirstRow) << c.mFrames << "/" << c.mRows << " frame " << c.mFrame;
    }
    {
        cReportCapture rc;
        // Both zeros are reported and then taken as 1, which makes the whole image a single frame.
        grSpriteSetFrames(s, 0, 0);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"frames > 0", "frameRows > 0"}));
    }
    EXPECT_EQ(grSpriteGetFrames(s), 1);
    EXPECT_EQ(s->mHeight, 256);
    EXPECT_EQ(grSpriteFrameRow(s, 7), 0);
    {
        // a count past 16 bits wraps the field to 0: the frame row reports it and counts 1
        cReportCapture rc;
        grSpriteSetFrames(s, 0x10000, 4);
        EXPECT_EQ(grSpriteFrameRow(s, 7), 0);
        s->mFrames = 0;
        EXPECT_EQ(grSpriteFrameRow(s, -3), 0);
        // One report for each grSpriteFrameRow call. Setting 0x10000 frames reports nothing, as
        // the argument itself is above 0.
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"sprite->mFrames > 0", "sprite->mFrames > 0"}));
    }
    // A null sprite is accepted by all three: the setter returns and the queries give 0.
    grSpriteSetFrames(nullptr, 2, 2);
    EXPECT_EQ(grSpriteGetFrames(nullptr), 0);
    EXPECT_EQ(grSpriteHasAlpha(nullptr), 0);
    grReleaseSprite(s);
}

TEST(SpriteRegistry, AddRefCountsLikeALoad)
{
    std::string dir = makeTempDir("sprite_addref");
    ASSERT_TRUE(tgaWrite(dir + "/a.tga", kWithBlack, 24, false));
    // The picture holds black, so the count starts at 3 and the extra reference makes it 5. Two
    // releases leave 1, the bare transparency bit, and the slot must be empty by then: the bit
    // alone must not keep a sprite alive.
    CSprite* s = grLoadSprite((dir + "/a.tga").c_str());
    EXPECT_EQ(grSpriteAddRef(grSpriteExt(s)), s);
    EXPECT_EQ(s->mRef, 5);
    EXPECT_EQ(grSpriteAddRef(nullptr), nullptr);
    grReleaseSprite(s);
    int slot = slotOf(s);
    grReleaseSprite(s);
    EXPECT_EQ(grSpriteRegistry().At(slot), nullptr);
}

} // namespace

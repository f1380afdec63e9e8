/*
 * Tests the bitmap font from its metrics text to the pixels on screen. The first group feeds
 * metrics strings straight to the reader and inspects the resulting glyph tables, packed metric
 * words and page choice. The second group writes a small image and a metrics file into a temporary
 * folder, loads them through grLoadFont and looks at the drawn pixels. Both rest on the same
 * rules: a line is as high as the metrics say, the image height divided by it gives the number of
 * pages, and a glyph must lie inside the image.
 */
#include "engine/gfx/font.h"

#include "blit_test_support.h"
#include "engine/core/file.h"
#include "engine/gfx/spriteregistry.h"
#include "engine/gfx/tga.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- The metrics reader ----

class FontMetricsTest : public testing::Test
{
protected:
    // The reader needs only the image size, to count pages and refuse glyphs outside it, so these
    // fonts have no pixels at all.
    FontMetricsTest()
    {
        mFont.mWidth = 64;
        mFont.mHeight = 40;
    }
    // Every call reads into the same font, so a test that reads twice also shows that old contents
    // are replaced. The last argument is the name that an error box shows.
    void Read(const std::string& text) { mFont.ReadMetrics(text.data(), text.size(), "f.fh"); }
    uint16_t Metric(int i) const { return mFont.mGlyphMetric[i]; }

    CGraphFont mFont;
};

// The header is space width, height and record count; each record is index, x, y, offset, width
// and kerning. The fraction of 12.7 has to be swallowed with its number, or the 7 would be taken
// for the height and every later field would shift.
TEST_F(FontMetricsTest, NumbersAreReadAsTheirLeadingInteger)
{
    // 12.7 reads 12; any separators; "-" starts a number.
    Read("space=12.7; height: 10.9 count 3\n65,1,2,-3,5,4 | 66 10 0 3 7 -2\n67 0 0 -20 70 16");
    EXPECT_EQ(mFont.Height(), 10);
    EXPECT_EQ(mFont.SpaceAdvance(), 5);  // height / 2, whatever the file's space width
    EXPECT_EQ(mFont.mFrames, 4);          // pages: 40 / 10
    // The table has 256 entries even though only three records were read.
    ASSERT_EQ(mFont.mGlyphCount, 256);
    EXPECT_EQ(mFont.mGlyphPos[65].mX, 1);
    EXPECT_EQ(mFont.mGlyphPos[65].mY, 2);
    EXPECT_EQ(fontGlyphWidth(Metric(65)), 5);
    EXPECT_EQ(fontGlyphOffset(Metric(65)), -3);
    EXPECT_EQ(fontGlyphKerning(Metric(65)), 4);
    EXPECT_EQ(fontGlyphOffset(Metric(66)), 3);
    EXPECT_EQ(fontGlyphKerning(Metric(66)), -2);
    // Read values past the fields are capped: width 63, offset and kerning 15.
    EXPECT_EQ(fontGlyphWidth(Metric(67)), 63);
    EXPECT_EQ(fontGlyphOffset(Metric(67)), -15);
    EXPECT_EQ(fontGlyphKerning(Metric(67)), 15);
    // A glyph without a record keeps the metric word 0, which means width, offset and kerning 0.
    EXPECT_EQ(Metric(68), 0);
}

TEST_F(FontMetricsTest, SpaceAdvanceIsHalfTheHeightWhateverTheFileSays)
{
    // The halves are rounded down: 25 gives 12, 9 gives 4 and 1 gives 0. The first number of each
    // text varies and has no influence.
    const std::pair<const char*, int> cases[] = {{"3 25 0", 12}, {"40 25 0", 12}, {"0 9 0", 4}, {"7 1 0", 0}};
    for (const auto& [text, advance] : cases)
    {
        Read(text);
        EXPECT_EQ(mFont.SpaceAdvance(), advance) << text;
        EXPECT_EQ(grFontSpaceWidth(&mFont), advance) << text;
    }
}

TEST_F(FontMetricsTest, MetricWordsAreCappedAndPacked)
{
    struct sCase {
        int mWidth, mOffset, mKerning;
        int mWantWidth, mWantOffset, mWantKerning;
        // Bits 0 to 5 hold the width, bit 6 the sign of the offset, bits 7 to 10 its size, bit 11
        // the sign of the kerning and bits 12 to 15 its size. Width 12, offset -1 and kerning 1
        // give 0x1000 + 0x80 + 0x40 + 12 = 0x10CC.
        uint16_t mWord;
    };
    const sCase cases[] = {
        {70, -20, 3, 63, -15, 3, 0x3000 | 0x40 | 15 << 7 | 63},
        {0, 0, 0, 0, 0, 0, 0},
        {63, 15, -15, 63, 15, -15, 0xF800 | 15 << 7 | 63},
        {-1, 16, -16, 63, 15, -15, 0xF800 | 15 << 7 | 63},  // -1 as a 16-bit value is large
        {12, -1, 1, 12, -1, 1, 0x1000 | 0x40 | 1 << 7 | 12},
    };
    for (const sCase& c : cases)
    {
        const uint16_t m = fontPackMetric(c.mWidth, c.mOffset, c.mKerning);
        EXPECT_EQ(m, c.mWord) << c.mWidth << " " << c.mOffset << " " << c.mKerning;
        EXPECT_EQ(fontGlyphWidth(m), c.mWantWidth);
        EXPECT_EQ(fontGlyphOffset(m), c.mWantOffset);
        EXPECT_EQ(fontGlyphKerning(m), c.mWantKerning);
    }
}

TEST_F(FontMetricsTest, MoreThan256RecordsGiveTheWideTable)
{
    // Builds metrics with n records, where the first uses the given index and the rest repeat
    // glyph 33. The record count can grow this way while the number of different glyphs stays at
    // two.
    auto records = [](int n, int index) {
        std::string s = "5 10 " + std::to_string(n);
        for (int i = 0; i < n; ++i)
            s += " " + std::to_string(i == 0 ? index : 33) + " 0 0 0 4 0";
        return s;
    };
    Read(records(256, 255));
    EXPECT_EQ(mFont.mGlyphCount, 256);
    EXPECT_EQ(mFont.mGlyphPos.size(), 256u);
    EXPECT_EQ(fontGlyphWidth(Metric(255)), 4);
    Read(records(257, 0x9FA5));
    // The announced count picks the table: 256 records still fit the small one, 257 switch to the
    // wide one. Its last index is 0x9FA5 = 40869, hence 40870 entries.
    EXPECT_EQ(mFont.mGlyphCount, 40870);
    EXPECT_EQ(mFont.mGlyphMetric.size(), 40870u);
    EXPECT_EQ(fontGlyphWidth(Metric(0x9FA5)), 4);
}

TEST_F(FontMetricsTest, BadRecordsAreSkipped)
{
    // Indexes outside the table, a glyph past the right edge, one past the bottom.
    Read("5 10 6  -1 0 0 0 4 0  256 0 0 0 4 0  65 60 0 0 5 0  66 59 0 0 5 0  67 0 31 0 3 0  68 0 30 0 3 0");
    EXPECT_EQ(mFont.mGlyphCount, 256);
    // The image is 64 wide, so x 60 + width 5 = 65 is refused, while glyph 66 with 59 + 5 = 64
    // just fits.
    EXPECT_EQ(Metric(65), 0);
    EXPECT_EQ(mFont.mGlyphPos[65].mX, 0);
    EXPECT_EQ(fontGlyphWidth(Metric(66)), 5);
    // The same holds downwards with height 10 in an image of 40 rows: y 31 ends at 41 and is
    // refused, y 30 ends at 40 and is kept.
    EXPECT_EQ(Metric(67), 0);
    EXPECT_EQ(fontGlyphWidth(Metric(68)), 3);
    // A later record of the same glyph that reaches out of the image empties it again.
    Read("5 10 2  70 4 6 1 5 2  70 62 0 0 5 0");
    // The second record of glyph 70 ends at 62 + 5 = 67. It does not leave the first record
    // standing but resets position and metric to 0.
    EXPECT_EQ(Metric(70), 0);
    EXPECT_EQ(mFont.mGlyphPos[70].mX, 0);
    EXPECT_EQ(mFont.mGlyphPos[70].mY, 0);
    // Fewer records than announced: the reader stops at the end.
    Read("5 10 1000000 65 0 0 0 4 0");
    EXPECT_EQ(fontGlyphWidth(Metric(65)), 4);
}

TEST_F(FontMetricsTest, UnusableHeightGivesAnEmptyFont)
{
    {
        // The capture collects the message boxes raised in this scope, so the error can be
        // compared as text.
        cBoxCapture boxes;
        Read("5 0 1 65 0 0 0 4 0");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].mText, "f.fh");
        EXPECT_EQ(boxes.Boxes()[0].mCaption, "Error : font height must be positive");
    }
    EXPECT_EQ(mFont.Height(), 0);
    EXPECT_EQ(Metric(65), 0);
    // The last argument limits the number of characters; this value is far larger than any string
    // used here.
    EXPECT_EQ(grTextWidth(&mFont, "AAA", 0x0FFFFFFF), 0);
    Read("");
    EXPECT_EQ(mFont.Height(), 0);
    EXPECT_EQ(mFont.mGlyphCount, 256);
}

TEST_F(FontMetricsTest, PageOfEachState)
{
    // No metrics are read in this test, so the glyph height is set directly; PageRow multiplies
    // the page by it.
    mFont.mClipY2 = 10;
    // Rows stand for one to four pages, columns for the states 0 to 3. With two pages, states 2
    // and 3 share the second; with four, each state has its own. State 3 on three pages gives page
    // 2, so row 20.
    const int pages[4][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 2}, {0, 1, 2, 3}};
    for (int p = 1; p <= 4; ++p)
    {
        mFont.mFrames = static_cast<uint16_t>(p);
        for (int state = 0; state < 4; ++state)
            EXPECT_EQ(mFont.PageRow(state), pages[p - 1][state] * 10) << p << " pages, state " << state;
    }
}

// ---- Fonts loaded from generated files ----

constexpr int kGlyphH = 8;

// Glyph 'A' is 9 pixels wide at x 0, 'B' 11 at x 9, 'C' 13 at x 20; each page has its own colours
// and a few black (transparent) pixels.
std::string writeFont(const std::string& dir, const std::string& name, int pages, const std::string& metrics)
{
    const int w = 40, h = kGlyphH * pages;
    std::vector<uint8_t> bgr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The holes follow a fixed pattern, so a test can pick a solid pixel by calculation: x
            // 1, y 0 gives 7 % 5 = 2 and is solid.
            const bool hole = (x * 7 + y * 3) % 5 == 0;
            // No solid pixel can turn out black, because each channel has a minimum above 0. The
            // largest blue is 39 * 6 + 8 = 242, which still fits a byte.
            bgr.push_back(hole ? 0 : static_cast<uint8_t>(x * 6 + 8));
            bgr.push_back(hole ? 0 : static_cast<uint8_t>((y % kGlyphH) * 30 + 4));
            // Red depends on the page alone: 40 on the first and 120 on the second.
            bgr.push_back(hole ? 0 : static_cast<uint8_t>(y / kGlyphH * 80 + 40));
        }
    cTGAImage img;
    img.mDescriptor = 0x20;  // top row first
    const std::string path = dir + "/" + name + ".tga";
    EXPECT_EQ(img.Save(path.c_str(), bgr.data(), 24, w, h), 0);
    const std::string fh = dir + "/" + name + ".fh";
    // fileSave returns the number of bytes written, so a short write fails here and not later as a
    // puzzling font error.
    EXPECT_EQ(fileSave(fh.c_str(), metrics.data(), static_cast<int>(metrics.size())), static_cast<int>(metrics.size()));
    return path;
}

// Height 8 and three glyphs side by side, ending at 20 + 13 = 33 of 40 columns. 'A' advances 9 + 1
// = 10, 'B' 11, and for 'C' offset 1 and kerning -1 cancel out to 13.
const char* kMetrics = "3 8 3\n65 0 0 0 9 1\n66 9 0 0 11 0\n67 20 0 1 13 -1\n";

class FontTest : public cScreenTest
{
protected:
    void SetUp() override
    {
        cScreenTest::SetUp();
        mDir = makeTempDir("font");
    }
    std::string mDir;
};

TEST_F(FontTest, LoadSharesFontsAndKeepsSpritesApart)
{
    const std::string path = writeFont(mDir, "menu", 2, kMetrics);
    CGraphFont* font = grLoadFont(path.c_str());
    ASSERT_NE(font, nullptr);
    // Loading the same path again returns the shared object and counts one more user. With the
    // load further down there are three, so three releases are needed.
    EXPECT_EQ(grLoadFont(path.c_str()), font);
    EXPECT_EQ(grFontHeight(font), 8);
    EXPECT_EQ(grFontSpaceWidth(font), 4);
    EXPECT_EQ(font->mFrames, 2);
    // A sprite of the same image is another object, and a font is not found as a sprite.
    CSprite* sprite = grLoadSprite(path.c_str());
    // Registry entries are told apart by kind as well as by path, otherwise the sprite load would
    // hand out the font.
    EXPECT_NE(static_cast<CSprite*>(font), sprite);
    EXPECT_EQ(grLoadFont(path.c_str()), font);
    grReleaseSprite(sprite);
    grReleaseFont(font);
    grReleaseFont(font);
    // Two of three users have released the font, so it must still be registered. Only the release
    // after this removes it.
    EXPECT_EQ(grSpriteRegistry().Find(path.c_str(), SPRITE_KIND_FONT), font);
    grReleaseFont(font);
    EXPECT_EQ(grSpriteRegistry().Find(path.c_str(), SPRITE_KIND_FONT), nullptr);
    EXPECT_EQ(grLoadFont(nullptr), nullptr);
    EXPECT_EQ(grLoadFont(""), nullptr);
    EXPECT_EQ(grFontHeight(nullptr), 0);
    EXPECT_EQ(grTextWidth(nullptr, "A", 1), 0);
}

TEST_F(FontTest, MissingFiles)
{
    // No metrics file: an empty font, no box.
    const std::string path = writeFont(mDir, "nometrics", 1, kMetrics);
    // Only the metrics go away; the image stays, so the load gets as far as looking for them.
    std::remove((mDir + "/nometrics.fh").c_str());
    CGraphFont* font = grLoadFont(path.c_str());
    EXPECT_EQ(grFontHeight(font), 0);
    EXPECT_EQ(grTextWidth(font, "ABC", 3), 0);
    grReleaseFont(font);
    // No image: the sprite's box, then the font's.
    const std::string gone = mDir + "/gone.tga";
    cBoxCapture boxes;
    font = grLoadFont(gone.c_str());
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].mCaption, "file not found");
    EXPECT_EQ(boxes.Boxes()[1].mText, "Font not found!");
    EXPECT_EQ(boxes.Boxes()[1].mCaption, gone);
    // Nothing is compared here: drawing with and releasing what a failed load returned simply has
    // to come back.
    grText(font, 10, 10, "AB", 1, -1, -1);
    grReleaseFont(font);
}

// The metrics file is the image's name with only the file name's last extension replaced.
TEST_F(FontTest, MetricsFileTakesTheLastExtensionOfTheFileName)
{
    const struct {
        const char* mImage;
        const char* mMetrics;
    } cases[] = {
        {"menu.v2.tga", "menu.v2.fh"},
        {"set.tga.d/menu", "set.tga.d/menu.fh"},  // the dot of the folder is not the extension
    };
    std::filesystem::create_directories(mDir + "/set.tga.d");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mImage);
        // The files are written under a plain name and then renamed, because writeFont always
        // appends its own extensions.
        const std::string written = writeFont(mDir, "source", 1, kMetrics);
        const std::string image = mDir + "/" + c.mImage, metrics = mDir + "/" + c.mMetrics;
        std::filesystem::rename(written, image);
        std::filesystem::rename(mDir + "/source.fh", metrics);
        CGraphFont* font = grLoadFont(image.c_str());
        // Height 8 can only come from the metrics file, so it proves that the right name was
        // opened. Cutting at the last dot of the whole path would look for "set.tga.fh" in the
        // second case.
        EXPECT_EQ(grFontHeight(font), 8);
        EXPECT_EQ(grTextWidth(font, "AB", 0x0FFFFFFF), 21);
        grReleaseFont(font);
    }
}

TEST_F(FontTest, WidthsAndAlignment)
{
    CGraphFont* font = grLoadFont(writeFont(mDir, "align", 1, kMetrics).c_str());
    // 'A' adds 9 + 1, 'B' adds 11 + 0.
    EXPECT_EQ(grTextWidth(font, "AB", 0x0FFFFFFF), 21);
    EXPECT_EQ(grTextWidth(font, "AB C", 0x0FFFFFFF), 21 + 4 + 13);
    // The limit of 2 stops before 'C'.
    EXPECT_EQ(grTextWidth(font, "ABC", 2), 21);
    EXPECT_EQ(grTextWidth(font, "A\xC9", 0x0FFFFFFF), 10);  // no glyph: advances 0
    // The wide character lies beyond the 256-entry table and adds nothing.
    EXPECT_EQ(grTextWidthW(font, u"AB\u4E00", 0x0FFFFFFF), 21);
    // "AB" centred at 100 starts at 100 - 21 / 2 = 90; the top of a centred line is y - 4.
    Fill(80, 80, 130, 110, 0x0001);
    grTextW(font, 100, 100, u"AB", 1, 0, 0);
    // Counts the pixels of one column that no longer have the background colour. Single pixels can
    // be transparent holes, so the edges of the text are judged by whole columns.
    auto column = [&](int x) {
        int n = 0;
        for (int y = 90; y < 110; ++y)
            n += At(x, y) != 0x0001;
        return n;
    };
    EXPECT_EQ(column(89), 0);
    EXPECT_GT(column(90), 0);
    EXPECT_GT(column(110), 0);
    // The text covers 21 columns, 90 to 110, so 111 is the first untouched one.
    EXPECT_EQ(column(111), 0);
    EXPECT_NE(At(91, 96), 0x0001);
    EXPECT_EQ(At(91, 95), 0x0001);
    // Right-aligned and bottom-aligned: ends at x, bottom row is y - 1.
    Fill(80, 80, 130, 110, 0x0001);
    grText(font, 120, 100, "AB", 1, 1, 1);
    // Right-aligned at 120, the text covers 120 - 21 = 99 to 119.
    EXPECT_GT(column(119), 0);
    EXPECT_EQ(column(120), 0);
    EXPECT_NE(At(100, 99), 0x0001);
    EXPECT_EQ(At(100, 100), 0x0001);
    grReleaseFont(font);
}

TEST_F(FontTest, StatesPickPagesAndPressedMovesDown)
{
    CGraphFont* font = grLoadFont(writeFont(mDir, "pages", 2, kMetrics).c_str());
    // Column 1 of 'A' at row 0 is never a hole; its red tells the page.
    for (int state = 0; state < 4; ++state)
    {
        Fill(0, 0, 40, 40, 0x0001);
        grText(font, 10, 10, "A", state, -1, -1);
        // State 3 is drawn one row lower than the others, so the pixel to look at moves with it.
        const int y = state == 3 ? 11 : 10;
        const int page = state > 1 ? 1 : 0;
        // The top five bits of a 16-bit pixel are red: 40 >> 3 = 5 for the first page, 120 >> 3 =
        // 15 for the second.
        EXPECT_EQ(At(11, y) >> 11, (page * 80 + 40) >> 3) << state;
    }
    grReleaseFont(font);
}

TEST_F(FontTest, ScaledTextRoundsTiesToEven)
{
    CGraphFont* font = grLoadFont(writeFont(mDir, "scaled", 1, kMetrics).c_str());
    // Half size: 'A' is 4.5 wide, drawn 4; the pen then stands at 5 (4.5 + kerning 0.5) for 'B',
    // 5.5 wide, drawn 6; 'C' at 10.5 + offset 0.5 = 11, 6.5 wide, drawn 6.
    auto drawn = [&](int x) {
        int n = 0;
        for (int y = 0; y < 30; ++y)
            n += At(x, y) != 0x0001;
        return n;
    };
    Fill(0, 0, 60, 30, 0x0001);
    grTextScaled(0x1E010202, font, 20, 10, 0.5f, 0.5f, "A", 0xFFFFFFFF, 1, -1, -1);
    // 4.5 columns become 4, so 20 to 23 are drawn. Rounding halves up would also fill column 24.
    EXPECT_GT(drawn(23), 0);
    EXPECT_EQ(drawn(24), 0);
    Fill(0, 0, 60, 30, 0x0001);
    grTextScaled(0x1E010202, font, 20, 10, 0.5f, 0.5f, "ABC", 0xFFFFFFFF, 1, -1, -1);
    // 'B' covers 25 to 30 and 'C' 31 to 36. The pen moves by the unrounded widths; adding up
    // rounded ones would shift 'C'.
    EXPECT_GT(drawn(25), 0);
    EXPECT_GT(drawn(30), 0);
    EXPECT_GT(drawn(31), 0);
    EXPECT_GT(drawn(36), 0);
    EXPECT_EQ(drawn(37), 0);
    // Height 8 x 0.5 = 4 rows, centred: y - 2.
    Fill(0, 0, 60, 30, 0x0001);
    grTextScaled(0x1E010202, font, 20, 10, 0.5f, 0.5f, "A", 0xFFFFFFFF, 1, -1, 0);
    int top = -1, bottom = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 24; ++x)
            if (At(x, y) != 0x0001)
            {
                // The first row found stays the top, while the bottom is overwritten until the
                // last one.
                top = top < 0 ? y : top;
                bottom = y;
            }
    EXPECT_EQ(top, 8);
    EXPECT_EQ(bottom, 11);
    // A horizontal scale of 0 leaves nothing to draw; the call only has to return.
    grTextScaled(0x1E010202, font, 20, 10, 0.0f, 1.0f, "A", 0xFFFFFFFF, 1, -1, -1);
    grReleaseFont(font);
}


TEST_F(FontTest, RenderedLineMatchesItsChecksum)
{
    CGraphFont* font = grLoadFont(writeFont(mDir, "line", 2, kMetrics).c_str());
    Fill(0, 0, 200, 40, 0x0000);
    grText(font, 5, 5, "ABC CBA", 2, -1, -1);
    grTextScaled(0x1E010204, font, 100, 20, 1.5f, 1.25f, "CAB", 0x80FF8040, 1, 0, 0);
    uint32_t h = 2166136261u;  // FNV-1a over the pixels
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const uint16_t v = At(x, y);
            // The low byte goes in before the high byte, in a fixed order, so the checksum does
            // not depend on how the machine stores 16-bit values.
            h = (h ^ (v & 0xFF)) * 16777619u;
            h = (h ^ (v >> 8)) * 16777619u;
        }
    EXPECT_EQ(h, 0x370f4629u) << std::hex << h;
    // A checksum does not tell what was drawn, so a blank picture could pass once its value was
    // written down. These counts demand real pixels on both sides of column 70.
    int left = 0, right = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            (x < 70 ? left : right) += At(x, y) != 0;
    EXPECT_GT(left, 100);  // both lines are there
    EXPECT_GT(right, 100);
    grReleaseFont(font);
}

} // namespace

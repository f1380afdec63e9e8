// INI readers of quads, pairs and sprites with caller-given file and section.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "anim_test_support.h"
#include "engine/core/ini.h"
#include "engine/gfx/sprite.h"
#include "framework/inihelpers.h"
#include "support/report_capture.h"

namespace {

class cIniHelpersTest : public testing::Test {
protected:
    void SetUp() override
    {
        mDir = makeTempDir("inihelpers");
        mIni = mDir + "/screen.ini";
        // The stream is a temporary that closes at the end of its statement, so the text is in the
        // file before a test reads it. It names two sprites, but only icon.tga is written below;
        // lost.tga stays a path to nothing.
        std::ofstream(mIni) << "[Bound]\n0x=1\n0y=-2\n1x=30\n1y=4\n2x=35\n2y=40\n3x=-6\n3y=70\n"
                               "[Other]\n0x=99\n"
                               "[Pos]\nx=12\ny=-7\nfx=1.5\nfy=-0.25\nicon="
                            << mDir << "/icon.tga\nlost=" << mDir << "/lost.tga\n";
        writeStrip(mDir + "/icon.tga", 4, 4, {kRed});
    }
    std::string mDir, mIni;
};

TEST_F(cIniHelpersTest, QuadComesFromTheGivenSection)
{
    sPoint q[4];
    readIniQuad(mIni.c_str(), "Bound", q);
    EXPECT_EQ(q[0], (sPoint{1, -2}));
    EXPECT_EQ(q[1], (sPoint{30, 4}));
    EXPECT_EQ(q[2], (sPoint{35, 40}));
    EXPECT_EQ(q[3], (sPoint{-6, 70}));
    // [Other] holds only 0x, so the other seven values must come out as 0. q still has the points
    // of [Bound] here, so a reader that skipped missing keys would leave (-6, 70) in q[3].
    readIniQuad(mIni.c_str(), "Other", q);
    EXPECT_EQ(q[0], (sPoint{99, 0}));
    EXPECT_EQ(q[3], (sPoint{0, 0}));
}

TEST_F(cIniHelpersTest, QuadArgumentsAreChecked)
{
    const struct {
        const char* mFile;
        const char* mSection;
        std::vector<std::string> mReports;
    } cases[] = {
        {nullptr, "Bound", {"strINI != 0"}},
        {"", "Bound", {"strINI[ 0 ] != '\\0'"}},
        {mIni.c_str(), "", {"regSection[ 0 ] != '\\0'"}},
        {mIni.c_str(), nullptr, {"regSection[ 0 ] != '\\0'"}},
    };
    for (const auto& c : cases) {
        // The points start at 5 so that the zero checked below proves that a refused call still
        // clears them. The reports are compared as text, so rewording a checked expression breaks
        // these cases.
        sPoint q[4] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
        cReportCapture rc;
        readIniQuad(c.mFile, c.mSection, q);
        EXPECT_EQ(rc.Exprs(), c.mReports);
        EXPECT_EQ(q[2], (sPoint{0, 0}));
    }
    cReportCapture rc;
    readIniQuad(mIni.c_str(), "Bound", nullptr);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"points != 0"});
}

TEST_F(cIniHelpersTest, PairsReadAndPointsWriteBack)
{
    EXPECT_EQ(readIniIntPair(mIni.c_str(), "Pos", "x", "y"), (sPoint{12, -7}));
    // 1.5 and -0.25 have exact binary forms, so comparing the floats for equality works here.
    EXPECT_EQ(readIniFloatPair(mIni.c_str(), "Pos", "fx", "fy"), (sVec2{1.5f, -0.25f}));
    writeIniPoint(mIni.c_str(), "Saved", "px", "py", {640, -480});
    iniFreeAll(); // read back from the disk
    EXPECT_EQ(readIniIntPair(mIni.c_str(), "Saved", "px", "py"), (sPoint{640, -480}));
}

TEST_F(cIniHelpersTest, SpritesLoadOrShowTheirBox)
{
    CSprite* icon = loadIniSprite(mIni.c_str(), "Pos", "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->mWidth, 4);
    grReleaseSprite(icon);
    cBoxCapture bc;
    // A missing key and a missing file both give null, but the boxes differ: without the key there
    // is one box with an empty name, while a named file that cannot be loaded gives two.
    EXPECT_EQ(loadIniSprite(mIni.c_str(), "Pos", "none"), nullptr);
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"Sprite \"\" in \"" + mIni + "\" not found!"});
    bc.Clear();
    const std::string lost = mDir + "/lost.tga";
    EXPECT_EQ(loadIniSprite(mIni.c_str(), "Pos", "lost"), nullptr);
    // the sprite loader's own box, then ours
    EXPECT_EQ(bc.Texts(), (std::vector<std::string>{lost, "Sprite \"" + lost + "\" in \"" + mIni + "\" not found!"}));
    bc.Clear();
    EXPECT_EQ(reportFileNotFound("data/x.ini"), 0);
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"File \"data/x.ini\" not found!"});
}

} // namespace

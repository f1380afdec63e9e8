// The screenshot option in a headless run: a picture of every view, named after its classes.
#include <gtest/gtest.h>

#include <dirent.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gfx/display.h"
#include "shell/gameshots.h"
#include "shell/run_driver.h"
#include "support/report_capture.h"

namespace {

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

uint32_t readU32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A whole PNG of 1024 x 768 8-bit RGB whose picture data inflates to its rows.
void expectScreenPNG(const std::string& file)
{
    std::ifstream f(file, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GT(png.size(), 33u) << file;
    ASSERT_TRUE(std::equal(signature, signature + 8, png.begin())) << file;
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR") << file;
    EXPECT_EQ(readU32(png, 16), 1024u) << file;
    EXPECT_EQ(readU32(png, 20), 768u) << file;
    EXPECT_EQ(png[24], 8) << file;
    EXPECT_EQ(png[25], 2) << file;
    const size_t idat = 33;
    ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT") << file;
    const uint32_t length = readU32(png, idat);
    ASSERT_LE(idat + 12 + length, png.size()) << file;
    EXPECT_EQ(readU32(png, idat + 8 + length), crc32(0L, png.data() + idat + 4, length + 4)) << file;
    std::vector<uint8_t> raw(768 * (1 + 1024 * 3));
    uLongf rawSize = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &rawSize, png.data() + idat + 8, length), Z_OK) << file;
    EXPECT_EQ(rawSize, raw.size()) << file;
}

// The first frame of each name with the given class part ("cLogo" matches "01-cLogo.png").
bool hasShotOf(const std::vector<std::string>& files, const std::string& screen)
{
    return std::any_of(files.begin(), files.end(), [&](const std::string& f) {
        return f.size() > 3 && f.compare(3, screen.size() + 1, screen + ".") == 0;
    });
}

// No input at all for 20 s of game time: the splash, the first screen and the main menu.
TEST_F(cShellRun, TheShotsOptionPicturesEveryScreenOfAStartWithoutInput)
{
    const std::string dir = mTemp + "/shots";
    sRunOptions options;
    options.mLastFrame = 800; // 20 s of 25 ms frames
    options.mArgs = {"--shots", dir};
    Run({}, options, nullptr);
    const std::vector<std::string> files = filesIn(dir);
    ASSERT_FALSE(files.empty());
    for (size_t i = 0; i < files.size(); ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", static_cast<int>(i + 1));
        EXPECT_EQ(files[i].substr(0, 3), number) << files[i];
        EXPECT_EQ(files[i].substr(files[i].size() - 4), ".png") << files[i];
        expectScreenPNG(dir + "/" + files[i]);
    }
    EXPECT_TRUE(hasShotOf(files, "cLogo"));
    EXPECT_TRUE(hasShotOf(files, "UIFirstScreen"));
    EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                            [](const std::string& f) { return f.find("-UIMainMenu") != std::string::npos; }))
        << testing::PrintToString(files);
}

TEST_F(cShellRun, WithoutTheShotsOptionNothingIsWritten)
{
    sRunOptions options;
    options.mLastFrame = 100;
    Run({}, options, [](int) { EXPECT_EQ(gameScreenShots().Count(), 0); });
}

// A view shot once it has stood 1200 ms, once only; a view that changes sooner is never shot.
TEST(cScreenShots, AViewIsShotOnceAfterItStood1200Ms)
{
    const bool ownsDisplay = grGetScreen() == nullptr;
    if (ownsDisplay)
        grInit(1024, 768, 32, 0);
    UIWnd root;
    cScreenShots shots;
    const std::string dir = makeTempDir("shots") + "/out";
    shots.SetFolder(dir);
    UIWnd* first = root.AddChild(new UIWnd);
    std::vector<std::string> written;
    for (int i = 0; i < 40; ++i) // 1000 ms: not yet
        written.push_back(shots.Frame(&root, 25.0f));
    root.RemoveChild(first);
    root.AddChild(new UIWnd);
    for (int i = 0; i < 60; ++i)
        written.push_back(shots.Frame(&root, 25.0f));
    written.erase(std::remove(written.begin(), written.end(), std::string()), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{dir + "/01-UIWnd.png"}));
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"01-UIWnd.png"}));
    EXPECT_EQ(shots.Count(), 1);
    expectScreenPNG(written.front());
    if (ownsDisplay)
        grDone();
}

} // namespace

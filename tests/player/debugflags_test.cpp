/*
 * Checks the debug flags: numbered switches whose names are keys in the [main] section of an INI
 * file. Reloading fills the global array gb_DebugFlags, which the getters and the toggle work on,
 * while LoadDebugFlags fills an array of the caller's. As the global array outlives a test, the
 * fixture frees it on both sides of each one. The tests cover the numbering, how values are read,
 * the calls made with no array loaded, and the INI cache that stands between a reload and the file
 * on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/debugflags.h"
#include "engine/core/ini.h"
#include "support/report_capture.h"

namespace {

// Binary mode keeps each \r\n as given. The stream is a temporary that closes at the end of the
// statement, so the text is in the file before the caller reads it, and a second call replaces the
// first text.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Starts and ends every test without a loaded array.
class DebugFlagsTest : public testing::Test {
protected:
    void SetUp() override { FreeDebugFlags(); }
    void TearDown() override { FreeDebugFlags(); }
};

// A flag's number is the place of its key in [main], so a key added, removed or moved in the file
// without the same change in the names fails here.
TEST_F(DebugFlagsTest, NamesMatchTheShippedFile)
{
    std::ifstream in(std::string(QUARTER_SOURCE_DIR) + "/data/debug.ini");
    ASSERT_TRUE(in.good());
    std::vector<std::string> keys;
    std::string line;
    bool inMain = false;
    while (std::getline(in, line)) {
        // getline leaves the \r of a \r\n line end; with it, "[main]\r" would not match the header
        // below.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[')
            inMain = line == "[main]";
        else if (inMain && line.find('=') != std::string::npos)
            keys.push_back(line.substr(0, line.find('=')));
    }
    // Has to stop the test on a mismatch, as the loop below indexes keys by flag number.
    ASSERT_EQ(keys.size(), 67u);
    for (int n = 0; n < DEBUG_FLAGS_MAX; ++n)
        EXPECT_EQ(keys[static_cast<size_t>(n)], debugFlagName(n)) << n;
    // Some numbers the game reads by.
    EXPECT_STREQ(debugFlagName(0), "building_InstantBuild");
    EXPECT_STREQ(debugFlagName(DF_interior_CopyFurniutreCoord), "interior_CopyFurniutreCoord");
    EXPECT_EQ(DF_interior_CopyFurniutreCoord, 22);
    EXPECT_EQ(DF_interior_ShowGird, 28);
    EXPECT_EQ(DF_main_ResetTips, 45);
    EXPECT_EQ(DF_map_NoGarbage, 58);
    EXPECT_STREQ(debugFlagName(66), "road_ShowNodesNum");
    EXPECT_EQ(debugFlagName(67), nullptr);
    EXPECT_EQ(debugFlagName(-1), nullptr);
}

TEST_F(DebugFlagsTest, AllOffBeforeLoadAndWithoutTheFile)
{
    // Runs from one below the first number to one past the last: with no array loaded,
    // GetDebugFlag answers false for these too.
    for (int n = -1; n <= DEBUG_FLAGS_MAX; ++n)
        EXPECT_FALSE(GetDebugFlag(n)) << n;
    EXPECT_EQ(gb_DebugFlags, nullptr);
    // A missing file still leaves an array behind, with every flag off.
    ReloadDebugFlags((makeTempDir("debugflags") + "/missing.ini").c_str());
    ASSERT_NE(gb_DebugFlags, nullptr);
    for (int n = 0; n < DEBUG_FLAGS_MAX; ++n)
        EXPECT_FALSE(GetDebugFlag(n)) << n;
}

TEST_F(DebugFlagsTest, NonZeroIntegersTurnFlagsOn)
{
    // A value is read as a decimal integer up to the first character that does not fit: "3abc" is
    // 3 and on, "0x1" is 0 and off.
    const struct {
        const char* mText;
        bool mOn;
    } values[] = {{"1", true}, {"2", true}, {"-1", true}, {"0", false}, {"text", false},
                  {"", false}, {"0x1", false}, {"3abc", true}, {" 1", true}};
    const std::string file = makeTempDir("debugflags") + "/debug.ini";
    std::ostringstream text;
    text << "[other]\r\nmain_ShowFPS=1\r\n[main]\r\n";
    // Value i goes to flag i * 7, so "-1" sets flag 14 and the last value flag 56. The flags
    // between have no key and must read as off.
    for (size_t i = 0; i < std::size(values); ++i)
        text << debugFlagName(static_cast<int>(i) * 7) << "=" << values[i].mText << "\r\n";
    writeText(file, text.str());
    // Left uninitialised, so LoadDebugFlags has to write every element, the off ones included.
    unsigned char flags[DEBUG_FLAGS_MAX];
    LoadDebugFlags(flags, file.c_str());
    for (int n = 0; n < DEBUG_FLAGS_MAX; ++n) {
        const bool expected = n % 7 == 0 && n / 7 < static_cast<int>(std::size(values)) &&
                              values[n / 7].mOn;
        EXPECT_EQ(flags[n], expected ? 1 : 0) << debugFlagName(n);
    }
}

TEST_F(DebugFlagsTest, ToggleAndIsFlagNeedTheArray)
{
    {
        cReportCapture rc;
        // Without an array both calls report and return, and the toggle does not create one.
        EXPECT_FALSE(IsDebugFlag(53));
        ToggleDebugFlag(53);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"gb_DebugFlags != nullptr",
                                                        "gb_DebugFlags != nullptr"}));
    }
    ReloadDebugFlags((makeTempDir("debugflags") + "/none.ini").c_str());
    ToggleDebugFlag(DF_main_SlowMode);
    EXPECT_TRUE(IsDebugFlag(DF_main_SlowMode));
    EXPECT_TRUE(GetDebugFlag(DF_main_SlowMode));
    ToggleDebugFlag(DF_main_SlowMode);
    EXPECT_FALSE(IsDebugFlag(DF_main_SlowMode));
    cReportCapture rc;
    // One past the last flag: IsDebugFlag reports the number and answers false.
    EXPECT_FALSE(IsDebugFlag(67));
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"isFlag(n)"});
}

// Key '0' reloads through the INI cache: an edit shows only with game.ini [main] debug set.
TEST_F(DebugFlagsTest, ReloadSeesEditsOnlyInDebugMode)
{
    const std::string file = makeTempDir("debugflags") + "/debug.ini";
    writeText(file, "[main]\r\nmain_ShowFPS=1\r\n");
    ReloadDebugFlags(file.c_str());
    EXPECT_TRUE(GetDebugFlag(DF_main_ShowFPS));
    // Swaps the two flags, so that cached and fresh text give opposite answers for both.
    writeText(file, "[main]\r\nmain_ShowFPS=0\r\nmain_ShowVersion=1\r\n");
    ReloadDebugFlags(file.c_str());
    EXPECT_TRUE(GetDebugFlag(DF_main_ShowFPS));
    EXPECT_FALSE(GetDebugFlag(DF_main_ShowVersion));
    const int debug = iniCache().Debug();
    iniSetDebug(1);
    ReloadDebugFlags(file.c_str());
    // The INI cache is shared by the whole program, so its debug setting is put back at once,
    // before a check can fail.
    iniSetDebug(debug);
    EXPECT_FALSE(GetDebugFlag(DF_main_ShowFPS));
    EXPECT_TRUE(GetDebugFlag(DF_main_ShowVersion));
}

} // namespace

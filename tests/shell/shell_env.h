#pragma once
// What the shell's tests share: the data root of the build tree (tests run in the build folder),
// the default menu font loaded from it, and the menu constructor's pause made a no-op.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/font.h"
#include "shell/gamefonts.h"
#include "gui/widgets/basemenu.h"

inline std::string buildData(const std::string& name) { return std::string(QUARTER_BUILD_DIR) + "/" + name; }

inline bool hasBuildData()
{
    return std::ifstream(buildData("data/font/fonts.ini")).good() &&
           std::ifstream(buildData("data/cursor/cursor.tga")).good();
}

inline std::string menuFixture(const char* name)
{
    return std::string(QUARTER_FIXTURES_DIR) + "/menu/" + name;
}

inline int& menuSleeps()
{
    static int count = 0;
    return count;
}

// A menu test: the generated data must be there (build the data targets first). It runs in the
// build folder, whatever folder the test program was started in, and goes back afterwards.
class cMenuEnv : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<char> cwd(4096);
        mOldCwd = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        ASSERT_TRUE(hasBuildData()) << "the generated data is missing in " << QUARTER_BUILD_DIR;
        menuSleeps() = 0;
        mOldSleep = setMenuSleep([](int ms) { menuSleeps() += ms; });
        gb_MenuSmallFont = grLoadFont("data/font/menuSmall.tga");
    }
    void TearDown() override
    {
        grReleaseFont(gb_MenuSmallFont);
        gb_MenuSmallFont = nullptr;
        setMenuSleep(mOldSleep);
        if (!mOldCwd.empty()) {
            EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
        }
    }

    tMenuSleep mOldSleep = nullptr;
    std::string mOldCwd;
};

#pragma once
// Suites that load the shipped data through the game's loading stages run in the build folder
// with a screen open; this keeps the folder they came from and the screen they opened.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "framework/animationmanager.h"

class cShippedBuild {
public:
    // Enters the build folder and opens a screen unless one is open; the caller runs the stages.
    void Enter()
    {
        std::vector<char> cwd(4096);
        mOldCwd = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        mOwnsScreen = grGetScreen() == nullptr;
        if (mOwnsScreen)
            grInit(1024, 768, 32, 0);
        iniFreeAll();
    }
    // Frees what the stages built, closes the screen it opened and goes back.
    void Leave()
    {
        clearPrototypes();
        freeAnimations();
        iniFreeAll();
        if (mOwnsScreen)
            grDone();
        if (!mOldCwd.empty()) {
            EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
        }
    }

private:
    std::string mOldCwd;
    bool mOwnsScreen = false;
};

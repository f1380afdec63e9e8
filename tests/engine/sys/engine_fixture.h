#pragma once
// A data root in a temporary folder with its own game.ini, per-user folder and lock folder; the
// engine runs there with the fake clock and no frame cap.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "recording_hooks.h"
#include "support/scoped_env.h"

class cEngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes game.ini [main] with the given lines ("key=value" each).
    void WriteGameIni(const std::string& mainLines);
    // The whole program, headless, in mRoot; the frame cap is off unless asked for.
    int Run(bool frameCap = false);
    // The profile.ini value of section "game.ini", or "" when missing.
    std::string ProfileValue(const std::string& key) const;
    bool ProfileExists() const;

    std::string mRoot;
    std::string mOldCwd;
    std::optional<cScopedEnv> mXdgEnv;
    std::string mLockDir;
};

// Settings of a plain 1024x768 window at (0, 0).
constexpr const char* kPlainWindow = "name=Quarter Test\nxs=1024\nys=768\nx=0\ny=0\nFullScreen=0\n";

// Writes a 2x1 32-bit TGA (top row first: BGRA 10 20 30 80, then opaque red) as dir/cursor.tga.
std::string writeCursorTga(const std::string& dir);

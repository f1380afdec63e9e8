/*
 * Gives each engine test a private world and reads back what the engine left there. SetUp makes a
 * temporary root, points the per-user folder into it and makes it the current folder, since the
 * engine's files are found relative to that. A test then writes game.ini, calls Run and looks up
 * values in the saved profile. TearDown undoes the process-wide settings, which would otherwise
 * leak into the next test.
 */
#include "engine_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "engine/core/profile.h"
#include "engine/platform/plat.h"
#include "engine/sys/startup.h"
#include "support/report_capture.h"

void cEngineTest::SetUp()
{
    mRoot = makeTempDir("sys");
    std::vector<char> buf(4096);
    mOldCwd = getcwd(buf.data(), buf.size()) ? buf.data() : ".";
    mXdgEnv.emplace("XDG_DATA_HOME", (mRoot + "/xdg").c_str());
    mLockDir = mRoot + "/lock";
    ASSERT_EQ(chdir(mRoot.c_str()), 0);
    recorderReset();
    platSetFakeClock(true);
    // A loop that would block for ever ends the run instead, as a failure.
    platSetWaitHook([] {
        ADD_FAILURE() << "the loop waited for an event that no test sends";
        platPostQuit();
    });
}

void cEngineTest::TearDown()
{
    platSetFakeClock(false);
    // A test may have put its own hook in place of the one from SetUp; either is dropped here.
    platSetWaitHook(nullptr);
    mXdgEnv.reset();
    EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
}

void cEngineTest::WriteGameIni(const std::string& mainLines)
{
    // Opening truncates the file, so a second call in one test replaces the earlier settings.
    std::ofstream f(mRoot + "/game.ini", std::ios::binary);
    f << "[main]\n" << mainLines;
}

int cEngineTest::Run(bool frameCap)
{
    sSysConfig config;
    config.mHeadless = true;
    config.mLockDir = mLockDir;
    config.mFrameCap = frameCap;
    return sysRun(config);
}

namespace {

std::string profileFile(const std::string& root)
{
    // The folder is named from game.ini [main] name; the tests use "Quarter Test".
    return root + "/xdg/" + profileFolderName("Quarter Test") + "/profile.ini";
}

} // namespace

bool cEngineTest::ProfileExists() const
{
    std::ifstream f(profileFile(mRoot));
    return f.good();
}

std::string cEngineTest::ProfileValue(const std::string& key) const
{
    std::ifstream f(profileFile(mRoot), std::ios::binary);
    std::string line;
    bool inSection = false;
    while (std::getline(f, line)) {
        // Lines end in CR LF and getline removes only the LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inSection = line == "[game.ini]";
            continue;
        }
        // The "=" is part of the match, so asking for "main_x" does not stop at "main_xs=800".
        if (inSection && line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    }
    return "";
}

std::string writeCursorTga(const std::string& dir)
{
    std::string path = dir + "/cursor.tga";
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 0x28};
    const uint8_t pixels[8] = {0x10, 0x20, 0x30, 0x80, 0xFF, 0x00, 0x00, 0xFF};
    // The stream closes on return, so the caller can load the file at once.
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(header), sizeof header);
    f.write(reinterpret_cast<const char*>(pixels), sizeof pixels);
    return path;
}

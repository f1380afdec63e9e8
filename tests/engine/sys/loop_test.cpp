// Start-up, the frame loop's active and inactive rules with the fake clock, and shut-down.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/timer.h"
#include "engine/sys/winstate.h"
#include "engine_fixture.h"
#include "support/report_capture.h"

namespace {

SDL_Event windowEvent(uint8_t what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

void pushEvent(SDL_Event e) { SDL_PushEvent(&e); }

using cLoopTest = cEngineTest;

int gb_Waits = 0;

TEST_F(cLoopTest, NoFramesWhileInactiveAndTheTimeGoesToTheNextFrame)
{
    WriteGameIni(kPlainWindow);
    gb_Waits = 0;
    recorder().mOnInit = [] { pushEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); };
    // Each wait lasts 200 ms; a mouse move wakes the loop twice, then the focus comes back.
    platSetWaitHook([] {
        platFakeClockAdvanceMs(200);
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        pushEvent(++gb_Waits < 3 ? move : windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    });
    std::vector<float> deltas;
    recorder().mOnFrame = [&](int) {
        deltas.push_back(timerGetDelta());
        return 1;
    };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(gb_Waits, 3);
    EXPECT_EQ(recorder().Count("frame"), 1);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_FLOAT_EQ(deltas[0], 600.0f);
    // The two moves reached the game while it was inactive.
    EXPECT_EQ(recorder().Count("msg"), 4);
}

TEST_F(cLoopTest, AlwaysActiveRunsAboutOneFramePer100Ms)
{
    WriteGameIni(std::string(kPlainWindow) + "AlwaysActive=1\n");
    recorder().mOnInit = [] { pushEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)); };
    std::vector<float> times;
    recorder().mOnFrame = [&](int frame) {
        times.push_back(timerGetTime());
        return frame == 9 ? 1 : 0;
    };
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(times.size(), 10u);
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_FLOAT_EQ(times[i], 100.0f * static_cast<float>(i + 1));
    EXPECT_EQ(platFakeSleptMs(), 1000u);
}

TEST_F(cLoopTest, ActiveFramesRunBackToBackWithoutSleeping)
{
    WriteGameIni(kPlainWindow);
    recorder().mOnFrame = [](int frame) { return frame == 49 ? 1 : 0; };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(recorder().Count("frame"), 50);
    EXPECT_EQ(platFakeSleptMs(), 0u);
}

// The dummy display tells no refresh rate and its presents do not wait: the cap sleeps to 60 Hz.
TEST_F(cLoopTest, FrameCapRestsToTheRefreshRate)
{
    WriteGameIni(kPlainWindow);
    const double took[] = {0, 1, 2, 5, 1.9, 1, 1, 1, 1, 1, 1, 1, 1};
    constexpr int kFrames = static_cast<int>(std::size(took));
    std::vector<float> starts;
    recorder().mOnFrame = [&](int frame) {
        starts.push_back(timerGetTime());
        platFakeClockAdvanceMs(took[frame]);
        return frame == kFrames - 1 ? 1 : 0;
    };
    ASSERT_EQ(Run(true), 0);
    ASSERT_EQ(starts.size(), std::size(took));
    // Whole-millisecond sleeps, but the schedule keeps the rate: frame k starts at k / 60 s.
    for (int k = 1; k < kFrames; ++k)
    {
        EXPECT_NEAR(starts[k] - starts[0], k * 1000.0 / 60.0, 1.0) << k;
        EXPECT_GE(starts[k] - starts[k - 1], 16.0f) << k;
    }
    // The time between the first and the last frame is work or sleep; the last frame ends the
    // game before any sleep.
    double worked = 0;
    for (int k = 0; k < kFrames - 1; ++k)
        worked += took[k];
    EXPECT_NEAR(static_cast<double>(platFakeSleptMs()), (kFrames - 1) * 1000.0 / 60.0 - worked, 1.0);
}

TEST_F(cLoopTest, FrameCapNeverSleepsAfterASlowFrame)
{
    WriteGameIni(kPlainWindow);
    // A frame a little late is caught up by the next; one late by more than a period starts the
    // schedule again.
    const double took[] = {1, 20, 1, 40, 1, 1};
    std::vector<float> starts;
    recorder().mOnFrame = [&](int frame) {
        starts.push_back(timerGetTime());
        platFakeClockAdvanceMs(took[frame]);
        return frame == 5 ? 1 : 0;
    };
    ASSERT_EQ(Run(true), 0);
    ASSERT_EQ(starts.size(), 6u);
    const float t0 = starts[0];
    EXPECT_NEAR(starts[1] - t0, 16.67, 1.0);
    EXPECT_FLOAT_EQ(starts[2] - starts[1], 20.0f);  // no sleep after the 20 ms frame
    EXPECT_NEAR(starts[3] - t0, 50.0, 1.0);         // due at three periods
    EXPECT_FLOAT_EQ(starts[4] - starts[3], 40.0f);  // no sleep after the 40 ms frame
    EXPECT_NEAR(starts[5] - starts[4], 16.67, 1.0); // a new schedule from its end
}

TEST_F(cLoopTest, FrameEndingTheGameSavesTheWindowStateOnce)
{
    WriteGameIni("name=Quarter Test\nxs=800\nys=600\nx=-5\ny=5000\nFullScreen=0\n");
    recorder().mOnFrame = [](int frame) { return frame == 2 ? 1 : 0; };
    ASSERT_EQ(Run(), 0);
    std::vector<sRec> expected = {{"init"}, {"frame", 0}, {"frame", 1}, {"frame", 2}, {"done"}};
    EXPECT_EQ(recorder().Hooks(), expected);
    // The dummy desktop is 1024x768: both positions are centred.
    EXPECT_EQ(ProfileValue("main_x"), "112");
    EXPECT_EQ(ProfileValue("main_y"), "84");
    EXPECT_EQ(ProfileValue("main_xs"), "800");
    EXPECT_EQ(ProfileValue("main_ys"), "600");
    EXPECT_EQ(ProfileValue("main_FullScreen"), "0");
}

TEST_F(cLoopTest, SavedSizeIsTheOneReadAtStartUp)
{
    WriteGameIni("name=Quarter Test\nxs=800\nys=600\nx=10\ny=20\n");
    // The game sets its own video mode, and the window moves.
    recorder().mOnInit = [] {
        platWindowSetMode(1024, 768, false, false);
        platWindowMoveOuter(40, 50);
    };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(ProfileValue("main_xs"), "800");
    EXPECT_EQ(ProfileValue("main_ys"), "600");
    // The position is the window's last one.
    EXPECT_EQ(ProfileValue("main_x"), "40");
    EXPECT_EQ(ProfileValue("main_y"), "50");
}

TEST_F(cLoopTest, ClosingTheWindowEndsInTheSameShutDown)
{
    WriteGameIni("name=Quarter Test\nxs=640\nys=480\nx=10\ny=20\n");
    recorder().mOnInit = [] { pushEvent(windowEvent(SDL_WINDOWEVENT_CLOSE)); };
    ASSERT_EQ(Run(), 0);
    std::vector<sRec> expected = {{"init"}, {"done"}};
    EXPECT_EQ(recorder().Hooks(), expected);
    EXPECT_EQ(ProfileValue("main_x"), "10");
    EXPECT_EQ(ProfileValue("main_y"), "20");
    EXPECT_EQ(ProfileValue("main_xs"), "640");
}

TEST_F(cLoopTest, FullScreenKeepsTheLastWindowedPosition)
{
    WriteGameIni("name=Quarter Test\nxs=1024\nys=768\nx=30\ny=40\nFullScreen=1\n");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(ProfileValue("main_FullScreen"), "1");
    EXPECT_EQ(ProfileValue("main_x"), "30");
    EXPECT_EQ(ProfileValue("main_y"), "40");
}

TEST_F(cLoopTest, SavedStateWinsOverGameIniOnTheNextStart)
{
    WriteGameIni("name=Quarter Test\nxs=800\nys=600\nx=10\ny=20\nlog=0\n");
    ASSERT_EQ(Run(), 0);
    WriteGameIni("name=Quarter Test\nxs=640\nys=480\nx=1\ny=2\nFullScreen=1\nlog=3\n");
    recorderReset();
    sPlatSize client;
    recorder().mOnInit = [&] { client = platWindowClientSize(); };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(client.mW, 800);
    EXPECT_EQ(client.mH, 600);
    EXPECT_EQ(sysWindow().mX, 10);
    EXPECT_EQ(sysIsFullScreen(), 0);
    // log always comes from game.ini.
    EXPECT_EQ(platLogFlag(), 3);
    EXPECT_EQ(ProfileValue("main_xs"), "800");
}

TEST_F(cLoopTest, EmptyNameRunsOnlyInitAndDone)
{
    WriteGameIni("name=\nxs=800\nys=600\n");
    bool window = true;
    recorder().mOnInit = [&] { window = platWindowExists(); };
    ASSERT_EQ(Run(), 0);
    std::vector<sRec> expected = {{"init"}, {"done"}};
    EXPECT_EQ(recorder().Hooks(), expected);
    EXPECT_FALSE(window);
    EXPECT_FALSE(ProfileExists());
}

// game.ini that cannot start the game: one "Error" box naming the file and the fault, exit 1, no
// hook, no profile. An empty name (above) is still the run without a window.
TEST_F(cLoopTest, AGameIniThatCannotStartTheGameIsAnErrorBox)
{
    const struct {
        const char* mWhat;
        const char* mText; // nullptr: no game.ini; "dir": a folder in its place
        const char* mFault;
    } cases[] = {
        {"missing", nullptr, "game.ini is missing"},
        {"a folder", "dir", "game.ini is a folder, not a file"},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01[", "game.ini has no [main] section"},
        {"another section only", "[test]\nname=Quarter Test\n", "game.ini has no [main] section"},
        {"[main] without name", "[main]\nxs=1024\nys=768\n", "game.ini has no name key in its [main] section"},
    };
    const std::string root = std::filesystem::current_path().string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        std::filesystem::remove_all(mRoot + "/game.ini");
        if (c.mText && std::string(c.mText) == "dir")
            std::filesystem::create_directory(mRoot + "/game.ini");
        else if (c.mText)
            std::ofstream(mRoot + "/game.ini", std::ios::binary) << c.mText;
        recorderReset();
        cBoxCapture boxes;
        testing::internal::CaptureStderr();
        const int rc = Run();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 1);
        EXPECT_TRUE(recorder().mCalls.empty());
        EXPECT_FALSE(std::filesystem::exists(mRoot + "/xdg"));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].mCaption, "Error");
        EXPECT_EQ(boxes.Boxes()[0].mText, "The game cannot start: " + root + "/" + c.mFault + ".");
        EXPECT_EQ(err, "quarter: cannot start: " + root + "/" + c.mFault + "\n");
    }
}

TEST_F(cLoopTest, WindowIsTitledAndSizedFromGameIni)
{
    WriteGameIni("name=Caf\xE9 Quarter\nxs=1024\nys=768\nx=0\ny=0\n");
    std::string title;
    sPlatSize client;
    recorder().mOnInit = [&] {
        title = platWindowTitle();
        client = platWindowClientSize();
    };
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(title, "Caf\xC3\xA9 Quarter");
    EXPECT_EQ(client.mW, 1024);
    EXPECT_EQ(client.mH, 768);
}

TEST_F(cLoopTest, TimerMeasuresTheFakeClock)
{
    timerInit();
    platFakeClockAdvanceMs(40);
    EXPECT_FLOAT_EQ(timerGetDelta(), 40.0f);
    platFakeClockAdvanceMs(25);
    EXPECT_FLOAT_EQ(timerGetDelta(), 25.0f);
    EXPECT_FLOAT_EQ(timerGetTime(), 65.0f);
    sysSleep(10);
    EXPECT_FLOAT_EQ(timerGetTime(), 75.0f);
}

struct sCentreCase {
    int mPos, mScreen, mSize, mExpected;
};

TEST(SysCentre, Table)
{
    const sCentreCase cases[] = {
        {-5, 1280, 1024, 128},  // left of the screen
        {1280, 1280, 1024, 128}, // one past the right edge
        {1279, 1280, 1024, 1279}, // the last column stays
        {0, 1280, 1024, 0},
        {-1, 1024, 1125, -50},  // odd negative half truncates toward zero
        {2000, 768, 600, 84},
    };
    for (const sCentreCase& c : cases)
        EXPECT_EQ(sysCentre(c.mPos, c.mScreen, c.mSize), c.mExpected)
            << c.mPos << " " << c.mScreen << " " << c.mSize;
}

} // namespace

namespace {

TEST_F(cLoopTest, NoWindowMeansABoxALogLineAndExitCode1)
{
    WriteGameIni(kPlainWindow);
    std::string old = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    cBoxCapture bc;
    int rc = Run();
    setenv("SDL_VIDEODRIVER", old.c_str(), 1);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"The main window could not be created."});
    EXPECT_TRUE(recorder().mCalls.empty());
}

} // namespace

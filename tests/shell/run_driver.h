#pragma once
// The whole program, headless: the real hooks through the engine's start-up and loop on the data
// of the build tree, in a child process, with a fresh per-user folder, the fake clock, a fixed seed
// and input fed by a script that waits for what is on the screen.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/uiwnd.h"
#include "gui/widgets/screenroot.h"

// What the feed does at the start of frame n.
using tScript = std::map<int, std::function<void()>>;

void runPushKey(SDL_Keycode key, bool down, uint16_t mod = KMOD_NONE);
void runPushText(const char* text);
void runPushMouse(Uint32 type, int x, int y, uint8_t button = SDL_BUTTON_LEFT);
void runPress(SDL_Keycode key);
// A left click at a screen point, as the pointer would make it: a move there, down, up.
void runClickAt(int x, int y);
// A left click at the centre of the widget (failing the run for none).
void runClick(const UIWnd* wnd);
// A click at a world point of the level's map, through its camera; false (nothing sent) when no
// level is on top or the point lies outside the map's view.
bool runClickMap(int worldX, int worldY);
// The letters, then a key down that lets the level act on them (developer words).
void runTypeWord(const char* word);

// The first shown window of that name under wnd, depth first; null for none.
UIWnd* runFind(const UIWnd* wnd, const char* name);

// The class name of the root's last child ("" for none): "UIMainMenu", "cGame", ...
std::string runTopName();
// The class name of a window ("" for null).
std::string runClassName(const UIWnd* wnd);

// The screen on top of the root, when it is a T.
template <typename T> T* topScreen()
{
    const int n = gb_RootWnd ? gb_RootWnd->ChildCount() : 0;
    return n > 0 ? dynamic_cast<T*>(gb_RootWnd->Child(n - 1)) : nullptr;
}

// A run driven by what is on the screen rather than by frame numbers: each step waits until its
// condition has held for settle frames, then acts once, and the next step begins. A step with a
// budget fails the run, naming itself, when its condition has not held within that many frames.
struct sRunStep {
    const char* mName;
    std::function<bool()> mReady;
    std::function<void()> mAct;
    int mSettle = 0;
    int mBudget = 0;    // frames the step may wait; 0: no limit
    double mFrameMs = 0; // the frame length while the step waits; 0: the run's
};

class cStepDriver {
public:
    explicit cStepDriver(std::vector<sRunStep> steps) : mSteps(std::move(steps)) {}

    void Frame(int frame);
    bool Done() const { return mNext == mSteps.size(); }
    // The name of the step the run stopped at.
    const char* Waiting() const { return Done() ? "none" : mSteps[mNext].mName; }
    // The length of the coming frame: the waiting step's, else fallback.
    double FrameMs(double fallback) const;
    // The step ran out of its budget (the run is then ended).
    bool TimedOut() const { return mTimedOut; }

    // The script that calls the driver on every frame up to last.
    tScript Script(int last);

    std::vector<sRunStep> mSteps;
    size_t mNext = 0;
    int mHeld = 0;
    int mWaited = 0;
    bool mTimedOut = false;
    std::vector<int> mFrames; // the frame each step acted in
};

// The class of the root's top screen on every frame, repeats folded; after the last screen an
// empty root shows as "".
class cTopRecorder {
public:
    void Frame();
    std::vector<std::string> mSeen;
};

struct sRunOptions {
    int mLastFrame = 1000;     // the window is closed after this frame
    double mFrameMs = 25.0;    // fake time per frame unless the driver says otherwise
    cStepDriver* mDriver = nullptr;
    cTopRecorder* mRecorder = nullptr;
    std::vector<int> mDebugFlags; // developer flags on for the whole run
    uint32_t mSeed = 125423;      // the global generator's seed at start-up
    std::vector<std::string> mArgs; // the command-line options of the run (after the program name)
};

class cShellRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program in a child process (the data managers live once per process, as in the
    // game); check runs in the child after the run with the number of frames; any failure or
    // report there fails the run.
    void Run(tScript script, int lastFrame, const std::function<void(int frames)>& check = nullptr,
             double frameMs = 25.0);
    void Run(tScript script, const sRunOptions& options, const std::function<void(int frames)>& check);

    int RunHere(tScript& script, const sRunOptions& options);

    // The profile file's text after the run.
    std::string ProfileText() const;

    std::string mTemp, mOldCwd, mOldXdg;
    bool mHadXdg = false;
};

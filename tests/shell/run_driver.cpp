/*
 * Pushes made-up SDL input, looks windows up under gb_RootWnd, and runs the program in a forked
 * child that a per-frame callback feeds. SetUp switches to the build directory, a temporary
 * XDG_DATA_HOME and the fake clock; Run then forks, and RunHere installs the feed in the child and
 * calls sysRun. On each frame the feed sets debug flags, advances the clock, lets the recorder
 * look and then runs that frame's script entry, which may belong to a cStepDriver. What the child
 * records stays in its own memory, so checks run there and the parent learns the outcome from the
 * exit status.
 */
#include "shell/run_driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/ini.h"
#include "shell/gameshots.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/platform/plat.h"
#include "engine/sys/startup.h"
#include "engine/sys/startup_args.h"
#include "level/game.h"
#include "map/camera.h"
#include "map/map.h"
#include "player/debugflags.h"
#include "shell/gameframe.h"
#include "shell/shell_env.h"
#include "support/report_capture.h"

void runPushKey(SDL_Keycode key, bool down, uint16_t mod)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void runPushText(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array, so snprintf cuts a longer string to fit and still
    // terminates it. With SDL2's 32 bytes, at most 31 bytes of text arrive; longer input needs
    // several calls.
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
    SDL_PushEvent(&e);
}

void runPushMouse(Uint32 type, int x, int y, uint8_t button)
{
    SDL_Event e{};
    e.type = type;
    // The event is a union, so the type decides which member is filled. A move ignores the button
    // argument; whatever is not a move is filled as a button event with a single click.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void runPress(SDL_Keycode key)
{
    runPushKey(key, true);
    runPushKey(key, false);
}

void runClickAt(int x, int y)
{
    runPushMouse(SDL_MOUSEMOTION, x, y);
    runPushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    runPushMouse(SDL_MOUSEBUTTONUP, x, y);
}

void runClick(const UIWnd* wnd)
{
    // The assertion returns from this function only, so the calling test goes on after a null
    // widget with the failure recorded.
    ASSERT_NE(wnd, nullptr);
    runClickAt(wnd->mX + wnd->Width() / 2, wnd->mY + wnd->Height() / 2);
}

bool runClickMap(int worldX, int worldY)
{
    cGame* game = topScreen<cGame>();
    if (!game || !game->mMap)
        return false;
    const sView& view = game->mMap->GetView();
    const sPoint screen = worldToScreen(sPoint{worldX, worldY}, view);
    // The right and bottom edges are exclusive: a view at x 0 with width 640 takes 0 to 639 and
    // refuses 640.
    if (screen.x < view.mX || screen.y < view.mY || screen.x >= view.mX + view.mW || screen.y >= view.mY + view.mH)
        return false;
    runClickAt(screen.x, screen.y);
    return true;
}

void runTypeWord(const char* word)
{
    runPushText(word);
    runPress(SDLK_LSHIFT);
}

UIWnd* runFind(const UIWnd* wnd, const char* name)
{
    if (!wnd)
        return nullptr;
    for (int i = 0; i < wnd->ChildCount(); ++i) {
        UIWnd* child = wnd->Child(i);
        // Skipping a hidden child skips its whole subtree, so a shown window inside a hidden
        // parent is not found.
        if (!child || child->mHidden)
            continue;
        if (child->IsNamed(name))
            return child;
        if (UIWnd* found = runFind(child, name))
            return found;
    }
    return nullptr;
}

std::string runClassName(const UIWnd* wnd) { return uiClassName(wnd); }

std::string runTopName()
{
    const int n = gb_RootWnd ? gb_RootWnd->ChildCount() : 0;
    return n > 0 ? runClassName(gb_RootWnd->Child(n - 1)) : std::string();
}

void cStepDriver::Frame(int frame)
{
    if (Done() || mTimedOut)
        return;
    const sRunStep& step = mSteps[mNext];
    // The count goes up before the test, so a budget of 4 allows four checks and fails on the
    // fifth frame. Settle frames count too: a step with settle 3 that is ready at once acts on its
    // fourth frame and needs a budget of at least 4.
    if (step.mBudget > 0 && ++mWaited > step.mBudget) {
        mTimedOut = true;
        ADD_FAILURE() << "step \"" << step.mName << "\" did not come within " << step.mBudget << " frames";
        platPostQuit();
        return;
    }
    if (!step.mReady()) {
        mHeld = 0;
        return;
    }
    // The old value is compared, so settle 3 with a condition first true on frame 2 returns on 2,
    // 3 and 4 and acts on 5. Settle 0 acts on the first ready frame.
    if (mHeld++ < step.mSettle)
        return;
    step.mAct();
    mFrames.push_back(frame);
    ++mNext;
    mHeld = 0;
    mWaited = 0;
}

double cStepDriver::FrameMs(double fallback) const
{
    if (Done() || mSteps[mNext].mFrameMs <= 0)
        return fallback;
    return mSteps[mNext].mFrameMs;
}

tScript cStepDriver::Script(int last)
{
    tScript script;
    // Each entry holds a pointer to this driver, so the driver must outlive the script.
    for (int f = 1; f <= last; ++f)
        script[f] = [this, f] { Frame(f); };
    return script;
}

void cTopRecorder::Frame()
{
    const std::string top = runTopName();
    // Only neighbouring repeats are folded, so a screen that comes back later is listed again. The
    // empty check guards back() and lets a first "" be recorded.
    if (mSeen.empty() || mSeen.back() != top)
        mSeen.push_back(top);
}

void cShellRun::SetUp()
{
    ASSERT_TRUE(hasBuildData()) << "the generated data is missing in " << QUARTER_BUILD_DIR;
    mTemp = makeTempDir("shell");
    std::vector<char> buf(4096);
    mOldCwd = getcwd(buf.data(), buf.size()) ? buf.data() : ".";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Kept apart from the value so that TearDown can tell an unset variable from an empty one.
    mHadXdg = xdg != nullptr;
    mOldXdg = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", (mTemp + "/xdg").c_str(), 1);
    ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
    iniFreeAll();
    platSetFakeClock(true);
    platSetWaitHook([] {
        ADD_FAILURE() << "the loop waited for an event that no script sends";
        platPostQuit();
    });
}

void cShellRun::TearDown()
{
    gameSetFrameFeed(nullptr);
    platSetWaitHook(nullptr);
    platSetFakeClock(false);
    iniFreeAll();
    if (mHadXdg)
        setenv("XDG_DATA_HOME", mOldXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(chdir(mOldCwd.c_str()), 0);
}

void cShellRun::Run(tScript script, int lastFrame, const std::function<void(int frames)>& check, double frameMs)
{
    sRunOptions options;
    options.mLastFrame = lastFrame;
    options.mFrameMs = frameMs;
    Run(std::move(script), options, check);
}

void cShellRun::Run(tScript script, const sRunOptions& options, const std::function<void(int frames)>& check)
{
    // Buffered output would otherwise be copied into the child by fork and printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int frames = RunHere(script, options);
        if (check)
            check(frames);
        std::fflush(nullptr);
        // _exit skips exit handlers and stdio flushing, hence the flush just before. The code
        // carries the child's test failures to the parent, which cannot see them otherwise.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the run died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run failed (see its output above)";
}

namespace {

// Builds an argv whose pointers lead into words, so words must be complete before the first
// pointer is taken.
void setArgs(const std::vector<std::string>& args)
{
    std::vector<std::string> words{"quarter"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    const sSysArgs parsed = sysParseArgs(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.mAction, SYS_ARGS_RUN) << parsed.mProblem;
    sysSetArgs(parsed);
}

} // namespace

int cShellRun::RunHere(tScript& script, const sRunOptions& options)
{
    int frames = 0;
    setArgs(options.mArgs);
    rndSetSeed(options.mSeed);
    gameSetFrameFeed([&](int frame) {
        frames = frame;
        // Tested and set again on every frame, so the flags take hold once the array exists.
        if (gb_DebugFlags)
            for (int flag : options.mDebugFlags)
                gb_DebugFlags[flag] = 1;
        // The clock moves before the script runs, so the length is that of the step waiting as the
        // frame begins; a step that becomes current during this frame sets the length from the
        // next one.
        const double ms = options.mDriver ? options.mDriver->FrameMs(options.mFrameMs) : options.mFrameMs;
        platFakeClockAdvanceMs(ms);
        if (options.mRecorder)
            options.mRecorder->Frame();
        auto it = script.find(frame);
        if (it != script.end())
            it->second();
        // Comes after the script entry, so an action set for the last frame still runs.
        if (frame == options.mLastFrame)
            platPostQuit();
    });
    sSysConfig config;
    config.mHeadless = true;
    config.mLockDir = mTemp + "/lock";
    config.mFrameCap = false;
    EXPECT_EQ(sysRun(config), 0);
    // The feed refers to locals of this function and must be removed before they go out of scope.
    gameSetFrameFeed(nullptr);
    sysSetArgs(sSysArgs{});
    if (options.mRecorder)
        options.mRecorder->Frame(); // the root as the program left it
    return frames;
}

std::string cShellRun::ProfileText() const
{
    const std::string file =
        mTemp + "/xdg/" + profileFolderName(iniGetString("game.ini", "main", "path")) + "/profile.ini";
    std::ifstream f(file, std::ios::binary);
    std::stringstream ss;
    // A file that cannot be opened gives an empty string, not a failure.
    ss << f.rdbuf();
    return ss.str();
}

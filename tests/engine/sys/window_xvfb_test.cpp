// A real window on a real X display (Xvfb); skipped when there is no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "child_process.h"
#include "engine/core/ini.h"
#include "engine/platform/plat.h"
#include "engine/sys/cursor.h"
#include "engine/sys/icon.h"
#include "engine/sys/startup.h"
#include "engine/sys/winstate.h"
#include "engine_fixture.h"
#include "support/report_capture.h"

namespace {

constexpr const char* kChildEnv = "QUARTER_TEST_CHILD_X11";

// Exit codes of the child.
enum eChildResult {
    CHILD_OK = 0,
    CHILD_HEADLESS = 10,
    CHILD_WRONG_TITLE = 11,
    CHILD_WRONG_SIZE = 12,
    CHILD_NO_CURSOR = 13,
    CHILD_CURSOR_NOT_RELOADED = 14,
    CHILD_POINTER_NOT_MOVED = 15,
    CHILD_WRONG_ICON = 16,
    CHILD_NO_XPROP = 17, // every other check passed
    CHILD_RUN_FAILED = 20, // + the run's exit code
};

int checkWindow()
{
    sPlatSize client = platWindowClientSize();
    if (platIsHeadless())
        return CHILD_HEADLESS;
    if (platWindowTitle() != "Quarter Xvfb")
        return CHILD_WRONG_TITLE;
    if (client.mW != 1024 || client.mH != 768)
        return CHILD_WRONG_SIZE;
    return CHILD_OK;
}

// A cursor file becomes the current cursor, and comes back when someone replaced it by the time the
// pointer enters the client area.
int checkCursorFile(const std::string& dir)
{
    sysSetCursorFile(writeCursorTga(dir).c_str());
    PlatCursor ours = sysCursor().mCursor;
    if (!ours || platCursorCurrent() != ours)
        return CHILD_NO_CURSOR;
    platCursorSet(platCursorDefault());
    sysCursorRefresh();
    if (!sysCursor().mCursor || platCursorCurrent() != sysCursor().mCursor)
        return CHILD_CURSOR_NOT_RELOADED;
    return CHILD_OK;
}

// The pointer lands at the client point, wherever a window manager put the window and its frame.
int checkPointerMove()
{
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64 && !window; ++id)
        window = SDL_GetWindowFromID(id);
    if (!window)
        return CHILD_POINTER_NOT_MOVED;
    for (int tries = 0; tries < 100; ++tries) {
        sysSetCursorPos(100, 200);
        SDL_PumpEvents();
        int wx = 0, wy = 0, x = 0, y = 0;
        SDL_GetWindowPosition(window, &wx, &wy);
        SDL_GetGlobalMouseState(&x, &y);
        if (x == wx + 100 && y == wy + 200)
            return CHILD_OK;
        usleep(10000);
    }
    return CHILD_POINTER_NOT_MOVED;
}

// The id of the window named name that the process pid made (SDL sets _NET_WM_PID), or "": other
// programs, or another test run on the same display, may show windows of the same name.
std::string windowOf(int pid, const std::string& name)
{
    const std::string tree = runCapture("xwininfo", {"-root", "-tree"});
    const std::string quoted = " \"" + name + "\":";
    for (size_t at = tree.find(quoted); at != std::string::npos; at = tree.find(quoted, at + 1)) {
        const size_t eol = tree.rfind('\n', at);
        const size_t start = eol == std::string::npos ? 0 : eol + 1;
        std::string id;
        std::istringstream(tree.substr(start, at - start)) >> id;
        const std::string out = runCapture("xprop", {"-id", id, "-notype", "_NET_WM_PID"});
        const size_t eq = out.find("= ");
        if (eq != std::string::npos && std::atoi(out.c_str() + eq + 2) == pid)
            return id;
    }
    return {};
}

// The icon file reaches the window as the window manager reads it: width, height, then ARGB rows.
int checkIcon(const std::string& dir)
{
    sysSetIcon(writeCursorTga(dir).c_str(), SYS_ICON_BIG);
    const std::string id = windowOf(getpid(), "Quarter Xvfb");
    if (id.empty())
        return CHILD_NO_XPROP;
    std::string out = runCapture("xprop", {"-id", id, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"});
    // 0x80302010 and 0xFF0000FF, the two pixels of the file.
    return out.find("_NET_WM_ICON = 2, 1, 2150637584, 4278190335\n") != std::string::npos
               ? CHILD_OK
               : CHILD_WRONG_ICON;
}

// The program on the X display with the x11 driver; checks the window from inside gameInit.
class cRealWindowChild : public cEngineTest {
public:
    void TestBody() override
    {
        WriteGameIni("name=Quarter Xvfb\nxs=1024\nys=768\nx=0\ny=0\n");
        int result = CHILD_OK;
        recorder().mOnInit = [&] {
            result = checkWindow();
            if (result == CHILD_OK)
                result = checkCursorFile(mRoot);
            if (result == CHILD_OK)
                result = checkPointerMove();
            if (result == CHILD_OK)
                result = checkIcon(mRoot);
        };
        // Another window on the display may take the focus: the run then ends at its first wait.
        platSetWaitHook(platPostQuit);
        sSysConfig config;
        config.mLockDir = mLockDir;
        int rc = sysRun(config);
        std::_Exit(rc != 0 ? CHILD_RUN_FAILED + rc : result);
    }
};

const bool gb_ChildRegistered =
    registerChildTest<cRealWindowChild>(kChildEnv, "cRealWindowChild", "OpensWindow");

bool haveDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

TEST(cRealWindowTest, OpensA1024x768WindowTitledFromGameIni)
{
    ASSERT_FALSE(gb_ChildRegistered);
    if (!haveDisplay())
        GTEST_SKIP() << "no X display";
    // A display under load may refuse a connection now and then: try again, a few times.
    int rc = CHILD_RUN_FAILED + 1;
    for (int tries = 0; tries < 3 && rc == CHILD_RUN_FAILED + 1; ++tries)
        rc = runChildTest("cRealWindowChild.OpensWindow", {std::string(kChildEnv) + "=1", "SDL_VIDEODRIVER=x11"});
    if (rc == CHILD_RUN_FAILED + 1)
        GTEST_SKIP() << "the X display " << std::getenv("DISPLAY") << " cannot be opened";
    if (rc == CHILD_NO_XPROP)
        GTEST_SKIP() << "no xprop: the window icon was not checked";
    EXPECT_EQ(rc, CHILD_OK) << "see eChildResult";
}

// What xwininfo says of one window.
struct sXWindow {
    bool mFound = false;
    int mX = 0, mY = 0, mW = 0, mH = 0;
};

int xwininfoField(const std::string& out, const std::string& field)
{
    size_t at = out.find(field);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + field.size());
}

sXWindow xwininfo(const std::vector<std::string>& args)
{
    std::string out = runCapture("xwininfo", args);
    sXWindow w;
    w.mW = xwininfoField(out, "Width:");
    w.mH = xwininfoField(out, "Height:");
    w.mX = xwininfoField(out, "Absolute upper-left X:");
    w.mY = xwininfoField(out, "Absolute upper-left Y:");
    w.mFound = w.mW > 0 && w.mH > 0;
    return w;
}

// The frame a window manager put around the named window (_NET_FRAME_EXTENTS); none without one.
struct sFrame {
    bool mKnown = false;
    int mLeft = 0, mTop = 0;
};

sFrame frameExtents(const std::string& id)
{
    std::string out = runCapture("xprop", {"-id", id, "-notype", "_NET_FRAME_EXTENTS"});
    sFrame f;
    size_t at = out.find("= ");
    f.mKnown = at != std::string::npos &&
               std::sscanf(out.c_str() + at + 2, "%d, %*d, %d", &f.mLeft, &f.mTop) == 2;
    if (!f.mKnown)
        f = sFrame{};
    return f;
}

// A window manager announces itself on the root window.
bool windowManagerRuns()
{
    const std::string out = runCapture("xprop", {"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"});
    return out.find("window id") != std::string::npos;
}

std::string latin1ToUtf8(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The game itself, started from the assembled tree, shows its window on the display with the name,
// size and centred position of that tree's game.ini, and a close ends it through the shut-down.
TEST(cRealWindowTest, TheGameOpensItsWindowFromItsGameIni)
{
    if (!haveDisplay())
        GTEST_SKIP() << "no X display";
    const std::string tree = QUARTER_BUILD_DIR;
    if (access((tree + "/quarter").c_str(), X_OK) != 0 || !xwininfo({"-root"}).mFound)
        GTEST_SKIP() << "needs the built game and xwininfo";

    const std::string ini = tree + "/game.ini";
    const std::string name = iniGetString(ini.c_str(), "main", "name");
    const int xs = iniGetInt(ini.c_str(), "main", "xs"), ys = iniGetInt(ini.c_str(), "main", "ys");
    const int x = iniGetInt(ini.c_str(), "main", "x"), y = iniGetInt(ini.c_str(), "main", "y");
    iniFreeAll();
    ASSERT_FALSE(name.empty());
    ASSERT_EQ(xs, 1024);
    ASSERT_EQ(ys, 768);

    const std::string home = makeTempDir("xgame");
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                          "XDG_DATA_HOME=" + home + "/data", "XDG_RUNTIME_DIR=" + home + "/run",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    int pid = spawnProgram(tree + "/quarter", {"--root", tree}, env);
    ASSERT_GT(pid, 0);
    // Without a window manager the window has no frame and sits where the game put it. A window
    // manager frames it and may place it by its own rules; the game then keeps the outer corner it
    // was given (checked in the profile below).
    const bool wm = windowManagerRuns();
    const sXWindow root = xwininfo({"-root"});
    const int wantX = sysCentre(x, root.mW, xs), wantY = sysCentre(y, root.mH, ys);
    sXWindow win;
    sFrame frame;
    int rc = -1, starts = 1;
    bool running = true;
    for (int i = 0; i < 300; ++i) {
        // A display under load may refuse a connection now and then (the game then says so on
        // stderr and ends): start it again, a few times.
        if (running && !programRunning(pid, rc)) {
            running = false;
            if (starts < 3) {
                pid = spawnProgram(tree + "/quarter", {"--root", tree}, env);
                running = pid > 0;
                ++starts;
            }
        }
        const std::string id = windowOf(pid, latin1ToUtf8(name));
        win = id.empty() ? sXWindow{} : xwininfo({"-id", id});
        frame = id.empty() ? sFrame{} : frameExtents(id);
        const bool placed = wm ? frame.mKnown || i >= 40 : win.mX == wantX && win.mY == wantY;
        if (win.mFound && placed)
            break;
        usleep(50000);
    }
    // SDL turns the terminate signal into a quit, which closes the window as the user would.
    if (running) {
        kill(pid, SIGTERM);
        rc = waitProgram(pid, 30000);
    }

    ASSERT_TRUE(win.mFound) << "no window named " << name << " after " << starts << " start(s)";
    EXPECT_EQ(win.mW, 1024);
    EXPECT_EQ(win.mH, 768);
    if (!wm) {
        EXPECT_EQ(win.mX, wantX);
        EXPECT_EQ(win.mY, wantY);
    }
    EXPECT_EQ(rc, 0);
    std::string profile;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home + "/data"))
        if (entry.path().filename() == "profile.ini")
            profile = fileText(entry.path());
    EXPECT_NE(profile.find("main_xs=1024"), std::string::npos) << profile;
    if (wm) {
        EXPECT_NE(profile.find("main_x=" + std::to_string(win.mX - frame.mLeft) + "\r\n"), std::string::npos)
            << profile;
        EXPECT_NE(profile.find("main_y=" + std::to_string(win.mY - frame.mTop) + "\r\n"), std::string::npos)
            << profile;
    }
}

} // namespace

// The whole program, headless: the real hooks through the engine's start-up and loop on the data
// of the build tree, with a fresh per-user folder, the fake clock and a scripted input feed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/platform/plat.h"
#include "engine/sys/gamehooks.h"
#include "engine/sys/startup.h"
#include "shell/gameframe.h"
#include "shell/gamemessage.h"
#include "framework/animationmanager.h"
#include "gui/menus/comics.h"
#include "gui/menus/dialog.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/quarterloading.h"
#include "level/game.h"
#include "gui/menus/firstscreen.h"
#include "gui/menus/logo.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/playermenu.h"
#include "gui/menus/winlast.h"
#include "gui/widgets/screenroot.h"
#include "gui/menus/zenimenu.h"
#include "map/mapsmanager.h"
#include "player/playerprofile.h"
#include "tables/servicesmanager.h"
#include "shell/shell_env.h"
#include "support/report_capture.h"

namespace {

// What the feed does at the start of frame n.
using tScript = std::map<int, std::function<void()>>;

void pushKey(SDL_Keycode key, bool down, uint16_t mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void pushText(const char* text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
    SDL_PushEvent(&e);
}

void pushMouse(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// A left click at the centre of the widget, as the pointer would make it.
void pushClick(const UIWnd* wnd)
{
    ASSERT_NE(wnd, nullptr);
    const int x = wnd->mX + wnd->Width() / 2, y = wnd->mY + wnd->Height() / 2;
    pushMouse(SDL_MOUSEMOTION, x, y);
    pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    pushMouse(SDL_MOUSEBUTTONUP, x, y);
}

void pushPress(SDL_Keycode key)
{
    pushKey(key, true);
    pushKey(key, false);
}

// The screen on top of the root, when it is a T.
template <typename T> T* topScreen()
{
    const int n = gb_RootWnd ? gb_RootWnd->ChildCount() : 0;
    return n > 0 ? dynamic_cast<T*>(gb_RootWnd->Child(n - 1)) : nullptr;
}

// A run driven by what is on the screen rather than by frame numbers: each step waits until its
// condition has held for settle frames, then acts once, and the next step begins.
struct sRunStep {
    const char* mName;
    std::function<bool()> mReady;
    std::function<void()> mAct;
    int mSettle = 0;
};

class cStepDriver {
public:
    explicit cStepDriver(std::vector<sRunStep> steps) : mSteps(std::move(steps)) {}

    void Frame(int frame)
    {
        if (Done() || !mSteps[mNext].mReady()) {
            mHeld = 0;
            return;
        }
        if (mHeld++ < mSteps[mNext].mSettle)
            return;
        mSteps[mNext].mAct();
        mFrames.push_back(frame);
        ++mNext;
        mHeld = 0;
    }
    bool Done() const { return mNext == mSteps.size(); }
    // The name of the step the run stopped at.
    const char* Waiting() const { return Done() ? "none" : mSteps[mNext].mName; }

    // The script that calls the driver on every frame up to last.
    tScript Script(int last)
    {
        tScript script;
        for (int f = 1; f <= last; ++f)
            script[f] = [this, f] { Frame(f); };
        return script;
    }

    std::vector<sRunStep> mSteps;
    size_t mNext = 0;
    int mHeld = 0;
    std::vector<int> mFrames; // the frame each step acted in
};

class cShellRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hasBuildData()) << "the generated data is missing in " << QUARTER_BUILD_DIR;
        mTemp = makeTempDir("shell");
        std::vector<char> buf(4096);
        mOldCwd = getcwd(buf.data(), buf.size()) ? buf.data() : ".";
        const char* xdg = std::getenv("XDG_DATA_HOME");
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
    void TearDown() override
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

    // Runs the program in a child process (the data managers live once per process, as in the
    // game); every frame lasts frameMs of fake time; after lastFrame the window is closed. check
    // runs in the child after the run with the number of frames; any failure or report there
    // fails the run.
    void Run(tScript script, int lastFrame, const std::function<void(int frames)>& check = nullptr,
             double frameMs = 25.0)
    {
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int frames = RunHere(std::move(script), lastFrame, frameMs);
            if (check)
                check(frames);
            std::fflush(nullptr);
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "the run died";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the run failed (see its output above)";
    }

    int RunHere(tScript script, int lastFrame, double frameMs)
    {
        int frames = 0;
        gameSetFrameFeed([&, frameMs, lastFrame](int frame) {
            frames = frame;
            platFakeClockAdvanceMs(frameMs);
            auto it = script.find(frame);
            if (it != script.end())
                it->second();
            if (frame == lastFrame)
                platPostQuit();
        });
        sSysConfig config;
        config.mHeadless = true;
        config.mLockDir = mTemp + "/lock";
        config.mFrameCap = false;
        EXPECT_EQ(sysRun(config), 0);
        gameSetFrameFeed(nullptr);
        return frames;
    }

    std::string ProfileText() const
    {
        const std::string file =
            mTemp + "/xdg/" + profileFolderName(iniGetString("game.ini", "main", "path")) + "/profile.ini";
        std::ifstream f(file, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }

    std::string mTemp, mOldCwd, mOldXdg;
    bool mHadXdg = false;
};

// No input at all: the splash times out, the first screen loads the five stages and times out,
// and the main menu comes up; closing the window then shuts everything down cleanly.
TEST_F(cShellRun, StartsLoadsEveryStageAndLeavesTheFirstStartProfile)
{
    std::vector<std::string> seen;
    int stagesDone = 0;
    bool clouds = false, animations = false;
    int prototypes = 0;
    int missionTime = 0;
    float rentFactor = 0.0f;
    std::string provider, building;
    int closeAt = -1;
    auto watch = [&](int frame) {
        const char* kind = topScreen<cLogo>()          ? "logo"
                           : topScreen<UIFirstScreen>() ? "first"
                           : topScreen<UIMainMenu>()    ? "main"
                                                        : "other";
        if (seen.empty() || seen.back() != kind)
            seen.push_back(kind);
        if (UIFirstScreen* first = topScreen<UIFirstScreen>())
            if (first->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY)
                stagesDone = first->mStage - 1;
        if (topScreen<UIMainMenu>() && closeAt < 0) {
            closeAt = frame + 60; // past the menu's fade-in and the name dialog's opening
            provider = getProviderIniSection(1);
            building = GetBuildFactory().GetId(1);
            missionTime = getMissionTime(0, 0);
            rentFactor = cBuilding::GetRentFactor();
            animations = getAnimation("Menu_ZeniEyes") != nullptr;
            clouds = menuClouds()[0].mSprite != nullptr;
            for (int mode = 0; mode < 2; ++mode)
                for (int type = 1; type <= 18; ++type)
                    prototypes += GetBuildFactory().GetPrototypeBuilding(mode, type) != nullptr;
        }
        if (frame == closeAt)
            platPostQuit();
    };
    const int last = 1200;
    tScript script;
    for (int f = 1; f <= last; ++f)
        script[f] = [&watch, f] { watch(f); };
    Run(script, last, [&](int frames) {
        EXPECT_EQ(seen, (std::vector<std::string>{"logo", "first", "main"}));
        EXPECT_EQ(stagesDone, 5);
        EXPECT_GT(closeAt, 0);
        EXPECT_EQ(frames, closeAt);
        EXPECT_TRUE(animations);
        EXPECT_FALSE(provider.empty());
        EXPECT_FALSE(building.empty());
        EXPECT_GT(missionTime, 0);
        EXPECT_FLOAT_EQ(rentFactor, 0.1f);
        EXPECT_TRUE(clouds);
        EXPECT_EQ(prototypes, 36);
        EXPECT_EQ(GetBuildFactory().GetPrototypeBuilding(1, 18), nullptr) << "freed at shut-down";
        EXPECT_EQ(gb_RootWnd, nullptr);
        EXPECT_EQ(menuClouds()[0].mSprite, nullptr);
    });
    const std::string profile = ProfileText();
    EXPECT_NE(profile.find("main_isFirstStart=0"), std::string::npos) << profile;
    EXPECT_NE(profile.find("0Score_name0=Anna"), std::string::npos) << profile;
    EXPECT_NE(profile.find("1Score_score9="), std::string::npos) << profile;
}

// A first start played through: a key skips the splash, keys while the stages load are ignored,
// a key after them opens the main menu, whose name dialog takes a name; the player menu is
// visited; Yes in the exit dialog empties the root, which ends the program on its own.
TEST_F(cShellRun, AFirstStartThroughTheNameDialogAndThePlayerMenuEndsThroughTheExitDialog)
{
    auto mainMenu = [] {
        UIMainMenu* m = topScreen<UIMainMenu>();
        return m && !m->mClosing ? m : nullptr;
    };
    auto modal = [mainMenu]() -> UIWnd* { return mainMenu() ? mainMenu()->mModal : nullptr; };
    bool fadedDuringLoading = false;
    cStepDriver driver({
        {"logo", [] { return topScreen<cLogo>() != nullptr; }, [] { pushPress(SDLK_a); }, 2},
        {"loading",
         [] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             return f && f->mPhase == UIFirstScreen::PHASE_LOADING;
         },
         [] { pushPress(SDLK_SPACE); }},
        {"press any key",
         [&] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             fadedDuringLoading = fadedDuringLoading || (f && f->mPhase == UIFirstScreen::PHASE_FADING);
             return f && f->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY;
         },
         [] { pushPress(SDLK_SPACE); }, 2},
        {"name dialog",
         [modal] {
             auto* d = dynamic_cast<UIDialogPlayer*>(modal());
             return d && d->mFrame.IsOpen();
         },
         [] {
             pushText("Anna");
             pushPress(SDLK_RETURN);
         }},
        {"welcome",
         [mainMenu] {
             UIMainMenu* m = mainMenu();
             return m && !m->mModal && !m->FindChild("Welcome")->mHidden &&
                    std::u16string(m->FindChild("Name")->mText) == u"Anna";
         },
         [mainMenu] { pushClick(mainMenu()->FindChild("Player")); }, 2},
        {"player menu",
         [] {
             UIPlayerMenu* p = topScreen<UIPlayerMenu>();
             return p && !p->mClosing;
         },
         [] { pushClick(topScreen<UIPlayerMenu>()->FindChild("PlayerSelect")); }, 10},
        {"main menu again", [mainMenu] { return mainMenu() != nullptr; },
         [mainMenu] { pushClick(mainMenu()->FindChild("Exit")); }, 45},
        {"exit dialog",
         [modal] {
             auto* d = dynamic_cast<UIDialogExit*>(modal());
             return d && d->mFrame.IsOpen();
         },
         [modal] { pushClick(static_cast<UIBaseMenu*>(modal())->FindChild("DialogExitYes")); }},
        {"farewell", [] { return topScreen<UILastMenu>() != nullptr; }, [] {}},
    });
    const int last = 2000;
    Run(driver.Script(last), last, [&](int frames) {
        EXPECT_TRUE(driver.Done()) << "stopped at " << driver.Waiting();
        EXPECT_FALSE(fadedDuringLoading);
        // The program ended itself after the farewell's 6 s, well before the window would have
        // been closed.
        EXPECT_LT(frames, last);
        EXPECT_LT(frames, driver.mFrames.back() + 6000 / 25 + 40);
        EXPECT_EQ(gb_RootWnd, nullptr);
    });
    const std::string profile = ProfileText();
    EXPECT_NE(profile.find("[Anna]"), std::string::npos) << profile;
}

// From the first start into a level and back: a name, Arcade, the two intro pages, the map, Play,
// the quarter loading and its key, the level alone on the root, Esc into the game menu, Resume.
TEST_F(cShellRun, AFirstStartGoesThroughTheComicsAndTheMapIntoALevelAndPausesIt)
{
    auto mainMenu = [] {
        UIMainMenu* m = topScreen<UIMainMenu>();
        return m && !m->mClosing ? m : nullptr;
    };
    auto comicsPage = [](int page) {
        UIComicsMenu* c = topScreen<UIComicsMenu>();
        return c && c->mPage == page && gb_RootWnd->ChildCount() == 1;
    };
    auto levelAlone = [] {
        cGame* g = topScreen<cGame>();
        return g && gb_RootWnd->ChildCount() == 1 && !g->mIsPaused;
    };
    cStepDriver driver({
        {"logo", [] { return topScreen<cLogo>() != nullptr; }, [] { pushPress(SDLK_a); }, 2},
        {"press any key",
         [] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             return f && f->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY;
         },
         [] { pushPress(SDLK_SPACE); }, 2},
        {"name dialog",
         [mainMenu] {
             auto* d = mainMenu() ? dynamic_cast<UIDialogPlayer*>(mainMenu()->mModal) : nullptr;
             return d && d->mFrame.IsOpen();
         },
         [] {
             pushText("Anna");
             pushPress(SDLK_RETURN);
         }},
        {"welcome",
         [mainMenu] { return mainMenu() && !mainMenu()->mModal && !mainMenu()->FindChild("Welcome")->mHidden; },
         [mainMenu] { pushClick(mainMenu()->FindChild("Start_Arcade")); }, 2},
        {"comics page 1", [comicsPage] { return comicsPage(1); },
         [] { pushClick(topScreen<UIComicsMenu>()->FindChild("PlayerNext")); }, 2},
        {"comics page 2", [comicsPage] { return comicsPage(2); },
         [] { pushClick(topScreen<UIComicsMenu>()->FindChild("PlayerNext")); }, 2},
        {"global map", [] { return topScreen<UIGlobalMap>() != nullptr && gb_RootWnd->ChildCount() == 1; },
         [] { pushClick(topScreen<UIGlobalMap>()->FindChild("Play")); }, 2},
        {"quarter loading",
         [] {
             UIQuarterLoading* q = topScreen<UIQuarterLoading>();
             return q && q->mPhase == UIQuarterLoading::PHASE_PRESS_ANY_KEY;
         },
         [] { pushPress(SDLK_SPACE); }, 2},
        {"level", levelAlone, [] { pushPress(SDLK_ESCAPE); }, 10},
        {"game menu",
         [] {
             cGame* g = gb_RootWnd && gb_RootWnd->ChildCount() == 2 ? dynamic_cast<cGame*>(gb_RootWnd->Child(0)) : nullptr;
             return g && g->mIsPaused && topScreen<UIGameMenu>() != nullptr;
         },
         [] { pushClick(topScreen<UIGameMenu>()->FindChild("Resume")); }, 4},
        {"level again", levelAlone, [] {}, 4},
    });
    const int last = 4000;
    Run(driver.Script(last), last, [&](int) {
        EXPECT_TRUE(driver.Done()) << "stopped at " << driver.Waiting();
        if (cGame* g = topScreen<cGame>()) {
            EXPECT_EQ(g->GetLevel(), 0);
            EXPECT_EQ(g->GetMission(), 0);
        }
    });
}

TEST_F(cShellRun, AltEnterSwitchesOnlyAtTheEndOfTheFrame)
{
    int before = -1, during = -1, after = -1;
    bool pendingDuring = false;
    tScript script;
    script[6] = [&] {
        before = platFullScreenFlag() & 1;
        pushKey(SDLK_RETURN, true, KMOD_LALT);
    };
    script[7] = [&] {
        // The key was handled between the frames: asked for, not yet done.
        during = platFullScreenFlag() & 1;
        pendingDuring = gameModeSwitchPending();
        pushKey(SDLK_RETURN, false, KMOD_LALT);
    };
    script[8] = [&] { after = platFullScreenFlag() & 1; };
    Run(script, 9, [&](int) {
        EXPECT_EQ(before, 0);
        EXPECT_EQ(during, 0);
        EXPECT_TRUE(pendingDuring);
        EXPECT_EQ(after, 1);
        EXPECT_FALSE(gameModeSwitchPending());
    });
}

TEST_F(cShellRun, ASecondStartKeepsTheHighScoresAsTheyAre)
{
    Run({}, 3);
    const std::string first = ProfileText();
    Run({}, 3);
    EXPECT_EQ(ProfileText(), first);
}

} // namespace

namespace {

TEST(cGameHooks, WithoutARootTheHooksDoNothing)
{
    ASSERT_EQ(gb_RootWnd, nullptr);
    gameMessage(MSG_KEYDOWN, 13, KEYDATA_ALT);
    EXPECT_FALSE(gameModeSwitchPending());
    gameDone();
    EXPECT_EQ(gameFrame(), 1);
}

} // namespace

namespace {

TEST_F(cShellRun, ShutDownSavesTheCurrentProfile)
{
    tScript script;
    script[8] = [] {
        gb_CurPlayerProfile.setPlayerName(u"Tester");
        gb_CurPlayerProfile.SetMusicVolume(0.25f);
    };
    Run(script, 10);
    const std::string profile = ProfileText();
    const size_t section = profile.find("[Tester]");
    ASSERT_NE(section, std::string::npos) << profile;
    EXPECT_NE(profile.find("0.25", section), std::string::npos) << profile;
}

} // namespace

// The whole program, headless, through the run driver: start-up, the first screens, a level, and
// shut-down.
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
#include "shell/run_driver.h"
#include "support/report_capture.h"

namespace {

// No input at all: the splash times out, the first screen loads the five stages and times out,
// and the main menu comes up; closing the window then shuts everything down cleanly.
TEST_F(cShellRun, StartsLoadsEveryStageAndLeavesTheFirstStartProfile)
{
    // Screen kinds in order of appearance, with consecutive repeats collapsed, so hundreds of
    // frames shrink to three entries that can be compared exactly.
    std::vector<std::string> seen;
    int stagesDone = 0;
    bool clouds = false, animations = false;
    int prototypes = 0;
    int missionTime = 0;
    float rentFactor = 0.0f;
    std::string provider, building;
    // Frame at which the window is closed; -1 until the main menu is first seen. Frames are
    // scripted from 1, so -1 never matches one.
    int closeAt = -1;
    auto watch = [&](int frame) {
        const char* kind = topScreen<cLogo>()          ? "logo"
                           : topScreen<UIFirstScreen>() ? "first"
                           : topScreen<UIMainMenu>()    ? "main"
                                                        : "other";
        // A kind is added only when it differs from the last one. A screen outside the three known
        // ones would add "other", and a return to an earlier screen would add its name again; both
        // break the comparison.
        if (seen.empty() || seen.back() != kind)
            seen.push_back(kind);
        // In the press-any-key phase mStage stands one past the last stage loaded, so a value of 6
        // gives the 5 stages expected below.
        if (UIFirstScreen* first = topScreen<UIFirstScreen>())
            if (first->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY)
                stagesDone = first->mStage - 1;
        // Samples are taken while the program is alive, because the checks after the run expect
        // the prototypes, the clouds and the root to be gone. The closeAt test lets this block run
        // once; a second pass would add to prototypes again and give 72 rather than 36.
        if (topScreen<UIMainMenu>() && closeAt < 0) {
            closeAt = frame + 60; // past the menu's fade-in and the name dialog's opening
            provider = getProviderIniSection(1);
            building = GetBuildFactory().GetId(1);
            missionTime = getMissionTime(0, 0);
            rentFactor = cBuilding::GetRentFactor();
            animations = getAnimation("Menu_ZeniEyes") != nullptr;
            clouds = menuClouds()[0].mSprite != nullptr;
            // Two modes of 18 types each: all 36 lookups must give a prototype for the count to
            // match.
            for (int mode = 0; mode < 2; ++mode)
                for (int type = 1; type <= 18; ++type)
                    prototypes += GetBuildFactory().GetPrototypeBuilding(mode, type) != nullptr;
        }
        if (frame == closeAt)
            platPostQuit();
    };
    const int last = 1200;
    tScript script;
    // The same watcher is put on each frame. It is captured by reference, as it lives until Run
    // returns, but f is copied because it changes with each turn of the loop.
    for (int f = 1; f <= last; ++f)
        script[f] = [&watch, f] { watch(f); };
    Run(script, last, [&](int frames) {
        EXPECT_EQ(seen, (std::vector<std::string>{"logo", "first", "main"}));
        EXPECT_EQ(stagesDone, 5);
        EXPECT_GT(closeAt, 0);
        // The quit posted in frame closeAt has to end the run in that same frame. This also shows
        // that the window was closed by the watcher and not by the limit of 1200 frames.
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
    // Read only after Run has returned, so the text includes what shut-down wrote. Each check
    // prints the whole profile when it fails.
    const std::string profile = ProfileText();
    EXPECT_NE(profile.find("main_isFirstStart=0"), std::string::npos) << profile;
    EXPECT_NE(profile.find("0Score_name0=Anna"), std::string::npos) << profile;
    EXPECT_NE(profile.find("1Score_score9="), std::string::npos) << profile;
}

// A first start played through: a key skips the splash, keys while the stages load are ignored,
// a key after them opens the main menu, whose name dialog takes a name; the player menu is
// visited; Yes in the exit dialog shows the farewell, which empties the root and so ends the
// program on its own.
TEST_F(cShellRun, AFirstStartThroughTheNameDialogAndThePlayerMenuEndsThroughTheExitDialog)
{
    // Gives null for a menu that is already closing, so that no step clicks on a menu that is on
    // its way out.
    auto mainMenu = [] {
        UIMainMenu* m = topScreen<UIMainMenu>();
        return m && !m->mClosing ? m : nullptr;
    };
    // Null both without a main menu and without a dialog on it. A dynamic_cast of null is null
    // again, so the conditions below stay false until the right dialog is there.
    auto modal = [mainMenu]() -> UIWnd* { return mainMenu() ? mainMenu()->mModal : nullptr; };
    bool fadedDuringLoading = false;
    // Steps are taken in this order: each has a name for the failure message, a condition to wait
    // for and an action to take once it holds.
    cStepDriver driver({
        {"logo", [] { return topScreen<cLogo>() != nullptr; }, [] { runPress(SDLK_a); }, 2},
        {"loading",
         [] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             return f && f->mPhase == UIFirstScreen::PHASE_LOADING;
         },
         [] { runPress(SDLK_SPACE); }},
        {"press any key",
         [&] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             // The condition also keeps a record while it is waiting: if the space pressed during
             // loading had started the fade, the flag would be set here and stay set, even if the
             // awaited phase came later.
             fadedDuringLoading = fadedDuringLoading || (f && f->mPhase == UIFirstScreen::PHASE_FADING);
             return f && f->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY;
         },
         [] { runPress(SDLK_SPACE); }, 2},
        {"name dialog",
         [modal] {
             // Having the dialog is not enough: its frame must have finished opening before the
             // name is typed.
             auto* d = dynamic_cast<UIDialogPlayer*>(modal());
             return d && d->mFrame.IsOpen();
         },
         [] {
             runPushText("Anna");
             runPress(SDLK_RETURN);
         }},
        {"welcome",
         [mainMenu] {
             // Three signs that the name was taken: the dialog is gone, the greeting is visible
             // and the label reads Anna. Building a u16string makes the comparison go by
             // characters.
             UIMainMenu* m = mainMenu();
             return m && !m->mModal && !m->FindChild("Welcome")->mHidden &&
                    std::u16string(m->FindChild("Name")->mText) == u"Anna";
         },
         [mainMenu] { runClick(mainMenu()->FindChild("Player")); }, 2},
        {"player menu",
         [] {
             UIPlayerMenu* p = topScreen<UIPlayerMenu>();
             return p && !p->mClosing;
         },
         [] { runClick(topScreen<UIPlayerMenu>()->FindChild("PlayerSelect")); }, 10},
        {"main menu again", [mainMenu] { return mainMenu() != nullptr; },
         [mainMenu] { runClick(mainMenu()->FindChild("Exit")); }, 45},
        {"exit dialog",
         [modal] {
             auto* d = dynamic_cast<UIDialogExit*>(modal());
             return d && d->mFrame.IsOpen();
         },
         [modal] { runClick(static_cast<UIBaseMenu*>(modal())->FindChild("DialogExitYes")); }},
        {"farewell", [] { return topScreen<UILastMenu>() != nullptr; }, [] {}},
    });
    const int last = 2000;
    Run(driver.Script(last), last, [&](int frames) {
        EXPECT_TRUE(driver.Done()) << "stopped at " << driver.Waiting();
        EXPECT_FALSE(fadedDuringLoading);
        // The program ended itself after the farewell's 6 s, well before the window would have
        // been closed.
        EXPECT_LT(frames, last);
        // The farewell's 6000 ms are 240 frames of 25 ms; with 40 frames of slack the program must
        // end less than 280 frames after the last frame the driver noted.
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
    // The child count matters as much as the page: during a change of screens the old one may
    // still be on the root, and the step should wait until the comics are alone there.
    auto comicsPage = [](int page) {
        UIComicsMenu* c = topScreen<UIComicsMenu>();
        return c && c->mPage == page && gb_RootWnd->ChildCount() == 1;
    };
    // Holds before the pause and again after Resume. The pause flag and the child count both keep
    // it false while the game menu is up.
    auto levelAlone = [] {
        cGame* g = topScreen<cGame>();
        return g && gb_RootWnd->ChildCount() == 1 && !g->mIsPaused;
    };
    cStepDriver driver({
        {"logo", [] { return topScreen<cLogo>() != nullptr; }, [] { runPress(SDLK_a); }, 2},
        {"press any key",
         [] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             return f && f->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY;
         },
         [] { runPress(SDLK_SPACE); }, 2},
        {"name dialog",
         [mainMenu] {
             auto* d = mainMenu() ? dynamic_cast<UIDialogPlayer*>(mainMenu()->mModal) : nullptr;
             return d && d->mFrame.IsOpen();
         },
         [] {
             runPushText("Anna");
             runPress(SDLK_RETURN);
         }},
        {"welcome",
         [mainMenu] { return mainMenu() && !mainMenu()->mModal && !mainMenu()->FindChild("Welcome")->mHidden; },
         [mainMenu] {
             // The tutorial would hold the level's keys: the player has switched the tips off
             // (saved, as the options screen saves them; the start reloads the profile).
             gb_CurPlayerProfile.SetTipsOn(false);
             gb_CurPlayerProfile.Save();
             runClick(mainMenu()->FindChild("Start_Arcade"));
         },
         2},
        {"comics page 1", [comicsPage] { return comicsPage(1); },
         [] { runClick(topScreen<UIComicsMenu>()->FindChild("PlayerNext")); }, 2},
        {"comics page 2", [comicsPage] { return comicsPage(2); },
         [] { runClick(topScreen<UIComicsMenu>()->FindChild("PlayerNext")); }, 2},
        {"global map", [] { return topScreen<UIGlobalMap>() != nullptr && gb_RootWnd->ChildCount() == 1; },
         [] { runClick(topScreen<UIGlobalMap>()->FindChild("Play")); }, 2},
        {"quarter loading",
         [] {
             UIQuarterLoading* q = topScreen<UIQuarterLoading>();
             return q && q->mPhase == UIQuarterLoading::PHASE_PRESS_ANY_KEY;
         },
         [] { runPress(SDLK_SPACE); }, 2},
        {"level", levelAlone, [] { runPress(SDLK_ESCAPE); }, 10},
        {"game menu",
         [] {
             // With the game menu open the root has two children, the level at index 0 and the
             // menu above it. The level is no longer the top screen then, so it is fetched by its
             // index.
             cGame* g = gb_RootWnd && gb_RootWnd->ChildCount() == 2 ? dynamic_cast<cGame*>(gb_RootWnd->Child(0)) : nullptr;
             return g && g->mIsPaused && topScreen<UIGameMenu>() != nullptr;
         },
         [] { runClick(topScreen<UIGameMenu>()->FindChild("Resume")); }, 4},
        {"level again", levelAlone, [] {}, 4},
    });
    // An upper limit of 4000 frames, 100 s of game time at 25 ms each; a step that never comes
    // true ends there and is named by Waiting().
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
    // The value -1 cannot come out of the masked flag, so a script step that did not run fails its
    // check instead of passing as 0.
    int before = -1, during = -1, after = -1;
    bool pendingDuring = false;
    tScript script;
    script[6] = [&] {
        // Only the lowest bit is kept, which makes the result 0 or 1 whatever other bits the flag
        // carries.
        before = platFullScreenFlag() & 1;
        runPushKey(SDLK_RETURN, true, KMOD_LALT);
    };
    script[7] = [&] {
        // The key was handled between the frames: asked for, not yet done.
        during = platFullScreenFlag() & 1;
        pendingDuring = gameModeSwitchPending();
        runPushKey(SDLK_RETURN, false, KMOD_LALT);
    };
    // One frame later the switch has been carried out: frame 7 saw it pending with the old mode,
    // and its end made the change.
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
    // The first run leaves a profile behind and the second starts from it. Comparing the whole
    // text catches scores that are added, reordered or reset, and a change to any other entry as
    // well.
    Run({}, 3);
    const std::string first = ProfileText();
    Run({}, 3);
    EXPECT_EQ(ProfileText(), first);
}

} // namespace

namespace {

TEST(cGameHooks, WithoutARootTheHooksDoNothing)
{
    // The hooks are called directly here, without the run driver, so the root must be null
    // beforehand; a window left by another test would make the rest meaningless.
    ASSERT_EQ(gb_RootWnd, nullptr);
    // Alt with key 13, which is Enter, is the combination that asks for a mode switch in a running
    // program; here it must leave nothing pending.
    gameMessage(MSG_KEYDOWN, 13, KEYDATA_ALT);
    EXPECT_FALSE(gameModeSwitchPending());
    gameDone();
    EXPECT_EQ(gameFrame(), 1);
}

} // namespace

namespace {

TEST_F(cShellRun, ShutDownSavesTheCurrentProfile)
{
    // The profile is changed in memory at frame 8 and the script never calls Save, so finding the
    // values in the file shows that shut-down wrote them.
    tScript script;
    script[8] = [] {
        gb_CurPlayerProfile.setPlayerName(u"Tester");
        gb_CurPlayerProfile.SetMusicVolume(0.25f);
    };
    Run(script, 10);
    const std::string profile = ProfileText();
    // The volume is searched for from this section onwards, so a 0.25 belonging to an earlier
    // section does not count.
    const size_t section = profile.find("[Tester]");
    ASSERT_NE(section, std::string::npos) << profile;
    EXPECT_NE(profile.find("0.25", section), std::string::npos) << profile;
}

} // namespace

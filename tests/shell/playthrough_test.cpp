// One run of the real program from the first splash on, as a new player would play it: the front
// end, the first level won, the second lost and restarted, then out through the main menu. The
// screens it passes are one table; no report and no box may fire on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/buildfactory.h"
#include "buildings/buildingwnd.h"
#include "buildings/owner.h"
#include "engine/platform/plat.h"
#include "engine/ui/uiwnd.h"
#include "gui/hud/fallingcaption.h"
#include "gui/hud/goals.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/housespanel.h"
#include "gui/hud/hud.h"
#include "gui/menus/comics.h"
#include "gui/menus/dialog.h"
#include "gui/menus/firstscreen.h"
#include "gui/menus/gamemenu.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/help.h"
#include "gui/menus/logo.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/options.h"
#include "gui/menus/playermenu.h"
#include "gui/menus/quarterloading.h"
#include "gui/menus/scoremenu.h"
#include "level/buildingpopup.h"
#include "level/game.h"
#include "level/maptargets.h"
#include "map/map.h"
#include "player/debugflags.h"
#include "player/highscores.h"
#include "player/playerprofile.h"
#include "shell/run_driver.h"
#include "support/report_capture.h"

namespace {

constexpr double kClickMs = 25.0;
constexpr double kWaitMs = 300.0;
// Frames of 25 ms a view stands before the script acts on it: past the picture's 1200 ms.
constexpr int kStandFrames = 52;

// What the steps saw on the way, checked after the run.
struct sRunNotes {
    bool mHouseAppearing = false; // the global map after 1-1 grows the won level's house
    std::string mLoseCaption;
    bool mScoreHighlighted = false; // the campaign total's row on the score menu
};
sRunNotes gb_Notes;

// The screen on top when it is a T that is not on its way out.
template <typename T> T* openScreen()
{
    T* screen = topScreen<T>();
    return screen && !screen->mClosing ? screen : nullptr;
}

UIWnd* mainModal()
{
    UIMainMenu* m = openScreen<UIMainMenu>();
    return m ? m->mModal : nullptr;
}

// The main menu alone, its veil gone: ready for a choice.
bool mainMenuReady()
{
    UIMainMenu* m = openScreen<UIMainMenu>();
    return m && !m->mModal && gb_RootWnd->ChildCount() == 1;
}

void clickIn(const char* name)
{
    const int n = gb_RootWnd ? gb_RootWnd->ChildCount() : 0;
    UIWnd* w = n > 0 ? runFind(gb_RootWnd->Child(n - 1), name) : nullptr;
    ASSERT_NE(w, nullptr) << "no " << name << " on " << runTopName();
    runClick(w);
}

// The level alone on the root, running.
cGame* levelAlone()
{
    cGame* g = topScreen<cGame>();
    return g && gb_RootWnd->ChildCount() == 1 && !g->mIsPaused && g->mIsDrawn ? g : nullptr;
}

cGame* level() { return topScreen<cGame>(); }

// A screen point inside the building's footprint, where the map's pick finds it; the camera is
// brought round first when the point lies off the map's view or under the HUD.
sPoint pointAt(cGame* game, const cBuilding* building)
{
    const sPoint* quad = building->mBuildingWnd->GetBoundQuad();
    const sPoint world{(quad[0].x + quad[1].x + quad[2].x + quad[3].x) / 4,
                       (quad[0].y + quad[1].y + quad[2].y + quad[3].y) / 4};
    const sView& view = game->mMap->GetView();
    sPoint screen{world.x - view.mCameraX + view.mX, world.y - view.mCameraY + view.mY};
    const bool covered = game->mInterface->IsOverHud(screen);
    if (covered || screen.x < 100 || screen.x > 924 || screen.y < 100 || screen.y > 668) {
        game->mMap->SetCamera({view.mCameraX + screen.x - 512, view.mCameraY + screen.y - 300});
        const sView& moved = game->mMap->GetView();
        screen = {world.x - moved.mCameraX + moved.mX, world.y - moved.mCameraY + moved.mY};
    }
    return screen;
}

bool isOwnFreePlot(const cGame* game, const cBuilding* b, int type)
{
    return b->mOwner == static_cast<const cOwner*>(static_cast<const cMarketPlayer*>(game->mPlayer)) && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND &&
           !b->mIsHidden && !b->mIsGarbage && b->mGroundType == getBuildingGroundType(type);
}

bool isPlotForSale(const cGame* game, const cBuilding* b, int type)
{
    return !b->mOwner && !b->mClientOwner && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND &&
           !b->mIsHidden && b->mGroundType == getBuildingGroundType(type) &&
           getGroundCost(b->mGroundType) <= game->GetMoney();
}

cBuilding* findBuilding(cGame* game, const std::function<bool(const cBuilding*)>& match)
{
    for (cBuilding* b : game->mMap->mBuildings)
        if (b && match(b))
            return b;
    return nullptr;
}

int builtOf(const cGame* game, int type)
{
    int n = 0;
    for (const cBuilding* b : game->mMap->mBuildings)
        n += b && b->mType == type && b->mIsPlayerBuild;
    return n;
}

// The steps that order one house of the type: the houses tab, the type's button, a plot (bought
// first when the level has none of the player's own).
void orderHouse(std::vector<sRunStep>& steps, int type, int count)
{
    static std::vector<std::string> names; // step names live as long as the run
    names.push_back("houses tab for a house of type " + std::to_string(type));
    steps.push_back({names.back().c_str(), [] { return levelAlone() != nullptr; },
                     [] { runClick(runFind(level()->mInterface, "HouseButton")); }, 4, 400});
    names.push_back("a plot for a house of type " + std::to_string(type));
    steps.push_back({names.back().c_str(),
                     [type] {
                         cGame* g = levelAlone();
                         if (!g)
                             return false;
                         // Rent comes slower than this step's budget: the developer word tops it up.
                         if (g->GetMoney() < getBuildingCost(type) + getGroundCost(getBuildingGroundType(type))) {
                             runTypeWord("qiwz");
                             return false;
                         }
                         if (findBuilding(g, [&](const cBuilding* b) { return isOwnFreePlot(g, b, type); }))
                             return true;
                         // None of the player's own: buy one.
                         if (cBuilding* sale = findBuilding(g, [&](const cBuilding* b) { return isPlotForSale(g, b, type); })) {
                             const sPoint p = pointAt(g, sale);
                             runClickAt(p.x, p.y);
                         }
                         return false;
                     },
                     [type] {
                         UIBuildingsPanel* panel = level()->mInterface->BuildingsPanel();
                         ASSERT_NE(panel, nullptr);
                         runClick(panel->Houses()->FindButton(type));
                     },
                     4, 400});
    names.push_back("the house of type " + std::to_string(type) + " on its plot");
    steps.push_back({names.back().c_str(), [] { return levelAlone() && level()->mDrag.mBuilding != 0; },
                     [type] {
                         cGame* g = level();
                         cBuilding* plot = findBuilding(g, [&](const cBuilding* b) { return isOwnFreePlot(g, b, type); });
                         ASSERT_NE(plot, nullptr);
                         const sPoint p = pointAt(g, plot);
                         runClickAt(p.x, p.y);
                     },
                     2, 200});
    names.push_back("house of type " + std::to_string(type) + " number " + std::to_string(count));
    steps.push_back({names.back().c_str(), [type, count] { return level() && builtOf(level(), type) >= count; },
                     [] {}, 0, 400});
}

// The help screen alone on the root at that page, not on its way out.
bool helpPage(int page)
{
    UIHelpMenu* h = openScreen<UIHelpMenu>();
    return h && h->mPage == page && gb_RootWnd->ChildCount() == 1;
}

// The front end from the first start: the splash, the first screen, the name, the welcome, then
// each front-end screen and back.
std::vector<sRunStep> frontEnd(float& musicBefore)
{
    return {
        {"logo", [] { return topScreen<cLogo>() != nullptr; }, [] { runPress(SDLK_a); }, 2, 400},
        {"first screen loading",
         [] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             return f && f->mPhase == UIFirstScreen::PHASE_LOADING;
         },
         [] { runPress(SDLK_SPACE); }, 0, 400},
        {"first screen press any key",
         [] {
             UIFirstScreen* f = topScreen<UIFirstScreen>();
             return f && f->mPhase == UIFirstScreen::PHASE_PRESS_ANY_KEY;
         },
         [] { runPress(SDLK_SPACE); }, 2, 800},
        {"name dialog",
         [] {
             auto* d = dynamic_cast<UIDialogPlayer*>(mainModal());
             return d && d->mFrame.IsOpen();
         },
         [] {
             runPushText("Tester");
             runPress(SDLK_RETURN);
         },
         2, 400},
        {"welcome",
         [] {
             UIMainMenu* m = openScreen<UIMainMenu>();
             return mainMenuReady() && !m->FindChild("Welcome")->mHidden &&
                    std::u16string(m->FindChild("Name")->mText) == u"Tester";
         },
         [] { clickIn("Options"); }, 10, 400},
        {"options", [] { return openScreen<UIOptionsMenu>() != nullptr; },
         [&musicBefore] {
             musicBefore = gb_CurPlayerProfile.GetMusicVolume();
             UIWnd* music = runFind(topScreen<UIOptionsMenu>(), "Music");
             ASSERT_NE(music, nullptr);
             runClickAt(music->mX + music->Width() / 4, music->mY + music->Height() / 2);
         },
         10, 400},
        {"options tips", [] { return openScreen<UIOptionsMenu>() != nullptr; }, [] { clickIn("Tips"); }, 4, 100},
        {"options ok", [] { return openScreen<UIOptionsMenu>() != nullptr; }, [] { clickIn("OptionsOk"); }, 4, 100},
        {"main menu after options", mainMenuReady, [] { clickIn("Help"); }, 10, 400},
        {"help page 1", [] { return helpPage(1); }, [] { clickIn("HNext"); }, 10, 400},
        {"help page 2", [] { return helpPage(2); }, [] { clickIn("HNext"); }, 10, 400},
        {"help page 3", [] { return helpPage(3); }, [] { clickIn("HPrev"); }, 10, 400},
        {"help page 2 again", [] { return helpPage(2); }, [] { clickIn("HOK"); }, 10, 400},
        {"main menu after help", mainMenuReady, [] { clickIn("Scores"); }, 10, 400},
        {"scores", [] { return openScreen<UIScoreMenu>() != nullptr; }, [] { clickIn("ScoreCasual"); }, 10, 400},
        {"scores switched",
         [] {
             UIScoreMenu* s = openScreen<UIScoreMenu>();
             return s && s->mShownMode == 1;
         },
         [] { clickIn("SOK"); }, 4, 100},
        {"main menu after scores", mainMenuReady, [] { clickIn("Player"); }, 10, 400},
        {"player menu", [] { return openScreen<UIPlayerMenu>() != nullptr; }, [] { clickIn("PlayerSelect"); }, 10,
         400},
        {"main menu after the player menu", mainMenuReady, [] { clickIn("Start_Arcade"); }, 10, 400},
    };
}

bool comicsPage(int page)
{
    UIComicsMenu* c = topScreen<UIComicsMenu>();
    return c && c->mPage == page && gb_RootWnd->ChildCount() == 1;
}

bool globalMapWithCurrent(int point)
{
    UIGlobalMap* m = topScreen<UIGlobalMap>();
    return m && gb_RootWnd->ChildCount() == 1 && m->mItems[point].mCurrent;
}

bool quarterLoadingReady()
{
    UIQuarterLoading* q = topScreen<UIQuarterLoading>();
    return q && q->mPhase == UIQuarterLoading::PHASE_PRESS_ANY_KEY;
}

// A tenant's key sign on a house: the building clicked, its pop-up's Rent pressed.
void rentHouse(std::vector<sRunStep>& steps)
{
    steps.push_back({"a tenant's key sign",
                     [] {
                         cGame* g = levelAlone();
                         return g && findBuilding(g, [](const cBuilding* b) { return b->mIsKeyShown; });
                     },
                     [] {
                         cGame* g = level();
                         const sPoint p = pointAt(g, findBuilding(g, [](const cBuilding* b) { return b->mIsKeyShown; }));
                         runClickAt(p.x, p.y);
                     },
                     2, 400, kWaitMs});
    steps.push_back({"the building pop-up",
                     [] {
                         cGame* g = level();
                         return g && g->mBuildingPopUp->mIsOpen && g->mBuildingPopUp->mFlyState != UIBuildingPopUp::FLY_IN;
                     },
                     [] { runClick(runFind(level()->mBuildingPopUp, "Rent")); }, 10, 200});
    steps.push_back({"the building rented",
                     [] { return levelAlone() && !level()->mBuildingPopUp->mIsOpen; }, [] {}, 0, 200});
}

// Arcade from the main menu into level 1-1, and level 1-1 played to its win.
void firstLevel(std::vector<sRunStep>& steps)
{
    const std::vector<sRunStep> into = {
        {"comics page 1", [] { return comicsPage(1); }, [] { clickIn("PlayerNext"); }, 4, 400},
        {"comics page 2", [] { return comicsPage(2); }, [] { clickIn("PlayerNext"); }, 4, 400},
        {"global map with 1-1 current", [] { return globalMapWithCurrent(0); }, [] { clickIn("Play"); }, 10, 400},
        {"quarter loading of 1-1", quarterLoadingReady, [] { runPress(SDLK_SPACE); }, 4, 800},
        {"level 1-1", [] { return levelAlone() != nullptr; },
         [] { runClick(runFind(level()->mInterface, "GoalButton")); }, 20, 400},
        {"goals shown",
         [] { return level() && level()->IsGoalsShown(); },
         [] { runClick(runFind(level()->mGoalsWnd, "GoalsOK")); }, 20, 200},
        {"goals closed", [] { return levelAlone() && !level()->IsGoalsShown(); }, [] { runPress(SDLK_ESCAPE); }, 10,
         200},
        {"game menu", [] { return topScreen<UIGameMenu>() != nullptr && !topScreen<UIGameMenu>()->mOverlay; },
         [] { clickIn("Options"); }, 10, 200},
        {"game menu options",
         [] {
             UIGameMenu* g = topScreen<UIGameMenu>();
             auto* o = g ? dynamic_cast<UIOptionsMenu*>(g->mOverlay) : nullptr;
             return o && !o->mClosing;
         },
         [] { runClick(runFind(topScreen<UIGameMenu>()->mOverlay, "OptionsOk")); }, 10, 200},
        {"game menu again", [] { return topScreen<UIGameMenu>() != nullptr && !topScreen<UIGameMenu>()->mOverlay; },
         [] { clickIn("Resume"); }, 10, 200},
    };
    steps.insert(steps.end(), into.begin(), into.end());
    orderHouse(steps, 1, 1);
    orderHouse(steps, 1, 2);
    rentHouse(steps);
    orderHouse(steps, 2, 1);
    steps.push_back({"the money goal of 1-1",
                     [] {
                         cGame* g = levelAlone();
                         if (!g || g->mLevelState != LEVEL_STATE_PLAYING)
                             return g != nullptr;
                         // Rent is slower than this step's budget: the developer word tops it up.
                         if (!g->mTargets->mIsMoneyMet && g->GetMoney() < g->mTargets->mMoneyGoal)
                             runTypeWord("qiwz");
                         return false;
                     },
                     [] {}, 0, 400, kClickMs});
}

bool topIs(const char* name) { return runTopName() == name && gb_RootWnd->ChildCount() == 1; }

// The level's statistics window, shown and counted out.
bool statisticsShown()
{
    cGame* g = level();
    return g && g->mStatistics && !g->mStatistics->mHidden;
}

void clickStatistics(const char* name) { runClick(runFind(level()->mStatistics, name)); }

// The win of 1-1 from its own goal check, then its end: the caption falls, the statistics window
// counts, Continue, the global map with 1-2 current and the house of 1-1 appearing.
void firstLevelEnd(std::vector<sRunStep>& steps)
{
    const std::vector<sRunStep> end = {
        {"the caption of 1-1", [] { return level() && level()->mGoalString != nullptr; }, [] {}, 0, 400},
        {"the statistics of 1-1", statisticsShown, [] { clickStatistics("StatContinue"); }, 80, 800},
        {"global map with 1-2 current",
         [] {
             if (!globalMapWithCurrent(1))
                 return false;
             const UIGlobalMap* map = topScreen<UIGlobalMap>();
             for (int i = 0; i < map->ChildCount(); ++i)
                 if (auto* house = dynamic_cast<const UIMapHouse*>(map->Child(i)); house && house->IsAppearing())
                     gb_Notes.mHouseAppearing = true;
             return true;
         },
         [] { clickIn("Play"); }, 80, 800},
    };
    steps.insert(steps.end(), end.begin(), end.end());
}

// Level 1-2 lost to its timer, restarted from the statistics window, then left through the game
// menu's Abort.
void secondLevel(std::vector<sRunStep>& steps)
{
    const std::vector<sRunStep> lost = {
        {"quarter loading of 1-2", quarterLoadingReady, [] { runPress(SDLK_SPACE); }, 4, 800},
        {"level 1-2", [] { return levelAlone() != nullptr; },
         [] {
             cGame* g = level();
             g->mLevelTimer.mElapsed = g->mLevelTimer.mPeriod - 3000;
         },
         20, 400},
        {"1-2 lost to its timer", [] { return level() && level()->mLevelState == LEVEL_STATE_LOST; }, [] {}, 0, 400,
         kClickMs},
        {"the statistics of 1-2", statisticsShown,
         [] {
             if (level()->mGoalString)
                 gb_Notes.mLoseCaption = level()->mGoalString->GetText();
             clickStatistics("StatRestart");
         },
         80, 800},
        {"quarter loading of 1-2 again", quarterLoadingReady, [] { runPress(SDLK_SPACE); }, 4, 800},
        {"level 1-2 again", [] { return levelAlone() != nullptr; }, [] { runPress(SDLK_ESCAPE); }, 20, 400},
        {"game menu of 1-2", [] { return topScreen<UIGameMenu>() && !topScreen<UIGameMenu>()->mOverlay; },
         [] { clickIn("Abort"); }, 10, 200},
        {"abort dialog", [] { return topScreen<UIGameMenu>() && topScreen<UIGameMenu>()->mOverlay; },
         [] { runClick(runFind(topScreen<UIGameMenu>()->mOverlay, "DialogAbortYes")); }, 10, 200},
        {"main menu after the abort", mainMenuReady, [] {}, 10, 400},
    };
    steps.insert(steps.end(), lost.begin(), lost.end());
}

// The last level, as a long campaign leaves the profile: won by the developer word, then the
// closing pages, the win screen, the scores and out through the exit dialog.
void lastLevel(std::vector<sRunStep>& steps)
{
    const std::vector<sRunStep> last = {
        {"the campaign's profile",
         mainMenuReady,
         [] {
             gb_CurPlayerProfile.SetCurrentLevel(8);
             gb_CurPlayerProfile.SetMission(8, 2);
             gb_CurPlayerProfile.Save();
             clickIn("Start_Arcade");
         },
         10, 400},
        {"global map with 9-3", [] { return topScreen<UIGlobalMap>() && gb_RootWnd->ChildCount() == 1; },
         [] { clickIn("Play"); }, 40, 800},
        {"quarter loading of 9-3", quarterLoadingReady, [] { runPress(SDLK_SPACE); }, 4, 800},
        {"level 9-3", [] { return levelAlone() != nullptr; }, [] { runTypeWord("zqk"); }, 20, 400},
        {"the statistics of 9-3", statisticsShown, [] { clickStatistics("StatContinue"); }, 80, 1200},
        {"comics page 6", [] { return comicsPage(6); }, [] { clickIn("PlayerNext"); }, 4, 800},
        {"the completed global map",
         [] { return topScreen<UIGlobalMap>() && topScreen<UIGlobalMap>()->mCompleted; },
         [] { runClickAt(512, 384); }, 80, 800},
        {"win screen", [] { return topIs("UIWinMenu"); }, [] { runClickAt(512, 384); }, 80, 800},
        {"scores of the campaign", [] { return openScreen<UIScoreMenu>() != nullptr; },
         [] {
             gb_Notes.mScoreHighlighted = gb_HighScores.mHighlightRow != HIGH_SCORE_NONE;
             clickIn("SOK");
         },
         40, 800},
        {"main menu after the campaign", mainMenuReady, [] { clickIn("Exit"); }, 10, 400},
        {"exit dialog",
         [] {
             auto* d = dynamic_cast<UIDialogExit*>(mainModal());
             return d && d->mFrame.IsOpen();
         },
         [] { runClick(runFind(mainModal(), "DialogExitYes")); }, 2, 200},
        {"farewell screen", [] { return topIs("UILastMenu"); }, [] {}, 0, 400},
    };
    steps.insert(steps.end(), last.begin(), last.end());
}

// The top screens of the whole run, repeats folded, and the empty root at its end. The help pages
// and the comics pages fold into one entry each; the run counts them apart.
const std::vector<std::string> kScreens = {
    "cLogo", "UIFirstScreen", "UIMainMenu",
    "UIOptionsMenu", "UIMainMenu", "UIHelpMenu", "UIMainMenu", "UIScoreMenu", "UIMainMenu", "UIPlayerMenu",
    "UIMainMenu",
    "UIComicsMenu", "UIGlobalMap", "UIQuarterLoading", "cGame", "UIGameMenu", "cGame",
    "UIGlobalMap", "UIQuarterLoading", "cGame", "UIQuarterLoading", "cGame", "UIGameMenu", "UIMainMenu",
    "UIGlobalMap", "UIQuarterLoading", "cGame", "UIComicsMenu", "UIGlobalMap", "UIWinMenu", "UIScoreMenu",
    "UIMainMenu", "UILastMenu", "",
};

class Playthrough : public cShellRun {};

TEST_F(Playthrough, FromTheFirstSplashThroughTheFrontEndAndTheLevels)
{
    float musicBefore = -1.0f;
    std::vector<sRunStep> steps = frontEnd(musicBefore);
    firstLevel(steps);
    steps.push_back({"1-1 won by its goals",
                     [] {
                         cGame* g = level();
                         return g && g->mLevelState >= LEVEL_STATE_WON_SHOWN && g->mTargets->AreAllGoalsMet();
                     }, [] {}, 0, 400});
    firstLevelEnd(steps);
    secondLevel(steps);
    lastLevel(steps);
    // Each view stands long enough for its picture before the script acts on it.
    for (sRunStep& step : steps)
        if (step.mSettle > 0)
            step.mSettle = std::max(step.mSettle, kStandFrames);
    cStepDriver driver(steps);
    cTopRecorder recorder;
    sRunOptions options;
    options.mLastFrame = 40000;
    options.mDriver = &driver;
    options.mRecorder = &recorder;
    // With the tips off the first mission shows no house plot before a first build, so the run
    // shows every plot from the start.
    options.mDebugFlags = {DF_building_InstantBuild, DF_main_RentAlwaysOn, DF_main_ChitsEnabled,
                           DF_map_ShowAllPlaces};
    options.mArgs = {"--shots", std::string(QUARTER_BUILD_DIR) + "/shots/playthrough"};
    tScript script;
    // The pages the folded table hides: each help page is a screen of its own, the comics turn
    // their pages in place.
    std::vector<int> helpPages, comicsPages;
    const UIWnd* lastHelp = nullptr;
    auto countPages = [&] {
        UIHelpMenu* h = topScreen<UIHelpMenu>();
        if (h && (h != lastHelp || h->mPage != helpPages.back()))
            helpPages.push_back(h->mPage);
        lastHelp = h;
        if (UIComicsMenu* c = topScreen<UIComicsMenu>(); c && (comicsPages.empty() || comicsPages.back() != c->mPage))
            comicsPages.push_back(c->mPage);
    };
    for (int f = 1; f <= options.mLastFrame; ++f)
        script[f] = [&driver, &countPages, f] {
            countPages();
            driver.Frame(f);
        };
    Run(script, options, [&](int frames) {
        EXPECT_TRUE(driver.Done()) << "stopped at " << driver.Waiting() << " after " << frames << " frames";
        EXPECT_NE(musicBefore, gb_CurPlayerProfile.GetMusicVolume());
        EXPECT_FALSE(gb_CurPlayerProfile.IsTipsOn());
        EXPECT_EQ(recorder.mSeen, kScreens);
        EXPECT_EQ(helpPages, (std::vector<int>{1, 2, 3, 2}));
        EXPECT_EQ(comicsPages, (std::vector<int>{1, 2, 6}));
        EXPECT_TRUE(gb_Notes.mHouseAppearing);
        EXPECT_TRUE(gb_Notes.mScoreHighlighted);
        // The caption of the loss: the text of "#GAME_YOU_LOSE".
        EXPECT_EQ(gb_Notes.mLoseCaption, "Time is up!");
        // The last screen ended the program, well inside the frame budget.
        EXPECT_LT(frames, options.mLastFrame / 2);
        EXPECT_EQ(gb_RootWnd, nullptr);
    });
    const std::string profile = ProfileText();
    EXPECT_NE(profile.find("[Tester]"), std::string::npos) << profile;
    EXPECT_NE(profile.find("main_tipsOn=0"), std::string::npos) << profile;
    {
        // 1-1 done (the campaign went past it), and the high-score row of the campaign.
        const std::string levelMax = "main_arcade_levelMax=";
        const size_t at = profile.find(levelMax);
        ASSERT_NE(at, std::string::npos) << profile;
        EXPECT_GE(std::atoi(profile.c_str() + at + levelMax.size()), 1) << profile;
        bool scoreRow = false;
        std::istringstream lines(profile);
        for (std::string line; std::getline(lines, line);)
            scoreRow = scoreRow || (line.find("0Score_name") == 0 && line.find("=Tester") != std::string::npos);
        EXPECT_TRUE(scoreRow) << profile;
    }
}

} // namespace

// The end of a mission: the falling result caption, the statistics window with the figures and
// the profile's totals, and the hand-over of a won mission to the comics or the global map.

#include "level/game.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/core/report.h"
#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "gui/hud/fallingcaption.h"
#include "gui/hud/statistics.h"
#include "gui/menus/comics.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/quarterloading.h"
#include "gui/widgets/screenroot.h"
#include "level/levelend.h"
#include "level/levelservices.h"
#include "map/map.h"
#include "player/playerprofile.h"
#include "shell/gamecursor.h"

namespace {

// Handles the end of a mission: ShowLevelResult starts the caption and sound, ShowStatistics
// builds the window and stores the figures, and FinishLevel moves the profile on and opens the
// next screen. RestartLevel opens the same mission again without moving the profile. levelEndRoute
// only works out where the next position leads and changes nothing. Both methods that leave the
// level copy its members to locals before CloseMenu(this) and add the next screen to the root
// window.
constexpr const char* kWinText = "#GAME_LEVEL_UP";
constexpr const char* kLoseText = "#GAME_YOU_LOSE";
constexpr const char* kWinSound = "level_win";
constexpr const char* kLoseSound = "level_defeat";
constexpr int kLastLevel = LEVEL_MAX - 1;
constexpr int kCompletedComics = 6;
constexpr int kDimMs = 1000;
constexpr float kDimFrom = 10.0f;
constexpr float kDimTo = 190.0f;

// A missing key matches nothing: (0, 0) is where a completed game stands.
int comicsKey(const char* gameIni, const char* key)
{
    return iniHasKey(gameIni, "comics", key) ? iniGetInt(gameIni, "comics", key) : -1;
}

} // namespace

sLevelEndRoute levelEndRoute(int mode, int level, int mission, bool isComplete, const char* gameIni)
{
    // The level and mission are the next position to play, not the one just finished. FinishLevel
    // opens comics only for an mComics above 0, and the global map otherwise.
    sLevelEndRoute route;
    route.mLevel = level;
    route.mIsCompleted = isComplete;
    if (mode != GAME_MODE_ARCADE)
        return route;
    // The key number and the page differ by one: i = 0 reads Comics2Level and Comics2Mission and
    // gives page 3, i = 2 reads the Comics4 keys and gives page 5.
    static constexpr int kPages[] = {3, 4, 5};
    for (int i = 0; i < 3; ++i) {
        char levelKey[24];
        char missionKey[24];
        std::snprintf(levelKey, sizeof levelKey, "Comics%dLevel", i + 2);
        std::snprintf(missionKey, sizeof missionKey, "Comics%dMission", i + 2);
        if (comicsKey(gameIni, levelKey) == level && comicsKey(gameIni, missionKey) == mission) {
            route.mComics = kPages[i];
            return route;
        }
    }
    // Reached only when no key pair matched, so a page keyed to the position of a completed game
    // wins over the final comics.
    if (isComplete)
        route.mComics = kCompletedComics;
    return route;
}

void cGame::ShowLevelResult()
{
    if (!CHECK_TEXT(mGoalString != 0, "mGoalString != 0"))
        return;
    musFadeOut();
    if (mLevelState == LEVEL_STATE_WON_SHOWN) {
        mGoalString->SetText(kWinText);
        mResultSound = sndPlay(kWinSound, SND_CATEGORY_EFFECTS);
    } else if (mLevelState == LEVEL_STATE_LOST) {
        mGoalString->SetText(kLoseText);
        mResultSound = sndPlay(kLoseSound, SND_CATEGORY_EFFECTS);
    }
    // Stored beside the pointer; 0 stands for no sound.
    mResultSoundSerial = mResultSound ? mResultSound->mSerial : 0;
    mGoalString->Start();
}

void cGame::ShowStatistics(bool isWin)
{
    auto* statistics = new UIStatistics;
    AddChild(statistics);
    // Once this is set, the level's key and pointer handlers pass their events to the window
    // instead of the HUD and map.
    mStatistics = statistics;

    // Without a player name there is no profile: the figures are worked out with a null one and
    // nothing is stored below.
    cPlayerProfile* profile = gb_CurPlayerProfile.GetPlayerName()[0] ? &gb_CurPlayerProfile : nullptr;
    const int levelTime = mLevelTimer.mPeriod;
    const sLevelEndFigures figures = levelEndFigures(mLevel, mMission, gb_CurPlayerProfile.GetMode(), levelTime,
                                                     mLevelTimer.mElapsed, GetMoney(), mBuiltTotal, profile);
    statistics->Build(isWin, GetMoney(), figures.mPrevMoney, mBuiltTotal, figures.mBuildingsTotal, figures.mTimeLeft,
                      figures.mBonus, figures.mTimeShare);

    // The map dims behind the window.
    mIntroTimer.Set(kDimMs, kDimFrom, kDimTo, false);
    mFade.Start(kDimMs, kDimFrom, kDimTo);
    mFade.mHold = 1;
    mFade.mOwnerFlag = 1;
    if (sGameCursor* cursor = GetGameCursor())
        cursor->mKind = CURSOR_NORMAL;

    // Stored last, so the figures above were worked out from the profile as it stood before this
    // result.
    if (profile)
        storeLevelEnd(*profile, mLevel, mMission, isWin, figures);
}

void cGame::FinishLevel()
{
    cPlayerProfile& profile = gb_CurPlayerProfile;
    const int level = mLevel;
    const int mission = mMission;
    const int mode = profile.GetMode();
    bool isComplete = false;
    int nextLevel = 0;
    int nextMission = 0;
    {
        // Every step changes the profile in memory; profile.ini is written once, at the end.
        cProfileBatch batch(profile.Store());
        TakeBackLevelServices(profile.GetPlayerServices(), level);
        profile.NextMission(level);
        // Tests the mission just finished, copied before NextMission. If MISSION_MAX were 5,
        // missions 0 to 3 would stay in the level and 4 would leave it. Buildings and purchases
        // are saved only when staying.
        if (mission < MISSION_MAX - 1) {
            SaveBuildings(mission);
            profile.SaveLevelPurchases(level, mission);
        } else if (level == kLastLevel) {
            // After the last mission of the last level the profile returns to level 0, mission 0;
            // isComplete tells the route this from a new game.
            profile.SetCurrentLevel(0);
            profile.SetMission(0, 0);
            profile.Save();
            isComplete = true;
        } else {
            profile.SetLevel(level + 1);
        }
        profile.Save();
        // Read back after the changes, because the route needs the new position.
        nextLevel = profile.GetCurrentLevel();
        nextMission = profile.GetMission(nextLevel);
    }

    const sLevelEndRoute route = levelEndRoute(mode, nextLevel, nextMission, isComplete);
    UIWnd* root = gb_RootWnd;
    CloseMenu(this);
    // Nothing of the level window may be used from here on.
    if (!root)
        return;
    if (route.mComics > 0) {
        gb_ComicsSequence = route.mComics;
        root->AddChild(CreateComicsMenu(route.mComics));
    } else {
        root->AddChild(CreateGlobalMap(route.mLevel, route.mIsCompleted));
    }
}

void cGame::RestartLevel()
{
    const int level = mLevel;
    const int mission = mMission;
    UIWnd* root = gb_RootWnd;
    CloseMenu(this);
    if (root)
        root->AddChild(CreateQuarterLoading(level, gb_CurPlayerProfile.GetMode(), mission));
}

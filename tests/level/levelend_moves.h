#pragma once
// The player's moves on the screens around a level's end: the statistics window's buttons by
// name, the root's top screen (comics page, global map, quarter loading, level window), the way
// from those screens into the next level, and the text of profile.ini. The root is stepped as the
// frame hook steps it: 25 ms updates, the deleted screens flushed, a draw every 40 updates.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "buildings/building.h"
#include "engine/core/profile.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "gui/hud/fallingcaption.h"
#include "gui/menus/comics.h"
#include "gui/menus/globalmap.h"
#include "gui/menus/quarterloading.h"
#include "gui/widgets/screenroot.h"
#include "level/game.h"
#include "map/map.h"
#include "support/file_text.h"

namespace levelend {

constexpr int kStepMs = 25;
constexpr int kDrawEvery = 40;
// Enough for the caption to fall (a few seconds) and a screen's fades.
constexpr int kScreenStepsMax = 2000;

inline UIWnd* TopScreen()
{
    const int n = gb_RootWnd ? gb_RootWnd->ChildCount() : 0;
    return n ? gb_RootWnd->Child(n - 1) : nullptr;
}

template <class T> T* TopAs() { return dynamic_cast<T*>(TopScreen()); }

// Updates between draws; 0 draws nothing (a long run that other tests draw for).
inline int& DrawEvery()
{
    static int every = kDrawEvery;
    return every;
}

inline void StepRoot(int n = 1)
{
    static int updates = 0;
    for (int i = 0; i < n; ++i) {
        gb_RootWnd->Update(kStepMs);
        uiFlushDeleted();
        if (DrawEvery() > 0 && ++updates % DrawEvery() == 0)
            gb_RootWnd->Draw();
    }
}

// Steps until the predicate holds (checked before each step); false past the limit.
inline bool RunRootUntil(const std::function<bool()>& done, int limit = kScreenStepsMax)
{
    for (int n = 0; n <= limit; ++n) {
        if (done())
            return true;
        StepRoot();
    }
    return false;
}

// The statistics window's button of that name, null while the window or the button is missing.
inline UIWnd* StatButton(cGame* game, const char* name)
{
    auto* statistics = game ? dynamic_cast<UIBaseMenu*>(game->mStatistics) : nullptr;
    return statistics ? statistics->FindChild(name) : nullptr;
}

// The button clicked, as the button reports it to its window; false without the button.
inline bool PressStatButton(cGame* game, const char* name)
{
    UIWnd* button = StatButton(game, name);
    if (!button)
        return false;
    game->mStatistics->Notify(button);
    return true;
}

// profile.ini with its line ends as plain '\n'.
inline std::string ProfileText()
{
    std::string text = readAll(profileStore().File());
    std::erase(text, '\r');
    return text;
}

// profile.ini without the two volume lines, whose values depend on the machine's defaults.
inline std::string ProfileTextWithoutVolumes()
{
    std::string out;
    std::string text = ProfileText();
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.find("_soundVol=") == std::string::npos && line.find("_musicVol=") == std::string::npos)
            out += line + "\n";
        at = end + 1;
    }
    return out;
}

// The records a save of the level's buildings would hold now: the saveable buildings, and the
// player's empty plots (counted without the save's own random draws).
inline int SaveableBuildings(const cGame* game)
{
    int n = 0;
    for (const cBuilding* b : game->mMap->mBuildings)
        n += b->mIsSaveable && (b->mState != BUILDING_STATE_GROUND || b->mOwner == game->mPlayer);
    return n;
}

// The count of saved records of (mode, level, mission) in profile.ini, -1 without the key.
inline int SavedCount(const char* mode, int level, int mission)
{
    const std::string key =
        std::string(mode) + "_save_l" + std::to_string(level) + "m" + std::to_string(mission) + "_buildings=";
    const std::string text = ProfileText();
    const size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
}

// From a won or lost level: the caption falls, the statistics window opens, and its button is
// pressed. The level window is gone afterwards (false when a stage was not reached).
inline bool PressThroughLevelEnd(cGame* game, const char* button)
{
    const bool shown = RunRootUntil([&] { return StatButton(game, button) != nullptr; });
    EXPECT_TRUE(shown) << "no statistics with " << button;
    if (!shown)
        return false;
    EXPECT_NE(game->mGoalString->GetState(), cFallingCaption::STATE_RUNNING) << "the caption has fallen";
    if (!PressStatButton(game, button))
        return false;
    uiFlushDeleted();
    return TopScreen() != game;
}

// A won level through the caption, the statistics and "StatContinue".
inline bool ContinueThroughLevelEnd(cGame* game) { return PressThroughLevelEnd(game, "StatContinue"); }

// From the screens the hand-over opens to the next level window: comics pages turned, the global
// map's "Play", the quarter loading's key once it asks for one. Null when a screen did not lead on.
inline cGame* PlayFromScreens(int screensMax = 8)
{
    for (int screen = 0; screen < screensMax; ++screen) {
        UIWnd* top = TopScreen();
        if (auto* game = dynamic_cast<cGame*>(top))
            return game;
        if (auto* comics = dynamic_cast<UIComicsMenu*>(top)) {
            comics->Next();
            uiFlushDeleted();
        } else if (auto* map = dynamic_cast<UIGlobalMap*>(top)) {
            UIWnd* play = map->FindChild("Play");
            EXPECT_NE(play, nullptr) << "a global map without Play";
            if (!play)
                return nullptr;
            map->Notify(play);
            uiFlushDeleted();
        } else if (auto* loading = dynamic_cast<UIQuarterLoading*>(top)) {
            if (!RunRootUntil([&] { return loading->mPhase == UIQuarterLoading::PHASE_PRESS_ANY_KEY; }))
                return nullptr;
            loading->OnKeyDown('A', 0);
            if (!RunRootUntil([] { return dynamic_cast<cGame*>(TopScreen()) != nullptr; }))
                return nullptr;
        } else {
            ADD_FAILURE() << "an unexpected top screen";
            return nullptr;
        }
    }
    return nullptr;
}

// The won first mission of arcade mode handed over: through the caption, the statistics and
// "StatContinue" onto the global map, the profile advanced to mission 1 and the save of level 0
// mission 0 holding one record per saveable building; profile.ini without its volumes equals the
// golden file (a differing text is written into the build folder, to compare or to take as the
// new golden).
inline void ExpectFirstMissionHandOver(cGame* game, const std::string& golden)
{
    if (!game || game->mLevelState != LEVEL_STATE_WON_SHOWN)
        return;
    const int saveable = SaveableBuildings(game);
    ASSERT_TRUE(ContinueThroughLevelEnd(game));
    EXPECT_NE(TopAs<UIGlobalMap>(), nullptr) << "the global map follows";
    const std::string text = ProfileTextWithoutVolumes();
    EXPECT_NE(text.find("main_arcade_level0_mission=1\n"), std::string::npos);
    EXPECT_EQ(SavedCount("arcade", 0, 0), saveable);
    const std::string expected = readAll(golden);
    if (text != expected) {
        const std::string actual = std::string(QUARTER_BUILD_DIR) + "/first_mission_profile.ini.actual";
        writeAll(actual, text);
        ADD_FAILURE() << "profile.ini differs from " << golden << "; the text is in " << actual;
    }
}

} // namespace levelend

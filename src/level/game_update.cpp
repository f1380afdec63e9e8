// The level's update step, its time bar, the end of the level and its drawing.

#include "level/game.h"

#include <cstdio>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/random.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/snd/snd.h"
#include "engine/snd/sound.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "gui/hud/fallingcaption.h"
#include "gui/hud/giftinfo.h"
#include "gui/hud/goals.h"
#include "gui/hud/hud.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "level/buildingpopup.h"
#include "level/maptargets.h"
#include "level/shop.h"
#include "map/fx_effects.h"
#include "map/map.h"
#include "player/debugflags.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "shell/toolcursors.h"
#include "tables/balance.h"
#include "tables/upgradesmanager.h"

namespace {

// Program-wide: they outlive a level.
struct sTimeBarShared {
    // Set on the first UpdateTimeBar, so the balance values are read once and reused by later
    // levels.
    bool mIsRead = false;
    // A share of the level time, not a percent: a balance value of 80 is kept as 0.8.
    float mThreshold = 0.0f;
    float mPoints[3] = {};
    // Nothing sets it back, so the first ripple comes once per run of the program, not once per
    // level.
    bool mIsFirstRippleDone = false;
    // Update time gathered since the last late ripple; it grows only while the bar is past
    // GAME_RIPPLE_LATE.
    int mRippleSum = 0;
    int mRipples = 0;
};

// The static is built on the first call, and the time bar code below works on this one object.
sTimeBarShared& timeBarShared()
{
    static sTimeBarShared shared;
    return shared;
}

// Counts the updates skipped in slow mode. It keeps its value between calls and is left alone
// while the mode is off.
int& slowModeCounter()
{
    static int counter = 0;
    return counter;
}

constexpr const char* kTimeUpSound = "time_up";
constexpr uint32_t kGoalsShade = 0x64000000; // black, alpha 100
constexpr uint32_t kIdleBoxColour = 0xFFFFFFFF;

sPoint cursorPoint()
{
    int x = -1;
    int y = -1;
    GetGameCursorPos(x, y);
    return {x, y};
}

} // namespace

int getTimeBarRipples()
{
    return timeBarShared().mRipples;
}

// Works from its arguments alone. With 90000 of 100000 elapsed the fraction is 0.9, which blinks
// for a threshold of 0.8.
sTimeBarSignals timeBarSignals(int elapsed, int period, float threshold, const float (&points)[3])
{
    sTimeBarSignals signals;
    // Without a positive period there is nothing to divide by, so the default signals go back.
    if (period <= 0)
        return signals;
    signals.mFraction = float(elapsed) / float(period);
    signals.mBlink = signals.mFraction > threshold;
    // The lead is a fixed time turned into a share of this period, so the pulse lasts equally long
    // in short and long levels.
    const float lead = float(GAME_PULSE_LEAD_MS) / float(period);
    // The pulse holds just before a point and ends on it: with a lead of 0.02 and a point at 0.5
    // it is on between 0.48 and 0.5, both ends excluded.
    for (float point : points)
        if (point > signals.mFraction && point - lead < signals.mFraction)
            signals.mPulse = true;
    return signals;
}

int cGame::Update(int dt)
{
    // Comes before everything else, so a pause also holds the button animations and the slow mode
    // counter.
    if (mIsPaused)
        return 0;
    // Ahead of the slow mode check, so the buttons keep their full speed there.
    cBuildingWnd::UpdateButtonAnims(dt);
    if (GetDebugFlag(DF_main_SlowMode)) {
        int& counter = slowModeCounter();
        // Lets one update in GAME_SLOW_MODE_STEPS through. With 4 steps three calls return here
        // and the fourth runs with its own dt; the skipped dt are dropped, not added up.
        if (counter < GAME_SLOW_MODE_STEPS - 1) {
            ++counter;
            return 0;
        }
        counter = 0;
    }
    mDrag.mTimer.Update(dt);
    mTutorial.Update(dt);
    // From here the first case that fits ends the update: an inactive map goes before open
    // statistics, and those before a tutorial step.
    if (!IsMapActive()) {
        UpdateInactiveMap(dt);
        return 0;
    }
    if (mStatistics) {
        mFade.Update(dt);
        mStatistics->Update(dt);
        return 0;
    }
    if (mTutorial.IsStepShown()) {
        UpdateTutorialStep(dt);
        return 0;
    }
    UpdatePlaying(dt);
    return 0;
}

// The map, its cars and the level's timers stand still.
void cGame::UpdateInactiveMap(int dt)
{
    // Candidates go on only while the pop-up is open; UpdateClients is not called on this path.
    if (mBuildingPopUp->mIsOpen && mClients)
        mClients->UpdateCandidates(dt);
    mInterface->Update(dt);
    mBuildingPopUp->Update(dt);
    mShop->Update(dt);
    if (mGoalsWnd)
        mGoalsWnd->Update(dt);
}

// The map stands still while a step is shown; its effects and the HUD go on.
void cGame::UpdateTutorialStep(int dt)
{
    // UpdateTimeBar and CheckGoals are not called from here, so a shown step neither uses up level
    // time nor ends the level.
    mFade.Update(dt);
    UpdateResources();
    mGiftInfo->Update(dt);
    mServiceUpgradeInfo->Update(dt);
    mMapArrows.Update(dt);
    mInterface->Update(dt);
    mMap->UpdateFx(dt);
    mInterface->Update(dt);
    mBuildingPopUp->Update(dt);
    mShop->Update(dt);
    if (mGoalsWnd)
        mGoalsWnd->Update(dt);
}

void cGame::UpdateMajorityIncome(int dt)
{
    // A negative majority level means there is no income; the timer then stands still and keeps
    // what it has counted.
    if (mLevelState != LEVEL_STATE_PLAYING || mMajorityLevel < 0)
        return;
    if (mIncomeTimer.Update(dt)) {
        // The amount is looked up at each payment, so a change of mMajorityLevel counts from the
        // next one.
        mPlayer->AddMoney(getUpgradeParam(15, mMajorityLevel, 0));
        // From 0 at once: a fired timer would spend the next update stopping.
        mIncomeTimer.Start(mIncomeTimer.mPeriod, false);
    }
}

// Holds a won level open until no building has rent ready, then starts the result timer. Moving on
// to LEVEL_STATE_WON_SHOWN makes this happen once.
void cGame::UpdateWinding()
{
    if (mLevelState != LEVEL_STATE_WON)
        return;
    for (const cBuilding* building : mMap->mBuildings)
        if (building && building->mIsRentReady)
            return;
    mLevelState = LEVEL_STATE_WON_SHOWN;
    mResultTimer.Start(GAME_RESULT_PERIOD, false);
}

// The caption's last letter is gone: the statistics open, as a win or a loss.
void cGame::UpdateCaption(int dt)
{
    if (!mGoalString->Update(dt))
        return;
    // In any other state, LEVEL_STATE_WON among them, a finished caption opens nothing.
    if (mLevelState == LEVEL_STATE_WON_SHOWN)
        ShowStatistics(true);
    else if (mLevelState == LEVEL_STATE_LOST)
        ShowStatistics(false);
}

void cGame::UpdateResultTimer(int dt)
{
    if (mResultTimer.Update(dt))
        ShowLevelResult();
}

// The order matters. CheckGoals runs before UpdateTimeBar, so goals met in the very update in
// which time would run out still win: the state has left LEVEL_STATE_PLAYING and the level timer
// is no longer advanced.
void cGame::UpdatePlaying(int dt)
{
    mMap->ScrollByMouse(cursorPoint());
    mFade.Update(dt);
    UpdateResources();
    StartHiddenPlacesOnce();
    CheckGoals();
    UpdateMajorityIncome(dt);
    UpdateOrderKeys(dt);
    mGiftInfo->Update(dt);
    if (mClients) {
        mClients->UpdateClients(dt);
        mClients->UpdateCandidates(dt);
    }
    // CheckGoals may have ended the level a few lines above, so the state is tested here and not
    // at the top.
    if (mLevelState == LEVEL_STATE_PLAYING) {
        UpdateHiddenPlaces(dt);
        mBrokenQueue.Update(dt);
    }
    mServiceUpgradeInfo->Update(dt);
    UpdateTimeBar(dt);
    mInterface->UpdateMiniMapCursor(cursorPoint());
    UpdateCaption(dt);
    UpdateResultTimer(dt);
    CheckToolStillAllowed();
    UpdateIdle(dt);
    mMapArrows.Update(dt);
    // After UpdateResultTimer, so a result timer started here gets its first dt in the next
    // update.
    UpdateWinding();
    UIWnd::Update(dt);
}

// The idle period ran out: a storm may come; a reset while it was stopped calms the map.
void cGame::UpdateIdle(int dt)
{
    const int result = mIdleManager.Update(dt);
    if (result == 1 && mLevelState == LEVEL_STATE_PLAYING) {
        // Scales a 15-bit random number to 0..99: 16384 gives 50 and 32767 gives 99.
        const int r = rndNext15() * 100 / 32768;
        // Without a storm the idle timer starts over, and the next draw comes after another full
        // period.
        if (r <= gb_ThunderProbability)
            mMap->StartRain();
        else
            mIdleManager.IdleTimer().Start(mIdleManager.IdleTimer().mPeriod, false);
    } else if (result == 2) {
        mMap->StopObstacleTimer();
    }
}

void cGame::UpdateTimeBar(int dt)
{
    sTimeBarShared& shared = timeBarShared();
    if (!shared.mIsRead) {
        shared.mIsRead = true;
        shared.mThreshold = float(GetBalanceInt("time", "barBlikTreshold")) / 100.0f;
        shared.mPoints[0] = float(GetBalanceInt("time", "barBlik1")) / 100.0f;
        shared.mPoints[1] = float(GetBalanceInt("time", "barBlik2")) / 100.0f;
        shared.mPoints[2] = float(GetBalanceInt("time", "barBlik3")) / 100.0f;
    }
    // Taken before the level timer moves on below, so the whole method works with the fraction at
    // the start of this update.
    const sTimeBarSignals signals =
        timeBarSignals(mLevelTimer.mElapsed, mLevelTimer.mPeriod, shared.mThreshold, shared.mPoints);
    const float f = signals.mFraction;

    if (!shared.mIsFirstRippleDone && f > GAME_RIPPLE_FIRST) {
        shared.mIsFirstRippleDone = true;
        AddTimeBarRipple();
    }
    if (f > GAME_RIPPLE_LATE) {
        shared.mRippleSum += dt;
        // The sum goes back to 0 and not down by one period, so time beyond the period is dropped.
        if (shared.mRippleSum >= GAME_RIPPLE_PERIOD) {
            shared.mRippleSum = 0;
            AddTimeBarRipple();
        }
    }

    if (mLevelState == LEVEL_STATE_PLAYING) {
        // Time is up, so the level is lost. EndLevel changes the state here, yet the bar still
        // gets this update's signals below.
        if (mLevelTimer.Update(dt))
            EndLevel(false);
        if (mInterface->UpdateTimeBar(f, signals.mBlink, signals.mPulse, dt))
            sndPlay(kTimeUpSound, SND_CATEGORY_EFFECTS);
    } else {
        // After the end the level timer is not advanced here, so the bar stays where it was,
        // without blink or pulse.
        mInterface->UpdateTimeBar(f, false, false, dt);
    }
    // Called on every update past this share, not just on the first.
    if (f > GAME_TUTORIAL_TIME_SHARE)
        mTutorial.OnTimeBar();
}

void cGame::AddTimeBarRipple()
{
    // Counted before the map is checked, so the number also grows when there is no map to show the
    // ripple.
    ++timeBarShared().mRipples;
    if (mMap)
        mMap->AddFx(new cFxWaterRipple(GAME_TIME_BAR_X, GAME_TIME_BAR_Y));
}

void cGame::CheckGoals()
{
    // Without targets a level can't be won here. Targets with no goals at all count as met and win
    // at the first check.
    if (mLevelState != LEVEL_STATE_PLAYING || mTutorial.IsStepShown() || !mTargets)
        return;
    if (mTargets->AreAllGoalsMet())
        EndLevel(true);
}

// Both ends come through here. A loss starts the result timer at once; a win leaves that to
// UpdateWinding, which first waits for the rent.
void cGame::EndLevel(bool won)
{
    mLevelState = won ? LEVEL_STATE_WON : LEVEL_STATE_LOST;
    if (!won)
        mResultTimer.Start(GAME_RESULT_PERIOD, false);
    if (mClients)
        mClients->StopAll(won);
    if (mMap) {
        mMap->StopObstacleTimer();
        for (cBuilding* building : mMap->mBuildings) {
            if (!building)
                continue;
            // Buildings still broken at the end are put right: the repair event is posted and
            // OnBuildingRepaired runs for each.
            if (building->mIsBroken) {
                PostMapEvent(MAP_EVENT_BUILDING_PLAN_REPAIR, building, building->mType, 0);
                OnBuildingRepaired(building);
            }
            building->ShowKey(false);
        }
    }
    mHiddenPlaces.SetFrozen(true);
    mOrders.mIsPaused = true;
    mTutorial.HideStep();
    mTutorial.Disable();
    DropTool(false);
}

// Draws from back to front, so moving a call changes what covers what.
int cGame::Draw()
{
    if (!mIsDrawn)
        return 0;
    // A single & evaluates all five checks, so every missing pointer is reported in the same call;
    // && would stop at the first.
    const bool pointers = CHECK_TEXT(mMap != 0, "cGame::mMap != 0") &
                          CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0") &
                          CHECK_TEXT(mBuildingPopUp != 0, "cGame::mBuildingPopUp != 0") &
                          CHECK_TEXT(mShop != 0, "cGame::mShop != 0") &
                          CHECK_TEXT(mClients != 0, "cGame::mClients != 0");
    if (!pointers)
        return 0;
    const bool active = IsMapActive();
    const bool goals = IsGoalsShown();
    // The map is also drawn behind the goals window and while the pop-up is still flying in,
    // although it may be inactive then.
    if (active || goals || mBuildingPopUp->mFlyState == UIBuildingPopUp::FLY_IN) {
        mMap->Draw();
        if (!GetDebugFlag(DF_main_InterfaceHide))
            mInterface->Draw();
        mMap->DrawFxLayer(1);
        mMap->DrawWorldCoords();
    }
    mBuildingPopUp->Draw();
    mShop->Draw();
    mServiceUpgradeInfo->Draw();
    if (active && mLevelState == LEVEL_STATE_PLAYING)
        mGiftInfo->Draw();
    if (goals) {
        // Darkens what has been drawn so far; the goals window comes after it and stays bright.
        grFillRect(0, 0, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, kGoalsShade);
        mGoalsWnd->Draw();
    }
    mTutorial.Draw();
    // The arrows stay on after a win while UpdateWinding waits for rent to be collected.
    if ((active && mLevelState == LEVEL_STATE_PLAYING) || mLevelState == LEVEL_STATE_WON)
        mMapArrows.Draw();
    if (active) {
        mFade.Draw();
        mDrag.Draw();
    }
    if (mStatistics)
        mStatistics->Draw();
    // After the statistics, so the caption lies over them.
    if (active)
        mGoalString->Draw();
    if (GetDebugFlag(DF_main_ShowIdleTimer)) {
        grFillRect(824, 10, 1024, 50, kIdleBoxColour);
        char text[32];
        // The longest int takes 11 characters, so with the 7 before it and the closing zero the
        // text needs 19 of the 32.
        std::snprintf(text, sizeof text, "time = %d", mIdleManager.GetIdleSeconds());
        grText(gb_MenuSmallFont, 834, 20, text, 0, -1, -1);
    }
    return 0;
}

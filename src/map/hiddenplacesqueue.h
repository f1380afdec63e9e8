#pragma once
// Plots that start hidden and are shown over time. A service place (the ground of the power or
// water building) shows by itself; an ordinary place waits until the game allows it.

#include "framework/timer.h"

class cBuilding;

constexpr int HIDDEN_PLACES_MAX = 30;

struct sHiddenPlace {
    cBuilding* mBuilding = nullptr; // 0 = free
    cTimer mTimer;                  // first runs mPhase ms, later mPeriod ms
    bool mIsShown = false;
    bool mIsPending = false; // waits for the game's permission to be shown
    int mPhase = 0;
    int mPeriod = 0; // -1: shown once, then stays
    bool mIsStarted = false; // the timer has fired at least once
};

class cHiddenPlacesQueue {
public:
    // The ground of a building type; 0 means the building factory's.
    using tGroundOfType = int (*)(int type);
    explicit cHiddenPlacesQueue(tGroundOfType groundOfType = nullptr);

    // Index of the new place, -1 when none is free.
    int Init(cBuilding* building, int phase, int period);
    void Remove(cBuilding* building);
    bool Contains(const cBuilding* building) const;
    void NoteBuilding(const cBuilding* building);
    void RevealNext();
    void SetShown(int place, bool shown);
    void Update(bool mayShow, int dt);

    void SetFrozen(bool frozen) { mIsFrozen = frozen; }
    int GetPlacesAmount() const { return mPlacesAmount; }
    int GetShownCount() const { return mShownCount; }
    bool IsOrdinaryPlaceShown() const { return mIsOrdinaryPlaceShown; }
    const sHiddenPlace& GetPlace(int index) const { return mHiddenPlaces[index]; }

private:
    int GroundOf(int type) const;
    bool IsServicePlace(const cBuilding* building) const;
    bool IsOnPowerGround(const cBuilding* building) const;
    void StartAllWaiting();
    void ShowFirstPending();
    void Show(sHiddenPlace& place);
    void OnFired(sHiddenPlace& place);

    tGroundOfType mGroundOfType;
    sHiddenPlace mHiddenPlaces[HIDDEN_PLACES_MAX];
    int mPlacesAmount = 0;
    bool mIsFrozen = false;
    bool mIsFirstRevealDone = false;
    bool mIsOrdinaryPlaceShown = false;
    bool mIsBuildingSeen = false;
    bool mAreTimersStarted = false;
    int mShownCount = 0;
};

#pragma once
// When buildings break down during a level: one queue of candidates and one timer per kind
// (ordinary, and the power and water buildings), the first breakdown after the mission's timeout,
// later ones after a random period of the mission; each newly queued building sits out a cool-down.

#include "framework/fixedvector.h"
#include "framework/timer.h"
#include "map/mapsmanager.h"

class cBuilding;

constexpr int BROKEN_QUEUE_SIZE = 30;

struct sBrokenEntry {
    cBuilding* mBuilding = nullptr;
    bool mIsBroken = false; // broken by this queue and not repaired yet
    cTimer mCoolDown;       // a candidate only once this has run out
};

// The mission's breakdown values per kind, and the balance's cool-down per kind.
struct sBrokenTiming {
    int mTimeout[BROKE_KINDS_MAX] = {};
    int mPeriodMin[BROKE_KINDS_MAX] = {};
    int mPeriodMax[BROKE_KINDS_MAX] = {};
    int mCoolDown[BROKE_KINDS_MAX] = {};
};

class cBuildingsBrokenQueue {
public:
    // The mission table's values of the level and mission, and the balance's cool-downs.
    static sBrokenTiming ReadTiming(int level, int mission);
    // Power and water buildings go to the service queue.
    static bool IsServiceQueue(const cBuilding* building);

    void Init(int level, int mission);
    void Init(int level, int mission, const sBrokenTiming& timing);
    // Index in the building's queue, -1 when refused.
    int Add(cBuilding* building);
    void Remove(cBuilding* building);
    void SetRepaired(cBuilding* building);
    int Find(const cBuilding* building) const;
    bool Contains(const cBuilding* building) const { return Find(building) != -1; }
    int GetCoolDown(bool service) const;
    void Update(int dt);
    int GetRandomPeriod(int kind) const;

    // The service queue, for the tutorial.
    int GetServiceCount() const { return mQueues[BROKE_KIND_SERVICE].Size(); }
    cBuilding* GetAt(int index) const;

    void SetStopped(bool stopped) { mIsStopped = stopped; }
    bool IsStopped() const { return mIsStopped; }
    const cTimer& GetTimer(int kind) const { return mTimers[kind]; }

private:
    static int KindOf(const cBuilding* building);
    static bool IsCandidate(const sBrokenEntry& entry);
    void UpdateKind(int kind, int dt);
    void BreakOne(int kind);

    cTimer mTimers[BROKE_KINDS_MAX];
    cFixedVector<sBrokenEntry, BROKEN_QUEUE_SIZE> mQueues[BROKE_KINDS_MAX];
    int mLevel = 0;
    int mMission = 0;
    bool mIsStopped = false;
    sBrokenTiming mTiming;
    // Until Init, the cool-downs are read from the balance on first use.
    mutable int mCoolDowns[BROKE_KINDS_MAX] = {};
    mutable bool mIsCoolDownRead[BROKE_KINDS_MAX] = {};
};

// The broken-buildings queue.

#include "map/buildingsbrokenqueue.h"

#include <cmath>

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "tables/balance.h"

namespace {
constexpr int BUILDING_TYPE_POWER = 17;
constexpr int BUILDING_TYPE_WATER = 18;
// With draws of 0 to 32767, dividing by 32768 keeps a picked index below the count, while dividing
// by 32767 lets a period reach its maximum.
constexpr int RANDOM_RANGE = 32768;
constexpr int RANDOM_MAX = 32767;
} // namespace

sBrokenTiming cBuildingsBrokenQueue::ReadTiming(int level, int mission)
{
    sBrokenTiming timing;
    const cMapsManager& maps = GetMapsManager();
    for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
    {
        timing.mTimeout[kind] = maps.GetBrokeTimeout(level, mission, kind);
        timing.mPeriodMin[kind] = maps.GetBrokePeriodMin(level, mission, kind);
        timing.mPeriodMax[kind] = maps.GetBrokePeriodMax(level, mission, kind);
    }
    timing.mCoolDown[BROKE_KIND_NORMAL] = GetBalanceInt("broken", "timeOutNormal");
    timing.mCoolDown[BROKE_KIND_SERVICE] = GetBalanceInt("broken", "timeOutService");
    return timing;
}

// Null answers false, so Find on null looks through the ordinary queue and returns -1, as Add
// never stores a null building.
bool cBuildingsBrokenQueue::IsServiceQueue(const cBuilding* building)
{
    return building && (building->GetType() == BUILDING_TYPE_POWER || building->GetType() == BUILDING_TYPE_WATER);
}

int cBuildingsBrokenQueue::KindOf(const cBuilding* building)
{
    return IsServiceQueue(building) ? BROKE_KIND_SERVICE : BROKE_KIND_NORMAL;
}

void cBuildingsBrokenQueue::Init(int level, int mission)
{
    Init(level, mission, ReadTiming(level, mission));
}

// Restarts both timers with the first timeout and replaces the cool-downs. Buildings already
// queued, their running cool-downs and the stopped flag stay as they are.
void cBuildingsBrokenQueue::Init(int level, int mission, const sBrokenTiming& timing)
{
    mLevel = level;
    mMission = mission;
    mTiming = timing;
    for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
    {
        mCoolDowns[kind] = mTiming.mCoolDown[kind];
        mIsCoolDownRead[kind] = true;
        mTimers[kind].Start(mTiming.mTimeout[kind], false);
    }
}

// Const callers may fill the cache, hence the mutable fields. After Init the values come from the
// timing it was given and the balance is not read again.
int cBuildingsBrokenQueue::GetCoolDown(bool service) const
{
    const int kind = service ? BROKE_KIND_SERVICE : BROKE_KIND_NORMAL;
    if (!mIsCoolDownRead[kind])
    {
        mCoolDowns[kind] = GetBalanceInt("broken", service ? "timeOutService" : "timeOutNormal");
        mIsCoolDownRead[kind] = true;
    }
    return mCoolDowns[kind];
}

int cBuildingsBrokenQueue::Add(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return -1;
    const int kind = KindOf(building);
    auto& queue = mQueues[kind];
    // At most 29 entries are accepted, which is also the size of the candidate array in BreakOne.
    if (queue.Size() + 1 >= BROKEN_QUEUE_SIZE)
    {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        return -1;
    }
    sBrokenEntry entry;
    entry.mBuilding = building;
    entry.mCoolDown.Start(GetCoolDown(kind == BROKE_KIND_SERVICE), false);
    queue.PushBack(entry);
    return queue.Size() - 1;
}

int cBuildingsBrokenQueue::Find(const cBuilding* building) const
{
    const auto& queue = mQueues[KindOf(building)];
    for (int i = 0; i < queue.Size(); ++i)
        if (queue[i].mBuilding == building)
            return i;
    return -1;
}

void cBuildingsBrokenQueue::Remove(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // Removing an entry can move others, so an index from Add or Find should not be kept across a
    // removal.
    const int index = Find(building);
    if (index != -1)
        mQueues[KindOf(building)].EraseAt(index);
}

// Clears only the flag. The cool-down is not started again, so the building can break again as
// soon as IsCandidate's other conditions hold.
void cBuildingsBrokenQueue::SetRepaired(cBuilding* building)
{
    const int index = building ? Find(building) : -1;
    if (index == -1)
    {
        ASSERT(!"CAN'T FIND REPAIRED BUILDING!");
        return;
    }
    mQueues[KindOf(building)][index].mIsBroken = false;
}

// An index outside the queue is reported and replaced by 0, so the result is null only when the
// queue is empty.
cBuilding* cBuildingsBrokenQueue::GetAt(int index) const
{
    const auto& queue = mQueues[BROKE_KIND_SERVICE];
    if (index < 0 || index >= queue.Size())
    {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        index = 0;
    }
    return queue.Size() > 0 ? queue[index].mBuilding : nullptr;
}

bool cBuildingsBrokenQueue::IsCandidate(const sBrokenEntry& entry)
{
    const cBuilding* b = entry.mBuilding;
    // A stopped timer counts as run out, just like a fired one.
    if (entry.mIsBroken || !(entry.mCoolDown.mIsStopped || entry.mCoolDown.mIsFired))
        return false;
    if (b->GetState() != BUILDING_STATE_NORMAL || b->mIsRepairPlanned || b->mIsClientAsking || b->mIsPulse ||
        b->IsClientRent())
        return false;
    // A client that lives in the building rents it and may see it break.
    return !b->mClientOwner || b->mClientOwner->GetState() == CLIENT_STATE_LIVING;
}

// Collects the queue indices of all candidates, then draws one of them evenly. With 4 candidates a
// draw of 20000 gives 80000 / 32768 = 2, the third; the highest draw, 32767, gives 3, so the index
// stays in range.
void cBuildingsBrokenQueue::BreakOne(int kind)
{
    auto& queue = mQueues[kind];
    int candidates[BROKEN_QUEUE_SIZE - 1];
    int count = 0;
    for (int i = 0; i < queue.Size() && count < BROKEN_QUEUE_SIZE - 1; ++i)
        if (IsCandidate(queue[i]))
            candidates[count++] = i;
    if (count == 0)
        return;
    sBrokenEntry& entry = queue[candidates[count * rndNext15() / RANDOM_RANGE]];
    entry.mBuilding->SetBroken(true);
    entry.mIsBroken = true;
}

void cBuildingsBrokenQueue::UpdateKind(int kind, int dt)
{
    auto& queue = mQueues[kind];
    // Cool-downs advance before the breakdown timer is looked at, so an entry whose wait ends in
    // this update can already be picked.
    for (int i = 0; i < queue.Size(); ++i)
        queue[i].mCoolDown.Update(dt);
    if (!mTimers[kind].Update(dt))
        return;
    BreakOne(kind);
    // The timer starts again even when BreakOne found no candidate: that breakdown is skipped
    // until the next period, not retried on every update.
    mTimers[kind].Start(GetRandomPeriod(kind), false);
}

void cBuildingsBrokenQueue::Update(int dt)
{
    // While stopped, neither breakdown timers nor cool-downs advance; both go on from where they
    // stood.
    if (mIsStopped)
        return;
    for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
        UpdateKind(kind, dt);
}

// Scales the draw between the two limits and rounds to the nearest millisecond: limits 1000 and
// 3000 with a draw of 16384 give 2000. The asserts hold as long as 0 <= min <= max.
int cBuildingsBrokenQueue::GetRandomPeriod(int kind) const
{
    const int min = mTiming.mPeriodMin[kind];
    const int max = mTiming.mPeriodMax[kind];
    const float r = static_cast<float>(rndNext15());
    const int time = static_cast<int>(std::lround(min + (r / RANDOM_MAX) * static_cast<float>(max - min)));
    ASSERT(time >= 0);
    ASSERT(time >= min);
    return time;
}

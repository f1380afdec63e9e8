// The hidden places queue.

#include "map/hiddenplacesqueue.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "engine/core/report.h"
#include "map/map.h"

namespace {
// Holds buildings in a packed array and runs a timer for each, from a first wait to showing and,
// for ordinary places, repeated hiding. A fired timer shows a service place at once but only marks
// an ordinary one as pending; a later Update with permission shows it. Timers of ordinary places
// stay idle until RevealNext starts one of them or a noted building makes Update start the rest.
constexpr int BUILDING_TYPE_POWER = 17;
constexpr int BUILDING_TYPE_WATER = 18;
// Starting value of the minimum search in RevealNext, so only phases below it can be chosen.
constexpr int NO_PHASE_YET = 10000000;
} // namespace

cHiddenPlacesQueue::cHiddenPlacesQueue(tGroundOfType groundOfType) : mGroundOfType(groundOfType) {}

int cHiddenPlacesQueue::GroundOf(int type) const
{
    return mGroundOfType ? mGroundOfType(type) : GetBuildFactory().GetGroundType(type);
}

bool cHiddenPlacesQueue::IsOnPowerGround(const cBuilding* building) const
{
    return building->mGroundType == GroundOf(BUILDING_TYPE_POWER);
}

bool cHiddenPlacesQueue::IsServicePlace(const cBuilding* building) const
{
    return IsOnPowerGround(building) || building->mGroundType == GroundOf(BUILDING_TYPE_WATER);
}

int cHiddenPlacesQueue::Init(cBuilding* building, int phase, int period)
{
    if (!ASSERT(building != 0))
        return -1;
    for (int i = 0; i < HIDDEN_PLACES_MAX; ++i)
    {
        sHiddenPlace& place = mHiddenPlaces[i];
        if (place.mBuilding)
            continue;
        place = sHiddenPlace{};
        place.mBuilding = building;
        place.mPhase = phase;
        place.mPeriod = period;
        // The period is stored even when the timer is not started, because RevealNext and
        // StartAllWaiting later start it from this value.
        place.mTimer.mPeriod = phase;
        if (mIsFirstRevealDone || IsServicePlace(building))
            place.mTimer.Start(phase, false);
        ++mPlacesAmount;
        return i;
    }
    // Only stored places count, so that Remove never shifts past the array.
    CHECK_TEXT(mPlacesAmount + 1 <= BUILDINGS_PER_MAP_MAX, "mPlacesAmount <= BUILDINGS_PER_MAP_MAX");
    return -1;
}

void cHiddenPlacesQueue::Remove(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    for (int i = 0; i < HIDDEN_PLACES_MAX; ++i)
    {
        if (mHiddenPlaces[i].mBuilding != building)
            continue;
        // Closes the gap, so every later place moves down one index and an index returned earlier
        // by Init may now mean another place.
        for (int j = i; j + 1 < HIDDEN_PLACES_MAX; ++j)
            mHiddenPlaces[j] = mHiddenPlaces[j + 1];
        mHiddenPlaces[HIDDEN_PLACES_MAX - 1] = sHiddenPlace{};
        --mPlacesAmount;
        if (!ASSERT(0 <= mPlacesAmount))
            mPlacesAmount = 0;
        break;
    }
    // The level reads this count; it never goes below 0.
    if (!IsOnPowerGround(building) && mShownCount > 0)
        --mShownCount;
}

bool cHiddenPlacesQueue::Contains(const cBuilding* building) const
{
    if (!building)
        return false;
    for (const sHiddenPlace& place : mHiddenPlaces)
        if (place.mBuilding == building)
            return true;
    return false;
}

void cHiddenPlacesQueue::NoteBuilding(const cBuilding* building)
{
    if (ASSERT(building != 0) && !IsOnPowerGround(building))
        mIsBuildingSeen = true;
}

void cHiddenPlacesQueue::RevealNext()
{
    // Acts only on the first call. It starts the timer of the ordinary place with the shortest
    // phase, and the lower index wins a tie: phases 5000, 3000, 3000 start the second. From then
    // on Init starts new timers at once.
    if (!mIsFirstRevealDone)
    {
        sHiddenPlace* first = nullptr;
        int phase = NO_PHASE_YET;
        for (sHiddenPlace& place : mHiddenPlaces)
            if (place.mBuilding && !IsServicePlace(place.mBuilding) && place.mPhase < phase)
            {
                first = &place;
                phase = place.mPhase;
            }
        if (first)
            first->mTimer.Start(first->mTimer.mPeriod, false);
    }
    mIsFirstRevealDone = true;
}

void cHiddenPlacesQueue::SetShown(int index, bool shown)
{
    if (!CHECK_TEXT(0 <= index && index < HIDDEN_PLACES_MAX && mHiddenPlaces[index].mBuilding,
                    "!\"ARRAY OUT OF BOUNDS!\""))
        return;
    sHiddenPlace& place = mHiddenPlaces[index];
    // A mark left standing would let the next permitted Update show the place again, whatever was
    // chosen here.
    place.mIsPending = false;
    place.mIsShown = shown;
    place.mBuilding->SetHidden(!shown);
    if (!IsServicePlace(place.mBuilding))
        mShownCount += shown ? 1 : 0;
}

void cHiddenPlacesQueue::StartAllWaiting()
{
    mAreTimersStarted = true;
    // Skips timers already running, which would lose their elapsed time, and those that have
    // fired, which OnFired also leaves stopped.
    for (sHiddenPlace& place : mHiddenPlaces)
        if (place.mBuilding && place.mTimer.mIsStopped && !place.mIsStarted)
            place.mTimer.Start(place.mTimer.mPeriod, false);
}

void cHiddenPlacesQueue::ShowFirstPending()
{
    for (sHiddenPlace& place : mHiddenPlaces)
    {
        if (!place.mBuilding || !place.mIsPending)
            continue;
        place.mIsPending = false;
        Show(place);
        if (!IsServicePlace(place.mBuilding))
        {
            ++mShownCount;
            mIsOrdinaryPlaceShown = true;
            if (place.mPeriod != -1)
                place.mTimer.Start(place.mPeriod, false);
        }
        // Stops after one place, so several pending ones appear over successive updates.
        return;
    }
}

void cHiddenPlacesQueue::Show(sHiddenPlace& place)
{
    place.mIsShown = true;
    place.mBuilding->SetHidden(false);
}

void cHiddenPlacesQueue::OnFired(sHiddenPlace& place)
{
    // The first firing ends the phase and switches the timer to the period. With phase 3000 and
    // period 8000, an ordinary place becomes pending after 3000 ms, is hidden 8000 ms after being
    // shown, and is pending again 8000 ms later. With -1 no timer is started after showing, so it
    // stays.
    if (!place.mIsStarted)
    {
        if (place.mPeriod != -1)
            place.mTimer.mPeriod = place.mPeriod;
        place.mTimer.mIsStopped = true;
        place.mTimer.mIsFired = false;
        place.mIsStarted = true;
    }
    else if (place.mIsShown)
    {
        place.mIsShown = false;
        place.mBuilding->SetHidden(true);
        place.mTimer.Start(place.mTimer.mPeriod, false);
        return;
    }
    if (IsServicePlace(place.mBuilding))
        Show(place);
    else
        place.mIsPending = true;
}

void cHiddenPlacesQueue::Update(bool mayShow, int dt)
{
    // Returning before the timers run makes time stand still for every place while frozen.
    if (mIsFrozen)
        return;
    if (mIsBuildingSeen && !mAreTimersStarted)
        StartAllWaiting();
    // Comes before the timers, so a place that becomes pending in this update is shown in the next
    // one at the earliest.
    if (mayShow)
        ShowFirstPending();
    for (sHiddenPlace& place : mHiddenPlaces)
        if (place.mBuilding && place.mTimer.Update(dt))
            OnFired(place);
}

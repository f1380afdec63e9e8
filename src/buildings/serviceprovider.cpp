/*
 * Tracks the cars of five provider slots and runs a small gate machine for each. SendCar reuses a
 * free car at once or queues a new one for launch, while EnqueueCar queues a returning one; both
 * queues ask the gate to open. Update moves the timers and lets queued cars pass, launches before
 * returns. Car counts change when an order is given or a car is freed, not when it passes the
 * gate. The map learns of launches and of limits reached or cleared through posted events.
 */
#include "buildings/serviceprovider.h"

#include <algorithm>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "map/servicecar.h"

namespace {

// What a read of a slot that is served by nobody sees.
const cProvider::tCarQueue& emptyQueue()
{
    // Static, so the reference handed out stays valid after the call.
    static const cProvider::tCarQueue queue;
    return queue;
}

const cTimer& stoppedTimer()
{
    static const cTimer timer;
    return timer;
}

} // namespace

// The arrays start zeroed: no counts, no buildings, every timer stopped with period 0.
cProvider::cProvider()
{
    Reset();
}

bool cProvider::IsSlot(int slot)
{
    // Having no provider is a normal state and goes unreported; other numbers outside 0..4 are
    // reported.
    if (slot == PROVIDER_SLOT_NONE)
        return false;
    return CHECK_TEXT(slot >= 0 && slot < PROVIDER_SLOTS_MAX, "!\"ARRAY OUT OF BOUNDS!\"");
}

void cProvider::Reset()
{
    for (int p = 0; p < PROVIDER_SLOTS_MAX; ++p) {
        cTimer& gate = mGateTimer[p];
        gate.mPeriod = GATE_NONE_PERIOD;
        gate.mIsFired = false;
        gate.mIsStopped = true;
        mPassTimer[p].mPeriod = GATE_NONE_PERIOD;
        mGateState[p] = GATE_CLOSED;
    }
}

void cProvider::AttachBuilding(int slot, cBuilding* building)
{
    if (!IsSlot(slot))
        return;
    // A slot marked as built without a building would have no node and no gate delta.
    if (!ASSERT(building != 0))
        return;
    mBuildings[slot] = building;
    mHasBuildings[slot] = true;
    // RestartPass reads the period back from the timer, so this line sets the pace for later
    // passes: 500 ms instead of 10.
    mPassTimer[slot].mPeriod = GATE_PASS_PERIOD;
    mGateTimer[slot].mPeriod = GATE_PASS_PERIOD;
}

void cProvider::DetachBuilding(int slot)
{
    if (!IsSlot(slot))
        return;
    mBuildings[slot] = nullptr;
    mHasBuildings[slot] = false;
    mPassTimer[slot].mPeriod = GATE_NONE_PERIOD;
    mGateTimer[slot].mPeriod = GATE_NONE_PERIOD;
    mGarageCarsOut[slot] = 0;
}

bool cProvider::IsIdle(int slot) const
{
    if (!IsSlot(slot))
        return true;
    // Cars out on the map don't count here; a slot can be idle while its cars are still driving.
    return mLaunchQueues[slot].empty() && mCarQueueOnOut[slot].empty() && mGateState[slot] == GATE_CLOSED;
}

int cProvider::GetFreeCarsCount(int slot) const
{
    if (!IsSlot(slot))
        return 0;
    // The list can be longer than the limit: 4 free cars with a limit of 3 give 3.
    return std::min(int(mFreeCars[slot].size()), mCarsMax[slot]);
}

bool cProvider::IsSlotFull(int slot) const
{
    if (!IsSlot(slot))
        return false;
    // SetCarsMax can lower the limit below the cars already out, so the count may exceed it.
    return mCarsOnMap[slot] >= mCarsMax[slot];
}

int cProvider::GetStartNodesCount(int slot) const
{
    if (!IsSlot(slot))
        return 0;
    // The road nodes stay listed while a building stands, and they serve again after
    // DetachBuilding.
    return mHasBuildings[slot] ? 1 : mStartNodes[slot].Size();
}

int cProvider::GetStartNode(int slot, int i) const
{
    if (!IsSlot(slot))
        return 0;
    if (mHasBuildings[slot])
        return mBuildings[slot]->mNode;
    return mStartNodes[slot][size_t(i)];
}

int cProvider::GetExitNodesCount(int slot) const
{
    if (!IsSlot(slot))
        return 0;
    return mHasBuildings[slot] ? 1 : mExitNodes[slot].Size();
}

int cProvider::GetExitNode(int slot, int i) const
{
    if (!IsSlot(slot))
        return 0;
    if (mHasBuildings[slot])
        return mBuildings[slot]->mNode;
    return mExitNodes[slot][size_t(i)];
}

void cProvider::AddStartNode(int node)
{
    for (int p = 0; p < PROVIDER_SLOTS_MAX; ++p)
        mStartNodes[p].PushBack(node);
}

void cProvider::AddExitNode(int node)
{
    for (int p = 0; p < PROVIDER_SLOTS_MAX; ++p)
        mExitNodes[p].PushBack(node);
}

cServiceCar* cProvider::GetFreeCar(int slot, int i) const
{
    if (!IsSlot(slot))
        return nullptr;
    const std::vector<cServiceCar*>& cars = mFreeCars[slot];
    if (!CHECK_TEXT(i >= 0 && size_t(i) < cars.size(), "!\"ARRAY OUT OF BOUNDS!\""))
        return nullptr;
    return cars[size_t(i)];
}

int cProvider::FindFreeCar(int slot, const cServiceCar* car) const
{
    if (!IsSlot(slot))
        return -1;
    const std::vector<cServiceCar*>& cars = mFreeCars[slot];
    const auto it = std::find(cars.begin(), cars.end(), car);
    return it == cars.end() ? -1 : int(it - cars.begin());
}

void cProvider::RemoveFreeCar(cServiceCar* car, int slot)
{
    if (!IsSlot(slot) || car == nullptr)
        return;
    std::vector<cServiceCar*>& cars = mFreeCars[slot];
    const auto it = std::find(cars.begin(), cars.end(), car);
    // Erasing moves later cars down by one, so an index taken from FindFreeCar before this may no
    // longer fit.
    if (it != cars.end())
        cars.erase(it);
}

void cProvider::SendCar(int slot, cServiceCar* car)
{
    if (!IsSlot(slot))
        return;
    // A null car in the launch queue would be dereferenced at the gate.
    if (!ASSERT(car != 0))
        return;
    // Kept in a variable because the car leaves the free list below, and the garage count still
    // needs the answer at the end.
    const bool isNew = FindFreeCar(slot, car) < 0;
    if (isNew) {
        OpenGate(slot);
        if (mHasBuildings[slot]) {
            // The car starts at the gate, in front of the building's node.
            car->mStartOffset = getBuildingGateNodeDelta(mBuildings[slot]->mType);
            car->Start();
        }
        mLaunchQueues[slot].push_back(car);
    } else {
        // A free car is already on the road: it drives off at once, without the gate.
        RemoveFreeCar(car, slot);
    }
    // A reused car is counted again because FreeCar took it off the count: with 3 out, freeing one
    // gives 2 and sending it gives 3. The garage count skips it, as it never went back inside.
    OnCarLaunched(slot);
    if (isNew && mHasBuildings[slot])
        OnGarageCarOut(slot);
}

void cProvider::EnqueueCar(int slot, cServiceCar* car)
{
    if (!IsSlot(slot))
        return;
    if (!ASSERT(car != 0))
        return;
    OpenGate(slot);
    mCarQueueOnOut[slot].push_back(car);
}

void cProvider::FreeCar(int slot, cServiceCar* car)
{
    if (!IsSlot(slot))
        return;
    // The count drops while the car is still driving. An event posted here goes out before the car
    // is listed as free.
    OnCarReturned(slot);
    // The map takes listed cars for new orders: a null one would be sent.
    if (car != nullptr)
        mFreeCars[slot].push_back(car);
}

void cProvider::OnCarReturned(int slot)
{
    if (!IsSlot(slot))
        return;
    --mCarsOnMap[slot];
    CHECK_TEXT(mCarsOnMap[slot] >= 0, "mCarsOnMap[ prov ] >= 0");
    // Posted on each return that ends below the limit, not just the first. With a limit of 3,
    // going from 4 to 3 posts nothing, but 3 to 2 and 2 to 1 both post.
    if (mCarsOnMap[slot] < mCarsMax[slot])
        Post(MAP_EVENT_PROVIDER_CARS_FREE, slot, nullptr);
}

void cProvider::OnCarLaunched(int slot)
{
    if (!IsSlot(slot))
        return;
    ++mCarsOnMap[slot];
    // Equality posts once, on reaching the limit: with a limit of 3, going from 2 to 3 posts and 3
    // to 4 does not.
    if (mCarsOnMap[slot] == mCarsMax[slot])
        Post(MAP_EVENT_NO_MORE_PROVIDER_CARS, slot, nullptr);
}

void cProvider::OnGarageCarOut(int slot)
{
    if (!IsSlot(slot))
        return;
    ++mGarageCarsOut[slot];
    if (Garage(slot) == nullptr)
        return;
    SetParked(slot, std::max(0, mCarsMax[slot] - mGarageCarsOut[slot]));
    // More cars out than the garage holds: the first ones waiting to come in stand inside already.
    const int over = mGarageCarsOut[slot] - mCarsMax[slot];
    tCarQueue& queue = mCarQueueOnOut[slot];
    for (int i = 0; i < over && size_t(i) < queue.size(); ++i)
        queue[size_t(i)]->mIsHidden = true;
}

void cProvider::OnGarageCarBack(int slot)
{
    if (!IsSlot(slot))
        return;
    // DetachBuilding clears this count while cars may still be out, so one coming back to a later
    // building must not push it below 0.
    mGarageCarsOut[slot] = std::max(0, mGarageCarsOut[slot] - 1);
    if (Garage(slot) != nullptr)
        SetParked(slot, mCarsMax[slot] - mGarageCarsOut[slot]);
}

void cProvider::OnCarDisappeared(int slot)
{
    if (!IsSlot(slot))
        return;
    if (mHasBuildings[slot])
        OnGarageCarBack(slot);
}

void cProvider::SetCarsMax(int slot, int max)
{
    if (!IsSlot(slot))
        return;
    mCarsMax[slot] = max;
    // Equal counts as full, as in IsSlotFull. One of the two events goes out on each call, even
    // when the limit is unchanged.
    if (max <= mCarsOnMap[slot])
        Post(MAP_EVENT_NO_MORE_PROVIDER_CARS, slot, nullptr);
    else
        Post(MAP_EVENT_PROVIDER_CARS_FREE, slot, nullptr);
    if (Garage(slot) != nullptr)
        SetParked(slot, mCarsMax[slot] - mGarageCarsOut[slot]);
}

void cProvider::Update(int dt)
{
    for (int p = 0; p < PROVIDER_SLOTS_MAX; ++p) {
        // The timers move first, so the gate acts on a period that ends in this same step.
        mGateTimer[p].Update(dt);
        mPassTimer[p].Update(dt);
        UpdateGate(p);
    }
}

void cProvider::UpdateGate(int p)
{
    // These are references to the live queues, so the empty tests after a launch already see the
    // car gone, along with any car added in reaction to the event.
    const tCarQueue& launch = mLaunchQueues[p];
    const tCarQueue& out = mCarQueueOnOut[p];
    switch (mGateState[p]) {
    case GATE_OPENING:
        if (!mGateTimer[p].mIsStopped)
            break;
        // Set before the launch, so that a car sent in reaction to the event finds an open gate.
        // The first car passes at once. For two new cars at a closed gate with a building, the
        // gate takes 1000 ms to open, the second car follows 500 ms after the first, and the gate
        // starts closing another 500 ms later.
        mGateState[p] = GATE_OPEN;
        if (!launch.empty()) {
            LaunchFirst(p);
            // A lone new car needs no further pass, so the gate starts closing behind it.
            if (launch.empty() && out.empty())
                MoveGate(p, false);
            else
                RestartPass(p);
        } else {
            // Only a queued car opens the gate; with none, nothing passes and the next pass closes.
            if (CHECK_TEXT(!out.empty(), "!mCarQueueOnOut[ p ].IsEmpty()"))
                ReleaseFirst(p);
            RestartPass(p);
        }
        break;
    case GATE_OPEN:
        if (!mPassTimer[p].mIsStopped)
            break;
        // New cars go first, so returning ones wait until the launch queue is empty.
        if (!launch.empty()) {
            LaunchFirst(p);
            RestartPass(p);
        } else if (!out.empty()) {
            ReleaseFirst(p);
            RestartPass(p);
        } else {
            MoveGate(p, false);
        }
        break;
    case GATE_CLOSING:
        // The queues need no look here: a car that arrives during closing has already turned the
        // gate back through OpenGate.
        if (mGateTimer[p].mIsStopped)
            mGateState[p] = GATE_CLOSED;
        break;
    default:
        break;
    }
}

void cProvider::OpenGate(int slot)
{
    const int state = mGateState[slot];
    // A closing gate turns round and takes a full opening period. An opening gate is left alone,
    // since it serves the queues once it is open.
    if (state == GATE_CLOSED || state == GATE_CLOSING)
        MoveGate(slot, true);
    else if (state == GATE_OPEN && mPassTimer[slot].mIsStopped)
        RestartPass(slot);
}

void cProvider::MoveGate(int slot, bool open)
{
    const bool built = mHasBuildings[slot];
    // The animation gets the same period as the timer, so the drawn gate and the state change keep
    // time.
    const int period = built ? GATE_MOVE_PERIOD : GATE_NONE_PERIOD;
    mGateTimer[slot].Start(period, false);
    if (built && CHECK_TEXT(mBuildings[slot] != 0, "cProvider::mBuilding[ prov ] != 0")) {
        if (cBuildingWnd* wnd = mBuildings[slot]->GetBuildingWnd())
            wnd->PlayGateAnim(open, period);
    }
    mGateState[slot] = open ? GATE_OPENING : GATE_CLOSING;
}

void cProvider::RestartPass(int slot)
{
    cTimer& pass = mPassTimer[slot];
    pass.Start(pass.mPeriod, false);
}

void cProvider::LaunchFirst(int slot)
{
    // The caller must have checked that the queue holds a car; front on an empty deque is
    // undefined. ReleaseFirst has the same precondition.
    tCarQueue& queue = mLaunchQueues[slot];
    cServiceCar* car = queue.front();
    // A car that stands frozen at the gate belongs in the out queue; it goes all the same.
    CHECK_TEXT(!car->IsWaitGate(), "!mCarQueueOnLaunch[ prov ].Top()->IsWaitGate()");
    // Off the queue before the map hears of it, so the map sees the queue as it will stay.
    queue.pop_front();
    Post(MAP_EVENT_SERVICE_CAR_LAUNCH, slot, car);
}

void cProvider::ReleaseFirst(int slot)
{
    tCarQueue& queue = mCarQueueOnOut[slot];
    cServiceCar* car = queue.front();
    queue.pop_front();
    // Called after the pop, so the queue no longer holds the car whatever it does on leaving.
    car->OnLeaveGarage();
}

cBuilding* cProvider::Garage(int slot) const
{
    cBuilding* building = mBuildings[slot];
    // The type is checked as well, because a slot's building need not be a garage and only garages
    // show parked cars.
    if (!mHasBuildings[slot] || building == nullptr || !isBuildingGarage(building->mType))
        return nullptr;
    return building;
}

void cProvider::SetParked(int slot, int count)
{
    // There is no null check here: callers must first get a non-null result from Garage.
    mBuildings[slot]->mParkedCars = count;
}

void cProvider::Post(int kind, int slot, cServiceCar* car)
{
    cMapEvent event(kind);
    event.mProvider = slot;
    event.mCar = car;
    // The event is a local, so observers must not keep its address.
    Notify(&event);
}

int cProvider::GetCarsMax(int slot) const
{
    return IsSlot(slot) ? mCarsMax[slot] : 0;
}

int cProvider::GetCarsOnMap(int slot) const
{
    return IsSlot(slot) ? mCarsOnMap[slot] : 0;
}

int cProvider::GetGarageCarsOut(int slot) const
{
    return IsSlot(slot) ? mGarageCarsOut[slot] : 0;
}

int cProvider::GetGateState(int slot) const
{
    return IsSlot(slot) ? mGateState[slot] : GATE_CLOSED;
}

int cProvider::GetFreeCarsListed(int slot) const
{
    // The full length of the list, whereas GetFreeCarsCount caps it at the limit.
    return IsSlot(slot) ? int(mFreeCars[slot].size()) : 0;
}

const cProvider::tCarQueue& cProvider::GetCarQueueOnOut(int slot) const
{
    // This refers to the live queue, so its contents change as cars arrive and pass.
    return IsSlot(slot) ? mCarQueueOnOut[slot] : emptyQueue();
}

const cTimer& cProvider::GetPassTimer(int slot) const
{
    return IsSlot(slot) ? mPassTimer[slot] : stoppedTimer();
}

const cTimer& cProvider::GetGateTimer(int slot) const
{
    return IsSlot(slot) ? mGateTimer[slot] : stoppedTimer();
}

#pragma once
// The dispatcher of a level's service cars. For each of the five provider slots it counts the cars
// out, keeps the finished cars that are still free on the map, the road nodes where cars enter and
// leave the map, the slot's own building once one is built, and the gate in front of that building,
// which lets one car through per pass interval: new cars out first, then returning cars in. It owns
// no car and routes none; the map chooses the cars and reacts to the events posted here.

#include <deque>
#include <vector>

#include "framework/array.h"
#include "framework/fixedvector.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/types.h"

class cBuilding;
class cServiceCar;

// Slots 0..4; a car of PROVIDER_SLOT_NONE belongs to no provider and every slot operation ignores it.
constexpr int PROVIDER_SLOTS_MAX = 5;
// Storage of a node list; it holds one node less.
constexpr int PROVIDER_NODES_MAX = 10;

// Gate periods in ms: with a building the gate swings and cars pass at a walking pace; without
// one the slot is only a spawn point and cars pass almost at once.
constexpr int GATE_MOVE_PERIOD = 1000;
constexpr int GATE_PASS_PERIOD = 500;
constexpr int GATE_NONE_PERIOD = 10;

enum eGateState : int {
    GATE_CLOSED = 0,
    GATE_OPENING = 1,
    GATE_OPEN = 2,
    GATE_CLOSING = 3,
};

class cProvider : public ISubject {
public:
    using tCarQueue = std::deque<cServiceCar*>;
    using tNodeList = cFixedVector<int, PROVIDER_NODES_MAX>;

    cProvider();
    ~cProvider() override = default;
    cProvider(const cProvider&) = delete;
    cProvider& operator=(const cProvider&) = delete;

    // Every gate closed with 10 ms timers; counts, lists, queues and buildings stay.
    void Reset();
    void AttachBuilding(int slot, cBuilding* building);
    // Also forgets the garage's cars out, so a garage built again later parks its cars right.
    void DetachBuilding(int slot);

    // Both queues empty and the gate closed.
    bool IsIdle(int slot) const;
    // The free cars the slot may send now: never more than its limit.
    int GetFreeCarsCount(int slot) const;
    // The cars on the map are at or above the limit.
    bool IsSlotFull(int slot) const;

    // With a building the one node is the building's own, whatever i is.
    int GetStartNodesCount(int slot) const;
    int GetStartNode(int slot, int i) const;
    int GetExitNodesCount(int slot) const;
    int GetExitNode(int slot, int i) const;
    // The map's road nodes of the kinds where cars enter or leave: appended to every slot.
    void AddStartNode(int node);
    void AddExitNode(int node);

    cServiceCar* GetFreeCar(int slot, int i) const;
    // Index in the slot's free list, or -1.
    int FindFreeCar(int slot, const cServiceCar* car) const;
    // A null car or one not listed changes nothing.
    void RemoveFreeCar(cServiceCar* car, int slot);

    // A car the map chose for an order: a free car drives off at once, a new one queues at the gate.
    void SendCar(int slot, cServiceCar* car);
    // A returning car stands at the gate and waits to leave the map.
    void EnqueueCar(int slot, cServiceCar* car);
    // A car finished its job and is free for the next order while it drives on.
    void FreeCar(int slot, cServiceCar* car);

    void OnCarReturned(int slot);
    void OnCarLaunched(int slot);
    void OnGarageCarOut(int slot);
    void OnGarageCarBack(int slot);
    // Only a car of a slot with a building goes back into a garage.
    void OnCarDisappeared(int slot);
    void SetCarsMax(int slot, int max);

    // The gate machine of every slot, in slot order.
    void Update(int dt);

    int GetCarsMax(int slot) const;
    int GetCarsOnMap(int slot) const;
    int GetGarageCarsOut(int slot) const;
    int GetGateState(int slot) const;
    int GetFreeCarsListed(int slot) const;
    const tCarQueue& GetCarQueueOnOut(int slot) const;
    const cTimer& GetPassTimer(int slot) const;
    const cTimer& GetGateTimer(int slot) const;

protected:
    // Slots 0..4 are served; the no-provider slot silently and any other with a report do nothing.
    static bool IsSlot(int slot);
    void OpenGate(int slot);
    void MoveGate(int slot, bool open);
    void RestartPass(int slot);
    void UpdateGate(int slot);
    void LaunchFirst(int slot);
    void ReleaseFirst(int slot);
    // The slot's garage building, or null when it has none or the building is no garage.
    cBuilding* Garage(int slot) const;
    void SetParked(int slot, int count);
    void Post(int kind, int slot, cServiceCar* car);

    cArray<int, PROVIDER_SLOTS_MAX> mCarsMax;
    cArray<int, PROVIDER_SLOTS_MAX> mCarsOnMap;
    cArray<int, PROVIDER_SLOTS_MAX> mGarageCarsOut;
    // The free list and the queues grow: a car dropped from either would never pass or be sent again.
    cArray<std::vector<cServiceCar*>, PROVIDER_SLOTS_MAX> mFreeCars;
    cArray<tNodeList, PROVIDER_SLOTS_MAX> mStartNodes;
    cArray<tNodeList, PROVIDER_SLOTS_MAX> mExitNodes;
    cArray<tCarQueue, PROVIDER_SLOTS_MAX> mLaunchQueues;
    cArray<tCarQueue, PROVIDER_SLOTS_MAX> mCarQueueOnOut;
    cArray<int, PROVIDER_SLOTS_MAX> mGateState;
    cArray<cTimer, PROVIDER_SLOTS_MAX> mPassTimer;
    cArray<cTimer, PROVIDER_SLOTS_MAX> mGateTimer;
    cArray<bool, PROVIDER_SLOTS_MAX> mHasBuildings;
    cArray<cBuilding*, PROVIDER_SLOTS_MAX> mBuildings;

public:
    // What the map reads: the slots' buildings and the new cars waiting at the gates, which it draws.
    const cArray<cBuilding*, PROVIDER_SLOTS_MAX>& mBuilding = mBuildings;
    const cArray<bool, PROVIDER_SLOTS_MAX>& mHasBuilding = mHasBuildings;
    const cArray<tCarQueue, PROVIDER_SLOTS_MAX>& mCarQueueOnLaunch = mLaunchQueues;
};

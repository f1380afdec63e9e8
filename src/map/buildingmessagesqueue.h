#pragma once
// Timed messages over buildings, shown one after the other: each building (or small integer key,
// for messages that belong to no building) has its own slot and timer, so buildings do not wait
// for each other.

#include "framework/fixedqueue.h"
#include "framework/timer.h"

class cBuilding;
class cFx;
class cMap;

constexpr int MESSAGES_SLOTS_MAX = 30;
constexpr int MESSAGES_PER_SLOT_MAX = 5;
// Milliseconds per delay unit, and the wait before the first message of an idle slot.
constexpr int MESSAGES_DELAY_UNIT_MS = 800;
constexpr int MESSAGES_FIRST_DELAY_MS = 15;

// What a slot's messages are about: a building, or a small integer key; free when neither.
struct sMessageKey {
    const cBuilding* mBuilding = nullptr;
    int mKey = -1;

    bool IsFree() const { return mBuilding == nullptr && mKey < 0; }
    bool operator==(const sMessageKey& other) const = default;
};

struct sBuildingMessages {
    sMessageKey mKey;
    cTimer mTimer; // time to the next message
    // One slot more than the messages it holds: a ring is empty when its ends meet.
    cFixedQueue<cFx*, MESSAGES_PER_SLOT_MAX + 1> mEffects;
    cFixedQueue<int, MESSAGES_PER_SLOT_MAX + 1> mDelays; // per effect, the wait after it in units
};

class cBuildingMessagesQueue {
public:
    cBuildingMessagesQueue() = default;
    // Effects still waiting are owned here.
    ~cBuildingMessagesQueue();
    cBuildingMessagesQueue(const cBuildingMessagesQueue&) = delete;
    cBuildingMessagesQueue& operator=(const cBuildingMessagesQueue&) = delete;

    void SetOwner(cMap* map) { mMap = map; }
    // Takes the effect; a refused one is deleted.
    void AddMessage(const cBuilding* building, cFx* effect, int delayUnits);
    void AddMessage(int key, cFx* effect, int delayUnits);
    // Hands each ready effect to the map, which then owns it.
    void Update(int dt);
    // Slots in use.
    int GetCount() const;
    const sBuildingMessages& GetSlot(int index) const { return mSlots[index]; }

    cMap* mMap = nullptr;
    int mUpdates = 0; // calls of Update, for the tests

private:
    void Add(const sMessageKey& key, cFx* effect, int delayUnits);
    sBuildingMessages* FindSlot(const sMessageKey& key);
    void UpdateSlot(sBuildingMessages& slot, int dt);

    sBuildingMessages mSlots[MESSAGES_SLOTS_MAX];
};

// The building messages queue.

#include "map/buildingmessagesqueue.h"

#include "engine/core/report.h"
#include "map/fx.h"
#include "map/map.h"

cBuildingMessagesQueue::~cBuildingMessagesQueue()
{
    // Pop drops just the pointer, so each effect is deleted while it is still at the top.
    for (sBuildingMessages& slot : mSlots)
        while (!slot.mEffects.IsEmpty())
        {
            delete slot.mEffects.Top();
            slot.mEffects.Pop();
        }
}

void cBuildingMessagesQueue::AddMessage(const cBuilding* building, cFx* effect, int delayUnits)
{
    if (!ASSERT(building != 0))
    {
        delete effect;
        return;
    }
    // A building key carries the integer -1 and an integer key carries a null building, so the two
    // sorts can never compare equal and share a slot.
    Add(sMessageKey{building, -1}, effect, delayUnits);
}

void cBuildingMessagesQueue::AddMessage(int key, cFx* effect, int delayUnits)
{
    if (!ASSERT(key >= 0))
    {
        delete effect;
        return;
    }
    Add(sMessageKey{nullptr, key}, effect, delayUnits);
}

// Two passes: the first must finish before a free slot is claimed, or a key whose slot lies behind
// a free one would get a second slot and its messages would overlap. Writing the key claims the
// slot; null means all 30 belong to other keys.
sBuildingMessages* cBuildingMessagesQueue::FindSlot(const sMessageKey& key)
{
    for (sBuildingMessages& slot : mSlots)
        if (slot.mKey == key)
            return &slot;
    for (sBuildingMessages& slot : mSlots)
        if (slot.mKey.IsFree())
        {
            slot.mKey = key;
            return &slot;
        }
    return nullptr;
}

void cBuildingMessagesQueue::Add(const sMessageKey& key, cFx* effect, int delayUnits)
{
    if (!ASSERT(effect != 0))
        return;
    sBuildingMessages* slot = FindSlot(key);
    if (!slot || slot->mEffects.Size() >= MESSAGES_PER_SLOT_MAX)
    {
        ASSERT(!"CAN'T ADD MESSAGE!");
        delete effect;
        return;
    }
    // Read before the push, which would make it false for every message.
    const bool wasEmpty = slot->mEffects.IsEmpty();
    slot->mEffects.Push(effect);
    slot->mDelays.Push(delayUnits);
    // A running timer is left alone, so a message added during a wait comes after that wait.
    if (slot->mTimer.mIsStopped)
        slot->mTimer.Start(wasEmpty ? MESSAGES_FIRST_DELAY_MS : MESSAGES_DELAY_UNIT_MS, false);
}

void cBuildingMessagesQueue::Update(int dt)
{
    ++mUpdates;
    for (sBuildingMessages& slot : mSlots)
        UpdateSlot(slot, dt);
}

void cBuildingMessagesQueue::UpdateSlot(sBuildingMessages& slot, int dt)
{
    slot.mTimer.Update(dt);
    if (!slot.mTimer.mIsStopped)
        return;
    // The key outlives the last message until that message's delay has run out, so a message added
    // meanwhile still queues behind it.
    if (slot.mEffects.IsEmpty())
    {
        slot.mKey = sMessageKey{};
        return;
    }
    cFx* effect = slot.mEffects.Top();
    slot.mEffects.Pop();
    int delayUnits = 0;
    if (ASSERT(!slot.mDelays.IsEmpty()))
    {
        delayUnits = slot.mDelays.Top();
        slot.mDelays.Pop();
    }
    // The delay popped with an effect holds back the next one: 2 units give 1600 ms.
    slot.mTimer.Start(delayUnits * MESSAGES_DELAY_UNIT_MS, false);
    if (CHECK_TEXT(mMap != 0, "cBuildingMessagesQueue::mMap != 0"))
        mMap->AddFx(effect);
    else
        delete effect;
}

int cBuildingMessagesQueue::GetCount() const
{
    int count = 0;
    for (const sBuildingMessages& slot : mSlots)
        if (!slot.mKey.IsFree())
            ++count;
    return count;
}

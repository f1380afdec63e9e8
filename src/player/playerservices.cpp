/*
 * Keeps two arrays of counters, one for services and one for furniture, and changes them by id.
 * The methods that take an id first turn it into a slot through serviceIndex or furnitureIndex and
 * stop on -1. Clear and the two memento methods walk the slots directly and need no id check.
 * CreateMemento hands out a full copy, and RestoreMemento writes one back over both arrays,
 * dropping whatever changed in between.
 */
#include "player/playerservices.h"

#include "engine/core/report.h"

sPlayerServicesMemento& sPlayerServicesMemento::operator=(const sPlayerServicesMemento& other)
{
    if (this == &other) {
        ASSERT(!"SELF ASSIGN");
        return *this;
    }
    for (int i = 0; i < PLAYER_SERVICES_MAX; ++i)
        mServices[i] = other.mServices[i];
    for (int i = 0; i < PLAYER_FURNITURES_MAX; ++i)
        mFurnitures[i] = other.mFurnitures[i];
    return *this;
}

namespace {

// -1 for a bad id, after its report. A bad id must not reach the array, which would use element 0:
// another item's stock.
int serviceIndex(int service) { return ASSERT(isServiceDBG( service )) ? idToIndex(service) : -1; }

// Same contract as serviceIndex: the caller must test for a negative result before indexing.
int furnitureIndex(int furniture)
{
    return ASSERT(isFurnitureDBG( furniture )) ? idToIndex(furniture) : -1;
}

} // namespace

int cPlayerServices::GetService(int service) const
{
    const int i = serviceIndex(service);
    return i < 0 ? 0 : mServices[i];
}

void cPlayerServices::AddService(int amount, int service)
{
    ASSERT(amount > 0);
    const int i = serviceIndex(service);
    if (i >= 0)
        mServices[i] += amount;
}

void cPlayerServices::RemoveService(int service)
{
    const int i = serviceIndex(service);
    if (i < 0)
        return;
    // The count drops before the check, so taking from a stock of 0 leaves -1; a later AddService
    // of 1 then brings it to 0, not to 1.
    --mServices[i];
    CHECK_TEXT(mServices[i] >= 0, "mServices[ toIndex( service ) ] >= 0");
}

void cPlayerServices::SetService(int service, int value)
{
    const int i = serviceIndex(service);
    if (i >= 0)
        mServices[i] = value;
}

int cPlayerServices::GetFurniture(int furniture) const
{
    const int i = furnitureIndex(furniture);
    return i < 0 ? 0 : mFurnitures[i];
}

void cPlayerServices::AddFurniture(int amount, int furniture)
{
    ASSERT(amount > 0);
    const int i = furnitureIndex(furniture);
    if (i >= 0)
        mFurnitures[i] += amount;
}

void cPlayerServices::RemoveFurniture(int furniture)
{
    const int i = furnitureIndex(furniture);
    if (i < 0)
        return;
    --mFurnitures[i];
    CHECK_TEXT(mFurnitures[i] >= 0, "mFurnitures[ toIndex( furniture ) ] >= 0");
}

void cPlayerServices::SetFurniture(int furniture, int value)
{
    const int i = furnitureIndex(furniture);
    if (i >= 0)
        mFurnitures[i] = value;
}

void cPlayerServices::Clear()
{
    for (size_t i = 0; i < mServices.Size(); ++i)
        mServices[i] = 0;
    for (size_t i = 0; i < mFurnitures.Size(); ++i)
        mFurnitures[i] = 0;
}

std::unique_ptr<sPlayerServicesMemento> cPlayerServices::CreateMemento() const
{
    // The counters sit in cArray here and in plain arrays in the memento, so they are copied one
    // by one, with both lengths taken from the same constants.
    auto memento = std::make_unique<sPlayerServicesMemento>();
    for (int i = 0; i < PLAYER_SERVICES_MAX; ++i)
        memento->mServices[i] = mServices[i];
    for (int i = 0; i < PLAYER_FURNITURES_MAX; ++i)
        memento->mFurnitures[i] = mFurnitures[i];
    return memento;
}

void cPlayerServices::RestoreMemento(const sPlayerServicesMemento* memento)
{
    // ASSERT gives back its condition, so a null memento is reported and the counters stay as they
    // were.
    if (!ASSERT(memento != 0))
        return;
    for (int i = 0; i < PLAYER_SERVICES_MAX; ++i)
        mServices[i] = memento->mServices[i];
    for (int i = 0; i < PLAYER_FURNITURES_MAX; ++i)
        mFurnitures[i] = memento->mFurnitures[i];
}

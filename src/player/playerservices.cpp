#include "player/playerservices.h"

#include "engine/core/report.h"

namespace {

// A bad id is reported here; the array then reports its index and uses element 0.
int serviceIndex(int service)
{
    ASSERT(isServiceDBG(service));
    return idToIndex(service);
}

int furnitureIndex(int furniture)
{
    ASSERT(isFurnitureDBG(furniture));
    return idToIndex(furniture);
}

} // namespace

int cPlayerServices::GetService(int service) const { return mServices[serviceIndex(service)]; }

void cPlayerServices::AddService(int amount, int service)
{
    ASSERT(amount > 0);
    mServices[serviceIndex(service)] += amount;
}

int cPlayerServices::GetFurniture(int furniture) const
{
    return mFurnitures[furnitureIndex(furniture)];
}

void cPlayerServices::AddFurniture(int amount, int furniture)
{
    ASSERT(amount > 0);
    mFurnitures[furnitureIndex(furniture)] += amount;
}

void cPlayerServices::Clear()
{
    for (size_t i = 0; i < mServices.Size(); ++i)
        mServices[i] = 0;
    for (size_t i = 0; i < mFurnitures.Size(); ++i)
        mFurnitures[i] = 0;
}

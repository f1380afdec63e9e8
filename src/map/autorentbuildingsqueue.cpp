// The automatic rent and repair queue.

#include "map/autorentbuildingsqueue.h"

#include "engine/core/report.h"

namespace {
// The slot after 29 is 0, so the ring wraps.
int nextSlot(int index)
{
    return (index + 1) % AUTO_RENT_QUEUE_SIZE;
}
} // namespace

void cAutoRentBuildingsQueue::Push(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    if (nextSlot(mWrite) == mRead)
    {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        return;
    }
    mSlots[mWrite] = building;
    mWrite = nextSlot(mWrite);
}

cBuilding* cAutoRentBuildingsQueue::Pop()
{
    if (IsEmpty())
        return nullptr;
    cBuilding* building = mSlots[mRead];
    mSlots[mRead] = nullptr;
    mRead = nextSlot(mRead);
    // Once drained, both indices go back to 0 and the next push fills slot 0. Equal indices mean
    // empty at any position, so callers see no difference.
    if (IsEmpty())
        mRead = mWrite = 0;
    return building;
}


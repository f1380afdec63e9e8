// The automatic rent and repair queue.

#include "map/autorentbuildingsqueue.h"

void cAutoRentBuildingsQueue::Update()
{
    ++mUpdates;
}

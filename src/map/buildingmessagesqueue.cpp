// The building messages queue.

#include "map/buildingmessagesqueue.h"

void cBuildingMessagesQueue::Update(int)
{
    ++mUpdates;
}

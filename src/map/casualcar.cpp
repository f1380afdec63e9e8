/*
 * Drives passing traffic: the step that ends a segment picks the next at once, then the route is
 * retargeted or the car marked for removal.
 */
#include "map/casualcar.h"

#include "map/mapobjectsset.h"

int cCasualCar::Update(int ms)
{
    const int moved = cCar::Update(ms);
    if (moved == 1 && IsSegmentDone())
        OnNodeReached();
    return moved;
}

void cCasualCar::OnNodeReached()
{
    cCar::OnNodeReached();
    if (mDestNode == mCurNode && mDestNode == mSecondDest) {
        if (mSet)
            mSet->PostCasualCarDisappear(this);
        mRemove = true;
    } else if (mNextNode == mDestNode && mDestNode != mSecondDest) {
        // Switched while the first destination is still ahead, so the car does not end its route
        // there.
        mDestNode = mSecondDest;
    }
}

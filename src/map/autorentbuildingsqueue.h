#pragma once
// Buildings waiting for an automatic service car (rent or repair), served one step at a time.

class cBuilding;

constexpr int AUTO_RENT_QUEUE_SIZE = 30;

class cAutoRentBuildingsQueue {
public:
    // A full ring (29 waiting) would wrap onto the read index and read as empty: the push is
    // reported and refused.
    void Push(cBuilding* building);
    // The oldest building, 0 when empty.
    cBuilding* Pop();

    bool IsEmpty() const { return mRead == mWrite; }
    int GetCount() const { return (mWrite - mRead + AUTO_RENT_QUEUE_SIZE) % AUTO_RENT_QUEUE_SIZE; }

private:
    cBuilding* mSlots[AUTO_RENT_QUEUE_SIZE] = {};
    int mRead = 0;
    int mWrite = 0;
};

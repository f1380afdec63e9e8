#pragma once
// Buildings waiting for an automatic service car, served one step at a time.

class cAutoRentBuildingsQueue {
public:
    // One step: the front building gets its car when one is free.
    void Update();
    bool IsEmpty() const { return mCount == 0; }

    int mUpdates = 0; // calls of Update, for the tests

private:
    int mCount = 0;
};

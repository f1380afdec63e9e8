#pragma once
// Timed messages over buildings, shown one after the other.

class cMap;

class cBuildingMessagesQueue {
public:
    void SetOwner(cMap* map) { mMap = map; }
    void Update(int dt);
    int GetCount() const { return mCount; }

    cMap* mMap = nullptr;
    int mUpdates = 0; // calls of Update, for the tests

private:
    int mCount = 0;
};

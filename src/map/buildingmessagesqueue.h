#pragma once
// Timed messages over buildings, shown one after the other.

class cMap;

class cBuildingMessagesQueue {
public:
    void SetOwner(cMap* map) { mMap = map; }
    void Update(int dt);
    int GetCount() const { return mCount; }

    cMap* mMap = nullptr;

private:
    int mCount = 0;
};

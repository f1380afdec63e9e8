#pragma once
// The movable pieces that stand in one building, one list per floor in the order they were added.
// The lists own their pieces: destroying them deletes every piece.

#include <vector>

#include "buildings/buildfactory_info.h"

class cDynamicFurniture;

class cBuildingFurniture {
public:
    cBuildingFurniture() = default;
    ~cBuildingFurniture();
    cBuildingFurniture(const cBuildingFurniture&) = delete;
    cBuildingFurniture& operator=(const cBuildingFurniture&) = delete;

    // Takes the piece; a null piece or a floor outside 0..1 is reported and nothing is added.
    void Add(int floor, cDynamicFurniture* piece);
    // Null (reported) for an index past the list.
    cDynamicFurniture* Get(int floor, int index) const;
    // The piece's rank among the pieces of its id on that floor; -1 when it is not there.
    int GetIndexOfType(int floor, const cDynamicFurniture* piece) const;
    // Takes every piece of the id off both floors, keeping the order of the rest, and hands them
    // to the caller, who owns them from then on.
    std::vector<cDynamicFurniture*> RemoveType(int furniture);
    int GetCount(int floor) const;
    // Deletes every piece of the floor that is not among the first count given pieces.
    void KeepOnly(int floor, cDynamicFurniture* const* pieces, int count);

private:
    const std::vector<cDynamicFurniture*>* Floor(int floor) const;
    std::vector<cDynamicFurniture*>* Floor(int floor);

    std::vector<cDynamicFurniture*> mFurniture[FLOOR_MAX];
};

/*
 * Keeps a building's pieces in one owning list per floor. Access goes through Floor, which checks
 * the floor number, so a bad floor yields null, -1, 0 or no action instead of a stray read. Add
 * takes a piece over, KeepOnly and the destructor delete pieces, and RemoveType alone gives
 * ownership back to the caller.
 */
#include "buildings/buildingfurniture.h"

#include <algorithm>
#include <utility>

#include "buildings/furniture.h"
#include "engine/core/report.h"
#include "framework/types.h"

cBuildingFurniture::~cBuildingFurniture()
{
    for (std::vector<cDynamicFurniture*>& list : mFurniture) {
        for (cDynamicFurniture*& piece : list) {
            delete piece;
            piece = nullptr;
        }
        list.clear();
    }
}

const std::vector<cDynamicFurniture*>* cBuildingFurniture::Floor(int flr) const
{
    if (!ASSERT(flr >= 0 && flr < FLOOR_MAX))
        return nullptr;
    return &mFurniture[flr];
}

std::vector<cDynamicFurniture*>* cBuildingFurniture::Floor(int flr)
{
    // as_const selects the const overload, which holds the range check; without it this method
    // would call itself forever. Casting const away is fine because this object is not const.
    return const_cast<std::vector<cDynamicFurniture*>*>(std::as_const(*this).Floor(flr));
}

void cBuildingFurniture::Add(int flr, cDynamicFurniture* furniture)
{
    if (!ASSERT(furniture != 0))
        return;
    if (std::vector<cDynamicFurniture*>* list = Floor(flr))
        list->push_back(furniture);
}

cDynamicFurniture* cBuildingFurniture::Get(int flr, int index) const
{
    const std::vector<cDynamicFurniture*>* list = Floor(flr);
    if (!list)
        return nullptr;
    if (!CHECK_TEXT(index >= 0 && size_t(index) < list->size(), "index < mFurniture[ flr ].size()"))
        return nullptr;
    return (*list)[size_t(index)];
}

// Pieces are matched by address and counted by id: on a floor with ids 4, 9, 4 the last piece has
// rank 1.
int cBuildingFurniture::GetIndexOfType(int flr, const cDynamicFurniture* piece) const
{
    const std::vector<cDynamicFurniture*>* list = Floor(flr);
    if (!list || !piece)
        return -1;
    int rank = 0;
    for (const cDynamicFurniture* other : *list) {
        if (other == piece)
            return rank;
        if (other && other->mId == piece->mId)
            ++rank;
    }
    return -1;
}

std::vector<cDynamicFurniture*> cBuildingFurniture::RemoveType(int furniture)
{
    std::vector<cDynamicFurniture*> removed;
    ASSERT(isFurnitureDBG( furniture ));
    for (std::vector<cDynamicFurniture*>& list : mFurniture) {
        // Null entries count as kept, and the stable partition preserves the order of both halves.
        auto keep = std::stable_partition(list.begin(), list.end(), [furniture](const cDynamicFurniture* p) {
            return !p || p->mId != furniture;
        });
        removed.insert(removed.end(), keep, list.end());
        list.erase(keep, list.end());
    }
    return removed;
}

int cBuildingFurniture::GetCount(int flr) const
{
    const std::vector<cDynamicFurniture*>* list = Floor(flr);
    return list ? int(list->size()) : 0;
}

void cBuildingFurniture::KeepOnly(int flr, cDynamicFurniture* const* pieces, int count)
{
    std::vector<cDynamicFurniture*>* list = Floor(flr);
    if (!list)
        return;
    // A null array or a count of zero or less keeps nothing, so the whole floor is emptied.
    const int kept = pieces ? std::max(count, 0) : 0;
    auto listed = [&](const cDynamicFurniture* p) { return std::find(pieces, pieces + kept, p) != pieces + kept; };
    for (cDynamicFurniture*& piece : *list) {
        if (piece && !listed(piece)) {
            delete piece;
            piece = nullptr;
        }
    }
    // Deleted entries were set to null above, so one pass closes all the gaps.
    list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
}

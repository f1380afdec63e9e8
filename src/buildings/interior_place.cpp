// Where movable pieces may stand, adding, lifting, dropping, moving and turning them, picking the
// piece under the pointer, its rotate button, and showing a service's fixed pieces.

#include "buildings/interior.h"

#include "buildings/buildfactory.h"
#include "buildings/interiorwidgets.h"
#include "engine/core/report.h"
#include "engine/ui/uibuttonie.h"
#include "framework/geometry.h"
#include "framework/types.h"
#include "gui/widgets/tip.h"
#include "tables/furnituremanager.h"

namespace {

constexpr int ROTATE_TRIES = 4;
// Length of the pick ray's direction, which interiorRayDistance multiplies by its own segment
// length. It changes the reach of the ray, not the distance returned.
constexpr float PICK_RAY_LENGTH = 1000.0f;

} // namespace

// Defined in interior_draw.cpp and declared by hand here, so both signatures must change together
// or the link fails.
float interiorRayDistance(const sVec2& origin, const sVec2& direction, const sVec2 quad[4]);

// Tests the area a new piece would cover, using the prototype's size because no piece exists yet.
// The point becomes a tile by the same call as in AddFurniture, so the answer holds for the tile
// the piece will get.
bool UIInterior::IsFreeForNewFurniture(int furniture, const sPoint& point) const
{
    ASSERT(isFurnitureDBG( furniture ));
    const cDynamicFurniture* prototype = isFurnitureDBG(furniture) ? findFurniturePrototype(furniture) : nullptr;
    if (!ASSERT(furniture != 0) || !prototype || !mTileEngine[mCurFloor] || Engine().IsEmpty())
        return false;
    return Engine().IsAreaFree(ScreenToTile(point), prototype->mSize);
}

// A nonzero service decides alone and the furniture id is then ignored. For furniture the list
// needs room too: with 98 pieces 99 < 100 passes, with 99 the drop is refused.
bool UIInterior::CanDropItem(int service, int furniture, const sPoint& point) const
{
    if (service != 0)
        return HitServiceRegion(point, service);
    if (furniture != 0)
        return mMovable[mCurFloor].Size() + 1 < INTERIOR_LIST_CAPACITY && IsFreeForNewFurniture(furniture, point);
    return false;
}

// A piece's own marked tiles count as taken, so lift it first when testing a place that overlaps
// its present one.
bool UIInterior::IsFurnitureAreaFree(const cDynamicFurniture* piece, const sPoint& tile) const
{
    if (!piece || !mTileEngine[mCurFloor] || Engine().IsEmpty())
        return false;
    return Engine().IsAreaFree(tile, piece->mSize);
}

// Gives the zone rating of the whole footprint, not a yes or no, and does not look at whether the
// tiles are taken; IsFurnitureAreaFree answers that.
int UIInterior::CanPlaceFurniture(const cDynamicFurniture* furniture, const sPoint& tile) const
{
    if (!ASSERT(furniture != 0) || !mZones[mCurFloor])
        return cInteriorZones::ZONE_NONE;
    const int group = getFurnitureGroup(furniture->mId);
    return mZones[mCurFloor]->GetZone(group, tile, furniture->mSize);
}

int UIInterior::GetZoneAtPoint(const sPoint& point, int zoneGroup) const
{
    // Off the grid, or a group the grids do not hold: neutral.
    if (!CHECK_TEXT(zoneGroup < cInteriorZones::GROUP_MAX, "zoneGroup < GROUP_MAX") || zoneGroup < 0 || !mZones[mCurFloor])
        return cInteriorZones::ZONE_NONE;
    const sPoint tile = ScreenToTile(point);
    // The tile is checked against the grid before the zone lookup, since the pointer may be
    // outside it.
    if (!mTileEngine[mCurFloor] || !Engine().IsPosValid(tile))
        return cInteriorZones::ZONE_NONE;
    return mZones[mCurFloor]->Get(zoneGroup, tile);
}

// Marks with 1 and frees with 0, using the piece's tile and size at the time of the call. Free the
// old footprint before changing either, or the wrong tiles are cleared. It works on the current
// floor's grid, so the piece must belong to that floor.
void UIInterior::OccupyFootprint(const cDynamicFurniture* piece, uint8_t value)
{
    if (!mTileEngine[mCurFloor] || Engine().IsEmpty())
        return;
    Engine().SetArea(piece->mTile, piece->mSize, value);
}

// Does not test whether the area is free; CanDropItem has to be asked first. The tile is set
// before the button and the footprint, which both depend on it, and the sort comes last because it
// reads the list and the tile.
cDynamicFurniture* UIInterior::AddFurniture(const sPoint& point, int furniture)
{
    if (!ASSERT(isFurnitureDBG( furniture )))
        return nullptr;
    const cDynamicFurniture* prototype = findFurniturePrototype(furniture);
    auto& movable = mMovable[mCurFloor];
    // A piece that cannot be listed would be neither drawn nor picked.
    if (!prototype || !ASSERT(movable.Size() + 1 < INTERIOR_LIST_CAPACITY))
        return nullptr;
    auto* piece = new cDynamicFurniture(*prototype);
    movable.PushBack(piece);
    piece->mTile = ScreenToTile(point);
    piece->mIsShown = true;
    // Its hidden button goes over the piece, so a stale place never picks it.
    piece->UpdateButtonPos(TileToScreen(piece->mTile));
    OccupyFootprint(piece, 1);
    ResortFurniture();
    return piece;
}

// The piece stays in the movable list with its old tile, and only its marks on the grid go. The
// nonzero mDraggedType makes Draw show the placement squares for the piece's group.
void UIInterior::LiftFurniture(cDynamicFurniture* furniture)
{
    if (!ASSERT(furniture != 0))
        return;
    OccupyFootprint(furniture, 0);
    mDraggedType = furniture->mId;
}

// Shared end of a drop and a move. The previous tiles are not freed here, so a piece that already
// stood somewhere must have gone through LiftFurniture. The new tile is stored first because the
// footprint and the sort read it.
void UIInterior::PutDown(cDynamicFurniture* piece, const sPoint& tile)
{
    piece->mTile = tile;
    piece->Show(TileToScreen(tile));
    OccupyFootprint(piece, 1);
    mDraggedType = 0;
    ResetStair();
    ResortFurniture();
}

// The piece is put down whatever its zone; the returned rating tells the caller how good the place
// is.
int UIInterior::DropFurniture(const sPoint& point, cDynamicFurniture* piece)
{
    if (!ASSERT(piece != 0))
        return cInteriorZones::ZONE_NONE;
    const sPoint tile = ScreenToTile(point);
    PutDown(piece, tile);
    return CanPlaceFurniture(piece, tile);
}

void UIInterior::MoveFurniture(const sPoint& tile, cDynamicFurniture* piece)
{
    if (!ASSERT(piece != 0))
        return;
    PutDown(piece, tile);
}

void UIInterior::RotateFurniture(cDynamicFurniture* furniture)
{
    if (!ASSERT(furniture != 0))
        return;
    // Its own tiles are freed first, or the piece would block every turn that overlaps its present
    // footprint.
    OccupyFootprint(furniture, 0);
    ResetStair();
    mDraggedType = 0;
    const sPoint at = TileToScreen(furniture->mTile);
    for (int t = 0; t < ROTATE_TRIES; ++t) {
        if (furniture->mCanRotate)
            furniture->RotateNext(at);
        // Tested after each turn, so the first facing that fits is kept. A piece that cannot
        // rotate is tested on the footprint just freed.
        if (IsFurnitureAreaFree(furniture, furniture->mTile)) {
            furniture->Show(at);
            OccupyFootprint(furniture, 1);
            ResortFurniture();
            return;
        }
    }
    // No facing fitted. The tiles were cleared at the start, so they are marked again here, or
    // others could be placed on top of the piece.
    OccupyFootprint(furniture, 1);
}

// Picks the front piece by walking the sorted list from its end. Each piece gets all its tests
// before the next one, so the button of a front piece wins over the body of one behind it.
cDynamicFurniture* UIInterior::FindFurnitureAt(const sPoint& point) const
{
    if (!mTileEngine[mCurFloor])
        return nullptr;
    const sPoint p = ScreenToInterior(point);
    const auto& movable = mMovable[mCurFloor];
    for (int i = movable.Size() - 1; i >= 0; --i) {
        cDynamicFurniture* piece = movable[size_t(i)];
        const sPoint t = piece->mTile, s = piece->mSize;
        const sPoint corners[4] = {{t.x, t.y}, {t.x + s.x, t.y}, {t.x + s.x, t.y + s.y}, {t.x, t.y + s.y}};
        sPoint quad[4];
        sVec2 quadF[4];
        for (int c = 0; c < 4; ++c) {
            // Tile corners plus the grid's origin are in interior coordinates, the same space as
            // p.
            const sPoint w = Engine().TileToWorld(corners[c]);
            quad[c] = {w.x + Engine().mOrigin.x, w.y + Engine().mOrigin.y};
            quadF[c] = {float(quad[c].x), float(quad[c].y)};
        }
        if (isPointInQuadInt(p, quad))
            return piece;
        // A piece rises above its footprint, so a ray goes from the pointer towards larger y. With
        // mHeight 80, a footprint edge 50 below the pointer is a hit and one 90 below is not; no
        // crossing gives 100000 and fails.
        const float d = interiorRayDistance(sVec2{float(p.x), float(p.y)}, sVec2{0.0f, PICK_RAY_LENGTH}, quadF);
        if (d < float(piece->mHeight))
            return piece;
        if (hitFurnitureButton(piece, point))
            return piece;
    }
    return nullptr;
}

void UIInterior::SetDragged(int type, bool pending)
{
    mDraggedType = type;
    mIsPending = pending;
}

// Covers every floor, not just the current one. Service 0 means none, as in CanDropItem, and
// without the early return it would change all pieces whose mService is 0.
void UIInterior::ApplyService(bool shown, int service, bool translucent)
{
    if (service == 0)
        return;
    for (int flr = 0; flr < INTERIOR_FLOOR_MAX; ++flr)
        for (auto* list : {&mStaticFurniture[flr], &mBackgrounds[flr]})
            for (int i = 0; i < list->Size(); ++i) {
                cStaticFurniture* piece = (*list)[size_t(i)];
                if (piece && piece->mService == service) {
                    piece->mIsShown = shown;
                    piece->mIsTransparent = translucent;
                }
            }
    ResortFurniture();
}

// FindFurnitureAt counts the button's area as part of the piece, so the button stays up when the
// pointer moves onto it. With nothing under the pointer, no button is touched.
void UIInterior::UpdateRotateButtons()
{
    cDynamicFurniture* under = FindFurnitureAt(mPointer);
    if (!under)
        return;
    const auto& movable = mMovable[mCurFloor];
    for (int i = 0; i < movable.Size(); ++i) {
        cDynamicFurniture* piece = movable[size_t(i)];
        const bool show = piece == under && piece->mIsPlaced && piece->mIsShown;
        piece->HitButton(TileToScreen(piece->mTile), mPointer, show);
    }
}

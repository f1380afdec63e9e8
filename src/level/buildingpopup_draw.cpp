// Drawing the pop-up: the pad flying in, the open window with its children in their order, the
// dragged item under the cursor with its footprint and the hearts it would give.

#include <algorithm>
#include <cmath>

#include "buildings/building.h"
#include "buildings/furniture.h"
#include "buildings/interior.h"
#include "engine/gfx/sprite.h"
#include "framework/geometry.h"
#include "framework/graphhelpers.h"
#include "framework/types.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "level/buildingpopup.h"
#include "map/flyingtrails.h"
#include "map/fx_effects.h"
#include "player/debugflags.h"
#include "shell/gamecursor.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

namespace {

constexpr int kAlphaOpaque = 255;

// Scales the hint's hearts by rank: half size for bad, full size for none, one and a half for
// good.
float rankScale(int rank)
{
    return rank <= POPUP_RANK_BAD ? 0.5f : rank == POPUP_RANK_NONE ? 1.0f : 1.5f;
}

} // namespace

int UIBuildingPopUp::Draw()
{
    // Tested first because mIsOpen is still false during the fly-in.
    if (mFlyState == FLY_IN) {
        DrawFlyingSprite(&mFly);
        return 0;
    }
    if (!mIsOpen || mHidden)
        return 0;
    DrawOpen();
    return 0;
}

// The base menu draws its children in its own order, so the five that need a fixed one are hidden
// from it and drawn afterwards: interior, panel, hearts bar, money, then Exit. Trails, flying
// amounts and the dragged item follow, on top of everything.
void UIBuildingPopUp::DrawOpen()
{
    UIWnd* money = FindChild("PlayerMoney");
    UIWnd* exit = FindChild("Exit");
    UIWnd* own[] = {mInterior, money, mServicePanel, mHeartsBar, exit};
    bool hidden[std::size(own)] = {};
    for (size_t i = 0; i < std::size(own); ++i)
        if (own[i]) {
            // The flag is saved, not just cleared later, so a child that was hidden already stays
            // hidden.
            hidden[i] = own[i]->mHidden;
            own[i]->mHidden = true;
        }
    UIBaseMenu::Draw();
    for (size_t i = 0; i < std::size(own); ++i)
        if (own[i])
            own[i]->mHidden = hidden[i];
    for (UIWnd* child : {static_cast<UIWnd*>(mInterior), static_cast<UIWnd*>(mServicePanel),
                         static_cast<UIWnd*>(mHeartsBar), money})
        if (child && !child->mHidden)
            child->Draw();
    if (exit && !exit->mHidden)
        DrawChildShifted(exit);
    if (mInterior && GetDebugFlag(DF_interior_ShowCameraBound))
        mInterior->DrawViewRect();
    if (mInterior && mDragService != 0 && GetDebugFlag(DF_interior_ShowRegion))
        mInterior->DrawServiceRegions(mDragService);
    drawFlyingTrails();
    for (cFxFlyingHeartsAmount* fx : mFlyingAmounts)
        if (fx && fx->mIsActive)
            fx->Draw({int(std::lround(fx->mX)), int(std::lround(fx->mY))});
    // The last mouse move is the fallback for when there is no game cursor to ask.
    int x = mPointer.x, y = mPointer.y;
    if (GetGameCursor())
        GetGameCursorPos(x, y);
    DrawDraggedItem({x, y});
}

void UIBuildingPopUp::DrawDraggedItem(const sPoint& point)
{
    if (!mInterior)
        return;
    // A dragged service comes before any furniture, and a lifted piece before the prototype of one
    // from the stock.
    if (mDragService != 0) {
        if (!mDragAnim)
            return;
        const bool on = mInterior->HitServiceRegion(point, mDragService);
        // The style is set on a copy, so the animation mDragAnim points to keeps its own.
        cAnimation anim = *mDragAnim;
        anim.mStyle = on ? ANIM_STYLE_DEFAULT : ANIM_STYLE_HIGHLIGHT;
        drawAnim(point, {1.0f, 1.0f}, &anim);
        if (on)
            DrawServiceHint(point);
        return;
    }
    cDynamicFurniture* piece = mLifted ? mLifted : (mDragFurniture != 0 ? mDragPrototype : nullptr);
    if (!piece)
        return;
    const sPoint tile = mInterior->ScreenToTile(point);
    const sPoint snapped = mInterior->TileToScreen(tile);
    const bool free = mInterior->IsFurnitureAreaFree(piece, tile);
    DrawFootprint(piece, point, free);
    // The piece is made visible just for these layers and then gets its flag back, so drawing
    // leaves its state as it was.
    const bool shown = piece->mIsShown;
    piece->mIsShown = true;
    for (int layer = 0; layer < FURNITURE_LAYERS; ++layer)
        piece->Draw(snapped, layer, free ? FURNITURE_STYLE_TINTED : FURNITURE_STYLE_HIGHLIGHT);
    piece->mIsShown = shown;
    // The rank from CanPlaceFurniture shifts the hearts and sets their size. Over a blocked area
    // no hearts are promised.
    if (free)
        DrawHeartsHint(piece, snapped, mInterior->CanPlaceFurniture(piece, tile));
}

void UIBuildingPopUp::DrawFootprint(const cDynamicFurniture* piece, const sPoint& point, bool valid)
{
    cAnimation* square = valid ? mSquareValid : mSquareInvalid;
    if (!square || !piece || !mInterior)
        return;
    const sPoint first = mInterior->ScreenToTile(point);
    // Each square is drawn half its height below the tile's corner: a sprite 32 high moves down by
    // 16.
    const int half = square->Sprite() ? square->Sprite()->mHeight / 2 : 0;
    // A piece of size 2 by 3 gets six squares, from the tile under the point to the one 1 right
    // and 2 down in tile steps.
    for (int y = 0; y < piece->mSize.y; ++y)
        for (int x = 0; x < piece->mSize.x; ++x) {
            const sPoint corner = mInterior->TileToScreen({first.x + x, first.y + y});
            drawAnim({corner.x, corner.y + half}, {1.0f, 1.0f}, square);
        }
}

void UIBuildingPopUp::DrawHeartsHint(const cDynamicFurniture* piece, const sPoint& point, int rank)
{
    if (!mBuilding || !piece)
        return;
    const int group = getFurnitureGroup(piece->mId);
    const int delta = group >= 0 && size_t(group) < mFurnitureGroupDeltas.size() ? mFurnitureGroupDeltas[size_t(group)] : 0;
    // A lifted piece still counts in the building, so it is taken off, or it would lower its own
    // hearts. With 5 base hearts, a delta of 2, two other pieces and a good rank the hint shows 5
    // - 4 + 1 = 2; with three others and a bad rank, 5 - 6 - 1 is raised to 0.
    const int pieces = mBuilding->CountFurnitureInGroup(group) - (piece == mLifted ? 1 : 0);
    const int hearts =
        std::max(0, getFurnitureHearts(mBuilding->GetType(), piece->mId) - delta * pieces + (rank - POPUP_RANK_NONE));
    const sPoint d = piece->mHeartsDelta[piece->mOrientation];
    const sPoint at{point.x + d.x, point.y + d.y};
    // The blink set up in UpdateHover rules the alpha only while its timer runs; otherwise the
    // hearts are opaque.
    const int alpha = mHintTimer.mIsStopped ? kAlphaOpaque : int(mHintBlink.Get());
    drawHeartsRow(false, at, hearts, true, rankScale(rank), alpha);
}

void UIBuildingPopUp::DrawServiceHint(const sPoint& point)
{
    const int group = getServiceData(mDragService);
    // A group outside the list counts as 0, so an unfilled list is never read past its end.
    const auto at = [group](const std::vector<int>& v) {
        return group >= 0 && size_t(group) < v.size() ? v[size_t(group)] : 0;
    };
    const int hearts = calcItemHearts(mDragService, mBuilding ? mBuilding->GetType() : 0, 0, at(mServiceGroupPlaced), POPUP_RANK_NONE, at(mServiceGroupDeltas));
    const CSprite* sprite = mDragAnim ? mDragAnim->Sprite() : nullptr;
    const int w = sprite ? sprite->mWidth : 0, h = sprite ? sprite->mHeight : 0;
    // The row starts a third of the sprite's width to the left and its full height up: for a 90 by
    // 60 sprite at (400, 300) that is (370, 240).
    drawHeartsRow(false, {point.x - w / 3, point.y - h}, hearts, true, 1.0f, kAlphaOpaque);
}

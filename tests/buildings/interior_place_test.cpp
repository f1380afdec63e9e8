/*
 * Checks how pieces are placed, lifted, turned, found by the pointer, sorted and drawn on the
 * first floor of a type 1 house. Tests name tiles, which are turned into screen points, since the
 * interior takes drops and hits in screen coordinates. Three pieces of state have to agree after a
 * step: the tile engine's occupied tiles, the movable list and the draw list. Some tests put
 * pieces straight into the movable list to reach states that ordinary adding would refuse, and
 * then ask for a resort themselves. Zone results are 0 for bad, 1 for neutral and 2 for good.
 */
#include "buildings/interior.h"

#include "buildings/buildfactory.h"
#include "engine/ui/uibuttonie.h"
#include "framework/events.h"
#include "framework/graphhelpers.h"
#include "interior_fixture.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr int SOFA = 1;      // 2 x 1, starts as 1 x 2, living group
constexpr int ARMCHAIR = 2;  // 1 x 1
constexpr int PLANT = 26;    // 1 x 1, does not rotate

// Looks at floor 0 only, and x and y must lie on its grid.
bool occupied(const UIInterior& in, int x, int y) { return in.mTileEngine[0]->Get(x, y) != 0; }

} // namespace

class InteriorPlacing : public InteriorFixture {
protected:
    void SetUp() override { mIn = Open(1); }
    // Deletes whatever is in floor 0's movable list, so a piece a test puts there must come from
    // new and must not be deleted by the test as well. The loop reaches the list through the
    // interior, so it has to run before the reset.
    void TearDown() override
    {
        for (int i = 0; i < mIn->mMovable[0].Size(); ++i)
            delete mIn->mMovable[0][size_t(i)];
        mIn.reset();
    }
    cDynamicFurniture* Add(int id, const sPoint& tile) { return mIn->AddFurniture(mIn->TileCenterToScreen(tile), id); }
    // A piece put straight into the list, its tiles left alone.
    cDynamicFurniture* Listed(const sPoint& tile, const sPoint& size)
    {
        // The copied prototype supplies the sprites and height; tile and size are then overridden,
        // so a test can have any footprint. PushBack skips the free-tile and list-size checks, and
        // the piece is not in the draw list until the next resort.
        auto* piece = new cDynamicFurniture(*findFurniturePrototype(ARMCHAIR));
        piece->mTile = tile;
        piece->mSize = size;
        mIn->mMovable[0].PushBack(piece);
        return piece;
    }
    std::unique_ptr<UIInterior> mIn;
};

TEST_F(InteriorPlacing, AddLiftDropAndMoveOccupyTheRightTiles)
{
    // A 1 x 2 sofa at (3, 2) covers (3, 2) and (3, 3). A new armchair is therefore refused at (3,
    // 3), the sofa's second tile, but accepted at (4, 3) beside it.
    cDynamicFurniture* sofa = Add(SOFA, {3, 2});
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->mTile, (sPoint{3, 2}));
    EXPECT_EQ(sofa->mSize, (sPoint{1, 2}));
    EXPECT_TRUE(occupied(*mIn, 3, 2) && occupied(*mIn, 3, 3));
    EXPECT_FALSE(mIn->IsFreeForNewFurniture(ARMCHAIR, mIn->TileCenterToScreen({3, 3})));
    EXPECT_TRUE(mIn->IsFreeForNewFurniture(ARMCHAIR, mIn->TileCenterToScreen({4, 3})));

    // Lifting frees both tiles and records the type as dragged. The piece object lives on, and the
    // same pointer is handed to the drop.
    mIn->LiftFurniture(sofa);
    EXPECT_EQ(mIn->mDraggedType, SOFA);
    EXPECT_FALSE(occupied(*mIn, 3, 2) || occupied(*mIn, 3, 3));
    // (1, 3) is good for the living group, (1, 4) by the wall neutral: the worst counts.
    EXPECT_EQ(mIn->DropFurniture(mIn->TileCenterToScreen({1, 3}), sofa), 1);
    EXPECT_EQ(mIn->mDraggedType, 0);
    EXPECT_TRUE(sofa->mIsPlaced);
    EXPECT_TRUE(occupied(*mIn, 1, 3) && occupied(*mIn, 1, 4));

    mIn->LiftFurniture(sofa);
    // A move takes the new footprint without a drop: from (4, 1) the 1 x 2 sofa covers (4, 1) and
    // (4, 2).
    mIn->MoveFurniture({4, 1}, sofa);
    EXPECT_FALSE(occupied(*mIn, 1, 3) || occupied(*mIn, 1, 4));
    EXPECT_TRUE(occupied(*mIn, 4, 1) && occupied(*mIn, 4, 2));
    // The sofa already stands on these tiles, so the answer 2 shows that its own footprint does
    // not block it.
    EXPECT_EQ(mIn->CanPlaceFurniture(sofa, {4, 1}), 2);
    // Before the door the zone is bad.
    EXPECT_EQ(mIn->CanPlaceFurniture(sofa, {3, 1}), 0);
    EXPECT_EQ(mIn->GetZoneAtPoint(mIn->TileCenterToScreen({2, 1}), 0), 0);
}

TEST_F(InteriorPlacing, OffTheGridAndBadGroupsAreNeutralAndAFullListTakesNoMore)
{
    // A point outside the grid has no zone to read and counts as neutral, not as bad.
    EXPECT_EQ(mIn->GetZoneAtPoint(mIn->TileCenterToScreen({-3, 9}), 0), 1);
    {
        cReportCapture capture;
        EXPECT_EQ(mIn->GetZoneAtPoint(mIn->TileCenterToScreen({1, 1}), 20), 1);
        EXPECT_TRUE(capture.Has("zoneGroup < GROUP_MAX"));
    }
    // The fillers leave the tile engine untouched, so (4, 3) stays free and the refusals below can
    // only come from the list holding 99 pieces.
    while (mIn->mMovable[0].Size() < 99)
        Listed({0, 0}, {1, 1});
    const sPoint free = mIn->TileCenterToScreen({4, 3});
    EXPECT_FALSE(mIn->CanDropItem(0, ARMCHAIR, free));
    cReportCapture capture;
    // A refused add has to leave nothing behind: no piece, no occupied tile and no change in the
    // list's length.
    EXPECT_EQ(mIn->AddFurniture(free, ARMCHAIR), nullptr);
    EXPECT_FALSE(occupied(*mIn, 4, 3));
    EXPECT_EQ(mIn->mMovable[0].Size(), 99);
}

TEST_F(InteriorPlacing, RotationTurnsInOrderAndAPieceWithNoRoomStaysAsItWas)
{
    cDynamicFurniture* sofa = Add(SOFA, {3, 2});
    // The first turn swaps the footprint from 1 x 2 to 2 x 1 with the tile kept, so (4, 2) becomes
    // occupied and (3, 3) is freed.
    mIn->RotateFurniture(sofa);
    EXPECT_EQ(sofa->mOrientation, 1);
    EXPECT_EQ(sofa->mSize, (sPoint{2, 1}));
    EXPECT_TRUE(occupied(*mIn, 3, 2) && occupied(*mIn, 4, 2));
    EXPECT_FALSE(occupied(*mIn, 3, 3));
    // Three more turns make four in all, which brings the orientation back to 0.
    mIn->RotateFurniture(sofa);
    mIn->RotateFurniture(sofa);
    mIn->RotateFurniture(sofa);
    EXPECT_EQ(sofa->mOrientation, 0);

    // A type that does not rotate keeps orientation 0, and the attempt must not free its tile.
    cDynamicFurniture* plant = Add(PLANT, {1, 1});
    mIn->RotateFurniture(plant);
    EXPECT_EQ(plant->mOrientation, 0);
    EXPECT_TRUE(occupied(*mIn, 1, 1));

    // Against the far wall: no orientation fits, the piece keeps its place and its tiles.
    cReportCapture capture;
    mIn->MoveFurniture({4, 4}, sofa);
    mIn->RotateFurniture(sofa);
    EXPECT_EQ(sofa->mOrientation, 0);
    EXPECT_EQ(sofa->mTile, (sPoint{4, 4}));
    EXPECT_TRUE(occupied(*mIn, 4, 4));
}

TEST_F(InteriorPlacing, FindFurnitureAtPicksByFootprintBodyAndButton)
{
    cDynamicFurniture* chair = Add(ARMCHAIR, {3, 3});
    EXPECT_EQ(mIn->FindFurnitureAt(mIn->TileCenterToScreen({3, 3})), chair);
    EXPECT_EQ(mIn->FindFurnitureAt(mIn->TileCenterToScreen({1, 3})), nullptr);
    // Above the footprint's far corner: within the body's height, and past it and its button.
    const sPoint top = mIn->TileToScreen({3, 3});
    // TileToScreen gives the tile's corner and not its centre. Half the height above it is still
    // on the body; the full height plus 40 pixels is beyond both body and button.
    EXPECT_EQ(mIn->FindFurnitureAt({top.x, top.y - chair->mHeight / 2}), chair);
    EXPECT_EQ(mIn->FindFurnitureAt({top.x, top.y - chair->mHeight - 40}), nullptr);
    // The rotate button over the piece.
    chair->HitButton(top, top, true);
    const sPoint button{chair->mButton->mX + 2, chair->mButton->mY + 2};
    EXPECT_EQ(mIn->FindFurnitureAt(button), chair);
    // The same point misses once the piece cannot rotate. This also proves that the hit before it
    // came from the button and not from the body.
    chair->mCanRotate = false;
    EXPECT_EQ(mIn->FindFurnitureAt(button), nullptr);
}

TEST_F(InteriorPlacing, AppliedServicesShowAndHideTheirPieces)
{
    // No service is installed in this new house, so the piece of service 2 starts hidden.
    auto house = Open(5);
    const auto pieces = PiecesOf(*house, 0, 2);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces[0]->mIsShown);
    // The first argument shows or hides the pieces of the service, the last sets their
    // transparency.
    house->ApplyService(true, 2, true);
    EXPECT_TRUE(pieces[0]->mIsShown && pieces[0]->mIsTransparent);
    house->ApplyService(false, 2, false);
    EXPECT_FALSE(pieces[0]->mIsShown || pieces[0]->mIsTransparent);
    // Service 0 must not act as a wildcard: the piece of service 2 stays hidden.
    house->ApplyService(true, 0, true);
    EXPECT_FALSE(pieces[0]->mIsShown);
}

class InteriorDrawing : public InteriorPlacing {
protected:
    // Gives the first door of floor 0, or null if there is none, so callers assert on it before
    // use.
    cStaticFurniture* Door()
    {
        for (int i = 0; i < mIn->mStaticFurniture[0].Size(); ++i)
            if (mIn->mStaticFurniture[0][size_t(i)]->mIsDoor)
                return mIn->mStaticFurniture[0][size_t(i)];
        return nullptr;
    }
    // How many times each piece is in the draw list.
    std::map<const cFurniture*, int> DrawCounts()
    {
        // A new key starts at 0, so each listing adds one. If the map has as many keys as the draw
        // list has entries, no piece is listed twice.
        std::map<const cFurniture*, int> n;
        for (int i = 0; i < mIn->mDrawList.Size(); ++i)
            ++n[mIn->mDrawList[size_t(i)]];
        return n;
    }
};

TEST_F(InteriorDrawing, BehindNeedsOverlappingIntervalsAndPutsTheFarPieceFirst)
{
    cFurniture a, b, c;
    // Across the screen a footprint spans its range of x minus y: a covers -1 to 1, b covers 0 to
    // 2 and c covers -3 to -1. So a and b overlap from 0 to 1, while a and c meet only at -1.
    a.mTile = {0, 0};
    b.mTile = {1, 0};
    c.mTile = {-1, 1};
    a.mSize = b.mSize = c.mSize = {1, 1};
    EXPECT_TRUE(mIn->Behind(&a, &b));
    EXPECT_FALSE(mIn->Behind(&b, &a));
    // Intervals that only touch give no edge either way.
    EXPECT_FALSE(mIn->Behind(&a, &c));
    EXPECT_FALSE(mIn->Behind(&c, &a));
}

TEST_F(InteriorDrawing, SmallLayoutsSortBackToFront)
{
    // Added front, back, middle, so insertion order differs from depth order. No resort is called
    // here: adding alone must leave both the movable list and the draw list sorted.
    cDynamicFurniture* front = Add(ARMCHAIR, {3, 3});
    cDynamicFurniture* back = Add(ARMCHAIR, {1, 1});
    cDynamicFurniture* middle = Add(ARMCHAIR, {2, 2});
    EXPECT_EQ(mIn->mMovable[0][0], back);
    EXPECT_EQ(mIn->mMovable[0][1], middle);
    EXPECT_EQ(mIn->mMovable[0][2], front);
    const auto at = [&](const cFurniture* p) {
        for (int i = 0; i < mIn->mDrawList.Size(); ++i)
            if (mIn->mDrawList[size_t(i)] == p)
                return i;
        return -1;
    };
    EXPECT_LT(at(back), at(middle));
    EXPECT_LT(at(middle), at(front));
    EXPECT_EQ(mIn->mDrawList.Size(), mIn->mStaticFurniture[0].Size() + 3);
}

TEST_F(InteriorDrawing, ACycleAndAHundredPiecesStillDrawEveryPieceOnce)
{
    // These footprints could not come from ordinary adding: the 3 x 3 piece at (0, 0) and the 1 x
    // 3 piece at (1, 1) share tiles (1, 1) and (1, 2).
    Listed({0, 0}, {3, 3});
    Listed({0, 3}, {1, 1});
    Listed({1, 1}, {1, 3});
    {
        // With the fixed pieces free of the cycle the sort stops part way.
        cReportCapture capture;
        mIn->ResortFurniture();
        EXPECT_TRUE(capture.Has("posetAmount == nodesAmount"));
    }
    auto counts = DrawCounts();
    EXPECT_EQ(mIn->mDrawList.Size(), mIn->mStaticFurniture[0].Size() + 3);
    // The right length with all keys distinct means that pieces the sort could not order were
    // still appended once each.
    EXPECT_EQ(int(counts.size()), mIn->mDrawList.Size());
    {
        // The cycle alone has no start: no order at all.
        auto statics = mIn->mStaticFurniture[0];
        // The copy made above holds the same pointers and goes back at the end of the block, so
        // the interior gets its fixed pieces back.
        mIn->mStaticFurniture[0].Clear();
        cReportCapture capture;
        mIn->ResortFurniture();
        EXPECT_TRUE(capture.Has("poset != 0"));
        EXPECT_EQ(mIn->mDrawList.Size(), 3);
        EXPECT_EQ(DrawCounts().size(), 3u);
        mIn->mStaticFurniture[0] = statics;
    }

    // Positions repeat every 30 pieces, so many share a tile: entries 3 and 33 both land on (3,
    // 3). The draw list must still hold all 99 and the fixed pieces once each.
    while (mIn->mMovable[0].Size() < 99)
        Listed({mIn->mMovable[0].Size() % 6, mIn->mMovable[0].Size() % 5}, {1, 1});
    cReportCapture capture;
    mIn->ResortFurniture();
    EXPECT_EQ(mIn->mDrawList.Size(), mIn->mStaticFurniture[0].Size() + 99);
    counts = DrawCounts();
    EXPECT_EQ(int(counts.size()), mIn->mDrawList.Size());
}

TEST_F(InteriorDrawing, BackgroundsDrawInDepthOrder)
{
    // A reference to the interior's own list, so each change below acts on the interior itself.
    auto& backgrounds = mIn->mBackgrounds[0];
    ASSERT_EQ(backgrounds.Size(), 2);
    cStaticFurniture extra;
    backgrounds.PushBack(&extra);
    // Depths 3, 1, 2 in list order make the sort move all three entries, the last one to the
    // middle.
    backgrounds[0]->mDepth = 3;
    backgrounds[1]->mDepth = 1;
    extra.mDepth = 2;
    mIn->ResortFurniture();
    EXPECT_EQ(backgrounds[0]->mDepth, 1);
    EXPECT_EQ(backgrounds[1]->mDepth, 2);
    EXPECT_EQ(backgrounds[2]->mDepth, 3);
    EXPECT_EQ(backgrounds[1], &extra);
    // Taken out again: the pool never owned it.
    std::vector<cStaticFurniture*> own;
    for (int i = 0; i < backgrounds.Size(); ++i)
        if (backgrounds[size_t(i)] != &extra)
            own.push_back(backgrounds[size_t(i)]);
    // The list is rebuilt without the local piece before the test ends, because the interior is
    // destroyed later, in TearDown, when that object no longer exists.
    backgrounds.Clear();
    for (cStaticFurniture* p : own)
        backgrounds.PushBack(p);
}

TEST_F(InteriorDrawing, ADoorVanishesExactlyWhileThePointerIsInsideIt)
{
    cStaticFurniture* door = Door();
    ASSERT_NE(door, nullptr);
    // The door's sprite starts at its tile's screen position less its centre offset.
    const sPoint lt{mIn->TileToScreen(door->mTile).x - door->mCenter.x, mIn->TileToScreen(door->mTile).y - door->mCenter.y};
    struct Case { sPoint at; bool shown; };
    // The edges are strict: offset 0 is outside on the left and at the top, 1 is inside, width - 1
    // is inside and width is outside. Shown cases follow hidden ones, so the door must also come
    // back.
    const Case cases[] = {{{lt.x + 1, lt.y + 1}, false}, {{lt.x, lt.y + 5}, true}, {{lt.x + 5, lt.y}, true},
                          {{lt.x + door->mSprite->mWidth - 1, lt.y + 5}, false}, {{lt.x + door->mSprite->mWidth, lt.y + 5}, true}};
    for (const Case& c : cases) {
        mIn->OnMouseMove(0, uiPackPoint(c.at.x, c.at.y));
        mIn->Draw();
        EXPECT_EQ(door->mIsShown, c.shown) << c.at.x << "," << c.at.y;
    }
}

TEST_F(InteriorDrawing, WhileATypeIsDraggedSquaresShowOnFreeTilesAndNothingIsHighlighted)
{
    cDynamicFurniture* chair = Add(ARMCHAIR, {3, 3});
    const sPoint on = mIn->TileCenterToScreen({3, 3});
    mIn->OnMouseMove(0, uiPackPoint(on.x, on.y));
    {
        cDrawRecorder rec;
        mIn->Draw();
        ASSERT_FALSE(rec.SpritesOf(chair->Anim(0).Sprite()).empty());
        // With nothing dragged, the piece under the pointer is drawn in the colour style and no
        // square outlines appear.
        EXPECT_EQ(rec.SpritesOf(chair->Anim(0).Sprite())[0].mMaterial, ANIM_STYLE_COLOR);
        EXPECT_TRUE(rec.Lines().empty());
    }
    // The pointer stays where it was, so the lost highlight is due to the dragged type alone.
    mIn->SetDragged(ARMCHAIR, false);
    cDrawRecorder rec;
    mIn->Draw();
    EXPECT_NE(rec.SpritesOf(chair->Anim(0).Sprite())[0].mMaterial, ANIM_STYLE_COLOR);
    size_t squares = 0;
    for (const char* name : {"FurnitureSquare_Bad", "FurnitureSquare_None", "FurnitureSquare_Good"})
        squares += rec.SpritesOf(getAnimation(name)->Sprite()).size();
    // 30 tiles less the door, the radiator, the blocked one and the chair.
    EXPECT_EQ(squares, 26u);
    // Each square is outlined by four lines, 104 in all.
    EXPECT_EQ(rec.Lines().size(), 4u * 26u);
}

TEST_F(InteriorPlacing, InterfaceEventsSetTheDraggedTypeAndResortWithoutConsuming)
{
    cInterfaceEvent drag(INTERIOR_FLOOR_EVENT_DRAG);
    drag.mPayload[0] = 1;
    drag.mPayload[1] = SOFA;
    EXPECT_FALSE(mIn->OnEvent(&drag));
    EXPECT_EQ(mIn->mDraggedType, SOFA);
    EXPECT_TRUE(mIn->mIsPending);
    // Put in the list directly, the chair can reach the draw list only through the resort event.
    cDynamicFurniture* chair = Listed({2, 3}, {1, 1});
    cInterfaceEvent resort(INTERIOR_FLOOR_EVENT_RESORT);
    EXPECT_FALSE(mIn->OnEvent(&resort));
    bool listed = false;
    for (int i = 0; i < mIn->mDrawList.Size(); ++i)
        listed = listed || mIn->mDrawList[size_t(i)] == chair;
    EXPECT_TRUE(listed);
    // The same event twice is reported.
    cReportCapture capture;
    mIn->OnEvent(&resort);
    EXPECT_TRUE(capture.Has("event->mId < 0xffffffff && event->mId != mLastEventId"));
}

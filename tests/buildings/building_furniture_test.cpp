// The pieces that stand in a building: the per-floor lists, who deletes the pieces, and the
// memento the building pop-up undoes with.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_fixture.h"
#include "buildings/buildingfurniture.h"
#include "buildings/client.h"
#include "buildings/furniture.h"
#include "support/report_capture.h"

namespace {

// A piece that counts how many of its kind are alive.
class cCountedPiece : public cDynamicFurniture {
public:
    // Each constructed piece adds one to the shared count and each destroyed one takes one away.
    // The destructor overrides a virtual one, so a delete through a cDynamicFurniture pointer is
    // counted too.
    explicit cCountedPiece(int id) : cDynamicFurniture(id) { ++sAlive; }
    ~cCountedPiece() override { --sAlive; }
    static int sAlive;
};
// Shared by all tests here, so a piece left alive by one test would also upset the counts of the
// next.
int cCountedPiece::sAlive = 0;

class BuildingFurnitureLists : public ::testing::Test {
protected:
    // Runs after the test body has returned, when the local lists are already destroyed. Pieces
    // still in a list at that point must have been deleted by the list's destructor, or the count
    // stays above 0.
    void TearDown() override { EXPECT_EQ(cCountedPiece::sAlive, 0); }
};

// The index is the place among pieces of the same id, from 0. Floor 0 holds ids 5, 5, 7, 5, so c
// is the third 5 and gets 2, while the 7 is skipped in that count and gets 0 itself.
TEST_F(BuildingFurnitureLists, IndexOfTypeCountsThePiecesOfItsIdOnItsFloor)
{
    cBuildingFurniture lists;
    cCountedPiece* a = new cCountedPiece(5);
    cCountedPiece* b = new cCountedPiece(5);
    cCountedPiece* seven = new cCountedPiece(7);
    cCountedPiece* c = new cCountedPiece(5);
    cCountedPiece* upstairs = new cCountedPiece(5);
    for (cCountedPiece* p : {a, b, seven, c})
        lists.Add(0, p);
    lists.Add(1, upstairs);
    EXPECT_EQ(lists.GetIndexOfType(0, c), 2);
    EXPECT_EQ(lists.GetIndexOfType(0, a), 0);
    EXPECT_EQ(lists.GetIndexOfType(0, seven), 0);
    // The piece has id 5 as well, but it stands on floor 1, so looking for it on floor 0 gives -1.
    EXPECT_EQ(lists.GetIndexOfType(0, upstairs), -1);
    EXPECT_EQ(lists.GetIndexOfType(1, upstairs), 0);
    EXPECT_EQ(lists.GetCount(0), 4);
    // Get goes by plain position whatever the id: a, b, seven puts seven at 2.
    EXPECT_EQ(lists.Get(0, 2), seven);
}

TEST_F(BuildingFurnitureLists, RemoveTypeKeepsTheOrderAndHandsThePiecesOver)
{
    cBuildingFurniture lists;
    cCountedPiece* seven = new cCountedPiece(7);
    cCountedPiece* nine = new cCountedPiece(9);
    lists.Add(0, new cCountedPiece(5));
    lists.Add(0, seven);
    lists.Add(0, new cCountedPiece(5));
    lists.Add(0, nine);
    lists.Add(1, new cCountedPiece(5));
    // One call covers both floors: two pieces of id 5 leave floor 0 and one leaves floor 1, which
    // makes 3.
    std::vector<cDynamicFurniture*> removed = lists.RemoveType(5);
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(lists.GetCount(0), 2);
    EXPECT_EQ(lists.Get(0, 0), seven);
    EXPECT_EQ(lists.Get(0, 1), nine);
    EXPECT_EQ(lists.GetCount(1), 0);
    // Nothing has been deleted yet. The caller owns the returned pieces from here on and must
    // delete them; the lists delete only the 7 and the 9.
    EXPECT_EQ(cCountedPiece::sAlive, 5);
    for (cDynamicFurniture* p : removed)
        delete p;
}

TEST_F(BuildingFurnitureLists, KeepOnlyDeletesTheOthers)
{
    cBuildingFurniture lists;
    std::vector<cDynamicFurniture*> pieces;
    for (int id : {1, 2, 3, 4})
        pieces.push_back(new cCountedPiece(id));
    for (cDynamicFurniture* p : pieces)
        lists.Add(0, p);
    // Named in the opposite order to the list, to show that the kept pieces stay in list order
    // (ids 2, 4) and not in the order of this array.
    cDynamicFurniture* keep[] = {pieces[3], pieces[1]};
    lists.KeepOnly(0, keep, 2);
    EXPECT_EQ(cCountedPiece::sAlive, 2);
    ASSERT_EQ(lists.GetCount(0), 2);
    EXPECT_EQ(lists.Get(0, 0), pieces[1]);
    EXPECT_EQ(lists.Get(0, 1), pieces[3]);
    // A null array with count 0 keeps nothing and deletes the last two pieces, so the pointers in
    // pieces must not be followed after this line.
    lists.KeepOnly(0, nullptr, 0);
    EXPECT_EQ(lists.GetCount(0), 0);
}

TEST_F(BuildingFurnitureLists, BadArgumentsAreReported)
{
    cBuildingFurniture lists;
    cReportCapture capture;
    // The piece is checked before the floor: floor 2 with a null piece reports only the null
    // piece. Get then finds floor 0 still empty, reports the index and answers null.
    lists.Add(0, nullptr);
    lists.Add(2, nullptr);
    EXPECT_EQ(lists.Get(0, 0), nullptr);
    EXPECT_TRUE(lists.RemoveType(31).empty());
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"furniture != 0", "furniture != 0",
                                                         "index < mFurniture[ flr ].size()",
                                                         "isFurnitureDBG( furniture )"}));
    capture.Clear();
    // A bad floor is reported and counted as holding 0 pieces, so a loop over that count would not
    // run.
    EXPECT_EQ(lists.GetCount(2), 0);
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"flr >= 0 && flr < FLOOR_MAX"});
    capture.Clear();
    // The constructor itself checks the id, and 0 is not a valid one. The piece is of the plain
    // base type, so sAlive is not touched.
    cDynamicFurniture bad(0);
    EXPECT_EQ(capture.Exprs(), std::vector<std::string>{"isFurnitureDBG( furniture )"});
}

class BuildingPieces : public cBuildingTest {
protected:
    void TearDown() override { EXPECT_EQ(cCountedPiece::sAlive, 0); }

    // A piece placed in the building, as the pop-up places it.
    static cCountedPiece* Place(cBuilding& b, int floor, int id, sPoint tile, int orientation)
    {
        // The building owns the piece once AddFurnitureObject has accepted it, so callers of Place
        // must not delete what it returns.
        cCountedPiece* piece = new cCountedPiece(id);
        piece->mTile = tile;
        piece->SetOrientation(orientation);
        // The building keeps two records: the table of ids and ranks, filled here with rank 1, and
        // the per-floor lists of objects, filled by the next call. A placed piece needs both.
        b.AddFurniture(id, 1);
        EXPECT_TRUE(b.AddFurnitureObject(piece, floor));
        return piece;
    }
};

TEST_F(BuildingPieces, ADepartingClientsPiecesAreDeleted)
{
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_UPGRADE_3);
    cClient client(1, "Icon");
    client.mBuilding = &b;
    b.SetClientOwner(&client);
    Place(b, 0, 3, {1, 1}, 0);
    Place(b, 1, 22, {2, 2}, 1);
    EXPECT_EQ(cCountedPiece::sAlive, 2);
    // Releasing the client deletes the pieces on both floors, but the lists themselves stay, so
    // mFurniture can still be asked for its counts.
    b.ReleaseClient();
    EXPECT_EQ(cCountedPiece::sAlive, 0);
    EXPECT_EQ(b.mFurniture->GetCount(0) + b.mFurniture->GetCount(1), 0);
}

TEST_F(BuildingPieces, ADeletedBuildingDeletesItsPieces)
{
    // Held by pointer so that the test can destroy the building midway and check the count itself.
    auto b = std::make_unique<cBuilding>();
    AttachWindow(*b);
    Build(*b, TYPE_UPGRADE_2);
    Place(*b, 0, 3, {1, 1}, 0);
    Place(*b, 0, 3, {2, 1}, 0);
    EXPECT_EQ(b->GetFurnitureIndexOfType(0, b->mFurniture->Get(0, 1)), 1);
    b.reset();
    EXPECT_EQ(cCountedPiece::sAlive, 0);
}

// A littered plot that was never built has no lists; its reset leaves them alone.
TEST_F(BuildingPieces, ANeverBuiltLitteredPlotResetsQuietly)
{
    // Build is not called, so mFurniture stays null throughout this test.
    cBuilding b(2, 30);
    AttachWindow(b);
    b.mIsGarbage = 1;
    b.Reset();
    EXPECT_FALSE(b.mIsGarbage);
    EXPECT_EQ(b.mFurniture, nullptr);
    cReportCapture capture;
    // The piece lives on the stack, which works only because the building refuses it: false means
    // that the caller still owns it.
    cCountedPiece piece(4);
    EXPECT_FALSE(b.AddFurnitureObject(&piece, 0));
    EXPECT_EQ(b.GetFurnitureIndexOfType(0, &piece), -1);
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"mFurniture != 0", "cBuilding::mFurniture != 0"}));
}

TEST_F(BuildingPieces, TheMementoUndoesServicesFurnitureAndPieces)
{
    cBuilding b;
    AttachWindow(b);
    Build(b, TYPE_UPGRADE_3);
    b.SetService(1, 2);
    b.SetService(PROVIDER_UPGRADE, 11);
    std::vector<cCountedPiece*> floor0;
    // Ids run through 1 to 30, tiles fill rows of ten and orientations cycle through 0 to 3. For i
    // = 57 that is id 28, tile {7, 5}, orientation 1, so a mix-up between pieces shows in the
    // checks below.
    for (int i = 0; i < 120; ++i)
        floor0.push_back(Place(b, 0, 1 + i % 30, {i % 10, i / 10}, i % 4));
    cCountedPiece* upstairs = Place(b, 1, 7, {3, 4}, 2);
    // Place gave rank 1, so a 3 on the first piece of id 7 makes the rank table differ from its
    // default before it is saved.
    b.SetFurnitureRank(0, 7, 3);
    b.mFurnitureRent = 40;
    b.mUpgradeRent = 15;
    std::unique_ptr<sBuildingMemento> memento = b.CreateMemento();
    ASSERT_EQ(memento->mPieces[0].size(), 120u);

    // What the player then tries in the pop-up.
    b.SetService(1, 3);
    b.SetService(PROVIDER_UPGRADE, 12);
    b.AddUpgradeService(12);
    floor0[5]->mTile = {9, 9};
    floor0[5]->SetOrientation(3);
    floor0[6]->mIsPlaced = false;
    upstairs->SetOrientation(0);
    Place(b, 0, 8, {0, 0}, 1);
    Place(b, 1, 9, {0, 0}, 1);
    b.SetFurnitureRank(0, 7, 1);
    b.mFurnitureRent = 90;
    b.mUpgradeRent = 25;
    // 120 downstairs, one upstairs and the two just tried make 123. Restoring deletes those two,
    // which leaves 121.
    EXPECT_EQ(cCountedPiece::sAlive, 123);

    b.RestoreMemento(*memento);
    EXPECT_EQ(cCountedPiece::sAlive, 121);
    EXPECT_EQ(b.GetService(1), 2);
    EXPECT_EQ(b.GetService(PROVIDER_UPGRADE), 11);
    EXPECT_EQ(b.mUpgradeServicesAmount, 0);
    EXPECT_EQ(b.mFurnitureRent, 40);
    EXPECT_EQ(b.mUpgradeRent, 15);
    EXPECT_EQ(std::vector<int>(b.mFurnitureIds, b.mFurnitureIds + BUILDING_FURNITURE_MAX),
              std::vector<int>(memento->mFurnitureIds, memento->mFurnitureIds + BUILDING_FURNITURE_MAX));
    EXPECT_EQ(std::vector<int>(b.mFurnitureRanks, b.mFurnitureRanks + BUILDING_FURNITURE_MAX),
              std::vector<int>(memento->mFurnitureRanks, memento->mFurnitureRanks + BUILDING_FURNITURE_MAX));
    ASSERT_EQ(b.mFurniture->GetCount(0), 120);
    for (int i = 0; i < 120; ++i) {
        const cDynamicFurniture* p = b.mFurniture->Get(0, i);
        // The same objects must come back in the same order, not copies. Piece 5, moved to {9, 9}
        // and turned to 3, returns to {5, 0} and orientation 1; piece 6 is placed again.
        ASSERT_EQ(p, floor0[size_t(i)]) << i;
        EXPECT_EQ(p->mTile, (sPoint{i % 10, i / 10})) << i;
        EXPECT_EQ(p->mOrientation, i % 4) << i;
        EXPECT_TRUE(p->mIsPlaced) << i;
    }
    ASSERT_EQ(b.mFurniture->GetCount(1), 1);
    EXPECT_EQ(b.mFurniture->Get(1, 0), upstairs);
    EXPECT_EQ(upstairs->mOrientation, 2);
}

} // namespace

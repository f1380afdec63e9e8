// The building pop-up in a running level: the fly-in, dragging and placing services and furniture,
// lifting and turning pieces, the drain, Exit's undo and Rent.

#include "level/orders_fixture.h"
#include "level/popup_moves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "buildings/furniture.h"
#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "buildings/buildingfurniture.h"
#include "gui/hud/heartsbar.h"
#include "map/mapsmanager.h"
#include "tables/balance.h"
#include "support/file_text.h"
#include "support/scoped_env.h"
#include "gui/hud/servicepanel.h"
#include "level/tutorial.h"
#include "player/playerprofile.h"
#include "support/event_recorder.h"
#include "support/sound_recorder.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

namespace {

cPlayerServices& stock()
{
    return gb_CurPlayerProfile.GetPlayerServices();
}

} // namespace

// The first house type whose providers each offer two services with hearts.
constexpr int SERVICES_HOUSE = 3;
// The first with two floors.
constexpr int TWO_FLOORS_HOUSE = 5;

class PopUpBase : public OrdersFixture {
protected:
    void SetUp() override
    {
        OrdersFixture::SetUp();
        // The start-up's market figures, which the harness does not read.
        gCostDecrease = float(GetBalanceInt("market", "costDecrease")) / 100.0f;
        mMoves.emplace(mGame, [this](int n) { Step(n); });
    }
    // A finished house with its key shown, the stock holding n of every service and piece.
    cBuilding* KeyHouse(int type = ORDERS_HOUSE, int n = 3)
    {
        cBuilding* b = House(type);
        if (!b)
            return nullptr;
        b->ShowKey(true);
        stock().Clear();
        for (int s = 1; s < SERVICE_MAX; ++s)
            stock().AddService(n, s);
        for (int f = 1; f <= FURNITURE_MAX; ++f)
            stock().AddFurniture(n, f);
        return b;
    }
    // Opens the house's pop-up at its key sign and waits for the fly-in.
    bool OpenAt(cBuilding* b)
    {
        mMoves->ClickKeySign(b);
        return mMoves->WaitFlyIn();
    }
    UIBuildingPopUp& PopUp() { return mMoves->PopUp(); }
    // The first service 1..9 the house type takes, with a region on the current floor.
    int PlaceableService()
    {
        for (int s = 1; s <= 9; ++s)
            if (mMoves->Button(s, 0) && mMoves->RegionPoint(s))
                return s;
        return 0;
    }
    // The first furniture type the panel offers with a free tile.
    int PlaceableFurniture()
    {
        for (int f = 1; f <= FURNITURE_MAX; ++f)
            if (mMoves->Button(0, f) && mMoves->FreePoint(f))
                return f;
        return 0;
    }

    std::optional<cPopUpMoves> mMoves;
};

class PopUpServices : public PopUpBase {
protected:
    // Two services of one provider, both with a region in the house: first and second.
    bool TwoOfOneProvider(int& provider, int& first, int& second)
    {
        for (provider = 1; provider <= 3; ++provider) {
            std::vector<int> found;
            for (int k = 0; k < getProviderServicesCount(provider); ++k) {
                const int s = getProviderService(provider, k);
                if (s <= 9 && mMoves->Button(s, 0) && mMoves->RegionPoint(s))
                    found.push_back(s);
            }
            if (found.size() >= 2) {
                first = found[0];
                second = found[1];
                return true;
            }
        }
        return false;
    }
    static std::vector<bool> Shown(UIInterior& in, int service)
    {
        std::vector<bool> out;
        for (int flr = 0; flr < in.mFloorCount; ++flr)
            for (int i = 0; i < in.mStaticFurniture[flr].Size(); ++i)
                if (in.mStaticFurniture[flr][size_t(i)]->mService == service)
                    out.push_back(in.mStaticFurniture[flr][size_t(i)]->mIsShown);
        return out;
    }
};

class PopUpFurniture : public PopUpServices {
protected:
    // A free tile of the current floor where the type's footprint has the rank.
    std::optional<sPoint> TileOfRank(int furniture, int rank, const std::set<std::pair<int, int>>& skip = {})
    {
        UIInterior* in = mMoves->Interior();
        const cDynamicFurniture* proto = findFurniturePrototype(furniture);
        if (!in || !proto || !in->mTileEngine[in->mCurFloor])
            return std::nullopt;
        const cTileEngine& engine = *in->mTileEngine[in->mCurFloor];
        for (int y = 0; y < engine.mSize.y; ++y)
            for (int x = 0; x < engine.mSize.x; ++x)
                if (!skip.count({x, y}) && in->IsFurnitureAreaFree(proto, {x, y}) &&
                    in->CanPlaceFurniture(proto, {x, y}) == rank &&
                    in->GetZoneAtPoint(in->TileCenterToScreen({x, y}), getFurnitureZone(furniture)) == rank)
                    return sPoint{x, y};
        return std::nullopt;
    }
    sPoint ScreenOf(const sPoint& tile) { return mMoves->Interior()->TileCenterToScreen(tile); }
    // A type the panel offers with free tiles of both ranks.
    int TypeWithRanks(int a, int b)
    {
        for (int f = 1; f <= FURNITURE_MAX; ++f)
            if (mMoves->Button(0, f) && TileOfRank(f, a) && TileOfRank(f, b))
                return f;
        return 0;
    }
    cDynamicFurniture* LastPiece()
    {
        UIInterior* in = mMoves->Interior();
        const auto& list = in->mMovable[in->mCurFloor];
        return list.Size() ? list[size_t(list.Size() - 1)] : nullptr;
    }
};

class PopUpDrain : public PopUpFurniture {
protected:
    cBuilding* OpenPlaced(int mode)
    {
        gb_CurPlayerProfile.SetMode(mode);
        cBuilding* b = KeyHouse();
        if (!b || !OpenAt(b))
            return nullptr;
        const int furniture = PlaceableFurniture();
        if (!furniture || !mMoves->Place(0, furniture))
            return nullptr;
        return b;
    }
};

class BuildingPopUp : public PopUpDrain {};

// Opening: input is ignored while the pad flies in for 600 ms, then event 15 comes once.
TEST_F(BuildingPopUp, FlyInIgnoresInputAndEndsWithOneEvent)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    cEventRecorder events;
    PopUp().Attach(&events);
    mMoves->ClickKeySign(b);
    ASSERT_EQ(PopUp().mFlyState, UIBuildingPopUp::FLY_IN);
    ASSERT_FALSE(PopUp().mIsOpen);
    const int service = 1;
    int steps = 0;
    while (!PopUp().mIsOpen && steps < 100) {
        // A pick during the flight changes nothing, and the flight is not over yet.
        EXPECT_FALSE(mMoves->Pick(service, 0));
        const std::vector<int> flying = events.Kinds(sRecordedEvent::INTERFACE);
        EXPECT_EQ(std::count(flying.begin(), flying.end(), int(IE_POPUP_FLY_IN_DONE)), 0) << steps;
        Step();
        ++steps;
    }
    EXPECT_EQ(steps * LEVEL_STEP_MS, 600);
    EXPECT_EQ(PopUp().mFlyState, UIBuildingPopUp::FLY_OPEN);
    Step(10);
    const std::vector<int> kinds = events.Kinds(sRecordedEvent::INTERFACE);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), int(IE_POPUP_FLY_IN_DONE)), 1);
    PopUp().Detach(&events);
}

// The whole rent from the key sign: items placed until the bar reaches the threshold, then
// "Rent" gives the house to the client and closes; a later Exit undoes nothing.
TEST_F(BuildingPopUp, RentKeepsEveryPlacement)
{
    cBuilding* b = KeyHouse(ORDERS_HOUSE, 5);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(mMoves->RentThroughPopUp(b));
    EXPECT_FALSE(PopUp().mIsOpen);
    EXPECT_EQ(PopUp().mFlyState, UIBuildingPopUp::FLY_NONE);
    EXPECT_NE(b->mClientOwner, nullptr);
    const int rent = b->mFurnitureRent;
    EXPECT_GE(float(rent), HEARTS_BAR_RENT_FILL * float(getBuildingCostMax(b->GetType())) - 1.0f);
    std::array<int, BUILDING_FURNITURE_MAX> ids{};
    std::copy(std::begin(b->mFurnitureIds), std::end(b->mFurnitureIds), ids.begin());
    mMoves->Exit();
    EXPECT_EQ(b->mFurnitureRent, rent);
    EXPECT_TRUE(std::equal(ids.begin(), ids.end(), b->mFurnitureIds));
}

// ---- Services ----

// Over its region the dragged service shows as a ghost in place of the installed one; off the
// region again everything is as it was, and nothing was taken or installed.
TEST_F(BuildingPopUp, DragOverItsRegionAndOutChangesNothing)
{
    cBuilding* b = KeyHouse(SERVICES_HOUSE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    int provider = 0, installed = 0, dragged = 0;
    ASSERT_TRUE(TwoOfOneProvider(provider, installed, dragged));
    // The house already has one of the provider's services: reopen on it.
    mMoves->Exit();
    b->SetService(provider, installed);
    ASSERT_TRUE(OpenAt(b));
    UIInterior& in = *mMoves->Interior();
    ASSERT_FALSE(Shown(in, installed).empty());
    ASSERT_FALSE(Shown(in, dragged).empty());
    const sPlayerServicesMemento before = *stock().CreateMemento();
    const std::unique_ptr<sBuildingMemento> kept = b->CreateMemento();

    ASSERT_TRUE(mMoves->Pick(dragged, 0));
    mMoves->MoveTo(*mMoves->RegionPoint(dragged));
    EXPECT_TRUE(PopUp().mPreviewShown);
    EXPECT_EQ(PopUp().mPreviewDisplaced, installed);
    for (bool shown : Shown(in, installed))
        EXPECT_FALSE(shown);
    for (bool shown : Shown(in, dragged))
        EXPECT_TRUE(shown);
    mMoves->MoveTo({POPUP_CENTRE_X, 700});
    EXPECT_FALSE(PopUp().mPreviewShown);
    for (bool shown : Shown(in, installed))
        EXPECT_TRUE(shown);
    for (bool shown : Shown(in, dragged))
        EXPECT_FALSE(shown);
    EXPECT_TRUE(std::equal(std::begin(b->mServices), std::end(b->mServices), kept->mServices));
    EXPECT_EQ(b->mUpgradeServicesAmount, 0);
    EXPECT_EQ(b->mFurnitureRent, kept->mFurnitureRent);
    const sPlayerServicesMemento after = *stock().CreateMemento();
    EXPECT_TRUE(std::equal(std::begin(after.mServices), std::end(after.mServices), before.mServices));
}

// A service placed over another of its provider replaces it; the provider's other buttons come
// back unless none is left of them, the placed one is locked.
TEST_F(BuildingPopUp, PlacingOverAnotherReplacesItAndUnlocksTheOthers)
{
    cBuilding* b = KeyHouse(SERVICES_HOUSE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    int provider = 0, first = 0, second = 0;
    ASSERT_TRUE(TwoOfOneProvider(provider, first, second));
    mMoves->Exit();
    stock().SetService(first, 2);
    stock().SetService(second, 1);
    ASSERT_TRUE(OpenAt(b));
    ASSERT_TRUE(mMoves->Place(first, 0));
    EXPECT_EQ(b->GetService(provider), first);
    EXPECT_EQ(mMoves->Button(first, 0)->mState, UI_STATE_IGNORE);
    EXPECT_EQ(mMoves->Button(second, 0)->mState, UI_STATE_NORMAL);

    ASSERT_TRUE(mMoves->Place(second, 0));
    EXPECT_EQ(b->GetService(provider), second);
    EXPECT_EQ(stock().GetService(first), 1);
    EXPECT_EQ(stock().GetService(second), 0);
    const UIServiceButton* one = mMoves->Button(first, 0);
    const UIServiceButton* two = mMoves->Button(second, 0);
    EXPECT_EQ(one->mState, UI_STATE_NORMAL);
    EXPECT_EQ(one->mLocked, 0);
    EXPECT_EQ(one->mCount, 1);
    EXPECT_EQ(two->mState, UI_STATE_IGNORE);
    EXPECT_EQ(two->mCount, 0);
    // Both went into the queue of the next work.
    EXPECT_EQ(b->mUpgradeServicesAmount, 2);

    // The first placed over the second once more: the second, with none left, stays locked.
    ASSERT_TRUE(mMoves->Place(first, 0));
    EXPECT_EQ(b->GetService(provider), first);
    EXPECT_EQ(stock().GetService(first), 0);
    EXPECT_EQ(one->mState, UI_STATE_IGNORE);
    EXPECT_EQ(two->mCount, 0);
    EXPECT_EQ(two->mLocked, 1);
    EXPECT_EQ(two->mState, UI_STATE_IGNORE);
}

// ---- Furniture ----

// Every earlier piece of a group costs the next one the group's rolled delta.
TEST_F(BuildingPopUp, TwoPiecesOfOneGroupGiveFewerHeartsByTheDelta)
{
    cBuilding* b = KeyHouse(SERVICES_HOUSE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    int furniture = 0;
    for (int f = 1; f <= FURNITURE_MAX && !furniture; ++f)
        if (mMoves->Button(0, f) && getFurnitureHearts(b->GetType(), f) >= 2 && TileOfRank(f, POPUP_RANK_NONE))
            furniture = f;
    ASSERT_NE(furniture, 0);
    const int group = getFurnitureGroup(furniture);
    ASSERT_LT(size_t(group), PopUp().mFurnitureGroupDeltas.size());
    // The roll of this opening, made one so that it shows.
    PopUp().mFurnitureGroupDeltas[size_t(group)] = 1;
    const int value = GetFurnitureManager().GetFurnitureParam(b->GetType(), furniture);
    ASSERT_GT(value, 0);
    std::vector<int> gains;
    for (int n = 0; n < 2; ++n) {
        const std::optional<sPoint> tile = TileOfRank(furniture, POPUP_RANK_NONE);
        ASSERT_TRUE(tile);
        const int before = b->mFurnitureRent;
        ASSERT_TRUE(mMoves->PlaceAt(0, furniture, ScreenOf(*tile)));
        gains.push_back((b->mFurnitureRent - before) / value);
    }
    const int hearts = getFurnitureHearts(b->GetType(), furniture);
    EXPECT_EQ(gains, (std::vector<int>{hearts, hearts - 1}));
    EXPECT_EQ(b->CountFurnitureInGroup(group), 2);
    // The button shows what a third would give.
    EXPECT_EQ(mMoves->Button(0, furniture)->mHearts, hearts - 2);
}

// Lifted from a good zone and put down in a bad one: twice the rent value less, shown as -2.
TEST_F(BuildingPopUp, LiftFromGoodToBadZoneCostsTwoRanks)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    const int furniture = TypeWithRanks(POPUP_RANK_GOOD, POPUP_RANK_BAD);
    ASSERT_NE(furniture, 0) << "no piece with both a good and a bad zone";
    ASSERT_TRUE(mMoves->PlaceAt(0, furniture, ScreenOf(*TileOfRank(furniture, POPUP_RANK_GOOD))));
    cDynamicFurniture* piece = LastPiece();
    ASSERT_NE(piece, nullptr);
    const int rent = b->mFurnitureRent;
    const sPoint bad = *TileOfRank(furniture, POPUP_RANK_BAD);
    for (cFxFlyingHeartsAmount* fx : PopUp().mFlyingAmounts)
        fx->mIsActive = 0;
    mMoves->LiftAndDrop(piece, ScreenOf(bad));
    EXPECT_EQ(PopUp().mLifted, nullptr);
    EXPECT_EQ(piece->mTile, bad);
    const int value = GetFurnitureManager().GetFurnitureParam(b->GetType(), furniture);
    EXPECT_EQ(b->mFurnitureRent, rent - 2 * value);
    EXPECT_EQ(b->mFurnitureRanks[0], POPUP_RANK_BAD);
    EXPECT_STREQ(PopUp().mFlyingAmounts[0]->mText, "-2");
    EXPECT_EQ(PopUp().mLiftRank, -1);
}

// A piece boxed in by its neighbours finds only its own footprint to turn in: it keeps its tile,
// rank and rent, and the turn is still heard.
TEST_F(BuildingPopUp, ARotationWithNoRoomKeepsThePiece)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    int furniture = 0;
    for (int f = 1; f <= FURNITURE_MAX && !furniture; ++f) {
        const cDynamicFurniture* proto = findFurniturePrototype(f);
        if (mMoves->Button(0, f) && proto && proto->mCanRotate && proto->mSizeOdd != proto->mSizeEven &&
            mMoves->FreePoint(f))
            furniture = f;
    }
    ASSERT_NE(furniture, 0) << "no turning piece of unequal sides";
    ASSERT_TRUE(mMoves->Place(0, furniture));
    cDynamicFurniture* piece = LastPiece();
    ASSERT_NE(piece, nullptr);
    UIInterior& in = *mMoves->Interior();
    cTileEngine& engine = *in.mTileEngine[in.mCurFloor];
    // Every tile is taken: only the piece's own footprint is free while it turns.
    engine.SetArea({0, 0}, engine.mSize, 1);
    const sPoint tile = piece->mTile, size = piece->mSize;
    const int rank = b->mFurnitureRanks[0], rent = b->mFurnitureRent;
    cSoundRecorder sounds;
    PopUp().RotateFurniture(piece, ScreenOf(piece->mTile));
    EXPECT_EQ(piece->mTile, tile);
    EXPECT_EQ(piece->mSize, size);
    EXPECT_EQ(b->mFurnitureRanks[0], rank);
    EXPECT_EQ(b->mFurnitureRent, rent);
    EXPECT_EQ(sounds.Count("furniture_rotate"), 1u);
}

// The placing and turning sounds play for points up to x 1024 and are silent right of it.
TEST_F(BuildingPopUp, SoundsAreSilentRightOfTheScreen)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    const int furniture = PlaceableFurniture();
    ASSERT_NE(furniture, 0);
    struct sCase {
        int mShift;
        size_t mHeard;
    };
    for (const sCase& c : {sCase{0, 1}, sCase{-760, 0}}) {
        UIInterior& in = *mMoves->Interior();
        in.mScroll.x = c.mShift;
        const std::optional<sPoint> p = mMoves->FreePoint(furniture);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->x > POPUP_SOUND_X_MAX, c.mHeard == 0) << c.mShift;
        cSoundRecorder sounds;
        ASSERT_TRUE(mMoves->PlaceAt(0, furniture, *p)) << c.mShift;
        PopUp().RotateFurniture(LastPiece(), *p);
        EXPECT_EQ(sounds.Count("furniture_set"), c.mHeard) << c.mShift;
        EXPECT_EQ(sounds.Count("furniture_rotate"), c.mHeard) << c.mShift;
    }
}

// ---- The drain ----

// In arcade mode the rent falls by the step's drain every update once something is placed,
// stands still before that and while a tutorial step shows, and stops at exactly 0.
TEST_F(BuildingPopUp, ArcadeRentFallsEveryUpdateAndStopsAtZero)
{
    gb_CurPlayerProfile.SetMode(GAME_MODE_ARCADE);
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    EXPECT_FALSE(PopUp().mDrainOn);
    const int placed = PlaceableFurniture();
    ASSERT_NE(placed, 0);
    // A rent from earlier furniture, which nothing drains until the first placement.
    b->mFurnitureRent = 1000;
    PopUp().mFurnitureRentValue = 1000.0f;
    Step(5);
    EXPECT_EQ(b->mFurnitureRent, 1000);
    EXPECT_FLOAT_EQ(PopUp().mFurnitureRentValue, 1000.0f);
    ASSERT_TRUE(mMoves->Place(0, placed));
    const float expected = float(getBuildingCostMax(b->GetType())) * gCostDecrease / 40.0f *
                           getMissionPopupMoneyDecreaseFactor(0, 0);
    ASSERT_GT(expected, 0.0f);
    EXPECT_FLOAT_EQ(PopUp().mDrainPerTick, expected);
    EXPECT_TRUE(PopUp().mDrainOn);
    // Not a whole number of steps: the last one would go below 0.
    b->mFurnitureRent = int(std::ceil(expected * 3.5f));
    PopUp().mFurnitureRentValue = float(b->mFurnitureRent);
    const float start = PopUp().mFurnitureRentValue;
    Step();
    EXPECT_FLOAT_EQ(PopUp().mFurnitureRentValue, start - expected);
    EXPECT_EQ(b->mFurnitureRent, int(std::lround(start - expected)));
    // A step of the tutorial holds it.
    gb_CurPlayerProfile.SetTipsOn(true);
    ASSERT_TRUE(mGame->mTutorial.ShowStep(5));
    Step(3);
    EXPECT_FLOAT_EQ(PopUp().mFurnitureRentValue, start - expected);
    mGame->mTutorial.HideStep();
    gb_CurPlayerProfile.SetTipsOn(false);
    Step(int(std::ceil(start / expected)) + 2);
    EXPECT_EQ(b->mFurnitureRent, 0);
    EXPECT_EQ(PopUp().mFurnitureRentValue, 0.0f);
}

TEST_F(BuildingPopUp, CasualRentNeverFalls)
{
    cBuilding* b = OpenPlaced(GAME_MODE_CASUAL);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(PopUp().mDrainOn);
    const int rent = b->mFurnitureRent;
    ASSERT_GT(rent, 0);
    Step(40);
    EXPECT_EQ(b->mFurnitureRent, rent);
}

// Over a full bar in arcade mode the panel takes nothing more until the fill is 1 or less.
TEST_F(BuildingPopUp, ThePanelIsDisabledAboveAFullBar)
{
    struct sCase {
        int mMode;
        float mFill;
        bool mDisabled;
    };
    for (const sCase& c : {sCase{GAME_MODE_ARCADE, 1.2f, true}, sCase{GAME_MODE_ARCADE, 1.0f, false},
                           sCase{GAME_MODE_CASUAL, 1.2f, false}}) {
        PopUp().mGameMode = c.mMode;
        if (!PopUp().mIsOpen) {
            cBuilding* b = OpenPlaced(c.mMode);
            ASSERT_NE(b, nullptr);
        }
        PopUp().mGameMode = c.mMode;
        PopUp().mDrainOn = false;
        cBuilding* b = PopUp().GetBuilding();
        b->mFurnitureRent = int(c.mFill * float(getBuildingCostMax(b->GetType())));
        Step();
        EXPECT_EQ(mMoves->Panel()->mDisabled != 0, c.mDisabled) << c.mMode << " " << c.mFill;
    }
}

// ---- Exit and Rent ----

// What Exit must give back, field by field.
struct sSnapshot {
    std::array<int, BUILDING_SERVICES_MAX> mServices{};
    std::array<int, BUILDING_FURNITURE_MAX> mIds{};
    std::array<int, BUILDING_FURNITURE_MAX> mRanks{};
    int mFurnitureRent = 0;
    int mUpgradeRent = 0;
    int mQueue = 0;
    int mPieces[FLOOR_MAX] = {};
    std::array<int, PLAYER_SERVICES_MAX> mStockServices{};
    std::array<int, PLAYER_FURNITURES_MAX> mStockFurniture{};

    static sSnapshot Of(const cBuilding& b)
    {
        sSnapshot s;
        std::copy(std::begin(b.mServices), std::end(b.mServices), s.mServices.begin());
        std::copy(std::begin(b.mFurnitureIds), std::end(b.mFurnitureIds), s.mIds.begin());
        std::copy(std::begin(b.mFurnitureRanks), std::end(b.mFurnitureRanks), s.mRanks.begin());
        s.mFurnitureRent = b.mFurnitureRent;
        s.mUpgradeRent = b.mUpgradeRent;
        s.mQueue = b.mUpgradeServicesAmount;
        for (int f = 0; f < FLOOR_MAX; ++f)
            s.mPieces[f] = b.mFurniture ? b.mFurniture->GetCount(f) : 0;
        const auto m = stock().CreateMemento();
        std::copy(std::begin(m->mServices), std::end(m->mServices), s.mStockServices.begin());
        std::copy(std::begin(m->mFurnitures), std::end(m->mFurnitures), s.mStockFurniture.begin());
        return s;
    }
};

void expectSame(const sSnapshot& a, const sSnapshot& b)
{
    EXPECT_EQ(a.mServices, b.mServices);
    EXPECT_EQ(a.mIds, b.mIds);
    EXPECT_EQ(a.mRanks, b.mRanks);
    EXPECT_EQ(a.mFurnitureRent, b.mFurnitureRent);
    EXPECT_EQ(a.mUpgradeRent, b.mUpgradeRent);
    EXPECT_EQ(a.mQueue, b.mQueue);
    for (int f = 0; f < FLOOR_MAX; ++f)
        EXPECT_EQ(a.mPieces[f], b.mPieces[f]) << f;
    EXPECT_EQ(a.mStockServices, b.mStockServices);
    EXPECT_EQ(a.mStockFurniture, b.mStockFurniture);
}

// Ten seeded random moves (placements, lifts, turns), then Exit: the building and the stock are
// as they were at the opening.
TEST_F(BuildingPopUp, ExitAfterRandomMovesRestoresEverything)
{
    for (uint32_t seed : {1u, 7u, 42u}) {
        cBuilding* b = PopUp().GetBuilding();
        if (!b) {
            b = KeyHouse();
            ASSERT_NE(b, nullptr);
        }
        // A service the house had before the opening.
        b->SetService(1, getProviderService(1, 0));
        ASSERT_TRUE(OpenAt(b)) << seed;
        const sSnapshot before = sSnapshot::Of(*b);
        cRandom random(seed);
        int moves = 0;
        for (int tries = 0; moves < 10 && tries < 100; ++tries) {
            cDynamicFurniture* piece = LastPiece();
            const int kind = piece ? random.Next(3) : 0;
            if (kind == 0) {
                const int service = random.Next(2) == 0 ? 1 + random.Next(9) : 0;
                const int furniture = service ? 0 : 1 + random.Next(FURNITURE_MAX);
                if (mMoves->Button(service, furniture) && cPopUpMoves::Stock(service, furniture) > 0 &&
                    mMoves->Place(service, furniture))
                    ++moves;
            } else if (kind == 1) {
                const std::optional<sPoint> to = mMoves->FreePoint(piece->mId);
                if (to) {
                    mMoves->LiftAndDrop(piece, *to);
                    ++moves;
                }
            } else {
                PopUp().RotateFurniture(piece, ScreenOf(piece->mTile));
                ++moves;
            }
        }
        ASSERT_EQ(moves, 10) << seed;
        ASSERT_NE(b->mFurnitureRent, before.mFurnitureRent) << seed;
        mMoves->Exit();
        EXPECT_FALSE(PopUp().mIsOpen);
        expectSame(sSnapshot::Of(*b), before);
        EXPECT_EQ(b->mUpgradeServicesAmount, 0) << seed;
        b->ShowKey(true);
    }
}

// Without a client Rent cannot give the house to anybody: it reports and the pop-up stays.
TEST_F(BuildingPopUp, RentWithoutAClientKeepsThePopUpOpen)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    mGame->OpenBuildingPopUp(b, {100, 100});
    ASSERT_TRUE(mMoves->WaitFlyIn());
    ASSERT_EQ(PopUp().GetClient(), nullptr);
    mMoves->Rent();
    EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{"UIBuildingPopUp::mClient != 0"});
    mReports.Clear();
    EXPECT_TRUE(PopUp().mIsOpen);
    EXPECT_EQ(b->mClientOwner, nullptr);
}

// The developer keys' write goes to a copy in the per-user folder when the data file cannot be
// written; the game goes on either way.
TEST_F(BuildingPopUp, AnUnwritableDataFileGoesToTheUserCopy)
{
    const std::string root = makeTempDir("deltas");
    cScopedEnv xdg("XDG_DATA_HOME", (root + "/xdg").c_str());
    // A folder that is a file: no write can succeed there, whoever runs the test.
    writeAll(root + "/blocked", "x");
    const std::string data = root + "/blocked/furniture.ini";
    cDynamicFurniture piece(1);
    piece.mTypesIni = data;
    piece.mCenterDelta[0] = {4, 5};
    const std::string written = saveFurnitureDeltas(&piece, "Chair");
    ASSERT_FALSE(written.empty());
    EXPECT_NE(written, data);
    EXPECT_EQ(written.rfind(root + "/xdg/", 0), 0u) << written;
    EXPECT_EQ(iniGetInt(written.c_str(), "Chair", "centerDeltaX0"), 4);
    EXPECT_EQ(iniGetInt(written.c_str(), "Chair", "centerDeltaY0"), 5);
    // The piece keeps reading its data file.
    EXPECT_EQ(piece.mTypesIni, data);
}

// The money shown follows the player's money events while the pop-up is open.
TEST_F(BuildingPopUp, TheMoneyFollowsThePlayer)
{
    cBuilding* b = KeyHouse();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenAt(b));
    EXPECT_EQ(PopUp().mMoney, Money());
    mGame->mPlayer->SpendMoney(250);
    EXPECT_EQ(PopUp().mMoney, Money());
    const UIWnd* text = PopUp().FindChild("PlayerMoney");
    ASSERT_NE(text, nullptr);
    const std::string digits = std::to_string(Money());
    EXPECT_EQ(std::u16string(text->mText), std::u16string(digits.begin(), digits.end()));
}

// A house of two floors: "Floor" switches between them with its sound, and each floor takes its
// own pieces; Exit takes them off both.
TEST_F(BuildingPopUp, FloorSwitchesAndExitClearsBothFloors)
{
    cBuilding* b = OwnPlot(ORDERS_HOUSE);
    ASSERT_NE(b, nullptr);
    FinishBuilding(b, TWO_FLOORS_HOUSE);
    b->mHasPower = b->mHasWater = 1;
    b->ShowKey(true);
    for (int f = 1; f <= FURNITURE_MAX; ++f)
        stock().SetFurniture(f, 2);
    ASSERT_TRUE(OpenAt(b));
    UIInterior& in = *mMoves->Interior();
    ASSERT_EQ(in.mFloorCount, 2);
    const sSnapshot before = sSnapshot::Of(*b);
    for (int floor : {0, 1}) {
        EXPECT_EQ(in.mCurFloor, floor);
        const int furniture = PlaceableFurniture();
        ASSERT_NE(furniture, 0) << floor;
        ASSERT_TRUE(mMoves->Place(0, furniture)) << floor;
        EXPECT_EQ(b->mFurniture->GetCount(floor), 1);
        cSoundRecorder sounds;
        mMoves->Floor();
        EXPECT_EQ(sounds.Count("floor"), 1u);
    }
    EXPECT_EQ(in.mCurFloor, 0);
    mMoves->Exit();
    expectSame(sSnapshot::Of(*b), before);
}

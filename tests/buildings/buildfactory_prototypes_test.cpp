// The prototypes on the shipped data after the loading stages: one planned building per type and
// mode owning its window, ground windows, and building windows copied from the prototypes with
// their garage cars and extra parts.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/buildfactory_anim.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "framework/animationmanager.h"
#include "map/mapobjectsmanager.h"
#include "shell/gameload.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"
#include "support/shipped_build.h"
#include "tables/resourcesmanager.h"
#include "tables/upgradesmanager.h"

namespace {

// Runs the real factory on shipped data and compares its prototypes and the windows made from them
// with the tables they come from. The suite loads the game stages once, so its tests share one
// factory, one set of prototypes and one game mode. A typical test makes a ground window, ties it
// to a new building, lets initBuildingWnd fill it from the prototype of the current mode, and then
// compares sprites, offsets and counts with the ground and building records. A test that changes
// the mode or frees the prototypes has to leave them usable for the next one.
constexpr int HOUSE1 = 1;
constexpr int WAREHOUSE = 10;
constexpr int BANK = 12;
constexpr int RESTAURANT = 13;
constexpr int POWER = 17;
constexpr int WATER = 18;

sPoint plus(const sPoint& a, const sPoint& b) { return {a.x + b.x, a.y + b.y}; }

// Loading is slow state shared by the suite: the prototypes live in the factory returned by
// GetBuildFactory, not in the fixture object. Tests may build as many plots as they like, but a
// change to the factory itself outlives the test that made it.
class ShippedPrototypes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A fatal failure inside Enter would otherwise only leave Enter; the wrapper also leaves
        // this function, so no stage runs without its data.
        ASSERT_NO_FATAL_FAILURE(sBuild.Enter());
        // Stages 1 to 3 build the prototypes; stage 4 gives the garage cars their kinds.
        for (int stage = 1; stage <= 4; ++stage)
            gameLoadStage(stage);
    }
    static void TearDownTestSuite()
    {
        sBuild.Leave();
    }
    // The mode selects which prototype initBuildingWnd copies. It is reset on both sides of a
    // test, so a casual test can't change what the next test, or a later suite in the same
    // program, reads.
    void SetUp() override { setBuildingsGameMode(GAME_MODE_ARCADE); }
    void TearDown() override { setBuildingsGameMode(GAME_MODE_ARCADE); }

    static cBuildFactory& Factory() { return GetBuildFactory(); }
    // A plot of the type's ground at a map point, given the type's window.
    static std::unique_ptr<cBuilding> Built(int type, const sPoint& at)
    {
        // The order matters: the window must be on the building before initBuildingWnd, which
        // reaches it through the building. Both directions of the link are set by hand, since
        // initGroundWnd knows only a ground and a point.
        auto building = std::make_unique<cBuilding>();
        cBuildingWnd* wnd = initGroundWnd(getBuildingGroundType(type), at);
        building->SetBuildingWnd(wnd);
        wnd->SetBuilding(building.get());
        initBuildingWnd(building.get(), type);
        return building;
    }

    // Static because Enter and Leave run in the suite's static set-up and tear-down, when no
    // fixture object exists.
    static cShippedBuild sBuild;
};

cShippedBuild ShippedPrototypes::sBuild;

TEST_F(ShippedPrototypes, EveryTypeOfBothModesIsAPlannedBuildingOwningItsWindow)
{
    // Counted by hand so that an empty or shortened loop can't pass unnoticed.
    int count = 0;
    for (int mode = GAME_MODE_ARCADE; mode < GAME_MODE_MAX; ++mode) {
        for (int type = 1; type <= BUILDING_TYPE_MAX; ++type) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " type " << type);
            const cBuilding* building = Factory().GetPrototypeBuilding(mode, type);
            // Fatal, because the lines below read through the pointer; the trace names the mode
            // and type that stopped the test.
            ASSERT_NE(building, nullptr);
            ++count;
            const cBuildingWnd* wnd = Factory().GetPrototypeWnd(mode, type);
            // Building and window must point at each other; a link in one direction only would
            // pass one of these checks and fail the other.
            EXPECT_EQ(building->mBuildingWnd, wnd);
            ASSERT_NE(wnd, nullptr);
            EXPECT_EQ(wnd->GetBuilding(), building);
            EXPECT_EQ(building->GetState(), BUILDING_STATE_PLANNED);
            EXPECT_EQ(building->GetType(), type);
            EXPECT_EQ(wnd->GetState(), WND_STATE_PLANNED);
            // A new building starts at rank 0 of its own mode's row, so its four resources are
            // compared with the first four numbers of that rank.
            const int* rank0 = GetResourcesManager().GetBuildingRow(mode, type).mRanks[0];
            EXPECT_EQ(std::vector<int>(building->mResources, building->mResources + 4),
                      std::vector<int>(rank0, rank0 + 4));
            const cBuildCommonInfo& info = Factory().CommonInfo(type);
            EXPECT_TRUE(isAnimInited(&wnd->mNormal.mAnim));
            // The gate is optional: an empty gate name in the building's record must give a window
            // without a gate, and a filled one a window with it.
            EXPECT_EQ(wnd->HasGate(), info.mAnims[BANIM_GATE][0] != '\0');
            EXPECT_EQ(wnd->mFaceDelta, info.mFaceDelta);
            EXPECT_EQ(wnd->mMapDelta, info.mMapDelta);
            EXPECT_EQ(wnd->mBuildDelta, info.mBuildDelta);
            EXPECT_EQ(wnd->mBuildIconDelta, info.mBuildIconDelta);
            // Service buildings have no order icon offset: their windows hold a zero point
            // whatever the record says.
            EXPECT_EQ(wnd->mOrderIconDelta, isBuildingService(type) ? sPoint{} : info.mOrderIconDelta);
            // The extra parts and the garage cars come with a real building only.
            EXPECT_EQ(wnd->GetAnimGfxAmount(), 0);
            EXPECT_EQ(wnd->GetParkedCarObjects(), 0);
        }
    }
    // Two modes of 18 types each: 2 * 18 = 36.
    EXPECT_EQ(count, 36);
}

TEST_F(ShippedPrototypes, AGroundWindowStandsAtThePointLessItsGroundsMapDelta)
{
    const sPoint p{500, 300};
    // This window is given to no building, so the test owns it and frees it through the
    // unique_ptr.
    std::unique_ptr<cBuildingWnd> wnd(initGroundWnd(2, p));
    const cGroundInfo& ground = Factory().GroundInfo(2);
    // The point passed in is the map point, and mPos is the picture's corner. With a map delta of
    // (60, 40), for example, the point (500, 300) would give the corner (440, 260).
    EXPECT_EQ(wnd->mPos, (sPoint{p.x - ground.mMapDelta.x, p.y - ground.mMapDelta.y}));
    // Its footprint is centred on the point it was made at, not on the picture's corner.
    EXPECT_EQ(plus(wnd->mPos, wnd->mMapDelta), p);
    // The two unit vectors lie along the axes, so the quad is an upright rectangle and corners 0
    // and 2 are opposite each other. The halves are whole numbers: a width of 101 would reach 50
    // to each side of x = 500, from 450 to 550.
    cBuildingWnd::SetBoundQuad(sVec2{0.0f, 1.0f}, ground.mBoundSize, wnd.get(), sVec2{1.0f, 0.0f});
    EXPECT_EQ(wnd->GetBoundQuad()[0], (sPoint{p.x - ground.mBoundSize.x / 2, p.y - ground.mBoundSize.y / 2}));
    EXPECT_EQ(wnd->GetBoundQuad()[2], (sPoint{p.x + ground.mBoundSize.x / 2, p.y + ground.mBoundSize.y / 2}));
    EXPECT_EQ(wnd->GetState(), WND_STATE_GROUND);
    EXPECT_EQ(wnd->mFaceDelta, ground.mFaceDelta);
    EXPECT_EQ(wnd->mForSaleDelta, ground.mForSaleDelta);
    // Part positions are stored as map positions, already moved by the window's corner, and not as
    // offsets from it.
    EXPECT_EQ(wnd->mFrame.mPos, plus(wnd->mPos, ground.mFrameDelta));
    EXPECT_EQ(wnd->mDemolishUp.mPos, plus(wnd->mPos, ground.mDemolishUpDelta));
    EXPECT_EQ(wnd->mFrame.mAnim.Sprite(), getAnimationSprite(ground.mAnims[GANIM_FRAME]));
    EXPECT_EQ(wnd->mPlace.mAnim.Sprite(), getAnimationSprite(ground.mAnims[GANIM_PLACE]));
    EXPECT_EQ(wnd->mGarbageAnim.Sprite(), getAnimationSprite("Ground_Garbage"));
    // The comparison above would also hold if both sides were null, so the sprite is checked to
    // exist.
    EXPECT_NE(wnd->mGarbageAnim.Sprite(), nullptr);
}

// The mode at the time of initBuildingWnd decides the source, so it has to be set before the plot
// is built.
TEST_F(ShippedPrototypes, ACasualGameCopiesTheCasualPrototype)
{
    setBuildingsGameMode(GAME_MODE_CASUAL);
    auto power = Built(POWER, {400, 400});
    const cBuilding* prototype = Factory().GetPrototypeBuilding(GAME_MODE_CASUAL, POWER);
    const cBuilding* arcade = Factory().GetPrototypeBuilding(GAME_MODE_ARCADE, POWER);
    // A precondition on the data: if both modes supplied the same energy, the next check couldn't
    // tell which prototype was copied.
    ASSERT_NE(prototype->mResources[RANK_ENERGY_SUPPLIED], arcade->mResources[RANK_ENERGY_SUPPLIED]);
    EXPECT_EQ(power->mResources[RANK_ENERGY_SUPPLIED], prototype->mResources[RANK_ENERGY_SUPPLIED]);
    const cBuildingWnd* wnd = power->mBuildingWnd;
    EXPECT_EQ(wnd->mNormal.mAnim.Sprite(), prototype->mBuildingWnd->mNormal.mAnim.Sprite());
    // The copy keeps its own place: its pictures sit where they sit on the prototype, relative.
    const cBuildingWnd* from = prototype->mBuildingWnd;
    EXPECT_EQ(wnd->mFrame.mPos.x - wnd->mPos.x, from->mFrame.mPos.x - from->mPos.x);
    // The power plant stands on ground 5, so that ground's map delta is what separates its corner
    // from (400, 400).
    EXPECT_EQ(wnd->mPos, (sPoint{400 - Factory().GroundInfo(5).mMapDelta.x, 400 - Factory().GroundInfo(5).mMapDelta.y}));
}

// A building type and the number of extra animated parts its window should carry, from none to
// two.
struct sExtrasCase {
    int mType;
    int mParts;
};

TEST_F(ShippedPrototypes, ExtraPartsFollowTheTwoAnimationTexts)
{
    for (const sExtrasCase& c : {sExtrasCase{POWER, 2}, sExtrasCase{RESTAURANT, 1}, sExtrasCase{WATER, 0},
                                 sExtrasCase{HOUSE1, 0}}) {
        SCOPED_TRACE(c.mType);
        auto building = Built(c.mType, {300, 200});
        const cBuildingWnd* wnd = building->mBuildingWnd;
        const cBuildCommonInfo& info = Factory().CommonInfo(c.mType);
        // Fatal, since the parts are fetched by index below and the index must exist.
        ASSERT_EQ(wnd->GetAnimGfxAmount(), c.mParts);
        if (c.mParts >= 1) {
            EXPECT_EQ(wnd->GetAnimGfx(0)->mPos, plus(wnd->mPos, info.mAnim1Delta));
            EXPECT_EQ(wnd->GetAnimGfx(0)->mOrigin, info.mAnim1Center);
            EXPECT_EQ(wnd->GetAnimGfx(0)->mAnim.Sprite(), getAnimationSprite(info.mAnims[BANIM_ANIM1]));
        }
        if (c.mParts == 2) {
            EXPECT_EQ(wnd->GetAnimGfx(1)->mPos, plus(wnd->mPos, info.mAnim2Delta));
            // Only the first part takes a centre from the record; the second keeps a zero origin.
            EXPECT_EQ(wnd->GetAnimGfx(1)->mOrigin, (sPoint{}));
        }
        // The rectangle holds left, top, right and bottom on the map, not a size. With the window
        // at x = 300, a bound position of 10 and a width of 80 would give 310 and 390.
        EXPECT_EQ(wnd->mBoundRect, (sBoundRect{wnd->mPos.x + info.mBoundPos.x, wnd->mPos.y + info.mBoundPos.y,
                                               wnd->mPos.x + info.mBoundPos.x + info.mBoundSize.x,
                                               wnd->mPos.y + info.mBoundPos.y + info.mBoundSize.y}));
    }
}

TEST_F(ShippedPrototypes, AGarageGetsItsRankThreeNumberOfCarsInARow)
{
    // Checks the table first: the three cars expected below are this upgrade number, so changed
    // data fails here with a clear cause.
    ASSERT_EQ(getUpgradeParam(BANK, 3, 0), 3);
    auto bank = Built(BANK, {600, 300});
    const cBuildingWnd* wnd = bank->mBuildingWnd;
    const cBuildCommonInfo& info = Factory().CommonInfo(BANK);
    ASSERT_EQ(wnd->GetParkedCarObjects(), 3);
    const sPoint first = plus(wnd->mPos, info.mFirstGarageCarDelta);
    EXPECT_EQ(wnd->GetParkedCar(0)->mPos, first);
    // The second delta counts from the first car, not from the window's corner.
    EXPECT_EQ(wnd->GetParkedCar(1)->mPos, plus(first, info.mSecondGarageCarDelta));
    // The picture goes from building type to provider index, from there to a car type, and then to
    // that type's map object animation. This is why the suite also runs stage 4.
    const int carType = getCarsTypeEntry(unsigned(buildingToProviderIndex(BANK)));
    EXPECT_EQ(wnd->GetParkedCar(2)->mAnim.Sprite(), getMapObjectAnim(unsigned(carType))->Sprite());
    // At most as many as it has, whatever the count asked.
    EXPECT_EQ(wnd->GetParkedCarsCount(255), 3);
    EXPECT_EQ(wnd->GetParkedCarsCount(2), 2);
    // The warehouse reads no upgrade row: a garage without cars.
    EXPECT_EQ(Built(WAREHOUSE, {600, 300})->mBuildingWnd->GetParkedCarObjects(), 0);
}

// Taking a type again must replace the extras of the previous one. The power plant taken twice
// keeps 2 parts, not 4; the bank then drops them and brings 3 cars, and the power plant drops the
// cars in turn.
TEST_F(ShippedPrototypes, ASecondTypeOnOneWindowKeepsAtMostTwoExtraParts)
{
    auto building = Built(POWER, {300, 200});
    initBuildingWnd(building.get(), POWER);
    EXPECT_EQ(building->mBuildingWnd->GetAnimGfxAmount(), 2);
    initBuildingWnd(building.get(), BANK);
    EXPECT_EQ(building->mBuildingWnd->GetAnimGfxAmount(), 0);
    EXPECT_EQ(building->mBuildingWnd->GetParkedCarObjects(), 3);
    initBuildingWnd(building.get(), POWER);
    EXPECT_EQ(building->mBuildingWnd->GetParkedCarObjects(), 0);
}

// A building type and how many animation names may be looked up while a window takes it.
struct sLookupCase {
    int mType;
    int mLookups;
};

TEST_F(ShippedPrototypes, TakingATypeAsksTheRegistryOnlyForTheGarageCarAndTheExtras)
{
    for (const sLookupCase& c : {sLookupCase{HOUSE1, 0}, sLookupCase{BANK, 1}, sLookupCase{RESTAURANT, 1},
                                 sLookupCase{POWER, 2}}) {
        SCOPED_TRACE(c.mType);
        auto building = std::make_unique<cBuilding>();
        building->SetBuildingWnd(initGroundWnd(getBuildingGroundType(c.mType), {0, 0}));
        // Read after the ground window is made, so lookups spent on the ground don't count. The
        // counter keeps running, which is why the difference is compared: one lookup for the
        // bank's car, one for each extra part, none for the house.
        const int before = getAnimationLookups();
        initBuildingWnd(building.get(), c.mType);
        EXPECT_EQ(getAnimationLookups() - before, c.mLookups);
    }
}

// The three blocks follow a window through planned, under construction and finished. Each has a
// new recorder, so the list holds the sprites of one Draw call in drawing order.
TEST_F(ShippedPrototypes, APrototypeWindowDrawsItsGroundAndABuiltOneItsBuildingWithTheGate)
{
    const cBuildingWnd* prototype = Factory().GetPrototypeWnd(GAME_MODE_ARCADE, BANK);
    auto bank = Built(BANK, {600, 300});
    cBuildingWnd* wnd = bank->mBuildingWnd;
    const sPoint screen{100, 50};
    {
        cDrawRecorder rec;
        // A planned window shows its place first and the frame over it, although it already
        // carries the building's normal picture.
        Factory().GetPrototypeWnd(GAME_MODE_ARCADE, BANK)->Draw(screen);
        ASSERT_EQ(rec.Sprites().size(), 2u);
        EXPECT_EQ(rec.Sprites()[0].mSprite, prototype->mPlace.mAnim.Sprite());
        EXPECT_EQ(rec.Sprites()[1].mSprite, prototype->mFrame.mAnim.Sprite());
        EXPECT_EQ(rec.Sprites()[1].mX, screen.x + prototype->mFrameDelta.x);
    }
    // PlanBuild has to come first; starting the bar then moves the window to its construction
    // picture, which is drawn alone.
    wnd->PlanBuild(BANK);
    wnd->StartBuildBar(1000);
    {
        cDrawRecorder rec;
        wnd->Draw(screen);
        ASSERT_EQ(rec.Sprites().size(), 1u);
        EXPECT_EQ(rec.Sprites()[0].mSprite, wnd->mConstruction.mAnim.Sprite());
    }
    wnd->SetNormal();
    {
        cDrawRecorder rec;
        wnd->Draw(screen);
        ASSERT_EQ(rec.Sprites().size(), 2u);
        EXPECT_EQ(rec.Sprites()[0].mSprite, wnd->mNormal.mAnim.Sprite());
        // Draw places the window at the screen point it is given: x is 100 here, not the map
        // position near 600.
        EXPECT_EQ(rec.Sprites()[0].mX, screen.x);
        // The gate comes after the building, so it is painted on top, moved by its own delta.
        EXPECT_EQ(rec.Sprites()[1].mSprite, wnd->mGateAnim.mAnim.Sprite());
        EXPECT_EQ(rec.Sprites()[1].mX, screen.x + Factory().CommonInfo(BANK).mGateDelta.x);
        EXPECT_EQ(rec.Sprites()[1].mY, screen.y + Factory().CommonInfo(BANK).mGateDelta.y);
    }
}

TEST_F(ShippedPrototypes, ClearingFreesEveryPrototypeAndLoadingMakesThemAgain)
{
    // Frees the prototypes the whole suite shares, so they must be made again before this test
    // ends.
    clearPrototypes();
    for (int type = 1; type <= BUILDING_TYPE_MAX; ++type) {
        EXPECT_EQ(Factory().GetPrototypeBuilding(GAME_MODE_CASUAL, type), nullptr);
        EXPECT_EQ(Factory().GetPrototypeWnd(GAME_MODE_ARCADE, type), nullptr);
    }
    {
        cReportCapture rc;
        auto building = std::make_unique<cBuilding>();
        // An empty window is enough here, because the call stops at the missing prototype.
        building->SetBuildingWnd(new cBuildingWnd);
        initBuildingWnd(building.get(), HOUSE1);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"prototype != 0"}));
    }
    // Restores the shared prototypes from tables that are still loaded; the loading stages run
    // just once per suite and wouldn't do it for the next test.
    createPrototypes();
    EXPECT_NE(Factory().GetPrototypeBuilding(GAME_MODE_CASUAL, WATER), nullptr);
}

// The reports are compared as one list, so the order of the three bad calls below is part of the
// test.
TEST_F(ShippedPrototypes, BadArgumentsAreReportedAndChangeNothing)
{
    cReportCapture rc;
    initBuildingWnd(nullptr, HOUSE1);
    auto building = std::make_unique<cBuilding>();
    building->SetBuildingWnd(initGroundWnd(0, {0, 0}));
    // Type 19 is one past the last. The window is valid, and it must still have no building
    // picture afterwards.
    initBuildingWnd(building.get(), 19);
    EXPECT_EQ(building->mBuildingWnd->mNormal.mAnim.Sprite(), nullptr);
    // Grounds run from 0 to 5. Ground 6 is reported and answered with ground 0, so a usable window
    // still comes back, placed by ground 0's delta.
    std::unique_ptr<cBuildingWnd> wnd(initGroundWnd(6, {0, 0}));
    EXPECT_EQ(wnd->mPos, (sPoint{-Factory().GroundInfo(0).mMapDelta.x, -Factory().GroundInfo(0).mMapDelta.y}));
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"building != 0", "isBuildingDBG( type )",
                                                    "!\"ARRAY OUT OF BOUNDS!\""}));
}

} // namespace

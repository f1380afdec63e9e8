// Building and ground queries: the range checks and their fallbacks, the current game mode, the
// upgrade rents, and the free functions over the singleton.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "buildings/buildfactory_test.h"
#include "buildings/buildfactory_anim.h"
#include "framework/animationmanager.h"
#include "framework/types.h"

namespace {

// Asks a factory loaded from small fixture files for single values and checks both the answer and
// the error reports it causes. The fixture numbers follow simple patterns, such as 100 times the
// type for a cost and 5 more in casual mode, so a wrong row, level or mode shows in the result.
// One suite shares a loaded factory and resets its game mode around each test. The tests after it
// use an empty factory, the animation registry and the singleton behind the free functions.
const std::string OUT_OF_BOUNDS = "!\"ARRAY OUT OF BOUNDS!\"";
// The reports carry the text of the failed condition, so these strings must match the checks in
// the factory letter for letter, spaces included.
const std::string BAD_BUILDING = "isBuildingDBG( building )";
const std::string BAD_GROUND = "groundType < GROUND_INFO_MAX";

// Works on a factory of its own and not on the singleton, so the mode changes here don't reach the
// free functions.
class BuildFactoryQueries : public ::testing::Test {
protected:
    // The suite outlives any fixture object, so the factory is held by a plain static pointer and
    // deleted in the suite's tear-down.
    static void SetUpTestSuite() { sFactory = loadBuildingFixture().release(); }
    static void TearDownTestSuite()
    {
        delete sFactory;
        sFactory = nullptr;
    }
    void SetUp() override { sFactory->SetGameMode(GAME_MODE_ARCADE); }
    void TearDown() override { sFactory->SetGameMode(GAME_MODE_ARCADE); }

    static cBuildFactory* sFactory;
};

cBuildFactory* BuildFactoryQueries::sFactory = nullptr;

// One query with its expected answer and the exact reports in order. Answers are turned into int
// so that costs, flags, characters and fractions fit one table; an empty report list means the
// query must stay silent.
struct sQueryCase {
    const char* mName;
    std::function<int(const cBuildFactory&)> mAsk;
    int mExpected;
    std::vector<std::string> mReports;
};

TEST_F(BuildFactoryQueries, RangeChecksAndFallbacks)
{
    // A bad index usually gives two reports: the query's own check, which doesn't stop it, and
    // then the array's, which falls back to its first entry. So the cost of type 0 is type 1's
    // 100, and level 4 of type 2 is level 1's 2001. Queries without a check of their own give the
    // array's report alone. The bar fraction is scaled and rounded: 0.25 * 100 + 0.5 is cut to 25.
    const std::vector<sQueryCase> cases = {
        {"cost of type 0 answers type 1", [](auto& f) { return f.GetCost(0); }, 100,
         {BAD_BUILDING, OUT_OF_BOUNDS}},
        {"ground type of type 19 answers type 1", [](auto& f) { return f.GetGroundType(19); }, 0,
         {BAD_BUILDING, OUT_OF_BOUNDS}},
        {"garage asks the array only", [](auto& f) { return int(f.IsGarage(0)); }, 0, {OUT_OF_BOUNDS}},
        {"upgrade time level 4 answers level 1", [](auto& f) { return f.GetUpgradeTime(2, 4); }, 2001,
         {OUT_OF_BOUNDS}},
        {"upgrade time level 3", [](auto& f) { return f.GetUpgradeTime(2, 3); }, 2003, {}},
        {"bar fraction level 0 answers level 1",
         [](auto& f) { return int(f.GetUpgradeBarPercent(1, 0) * 100.0f + 0.5f); }, 25, {OUT_OF_BOUNDS}},
        {"ground 6 answers ground 0", [](auto& f) { return f.GetGroundBoundSize(6).x; }, 10,
         {BAD_GROUND, OUT_OF_BOUNDS}},
        {"a negative ground fails the unsigned test", [](auto& f) { return f.GetGroundMapDelta(-1).y; }, 1,
         {BAD_GROUND, OUT_OF_BOUNDS}},
        {"ground frame delta", [](auto& f) { return f.GetGroundFrameDelta(3).y; }, 6, {}},
        {"grid of ground 6: only the array", [](auto& f) { return int(f.GetGroundGridAnim(6)[4]); }, '0',
         {OUT_OF_BOUNDS}},
        {"ground type test compares a bad ground anyway",
         [](auto& f) { return int(f.IsGroundType(7, 6)); }, 0, {BAD_GROUND}},
        {"ground type test", [](auto& f) { return int(f.IsGroundType(7, 0)); }, 1, {}},
        {"animation slot 14 is empty, unreported", [](auto& f) { return int(f.GetAnimName(1, 14)[0]); }, 0, {}},
        {"animation slot -1 is empty, unreported", [](auto& f) { return int(f.GetAnimName(1, -1)[0]); }, 0, {}},
        {"interior floor 2 is empty", [](auto& f) { return int(f.GetInteriorIni(2, eFloor(2))[0]); }, 0,
         {"flr < 2"}},
        {"zones floor 2 is empty", [](auto& f) { return int(f.GetZonesIni(1, eFloor(2))[0]); }, 0,
         {"flr < 2"}},
        {"zones floor -1 is empty", [](auto& f) { return int(f.GetZonesIni(1, eFloor(-1))[0]); }, 0,
         {OUT_OF_BOUNDS}},
        {"depends out of range", [](auto& f) { return int(f.IsDepends(0, 19)); }, 0,
         {"isBuildingDBG( building1 )", "isBuildingDBG( building2 )"}},
        {"depends with a bad row only", [](auto& f) { return int(f.IsDepends(19, 1)); }, 0,
         {"isBuildingDBG( building1 )"}},
    };
    for (const sQueryCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // A new capture for each case, so reports of one query can't be counted for the next.
        cReportCapture rc;
        EXPECT_EQ(c.mAsk(*sFactory), c.mExpected);
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
}

TEST_F(BuildFactoryQueries, TextsPointsAndReals)
{
    cBuildFactory& f = *sFactory;
    EXPECT_STREQ(f.GetInteriorIni(4, FLOOR_FIRST), "interior/b4_1.ini");
    EXPECT_STREQ(f.GetInteriorIni(4, FLOOR_SECOND), "interior/b4_2.ini");
    EXPECT_STREQ(f.GetZonesIni(4, FLOOR_FIRST), "zones/b4_a.ini");
    EXPECT_EQ(f.GetRepairIconDelta(6), (sPoint{18, 24}));
    // The getter returns a reference into the record itself, not a copy; the addresses must be
    // equal.
    EXPECT_EQ(&f.GetRepairIconDelta(6), &f.CommonInfo(6).mRepairIconDelta);
    EXPECT_EQ(f.GetFromBottomDelta(6), (sPoint{0, 0}));
    EXPECT_FLOAT_EQ(f.GetDistanceToCarStop(10), 10.5f);
    // For type 3 these five columns hold 600, 3000, 30, 60 and 90. All differ, so a getter that
    // reads a neighbouring column fails.
    EXPECT_EQ(f.GetCostMax(3), 600);
    EXPECT_EQ(f.GetRentTime(3), 3000);
    EXPECT_EQ(f.GetServiceTime(3), 30);
    EXPECT_EQ(f.GetBuildTime(3), 60);
    EXPECT_EQ(f.GetRepairTime(3), 90);
}

TEST_F(BuildFactoryQueries, PerModeAnswersFollowTheGameMode)
{
    cBuildFactory& f = *sFactory;
    // The same calls are repeated after the mode changes: the cost of type 4 goes from 400 to 405
    // and ground 2 from 21 to 22.
    EXPECT_EQ(f.GetCost(4), 400);
    EXPECT_EQ(f.GetGroundCost(2), 21);
    f.SetGameMode(GAME_MODE_CASUAL);
    EXPECT_EQ(f.GetCost(4), 405);
    // Type 4 at level 2 in casual mode: 4 * 1000 + 2 + 5 = 4007.
    EXPECT_EQ(f.GetUpgradeTime(4, 2), 4007);
    EXPECT_EQ(f.GetGroundCost(2), 22);
    EXPECT_STREQ(f.GetZonesIni(4, FLOOR_FIRST), "zones/b4_c.ini");
    EXPECT_FLOAT_EQ(f.GetUpgradeBarPercent(1, 3), 0.8f);
    // Mode 5 has no column. The queries after it answer from the arcade column, with one array
    // report each, because the building and the ground are valid.
    f.SetGameMode(5);
    {
        cReportCapture rc;
        EXPECT_EQ(f.GetCost(4), 400);
        EXPECT_EQ(f.GetGroundCost(2), 21);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{OUT_OF_BOUNDS, OUT_OF_BOUNDS}));
    }
}

// Services 10 to 12 are the plain levels 1 to 3, 13 to 15 the power levels and 16 to 18 the water
// levels. Service 14 is therefore power level 2, and building 2 pays 202 for it. Numbers outside
// 10 to 18, negative ones included, pay 0.
TEST_F(BuildFactoryQueries, RentForUpgradeByService)
{
    cBuildFactory& f = *sFactory;
    // Building 2: plain 21..23, power 201..203, water 2001..2003 in arcade.
    const std::vector<std::pair<int, int>> cases = {
        {10, 21}, {11, 22}, {12, 23}, {13, 201}, {14, 202}, {15, 203},
        {16, 2001}, {17, 2002}, {18, 2003}, {9, 0}, {19, 0}, {0, 0}, {-3, 0},
    };
    for (const auto& [service, rent] : cases)
        EXPECT_EQ(f.GetRentForUpgrade(eUpgradeService(service), 2), rent) << service;
    f.SetGameMode(GAME_MODE_CASUAL);
    // Casual mode adds 5 to the arcade rent: 22 becomes 27, and 2002 becomes 2007.
    EXPECT_EQ(f.GetRentForUpgrade(eUpgradeService(11), 2), 27);
    EXPECT_EQ(f.GetRentForUpgrade(eUpgradeService(17), 2), 2007);

    cReportCapture rc;
    // The building is checked before the service: a service that pays nothing still reports the
    // bad building.
    EXPECT_EQ(f.GetRentForUpgrade(eUpgradeService(19), 0), 0);
    // Building 0 falls back to building 1, and the mode is still casual, so the rent is 16.
    EXPECT_EQ(f.GetRentForUpgrade(eUpgradeService(10), 0), 1 * 10 + 1 + 5);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{BAD_BUILDING, OUT_OF_BOUNDS, BAD_BUILDING, OUT_OF_BOUNDS}));
}

// Asks for the last valid type, level and ground, so the records must be empty up to their ends
// and not just at the start.
TEST_F(BuildFactoryQueries, BeforeLoadingEverythingIsEmpty)
{
    cBuildFactory f;
    EXPECT_STREQ(f.GetId(18), "");
    EXPECT_EQ(std::u16string(f.GetName(18)), u"");
    EXPECT_EQ(f.GetCost(18), 0);
    EXPECT_EQ(f.GetUpgradeBarPercent(18, 3), 0.0f);
    EXPECT_EQ(f.GetGroundBoundSize(5), (sPoint{0, 0}));
    EXPECT_FALSE(f.IsDepends(18, 18));
    EXPECT_EQ(f.GameMode(), 0);
}

TEST(BuildFactoryAnimations, NamesGoToTheRegistryAndEmptyNamesAskNothing)
{
    const std::string table = makeTempDir("bfanims") + "/animations.csv";
    {
        // The inner block closes the file, which writes its buffered text out before the registry
        // reads it.
        std::ofstream csv(table);
        csv << "ID;TIME;FRAMES\nAnim_B1;100;1\n";
    }
    getAnimationManager().LoadAnimations(table.c_str());
    {
        cReportCapture rc; // the registry reports a null or empty name; these must not reach it
        EXPECT_EQ(findAnimationByName(""), nullptr);
        EXPECT_EQ(findAnimationByName(nullptr), nullptr);
        EXPECT_TRUE(rc.Exprs().empty());
    }
    EXPECT_NE(findAnimationByName("Anim_B1"), nullptr);
    // The helper must return the registry's own animation, not another object with the same name.
    EXPECT_EQ(findAnimationByName("Anim_B1"), getAnimation("Anim_B1"));
    // The registry is global, so the animation made here is removed again.
    freeAnimations();
}

// The one test of the program that loads the singleton: the free functions only forward.
TEST(BuildFactoryGlobal, FreeFunctionsForwardToTheSingleton)
{
    inBuildingRoot(buildingFixtureRoot("", {}), [] { loadBuildings(); });
    // The id is stored as B7 but found as b7: the search ignores case.
    EXPECT_EQ(buildingTypeFromId("b7"), 7);
    EXPECT_STREQ(getBuildingId(7), "B7");
    EXPECT_EQ(std::u16string(getBuildingName(7)), u"Name 7");
    EXPECT_EQ(getBuildingCost(7), 700);
    EXPECT_EQ(getGroundCost(1), 11);
    setBuildingsGameMode(GAME_MODE_CASUAL);
    EXPECT_EQ(getBuildingCost(7), 705);
    // Service 12 is plain level 3: 7 * 10 + 3 + 5 = 78, with the casual 5 included.
    EXPECT_EQ(getBuildingRentForUpgrade(eUpgradeService(12), 7), 78);
    EXPECT_EQ(getGroundCost(1), 12);
    EXPECT_TRUE(isBuildingDepends(2, 1));
    EXPECT_TRUE(isBuildingGarage(14));
    EXPECT_EQ(getBuildingInteriorFloor(7), 1u);
    // The singleton outlives this test, so its mode is put back.
    setBuildingsGameMode(GAME_MODE_ARCADE);
}

} // namespace

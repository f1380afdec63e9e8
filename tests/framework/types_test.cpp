/*
 * Checks the range predicates and the conversions between the integer codes of buildings,
 * services, resources and furniture, and those from letters. Conversions from int to int go
 * through checkTable, which compares both the result and the exact reports for each input. The
 * tables hold plain numbers, so renumbering a code shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/report_capture.h"
#include "framework/types.h"

namespace {

using tStrings = std::vector<std::string>;

// One conversion on one input: the result and the reports it raised.
struct sConv {
    int mInput;
    int mResult;
    const char* mReport; // null: no report
};

// Each row runs under its own capture, so a report raised by one input cannot be credited to
// another. A null mReport demands that nothing at all was reported.
void checkTable(const char* name, int (*fn)(int), const std::vector<sConv>& table)
{
    for (const sConv& c : table)
    {
        cReportCapture rc;
        EXPECT_EQ(fn(c.mInput), c.mResult) << name << "(" << c.mInput << ")";
        EXPECT_EQ(rc.Exprs(), c.mReport ? tStrings{c.mReport} : tStrings{}) << name << "(" << c.mInput << ")";
    }
}

// Reports are matched letter by letter, so these spellings have to stay equal to the text in the
// code that raises them.
const char* const kBadUpgrade = "!\"INCORRENT UPGRADE SERVICE!\"";
const char* const kNoResource = "!\"CAN'T FIND RESOURCE!\"";
const char* const kBadGround = "!\"INCORRECT GROUND TYPE!\"";

TEST(types, Predicates)
{
    struct sRange {
        const char* mName;
        bool (*mFn)(int);
        int mLow;
        int mHigh;
    } ranges[] = {
        {"isBuildingDBG", isBuildingDBG, 1, 18},
        {"isBuildingUnique", isBuildingUnique, 9, 16},
        {"isBuildingService", isBuildingService, 17, 18},
        {"isServiceDBG", isServiceDBG, 1, 22},
        {"isServiceUpgrade", isServiceUpgrade, 10, 18},
        {"isServiceResource", isServiceResource, 13, 18},
        {"isFurnitureDBG", isFurnitureDBG, 1, 30},
        {"isClientDBG", isClientDBG, 1, 6},
        {"isServiceProviderDBG", isServiceProviderDBG, 1, 10},
    };
    // The sweep from -2 to 40 crosses both inclusive ends of each range: isBuildingUnique has to
    // hold for 9 and 16 and fail for 8 and 17.
    for (const sRange& r : ranges)
        for (int v = -2; v <= 40; ++v)
            EXPECT_EQ(r.mFn(v), v >= r.mLow && v <= r.mHigh) << r.mName << "(" << v << ")";
}

TEST(types, UpgradeServiceToLevel)
{
    // Inputs 10 to 18 form three runs of three, each giving levels 1, 2 and 3, so 14 gives 2.
    // Input 0 gives level 0 quietly, while the other inputs outside the runs give 0 with a report.
    checkTable("upgradeServiceToLevel", upgradeServiceToLevel,
               {{0, 0, nullptr},       {10, 1, nullptr},     {11, 2, nullptr},    {12, 3, nullptr},
                {13, 1, nullptr},      {14, 2, nullptr},     {15, 3, nullptr},    {16, 1, nullptr},
                {17, 2, nullptr},      {18, 3, nullptr},     {9, 0, kBadUpgrade}, {19, 0, kBadUpgrade},
                {-1, 0, kBadUpgrade}, {1, 0, kBadUpgrade}});
}

TEST(types, UpgradeServiceToResource)
{
    // Here 2 is the result for inputs without a resource. That includes 10 and 12, which
    // upgradeServiceToLevel accepts.
    checkTable("upgradeServiceToResource", upgradeServiceToResource,
               {{13, 0, nullptr},      {14, 0, nullptr},      {15, 0, nullptr},     {16, 1, nullptr},
                {17, 1, nullptr},      {18, 1, nullptr},      {12, 2, kNoResource}, {10, 2, kNoResource},
                {19, 2, kNoResource}, {0, 2, kNoResource}});
}

TEST(types, BuildingToService)
{
    const char* bad = "isBuildingService( building )";
    checkTable("buildingToService", buildingToService,
               {{17, 0, nullptr}, {18, 1, nullptr}, {16, 2, bad}, {0, 2, bad}, {19, 2, bad}});
}

TEST(types, PlainConversions)
{
    checkTable("serviceIndexToBuilding", serviceIndexToBuilding, {{0, 17, nullptr}, {1, 18, nullptr}});
    // 5 doubles as the quiet fallback: 0, 1, 9 and 18 get it with no report, just as 13 does.
    checkTable("buildingToProviderIndex", buildingToProviderIndex,
               {{11, 0, nullptr}, {10, 1, nullptr}, {12, 2, nullptr}, {14, 4, nullptr}, {13, 5, nullptr},
                {0, 5, nullptr}, {1, 5, nullptr}, {9, 5, nullptr}, {18, 5, nullptr}});
    // Queue 1 is the quiet fallback too, given even for 0 and 22.
    checkTable("serviceToQueueIndex", serviceToQueueIndex,
               {{4, 0, nullptr}, {5, 0, nullptr}, {6, 0, nullptr}, {8, 0, nullptr}, {9, 0, nullptr},
                {10, 2, nullptr}, {7, 1, nullptr}, {1, 1, nullptr}, {3, 1, nullptr}, {11, 1, nullptr},
                {0, 1, nullptr}, {22, 1, nullptr}});
    EXPECT_EQ(idToIndex(1), 0);
    EXPECT_EQ(idToIndex(18), 17);
}

TEST(types, IsFurnitureSpecial)
{
    const char* bad = "isFurnitureDBG( furniture )";
    auto special = [](int f) { return isFurnitureSpecial(f) ? 1 : 0; };
    // The unary plus turns the lambda, which captures nothing, into the plain function pointer
    // checkTable takes.
    checkTable("isFurnitureSpecial", +special,
               {{20, 0, nullptr}, {21, 1, nullptr}, {22, 1, nullptr}, {23, 1, nullptr}, {24, 0, nullptr},
                {1, 0, nullptr}, {30, 0, nullptr}, {0, 0, bad}, {31, 0, bad}});
}

TEST(types, Letters)
{
    const char* badType = "isBuildingDBG( type )";
    // Rows hold their input as int, so the cast back hands '\xE1' over as the same char whether or
    // not the platform's char is signed.
    auto ground = [](int c) { return letterToGroundType(static_cast<char>(c)); };
    auto building = [](int c) { return letterToBuildingType(static_cast<char>(c)); };
    checkTable("letterToGroundType", +ground,
               {{'a', 0, nullptr}, {'f', 5, nullptr}, {'z', 25, nullptr}, {'A', 0, kBadGround},
                {'0', 0, kBadGround}, {'{', 0, kBadGround}, {'\xE1', 0, kBadGround}});
    // Building codes count from 1 where ground types count from 0. The two failures differ: 's' is
    // past the last building, 18, yet still returns 19 with its report, while a character outside
    // 'a' to 'z' returns 0.
    checkTable("letterToBuildingType", +building,
               {{'a', 1, nullptr}, {'i', 9, nullptr}, {'r', 18, nullptr}, {'s', 19, badType},
                {'z', 26, badType}, {'A', 0, kBadGround}, {'`', 0, kBadGround}, {' ', 0, kBadGround}});
}

TEST(types, ResourceButtonName)
{
    EXPECT_STREQ(resourceButtonName(0, 1), "PowerButton1");
    EXPECT_STREQ(resourceButtonName(1, 3), "WaterButton3");
    // An unknown resource gives an empty string, not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(resourceButtonName(2, 3), "");
    EXPECT_STREQ(resourceButtonName(-1, 3), "");
    EXPECT_STREQ(resourceButtonName(1, -12), "WaterButton-12");
    EXPECT_STREQ(resourceButtonName(0, 2147483647), "PowerButton2147483647");
}

} // namespace

// The upgrades table: six positional files, the -1 defaults, the building-type rows, the range
// checks, and cells beyond the tables reported and dropped.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/services_fixture.h"
#include "tables/upgradesmanager.h"

namespace {

using tStrings = std::vector<std::string>;
const std::string BOUNDS = "!\"ARRAY OUT OF BOUNDS!\"";

// rows x columns after the label; cell = (row + 1) * scale + column + add.
std::string positional(int rows, int columns, int scale, int add)
{
    // The scale must be larger than the highest column plus add, or two cells could share a value.
    // With 10, the fifth casual column of the first row gives 10 + 4 + 5 = 19, still below the
    // next row's 20.
    std::string text = "ITEM";
    for (int c = 0; c < columns; ++c)
        text += ";C" + std::to_string(c);
    text += "\n";
    for (int r = 0; r < rows; ++r) {
        text += "R" + std::to_string(r);
        for (int c = 0; c < columns; ++c)
            text += ";" + std::to_string((r + 1) * scale + c + add);
        text += "\n";
    }
    return text;
}

// Casual cells are 5 more than the arcade ones.
tTableTexts fullSet()
{
    // The 39 item rows are 9 services followed by 30 furniture kinds, so furniture f is on row 9 +
    // f, counted from 1. The building file has 6 rows with 4 ranks each.
    return {
        {"serviceUpgrade_arcade.csv", positional(39, 5, 10, 0)},
        {"serviceUpgrade_casual.csv", positional(39, 5, 10, 5)},
        {"servicesAmount_arcade.csv", positional(39, 9, 100, 0)},
        {"servicesAmount_casual.csv", positional(39, 9, 100, 5)},
        {"upgrades_arcade.csv", positional(6, 4, 10, 0)},
        {"upgrades_casual.csv", positional(6, 4, 10, 5)},
    };
}

std::unique_ptr<cUpgradeManager> loadUpgradeFixture(const tTableTexts& texts)
{
    auto m = std::make_unique<cUpgradeManager>();
    loadTables(*m, texts);
    return m;
}

} // namespace

TEST(UpgradesTable, WithoutFilesLimitsAreUnsetAndAmountsZero)
{
    auto m = std::make_unique<cUpgradeManager>();
    {
        cReportCapture rc;
        loadTables(*m);
        EXPECT_EQ(rc.Exprs(), tStrings(6, "fileHandle"));
    }
    for (int mode = 0; mode < 2; ++mode) {
        m->SetGameMode(mode);
        for (int rank = 0; rank < WAREHOUSE_RANK_MAX; ++rank) {
            // Limits start at -1, so a limit that was never loaded differs from a loaded 0. The
            // last service and the last furniture kind are read to show that the default reaches
            // the end of both tables.
            EXPECT_EQ(m->GetServiceUpgrade(9, rank), -1);
            EXPECT_EQ(m->GetFurnitureUpgrade(30, rank), -1);
        }
        EXPECT_EQ(m->GetServiceByLevel(1, 8), 0);
        EXPECT_EQ(m->GetFurnitureByLevel(1, 0), 0);
        EXPECT_EQ(m->GetUpgradeParam(15, 3, 1), 0);
    }
}

TEST(UpgradesTable, RowsAndColumnsArePlacedByPosition)
{
    auto m = loadUpgradeFixture(fullSet());
    struct sCase {
        int mMode;
        std::function<int(const cUpgradeManager&)> mCall;
        int mValue;
    };
    // Service 9 at rank 4 is 9 * 10 + 4 = 94, and furniture 1 starts on the next row with 100.
    // Furniture 2 at level 3 in casual is row 11, so 1100 + 3 + 5 = 1108.
    const sCase cases[] = {
        {0, [](auto& u) { return u.GetServiceUpgrade(1, 0); }, 10},
        {0, [](auto& u) { return u.GetServiceUpgrade(9, 4); }, 94},
        {0, [](auto& u) { return u.GetFurnitureUpgrade(1, 0); }, 100},
        {0, [](auto& u) { return u.GetFurnitureUpgrade(30, 4); }, 394},
        {0, [](auto& u) { return u.GetServiceByLevel(9, 8); }, 908},
        {0, [](auto& u) { return u.GetFurnitureByLevel(1, 0); }, 1000},
        {0, [](auto& u) { return u.GetFurnitureByLevel(30, 8); }, 3908},
        {1, [](auto& u) { return u.GetServiceUpgrade(2, 1); }, 26},
        {1, [](auto& u) { return u.GetFurnitureByLevel(2, 3); }, 1108},
    };
    for (const sCase& c : cases) {
        m->SetGameMode(c.mMode);
        EXPECT_EQ(c.mCall(*m), c.mValue);
    }
}

TEST(UpgradesTable, AShortFurnitureRowLeavesTheLaterRanksUnset)
{
    // Nine service rows and four furniture rows come first, so the short row is the fourteenth and
    // belongs to furniture 5.
    std::string stock = "ITEM;R0;R1;R2;R3;R4\n";
    for (int r = 0; r < 9 + 4; ++r)
        stock += "F;1;2;3;4;5\n";
    stock += "F5;7;8;9\n";
    tTableTexts texts = fullSet();
    // Only this file is replaced. The other five stay in the set, so the load raises no reports
    // for missing files.
    texts["serviceUpgrade_arcade.csv"] = stock;
    auto m = loadUpgradeFixture(texts);
    EXPECT_EQ(m->GetFurnitureUpgrade(5, 2), 9);
    EXPECT_EQ(m->GetFurnitureUpgrade(5, 3), -1);
    EXPECT_EQ(m->GetFurnitureUpgrade(5, 4), -1);
    // The rows on both sides are checked: the full row before keeps its last rank, and furniture
    // 6, which has no row, keeps -1 throughout.
    EXPECT_EQ(m->GetFurnitureUpgrade(4, 4), 5);
    EXPECT_EQ(m->GetFurnitureUpgrade(6, 0), -1);
}

// Types 11 to 14 take one row each, in order, and type 15 takes the last two, chosen by the third
// argument: 53 is row 4 at rank 3 and 61 is row 5 at rank 1. For type 13 the third argument has no
// effect, since 32 is still row 2 at rank 2.
TEST(UpgradesTable, BuildingTypeRows)
{
    auto m = loadUpgradeFixture(fullSet());
    // Row r holds (r + 1) * 10 + rank.
    EXPECT_EQ(m->GetUpgradeParam(11, 0, 0), 10);
    EXPECT_EQ(m->GetUpgradeParam(12, 1, 0), 21);
    EXPECT_EQ(m->GetUpgradeParam(13, 2, 1), 32);
    EXPECT_EQ(m->GetUpgradeParam(14, 3, 0), 43);
    EXPECT_EQ(m->GetUpgradeParam(15, 3, 0), 53);
    EXPECT_EQ(m->GetUpgradeParam(15, 1, 1), 61);
    m->SetGameMode(GAME_MODE_CASUAL);
    EXPECT_EQ(m->GetUpgradeParam(15, 1, 1), 66);
    // Types without a row give 0 and no report, so callers cannot tell them from a loaded 0.
    for (int building : {0, 10, 16, 18})
        EXPECT_EQ(m->GetUpgradeParam(building, 0, 0), 0);
}

TEST(UpgradesTable, CellsPastTheIntRangeAreHeldAtItsEnds)
{
    tTableTexts texts = fullSet();
    // The four cells are ranks 0 to 3 of the first row, which is type 11.
    texts["upgrades_arcade.csv"] = "ITEM;C0;C1;C2;C3\nR0;99999999999;-99999999999;12abc;x\n";
    // Declared outside the block so that the manager outlives the capture, and the values are read
    // after the capture has ended.
    std::unique_ptr<cUpgradeManager> m;
    {
        cReportCapture reports;
        m = loadUpgradeFixture(texts);
        EXPECT_EQ(reports.Exprs(), (tStrings{"number out of range", "number out of range"}));
    }
    // Leading digits are read; a cell with none gives 0; a number past the range is reported and does
    // not wrap.
    EXPECT_EQ(m->GetUpgradeParam(11, 0, 0), INT_MAX);
    EXPECT_EQ(m->GetUpgradeParam(11, 1, 0), INT_MIN);
    EXPECT_EQ(m->GetUpgradeParam(11, 2, 0), 12);
    EXPECT_EQ(m->GetUpgradeParam(11, 3, 0), 0);
}

// Only the bad index is replaced by 0 and the others are kept: rank 5 of service 2 reads 20, and
// furniture 31 at rank 1 reads furniture 1's 101. Most bad arguments give two reports, the named
// check and then the bounds check. Service 12 gives only the second, because it is a real service
// but lies past the nine rows stored here.
TEST(UpgradesTable, QueriesCheckTheirArguments)
{
    auto m = loadUpgradeFixture(fullSet());
    struct sCase {
        const char* mName;
        std::function<int(const cUpgradeManager&)> mCall;
        int mValue;
        tStrings mReports;
    };
    const std::string rank = "0 <= upgradeRank && upgradeRank < WAREHOUSE_RANK_MAX";
    const sCase cases[] = {
        {"service 12", [](auto& u) { return u.GetServiceUpgrade(12, 1); }, 11, {BOUNDS}},
        {"service 0", [](auto& u) { return u.GetServiceByLevel(0, 2); }, 102, {"isServiceDBG( service )", BOUNDS}},
        {"service 23", [](auto& u) { return u.GetServiceUpgrade(23, 0); }, 10, {"isServiceDBG( service )", BOUNDS}},
        {"rank 5", [](auto& u) { return u.GetServiceUpgrade(2, 5); }, 20, {rank, BOUNDS}},
        {"rank -1", [](auto& u) { return u.GetFurnitureUpgrade(2, -1); }, 110, {rank, BOUNDS}},
        {"level 9", [](auto& u) { return u.GetFurnitureByLevel(3, 9); }, 1200, {"level < LEVEL_MAX", BOUNDS}},
        {"furniture 31", [](auto& u) { return u.GetFurnitureUpgrade(31, 1); }, 101,
         {"isFurnitureDBG( furniture )", BOUNDS}},
        {"furniture 0", [](auto& u) { return u.GetFurnitureByLevel(0, 1); }, 1001,
         {"isFurnitureDBG( furniture )", BOUNDS}},
        {"param rank 4", [](auto& u) { return u.GetUpgradeParam(12, 4, 0); }, 20, {BOUNDS}},
        {"param second index 2", [](auto& u) { return u.GetUpgradeParam(15, 2, 2); }, 12, {BOUNDS}},
    };
    // In the last case the bad second index falls back to the first row of the whole table, which
    // is type 11's, so the result is 12 and not type 15's 52.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cReportCapture rc;
        EXPECT_EQ(c.mCall(*m), c.mValue);
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
}

TEST(UpgradesTable, CellsBeyondTheTablesAreReportedAndDropped)
{
    struct sCase {
        const char* mName;
        tTableTexts mTexts;
        // Just a count, since the reports of a case all have the same text. The loop checks both
        // the count of that text and the total, so a report of another kind fails the case.
        size_t mReports;
        std::function<void(const cUpgradeManager&)> mCheck;
    };
    // The counts follow from the cells that do not fit: one extra column in 39 rows gives 39, and
    // a fortieth row gives its 9 levels, with no report for the label. The last case adds six
    // fifth ranks to the five cells of row R6.
    const sCase cases[] = {
        {"sixth rank column", {{"serviceUpgrade_arcade.csv", positional(39, 6, 10, 0)}}, 39,
         [](auto& u) {
             // An extra cell that ran on into the next row would change that row's rank 0, so the
             // first and the last row are checked.
             EXPECT_EQ(u.GetServiceUpgrade(1, 0), 10);
             EXPECT_EQ(u.GetFurnitureUpgrade(30, 0), 390);
         }},
        {"40th item row", {{"servicesAmount_arcade.csv", positional(40, 9, 100, 0)}}, 9,
         [](auto& u) {
             EXPECT_EQ(u.GetServiceByLevel(1, 0), 100);
             EXPECT_EQ(u.GetFurnitureByLevel(1, 0), 1000);
         }},
        {"tenth level column", {{"servicesAmount_casual.csv", positional(39, 10, 100, 0)}}, 39,
         [](auto& u) {
             const_cast<cUpgradeManager&>(u).SetGameMode(1);
             // The expected value is 100 and not 105, because the replacement casual file is built
             // with add 0.
             EXPECT_EQ(u.GetServiceByLevel(1, 0), 100);
         }},
        {"seventh building row and fifth rank",
         {{"upgrades_arcade.csv", positional(6, 5, 10, 0) + "R6;1;2;3;4;5\n"}}, 6 + 5,
         [](auto& u) {
             EXPECT_EQ(u.GetUpgradeParam(11, 0, 0), 10);
             // This is the last valid cell of the table, next to both the dropped fifth rank and
             // the dropped seventh row.
             EXPECT_EQ(u.GetUpgradeParam(15, 3, 1), 63);
         }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // The case's texts replace entries of a complete set, so the files it does not name load
        // normally and add nothing to the count.
        tTableTexts texts = fullSet();
        for (const auto& [name, text] : c.mTexts)
            texts[name] = text;
        auto m = std::make_unique<cUpgradeManager>();
        {
            cReportCapture rc;
            loadTables(*m, texts);
            EXPECT_EQ(rc.Count(BOUNDS), c.mReports);
            EXPECT_EQ(rc.Exprs().size(), c.mReports);
        }
        c.mCheck(*m);
    }
}

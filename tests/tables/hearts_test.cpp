// The hearts table: hearts rows split into services and furniture, delta rows split by the number of
// provider groups, the modes, the range checks, and cells beyond the tables reported and dropped.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/heartsmanager.h"
#include "tables/services_fixture.h"

namespace {

using tStrings = std::vector<std::string>;
// A report carries the failed expression as written in the source, so the leading ! and the quotes
// are part of the text to match.
const std::string BOUNDS = "!\"ARRAY OUT OF BOUNDS!\"";

// The manager gets the number of provider groups through the function below, so the number has to
// live outside the tests. It is set before each manager is built; otherwise a count such as 10
// would carry over from an earlier test.
int gProviderGroups = 4;
int providerGroups()
{
    return gProviderGroups;
}

// Row r, house column c: (r + 1) * 10 + c + add.
std::string heartsFile(int rows, int add, int columns = 8, const char* first = "SERVICE")
{
    // One row and one column with add 0 give the header SERVICE;HOUSE1 and the line R0;11. With up
    // to nine columns each cell of a file has its own value, so a misplaced cell shows as a wrong
    // number.
    std::string text = first;
    for (int c = 1; c <= columns; ++c)
        text += ";HOUSE" + std::to_string(c);
    text += "\n";
    for (int r = 0; r < rows; ++r) {
        text += "R" + std::to_string(r);
        for (int c = 1; c <= columns; ++c)
            text += ";" + std::to_string((r + 1) * 10 + c + add);
        text += "\n";
    }
    return text;
}

// Row r, house column c: low r * 10 + c + add, high low + 5.
std::string deltaFile(int rows, int add, int columns = 8)
{
    std::string text = "SERVICE";
    for (int c = 1; c <= columns; ++c)
        text += ";HOUSE" + std::to_string(c);
    text += "\n";
    for (int r = 0; r < rows; ++r) {
        text += "R" + std::to_string(r);
        for (int c = 1; c <= columns; ++c) {
            // Unlike the hearts file this uses r and not r + 1: row 4 of house 1 holds 41|46.
            const int low = r * 10 + c + add;
            text += ";" + std::to_string(low) + "|" + std::to_string(low + 5);
        }
        text += "\n";
    }
    return text;
}

// 4 provider groups and 3 furniture groups; casual values are 1000 more.
tTableTexts fullSet()
{
    // The 39 hearts rows are 9 services followed by 30 pieces of furniture; the 7 delta rows are 4
    // service groups followed by 3 furniture groups.
    return {
        {"hearts_arcade.csv", heartsFile(39, 0)},
        {"hearts_casual.csv", heartsFile(39, 1000)},
        {"heartsDelta_arcade.csv", deltaFile(7, 0)},
        {"heartsDelta_casual.csv", deltaFile(7, 1000)},
    };
}

std::unique_ptr<cHeartsManager> loadHeartsFixture(const tTableTexts& texts, int groups = 4)
{
    // The group count must be in place before the load, which splits the rows by it. No capture is
    // opened here, so a set of texts that raises reports needs one held by the caller.
    gProviderGroups = groups;
    auto m = std::make_unique<cHeartsManager>(providerGroups);
    loadTables(*m, texts);
    return m;
}

} // namespace

TEST(HeartsTable, HeartsRowsAreServicesThenFurniture)
{
    auto m = loadHeartsFixture(fullSet());
    EXPECT_EQ(m->GetServiceHearts(1, 1), 11);
    EXPECT_EQ(m->GetServiceHearts(8, 9), 98);
    // Furniture 1 follows the nine services, at row index 9: (9 + 1) * 10 + 1 = 101. Furniture 30
    // is row index 38, the last: 39 * 10 + 5 = 395 for house 5.
    EXPECT_EQ(m->GetFurnitureHearts(1, 1), 101);
    EXPECT_EQ(m->GetFurnitureHearts(5, 30), 395);
}

TEST(HeartsTable, DeltaRowsSplitAtTheProviderGroups)
{
    // 7 rows: 0..3 the service groups 0..3, 4..6 the furniture groups 0..2.
    auto m = loadHeartsFixture(fullSet());
    for (int b = 1; b <= 8; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(m->GetServiceDeltaCount(GAME_MODE_ARCADE, b), 4);
        EXPECT_EQ(m->GetFurnitureDeltaCount(GAME_MODE_ARCADE, b), 3);
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(m->GetServiceDeltaFirst(b, g), g * 10 + b);
            EXPECT_EQ(m->GetServiceDeltaSecond(b, g), g * 10 + b + 5);
        }
        for (int g = 0; g < 3; ++g) {
            // Furniture group 0 is file row 4, after the four service rows: house 1 reads 41 and
            // 46.
            EXPECT_EQ(m->GetFurnitureDeltaFirst(b, g), (g + 4) * 10 + b);
            EXPECT_EQ(m->GetFurnitureDeltaSecond(b, g), (g + 4) * 10 + b + 5);
        }
    }
}

TEST(HeartsTable, AFurnitureDeltaPairGivesItsLowerAndUpperBound)
{
    tTableTexts texts = fullSet();
    // With one provider group only G0 is a service row, and the next two rows become furniture
    // groups 0 and 1. House 3 has bounds unlike those of houses 1 and 2, so reading the wrong
    // house would show.
    texts["heartsDelta_arcade.csv"] =
        "SERVICE;H1;H2;H3\nG0;1|1;1|1;1|1\nFurniture0;0|1;0|1;2|5\nFurniture1;0|1;0|1;3|4\n";
    auto m = loadHeartsFixture(texts, 1);
    EXPECT_EQ(m->GetFurnitureDeltaFirst(3, 0), 2);
    EXPECT_EQ(m->GetFurnitureDeltaSecond(3, 0), 5);
    EXPECT_EQ(m->GetFurnitureDeltaFirst(3, 1), 3);
    EXPECT_EQ(m->GetServiceDeltaSecond(3, 0), 1);
}

TEST(HeartsTable, TenProviderGroupsSkipTheFirstFurnitureRow)
{
    // The row split is kept as specified; the data check holds the groups at 9 or less.
    auto m = loadHeartsFixture(fullSet(), 10);
    // Row index 9, which holds 101 for house 1, lands in neither table, and the uncaptured load
    // shows that it goes without a report. Furniture 2 still gets its own row, index 10: 11 * 10 +
    // 1 = 111.
    EXPECT_EQ(m->GetFurnitureHearts(1, 1), 0);
    EXPECT_EQ(m->GetFurnitureHearts(1, 2), 111);
    EXPECT_EQ(m->GetServiceHearts(1, 9), 91);
}

TEST(HeartsTable, TheModeSwitchesEveryQuery)
{
    auto m = loadHeartsFixture(fullSet());
    // Both modes are already loaded, so switching needs no second load. Casual cells are the
    // arcade ones plus 1000: service 3 of house 2 goes from 32 to 1032.
    m->SetGameMode(GAME_MODE_CASUAL);
    EXPECT_EQ(m->GetServiceHearts(2, 3), 1032);
    EXPECT_EQ(m->GetFurnitureHearts(2, 3), 1122);
    EXPECT_EQ(m->GetServiceDeltaFirst(2, 1), 1012);
    EXPECT_EQ(m->GetServiceDeltaSecond(2, 1), 1017);
    EXPECT_EQ(m->GetFurnitureDeltaFirst(2, 2), 1062);
    EXPECT_EQ(m->GetFurnitureDeltaSecond(2, 2), 1067);
    m->SetGameMode(GAME_MODE_ARCADE);
    EXPECT_EQ(m->GetServiceHearts(2, 3), 32);
    EXPECT_EQ(m->GetFurnitureDeltaSecond(2, 2), 67);
}

TEST(HeartsTable, QueriesCheckTheirArguments)
{
    auto m = loadHeartsFixture(fullSet());
    struct sCase {
        const char* mName;
        std::function<int(const cHeartsManager&)> mCall;
        int mValue;
        tStrings mReports;
    };
    // Index 0 of the last dimension holds the lower bounds and index 1 the upper ones, so the
    // First and Second queries report different texts. They must match character for character,
    // spaces included. Group -1 fails the same check because comparing it with size() turns it
    // into a huge unsigned number.
    const std::string furnitureLow = "group < mFurnituresDelta[ mRequestGameMode ][ toIndex( building ) ][ 0 ].size()";
    const std::string furnitureHigh = "group < mFurnituresDelta[ mRequestGameMode ][ toIndex( building ) ][ 1 ].size()";
    const std::string serviceLow = "group < mServiceDelta[ mRequestGameMode ][ toIndex( building ) ][ 0 ].size()";
    const std::string serviceHigh = "group < mServiceDelta[ mRequestGameMode ][ toIndex( building ) ][ 1 ].size()";
    // A bad hearts argument is replaced by the first entry of its own dimension while the other
    // argument still counts: service 12 of house 2 gives 12, the value of service 1, and house 9
    // with service 2 gives 21, the value of house 1. A bad delta argument gives 0. The id checks
    // are wider than the tables: service 12 and building 18 pass them and are caught by the bounds
    // report alone.
    const sCase cases[] = {
        {"service 12", [](auto& h) { return h.GetServiceHearts(2, 12); }, 12, {BOUNDS}},
        {"service 0", [](auto& h) { return h.GetServiceHearts(2, 0); }, 12, {"isServiceDBG( service )", BOUNDS}},
        {"house 9", [](auto& h) { return h.GetServiceHearts(9, 2); }, 21, {BOUNDS}},
        {"type 19", [](auto& h) { return h.GetFurnitureHearts(19, 2); }, 111, {"isBuildingDBG( building )", BOUNDS}},
        {"furniture 31", [](auto& h) { return h.GetFurnitureHearts(3, 31); }, 103,
         {"isFurnitureDBG( furniture )", BOUNDS}},
        {"furniture group 3", [](auto& h) { return h.GetFurnitureDeltaFirst(1, 3); }, 0, {furnitureLow}},
        {"furniture group -1", [](auto& h) { return h.GetFurnitureDeltaSecond(1, -1); }, 0, {furnitureHigh}},
        {"service group 4", [](auto& h) { return h.GetServiceDeltaFirst(1, 4); }, 0, {serviceLow}},
        {"service group 9", [](auto& h) { return h.GetServiceDeltaSecond(8, 9); }, 0, {serviceHigh}},
        {"delta of type 9", [](auto& h) { return h.GetServiceDeltaFirst(9, 0); }, 0, {BOUNDS}},
        {"delta of type 18", [](auto& h) { return h.GetFurnitureDeltaSecond(18, 0); }, 0, {BOUNDS}},
        {"delta of type 0", [](auto& h) { return h.GetFurnitureDeltaFirst(0, 0); }, 0,
         {"isBuildingDBG( building )"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        // A new capture for each case keeps the reports of one query out of the next comparison.
        cReportCapture rc;
        EXPECT_EQ(c.mCall(*m), c.mValue);
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
}

TEST(HeartsTable, CellsBeyondTheTablesAreReportedAndDropped)
{
    // Each case replaces one file of the full set, lists the reports that the load must raise, and
    // then checks that the cells that fit are still in place.
    struct sCase {
        const char* mName;
        tTableTexts mTexts;
        tStrings mReports;
        std::function<void(const cHeartsManager&)> mCheck;
    };
    // The report counts follow from the rejected cells: a ninth column gives one per row, 39 or 7,
    // and a 40th row gives one for each of its 8 houses. When the first column is not titled
    // SERVICE, its label cells are rejected too, one in each of the 39 rows.
    const sCase cases[] = {
        {"ninth house column", {{"hearts_arcade.csv", heartsFile(39, 0, 9)}}, tStrings(39, BOUNDS),
         [](auto& h) {
             EXPECT_EQ(h.GetServiceHearts(1, 1), 11);
             EXPECT_EQ(h.GetFurnitureHearts(1, 30), 391);
         }},
        {"40th row", {{"hearts_casual.csv", heartsFile(40, 1000)}}, tStrings(8, BOUNDS),
         [](auto& h) {
             // SetGameMode is needed because this case replaces the casual file. The cast is
             // allowed since the manager itself is created non-const below; only the reference
             // passed to the check is const.
             const_cast<cHeartsManager&>(h).SetGameMode(GAME_MODE_CASUAL);
             EXPECT_EQ(h.GetFurnitureHearts(1, 1), 1101);
             // The last valid row is intact: 39 * 10 + 8 + 1000 = 1398, so the 40th row did not
             // overwrite it.
             EXPECT_EQ(h.GetFurnitureHearts(8, 30), 1398);
         }},
        {"first column not titled SERVICE", {{"hearts_arcade.csv", heartsFile(39, 0, 8, "LABEL")}},
         tStrings(39, BOUNDS), [](auto& h) { EXPECT_EQ(h.GetServiceHearts(1, 1), 11); }},
        {"ninth delta column", {{"heartsDelta_arcade.csv", deltaFile(7, 0, 9)}}, tStrings(7, BOUNDS),
         [](auto& h) {
             // The counts stay at 4 and 3, so the dropped ninth cells were not appended to the
             // lists of house 1.
             EXPECT_EQ(h.GetServiceDeltaCount(GAME_MODE_ARCADE, 1), 4);
             EXPECT_EQ(h.GetFurnitureDeltaCount(GAME_MODE_ARCADE, 1), 3);
         }},
        {"delta cell without a bar", {{"heartsDelta_casual.csv", "SERVICE;H1\nG;7\n"}}, {"y != 0"},
         [](auto& h) {
             const_cast<cHeartsManager&>(h).SetGameMode(GAME_MODE_CASUAL);
             // Without a bar the whole cell becomes the lower bound and the upper one stays 0.
             EXPECT_EQ(h.GetServiceDeltaFirst(1, 0), 7);
             EXPECT_EQ(h.GetServiceDeltaSecond(1, 0), 0);
         }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        tTableTexts texts = fullSet();
        for (const auto& [name, text] : c.mTexts)
            texts[name] = text;
        gProviderGroups = 4;
        auto m = std::make_unique<cHeartsManager>(providerGroups);
        {
            // The capture ends before mCheck runs, so a report raised by the check itself fails
            // the test.
            cReportCapture rc;
            loadTables(*m, texts);
            EXPECT_EQ(rc.Exprs(), c.mReports);
        }
        c.mCheck(*m);
    }
}

TEST(HeartsTable, MissingFilesLeaveZerosAndEmptyLists)
{
    gProviderGroups = 4;
    auto m = std::make_unique<cHeartsManager>(providerGroups);
    {
        cReportCapture rc;
        loadTables(*m);
        // One report for each of the four files that cannot be opened.
        EXPECT_EQ(rc.Exprs(), tStrings(4, "fileHandle"));
    }
    EXPECT_EQ(m->GetServiceHearts(8, 9), 0);
    EXPECT_EQ(m->GetServiceDeltaCount(GAME_MODE_CASUAL, 8), 0);
    cReportCapture rc;
    // The list is empty, so even group 0 is out of range: the query gives 0 and raises a single
    // report.
    EXPECT_EQ(m->GetServiceDeltaFirst(1, 0), 0);
    EXPECT_EQ(rc.Exprs().size(), 1u);
}

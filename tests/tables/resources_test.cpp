// The resources table: column titles decoded by position, the modes, the range checks, and
// malformed files reported and dropped.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/resourcesmanager.h"
#include "tables/services_fixture.h"

namespace {

using tStrings = std::vector<std::string>;

// The 24 ints of a record in their order.
std::vector<int> flat(const sBuildingResources& r)
{
    // The four ranks give 4 * 4 ints and the two resources 2 * 4, so figure k of rank r sits at r
    // * 4 + k and the cost of resource c at rank r at 16 + c * 4 + r. The tests below write their
    // expected indexes in this form.
    std::vector<int> v;
    for (const auto& rank : r.mRanks)
        v.insert(v.end(), std::begin(rank), std::end(rank));
    for (const auto& costs : r.mCost)
        v.insert(v.end(), std::begin(costs), std::end(costs));
    return v;
}

// Builds the expected record for a single stored cell. Comparing it with flat() also proves that
// the other 23 ints were left at zero, so a cell that lands twice or in a neighbour is caught.
std::vector<int> onlyAt(size_t index, int value)
{
    std::vector<int> v(24, 0);
    v[index] = value;
    return v;
}

// Goes through LoadFile for the arcade mode alone, so callers must read the row with
// GAME_MODE_ARCADE; the casual table is not loaded.
std::unique_ptr<cResourcesManager> loadText(const std::string& text)
{
    const std::string path = makeTempDir("resources") + "/resources.csv";
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before LoadFile opens it.
    std::ofstream(path, std::ios::binary) << text;
    auto m = std::make_unique<cResourcesManager>();
    m->LoadFile(path.c_str(), GAME_MODE_ARCADE);
    return m;
}

// Rows of every building type: rank r of type b holds b * 100 + r * 10 + k for its four figures,
// the costs b * 1000 + resource * 100 + rank. The casual file adds 5.
std::string fullFile(int add, int rows = 18)
{
    // The titles of a rank run through four figures and then two costs. The cell loops below must
    // keep the same order, since a title decides where its column goes.
    std::string text = "BUILDING";
    for (int r = 0; r < 4; ++r)
        for (const char* k : {"E_CONSUME", "W_CONSUME", "E_SUPPLY", "W_SUPPLY", "E_COST", "W_COST"})
            text += ";UPGRADE" + std::to_string(r) + "_" + k;
    text += "\n";
    // With add 0, type 3 at rank 2 gets the figures 320 to 323 and the costs 3002 and 3102. Asking
    // for 19 rows gives one more than there are building types.
    for (int b = 1; b <= rows; ++b) {
        text += "B" + std::to_string(b);
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 4; ++k)
                text += ";" + std::to_string(b * 100 + r * 10 + k + add);
            for (int res = 0; res < 2; ++res)
                text += ";" + std::to_string(b * 1000 + res * 100 + r + add);
        }
        text += "\n";
    }
    return text;
}

} // namespace

// The odd titles show how little of a title counts: a Q in place of E or W is taken as E, a word
// other than CONSUME after the letter is taken as supply, and a title with both CONSUME and COST
// is a cost.
TEST(ResourcesTable, TitlesAreDecodedByPosition)
{
    struct sCase {
        const char* mTitle;
        size_t mIndex;  // in the record's order
    };
    const sCase cases[] = {
        {"UPGRADE2_W_CONSUME", 2 * 4 + 1},      {"UPGRADE2_E_CONSUME", 2 * 4 + 0},
        {"UPGRADE2_Q_CONSUME", 2 * 4 + 0},      {"UPGRADE1_E_SUPPLY", 1 * 4 + 2},
        {"UPGRADE3_W_SUPPLY", 3 * 4 + 3},       {"UPGRADE0_W_ANYTHING", 0 * 4 + 3},
        {"UPGRADE0_E_COST", 16 + 0},            {"UPGRADE3_W_COST", 16 + 4 + 3},
        {"UPGRADE1_W_CONSUME_COST", 16 + 4 + 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mTitle);
        auto m = loadText(std::string("BUILDING;") + c.mTitle + "\nHOUSE1;7\n");
        EXPECT_EQ(flat(m->GetBuildingRow(GAME_MODE_ARCADE, 1)), onlyAt(c.mIndex, 7));
    }
}

TEST(ResourcesTable, QueriesReadTheCurrentModeAndTheRowTakesItsOwn)
{
    auto m = std::make_unique<cResourcesManager>();
    loadTables(*m, {{"resources_arcade.csv", fullFile(0)}, {"resources_casual.csv", fullFile(5)}});
    // The row of type 3 and rank 2 has to be asked for again after the mode changes, because the
    // pointer was taken for the arcade table.
    const int* r = m->GetResources(3, 2);
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{320, 321, 322, 323}));
    EXPECT_EQ(m->GetResource(17, 3, RESOURCE_WATER), 17103);
    EXPECT_EQ(m->GetResource(18, 1, RESOURCE_POWER), 18001);
    m->SetGameMode(GAME_MODE_CASUAL);
    r = m->GetResources(3, 2);
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{325, 326, 327, 328}));
    EXPECT_EQ(m->GetResource(17, 3, RESOURCE_WATER), 17108);
    // The current mode is casual by now, yet the arcade values come back, because GetBuildingRow
    // goes by its own mode argument.
    EXPECT_EQ(m->GetBuildingRow(GAME_MODE_ARCADE, 3).mRanks[2][0], 320);
    EXPECT_EQ(m->GetBuildingRow(GAME_MODE_ARCADE, 18).mCost[1][0], 18100);
}

// A wrong type falls back to type 1, a wrong rank to rank 0 and a wrong mode to arcade, while the
// valid arguments are kept: type 0 at rank 1 reads 110, and rank -1 of type 2 reads its water cost
// 2100. A wrong resource has no fallback cell and gives 0.
TEST(ResourcesTable, QueriesCheckTheirArguments)
{
    auto m = std::make_unique<cResourcesManager>();
    loadTables(*m, {{"resources_arcade.csv", fullFile(0)}, {"resources_casual.csv", fullFile(5)}});
    const std::string bounds = "!\"ARRAY OUT OF BOUNDS!\"";
    struct sCase {
        const char* mName;
        std::function<int(const cResourcesManager&)> mCall;
        int mResult;
        tStrings mReports;
    };
    const sCase cases[] = {
        {"type 0", [](auto& r) { return r.GetResources(0, 1)[0]; }, 110, {"isBuildingDBG( building )", bounds}},
        {"type 19", [](auto& r) { return r.GetResource(19, 1, 0); }, 1001, {"isBuildingDBG( building )", bounds}},
        {"rank 4", [](auto& r) { return r.GetResources(2, 4)[1]; }, 201, {"rank < BUILDINGS_UPGRADE_MAX"}},
        {"rank -1", [](auto& r) { return r.GetResource(2, -1, 1); }, 2100, {"rank < BUILDINGS_UPGRADE_MAX"}},
        {"resource 2", [](auto& r) { return r.GetResource(2, 1, 2); }, 0,
         {"resource == RESOURCE_POWER || resource == RESOURCE_WATER"}},
        {"row mode 2", [](auto& r) { return r.GetBuildingRow(2, 4).mRanks[0][0]; }, 400, {bounds}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cReportCapture rc;
        EXPECT_EQ(c.mCall(*m), c.mResult);
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
    // The capture starts after the mode is set, so the one bounds report it holds comes from the
    // query.
    m->SetGameMode(2);
    cReportCapture rc;
    EXPECT_EQ(m->GetResources(4, 0)[0], 400);
    EXPECT_EQ(rc.Exprs(), tStrings{bounds});
}

// In each case a good column follows the bad one, and its 5 must still arrive, so one dropped cell
// does not stop the row. In the empty cells case the row label is empty too, which accounts for
// the second report.
TEST(ResourcesTable, MalformedFilesAreReportedAndDropped)
{
    struct sCase {
        const char* mName;
        std::string mText;
        tStrings mReports;
        std::vector<int> mHouse1;
    };
    const sCase cases[] = {
        {"short title", "BUILDING;UPGRADE1;UPGRADE1_E_COST\nB1;4;5\n", {"strlen( title ) > 9"}, onlyAt(16 + 1, 5)},
        {"rank outside 0..3", "BUILDING;UPGRADE7_W_COST;UPGRADE2_W_COST\nB1;4;5\n",
         {"'0' <= title[ 7 ] && title[ 7 ] <= '3'"}, onlyAt(16 + 4 + 2, 5)},
        {"unknown title", "BUILDING;ENERGY;UPGRADE0_E_SUPPLY\nB1;4;5\n", {"!\"INCORRECT TITLE!\""}, onlyAt(2, 5)},
        {"empty cells", "BUILDING;UPGRADE0_E_SUPPLY;UPGRADE0_W_SUPPLY\n;;5\n",
         {"value[ 0 ] != '\\0'", "value[ 0 ] != '\\0'"}, onlyAt(3, 5)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cReportCapture rc;
        auto m = loadText(c.mText);
        EXPECT_EQ(rc.Exprs(), c.mReports);
        EXPECT_EQ(flat(m->GetBuildingRow(GAME_MODE_ARCADE, 1)), c.mHouse1);
    }
    // A 19th row would land in building type 1: every cell is reported and dropped.
    cReportCapture rc;
    // Each row has 4 * (4 + 2) = 24 cells after its label, and the label draws no report. Type 1
    // still reads 100, where a wrapped row would have left 1900.
    auto m = loadText(fullFile(0, 19));
    EXPECT_EQ(rc.Exprs(), tStrings(24, "!\"ARRAY OUT OF BOUNDS!\""));
    EXPECT_EQ(m->GetBuildingRow(GAME_MODE_ARCADE, 1).mRanks[0][0], 100);
    EXPECT_EQ(m->GetBuildingRow(GAME_MODE_ARCADE, 18).mRanks[0][0], 1800);
}

TEST(ResourcesTable, MissingFilesLeaveZeros)
{
    auto m = std::make_unique<cResourcesManager>();
    cReportCapture rc;
    // The fixture root gets no resources texts here, so each of the two mode files gives one
    // report.
    loadTables(*m);
    EXPECT_EQ(rc.Exprs(), (tStrings{"fileHandle", "fileHandle"}));
    EXPECT_EQ(flat(m->GetBuildingRow(GAME_MODE_CASUAL, 18)), std::vector<int>(24, 0));
}

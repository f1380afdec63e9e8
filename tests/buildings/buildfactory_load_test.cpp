// Loading the building tables: the check rules of every column, the row rules of each file, the
// depends and gift tables, and the id lookup.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "buildings/buildfactory_test.h"

namespace {

// These are the source texts of the checks as the report capture records them, compared character
// by character. Rewording or respacing a check in the code under test means changing its text here
// too.
const std::string INCORRECT_TITLE = "!\"INCORRECT TITLE!\"";
const std::string OUT_OF_BOUNDS = "!\"ARRAY OUT OF BOUNDS!\"";
const std::string CANT_FIND = "!\"CAN'T FIND BUILDING BY ID!\"";
const std::string GROUND_ROWS = "SCRIPT_GROUND != mScript || mCurInfo < GROUND_INFO_MAX";
// The doubled backslash yields the two characters \0 as written in the check, not a terminator.
const std::string NOT_EMPTY = "value[ 0 ] != '\\0'";

// Binary mode keeps the line endings as they are on disk. A file that cannot be opened gives an
// empty string, which replaced() then turns into a test failure because its search finds nothing.
std::string baseText(const std::string& file)
{
    std::ifstream in(std::string(QUARTER_FIXTURES_DIR) + "/buildings/base/" + file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The base file with one piece of text replaced.
tFixtureFiles replaced(const std::string& file, const std::string& from, const std::string& to)
{
    std::string text = baseText(file);
    // Only the first match is replaced, so the search text must be long enough to hit the intended
    // cell.
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << ": " << from;
    // EXPECT_NE does not stop the function, and replace() at npos would throw, so a failed search
    // returns the text unchanged.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return {{file, text}};
}

std::vector<std::string> repeated(const std::string& text, size_t n)
{
    return std::vector<std::string>(n, text);
}

// One load and what must come of it. The overlay names a fixture set laid over the base, or is
// empty for none; the files then replace single tables by name.
struct sLoadCase {
    const char* mName;
    std::string mOverlay;
    tFixtureFiles mFiles;
    // The complete list in the order of reporting; an empty list demands a load without reports.
    std::vector<std::string> mReports;
    std::function<void(const cBuildFactory&)> mCheck;
};

// Nine columns, so a row under these titles needs eight semicolons to fill them.
const std::string GIFT_TITLES =
    "BUILDING;GIFT_PERIOD_MIN;GIFT_PERIOD_MAX;UPGRADE1_COST;UPGRADE2_COST;UPGRADE3_COST;"
    "UPGRADE1_BAR_PERCENT;UPGRADE2_BAR_PERCENT;UPGRADE3_BAR_PERCENT\n";

// Each case is loaded into a factory of its own, so their order does not matter. In the checks,
// ModeInfo(0, 1) is arcade mode and building type 1, which the fixtures call B1.
std::vector<sLoadCase> loadCases()
{
    std::vector<sLoadCase> cases;
    // The check reports but does not block, so the bad value must still be found in the record.
    cases.push_back({"service time 0 is stored and reported", "",
                     {{"buildings_arcade.csv", "BUILDING;SERVICE_TIME\nB1;0\n"}},
                     {"mBuildInfo[ mParseGameMode ][ mCurInfo ].mServiceTime > 0"},
                     [](const cBuildFactory& f) { EXPECT_EQ(f.ModeInfo(0, 1).mServiceTime, 0); }});
    // The empty cell gives two reports, one for being empty and one because it converts to 0; the
    // -1 fails only the second check. That makes three in column order.
    cases.push_back({"empty and non-positive work times", "",
                     {{"buildings_arcade.csv", "BUILDING;BUILD_TIME;REPAIR_TIME\nB1;;-1\n"}},
                     {NOT_EMPTY, "mBuildInfo[ mParseGameMode ][ mCurInfo ].mBuildTime > 0",
                      "mBuildInfo[ mParseGameMode ][ mCurInfo ].mRepairTime > 0"},
                     [](const cBuildFactory& f) {
                         EXPECT_EQ(f.ModeInfo(0, 1).mBuildTime, 0);
                         EXPECT_EQ(f.ModeInfo(0, 1).mRepairTime, -1);
                     }});
    // UPGRADE_TIME2 stores 7 in element 1. The lowercase title and the one without a number are
    // reported as incorrect, and level 4 as out of bounds. Element 2 stays 0 because upgrade_time3
    // was refused.
    cases.push_back({"upgrade time titles are case-sensitive and need their number", "",
                     {{"buildings_arcade.csv",
                       "BUILDING;UPGRADE_TIME2;upgrade_time3;UPGRADE_TIME;UPGRADE_TIME4\nB1;7;8;9;10\n"}},
                     {INCORRECT_TITLE, INCORRECT_TITLE, OUT_OF_BOUNDS},
                     [](const cBuildFactory& f) {
                         const cBuildInfo& i = f.ModeInfo(0, 1);
                         EXPECT_EQ(i.mUpgradeTime[1], 7);
                         EXPECT_EQ(i.mUpgradeTime[0], 10); // level 4 falls into level 1
                         EXPECT_EQ(i.mUpgradeTime[2], 0);
                     }});
    // COST stands after the bad title on purpose: it shows that the rest of the row is still read.
    cases.push_back({"MAPID is dropped, an unknown title reported", "",
                     {{"buildings_arcade.csv", "BUILDING;MAPID;WHATEVER;COST\nB1;x;y;42\n"}},
                     {INCORRECT_TITLE},
                     [](const cBuildFactory& f) { EXPECT_EQ(f.ModeInfo(0, 1).mCost, 42); }});
    // 150 characters is the shortest text that fails, as 149 and the terminator fill the buffer.
    // Both animation slots get the cut text, yet the one cell is reported once.
    cases.push_back({"long common texts keep 149 characters", "",
                     replaced("buildingsCommon.csv", "Anim_B1;", std::string(150, 'a') + ";"),
                     {"strlen( value ) < cBuildCommonInfo::BUFF_MAX"},
                     [](const cBuildFactory& f) {
                         EXPECT_EQ(std::string(f.GetAnimName(1, BANIM_NORMAL)), std::string(149, 'a'));
                         EXPECT_EQ(std::string(f.GetAnimName(1, BANIM_NORMAL_COPY)), std::string(149, 'a'));
                     }});
    cases.push_back({"long zones texts keep 149 characters", "",
                     replaced("buildings_arcade.csv", "zones/b1_a.ini", std::string(200, 'z')),
                     {"strlen( value ) < cBuildInfo::BUFF_MAX"},
                     [](const cBuildFactory& f) {
                         EXPECT_EQ(std::string(f.ModeInfo(0, 1).mZonesIni[0]), std::string(149, 'z'));
                     }});
    // Ground texts have a smaller buffer than building texts, so here 100 characters are already
    // one too many.
    cases.push_back({"long ground texts keep 99 characters", "",
                     replaced("grounds.csv", "Frame0", std::string(100, 'f')),
                     {"strlen( value ) < cGroundInfo::BUFF_MAX"},
                     [](const cBuildFactory& f) {
                         EXPECT_EQ(std::string(f.GroundInfo(0).mAnims[GANIM_FRAME]), std::string(99, 'f'));
                     }});
    // Names are cut without a report, unlike the table texts, so the expected list is empty. The
    // length is counted in UTF-16 units.
    cases.push_back({"long names keep 149 units", "",
                     replaced("translation.ini", "#NAME_B1=Name 1", "#NAME_B1=" + std::string(200, 'n')),
                     {},
                     [](const cBuildFactory& f) {
                         EXPECT_EQ(std::u16string(f.GetName(1)), std::u16string(149, u'n'));
                     }});
    // Two neighbouring cells are emptied but only one report is expected, since a skipping column
    // accepts an empty cell. The repair icon's 3|4 shows that the columns after them did not
    // shift.
    cases.push_back({"a point column without skip needs a point, a skipping one keeps its value", "",
                     replaced("buildingsCommon.csv", ";1|-1;1|2;", ";;;"),
                     {"y != 0"},
                     [](const cBuildFactory& f) {
                         EXPECT_EQ(f.GetMapDelta(1), (sPoint{0, 0}));
                         EXPECT_EQ(f.GetGiftIconDelta(1), (sPoint{0, 0}));
                         EXPECT_EQ(f.GetRepairIconDelta(1), (sPoint{3, 4}));
                     }});
    // The replacement keeps the semicolon, so the cell becomes empty without moving the later
    // columns.
    cases.push_back({"empty required common cells", "",
                     replaced("buildingsCommon.csv", "Bottom_B1;", ";"),
                     {NOT_EMPTY},
                     [](const cBuildFactory& f) { EXPECT_STREQ(f.GetAnimName(1, BANIM_BOTTOM), ""); }});
    // A bare 1 would match much earlier in the file; the neighbouring script path pins the search
    // to the floor cell.
    cases.push_back({"interior floor 0", "",
                     replaced("buildingsCommon.csv", ";1;services/b1.ini", ";0;services/b1.ini"),
                     {"mBuildCommonInfo[ mCurInfo ].mInteriorFloorMax > 0"},
                     [](const cBuildFactory& f) { EXPECT_EQ(f.GetInteriorFloor(1), 0u); }});
    // The two axes are checked separately, so one cell gives two reports. 0 fails as well as -3,
    // and both are still stored.
    cases.push_back({"ground bound must be positive", "",
                     replaced("grounds.csv", "10|20", "0|-3"),
                     {"mGroundInfo[ mCurInfo ].mBoundSize.x > 0", "mGroundInfo[ mCurInfo ].mBoundSize.y > 0"},
                     [](const cBuildFactory& f) { EXPECT_EQ(f.GetGroundBoundSize(0), (sPoint{0, -3})); }});
    // The title is changed once in the header, but it is reported again for each of the six ground
    // rows. The bound size of ground 5 shows that the known columns still load.
    cases.push_back({"unknown ground title, once per row", "",
                     replaced("grounds.csv", "TYPE;", "KIND;"),
                     repeated(INCORRECT_TITLE, 6),
                     [](const cBuildFactory& f) { EXPECT_EQ(f.GetGroundBoundSize(5), (sPoint{15, 25})); }});
    cases.push_back({"a 19th building row and a 7th ground row are reported and dropped", "extra_rows",
                     {},
                     [] {
                         // The list is built in place by a lambda called at once. The building
                         // reports come before the ground reports, and the comparison depends on
                         // that order.
                         std::vector<std::string> r = repeated(OUT_OF_BOUNDS, 17);
                         std::vector<std::string> g = repeated(GROUND_ROWS, 13);
                         r.insert(r.end(), g.begin(), g.end());
                         return r;
                     }(),
                     [](const cBuildFactory& f) {
                         // A surplus row must not spill into existing records, so the first
                         // building and the first and last grounds are checked for their base
                         // values.
                         EXPECT_STREQ(f.GetId(1), "B1");
                         EXPECT_STREQ(f.GetAnimName(1, BANIM_NORMAL), "Anim_B1");
                         EXPECT_EQ(f.GetGroundType(1), 0);
                         EXPECT_STREQ(f.GetServiceScript(1), "services/b1.ini");
                         EXPECT_EQ(f.GetGroundBoundSize(0), (sPoint{10, 20}));
                         EXPECT_EQ(f.GetGroundBoundSize(5), (sPoint{15, 25}));
                         EXPECT_EQ(f.GroundInfo(0).mCost[0], 1);
                     }});
    // An unknown id looks up as 0, which then fails the building check as well, hence two reports.
    // The B1 column beside it is still stored.
    cases.push_back({"depends column naming no building", "",
                     {{"buildingsDepends.csv", "BUILDING;B1;NOPE\nB2;1;1\n"}},
                     {CANT_FIND, "isBuildingDBG( building )"},
                     [](const cBuildFactory& f) { EXPECT_TRUE(f.IsDepends(2, 1)); }});
    // The dropped row has two cells after its id but gives one bounds report, because an empty
    // cell is skipped. Its 1 must not end up with building 1.
    cases.push_back({"depends row naming no building is dropped", "",
                     {{"buildingsDepends.csv", "BUILDING;B1;B2\nNOPE;1;\nB2;0;1\n"}},
                     {CANT_FIND, OUT_OF_BOUNDS},
                     [](const cBuildFactory& f) {
                         EXPECT_FALSE(f.IsDepends(1, 1));
                         EXPECT_TRUE(f.IsDepends(2, 2));
                     }});
    // The "units" line takes the place of the first row, which gift files skip; without it the
    // NOPE row would be skipped instead.
    cases.push_back({"gift row of an unknown id is dropped", "",
                     {{"buildingsGift_arcade.csv", GIFT_TITLES + "units;;;;;;;;\nNOPE;5;6;7;8;9;10;20;30\n"}},
                     [] {
                         std::vector<std::string> r = {CANT_FIND};
                         // One report for each of the eight cells after the id, on top of the one
                         // for the failed lookup.
                         std::vector<std::string> cells = repeated(OUT_OF_BOUNDS, 8);
                         r.insert(r.end(), cells.begin(), cells.end());
                         return r;
                     }(),
                     [](const cBuildFactory& f) {
                         const cBuildInfo& i = f.ModeInfo(0, 1);
                         EXPECT_EQ(i.mGiftPeriodMin, 0);
                         EXPECT_EQ(i.mUpgradeCost[0], 0);
                         EXPECT_EQ(i.mUpgradeBarPercent[0], 0.0f);
                     }});
    // Both title reports come before the bounds report, so they belong to UPGRADE and UPGRADE1;
    // UPGRADE2_OTHER and OTHER pass without one. The cell 50 is a percentage and is stored as 0.5.
    cases.push_back({"gift titles read by position", "",
                     {{"buildingsGift_arcade.csv",
                       "BUILDING;UPGRADE;UPGRADE1;UPGRADE2_BAR_PERCENT;UPGRADE4_COST;UPGRADE2_OTHER;OTHER\n"
                       "units;;;;;;\nB1;1;2;50;7;9;9\n"}},
                     {INCORRECT_TITLE, INCORRECT_TITLE, OUT_OF_BOUNDS},
                     [](const cBuildFactory& f) {
                         const cBuildInfo& i = f.ModeInfo(0, 1);
                         EXPECT_FLOAT_EQ(i.mUpgradeBarPercent[1], 0.5f);
                         EXPECT_EQ(i.mUpgradeCost[0], 7); // level 4 falls into level 1
                     }});
    // The minus before the name takes the file out of the fixture set. The gift value in the check
    // shows that loading went on after the failure.
    cases.push_back({"a missing file is reported by the reader, the others load", "",
                     {{"-buildingsDepends.csv", ""}},
                     {"fileHandle"},
                     [](const cBuildFactory& f) {
                         EXPECT_FALSE(f.IsDepends(2, 1));
                         EXPECT_FLOAT_EQ(f.ModeInfo(0, 1).mUpgradeBarPercent[0], 0.25f);
                     }});
    return cases;
}

TEST(BuildFactoryLoad, CheckRules)
{
    for (const sLoadCase& c : loadCases()) {
        SCOPED_TRACE(c.mName);
        // The factory is declared outside the inner block so that it outlives the capture. The
        // capture ends before mCheck runs, so reports raised by the lookups there cannot disturb
        // the expected list.
        std::unique_ptr<cBuildFactory> f;
        {
            cReportCapture rc;
            f = loadBuildingFixture(c.mOverlay, c.mFiles);
            EXPECT_EQ(rc.Exprs(), c.mReports);
        }
        c.mCheck(*f);
    }
}

TEST(BuildFactoryLoad, BaseSetLoadsEveryColumnWithoutReports)
{
    std::unique_ptr<cBuildFactory> f = loadBuildingFixture();
    EXPECT_STREQ(f->GetId(3), "B3");
    EXPECT_EQ(std::u16string(f->GetName(3)), u"Name 3");
    EXPECT_EQ(f->GetGroundType(8), 1);
    EXPECT_TRUE(f->IsGarage(11));
    EXPECT_FALSE(f->IsGarage(9));
    EXPECT_EQ(f->GetUpgradeMax(7), 3);
    // ANIM_NORMAL fills slots 0 and 7.
    EXPECT_STREQ(f->GetAnimName(5, BANIM_NORMAL), "Anim_B5");
    EXPECT_STREQ(f->GetAnimName(5, BANIM_NORMAL_COPY), "Anim_B5");
    EXPECT_STREQ(f->GetAnimName(3, BANIM_BOTTOM2), "Bottom2_B3");
    // A text that was never filled reads as an empty string, not as null.
    EXPECT_STREQ(f->GetAnimName(1, BANIM_BOTTOM2), "");
    EXPECT_EQ(f->GetInteriorFloor(2), 2u);
    EXPECT_STREQ(f->GetInteriorIni(2, FLOOR_SECOND), "interior/b2_2.ini");
    EXPECT_STREQ(f->GetInteriorIni(1, FLOOR_SECOND), "");
    // A common column in the casual file: an empty cell keeps the common value, a full one wins.
    EXPECT_STREQ(f->GetServiceScript(1), "services/b1.ini");
    EXPECT_STREQ(f->GetServiceScript(2), "services/casual.ini");
    EXPECT_EQ(f->GetMapDelta(4), (sPoint{4, -4}));
    // Comparing addresses proves that the getter returns the stored point itself and not a copy.
    EXPECT_EQ(&f->GetGiftIconDelta(4), &f->CommonInfo(4).mGiftIconDelta);
    EXPECT_FLOAT_EQ(f->GetDistanceToCarStop(4), 4.5f);
    // Columns no file has stay empty.
    EXPECT_STREQ(f->GetAnimName(1, BANIM_GOAL), "");
    EXPECT_EQ(f->GetGateNodeDelta(1), 0.0f);
    EXPECT_EQ(f->GetEnterShift(1), (sPoint{0, 0}));

    // The same building costs 200 in arcade and 205 in casual, so a mix-up of the two mode tables
    // would show.
    EXPECT_EQ(f->ModeInfo(0, 2).mCost, 200);
    EXPECT_EQ(f->ModeInfo(1, 2).mCost, 205);
    EXPECT_STREQ(f->ModeInfo(1, 2).mZonesIni[0], "zones/b2_c.ini");
    // The fixture bounds follow the row number, 10 + 3 and 20 + 3 for ground 3, so a row read into
    // the wrong place would give a different pair.
    EXPECT_EQ(f->GetGroundBoundSize(3), (sPoint{13, 23}));
    EXPECT_STREQ(f->GroundInfo(2).mAnims[GANIM_PLACE], "");
    EXPECT_STREQ(f->GroundInfo(1).mAnims[GANIM_PLACE], "Place1");
    EXPECT_EQ(f->GroundInfo(4).mCost[1], 42);
}

TEST(BuildFactoryLoad, DependsCells)
{
    std::unique_ptr<cBuildFactory> f = loadBuildingFixture();
    // The first argument is the table's row and the second its column. The pair (1, 2) below is
    // the mirror of this one and must stay false, as the relation works one way.
    EXPECT_TRUE(f->IsDepends(2, 1));
    EXPECT_FALSE(f->IsDepends(2, 2));
    EXPECT_FALSE(f->IsDepends(1, 2));
    // A later 0 clears, an empty cell changes nothing.
    EXPECT_FALSE(f->IsDepends(3, 1));
    EXPECT_TRUE(f->IsDepends(3, 3));
}

TEST(BuildFactoryLoad, GiftFilesSkipTheirFirstRow)
{
    std::unique_ptr<cBuildFactory> f = loadBuildingFixture();
    // The first row names B5 with 99 percent everywhere.
    EXPECT_EQ(f->ModeInfo(0, 5).mUpgradeBarPercent[0], 0.0f);
    EXPECT_EQ(f->ModeInfo(0, 5).mGiftPeriodMin, 0);
    const cBuildInfo& arcade = f->ModeInfo(0, 1);
    EXPECT_EQ(arcade.mGiftPeriodMin, 1000);
    EXPECT_EQ(arcade.mGiftPeriodMax, 2000);
    // Element 1 belongs to the title UPGRADE2_COST: titles count levels from 1, the array from 0.
    EXPECT_EQ(arcade.mUpgradeCost[1], 12);
    EXPECT_FLOAT_EQ(arcade.mUpgradeBarPercent[1], 0.5f);
    // The casual file has its own percentages, 60 against arcade's 50 for the same building and
    // level.
    EXPECT_FLOAT_EQ(f->ModeInfo(1, 1).mUpgradeBarPercent[1], 0.6f);
    EXPECT_FLOAT_EQ(f->ModeInfo(0, 2).mUpgradeBarPercent[2], 0.3f);
}

TEST(BuildFactoryLoad, IdsIgnoreCaseAndTheLowestTypeWins)
{
    // B3 is renamed "b1" (the mode files write the id too); the depends file, which names B3, is
    // emptied.
    tFixtureFiles files;
    // The leading newline restricts the match to an id at the start of a row. Each result has a
    // different file name as its key, so merge() takes all three.
    for (const char* file : {"buildingsCommon.csv", "buildings_arcade.csv", "buildings_casual.csv"})
        files.merge(replaced(file, "\nB3;", "\nb1;"));
    files["buildingsDepends.csv"] = "BUILDING;B1\n";
    std::unique_ptr<cBuildFactory> f = loadBuildingFixture("", files);
    // Types 1 and 3 now both match "B1" without regard to case, and the lower one must be
    // returned.
    EXPECT_EQ(f->GetBuildingByID("B1"), 1);
    EXPECT_EQ(f->GetBuildingByID("b1"), 1);
    EXPECT_EQ(f->GetBuildingByID("b18"), 18);
    // Only the comparison ignores case; the stored id keeps the spelling of the file.
    EXPECT_STREQ(f->GetId(3), "b1");

    // The capture starts after the load, so it holds only the reports of the three failed lookups.
    cReportCapture rc;
    EXPECT_EQ(f->GetBuildingByID("B3"), 0);
    EXPECT_EQ(f->GetBuildingByID(""), 0);
    EXPECT_EQ(f->GetBuildingByID(nullptr), 0);
    // "B3" gives one report; the empty and the null id give two each, first for the argument and
    // then for the failed search, which makes five.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{CANT_FIND, "id[ 0 ] != '\\0'", CANT_FIND, "id != 0",
                                                    CANT_FIND}));
}

// Calls the cell callback directly on a factory that has loaded nothing, to reach null arguments
// without going through a table.
TEST(BuildFactoryLoad, CellsWithoutTitleOrValue)
{
    cBuildFactory f;
    cReportCapture rc;
    f.OnField(nullptr, "x");
    f.OnField("", "x");
    f.OnField("BUILDING", nullptr);
    f.OnField("ANIM_GATE", nullptr);
    // The null and the empty title give two reports each, while the two null values together add
    // just one.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"title != 0", INCORRECT_TITLE, "title[ 0 ] != '\\0'",
                                                    INCORRECT_TITLE, "value != 0"}));
    // The null value must leave the id as it was, an empty string.
    EXPECT_STREQ(f.GetId(1), "");
}

} // namespace

// The shipped building and ground tables: they load in both game modes without a report, and they
// keep the rules the loader does not check (ids, the files agreeing row by row, sane values).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "data_check.h"
#include "engine/core/ini.h"
#include "engine/core/strutil.h"
#include "support/file_edit.h"
#include "framework/csvparser.h"
#include "support/report_capture.h"
#include "framework/types.h"

namespace {

// Matched as a substring of the upper-cased id, so an id such as "Franklin" fails because FRANKLIN
// holds RANK.
const char* const FORBIDDEN_PARTS[] = {"AVAIL", "GOAL", "IS_ASK", "UPGRADE", "RANK", "SERVICE", "ORDER"};
// Matched against the whole upper-cased id: "Zone" fails, while "Zone2" passes this list.
const char* const FORBIDDEN_IDS[] = {"BUILDING", "FURNITURE", "INI_SECTION", "ZONE", "GROUP",
                                     "SERVICE", "ID", "TYPE", "MAPID"};

// The cells of one column, row by row, and the titles.
class cColumnReader : public cCSVBuilder {
public:
    explicit cColumnReader(std::string column) : mColumn(std::move(column)) {}
    void OnRowEnd() override { ++mRow; }
    void OnField(const char* title, const char* value) override
    {
        // The parser hands over the title with every cell, so titles are gathered on the first row
        // alone. The search keeps a title that occurs twice in that row from being listed twice.
        if (mRow == 0 && std::find(mTitles.begin(), mTitles.end(), title) == mTitles.end())
            mTitles.push_back(title);
        // The title must match exactly, letter case included. A column that is not in the file
        // leaves mCells empty while mRow still counts, so a caller has to check the two
        // separately.
        if (mColumn == title)
            mCells.push_back(value);
    }

    std::string mColumn;
    std::vector<std::string> mTitles;
    std::vector<std::string> mCells;
    int mRow = 0;
};

// The parser pushes each cell into the reader, which is then returned by value with its row count,
// titles and cells. If no row arrives, mRow stays 0, and the row count checks in checkFilesAgree
// turn that into a problem.
cColumnReader readColumn(const char* file, const char* column)
{
    cColumnReader reader(column);
    cCSVParser csv;
    csv.Parse(file, &reader);
    csv.Free();
    return reader;
}

// Works on its own copy. The cast to unsigned char is needed because toupper is undefined for a
// negative char, which a byte above 127 can be.
std::string upper(std::string s)
{
    for (char& c : s)
        c = char(toupper(static_cast<unsigned char>(c)));
    return s;
}

// Emptiness is tested first because front() and back() are undefined on an empty string. Blanks
// are refused only at the ends: "big house" passes, "house " does not. The characters refused
// anywhere are those that would break or end a [section] line.
bool isSectionName(const std::string& id)
{
    if (id.empty() || isspace(static_cast<unsigned char>(id.front())) ||
        isspace(static_cast<unsigned char>(id.back())))
        return false;
    return id.find_first_of("[]=;\r\n") == std::string::npos;
}

using tProblems = std::vector<std::string>;

// Problems are appended to out rather than stopping at the first, so one bad id can give several
// lines. Building types count from 1 here and in the other checks; 0 is not a type.
void checkIds(const cBuildFactory& f, tProblems& out)
{
    std::set<std::string> seen;
    for (int b = 1; b <= BUILDING_TYPE_MAX; ++b) {
        const std::string id = f.GetId(b);
        const std::string key = upper(id);
        const std::string where = "building " + std::to_string(b) + " '" + id + "': ";
        // insert() reports false when the key is already in the set, so the later of two equal ids
        // is the one named. With HOUSE1 seen earlier, an id "house1" on type 18 folds to the same
        // key and building 18 is reported.
        if (!seen.insert(key).second)
            out.push_back(where + "id not unique (case ignored)");
        for (const char* part : FORBIDDEN_PARTS)
            if (key.find(part) != std::string::npos)
                out.push_back(where + "id contains " + part);
        for (const char* name : FORBIDDEN_IDS)
            if (key == name)
                out.push_back(where + "id is a reserved column title");
        if (!isSectionName(id))
            out.push_back(where + "id is no INI section name");
    }
}

// Compares the files with the ids the factory loaded. The common and mode files must list the
// types in order, since row i (from 0) is held against type i + 1; the gift files may list theirs
// in any order.
void checkFilesAgree(const cBuildFactory& f, tProblems& out)
{
    for (const char* file : {BUILDINGS_COMMON_FILE, BUILDINGS_ARCADE_FILE, BUILDINGS_CASUAL_FILE}) {
        cColumnReader r = readColumn(file, "BUILDING");
        if (r.mRow != BUILDING_TYPE_MAX)
            out.push_back(std::string(file) + ": not 18 data rows");
        // Bounded by both the cells read and the number of types, so a short file is not read past
        // its end and surplus rows do not ask for a type that does not exist. The wrong length
        // itself is reported by the row count above.
        for (size_t i = 0; i < r.mCells.size() && i < size_t(BUILDING_TYPE_MAX); ++i)
            if (r.mCells[i] != f.GetId(int(i) + 1))
                out.push_back(std::string(file) + ": row " + std::to_string(i + 1) + " is not " +
                              f.GetId(int(i) + 1));
    }
    // Only the number of rows counts here; the cells of TYPE are not looked at.
    if (readColumn(GROUNDS_FILE, "TYPE").mRow != GROUND_INFO_MAX)
        out.push_back(std::string(GROUNDS_FILE) + ": not 6 data rows");
    cColumnReader depends = readColumn(BUILDINGS_DEPENDS_FILE, "BUILDING");
    // Every title except BUILDING must itself be a building id. A lookup result of 0 means no
    // building, which works because types start at 1.
    for (const std::string& title : depends.mTitles)
        if (title != "BUILDING" && f.GetBuildingByID(title.c_str()) == 0)
            out.push_back(std::string(BUILDINGS_DEPENDS_FILE) + ": column " + title + " names no building");
    for (const char* file : {BUILDINGS_GIFT_ARCADE_FILE, BUILDINGS_GIFT_CASUAL_FILE}) {
        cColumnReader gift = readColumn(file, "BUILDING");
        // The first data row is left out of the set, so an id that stands only there counts as
        // missing. The test for an empty list keeps begin() + 1 from going past the end.
        std::set<std::string> rows(gift.mCells.begin() + (gift.mCells.empty() ? 0 : 1), gift.mCells.end());
        for (int b = 1; b <= BUILDING_TYPE_MAX; ++b)
            if (!rows.count(f.GetId(b)))
                out.push_back(std::string(file) + ": no row for " + f.GetId(b));
    }
}

// Covers the values that are checked once, not per game mode; checkModeValues takes those that are
// asked again after each mode switch.
void checkCommonValues(const cBuildFactory& f, tProblems& out)
{
    for (int b = 1; b <= BUILDING_TYPE_MAX; ++b) {
        const std::string where = std::string("building ") + f.GetId(b) + ": ";
        if (u16len(f.GetName(b)) == 0)
            out.push_back(where + "NAME has no translation");
        if (f.GetGroundType(b) < 0 || f.GetGroundType(b) >= GROUND_INFO_MAX)
            out.push_back(where + "GROUND_TYPE outside 0..5");
        // Held as unsigned, so a negative number would wrap to a huge one and fail the upper
        // bound.
        unsigned floors = f.GetInteriorFloor(b);
        if (floors < 1 || floors > unsigned(FLOOR_MAX))
            out.push_back(where + "INTERIOR_FLOOR outside 1..2");
        // Catches both directions: two floors without a second interior file, and one floor with a
        // file named. For one floor and a filled name the sides are false and true, so they
        // differ.
        if ((floors == 2) != (f.GetInteriorIni(b, FLOOR_SECOND)[0] != '\0'))
            out.push_back(where + "SECOND_FLOOR_INTERIOR_INI does not match INTERIOR_FLOOR");
        // Checked one way only: a type that provides cars without being a garage passes.
        if (f.IsGarage(b) && buildingToProviderIndex(b) == PROVIDER_SLOT_NONE)
            out.push_back(where + "IS_GARAGE on a type that provides no cars");
        if (f.GetUpgradeMax(b) < 0 || f.GetUpgradeMax(b) > UPGRADE_LEVEL_MAX)
            out.push_back(where + "UPGRADE_MAX outside 0..3");
    }
}

// Each level of a house's plain, power and water ladders takes longer and earns more than the last.
void checkLadders(const cBuildFactory& f, int b, const std::string& where, tProblems& out)
{
    // Starts at 2 because level 1 has nothing before it. All levels up to UPGRADE_LEVEL_MAX are
    // compared, whatever the type's own UPGRADE_MAX says.
    for (int level = 2; level <= UPGRADE_LEVEL_MAX; ++level) {
        if (f.GetUpgradeTime(b, level) <= f.GetUpgradeTime(b, level - 1))
            out.push_back(where + "upgrade time of level " + std::to_string(level) + " not above the level before");
        // These are the service numbers of level 1 on the plain, power and water ladders. Level 3
        // of the water ladder is 16 + 3 - 1 = 18 and is compared with 17; equal rents are a
        // problem too.
        for (int ladder : {10, 13, 16}) {
            const int service = ladder + level - 1;
            if (f.GetRentForUpgrade(eUpgradeService(service), b) <= f.GetRentForUpgrade(eUpgradeService(service - 1), b))
                out.push_back(where + "rent of upgrade service " + std::to_string(service) +
                              " not above the level before");
        }
    }
}

// The mode has to be set before any value is read, as the getters answer for the current mode.
// That is why the factory is not const here.
void checkModeValues(cBuildFactory& f, int mode, tProblems& out)
{
    f.SetGameMode(mode);
    const std::string tag = mode == GAME_MODE_ARCADE ? "arcade " : "casual ";
    for (int b = 1; b <= BUILDING_TYPE_MAX; ++b) {
        const std::string where = tag + f.GetId(b) + ": ";
        if (f.GetCost(b) <= 0 || f.GetCostMax(b) <= 0 || f.GetRentTime(b) <= 0)
            out.push_back(where + "COST, COST_MAX and RENT_TIME must be positive");
        // Runs to the type's own maximum, so a type that cannot be upgraded needs no times.
        for (int level = 1; level <= f.GetUpgradeMax(b); ++level)
            if (f.GetUpgradeTime(b, level) <= 0)
                out.push_back(where + "no upgrade time for level " + std::to_string(level));
        // Types 1 to 8 are the houses; the bar, class and ladder rules below apply to them alone.
        if (b > 8)
            continue;
        for (int level = 1; level <= UPGRADE_LEVEL_MAX; ++level)
            if (f.GetUpgradeBarPercent(b, level) <= 0.0f || f.GetUpgradeBarPercent(b, level) > 1.0f)
                out.push_back(where + "bar fraction outside (0, 1] at level " + std::to_string(level));
        // Houses rise with their class.
        const eUpgradeService first = eUpgradeService(10);
        // Cost and first rent must rise strictly, while an equal rent time passes. Testing b > 1
        // first keeps type 0 from being asked for.
        if (b > 1 && (f.GetCost(b) <= f.GetCost(b - 1) || f.GetRentTime(b) < f.GetRentTime(b - 1) ||
                      f.GetRentForUpgrade(first, b) <= f.GetRentForUpgrade(first, b - 1)))
            out.push_back(where + "cost, rent time or rent below the house before it");
        if (b > 1 && (f.GetBuildTime(b) < f.GetBuildTime(b - 1) || f.GetRepairTime(b) < f.GetRepairTime(b - 1)))
            out.push_back(where + "build or repair time below the house before it");
        checkLadders(f, b, where, out);
    }
    // Ground types count from 0, unlike building types.
    for (int g = 0; g < GROUND_INFO_MAX; ++g)
        if (f.GetGroundCost(g) <= 0)
            out.push_back(tag + "ground " + std::to_string(g) + ": no cost");
    // Leaves the factory in arcade mode whichever mode was checked.
    f.SetGameMode(GAME_MODE_ARCADE);
}

// Loads the tables of a data root and lists every report and broken rule.
tProblems buildingTableProblems(const std::string& root)
{
    tProblems out;
    // The table paths are relative to the data root, so the root becomes the working folder for
    // the run and the old folder is remembered.
    const std::string cwd = std::filesystem::current_path().string();
    iniFreeAll();
    if (chdir(root.c_str()) != 0)
        return {"cannot enter " + root};
    auto f = std::make_unique<cBuildFactory>();
    {
        // The capture spans the load and all checks, so a report raised by a getter counts as well
        // as one from loading. Its reports must be copied to out before the block ends.
        cReportCapture rc;
        f->Load();
        checkIds(*f, out);
        checkFilesAgree(*f, out);
        checkCommonValues(*f, out);
        checkModeValues(*f, GAME_MODE_ARCADE, out);
        checkModeValues(*f, GAME_MODE_CASUAL, out);
        for (const sCapturedReport& r : rc.Reports())
            out.push_back("report while loading or asking: " + r.mExpr);
    }
    iniFreeAll();
    // The working folder belongs to the whole process, so it is put back for whatever runs next.
    [[maybe_unused]] int back = chdir(cwd.c_str());
    return out;
}

} // namespace

// Feeds the same checks into the data check for any root. Every problem is filed under the common
// table; the text says which building or file it concerns.
DATA_RULE("buildings: tables load and keep their rules")
{
    for (const std::string& p : buildingTableProblems(dc.Root()))
        dc.Problem("data/buildingsCommon.csv", p);
}

TEST(BuildingsData, ShippedTablesLoadInBothModesAndKeepTheirRules)
{
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print each
    // problem.
    EXPECT_EQ(buildingTableProblems(QUARTER_SOURCE_DIR), tProblems{});
}

struct sPlantedBuildingFault {
    const char* mName;
    const char* mFile;
    const char* mFrom;  // replaced once
    const char* mTo;
    const char* mExpected;  // one problem, exactly
    bool mAllBuildingFiles;  // the replacement is made in the common and both mode files
};

// The search texts carry their neighbouring separators or line start, so that they hit one
// particular cell. A change to these rows in the shipped tables needs the same change here.
const sPlantedBuildingFault PLANTED[] = {
    // WATER renamed "house1": a duplicate ignoring case that the loader itself cannot see.
    {"duplicate id", "", "\nWATER;", "\nhouse1;", "building 18 'house1': id not unique (case ignored)", true},
    {"house cheaper than the one before", BUILDINGS_ARCADE_FILE, "\nHOUSE3;650;", "\nHOUSE3;400;",
     "arcade HOUSE3: cost, rent time or rent below the house before it", false},
    {"house built faster than the one before", BUILDINGS_CASUAL_FILE, ";9600;4800;85;", ";7000;4800;85;",
     "casual HOUSE3: build or repair time below the house before it", false},
    {"upgrade level quicker than the one before", BUILDINGS_ARCADE_FILE, ";6000;8000;10000;", ";6000;5000;10000;",
     "arcade HOUSE1: upgrade time of level 2 not above the level before", false},
    {"house without a rent period", BUILDINGS_CASUAL_FILE, "\nHOUSE5;1080;2160;25000;", "\nHOUSE5;1080;2160;0;",
     "casual HOUSE5: COST, COST_MAX and RENT_TIME must be positive", false},
    {"water ladder earning less at its top", BUILDINGS_ARCADE_FILE, ";405;270;325;405;", ";405;270;325;300;",
     "arcade HOUSE8: rent of upgrade service 18 not above the level before", false},
};

TEST(BuildingsData, RulesCatchBrokenTables)
{
    namespace fs = std::filesystem;
    for (const sPlantedBuildingFault& p : PLANTED) {
        SCOPED_TRACE(p.mName);
        // Each case gets a fresh copy of the data, so planted faults do not add up and the shipped
        // tables stay untouched.
        const std::string root = makeTempDir("buildings_data");
        fs::copy(std::string(QUARTER_SOURCE_DIR) + "/data", root + "/data", fs::copy_options::recursive);
        std::vector<std::string> files = {p.mFile};
        // An id changed in one file alone would make the three tables disagree, so the rename goes
        // into all of them.
        if (p.mAllBuildingFiles)
            files = {BUILDINGS_COMMON_FILE, BUILDINGS_ARCADE_FILE, BUILDINGS_CASUAL_FILE};
        // A fatal failure inside a helper only leaves that helper. The wrapper ends the test as
        // well, so a replacement that failed is not followed by a check of unchanged tables.
        for (const std::string& file : files)
            ASSERT_NO_FATAL_FAILURE(replaceInFile(root + "/" + file, p.mFrom, p.mTo));
        tProblems problems = buildingTableProblems(root);
        // Looks for the expected line among all problems, since one fault can break several rules:
        // the renamed building also has no row in the gift tables.
        EXPECT_NE(std::find(problems.begin(), problems.end(), p.mExpected), problems.end())
            << ::testing::PrintToString(problems);
    }
}

// The furniture, client, mission balance, car and man tables of the shipped data set: they load
// through their real loaders with no report in either mode, and they keep the rules the loaders do
// not check.

#include "data_check.h"

#include "buildings/buildfactory.h"
#include "tables/clientsmanager.h"
#include "engine/core/ini.h"
#include "framework/csvparser.h"
#include "tables/furnituremanager.h"
#include "map/mapobjectsmanager.h"
#include "map/mapsmanager.h"
#include "tables/servicesmanager.h"
#include "support/file_edit.h"
#include "support/report_capture.h"
#include "framework/types.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Used twice: the planted cases copy these files from the build tree, and the column rule reads
// them from the data root, so a name added here must exist in both.
const char* const TABLES[] = {
    FURNITURE_FILE, FURNITURE_ARCADE_FILE, FURNITURE_CASUAL_FILE, CLIENTS_FILE, MAP_BALANCE_ARCADE_FILE,
    MAP_BALANCE_CASUAL_FILE, CARS_FILE, MEN_FILE, CARS_TYPE_FILE, "data/providers.csv",
};

std::vector<std::string> splitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    // getline() gives nothing after a final separator: "A;;B" becomes three cells but "A;B;" just
    // two. A row can therefore come out shorter than its titles, which the rules here accept.
    while (std::getline(in, cell, ';'))
        cells.push_back(cell);
    return cells;
}

// Row 0 holds the titles, so data row n is rows[n]. Blank lines are dropped and do not count, and
// a carriage return is taken off so that the last cell of a line compares equal.
std::vector<std::vector<std::string>> csvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            rows.push_back(splitCells(line));
    }
    return rows;
}

// The shipped tables read by the real loaders (the working folder is the build tree).
class ShippedTables : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The tables tested below refer to buildings by
    // id, so the buildings must be loaded by then.
    static void SetUpTestSuite()
    {
        // The building table's own reports are its tests' business; its ids are what counts here.
        cReportCapture buildingReports;
        loadBuildings();
    }
    void TearDown() override { iniFreeAll(); }
};

TEST_F(ShippedTables, FurnitureLoadsCleanlyWithinItsGroups)
{
    cFurnitureManager table;
    table.Load();  // any report fails the test
    EXPECT_GT(table.GetGroupsAmount(), 0);
    EXPECT_LE(table.GetGroupsAmount(), FURNITURE_GROUPS_MAX);
    std::set<std::string> sections;
    for (int f = 1; f <= FURNITURE_MAX; ++f) {
        SCOPED_TRACE(f);
        EXPECT_STRNE(table.GetIniSection(f), "");
        EXPECT_TRUE(sections.insert(lowerAscii(table.GetIniSection(f))).second) << "section used twice";
        // The zone is the group, whichever of the two a reader takes for the interior's zone group.
        EXPECT_EQ(table.GetZone(f), table.GetGroup(f));
        for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
            table.SetGameMode(mode);
            for (int b = 1; b <= 18; ++b)
                EXPECT_GT(table.GetFurnitureParam(b, f), 0) << "mode " << mode << " building " << b;
        }
    }
}

TEST_F(ShippedTables, CarsMenAndGarageSlotsKeepTheirRoles)
{
    cMapObjectsManager kinds;
    kinds.Load();
    // Asserted because the lookups below index the demolish and remover rows; with fewer rows
    // those indices would lie past the table.
    ASSERT_GT(kinds.GetCarTypesCount(), CAR_TYPE_OBSTACLE_REMOVER);
    EXPECT_LE(kinds.GetCarTypesCount(), MAP_OBJECT_TYPES_MAX);
    EXPECT_LE(kinds.GetManTypesCount(), MAP_OBJECT_TYPES_MAX);
    EXPECT_EQ(kinds.GetCarInfo(CAR_TYPE_DEMOLISH)->mType, CAR_DEMOLISH);
    EXPECT_EQ(kinds.GetCarInfo(CAR_TYPE_OBSTACLE_REMOVER)->mType, CAR_OBSTACLE_REMOVER);
    for (int t = 0; t < kinds.GetCarTypesCount(); ++t) {
        const sCarInfo* car = kinds.GetCarInfo(unsigned(t));
        SCOPED_TRACE(t);
        EXPECT_GE(car->mType, CAR_SERVICE);
        EXPECT_LE(car->mType, CAR_OBSTACLE_REMOVER);
        EXPECT_GT(car->mVelocity, 0.0f);
        for (int slot = CAR_ANIM_LEFT_UP; slot <= CAR_ANIM_LEFT_DOWN; ++slot)
            EXPECT_STRNE(car->mAnims[slot], "");
        // The comparison works both ways: a service or client car must have the open truck
        // animation, and a car of another type must have none.
        bool hasMen = car->mType == CAR_SERVICE || car->mType == CAR_CLIENT;
        EXPECT_EQ(car->mAnims[CAR_ANIM_OPEN_TRUCK][0] != '\0', hasMen);
    }
    for (unsigned slot = 0; slot < GARAGE_SLOTS_MAX; ++slot) {
        // The entry is a row number of the cars table. The bound is asserted because the next
        // check uses the number as an index.
        int type = kinds.GetCarsTypeEntry(slot);
        ASSERT_LT(type, kinds.GetCarTypesCount()) << slot;
        EXPECT_EQ(kinds.GetCarInfo(unsigned(type))->mType, CAR_SERVICE) << "garage slot " << slot;
    }
    for (int m = 0; m < kinds.GetManTypesCount(); ++m) {
        EXPECT_GT(kinds.GetManInfo(unsigned(m))->mVelocity, 0.0f) << m;
        for (int slot = MAN_ANIM_LEFT; slot <= MAN_ANIM_UP; ++slot)
            EXPECT_STRNE(kinds.GetManInfo(unsigned(m))->mAnims[slot], "") << m;
    }
}

TEST_F(ShippedTables, ClientsArriveInClientCars)
{
    cClientManager clients;
    clients.Load();
    cMapObjectsManager kinds;
    kinds.Load();
    for (int c = 1; c <= CLIENT_TYPES_MAX; ++c) {
        const sClientInfo& info = clients.GetInfo(c);
        SCOPED_TRACE(c);
        EXPECT_STRNE(info.mId, "");
        EXPECT_STRNE(info.mIconBuilding, "");
        EXPECT_GT(info.mWaitTimeMax, 0);
        // The car number is asserted because it indexes the car table just below; the man number
        // is merely compared, so expectations are enough for it.
        ASSERT_GE(info.mCar, 0);
        ASSERT_LT(info.mCar, kinds.GetCarTypesCount());
        EXPECT_EQ(kinds.GetCarInfo(unsigned(info.mCar))->mType, CAR_CLIENT);
        EXPECT_GE(info.mMan, 0);
        EXPECT_LT(info.mMan, kinds.GetManTypesCount());
    }
}

TEST_F(ShippedTables, EveryMissionIsPlayableInBothModes)
{
    cMapsManager balance;
    balance.Load();
    // Pointers to members let one loop compare all the pairs on whichever mission is at hand, and
    // the name tells which pair failed.
    struct sPair {
        const char* mName;
        int sMapInfo::*mMin;
        int sMapInfo::*mMax;
    };
    const sPair pairs[] = {
        {"BUILDINGS_WITH_CLIENTS", &sMapInfo::mBuildingsWithClientsMin, &sMapInfo::mBuildingsWithClientsMax},
        {"RENT_TRY", &sMapInfo::mRentTryMin, &sMapInfo::mRentTryMax},
        {"UPGRADE_TRY", &sMapInfo::mUpgradeTryMin, &sMapInfo::mUpgradeTryMax},
        {"RESOURCE_UPGRADE_TRY", &sMapInfo::mResourceUpgradeTryMin, &sMapInfo::mResourceUpgradeTryMax},
        {"UPGRADE_WAIT", &sMapInfo::mUpgradeWaitMin, &sMapInfo::mUpgradeWaitMax},
        {"RESOURCE_UPGRADE_WAIT", &sMapInfo::mResourceUpgradeWaitMin, &sMapInfo::mResourceUpgradeWaitMax},
        {"NUM_OF_ASK_BEFORE_LEAVE", &sMapInfo::mNumOfAskBeforeLeaveMin, &sMapInfo::mNumOfAskBeforeLeaveMax},
        {"WEATHER_CLEAR_PERIOD", &sMapInfo::mWeatherClearPeriodMin, &sMapInfo::mWeatherClearPeriodMax},
        {"WEATHER_RAIN_PERIOD", &sMapInfo::mWeatherRainPeriodMin, &sMapInfo::mWeatherRainPeriodMax},
    };
    // Level and mission count from 0 in ModeInfo and from 1 in the trace, so indices 1 and 2 are
    // shown as level 2 mission 3.
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (unsigned level = 0; level < unsigned(LEVEL_MAX); ++level)
            for (unsigned mission = 0; mission < unsigned(MISSION_MAX); ++mission) {
                const sMapInfo& m = balance.ModeInfo(mode, level, mission);
                SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level + 1) + " mission " +
                             std::to_string(mission + 1));
                // A time of 0 is taken as the sign that no table row filled this mission.
                EXPECT_GT(m.mTime, 0) << "a mission without a row";
                EXPECT_GE(m.mMoneyOnStart, 0);
                EXPECT_LE(m.mMoneyOnStart, 9999999);
                EXPECT_GE(m.mGarbageProbability, 0);
                EXPECT_LE(m.mGarbageProbability, 100);
                EXPECT_GT(m.mCarsMax, 0);
                EXPECT_GT(m.mPopupMoneyDecreaseFactor, 0.0f);
                for (const sPair& p : pairs)
                    EXPECT_LE(m.*p.mMin, m.*p.mMax) << p.mName;
                for (int kind = 0; kind < BROKE_KINDS_MAX; ++kind)
                    EXPECT_LE(m.mBrokePeriodMin[size_t(kind)], m.mBrokePeriodMax[size_t(kind)]) << "BROKE kind " << kind;
                // A money goal at or below the start money is met at the first money change.
                if (m.mGoalMoney > 0) {
                    EXPECT_GT(m.mGoalMoney, m.mMoneyOnStart) << "money goal already met at the start";
                }
                // The money goal counts once, and each building type can add a build goal and an
                // upgrade goal. A mission with a money goal and both kinds on one house therefore
                // has 3.
                int goals = m.mGoalMoney > 0 ? 1 : 0;
                bool anyAvailable = false;
                for (size_t b = 0; b < size_t(MAP_BUILDINGS_MAX); ++b) {
                    anyAvailable = anyAvailable || m.mAvail[b];
                    goals += (m.mGoal[b] > 0) + (m.mGoalUpgrade[b] > 0);
                    // A goal on a type the mission does not offer could never be met.
                    if (m.mGoal[b] > 0 || m.mGoalUpgrade[b] > 0) {
                        EXPECT_TRUE(m.mAvail[b]) << "goal on building " << b + 1;
                    }
                    // Rank 0 is the building before its first upgrade, so an upgrade goal has to
                    // name rank 1 or higher.
                    if (m.mGoalUpgrade[b] > 0) {
                        EXPECT_GT(m.mGoalUpgradeRank[b], 0) << "building " << b + 1;
                    }
                }
                EXPECT_TRUE(anyAvailable);
                EXPECT_GE(goals, 1);
                EXPECT_LE(goals, GOAL_ORDER_MAX);
                // The order entries are filled from the front: with 3 goals GOAL_ORDER1 to
                // GOAL_ORDER3 must be above 0, and later entries are not looked at.
                for (int g = 0; g < goals; ++g)
                    EXPECT_GT(m.mGoalOrder[size_t(g)], 0) << "GOAL_ORDER" << g + 1;
            }
}

// The workers that walk: providers 4, 5, 6 (upgrades), 8 (build) and 9 (repair).
TEST_F(ShippedTables, WorkerPathsLoadForTheNamedBuildings)
{
    // Indexed by provider number, so entry 0 is a filler. Providers that send no walking worker
    // have an empty section, and the lookup below gives the same for numbers outside 1..10.
    static const char* const ROLE_SECTIONS[] = {"", "", "", "", "ProviderUpgrade", "ProviderPower", "ProviderWater",
                                                "", "ProviderBuilder", "ProviderRepair", ""};
    tProviderSectionLookup sections = [](int provider) {
        return provider >= 1 && provider <= 10 ? ROLE_SECTIONS[provider] : "";
    };
    // Once the providers table ships, its sections are the ones the paths must follow.
    if (std::ifstream("data/providers.csv")) {
        // Reports about the services table are held back here, as this test is about the paths.
        // The capture ends with the block, so reports from LoadPaths count against the test again.
        cReportCapture serviceReports;
        loadServices();
        sections = getProviderIniSection;
    }
    cMapObjectsManager kinds;
    // Both lookups are handed over here, so the buildings and the final choice of provider
    // sections must be in place before this call.
    kinds.LoadPaths(PATHS_FILE, getBuildingId, sections);
    const sPoint* points = nullptr;
    int named = 0;
    for (int b = 1; b <= 18; ++b) {
        // A building without an entry under Main has no path file and is skipped. named counts the
        // others, so the test cannot pass with nothing checked.
        if (iniGetString(PATHS_FILE, "Main", getBuildingId(b))[0] == '\0')
            continue;
        ++named;
        for (int provider : {4, 5, 6, 8, 9})
            for (unsigned w = 0; w < 3; ++w) {
                // A built-in walk is recognised by having two points with the second at y -30, -50
                // or -20 for worker 0, 1 or 2. A path file that gave exactly such a walk would be
                // refused as well.
                int count = kinds.GetPath(w, b, provider, &points);
                EXPECT_GE(count, 2) << getBuildingId(b) << " provider " << provider << " worker " << w;
                // The built-in walks are never what a path file gives.
                EXPECT_FALSE(count == 2 && points[1].y == (w == 0 ? -30 : w == 1 ? -50 : -20))
                    << getBuildingId(b) << " provider " << provider << " worker " << w << " walks the built-in path";
            }
    }
    EXPECT_GT(named, 0);
}

struct sPlantedTableFault {
    const char* mName;
    std::function<void(const std::string& root)> mPlant;
    const char* mExpected;  // a substring of one problem
};

// GoogleTest finds this through argument-dependent lookup when it prints the parameter, so it has
// to stay in the struct's namespace. Without it a failure would show the struct as raw bytes.
void PrintTo(const sPlantedTableFault& f, std::ostream* os) { *os << f.mName; }

void appendTo(const std::string& path, const std::string& text)
{
    // The text goes straight after the last byte, so the table must already end with a newline for
    // the addition to become a row of its own.
    std::ofstream(path, std::ios::app | std::ios::binary) << text;
}

// Sets one cell of a mission table: data row `row` (1-based), column `title`.
void setMissionCell(const std::string& path, size_t row, const std::string& title, const std::string& value)
{
    // The whole table is read, changed and written back. A 1-based data row can be used as the
    // index because rows[0] holds the titles; the row must be long enough to reach the column.
    std::vector<std::vector<std::string>> rows = csvRows(readAll(path));
    const auto column = std::find(rows[0].begin(), rows[0].end(), title);
    // On an unknown title the failure is recorded and this helper returns with the file untouched;
    // the test that called it goes on and then misses its expected problem too.
    ASSERT_NE(column, rows[0].end()) << title;
    rows[row][size_t(column - rows[0].begin())] = value;
    std::string text;
    for (const std::vector<std::string>& cells : rows) {
        for (size_t c = 0; c < cells.size(); ++c)
            text += (c ? ";" : "") + cells[c];
        text += "\n";
    }
    std::ofstream(path) << text;
}

// A planted fault in the arcade missions: cells (row, title, value).
std::function<void(const std::string&)> arcadeMission(std::vector<std::tuple<size_t, std::string, std::string>> cells)
{
    // The cells are captured by value because the function is kept in PLANTED and runs after this
    // call has returned. Each cell is a separate rewrite of the file, so later cells build on
    // earlier ones.
    return [cells](const std::string& root) {
        for (const auto& [row, title, value] : cells)
            setMissionCell(root + "/" + MAP_BALANCE_ARCADE_FILE, row, title, value);
    };
}

// The mission rows run level by level, three missions each: row 4 is mission 2|1 and row 6 is
// mission 2|3. The row numbers passed to arcadeMission and the missions in the expected texts must
// agree in this way.
const sPlantedTableFault PLANTED[] = {
    {"path section of no provider",
     [](const std::string& root) {
         // One provider is left, with the section Other, so Other1 to Other3 are the names the
         // rule accepts and the section [ProviderUpgrade1] of the path files is refused.
         std::ofstream(root + "/data/providers.csv") << "SERVICE_PROVIDER;INI_SECTION\nP4;Other\n";
     },
     "section [ProviderUpgrade1] names no provider's worker"},
    {"missing mission row",
     [](const std::string& root) {
         std::ifstream in(root + "/" + MAP_BALANCE_CASUAL_FILE);
         std::string text, line;
         // i runs from 0 to 26, which keeps 27 lines: the titles and 26 data rows, one short of
         // the 27 missions.
         for (int i = 0; std::getline(in, line) && i < 27; ++i)
             text += line + "\n";
         in.close();
         std::ofstream(root + "/" + MAP_BALANCE_CASUAL_FILE) << text;
     },
     "data/mapBalance_casual.csv: 26 data rows, not 27"},
    {"too many columns",
     [](const std::string& root) {
         std::string wide = "ID";
         for (int i = 0; i < 120; ++i)
             wide += ";X" + std::to_string(i);
         std::ofstream(root + "/" + CARS_TYPE_FILE) << wide << "\n0\n1\n2\n0\n3\n";
     },
     "data/carsType.csv: 121 columns, more than the reader keeps"},
    {"cells beyond the titles",
     [](const std::string& root) { appendTo(root + "/" + CLIENTS_FILE, "X;Y;1;5;6;extra\n"); },
     "data/clients.csv: row 7 has cells beyond the titles"},
    {"demolish car out of place",
     [](const std::string& root) { replaceInFile(root + "/" + CARS_FILE, "\nDEMOLISH;3;", "\nDEMOLISH;1;"); },
     "data/cars.csv: car type 4 is not the demolish car (TYPE 3)"},
    {"client in a service car",
     [](const std::string& root) {
         replaceInFile(root + "/" + CLIENTS_FILE, "STUDENT;ClientIcon_Student;60000;5;", "STUDENT;ClientIcon_Student;60000;0;");
     },
     "data/clients.csv: client 1: CAR is no client car"},
    {"mission bounds reversed",
     [](const std::string& root) {
         std::vector<std::vector<std::string>> rows = csvRows(readAll(root + "/" + MAP_BALANCE_CASUAL_FILE));
         // RENT_TRY_MIN above RENT_TRY_MAX in the first row, mission 1|1.
         size_t min = 0;
         while (rows[0][min] != "RENT_TRY_MIN")
             ++min;
         // RENT_TRY_MAX has to be the column right after RENT_TRY_MIN. Taking the maximum plus 1
         // reverses the bounds whatever the table holds: a maximum of 5 gives a minimum of 6.
         rows[1][min] = std::to_string(std::stoi(rows[1][min + 1]) + 1);
         std::string text;
         for (const std::vector<std::string>& row : rows) {
             for (size_t c = 0; c < row.size(); ++c)
                 text += (c ? ";" : "") + row[c];
             text += "\n";
         }
         std::ofstream(root + "/" + MAP_BALANCE_CASUAL_FILE) << text;
     },
     "data/mapBalance_casual.csv: mission 1|1: a MIN above its MAX"},
    {"more furniture groups than zones",
     [](const std::string& root) {
         std::vector<std::vector<std::string>> rows = csvRows(readAll(root + "/" + FURNITURE_FILE));
         std::string text;
         // The last cell of each data row, its group, becomes Group1, Group2 and so on, while r ==
         // 0 keeps the titles. Thirty rows thus make 30 groups, above the limit of 20.
         for (size_t r = 0; r < rows.size(); ++r) {
             for (size_t c = 0; c < rows[r].size(); ++c)
                 text += (c ? ";" : "") + (r && c + 1 == rows[r].size() ? "Group" + std::to_string(r) : rows[r][c]);
             text += "\n";
         }
         std::ofstream(root + "/" + FURNITURE_FILE) << text;
     },
     "data/furniture.csv: 30 groups, not 1 to 20"},
    // Mission 1|1 is data row 1, mission 1|3 (an upgrade goal on HOUSE1) row 3.
    {"goal on a building the mission does not offer", arcadeMission({{1, "GOAL_SHOP", "1"}}),
     "data/mapBalance_arcade.csv: mission 1|1: a goal on SHOP, which is not available"},
    {"upgrade goal above the type's last rank", arcadeMission({{3, "GOAL_UPGRADE_RANK_HOUSE1", "2"}}),
     "data/mapBalance_arcade.csv: mission 1|3: upgrade goal on HOUSE1 at a rank outside 1..UPGRADE_MAX"},
    {"upgrade goal nobody asks for", arcadeMission({{3, "IS_ASK_UPGRADE_HOUSE1", "0"}}),
     "data/mapBalance_arcade.csv: mission 1|3: upgrade goal on HOUSE1, whose clients never ask for upgrades"},
    {"five goals", arcadeMission({{1, "GOAL_MONEY", "5000"}, {1, "GOAL_POWER", "1"}, {1, "GOAL_WATER", "1"}}),
     "data/mapBalance_arcade.csv: mission 1|1: 5 goals, more than the goals window shows"},
    {"start money buys nothing", arcadeMission({{1, "MONEY_ON_START", "100"}}),
     "data/mapBalance_arcade.csv: mission 1|1: the start money buys no available building on its plot"},
    {"money goal met at the start", arcadeMission({{1, "GOAL_MONEY", "1500"}}),
     "data/mapBalance_arcade.csv: mission 1|1: the money goal is met at the start"},
    {"worker without a work animation",
     [](const std::string& root) { replaceInFile(root + "/" + MEN_FILE, ";Man_Builder_Work;", ";;"); },
     "data/men.csv: man type 0 (worker of UPGRADE) has no ANIM_WORK"},
    {"client man without a walking animation",
     [](const std::string& root) { replaceInFile(root + "/" + MEN_FILE, ";Man_ClientB_Up;", ";;"); },
     "data/men.csv: man type 7 (man of client FAMILY) has no ANIM_UP"},
    {"no rent tries", arcadeMission({{2, "RENT_TRY_MIN", "0"}}),
     "data/mapBalance_arcade.csv: mission 1|2: RENT_TRY_MIN below 1"},
    {"no rent wait", arcadeMission({{4, "RENT_ASK_PERIOD", "0"}}),
     "data/mapBalance_arcade.csv: mission 2|1: RENT_ASK_PERIOD not above 0"},
    {"no upgrade wait", arcadeMission({{5, "UPGRADE_WAIT_MIN", "0"}}),
     "data/mapBalance_arcade.csv: mission 2|2: UPGRADE_WAIT_MIN not above 0"},
    {"no resource upgrade wait", arcadeMission({{6, "RESOURCE_UPGRADE_WAIT_MIN", "-5"}}),
     "data/mapBalance_arcade.csv: mission 2|3: RESOURCE_UPGRADE_WAIT_MIN not above 0"},
};

class PlantedTableFault : public ::testing::TestWithParam<sPlantedTableFault> {};

TEST_P(PlantedTableFault, IsFound)
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir("tables15");
    fs::create_directories(root + "/data");
    // Tables not copied here are absent from root, so the rules see a partial data set. With no
    // data/services.csv, for instance, the rule on furniture sections compares with tv alone.
    // Other rules may add lines, which is why the test searches for its text among all of them.
    for (const char* table : TABLES)
        fs::copy_file(std::string(QUARTER_BUILD_DIR) + "/" + table, root + "/" + table);
    // The ids of the mission columns.
    for (const char* table : {BUILDINGS_COMMON_FILE, BUILDINGS_ARCADE_FILE, BUILDINGS_CASUAL_FILE, GROUNDS_FILE,
                              BUILDINGS_DEPENDS_FILE, BUILDINGS_GIFT_ARCADE_FILE, BUILDINGS_GIFT_CASUAL_FILE})
        fs::copy_file(std::string(QUARTER_BUILD_DIR) + "/" + table, root + "/" + table);
    fs::copy(std::string(QUARTER_BUILD_DIR) + "/data/paths", root + "/data/paths", fs::copy_options::recursive);
    GetParam().mPlant(root);
    cDataCheck dc(root, "");
    std::string all;
    for (const std::string& p : dc.Run())
        all += p + "\n";
    EXPECT_NE(all.find(GetParam().mExpected), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Tables15, PlantedTableFault, ::testing::ValuesIn(PLANTED),
                         [](const ::testing::TestParamInfo<sPlantedTableFault>& info) {
                             // GoogleTest builds the test's name from this text, and spaces or
                             // punctuation are not allowed there: "no rent wait" becomes
                             // no_rent_wait. Case names must still differ after the replacement,
                             // because duplicate test names are refused.
                             std::string name;
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace

DATA_RULE("tables: the reader's column limit")
{
    for (const char* table : TABLES) {
        std::vector<std::vector<std::string>> rows = csvRows(dc.Read(table));
        // A missing file and an empty one look the same here; both get this one line, and the
        // rows[0] tests below are not reached.
        if (rows.empty()) {
            dc.Problem(table, "missing or empty table");
            continue;
        }
        // The reader keeps TITLES_MAX - 1 cells of a row.
        if (rows[0].size() >= size_t(cCSVParser::TITLES_MAX))
            dc.Problem(table, std::to_string(rows[0].size()) + " columns, more than the reader keeps");
        // Data rows are numbered from 1, so the client appended by the planted case is row 7,
        // after six real ones. A row shorter than the titles is accepted.
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r].size() > rows[0].size())
                dc.Problem(table, "row " + std::to_string(r) + " has cells beyond the titles");
    }
}

DATA_RULE("tables: row counts")
{
    const std::pair<const char*, size_t> counts[] = {
        {FURNITURE_FILE, FURNITURE_MAX}, {FURNITURE_ARCADE_FILE, FURNITURE_MAX}, {FURNITURE_CASUAL_FILE, FURNITURE_MAX},
        {CLIENTS_FILE, CLIENT_TYPES_MAX}, {MAP_BALANCE_ARCADE_FILE, LEVEL_MAX * MISSION_MAX},
        {MAP_BALANCE_CASUAL_FILE, LEVEL_MAX * MISSION_MAX}, {CARS_TYPE_FILE, GARAGE_SLOTS_MAX},
    };
    for (const auto& [table, count] : counts) {
        // The size includes the title row, hence the comparison with count + 1. For an empty table
        // rows - 1 would wrap round to a huge number, so 0 is printed instead.
        size_t rows = csvRows(dc.Read(table)).size();
        if (rows != count + 1)
            dc.Problem(table, std::to_string(rows ? rows - 1 : 0) + " data rows, not " + std::to_string(count));
    }
}

// The path files' sections are "<provider INI_SECTION><worker 1..3>", so they must follow the
// providers table once it is shipped.
DATA_RULE("tables: worker path sections name providers")
{
    std::vector<std::vector<std::string>> providers = csvRows(dc.Read("data/providers.csv"));
    if (providers.empty())
        return;
    // Without the title this ends at the number of titles. Rows no longer than the title row then
    // add no name, and each path section is reported.
    size_t column = 0;
    while (column < providers[0].size() && !equalsNoCase(providers[0][column], "INI_SECTION"))
        ++column;
    // A provider section ProviderPower adds providerpower1, providerpower2 and providerpower3.
    // Both sides are put in lower case, so case makes no difference.
    std::set<std::string> names;
    for (size_t r = 1; r < providers.size(); ++r)
        if (column < providers[r].size())
            for (int worker = 1; worker <= 3; ++worker)
                names.insert(lowerAscii(providers[r][column] + std::to_string(worker)));
    for (const std::string& f : dc.Files("data/paths", ".ini")) {
        // PATHS_FILE is the index whose Main section has an entry per building, so its sections
        // are not workers and must not be checked.
        if (f == PATHS_FILE)
            continue;
        const sIniFile* ini = dc.Ini(f);
        if (!ini)
            continue;
        for (const sIniSection& s : ini->mSections)
            if (!names.count(lowerAscii(s.mName)))
                dc.Problem(f, "section [" + s.mName + "] names no provider's worker");
    }
}

namespace {

// The cells of one column of a table, by data row; empty without the column.
std::vector<std::string> columnCells(const std::vector<std::vector<std::string>>& rows, const char* title)
{
    std::vector<std::string> cells;
    if (rows.empty())
        return cells;
    size_t c = 0;
    while (c < rows[0].size() && !equalsNoCase(rows[0][c], title))
        ++c;
    if (c == rows[0].size())
        return cells;
    // A short row still gives an empty cell, so entry r of any two columns belongs to the same
    // data row. The animation rule relies on this when it pairs a provider's or client's name with
    // its man number.
    for (size_t r = 1; r < rows.size(); ++r)
        cells.push_back(c < rows[r].size() ? rows[r][c] : std::string());
    return cells;
}

} // namespace

// A man picks his walking slot by direction and a worker his work slot at the building: the man
// types the providers and the clients name have them.
DATA_RULE("tables: workers and clients have their walking and work animations")
{
    std::vector<std::vector<std::string>> men = csvRows(dc.Read(MEN_FILE));
    const char* const walking[] = {"ANIM_LEFT", "ANIM_RIGHT", "ANIM_DOWN", "ANIM_UP"};
    // Checks one man number taken as cell text: the four walking slots for everyone, and the work
    // slot for workers alone. who goes into the message to tell where the number came from.
    auto check = [&](const std::string& type, bool worker, const std::string& who) {
        char* end = nullptr;
        // The whole cell has to be a number: strtol() stops at the x of "4x", so that is refused,
        // as is an empty cell. men includes the title row, so with 8 types its size is 9: man 7
        // passes, as 8 is below 9, and man 8 does not.
        const long m = std::strtol(type.c_str(), &end, 10);
        if (type.empty() || *end != '\0' || m < 0 || size_t(m) + 1 >= men.size())
            return dc.Problem(MEN_FILE, who + " names no man type: " + type);
        std::vector<const char*> titles(std::begin(walking), std::end(walking));
        if (worker)
            titles.push_back("ANIM_WORK");
        // Each missing animation gets its own line. A title absent from the table gives no cells
        // at all and is reported in the same way.
        for (const char* title : titles) {
            const std::vector<std::string> cells = columnCells(men, title);
            if (size_t(m) >= cells.size() || cells[size_t(m)].empty())
                dc.Problem(MEN_FILE, "man type " + type + " (" + who + ") has no " + title);
        }
    };
    std::vector<std::vector<std::string>> providers = csvRows(dc.Read("data/providers.csv"));
    std::vector<std::string> names = columnCells(providers, "SERVICE_PROVIDER");
    std::vector<std::string> workers = columnCells(providers, "WORKER");
    // Entry r of both lists is the same provider, which lets the message name it. Man numbers
    // start at 0, so the worker of UPGRADE can be man type 0.
    for (size_t r = 0; r < workers.size(); ++r)
        check(workers[r], true, "worker of " + names.at(r));
    std::vector<std::vector<std::string>> clients = csvRows(dc.Read(CLIENTS_FILE));
    std::vector<std::string> ids = columnCells(clients, "ID");
    std::vector<std::string> clientMen = columnCells(clients, "MAN");
    for (size_t r = 0; r < clientMen.size(); ++r)
        check(clientMen[r], false, "man of client " + ids.at(r));
}

// A furniture's section is also its button's section in the services screen, beside the services'.
DATA_RULE("tables: furniture sections are not service sections")
{
    auto sectionsOf = [&](const char* table) {
        // A table that is missing or has no INI_SECTION column gives an empty set, so the rule
        // finds nothing in it to compare.
        std::set<std::string> names;
        std::vector<std::vector<std::string>> rows = csvRows(dc.Read(table));
        if (rows.empty())
            return names;
        for (size_t c = 0; c < rows[0].size(); ++c)
            if (equalsNoCase(rows[0][c], "INI_SECTION"))
                for (size_t r = 1; r < rows.size(); ++r)
                    if (c < rows[r].size())
                        names.insert(lowerAscii(rows[r][c]));
        return names;
    };
    std::set<std::string> services = sectionsOf("data/services.csv");
    // tv counts as a service section even if the services table does not list it. It has to be
    // written in lower case, as the other names in the set are.
    services.insert("tv");
    for (const std::string& name : sectionsOf(FURNITURE_FILE))
        if (services.count(name))
            dc.Problem(FURNITURE_FILE, "INI_SECTION " + name + " is also a service's section");
}

namespace {

using tProblems15 = std::vector<std::pair<std::string, std::string>>;

// The factory whose ids the rule's tables are read with (the lookups take plain functions).
const cBuildFactory* gb_RuleFactory = nullptr;

int ruleBuildingType(const char* id)
{
    // Without a factory the answer is 0 for each id. tables15Problems sets the pointer for the
    // time of its loads and clears it afterwards.
    return gb_RuleFactory ? gb_RuleFactory->GetBuildingByID(id) : 0;
}

void checkCarRoles(const cMapObjectsManager& kinds, tProblems15& out)
{
    const int cars = kinds.GetCarTypesCount();
    // Tested first because rows 4 and 6 are read below. With too few or too many rows, this one
    // line is all the function reports.
    if (cars <= CAR_TYPE_OBSTACLE_REMOVER || cars > MAP_OBJECT_TYPES_MAX) {
        out.push_back({CARS_FILE, std::to_string(cars) + " car types: the demolish and remover rows need 7 to 10"});
        return;
    }
    if (kinds.GetCarInfo(CAR_TYPE_DEMOLISH)->mType != CAR_DEMOLISH)
        out.push_back({CARS_FILE, "car type 4 is not the demolish car (TYPE 3)"});
    if (kinds.GetCarInfo(CAR_TYPE_OBSTACLE_REMOVER)->mType != CAR_OBSTACLE_REMOVER)
        out.push_back({CARS_FILE, "car type 6 is not the obstacle remover (TYPE 4)"});
    for (unsigned slot = 0; slot < GARAGE_SLOTS_MAX; ++slot) {
        const int type = kinds.GetCarsTypeEntry(slot);
        // The order of the three tests matters: a negative type cast to unsigned would become a
        // huge index, so the range is settled before GetCarInfo() is called.
        if (type < 0 || type >= cars || kinds.GetCarInfo(unsigned(type))->mType != CAR_SERVICE)
            out.push_back({CARS_TYPE_FILE, "garage slot " + std::to_string(slot) + " names no service car"});
    }
    if (kinds.GetManTypesCount() < 1 || kinds.GetManTypesCount() > MAP_OBJECT_TYPES_MAX)
        out.push_back({MEN_FILE, std::to_string(kinds.GetManTypesCount()) + " man types, not 1 to 10"});
}

void checkClients(const cClientManager& clients, const cMapObjectsManager& kinds, tProblems15& out)
{
    for (int c = 1; c <= CLIENT_TYPES_MAX; ++c) {
        const sClientInfo& info = clients.GetInfo(c);
        const std::string where = "client " + std::to_string(c) + ": ";
        if (info.mCar < 0 || info.mCar >= kinds.GetCarTypesCount() ||
            kinds.GetCarInfo(unsigned(info.mCar))->mType != CAR_CLIENT)
            out.push_back({CLIENTS_FILE, where + "CAR is no client car"});
        if (info.mMan < 0 || info.mMan >= kinds.GetManTypesCount())
            out.push_back({CLIENTS_FILE, where + "MAN is no man type"});
    }
}

// The goals window holds four rows.
constexpr int GOAL_ROWS_MAX = 4;

// Every mission offers a building, has a goal and draws between ordered bounds.
void checkMission(const sMapInfo& m, const char* file, const std::string& where, tProblems15& out)
{
    // The pairs carry no titles, so the message cannot say which one is reversed. A new pair of
    // bounds has to be added both here and in the playable missions test.
    const std::pair<int, int> pairs[] = {
        {m.mBuildingsWithClientsMin, m.mBuildingsWithClientsMax}, {m.mRentTryMin, m.mRentTryMax},
        {m.mUpgradeTryMin, m.mUpgradeTryMax}, {m.mResourceUpgradeTryMin, m.mResourceUpgradeTryMax},
        {m.mUpgradeWaitMin, m.mUpgradeWaitMax}, {m.mResourceUpgradeWaitMin, m.mResourceUpgradeWaitMax},
        {m.mNumOfAskBeforeLeaveMin, m.mNumOfAskBeforeLeaveMax}, {m.mWeatherClearPeriodMin, m.mWeatherClearPeriodMax},
        {m.mWeatherRainPeriodMin, m.mWeatherRainPeriodMax}, {m.mBrokePeriodMin[0], m.mBrokePeriodMax[0]},
        {m.mBrokePeriodMin[1], m.mBrokePeriodMax[1]},
    };
    for (const auto& [low, high] : pairs)
        if (low > high) {
            out.push_back({file, where + "a MIN above its MAX"});
            // One line per mission is enough; without the break each further reversed pair would
            // add the same text again.
            break;
        }
    // A client without rent tries has no patience; the waits and the rent offer must run.
    if (m.mRentTryMin < 1)
        out.push_back({file, where + "RENT_TRY_MIN below 1"});
    // The matching MAX values need no entry, since the pair check already holds them at or above
    // their MIN.
    const std::pair<const char*, int> positive[] = {
        {"RENT_ASK_PERIOD", m.mRentAskPeriod},
        {"UPGRADE_WAIT_MIN", m.mUpgradeWaitMin},
        {"RESOURCE_UPGRADE_WAIT_MIN", m.mResourceUpgradeWaitMin},
    };
    for (const auto& [title, value] : positive)
        if (value <= 0)
            out.push_back({file, where + title + " not above 0"});
    bool available = false;
    int goals = m.mGoalMoney > 0 ? 1 : 0;
    for (size_t b = 0; b < size_t(MAP_BUILDINGS_MAX); ++b) {
        available = available || m.mAvail[b];
        // Each comparison adds 1 or 0, so a type with both a build goal and an upgrade goal takes
        // two of the four rows in the goals window.
        goals += (m.mGoal[b] > 0) + (m.mGoalUpgrade[b] > 0);
    }
    if (!available)
        out.push_back({file, where + "no building available"});
    if (goals < 1)
        out.push_back({file, where + "no goal"});
    if (goals > GOAL_ROWS_MAX)
        out.push_back({file, where + std::to_string(goals) + " goals, more than the goals window shows"});
}

// Every goal can be met with what the mission offers: the types are available, the start money
// buys one of them on its plot, and an upgrade goal stays within what the type's clients ask for.
void checkMissionGoals(const sMapInfo& m, const cBuildFactory& f, const char* file, const std::string& where,
                       tProblems15& out)
{
    // Equality fails too: a goal of 1500 with 1500 in hand leaves nothing to earn.
    if (m.mGoalMoney > 0 && m.mGoalMoney <= m.mMoneyOnStart)
        out.push_back({file, where + "the money goal is met at the start"});
    // The value -1 means that no building is available. It is not above a start money of 0 or
    // more, so such a mission gets the line from checkMission and not a second one about the
    // price.
    int cheapest = -1;
    for (int b = 1; b <= MAP_BUILDINGS_MAX; ++b) {
        const size_t i = size_t(b - 1);
        const std::string id = f.GetId(b);
        if (m.mAvail[i]) {
            // The ground is paid for along with the building: a price of 400 on ground that costs
            // 100 counts as 500. The cheapest sum may equal the start money and still pass.
            const int price = f.GetCost(b) + f.GetGroundCost(f.GetGroundType(b));
            cheapest = cheapest < 0 ? price : std::min(cheapest, price);
        }
        if ((m.mGoal[i] > 0 || m.mGoalUpgrade[i] > 0) && !m.mAvail[i])
            out.push_back({file, where + "a goal on " + id + ", which is not available"});
        if (m.mGoalUpgrade[i] <= 0)
            continue;
        // The upper limit is the type's own, not a common one. HOUSE1 is refused at rank 2 in the
        // planted case, so its last rank there is below 2.
        if (m.mGoalUpgradeRank[i] < 1 || m.mGoalUpgradeRank[i] > f.GetUpgradeMax(b))
            out.push_back({file, where + "upgrade goal on " + id + " at a rank outside 1..UPGRADE_MAX"});
        // A plain upgrade is ordered only for a client who asks for it.
        if (!m.mIsAskUpgrade[i])
            out.push_back({file, where + "upgrade goal on " + id + ", whose clients never ask for upgrades"});
    }
    if (cheapest > m.mMoneyOnStart)
        out.push_back({file, where + "the start money buys no available building on its plot"});
}

// Loads the tables of a data root with their real loaders; reports become problems.
tProblems15 tables15Problems(const std::string& root)
{
    tProblems15 out;
    const std::string cwd = std::filesystem::current_path().string();
    // The ini files are named relative to the working folder, so those read under another root are
    // dropped before this one is entered, and again before it is left.
    iniFreeAll();
    if (chdir(root.c_str()) != 0)
        return {{root, "cannot enter the data root"}};
    auto factory = std::make_unique<cBuildFactory>();
    {
        // The building table's own reports are its rule's business.
        cReportCapture buildingReports;
        factory->Load();
    }
    // Set before the managers load, because the furniture and the missions look up building ids
    // through ruleBuildingType(), which would answer 0 for all of them without a factory.
    gb_RuleFactory = factory.get();
    {
        // This capture stays in place during the checks, so a report raised by a getter is listed
        // at the end together with those of the loaders.
        cReportCapture rc;
        cFurnitureManager furniture(ruleBuildingType);
        furniture.Load();
        if (furniture.GetGroupsAmount() < 1 || furniture.GetGroupsAmount() > FURNITURE_GROUPS_MAX)
            out.push_back({FURNITURE_FILE, std::to_string(furniture.GetGroupsAmount()) + " groups, not 1 to 20"});
        cMapObjectsManager kinds;
        // The cars and men have to be loaded before checkClients(), which tests the clients' car
        // and man numbers against them.
        kinds.Load();
        checkCarRoles(kinds, out);
        cClientManager clients;
        clients.Load();
        checkClients(clients, kinds, out);
        cMapsManager balance(ruleBuildingType);
        balance.Load();
        // Mode 0 is arcade, as the choice of file shows. The factory is switched along with it
        // because checkMissionGoals takes prices and upgrade limits from the factory, and they
        // have to be those of the mission's mode.
        for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
            factory->SetGameMode(mode);
            const char* file = mode ? MAP_BALANCE_CASUAL_FILE : MAP_BALANCE_ARCADE_FILE;
            for (unsigned level = 0; level < unsigned(LEVEL_MAX); ++level)
                for (unsigned mission = 0; mission < unsigned(MISSION_MAX); ++mission) {
                    const sMapInfo& m = balance.ModeInfo(mode, level, mission);
                    const std::string where =
                        "mission " + std::to_string(level + 1) + "|" + std::to_string(mission + 1) + ": ";
                    checkMission(m, file, where, out);
                    checkMissionGoals(m, *factory, file, where, out);
                }
        }
        factory->SetGameMode(GAME_MODE_ARCADE);
        for (const sCapturedReport& r : rc.Reports())
            out.push_back({"data", "report while loading: " + r.mExpr});
    }
    // The factory is destroyed when the function returns; with the pointer cleared, a later lookup
    // answers 0 instead of reading a dead object.
    gb_RuleFactory = nullptr;
    iniFreeAll();
    // The tests and rules that follow open their files by relative paths too, so the working
    // folder has to be put back.
    [[maybe_unused]] int back = chdir(cwd.c_str());
    return out;
}

} // namespace

DATA_RULE("tables15: car roles, clients, furniture groups and missions")
{
    // The problems are gathered in full before the loop starts, so dc.Problem() is called with the
    // original working folder already restored.
    for (const auto& [file, text] : tables15Problems(dc.Root()))
        dc.Problem(file, text);
}

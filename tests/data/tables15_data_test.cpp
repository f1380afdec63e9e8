// The furniture, client, mission balance, car and man tables of the shipped data set: they load
// through their real loaders with no report in either mode, and they keep the rules the loaders do
// not check.

#include "data_check.h"

#include "buildings/buildfactory.h"
#include "clientsmanager.h"
#include "engine/core/ini.h"
#include "framework/csvparser.h"
#include "furnituremanager.h"
#include "map/mapobjectsmanager.h"
#include "map/mapsmanager.h"
#include "servicesmanager.h"
#include "support/report_capture.h"
#include "types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const TABLES[] = {
    FURNITURE_FILE, FURNITURE_ARCADE_FILE, FURNITURE_CASUAL_FILE, CLIENTS_FILE, MAP_BALANCE_ARCADE_FILE,
    MAP_BALANCE_CASUAL_FILE, CARS_FILE, MEN_FILE, CARS_TYPE_FILE,
};

std::vector<std::string> splitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ';'))
        cells.push_back(cell);
    return cells;
}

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
        bool hasMen = car->mType == CAR_SERVICE || car->mType == CAR_CLIENT;
        EXPECT_EQ(car->mAnims[CAR_ANIM_OPEN_TRUCK][0] != '\0', hasMen);
    }
    for (unsigned slot = 0; slot < GARAGE_SLOTS_MAX; ++slot) {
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
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (unsigned level = 0; level < unsigned(LEVEL_MAX); ++level)
            for (unsigned mission = 0; mission < unsigned(MISSION_MAX); ++mission) {
                const sMapInfo& m = balance.ModeInfo(mode, level, mission);
                SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level + 1) + " mission " +
                             std::to_string(mission + 1));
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
                int goals = m.mGoalMoney > 0 ? 1 : 0;
                bool anyAvailable = false;
                for (size_t b = 0; b < size_t(MAP_BUILDINGS_MAX); ++b) {
                    anyAvailable = anyAvailable || m.mAvail[b];
                    goals += (m.mGoal[b] > 0) + (m.mGoalUpgrade[b] > 0);
                    // A goal on a type the mission does not offer could never be met.
                    if (m.mGoal[b] > 0 || m.mGoalUpgrade[b] > 0) {
                        EXPECT_TRUE(m.mAvail[b]) << "goal on building " << b + 1;
                    }
                    if (m.mGoalUpgrade[b] > 0) {
                        EXPECT_GT(m.mGoalUpgradeRank[b], 0) << "building " << b + 1;
                    }
                }
                EXPECT_TRUE(anyAvailable);
                EXPECT_GE(goals, 1);
                EXPECT_LE(goals, GOAL_ORDER_MAX);
                for (int g = 0; g < goals; ++g)
                    EXPECT_GT(m.mGoalOrder[size_t(g)], 0) << "GOAL_ORDER" << g + 1;
            }
}

// The workers that walk: providers 4, 5, 6 (upgrades), 8 (build) and 9 (repair).
TEST_F(ShippedTables, WorkerPathsLoadForTheNamedBuildings)
{
    static const char* const ROLE_SECTIONS[] = {"", "", "", "", "ProviderUpgrade", "ProviderPower", "ProviderWater",
                                                "", "ProviderBuilder", "ProviderRepair", ""};
    tProviderSectionLookup sections = [](int provider) {
        return provider >= 1 && provider <= 10 ? ROLE_SECTIONS[provider] : "";
    };
    // Once the providers table ships, its sections are the ones the paths must follow.
    if (std::ifstream("data/providers.csv")) {
        cReportCapture serviceReports;
        loadServices();
        sections = getProviderIniSection;
    }
    cMapObjectsManager kinds;
    kinds.LoadPaths(PATHS_FILE, getBuildingId, sections);
    const sPoint* points = nullptr;
    int named = 0;
    for (int b = 1; b <= 18; ++b) {
        if (iniGetString(PATHS_FILE, "Main", getBuildingId(b))[0] == '\0')
            continue;
        ++named;
        for (int provider : {4, 5, 6, 8, 9})
            for (unsigned w = 0; w < 3; ++w) {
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

void appendTo(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::app | std::ios::binary) << text;
}

const sPlantedTableFault PLANTED[] = {
    {"path section of no provider",
     [](const std::string& root) {
         std::ofstream(root + "/data/providers.csv") << "SERVICE_PROVIDER;INI_SECTION\nP4;Other\n";
     },
     "section [ProviderUpgrade1] names no provider's worker"},
    {"missing mission row",
     [](const std::string& root) {
         std::ifstream in(root + "/" + MAP_BALANCE_CASUAL_FILE);
         std::string text, line;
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
};

class PlantedTableFault : public ::testing::TestWithParam<sPlantedTableFault> {};

TEST_P(PlantedTableFault, IsFound)
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir("tables15");
    fs::create_directories(root + "/data");
    for (const char* table : TABLES)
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
        if (rows.empty()) {
            dc.Problem(table, "missing or empty table");
            continue;
        }
        // The reader keeps TITLES_MAX - 1 cells of a row.
        if (rows[0].size() >= size_t(cCSVParser::TITLES_MAX))
            dc.Problem(table, std::to_string(rows[0].size()) + " columns, more than the reader keeps");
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
    size_t column = 0;
    while (column < providers[0].size() && !equalsNoCase(providers[0][column], "INI_SECTION"))
        ++column;
    std::set<std::string> names;
    for (size_t r = 1; r < providers.size(); ++r)
        if (column < providers[r].size())
            for (int worker = 1; worker <= 3; ++worker)
                names.insert(lowerAscii(providers[r][column] + std::to_string(worker)));
    for (const std::string& f : dc.Files("data/paths", ".ini")) {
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

// A furniture's section is also its button's section in the services screen, beside the services'.
DATA_RULE("tables: furniture sections are not service sections")
{
    auto sectionsOf = [&](const char* table) {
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
    services.insert("tv");
    for (const std::string& name : sectionsOf(FURNITURE_FILE))
        if (services.count(name))
            dc.Problem(FURNITURE_FILE, "INI_SECTION " + name + " is also a service's section");
}

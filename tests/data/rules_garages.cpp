// Garage cars: a garage type shows as many parked car objects as its rank-3 upgrade value and hands
// the map no more than those, so every car limit its provider slot can get (the missions' CARS_MAX,
// the values of the unique building that sets the slot's limit) must fit in them.
// With it, the planted copies of the two rules the building prototypes rely on: this one and the
// fixed "Ground_Garbage" animation of the ground windows.

#include "data_check.h"

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "framework/types.h"
#include "map/mapsmanager.h"
#include "support/file_edit.h"
#include "support/report_capture.h"
#include "tables/upgradesmanager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int GARAGE_CARS_RANK = 3;

struct sSlotUnique {
    int mSlot;
    int mBuilding;
};
// The unique buildings whose effect sets a slot's car limit: garage, bank, repair station.
const sSlotUnique SLOT_UNIQUES[] = {{0, 11}, {2, 12}, {4, 14}};

using tGarageProblems = std::vector<std::pair<std::string, std::string>>;

// The mission balance reads its building columns by the factory's ids.
const cBuildFactory* gb_GarageRuleFactory = nullptr;

int garageRuleBuildingType(const char* id)
{
    return gb_GarageRuleFactory ? gb_GarageRuleFactory->GetBuildingByID(id) : 0;
}

void checkMissionLimits(const cMapsManager& balance, int mode, int cars, const std::string& garage,
                        tGarageProblems& out)
{
    const char* file = mode == GAME_MODE_ARCADE ? MAP_BALANCE_ARCADE_FILE : MAP_BALANCE_CASUAL_FILE;
    for (unsigned level = 0; level < unsigned(LEVEL_MAX); ++level)
        for (unsigned mission = 0; mission < unsigned(MISSION_MAX); ++mission) {
            const int limit = balance.ModeInfo(mode, level, mission).mCarsMax;
            if (limit > cars)
                out.push_back({file, "mission " + std::to_string(level + 1) + "|" + std::to_string(mission + 1) +
                                         ": CARS_MAX " + std::to_string(limit) + " above the " + std::to_string(cars) +
                                         " car objects of garage " + garage});
        }
}

void checkUniqueLimits(const cUpgradeManager& upgrades, const cBuildFactory& f, int mode, int slot, int cars,
                       const std::string& garage, tGarageProblems& out)
{
    const char* file = mode == GAME_MODE_ARCADE ? UPGRADES_ARCADE_FILE : UPGRADES_CASUAL_FILE;
    for (const sSlotUnique& u : SLOT_UNIQUES) {
        if (u.mSlot != slot)
            continue;
        for (int rank = 0; rank < UPGRADE_PARAM_RANKS; ++rank) {
            const int limit = upgrades.GetUpgradeParam(u.mBuilding, rank, 0);
            if (limit > cars)
                out.push_back({file, std::string(f.GetId(u.mBuilding)) + " rank " + std::to_string(rank) + ": " +
                                         std::to_string(limit) + " cars, above the " + std::to_string(cars) +
                                         " car objects of garage " + garage});
        }
    }
}

void checkGarages(const cBuildFactory& f, cUpgradeManager& upgrades, const cMapsManager& balance,
                  tGarageProblems& out)
{
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        upgrades.SetGameMode(mode);
        for (int b = 1; b <= BUILDING_TYPE_MAX; ++b) {
            const int cars = upgrades.GetUpgradeParam(b, GARAGE_CARS_RANK, 0);
            const int slot = buildingToProviderIndex(b);
            // A garage flag on a type with no slot is the building rule's finding.
            if (!f.IsGarage(b) || cars <= 0 || slot == PROVIDER_SLOT_NONE)
                continue;
            const std::string garage = std::string(mode == GAME_MODE_ARCADE ? "arcade " : "casual ") + f.GetId(b);
            checkMissionLimits(balance, mode, cars, garage, out);
            checkUniqueLimits(upgrades, f, mode, slot, cars, garage, out);
        }
    }
    upgrades.SetGameMode(GAME_MODE_ARCADE);
}

// Loads the tables of a data root with their real loaders; their own reports are the table rules'.
tGarageProblems garageProblems(const std::string& root)
{
    const std::string cwd = std::filesystem::current_path().string();
    iniFreeAll();
    if (chdir(root.c_str()) != 0)
        return {{root, "cannot enter the data root"}};
    tGarageProblems out;
    {
        cReportCapture loaderReports;
        auto factory = std::make_unique<cBuildFactory>();
        factory->Load();
        gb_GarageRuleFactory = factory.get();
        auto upgrades = std::make_unique<cUpgradeManager>();
        upgrades->Load();
        auto balance = std::make_unique<cMapsManager>(garageRuleBuildingType);
        balance->Load();
        checkGarages(*factory, *upgrades, *balance, out);
        gb_GarageRuleFactory = nullptr;
    }
    iniFreeAll();
    [[maybe_unused]] int back = chdir(cwd.c_str());
    return out;
}

} // namespace

DATA_RULE("garages: car objects for every car limit of their slot")
{
    for (const auto& [file, text] : garageProblems(dc.Root()))
        dc.Problem(file, text);
}

namespace {

// Sets the cell under the title in data row `row` (1-based) of a table.
void setCell(const std::string& path, int row, const std::string& title, const std::string& value)
{
    std::stringstream in(readAll(path));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line))
        rows.push_back(tableCells(line));
    ASSERT_LT(size_t(row), rows.size());
    size_t column = 0;
    while (column < rows[0].size() && rows[0][column] != title)
        ++column;
    ASSERT_LT(column, rows[size_t(row)].size()) << title;
    rows[size_t(row)][column] = value;
    std::string text;
    for (const std::vector<std::string>& r : rows) {
        for (size_t c = 0; c < r.size(); ++c)
            text += (c ? ";" : "") + r[c];
        text += "\n";
    }
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> texts(const tGarageProblems& problems)
{
    std::vector<std::string> v;
    for (const auto& [file, text] : problems)
        v.push_back(file + ": " + text);
    return v;
}

struct sGarageCase {
    const char* mName;
    std::function<void(const std::string& root)> mPlant;
    std::vector<std::string> mExpected;
};

void PrintTo(const sGarageCase& c, std::ostream* os) { *os << c.mName; }

const sGarageCase GARAGE_CASES[] = {
    {"shipped", [](const std::string&) {}, {}},
    // Mission 2|1 is data row 4; the repair station and the bank have 3 cars, the garage 4.
    {"mission limit above three",
     [](const std::string& r) { setCell(r + "/" + MAP_BALANCE_CASUAL_FILE, 4, "CARS_MAX", "4"); },
     {"data/mapBalance_casual.csv: mission 2|1: CARS_MAX 4 above the 3 car objects of garage casual BANK",
      "data/mapBalance_casual.csv: mission 2|1: CARS_MAX 4 above the 3 car objects of garage casual REPAIRSTATION"}},
    // The bank's own effect lets its slot have more cars than it shows.
    {"unique value above its garage",
     [](const std::string& r) { replaceInFile(r + "/" + UPGRADES_ARCADE_FILE, "\nBANK;1;2;2;3", "\nBANK;1;2;5;3"); },
     {"data/upgrades_arcade.csv: BANK rank 2: 5 cars, above the 3 car objects of garage arcade BANK"}},
    // A garage showing no car is not held to the limits.
    {"garage without cars",
     [](const std::string& r) { replaceInFile(r + "/" + UPGRADES_ARCADE_FILE, "\nBANK;1;2;2;3", "\nBANK;1;2;2;0"); },
     {}},
    // Without the garage flag the type parks no car.
    {"no garage flag",
     [](const std::string& r) {
         replaceInFile(r + "/" + UPGRADES_CASUAL_FILE, "\nREPAIRSTATION;1;2;2;3", "\nREPAIRSTATION;1;2;2;1");
         setCell(r + "/" + BUILDINGS_COMMON_FILE, 14, "IS_GARAGE", "0");
     },
     {}},
};

class GarageCars : public ::testing::TestWithParam<sGarageCase> {};

TEST_P(GarageCars, CoverEveryLimitOfTheirSlot)
{
    const std::string root = copyShippedDataFiles("garage_cars"); // all the garage rule reads
    GetParam().mPlant(root);
    EXPECT_EQ(texts(garageProblems(root)), GetParam().mExpected);
}

INSTANTIATE_TEST_SUITE_P(Rules, GarageCars, ::testing::ValuesIn(GARAGE_CASES),
                         [](const ::testing::TestParamInfo<sGarageCase>& info) {
                             std::string name;
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Copies of the whole shipped set with one planted fault, through the whole data check.
std::string runCheck(const std::string& root)
{
    cDataCheck dc(root, "");
    std::string all;
    for (const std::string& p : dc.Run())
        all += p + "\n";
    return all;
}

} // namespace

TEST(DataCheckPrototypes, GarageWithTooFewCarsIsFound)
{
    const std::string root = copyShippedSet("datacheck_garage_cars");
    replaceInFile(root + "/" + UPGRADES_CASUAL_FILE, "\nGARAGE;2;3;3;4", "\nGARAGE;2;3;3;2");
    const std::string all = runCheck(root);
    EXPECT_NE(all.find("data/mapBalance_casual.csv: mission 6|1: CARS_MAX 3 above the 2 car objects of garage "
                       "casual GARAGE"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("data/upgrades_casual.csv: GARAGE rank 1: 3 cars, above the 2 car objects of garage "
                       "casual GARAGE"),
              std::string::npos)
        << all;
}

TEST(DataCheckPrototypes, MissingGroundGarbageIsFound)
{
    const std::string root = copyShippedSet("datacheck_ground_garbage");
    replaceInFile(root + "/data/animations.csv", "\nGround_Garbage;", "\nGround_Rubbish;");
    const std::string all = runCheck(root);
    EXPECT_NE(all.find("data/grounds.csv: animation Ground_Garbage is not in data/animations.csv"), std::string::npos)
        << all;
}

// What the level's unique buildings and plots take from the tables: the power and water buildings
// stand on one ground (a plot bought on it adds no free place, and building and demolishing skip
// both types), and every rank of the unique buildings' parameters is usable: car limits above 0,
// the restaurant's time cut a percentage below 100, the majority's income and period above 0.

#include "data_check.h"

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "framework/types.h"
#include "support/file_edit.h"
#include "support/report_capture.h"
#include "tables/upgradesmanager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// These type numbers are passed straight to GetGroundType, GetId and GetUpgradeParam, so they must
// keep matching the numbering the loaded tables use.
constexpr int POWER_TYPE = 17;
constexpr int WATER_TYPE = 18;
constexpr int RESTAURANT_TYPE = 13;
constexpr int MAJORITY_TYPE = 15;

using tUniqueProblems = std::vector<std::pair<std::string, std::string>>;

// One bound on one upgrade parameter of a building type. The lower bound is not stored:
// checkParams demands a value above 0 for each rule.
struct sParamRule {
    int mType;
    int mIndex;
    // Exclusive, so with 100 the largest value that passes is 99.
    int mBelow; // the value must stay under it; 0: no bound
    const char* mWhat;
};
// A type with several parameters takes one row per index, as the majority does with 0 for income
// and 1 for its period.
const sParamRule PARAM_RULES[] = {
    {11, 0, 0, "car limit"},       {12, 0, 0, "car limit"},  {14, 0, 0, "car limit"},
    {RESTAURANT_TYPE, 0, 100, "time cut"}, {MAJORITY_TYPE, 0, 0, "income"}, {MAJORITY_TYPE, 1, 0, "income period"},
};

// Compares the two grounds with each other and not with a fixed number, so moving both buildings
// to another ground together still passes.
void checkGrounds(const cBuildFactory& f, tUniqueProblems& out)
{
    const int power = f.GetGroundType(POWER_TYPE);
    const int water = f.GetGroundType(WATER_TYPE);
    if (power != water)
        out.push_back({BUILDINGS_COMMON_FILE, std::string(f.GetId(WATER_TYPE)) + " stands on ground " +
                                                  std::to_string(water) + ", " + f.GetId(POWER_TYPE) + " on " +
                                                  std::to_string(power)});
}

// Problems come out ordered by mode, then rule, then rank, and the tests compare the list in that
// order. The manager must already be loaded, and it is left in arcade mode whatever mode it had
// before.
void checkParams(const cBuildFactory& f, cUpgradeManager& upgrades, tUniqueProblems& out)
{
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        // Must precede the reads below, which are reported under the file of the mode chosen here.
        upgrades.SetGameMode(mode);
        const char* file = mode == GAME_MODE_ARCADE ? UPGRADES_ARCADE_FILE : UPGRADES_CASUAL_FILE;
        for (const sParamRule& rule : PARAM_RULES)
            for (int rank = 0; rank < UPGRADE_PARAM_RANKS; ++rank) {
                const int value = upgrades.GetUpgradeParam(rule.mType, rank, rule.mIndex);
                // For the restaurant's time cut, 15 passes, while 100 fails because it is not
                // below 100, and 0 fails for any rule.
                if (value > 0 && (rule.mBelow == 0 || value < rule.mBelow))
                    continue;
                out.push_back({file, std::string(f.GetId(rule.mType)) + " rank " + std::to_string(rank) + ": " +
                                         rule.mWhat + " " + std::to_string(value)});
            }
    }
    upgrades.SetGameMode(GAME_MODE_ARCADE);
}

// Loads the tables of a data root with their real loaders; their own reports are the table rules'.
tUniqueProblems uniqueProblems(const std::string& root)
{
    // Taken before the chdir below, since the working directory belongs to the whole process and
    // has to be put back for whatever runs next.
    const std::string cwd = std::filesystem::current_path().string();
    // Drops ini data held from an earlier root, so that the loaders read this one.
    iniFreeAll();
    if (chdir(root.c_str()) != 0)
        return {{root, "cannot enter the data root"}};
    tUniqueProblems out;
    {
        // Declared first in the block, so it is destroyed last and covers the loading, the checks
        // and the destruction of both tables.
        cReportCapture loaderReports;
        auto factory = std::make_unique<cBuildFactory>();
        factory->Load();
        auto upgrades = std::make_unique<cUpgradeManager>();
        upgrades->Load();
        checkGrounds(*factory, out);
        checkParams(*factory, *upgrades, out);
    }
    // Runs once the tables are gone, so that later code does not meet ini data of this root.
    iniFreeAll();
    [[maybe_unused]] int back = chdir(cwd.c_str());
    return out;
}

} // namespace

// Goes through the same uniqueProblems as the tests below, so a planted fault exercises the very
// code that checks the real data.
DATA_RULE("unique buildings: one ground for power and water, usable parameters")
{
    for (const auto& [file, text] : uniqueProblems(dc.Root()))
        dc.Problem(file, text);
}

namespace {

struct sUniqueCase {
    const char* mName;
    const char* mFile; // where the fault is planted; null: none
    const char* mFrom;
    const char* mTo;
    // The full list of problems in order, each as "file: text"; empty when the tables must pass.
    std::vector<std::string> mExpected;
};

// Found by GoogleTest through argument-dependent lookup, so a failure shows the case's name
// instead of the raw bytes of the struct.
void PrintTo(const sUniqueCase& c, std::ostream* os) { *os << c.mName; }

// The leading newline ties a replacement to the start of a row. Ranks count from 0 after the row's
// name, so the 0 in "BANK;1;2;0;3" is reported as rank 2.
const sUniqueCase UNIQUE_CASES[] = {
    {"shipped", nullptr, nullptr, nullptr, {}},
    {"water on its own ground", BUILDINGS_COMMON_FILE, "\nWATER;#BLD_WATER;5;", "\nWATER;#BLD_WATER;4;",
     {"data/buildingsCommon.csv: WATER stands on ground 4, POWER on 5"}},
    {"restaurant cutting the whole time", UPGRADES_CASUAL_FILE, "\nRESTAURANT;15;", "\nRESTAURANT;100;",
     {"data/upgrades_casual.csv: RESTAURANT rank 0: time cut 100"}},
    {"majority paying never", UPGRADES_ARCADE_FILE, "\nMAJORITY_PERIOD;30000;27000;", "\nMAJORITY_PERIOD;30000;0;",
     {"data/upgrades_arcade.csv: MAJORITY rank 1: income period 0"}},
    {"bank without cars", UPGRADES_ARCADE_FILE, "\nBANK;1;2;2;3", "\nBANK;1;2;0;3",
     {"data/upgrades_arcade.csv: BANK rank 2: car limit 0"}},
};

class UniqueTables : public ::testing::TestWithParam<sUniqueCase> {};

TEST_P(UniqueTables, PlantedFaultsAreFound)
{
    const sUniqueCase& c = GetParam();
    // Faults are planted in a copy, which leaves the shipped tables untouched.
    const std::string root = copyShippedDataFiles("unique_tables");
    if (c.mFile)
        replaceInFile(root + "/" + c.mFile, c.mFrom, c.mTo);
    std::vector<std::string> found;
    for (const auto& [file, text] : uniqueProblems(root))
        found.push_back(file + ": " + text);
    // Compares whole lists, so an extra problem fails the test just as a missing one does.
    EXPECT_EQ(found, c.mExpected);
}

INSTANTIATE_TEST_SUITE_P(Rules, UniqueTables, ::testing::ValuesIn(UNIQUE_CASES),
                         [](const ::testing::TestParamInfo<sUniqueCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "bank without cars" becomes "bank_without_cars". Names must stay
                             // distinct after this replacement.
                             std::string name;
                             for (char ch : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace

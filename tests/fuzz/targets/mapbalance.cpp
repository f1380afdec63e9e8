// The mission balance: the input as one of the two mode files (the first byte picks it), then
// every record and per-building query, and a few pairs past the table.

#include <memory>
#include <string>

#include "engine/core/strutil.h"
#include "map/mapsmanager.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

// An input becomes one of the two balance files and is loaded into a new manager; ask then queries
// modes 0 and 1 alike, though only one file was loaded. The results are dropped. The first byte
// chooses by parity: 4 gives 4 % 2 = 0, the arcade file, and 7 gives 1, the casual one.
const char* const kFiles[] = {MAP_BALANCE_ARCADE_FILE, MAP_BALANCE_CASUAL_FILE};
constexpr size_t kCount = 2;

// The shipped building ids, as the factory would turn them into types.
int buildingOf(const char* id)
{
    // The position sets the type, so the order matters: HOUSE1 gives 1, SHOP 9 and WATER 18. The
    // loop bound below has to follow the length of this list.
    static const char* const kIds[] = {"HOUSE1", "HOUSE2", "HOUSE3", "HOUSE4", "HOUSE5", "HOUSE6",
                                       "HOUSE7", "HOUSE8", "SHOP", "WAREHOUSE", "GARAGE", "BANK",
                                       "RESTAURANT", "REPAIRSTATION", "MAJORITY", "LANDMARK", "POWER", "WATER"};
    for (int i = 0; i < 18; ++i)
        if (cmpNoCase(id, kIds[i]) == 0)
            return i + 1;
    return 0;
}

void ask(cMapsManager& m)
{
    for (int mode = 0; mode < 2; ++mode) {
        m.SetGameMode(mode);
        for (unsigned level = 0; level <= 9; ++level)
            for (unsigned mission = 0; mission <= 3; ++mission) {
                m.Info(level, mission);
                // buildingOf gives 1 to 18 for known ids and 0 for an unknown one; 19 is one past
                // the last.
                for (unsigned b = 0; b <= 19; ++b) {
                    m.GetGoal(level, mission, b);
                    m.IsAvailable(level, mission, b);
                    m.GetGoalUpgrade(level, mission, b);
                    m.GetGoalUpgradeRank(level, mission, b);
                    m.IsAskUpgrade(level, mission, b);
                    m.IsAskResourceUpgrade(level, mission, b);
                }
                for (unsigned kind = 0; kind <= 2; ++kind) {
                    m.GetBrokePeriodMin(level, mission, kind);
                    m.GetBrokePeriodMax(level, mission, kind);
                    m.GetBrokeTimeout(level, mission, kind);
                }
            }
    }
}

} // namespace

int fuzzOne_mapbalance(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    fuzzWithPicked(kFiles, kCount, data, size, [data] {
        auto m = std::make_unique<cMapsManager>(buildingOf);
        // Repeats the choice of fuzzPick, which the lambda is not given. Reading data[0] needs a
        // non-empty input, and fuzzWithPicked returns before this call when size is 0.
        const size_t picked = data[0] % kCount;
        m->LoadFile(kFiles[picked], picked == 0 ? GAME_MODE_ARCADE : GAME_MODE_CASUAL);
        ask(*m);
    });
    return 0;
}

void fuzzSeeds_mapbalance(cSeedWriter& seeds)
{
    fuzzPickSeeds(seeds, kFiles, kCount, "");
    // Index 0 puts each of these fixtures in the place of the arcade file.
    for (const char* name : {"balance_arcade.csv", "balance_casual.csv", "balance_bad_titles.csv", "balance_cursor.csv"})
        seeds.Add(std::string("fixture-") + name, fuzzPickSeed(0, cSeedWriter::Source(std::string("tests/fixtures/tables/") + name)));
}

// The building factory: one of its seven tables from the input (the first byte picks it), the
// others as shipped, then every query over the building and ground types and past them.

#include <memory>

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

// Each input replaces one table in the scratch root, loads a new factory and runs the queries of
// ask, whose results are dropped: the point is that they survive odd rows and odd arguments. The
// order here is part of the seed format, since the first byte becomes an index: byte 9 gives 9 % 7
// = 2, the casual table. Reordering the list makes saved inputs land in other tables.
const char* const kFiles[] = {BUILDINGS_COMMON_FILE,      BUILDINGS_ARCADE_FILE,     BUILDINGS_CASUAL_FILE,
                              GROUNDS_FILE,               BUILDINGS_DEPENDS_FILE,    BUILDINGS_GIFT_ARCADE_FILE,
                              BUILDINGS_GIFT_CASUAL_FILE};
constexpr size_t kCount = sizeof kFiles / sizeof kFiles[0];

void ask(const cBuildFactory& f)
{
    for (int mode = 0; mode < 2; ++mode)
        for (int b = -1; b <= BUILDING_TYPE_MAX + 1; ++b) {
            // The mode setter is the one call here that needs a non-const factory; the cast is
            // valid because fuzzOne_buildings creates the object as non-const.
            const_cast<cBuildFactory&>(f).SetGameMode(mode);
            f.GetBuildingByID(f.GetId(b));
            f.GetName(b);
            f.IsGroundType(b, f.GetGroundType(b));
            for (int slot = -1; slot <= 14; ++slot)
                f.GetAnimName(b, slot);
            f.GetInteriorIni(b, FLOOR_SECOND);
            f.GetZonesIni(b, FLOOR_FIRST);
            f.GetServiceScript(b);
            f.GetEnterShift(b);
            f.GetGiftIconDelta(b);
            f.GetDistanceToCarStop(b);
            f.GetUpgradeMax(b);
            f.GetCost(b);
            f.GetCostMax(b);
            f.GetRentTime(b);
            for (int level = -1; level <= UPGRADE_LEVEL_MAX + 1; ++level) {
                f.GetUpgradeTime(b, level);
                f.GetUpgradeBarPercent(b, level);
            }
            for (int s = 9; s <= 19; ++s)
                f.GetRentForUpgrade(static_cast<eUpgradeService>(s), b);
            f.IsDepends(b, b + 1);
        }
    // Outside the mode loop, so the ground queries run once, with mode 1 still set.
    for (int g = -1; g <= GROUND_INFO_MAX; ++g) {
        f.GetGroundBoundSize(g);
        f.GetGroundCost(g);
        f.GetGroundGridAnim(g);
    }
}

} // namespace

int fuzzOne_buildings(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    fuzzWithPicked(kFiles, kCount, data, size, [] {
        auto factory = std::make_unique<cBuildFactory>();
        factory->Load();
        ask(*factory);
        iniFreeAll(); // the names were translated through data/translation.ini
    });
    return 0;
}

void fuzzSeeds_buildings(cSeedWriter& seeds)
{
    // Takes the same list as the target, so each seed's index byte leads back to the table its
    // text belongs to.
    fuzzPickSeeds(seeds, kFiles, kCount, "tests/fixtures/buildings/base");
    fuzzPickSeeds(seeds, kFiles, kCount, "tests/fixtures/buildings/extra_rows");
}

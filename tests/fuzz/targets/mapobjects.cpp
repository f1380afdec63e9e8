// The car and man tables: one of the three files from the input (the first byte picks it), the
// others as shipped, each read as Load reads it, then every record and garage slot.

#include <memory>
#include <string>

#include "map/mapobjectsmanager.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

const char* const kFiles[] = {CARS_FILE, MEN_FILE, CARS_TYPE_FILE};
const int kScripts[] = {SCRIPT_CARS, SCRIPT_MEN, SCRIPT_CARS_TYPE};
constexpr size_t kCount = 3;

void ask(const cMapObjectsManager& m)
{
    for (int t = -1; t <= m.GetCarTypesCount(); ++t)
        m.GetCarInfo(static_cast<unsigned>(t));
    for (int t = -1; t <= m.GetManTypesCount(); ++t)
        m.GetManInfo(static_cast<unsigned>(t));
    for (unsigned slot = 0; slot < 5; ++slot)
        m.GetCarsTypeEntry(slot);
    const sPoint* points = nullptr;
    for (unsigned worker = 0; worker < 3; ++worker)
        m.GetPath(worker, 1 + static_cast<int>(worker), 1, &points);
}

} // namespace

int fuzzOne_mapobjects(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    fuzzWithPicked(kFiles, kCount, data, size, [] {
        auto m = std::make_unique<cMapObjectsManager>();
        for (size_t i = 0; i < kCount; ++i)
            m->LoadFile(kFiles[i], kScripts[i]);
        ask(*m);
    });
    return 0;
}

void fuzzSeeds_mapobjects(cSeedWriter& seeds)
{
    fuzzPickSeeds(seeds, kFiles, kCount, "tests/fixtures/tables");
    for (const char* name : {"cars_eleven.csv", "cars_no_id.csv"})
        seeds.Add(std::string("fixture-") + name, fuzzPickSeed(0, cSeedWriter::Source(std::string("tests/fixtures/tables/") + name)));
}

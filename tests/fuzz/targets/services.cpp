// The services and providers tables: one of the four files from the input (the first byte picks
// it), the others as shipped, then the queries over every service, building and provider.

#include <memory>

#include "../support/fuzz_support.h"
#include "tables/servicesmanager.h"
#include "targets.h"

namespace {

const char* const kFiles[] = {SERVICES_FILE, SERVICE_COST_ARCADE_FILE, SERVICE_COST_CASUAL_FILE, PROVIDERS_FILE};
constexpr size_t kCount = sizeof kFiles / sizeof kFiles[0];

void ask(cServiceManager& m)
{
    for (int mode = 0; mode < 2; ++mode) {
        m.SetGameMode(mode);
        for (int s = -1; s <= SERVICES_AMOUNT + 1; ++s) {
            m.GetServiceIniSection(s);
            m.GetServiceDragAnim(s);
            m.GetServiceProvider(s);
            m.GetServiceData(s);
            for (int b = -1; b <= SERVICE_BUILDINGS_MAX + 1; ++b) {
                m.IsServiceAllowed(b, s);
                m.GetServiceCost(b, s);
            }
        }
    }
    for (int p = -1; p <= SERVICE_PROVIDERS_AMOUNT + 1; ++p) {
        if (const char* section = m.GetProviderIniSection(p))
            m.FindService(section);
        m.GetProviderWorker(p);
        for (int i = -1; i <= m.GetProviderServicesCount(p); ++i)
            m.GetProviderService(p, i);
    }
    for (int g = -1; g <= m.GetProvidersCount(); ++g)
        m.GetGroupName(g);
    m.FindService("POWER");
}

} // namespace

int fuzzOne_services(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    fuzzWithPicked(kFiles, kCount, data, size, [] {
        auto m = std::make_unique<cServiceManager>();
        m->Load();
        ask(*m);
    });
    return 0;
}

void fuzzSeeds_services(cSeedWriter& seeds) { fuzzPickSeeds(seeds, kFiles, kCount, "tests/fixtures/services"); }

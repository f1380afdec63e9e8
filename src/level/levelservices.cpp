// Level service amounts.

#include "level/levelservices.h"

#include <algorithm>

#include "player/playerservices.h"
#include "tables/balance.h"
#include "tables/upgradesmanager.h"

namespace {

// One item's by-level amount, its cap at a rank and its stock, services and furniture alike.
struct sItem {
    // Chooses between the service and the furniture calls. The ids overlap, so only this flag
    // tells service 3 from furniture 3.
    bool mIsService;
    int mId;

    int ByLevel(const cUpgradeManager& u, int level) const
    {
        return mIsService ? u.GetServiceByLevel(mId, level) : u.GetFurnitureByLevel(mId, level);
    }
    int Cap(const cUpgradeManager& u, int rank) const
    {
        return mIsService ? u.GetServiceUpgrade(mId, rank) : u.GetFurnitureUpgrade(mId, rank);
    }
    int Get(const cPlayerServices& s) const { return mIsService ? s.GetService(mId) : s.GetFurniture(mId); }
    void Set(cPlayerServices& s, int value) const
    {
        if (mIsService)
            s.SetService(mId, value);
        else
            s.SetFurniture(mId, value);
    }
};

// Calls apply for each service, then for each piece of furniture. Ids start at 1 and the maximum
// is included.
template <class F> void forEachItem(F apply)
{
    for (int s = 1; s <= UPGRADE_SERVICES_MAX; ++s)
        apply(sItem{true, s});
    for (int f = 1; f <= UPGRADE_FURNITURE_MAX; ++f)
        apply(sItem{false, f});
}

} // namespace

// The overloads without tables pass on the shared upgrade manager; the others work with the tables
// the caller brings.
void GiveLevelServices(cPlayerServices& services, int level)
{
    GiveLevelServices(services, level, GetUpgradeManager());
}

void GiveLevelServices(cPlayerServices& services, int level, const cUpgradeManager& upgrades)
{
    // Replaces the stock, whatever was held before, and applies no cap.
    forEachItem([&](const sItem& item) { item.Set(services, item.ByLevel(upgrades, level)); });
}

void AddLevelServices(cPlayerServices& services, int rank, int level)
{
    AddLevelServices(services, rank, level, GetUpgradeManager());
}

void AddLevelServices(cPlayerServices& services, int rank, int level, const cUpgradeManager& upgrades)
{
    forEachItem([&](const sItem& item) {
        const int amount = item.Get(services) + item.ByLevel(upgrades, level);
        // With 4 carried over, 5 from the level and a cap of 7, the stock becomes 7. A stock
        // already above the cap is lowered to it, even if the level adds 0.
        item.Set(services, std::min(item.Cap(upgrades, rank + 1), amount));
    });
}

void AddWarehouseServices(cPlayerServices& services, int rank, int level, int n)
{
    AddWarehouseServices(services, rank, level, n, GetUpgradeManager());
}

void AddWarehouseServices(cPlayerServices& services, int rank, int level, int n,
                          const cUpgradeManager& upgrades)
{
    forEachItem([&](const sItem& item) {
        // An item the level doesn't give is skipped whole, so it is not capped either. Otherwise 6
        // held with n = 3 and a cap of 8 gives 8.
        if (item.ByLevel(upgrades, level) > 0)
            item.Set(services, std::min(item.Cap(upgrades, rank + 1), item.Get(services) + n));
    });
}

void TakeBackLevelServices(cPlayerServices& services, int level)
{
    TakeBackLevelServices(services, level, GetUpgradeManager());
}

void TakeBackLevelServices(cPlayerServices& services, int level, const cUpgradeManager& upgrades)
{
    forEachItem([&](const sItem& item) {
        // Holding 3 when the level gave 5 leaves 0. The cap is not taken into account: 4 plus 5
        // capped to 7 leaves 2 here, not the earlier 4.
        item.Set(services, std::max(0, item.Get(services) - item.ByLevel(upgrades, level)));
    });
}

int warehouseServicesIncrease()
{
    return GetBalanceInt("services", "servicesIncreaseOnWarehouse");
}

// The level-wide effects of the unique buildings: switched on while one stands and is supplied,
// off when it goes, and moved along by its plain upgrades.

#include "level/game.h"

#include "buildings/building.h"
#include "buildings/owner.h"
#include "engine/core/report.h"
#include "level/levelservices.h"
#include "map/map.h"
#include "map/mapsmanager.h"
#include "player/playerprofile.h"
#include "tables/balance.h"
#include "tables/upgradesmanager.h"

namespace {

constexpr int kPlainUpgradeProvider = 4;
constexpr int kGarageSlot = 0;
constexpr int kBankSlot = 2;
constexpr int kRepairSlot = 4;

// What a unique type does: its flying texts when built and when upgraded (-1 none), whether they
// carry the type's parameter, the provider slot whose car limit it raises (-1 none), and the rest of
// its effect switched on at a level or off.
struct sUniqueRow {
    int mType;
    int mBuiltMessage;
    int mUpgradeMessage;
    bool mWithParam;
    int mCarsSlot;
    void (*mSwitch)(cGame& game, bool on, int level);
};

void setCars(cGame& game, int slot, bool on, int type, int level)
{
    const int cars = on ? getUpgradeParam(type, level, 0)
                        : getMissionCarsMax(unsigned(game.mLevel), unsigned(game.mMission));
    game.mMap->mProviders.SetCarsMax(slot, cars);
}

const sUniqueRow kUniqueRows[] = {
    {9, 19, -1, false, -1, nullptr},
    {10, 22, 23, false, -1,
     [](cGame& g, bool on, int level) {
         g.mWarehouseLevel = on ? level : -1;
         if (on)
             g.AddWarehouseServices(level);
     }},
    {11, 18, 17, false, kGarageSlot, nullptr},
    {12, 21, 20, false, kBankSlot, [](cGame& g, bool on, int) { g.SetAutoRent(on); }},
    {13, 24, 25, true, -1, [](cGame& g, bool on, int level) { g.mRestaurantLevel = on ? level : -1; }},
    {14, 26, 27, false, kRepairSlot, [](cGame& g, bool on, int) { g.SetAutoRepair(on); }},
    {15, 28, 29, false, -1,
     [](cGame& g, bool on, int level) {
         g.mMajorityLevel = on ? level : -1;
         if (on)
             g.mIncomeTimer.Start(getUpgradeParam(15, level, 1), false);
         else
             g.mIncomeTimer.mIsStopped = true;
     }},
    {16, 32, -1, false, -1, nullptr},
};

const sUniqueRow* findUnique(int type)
{
    for (const sUniqueRow& row : kUniqueRows)
        if (row.mType == type)
            return &row;
    return nullptr;
}

} // namespace

int cGame::GetPlainLevel(const cBuilding* building)
{
    return building ? upgradeServiceToLevel(building->GetService(kPlainUpgradeProvider)) : 0;
}

void cGame::AddWarehouseServices(int level)
{
    ::AddWarehouseServices(gb_CurPlayerProfile.GetPlayerServices(), level, mLevel,
                           GetBalanceInt("services", "servicesIncreaseOnWarehouse"));
}

void cGame::ApplyUniqueBuilding(cBuilding* building, int type, bool on, bool withMessage)
{
    const sUniqueRow* row = findUnique(type);
    if (!ASSERT(building != 0) || !row || !CHECK_TEXT(mMap != 0, "mMap != 0"))
        return;
    const int level = GetPlainLevel(building);
    const sPoint screen = mMap->GetBuildingScreenPos(building);
    if (on && withMessage) {
        const int value = row->mWithParam ? getUpgradeParam(type, level, 0) : 0;
        ShowFlyingMessage(0, value, screen, building, row->mBuiltMessage, false, 0);
    }
    if (row->mCarsSlot >= 0)
        setCars(*this, row->mCarsSlot, on, type, level);
    if (row->mSwitch)
        row->mSwitch(*this, on, level);
    if (on)
        mTutorial.OnUniqueBuilding(building, screen);
}

// A plain upgrade moves the effect to the new level, with the type's upgrade text.
void cGame::UpgradeUniqueBuilding(cBuilding* building, int level)
{
    const sUniqueRow* row = findUnique(building->mType);
    if (!row || row->mUpgradeMessage < 0)
        return;
    if (row->mCarsSlot >= 0)
        setCars(*this, row->mCarsSlot, true, building->mType, level);
    else if (row->mSwitch)
        row->mSwitch(*this, true, level);
    const int value = row->mWithParam ? getUpgradeParam(building->mType, level, 0) : 0;
    ShowFlyingMessage(0, value, mMap->GetBuildingScreenPos(building), building, row->mUpgradeMessage, false, 0);
}

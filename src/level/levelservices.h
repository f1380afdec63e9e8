#pragma once
// The amounts of services 1..9 and furniture 1..30 that a level gives the player, and their caps
// at the warehouse's rank (the stock rules of the upgrade tables).

class cPlayerServices;
class cUpgradeManager;

// Every amount becomes the level's amount.
void GiveLevelServices(cPlayerServices& services, int level);
void GiveLevelServices(cPlayerServices& services, int level, const cUpgradeManager& upgrades);
// The level's amount is added to what was carried over, up to the cap at warehouse rank + 1.
void AddLevelServices(cPlayerServices& services, int rank, int level);
void AddLevelServices(cPlayerServices& services, int rank, int level, const cUpgradeManager& upgrades);
// A built or upgraded warehouse adds n of every item the level gives, up to the cap at rank + 1.
void AddWarehouseServices(cPlayerServices& services, int rank, int level, int n);
void AddWarehouseServices(cPlayerServices& services, int rank, int level, int n,
                          const cUpgradeManager& upgrades);
// The level's amounts are taken back, never below 0.
void TakeBackLevelServices(cPlayerServices& services, int level);
void TakeBackLevelServices(cPlayerServices& services, int level, const cUpgradeManager& upgrades);

// data/balance.ini [services] servicesIncreaseOnWarehouse: what a warehouse adds of each item.
int warehouseServicesIncrease();

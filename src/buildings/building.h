#pragma once
// One plot of the quarter and whatever stands on it: its seven states, the one timed work it does
// at a time, the services waiting for that work, the installed services, furniture and upgrades,
// the renting client, the owner, and the figures the level needs for rent, power and water. The
// building decides nothing about money or cars: it tells its observers what happened to it.

#include <memory>
#include <vector>

#include "buildings/buildfactory_info.h"
#include "engine/core/vec2.h"
#include "framework/observer.h"
#include "framework/types.h"
#include "framework/valuetimer.h"
#include "tables/balance.h"

class cBuildingFurniture;
class cBuildingWnd;
class cClient;
class cDynamicFurniture;
class cOwner;

enum eBuildingState : int {
    BUILDING_STATE_GROUND = 0,       // empty plot: for sale, the player's, or littered
    BUILDING_STATE_CONSTRUCTION = 1,
    BUILDING_STATE_PLANNED = 2,      // waiting for the builder's car
    BUILDING_STATE_NORMAL = 3,
    BUILDING_STATE_WORKING = 4,
    BUILDING_STATE_DEMOLISHED = 5,   // waiting for the demolition car
    BUILDING_STATE_CLEANING = 6,
    BUILDING_STATE_MAX = 7,
};

// Work actions: the provider whose car does the work.
enum eWorkAction : int {
    WORK_ACTION_NONE = 0,
    WORK_ACTION_SERVICES = 1, // a client's queued services
    WORK_ACTION_UPGRADE = 4,
    WORK_ACTION_POWER_UPGRADE = 5,
    WORK_ACTION_WATER_UPGRADE = 6,
    WORK_ACTION_BUILD = 8,
    WORK_ACTION_REPAIR = 9,
    WORK_ACTION_AUTORENT = 10, // started with time 0
};

constexpr int SERVICE_QUEUE_MAX = 100;    // the queue holds one less
constexpr int BUILDING_SERVICES_MAX = 10; // one slot per provider 1..10
constexpr int BUILDING_FURNITURE_MAX = 100;
constexpr int BUILDING_RESOURCES_MAX = 4;
// mResources: power use, water use, power supply, water supply.
constexpr int RESOURCE_SUPPLY_FIRST = 2;

// One piece as the memento saw it.
struct sMementoPiece {
    cDynamicFurniture* mPiece = nullptr;
    sPoint mTile;
    int mOrientation = 0;
    bool mIsPlaced = true;
};

// What the building pop-up can undo: services, pieces with their places, ids, ranks and rents.
struct sBuildingMemento {
    int mServices[BUILDING_SERVICES_MAX] = {};
    std::vector<sMementoPiece> mPieces[FLOOR_MAX];
    int mFurnitureIds[BUILDING_FURNITURE_MAX] = {};
    int mFurnitureRanks[BUILDING_FURNITURE_MAX] = {};
    int mFurnitureRent = 0;
    int mUpgradeRent = 0;
};

class cBuilding : public ISubject {
public:
    cBuilding();
    cBuilding(int groundType, int groundCost);
    ~cBuilding() override;
    cBuilding(const cBuilding&) = delete;
    cBuilding& operator=(const cBuilding&) = delete;

    // The balance values shared by every building; read once at start-up.
    static void LoadBalance(const char* file = BALANCE_FILE);
    static float GetRentFactor() { return mRentFactor; }
    static int GetDemolishCost() { return mDemolishCost; }
    static int GetRepairCost() { return mRepairCost; }
    static int GetDecreaseSpeed() { return mDecreaseSpeed; }

    // The building owns its window; a replaced window is deleted. The window's own setter names
    // its building.
    void SetBuildingWnd(cBuildingWnd* wnd);

    // State and orders.
    void PlanBuild(int type, int buildOrder, bool isPlayerBuild);
    void StartWork(int action, int time);
    void FinishWork(bool instant);
    void Update(int dt);
    void PlanRepair();
    void SetBroken(bool broken);
    void Demolish();
    void StartCleaning(int time);
    void Reset();
    void SetHidden(bool hidden);
    void ResetAutoRent();
    void SetRentReady(bool ready, int period);
    void SetPulse(bool on);
    void ShowKey(bool show);
    void SetHover(bool on);
    void SetClientOwner(cClient* client);
    void StartClientLeave(bool demolishAfter);
    void ReleaseClient();
    void SetOwner(cOwner* owner) { mOwner = owner; }
    void SetClientSettled() { mIsClientWaitCar = 0; }
    void SetClientOwnerRaw(cClient* client);
    void FinishBuild();
    void FinishRepair();
    void FinishAdvancedUpgrade();
    // The window's rent pulse started or ended: the level shows the money effect.
    void postMoneyFullFxEvent();
    // A hidden plot is empty and nobody's.
    bool InvariantDBG() const;

    // Queries.
    int GetState() const { return mState; }
    int GetType() const { return mType; }
    cBuildingWnd* GetBuildingWnd() const { return mBuildingWnd; }
    const int* GetResources() const { return mResources; }
    bool NeedsRepair() const { return mIsBroken || mIsRepairPlanned; }
    bool HasResourceWish() const;
    bool IsClientSettled() const;
    bool IsClientRent() const { return mIsClientWaitCar != 0; }
    bool HasResources() const { return mHasPower && mHasWater; }
    bool NeedsResources() const;
    bool IsIdle() const;
    bool CanClientAsk() const;
    bool IsUpgradingPower() const;
    bool IsUpgradingWater() const;
    bool IsUpgradingPlain() const;

    // Services, upgrades and furniture (building_services.cpp).
    int GetService(int provider) const;
    void SetService(int provider, int service);
    // With a service: installs it in its provider's slot (query: only answers the slot's service).
    // Without one: adds the furniture with its rank. noQueue keeps the queue as it is.
    int InstallItem(int furniture, int service, bool query, int rank, bool noQueue);
    void AddUpgradeService(int service);
    int GetFirstUpgradeService() const;
    void ClearUpgradeQueue();
    void ClearServices();
    void AddFurniture(int furniture, int rank);
    void RemoveFurniture(int furniture);
    int CountFurniture(int furniture) const;
    void SetFurnitureRank(int index, int furniture, int rank);
    int CountFurnitureInGroup(int group) const;
    // Takes the piece; false (reported) when the building has no lists or the piece is null, and
    // the caller keeps it.
    bool AddFurnitureObject(cDynamicFurniture* piece, int floor);
    int GetFurnitureIndexOfType(int floor, const cDynamicFurniture* piece) const;
    int GetNextUpgradeLevel() const;
    int GetNextResourceUpgrade(int resource) const;
    // What a departing client installed goes; clearAll also takes the kept upgrades.
    void RemoveClientItems(bool clearAll);
    int GetRent() const;
    int GetPrice() const;
    std::unique_ptr<sBuildingMemento> CreateMemento() const;
    void RestoreMemento(const sBuildingMemento& memento);

    // The members the map, the level and the pop-up read and write.
    int mIndex = 0;
    int mState = BUILDING_STATE_GROUND;
    unsigned char mIsHidden = 0;
    unsigned char mIsGarbage = 0;
    cBuildingWnd* mBuildingWnd = nullptr;
    int mType = BUILDING_NONE;
    unsigned char mIsSaveable = 1;
    int mGroundType = 0;
    int mGroundCost = 0;
    int mBuildOrder = 0;
    unsigned char mIsPlayerBuild = 0;
    int mServices[BUILDING_SERVICES_MAX] = {};
    int mFurnitureIds[BUILDING_FURNITURE_MAX] = {};
    int mFurnitureRanks[BUILDING_FURNITURE_MAX] = {};
    int mWorkAction = WORK_ACTION_NONE;
    int mUpgradeServicesQueue[SERVICE_QUEUE_MAX] = {};
    int mUpgradeServicesAmount = 0;
    unsigned char mHasNewItems = 0;
    unsigned char mIsPulse = 0;
    unsigned char mIsDemolishAfterLeave = 0;
    unsigned char mIsRepairPlanned = 0;
    unsigned char mIsAutoRent = 0;
    unsigned char mIsKeyShown = 0;
    int mFurnitureRent = 0;
    int mUpgradeRent = 0;
    unsigned char mIsClientAsking = 0;
    unsigned char mIsBroken = 0;
    cBuildingFurniture* mFurniture = nullptr;
    cClient* mClientOwner = nullptr;
    unsigned char mIsRentReady = 0;
    unsigned char mIsClientWaitCar = 0;
    unsigned char mIsWaitForClientLeave = 0;
    cOwner* mOwner = nullptr;
    cValueTimer mWorkTimer;
    int mNode = 0;
    int mResources[BUILDING_RESOURCES_MAX] = {};
    cValueTimer mSupplyTimer;
    unsigned char mHasPower = 0;
    unsigned char mHasWater = 0;
    int mParkedCars = 0;
    unsigned char mIsAffordable = 0;
    // The client waiting to leave has been told it may go now: it hears that once.
    unsigned char mIsLeaveTold = 0;

private:
    void Raise(int kind, int type, int service, int action, int arg);
    bool IsSupplyBuilding() const { return isBuildingService(mType); }
    int& SupplyFigure();
    bool IsWorkRunning() const;
    bool IsUpgradingResource(int resource) const;
    bool IsHoldingClient() const;
    void TellClientLeaveNow();
    void LetWaitingClientLeave();
    void FinishWorkAction();
    void ShowWorkStart(int action, int time);
    int ServiceSlot(int provider) const;
    void RemoveClientFurniture();
    void RestorePieces(int floor, const std::vector<sMementoPiece>& pieces);

    static int mDecreaseSpeed; // ms per supply unit while a power or water building is broken
    static float mRentFactor;  // rentFactor / 100
    static int mDemolishCost;
    static int mRepairCost;
};

// The hearts an item gives in a building type: the table's value for the service, or for the
// furniture plus rank - 1, less count x step, never below 0.
int calcItemHearts(int service, int building, int furniture, int count, int rank, int step);

#pragma once
// The play window of one level, the child "Game" of the root: it loads the quarter in six stages,
// owns the map, the HUD, the pop-up, the shop and the goals window as children and the level's own
// state, advances everything in its update, routes keys and the pointer, and ends the level when
// the goals are met or the time runs out. One exists at a time; gb_Game names it while it lives.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/fixedvector.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/valuetimer.h"
#include "gui/widgets/basemenu.h"
#include "gui/widgets/fade.h"
#include "level/orderslist.h"
#include "level/playeridlemanager.h"
#include "level/tutorial.h"
#include "map/buildingsbrokenqueue.h"
#include "map/hiddenplacesqueue.h"
#include "map/maparrows.h"
#include "player/levelsave.h"
#include "shell/cursordrag.h"

class CSoundDX;
class cBuilding;
class cCar;
class cClient;
class cClientEvent;
class cFxEvent;
class cInterfaceEvent;
class cMapEvent;
class cMarketPlayer;
class cMarketPlayerEvent;
class cClientsSet;
class cFallingCaption;
class cInterface;
class cMap;
class cMapBuilder;
class cMapTargets;
class cPlayer;
class UIBuildingPopUp;
class UIGiftInfo;
class UIGoals;
class UIServiceUpgradeInfo;
class UIShop;

enum eLevelState : int {
    LEVEL_STATE_PLAYING = 0,
    LEVEL_STATE_WON = 1,       // winding down: rent still waiting to be collected
    LEVEL_STATE_WON_SHOWN = 2,
    LEVEL_STATE_LOST = 3,
};

constexpr int GAME_LOADING_STAGE_MAX = 6;
constexpr int GAME_TOOL_KINDS = 7;
constexpr int GAME_BUILDING_TYPES = 18;
constexpr int GAME_WAITING_FOR_SUPPLY_SIZE = 30; // holds 29
constexpr int GAME_RESULT_PERIOD = 2000;
constexpr int GAME_SCREEN_WIDTH = 1024;
constexpr int GAME_SCREEN_HEIGHT = 768;
constexpr int GAME_KEY_RBUTTON = 2;
constexpr int GAME_KEY_PAUSE = 19;
constexpr int GAME_KEY_ESCAPE = 27;
constexpr int GAME_SLOW_MODE_STEPS = 5;     // one update in five runs
constexpr int GAME_SAVED_RECORDS_MAX = 30;  // holds 29
constexpr int GAME_ORDER_PERIOD_RESTORED = 2000;
constexpr int GAME_MONEY_CHEAT_SMALL = 10000;
constexpr int GAME_MONEY_CHEAT_BIG = 100000;
constexpr int GAME_BUILDING_TIP_NONE = -1;
// A HUD button's refusals rise from above its top, queued under their own key.
constexpr int GAME_REFUSAL_RISE = 30;
constexpr int GAME_REFUSAL_KEY = 21;
// The time bar's place, where its water ripples rise.
constexpr int GAME_TIME_BAR_X = 947;
constexpr int GAME_TIME_BAR_Y = 693;
constexpr float GAME_RIPPLE_FIRST = 0.3f;
constexpr float GAME_RIPPLE_LATE = 0.9f;
constexpr int GAME_RIPPLE_PERIOD = 5000;
constexpr float GAME_TUTORIAL_TIME_SHARE = 0.15f;
constexpr int GAME_PULSE_LEAD_MS = 50;
// In this tutorial step an upgrade the player cannot afford is free.
constexpr int GAME_TUTORIAL_FREE_UPGRADE_STEP = 41;
constexpr int GAME_POWER_BUILDING = 17; // the water building follows

// What the time bar shows for the level timer: the share used, the blink past the threshold, and
// the pulse in the last 50 ms before one of the three blink points.
struct sTimeBarSignals {
    float mFraction = 0.0f;
    bool mBlink = false;
    bool mPulse = false;
};
sTimeBarSignals timeBarSignals(int elapsed, int period, float threshold, const float (&points)[3]);
// The time bar's water ripples added since the program started.
int getTimeBarRipples();

// Where a won mission leads: a comics page (3, 4, 5 or 6) or the global map of a level, completed
// or not.
struct sLevelEndRoute {
    int mComics = 0; // 0: the global map
    int mLevel = 0;
    bool mIsCompleted = false;
};
// The route after a won mission, with the mode's level and mission the profile now holds; in arcade
// the first game.ini [comics] pair Comics2..Comics4 that matches gives 3, 4 or 5, a completed game 6.
sLevelEndRoute levelEndRoute(int mode, int level, int mission, bool isComplete, const char* gameIni = "game.ini");

// Why a saved record cannot be restored on the map: null when it can. Each node once.
const char* savedRecordProblem(const GameEntry& entry, const cMap& map, const bool* usedNodes);
// Whether the record's client can come back: a known kind with its car on the map.
bool isSavedClientValid(const GameEntry& entry, const cMap& map);

// The program-wide layout tuning: while it is on, an arrow key in a level moves the selected
// layout integer by one step.
struct sLayoutTuning {
    bool mIsOn = false;
    int mParam = 0;
};
sLayoutTuning& layoutTuning();

// The level's building tip: shown for one building at its point.
struct sBuildingTip {
    cBuilding* mBuilding = nullptr;
    sPoint mPoint{};
    bool mIsShown = false;
};

class cGame : public UIBaseMenu, public IObserver, public ISubject {
public:
    cGame(int level, cPlayer* player);
    ~cGame() override;

    // Construction and start (game.cpp).
    void Init();
    void StartLevel();
    // Loading (game_load.cpp).
    void LoadStage(int stage);
    // False when the level's map could not be built in stage 1 or 3: the loader then drops the
    // window and goes back where it came from.
    bool IsLoadFailed() const { return mIsLoadFailed; }

    // Level end and hand-over (game_levelend.cpp).
    void ShowLevelResult();
    void ShowStatistics(bool isWin);
    void FinishLevel();
    void RestartLevel();
    // Saves of the player's buildings (game_saves.cpp, game_restore.cpp).
    void CollectSavedBuildings(cGameEntries& entries);
    void SaveBuildings(int mission);
    // The records of (level, mission - 1) that fit this map; the others are logged and skipped.
    void ReadSavedBuildings(cGameEntries& entries);
    // The highest restored build order + 1; 0 without records.
    int RestoreSavedBuildings(const cGameEntries& entries, int count, int clientsWanted);

    // Frame (game_update.cpp).
    int Update(int dt) override;
    int Draw() override;
    void UpdateTimeBar(int dt);
    void CheckGoals();
    void EndLevel(bool won);
    void LoseLevel() { EndLevel(false); }

    // Input and commands (game_input.cpp, game_commands.cpp).
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* sender) override { return OnCommand(sender); }
    int OnCommand(UIWnd* wnd);
    // The command of a child by its name; 1 when handled here.
    int OnCommandName(const char* name);
    void ForwardToFocused() override { Resume(); }
    void Resume();
    // Every change of the pause flag goes through here, so the building windows pause with it.
    void SetPaused(bool paused);

    // Events (game_events.cpp): one table per event class; never consumed.
    bool OnEvent(cEvent* event) override;
    void OnMapEvent(cMapEvent* event);
    void OnClientEvent(cClientEvent* event);
    void OnInterfaceEvent(cInterfaceEvent* event);
    void OnMarketPlayerEvent(cMarketPlayerEvent* event);
    void OnFxEvent(cFxEvent* event);
    // The one gate of the sounds that wait for the intro.
    bool IsIntroOver() const;
    void OnBuildingUpgraded(cBuilding* building, int action);
    void OnBuildingFinished(cBuilding* building, bool byPlayer);
    void OnDemolishCarArrive(cBuilding* building, int time);
    void OnObstacleRemoverStart(int obstacle);
    void OnCarBeep(const cCar* car);
    void OnHiddenPlaceAppear(cBuilding* building, bool shown);
    void OnUpgradeWish(cBuilding* building, bool asked);
    void OnResourceWish(cBuilding* building, int resource, bool asked);
    void OnResourceSums(int change, bool rise);
    void ShowRefusalsAtPoint(int mask, const sPoint& point);

    // Resources, unique buildings and money (game_resources.cpp, game_unique.cpp, game_money.cpp,
    // game_hidden.cpp).
    void UpdateResources();
    void DistributeResources(int needPower, int needWater, int supplyPower, int supplyWater);
    void ApplyUniqueBuilding(cBuilding* building, int type, bool on, bool withMessage);
    void OnBuildingBuilt(cBuilding* building);
    void OnBuildingBought(cBuilding* building, cMarketPlayer* buyer);
    void OnAdvancedUpgrade(cBuilding* building, int service);
    void UpdateHiddenPlaces(int dt);
    // One candidate of the distribution whose supply flags changed.
    void OnSupplyChanged(cBuilding* building);
    bool IsWaitingForSupply(const cBuilding* building) const;
    void JoinWaitingForSupply(cBuilding* building);
    void LeaveWaitingForSupply(const cBuilding* building);
    // The level 0..3 of the building's plain upgrade.
    static int GetPlainLevel(const cBuilding* building);
    // The player's services grow by [services] servicesIncreaseOnWarehouse at the warehouse level.
    void AddWarehouseServices(int level);
    void UpgradeUniqueBuilding(cBuilding* building, int level);
    // The tutorial's build hint waits for this money.
    bool IsBuildHintDue(int money) const;

    // Support routines (game_support.cpp).
    void ConnectObservers();
    void SetAutoRent(bool on);
    void SetAutoRepair(bool on);
    void OnBuildingBroken(cBuilding* building);
    void OnBuildingRepaired(cBuilding* building);
    void OnClientLeaveNow(cClient* client, cBuilding* building);
    void OnClientCarArrive(cBuilding* building);
    void ReleaseClientCar(cBuilding* building);
    void StartHiddenPlacesOnce();
    void ShowBuildingTip(cBuilding* building, bool show);
    void OnRentReady(cBuilding* building, cClient* client, int wait);
    void OnRentOfferOver(cBuilding* building);
    // False (reported, nothing changed) when the owner's money is below the price.
    bool PayForBuilding(cBuilding* building, cMarketPlayer* owner, int price);
    void OnPlayerMoney(int money);
    void InitTutorialFlag();
    void OnPopUpOpened();

    // Resource figures and availability (game_resources.cpp).
    static int GetResourceDelta(int rank, int type, int column);
    static void SetBuildingResources(int service, cBuilding* building);
    int GetShortageRank(int resource, int extraDemand) const;
    void ShowResourcePreview(cBuilding* building, int rank, int which);
    void ComputeResourceMaximum(int level, int mission);
    bool IsTypeAvailable(int type) const;
    void UpdateAvailability();
    static void FindNewTypes(int level, int mission, int& ordinary, int& unique);
    static int GetHighestOrdinaryType(int level, int mission);
    static bool IsUniqueGround(int ground);

    // Queries (game_support.cpp).
    bool IsMapActive() const;
    bool HasFreeCars() const;
    int GetMoney() const;
    sPoint GetCameraPos() const;
    static bool CompareBuildOrder(const cBuilding* a, const cBuilding* b);
    void SetGoalsShown(bool shown);
    bool IsGoalsShown() const;

    // The resource panel's maxima from ComputeResourceMaximum: power, water.
    int GetResourceMaximum(int resource) const { return mResourceMaximum[resource == 0 ? 0 : 1]; }
    const sBuildingTip& GetBuildingTip() const { return mBuildingTip; }
    bool IsTutorialLevel() const { return mIsTutorialLevel; }
    int GetLevel() const { return mLevel; }
    int GetMission() const { return mMission; }
    int GetLevelTime() const;

    // The level records (orders list, targets, sounds).
    void InitOrders();
    void AddOrder(cBuilding* building, int period = 0) { mOrders.AddOrder(building, period); }
    void UpdateOrderKeys(int dt) { mOrders.UpdateOrderKeys(dt); }
    void ResetOrderTimer(cBuilding* building) { mOrders.ResetOrderTimer(building); }
    void RemoveOrder(cBuilding* building) { mOrders.RemoveOrder(building); }
    void PlayBuildingSound(const cBuilding* building, const char* sound) const;
    void ShowFlyingMessage(int resource, int value, const sPoint& position, cBuilding* building, int number,
                           bool atPosition, int style);
    void ShowFlyingMessage(int resource, int value, const sPoint& position, int key, int number, bool atPosition,
                           int style);
    void ShowRefusals(cBuilding* building, bool moneyOk, bool energyOk, bool waterOk, bool carsOk,
                      bool upgradeAvailable, const sPoint& position, bool atPosition, int style);
    void FlyCoin(const sPoint& start, const sPoint& end);
    // A new level-targets record, cleared and filled for the mission.
    static cMapTargets* CreateTargets(int level, int mission, int mode);

    // Tools, the hover, the order checks and the orders on buildings (game_tools.cpp,
    // game_hover.cpp, game_checks.cpp, game_orders.cpp, game_payments.cpp).
    void SelectTool(int tool);
    void DropTool(bool withSound);
    void CheckToolStillAllowed();
    void SetToolSign(int tool, cBuilding* building, bool allowed, bool highlight);
    void OnMapHover(const sPoint& point);
    void StartBuildingDrag(int type);
    void SendResourcePreview(int type);
    void SendToolDroppedNotice();
    void ForwardButtonDown(int key, int position);
    void ForwardKeyDown(int key, int position);
    // The drag's 200 ms have run out since the tool or building was taken.
    bool IsDragTimerOver() const;
    // A cancel id: drops the held tool once the drag's 200 ms are over, else acts as its start.
    void CancelTool(int tool);
    void CancelBuildingDrag(int type);
    bool CanRepair(const cBuilding* building) const;
    bool CanDemolish(const cBuilding* building, bool& own) const;
    bool CanGift(const cBuilding* building) const;
    bool CanUpgrade(const cBuilding* building, bool& moneyOk, bool& carsOk, bool force) const;
    bool CanUpgradeResource(const cBuilding* building, int resource, bool& moneyOk, bool& resourceOk, bool& carsOk,
                            bool force) const;
    bool CanServiceUpgrade(const cBuilding* building, bool& moneyOk, bool& powerOk, bool& waterOk, bool& carsOk,
                           bool& hasNext) const;
    bool CanBuild(int type, const cBuilding* building, int cost, bool typeAllowed) const;
    void OnBuildingButton(bool click, cBuilding* building);
    void OnLeftClick(cBuilding* building);
    void OrderBuild(cPlayer* player, cBuilding* building, int type);
    void OrderDemolish(cBuilding* building);
    void StartDemolition(cBuilding* building);
    void OnBuildingDemolished(cBuilding* building);
    void OrderRepair(cBuilding* building);
    void OrderUpgrade(cBuilding* building);
    void OrderResourceUpgrade(int resource, cBuilding* building);
    void OrderGift(cBuilding* building);
    void OrderObstacleRemoval(int obstacle);
    void UpgradeResourceBuilding(int resource, int rank);
    void OnServiceCarArrive(cBuilding* building, cCar* car, int action);
    void OnClientRent(cBuilding* building, cClient* client);
    void OnClientLeft(cBuilding* building);
    void TakeClientPayment(cBuilding* building);
    void OpenShop();
    void OpenRentPopUp(cBuilding* building);
    void OpenBuildingPopUp(cBuilding* building, const sPoint& point);
    void ShowRefusalsAtBuilding(cBuilding* building, bool moneyOk, bool powerOk, bool waterOk, bool carsOk,
                                bool available);
    // The work time less the restaurant's cut in percent; at least 1 ms.
    static int CutWorkTime(int time, int percent);
    // The provider slot whose car brings a power or water upgrade service.
    static int GetResourceUpgradeSlot(int service);
    // The centre of the HUD's money counter, where coins fly.
    sPoint GetMoneyCounterPoint() const;

    // Set by CreateGame.
    void SetMission(int mission) { mMission = mission; }
    void SetTargets(cMapTargets* targets) { mTargets = targets; }
    void SetGoalsWnd(UIGoals* goals) { mGoalsWnd = goals; }

    // The record, in its order.
    int mLevelState = LEVEL_STATE_PLAYING;
    int mLevel = 0;
    cMap* mMap = nullptr;
    cMapBuilder* mMapBuilder = nullptr;
    int mMission = 0;
    cMapTargets* mTargets = nullptr;
    cInterface* mInterface = nullptr;
    cMapArrows mMapArrows;
    UIGoals* mGoalsWnd = nullptr;
    UIWnd* mStatistics = nullptr; // the statistics window while shown
    cFallingCaption* mGoalString = nullptr;
    CSoundDX* mResultSound = nullptr;
    uint64_t mResultSoundSerial = 0; // the held sound is gone once its serial is no longer registered
    cTutorial mTutorial;
    cPlayer* mPlayer = nullptr;
    int mBuiltCount[GAME_BUILDING_TYPES] = {};
    int mFreePlaces = 0;
    int mWarehouseLevel = -1;
    int mRestaurantLevel = -1;
    bool mAutoRepair = false;
    int mMajorityLevel = -1;
    cTimer mIncomeTimer;
    cPlayerIdleManager mIdleManager;
    UIBuildingPopUp* mBuildingPopUp = nullptr;
    UIShop* mShop = nullptr;
    UIServiceUpgradeInfo* mServiceUpgradeInfo = nullptr;
    UIGiftInfo* mGiftInfo = nullptr;
    cOrdersList mOrders;
    cFixedVector<cBuilding*, GAME_WAITING_FOR_SUPPLY_SIZE> mWaitingForSupply;
    cHiddenPlacesQueue mHiddenPlaces;
    cBuildingsBrokenQueue mBrokenQueue;
    int mBuildCounter = 0;
    cClientsSet* mClients = nullptr;
    bool mAutoRent = false;
    bool mIsPaused = false;
    bool mIsDrawn = true;
    cTimer mLevelTimer;
    cTimer mResultTimer;
    sCursorDrag mDrag;
    int mToolTargets[GAME_TOOL_KINDS] = {};
    int mBuiltTotal = 0;
    int mBoughtTotal = 0;
    cFade mFade;
    cBuilding* mToolTarget = nullptr;

    // Beside the record: the intro value timer (started, never advanced), the hidden places'
    // once-flag, the tutorial flag, the building tip and the resource maxima.
    cValueTimer mIntroTimer;
    bool mIsHiddenPlacesStarted = false;
    bool mIsTutorialLevel = false;
    sBuildingTip mBuildingTip;
    int mResourceMaximum[2] = {};
    bool mIsLoadFailed = false;
    // The hover of the held tool or building: it holds over a building, and whether the point
    // is over the HUD.
    bool mIsHoverHeld = false;
    bool mIsOverHud = false;
    // The kind of the map event handled last (-1 before any): the tutorial's actions ask it.
    int mMapEventKind = -1;

private:
    // Loading stages.
    void LoadMapDescription();
    void LoadMapImage();
    void LoadRoad();
    void LoadDecor();
    void LoadEverythingElse();
    void PlaceHiddenPlaces();
    void SetStartMoney();
    void StartLevelServices();

    // Update branches.
    void UpdateInactiveMap(int dt);
    void UpdateTutorialStep(int dt);
    void UpdatePlaying(int dt);
    void UpdateMajorityIncome(int dt);
    void UpdateIdle(int dt);
    void UpdateWinding();
    void UpdateCaption(int dt);
    void UpdateResultTimer(int dt);
    void AddTimeBarRipple();

    // The restore of one record; true when it brought its client back.
    cBuilding* RestoreRecordBuilding(const GameEntry& entry);
    void RestoreServices(cBuilding* building, const GameEntry& entry);
    bool RestoreClient(cBuilding* building, const GameEntry& entry);

    // Tools and orders.
    void HoverObstacle(const sPoint& point, int obstacle);
    bool PickToolTarget(const sPoint& point, cBuilding*& building);
    void HoverTool(cBuilding* building, const sPoint& point);
    void HoverBuildingDrag(cBuilding* building);
    void ClearHover(const sPoint& point);
    void ClickOwnBuilding(cBuilding* building);
    void ClickForeignBuilding(cBuilding* building);
    void ClickWithTool(cBuilding* building);
    void SendCar(int slot, int action, int service, cBuilding* building);
    bool CoversResources(int powerDemand, int waterDemand) const;

    // Input helpers.
    bool DeveloperWord();
    void TuneLayout(int key);
    void ForwardKey(int key, int position);
    sPoint ReleasePoint(int position) const;
    bool IsDragHeld() const;

    // Teardown.
    void DisconnectObservers();

    // Raises a map event of the kind through the level's subject.
    void PostMapEvent(int kind, cBuilding* building, int type, int arg);
};

// The one level window while it lives.
extern cGame* gb_Game;

// The level window for the level and mission of the current game mode, with its targets and goals
// window (a child); the shared generator is seeded from the engine timer.
cGame* CreateGame(int level, int mission, cMapTargets* targets, UIGoals* goals);

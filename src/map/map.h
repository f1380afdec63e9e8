#pragma once
// The playing field of one level: the quarter's picture, its buildings on their road nodes, the
// cars and men, the road obstacles, decor, weather and effects, all drawn back to front; the camera
// over it and the building under the pointer. Everything it learns it tells its observers.

#include <vector>

#include "engine/core/vec2.h"
#include "engine/ui/uiwnd.h"
#include "framework/array.h"
#include "framework/fixedvector.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "buildings/serviceprovider.h"
#include "map/autorentbuildingsqueue.h"
#include "map/buildingmessagesqueue.h"
#include "map/camera.h"
#include "map/fx.h"
#include "map/mapobjectsset.h"
#include "map/road.h"
#include "map/roadobstacle.h"
#include "map/weather.h"

class CSprite;
class cBuilding;
class cActiveCar;
class cBuildingWnd;
class cCar;
class cClient;
class cClientCar;
class cDecor;
class cMapObject;
class cMarketPlayer;
class cRoad;
class cMapEvent;
class cServiceCar;

constexpr int BUILDINGS_PER_MAP_MAX = 30;
constexpr int CLIENT_NODES_MAX = 10;
constexpr int MAP_DRAW_LIST_SIZE = 1000; // holds 999
constexpr int MAP_NODES_FILE_SIZE = 260;
constexpr int MAP_BUILDING_TYPES_MAX = 18;
constexpr int MAP_TEMPLATE_TYPES_MAX = 8;
constexpr int MAP_SPECIAL_TYPE_BASE = 17;   // a special place's letter 'a' is type 17  // types with a template building for the shop
constexpr int MAP_SCROLL_WIDTH = 1024;     // the screen: a larger map scrolls
constexpr int MAP_SCROLL_HEIGHT = 768;
constexpr int MAP_KEY_STEP = 20;           // pixels per arrow key
constexpr int MAP_OFFSCREEN_POINT = -32768; // key messages carry this point (both halves)

// A building the previous mission left, as the profile keeps it.
struct sSavedBuilding {
    int type = 0;
    int node = 0;
    int order = 0;
};

class cMap : public UIWnd, public ISubject, public IObserver {
public:
    cMap(const sPoint& scrPos, const sPoint& size);
    ~cMap() override;

    // The [scroll] settings, read once at start-up.
    static void InitStatics();
    static const sScrollSettings& GetScrollSettings() { return mScroll; }

    // UIWnd.
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int Update(int ms) override;
    int Draw() override;

    // IObserver.
    bool OnEvent(cEvent* event) override;

    // Set-up (map_setup.cpp).
    void LoadMapImage(const char* name);
    void SetDecor(cDecor* decor);
    void SetRoad(cRoad* road) { mRoad = road; }
    void SetPlayer(cMarketPlayer* player) { mPlayer = player; }
    void AttachObjects();
    void InitBuildings(int level, int mission, const int* savedNodes, const int* savedTypes,
                       const unsigned char* skipFlags, int count);
    void InitLevel(int level, int mission);
    cBuilding* CreateBuildingAtNode(int groundType, int node, bool hidden);
    cBuilding* CreateSpecialBuilding(int type, int node);
    cBuilding* RestoreSavedBuilding(const sSavedBuilding* save);
    void AttachBuildingWnd(cBuildingWnd* wnd, cBuilding* building);
    void ResetBuildingWnd(cBuilding* building);
    cBuilding* GetBuilding(int index) const;
    int GetBuildingsAmount() const { return static_cast<int>(mBuildings.size()); }
    void AddClientNode(int node);
    bool IsInside(const sPoint& world) const;
    sVec2 GetViewRelSize() const;
    sVec2 GetCameraRelPos() const;

    // Camera (camera.cpp).
    void SetCamera(const sPoint& world);
    void CenterOn(const sPoint& world);
    void SetCameraRel(float x, float y);
    bool ScrollBy(const sPoint& step);
    bool ScrollByMouse(const sPoint& mouse);
    int HandleMouseMove(const sPoint& mouse);
    void StopScroll();
    bool IsScrollX() const { return mMapWidth > MAP_SCROLL_WIDTH; }
    bool IsScrollY() const { return mMapHeight > MAP_SCROLL_HEIGHT; }
    const sView& GetView() const { return mView; }

    // Update and drawing (map_update.cpp, map_draw.cpp).
    void UpdateBuildings(int ms);
    void DrawFxLayer(int layer);
    // Always takes the effect: one the full list refuses is deleted after the report.
    void AddFx(cFx* fx);
    void UpdateFx(int ms);

    // Car dispatch (map_dispatch.cpp).
    void RegisterServiceCar(cServiceCar* car);
    void OnCarLeftBuilding(cCar* car, cBuilding* building);
    void SetupCar(cCar* car, cBuilding* building);
    // The slot's nearest start (or end) node to the node; -1 after a report when it has none.
    int FindNearestProviderNode(int slot, int node, bool start) const;
    cServiceCar* FindNearestGarageCar(int slot, int node) const;
    // Node -1 draws a client node at random; -1 after a report when the map has none.
    int FindClientNode(int node) const;
    void SendServiceCar(int slot, int action, const int* services, int count, bool extraMan, cBuilding* building);
    void AddMenToServiceCar(int action, cActiveCar* car, int buildingType, const int* services, int count,
                            bool extraMan);
    void AddManToCar(cActiveCar* car, int provider, int buildingType, int pathKind, bool stays);
    void LaunchClientCar(cClient* client, int clientType, cBuilding* building);
    void LaunchClientCarAt(cBuilding* building, cClient* client, const sPoint& position, int clientType);
    void AddClientManToCar(cBuilding* building, cClient* client, int clientType);
    void DemolishBuilding(cBuilding* building);
    void SendObstacleRemover(int slot);
    bool IsProviderIdle(const cBuilding* building) const;
    cClientCar* FindClientCar(cClient* client, cBuilding* building);
    void EnqueueProviderCar(int slot, cServiceCar* car);
    void SetProviderCarsMax(int slot, int count);
    bool IsProviderFull(int slot) const;
    void RecallAutoRentCars(cBuilding* building);
    void AddRandomPuddle();

    // Road obstacles (map_obstacles.cpp).
    void UpdateObstacles(int ms);
    void StrikeLightning();
    void StartRain();
    void StopObstacleTimer();
    bool IsObstacleFree(int slot) const;
    bool PickObstacle(const sPoint& screen, int* slot) const;
    void SetObstacleCursor(const sPoint& screen, bool usePoint, bool obstacleMode, int slot);
    sPoint GetObstaclePoint(int slot) const;
    void RemoveObstacle(int slot);
    static const sObstacleSettings& GetObstacleSettings() { return mObstacleSettings; }
    static void SetObstacleSettings(const sObstacleSettings& settings) { mObstacleSettings = settings; }
    // The obstacles' pictures and [obstacle] settings, the half of InitStatics they need.
    static void InitObstacleStatics();

    // The map's queues (map_queues.cpp).
    void AddAutoRentBuilding(cBuilding* building);
    void AddAutoRepairBuilding(cBuilding* building);
    void PopAutoRent();
    void PopAutoRepair();
    // Takes the effect: one the queue refuses is deleted after the report.
    void AddMessage(cBuilding* building, cFx* fx, int delay);
    void AddMessage(int key, cFx* fx, int delay);

    // Picking (map_picking.cpp).
    bool PickBuilding(const sPoint& screen, cBuilding** out, bool precise);
    void SelectBuilding(cBuilding* building);
    void OnMapClick(int key, int position);
    void HoverBuildings(const sPoint& screen);
    void DrawBuildingOverlays(const sView& view);
    void DrawWorldCoords();
    sPoint GetBuildingScreenPos(const cBuilding* building) const;
    void ExportNodes();
    // The developer node export goes to "<road file>.export.ini" beside the road file.
    void SetNodesFile(const char* roadFile);

    int32_t mMapWidth = 0;
    int32_t mMapHeight = 0;
    sVec2 mMapOX;
    sVec2 mMapOY;
    bool mIsDragging = false;
    cTimer mPickTimer;
    sView mView;
    bool mIsCameraMoved = false;
    sPoint mObstacleCursor;
    bool mUseObstacleCursor = false;
    bool mIsObstacleMode = false;
    cFixedVector<cMapObject*, MAP_DRAW_LIST_SIZE> mDrawList;
    cRoad* mRoad = nullptr;
    cTimer mObstacleTimer;
    cArray<sRoadObstacle, ROAD_OBSTACLES_MAX> mRoadObstacles;
    cMapObjectsSet mObjects;
    CSprite* mMapSprite = nullptr;
    cDecor* mDecor = nullptr;
    tFxList* mFx = nullptr;
    cWeather mWeather;
    cProvider mProviders;
    cMarketPlayer* mPlayer = nullptr;
    std::vector<cBuilding*> mBuildings;
    int32_t mBuildingsCount = 0;
    cBuildingMessagesQueue mMessages;
    cAutoRentBuildingsQueue mAutoRentQueue;
    cAutoRentBuildingsQueue mAutoRepairQueue;
    int32_t mClientNodes[CLIENT_NODES_MAX] = {};
    int32_t mClientNodesAmount = 0;
    cBuilding* mSelectedBuilding = nullptr;
    char mNodesFile[MAP_NODES_FILE_SIZE] = {};

    // The shop's template buildings of types 1..8 (kept here so they die with the map).
    std::vector<cBuilding*> mTemplates;

private:
    void PostCamera(int kind);
    void PostMapEvent(int kind, cBuilding* building, int type, int value, int arg);
    void PostPlanUpgrade(cBuilding* building, int action);
    // The map events of the table (map_events.cpp).
    void OnMapEvent(cMapEvent* event);
    void OnBuildingUpgraded(cBuilding* building);
    void MarkWorkOver(cBuilding* building);
    void OnGarageBuilt(cBuilding* building);
    void OnGaragePlannedDemolish(cBuilding* building, int type);
    void OnMoneyChanged(int money);
    // A car the dispatch could not send goes back to its pool (or is deleted when it has none).
    void ReturnCar(cCar* car);
    bool PickDispatchNodes(int slot, int node, cCar* car, bool isGarageCar, int& start, int& end);
    cClientCar* TakeClientCar(cClient* client, int clientType, cBuilding* building);
    void LaunchServiceCar(cServiceCar* car, bool fromGarage, int start, int dest, int end);
    void SetupObstacle(int slot);
    void PlayObstacleSound(const char* name, const sPoint& world) const;
    void StartPickTimer();
    void SetCursorKind(int kind);
    void ListBuildingObjects(cBuilding* building);
    void ListObject(cMapObject* object);
    void DrawObjects();
    void DrawWeather();
    bool HoverPass1(const sPoint& world);
    bool HoverPass2(const sPoint& world);
    int DeveloperKey(int key, int position);

    sPoint mLastMouse;
    bool mHasLastMouse = false;

    static sScrollSettings mScroll;
    static sObstacleSettings mObstacleSettings;
};

// The sort predicate of the draw list: a before b.
bool drawOrderLess(const cMapObject* a, const cMapObject* b, const sVec2& direction);

// The shared window pulses the building windows read (1.05 down to 1.0 over 500 ms).
float getWindowPulse(int index);
void resetWindowPulses();
void updateWindowPulses(int ms);

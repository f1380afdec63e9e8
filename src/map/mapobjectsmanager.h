#pragma once
// The car and man kinds: car types (data/cars.csv), man types (data/men.csv), the car type of each
// provider garage slot (data/carsType.csv) and the walking paths of the providers' workers at each
// building type (data/paths/path.ini and the path files it names).

#include <memory>
#include <vector>

#include "engine/core/vec2.h"
#include "framework/array.h"
#include "framework/csvparser.h"

class cAnimation;
class cCar;
class cMan;

// The objects set keeps ten pools of each, so a type must stay below 10.
constexpr int MAP_OBJECT_TYPES_MAX = 10;
constexpr int MAP_OBJECT_NAME_MAX = 150;
constexpr int CAR_ANIMS_MAX = 9;
constexpr int MAN_ANIMS_MAX = 9;
constexpr int GARAGE_SLOTS_MAX = 5;
constexpr int PATH_POINTS_MAX = 10;
constexpr int PATH_WORKERS_MAX = 3;
constexpr int PATH_BUILDINGS_MAX = 18;
constexpr int PATH_PROVIDERS_MAX = 10;

constexpr const char* CARS_FILE = "data/cars.csv";
constexpr const char* MEN_FILE = "data/men.csv";
constexpr const char* CARS_TYPE_FILE = "data/carsType.csv";
constexpr const char* PATHS_FILE = "data/paths/path.ini";

// Car kinds as stored: the file's TYPE + 1.
enum eCarKind : int {
    CAR_NONE = 0,
    CAR_SERVICE = 1,
    CAR_CLIENT = 2,
    CAR_CASUAL = 3,
    CAR_DEMOLISH = 4,
    CAR_OBSTACLE_REMOVER = 5,
};

// Car type of the fixed roles.
constexpr int CAR_TYPE_DEMOLISH = 4;
constexpr int CAR_TYPE_OBSTACLE_REMOVER = 6;

enum eMapObjectsScript : int {
    SCRIPT_CARS = 0,
    SCRIPT_CARS_TYPE = 1,
    SCRIPT_MEN = 2,
};

// Car animation slots: body for the four directions, glow for the four, the open truck.
enum eCarAnim : int {
    CAR_ANIM_LEFT_UP = 0,
    CAR_ANIM_RIGHT_UP,
    CAR_ANIM_RIGHT_DOWN,
    CAR_ANIM_LEFT_DOWN,
    CAR_GLOW_LEFT_UP,
    CAR_GLOW_RIGHT_UP,
    CAR_GLOW_RIGHT_DOWN,
    CAR_GLOW_LEFT_DOWN,
    CAR_ANIM_OPEN_TRUCK,
};

// Man animation slots; among the walking slots DOWN comes before UP, among the carrying ones UP
// before DOWN.
enum eManAnim : int {
    MAN_ANIM_LEFT = 0,
    MAN_ANIM_RIGHT,
    MAN_ANIM_DOWN,
    MAN_ANIM_UP,
    MAN_ANIM_LEFT_BRING,
    MAN_ANIM_RIGHT_BRING,
    MAN_ANIM_UP_BRING,
    MAN_ANIM_DOWN_BRING,
    MAN_ANIM_WORK,
};

struct sCarInfo {
    int mType = CAR_NONE;
    char mAnims[CAR_ANIMS_MAX][MAP_OBJECT_NAME_MAX] = {};
    float mVelocity = 0.0f;
    int mMenEmitPosX = 0;
    int mMenEmitPosY = 0;
};

struct sManInfo {
    char mAnims[MAN_ANIMS_MAX][MAP_OBJECT_NAME_MAX] = {};
    float mVelocity = 0.0f;
};

struct sPath {
    sPoint mPoints[PATH_POINTS_MAX];
    int mCount = 0;
};

// The building id that names a building type in path.ini, empty for none.
using tBuildingIdLookup = const char* (*)(int building);
// The INI_SECTION of provider 1..10 (the prefix of its workers' path sections), empty for none.
using tProviderSectionLookup = const char* (*)(int provider);

class cMapObjectsManager : public cCSVBuilder {
public:
    cMapObjectsManager() = default;
    ~cMapObjectsManager() override = default;
    cMapObjectsManager(const cMapObjectsManager&) = delete;
    cMapObjectsManager& operator=(const cMapObjectsManager&) = delete;

    // The three tables, then the paths with the lookups installed by setMapObjectsLookups.
    void Load();
    // One table through the given script, the row index at 0.
    void LoadFile(const char* file, int script);
    // The paths of every building type named in [Main] of the paths file.
    void LoadPaths(const char* pathsIni, tBuildingIdLookup buildingIds, tProviderSectionLookup providerSections);
    // One building's path file: sections "<provider section><worker 1..3>".
    void LoadPath(int building, const char* fname, tProviderSectionLookup providerSections);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    // Worker 0..2, building type 1..18, provider 1..10: the number of points and, through points,
    // the points. Without a loaded path a built-in two-point path is given.
    int GetPath(unsigned worker, int building, int provider, const sPoint** points) const;
    // Garage slot 0..4; another slot is reported and slot 0's car type is given.
    int GetCarsTypeEntry(unsigned slot) const { return mGarageCarTypes[slot]; }
    int GetManTypesCount() const { return int(mManInfos.size()); }
    int GetCarTypesCount() const { return int(mCarInfos.size()); }
    // The record of a car or man type; a type beyond the list is reported and gives null.
    const sCarInfo* GetCarInfo(unsigned type) const;
    const sManInfo* GetManInfo(unsigned type) const;
    // The registry animation named by the car type's ANIM_LEFT_UP, null when none.
    cAnimation* GetCarAnim(unsigned type) const;

    // A new car (the caller's) of the class of the type's kind, with its animations, speed and
    // type; null after a report for a type beyond the list or a kind outside 1..5. A name the
    // registry lacks leaves its slot as constructed.
    cCar* CreateCar(unsigned type) const;
    // A new man (the caller's) with the animations of his non-empty slots, his speed and type;
    // null after a report for a type beyond the list.
    cMan* CreateMan(unsigned type) const;

private:
    enum eRowState : int { ROW_NO_ID, ROW_OPEN, ROW_REJECTED };

    void ParseCarField(const char* title, const char* value);
    void ParseManField(const char* title, const char* value);
    // The row's record may take the cell: a row must open with ID.
    bool IsRowOpen();
    template <class T> void OpenRecord(std::vector<std::unique_ptr<T>>& infos);
    std::unique_ptr<sPath>& PathSlot(int building, int provider, int worker);

    int mScript = SCRIPT_CARS;
    std::vector<std::unique_ptr<sCarInfo>> mCarInfos;
    std::vector<std::unique_ptr<sManInfo>> mManInfos;
    // [building - 1][provider - 1][worker]
    std::unique_ptr<sPath> mPaths[PATH_BUILDINGS_MAX][PATH_PROVIDERS_MAX][PATH_WORKERS_MAX];
    cArray<int, GARAGE_SLOTS_MAX> mGarageCarTypes;
    int mRow = 0;
    eRowState mRowState = ROW_NO_ID;
};

// The one manager, built on first use.
cMapObjectsManager& GetMapObjectsManager();

// The lookups the paths are read with; null leaves the building factory's ids and no provider
// sections (so every building keeps the built-in paths) until the services table installs its own.
void setMapObjectsLookups(tBuildingIdLookup buildingIds, tProviderSectionLookup providerSections);

void loadMapObjects();
int getPath(unsigned worker, int building, int provider, const sPoint** points);
int getCarsTypeEntry(unsigned slot);
int getMapObjectsCount1();
int getMapObjectsCount2();
cAnimation* getMapObjectAnim(unsigned carType);
cCar* createCar(int carType);
cMan* createMan(int manType);

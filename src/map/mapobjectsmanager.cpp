/*
 * Keeps the car and man types, the garage's car types and the walks of workers at buildings. Load
 * reads three tables, whose cells come back through OnField and are sorted by mScript, and then
 * the path files named per building. setMapObjectsLookups has to run before Load to have an effect
 * on it: without a provider lookup no path file is read, and GetPath answers with the built-in
 * walks. The free functions at the end pass their calls to the single shared manager.
 */
#include "map/mapobjectsmanager.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "buildings/buildfactory.h"
#include "buildings/buildfactory_anim.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "tables/tablecells.h"
#include "framework/types.h"

namespace {

// A title's position here is its index in sCarInfo::mAnims, so the order must agree with the
// CAR_ANIM constants; GetCarAnim reads by CAR_ANIM_LEFT_UP.
const char* const CAR_ANIM_TITLES[CAR_ANIMS_MAX] = {
    "ANIM_LEFT_UP", "ANIM_RIGHT_UP", "ANIM_RIGHT_DOWN", "ANIM_LEFT_DOWN", "GLOW_ANIM_LEFT_UP",
    "GLOW_ANIM_RIGHT_UP", "GLOW_ANIM_RIGHT_DOWN", "GLOW_ANIM_LEFT_DOWN", "ANIM_OPEN_TRUCK",
};

// The position is the index in sManInfo::mAnims. Mind the order: the plain walks go down then up,
// the BRING ones up then down.
const char* const MAN_ANIM_TITLES[MAN_ANIMS_MAX] = {
    "ANIM_LEFT", "ANIM_RIGHT", "ANIM_DOWN", "ANIM_UP", "ANIM_LEFT_BRING",
    "ANIM_RIGHT_BRING", "ANIM_UP_BRING", "ANIM_DOWN_BRING", "ANIM_WORK",
};

// The walk of a worker without a path file: out of the car, then away from it.
const sPath BUILT_IN_PATHS[PATH_WORKERS_MAX] = {
    {{{120, 0}, {120, -30}}, 2},
    {{{120, 0}, {120, -50}}, 2},
    {{{120, 0}, {120, -20}}, 2},
};

// In this section of the paths file the key is a building's id and the value is the name of its
// own path file.
const char* const PATHS_SECTION = "Main";

// Copies at most 149 characters; a longer name is reported and cut.
void copyName(char (&buffer)[MAP_OBJECT_NAME_MAX], const char* value)
{
    ASSERT(strlen( value ) < MAP_OBJECT_NAME_MAX);
    cellText(buffer, value);
}

// The slot of an animation title, -1 for none.
template <size_t N> int animSlot(const char* const (&titles)[N], const char* title)
{
    for (size_t i = 0; i < N; ++i)
        if (isTitle(title, titles[i]))
            return int(i);
    return -1;
}

// A null building lookup falls back to the factory's ids in Load; a null provider lookup has no
// fallback and turns path files off.
struct sLookups {
    tBuildingIdLookup mBuildingIds = nullptr;
    tProviderSectionLookup mProviderSections = nullptr;
};

sLookups& lookups()
{
    static sLookups installed;
    return installed;
}

const char* factoryBuildingId(int building)
{
    return getBuildingId(building);
}

} // namespace

cMapObjectsManager& GetMapObjectsManager()
{
    static cMapObjectsManager manager;
    return manager;
}

void setMapObjectsLookups(tBuildingIdLookup buildingIds, tProviderSectionLookup providerSections)
{
    lookups().mBuildingIds = buildingIds;
    lookups().mProviderSections = providerSections;
}

void cMapObjectsManager::Load()
{
    LoadFile(CARS_FILE, SCRIPT_CARS);
    LoadFile(MEN_FILE, SCRIPT_MEN);
    LoadFile(CARS_TYPE_FILE, SCRIPT_CARS_TYPE);
    tBuildingIdLookup ids = lookups().mBuildingIds ? lookups().mBuildingIds : factoryBuildingId;
    LoadPaths(PATHS_FILE, ids, lookups().mProviderSections);
}

void cMapObjectsManager::LoadFile(const char* file, int script)
{
    // loadTable calls back into OnField and OnRowEnd, which depend on these three values, so they
    // are set before it starts.
    mScript = script;
    mRow = 0;
    mRowState = ROW_NO_ID;
    loadTable(file, this);
}

void cMapObjectsManager::OnRowEnd()
{
    ++mRow;
    // The next row must open a record with its own ID cell; otherwise its cells would land in the
    // record of the row before.
    mRowState = ROW_NO_ID;
}

void cMapObjectsManager::OnField(const char* title, const char* value)
{
    if (!ASSERT(title != 0) || !ASSERT(value != 0))
        return;
    switch (mScript) {
    case SCRIPT_CARS: ParseCarField(title, value); break;
    case SCRIPT_MEN: ParseManField(title, value); break;
    case SCRIPT_CARS_TYPE:
        if (isTitle(title, "ID"))
            mGarageCarTypes[size_t(mRow)] = cellInt(value);
        break;
    default: ASSERT(!"INCORRECT SCRIPT"); break;
    }
}

// An eleventh type would have no pool: its row is reported once and dropped.
template <class T> void cMapObjectsManager::OpenRecord(std::vector<std::unique_ptr<T>>& infos)
{
    if (!ASSERT(infos.size() < size_t(MAP_OBJECT_TYPES_MAX))) {
        mRowState = ROW_REJECTED;
        return;
    }
    infos.push_back(std::make_unique<T>());
    mRowState = ROW_OPEN;
}

// Cells before the row's ID have no record of their own: reported and dropped.
bool cMapObjectsManager::IsRowOpen()
{
    // Quiet, because OpenRecord has already reported this row; a row without an ID is reported by
    // the line below.
    if (mRowState == ROW_REJECTED)
        return false;
    return ASSERT(mRowState == ROW_OPEN);
}

void cMapObjectsManager::ParseCarField(const char* title, const char* value)
{
    // The value of the ID cell is not read. A type's number is its position in the list, so the
    // order of the rows decides what GetCarInfo returns.
    if (isTitle(title, "ID")) {
        OpenRecord(mCarInfos);
        return;
    }
    if (!IsRowOpen())
        return;
    // The open record is the last one added. TYPE is stored one higher than its cell, so 0 becomes
    // 1; the upper bound of INT_MAX - 1 given to cellInt leaves room for that addition.
    sCarInfo& info = *mCarInfos.back();
    int slot = animSlot(CAR_ANIM_TITLES, title);
    if (slot >= 0)
        copyName(info.mAnims[slot], value);
    else if (isTitle(title, "TYPE"))
        info.mType = cellInt(value, INT_MIN, INT_MAX - 1) + 1;
    else if (isTitle(title, "VELOCITY"))
        info.mVelocity = strtof(value, nullptr);
    else if (isTitle(title, "MEN_EMIT_POS_X"))
        info.mMenEmitPosX = cellInt(value);
    else if (isTitle(title, "MEN_EMIT_POS_Y"))
        info.mMenEmitPosY = cellInt(value);
    else
        ASSERT(!"INCORRECT TITLE!");
}

void cMapObjectsManager::ParseManField(const char* title, const char* value)
{
    if (isTitle(title, "ID")) {
        OpenRecord(mManInfos);
        return;
    }
    int slot = animSlot(MAN_ANIM_TITLES, title);
    bool isVelocity = isTitle(title, "VELOCITY");
    // Unknown titles in the men table are passed over in silence, even before the ID, whereas the
    // cars table reports them.
    if (slot < 0 && !isVelocity)
        return;
    if (!IsRowOpen())
        return;
    sManInfo& info = *mManInfos.back();
    if (slot >= 0)
        copyName(info.mAnims[slot], value);
    else
        info.mVelocity = strtof(value, nullptr);
}

std::unique_ptr<sPath>& cMapObjectsManager::PathSlot(int building, int provider, int worker)
{
    // Buildings and providers count from 1 and workers from 0. Nothing is checked here, so callers
    // must pass numbers already in range.
    return mPaths[building - 1][provider - 1][worker];
}

void cMapObjectsManager::LoadPaths(const char* pathsIni, tBuildingIdLookup buildingIds,
                                   tProviderSectionLookup providerSections)
{
    if (!buildingIds)
        return;
    for (int building = 1; building <= PATH_BUILDINGS_MAX; ++building) {
        const char* id = buildingIds(building);
        if (!id || id[0] == '\0')
            continue;
        // A building without an entry gets no path file.
        std::string fname = iniGetString(pathsIni, PATHS_SECTION, id);
        if (!fname.empty())
            LoadPath(building, fname.c_str(), providerSections);
    }
}

void cMapObjectsManager::LoadPath(int building, const char* fname, tProviderSectionLookup providerSections)
{
    if (!ASSERT(fname != 0) || !ASSERT(fname[ 0 ] != '\0'))
        return;
    // A wrong building number is reported, but a missing provider lookup is an accepted case and
    // ends the call quietly.
    if (!ASSERT(isBuildingDBG( building )) || !providerSections)
        return;
    const std::string file = fname;
    for (int provider = 1; provider <= PATH_PROVIDERS_MAX; ++provider) {
        const char* prefix = providerSections(provider);
        if (!prefix || prefix[0] == '\0')
            continue;
        for (int worker = 1; worker <= PATH_WORKERS_MAX; ++worker) {
            // The section is the provider's prefix followed by the worker's number from 1 to 3;
            // the walk is stored under workers 0 to 2.
            const std::string section = prefix + std::to_string(worker);
            // A second reading of the same building starts its walks afresh.
            sPath* current = nullptr;
            for (int n = 1; n <= PATH_POINTS_MAX; ++n) {
                const std::string key = std::to_string(n);
                sPoint p{iniGetInt(file.c_str(), section.c_str(), (key + "x").c_str()),
                         iniGetInt(file.c_str(), section.c_str(), (key + "y").c_str())};
                // Point n is read from the keys nx and ny, such as 1x and 1y. The first (0, 0)
                // ends the walk, so that point cannot be part of one.
                if (p.x == 0 && p.y == 0)
                    break;
                // The slot is replaced only once a first point exists. A section without points
                // leaves it as it was, and a slot never filled makes GetPath use the built-in
                // walk.
                if (!current) {
                    std::unique_ptr<sPath>& slot = PathSlot(building, provider, worker - 1);
                    slot = std::make_unique<sPath>();
                    current = slot.get();
                }
                current->mPoints[current->mCount++] = p;
            }
        }
    }
}

int cMapObjectsManager::GetPath(unsigned worker, int building, int provider, const sPoint** points) const
{
    // A worker outside 0..2 walks worker 0's path.
    if (!ASSERT(worker < unsigned(PATH_WORKERS_MAX)))
        worker = 0;
    const sPath* path = &BUILT_IN_PATHS[worker];
    // Both checks run before the test below, so two bad numbers give two reports. The test then
    // reaches mPaths only with valid numbers; anything else gets the built-in walk.
    bool isBuilding = ASSERT(isBuildingDBG( building ));
    bool isProvider = ASSERT(isServiceProviderDBG( provider ));
    if (isBuilding && isProvider && mPaths[building - 1][provider - 1][worker])
        path = mPaths[building - 1][provider - 1][worker].get();
    // The points stay the manager's own: a caller must not free them, nor keep them past a new
    // reading of that building's paths. With a null argument just the count is returned.
    if (points)
        *points = path->mPoints;
    return path->mCount;
}

const sCarInfo* cMapObjectsManager::GetCarInfo(unsigned type) const
{
    // The type is unsigned, so a negative number passed in turns into a huge one and fails this
    // same test. Callers must be ready for null.
    if (!ASSERT(type < mCarInfos.size()))
        return nullptr;
    return mCarInfos[type].get();
}

const sManInfo* cMapObjectsManager::GetManInfo(unsigned type) const
{
    if (!ASSERT(type < mManInfos.size()))
        return nullptr;
    return mManInfos[type].get();
}

cAnimation* cMapObjectsManager::GetCarAnim(unsigned type) const
{
    const sCarInfo* info = GetCarInfo(type);
    // The animation is looked up by name on each call; the manager stores just the name.
    return info ? findAnimationByName(info->mAnims[CAR_ANIM_LEFT_UP]) : nullptr;
}

void loadMapObjects() { GetMapObjectsManager().Load(); }
int getPath(unsigned worker, int building, int provider, const sPoint** points) { return GetMapObjectsManager().GetPath(worker, building, provider, points); }
int getCarsTypeEntry(unsigned slot) { return GetMapObjectsManager().GetCarsTypeEntry(slot); }
// The first count is that of the man types, the second that of the car types.
int getMapObjectsCount1() { return GetMapObjectsManager().GetManTypesCount(); }
int getMapObjectsCount2() { return GetMapObjectsManager().GetCarTypesCount(); }
cAnimation* getMapObjectAnim(unsigned carType) { return GetMapObjectsManager().GetCarAnim(carType); }

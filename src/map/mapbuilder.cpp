/*
 * Collects one level's map settings from the cells of a table and fills a road's next hops from a
 * binary file. Cells arrive one at a time through OnField, which ignores a row until its LEVEL
 * cell matches, so that cell must stand before the others; OnRowEnd closes the row again. The
 * places are read while the row is parsed, and GetPlace hands them out afterwards. The two free
 * readers stay silent and return what they found, while the members that call them do the
 * reporting.
 */
#include "map/mapbuilder.h"

#include "engine/core/errorbox.h"
#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "framework/types.h"
#include "map/road.h"
#include "map/roadroutes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Low byte first: the bytes 0x34 0x12 give 0x1234. The result is never negative and at most 65535.
int readU16(const unsigned char* p) { return p[0] | (p[1] << 8); }

} // namespace

sPlacesRead readPlacesFile(const char* file, int mission)
{
    sPlacesRead read;
    read.mFound = fileExists(file);
    char section[32];
    // Missions count from zero here and from one in the file: mission 0 reads section Mission1,
    // with keys such as 0id, 0phase and 0period.
    std::snprintf(section, sizeof(section), "Mission%d", mission + 1);
    for (int k = 0; k < PLACES_MAX; ++k) {
        char key[32];
        sPlace p;
        std::snprintf(key, sizeof(key), "%did", k);
        p.mId = iniGetInt(file, section, key);
        std::snprintf(key, sizeof(key), "%dphase", k);
        p.mPhase = iniGetInt(file, section, key);
        std::snprintf(key, sizeof(key), "%dperiod", k);
        p.mPeriod = iniGetInt(file, section, key);
        // Three zeros mark the end of the list, so a place on node 0 needs a phase or period other
        // than zero to be kept.
        if (p.mId == 0 && p.mPhase == 0 && p.mPeriod == 0)
            break;
        read.mPlaces.push_back(p);
    }
    return read;
}

sPathRead readPathFile(const char* file)
{
    sPathRead read;
    FileHandle f = fileOpen(file, FILE_READ);
    if (f == nullptr)
        return read;
    read.mFound = true;
    read.mSize = fileSize(f);
    std::vector<unsigned char> bytes(size_t(read.mSize > 0 ? read.mSize : 0));
    // The size becomes what fileRead returns, so after a short read the loop below stays within
    // the bytes that really arrived.
    if (!bytes.empty())
        read.mSize = fileRead(f, bytes.data(), int(bytes.size()));
    fileClose(f);
    // A partial record at the end is passed over, but mSize still counts its bytes, which lets
    // LoadPath notice them.
    for (int at = 0; at + ROAD_PATH_RECORD <= read.mSize; at += ROAD_PATH_RECORD) {
        const unsigned char* r = &bytes[size_t(at)];
        read.mRecords.push_back({readU16(r), readU16(r + 2), readU16(r + 4)});
    }
    return read;
}

cMapBuilder::cMapBuilder(int gameMode, cMap* map, int level, int mission)
    : mMap(map), mGameMode(gameMode), mLevel(level), mMission(mission)
{
    CHECK_TEXT(map != nullptr, "map != 0");
    CHECK_TEXT(level < LEVEL_MAX, "level < LEVEL_MAX");
}

void cMapBuilder::OnRowEnd() { mIsLevelRow = false; }

void cMapBuilder::StoreText(char (&field)[BUFF_MAX], const char* value)
{
    // An overlong text is reported, but this does not stop the copy.
    CHECK_TEXT(std::strlen(value) < size_t(BUFF_MAX), "strlen( value ) < BUFF_MAX");
    strCopyN(field, value);
}

void cMapBuilder::OnField(const char* name, const char* value)
{
    if (!CHECK_TEXT(name != nullptr && name[0] != 0, "name != 0 && name[ 0 ] != 0"))
        return;
    if (value == nullptr)
        value = "";
    if (!mIsLevelRow) {
        if (cmpNoCase(name, "LEVEL") == 0) {
            // The table numbers levels from one: mLevel 0 matches a cell of 1. The found flag
            // below stays set after the row ends.
            mIsLevelRow = std::atoi(value) == mLevel + 1;
            mIsLevelFound = mIsLevelFound || mIsLevelRow;
        }
        return;
    }
    static const char* const axes[4] = {"MAP_OX_X", "MAP_OX_Y", "MAP_OY_X", "MAP_OY_Y"};
    for (int i = 0; i < 4; ++i)
        if (cmpNoCase(name, axes[i]) == 0) {
            mAxes[i] = float(std::atof(value));
            return;
        }
    if (cmpNoCase(name, "CAMERA_X") == 0)
        mCameraX = std::atoi(value);
    else if (cmpNoCase(name, "CAMERA_Y") == 0)
        mCameraY = std::atoi(value);
    else if (cmpNoCase(name, "ROADS") == 0)
        StoreText(mRoadFile, value);
    else if (cmpNoCase(name, "MAP_FILE") == 0)
        StoreText(mMapFile, value);
    else if (cmpNoCase(name, "DECOR_FILE") == 0)
        StoreText(mDecorFile, value);
    else if (cmpNoCase(name, "PATH_FILE") == 0)
        StoreText(mPathFile, value);
    else if (cmpNoCase(name, "MINIMAP_FILE") == 0)
        StoreText(mMinimapFile, value);
    else if ((cmpNoCase(name, "PLACES_FILE_ARCADE") == 0 && mGameMode == GAME_MODE_ARCADE) ||
             (cmpNoCase(name, "PLACES_FILE_CASUAL") == 0 && mGameMode == GAME_MODE_CASUAL))
        for (int m = 0; m <= mMission; ++m)
            LoadPlaces(value, m);
}

void cMapBuilder::LoadPlaces(const char* file, int mission)
{
    if (!CHECK_TEXT(file != nullptr, "file != 0") || !CHECK_TEXT(file[0] != '\0', "file[ 0 ] != '\\0'"))
        return;
    const sPlacesRead read = readPlacesFile(file, mission);
    if (!read.mFound)
        ErrorMessageBox("File \"%s\" not found!", file);
    // Places of successive missions follow each other: if the first has 12 and the second 8, they
    // take indices 0 to 11 and 12 to 19.
    for (const sPlace& p : read.mPlaces) {
        // the list holds 30: the rest of this and later missions is dropped
        if (!CHECK_TEXT(mPlacesAmount < PLACES_MAX, "mPlacesAmount < PLACES_MAX"))
            return;
        mPlaces[mPlacesAmount++] = p;
    }
}

void cMapBuilder::GetPlace(int index, int& id, int& phase, int& period) const
{
    // A bad index is reported and answered with place 0, which is all zeros when nothing was
    // loaded.
    if (!CHECK_TEXT(index >= 0 && index < mPlacesAmount, "index < mPlacesAmount"))
        index = 0;
    id = mPlaces[index].mId;
    phase = mPlaces[index].mPhase;
    period = mPlaces[index].mPeriod;
}

void cMapBuilder::LoadPath(const char* file, cRoad* road)
{
    if (!CHECK_TEXT(road != nullptr, "road != 0"))
        return;
    const sPathRead read = readPathFile(file);
    if (!read.mFound) {
        ErrorMessageBox("File \"%s\" not found!", file ? file : "");
    } else {
        // An odd size is only reported; the whole records are still used.
        CHECK_TEXT(read.mSize % ROAD_PATH_RECORD == 0, "size % PATH_RECORD == 0");
        const int n = int(road->GetNumOfNodes());
        for (const sPathRecord& r : read.mRecords) {
            // The three tests are kept apart so that each bad index gets its own report; a record
            // is stored only when all of them pass. No lower bound is needed, since readU16 gives
            // no negative numbers.
            const bool rowOk = CHECK_TEXT(r.mRow < n, "row < road->GetNumOfNodes()");
            const bool colOk = CHECK_TEXT(r.mCol < n, "col < road->GetNumOfNodes()");
            const bool nextOk = CHECK_TEXT(r.mNext < n, "next < road->GetNumOfNodes()");
            if (rowOk && colOk && nextOk)
                road->SetNextNode(r.mRow, r.mCol, r.mNext);
        }
        // An empty result means the check found nothing to object to, and the routes from the file
        // stay.
        if (CHECK_TEXT(checkRoutes(*road).empty(), "checkRoutes( road ).empty()"))
            return;
    }
    logPrintf("path file \"%s\": the routes are computed from the road\n", file ? file : "");
    computeRoutes(*road);
}

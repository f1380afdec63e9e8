#pragma once
// What the level loader needs of one level's map: the cells of its row of data/maps/maps.csv, the
// places of the missions up to the current one, and the path file read into the road.

#include "framework/csvparser.h"

#include <cstdint>
#include <string>
#include <vector>

class cMap;
class cRoad;

constexpr const char* MAPS_FILE = "data/maps/maps.csv";
constexpr int PLACES_MAX = 30;

struct sPlace {
    int32_t mId = 0;     // road node of the place
    int32_t mPhase = 0;  // -1: not queued in the hidden places
    int32_t mPeriod = 0;
};

struct sPlacesRead {
    bool mFound = false;
    std::vector<sPlace> mPlaces; // entries 0..29 of the section, up to the first all-zero one
};
// Section "Mission<mission + 1>" of a places file, read as the game reads it; nothing reported.
sPlacesRead readPlacesFile(const char* file, int mission);

struct sPathRecord {
    int mRow = 0;
    int mCol = 0;
    int mNext = 0;
};
struct sPathRead {
    bool mFound = false;
    int mSize = 0;                   // bytes
    std::vector<sPathRecord> mRecords; // every whole record, as stored
};
// The whole path file; nothing reported.
sPathRead readPathFile(const char* file);

class cMapBuilder : public cCSVBuilder {
public:
    static constexpr int BUFF_MAX = 150;

    cMapBuilder(int gameMode, cMap* map, int level, int mission);
    ~cMapBuilder() override = default;

    void OnRowEnd() override;
    void OnField(const char* name, const char* value) override;

    // Appends one mission's places; a missing file shows its box.
    void LoadPlaces(const char* file, int mission);
    void GetPlace(int index, int& id, int& phase, int& period) const;
    // Fills the road's next hops from the path file, then checks them against the edges; a missing
    // file or a failed check leaves the routes computed from the road itself.
    void LoadPath(const char* file, cRoad* road);
    // A row of this level was seen.
    bool IsLevelFound() const { return mIsLevelFound; }

    cMap* mMap = nullptr;
    int32_t mGameMode = 0;
    int32_t mLevel = 0;
    int32_t mMission = 0;
    bool mIsLevelRow = false;
    char mRoadFile[BUFF_MAX] = {};
    char mDecorFile[BUFF_MAX] = {};
    char mPathFile[BUFF_MAX] = {};
    char mMinimapFile[BUFF_MAX] = {};
    int32_t mCameraX = 0;
    int32_t mCameraY = 0;
    float mAxes[4] = {};
    char mMapFile[BUFF_MAX] = {};
    sPlace mPlaces[PLACES_MAX] = {};
    int32_t mPlacesAmount = 0;

private:
    void StoreText(char (&field)[BUFF_MAX], const char* value);

    bool mIsLevelFound = false;
};

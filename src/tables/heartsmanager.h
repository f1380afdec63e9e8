#pragma once
// Client satisfaction: the hearts a service or a piece of furniture gives in each house type, and
// per group of services and of furniture the bounds a building draws its own step from.

#include <vector>

#include "framework/array.h"
#include "framework/array2d.h"
#include "framework/csvparser.h"
#include "framework/types.h"

constexpr int HEARTS_BUILDINGS_MAX = 8;  // only houses 1..8 have hearts
constexpr int HEARTS_SERVICES_MAX = 9;   // services 1..9
constexpr int HEARTS_FURNITURE_MAX = 30;

constexpr const char* HEARTS_ARCADE_FILE = "data/hearts_arcade.csv";
constexpr const char* HEARTS_CASUAL_FILE = "data/hearts_casual.csv";
constexpr const char* HEARTS_DELTA_ARCADE_FILE = "data/heartsDelta_arcade.csv";
constexpr const char* HEARTS_DELTA_CASUAL_FILE = "data/heartsDelta_casual.csv";

// The number of provider groups, which splits the rows of the files.
using tGroupsCount = int (*)();

class cHeartsManager : public cCSVBuilder {
public:
    // Without a count source the services table's provider groups are used.
    explicit cHeartsManager(tGroupsCount providerGroups = nullptr);

    // The two hearts files, then the two delta files; after the services table.
    void Load();
    void LoadFile(const char* file, int parseMode, bool isDelta);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    void SetGameMode(int mode) { mRequestGameMode = mode; }
    int GameMode() const { return mRequestGameMode; }

    int GetServiceHearts(int building, int service) const;
    int GetFurnitureHearts(int building, int furniture) const;
    // Lower and upper bound of a group; 0 (reported) for a group or building outside the lists.
    int GetFurnitureDeltaFirst(int building, int group) const;
    int GetFurnitureDeltaSecond(int building, int group) const;
    int GetServiceDeltaFirst(int building, int group) const;
    int GetServiceDeltaSecond(int building, int group) const;
    // Pairs read for a building type in a mode, for the data check.
    int GetServiceDeltaCount(int mode, int building) const;
    int GetFurnitureDeltaCount(int mode, int building) const;

private:
    using tBounds = cArray<std::vector<int>, 2>;
    using tDeltas = cArray<cArray<tBounds, HEARTS_BUILDINGS_MAX>, GAME_MODE_MAX>;

    void StoreHearts(int column, const char* value);
    void StoreDelta(int column, const char* value);
    bool HasDeltaBuilding(int building) const;

    tGroupsCount mProviderGroups;
    int mRequestGameMode = GAME_MODE_ARCADE;
    int mParseGameMode = GAME_MODE_ARCADE;
    bool mIsDelta = false;
    int mRow = 0;
    int mColumn = 0;
    // [mode][building - 1][item - 1]
    cArray<cArray2D<int, HEARTS_BUILDINGS_MAX, HEARTS_SERVICES_MAX>, GAME_MODE_MAX> mServiceHearts;
    cArray<cArray2D<int, HEARTS_BUILDINGS_MAX, HEARTS_FURNITURE_MAX>, GAME_MODE_MAX> mFurnitureHearts;
    // [mode][building - 1][0 lower, 1 upper][group]
    tDeltas mFurnituresDelta;
    tDeltas mServiceDelta;
};

// The one table, built on first use; its rows are split by the services table's provider groups.
cHeartsManager& GetHeartsManager();

void loadHearts();
void setHeartsGameMode(int mode);
int getServiceHearts(int building, int service);
int getFurnitureHearts(int building, int furniture);
int getFurnitureDeltaFirst(int building, int group);
int getFurnitureDeltaSecond(int building, int group);
int getServiceDeltaFirst(int building, int group);
int getServiceDeltaSecond(int building, int group);

#pragma once
// The furniture table: for each of the 30 furniture kinds its INI section, zone and group, and per
// game mode one value per (furniture, building type): the shop price of a piece and the pop-up's
// rent value per heart.

#include <string>
#include <vector>

#include "framework/array.h"
#include "framework/array2d.h"
#include "framework/csvparser.h"
#include "framework/types.h"

constexpr int FURNITURE_MAX = 30;
constexpr int FURNITURE_BUFF_MAX = 100;
// A group name keeps at most 49 characters.
constexpr int FURNITURE_GROUP_NAME_MAX = 50;
// The interior's zone groups and the hearts' furniture groups have room for this many.
constexpr int FURNITURE_GROUPS_MAX = 20;
constexpr int FURNITURE_BUILDINGS_MAX = 18;

constexpr const char* FURNITURE_FILE = "data/furniture.csv";
constexpr const char* FURNITURE_ARCADE_FILE = "data/furniture_arcade.csv";
constexpr const char* FURNITURE_CASUAL_FILE = "data/furniture_casual.csv";

struct sFurnitureInfo {
    char mIniSection[FURNITURE_BUFF_MAX] = {};
    int mGroup = 0;
    int mZone = 0;
};

class cFurnitureManager : public cCSVBuilder {
public:
    // The lookup turns the column titles of the value files into building types.
    explicit cFurnitureManager(tBuildingLookup buildingLookup = nullptr);

    // The three shipped files, in their order.
    void Load();
    // One file; its rows are furniture 1, 2, ... in order, its values go to the table of loadMode.
    void LoadFile(const char* file, int loadMode);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    void SetGameMode(int mode) { mMode = mode; }
    int GameMode() const { return mMode; }

    const char* GetIniSection(int furniture) const;
    int GetGroup(int furniture) const;
    int GetZone(int furniture) const;
    int GetGroupsAmount() const { return int(mGroupNames.size()); }
    const char* GetGroupName(int group) const;
    // The value of the mode last set.
    int GetFurnitureParam(int building, int furniture) const;

private:
    const sFurnitureInfo& Info(int furniture) const;
    int FindOrAddGroup(const char* value);
    void ParseParam(const char* title, const char* value);

    tBuildingLookup mBuildingLookup;
    cArray<sFurnitureInfo, FURNITURE_MAX> mInfos;
    cArray<cArray2D<int, FURNITURE_MAX, FURNITURE_BUILDINGS_MAX>, 2> mParams;
    std::vector<std::string> mGroupNames;
    int mRow = 0;
    int mLoadMode = 0;
    int mMode = 0;
};

// The one table, built on first use; its column titles are looked up in the building factory.
cFurnitureManager& GetFurnitureManager();

void loadFurniture();
void setFurnitureGameMode(int mode);
const char* getFurnitureIniSection(int furniture);
int getFurnitureGroup(int furniture);
int getFurnitureZone(int furniture);
int getFurnitureGroupsAmount();
int getFurnitureParam(int building, int furniture);

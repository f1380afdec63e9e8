#pragma once
// What the data set must hold. Each later part of the game adds the files it loads, the sounds it
// plays and the translation keys it builds at run time, one line each.

#include <string>
#include <vector>

// Files the code opens by a fixed name.
inline const std::vector<std::string> kRequiredFiles = {
    "game.ini",
    "data/version.ini",
    "data/icon.tga",
    "data/debug.ini",
    "data/translation.ini",
    "data/font/fonts.ini",
    "data/snd/sounds.ini",
    "data/snd/music.ini",
    "data/sounds/sounds.ini",
    "data/cursor/cursor.tga",
    "data/cursor/arrow_right.tga",
    "data/cursor/arrow_up.tga",
    "data/interface/magnifying_normal.tga",
    "data/maps/maps.csv",
    "data/interface/main.ini",
    "data/fx/fx.ini",
    "data/interface/mapArrows.ini",
    "data/popup/popup.ini",
    "data/popup/tip.ini",
    "data/popup/furnitureButton.ini",
    "data/popup/furniture/groups.ini",
    "data/popup/furniture/furniture.ini",
    "data/popup/shop.ini",
    "data/popup/shopServices.ini",
};

// Frame strips: frames stacked vertically, so the height must divide by the count.
struct sStrip {
    std::string mPath;
    int mFrames;
};
inline const std::vector<sStrip> kStrips = {
    {"data/cursor/cursor.tga", 5},
    {"data/cursor/arrow_right.tga", 6},
    {"data/cursor/arrow_up.tga", 7},
};

// Animations drawn as textured triangles, which need frames with power-of-two sides.
inline const std::vector<std::string> kTriangleAnimations = {
    "Tips_Arrow", "Tips_ArrowFocus", "Tips_ArrowStroke", "Tips_ArrowGlow",
};

// The fonts of data/font/fonts.ini [main] and their page counts (one page per widget state, or one).
struct sFontRule {
    std::string mKey;
    int mPages;
    bool mWords;  // sets running words (the cost and digit fonts set numbers)
};
inline const std::vector<sFontRule> kFonts = {
    {"costSmall", 1, false}, {"menuSmall", 4, true}, {"menu2", 4, true}, {"digits", 1, false}, {"big", 4, true},
};

// Sections of data/snd/sounds.ini the code plays by name (the code is scanned too, for literal
// names passed to sndPlay and its kin).
inline const std::vector<std::string> kPlayedSounds = {
    "beep", "money_fillup", "for_sale_toggle", "tree_falling", "lightning", "rain", "minus", "zone_appear",
    "energy_up", "energy_down", "water_up", "water_down", "time_up", "level_win", "level_defeat", "key_appear",
    "object_menu_click", "object_catch", "object_cancel", "object_click", "map_area_click", "object_set",
    "money_pickup", "gift", "furniture_set", "furniture_rotate", "floor",
    "task_toggle", "task_activated", "event_done", "stat_show", "stat_count", "stat_cup1", "building_start",
    "repair_start", "upgrading_start", "finishing_start", "cleaning_start", "upgrade_request", "client_off",
    "for_sale_buy",
};

// Tracks of data/snd/music.ini the code asks for.
inline const std::vector<std::string> kMusicTracks = {"menu", "Music1", "Music2", "Music3"};

// Translation keys the code builds from formats (the literal "#KEY" strings of the code are found
// by scanning it).
inline std::vector<std::string> builtTranslationKeys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= 9; ++i) keys.push_back("#MAP_NAME" + std::to_string(i));
    for (int mode = 0; mode < 2; ++mode)
        for (int row = 0; row < 10; ++row) {
            keys.push_back("#" + std::to_string(mode) + "SCORE_NAME" + std::to_string(row));
            keys.push_back("#" + std::to_string(mode) + "SCORE_SCORE" + std::to_string(row));
        }
    for (const char* k : {"#FOR_SALE", "#MAP_LEVEL", "#MAP_NAME", "#GAME_LEVEL_UP", "#GAME_YOU_LOSE",
                          "#INTERFACE_GOAL_X", "#LEVEL1_HINT1", "#MENU_HELP_PAGE1", "#MENU_HELP_PAGE2",
                          "#MENU_PLAYERS_NEW_PLAYER", "#STATISTICS_DONE", "#FLYING_ENERGY", "#FLYING_WATER"})
        keys.push_back(k);
    return keys;
}

// Keys of game.ini the engine and the game read.
inline const std::vector<std::pair<std::string, std::string>> kGameIniKeys = {
    {"main", "name"}, {"main", "path"}, {"main", "xs"}, {"main", "ys"}, {"main", "x"}, {"main", "y"},
    {"main", "FullScreen"}, {"main", "log"}, {"main", "AlwaysActive"}, {"main", "Minimize"}, {"main", "debug"},
    {"main", "sync"}, {"test", "crash"}, {"comics", "Comics1Level"}, {"comics", "Comics1Mission"},
    {"comics", "Comics2Level"}, {"comics", "Comics2Mission"}, {"comics", "Comics3Level"},
    {"comics", "Comics3Mission"}, {"comics", "Comics4Level"}, {"comics", "Comics4Mission"},
};

// The 67 developer flags of data/debug.ini [main], in flag order.
inline const std::vector<std::string> kDebugFlags = {
    "building_InstantBuild", "building_InstantRepair", "building_InstantUpgrade", "building_ShowBound",
    "building_ShowCarStop", "building_ShowEnter", "building_ShowId", "building_UpgradeWithoutCars",
    "clients_Freeze", "clients_ShowBound", "clients_ShowId", "clients_ShowRegion", "clients_WithoutCar",
    "enemies_Freeze", "enemies_ShowWnd", "furniture_ShowBound", "furniture_ShowNodesNum",
    "global_MapMoveBuildings", "interface_ShowPanelBound", "interior_ChangeFurniture",
    "interior_ChangeHeartsDelta", "interior_ChangeRotateSign", "interior_CopyFurniutreCoord",
    "interior_CopyWorldCoord", "interior_DrawFurnitureType", "interior_MoveInterior", "interior_ShowBound",
    "interior_ShowCameraBound", "interior_ShowGird", "interior_ShowGuiBound", "interior_ShowRegion",
    "interior_ShowRegionNum", "interior_ShowTileCoord", "interior_ShowWorldCoord", "main_AlwaysAutorent",
    "main_AlwaysAutorepair", "main_CarsInfinity", "main_ChitsEnabled", "main_ClearProfile",
    "main_CopyScreenCoord", "main_CopyWorldCoord", "main_InstantLoad", "main_InterfaceHide", "main_NoResources",
    "main_RentAlwaysOn", "main_ResetTips", "main_ShowFPS", "main_ShowIdleTimer", "main_ShowMapMaxCost",
    "main_ShowResourceAmount", "main_ShowScreenCoord", "main_ShowVersion", "main_ShowWorldCoord", "main_SlowMode",
    "map_FreezeBuildings", "map_MoveBuilding", "map_MoveDecor", "map_MoveService", "map_NoGarbage",
    "map_ShowAllPlaces", "map_ShowAxis", "map_ShowDecorBound", "road_ShowCarId", "road_ShowEdges",
    "road_ShowEdgesNum", "road_ShowNodes", "road_ShowNodesNum",
};

// Integer keys of data/balance.ini the code reads, and the least value each may hold.
struct sBalanceKey {
    std::string mSection;
    std::string mKey;
    int mMin;
};
inline const std::vector<sBalanceKey> kBalanceKeys = {
    {"MainMenu", "eyesPeriod", 1},  {"mode", "casualModeOpenLevel", 1}, {"market", "rentFactor", 1},
    {"market", "demolishCost", 0},  {"market", "repairCost", 0},        {"resources", "decreaseSpeed", 1},
    {"gift", "initPercents", 0},    {"gift", "increasePercents", 1},    {"gift", "boostFactor", 0},
    {"demolish", "period", 1},      {"obstacle", "removePeriod", 1},
    {"buildingGfx", "askScalePeriod", 1}, {"buildingGfx", "resourceNotEnoughPeriod", 1},
    {"buildingGfx", "resourceNotEnoughOpacity", 0}, {"rentPulse", "treshold", 0}, {"rentPulse", "period", 1},
    {"rentPulse", "amplitude", 0}, {"rentCircleEmpty", "r", 0}, {"rentCircleEmpty", "g", 0},
    {"rentCircleEmpty", "b", 0}, {"rentCircleEmpty", "alpha", 0}, {"rentCircleMedium", "r", 0},
    {"rentCircleMedium", "g", 0}, {"rentCircleMedium", "b", 0}, {"rentCircleMedium", "alpha", 0},
    {"rentCircleFull", "r", 0}, {"rentCircleFull", "g", 0}, {"rentCircleFull", "b", 0},
    {"rentCircleFull", "alpha", 0}, {"scroll", "leftMargin", 0}, {"scroll", "rightMargin", 0},
    {"scroll", "upMargin", 0}, {"scroll", "downMargin", 0}, {"scroll", "mouseScrollVel", 1},
    {"scroll", "pickedByMousePeriod", 0}, {"obstacle", "thunderPeriod", 0}, {"obstacle", "rainPeriod", 1},
    {"obstacle", "thunderProbability", 0}, {"broken", "timeOutNormal", 1}, {"broken", "timeOutService", 1},
    {"market", "moneyForBuyPlacesMin", 0},
    {"order", "startPeriod", 1}, {"market", "moneyForBonusTime", 0}, {"time", "timeIncreaseOnLooseFactor", 0},
    {"services", "servicesIncreaseOnWarehouse", 0},
    {"weather", "waterTime", 0}, {"weather", "rainMaxRate", 1}, {"weather", "rainDarkOpacity", 1},
    {"weather", "puddlePeriod", 1}, {"weather", "puddleLifeTime", 1}, {"weather", "puddleAppearTime", 1},
    {"time", "barBlikTreshold", 1}, {"time", "barBlik1", 1}, {"time", "barBlik2", 1}, {"time", "barBlik3", 1},
    {"resources", "maxResourcesFactor", 0}, {"player", "idleTimeout", 1}, {"player", "idlePeriod", 1},
    {"tutorial", "clientGiftTimeOut", 1}, {"tutorial", "clientLeaveTimeOut", 1},
    {"tutorial", "afterGarageTimeout", 1}, {"tutorial", "garageUpgradeTimeOut", 1},
    {"tutorial", "clientUpgradeTimeOut", 1}, {"tutorial", "clientPowerUpgradeTimeOut", 1},
};

// Images meant to be colour-keyed (opaque art whose near-black pixels are the transparent ones).
inline const std::vector<std::string> kKeyedImages = {};

// Limits of the engine's fixed fields.
constexpr size_t kWidgetNameMax = 15;   // widget and section identifiers, widget sound names
constexpr size_t kSpriteNameMax = 127;  // sprite file names and mask paths
constexpr size_t kSoundNameMax = 63;    // sound names and sound file names
constexpr size_t kValueMax = 2047;      // INI values
constexpr size_t kScreenSectionsBytes = 1024;
constexpr size_t kSoundSectionsBytes = 32768;

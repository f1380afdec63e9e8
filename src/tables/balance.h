#pragma once
// Tuning values: data/balance.ini read key by key at each use (through the INI cache), the 42
// layout integers of data/params.ini [main] read once into cGameParams, and the globals filled
// once by initFrameworkGlobals before any screen is built.

#include "engine/core/color.h"
#include "engine/core/vec2.h"

constexpr const char* BALANCE_FILE = "data/balance.ini";
constexpr const char* PARAMS_FILE = "data/params.ini";
constexpr const char* MAIN_INTERFACE_FILE = "data/interface/main.ini";

// The readers over one balance file; the free functions below use data/balance.ini.
class cBalanceReader {
public:
    explicit cBalanceReader(const char* file = BALANCE_FILE) : mFile(file) {}

    // 0 when missing; a null or empty section or key is reported and read all the same.
    int GetInt(const char* section, const char* key) const;
    float GetFloat(const char* section, const char* key) const;
    // Keys r, g, b and alpha of the section; an alpha of 0 (or missing) becomes 255.
    sColor GetColor(const char* section) const;

private:
    const char* mFile;
};

int GetBalanceInt(const char* section, const char* key);
float GetBalanceFloat(const char* section, const char* key);
sColor GetBalanceColor(const char* section);
void GetBalanceColor(sColor& out, const char* section);
// [interior] tileXSize, tileYSize: the cell of the interior grid.
sPoint getInteriorTileSize();

// Positions in cGameParams, in the order of the keys of data/params.ini.
enum eGameParam {
    PARAM_CLIENT_BOUND_XS,
    PARAM_CLIENT_BOUND_YS,
    PARAM_CLIENT_PLAY_ANIM_PERIOD,
    PARAM_CLIENT_PLAY_ANIM_PERIOD_DELTA,
    PARAM_DOUBLE_CLICK_PERIOD,
    PARAM_FLYING_COST_PERIOD,
    PARAM_FLYING_COST_VEL,
    PARAM_FLYING_FACE_VEL,
    PARAM_FX_RAIN_FRAME_PERIOD,
    PARAM_FX_RAIN_VEL,
    PARAM_FX_SMOKE_PERIOD,
    PARAM_INTERFACE_ACTIVE_CLIENT_FRAME_SHIFT_Y,
    PARAM_INTERFACE_ORDER_BAR_X,
    PARAM_INTERFACE_ORDER_BAR_Y,
    PARAM_INTERFACE_ORDER_BUY_X,
    PARAM_INTERFACE_ORDER_BUY_Y,
    PARAM_INTERFACE_ORDER_CLIENT_NAME_X,
    PARAM_INTERFACE_ORDER_CLIENT_NAME_Y,
    PARAM_INTERFACE_ORDER_CLIENT_X,
    PARAM_INTERFACE_ORDER_CLIENT_Y,
    PARAM_INTERFACE_ORDER_CLIENT_DELTA,
    PARAM_INTERFACE_ORDER_COST_X,
    PARAM_INTERFACE_ORDER_COST_Y,
    PARAM_INTERFACE_ORDER_MARKET_NAME_X,
    PARAM_INTERFACE_ORDER_MARKET_NAME_Y,
    PARAM_INTERFACE_ORDER_MARKET_SIGN_X,
    PARAM_INTERFACE_ORDER_MARKET_SIGN_Y,
    PARAM_INTERFACE_ORDER_SERVICE_DELTA,
    PARAM_INTERFACE_ORDER_SERVICE_X,
    PARAM_INTERFACE_ORDER_SERVICE_Y,
    PARAM_INTERFACE_ORDER_STAR_DELTA,
    PARAM_INTERFACE_ORDER_STAR_X,
    PARAM_INTERFACE_ORDER_STAR_Y,
    PARAM_INTERFACE_POPUP_BUILDING_X,
    PARAM_INTERFACE_POPUP_BUILDING_Y,
    PARAM_INTERFACE_POPUP_CAMERA_X,
    PARAM_INTERFACE_POPUP_CAMERA_XS,
    PARAM_INTERFACE_POPUP_CAMERA_Y,
    PARAM_INTERFACE_POPUP_CAMERA_YS,
    PARAM_INTERFACE_POPUP_SLOT_DELTA,
    PARAM_INTERFACE_POPUP_SLOT_FIRST_DELTA_X,
    PARAM_INTERFACE_POPUP_SLOT_FIRST_DELTA_Y,
    GAME_PARAMS_COUNT
};
static_assert(GAME_PARAMS_COUNT == 42, "params.ini [main] holds 42 layout integers");

// The key of each position (key 39 keeps the file's spelling).
extern const char* const GAME_PARAM_KEYS[GAME_PARAMS_COUNT];

// The layout integers, then their count.
struct cGameParams {
    int mValues[GAME_PARAMS_COUNT] = {};
    int mCount = GAME_PARAMS_COUNT;

    // A position outside 0..41 is reported and gives position 0.
    int Get(int index) const;
};

// Fills the record from the file's [main] in table order; a missing key gives 0.
void loadGameParams(cGameParams* params, const char* file = PARAMS_FILE);

// Created and loaded by the start-up hook, deleted by the shut-down hook.
extern cGameParams* gb_GameParams;

// Read once by initFrameworkGlobals; constant afterwards.
extern float gCostDecrease;         // [market] costDecrease / 100
extern int gPreviewAlpha;           // [interior] previewAlpha
extern sColor gPlusScoreColor;      // section plusScoreColor
extern sColor gFurnitureFocusColor; // section furnitureFocusColor, also the animations' tint
extern sPoint gServiceButtonCostShift; // data/interface/main.ini [ServiceButtonCostShift] x, y
extern int gHeartsDelta;            // [Interface] heartsDelta
constexpr int HEARTS_BAR_COUNT_TIME = 750;
extern int gHeartsBarCountTime;

// Fills the globals above from the data files; called by the start-up hook before any screen,
// once the working folder and the INI cache are in place.
void initFrameworkGlobals(const char* balanceFile = BALANCE_FILE, const char* mainIni = MAIN_INTERFACE_FILE);

/*
 * Reads tuning numbers from INI files in two ways: on demand through cBalanceReader, and once at
 * start-up into cGameParams and a handful of globals. The free functions build a short-lived
 * reader over the default balance file for each call. Values held in the record and the globals do
 * not follow later edits of the files until their loaders run again.
 */
#include "tables/balance.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "framework/graphhelpers.h"

namespace {

// The readers report a missing section or key and go on with the read.
void checkNames(const char* section, const char* key)
{
    ASSERT(section != 0);
    // The pointer is tested again because ASSERT reports and carries on; reading the first
    // character of a null name would crash.
    if (section)
        ASSERT(section[ 0 ] != '\0');
    ASSERT(key != 0);
    if (key)
        ASSERT(key[ 0 ] != '\0');
}

} // namespace

// Entry i is the key read into position i of cGameParams, so this list and eGameParam must change
// together. Swapping two keys still compiles but exchanges their values.
const char* const GAME_PARAM_KEYS[GAME_PARAMS_COUNT] = {
    "client_bound_xs",
    "client_bound_ys",
    "client_play_anim_period",
    "client_play_anim_period_delta",
    "double_click_period",
    "flying_cost_period",
    "flying_cost_vel",
    "flying_face_vel",
    "fx_rain_frame_period",
    "fx_rain_vel",
    "fx_smoke_period",
    "interface_active_client_frame_shift_y",
    "interface_order_bar_x",
    "interface_order_bar_y",
    "interface_order_buy_x",
    "interface_order_buy_y",
    "interface_order_client_name_x",
    "interface_order_client_name_y",
    "interface_order_client_x",
    "interface_order_client_y",
    "interface_order_client_delta",
    "interface_order_cost_x",
    "interface_order_cost_y",
    "interface_order_market_name_x",
    "interface_order_market_name_y",
    "interface_order_market_sign_x",
    "interface_order_market_sign_y",
    "interface_order_service_delta",
    "interface_order_service_x",
    "interface_order_service_y",
    "interface_order_star_delta",
    "interface_order_star_x",
    "interface_order_star_y",
    "interface_popup_building_x",
    "interface_popup_building_y",
    "interface_popup_camera_x",
    "interface_popup_camera_xs",
    "interface_popup_camera_y",
    "interface_popup_camera_ys",
    "inetrface_popup_slot_delta", // so spelt in the file
    "interface_popup_slot_first_delta_x",
    "interface_popup_slot_first_delta_y",
};

// Null until the start-up hook creates the record.
cGameParams* gb_GameParams = nullptr;

float gCostDecrease = 0.0f;
int gPreviewAlpha = 0;
sColor gPlusScoreColor;
sColor gFurnitureFocusColor;
sPoint gServiceButtonCostShift;
int gHeartsDelta = 0;
int gHeartsBarCountTime = HEARTS_BAR_COUNT_TIME;

int cBalanceReader::GetInt(const char* section, const char* key) const
{
    checkNames(section, key);
    return iniGetInt(mFile, section, key);
}

float cBalanceReader::GetFloat(const char* section, const char* key) const
{
    checkNames(section, key);
    return iniGetFloat(mFile, section, key);
}

sColor cBalanceReader::GetColor(const char* section) const
{
    // Kept in a variable because it is both tested and used. Alpha 128 stays 128, while 0 gives
    // 255, so a section cannot describe a fully transparent colour.
    const int alpha = GetInt(section, "alpha");
    return sColor(GetInt(section, "r"), GetInt(section, "g"), GetInt(section, "b"), alpha != 0 ? alpha : 255);
}

int GetBalanceInt(const char* section, const char* key) { return cBalanceReader().GetInt(section, key); }

float GetBalanceFloat(const char* section, const char* key) { return cBalanceReader().GetFloat(section, key); }

sColor GetBalanceColor(const char* section) { return cBalanceReader().GetColor(section); }

void GetBalanceColor(sColor& out, const char* section) { out = GetBalanceColor(section); }

sPoint getInteriorTileSize()
{
    return {GetBalanceInt("interior", "tileXSize"), GetBalanceInt("interior", "tileYSize")};
}

int cGameParams::Get(int index) const
{
    // The index is replaced, not just reported, so the read below stays inside the array: Get(42)
    // and Get(-1) both return mValues[0].
    if (!ASSERT(0 <= index && index < GAME_PARAMS_COUNT))
        index = 0;
    return mValues[index];
}

void loadGameParams(cGameParams* params, const char* file)
{
    if (!ASSERT(params != 0))
        return;
    // Each value is stored at its key's own index, so a missing key leaves a 0 in its place and
    // does not shift the ones after it.
    for (int i = 0; i < GAME_PARAMS_COUNT; ++i)
        params->mValues[i] = iniGetInt(file, "main", GAME_PARAM_KEYS[i]);
    params->mCount = GAME_PARAMS_COUNT;
}

void initFrameworkGlobals(const char* balanceFile, const char* mainIni)
{
    const cBalanceReader balance(balanceFile);
    // The file holds a percentage: 25 becomes 0.25. The cast comes before the division, as an
    // integer division would turn 25 into 0.
    gCostDecrease = static_cast<float>(balance.GetInt("market", "costDecrease")) / 100.0f;
    // Read as a plain integer, so a 0 stays 0 here, unlike the alpha of a colour section.
    gPreviewAlpha = balance.GetInt("interior", "previewAlpha");
    gPlusScoreColor = balance.GetColor("plusScoreColor");
    gFurnitureFocusColor = balance.GetColor("furnitureFocusColor");
    // Must follow the line above, which gives the colour its value; earlier, the animations would
    // be handed the old one.
    setAnimTintColor(gFurnitureFocusColor);
    // Comes from the main interface file, not the balance file, so it goes past the reader.
    gServiceButtonCostShift = {iniGetInt(mainIni, "ServiceButtonCostShift", "x"),
                               iniGetInt(mainIni, "ServiceButtonCostShift", "y")};
    gHeartsDelta = balance.GetInt("Interface", "heartsDelta");
    gHeartsBarCountTime = HEARTS_BAR_COUNT_TIME;
}

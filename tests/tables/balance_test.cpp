// Balance values by section and key, balance colours, the 42 layout parameters and the globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/balance.h"
#include "engine/core/ini.h"
#include "framework/graphhelpers.h"
#include "support/report_capture.h"

namespace {

std::string fixture(const char* name) { return std::string(QUARTER_FIXTURES_DIR) + "/balance/" + name; }

class cBalanceTest : public testing::Test {
protected:
    cBalanceTest() : mFile(fixture("balance.ini")), mBalance(mFile.c_str()) {}
    // Must stay declared before mBalance: members are initialised in declaration order, and
    // mBalance is built from this string's characters.
    std::string mFile;
    cBalanceReader mBalance;
};

TEST_F(cBalanceTest, ValuesBySectionAndKeyIgnoringCase)
{
    EXPECT_EQ(mBalance.GetInt("market", "costDecrease"), 25);
    EXPECT_EQ(mBalance.GetInt("interior", "previewalpha"), 180); // the file says [Interior]
    EXPECT_EQ(mBalance.GetInt("market", "missing"), 0);
    EXPECT_EQ(mBalance.GetInt("nowhere", "costDecrease"), 0);
    EXPECT_FLOAT_EQ(mBalance.GetFloat("floats", "half"), 0.5f);
    EXPECT_FLOAT_EQ(mBalance.GetFloat("floats", "missing"), 0.0f);
}

TEST_F(cBalanceTest, ColourWithoutAlphaIsOpaque)
{
    const sColor c = mBalance.GetColor("plusScoreColor");
    const uint32_t argb = c.Argb();
    // The bytes lie in memory as blue, green, red, alpha, while Argb() puts alpha in the top byte:
    // red 10, green 20, blue 30 give 0xFF0A141E.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&c);
    EXPECT_EQ((std::vector<int>{bytes[0], bytes[1], bytes[2], bytes[3]}), (std::vector<int>{30, 20, 10, 255}));
    EXPECT_EQ(argb, 0xFF0A141Eu);
    EXPECT_EQ(mBalance.GetColor("furnitureFocusColor").Argb(), 0x80010203u);
    // An absent colour reads as opaque black: the three channels are 0 and alpha takes the same
    // default of 255.
    EXPECT_EQ(mBalance.GetColor("noSuchColour").Argb(), 0xFF000000u);
}

TEST_F(cBalanceTest, EmptyNamesAreReportedAndReadAllTheSame)
{
    // Reports are compared in call order. The first two calls raise one each; the last raises two,
    // for its empty section and then its null key.
    cReportCapture rc;
    EXPECT_EQ(mBalance.GetInt("market", ""), 0);
    EXPECT_EQ(mBalance.GetInt(nullptr, "costDecrease"), 0);
    EXPECT_FLOAT_EQ(mBalance.GetFloat("", nullptr), 0.0f);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"key[ 0 ] != '\\0'", "section != 0", "section[ 0 ] != '\\0'",
                                                    "key != 0"}));
}

TEST(GameParams, FortyTwoKeysInOrderAMissingOneGivingZero)
{
    cGameParams params;
    // Filled with -1 so that the 0 expected at index 20 must come from the load and not from the
    // initial state.
    for (int& v : params.mValues)
        v = -1;
    loadGameParams(&params, fixture("params.ini").c_str());
    EXPECT_EQ(params.mCount, 42);
    // The fixture gives each key 100 plus its index and leaves out the key at index 20, so a
    // shifted or swapped key shows up as a wrong number.
    for (int i = 0; i < GAME_PARAMS_COUNT; ++i)
        EXPECT_EQ(params.Get(i), i == 20 ? 0 : 100 + i) << GAME_PARAM_KEYS[i];
    EXPECT_STREQ(GAME_PARAM_KEYS[PARAM_INTERFACE_POPUP_SLOT_DELTA], "inetrface_popup_slot_delta");
    EXPECT_EQ(params.Get(PARAM_INTERFACE_POPUP_CAMERA_YS), 138);
    cReportCapture rc;
    // Index 42 is one past the end: it is reported and gives element 0. Get(0) is in range, which
    // is why only one report follows.
    EXPECT_EQ(params.Get(42), params.Get(0));
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"0 <= index && index < GAME_PARAMS_COUNT"});
}

TEST(GameParams, TheShippedFileHoldsEveryKey)
{
    const std::string file = std::string(QUARTER_SOURCE_DIR) + "/data/params.ini";
    for (int i = 0; i < GAME_PARAMS_COUNT; ++i)
        EXPECT_STRNE(iniGetString(file.c_str(), "main", GAME_PARAM_KEYS[i]), "") << GAME_PARAM_KEYS[i];
}

TEST(FrameworkGlobals, InitFillsEveryGlobalFromTheFiles)
{
    initFrameworkGlobals(fixture("balance.ini").c_str(), fixture("main.ini").c_str());
    // The file holds 25, as the first test reads it, and the global keeps it as a fraction: 0.25.
    EXPECT_FLOAT_EQ(gCostDecrease, 0.25f);
    EXPECT_EQ(gPreviewAlpha, 180);
    EXPECT_EQ(gPlusScoreColor.Argb(), 0xFF0A141Eu);
    EXPECT_EQ(gFurnitureFocusColor.Argb(), 0x80010203u);
    EXPECT_EQ(getAnimTintColor(), gFurnitureFocusColor); // the tint of setAnimStyleColor
    EXPECT_EQ(gServiceButtonCostShift, (sPoint{6, -3}));
    EXPECT_EQ(gHeartsDelta, 17);
    EXPECT_EQ(gHeartsBarCountTime, 750);
    cAnimation a;
    setAnimStyleColor(&a);
    // The alpha comes from the tint colour checked above: 0x80 is 128.
    EXPECT_EQ(a.mAlpha, 128);
}

TEST(FrameworkGlobals, TheShippedBalanceHoldsTheKeysReadAtStart)
{
    const std::string file = std::string(QUARTER_SOURCE_DIR) + "/data/balance.ini";
    const cBalanceReader shipped(file.c_str());
    // GetInt gives 0 for a missing key, so a value above 0 proves that the key is there. Each
    // colour is probed through its red channel alone, which therefore has to be non-zero in the
    // shipped file.
    for (auto [section, key] : {std::pair{"market", "costDecrease"}, {"interior", "previewAlpha"},
                                {"interior", "tileXSize"}, {"interior", "tileYSize"}, {"Interface", "heartsDelta"},
                                {"plusScoreColor", "r"}, {"furnitureFocusColor", "r"}})
        EXPECT_GT(shipped.GetInt(section, key), 0) << section << " " << key;
}

} // namespace

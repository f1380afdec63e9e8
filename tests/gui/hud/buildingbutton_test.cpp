// The building buttons: what each set of flags draws, the icon mask, the click on press and on
// release, and the shared pulses, the highlight sweep and the one-off glow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/hud/buildingbutton.h"
#include "gui/hud/housespanel.h"
#include "hud_env.h"
#include "support/draw_recorder.h"
#include "support/test_sprite.h"

namespace {

constexpr int kCost = 340;

// A parent that counts the clicks it hears.
class UIClickProbe : public UIWnd
{
public:
    int Notify(UIWnd*) override { return ++mClicks, 0; }
    int mClicks = 0;
};

struct sDrawn {
    std::string mWhat;
    int mX = 0;
    int mY = 0;
    bool operator==(const sDrawn&) const = default;
};

// GoogleTest finds this through the namespace of sDrawn and prints an entry of a failed case as,
// say, cars@37,0.
void PrintTo(const sDrawn& d, std::ostream* os) { *os << d.mWhat << "@" << d.mX << "," << d.mY; }

class BuildingButtons : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        mParent.AddChild(mButton = new UIBuildingButton(1));
        mButton->Load(HOUSES_PANEL_FILE, getBuildingId(1));
        mButton->mCost = kCost;
        mButton->mFlags[BUTTON_FLAG_NO_PLACE] = 0;
        mCheck = makeTestSprite(20, 16);
        // The shared icon table holds a plain pointer to a sprite that mCheck owns. The "built"
        // case depends on its 20 by 16 size: half of it, 10 and 8, is taken from the centre at 30,
        // 30.
        UIBuildingButton::Shared().mIcons[sPanelShared::CHECK] = mCheck.get();
    }
    void TearDown() override
    {
        // The button goes, and waiting deletions are carried out, while the environment of cHudEnv
        // is still up.
        mParent.RemoveChild(mButton);
        uiFlushDeleted();
        cHudEnv::TearDown();
    }

    // What the button draws beyond its own skin, in order, relative to its corner.
    std::vector<sDrawn> Extras()
    {
        cDrawRecorder rec;
        mButton->Draw();
        const sPanelShared& shared = UIBuildingButton::Shared();
        // The names follow the index order of the icons in sPanelShared; a change of that order
        // has to be made here too.
        const char* names[sPanelShared::ICONS] = {"water", "power", "money", "cars", "frame",
                                                  "glow",  "small", "lock",  "check"};
        std::vector<sDrawn> out;
        for (const auto& [kind, index] : rec.Order()) {
            if (kind == DRAW_TEXT) {
                // Texts are entered at 0, 0 whatever their position, so the cases test what is
                // written and not where.
                out.push_back({"text " + rec.Texts()[index].mString, 0, 0});
                continue;
            }
            if (kind != DRAW_SPRITE)
                continue;
            const sDrawSprite& d = rec.Sprites()[index];
            // A sprite that matches no shared icon, such as the skin, is left out; the null test
            // keeps a null sprite from matching an empty slot.
            for (int i = 0; i < sPanelShared::ICONS; ++i)
                if (d.mSprite && d.mSprite == shared.mIcons[i])
                    out.push_back({names[i], d.mX - mButton->mX, d.mY - mButton->mY});
        }
        return out;
    }
    // The button's own skin was drawn.
    bool SkinDrawn()
    {
        cDrawRecorder rec;
        mButton->Draw();
        return !rec.SpritesOf(mButton->mSprites[mButton->mState]).empty();
    }
    void Flags(std::initializer_list<int> flags)
    {
        for (uint8_t& f : mButton->mFlags)
            f = 0;
        for (int f : flags)
            mButton->mFlags[f] = 1;
    }

    UIClickProbe mParent;
    UIBuildingButton* mButton = nullptr;
    std::unique_ptr<CSpriteExt> mCheck;
};

TEST_F(BuildingButtons, EachSetOfFlagsDrawsItsPriceAndIcons)
{
    const std::string price = "text " + std::to_string(kCost);
    struct sCase {
        const char* mName;
        std::initializer_list<int> mFlags;
        std::vector<sDrawn> mDrawn;
    };
    // The icons fill a grid from the right in the order money, cars, power, water: 37,0 then 16,0
    // then 37,20 then 16,20. With only money and water, water moves up to 16,0. From
    // "locked+money" on, the state of the button wins: neither the price nor the icons of what is
    // lacking are drawn.
    const sCase cases[] = {
        {"cars", {BUTTON_FLAG_CARS}, {{price, 0, 0}, {"frame", 0, 0}, {"cars", 37, 0}}},
        {"money+water", {BUTTON_FLAG_MONEY, BUTTON_FLAG_WATER}, {{price, 0, 0}, {"frame", 0, 0}, {"money", 37, 0}, {"water", 16, 0}}},
        {"all four", {BUTTON_FLAG_WATER, BUTTON_FLAG_POWER, BUTTON_FLAG_CARS, BUTTON_FLAG_MONEY},
         {{price, 0, 0}, {"frame", 0, 0}, {"money", 37, 0}, {"cars", 16, 0}, {"power", 37, 20}, {"water", 16, 20}}},
        {"nothing missing", {}, {{price, 0, 0}}},
        {"locked+money", {BUTTON_FLAG_LOCKED, BUTTON_FLAG_MONEY}, {{"lock", 4, 4}}},
        {"not available", {BUTTON_FLAG_NOT_AVAIL}, {{"lock", 4, 4}}},
        {"built", {BUTTON_FLAG_BUILT, BUTTON_FLAG_MONEY}, {{"check", 30 - 10, 30 - 8}}},
        {"no place", {BUTTON_FLAG_NO_PLACE, BUTTON_FLAG_MONEY}, {}},
        {"glow", {BUTTON_FLAG_GLOW, BUTTON_FLAG_LOCKED, BUTTON_FLAG_MONEY}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        Flags(c.mFlags);
        EXPECT_EQ(Extras(), c.mDrawn);
        EXPECT_TRUE(SkinDrawn());
    }
    // Hidden is checked apart because Extras ignores the skin, and here even the skin must not be
    // drawn.
    Flags({BUTTON_FLAG_HIDDEN});
    cDrawRecorder rec;
    mButton->Draw();
    EXPECT_TRUE(rec.Empty());
}

TEST_F(BuildingButtons, PriceAndIconsComeBackWhenTheGlowIsCleared)
{
    Flags({BUTTON_FLAG_GLOW, BUTTON_FLAG_CARS});
    EXPECT_TRUE(Extras().empty());
    mButton->mFlags[BUTTON_FLAG_GLOW] = 0;
    EXPECT_EQ(Extras().size(), 3u);
}

TEST_F(BuildingButtons, TheIconMaskNamesOnlyWhatThePlayerCanMend)
{
    struct sCase {
        std::initializer_list<int> mFlags;
        bool mResult;
        int mMask; // -1: left as it was
    };
    // Money and cars together give 3, power and water 12, so each pair has two bits of its own.
    const sCase cases[] = {
        {{BUTTON_FLAG_MONEY, BUTTON_FLAG_CARS}, true, 3},
        {{BUTTON_FLAG_POWER, BUTTON_FLAG_WATER}, true, 12},
        {{}, false, 0},
        {{BUTTON_FLAG_LOCKED, BUTTON_FLAG_MONEY}, false, -1},
        {{BUTTON_FLAG_NO_PLACE, BUTTON_FLAG_MONEY}, false, -1},
        {{BUTTON_FLAG_BUILT, BUTTON_FLAG_CARS}, false, -1},
        {{BUTTON_FLAG_HIDDEN, BUTTON_FLAG_CARS}, false, -1},
    };
    for (const sCase& c : cases) {
        Flags(c.mFlags);
        // Starting from -1 shows whether GetIconMask wrote at all: with no flags it stores 0,
        // while a locked, unplaceable, built or hidden button leaves the value alone.
        int mask = -1;
        EXPECT_EQ(UIBuildingButton::GetIconMask(mButton, &mask), c.mResult);
        EXPECT_EQ(mask, c.mMask);
    }
}

TEST_F(BuildingButtons, APressAndAReleaseEachNotifyTheParentOnce)
{
    Flags({});
    // Press and release each count, so one full click takes mClicks from 0 to 2; in the ignore
    // state the same press leaves it at 2.
    mButton->mState = UI_STATE_ACTIVE;
    const int inside = centreOf(mButton);
    mButton->OnKeyDown(UI_KEY_LBUTTON, inside);
    EXPECT_EQ(mParent.mClicks, 1);
    EXPECT_EQ(mButton->mState, UI_STATE_PRESS);
    mButton->OnKeyUp(UI_KEY_LBUTTON, inside);
    EXPECT_EQ(mParent.mClicks, 2);
    mButton->mState = UI_STATE_IGNORE;
    mButton->OnKeyDown(UI_KEY_LBUTTON, inside);
    EXPECT_EQ(mParent.mClicks, 2);
}

TEST_F(BuildingButtons, HeldIconsSettleLitAndStay)
{
    gb_HoldPanelIcons = true;
    sPanelShared& shared = UIBuildingButton::Shared();
    for (int t = 0; t < 2000; t += 25)
        UIBuildingButton::UpdateShared(25);
    // After 80 steps of 25 ms the pulse must have settled; 120 further steps may not move it.
    const float held = shared.mIconPulse.Get();
    EXPECT_GT(held, PANEL_HOLD_ALPHA);
    for (int t = 0; t < 3000; t += 25)
        UIBuildingButton::UpdateShared(25);
    EXPECT_FLOAT_EQ(shared.mIconPulse.Get(), held);
    // The hold flag is global, so it is put back before the pulse is tried again from 0.
    gb_HoldPanelIcons = false;
    UIBuildingButton::ResetIconPulse();
    EXPECT_FLOAT_EQ(shared.mIconPulse.Get(), 0.0f);
    UIBuildingButton::UpdateShared(250);
    EXPECT_GT(shared.mIconPulse.Get(), 0.0f);
}

TEST_F(BuildingButtons, TheHighlightSweepsRestsThreeSecondsAndSweepsAgain)
{
    const cAnimation* blik = UIBuildingButton::Shared().mBlik;
    ASSERT_NE(blik, nullptr);
    // The sweeps and the rests between them, by the frames each lasted.
    std::vector<std::pair<bool, int>> runs;
    for (int t = 0; t < 12000; t += 25) {
        // The state is read before the update, so each 25 ms is counted to the state it began in.
        const bool sweeping = !blik->mFinished;
        if (runs.empty() || runs.back().first != sweeping)
            runs.push_back({sweeping, 0});
        runs.back().second += 25;
        UIBuildingButton::UpdateShared(25);
    }
    // The first rest runs from the load, so it ends the same 3000 ms after the start.
    ASSERT_GE(runs.size(), 6u);
    EXPECT_TRUE(runs[0].first);
    EXPECT_NEAR(runs[0].second + runs[1].second, PANEL_BLIK_REST_MS, 50);
    // The first two runs are judged by their sum above, and the last is cut off by the end of the
    // loop, so both ends are left out. The 50 ms margin is two steps.
    for (size_t i = 2; i + 1 < runs.size(); ++i) {
        SCOPED_TRACE(i);
        if (runs[i].first)
            EXPECT_NEAR(runs[i].second, blik->mTimeTotal, 50);
        else
            EXPECT_NEAR(runs[i].second, PANEL_BLIK_REST_MS, 50);
    }
}

TEST_F(BuildingButtons, AGlowFlashesFiveTimesAndNeverAgain)
{
    auto sprite = makeTestSprite(60, 60);
    sButtonGlow glow;
    glow.Set(sprite.get(), 10, 20);
    glow.Start();
    int t = 0;
    int lit = 0;
    for (; t < 10000 && !glow.IsSpent(); t += 25) {
        glow.Update(25);
        cDrawRecorder rec;
        glow.Draw();
        // The top byte of the colour is its alpha; the Empty test comes first so that an empty
        // record is not indexed.
        lit += !rec.Empty() && rec.Sprites()[0].mX == 10 && (rec.Sprites()[0].mColor >> 24) > 200;
    }
    // A flash takes two spans of BUTTON_GLOW_FLASH_MS, hence 5 * 2; the margin is 50 ms for each
    // of the five.
    EXPECT_NEAR(t, 5 * 2 * BUTTON_GLOW_FLASH_MS, 5 * 50);
    EXPECT_GT(lit, 5);
    for (int i = 0; i < 400; ++i)
        glow.Update(25);
    EXPECT_EQ(glow.mNumOfGlow, BUTTON_GLOW_FLASHES);
    cDrawRecorder rec;
    glow.Draw();
    EXPECT_TRUE(rec.Empty());
}

TEST_F(BuildingButtons, AGlowNeverSetNeverDrawsNorCounts)
{
    sButtonGlow glow;
    // Neither Set nor Start was called, so 400 * 25 = 10000 ms of updates must leave the count at
    // 0.
    for (int i = 0; i < 400; ++i)
        glow.Update(25);
    EXPECT_EQ(glow.mNumOfGlow, 0);
    cDrawRecorder rec;
    glow.Draw();
    EXPECT_TRUE(rec.Empty());
}

} // namespace

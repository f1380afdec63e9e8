// The buttons over a building: which show in which state and where, the hit tests with and
// without signs, and the colour blend of the rent circle.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/buildfactory.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "buildings/client_fixture.h"
#include "engine/gfx/sprite.h"
#include "support/draw_recorder.h"

namespace {

// ---- lerpColor ----

struct sLerpCase {
    // The name is streamed with a failure, so it tells which row of the table broke.
    const char* mName;
    // The target colour stands before the source, in the order lerpColor takes them; swapping the
    // two would exchange the results of factors 0 and 1.
    sColor mTo;
    sColor mFrom;
    float mFactor;
    sColor mExpected;
};

bool sameColor(const sColor& a, const sColor& b)
{
    return a.mRed == b.mRed && a.mGreen == b.mGreen && a.mBlue == b.mBlue && a.mAlpha == b.mAlpha;
}

std::string text(const sColor& c)
{
    return std::to_string(c.mRed) + "," + std::to_string(c.mGreen) + "," + std::to_string(c.mBlue) + "," +
           std::to_string(c.mAlpha);
}

// A channel is from + ((to - from) x round(factor x 256) >> 8). Alpha at 0.5 goes from 100 to 200:
// 100 x 128 >> 8 = 50, so 150. Blue is equal on both sides in the first three rows and must not
// move at any factor.
TEST(LerpColor, EachChannelMovesByTheFactorInStepsOf256)
{
    const sLerpCase cases[] = {
        {"factor 0 is from", {255, 0, 10, 200}, {0, 255, 10, 100}, 0.0f, {0, 255, 10, 100}},
        {"factor 1 is to", {255, 0, 10, 200}, {0, 255, 10, 100}, 1.0f, {255, 0, 10, 200}},
        // Rising: 128 x 255 >> 8 = 127; falling: -32640 >> 8 = -128 (a division would give -127).
        {"half way, rising and falling", {255, 0, 10, 200}, {0, 255, 10, 100}, 0.5f, {127, 127, 10, 150}},
        // round(0.3 x 256) = 77: 77 x -100 >> 8 = -31, 77 x 100 >> 8 = 30.
        {"the shift rounds down", {0, 100, 0, 0}, {100, 0, 0, 0}, 0.3f, {69, 30, 0, 0}},
    };
    for (const sLerpCase& c : cases) {
        const sColor got = lerpColor(c.mTo, c.mFrom, c.mFactor);
        EXPECT_TRUE(sameColor(got, c.mExpected)) << c.mName << ": " << text(got);
    }
}

// ---- GetButton ----

class BuildingWndButtons : public cClientTest {
protected:
    // The test framework calls the suite set-up through the derived fixture, whose function hides
    // the base's, so the base's part runs only because it is called here. The pictures are loaded
    // after it.
    static void SetUpTestSuite()
    {
        cClientTest::SetUpTestSuite();
        cBuildingWnd::LoadGfx();
    }

    // The size of a shared picture in pixels. A missing animation or sprite gives an empty point
    // instead of a null dereference, so the test fails on the comparison and goes on.
    static sPoint SizeOf(int gfx)
    {
        const CSprite* sprite = cBuildingWnd::GetGfx(gfx) ? cBuildingWnd::GetGfx(gfx)->Sprite() : nullptr;
        return sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
    }
    // Asks for each kind in turn and keeps only the answers. The result has BUTTONS_MAX entries,
    // so a new kind makes every row of the state table fail by its length until the row is
    // extended.
    std::vector<bool> Shown(cBuildingWnd& wnd)
    {
        std::vector<bool> shown;
        for (int kind = 0; kind < BUTTONS_MAX; ++kind) {
            sPoint pos, size;
            shown.push_back(wnd.GetButton(kind, pos, size));
        }
        return shown;
    }

    cBuilding mBuilding;
    // Declared after the building and therefore destroyed before it. A test that sets mClientOwner
    // to this client has to clear it before it ends, or the building is destroyed holding a
    // dangling pointer.
    cClient mClient{1, "ClientIcon_Student"};
};

struct sButtonCase {
    const char* mName;
    std::function<void(cBuilding&, cClient&)> mSetUp;
    // The index is the button kind. As the rows show, they are the sign, the rent, the upgrade
    // wish, the resource wish, the build bar and the repair cloud.
    std::vector<bool> mShown; // kinds 0..5
};

constexpr int HOUSE = TYPE_UPGRADE_3;

void house(cBuilding& b) { buildHouse(b, HOUSE); }

TEST_F(BuildingWndButtons, EachKindShowsInItsStateOnly)
{
    // A row differs from a neighbour by as little as possible. The hidden plot also calls
    // ShowKey(true), so only mIsHidden can take its sign away, and "broken at work" adds just the
    // working state to "broken".
    const sButtonCase cases[] = {
        {"a plot showing its sign", [](cBuilding& b, cClient&) { cBuildingTest::AttachWindow(b); b.ShowKey(true); },
         {true, false, false, false, false, false}},
        {"a hidden plot", [](cBuilding& b, cClient&) { cBuildingTest::AttachWindow(b); b.mIsHidden = 1; b.ShowKey(true); },
         {false, false, false, false, false, false}},
        {"a power building", [](cBuilding& b, cClient&) { buildHouse(b, TYPE_POWER); b.ShowKey(true); },
         {false, false, false, false, false, false}},
        {"a built house", [](cBuilding& b, cClient&) { house(b); }, {false, false, false, false, false, false}},
        {"rent ready", [](cBuilding& b, cClient&) { house(b); b.mIsRentReady = 1; },
         {false, true, false, false, false, false}},
        {"an upgrade wish", [](cBuilding& b, cClient& c) { house(b); b.mClientOwner = &c; c.mWish = ASK_UPGRADE; },
         {false, false, true, false, false, false}},
        {"a power wish",
         [](cBuilding& b, cClient& c) {
             // A wish needs a house and a client as its owner; ASK_RESOURCE picks the resource
             // button, and mResource says which resource is asked for.
             house(b);
             b.mClientOwner = &c;
             c.mWish = ASK_RESOURCE;
             c.mResource = RESOURCE_POWER;
         },
         {false, false, false, true, false, false}},
        {"under construction",
         [](cBuilding& b, cClient&) {
             // The window is attached first and the plan is made before the work starts, so the
             // bar is seen in the state a real construction goes through.
             cBuildingTest::AttachWindow(b);
             b.PlanBuild(HOUSE, 0, false);
             b.StartWork(WORK_ACTION_BUILD, 1000);
         },
         {false, false, false, false, true, false}},
        {"the work icon at 8", [](cBuilding& b, cClient&) { house(b); b.GetBuildingWnd()->StartCleaningAnim(100);
                                                             // Going back to normal right after the cleaning
                                                             // animation has started must leave no button behind.
                                                             b.GetBuildingWnd()->SetNormal(); },
         {false, false, false, false, false, false}},
        {"broken", [](cBuilding& b, cClient&) { house(b); b.mIsBroken = 1; }, {false, false, false, false, false, true}},
        {"broken at work", [](cBuilding& b, cClient&) { house(b); b.mIsBroken = 1; b.mState = BUILDING_STATE_WORKING; },
         {false, false, false, false, false, false}},
    };
    for (const sButtonCase& c : cases) {
        // Fresh objects for each row, so no flag leaks into the next one.
        cBuilding b;
        cClient client{1, "ClientIcon_Student"};
        c.mSetUp(b, client);
        EXPECT_EQ(Shown(*b.GetBuildingWnd()), c.mShown) << c.mName;
        // The client was declared after the building and goes first, so the link is cut here.
        b.mClientOwner = nullptr;
    }
}

TEST_F(BuildingWndButtons, ButtonsSitAtTheirOffsetsWithTheirSpritesSizes)
{
    house(mBuilding);
    cBuildingWnd& wnd = *mBuilding.GetBuildingWnd();
    wnd.SetPos({300, 200});
    // Both deltas have unequal x and y, and the two differ from each other, so swapped axes or the
    // wrong delta would show in the positions.
    wnd.mBuildIconDelta = {5, 7};
    wnd.mForSaleDelta = {-9, 4};
    // Broken and rent ready are set together with the sign and the bar: GetButton answers for each
    // kind on its own, so several buttons can show at once.
    mBuilding.mIsBroken = 1;
    mBuilding.mIsRentReady = 1;
    wnd.ShowSign(true, false);
    wnd.StartBuildBar(500);
    wnd.RefreshButtons();
    sPoint pos, size;
    ASSERT_TRUE(wnd.GetButton(BUTTON_BUILD_BAR, pos, size));
    // The bar is at the window's position plus the icon delta plus 12 on both axes: (317, 219).
    EXPECT_EQ(pos, (sPoint{300 + 5 + 12, 200 + 7 + 12}));
    EXPECT_EQ(size, SizeOf(GFX_BUILD_BAR_EMPTY));
    ASSERT_TRUE(wnd.GetButton(BUTTON_REPAIR, pos, size));
    const sPoint repair = getBuildingRepairIconDelta(HOUSE);
    EXPECT_EQ(pos, (sPoint{300 + repair.x, 200 + repair.y}));
    EXPECT_EQ(size, SizeOf(GFX_CLOUD_PAD));
    ASSERT_TRUE(wnd.GetButton(BUTTON_CLIENT_WISH, pos, size));
    // The delta places the board's corner; the button is its centre.
    EXPECT_EQ(size, SizeOf(GFX_FOR_SALE));
    // The corner is (300 - 9, 200 + 4) = (291, 204); half the sprite, rounded down, leads from
    // there to the centre.
    EXPECT_EQ(pos, (sPoint{291 + size.x / 2, 204 + size.y / 2}));
    // The rent button stands above the roof; the clouds 20 left and 15 up of it.
    sPoint rent, cloud, cloudSize;
    ASSERT_TRUE(wnd.GetButton(BUTTON_RENT, rent, size));
    const sPoint roof = getBuildingUpgradeIconDelta(HOUSE);
    // Screen y grows downwards. With pos as the centre, y plus half the height is the button's
    // lower edge, and that has to stay above the roof point.
    EXPECT_LT(rent.y + size.y / 2, 200 + roof.y);
    mClient.mWish = ASK_UPGRADE;
    mBuilding.mClientOwner = &mClient;
    ASSERT_TRUE(wnd.GetButton(BUTTON_UPGRADE_WISH, cloud, cloudSize));
    EXPECT_LT(cloud.y + cloudSize.y / 2, 200 + roof.y);
    EXPECT_EQ(cloudSize, SizeOf(GFX_CLOUD_PAD));
    // Kinds just past either end of the range are refused with false.
    EXPECT_FALSE(wnd.GetButton(BUTTONS_MAX, pos, size));
    EXPECT_FALSE(wnd.GetButton(-1, pos, size));
    mBuilding.mClientOwner = nullptr;
}

TEST_F(BuildingWndButtons, HitTestCountsTheQuadTheBodyAndWithSignsTheClouds)
{
    house(mBuilding);
    cBuildingWnd& wnd = *mBuilding.GetBuildingWnd();
    wnd.SetPos({300, 200});
    // Moves the quad's centre to the window's position plus this delta, (300, 240). That is below
    // the body's rectangle, which ends at y = 180, so the quad and the body can be hit separately.
    wnd.mMapDelta = {0, 40};
    wnd.mBoundRect = {260, 100, 340, 180};
    // The two directions slope by half, which makes the diamond wider than it is high: 25 to the
    // side is still inside, 30 down is not.
    cBuildingWnd::SetBoundQuad(sVec2{-1.0f, 0.5f}, sPoint{40, 40}, &wnd, sVec2{1.0f, 0.5f});
    // The quad is a diamond around (300, 240).
    EXPECT_TRUE(wnd.HitTest({300, 240}, false));
    EXPECT_TRUE(wnd.HitTest({325, 240}, false));
    EXPECT_FALSE(wnd.HitTest({300, 270}, false));
    // The body, strictly inside.
    EXPECT_TRUE(wnd.HitTest({300, 150}, false));
    // x = 260 is the rectangle's left edge, and an edge does not count as a hit.
    EXPECT_FALSE(wnd.HitTest({260, 150}, false));
    // A planned building has no body to hit yet, but its footprint still answers.
    mBuilding.mState = BUILDING_STATE_PLANNED;
    EXPECT_FALSE(wnd.HitTest({300, 150}, false));
    EXPECT_TRUE(wnd.HitTest({300, 240}, false));
    mBuilding.mState = BUILDING_STATE_NORMAL;

    mBuilding.mIsBroken = 1;
    sPoint pos, size;
    ASSERT_TRUE(wnd.GetButton(BUTTON_REPAIR, pos, size));
    // One pixel inside the right edge of the repair button, at the height of its centre.
    const sPoint away{pos.x + size.x / 2 - 1, pos.y};
    // The button's place comes from the type's data. If the point falls within the body, the plain
    // test hits it as well and says nothing about signs, so the check runs only outside; the
    // limits mirror the strict comparison of the body.
    if (away.x <= 260 || away.x >= 340 || away.y <= 100 || away.y >= 180) {
        EXPECT_FALSE(wnd.HitTest(away, false));
        EXPECT_TRUE(wnd.HitTest(away, true));
    }
    // Far from the cloud the signs add nothing.
    EXPECT_FALSE(wnd.HitTest({1000, 1000}, true));
    mBuilding.mIsBroken = 0;
    // With the building repaired, a hit with signs is allowed only where there is also one without
    // them.
    EXPECT_FALSE(wnd.HitTest(away, true) && !wnd.HitTest(away, false));
}

TEST_F(BuildingWndButtons, AFootprintWithoutSizeIsReported)
{
    cBuildingWnd wnd;
    cReportCapture capture;
    // One side of zero is enough for the report. The next call has a valid size and no window, so
    // each call breaks exactly one condition and the reports come in call order.
    cBuildingWnd::SetBoundQuad(sVec2{0.0f, 1.0f}, sPoint{0, 10}, &wnd, sVec2{1.0f, 0.0f});
    cBuildingWnd::SetBoundQuad(sVec2{0.0f, 1.0f}, sPoint{10, 10}, nullptr, sVec2{1.0f, 0.0f});
    EXPECT_EQ(capture.Exprs(), (std::vector<std::string>{"size.x != 0 && size.y != 0", "wnd != 0"}));
}

// The rent button: its last frame, the circle's frame by the value tinted on top, the coins.
TEST_F(BuildingWndButtons, TheRentButtonDrawsTheCircleOverItsLastFrame)
{
    house(mBuilding);
    cBuildingWnd& wnd = *mBuilding.GetBuildingWnd();
    mBuilding.mIsRentReady = 1;
    wnd.StartRentCircle(1000);
    const cAnimation* rent = cBuildingWnd::GetGfx(GFX_RENT);
    ASSERT_NE(rent, nullptr);
    ASSERT_GE(rent->mFrames, 8);
    {
        // The block ends this recorder before the next one is made for the second drawing.
        cDrawRecorder rec;
        wnd.DrawButton(BUTTON_RENT, {100, 100});
        ASSERT_EQ(rec.Sprites().size(), 2u); // the button and the coins: the circle is at 0
    }
    // 20 steps of 25 ms make 500 of the circle's 1000 ms, so its value is 0.5.
    for (int t = 0; t < 500; t += 25)
        wnd.Update(25);
    cDrawRecorder rec;
    wnd.DrawButton(BUTTON_RENT, {100, 100});
    ASSERT_EQ(rec.Sprites().size(), 3u);
    EXPECT_EQ(rec.Sprites()[0].mSprite, rent->Sprite());
    // The button and the circle come from the same sprite, so the sprite alone cannot tell them
    // apart; the tint checked below does.
    EXPECT_EQ(rec.Sprites()[1].mSprite, rent->Sprite());
    EXPECT_EQ(rec.Sprites()[2].mSprite, cBuildingWnd::GetGfx(GFX_RENT_MONEY)->Sprite());
    // At 0.5 the circle has the medium colour.
    const sColor medium = cBuildingWnd::mRentCircleColors[1];
    // The mask drops the top byte and compares only the colour, with red in bits 16 to 23, green
    // in 8 to 15 and blue in 0 to 7.
    EXPECT_EQ(rec.Sprites()[1].mColor & 0x00FFFFFFu,
              uint32_t(medium.mRed) << 16 | uint32_t(medium.mGreen) << 8 | medium.mBlue);
}

} // namespace

// The window's pictures: the set-up calls and their reports, the extra parts' limit, copying from
// another window, moving with every child, the gate the providers play, and the factory's single
// report of a registry without the litter picture.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "buildings/buildfactory_test.h"
#include "buildings/buildingwnd.h"
#include "engine/gfx/display.h"
#include "framework/animationmanager.h"
#include "map/car_fixtures.h"
#include "support/report_capture.h"

namespace {

sPoint plus(const sPoint& a, const sPoint& b) { return {a.x + b.x, a.y + b.y}; }

class BuildingWndGfx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The display is shared by the process. It is opened only if nobody has done so, and
        // TearDown closes it only in that case, so a display opened elsewhere stays open.
        mOwned = grGetScreen() == nullptr;
        if (mOwned)
            grInit(1024, 768, 32, 0);
        // The two sprites have different sizes, so a frame's size alone shows which picture it was
        // given.
        mA = makeTestSprite(40, 30);
        mB = makeTestSprite(16, 8);
        // The animations only borrow the sprites; the unique pointers keep the ownership.
        mAnimA = testAnim(mA.get());
        mAnimB = testAnim(mB.get());
    }
    void TearDown() override
    {
        if (mOwned)
            grDone();
    }
    // A window at a place with every picture, two extra parts and two parked cars.
    void Dress(cBuildingWnd& wnd, const sPoint& pos)
    {
        // The position comes first, since the children are placed from it. The ground, demolish
        // and gate calls take offsets from the window, while AddAnimGfx and the car's SetPos take
        // world points, hence plus(pos, ...).
        wnd.SetPos(pos);
        wnd.InitGround();
        wnd.SetGroundAnims({3, 4}, &mAnimA, &mAnimB, nullptr);
        wnd.SetDemolishAnims(&mAnimA, nullptr, {0, -32}, {});
        wnd.SetNormalAnim(&mAnimA, &mAnimB, nullptr, {}, &mAnimB);
        wnd.SetGateAnim(&mAnimB, {10, 20});
        wnd.AddAnimGfx(&mAnimB, plus(pos, {5, 6}), {1, 2});
        wnd.AddAnimGfx(&mAnimA, plus(pos, {7, 8}), {});
        wnd.CreateAnimArray(2, &mAnimB);
        // Only the second car is moved; the first stays at the window's own position, which the
        // moving test relies on.
        wnd.GetParkedCar(1)->SetPos(plus(pos, {30, 40}));
        wnd.mBoundRect = {pos.x, pos.y, pos.x + 10, pos.y + 10};
    }

    // Declared before the animations that point at them, so they are destroyed after them.
    std::unique_ptr<CSpriteExt> mA, mB;
    cAnimation mAnimA, mAnimB;
    bool mOwned = false;
};

TEST_F(BuildingWndGfx, TheConstructorKeepsTheTwoSignDeltasAndTheSettersTakeFrameSizes)
{
    cBuildingWnd wnd({64, 32}, {48, 24});
    EXPECT_EQ(wnd.mFaceDelta, (sPoint{64, 32}));
    EXPECT_EQ(wnd.mForSaleDelta, (sPoint{48, 24}));
    Dress(wnd, {100, 200});
    // The offset (3, 4) is added to the window's (100, 200).
    EXPECT_EQ(wnd.mFrame.mPos, (sPoint{103, 204}));
    EXPECT_EQ(wnd.mFrame.mSize, (sPoint{40, 30}));
    EXPECT_EQ(wnd.mPlace.mSize, (sPoint{16, 8}));
    // A picture passed as null leaves its part uninitialised; the lower demolish picture below
    // behaves the same way.
    EXPECT_FALSE(isAnimInited(&wnd.mGrid.mAnim));
    // The offset may be negative: 200 - 32 = 168.
    EXPECT_EQ(wnd.mDemolishUp.mPos, (sPoint{100, 168}));
    EXPECT_FALSE(isAnimInited(&wnd.mDemolishDown.mAnim));
    EXPECT_EQ(wnd.mGateAnim.mPos, (sPoint{110, 220}));
    EXPECT_EQ(wnd.mBottom.mBottom.Sprite(), mB.get());
    EXPECT_EQ(wnd.GetAnimGfx(0)->mOrigin, (sPoint{1, 2}));
    // Copies only: the test's sprites stay the test's.
    EXPECT_TRUE(wnd.mNormal.mAnim.mSpriteNotOwned);
}

TEST_F(BuildingWndGfx, AMissingNormalPictureAndAThirdExtraPartAreReported)
{
    cBuildingWnd wnd;
    cReportCapture rc;
    wnd.SetNormalAnim(nullptr, &mAnimB, nullptr, {}, nullptr);
    EXPECT_FALSE(isAnimInited(&wnd.mNormal.mAnim));
    wnd.AddAnimGfx(&mAnimA, {}, {});
    wnd.AddAnimGfx(&mAnimA, {}, {});
    // The list is full after two parts. The third is reported and dropped, and the second still
    // shows picture A, so nothing was overwritten.
    wnd.AddAnimGfx(&mAnimB, {}, {});
    EXPECT_EQ(wnd.GetAnimGfxAmount(), ANIM_GFX_MAX);
    EXPECT_EQ(wnd.GetAnimGfx(1)->mAnim.Sprite(), mA.get());
    // An index past the amount returns null and adds the last of the three reports.
    EXPECT_EQ(wnd.GetAnimGfx(2), nullptr);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"normal != 0", "mAnimGfxAmount != ANIM_GFX_MAX",
                                                    "index < mAnimGfxAmount"}));
}

TEST_F(BuildingWndGfx, MovingTheWindowMovesEveryChildWithIt)
{
    cBuildingWnd wnd;
    Dress(wnd, {100, 200});
    // A shift of (+50, -10), which each child has to follow: the frame goes from (103, 204) to
    // (153, 194), and the bounding box moves with all four sides.
    wnd.SetPos({150, 190});
    EXPECT_EQ(wnd.mFrame.mPos, (sPoint{153, 194}));
    EXPECT_EQ(wnd.mPlace.mPos, (sPoint{150, 190}));
    EXPECT_EQ(wnd.mGateAnim.mPos, (sPoint{160, 210}));
    EXPECT_EQ(wnd.mDemolishUp.mPos, (sPoint{150, 158}));
    EXPECT_EQ(wnd.mBottom.mPos, (sPoint{150, 190}));
    EXPECT_EQ(wnd.GetAnimGfx(0)->mPos, (sPoint{155, 196}));
    EXPECT_EQ(wnd.GetAnimGfx(1)->mPos, (sPoint{157, 198}));
    EXPECT_EQ(wnd.GetParkedCar(0)->mPos, (sPoint{150, 190}));
    EXPECT_EQ(wnd.GetParkedCar(1)->mPos, (sPoint{180, 230}));
    EXPECT_EQ(wnd.mBoundRect, (sBoundRect{150, 190, 160, 200}));
}

TEST_F(BuildingWndGfx, CopyingReplacesTheOwnPartsAndKeepsThePlace)
{
    cBuildingWnd source;
    Dress(source, {100, 200});
    source.mBuildDelta = {1, 12};
    source.mOrderIconDelta = {80, -8};
    cBuildingWnd wnd;
    Dress(wnd, {0, 0});
    // Five cars against the source's two: a count of 2 after the copy proves that the old ones
    // were replaced and not added to.
    wnd.CreateAnimArray(5, &mAnimA);
    wnd.SetPos({500, 500});
    // Parts keep their offset from the window, not their world point. The source stands at (100,
    // 200) and this window at (500, 500), so the second car goes from (130, 240) to (530, 540).
    wnd.CopyGfxFrom(source);
    EXPECT_EQ(wnd.mPos, (sPoint{500, 500}));
    EXPECT_EQ(wnd.mBuildDelta, (sPoint{1, 12}));
    EXPECT_EQ(wnd.mOrderIconDelta, (sPoint{80, -8}));
    EXPECT_EQ(wnd.mFrame.mPos, (sPoint{503, 504}));
    EXPECT_EQ(wnd.mGateAnim.mPos, (sPoint{510, 520}));
    EXPECT_EQ(wnd.mNormal.mAnim.Sprite(), mA.get());
    EXPECT_EQ(wnd.mBoundRect, (sBoundRect{500, 500, 510, 510}));
    ASSERT_EQ(wnd.GetAnimGfxAmount(), 2);
    EXPECT_EQ(wnd.GetAnimGfx(0)->mPos, (sPoint{505, 506}));
    ASSERT_EQ(wnd.GetParkedCarObjects(), 2);
    EXPECT_EQ(wnd.GetParkedCar(1)->mPos, (sPoint{530, 540}));
    // The copies are the window's own: the source's parts outlive them and the other way round.
    EXPECT_NE(wnd.GetAnimGfx(0), source.GetAnimGfx(0));
    // A repeated copy must not pile up parts: two extra parts again, not four.
    wnd.CopyGfxFrom(source);
    EXPECT_EQ(wnd.GetAnimGfxAmount(), 2);
    {
        cReportCapture rc;
        // A copy onto itself would discard the parts it is about to read. It is reported and
        // refused, and the parts are still there afterwards.
        wnd.CopyGfxFrom(wnd);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"&other != this"}));
    }
    EXPECT_EQ(wnd.GetAnimGfxAmount(), 2);
}

TEST_F(BuildingWndGfx, TheGateOpensForwardAndClosesBackwardOverThePeriod)
{
    cBuildingWnd wnd;
    Dress(wnd, {0, 0});
    mAnimB.mTimeTotal = 100;
    // The window holds its own animation, so the gate is set again to take over the changed time.
    // 100 differs from the 1000 played below, which shows that the period replaces the picture's
    // own time.
    wnd.SetGateAnim(&mAnimB, {10, 20});
    EXPECT_TRUE(wnd.mGateAnim.mAnim.mFinished) << "a gate stands closed until it is played";
    wnd.PlayGateAnim(true, 1000);
    const cAnimation& gate = wnd.mGateAnim.mAnim;
    EXPECT_FALSE(gate.Has(ANIM_REVERSE));
    EXPECT_FALSE(gate.Has(ANIM_LOOP));
    EXPECT_EQ(gate.mTimeTotal, 1000);
    EXPECT_EQ(gate.mTime, 0);
    EXPECT_FALSE(gate.mFinished);
    wnd.SetNormal();
    // 40 steps of 25 ms fill the period exactly, so the gate has to be finished.
    for (int t = 0; t < 1000; t += 25)
        wnd.Update(25);
    EXPECT_TRUE(gate.mFinished);
    wnd.PlayGateAnim(false, 1000);
    EXPECT_TRUE(gate.Has(ANIM_REVERSE));
    // Closing starts one step before the end and runs towards 0: 975, then 475 after 500 ms.
    EXPECT_EQ(gate.mTime, 1000 - ANIM_STEP_MS);
    wnd.Update(500);
    EXPECT_EQ(gate.mTime, 475);

    cBuildingWnd bare;
    cReportCapture rc;
    // A window without a gate picture reports the call and still has no gate.
    bare.PlayGateAnim(true, 1000);
    EXPECT_FALSE(bare.HasGate());
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"isAnimInited( mGateAnim.mAnim )"}));
}

TEST_F(BuildingWndGfx, BackToGroundTheParkedCarsGo)
{
    cBuildingWnd wnd;
    Dress(wnd, {0, 0});
    wnd.ResetToGround();
    EXPECT_EQ(wnd.GetParkedCarObjects(), 0);
    // Only the cars are dropped; the extra parts survive the reset.
    EXPECT_EQ(wnd.GetAnimGfxAmount(), 2);
    EXPECT_EQ(wnd.GetState(), WND_STATE_GROUND);
}

TEST(BuildFactoryGround, ARegistryWithoutTheLitterPictureIsReportedOnceAndLeavesNoPicture)
{
    auto factory = loadBuildingFixture();
    const std::string table = makeTempDir("bfgarbage") + "/animations.csv";
    // The registry holds the frame, the place and the grid of ground 0, so the litter picture is
    // the only one to be missed.
    std::ofstream(table) << "ID;TIME;FRAMES\nFrame0;100;1\nPlace0;100;1\nGrid0;100;1\n";
    getAnimationManager().LoadAnimations(table.c_str());
    {
        cBoxCapture boxes;
        // The caller owns the returned window. Two windows are made from one factory, and the
        // single text expected below shows that the second one stays silent.
        std::unique_ptr<cBuildingWnd> a(factory->InitGroundWnd(0, {0, 0}));
        std::unique_ptr<cBuildingWnd> b(factory->InitGroundWnd(0, {10, 10}));
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Animation \"Ground_Garbage\" not found"}));
        EXPECT_EQ(a->mGarbageAnim.mSprite, nullptr);
        EXPECT_EQ(b->mGarbageAnim.mSprite, nullptr);
    }
    // Runs after the block has destroyed both windows, so none of them is left with pictures from
    // a freed registry.
    freeAnimations();
}

} // namespace

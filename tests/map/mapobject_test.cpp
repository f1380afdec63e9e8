// The base of map objects and the animated kind: placement, drawing with the overlay, updates and
// the sprites its destructor gives back.

#include "map/car_fixtures.h"

#include "engine/gfx/display.h"
#include "support/draw_recorder.h"

#include <gtest/gtest.h>

namespace {

// Overrides Draw and nothing else, so the test sees the defaults and the Update of the base
// itself.
class cPlainObject : public cMapObject {
public:
    void Draw(const sPoint&) override {}
};

class MapObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen is global and may already exist; only a test that opened it closes it again
        // in TearDown.
        mOwned = grGetScreen() == nullptr;
        if (mOwned)
            grInit(1024, 768, 32, 0);
        mMain = makeTestSprite(20, 10);
        mOver = makeTestSprite(8, 6);
    }
    void TearDown() override
    {
        if (mOwned)
            grDone();
    }
    // Looping over 4 frames of 100 ms.
    static void Loop(cAnimation& anim)
    {
        anim.mTimeTotal = 400;
        anim.mFrames = 4;
        anim.Set(ANIM_LOOP, true);
        anim.mFinished = false;
    }

    std::unique_ptr<CSpriteExt> mMain, mOver;
    bool mOwned = false;
};

TEST_F(MapObject, StartsZeroedAndTakesItsPosition)
{
    cPlainObject o;
    EXPECT_EQ(o.mPos, (sPoint{}));
    EXPECT_EQ(o.mSize, (sPoint{}));
    EXPECT_EQ(o.mOrigin, (sPoint{}));
    EXPECT_EQ(o.mLayer, 0u);
    o.SetPos({12, -7});
    EXPECT_EQ(o.mPos, (sPoint{12, -7}));
    EXPECT_EQ(o.Update(25), 0);
}

TEST_F(MapObject, AnimObjectDrawsItsOverlayOnlyWithASprite)
{
    cMapAnimObject o;
    o.mAnim = testAnim(mMain.get());
    o.mOverlayOffset = {5, -3};
    {
        // The block ends this recorder before the second one starts, so each sees one Draw call
        // only.
        cDrawRecorder rec;
        o.Draw({100, 50});
        ASSERT_EQ(rec.Sprites().size(), 1u);
        EXPECT_EQ(rec.Sprites()[0].mSprite, mMain.get());
        // The given point is the sprite's centre: half of 20x10 is taken off, giving (90, 45).
        EXPECT_EQ((sPoint{rec.Sprites()[0].mX, rec.Sprites()[0].mY}), (sPoint{100 - 10, 50 - 5}));
        EXPECT_EQ(rec.Sprites()[0].mW, 20);
    }
    o.mOverlay = testAnim(mOver.get());
    cDrawRecorder rec;
    o.Draw({100, 50});
    ASSERT_EQ(rec.Sprites().size(), 2u);
    EXPECT_EQ(rec.Sprites()[1].mSprite, mOver.get());
    // The offset moves the overlay's centre to (105, 47); half of its own 8x6 is then taken off,
    // giving (101, 44).
    EXPECT_EQ((sPoint{rec.Sprites()[1].mX, rec.Sprites()[1].mY}), (sPoint{105 - 4, 47 - 3}));
}

TEST_F(MapObject, AnimObjectUpdateAdvancesBothAnimations)
{
    cMapAnimObject o;
    Loop(o.mAnim);
    Loop(o.mOverlay);
    EXPECT_EQ(o.Update(25), 0);
    EXPECT_EQ(o.Update(50), 0);
    // 25 + 50 = 75 stays inside the first frame of 100 ms, so no wrap of the loop blurs the sum.
    EXPECT_EQ(o.mAnim.mTime, 75);
    EXPECT_EQ(o.mOverlay.mTime, 75);
}

TEST_F(MapObject, DestructorReleasesOnlyTheSpritesItOwns)
{
    // two references each: the owner's release drops one
    mMain->mRef = 5;
    mOver->mRef = 5;
    {
        cMapAnimObject o;
        o.mAnim.mTimeTotal = 100;
        o.mAnim.mFrames = 1;
        setAnimSprite(&o.mAnim, mMain.get()); // owned
        o.mOverlay = testAnim(mOver.get());   // shared
    }
    // The object died at the brace above. One release lowers mRef by two, from 5 to 3, while the
    // shared overlay sprite keeps its 5.
    EXPECT_EQ(mMain->mRef, 3);
    EXPECT_EQ(mOver->mRef, 5);
}

} // namespace

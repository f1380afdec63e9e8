// Animation records: copy semantics, playback, drawing of frame rows, and shared sprites that
// outlive their owner's release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_test_support.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/spriteregistry.h"
#include "framework/animation.h"
#include "support/report_capture.h"

namespace {

// ---- playback ----

struct sUpdateCase {
    const char* mName;
    uint8_t mFlags;
    bool mReset;            // resetAnim before the steps (else a fresh play from 0)
    std::vector<int> mSteps;
    int mTime;
    bool mFinished;
};

TEST(AnimationUpdate, EndsLoopsAndReversesAsTheFlagsSay)
{
    // A frame lasts 1000 / 4 = 250 ms, so a forward play ends at 750, the start of its last frame.
    // Looping drops the overshoot: 900 + 150 passes 1000 and gives 0, not 50, and the last step
    // then gives 30. A reset puts a reversed play at 1000 - 25 = 975, but when it runs down to
    // zero it goes to 1000, both at its end and when it loops.
    const std::vector<sUpdateCase> cases = {
        {"forward stops on its last frame", 0, false, {1000}, 750, true},
        {"forward overshoot stops there too", 0, false, {600, 600}, 750, true},
        {"forward in the middle", 0, false, {400}, 400, false},
        {"looping restarts at 0", ANIM_LOOP, false, {1000}, 0, false},
        {"looping goes on from 0", ANIM_LOOP, false, {900, 150, 30}, 30, false},
        {"reversed starts one step before the end", ANIM_REVERSE, true, {}, 975, false},
        {"reversed stops at the total", ANIM_REVERSE, true, {975}, 1000, true},
        {"reversed below zero stops at the total", ANIM_REVERSE, true, {2000}, 1000, true},
        {"reversed looping restarts at the total", ANIM_REVERSE | ANIM_LOOP, true, {975}, 1000, false},
    };
    for (const sUpdateCase& c : cases) {
        cAnimation a;
        a.mTimeTotal = 1000;
        a.mFrames = 4;
        // Replaces all flags, including the ANIM_CENTERED that a fresh record has.
        a.mFlags = c.mFlags;
        if (c.mReset)
            resetAnim(&a);
        else
            a.mFinished = false;
        for (int dt : c.mSteps)
            updateAnim(&a, dt);
        EXPECT_EQ(a.mTime, c.mTime) << c.mName;
        EXPECT_EQ(a.mFinished, c.mFinished) << c.mName;
    }
}

TEST(AnimationUpdate, AFinishedPlayStaysWhereItIs)
{
    cAnimation a; // finished by default
    a.mTimeTotal = 1000;
    a.mFrames = 4;
    a.mTime = 100;
    updateAnim(&a, 500);
    EXPECT_EQ(a.mTime, 100);
    // Only the reset starts the play again, and it drops the old position of 100.
    resetAnim(&a);
    EXPECT_EQ(a.mTime, 0);
    EXPECT_FALSE(a.mFinished);
}

TEST(AnimationChecks, ZeroFramesAndHighAlphaAreReported)
{
    cAnimation a;
    a.mTimeTotal = 1000;
    cReportCapture rc;
    // With zero frames the frame time is reported and returned as 0 instead of being divided.
    EXPECT_EQ(getAnimFrameTime(&a), 0);
    a.SetAlpha(256);
    EXPECT_EQ(a.mAlpha, 256); // stored all the same
    // Unlike the alpha above, a time of zero is refused after the report, and the old total stays.
    setAnimTime(&a, 0);
    EXPECT_EQ(a.mTimeTotal, 1000);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"mFrames > 0", "alpha < 256", "ms > 0"}));
}

TEST(AnimationChecks, ANumberedFrameOfZeroFramesIsReportedNotDividedBy)
{
    cAnimation a;
    a.mTimeTotal = 1000;
    cReportCapture rc;
    // Frame 2 would start at twice the frame time, which takes a division by the frame count. The
    // record has no sprite either, and that adds no report of its own.
    drawAnimFrame({0, 0}, {1.0f, 1.0f}, &a, 2);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"mFrames > 0"});
}

TEST(AnimationDefaults, FreshRecordIsCentredFinishedAndShares)
{
    cAnimation a;
    EXPECT_EQ(a.mFlags, ANIM_CENTERED);
    EXPECT_EQ(a.mStyle, 0x1E010201u);
    EXPECT_EQ(a.mColor, 0x00FFFFFFu);
    EXPECT_EQ(a.mAlpha, 255);
    EXPECT_FLOAT_EQ(a.mRate, 1.0f);
    EXPECT_TRUE(a.mSpriteNotOwned);
    EXPECT_TRUE(a.mFinished);
    EXPECT_FALSE(isAnimInited(&a));
}

// ---- sprites ----

class cAnimSpriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        mDir = makeTempDir("anim");
        mStrip = mDir + "/strip.tga";
        writeStrip(mStrip, 8, 4, {kRed, kGreen, kBlue, kWhite});
    }
    // An owning record over the strip: 1000 ms, 4 frames.
    void MakeOwner(cAnimation& a)
    {
        // Time and frame count come before the sprite, because setAnimSprite uses them to map the
        // milliseconds to the frame rows.
        a.mTimeTotal = 1000;
        a.mFrames = 4;
        setAnimSprite(&a, grLoadSprite(mStrip.c_str()));
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(a.mSprite, nullptr);
    }
    // Looks the sprite up by its file, so a test can check for a release without touching a
    // pointer that may be freed. Null means that it is not registered.
    CSpriteExt* Registered() const { return grSpriteRegistry().Find(mStrip.c_str()); }

    std::string mDir, mStrip;
    // Its constructor clears only the top left 400 x 400 pixels, so the tests draw and read inside
    // that area.
    cScreen mScreen;
};

TEST_F(cAnimSpriteTest, SetAnimSpriteOwnsAndMapsMillisecondsToFrameRows)
{
    cAnimation a;
    MakeOwner(a);
    EXPECT_FALSE(a.mSpriteNotOwned);
    EXPECT_EQ(a.mStyle, ANIM_STYLE_ALPHA);
    // The sprite counts one frame per millisecond, and these 1000 frames share 4 rows of 250 each.
    EXPECT_EQ(grSpriteGetFrames(a.mSprite), 1000);
    EXPECT_EQ(a.mSprite->mFrameRows, 4);
    // The height of one frame, not the 16 rows of the whole strip.
    EXPECT_EQ(a.mSprite->mHeight, 4);
    setAnimAdditive(&a, true);
    EXPECT_EQ(a.mStyle, ANIM_STYLE_ADDITIVE);
    releaseAnimSprite(&a);
    EXPECT_EQ(Registered(), nullptr);
    EXPECT_FALSE(isAnimInited(&a));
}

TEST_F(cAnimSpriteTest, CopiesShareAndNeverReleaseTheSprite)
{
    cAnimation owner;
    MakeOwner(owner);
    // The lowest bit of mRef is masked off here and in the comparison below, so only the rest of
    // the value has to match.
    const int32_t refs = owner.mSprite->mRef & ~1;
    {
        cAnimation constructed(owner); // the copy constructor shares like assignment
        cAnimation assigned;
        assigned = owner;
        EXPECT_TRUE(constructed.mSpriteNotOwned);
        EXPECT_TRUE(assigned.mSpriteNotOwned);
        EXPECT_EQ(constructed.mSprite, owner.mSprite);
        // On a sharing copy this lets go of the copy only; the owner's count must not drop.
        releaseAnimSprite(&constructed);
        releaseAnimSprite(&assigned);
        EXPECT_EQ(owner.mSprite->mRef & ~1, refs);
    }
    // The copies have been destroyed by now as well, and the sprite is still registered until its
    // owner releases it.
    ASSERT_NE(Registered(), nullptr);
    releaseAnimSprite(&owner);
    EXPECT_EQ(Registered(), nullptr);
}

TEST_F(cAnimSpriteTest, SelfAssignmentIsReportedAndChangesNothing)
{
    cAnimation owner;
    MakeOwner(owner);
    cAnimation& same = owner;
    {
        cReportCapture rc;
        owner = same;
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"SELF ASSIGN!\""});
    }
    // Run as an ordinary copy, the assignment would mark the owner as sharing, and its release
    // would then leave the sprite loaded.
    EXPECT_FALSE(owner.mSpriteNotOwned);
    releaseAnimSprite(&owner);
}

TEST_F(cAnimSpriteTest, CopySetAnimTimeChangesItsRateOnly)
{
    cAnimation owner;
    MakeOwner(owner);
    cAnimation copy = owner;
    setAnimTime(&copy, 500);
    // The sprite is shared, so the copy cannot remap it and keeps the difference as a factor: 1000
    // / 500 = 2.
    EXPECT_FLOAT_EQ(copy.mRate, 2.0f);
    EXPECT_EQ(copy.mTimeTotal, 500);
    EXPECT_EQ(owner.mTimeTotal, 1000);
    EXPECT_FLOAT_EQ(owner.mRate, 1.0f);
    EXPECT_EQ(grSpriteGetFrames(owner.mSprite), 1000);
    // the owner changes the sprite itself, keeping its frame rows
    setAnimTime(&owner, 2000);
    EXPECT_EQ(grSpriteGetFrames(owner.mSprite), 2000);
    EXPECT_EQ(owner.mSprite->mFrameRows, 4);
    releaseAnimSprite(&owner);
}

TEST_F(cAnimSpriteTest, DrawAnimPicksTheFrameRowOfThePlayPosition)
{
    cAnimation a;
    MakeOwner(a);
    // Without centring, the given point is the top left corner, so the 8 x 4 frame covers 100..107
    // by 100..103. The checks below read both end corners and the first pixel beyond each edge.
    a.Set(ANIM_CENTERED, false);
    const struct {
        int mTime;
        sRgb mColour;
    } cases[] = {{0, kRed}, {249, kRed}, {250, kGreen}, {499, kGreen}, {500, kBlue}, {750, kWhite}, {999, kWhite}};
    for (const auto& c : cases) {
        mScreen.Clear();
        a.mTime = c.mTime;
        drawAnim({100, 100}, {1.0f, 1.0f}, &a);
        EXPECT_EQ(mScreen.At(100, 100), rgb565(c.mColour)) << c.mTime;
        EXPECT_EQ(mScreen.At(107, 103), rgb565(c.mColour)) << c.mTime;
        EXPECT_EQ(mScreen.At(108, 100), cScreen::kBackground) << c.mTime;
        EXPECT_EQ(mScreen.At(100, 104), cScreen::kBackground) << c.mTime;
    }
    // a copy at twice the rate reaches frame 2 at 250 ms
    cAnimation fast = a;
    setAnimTime(&fast, 500);
    // 250 ms at rate 2 is position 500 in the sprite, the first millisecond of the blue row.
    fast.mTime = 250;
    mScreen.Clear();
    drawAnim({100, 100}, {1.0f, 1.0f}, &fast);
    EXPECT_EQ(mScreen.At(100, 100), rgb565(kBlue));
    releaseAnimSprite(&a);
}

TEST_F(cAnimSpriteTest, DrawAnimCentresScalesAndDrawsNumberedFrames)
{
    cAnimation a;
    MakeOwner(a);
    mScreen.Clear();
    drawAnimFrame({200, 200}, {2.0f, 2.0f}, &a, 3); // 16 x 8 centred: 192..207, 196..203
    EXPECT_EQ(mScreen.At(192, 196), rgb565(kWhite));
    EXPECT_EQ(mScreen.At(207, 203), rgb565(kWhite));
    EXPECT_EQ(mScreen.At(191, 196), cScreen::kBackground);
    EXPECT_EQ(mScreen.At(192, 195), cScreen::kBackground);
    EXPECT_EQ(mScreen.At(208, 203), cScreen::kBackground);
    EXPECT_EQ(mScreen.At(207, 204), cScreen::kBackground);
    // The scaled frame is 16 x 8, so its corner is at 200 - 8 = 192 and 200 - 4 = 196, the same
    // pixel that was drawn first.
    EXPECT_EQ(a.GetFramePos({2.0f, 2.0f}, {200, 200}), (sPoint{192, 196}));
    mScreen.Clear();
    drawAnimFrame({200, 200}, {1.0f, 1.0f}, &a, 1);
    // Unscaled, the corner moves to 200 - 4 = 196 and 200 - 2 = 198.
    EXPECT_EQ(mScreen.At(196, 198), rgb565(kGreen));
    releaseAnimSprite(&a);
}

TEST_F(cAnimSpriteTest, ACopyHeldPastTheReleaseDrawsNothingAndReportsOnce)
{
    cAnimation owner;
    MakeOwner(owner);
    cAnimation copy = owner;
    copy.Set(ANIM_CENTERED, false);
    CSprite* old = owner.mSprite;
    releaseAnimSprite(&owner);
    ASSERT_EQ(Registered(), nullptr);
    // a new sprite may take the freed slot and even the freed address
    const std::string other = mDir + "/other.tga";
    writeStrip(other, 8, 4, {kYellow, kYellow, kYellow, kYellow});
    CSprite* reused = grLoadSprite(other.c_str());
    // The copy still holds its old pointer, but Sprite() must give null even if the new sprite has
    // taken over that slot or address.
    EXPECT_EQ(copy.Sprite(), nullptr);
    mScreen.Clear();
    {
        cReportCapture rc;
        drawAnim({100, 100}, {1.0f, 1.0f}, &copy);
        drawAnim({100, 100}, {1.0f, 1.0f}, &copy);
        // Two draws give one report, so a copy drawn in every frame does not flood the output.
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"SPRITE RELEASED!\""});
    }
    // Yellow here would mean that the stale copy had drawn the new sprite.
    EXPECT_EQ(mScreen.At(100, 100), cScreen::kBackground);
    EXPECT_FALSE(isAnimInited(&copy));
    (void)old;
    // No animation record owns this sprite, so the test releases it itself.
    grReleaseSprite(reused);
}

// ---- handles of the sprite registry ----

TEST(SpriteHandle, ResolvesOnlyWhileItsObjectIsRegistered)
{
    cSpriteRegistry registry(2);
    CSpriteExt a, b;
    registry.Add(&a);
    const sSpriteHandle ha = registry.Handle(&a);
    EXPECT_FALSE(ha.IsNull());
    EXPECT_EQ(registry.Resolve(ha), &a);
    registry.Remove(&a);
    EXPECT_EQ(registry.Resolve(ha), nullptr);
    registry.Add(&b); // takes a's slot
    const sSpriteHandle hb = registry.Handle(&b);
    EXPECT_EQ(hb.mSlot, ha.mSlot);
    // The slot number is the same, so the slot alone cannot decide. The old handle must give null
    // and not the new occupant b.
    EXPECT_EQ(registry.Resolve(ha), nullptr);
    EXPECT_EQ(registry.Resolve(hb), &b);
    registry.Remove(&b);
    registry.Add(&a); // the same object again is a new registration
    // A handle stands for one registration, not for an address, so it stays dead even when its
    // object returns.
    EXPECT_EQ(registry.Resolve(ha), nullptr);
    EXPECT_TRUE(registry.Handle(nullptr).IsNull());
    CSpriteExt stranger;
    EXPECT_TRUE(registry.Handle(&stranger).IsNull());
    registry.Free();
    // After Free the object counts as unregistered: Handle gives a null handle, which resolves to
    // null.
    EXPECT_EQ(registry.Resolve(registry.Handle(&a)), nullptr);
}

} // namespace

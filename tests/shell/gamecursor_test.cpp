// The software cursor's looks, its scroll-arrow choice and the cursor drag's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/cursordrag.h"
#include "engine/gfx/sprite.h"
#include "shell/gamecursor.h"
#include "shell/shell_env.h"
#include "support/report_capture.h"

namespace {

// Checks the cursor code from pure choices to live state. Table-driven cases feed scroll
// directions to the arrow choice, and a hand-built cursor with local sprites to the blit
// calculation, so neither needs the global cursor. The fixture tests then create that global
// cursor, move, hide and animate it, and destroy it again. The drag tests work on local drag
// objects and compare the checks that fire with an exact list of captured expressions.
TEST(cScrollCursorKind, FollowsTheLongerAllowedAxis)
{
    struct sCase {
        int mDx, mDy;
        bool mX, mY;
        int mKind;
    };
    // The axes are not treated alike. With only y allowed, y decides even when it is shorter, so
    // (9, 1) gives DOWN, and a dy of 0 counts as up, so (5, 0) gives UP. With only x allowed, x
    // must also be the longer axis. When both are allowed a tie goes to y, so (7, 7) gives DOWN.
    const sCase cases[] = {
        {0, 0, true, true, CURSOR_NORMAL},   {5, 5, false, false, CURSOR_NORMAL},
        {5, -7, true, true, CURSOR_UP},      {-7, 5, true, true, CURSOR_LEFT},
        {7, 7, true, true, CURSOR_DOWN},     {5, 0, false, true, CURSOR_UP},
        {9, 1, true, true, CURSOR_RIGHT},    {9, 1, false, true, CURSOR_DOWN},
        {9, -1, true, false, CURSOR_RIGHT},  {-9, 1, true, false, CURSOR_LEFT},
        // Only x allowed but y the longer axis: no arrow.
        {1, 9, true, false, CURSOR_NORMAL},  {0, -3, true, false, CURSOR_NORMAL},
        {0, 4, false, true, CURSOR_DOWN},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(GetScrollCursorKind(c.mDx, c.mDy, c.mX, c.mY), c.mKind)
            << c.mDx << "," << c.mDy << " x " << c.mX << " y " << c.mY;
}

TEST(cGameCursorLooks, EachKindDrawsItsSpriteAroundTheHotSpot)
{
    CSprite normal, right, up, magnifier;
    normal.mWidth = 32;
    normal.mHeight = 32;
    right.mWidth = 40;
    right.mHeight = 24;
    up.mWidth = 24;
    up.mHeight = 40;
    magnifier.mWidth = 50;
    magnifier.mHeight = 50;
    sGameCursor c;
    c.mNormal = &normal;
    c.mArrowRight = &right;
    c.mArrowUp = &up;
    c.mMagnifierSprite = &magnifier;
    c.mX = 500;
    c.mY = 300;
    c.mTime = 612.6f;
    struct sCase {
        int mKind;
        bool mArrows, mMagnifier;
        CSprite* mSprite;
        int mX, mY, mW, mH;
    };
    // Two arrow sprites serve four directions, a negative size marking the flipped ones. RIGHT
    // starts at 500 - 40 = 460 so that its right edge meets the hot spot; DOWN reuses the up
    // sprite from 300 - 40 = 260 with both sizes negative. The magnifier wins over the arrow kind,
    // but only while arrows are on.
    const sCase cases[] = {
        {CURSOR_NORMAL, true, false, &normal, 500, 300, 32, 32},
        {CURSOR_UP, true, false, &up, 500, 300, 24, 40},
        {CURSOR_RIGHT, true, false, &right, 460, 300, 40, 24},
        {CURSOR_LEFT, true, false, &right, 500, 300, -40, 24},
        {CURSOR_DOWN, true, false, &up, 500, 260, -24, -40},
        {CURSOR_DOWN, false, false, &normal, 500, 300, 32, 32},
        {CURSOR_RIGHT, true, true, &magnifier, 500, 300, 50, 50},
        {CURSOR_RIGHT, false, true, &normal, 500, 300, 32, 32},
    };
    for (const sCase& k : cases) {
        c.mKind = k.mKind;
        c.mArrowsOn = k.mArrows;
        c.mMagnifier = k.mMagnifier;
        const sCursorBlit b = gameCursorBlit(c);
        EXPECT_EQ(b.mSprite, k.mSprite) << k.mKind;
        EXPECT_EQ(b.mX, k.mX) << k.mKind;
        EXPECT_EQ(b.mY, k.mY) << k.mKind;
        EXPECT_EQ(b.mW, k.mW) << k.mKind;
        EXPECT_EQ(b.mH, k.mH) << k.mKind;
        if (k.mSprite != &magnifier) {
            // The time of 612.6 is rounded to the nearest frame, not cut to 612.
            EXPECT_EQ(b.mFrame, 613) << k.mKind;
        }
    }
}

class cGameCursorTest : public cMenuEnv {
protected:
    void TearDown() override
    {
        // Cursor and visibility are global, so both are reset before the base teardown, or a
        // hidden cursor would carry over into the next test.
        DestroyGameCursor();
        ShowGameCursor(true);
        cMenuEnv::TearDown();
    }
};

TEST_F(cGameCursorTest, LoadsItsTimeDrivenSpritesOnce)
{
    CreateGameCursor();
    sGameCursor* c = GetGameCursor();
    ASSERT_NE(c, nullptr);
    CreateGameCursor();
    EXPECT_EQ(GetGameCursor(), c);
    EXPECT_TRUE(c->mLoaded);
    EXPECT_EQ(c->mKind, CURSOR_NORMAL);
    ASSERT_NE(c->mNormal, nullptr);
    EXPECT_EQ(c->mNormal->mFrames, 600);
    EXPECT_EQ(c->mNormal->mFrameRows, 5);
    EXPECT_EQ(c->mArrowRight->mFrames, 600);
    EXPECT_EQ(c->mArrowRight->mFrameRows, 6);
    EXPECT_EQ(c->mArrowUp->mFrames, 700);
    EXPECT_EQ(c->mArrowUp->mFrameRows, 7);
    EXPECT_NE(c->mMagnifierSprite, nullptr);
    DestroyGameCursor();
    EXPECT_EQ(GetGameCursor(), nullptr);
    int x = 0, y = 0;
    GetGameCursorPos(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(cGameCursorTest, FollowsThePointerOnlyWhileShown)
{
    CreateGameCursor();
    // The position is packed as two signed 16-bit halves: the low 0x000A is x = 10, the high
    // 0xFFF6 is y = -10.
    EXPECT_TRUE(SetGameCursorPos(static_cast<int>(0xFFF6000Au))); // (10, -10)
    int x = 0, y = 0;
    GetGameCursorPos(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, -10);
    ShowGameCursor(false);
    // While hidden the call still returns true, but the point (32, 32) is dropped and the old
    // position stays.
    EXPECT_TRUE(SetGameCursorPos(0x00200020));
    AnimateGameCursor(100.0f);
    GetGameCursorPos(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(GetGameCursor()->mTime, 0.0f);
    ShowGameCursor(true);
    AnimateGameCursor(100.0f);
    EXPECT_EQ(GetGameCursor()->mTime, 100.0f);
}

TEST(cCursorDrag, MarkIndexAndToolKinds)
{
    EXPECT_EQ(getDragMarkIndex(sCursorDrag::DRAG_POWER), 0);
    EXPECT_EQ(getDragMarkIndex(sCursorDrag::DRAG_WATER), 1);
    {
        cReportCapture rc;
        EXPECT_EQ(getDragMarkIndex(6), 2);
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"INCORRECT DRAG TYPE!\""});
    }
    EXPECT_EQ(getResourceDragType(true), sCursorDrag::DRAG_WATER);
    EXPECT_EQ(getResourceDragType(false), sCursorDrag::DRAG_POWER);
    sCursorDrag d;
    EXPECT_EQ(d.mDragType, sCursorDrag::DRAG_NONE);
    EXPECT_EQ(d.mMarksMode, sCursorDrag::MARKS_NONE);
    EXPECT_FALSE(d.mIsAllowed);
    EXPECT_TRUE(d.mIsVisible);
    // Both tables are indexed by drag type up to and including DRAG_NONE, so a new type needs an
    // entry in each.
    const bool k45[] = {false, false, false, false, true, true, false, false};
    const bool k1245[] = {false, true, true, false, true, true, false, false};
    for (int t = 0; t <= sCursorDrag::DRAG_NONE; ++t) {
        d.mDragType = t;
        EXPECT_EQ(d.IsKind45(), k45[t]) << t;
        EXPECT_EQ(d.IsKind1245(), k1245[t]) << t;
    }
}

TEST(cCursorDrag, InitChecksItsAnimationsAndRestartsTheTimer)
{
    sCursorDrag d;
    cAnimation anim, bottom;
    anim.mTimeTotal = 100;
    d.InitAnim(&anim, sPoint{3, 4}, sCursorDrag::DRAG_GIFT);
    EXPECT_EQ(d.mDragType, sCursorDrag::DRAG_GIFT);
    EXPECT_EQ(d.mMainAnim.mTimeTotal, 100);
    EXPECT_EQ(d.mTimer.mPeriod, 200);
    EXPECT_FALSE(d.mTimer.mIsStopped);
    d.InitBuilding(3, &anim, &bottom, nullptr, sPoint{1, 2}, sPoint{5, 6}, sPoint{7, 8});
    // A building drag is told by mBuilding, not by its type, so InitBuilding must clear the gift
    // type left by InitAnim.
    EXPECT_EQ(d.mDragType, sCursorDrag::DRAG_NONE);
    EXPECT_EQ(d.mBuilding, 3);
    EXPECT_EQ(d.mOffset1, (sPoint{-5, -6}));
    EXPECT_EQ(d.mOffset2, (sPoint{7, 8}));
    cReportCapture rc;
    d.InitBuilding(19, nullptr, nullptr, nullptr, sPoint{}, sPoint{}, sPoint{});
    d.InitAnim(nullptr, sPoint{}, 0);
    d.SetMarks(nullptr, nullptr, sPoint{});
    // Reports come in call order: three from InitBuilding, one from InitAnim, two from SetMarks. A
    // failed check doesn't end the call, since later arguments are still reported. The third
    // animation may be null without a report.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"isBuildingDBG( building )", "anim != 0", "bottomAnim != 0",
                                                    "anim != 0", "crossAnim != 0", "galkaAnim != 0"}));
}

} // namespace

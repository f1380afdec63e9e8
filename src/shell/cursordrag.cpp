/*
 * Draws, at mPos, either a building being placed or a held tool. InitBuilding stores the
 * building's id and its animations, while InitAnim sets the id to 0 and stores a drag type; Draw
 * chooses DrawBuilding or DrawTool by that id. For a tool, SetSigns supplies the pad and sign
 * images, and mMarksMode decides whether and in what order they appear.
 */
#include "shell/cursordrag.h"

#include "framework/types.h"
#include "engine/core/report.h"

namespace {

void restartTimer(cTimer& timer) { timer.Start(CURSOR_DRAG_PERIOD_MS, false); }

void styleFor(cAnimation& anim, bool allowed)
{
    // Both fields are written each time, so a building that becomes allowed again also loses its
    // red tint.
    anim.mStyle = allowed ? ANIM_STYLE_DEFAULT : CURSOR_DRAG_STYLE_TINT;
    anim.mColor = allowed ? 0x00FFFFFFu : CURSOR_DRAG_COLOR_DENIED;
}

void drawAt(cAnimation& anim, const sPoint& pos, const sPoint& offset)
{
    // An animation that is not inited is skipped, which lets callers pass optional parts without a
    // test of their own.
    if (!isAnimInited(&anim))
        return;
    drawAnim(sPoint{pos.x + offset.x, pos.y + offset.y}, sVec2{1.0f, 1.0f}, &anim);
}

} // namespace

void sCursorDrag::InitBuilding(int building, const cAnimation* anim, const cAnimation* bottomAnim,
                               const cAnimation* extraAnim, const sPoint& pos, const sPoint& offset1,
                               const sPoint& offset2)
{
    ASSERT(isBuildingDBG( building ));
    ASSERT(anim != 0);
    ASSERT(bottomAnim != 0);
    mBuilding = building;
    // A null pointer blanks the slot, so no part of the previous building stays on screen.
    mMainAnim = anim ? *anim : cAnimation{};
    mBottomAnim = bottomAnim ? *bottomAnim : cAnimation{};
    mExtraAnim = extraAnim ? *extraAnim : cAnimation{};
    mPos = pos;
    // Kept negated: an offset1 of (10, 4) draws the bottom part at mPos + (-10, -4), while offset2
    // is added as given.
    mOffset1 = sPoint{-offset1.x, -offset1.y};
    mOffset2 = offset2;
    mDragType = DRAG_NONE;
    restartTimer(mTimer);
    mIsVisible = true;
}

void sCursorDrag::InitAnim(const cAnimation* anim, const sPoint& pos, int dragType)
{
    ASSERT(anim != 0);
    // 0 sends Draw to DrawTool, which does not read the bottom and extra animations a building may
    // have left.
    mBuilding = 0;
    mDragType = dragType;
    mMainAnim = anim ? *anim : cAnimation{};
    mPos = pos;
    restartTimer(mTimer);
    mIsVisible = true;
}

void sCursorDrag::SetMarks(const cAnimation* crossAnim, const cAnimation* galkaAnim, const sPoint& offset)
{
    ASSERT(crossAnim != 0);
    ASSERT(galkaAnim != 0);
    // Here a null keeps the mark already set instead of blanking it.
    if (crossAnim)
        mCrossAnim = *crossAnim;
    if (galkaAnim)
        mGalkaAnim = *galkaAnim;
    mMarkOffset = offset;
}

void sCursorDrag::SetSigns(const cAnimation& pad, const cAnimation& toolSign, const cAnimation& allowPad)
{
    mPad = pad;
    mToolSign = toolSign;
    mAllowPad = allowPad;
}

void sCursorDrag::Draw()
{
    if (!mIsVisible)
        return;
    if (mBuilding != 0)
        DrawBuilding();
    else
        DrawTool();
}

void sCursorDrag::DrawBuilding()
{
    for (cAnimation* anim : {&mMainAnim, &mBottomAnim, &mExtraAnim})
        styleFor(*anim, mIsAllowed);
    // Later draws cover earlier ones, so the order is bottom, main, extra.
    drawAt(mBottomAnim, mPos, mOffset1);
    drawAt(mMainAnim, mPos, sPoint{});
    drawAt(mExtraAnim, mPos, mOffset2);
}

void sCursorDrag::DrawTool()
{
    if (mDragType == DRAG_NONE)
        return;
    drawAt(mMainAnim, mPos, sPoint{});
    if (mMarksMode == MARKS_NONE)
        return;
    drawAt(mPad, mPos, mMarkOffset);
    if (mMarksMode == MARKS_PAD_UNDER)
        drawAt(mAllowPad, mPos, mMarkOffset);
    drawAt(mToolSign, mPos, mMarkOffset);
    if (mMarksMode == MARKS_PAD_OVER)
        drawAt(mAllowPad, mPos, mMarkOffset);
}

int getDragMarkIndex(int dragType)
{
    if (dragType == sCursorDrag::DRAG_POWER)
        return 0;
    if (dragType == sCursorDrag::DRAG_WATER)
        return 1;
    reportAssert("!\"INCORRECT DRAG TYPE!\"", __FILE__, __LINE__);
    return 2;
}

int getResourceDragType(bool isWater) { return isWater ? sCursorDrag::DRAG_WATER : sCursorDrag::DRAG_POWER; }

#pragma once
// What the level draws under the pointer while a tool is held or a building is being placed: the
// tool's animation with its pad signs, or the building with tick and cross marks.

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/timer.h"

constexpr int CURSOR_DRAG_PERIOD_MS = 200;
// Styles of a building drag: as drawn, and tinted red where it may not go.
constexpr uint32_t CURSOR_DRAG_STYLE_TINT = 0x1E010402;
constexpr uint32_t CURSOR_DRAG_COLOR_DENIED = 0x00FF3030;

struct sCursorDrag {
    enum eDragType : int {
        DRAG_DEMOLISH = 0,
        DRAG_REPAIR = 1,
        DRAG_UPGRADE = 2,
        DRAG_SERVICE_UPGRADE = 3,
        DRAG_POWER = 4,
        DRAG_WATER = 5,
        DRAG_GIFT = 6,
        DRAG_NONE = 7,
    };
    enum eMarksMode : int { MARKS_PAD_UNDER = 0, MARKS_PAD_OVER = 1, MARKS_NONE = 2 };

    int mBuilding = 0;
    sPoint mPos{};
    cAnimation mMainAnim;
    cAnimation mToolSign;
    cAnimation mPad;
    cAnimation mAllowPad;
    cAnimation mBottomAnim;
    cAnimation mExtraAnim;
    sPoint mOffset1{};
    sPoint mOffset2{};
    int mMarksMode = MARKS_NONE;
    sPoint mMarkOffset{};
    cAnimation mGalkaAnim;
    cAnimation mCrossAnim;
    bool mIsAllowed = false;
    bool mIsVisible = true;
    int mDragType = DRAG_NONE;
    cTimer mTimer;

    void InitBuilding(int building, const cAnimation* anim, const cAnimation* bottomAnim,
                      const cAnimation* extraAnim, const sPoint& pos, const sPoint& offset1,
                      const sPoint& offset2);
    void InitAnim(const cAnimation* anim, const sPoint& pos, int dragType);
    void SetMarks(const cAnimation* crossAnim, const cAnimation* galkaAnim, const sPoint& offset);
    void SetSigns(const cAnimation& pad, const cAnimation& toolSign, const cAnimation& allowPad);
    bool IsKind45() const { return mDragType == DRAG_POWER || mDragType == DRAG_WATER; }
    bool IsKind1245() const
    {
        return mDragType == DRAG_REPAIR || mDragType == DRAG_UPGRADE || IsKind45();
    }
    void Draw();

private:
    void DrawBuilding();
    void DrawTool();
};

// 0 for the power tool, 1 for the water tool; any other type is reported and gives 2.
int getDragMarkIndex(int dragType);
int getResourceDragType(bool isWater);

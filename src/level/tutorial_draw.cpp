// The shown step: the darkened screen with clear circles, the framed box with its text and the
// no-more-tips box, the bobbing arrows and the step's own widgets.

#include "level/tutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/triangle.h"
#include "engine/ui/uidelete.h"
#include "framework/graphhelpers.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
// The alpha fills the top byte and the colour bytes stay zero, so the veil is black at
// TUTORIAL_VEIL_ALPHA opacity.
constexpr uint32_t kVeil = static_cast<uint32_t>(TUTORIAL_VEIL_ALPHA) << 24;
constexpr int kTickRise = 5;

void veilRect(int x1, int y1, int x2, int y2)
{
    // Empty and inverted rectangles are dropped here, so DrawVeil can pass its strips unchecked: a
    // circle near the top edge gives a negative bottom, and overlapping circles give a gap whose
    // right side lies left of its left side.
    if (x2 > x1 && y2 > y1)
        grFillRect(x1, y1, x2, y2, kVeil);
}

// The sprite turned by the angle about its centre.
void drawTurned(CSprite* sprite, float x, float y, float angle)
{
    grDrawTurnedSprite(sMaterial(TUTORIAL_VEIL_MODE), sprite, x, y, std::sin(angle), std::cos(angle), 0xFFFFFFFF);
}

} // namespace

int cTutorial::Draw()
{
    cUIDispatch dispatch;
    if (!mStepShown)
        return 0;
    // The veil goes down first so that the box, arrows and widgets stay bright on top of it.
    DrawVeil();
    DrawBox();
    DrawArrows();
    UIBaseMenu::Draw();
    return 0;
}

// With "fade" the whole screen darkens; else the circles' sprites darken round their centres
// and up to five rectangles cover the rest.
void cTutorial::DrawVeil() const
{
    if (mFade) {
        veilRect(0, 0, kScreenW, kScreenH);
        return;
    }
    // With no circle sprite both halves are 0 and the strips close up around the bare centre
    // points.
    const int hw = mCircleSprite ? mCircleSprite->mWidth / 2 : 0;
    const int hh = mCircleSprite ? mCircleSprite->mHeight / 2 : 0;
    const sTutorialCircle* shown[TUTORIAL_CIRCLES] = {};
    int count = 0;
    for (const sTutorialCircle& circle : mCircles)
        if (circle.mShown)
            shown[count++] = &circle;
    // A step without circles gets the same full veil as one with fade, and shown[0] below is never
    // read while empty.
    if (count == 0) {
        veilRect(0, 0, kScreenW, kScreenH);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (mCircleSprite)
            grDrawColor(sMaterial(TUTORIAL_VEIL_MODE), shown[i]->mX - hw, shown[i]->mY - hh, 2 * hw, 2 * hh,
                        mCircleSprite, 0, 0, mCircleSprite->mWidth, mCircleSprite->mHeight, kVeil, 0);
    // The strips below take shown[0] as the left circle and the last one as the right.
    if (count == 2 && shown[1]->mX < shown[0]->mX)
        std::swap(shown[0], shown[1]);
    // Two circles at (300, 200) and (700, 200) with halves of 100 give top 100, bottom 300, left
    // 200 and right 800; the gap strip then runs from x 400 to 600.
    const int top = std::min(shown[0]->mY, shown[count - 1]->mY) - hh;
    const int bottom = std::max(shown[0]->mY, shown[count - 1]->mY) + hh;
    const int left = shown[0]->mX - hw;
    const int right = shown[count - 1]->mX + hw;
    veilRect(0, 0, kScreenW, top);
    veilRect(0, bottom, kScreenW, kScreenH);
    veilRect(0, top, left, bottom);
    veilRect(right, top, kScreenW, bottom);
    if (count == 2)
        veilRect(shown[0]->mX + hw, top, shown[1]->mX - hw, bottom);
}

void cTutorial::DrawBox()
{
    CSprite* const* f = mFrameSprites;
    drawFrame9({mFrame.x, mFrame.y}, {mFrame.w, mFrame.h}, f[TUTORIAL_LEFT_UP], f[TUTORIAL_RIGHT_UP],
               f[TUTORIAL_LEFT_DOWN], f[TUTORIAL_RIGHT_DOWN], f[TUTORIAL_UP], f[TUTORIAL_DOWN], f[TUTORIAL_LEFT],
               f[TUTORIAL_RIGHT], TUTORIAL_FRAME_FILL, 255);
    mText.Draw();
    mTipsText.Draw();
    if (!mBoxSprite)
        return;
    // OnClick tests against the same centre, so the drawn box and its click area move together.
    const sPoint centre = GetBoxCentre();
    grDrawSprite(centre.x - mBoxSprite->mWidth / 2, centre.y - mBoxSprite->mHeight / 2, mBoxSprite, 0);
    if (mNoMoreTips && mTickSprite)
        grDrawSprite(centre.x - mTickSprite->mWidth / 2, centre.y - mTickSprite->mHeight / 2 - kTickRise,
                     mTickSprite, 0);
}

void cTutorial::DrawArrows() const
{
    if (!mArrowSprite)
        return;
    // One phase drives every arrow, so they all swing in step.
    const float bob = TUTORIAL_BOB_AMPLITUDE * std::sin(mArrowBob.mValue);
    for (const sTutorialArrow& arrow : mArrows) {
        if (!arrow.mShown)
            continue;
        // Along the arrow's own direction; screen y runs down.
        const float x = static_cast<float>(arrow.mX) + bob * std::cos(arrow.mAngle);
        // An arrow at a quarter turn has sine 1, so a bob of 5 lifts it by 5 pixels.
        const float y = static_cast<float>(arrow.mY) - bob * std::sin(arrow.mAngle);
        drawTurned(mArrowSprite, x, y, arrow.mAngle);
    }
}

/*
 * Shows a text box beside an anchor point that fades in and out, with a choice of two frame
 * styles. UITip owns the frame and passes it the file section, position, size and alpha; the text
 * is a child widget. Load comes first, since it creates the text widget and sets the margin. Show
 * then lays everything out and starts the fade in, Update advances the fade, and Hide starts the
 * way back.
 */
#include "gui/widgets/tip.h"

#include "engine/core/ini.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "gui/widgets/textstaticext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

int widthOf(const CSprite* sprite) { return sprite ? sprite->mWidth : 0; }
int heightOf(const CSprite* sprite) { return sprite ? sprite->mHeight : 0; }

uint32_t whiteWithAlpha(int alpha)
{
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    return a << 24 | 0x00FFFFFF;
}

void drawTinted(int x, int y, int w, CSprite* sprite, uint32_t colour)
{
    // The middle part of a narrow frame can come out at zero or less, and is then left out.
    if (!sprite || w <= 0)
        return;
    grDrawColor(sMaterial(TIP_FRAME_MODE), x, y, w, sprite->mHeight, sprite, 0, 0, sprite->mWidth, sprite->mHeight,
                colour, 0);
}

} // namespace

// ---- Three sprites in a row ----

UITip3SpritesFrame::~UITip3SpritesFrame() { releaseFrameSprites(mParts, PARTS); }

void UITip3SpritesFrame::Load(const char* file, const char* section)
{
    // The order must match the part indices that Draw uses.
    static const char* const keys[PARTS] = {"leftArrow", "left", "center", "right", "rightArrow"};
    UIWnd::Load(file, section);
    loadFrameSprites(mParts, keys, PARTS, file, section);
}

void UITip3SpritesFrame::SetPos(int x, int y)
{
    mX = static_cast<int16_t>(x);
    mY = static_cast<int16_t>(y);
}

void UITip3SpritesFrame::SetSize(int w, int h)
{
    mXs = static_cast<int16_t>(w);
    mYs = static_cast<int16_t>(h);
}

int UITip3SpritesFrame::Draw()
{
    cUIDispatch dispatch;
    const uint32_t colour = whiteWithAlpha(mAlpha);
    // One end carries the arrow and the other is plain, depending on the side the anchor is on.
    CSprite* leftEnd = mArrowLeft ? mParts[LEFT_ARROW] : mParts[LEFT];
    CSprite* rightEnd = mArrowLeft ? mParts[RIGHT] : mParts[RIGHT_ARROW];
    const int lw = widthOf(leftEnd), rw = widthOf(rightEnd);
    drawTinted(mX, mY, lw, leftEnd, colour);
    // The middle fills what the ends leave: width 200 with ends of 20 and 10 gives 170, starting
    // at 20.
    drawTinted(mX + lw, mY, Width() - lw - rw, mParts[CENTER], colour);
    drawTinted(mX + Width() - rw, mY, rw, rightEnd, colour);
    return 0;
}

// ---- Nine parts and an arrow ----

UITip9SpritesFrame::~UITip9SpritesFrame() { grReleaseSprite(mArrow); }

void UITip9SpritesFrame::Load(const char* file, const char* section)
{
    mFrame.Load(file, section);
    grReleaseSprite(mArrow);
    mArrow = loadFrameSprite(file, section, "arrow");
}

void UITip9SpritesFrame::SetPos(int x, int y)
{
    // The nested frame holds the position and size; Draw reads them from there.
    mFrame.mX = static_cast<int16_t>(x);
    mFrame.mY = static_cast<int16_t>(y);
}

void UITip9SpritesFrame::SetSize(int w, int h)
{
    mFrame.mXs = static_cast<int16_t>(w);
    mFrame.mYs = static_cast<int16_t>(h);
}

int UITip9SpritesFrame::Draw()
{
    cUIDispatch dispatch;
    constexpr int skipped = 12;
    // The first 12 columns of the arrow are cut off, so a 40 pixel sprite draws 28; the test keeps
    // that width above zero.
    if (mArrow && widthOf(mArrow) > skipped) {
        const int w = widthOf(mArrow) - skipped, h = heightOf(mArrow);
        grDrawColor(sMaterial(TIP_FRAME_MODE), mFrame.mX + mFrame.Width() - 10, mFrame.mY + 3, w, h, mArrow, skipped, 0,
                    w, h, whiteWithAlpha(mAlpha), 0);
    }
    mFrame.mAlpha = mAlpha;
    // Drawn after the arrow, so it covers the 10 pixels by which the arrow reaches inside.
    mFrame.Draw();
    return 0;
}

// ---- The tip ----

UITip::UITip() { mAlpha.Init(0, 0.0f, 0.0f, false); }

UITip::~UITip() { delete mFrame; }

void UITip::Load(UITipFrame* frame, const char* file, const char* section)
{
    UIWnd::Load(file, section);
    // The tip takes ownership of the frame. Passing the current one again just reloads it, as
    // deleting it here would leave a dangling pointer.
    if (frame != mFrame) {
        delete mFrame;
        mFrame = frame;
    }
    if (mFrame)
        mFrame->Load(file, section);
    mDelta = TIP_DELTA;
    if (!mTextWnd) {
        mTextWnd = new UITextStaticExt;
        mTextWnd->mDelay = -1;
        mTextWnd->mXAlign = -1;
        AddChild(mTextWnd);
    }
}

void UITip::Show(int ax, int ay, const char16_t* text, int bx, int by, int bw, int bh, int w, int h)
{
    (void)by;
    (void)bh;
    int x = std::max(ax, bx);
    const int y = ay + TIP_BELOW_ANCHOR;
    const int width = w ? w : grTextWidthW(mFont, text ? text : u"", 0x0FFFFFFF) + 2 * mDelta;
    const int height = h ? h : grFontHeight(mFont);
    // With x 900, width 200 and an area from 0 to 1024, the right edge would be 1100, so the tip
    // flips to start at 700 with its arrow on the right.
    const bool arrowLeft = x + width <= bx + bw;
    if (!arrowLeft)
        x -= width;
    if (mFrame) {
        mFrame->mArrowLeft = arrowLeft;
        mFrame->SetPos(x, y);
        mFrame->SetSize(width, height);
    }
    if (mTextWnd) {
        mTextWnd->SetText(text);
        const int textWidth = std::max(width - 2 * mDelta, 1);
        const int lines = static_cast<int>(wrapTextLines(mTextWnd->mFont, text ? text : u"", textWidth).size());
        const int textHeight = lines * grFontHeight(mTextWnd->mFont);
        mTextWnd->mX = static_cast<int16_t>(x + mDelta);
        // Centres the lines: height 60 with two lines of 20 starts 10 down. Text taller than the
        // tip starts at its top.
        mTextWnd->mY = static_cast<int16_t>(y + std::max((height - textHeight) / 2, 0));
        mTextWnd->mXs = static_cast<int16_t>(textWidth);
        mTextWnd->mYs = static_cast<int16_t>(height);
    }
    mX = static_cast<int16_t>(x);
    mY = static_cast<int16_t>(y);
    mXs = static_cast<int16_t>(width);
    mYs = static_cast<int16_t>(height);
    mAlpha.Set(TIP_FADE_MS, 0.0f, 255.0f, false);
    // A fade out cut short by Show must not clear mShown when the timer ends.
    mHiding = false;
    mShown = true;
}

void UITip::Hide()
{
    // Without this, calling Hide in every update would restart the fade at 255 and it would not
    // end.
    if (mHiding)
        return;
    mAlpha.Set(TIP_FADE_MS, 255.0f, 0.0f, false);
    mHiding = true;
}

int UITip::Update(int ms)
{
    cUIDispatch dispatch;
    // The timer stands first in the condition so that it also advances while fading in. The tip
    // stays shown until the fade out has ended.
    if (mAlpha.Update(ms) && mHiding) {
        mHiding = false;
        mShown = false;
    }
    if (mFrame)
        mFrame->mAlpha = static_cast<int>(std::lround(mAlpha.mValue));
    return UIWnd::Update(ms);
}

int UITip::Draw()
{
    cUIDispatch dispatch;
    if (mHidden || !mShown)
        return 0;
    if (mFrame)
        mFrame->Draw();
    if (mTextWnd) {
        mTextWnd->mAlpha = static_cast<int>(std::lround(mAlpha.mValue));
        mTextWnd->Draw();
    }
    return 0;
}

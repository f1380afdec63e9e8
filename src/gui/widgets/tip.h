#pragma once
// The tooltip: a framed text that fades in under an anchor point, opens to the side where it fits
// inside the given bounds, and fades out on Hide. Two frame styles: three sprites in a row with
// an arrow end, or the nine-part UIFrame with an arrow sprite.

#include "engine/gfx/blit.h"
#include "engine/ui/uiwnd.h"
#include "framework/valuetimer.h"
#include "gui/widgets/frame.h"

class CSprite;
class UITextStaticExt;

constexpr int TIP_DELTA = 20;        // the text's margin inside the frame
constexpr int TIP_BELOW_ANCHOR = 20; // the tip's top under the anchor point
constexpr int TIP_FADE_MS = 500;
constexpr uint32_t TIP_FRAME_MODE = GR_MODE_ALPHA;

class UITipFrame : public UIWnd
{
public:
    void Load(const char* file, const char* section) override = 0;
    int Draw() override = 0;
    virtual void SetPos(int x, int y) = 0;
    virtual void SetSize(int w, int h) = 0;

    bool mArrowLeft = true;
    int mAlpha = 255;
};

class UITip3SpritesFrame : public UITipFrame
{
public:
    ~UITip3SpritesFrame() override;
    void Load(const char* file, const char* section) override;
    int Draw() override;
    void SetPos(int x, int y) override;
    void SetSize(int w, int h) override;

    enum { LEFT_ARROW, LEFT, CENTER, RIGHT, RIGHT_ARROW, PARTS };
    CSprite* mParts[PARTS] = {};
};

class UITip9SpritesFrame : public UITipFrame
{
public:
    ~UITip9SpritesFrame() override;
    void Load(const char* file, const char* section) override;
    int Draw() override;
    void SetPos(int x, int y) override;
    void SetSize(int w, int h) override;

    UIFrame mFrame;
    CSprite* mArrow = nullptr;
};

class UITip : public UIWnd
{
public:
    UITip();
    ~UITip() override;

    // Loads the tip and its frame (which the tip then owns) from the section and makes the text.
    void Load(UITipFrame* frame, const char* file, const char* section);
    using UIWnd::Load;
    // Places the tip under the anchor inside the bounds (w 0: the text's width, h 0: the font's
    // height) and fades it in.
    void Show(int ax, int ay, const char16_t* text, int bx, int by, int bw, int bh, int w, int h);
    // Fades it out, once.
    void Hide();

    int Update(int ms) override;
    int Draw() override;

    bool IsShown() const { return mShown; }
    bool IsHiding() const { return mHiding; }

    UITipFrame* mFrame = nullptr;
    UITextStaticExt* mTextWnd = nullptr;
    bool mShown = false;
    bool mHiding = false;
    int mDelta = TIP_DELTA;
    cValueTimer mAlpha;
};

/*
 * Shows how far a building's hearts have filled and what rent it gives. SetHearts and SetRentCost
 * set a target and a step, Update advances the shown values, and Draw turns the shown fill into a
 * width and a colour. Build has to run first: it loads the bar sprite and creates the children
 * that the other methods look up by name, and a lookup that finds nothing is skipped. The colours
 * are one set for every bar, filled by LoadColors.
 */
#include "gui/hud/heartsbar.h"

#include <algorithm>
#include <cmath>

#include "buildings/buildingwnd.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "player/debugflags.h"
#include "tables/balance.h"

namespace {

constexpr const char* kRent = "Rent";

int roundPos(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

UIHeartsBar::~UIHeartsBar() { grReleaseSprite(mBar); }

sHeartsBarColors& UIHeartsBar::Colors()
{
    static sHeartsBarColors colors;
    return colors;
}

void UIHeartsBar::LoadColors()
{
    sHeartsBarColors& c = Colors();
    GetBalanceColor(c.mEmpty, "heartsBarEmpty");
    GetBalanceColor(c.mFull, "heartsBarFull");
    GetBalanceColor(c.mThreshold, "heartsBarTreshold");
}

sColor UIHeartsBar::FillColor(float fill)
{
    const sHeartsBarColors& c = Colors();
    if (fill >= HEARTS_BAR_RENT_FILL)
        return c.mFull;
    // The branch above has already returned for 0.7 and more, so the factor stays below 1; a fill
    // of 0.35 gives 0.5.
    const float t = std::min(fill / HEARTS_BAR_RENT_FILL, 1.0f);
    return lerpColor(c.mThreshold, c.mEmpty, t);
}

void UIHeartsBar::Build()
{
    Load(HEARTS_BAR_FILE, "Main");
    CreateItem(HEARTS_BAR_FILE, "Pad", UI_STATE_IGNORE, -1);
    // Released first so that a second Build does not leak the earlier sprite.
    grReleaseSprite(mBar);
    const char* bar = iniGetString(HEARTS_BAR_FILE, "Bar", "ignore");
    mBar = bar[0] ? grLoadSprite(bar) : nullptr;
    mBarX = iniGetInt(HEARTS_BAR_FILE, "Bar", "x") - 1;
    mBarY = iniGetInt(HEARTS_BAR_FILE, "Bar", "y");
    CreateItem(HEARTS_BAR_FILE, kRent, UI_STATE_IGNORE, 0);
    CreateItem(HEARTS_BAR_FILE, "RentCost", UI_STATE_IGNORE, 1);
    mGlowX = iniGetInt(HEARTS_BAR_FILE, "GlowPos", "x");
    mGlowY = iniGetInt(HEARTS_BAR_FILE, "GlowPos", "y");
    mBlik = getAnimation("Interface_RentBlik");
}

bool UIHeartsBar::SetHearts(float fill, bool immediate)
{
    // Capped so that the bar never aims wider than its sprite: 1.3 becomes 1.0.
    mFill.mTarget = std::min(fill, 1.0f);
    if (immediate) {
        mFill.mValue = mFill.mTarget;
        mFill.mStep = 0.0f;
    } else {
        // a float step: in whole units a small change would never move the bar
        mFill.mStep = (mFill.mTarget - mFill.mValue) / HEARTS_BAR_STEPS;
        mFill.mDelay.Start(HEARTS_BAR_FILL_DELAY, false);
    }
    UIWnd* rent = FindChild(kRent);
    // The requested fill decides, not the shown one, so Rent can open while the bar is still
    // moving. A lower fill later does not close it again; that takes ResetRent.
    const bool usable = fill >= HEARTS_BAR_RENT_FILL || GetDebugFlag(DF_main_RentAlwaysOn);
    // ShowRent changes the state, so a repeated call with enough hearts returns false until
    // ResetRent.
    if (usable && rent && rent->mState == UI_STATE_IGNORE) {
        ShowRent();
        return true;
    }
    return false;
}

void UIHeartsBar::SetRentCost(int cost, bool immediate)
{
    ASSERT(cost > 0);
    mRent.mTarget = static_cast<float>(cost);
    if (immediate) {
        mRent.mValue = mRent.mTarget;
        mRent.mStep = 0.0f;
    } else {
        // The step starts from the amount on show: 100 to 160 gives 1 per update, and a change in
        // mid-count goes on from there.
        mRent.mStep = (mRent.mTarget - mRent.mValue) / HEARTS_BAR_STEPS;
        // a change while the count waits keeps the wait
        if (mRent.mDelay.mIsStopped)
            mRent.mDelay.Start(gHeartsBarCountTime, false);
    }
    if (UIWnd* text = FindChild("RentCost"))
        text->SetTextf("%d $", roundPos(mRent.mValue));
}

void UIHeartsBar::ResetRent()
{
    mGlow.mFinished = false;
    mGlow.mStarted = false;
    if (UIWnd* rent = FindChild(kRent))
        rent->mState = UI_STATE_IGNORE;
}

void UIHeartsBar::ShowRent()
{
    if (UIWnd* rent = FindChild(kRent))
        rent->mState = UI_STATE_NORMAL;
    if (cAnimation* glow = getAnimation("Interface_ButtonGlow1"))
        ButtonGlow::Start(glow, mGlow, 1.0f, 1.04f, 1.0f);
    resetAnim(mBlik);
}

sPoint UIHeartsBar::GetFillPoint() const
{
    const int w = mBar ? mBar->mWidth : 0, h = mBar ? mBar->mHeight : 0;
    // Uses the target, so the point is already final while the bar moves. A 200 pixel sprite and a
    // target of 0.7 put it 120 pixels right of mBarX.
    return sPoint{mBarX + roundPos((mFill.mTarget - 0.1f) * static_cast<float>(w)), mBarY + h / 2};
}

int UIHeartsBar::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    UIWnd* rent = FindChild(kRent);
    if (rent && rent->mState == UI_STATE_ACTIVE && !rent->HitTest(uiPointX(position), uiPointY(position)))
        rent->mState = UI_STATE_NORMAL;
    return UIBaseMenu::OnMouseMove(buttons, position);
}

int UIHeartsBar::Update(int ms)
{
    cUIDispatch dispatch;
    mFill.Update(ms);
    mRent.Update(ms);
    ButtonGlow::Update(mGlow, ms);
    updateAnim(mBlik, ms);
    if (UIWnd* text = FindChild("RentCost"))
        text->SetTextf("%d $", roundPos(mRent.mValue));
    return UIWnd::Update(ms);
}

int UIHeartsBar::Draw()
{
    cUIDispatch dispatch;
    ApplyPressShift();
    // The bar, glow and highlight come after the shift is removed, so a press does not move them.
    UIWndSprite::Draw();
    RemovePressShift();
    const float fill = mFill.mValue;
    if (mBar) {
        // Source and destination share this width, so the sprite is cropped, not squeezed: 0.5 of
        // 120 pixels draws the left 60.
        const int w = roundPos(fill * static_cast<float>(mBar->mWidth));
        const int h = mBar->mHeight;
        if (w > 0)
            grDrawColor(HEARTS_BAR_STYLE, mBarX, mBarY, w, h, mBar, 0, 0, w, h, FillColor(fill).Argb(), 0);
    }
    ButtonGlow::Draw(mGlow, sPoint{mGlowX, mGlowY});
    const UIWnd* rent = FindChild(kRent);
    if (mBlik && !mBlik->mFinished && rent)
        drawAnim(sPoint{rent->mX, rent->mY - 3}, sVec2{1.0f, 1.0f}, mBlik);
    return 0;
}

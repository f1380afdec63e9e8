// The HUD's time: goal tabs and blink, the money counter and its pulses, the time bar; and its
// drawing, whose order puts the tabs, the counter's pulses and the time bar over the panels.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/goalinterface.h"
#include "gui/hud/hud.h"
#include "shell/gamecursor.h"
#include "tables/balance.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

// Read once: every HUD shines at the same speed.
float barShineSpeed()
{
    static const float speed = GetBalanceFloat("time", "barBlikSpeed");
    return speed;
}

uint8_t mix(uint8_t from, uint8_t to, float t)
{
    return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}

sColor mixColor(const sColor& from, const sColor& to, float t)
{
    sColor c;
    c.mRed = mix(from.mRed, to.mRed, t);
    c.mGreen = mix(from.mGreen, to.mGreen, t);
    c.mBlue = mix(from.mBlue, to.mBlue, t);
    c.mAlpha = mix(from.mAlpha, to.mAlpha, t);
    return c;
}

void tabName(char (&name)[24], int i) { snprintf(name, sizeof name, "Zakladka%d", i + 1); }

// The items of a buildings tab: its button, caption and arrow.
struct sTabItems {
    const char* mButton;
    const char* mCaption;
    const char* mArrow;
};
const sTabItems kTabItems[3] = {
    {"ServiceButton", "ServiceButtonStr", "ServiceArrow"},
    {"HouseButton", "HouseButtonStr", "HouseArrow"},
    {"BuildingsButton", "BuildingButtonStr", "BuildingArrow"},
};

// Drawn after the base, in their own steps.
const char* const kDrawnOnTop[] = {"Zoom", "Menu", "MapStr", "MapNum", "Zakladka1", "Zakladka2",
                                   "Zakladka3", "Zakladka4", "Zakladka5", "GoalLine"};

} // namespace

// ---- Time bar ----

bool cInterface::UpdateTimeBar(float fraction, bool attention, bool shine, int dt)
{
    // Overshoot and a broken period never draw a mirrored fill.
    mTimeFraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 1.0f;
    bool result = false;
    if (attention && !mAttention) {
        mGlowAlpha.ResetAll();
        mGlowScale.Reset();
        mBlend.Reset();
        mAttention = true;
        result = true;
    } else if (!attention) {
        mAttention = false;
    }
    if (shine && mShineSpeed == 0.0f) {
        mShineSpeed = -barShineSpeed();
        mShinePos = static_cast<float>(mActiveX + (mBarSprites[BAR_ACTIVE] ? mBarSprites[BAR_ACTIVE]->mWidth : 0));
    }
    if (mGlowAlpha.Update(dt)) {
        mGlowScale.Reset();
        mBlend.Reset();
        result = true;
    }
    mGlowScale.Update(dt);
    mBlend.Update(dt);
    return result;
}

uint32_t cInterface::BarColor() const
{
    const sHudShared& s = Shared();
    if (mAttention)
        return mixColor(s.mMedium, s.mAttention, mBlend.Get()).Argb();
    return (1.0f - mTimeFraction > 0.5f ? s.mNormal : s.mMedium).Argb();
}

int cInterface::BarFillWidth() const
{
    const CSprite* active = mBarSprites[BAR_ACTIVE];
    return active ? static_cast<int>(std::lround(active->mWidth * (1.0f - mTimeFraction))) : 0;
}

// ---- Update ----

void cInterface::UpdateGoalTabs()
{
    const int n = GoalCount();
    char name[24];
    for (int i = 0; i < HUD_GOAL_TABS; ++i) {
        tabName(name, i);
        UIWnd* tab = FindChild(name);
        if (tab && (n == 1 || i >= n)) {
            tab->mHidden = true;
            tab->mState = UI_STATE_IGNORE;
        }
    }
}

// One blink every goalBlikTime + goalBlikPeriod ms.
void cInterface::UpdateGoalBlink(int ms)
{
    if (mGoalBlinkTimer.Update(ms))
        resetAnim(&mGoalBlink);
    if (mGoalBlink.mFinished && mGoalBlinkTimer.mIsStopped)
        mGoalBlinkTimer.Start(mGoalBlinkPeriod, false);
    updateAnim(&mGoalBlink, ms);
}

void cInterface::StartPulses()
{
    UIWnd* number = FindChild("MoneyNum");
    if (!number)
        return;
    for (sFlyingText& pulse : mPulses) {
        if (pulse.mIsActive)
            continue;
        InitFlyingText(number->mFont, number->mText, &pulse, number->mX + number->mXs / 2, number->mY,
                       number->mXAlign);
        StartFlyingText(&pulse);
    }
}

void cInterface::UpdateMoney(int ms)
{
    const bool reached = mMoney.Update(ms);
    if (UIWnd* number = FindChild("MoneyNum"))
        number->SetTextf("%ld", std::lround(mMoney.mValue));
    if (!reached)
        return;
    if (mMoney.mStep > 0.0f && mNewMoney)
        StartPulses();
    mNewMoney = false;
}

int cInterface::Update(int ms)
{
    cUIDispatch dispatch;
    // The icons follow the level's goals: their counts, and the fade of a goal once reached.
    if (mGoalInterface && mTargets)
        mGoalInterface->UpdateIcons(mTargets);
    UpdateGoalTabs();
    UpdateGoalBlink(ms);
    UpdateMoney(ms);
    for (sFlyingText& pulse : mPulses)
        if (pulse.mIsActive)
            UpdateFlyingText(&pulse, ms);
    int x = 0, y = 0;
    GetGameCursorPos(x, y);
    ResetActiveStates(uiPackPoint(x, y));
    if (mShineSpeed != 0.0f) {
        mShinePos += mShineSpeed;
        const int shineW = mBarSprites[BAR_SHINE] ? mBarSprites[BAR_SHINE]->mWidth : 0;
        if (mShinePos + static_cast<float>(shineW) <= static_cast<float>(mActiveX))
            mShineSpeed = 0.0f;
    }
    return UIWnd::Update(ms);
}

// ---- Drawing ----

void cInterface::DrawBase()
{
    bool hidden[std::size(kDrawnOnTop)] = {};
    UIWnd* items[std::size(kDrawnOnTop)] = {};
    for (size_t i = 0; i < std::size(kDrawnOnTop); ++i)
        if ((items[i] = FindChild(kDrawnOnTop[i]))) {
            hidden[i] = items[i]->mHidden;
            items[i]->mHidden = true;
        }
    UIBaseMenu::Draw();
    for (size_t i = 0; i < std::size(kDrawnOnTop); ++i)
        if (items[i])
            items[i]->mHidden = hidden[i];
    if (items[0] && !items[0]->mHidden)
        items[0]->Draw();
}

void cInterface::DrawGoalTabs()
{
    const int n = GoalCount();
    if (n <= 1 || !mGoalInterface)
        return;
    const int active = mGoalInterface->GetCurrentTab();
    char name[24];
    for (int i = std::min(n, HUD_GOAL_TABS) - 1; i >= 0; --i) {
        tabName(name, i);
        if (UIWnd* tab = FindChild(name); tab && i != active)
            tab->Draw();
    }
    if (UIWnd* line = FindChild("GoalLine")) {
        const bool hidden = line->mHidden;
        line->mHidden = false;
        line->Draw();
        line->mHidden = hidden;
    }
    tabName(name, active);
    if (UIWnd* tab = FindChild(name); tab && active >= 0 && active < HUD_GOAL_TABS)
        grDrawSprite(tab->mX, tab->mY, tab->mSprites[UI_STATE_PRESS], 0);
}

void cInterface::DrawSelectedTab()
{
    const int tab = mBuildingsPanel ? mBuildingsPanel->GetTab() : -1;
    if (tab < 0 || tab > 2)
        return;
    const sTabItems& items = kTabItems[tab];
    UIWnd* button = FindChild(items.mButton);
    if (!button)
        return;
    grDrawSprite(button->mX, button->mY, button->mSprites[UI_STATE_PRESS], 0);
    if (UIWnd* caption = FindChild(items.mCaption)) {
        caption->Move(0, 1);
        caption->Draw();
        caption->Move(0, -1);
    }
    const sPoint centre{button->mX + button->Width() / 2, button->mY + button->Height() / 2};
    drawAnim(centre, {1.0f, 1.0f}, Shared().mSelected1);
    drawAnim(centre, {1.0f, 1.0f}, Shared().mSelected2);
    if (UIWnd* arrow = FindChild(items.mArrow)) {
        const bool hidden = arrow->mHidden;
        arrow->mHidden = false;
        arrow->Draw();
        arrow->mHidden = hidden;
    }
}

void cInterface::DrawTimeBar()
{
    CSprite* active = mBarSprites[BAR_ACTIVE];
    if (!active)
        return;
    const int w = BarFillWidth(), h = active->mHeight;
    if (w > 0)
        grDrawColor(HUD_BAR_MODE, mActiveX, mActiveY, w, h, active, 0, 0, w, h, BarColor(), 0);
    if (CSprite* glow = mBarSprites[BAR_GLOW]; glow && mAttention) {
        const float s = mGlowScale.Get();
        const int gw = static_cast<int>(std::lround(glow->mWidth * s));
        const int gh = static_cast<int>(std::lround(glow->mHeight * s));
        const int cx = mActiveX + active->mWidth / 2, cy = mActiveY + h / 2;
        const uint32_t a = static_cast<uint32_t>(std::clamp(std::lround(mGlowAlpha.Get()), 0L, 255L));
        grDrawColor(HUD_GLOW_MODE, cx - gw / 2, cy - gh / 2, gw, gh, glow, 0, 0, glow->mWidth, glow->mHeight,
                    a << 24 | a << 16 | a << 8 | a, 0);
    }
    if (CSprite* shine = mBarSprites[BAR_SHINE]; shine && mShineSpeed != 0.0f) {
        grSetClip(grGetScreen(), mActiveX + HUD_SHINE_CLIP_INSET, mActiveY, mActiveX + active->mWidth, mActiveY + h);
        grDrawSpriteMode(HUD_SHINE_MODE, static_cast<int>(mShinePos), mActiveY, shine, 0);
        grSetClip(grGetScreen(), 0, 0, kScreenW, kScreenH);
    }
}

void cInterface::DrawGoalBlink()
{
    UIWnd* button = FindChild("GoalButton");
    if (button && !mGoalBlink.mFinished)
        drawAnim({button->mX, button->mY + HUD_GOAL_BLINK_DY}, {1.0f, 1.0f}, &mGoalBlink);
}

int cInterface::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawBase();
    DrawGoalTabs();
    for (sFlyingText& pulse : mPulses)
        DrawFlyingText(&pulse);
    DrawSelectedTab();
    for (const char* name : {"MapStr", "MapNum"})
        if (UIWnd* item = FindChild(name))
            item->Draw();
    DrawTimeBar();
    if (UIWnd* menu = FindChild("Menu"))
        DrawChildShifted(menu);
    DrawGoalBlink();
    if (mBuildingsPanel)
        mBuildingsPanel->DrawTip();
    return 0;
}

/*
 * Draws the building buttons and supplies the drawing steps that the tool buttons and panels share
 * with them. The sprites, pulses and sweep sit in a single static sPanelShared: LoadSprites fills
 * it, UpdateShared advances it and the drawing functions read it, so the icons pulse in step.
 * LoadSprites has to come first, because a null sprite is simply not drawn. What a button shows,
 * and its answer to GetIconMask, follow from mFlags. sButtonGlow runs a pulse of its own and
 * borrows only DrawPulsed.
 */
#include "gui/hud/buildingbutton.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animation.h"
#include "framework/animationmanager.h"
#include "framework/types.h"
#include "gui/hud/instrumentspanel.h"
#include "shell/gamefonts.h"
#include "tables/balance.h"

bool gb_HoldPanelIcons = false;

namespace {

// The order must follow sPanelShared::eIcon, because LoadSprites uses one index for the name and
// for the place in mIcons.
constexpr const char* kIconNames[sPanelShared::ICONS] = {
    "PanelIcon_Water", "PanelIcon_Power", "PanelIcon_Money", "PanelIcon_Cars",          "PanelIcon_Frame",
    "PanelIcon_FrameGlow", "PanelIcon_FrameGlowSmall", "PanelIcon_Lock", "Cursor_Galka",
};

// Slot offsets of the icon grid, per layout.
constexpr sPoint kIconSlots[2][4] = {
    {{37, 0}, {16, 0}, {37, 20}, {16, 20}},
    {{27, -2}, {6, -2}, {27, 18}, {6, 18}},
};

// Both shared pulses get the same settings, but they can drift apart later, since ResetIconPulse
// restarts only the icon pulse.
void setPulse(cTwoStageValue& pulse)
{
    pulse.Set(PANEL_PULSE_MS, PANEL_PULSE_MS, 0.0f, 255.0f, 0.0f);
    pulse.mBlink.mTimerA.mPeriod = 2 * PANEL_PULSE_MS;
    pulse.mBlink.mTimerB.mPeriod = PANEL_PULSE_MS;
    pulse.mRestart = true;
    pulse.ResetAll();
}

// The check mark comes with the level window's cursor set; until it is in the table the built
// buttons draw no mark instead of showing the missing-animation box at every start.
bool hasAnimation(const char* id)
{
    const cAnimationManagerImpl& manager = getAnimationManager();
    for (int i = 0; i < manager.Count(); ++i)
        if (manager.At(i)->mId == id)
            return true;
    return false;
}

void drawWhole(CSprite* sprite, int x, int y)
{
    if (sprite)
        grDrawSprite(x, y, sprite, 0);
}

} // namespace

sPanelShared& UIBuildingButton::Shared()
{
    static sPanelShared shared;
    return shared;
}

// ---- The button ----

UIBuildingButton::UIBuildingButton(int building) : mBuilding(building)
{
    // A new button counts as disabled, and shows neither price nor icons, until this flag is
    // cleared.
    mFlags[BUTTON_FLAG_NO_PLACE] = 1;
}

bool UIBuildingButton::AnyFlag() const
{
    // Every flag counts, BUTTON_FLAG_GLOW and BUTTON_FLAG_BUILT included, so IsEnabled needs all
    // ten at zero.
    return std::any_of(std::begin(mFlags), std::end(mFlags), [](uint8_t f) { return f != 0; });
}

bool UIBuildingButton::IsEnabled() const { return !AnyFlag(); }

int UIBuildingButton::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mState == UI_STATE_IGNORE)
        return 0;
    ASSERT(mBuilding != BUILDING_NONE);
    // The press already counts as a click; the release in the base counts once more.
    if (key == UI_KEY_LBUTTON && mParent)
        mParent->Notify(this);
    return UIWndSprite::OnKeyDown(key, position);
}

// The flags are tested in order of precedence and the first match ends the drawing: hidden, glow,
// locked or not available, built, no place. A locked button that also lacks money therefore shows
// only the lock, without price or frame.
int UIBuildingButton::Draw()
{
    cUIDispatch dispatch;
    if (mFlags[BUTTON_FLAG_HIDDEN] || mHidden)
        return 0;
    UIWndButtonIE::Draw();
    if (mFlags[BUTTON_FLAG_GLOW])
        return 0;
    const sPanelShared& shared = Shared();
    if (mFlags[BUTTON_FLAG_LOCKED] || mFlags[BUTTON_FLAG_NOT_AVAIL]) {
        drawWhole(shared.mIcons[sPanelShared::LOCK], mX + LOCK_ICON_SHIFT, mY + LOCK_ICON_SHIFT);
        return 0;
    }
    if (mFlags[BUTTON_FLAG_BUILT]) {
        CSprite* check = shared.mIcons[sPanelShared::CHECK];
        if (check)
            drawWhole(check, mX + mXs / 2 - check->mWidth / 2, mY + mYs / 2 - check->mHeight / 2);
        return 0;
    }
    if (mFlags[BUTTON_FLAG_NO_PLACE])
        return 0;
    DrawCost(mCost, {mX, mY}, {mXs, mYs});
    const bool money = mFlags[BUTTON_FLAG_MONEY], cars = mFlags[BUTTON_FLAG_CARS];
    const bool power = mFlags[BUTTON_FLAG_POWER], water = mFlags[BUTTON_FLAG_WATER];
    // The frame is drawn once, under the icons, however many resources are missing, and it does
    // not pulse.
    if (money || cars || power || water)
        drawWhole(shared.mIcons[sPanelShared::FRAME], mX, mY);
    DrawCostIcons({mX, mY}, 0, money, cars, power, water);
    return 0;
}

// The result is false for an unbuildable button and also when nothing is missing. In the first
// case the mask is left unwritten, so the caller has to preset it; in the second it becomes 0.
// Missing money and water give 1 | 8 = 9. The mask pointer may be null.
bool UIBuildingButton::GetIconMask(const UIBuildingButton* button, int* mask)
{
    if (!ASSERT(button != 0))
        return false;
    const uint8_t* f = button->mFlags;
    if (f[BUTTON_FLAG_LOCKED] || f[BUTTON_FLAG_NOT_AVAIL] || f[BUTTON_FLAG_NO_PLACE] || f[BUTTON_FLAG_BUILT] ||
        f[BUTTON_FLAG_HIDDEN])
        return false;
    const int m = (f[BUTTON_FLAG_MONEY] ? ICON_MASK_MONEY : 0) | (f[BUTTON_FLAG_CARS] ? ICON_MASK_CARS : 0) |
                  (f[BUTTON_FLAG_POWER] ? ICON_MASK_POWER : 0) | (f[BUTTON_FLAG_WATER] ? ICON_MASK_WATER : 0);
    if (mask)
        *mask = m;
    return m != 0;
}

// ---- Shared resources ----

void UIBuildingButton::LoadSprites()
{
    sPanelShared& shared = Shared();
    for (int i = 0; i < sPanelShared::ICONS; ++i)
        shared.mIcons[i] = i == sPanelShared::CHECK && !hasAnimation(kIconNames[i]) ? nullptr
                                                                                     : getAnimationSprite(kIconNames[i]);
    shared.mBlik = getAnimationManager().GetAnimation("PanelIcon_Blik");
    resetAnim(shared.mBlik);
    shared.mBlikTimer.Start(PANEL_BLIK_REST_MS, false);
    setPulse(shared.mIconPulse);
    setPulse(shared.mFramePulse);
}

void UIBuildingButton::UpdateShared(int dt)
{
    sPanelShared& shared = Shared();
    // With the hold on, the pulse runs until its alpha passes 240 and then stays there. The return
    // also freezes the frame pulse and the sweep, which are advanced further down.
    if (gb_HoldPanelIcons && shared.mIconPulse.Get() > PANEL_HOLD_ALPHA)
        return;
    if (shared.mIconPulse.Update(dt))
        shared.mIconPulse.ResetAll();
    shared.mFramePulse.Update(dt);
    // Sweep and rest take turns: the end of the timer restarts the animation, and a finished
    // animation starts the timer. Testing mIsStopped below keeps a running rest from starting over
    // on each frame.
    if (!shared.mBlikTimer.mIsStopped && shared.mBlikTimer.Update(dt))
        resetAnim(shared.mBlik);
    updateAnim(shared.mBlik, dt);
    if (shared.mBlik && shared.mBlik->mFinished && shared.mBlikTimer.mIsStopped)
        shared.mBlikTimer.Start(PANEL_BLIK_REST_MS, false);
}

void UIBuildingButton::ResetIconPulse() { Shared().mIconPulse.ResetAll(); }

void UIBuildingButton::DrawPulsed(CSprite* sprite, int x, int y, float alpha, bool mirror)
{
    if (!sprite)
        return;
    // Without the clamp a value outside 0 to 255 would spoil the alpha byte: -1 would shift to
    // 0xFF and draw fully opaque. 127.9 is cut to 127 and gives the colour 0x7FFFFFFF.
    const int a = std::clamp(static_cast<int>(alpha), 0, 255);
    const uint32_t colour = static_cast<uint32_t>(a) << 24 | 0x00FFFFFFu;
    const int w = sprite->mWidth, h = sprite->mHeight;
    grDrawColor(PANEL_PULSE_MODE, x, y, mirror ? -w : w, h, sprite, 0, 0, w, h, colour, 0);
}

void UIBuildingButton::DrawCostIcons(const sPoint& point, int layout, bool money, bool cars, bool power,
                                     bool water)
{
    if (!ASSERT(layout == 0 || layout == 1))
        layout = 0;
    const sPanelShared& shared = Shared();
    const struct {
        bool mOn;
        int mIcon;
    } order[4] = {{money, sPanelShared::MONEY},
                  {cars, sPanelShared::CARS},
                  {power, sPanelShared::POWER},
                  {water, sPanelShared::WATER}};
    int slot = 0;
    for (const auto& icon : order) {
        if (!icon.mOn)
            continue;
        // The slot advances only for an icon that is shown, so the grid has no gaps. With cars and
        // water missing, layout 0 and the point at (100, 50), cars land at (137, 50) and water at
        // (116, 50).
        const sPoint& at = kIconSlots[layout][slot++];
        DrawPulsed(shared.mIcons[icon.mIcon], point.x + at.x, point.y + at.y, shared.mIconPulse.Get());
    }
}

void UIBuildingButton::DrawCost(int cost, const sPoint& position, const sPoint& size)
{
    if (!gb_CostSmallFont)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", cost);
    grText(gb_CostSmallFont, position.x + size.x - gServiceButtonCostShift.x,
           position.y + size.y - gServiceButtonCostShift.y, text, 0, 1, 1);
}

void UIBuildingButton::DrawFrameGlow(const sPoint& point, bool small, bool mirror)
{
    sPanelShared& shared = Shared();
    // The sweep belongs to the large frame only and lies under its glow; the mirror argument
    // affects only the small one.
    if (!small && shared.mBlik && !shared.mBlik->mFinished)
        drawAnim(point, sVec2{1.0f, 1.0f}, shared.mBlik);
    const float alpha = shared.mFramePulse.Get();
    if (small)
        DrawPulsed(shared.mIcons[sPanelShared::FRAME_GLOW_SMALL], point.x - 7, point.y - 4, alpha, mirror);
    else
        DrawPulsed(shared.mIcons[sPanelShared::FRAME_GLOW], point.x - 5, point.y - 5, alpha);
}

// ---- The one-off glow ----

void sButtonGlow::Set(CSprite* sprite, int x, int y)
{
    ASSERT(sprite != 0);
    ASSERT(0 == mNumOfGlow);
    mSprite = sprite;
    mX = x;
    mY = y;
}

void sButtonGlow::Start()
{
    // Start leaves mNumOfGlow alone, so it must come before the first flash is counted and cannot
    // revive a spent glow.
    ASSERT(0 == mNumOfGlow);
    mAlpha.Set(BUTTON_GLOW_FLASH_MS, BUTTON_GLOW_FLASH_MS, 0.0f, 255.0f, 0.0f);
    mAlpha.mBlink.mTimerA.mPeriod = 2 * BUTTON_GLOW_FLASH_MS;
    mAlpha.mBlink.mTimerB.mPeriod = 50;
    mAlpha.mRestart = true;
    mAlpha.ResetAll();
}

void sButtonGlow::Update(int dt)
{
    if (mNumOfGlow >= BUTTON_GLOW_FLASHES)
        return;
    if (mAlpha.Update(dt))
        ++mNumOfGlow;
}

void sButtonGlow::Draw()
{
    if (mNumOfGlow >= BUTTON_GLOW_FLASHES || !mSprite)
        return;
    UIBuildingButton::DrawPulsed(mSprite, mX, mY, mAlpha.Get());
}

// ---- The tool button's look, which shares the icon grid ----

int UIInstrumentButton::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    UIWndButtonIE::Draw();
    // TOOL_REASON_NONE suppresses the icons altogether. The lock reason is shown with the cars
    // icon, and a tool has no power or water icon.
    if (!mReasons[TOOL_REASON_NONE])
        UIBuildingButton::DrawCostIcons({mX, mY}, 0, mReasons[TOOL_REASON_MONEY] != 0, mReasons[TOOL_REASON_LOCK] != 0,
                                        false, false);
    return 0;
}

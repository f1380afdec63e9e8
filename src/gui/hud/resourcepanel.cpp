/*
 * Runs the power and water bars of the HUD with their upgrade buttons. Events write money,
 * figures, previews and station changes into one sResource record per resource, where reason flags
 * decide which buttons are locked. Update moves the groups, eases the shown figures towards their
 * targets, picks the scale and advances the pulses; Draw then lays red gaps, glows, sliders,
 * prices and upgrade progress over the child widgets. Both bars share one scale, so equal figures
 * give equal lengths. Power fills from the left and water from the right, which is why so many
 * steps branch on the resource. Build has to run before the panel is updated or drawn.
 */
#include "gui/hud/resourcepanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/translation.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/inihelpers.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "gui/hud/buildingbutton.h"
#include "gui/widgets/tip.h"
#include "player/debugflags.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "tables/resourcesmanager.h"

namespace {

// Index 0 is power and 1 is water, in this table and in the name tables below.
constexpr int kStationType[RESOURCES] = {17, 18};
constexpr int kStationProvider = 0;
constexpr int kUpgradeAction = 4;
constexpr const char* kBarName[RESOURCES] = {"PowerBar", "WaterBar"};
constexpr const char* kGenerateName[RESOURCES] = {"PowerGenerate", "WaterGenerate"};
constexpr const char* kSignName[RESOURCES] = {"PowerSign", "WaterSign"};
constexpr const char* kUpgradeSection[RESOURCES] = {"EnergyUpgrade", "waterUpgrade"};
constexpr const char* kTipKey[RESOURCES] = {"#TIP_BUTTON_POWER_STATION_UPGRADE", "#TIP_BUTTON_WATER_STATION_UPGRADE"};
constexpr const char* kSliderGlow = "Interface_SliderGlow";
constexpr const char* kUpgradeBar = "Interface_ResourceUpgradeBar";
constexpr uint32_t kRedMode = 0x1E010204;
constexpr uint32_t kAdditiveMode = 0x1F010204;
constexpr uint32_t kMulMode = 0x1E010404;
constexpr float kGrowUp = 0.75f;
constexpr float kShrinkBelow = 0.25f;
constexpr int kPriceDown = 15;
constexpr int kWaterPriceRight = 5;
constexpr int kAmountShift = 100;

// Gives the present cursor position in the packed form that mouse handlers receive.
int cursorPoint()
{
    int x = 0, y = 0;
    GetGameCursorPos(x, y);
    return uiPackPoint(x, y);
}

uint32_t whiteAlpha(float alpha)
{
    // Rounds and limits the value before it goes into the top byte: 127.6 becomes 128 and the
    // colour 0x80FFFFFF. Without the limit a larger value would spill out of that byte.
    const int a = std::clamp(static_cast<int>(std::lround(alpha)), 0, 255);
    return static_cast<uint32_t>(a) << 24 | 0x00FFFFFFu;
}

void setPulse(cTwoStageValue& pulse, int stage, float top, int blinkA, int blinkB)
{
    // The value climbs from 0 to top in one stage and falls back to 0 in the next, both of the
    // same length. ResetAll comes last so that it runs with the new periods and the restart flag
    // in place.
    pulse.Set(stage, stage, 0.0f, top, 0.0f);
    pulse.mBlink.mTimerA.mPeriod = blinkA;
    pulse.mBlink.mTimerB.mPeriod = blinkB;
    pulse.mRestart = true;
    pulse.ResetAll();
}

// Ended: stage 1 done and stage 2 done (or never started).
bool pulseEnded(const cTwoStageValue& pulse) { return pulse.mStage1.mIsStopped && pulse.mStage2.mIsStopped; }

// A missing sprite counts as zero wide and high, so position sums still work without one.
int spriteWidth(const CSprite* s) { return s ? s->mWidth : 0; }
int spriteHeight(const CSprite* s) { return s ? s->mHeight : 0; }

} // namespace

// ---- Flip progress ----

int UIFlipProgress::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawStateSprite();
    // The width comes from the filled part, or from the empty part if that is the only one. With
    // neither there is nothing to measure and only the state sprite is drawn.
    const UIWnd* fill = Child(1) ? Child(1) : Child(0);
    if (!fill)
        return 0;
    const int width = fill->mXs;
    // The fill grows from the right edge: at width 200 and value 0.25, filled is 50 and boundary
    // is 150.
    const int filled = static_cast<int>(std::lround(mValue * width));
    const int boundary = width - filled; // from the item's left edge
    if (const UIWnd* item = Child(0))
        if (CSprite* s = item->mSprites[mState < UI_STATES ? mState : 0])
            grDrawPart(item->mX, item->mY + mYs / 2 - s->mHeight / 2, boundary, s->mHeight, s, 0, 0, 0);
    // The source starts at boundary as well, so the picture stays in place while more of it is
    // uncovered, instead of sliding along with the edge.
    if (const UIWnd* item = Child(1))
        if (CSprite* s = item->mSprites[mState < UI_STATES ? mState : 0])
            grDrawPart(item->mX + boundary, item->mY + mYs / 2 - s->mHeight / 2, filled, s->mHeight, s, boundary, 0, 0);
    // The knob follows the boundary, moved left by a quarter of its own width.
    if (const UIWnd* knob = Child(2))
        grDrawSprite(knob->mX + boundary - knob->mXs / 4, mYs / 2 + knob->mY - knob->mYs / 2,
                     knob->mSprites[mState < UI_STATES ? mState : 0], 0);
    return 0;
}

// ---- Construction ----

UIResourcePanel* CreateResourcePanel()
{
    // The panel is created with new and passed to the caller, with Build already done.
    auto* panel = new UIResourcePanel;
    panel->Build();
    return panel;
}

UIResourcePanel::UIResourcePanel()
{
    mPressShift = 0;
    // Each button starts locked. The money flag is first recomputed by SetMoney, and the other
    // goes once a station is on the map.
    for (sResource& res : mRes)
        for (auto& reasons : res.mReasons) {
            reasons[RESOURCE_REASON_MONEY] = 1;
            reasons[RESOURCE_REASON_OFF_MAP] = 1;
        }
}

// Releases the sprites that Build loaded. The upgrade bar animation came from the animation
// manager and is not released here.
UIResourcePanel::~UIResourcePanel()
{
    for (int r = 0; r < RESOURCES; ++r) {
        grReleaseSprite(mRed[r]);
        grReleaseSprite(mSign[r]);
        grReleaseSprite(mGlow[r]);
    }
    grReleaseSprite(mShine);
    grReleaseSprite(mSlider);
}

void UIResourcePanel::Build(const char* file)
{
    UIWnd::Load(file, "Main");
    for (int r = 0; r < RESOURCES; ++r) {
        // A widget made from the ini can be missing or of another class, so the code that uses
        // mBar and mGenerate tests for null. The water bar is created by hand because it has to be
        // a UIFlipProgress, which fills from the right.
        mBar[r] = CreateItem(file, kBarName[r], UI_STATE_IGNORE, -1);
        if (r == 0)
            mGenerate[r] = dynamic_cast<UIProgress*>(CreateItem(file, kGenerateName[r], UI_STATE_IGNORE, -1));
        else
            mGenerate[r] = static_cast<UIProgress*>(AddItem(new UIFlipProgress, file, kGenerateName[r], UI_STATE_IGNORE, -1));
    }
    for (int r = 0; r < RESOURCES; ++r)
        for (int j = 0; j < RESOURCE_BUTTONS; ++j) {
            // Button numbers in names, prices and events start at 1, while the arrays start at 0;
            // hence the j + 1 throughout.
            UIWnd* button = CreateItem(file, resourceButtonName(r, j + 1), UI_STATE_IGNORE, 0);
            if (button && mFont)
                button->ShareFont(mFont);
            mButtons[r][j] = button;
        }
    mRed[0] = loadIniSprite(file, "BarRed", "left");
    mRed[1] = loadIniSprite(file, "BarRed", "right");
    mShine = loadIniSprite(file, "BarBlik", "ignore");
    mGlow[0] = loadIniSprite(file, "BarGlow", "left");
    mGlow[1] = loadIniSprite(file, "BarGlow", "right");
    mSlider = loadIniSprite(file, "Slider", "ignore");
    mSliderDeltaY = iniGetInt(file, "Slider", "deltaY");
    cAnimationManagerImpl& animations = getAnimationManager();
    cAnimation* glow = animations.GetAnimation(kSliderGlow);
    mUpgradeBar = animations.GetAnimation(kUpgradeBar);
    for (int r = 0; r < RESOURCES; ++r) {
        mSign[r] = loadIniSprite(file, kSignName[r], "ignore");
        mSignPos[r] = readIniIntPair(file, kSignName[r], "x", "y");
        mUpgradePos[r] = readIniIntPair(file, kUpgradeSection[r], "x", "y");
        // The glow is prepared but marked finished, so it stays dark until UpdateRising starts it
        // on growing demand.
        if (glow) {
            initAnim(glow, &mRes[r].mSliderGlow);
            mRes[r].mSliderGlow.mFinished = true;
        }
    }
    // Must not be zero, since Update and UpdateScale divide by it.
    mScale = RESOURCE_SCALE_MIN;
    // The preview pulse is slower and a little fainter than the one for a real shortage: 1000 ms
    // each way up to 230, against 500 ms up to 255.
    setPulse(mPreviewPulse, 1000, 230.0f, 2000, 500);
    setPulse(mRedPulse, 500, 255.0f, 1000, 200);
    mTip = new UITip;
    AddChild(mTip);
    mTip->Load(new UITip3SpritesFrame, file, "Tip");
    mTip->SetName("Tip");
    mTip->mHidden = true;
    // Comes last, when the buttons exist and can take their state from the flags set in the
    // constructor.
    UpdateButtonStates();
}

// ---- Figures and reasons ----

int UIResourcePanel::UpgradePrice(int resource, int number)
{
    // The number counts from 1. Any resource other than 0 is read as water, so a wrong index still
    // gives a price and no failure.
    return getBuildingResource(kStationType[resource == 0 ? 0 : 1], number, resource == 0 ? 0 : 1);
}

void UIResourcePanel::OnResources(const int values[4])
{
    if (!ASSERT(values != 0))
        return;
    for (int r = 0; r < RESOURCES; ++r) {
        sResource& res = mRes[r];
        // The first two values are demand for power and water, the next two production in the same
        // order.
        res.mDemand.mTarget = static_cast<float>(values[r]);
        res.mProduction.mTarget = static_cast<float>(values[2 + r]);
        // The step is measured from the figure now shown, not from the old target, so new values
        // arriving half-way do not make the bar jump. A falling figure gets a negative step.
        res.mDemand.mStep = (res.mDemand.mTarget - res.mDemand.mValue) / RESOURCE_FIGURE_STEPS;
        res.mProduction.mStep = (res.mProduction.mTarget - res.mProduction.mValue) / RESOURCE_FIGURE_STEPS;
        // Reaching the limit is enough to lock: with a limit of 500, production of 500 locks all
        // the buttons of the resource and 499 does not.
        for (auto& reasons : res.mReasons)
            reasons[RESOURCE_REASON_LIMIT] = values[2 + r] >= res.mLimit ? 1 : 0;
    }
    UpdateButtonStates();
}

void UIResourcePanel::SetMoney(int money)
{
    mMoney = money;
    // Money is judged for each button on its own, as prices differ, so it does not go through
    // SetReason. Having exactly the price is enough.
    for (int r = 0; r < RESOURCES; ++r)
        for (int j = 0; j < RESOURCE_BUTTONS; ++j)
            mRes[r].mReasons[j][RESOURCE_REASON_MONEY] = money < UpgradePrice(r, j + 1) ? 1 : 0;
    UpdateButtonStates();
}

void UIResourcePanel::SetReason(int resource, int reason, bool on)
{
    if (!ASSERT(IsResource(resource)) || !ASSERT(reason >= 0 && reason < RESOURCE_REASONS))
        return;
    // The flag goes to all buttons of the resource, since these reasons concern the station and
    // not a single upgrade.
    for (auto& reasons : mRes[resource].mReasons)
        reasons[reason] = on ? 1 : 0;
    UpdateButtonStates();
}

bool UIResourcePanel::HasReason(int resource, int number, int reason) const
{
    // Arguments out of range read as no reason, so IsLocked answers false for a button that does
    // not exist.
    if (!IsResource(resource) || number < 1 || number > RESOURCE_BUTTONS || reason < 0 || reason >= RESOURCE_REASONS)
        return false;
    return mRes[resource].mReasons[number - 1][reason] != 0;
}

bool UIResourcePanel::IsLocked(int resource, int number) const
{
    // One reason is enough. The flags are kept apart, so a repaired station stays locked while
    // money is short or an upgrade is planned.
    for (int reason = 0; reason < RESOURCE_REASONS; ++reason)
        if (HasReason(resource, number, reason))
            return true;
    return false;
}

void UIResourcePanel::UpdateButtonStates()
{
    int x = 0, y = 0;
    GetGameCursorPos(x, y);
    for (int r = 0; r < RESOURCES; ++r)
        for (int j = 0; j < RESOURCE_BUTTONS; ++j) {
            UIWnd* button = mButtons[r][j];
            if (!button)
                continue;
            // A button that is already usable keeps its state, so a hover or press in progress
            // survives the frequent calls from event handlers.
            if (IsLocked(r, j + 1)) {
                button->mState = UI_STATE_IGNORE;
            } else if (button->mState == UI_STATE_IGNORE) {
                // The cursor may already rest on a button as it unlocks. It is then lit and
                // focused at once, without waiting for the mouse to move.
                const bool over = button->HitTest(x, y);
                button->mState = over ? UI_STATE_ACTIVE : UI_STATE_NORMAL;
                if (over)
                    for (int i = 0; i < ChildCount(); ++i)
                        if (mChildren[i] == button)
                            mFocus = i;
            }
        }
}

UIWnd* UIResourcePanel::Button(int resource, int number) const
{
    if (!IsResource(resource) || number < 1 || number > RESOURCE_BUTTONS)
        return nullptr;
    return mButtons[resource][number - 1];
}

bool UIResourcePanel::IsOverButtons(int x, int y)
{
    // Locked buttons count as well, because ButtonAt looks at position alone.
    return ButtonAt(x, y) >= 0;
}

// Index r * 3 + j of the button under the point, -1 for none.
int UIResourcePanel::ButtonAt(int x, int y) const
{
    // Callers take the index apart again by division: with three buttons, index 4 is resource 1
    // and array slot 1, which is button number 2.
    for (int r = 0; r < RESOURCES; ++r)
        for (int j = 0; j < RESOURCE_BUTTONS; ++j)
            if (mButtons[r][j] && mButtons[r][j]->HitTest(x, y))
                return r * RESOURCE_BUTTONS + j;
    return -1;
}

int UIResourcePanel::BarPoint(int resource, float figure) const
{
    const UIProgress* bar = Generate(resource);
    if (!bar)
        return 0;
    // At scale 400 a figure of 100 on a bar 200 wide gives a length of 50, so the point is mX + 50
    // for power and mX + 150 for water. Figures beyond the scale stop at the end of the bar.
    const float share = mScale > 0.0f ? std::clamp(figure / mScale, 0.0f, 1.0f) : 0.0f;
    const int length = static_cast<int>(std::lround(share * bar->Width()));
    return resource == 0 ? bar->mX + length : bar->mX + bar->Width() - length;
}

// ---- Events ----

bool UIResourcePanel::OnEvent(cEvent* event)
{
    if (!event)
        return false;
    // A repeated event would slide a group twice.
    if (!TakeEvent(event))
        return false;
    if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event)) {
        if (market->mKind == MARKET_EVENT_MONEY)
            SetMoney(market->mValue);
        else if (market->mKind == MARKET_EVENT_RESOURCES)
            OnResources(market->mValues);
    } else if (auto* map = dynamic_cast<cMapEvent*>(event)) {
        OnMapEvent(*map);
    } else if (auto* ui = dynamic_cast<cInterfaceEvent*>(event)) {
        // The parameter is used as an array index, so it is checked first. Clearing a preview sets
        // both fields to zero; as button numbers start at 1, zero highlights none.
        if ((ui->mKind == IE_RESOURCE_PREVIEW || ui->mKind == IE_RESOURCE_PREVIEW_CLEAR) && IsResource(ui->mParam)) {
            const bool show = ui->mKind == IE_RESOURCE_PREVIEW;
            mRes[ui->mParam].mExtraDemand = show ? static_cast<int>(ui->mPayload[IE_WORD_VALUE]) : 0;
            mRes[ui->mParam].mHighlight = show ? static_cast<int>(ui->mPayload[IE_WORD_BUTTON]) : 0;
        }
    }
    return false;
}

void UIResourcePanel::OnMapEvent(const cMapEvent& event)
{
    // Handled ahead of the building type test because these events are matched by provider. They
    // lock or free the buttons of both resources.
    if (event.mKind == MAP_EVENT_NO_MORE_PROVIDER_CARS || event.mKind == MAP_EVENT_PROVIDER_CARS_FREE) {
        if (event.mProvider == kStationProvider)
            for (int r = 0; r < RESOURCES; ++r)
                SetReason(r, RESOURCE_REASON_NO_CARS, event.mKind == MAP_EVENT_NO_MORE_PROVIDER_CARS);
        return;
    }
    // Events about buildings other than the two stations end here.
    const int r = event.mBuildingType == kStationType[0] ? 0 : event.mBuildingType == kStationType[1] ? 1 : -1;
    if (r < 0)
        return;
    switch (event.mKind) {
    case MAP_EVENT_BUILDING_ON_MAP:
    case MAP_EVENT_BUILDING_BUILD: SetStationOnMap(r, true); break;
    case MAP_EVENT_BUILDING_PLAN_DEMOLISH: SetStationOnMap(r, false); break;
    case MAP_EVENT_BUILDING_PLAN_UPGRADE:
        // The lock set on planning lasts until the advanced upgrade event, so it covers the whole
        // time of the work.
        if (event.mAction == kUpgradeAction)
            SetReason(r, RESOURCE_REASON_UPGRADE_PLANNED, true);
        break;
    case MAP_EVENT_BUILDING_ADVANCED_UPGRADED: SetReason(r, RESOURCE_REASON_UPGRADE_PLANNED, false); break;
    case MAP_EVENT_BUILDING_START_UPGRADE:
        // Progress runs from 0 to 1 over the event's argument, raised to at least 1 so that the
        // timer never gets an empty or negative span.
        if (event.mAction == kUpgradeAction)
            mRes[r].mUpgrade.Set(std::max(event.mArg, 1), 0.0f, 1.0f, false);
        break;
    case MAP_EVENT_BUILDING_BROKEN: SetReason(r, RESOURCE_REASON_BROKEN, true); break;
    case MAP_EVENT_BUILDING_REPAIRED: SetReason(r, RESOURCE_REASON_BROKEN, false); break;
    default: break;
    }
}

void UIResourcePanel::SetStationOnMap(int resource, bool on)
{
    sResource& res = mRes[resource];
    // Only a change slides: a station announced and then built must not move its group twice.
    const bool wasOn = !res.mReasons[0][RESOURCE_REASON_OFF_MAP];
    SetReason(resource, RESOURCE_REASON_OFF_MAP, !on);
    if (wasOn == on)
        return;
    // Power comes in by moving right and water by moving left; leaving reverses the sign.
    const int inwards = resource == 0 ? RESOURCE_SLIDE_SPEED : -RESOURCE_SLIDE_SPEED;
    res.mSlideSpeed = on ? inwards : -inwards;
    res.mSlide.Start(RESOURCE_SLIDE_MS, false);
}

// ---- Input ----

int UIResourcePanel::Notify(UIWnd* child)
{
    cUIDispatch dispatch;
    // Once a child reports, the tip goes away and the hovered index is forgotten, so the next
    // mouse move over a usable button can show it again.
    if (mTip)
        mTip->Hide();
    mHovered = -1;
    return UIWnd::Notify(child);
}

int UIResourcePanel::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    const int x = uiPointX(position), y = uiPointY(position);
    int index = ButtonAt(x, y);
    // A locked button is treated like empty space and gets no tip.
    if (index >= 0 && IsLocked(index / RESOURCE_BUTTONS, index % RESOURCE_BUTTONS + 1))
        index = -1;
    FocusChildAt(buttons, position);
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(buttons, position);
    // Acts on a change of button alone; otherwise each small mouse move would hide and show the
    // tip again.
    if (index != mHovered && mTip) {
        if (mTip->IsShown())
            mTip->Hide();
        if (index >= 0) {
            const UIWnd* button = mButtons[index / RESOURCE_BUTTONS][index % RESOURCE_BUTTONS];
            const char16_t* text = translationGet(iniCache(), kTipKey[index / RESOURCE_BUTTONS]);
            mTip->Show(button->mX + button->Width() / 2, button->mY + button->Height() / 2, text, 0, 0, 1024, 768, 0, 0);
        }
    }
    mHovered = index;
    return 0;
}

// ---- Update ----

int UIResourcePanel::Update(int ms)
{
    cUIDispatch dispatch;
    for (int r = 0; r < RESOURCES; ++r)
        UpdateSlide(r, ms);
    // The scale is settled before the bar values below are divided by it, so bar and sliders agree
    // within one frame.
    UpdateScale();
    for (int r = 0; r < RESOURCES; ++r) {
        if (mGenerate[r])
            mGenerate[r]->SetValue(std::min(mRes[r].mProduction.mValue / mScale, 1.0f));
        UpdateRising(r, ms);
    }
    // Uses the live cursor position instead of the last mouse message, because the buttons can
    // slide while the mouse stands still.
    ResetActiveStates(cursorPoint());
    mPreviewPulse.Update(ms);
    mRedPulse.Update(ms);
    return UIWnd::Update(ms);
}

void UIResourcePanel::UpdateSlide(int resource, int ms)
{
    sResource& res = mRes[resource];
    // While the group slides, its figures, upgrade progress and slider glow stand still; they go
    // on from the next call after the slide ends. The movement is a fixed number of pixels per
    // call and does not depend on ms.
    if (!res.mSlide.mIsStopped) {
        MoveGroup(resource, res.mSlideSpeed);
        if (res.mSlide.Update(ms))
            res.mSlideSpeed = 0;
        return;
    }
    res.mDemand.Update(ms);
    res.mProduction.Update(ms);
    res.mUpgrade.Update(ms);
    if (!res.mSliderGlow.mFinished)
        updateAnim(&res.mSliderGlow, ms);
    res.mSliderGlowOn = !res.mSliderGlow.mFinished;
}

void UIResourcePanel::MoveGroup(int resource, int dx)
{
    // A slide turned round half-way stops where the group started, never beyond either end.
    sResource& res = mRes[resource];
    // The offset runs from 0 up to the full distance for power and from minus that distance to 0
    // for water.
    const int lo = resource == 0 ? 0 : -RESOURCE_SLIDE_DISTANCE, hi = resource == 0 ? RESOURCE_SLIDE_DISTANCE : 0;
    const int next = std::clamp(res.mSlideOffset + dx, lo, hi);
    // The widgets move by the part that is left after limiting. With a distance of 100, an offset
    // of 95 and a step of 10, they move 5. The offset is the sole record of how far the group has
    // gone, so the widgets must not be moved without it.
    dx = next - res.mSlideOffset;
    res.mSlideOffset = next;
    if (dx == 0)
        return;
    if (mBar[resource])
        mBar[resource]->Move(dx, 0);
    if (mGenerate[resource])
        mGenerate[resource]->Move(dx, 0);
    for (UIWnd* button : mButtons[resource])
        if (button)
            button->Move(dx, 0);
}

void UIResourcePanel::UpdateScale()
{
    float top = 0.0f;
    bool allSmall = true;
    for (const sResource& res : mRes) {
        // Targets are used instead of the eased figures, so the scale reacts as soon as numbers
        // arrive. The previewed demand counts too, so a preview alone can change the scale.
        const float a = (res.mExtraDemand + res.mDemand.mTarget) / mScale;
        const float b = res.mProduction.mTarget / mScale;
        top = std::max({top, a, b});
        allSmall = allSmall && a < kShrinkBelow && b < kShrinkBelow;
    }
    // One doubling per call, so a big jump takes several: at scale 100 a demand of 320 leads to
    // 200, 400 and then 800, where the share is 0.4. Shrinking needs all four shares to be small
    // and stops at RESOURCE_SCALE_MIN.
    if (top > kGrowUp)
        mScale *= 2.0f;
    else if (allSmall)
        mScale = std::max(mScale / 2.0f, RESOURCE_SCALE_MIN);
}

void UIResourcePanel::UpdateRising(int resource, int ms)
{
    sResource& res = mRes[resource];
    const UIProgress* bar = mGenerate[resource];
    const bool demandRising = res.mDemand.mValue < res.mDemand.mTarget;
    // True while either shown figure still lags below its target; falling figures start no
    // effects.
    const bool rising = demandRising || res.mProduction.mValue < res.mProduction.mTarget;
    if (rising) {
        res.mBlink = true;
        // A speed of zero means that no shine is running, so a new one starts only after the last
        // has left the bar. It begins at the end from which the bar fills.
        if (res.mShineSpeed == 0.0f && bar) {
            res.mShineX = static_cast<float>(resource == 0 ? bar->mX : bar->mX + bar->Width());
            res.mShineSpeed = static_cast<float>(resource == 0 ? RESOURCE_SHINE_SPEED : -RESOURCE_SHINE_SPEED);
        }
        // While the figures keep rising, a finished pulse is started again here on the next call.
        if (!res.mGlowOn) {
            res.mGlowAlpha.Set(500, 500, 0.0f, 255.0f, 0.0f);
            res.mGlowScale.Set(500, 500, 1.0f, 1.5f, 1.0f);
            res.mGlowOn = true;
        }
        if (demandRising && res.mSliderGlow.mFinished && res.mSliderGlow.mTimeTotal > 0) {
            resetAnim(&res.mSliderGlow);
            res.mSliderGlow.mFinished = false;
            res.mSliderGlowOn = true;
        }
    }
    if (res.mShineSpeed != 0.0f && bar) {
        res.mShineX += res.mShineSpeed;
        // The shine ends once it is wholly past the far end. For water that means its right edge
        // has crossed the bar's left side.
        const bool past = resource == 0 ? res.mShineX > bar->mX + bar->Width()
                                        : res.mShineX + spriteWidth(mShine) < bar->mX;
        if (past)
            res.mShineSpeed = 0.0f;
    }
    if (res.mGlowOn) {
        res.mGlowAlpha.Update(ms);
        res.mGlowScale.Update(ms);
        if (pulseEnded(res.mGlowAlpha))
            res.mGlowOn = false;
    }
    // Effects already started run to their end after the rise is over, and mBlink stays set until
    // then.
    if (!rising && res.mShineSpeed == 0.0f && !res.mGlowOn)
        res.mBlink = false;
}

// ---- Drawing ----

int UIResourcePanel::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    // The child widgets go first, so that everything below lies on top of them.
    UIBaseMenu::Draw();
    for (int r = 0; r < RESOURCES; ++r) {
        const sResource& res = mRes[r];
        // Production short of demand paints the stretch between the two in pulsing red.
        if (res.mProduction.mValue < res.mDemand.mValue)
            DrawRed(r, res.mProduction.mValue, res.mDemand.mValue, mRedPulse.Get());
        DrawShine(r);
        DrawGlows(r);
        DrawSliders(r);
        DrawButtons(r);
        DrawUpgrade(r);
        DrawAmounts(r);
    }
    return 0;
}

void UIResourcePanel::DrawRed(int resource, float from, float to, float alpha)
{
    CSprite* red = mRed[resource];
    const UIProgress* bar = mGenerate[resource];
    if (!red || !bar)
        return;
    // On the water bar a larger figure lies further left, so the ends are put in order before
    // drawing.
    const int a = BarPoint(resource, from), b = BarPoint(resource, to);
    const int x = std::min(a, b), w = std::abs(b - a);
    if (w <= 0)
        return;
    // The red picture is read at the same offset as on the bar, so its pattern stays aligned. The
    // offset is limited to fit the sprite: with a sprite 200 wide, a stretch of 80 at 150 is read
    // from 120.
    const int sx = x - bar->mX;
    const int y = bar->mY + bar->Height() / 2 - red->mHeight / 2;
    grDrawColor(kRedMode, x, y, w, red->mHeight, red, std::clamp(sx, 0, std::max(red->mWidth - w, 0)), 0, w,
                red->mHeight, whiteAlpha(alpha), 0);
}

void UIResourcePanel::DrawShine(int resource)
{
    const sResource& res = mRes[resource];
    const UIProgress* bar = mGenerate[resource];
    if (res.mShineSpeed == 0.0f || !mShine || !bar)
        return;
    // The shine is drawn whole and the clip cuts it to the filled part of the bar. An empty fill
    // returns before the clip is touched, and otherwise the full screen clip is put back
    // afterwards.
    const int end = BarPoint(resource, res.mProduction.mValue);
    const int x1 = resource == 0 ? bar->mX : end, x2 = resource == 0 ? end : bar->mX + bar->Width();
    if (x2 <= x1)
        return;
    grSetClip(grGetScreen(), x1, bar->mY, x2, bar->mY + bar->Height());
    const int y = bar->mY + bar->Height() / 2 - mShine->mHeight / 2;
    grDrawColor(kAdditiveMode, static_cast<int>(res.mShineX), y, mShine->mWidth, mShine->mHeight, mShine, 0, 0,
                mShine->mWidth, mShine->mHeight, GR_COLOR_WHITE, 0);
    grSetClip(grGetScreen(), 0, 0, 1024, 768);
}

void UIResourcePanel::DrawGlows(int resource)
{
    sResource& res = mRes[resource];
    // This glow follows the demand slider, while the one below surrounds the whole frame of the
    // bar.
    if (res.mSliderGlowOn && mGenerate[resource]) {
        const UIProgress* bar = mGenerate[resource];
        drawAnim({BarPoint(resource, res.mDemand.mValue), bar->mY + bar->Height() / 2}, {1.0f, 1.0f},
                 &res.mSliderGlow);
    }
    CSprite* glow = mGlow[resource];
    const UIWnd* frame = mBar[resource];
    if (!res.mGlowOn || !glow || !frame)
        return;
    const float scale = res.mGlowScale.Get();
    const int w = static_cast<int>(std::lround(glow->mWidth * scale));
    const int h = static_cast<int>(std::lround(glow->mHeight * scale));
    // Half the scaled size is taken off the frame's centre, so the glow grows evenly on all sides.
    const int cx = frame->mX + frame->Width() / 2, cy = frame->mY + frame->Height() / 2;
    grDrawColor(kRedMode, cx - w / 2, cy - h / 2, w, h, glow, 0, 0, glow->mWidth, glow->mHeight,
                whiteAlpha(res.mGlowAlpha.Get()), 0);
}

void UIResourcePanel::DrawSliders(int resource)
{
    const sResource& res = mRes[resource];
    const UIProgress* bar = mGenerate[resource];
    if (!bar)
        return;
    const float demand = res.mDemand.mValue;
    const int y = bar->mY + bar->Height() / 2 - spriteHeight(mSlider) / 2;
    if (res.mExtraDemand >= 1) {
        // The part between production and present demand is already red from Draw, so the preview
        // adds just what lies beyond both. With production 100, demand 120 and 30 extra, it covers
        // 120 to 150.
        const float total = demand + res.mExtraDemand;
        if (total > res.mProduction.mValue)
            DrawRed(resource, std::max(res.mProduction.mValue, demand), total, mPreviewPulse.Get());
        if (mSlider)
            grDrawSprite(BarPoint(resource, total) - mSlider->mWidth / 2, y + mSliderDeltaY, mSlider, 0);
    }
    // The slider for present demand is drawn after the preview one and lies over it where they
    // meet.
    if (mSlider)
        grDrawSprite(BarPoint(resource, demand) - mSlider->mWidth / 2, y, mSlider, 0);
}

void UIResourcePanel::DrawButtons(int resource)
{
    const sResource& res = mRes[resource];
    for (int j = 0; j < RESOURCE_BUTTONS; ++j) {
        UIWnd* button = mButtons[resource][j];
        if (!button)
            continue;
        const uint8_t* reasons = res.mReasons[j];
        // The price is shown on usable buttons alone.
        if (!IsLocked(resource, j + 1) && button->mFont) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", UpgradePrice(resource, j + 1));
            const int x = button->mX + button->Width() / 2 + (resource == 1 ? kWaterPriceRight : 0);
            grText(button->mFont, x, button->mY + button->Height() / 2 + kPriceDown, text, button->mState, 0, 0);
        }
        // Missing cars lock a button too, yet its icon is still drawn here to show that cause. Too
        // little money, no station or a reached limit leave the icons out.
        if (!reasons[RESOURCE_REASON_MONEY] && !reasons[RESOURCE_REASON_OFF_MAP] && !reasons[RESOURCE_REASON_LIMIT])
            UIBuildingButton::DrawCostIcons({button->mX, button->mY}, 0, false, reasons[RESOURCE_REASON_NO_CARS] != 0,
                                            false, false);
        if (res.mHighlight == j + 1 && !reasons[RESOURCE_REASON_LIMIT])
            // The small glow sits 7, 4 up-left of the point it is given: (x - 10, y - 9).
            UIBuildingButton::DrawFrameGlow({button->mX - 3, button->mY - 5}, true, resource == 1);
    }
}

void UIResourcePanel::DrawUpgrade(int resource)
{
    const sResource& res = mRes[resource];
    if (res.mUpgrade.mIsStopped || !mUpgradeBar || mUpgradeBar->mFrames <= 0)
        return;
    // Progress picks a frame, with 1.0 giving the last one: of 21 frames, a value of 0.5 shows
    // frame 10.
    const int frame = static_cast<int>((mUpgradeBar->mFrames - 1) * std::clamp(res.mUpgrade.mValue, 0.0f, 1.0f));
    // The style belongs to the animation object, which comes from the manager, so it is restored
    // right after this drawing.
    const uint32_t style = mUpgradeBar->mStyle;
    mUpgradeBar->mStyle = kMulMode;
    drawAnimFrame(mUpgradePos[resource], {1.0f, 1.0f}, mUpgradeBar, frame);
    mUpgradeBar->mStyle = style;
    if (CSprite* sign = mSign[resource])
        grDrawSprite(mSignPos[resource].x - sign->mWidth / 2, mSignPos[resource].y - sign->mHeight / 2, sign, 0);
}

void UIResourcePanel::DrawAmounts(int resource)
{
    if (!GetDebugFlag(DF_main_ShowResourceAmount) || !gb_MenuSmallFont)
        return;
    char text[32];
    // Shows the target production, not the eased figure, next to the limit. The text is moved
    // right of the sign for power and left of it for water.
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(mRes[resource].mProduction.mTarget),
                  mRes[resource].mLimit);
    const int x = mSignPos[resource].x + (resource == 0 ? kAmountShift : -kAmountShift);
    grText(gb_MenuSmallFont, x, mSignPos[resource].y, text, 0, 0, 0);
}

#include "gui/hud/instrumentspanel.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/translation.h"
#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"
#include "framework/types.h"
#include "gui/widgets/tip.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "tables/balance.h"

const char* const INSTRUMENT_NAMES[TOOLS] = {"Gift",   "Upgrade",  "EnergyUpgrade", "WaterUpgrade",
                                             "Repair", "Demolish", "ServiceUpgrade"};
const char* const INSTRUMENT_TIPS[TOOLS] = {"#TIP_BUTTON_GIFT",          "#TIP_BUTTON_UPGRADE",
                                            "#TIP_BUTTON_ENERGY_UPGRADE", "#TIP_BUTTON_WATER_UPGRADE",
                                            "#TIP_BUTTON_REPAIR",         "#TIP_BUTTON_DEMOLISH",
                                            "#TIP_BUTTON_SERVICE_UPGRADE"};

namespace {

constexpr int kGiftFirstStep = 7;    // level x 3 + mission from which the gift is taught
constexpr int kServiceFirstLevel = 3;

int cursorPoint()
{
    int x = 0, y = 0;
    GetGameCursorPos(x, y);
    return uiPackPoint(x, y);
}

} // namespace

bool isToolHeldByTutorial(int tool, int level, int mission, bool tipsOn, int gameMode)
{
    if (!tipsOn || gameMode != GAME_MODE_ARCADE)
        return false;
    if (tool == TOOL_GIFT)
        return level * 3 + mission < kGiftFirstStep;
    if (tool == TOOL_SERVICE_UPGRADE)
        return level < kServiceFirstLevel;
    return false;
}

UIInstrumentsPanel* CreateInstrumentsPanel()
{
    auto* panel = new UIInstrumentsPanel;
    panel->Load(INSTRUMENTS_PANEL_FILE, "Main");
    return panel;
}

UIInstrumentsPanel::UIInstrumentsPanel() = default;

void UIInstrumentsPanel::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    for (int tool = 0; tool < TOOLS; ++tool) {
        auto* button = new UIInstrumentButton;
        button->Load(file, INSTRUMENT_NAMES[tool]);
        button->mReasons[TOOL_REASON_NONE] = 1;
        AddChild(button);
        mButtons[tool] = button;
    }
    // Every tool, the gift too: a loaded state would let a tool without candidates be clicked.
    for (int tool = 0; tool < TOOLS; ++tool)
        UpdateButtonState(tool);
    mTip = new UITip;
    AddChild(mTip);
    mTip->Load(new UITip3SpritesFrame, file, "Tip");
    mTip->SetName("Tip");
    mTip->mHidden = true;
}

UIInstrumentButton* UIInstrumentsPanel::Button(int tool) const
{
    return tool >= 0 && tool < TOOLS ? mButtons[tool] : nullptr;
}

int UIInstrumentsPanel::Candidates(int tool) const
{
    switch (tool) {
    case TOOL_GIFT: return mGifts;
    case TOOL_UPGRADE: return mUpgrades;
    case TOOL_ENERGY_UPGRADE: return mResourceUpgrades[0];
    case TOOL_WATER_UPGRADE: return mResourceUpgrades[1];
    case TOOL_REPAIR: return mRepairs;
    case TOOL_DEMOLISH: return mDemolishes;
    case TOOL_SERVICE_UPGRADE: return mServiceUpgrades;
    default: return 0;
    }
}

// ---- Counters and reasons ----

bool UIInstrumentsPanel::HeldByTutorial(int tool) const
{
    return mTutorial && isToolHeldByTutorial(tool, mGate.mLevel, mGate.mMission, mGate.mTipsOn, mGate.mGameMode);
}

void UIInstrumentsPanel::Count(int32_t& count, int delta, int tool)
{
    count += delta;
    // A count taken below zero (an end heard without its start) has no candidate either.
    SetReason(tool, TOOL_REASON_NONE, count <= 0 || HeldByTutorial(tool));
}

void UIInstrumentsPanel::SetReason(int tool, int reason, bool on)
{
    if (UIInstrumentButton* button = Button(tool))
        button->mReasons[reason] = on ? 1 : 0;
    UpdateButtonState(tool);
}

void UIInstrumentsPanel::AddResourceUpgrade(int resource)
{
    if (!ASSERT(resource == 0 || resource == 1))
        return;
    Count(mResourceUpgrades[resource], 1, resource == 0 ? TOOL_ENERGY_UPGRADE : TOOL_WATER_UPGRADE);
}

void UIInstrumentsPanel::RemoveResourceUpgrade(int resource)
{
    if (!ASSERT(resource == 0 || resource == 1))
        return;
    Count(mResourceUpgrades[resource], -1, resource == 0 ? TOOL_ENERGY_UPGRADE : TOOL_WATER_UPGRADE);
}

void UIInstrumentsPanel::ChangeServiceUpgrade(bool up)
{
    Count(mServiceUpgrades, up ? 1 : -1, TOOL_SERVICE_UPGRADE);
    // A unique building given up for its service upgrade is no longer to be demolished.
    if (up)
        Count(mDemolishes, -1, TOOL_DEMOLISH);
}

void UIInstrumentsPanel::ChangeRoadObstacle(bool up)
{
    if (up) {
        AddDemolish();
        ++mRoadObstacles;
    } else {
        RemoveDemolish();
        --mRoadObstacles;
    }
}

void UIInstrumentsPanel::SetMoney(int money)
{
    mMoney = money;
    SetReason(TOOL_DEMOLISH, TOOL_REASON_MONEY, money < mDemolishCost);
    SetReason(TOOL_REPAIR, TOOL_REASON_MONEY, money < mRepairCost);
    SetReason(TOOL_GIFT, TOOL_REASON_MONEY, money < mGiftCost);
}

void UIInstrumentsPanel::SetGroupLock(bool unlocked, int group)
{
    if (group == 0) {
        for (int tool : {TOOL_UPGRADE, TOOL_REPAIR, TOOL_SERVICE_UPGRADE, TOOL_ENERGY_UPGRADE, TOOL_WATER_UPGRADE})
            SetReason(tool, TOOL_REASON_LOCK, !unlocked);
    } else if (group == 3) {
        SetReason(TOOL_DEMOLISH, TOOL_REASON_LOCK, !unlocked);
    }
}

void UIInstrumentsPanel::SetTutorial(cTutorial* tutorial, const sToolGate& gate)
{
    mTutorial = tutorial;
    mGate = gate;
    for (int tool : {TOOL_GIFT, TOOL_SERVICE_UPGRADE})
        SetReason(tool, TOOL_REASON_NONE, Candidates(tool) <= 0 || HeldByTutorial(tool));
}

void UIInstrumentsPanel::UpdateButtonState(int tool)
{
    UIInstrumentButton* button = Button(tool);
    if (!button)
        return;
    if (button->mState == UI_STATE_IGNORE && !button->IsDisabled()) {
        int x = 0, y = 0;
        GetGameCursorPos(x, y);
        const bool over = button->HitTest(x, y);
        button->mState = over ? UI_STATE_ACTIVE : UI_STATE_NORMAL;
        if (over)
            mFocus = IndexOf(button);
    } else if (button->mState != UI_STATE_IGNORE && button->IsDisabled()) {
        button->mState = UI_STATE_IGNORE;
    }
}

int UIInstrumentsPanel::IndexOf(const UIWnd* child) const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (mChildren[i] == child)
            return i;
    return -1;
}

// ---- Tip and input ----

void UIInstrumentsPanel::HideTip()
{
    // As on a move off the button: a tool disabled while its tip shows still loses the tip.
    if (mHovered >= 0 && mTip && mTip->IsShown())
        mTip->Hide();
    mHovered = -1;
    mFocus = -1;
}

int UIInstrumentsPanel::Notify(UIWnd* child)
{
    cUIDispatch dispatch;
    if (mTip)
        mTip->Hide();
    return UIWnd::Notify(child);
}

int UIInstrumentsPanel::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    FocusChildAt(0, position);
    UIWnd* focused = Focused();
    if (focused && focused->mState != UI_STATE_IGNORE && focused->HitTest(uiPointX(position), uiPointY(position))) {
        focused->OnKeyDown(key, position);
        Notify(focused);
    }
    return 0;
}

int UIInstrumentsPanel::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    FocusChildAt(0, position);
    UIWnd* focused = Focused();
    if (focused && focused->mState != UI_STATE_IGNORE && focused->HitTest(uiPointX(position), uiPointY(position)))
        focused->OnKeyUp(key, position);
    return 0;
}

int UIInstrumentsPanel::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    const int x = uiPointX(position), y = uiPointY(position);
    int index = -1;
    for (int i = 0; i < ChildCount() && index < 0; ++i)
        if (mChildren[i]->HitTest(x, y))
            index = i;
    if (mEditLayout)
        PickChildAt(position);
    else
        FocusChildAt(buttons, position);
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(buttons, position);
    if (index != mHovered && mTip) {
        // Whatever the old button's state now: a tip shown for it never outlives the hover.
        if (mTip->IsShown())
            mTip->Hide();
        auto* button = dynamic_cast<UIInstrumentButton*>(Child(index));
        if (button && !button->IsDisabled()) {
            int tool = 0;
            while (tool < TOOLS && mButtons[tool] != button)
                ++tool;
            const char16_t* text = tool < TOOLS ? translationGet(iniCache(), INSTRUMENT_TIPS[tool]) : u"";
            mTip->Show(button->mX + button->Width() / 2, button->mY + button->Height() / 2, text, mX, mY, Width(),
                       Height(), 0, 0);
        }
    }
    mHovered = index;
    mFocus = index;
    return 0;
}

int UIInstrumentsPanel::Update(int ms)
{
    cUIDispatch dispatch;
    ResetActiveStates(cursorPoint());
    return UIWnd::Update(ms);
}

// ---- Drawing ----

int UIInstrumentsPanel::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    UIBaseMenu::Draw();
    DrawGlows();
    UIInstrumentButton* gift = mButtons[TOOL_GIFT];
    if (gift && gb_CostSmallFont) {
        const int dx = gb_GameParams ? gb_GameParams->Get(PARAM_INTERFACE_ORDER_COST_X) : 0;
        const int dy = gb_GameParams ? gb_GameParams->Get(PARAM_INTERFACE_ORDER_COST_Y) : 0;
        char text[16];
        std::snprintf(text, sizeof text, "%d", mGiftCost);
        grText(gb_CostSmallFont, gift->mX + gift->Width() - dx, gift->mY + gift->Height() - dy, text, 0, 1, 1);
    }
    return 0;
}

void UIInstrumentsPanel::DrawGlows()
{
    const struct {
        int mTool;
        int mCount;
    } marked[] = {{TOOL_UPGRADE, mUpgrades},
                  {TOOL_REPAIR, mRepairs},
                  {TOOL_DEMOLISH, mRoadObstacles},
                  {TOOL_ENERGY_UPGRADE, mResourceUpgrades[0]},
                  {TOOL_WATER_UPGRADE, mResourceUpgrades[1]}};
    for (const auto& m : marked)
        if (m.mCount > 0 && mButtons[m.mTool])
            UIBuildingButton::DrawFrameGlow({mButtons[m.mTool]->mX, mButtons[m.mTool]->mY}, false, false);
}

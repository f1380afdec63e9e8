#pragma once
// The tools tab: seven tool buttons, each disabled while it has nothing to act on, while the
// player cannot pay for it, or while a group lock holds it. Clicks fire on the press and go up to
// the HUD; a tip names the tool under the pointer.

#include <cstdint>

#include "gui/hud/buildingbutton.h"
#include "gui/widgets/basemenu.h"

class cTutorial;
class UITip;

constexpr const char* INSTRUMENTS_PANEL_FILE = "data/interface/instrumentsPanel.ini";

enum eTool {
    TOOL_GIFT,
    TOOL_UPGRADE,
    TOOL_ENERGY_UPGRADE,
    TOOL_WATER_UPGRADE,
    TOOL_REPAIR,
    TOOL_DEMOLISH,
    TOOL_SERVICE_UPGRADE,
    TOOLS
};

// The section name of each tool, in load order, and its tip key.
extern const char* const INSTRUMENT_NAMES[TOOLS];
extern const char* const INSTRUMENT_TIPS[TOOLS];

enum eToolReason { TOOL_REASON_MONEY = 0, TOOL_REASON_LOCK = 1, TOOL_REASON_NONE = 2, TOOL_REASONS = 3 };

// What the tutorial restriction looks at: its level and mission (from 0) and the player's setup.
struct sToolGate {
    int mLevel = 0;
    int mMission = 0;
    bool mTipsOn = false;
    int mGameMode = 0;
};

// True while the tutorial keeps the tool disabled whatever its candidates.
bool isToolHeldByTutorial(int tool, int level, int mission, bool tipsOn, int gameMode);

class UIInstrumentButton : public UIWndButtonIE
{
public:
    int Draw() override;
    bool IsDisabled() const { return mReasons[0] || mReasons[1] || mReasons[2]; }

    uint8_t mReasons[TOOL_REASONS] = {};
};

class UIInstrumentsPanel : public UIBaseMenu
{
public:
    UIInstrumentsPanel();

    using UIBaseMenu::Load;
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* child) override;
    int Update(int ms) override;
    int Draw() override;

    void AddUpgrade() { Count(mUpgrades, 1, TOOL_UPGRADE); }
    void RemoveUpgrade() { Count(mUpgrades, -1, TOOL_UPGRADE); }
    void AddRepair() { Count(mRepairs, 1, TOOL_REPAIR); }
    void RemoveRepair() { Count(mRepairs, -1, TOOL_REPAIR); }
    void AddDemolish() { Count(mDemolishes, 1, TOOL_DEMOLISH); }
    void RemoveDemolish() { Count(mDemolishes, -1, TOOL_DEMOLISH); }
    // Resource 0 power, 1 water.
    void AddResourceUpgrade(int resource);
    void RemoveResourceUpgrade(int resource);
    void ChangeGift(bool up) { Count(mGifts, up ? 1 : -1, TOOL_GIFT); }
    void ChangeServiceUpgrade(bool up);
    void ChangeRoadObstacle(bool up);

    void SetMoney(int money);
    // Group 0: the provider tools, group 3: Demolish; other groups do nothing.
    void SetGroupLock(bool unlocked, int group);
    void SetDemolishCost(int cost) { mDemolishCost = cost; }
    void SetRepairCost(int cost) { mRepairCost = cost; }
    void SetGiftCost(int cost) { mGiftCost = cost; }
    // The tutorial (null without one) and what its restriction needs.
    void SetTutorial(cTutorial* tutorial, const sToolGate& gate = {});
    void UpdateButtonState(int tool);
    void HideTip();

    UIInstrumentButton* Button(int tool) const;
    UITip* Tip() const { return mTip; }
    int Candidates(int tool) const;
    int RoadObstacles() const { return mRoadObstacles; }

    int32_t mDemolishCost = 0;
    int32_t mDemolishes = 0;
    int32_t mRoadObstacles = 0;
    int32_t mGiftCost = 0;
    int32_t mRepairCost = 0;
    int32_t mRepairs = 0;
    int32_t mOne = 1;
    int32_t mUpgrades = 0;
    int32_t mServiceUpgrades = 0;
    int32_t mGifts = 0;
    int32_t mResourceUpgrades[2] = {};
    int32_t mMoney = 0;
    int32_t mHovered = -1;
    cTutorial* mTutorial = nullptr;
    sToolGate mGate;

private:
    void Count(int32_t& count, int delta, int tool);
    void SetReason(int tool, int reason, bool on);
    bool HeldByTutorial(int tool) const;
    void DrawGlows();
    int IndexOf(const UIWnd* child) const;

    UIInstrumentButton* mButtons[TOOLS] = {};
    UITip* mTip = nullptr;
};

// A loaded panel from data/interface/instrumentsPanel.ini, section "Main".
UIInstrumentsPanel* CreateInstrumentsPanel();

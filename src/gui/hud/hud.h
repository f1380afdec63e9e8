#pragma once
// The HUD of a level: the bottom panels with the tabs of tools, houses and special buildings, the
// resource bars, the minimap, the goal tabs, the level number, the money counter and the time bar.
// It is the level window's first child; tool clicks become interface events for its observers, and
// it is the owner the map's overlays and the minimap ask about the pointer.

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"
#include "gui/hud/minimapowner.h"
#include "gui/widgets/animatedvalue.h"
#include "gui/widgets/basemenu.h"
#include "map/flyingitems.h"

class CSprite;
class cMapTargets;
class cMarketPlayerEvent;
class cMiniMap;
class cPlayer;
class cTutorial;
class UIBuildingsPanel;
class UIGoalInterface;
class UIResourcePanel;
struct sToolGate;
struct sView;

constexpr const char* MAIN_HUD_FILE = "data/interface/main.ini";
constexpr int HUD_GOAL_TABS = 5;
constexpr int HUD_MONEY_PULSES = 3;
constexpr int HUD_MONEY_STEPS = 60;      // updates the counter takes to a new amount
constexpr int HUD_GLOW_STAGE_MS = 256;
constexpr int HUD_GLOW_PHASE_MS = 512;
constexpr float HUD_GLOW_SCALE_TOP = 1.01f;
constexpr uint32_t HUD_BAR_MODE = 0x1E010402;   // alpha plane, colour multiply
constexpr uint32_t HUD_GLOW_MODE = 0x1F010404;  // additive, tinted, alpha times the constant
constexpr uint32_t HUD_SHINE_MODE = 0x1F010204; // additive
constexpr int HUD_SHINE_CLIP_INSET = 6;
constexpr int HUD_GOAL_BLINK_DY = 2;
constexpr const char* HUD_CLICK_SOUND = "object_menu_click";

// The tab locks, in the order the tutorial writes them.
enum eHudTabLock { HUD_LOCK_TOOLS_TAB, HUD_LOCK_HOUSES_TAB, HUD_LOCK_SPECIAL_TAB, HUD_TAB_LOCKS };
// The tool locks; either resource lock holds both resource upgrades.
enum eHudToolLock {
    HUD_LOCK_GIFT,
    HUD_LOCK_SERVICE_UPGRADE,
    HUD_LOCK_UPGRADE,
    HUD_LOCK_RESOURCE1,
    HUD_LOCK_RESOURCE2,
    HUD_LOCK_REPAIR,
    HUD_LOCK_DEMOLISH,
    HUD_TOOL_LOCKS
};

// What every HUD shares, loaded once per program by cInterface::LoadAnimations.
struct sHudShared {
    cAnimation* mSelected1 = nullptr;
    cAnimation* mSelected2 = nullptr;
    cAnimation* mUpgradeBar = nullptr; // the resource panel's
    sColor mNormal;
    sColor mMedium;
    sColor mAttention;
};

class cInterface : public UIBaseMenu, public IObserver, public ISubject, public IMiniMapOwner {
public:
    cInterface();
    ~cInterface() override;

    static void LoadAnimations();
    static sHudShared& Shared();

    void SetPlayer(cPlayer* player);
    void SetTutorial(cTutorial* tutorial);
    // The tutorial with what the gift tool's restriction needs.
    void SetTutorial(cTutorial* tutorial, const sToolGate& gate);
    void SetMiniMapImage(const char* file);
    // The size of the camera's view relative to the map's.
    void SetMiniMapView(float a, float b);
    // The map's size in map pixels and the camera the marks are seen through.
    void SetMiniMapMap(int w, int h, const sView* view);
    void SetGiftCost(int cost);
    void CreateGoalInterface(cMapTargets* targets, int level, int mission);
    void SetControlLocks(bool gift, bool serviceUpgrade, bool upgrade, bool resource1, bool resource2, bool repair,
                         bool demolish);
    void SetBuildingsTab(int tab);
    // The panels' buttons of the types a mission makes newly available.
    void SelectBuildingButtons(int houseType, int specialType);
    void SelectHouseButton(int type) { mSelectedHouse = type; }
    void SelectSpecialButton(int type) { mSelectedSpecial = type; }

    // Fraction of the level time used, attention, shine; true when the bar asks for "time_up".
    virtual bool UpdateTimeBar(float fraction, bool attention, bool shine, int dt);
    void UpdateMiniMapCursor(const sPoint& point);
    void SendCameraMove(float relX, float relY) override;
    bool IsOverMiniMap(const sPoint& point) const;
    bool IsOverHud(const sPoint& point) const override;
    bool IsOverHudButtons(const sPoint& point) const;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* child) override;
    int Update(int ms) override;
    int Draw() override;

    // Observer side: never consumes.
    bool OnEvent(cEvent* event) override;
    void OnAttach(ISubject* subject) override;
    // Subject side: an observer of the HUD also hears the buildings panel.
    int Attach(IObserver* observer) override;
    void Detach(IObserver* observer) override;
    // Empties the HUD's slots and those it filled in the buildings panel's tabs.
    void DetachAll();

    cPlayer* GetPlayer() const { return mPlayer; }
    cTutorial* GetTutorial() const { return mTutorial; }
    cMapTargets* GetTargets() const { return mTargets; }
    int GetGiftCost() const { return mGiftCost; }
    int GetSelectedHouse() const { return mSelectedHouse; }
    int GetSelectedSpecial() const { return mSelectedSpecial; }
    float GetTimeFraction() const { return mTimeFraction; }
    cMiniMap* MiniMap() const { return mMiniMap; }
    UIBuildingsPanel* BuildingsPanel() const { return mBuildingsPanel; }
    UIResourcePanel* ResourcePanel() const { return mResourcePanel; }
    UIGoalInterface* GoalInterface() const { return mGoalInterface; }
    UIWnd* PressedTool() const { return mPressedTool; }
    const cAnimatedValue& Money() const { return mMoney; }
    const sFlyingText& Pulse(int i) const { return mPulses[i]; }
    bool IsAttention() const { return mAttention; }
    float ShinePos() const { return mShinePos; }
    float ShineSpeed() const { return mShineSpeed; }
    // The colour the time bar's fill is drawn with now.
    uint32_t BarColor() const;
    // The fill's width for the fraction now.
    int BarFillWidth() const;
    CSprite* BarSprite(int i) const { return mBarSprites[i]; }
    int ActiveX() const { return mActiveX; }
    int ActiveY() const { return mActiveY; }
    const cAnimation& GoalBlink() const { return mGoalBlink; }

    uint8_t mTabLocks[HUD_TAB_LOCKS] = {};
    uint8_t mToolLocks[HUD_TOOL_LOCKS] = {};
    uint8_t mResourceLocks[2] = {};

    enum eBarSprite { BAR_ACTIVE, BAR_GLOW, BAR_SHINE, BAR_SPRITES };

private:
    void Build();
    void CreateItems();
    UIWnd* Item(const char* section, int state, int order, bool hidden = false);
    void LoadTimeBar();
    void SetUpGoalBlink();

    // Clicks.
    void Toggle(UIWnd* button, int startId, int cancelId, bool resetPrevious, int param = 2, int word = -1,
                intptr_t value = 0);
    void Send(int kind, int param = 2, int word = -1, intptr_t value = 0);
    bool OnToolClick(UIWnd* child);
    bool OnTabClick(UIWnd* child);
    bool OnResourceButton(UIWnd* child);
    void OnMarketEvent(const cMarketPlayerEvent& event);
    void OnInterfaceEvent(int kind, intptr_t word5);
    UIWnd* PanelButton() const;

    // Update steps.
    void UpdateGoalTabs();
    void UpdateGoalBlink(int ms);
    void UpdateMoney(int ms);
    void StartPulses();

    // Drawing steps.
    void DrawBase();
    void DrawGoalTabs();
    void DrawSelectedTab();
    void DrawTimeBar();
    void DrawGoalBlink();
    int GoalCount() const;

    cMiniMap* mMiniMap = nullptr;
    UIBuildingsPanel* mBuildingsPanel = nullptr;
    UIWnd* mPressedTool = nullptr;
    UIResourcePanel* mResourcePanel = nullptr;
    bool mReleasing = false; // a release is being passed to a child

    // The time bar.
    float mTimeFraction = 1.0f;
    bool mAttention = false;
    cTwoStageValue mGlowAlpha;
    cTwoStageValue mGlowScale;
    cTwoStageValue mBlend;
    int mActiveX = 0;
    int mActiveY = 0;
    CSprite* mBarSprites[BAR_SPRITES] = {};
    float mShineSpeed = 0.0f;
    float mShinePos = 0.0f;

    UIGoalInterface* mGoalInterface = nullptr;
    cMapTargets* mTargets = nullptr;

    cAnimatedValue mMoney;
    bool mNewMoney = false;
    sFlyingText mPulses[HUD_MONEY_PULSES];

    int mTabX = 0;
    int mTabY = 0;
    int mTabStep = 0;

    cAnimation mGoalBlink;
    int mGoalBlinkPeriod = 0;
    cTimer mGoalBlinkTimer;

    cPlayer* mPlayer = nullptr;
    cTutorial* mTutorial = nullptr;
    int mGiftCost = 0;
    int mSelectedHouse = 0;
    int mSelectedSpecial = 0;
};

#pragma once
// The tutorial of the first levels: numbered steps shown once per player in a framed box over a
// darkened screen, gates that keep the player to what a step asks, and hooks the level, the HUD,
// the pop-up and the shop call at the moments that matter. Each hook hides the step it closes,
// shows the next one and locks the HUD's controls the step does not ask for. It acts only with
// tips on in arcade mode.

#include <string>

#include "engine/core/vec2.h"
#include "framework/fixedvector.h"
#include "framework/timer.h"
#include "framework/valuetimer.h"
#include "gui/widgets/basemenu.h"
#include "gui/widgets/textstaticext.h"

class CSprite;
class cBuilding;
class cClient;
class cGame;
class cInterface;
class cMapTargets;
class cTutorialAction;
class UIWnd;

constexpr int TUTORIAL_STEPS = 81;
constexpr int TUTORIAL_NO_STEP = 81;
// Road nodes of shipped plots that lessons key on: on the first level, the plot whose appearance in
// its third mission brings step 79; on the second, the house plot of its first mission that appears
// littered for the cleaning lesson.
constexpr int TUTORIAL_PLACE_79 = 12;
constexpr int TUTORIAL_PLACE_LITTERED = 19;
constexpr const char* TUTORIAL_FILE = "data/tutorial.ini";
constexpr int TUTORIAL_ACTIONS_SIZE = 5; // holds 4
constexpr int TUTORIAL_CIRCLES = 2;
constexpr int TUTORIAL_ARROWS = 2;
constexpr int TUTORIAL_CHILDREN_MAX = 10;
constexpr int TUTORIAL_BOX_HIT = 60;     // the no-more-tips box answers in a square this wide
constexpr int TUTORIAL_BOB_MS = 1000;
constexpr float TUTORIAL_BOB_TURN = 6.28f;
constexpr float TUTORIAL_BOB_AMPLITUDE = 10.0f;
constexpr int TUTORIAL_VEIL_ALPHA = 0xAA;
constexpr uint32_t TUTORIAL_VEIL_MODE = 0x1E010204;
constexpr uint32_t TUTORIAL_FRAME_FILL = 16317436;

enum eTutorialFrame {
    TUTORIAL_LEFT_UP,
    TUTORIAL_RIGHT_UP,
    TUTORIAL_LEFT_DOWN,
    TUTORIAL_RIGHT_DOWN,
    TUTORIAL_UP,
    TUTORIAL_DOWN,
    TUTORIAL_LEFT,
    TUTORIAL_RIGHT,
    TUTORIAL_FRAME_SPRITES
};

struct sTutorialCircle {
    bool mShown = false;
    int mX = 0;
    int mY = 0;
};

struct sTutorialArrow {
    bool mShown = false;
    int mX = 0;
    int mY = 0;
    float mAngle = 0.0f; // radians; 0 points right, pi / 2 up
};

// The shop's first button whose count is 0, taken when the shop lesson starts.
struct sTutorialShopButton {
    int mService = 0;
    int mFurniture = 0;
    sPoint mPoint{};
};

// The delay's pending steps; the ask-upgrade and power-upgrade actions are made once.
enum eTutorialPending {
    TUTORIAL_PENDING_ASK_UPGRADE,
    TUTORIAL_PENDING_POWER_UPGRADE,
    TUTORIAL_PENDING_72,
    TUTORIAL_PENDING_77,
    TUTORIAL_PENDING_25,
    TUTORIAL_PENDING_79,
    TUTORIAL_PENDING_76,
    TUTORIAL_PENDINGS
};

class cTutorial : public UIBaseMenu {
public:
    cTutorial();
    ~cTutorial() override;
    cTutorial(const cTutorial&) = delete;
    cTutorial& operator=(const cTutorial&) = delete;

    void LoadResources(int level, int mission, cGame* game, cInterface* hud, UIWnd* mapPanel,
                       const char* file = TUTORIAL_FILE);

    // Every key down of the level, before its own handling; true when taken.
    bool OnClick(const sPoint& point, int key);
    int Update(int dt) override;
    int Draw() override;

    bool IsStepShown() const { return mStepShown; }
    int GetStep() const { return mStep; }
    // At (0, 0) the step's section places it; else beside the point or above it (size: the
    // width of what the two arrows frame). False when nothing was shown.
    bool ShowStep(int step, const sPoint& point = {}, bool above = false, const sPoint& size = {});
    void HideStep();
    void Disable();
    bool IsDisabled() const { return mDisabled; }
    // Tips on in arcade mode: the tutorial's gate.
    static bool IsOn();

    // Gates.
    bool AllowBuildingTip(const cBuilding* building) const;
    bool AllowGoals() const { return true; }
    bool CanBuild() const;
    bool CanDemolish() const;
    bool CanUseBuildingButton() const;
    bool CanUseBuildingAt(const cBuilding* building) const;
    bool CanUseBuildingType(int type) const;
    // A building dragged from the panel; false refuses the drag.
    bool OnBuildingDrag(int type);
    // What the clients ask of it.
    bool IsAskUpgradeBlocked() const;
    bool IsAskResourceBlocked() const;
    bool IsNoLeave() const;

    // Hooks.
    void OnLevelStart();
    void OnTimeBar();
    // A building finished: the count of those finished in the level.
    void OnBuildingsBuilt(int count);
    void OnToolSelected(int tool);
    void OnUpgradeInfo(const cBuilding* building);
    void OnOrderGift();
    void OnOrderUpgrade(const cBuilding* building);
    void OnOrderRepair(const cBuilding* building);
    void OnBuildingButton(const cBuilding* building);
    void OnBuildingButtonB(const cBuilding* building);
    void OnTakePayment();
    void OnShopOpened();
    // A client rented: the count of finished buildings.
    void OnClientRent(int count);
    // The building the current step points at.
    cBuilding* GetTarget() const { return mTarget; }
    const sPoint& GetTargetPoint() const { return mTargetPoint; }
    void SetTarget(cBuilding* building, const sPoint& point);
    void OnBuildingBought(int count);
    void OnAdvancedUpgrade(int resource);
    void OnUniqueBuilding(cBuilding* building, const sPoint& point);
    void OnClientEvent(const cMapTargets* targets, cBuilding* building, const sPoint& point);
    void OnShopItemPicked(int furniture);
    // The HUD's tabs: tools, houses, special buildings.
    void OnServicesTabOpened();
    void OnHousesTabOpened();
    void OnBuildingsTabOpened();
    // The first level's money reached a first house: the steps already lead there.
    void ShowBuildHint() {}
    // About a place that appeared: 0 littered, 1 clean, 2 leave it.
    int OnMapEvent(int place, int groundType);

    // The pop-up's and the shop's gates and hooks.
    bool IsActionAllowed(int service, int furniture) const;
    bool CanCancelDrag() const;
    bool CanExitPopUp() const;
    bool IsShopStep() const;
    // A furniture preview at a point; true when its hearts step shows.
    bool OnFurniturePreview(const sPoint& point);
    void OnHeartsBarFull();
    void OnItemPlaced();
    // A client's car arrived: the count of finished buildings.
    void OnClientCarArrive(int count);
    // The pop-up is open: the count of finished buildings.
    void OnInterfaceButton(int count);
    // The pop-up's rent drain started: its step follows after ms.
    void OnDrainStarted(int ms);

    // The steps the timed actions start, with their locks.
    void ShowGiftStep(cBuilding* building);
    void ShowGarageStep(cBuilding* building, const sPoint& point);
    void ShowAskUpgradeStep(cBuilding* building);
    void ShowPowerUpgradeStep(cBuilding* building);
    void ScheduleTarget(cBuilding* building, const sPoint& point = {});
    // Takes the action; a full list reports and deletes it.
    void AddAction(cTutorialAction* action);
    int GetActionCount() const { return mActions.Size(); }
    // A client whose building is calm enough for a lesson about it (tutorial_actions.cpp).
    bool CanClientLeave(const cBuilding* building) const;
    sPoint GetBuildingScreenPoint(const cClient* client) const;

    bool GetShownFlag(int step) const;
    void SetShownFlag(int step);

    int GetLevel() const { return mLevel; }
    int GetMission() const { return mMission; }
    bool IsNoMoreTips() const { return mNoMoreTips; }
    // Armed and not yet run out (a timer that fired stops on the next update).
    bool IsDelayRunning() const { return !mDelayTimer.mIsStopped && !mDelayTimer.mIsFired; }
    bool IsPending(int pending) const { return mPending[pending]; }
    bool IsFaded() const { return mFade; }
    const sRect& GetFrame() const { return mFrame; }
    const sTutorialCircle& GetCircle(int i) const { return mCircles[i]; }
    const sTutorialArrow& GetArrow(int i) const { return mArrows[i]; }
    const sTutorialShopButton& GetShopButton() const { return mShopButton; }
    // The no-more-tips box's centre.
    sPoint GetBoxCentre() const;

    UITextStaticExt mText;
    UITextStaticExt mTipsText;

private:
    // Showing and the locks (tutorial.cpp).
    bool ShowNext(int step, const sPoint& point = {}, bool above = false, const sPoint& size = {});
    // The step the order hooks answer to: the one shown, else the one whose locks wait for the
    // order it asked for.
    int AwaitedStep() const { return mStep != TUTORIAL_NO_STEP ? mStep : mAwaitedStep; }
    void PlaceWindow(const char* section, const sPoint& point, bool above, const sPoint& size);
    void PlaceMarks(const char* section, const sPoint& point, bool above, const sPoint& size);
    void AddChildren(const char* section);
    void StartDelay(int ms);
    void OnDelayElapsed();
    void ClearHold();
    void SetTabLocks(bool services, bool houses, bool buildings);
    void SetGroupLocks(bool first, bool second);
    void SetGroupLock(int group, bool locked);
    void SetToolLocks(bool gift, bool serviceUpgrade, bool upgrade, bool energy, bool water, bool repair,
                      bool demolish);
    void ClearTabAndToolLocks();
    void ClearAllLocks();
    void SwitchTab(int tab);
    void ClearTargetHold();
    void UpdateActions(int dt);
    int CircleHalf(bool height) const;

    // Clicks (tutorial_click.cpp).
    bool OnStepClick();
    void OnShopStepClick();

    // Drawing (tutorial_draw.cpp).
    void DrawVeil() const;
    void DrawBox();
    void DrawArrows() const;

    int mLevel = 0;
    int mMission = 0;
    cGame* mGame = nullptr;
    cInterface* mInterface = nullptr;
    UIWnd* mMapPanel = nullptr;
    std::string mFile = TUTORIAL_FILE;
    cTimer mDelayTimer;
    int mStep = TUTORIAL_NO_STEP;
    // Steps 33, 38 and 65 hide at any click but keep their locks until the player gives the order
    // they ask for; the hidden one waits here.
    int mAwaitedStep = TUTORIAL_NO_STEP;
    bool mStepShown = false;
    bool mDisabled = false;
    bool mNoMoreTips = false;
    sRect mFrame{};
    CSprite* mFrameSprites[TUTORIAL_FRAME_SPRITES] = {};
    CSprite* mBoxSprite = nullptr;
    CSprite* mTickSprite = nullptr;
    CSprite* mArrowSprite = nullptr;
    CSprite* mCircleSprite = nullptr;
    sTutorialCircle mCircles[TUTORIAL_CIRCLES];
    sTutorialArrow mArrows[TUTORIAL_ARROWS];
    cValueTimer mArrowBob;
    bool mFade = false;
    cFixedVector<cTutorialAction*, TUTORIAL_ACTIONS_SIZE> mActions;
    cBuilding* mTarget = nullptr;
    sPoint mTargetPoint{};
    sTutorialShopButton mShopButton;
    bool mPending[TUTORIAL_PENDINGS] = {};
};

// The level's tutorial while a level lives; the clients ask it.
extern cTutorial* gb_Tutorial;

// The highest plain upgrade (10..12) clients may ask for: in the level and mission given, or in
// those of the level's tutorial.
int getTutorialUpgradeLevelMax(int level, int mission);
int getTutorialUpgradeLevelMax();

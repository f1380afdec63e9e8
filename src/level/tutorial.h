#pragma once
// The tutorial of the first levels: numbered steps shown once per player, gates that keep the
// player to what a step asks and hooks the level calls at the moments that matter. This one
// behaves as with tips off: no step ever shows, every gate allows and the hooks do nothing.

#include "engine/core/vec2.h"
#include "gui/widgets/basemenu.h"

class cBuilding;
class cClient;
class cGame;
class cInterface;
class cMapTargets;
class UIWnd;

constexpr int TUTORIAL_STEPS = 81;
constexpr int TUTORIAL_NO_STEP = 81;

class cTutorial : public UIBaseMenu {
public:
    cTutorial();

    void LoadResources(int level, int mission, cGame* game, cInterface* hud, UIWnd* mapPanel);

    // Every key down of the level, before its own handling; true when taken.
    bool OnClick(const sPoint&, int) { return false; }
    int Update(int) override { return 0; }
    int Draw() override { return 0; }

    bool IsStepShown() const { return mStepShown; }
    int GetStep() const { return mStep; }
    void ShowStep(int step)
    {
        mStep = step;
        mStepShown = true;
    }
    void HideStep()
    {
        mStep = TUTORIAL_NO_STEP;
        mStepShown = false;
    }
    void Disable();
    bool IsDisabled() const { return mDisabled; }

    // Gates.
    bool AllowBuildingTip(const cBuilding*) const { return true; }
    bool AllowGoals() const { return true; }
    bool CanBuild() const { return true; }
    bool CanDemolish() const { return true; }
    bool CanUseBuildingButton() const { return true; }
    bool CanUseBuildingAt(const cBuilding*) const { return true; }
    bool CanUseBuildingType(int) const { return true; }
    // A building dragged from the panel; false refuses the drag.
    bool OnBuildingDrag(int) { return true; }
    // What the clients ask of it.
    bool IsAskUpgradeBlocked() const { return false; }
    bool IsAskResourceBlocked() const { return false; }
    bool IsNoLeave() const { return false; }

    // Hooks.
    void OnLevelStart() {}
    void OnTimeBar() {}
    void OnBuildingsBuilt(int) {}
    void OnToolSelected(int) {}
    void OnUpgradeInfo(const cBuilding*) {}
    void OnOrderGift() {}
    void OnOrderUpgrade(const cBuilding*) {}
    void OnOrderRepair(const cBuilding*) {}
    void OnBuildingButton(const cBuilding*) {}
    void OnBuildingButtonB(const cBuilding*) {}
    void OnTakePayment() {}
    void OnShopOpened() {}
    void OnClientRent(int) {}
    // The building the current step points at; none with tips off.
    const cBuilding* GetTarget() const { return nullptr; }
    void OnBuildingBought(int) {}
    void OnAdvancedUpgrade(int) {}
    void OnUniqueBuilding(cBuilding*, const sPoint&) {}
    void OnClientEvent(const cMapTargets*, cBuilding*, const sPoint&) {}
    void OnShopItemPicked(int) {}
    // The HUD's tabs: tools, houses, special buildings.
    void OnServicesTabOpened() {}
    void OnHousesTabOpened() {}
    void OnBuildingsTabOpened() {}
    void ShowBuildHint() {}
    // About a place that appeared: 0 littered, 1 clean, 2 leave it.
    int OnMapEvent(int, int) { return 2; }

    // The pop-up's and the shop's gates and hooks.
    bool IsActionAllowed(int, int) const { return true; }
    bool CanCancelDrag() const { return true; }
    bool CanExitPopUp() const { return true; }
    bool IsShopStep() const { return false; }
    // A furniture preview at a point; true when its hearts step shows.
    bool OnFurniturePreview(const sPoint&) { return false; }
    void OnHeartsBarFull() {}
    void OnItemPlaced() {}
    void OnClientCarArrive(int) {}
    void OnInterfaceButton(int) {}

    // The steps the timed actions start.
    void ShowGiftStep(cBuilding*) {}
    void ShowGarageStep(cBuilding*, const sPoint&) {}
    void ShowAskUpgradeStep(cBuilding*) {}
    void ShowPowerUpgradeStep(cBuilding*) {}
    void ScheduleTarget(cBuilding*, const sPoint&) {}
    // A client whose building is calm enough for a lesson about it (tutorial_actions.cpp).
    bool CanClientLeave(const cBuilding* building) const;
    sPoint GetBuildingScreenPoint(const cClient* client) const;

    int GetLevel() const { return mLevel; }
    int GetMission() const { return mMission; }

private:
    int mLevel = 0;
    int mMission = 0;
    cGame* mGame = nullptr;
    cInterface* mInterface = nullptr;
    UIWnd* mMapPanel = nullptr;
    int mStep = TUTORIAL_NO_STEP;
    bool mStepShown = false;
    bool mDisabled = false;
};

// The level's tutorial while a level lives; the clients ask it.
extern cTutorial* gb_Tutorial;

// The highest plain upgrade (10..12) clients may ask for.
int getTutorialUpgradeLevelMax();

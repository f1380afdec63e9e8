#pragma once
// The whole bottom panel as the HUD makes it, driven by the events the game posts; a recorder
// hears what the building tabs post, and a parent counts the clicks that climb out of it.

#include <memory>
#include <vector>

#include "gui/hud/buildingspanel.h"
#include "gui/hud/housespanel.h"
#include "gui/hud/instrumentspanel.h"
#include "gui/hud/specialbuildingspanel.h"
#include "gui/widgets/tip.h"
#include "hud_env.h"
#include "support/event_recorder.h"

class UIClickCounter : public UIWnd
{
public:
    int Notify(UIWnd* sender) override
    {
        mClicks.push_back(sender);
        return 0;
    }
    std::vector<UIWnd*> mClicks;
};

class cPanelsEnv : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        mPanel = UIBuildingsPanel::Create();
        mRoot.AddChild(mPanel);
        mPanel->Attach(&mHeard);
        mPanel->Update(25);
    }
    void TearDown() override
    {
        mPanel->Houses()->Detach(&mHeard);
        mPanel->Special()->Detach(&mHeard);
        mBuildings.clear();
        mRoot.RemoveChild(mPanel);
        cHudEnv::TearDown();
    }

    UIHousesPanel& Houses() { return *mPanel->Houses(); }
    UISpecialBuildingsPanel& Special() { return *mPanel->Special(); }
    UIInstrumentsPanel& Tools() { return *mPanel->Tools(); }

    void Post(cEvent&& event) { mPanel->OnEvent(&event); }
    // A building of the game (no map) of the type, standing on its type's ground.
    cBuilding* Building(int type, bool playerBuilt = false)
    {
        mBuildings.push_back(std::make_unique<cBuilding>());
        cBuilding* b = mBuildings.back().get();
        b->mType = type;
        b->mGroundType = getBuildingGroundType(type);
        b->mIsPlayerBuild = playerBuilt;
        return b;
    }
    // The level's start for the type: offered at its price, one free plot, money to spare.
    void Offer(int type)
    {
        Post(mapEvent(MAP_EVENT_BUILDING_ON_MAP, type, nullptr, 1, getBuildingCost(type)));
        Post(mapEvent(MAP_EVENT_RESTORE_SAVED_BUILDING_PLACE, type, Building(type)));
    }
    void Money(int money) { Post(moneyEvent(money)); }
    // The interface events heard, as (kind, type) pairs.
    std::vector<std::pair<int, int>> Heard() const
    {
        std::vector<std::pair<int, int>> out;
        for (const sRecordedEvent& e : mHeard.Events())
            if (e.mClass == sRecordedEvent::INTERFACE)
                out.push_back({e.mKind, int(e.mPayload[BUTTON_EVENT_TYPE])});
        return out;
    }

    UIClickCounter mRoot;
    UIBuildingsPanel* mPanel = nullptr;
    cEventRecorder mHeard;
    std::vector<std::unique_ptr<cBuilding>> mBuildings;
};

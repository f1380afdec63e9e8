#pragma once
// A whole HUD from the build tree's data, under a parent that stands for the level window and
// counts the clicks that climb out of it; a recorder hears the HUD's own events.

#include <string>
#include <vector>

#include "buildings/owner.h"
#include "framework/interfaceevents.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/housespanel.h"
#include "gui/hud/hud.h"
#include "gui/hud/instrumentspanel.h"
#include "gui/hud/resourcepanel.h"
#include "gui/hud/specialbuildingspanel.h"
#include "panels_fixture.h"

class cHudFixture : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        cInterface::LoadAnimations();
        mHud = new cInterface;
        mLevel.AddChild(mHud);
        mHud->Attach(&mHeard);
        mHud->SetPlayer(&mPlayer);
        mHud->Update(25);
    }
    void TearDown() override
    {
        // The HUD's own slots and those it filled in the building tabs.
        mHud->DetachAll();
        mLevel.RemoveChild(mHud);
        cInterface::Shared() = sHudShared{};
        cHudEnv::TearDown();
    }

    UIWnd* Item(const char* name) const { return mHud->FindChild(name); }
    UIInstrumentsPanel& Tools() const { return *mHud->BuildingsPanel()->Tools(); }
    UIWnd* Tool(int tool) const { return Tools().Button(tool); }
    int Tab() const { return mHud->BuildingsPanel()->GetTab(); }

    // Press and release at the widget's centre, as the level passes them on.
    void Click(const UIWnd* w)
    {
        const int at = centreOf(w);
        restCursor(at);
        mHud->OnMouseMove(0, at);
        mHud->OnKeyDown(UI_KEY_LBUTTON, at);
        mHud->OnKeyUp(UI_KEY_LBUTTON, at);
    }
    // Every tool has something to act on and the money for it.
    void EnableTools()
    {
        Tools().SetMoney(1000000);
        Tools().ChangeGift(true);
        Tools().AddUpgrade();
        Tools().AddRepair();
        // The building whose service can be upgraded is no longer counted for demolition.
        Tools().AddDemolish();
        Tools().AddDemolish();
        Tools().ChangeServiceUpgrade(true);
        Tools().AddResourceUpgrade(0);
        Tools().AddResourceUpgrade(1);
    }
    void Post(cEvent&& event) { mHud->OnEvent(&event); }
    void PostInterface(int kind, intptr_t word5 = 0)
    {
        cInterfaceEvent e(kind);
        e.mPayload[IE_WORD_VALUE] = word5;
        Post(std::move(e));
    }
    // The interface events the HUD sent: kind, parameter and the words asked for.
    std::vector<int> Sent() const { return mHeard.Kinds(sRecordedEvent::INTERFACE); }
    const sRecordedEvent* LastInterface() const
    {
        for (auto it = mHeard.Events().rbegin(); it != mHeard.Events().rend(); ++it)
            if (it->mClass == sRecordedEvent::INTERFACE)
                return &*it;
        return nullptr;
    }

    UIClickCounter mLevel;
    cInterface* mHud = nullptr;
    cEventRecorder mHeard;
    cPlayer mPlayer;
};

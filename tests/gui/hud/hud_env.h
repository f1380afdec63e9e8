#pragma once
// The bottom panel's tests: the build tree's data (panel files, art, tables) in arcade mode, the
// animation registry with the shared button and minimap resources loaded from it, the cost font,
// the software cursor parked off the panels, and helpers for the events the panels hear.

#include <gtest/gtest.h>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/snd/snd.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/minimap.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "shell/shell_env.h"
#include "tables/resourcesmanager.h"

constexpr int kOffPanel = -2000; // a cursor point over no widget

inline int pt(int x, int y) { return uiPackPoint(x, y); }

// The centre of a widget, packed as the mouse keys carry it.
inline int centreOf(const UIWnd* w) { return pt(w->mX + w->Width() / 2, w->mY + w->Height() / 2); }

// Rests the software cursor at the point (it decides which button is active).
inline void restCursor(int packed) { SetGameCursorPos(packed); }

class cHudEnv : public cMenuEnv {
protected:
    void SetUp() override
    {
        cMenuEnv::SetUp();
        mOwnsDisplay = grGetScreen() == nullptr;
        if (mOwnsDisplay)
            grInit(1024, 768, 32, 0);
        sndInitOffline(false);
        freeAnimations();
        loadAnimations();
        loadStartAnimations();
        loadBuildings();
        setBuildingsGameMode(GAME_MODE_ARCADE);
        loadResources();
        GetResourcesManager().SetGameMode(GAME_MODE_ARCADE);
        cBuilding::LoadBalance();
        gb_HoldPanelIcons = false;
        UIBuildingButton::LoadSprites();
        cMiniMap::LoadAnimations();
        gb_CostSmallFont = grLoadFont("data/font/costSmall.tga");
        CreateGameCursor();
        restCursor(pt(kOffPanel, kOffPanel));
    }
    void TearDown() override
    {
        uiFlushDeleted();
        DestroyGameCursor();
        grReleaseFont(gb_CostSmallFont);
        gb_CostSmallFont = nullptr;
        UIBuildingButton::Shared() = sPanelShared{};
        cMiniMap::Shared() = sMiniMapShared{};
        freeAnimations();
        sndDone();
        cMenuEnv::TearDown();
        if (mOwnsDisplay)
            grDone();
    }

    bool mOwnsDisplay = false;
};

// A map event of the kind about the type (and its building, when one is given).
inline cMapEvent mapEvent(int kind, int type = 0, cBuilding* building = nullptr, int arg = 0, int value = 0)
{
    cMapEvent e(kind);
    e.mBuildingType = type;
    e.mBuilding = building;
    e.mArg = arg;
    e.mValue = value;
    return e;
}

inline cMarketPlayerEvent moneyEvent(int money)
{
    cMarketPlayerEvent e;
    e.mKind = MARKET_EVENT_MONEY;
    e.mValue = money;
    return e;
}

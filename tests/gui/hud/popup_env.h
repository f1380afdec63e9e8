#pragma once
// The pop-up's and the shop's widgets under test: the HUD's data environment with the service,
// furniture and hearts tables, the hearts and the bar colours loaded as the program's last
// loading stage does, the count font, and an empty player stock.

#include <vector>

#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "hud_env.h"
#include "player/playerprofile.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

class cPopupEnv : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        // the catalogue keeps the provider lists of a load done before
        if (getProviderServicesCount(1) == 0)
            loadServices();
        loadFurniture();
        loadHearts();
        setServicesGameMode(GAME_MODE_ARCADE);
        setFurnitureGameMode(GAME_MODE_ARCADE);
        setHeartsGameMode(GAME_MODE_ARCADE);
        loadHeartSprites();
        UIHeartsBar::LoadColors();
        gb_Menu2Font = grLoadFont("data/font/menu2.tga");
        gb_CurPlayerProfile.GetPlayerServices().Clear();
    }
    void TearDown() override
    {
        gb_CurPlayerProfile.GetPlayerServices().Clear();
        grReleaseFont(gb_Menu2Font);
        gb_Menu2Font = nullptr;
        cHudEnv::TearDown();
    }
};

// A parent that keeps every click climbing out of a widget.
class UIClickSink : public UIWnd
{
public:
    int Notify(UIWnd* sender) override
    {
        mClicks.push_back(sender);
        return 0;
    }
    std::vector<UIWnd*> mClicks;
};

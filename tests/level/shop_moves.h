#pragma once
// The player's moves in the shop, at the shop's own entry points: an item picked on the selected
// page (the page's own event), the buy panel's arrows and "Buy", the carousel's turns and "Exit".
// The turns run the shop's own updates until the carousel is at rest.

#include "gui/hud/buildingselector.h"
#include "gui/hud/buypanel.h"
#include "gui/hud/servicepanel.h"
#include "level/level_harness.h"
#include "level/shop.h"
#include "player/playerservices.h"

struct cShopMoves {
    // A click on a child of the shop (or of its buy panel) of that name, as the child reports it.
    static int ShopCommand(UIShop& shop, const char* name)
    {
        UIWnd child;
        child.SetName(name);
        return shop.Notify(&child);
    }
    // The item's button clicked on the selected page: the page tells the shop. False when the
    // page has no button of the item.
    static bool PickItem(UIShop& shop, int service, int furniture)
    {
        UIServicePanel* panel = shop.SelectedPanel();
        UIServiceButton* button = panel ? panel->FindButton(service, furniture) : nullptr;
        if (!button)
            return false;
        cInterfaceEvent event(IE_ITEM_PICKED);
        event.mPayload[IE_WORD_SERVICE] = service;
        event.mPayload[IE_WORD_FURNITURE] = furniture;
        event.mPayload[IE_WORD_X] = button->mX + button->Width() / 2;
        event.mPayload[IE_WORD_Y] = button->mY;
        panel->ISubject::Notify(&event);
        return true;
    }
    static void BuyArrowLeft(UIShop& shop) { ShopCommand(shop, "BuyArrowLeft"); }
    static void BuyArrowRight(UIShop& shop) { ShopCommand(shop, "BuyArrowRight"); }
    static void PressBuy(UIShop& shop) { ShopCommand(shop, "Buy"); }
    static void PressExit(UIShop& shop) { ShopCommand(shop, "Exit"); }

    // The carousel turned one place, to its end: the left house comes to the centre.
    static void TurnLeft(UIShop& shop) { Turn(shop, "BuildingArrowL"); }
    static void TurnRight(UIShop& shop) { Turn(shop, "BuildingArrowR"); }
    static void Turn(UIShop& shop, const char* arrow)
    {
        ShopCommand(shop, arrow);
        for (int ms = 0; ms <= SELECTOR_TURN_MS && shop.mSelector.mState != SELECTOR_REST; ms += LEVEL_STEP_MS)
            shop.Update(LEVEL_STEP_MS);
    }

    // The type of the house on the selected page.
    static int SelectedType(const UIShop& shop)
    {
        const size_t i = size_t(shop.mInteriorIndex);
        return i < shop.mBuildings.size() ? shop.mBuildings[i]->mType : 0;
    }
    static int StockOf(int service, int furniture)
    {
        const cPlayerServices& stock = shopStock();
        return service ? stock.GetService(service) : stock.GetFurniture(furniture);
    }
};

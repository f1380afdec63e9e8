/*
 * Reads the shop for the tutorial: which item its first button offers, and what that item costs in
 * the building on the current page.
 */
#include "level/tutorial_shop.h"

#include "buildings/building.h"
#include "framework/types.h"
#include "level/shop.h"
#include "tables/furnituremanager.h"
#include "tables/servicesmanager.h"

sTutorialShopButton tutorialShopFirstButton(const UIShop& shop)
{
    sTutorialShopButton button;
    shop.GetFirstButtonInfo(button.mPoint, button.mService, button.mFurniture);
    return button;
}

int tutorialShopPrice(const UIShop& shop, int service, int furniture)
{
    const int page = shop.mInteriorIndex;
    // The bounds are checked before the entry is read, and a null entry counts as no page.
    const bool valid = page >= 0 && size_t(page) < shop.mBuildings.size() && shop.mBuildings[size_t(page)];
    if (!valid)
        return 0;
    const int type = shop.mBuildings[size_t(page)]->mType;
    if (service != SERVICE_NONE)
        return getServiceCost(type, service);
    // A service takes precedence; with neither given the price is 0.
    return furniture != FURNITURE_NONE ? getFurnitureParam(type, furniture) : 0;
}

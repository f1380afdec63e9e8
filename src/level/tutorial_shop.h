#pragma once
// What the shop lesson reads of the shop: its first button with nothing owned, and that item's price.

#include "level/tutorial.h"

class UIShop;

sTutorialShopButton tutorialShopFirstButton(const UIShop& shop);
// The service's price for the page's building type, or the furniture's.
int tutorialShopPrice(const UIShop& shop, int service, int furniture);

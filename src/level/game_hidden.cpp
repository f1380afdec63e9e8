// When the hidden places may show themselves: while the player has money to buy one, or when no
// free place and no shown place is left to build on.

#include "level/game.h"

#include "tables/balance.h"

namespace {

// Read once per run of the program.
int moneyForBuyPlacesMin()
{
    static const int money = GetBalanceInt("market", "moneyForBuyPlacesMin");
    return money;
}

} // namespace

void cGame::UpdateHiddenPlaces(int dt)
{
    const bool noPlaceLeft = mFreePlaces == 0 && mHiddenPlaces.GetShownCount() == 0;
    mHiddenPlaces.Update(GetMoney() > moneyForBuyPlacesMin() || noPlaceLeft, dt);
}

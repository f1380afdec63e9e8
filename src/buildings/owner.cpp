/*
 * Keeps a market player's money and resource totals and reports changes to observers. The methods
 * fill an event and pass it to Send, which stamps the player on it. SetMoney is the quiet way in,
 * so a caller that wants observers to know must follow it with NotifyState or OnMoneyChanged.
 */
#include "buildings/owner.h"

#include <algorithm>
#include <cstdint>

#include "buildings/building.h"
#include "engine/core/report.h"

void cMarketPlayer::Send(cMarketPlayerEvent& event)
{
    event.mPlayer = this;
    // The event lives on the caller's stack, so its address is good only during this call.
    Notify(&event);
}

void cMarketPlayer::OnMoneyChanged()
{
    cMarketPlayerEvent event;
    event.mKind = MARKET_EVENT_MONEY;
    event.mValue = mMoney;
    Send(event);
}

void cMarketPlayer::SpendMoney(int amount)
{
    if (amount < 1)
        return;
    mMoney -= amount;
    if (!ASSERT(0 <= mMoney))
        mMoney = 0;
    OnMoneyChanged();
}

void cMarketPlayer::AddMoney(int money)
{
    // A negative amount would take money through the back door.
    if (!ASSERT(0 < money))
        return;
    // Adding in 64 bits keeps the sum from overflowing before the cap: 9999990 + 20 is stored as
    // 10000000.
    const int64_t sum = int64_t(mMoney) + money;
    mMoney = int(std::min<int64_t>(sum, MONEY_MAX));
    OnMoneyChanged();
}

void cMarketPlayer::SetMoney(int money)
{
    ASSERT(0 <= money && money < MONEY_MAX);
    mMoney = std::clamp(money, 0, MONEY_MAX);
}

void cMarketPlayer::SetResources(const int (&totals)[RESOURCES_SIZE])
{
    bool changed = false;
    int diff[RESOURCES_SIZE] = {};
    for (int i = 0; i < RESOURCES_SIZE; ++i) {
        diff[i] = totals[i] - mResources[i];
        changed = changed || diff[i] != 0;
        // The totals are stored before the event goes out, so an observer asking back reads the
        // new ones.
        mResources[i] = totals[i];
    }
    if (!changed)
        return;
    const int power = diff[RESOURCE_SUPPLY_FIRST];
    const int water = diff[RESOURCE_SUPPLY_FIRST + 1];
    cMarketPlayerEvent event;
    event.mKind = MARKET_EVENT_RESOURCES;
    std::copy(totals, totals + RESOURCES_SIZE, event.mValues);
    // A power supply change takes precedence over water; 0 means only the use figures moved.
    event.mChange = power != 0 ? 1 : water != 0 ? 2 : 0;
    event.mIncrease = power > 0 || water > 0 ? 1 : 0;
    Send(event);
}

void cMarketPlayer::NotifyBuilding(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    cMarketPlayerEvent event;
    event.mKind = MARKET_EVENT_BUILDING;
    event.mValue = building->mGroundCost;
    event.mBuilding = building;
    Send(event);
}

void cMarketPlayer::NotifyState()
{
    cMarketPlayerEvent event;
    event.mKind = MARKET_EVENT_STATE;
    event.mValue = mMoney;
    std::copy(mResources, mResources + RESOURCES_SIZE, event.mValues);
    Send(event);
}

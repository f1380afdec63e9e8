// The shop's pages and purchases: opening, the selected house, the picked item with its amount,
// buying into the stock and closing.

#include "level/shop.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/interior.h"
#include "buildings/owner.h"
#include "engine/core/report.h"
#include "engine/gfx/font.h"
#include "framework/types.h"
#include "gui/hud/buypanel.h"
#include "gui/hud/servicepanel.h"
#include "level/tutorial.h"
#include "player/playerservices.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"
#include "tables/upgradesmanager.h"

namespace {

// The services the shop sells and the furniture ids.
constexpr int kShopServiceLast = 9;
constexpr int kFurnitureLast = 30;
constexpr int kTextWidthAll = 0x0FFFFFFF;
// Where the buy panel's corner goes from the picked button's point.
constexpr sPoint kBuyPanelShift{-90, -180};

} // namespace

// ---- Item figures ----

cBuilding* UIShop::SelectedBuilding() const
{
    // Null when the index has no house, as before the first AddBuilding: the index starts at 0
    // while the list is still empty. The negative test comes before the cast to size_t.
    return mInteriorIndex >= 0 && size_t(mInteriorIndex) < mBuildings.size() ? mBuildings[size_t(mInteriorIndex)]
                                                                                : nullptr;
}

UIInterior* UIShop::SelectedInterior() const
{
    return mInteriorIndex >= 0 && size_t(mInteriorIndex) < mInteriors.size() ? mInteriors[size_t(mInteriorIndex)]
                                                                                : nullptr;
}

UIServicePanel* UIShop::SelectedPanel() const
{
    // Pages exist only between Open and Close, so this is null in a closed shop even when
    // SelectedInterior still finds its interior.
    return mInteriorIndex >= 0 && size_t(mInteriorIndex) < mPanels.size() ? mPanels[size_t(mInteriorIndex)] : nullptr;
}

int UIShop::ItemCap(int service, int furniture) const
{
    // The service id decides which table is asked; the furniture id counts only when the service
    // is none. The tables are read one above the rank, so rank 0 reads entry 1.
    return service != SERVICE_NONE ? getServiceUpgrade(service, mRank + 1) : getFurnitureUpgrade(furniture, mRank + 1);
}

int UIShop::ItemPrice(int type, int service, int furniture) const
{
    // Price of one piece. Unlike the cap, it depends on the house type, so the same item can cost
    // differently on two pages.
    return service != SERVICE_NONE ? getServiceCost(type, service) : getFurnitureParam(type, furniture);
}

int UIShop::Stock(int service, int furniture) const
{
    const cPlayerServices& stock = shopStock();
    // Read from the profile's stock on each call, so a call after a purchase already includes the
    // new pieces.
    return service != SERVICE_NONE ? stock.GetService(service) : stock.GetFurniture(furniture);
}

bool UIShop::IsShopStep() const { return mTutorial && mTutorial->IsShopStep(); }

void UIShop::ShowBuyPanel(bool shown)
{
    if (!mBuyPanel)
        return;
    // The two fields change together, so a hidden panel is also set to ignore input.
    mBuyPanel->mHidden = !shown;
    mBuyPanel->mState = shown ? UI_STATE_NORMAL : UI_STATE_IGNORE;
}

void UIShop::ShowMoney()
{
    UIWnd* wnd = FindChild("Money");
    if (ASSERT(wnd != 0))
        wnd->SetTextf("%d", mMoney);
}

// The button of the item shows the stock and is locked once the stock reaches the cap.
void UIShop::RefreshButton(UIServicePanel* panel, int service, int furniture)
{
    // A page without this item is skipped quietly, which lets Buy call this for all pages. The
    // lock is only set here, not lifted; Open makes new pages.
    if (!panel || !panel->FindButton(service, furniture))
        return;
    const int stock = Stock(service, furniture);
    panel->SetButtonCount(service, furniture, stock);
    if (stock >= ItemCap(service, furniture))
        panel->SetButtonLocked(service, furniture, true);
}

// ---- Opening and closing ----

void UIShop::BuildPanels()
{
    // One page for each listed house, in list order, so mInteriorIndex picks the house, its
    // interior and its page alike.
    for (cBuilding* building : mBuildings) {
        auto* panel = new UIServicePanel;
        mPanels.push_back(panel);
        panel->Load(SHOP_SERVICES_FILE, "ServicePanel", building, SERVICE_PANEL_SHOP);
        panel->Attach(this);
        panel->UpdateArrows();
        const int type = building->mType;
        // All ids are tried and those without a button on this page are skipped. A button is found
        // by a service or a furniture id, with the other one set to none.
        for (int service = 1; service <= kShopServiceLast; ++service) {
            if (!panel->FindButton(service, FURNITURE_NONE))
                continue;
            panel->SetButtonHearts(service, FURNITURE_NONE, getServiceHearts(type, service));
            RefreshButton(panel, service, FURNITURE_NONE);
        }
        for (int furniture = 1; furniture <= kFurnitureLast; ++furniture) {
            if (!panel->FindButton(SERVICE_NONE, furniture))
                continue;
            panel->SetButtonHearts(SERVICE_NONE, furniture, getFurnitureHearts(type, furniture));
            RefreshButton(panel, SERVICE_NONE, furniture);
        }
    }
}

void UIShop::Open(cPlayer* player, int money, int rank)
{
    // Opened again while open (the developer word): the pages are built anew, not added twice.
    for (UIServicePanel* panel : mPanels)
        delete panel;
    mPanels.clear();
    mIsOpen = true;
    mSelector.CloseRing();
    BuildPanels();
    mPlayer = player;
    mRank = rank;
    mMoney = money;
    ShowMoney();
    UpdateBuyPanel();
}

void UIShop::Close()
{
    mIsOpen = false;
    for (UIServicePanel* panel : mPanels)
        delete panel;
    mPanels.clear();
    // Runs while the interiors are still there: only the pages are deleted on closing, and the
    // previews stay for the next Open.
    ForgetSelectedItem();
    if (mBuyPanel)
        mBuyPanel->SetAmount(mMoney >= 0, mMoney >= mItemCost, true, 0, 0);
}

// ---- The selected house ----

// Drops the selected item: off the house's interior, its amount, owned count and cap at 0.
void UIShop::ForgetSelectedItem()
{
    // Needs the old service id and the old house index, so it must come before the id is cleared
    // here and before SelectBuilding moves the index.
    if (UIInterior* interior = SelectedInterior())
        interior->ApplyService(false, mSelectedService, false);
    mSelectedService = SERVICE_NONE;
    mSelectedFurniture = FURNITURE_NONE;
    mItemAmount = 0;
    mOwned = 0;
    mItemCap = 0;
}

void UIShop::ClearSelection()
{
    ForgetSelectedItem();
    UpdateBuyPanel();
}

void UIShop::CentreInFrame(const char* name)
{
    UIWnd* text = FindChild(name);
    if (!text)
        return;
    // The text gets half of the frame's spare width on its left: with the frame at 100, 200 wide,
    // and a text of 60, x is 100 + 140 / 2 = 170.
    const int width = grTextWidthW(text->mFont, text->mText, kTextWidthAll);
    text->mX = static_cast<int16_t>(mBuildingFrame.mX + (mBuildingFrame.Width() - width) / 2);
}

void UIShop::SelectBuilding(int type)
{
    CHECK_TEXT(isBuildingDBG(type), "isBuildingDBG( building )");
    // Must come before the index changes; otherwise the picked service would be taken off the new
    // house's interior instead of the old one's.
    ClearSelection();
    // Looked up by type: the previews are only those the level offers, in the order added.
    int index = -1;
    // The loop does not stop at a match, so with two previews of one type the one added last is
    // chosen.
    for (size_t i = 0; i < mBuildings.size(); ++i)
        if (mBuildings[i] && mBuildings[i]->mType == type)
            index = int(i);
    // A type without a preview is reported and the former index stays.
    if (CHECK_TEXT(index >= 0, "mInteriorIndex < mInteriors.size()"))
        mInteriorIndex = index;
    ShowBuyPanel(false);
    if (UIWnd* name = FindChild("BuildingName"))
        name->SetText(GetBuildFactory().GetName(type));
    if (UIWnd* cost = FindChild("BuildingCost"))
        cost->SetTextf("%d $", GetBuildFactory().GetCost(type));
    // Centring measures the text as it stands, so the name and cost must be set first.
    CentreInFrame("BuildingName");
    CentreInFrame("BuildingCost");
}

// ---- The picked item ----

void UIShop::SelectItem(int service, int furniture, const sPoint& point)
{
    // The tutorial can refuse the pick before any selection, figure or panel has changed.
    if (mTutorial && !mTutorial->IsActionAllowed(service, furniture))
        return;
    cBuilding* building = SelectedBuilding();
    if (!ASSERT(building != 0))
        return;
    if (service != SERVICE_NONE) {
        if (UIInterior* interior = SelectedInterior())
            interior->ApplyService(false, building->InstallItem(FURNITURE_NONE, service, true, 0, true), false);
        mSelectedService = service;
    } else {
        mSelectedFurniture = furniture;
    }
    mItemCap = ItemCap(service, furniture);
    mItemCost = ItemPrice(building->mType, service, furniture);
    mOwned = Stock(service, furniture);
    // Offers as many as the cap leaves room for, then drops to what the money pays. With cap 10, 4
    // owned, price 30 and money 100 it starts at 6 (180) and ends at 3 (90). It reaches 0 when not
    // even one can be paid.
    mItemAmount = mItemCap - mOwned;
    while (mItemAmount > 0 && mItemAmount * mItemCost > mMoney)
        --mItemAmount;
    ShowBuyPanel(true);
    if (mBuyPanel) {
        // Move takes a distance, so the current corner is subtracted from the wanted one. For a
        // pick at 500, 400 the corner goes to 410, 220; a panel at x 300 moves by 110.
        mBuyPanel->Move(point.x + kBuyPanelShift.x - mBuyPanel->mX, point.y + kBuyPanelShift.y - mBuyPanel->mY);
        mBuyPanel->SetText("#LEVEL1_HINT1");
        const int total = mItemAmount * mItemCost;
        // The three flags say that the total can be paid, that one more piece could be paid, and
        // that the cap is reached. In the case of price 30 and money 100 with 3 of 6 offered: 90
        // passes, 120 does not, and 4 + 3 is under 10.
        mBuyPanel->SetAmount(total <= mMoney, total + mItemCost <= mMoney, mOwned + mItemAmount >= mItemCap,
                             mItemAmount, total);
    }
    if (mTutorial && mTutorial->IsStepShown())
        mTutorial->OnShopItemPicked(furniture);
}

void UIShop::UpdateBuyPanel()
{
    if (!mBuyPanel)
        return;
    // Same three flags as in SelectItem, worked out from the fields, so it can be called after any
    // change of amount or money. It does not change the amount itself.
    mBuyPanel->SetAmount(mMoney >= mItemAmount * mItemCost, mMoney >= mItemCost * (mItemAmount + 1),
                         mItemAmount + mOwned >= mItemCap, mItemAmount, mItemAmount * mItemCost);
}

void UIShop::SetMoney(int money)
{
    // A copy for display and for the arrow limits; Buy asks the player for the real balance.
    mMoney = money;
    ShowMoney();
    UpdateBuyPanel();
}

// ---- Buying ----

void UIShop::Buy(int service, int furniture)
{
    // Each condition is tested on its own before the return, so every one that fails gets its own
    // report.
    const bool item = ASSERT(service != SERVICE_NONE || furniture != FURNITURE_NONE);
    const bool amount = ASSERT(mItemAmount > 0);
    const bool price = ASSERT(mItemCost > 0);
    const int cost = mItemCost * mItemAmount;
    // Nothing is bought that costs nothing, is not paid for or passes the cap.
    if (!item || !amount || !price || !ASSERT(cost > 0) || !mPlayer)
        return;
    // The amount was worked out at the pick, so money and stock are read again before paying. A
    // shortfall or a passed cap ends the purchase without a report.
    if (mPlayer->GetMoney() < cost || Stock(service, furniture) + mItemAmount > mItemCap)
        return;
    mPlayer->SpendMoney(cost);
    // Forgotten without touching the interior: the bought service stays visible there, and a later
    // ForgetSelectedItem has no id left to take off.
    mSelectedService = SERVICE_NONE;
    mSelectedFurniture = FURNITURE_NONE;
    cPlayerServices& stock = shopStock();
    if (service != SERVICE_NONE)
        stock.AddService(mItemAmount, service);
    else
        stock.AddFurniture(mItemAmount, furniture);
    const int owned = Stock(service, furniture);
    ASSERT(owned > 0);
    // All houses draw on one stock, so the button is refreshed on every page, not just the
    // selected one.
    for (size_t i = 0; i < mBuildings.size(); ++i) {
        RefreshButton(i < mPanels.size() ? mPanels[i] : nullptr, service, furniture);
        cBuilding* other = mBuildings[i];
        // The selected house already got the service when it was picked. The others get it only if
        // their type allows it, and furniture is not placed in any of them.
        if (int(i) == mInteriorIndex || service == SERVICE_NONE || !other || !isServiceAllowed(other->mType, service))
            continue;
        other->InstallItem(FURNITURE_NONE, service, false, 0, true);
        if (i < mInteriors.size())
            mInteriors[i]->ApplyService(true, service, false);
    }
    // With the amount at 0 and both ids at none, another Buy does nothing until an item is picked
    // again.
    mItemAmount = 0;
    if (mBuyPanel)
        mBuyPanel->SetAmount(mMoney >= 0, mMoney >= mItemCost, owned >= mItemCap, 0, 0);
}

void UIShop::GetFirstButtonInfo(sPoint& centre, int& service, int& furniture) const
{
    // Without a page the centre is 0, 0 and the two ids keep the values the caller gave them.
    centre = {0, 0};
    if (UIServicePanel* panel = SelectedPanel())
        panel->GetButtonInfo(centre, service, furniture);
}

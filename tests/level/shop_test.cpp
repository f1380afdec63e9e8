// The shop over the previews a level offering house types 1, 2 and 4 reports: the amount the buy
// panel opens with and its arrows, the locks at the cap, a purchase and where the bought service
// shows, the centred name and cost, the carousel's pages, Buy refusing what it cannot sell, the
// clicks that hide the buy panel, and a level without previews.

#include "level/shop_moves.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "buildings/interior.h"
#include "engine/gfx/font.h"
#include "gui/hud/buypanel.h"
#include "level/tutorial.h"
#include "support/draw_recorder.h"
#include "tables/furnituremanager.h"
#include "tables/servicesmanager.h"
#include "tables/upgradesmanager.h"

namespace {

constexpr int kTypes[] = {1, 2, 4};
constexpr int kRank = 1;

// An item of a page: a service or a furniture piece.
struct sItem {
    int mService = 0;
    int mFurniture = 0;
};

class Shop : public LevelHarness, protected cShopMoves {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        NewPlayer();
        shopStock().Clear();
        mShop = std::make_unique<UIShop>();
        mPlayer.Attach(mShop.get());
        // What the map reports at the level's start: a finished house for each offered house
        // type, the other types without one.
        for (int type : kTypes) {
            auto building = std::make_unique<cBuilding>(0, 0);
            building->ClearServices();
            building->PlanBuild(type, 0, false);
            building->FinishBuild();
            building->SetOwner(&mPlayer);
            Report(MAP_EVENT_BUILDING_ON_MAP, building.get(), type);
            mHouses.push_back(std::move(building));
        }
        for (int type : {9, 10, 17})
            Report(MAP_EVENT_BUILDING_ON_MAP, nullptr, type);
    }
    void TearDown() override
    {
        mPlayer.Detach(mShop.get());
        mShop.reset();
        mHouses.clear();
        shopStock().Clear();
        LevelHarness::TearDown();
    }

    void Report(int kind, cBuilding* building, int type)
    {
        cMapEvent event(kind);
        event.mBuilding = building;
        event.mBuildingType = type;
        event.mValue = getBuildingCost(type);
        event.mArg = 1;
        mShop->OnEvent(&event);
    }
    void Open(int money)
    {
        mPlayer.SetMoney(money);
        mShop->Open(&mPlayer, money, kRank);
    }
    // Turns the carousel until the house of the type is in the centre.
    void Select(int type)
    {
        for (int i = 0; i < 3 && SelectedType(*mShop) != type; ++i)
            TurnLeft(*mShop);
        ASSERT_EQ(SelectedType(*mShop), type);
    }

    int Cap(const sItem& item) const
    {
        return item.mService ? getServiceUpgrade(item.mService, kRank + 1)
                             : getFurnitureUpgrade(item.mFurniture, kRank + 1);
    }
    int Price(int type, const sItem& item) const
    {
        return item.mService ? getServiceCost(type, item.mService) : getFurnitureParam(type, item.mFurniture);
    }
    // The first item of the selected page that passes the test.
    template <typename F>
    std::optional<sItem> FindItem(F ok) const
    {
        UIServicePanel* panel = mShop->SelectedPanel();
        if (!panel)
            return std::nullopt;
        for (int slot = 0; slot < panel->Region().mCount; ++slot) {
            const UIServiceButton* b = panel->Region().At(slot);
            if (!b)
                continue;
            const sItem item{b->mService, b->mFurniture};
            if (item.mService <= 9 && ok(item))
                return item;
        }
        return std::nullopt;
    }
    UIWnd* BuyItem(const char* name) const { return mShop->mBuyPanel->FindChild(name); }
    bool BuyPanelShown() const { return !mShop->mBuyPanel->mHidden; }
    static std::string Text(const UIWnd* wnd)
    {
        std::string out;
        for (const char16_t* c = wnd->mText; *c; ++c)
            out += char(*c);
        return out;
    }

    cPlayer mPlayer;
    std::unique_ptr<UIShop> mShop;
    std::vector<std::unique_ptr<cBuilding>> mHouses;
};

TEST_F(Shop, OnePreviewPerOfferedHouseTypeInTheOrderReported)
{
    ASSERT_EQ(mShop->GetBuildingsAmount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mShop->mBuildings[i], mHouses[i].get());
        ASSERT_NE(mShop->mInteriors[i], nullptr);
        EXPECT_TRUE(mShop->mInteriors[i]->mIsPreview);
    }
    EXPECT_EQ(mShop->mSelector.mBuildingsAmount, 3);
    EXPECT_TRUE(mShop->mPanels.empty());
}

// Opening puts the last house added in the centre; each turn selects its page, found by type,
// without a report, and the pages are there only while the shop is open.
TEST_F(Shop, TheCarouselSelectsEveryPreview)
{
    Open(1000);
    EXPECT_TRUE(mShop->mIsOpen);
    ASSERT_EQ(mShop->mPanels.size(), 3u);
    EXPECT_EQ(SelectedType(*mShop), 4);
    std::vector<int> seen{SelectedType(*mShop)};
    for (int i = 0; i < 3; ++i) {
        TurnLeft(*mShop);
        seen.push_back(SelectedType(*mShop));
        EXPECT_EQ(mShop->mBuildings[size_t(mShop->mInteriorIndex)]->mType, seen.back());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 2, 1, 4}));
    TurnRight(*mShop);
    EXPECT_EQ(SelectedType(*mShop), 1);
    PressExit(*mShop);
    EXPECT_FALSE(mShop->mIsOpen);
    EXPECT_TRUE(mShop->mPanels.empty());
    Open(1000);
    EXPECT_EQ(SelectedType(*mShop), 4);
    // Opened once more while open: one page per preview still.
    Open(1000);
    EXPECT_EQ(mShop->mPanels.size(), 3u);
}

// The largest amount that fits both the room left under the cap and the money; the right arrow
// stops there, the left one at 1.
TEST_F(Shop, TheAmountFitsTheCapAndTheMoney)
{
    Open(0);
    Select(1);
    const std::optional<sItem> item = FindItem([&](const sItem& i) { return Cap(i) >= 5 && Price(1, i) > 0; });
    ASSERT_TRUE(item) << "an item of house type 1 that can be held five times";
    const int cap = Cap(*item);
    const int price = Price(1, *item);
    struct sCase {
        const char* mName;
        int mOwned;
        int mMoney;
        int mAmount;
        bool mRightMoves;
    } cases[] = {
        {"money for 3, room for 5", cap - 5, price * 3 + price / 2, 3, false},
        {"room for 2, money for 4", cap - 2, price * 4, 2, false},
        {"room for 5, money for 7", cap - 5, price * 7, 5, false},
        {"money for 1, room for 5", cap - 5, price, 1, false},
        {"no money", cap - 5, price - 1, 0, false},
    };
    for (const sCase& c : cases) {
        if (item->mService)
            shopStock().SetService(item->mService, c.mOwned);
        else
            shopStock().SetFurniture(item->mFurniture, c.mOwned);
        mShop->SetMoney(c.mMoney);
        ASSERT_TRUE(PickItem(*mShop, item->mService, item->mFurniture));
        EXPECT_EQ(mShop->mItemAmount, c.mAmount) << c.mName;
        EXPECT_EQ(mShop->mItemCap, cap) << c.mName;
        EXPECT_EQ(mShop->mItemCost, price) << c.mName;
        EXPECT_EQ(mShop->mOwned, c.mOwned) << c.mName;
        EXPECT_TRUE(BuyPanelShown()) << c.mName;
        EXPECT_EQ(BuyItem("Buy")->mState, c.mAmount > 0 ? UI_STATE_NORMAL : UI_STATE_IGNORE) << c.mName;
        EXPECT_EQ(BuyItem("BuyArrowRight")->mState, UI_STATE_IGNORE) << c.mName;
        BuyArrowRight(*mShop);
        EXPECT_EQ(mShop->mItemAmount, c.mAmount) << c.mName << ": the right arrow";
        for (int i = 0; i < 6; ++i)
            BuyArrowLeft(*mShop);
        EXPECT_EQ(mShop->mItemAmount, std::min(c.mAmount, 1)) << c.mName << ": the left arrow";
        if (c.mAmount > 1) {
            BuyArrowRight(*mShop);
            EXPECT_EQ(mShop->mItemAmount, 2) << c.mName << ": back up";
            EXPECT_EQ(Text(BuyItem("CostNum")), std::to_string(2 * price)) << c.mName;
        }
    }
}

// At the cap the item's button is locked on every page that has it, and picking it offers none.
TEST_F(Shop, OwningTheCapLocksTheItemOnEveryPage)
{
    Open(0);
    Select(1);
    const std::optional<sItem> item = FindItem([&](const sItem& i) { return Cap(i) > 0; });
    ASSERT_TRUE(item);
    if (item->mService)
        shopStock().SetService(item->mService, Cap(*item));
    else
        shopStock().SetFurniture(item->mFurniture, Cap(*item));
    PressExit(*mShop);
    Open(100000);
    int pages = 0;
    for (UIServicePanel* panel : mShop->mPanels) {
        const UIServiceButton* button = panel->FindButton(item->mService, item->mFurniture);
        if (!button)
            continue;
        ++pages;
        EXPECT_EQ(button->mCount, Cap(*item));
        EXPECT_TRUE(button->mLocked);
        EXPECT_EQ(button->mState, UI_STATE_IGNORE);
    }
    EXPECT_GE(pages, 1);
    Select(1);
    ASSERT_TRUE(PickItem(*mShop, item->mService, item->mFurniture));
    EXPECT_EQ(mShop->mItemAmount, 0);
    EXPECT_EQ(BuyItem("Buy")->mState, UI_STATE_IGNORE);
}

// Buying takes the price of the amount and adds the amount to the stock; a service goes into the
// other previews whose type allows it, never into the selected one.
TEST_F(Shop, ABoughtServiceShowsInTheOtherPreviewsItsTypeAllows)
{
    Open(100000);
    std::optional<sItem> item;
    int selected = 0;
    for (int type : {1, 2, 4}) {
        Select(type);
        // One that some other offered type takes, so the other previews have something to show.
        item = FindItem([&](const sItem& i) {
            bool elsewhere = false;
            for (int other : kTypes)
                elsewhere = elsewhere || (other != type && isServiceAllowed(other, i.mService));
            return i.mService != 0 && Cap(i) >= 2 && Price(type, i) > 0 && elsewhere;
        });
        if (item) {
            selected = type;
            break;
        }
    }
    ASSERT_TRUE(item) << "a service the shop sells";
    const int service = item->mService;
    const int provider = GetServiceManager().GetServiceProvider(service);
    ASSERT_TRUE(PickItem(*mShop, service, 0));
    BuyArrowLeft(*mShop);
    const int amount = mShop->mItemAmount;
    ASSERT_GE(amount, 1);
    PressBuy(*mShop);
    EXPECT_EQ(mPlayer.GetMoney(), 100000 - amount * Price(selected, *item));
    EXPECT_EQ(mShop->mMoney, mPlayer.GetMoney());
    EXPECT_EQ(shopStock().GetService(service), amount);
    EXPECT_EQ(mShop->mItemAmount, 0);
    EXPECT_EQ(mShop->mSelectedService, 0);
    EXPECT_FALSE(BuyPanelShown());
    int shown = 0;
    for (size_t i = 0; i < mHouses.size(); ++i) {
        const cBuilding& house = *mHouses[i];
        const bool shows = house.mType != selected && isServiceAllowed(house.mType, service);
        shown += shows ? 1 : 0;
        EXPECT_EQ(house.GetService(provider) == service, shows) << "type " << house.mType;
        if (const UIServiceButton* b = mShop->mPanels[i]->FindButton(service, 0)) {
            EXPECT_EQ(b->mCount, amount) << "type " << house.mType;
        }
    }
    EXPECT_GE(shown, 1);
}

// Buy sells nothing for an amount below 1, past the money or past the cap.
TEST_F(Shop, BuyRefusesWhatItCannotSell)
{
    Open(100000);
    Select(1);
    const std::optional<sItem> item = FindItem([&](const sItem& i) { return Cap(i) >= 3 && Price(1, i) > 0; });
    ASSERT_TRUE(item);
    const int price = Price(1, *item);
    struct sCase {
        const char* mName;
        int mAmount;
        int mMoney;
        const char* mReport;
    } cases[] = {
        {"amount 0", 0, 100000, "mItemAmount > 0"},
        {"amount -2", -2, 100000, "mItemAmount > 0"},
        {"more than the money", 2, price, nullptr},
        {"past the cap", Cap(*item) + 1, 100000 + price * Cap(*item), nullptr},
    };
    for (const sCase& c : cases) {
        mPlayer.SetMoney(c.mMoney);
        mShop->SetMoney(c.mMoney);
        ASSERT_TRUE(PickItem(*mShop, item->mService, item->mFurniture));
        mShop->mItemAmount = c.mAmount;
        cReportCapture reports;
        mShop->Buy(item->mService, item->mFurniture);
        EXPECT_EQ(mPlayer.GetMoney(), c.mMoney) << c.mName;
        EXPECT_EQ(StockOf(item->mService, item->mFurniture), 0) << c.mName;
        EXPECT_EQ(reports.Exprs(), c.mReport ? std::vector<std::string>{c.mReport} : std::vector<std::string>{})
            << c.mName;
    }
}

// The name and the cost of the selected type are centred in the frame, whatever their widths.
TEST_F(Shop, NameAndCostStayCentredInTheFrame)
{
    Open(1000);
    std::set<int> widths;
    for (int type : kTypes) {
        Select(type);
        for (const char* name : {"BuildingName", "BuildingCost"}) {
            const UIWnd* text = mShop->FindChild(name);
            ASSERT_NE(text, nullptr);
            const int width = grTextWidthW(text->mFont, text->mText, 0x0FFFFFFF);
            EXPECT_GT(width, 0) << name;
            widths.insert(width);
            EXPECT_EQ(text->mX, mShop->mBuildingFrame.mX + (mShop->mBuildingFrame.Width() - width) / 2)
                << name << " of type " << type;
        }
        EXPECT_EQ(std::u16string(mShop->FindChild("BuildingName")->mText), std::u16string(getBuildingName(type)));
    }
    EXPECT_GT(widths.size(), 1u) << "texts of different widths";
}

// A right click hides the buy panel, so does a left click outside it; a left click on it does not.
TEST_F(Shop, ClicksThatHideTheBuyPanel)
{
    Open(100000);
    Select(1);
    const std::optional<sItem> item = FindItem([&](const sItem& i) { return Cap(i) > 0; });
    ASSERT_TRUE(item);
    const UIBuyPanel& panel = *mShop->mBuyPanel;
    struct sCase {
        const char* mName;
        int mKey;
        bool mInside;
        bool mShown;
    } cases[] = {
        {"right click on it", 2, true, false},
        {"left click outside", UI_KEY_LBUTTON, false, false},
        {"left click on it", UI_KEY_LBUTTON, true, true},
    };
    for (const sCase& c : cases) {
        ASSERT_TRUE(PickItem(*mShop, item->mService, item->mFurniture));
        ASSERT_TRUE(BuyPanelShown());
        // Inside: a corner of the panel away from its buttons; outside: over the carousel.
        const int x = c.mInside ? panel.mX + 2 : 512;
        const int y = c.mInside ? panel.mY + 2 : 40;
        mShop->Update(LEVEL_STEP_MS);
        mShop->OnKeyUp(c.mKey, uiPackPoint(x, y));
        EXPECT_EQ(BuyPanelShown(), c.mShown) << c.mName;
    }
}

// Over a side house under the pointer the select frame is drawn centred on its button, the glow
// additively on top; not over a button at rest, nor while the carousel turns, nor while closed.
TEST_F(Shop, TheSelectFrameMarksTheSideHouseUnderThePointer)
{
    Open(1000);
    UIWnd* side = mShop->FindChild("RightBldButton");
    ASSERT_NE(side, nullptr);
    ASSERT_NE(mShop->mSelectFrame, nullptr);
    ASSERT_NE(mShop->mSelectFrameAdd, nullptr);
    struct sCase {
        const char* mName;
        int mState;
        bool mTurning;
        bool mOpen;
        bool mDrawn;
    } cases[] = {
        {"pointer over it", UI_STATE_ACTIVE, false, true, true},
        {"pressed", UI_STATE_PRESS, false, true, true},
        {"at rest", UI_STATE_NORMAL, false, true, false},
        {"turning", UI_STATE_ACTIVE, true, true, false},
        {"closed", UI_STATE_ACTIVE, false, false, false},
    };
    for (const sCase& c : cases) {
        if (!c.mOpen)
            PressExit(*mShop);
        if (c.mTurning)
            mShop->mSelector.ScrollToLeft();
        side->mState = uint8_t(c.mState);
        cDrawRecorder draws;
        mShop->Draw();
        const std::vector<sDrawSprite> frame = draws.SpritesOf(mShop->mSelectFrame);
        const std::vector<sDrawSprite> glow = draws.SpritesOf(mShop->mSelectFrameAdd);
        ASSERT_EQ(frame.size(), c.mDrawn ? 1u : 0u) << c.mName;
        ASSERT_EQ(glow.size(), c.mDrawn ? 1u : 0u) << c.mName;
        EXPECT_EQ(draws.Empty(), !c.mOpen) << c.mName;
        if (c.mDrawn) {
            EXPECT_EQ(frame[0].mX + frame[0].mW / 2, side->mX + side->Width() / 2) << c.mName;
            EXPECT_EQ(frame[0].mY + frame[0].mH / 2, side->mY + side->Height() / 2) << c.mName;
            EXPECT_EQ(glow[0].mX + glow[0].mW / 2, side->mX + side->Width() / 2) << c.mName;
            EXPECT_EQ(sMaterial(glow[0].mMaterial).mFamily, sMaterial::FAMILY_ADDITIVE) << c.mName;
            EXPECT_NE(sMaterial(frame[0].mMaterial).mFamily, sMaterial::FAMILY_ADDITIVE) << c.mName;
            EXPECT_GT(draws.Order().size(), 2u);
        }
        for (int i = 0; i < 40 && mShop->mSelector.mState != SELECTOR_REST; ++i)
            mShop->Update(LEVEL_STEP_MS);
    }
}

// For the tutorial: the selected page's first item the player owns none of, with its centre.
TEST_F(Shop, TheFirstButtonNotOwned)
{
    Open(1000);
    Select(2);
    UIServicePanel* panel = mShop->SelectedPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->Region().mCount, 2);
    const UIServiceButton* first = panel->Region().At(0);
    if (first->mService)
        shopStock().SetService(first->mService, 1);
    else
        shopStock().SetFurniture(first->mFurniture, 1);
    PressExit(*mShop);
    Open(1000);
    Select(2);
    sPoint centre{-1, -1};
    int service = -1, furniture = -1;
    mShop->GetFirstButtonInfo(centre, service, furniture);
    const UIServiceButton* second = mShop->SelectedPanel()->Region().At(1);
    EXPECT_EQ(service, second->mService);
    EXPECT_EQ(furniture, second->mFurniture);
    EXPECT_EQ(centre, (sPoint{second->mX + second->mXs / 2, second->mY + second->mYs / 2}));
}

// While the tutorial's shop steps run, Exit, Buy, the carousel's turns and the hiding clicks are
// held; once the step is gone Exit closes.
TEST_F(Shop, TheTutorialsShopStepsHoldExitBuyAndTheTurns)
{
    gb_CurPlayerProfile.SetTipsOn(true);
    ASSERT_TRUE(Start(2, 2, 1));
    SetFlag(DF_main_ChitsEnabled, true);
    mGame->mTutorial.HideStep();
    Type("qxj");
    UIShop& shop = *mGame->mShop;
    ASSERT_TRUE(shop.mIsOpen);
    ASSERT_TRUE(mGame->mTutorial.IsShopStep()) << "step " << mGame->mTutorial.GetStep();
    const int type = SelectedType(shop);
    for (const char* arrow : {"BuildingArrowL", "BuildingArrowR", "LeftBldButton", "RightBldButton"}) {
        ShopCommand(shop, arrow);
        EXPECT_EQ(shop.mSelector.mState, SELECTOR_REST) << arrow;
    }
    EXPECT_EQ(SelectedType(shop), type);
    // A selection as a pick would leave it, which the step itself refuses.
    const UIServiceButton* button = shop.SelectedPanel()->Region().At(0);
    ASSERT_NE(button, nullptr);
    shop.mSelectedService = button->mService;
    shop.mSelectedFurniture = button->mFurniture;
    shop.mItemCost = std::max(1, button->mCost);
    shop.mItemCap = 100;
    shop.mItemAmount = 1;
    const int money = Money();
    const int stock = StockOf(button->mService, button->mFurniture);
    shop.mBuyPanel->mHidden = false;
    PressBuy(shop);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(StockOf(button->mService, button->mFurniture), stock);
    shop.OnKeyUp(2, uiPackPoint(512, 40));
    EXPECT_FALSE(shop.mBuyPanel->mHidden) << "a right click";
    PressExit(shop);
    EXPECT_TRUE(shop.mIsOpen);
    mGame->mTutorial.HideStep();
    PressExit(shop);
    EXPECT_FALSE(shop.mIsOpen);
}

// A level whose map offered no house has nothing to show: the developer word leaves the map and
// the HUD as they were.
TEST_F(Shop, ALevelWithoutPreviewsDoesNotOpenTheShop)
{
    ASSERT_TRUE(Start(0, 0, 1));
    SetFlag(DF_main_ChitsEnabled, true);
    UIShop& shop = *mGame->mShop;
    ASSERT_GT(shop.GetBuildingsAmount(), 0);
    for (UIInterior* interior : shop.mInteriors)
        delete interior;
    shop.mInteriors.clear();
    shop.mBuildings.clear();
    shop.mBuildingsAmount = 0;
    UIWnd* focused = mGame->Focused();
    Type("qxj");
    EXPECT_FALSE(shop.mIsOpen);
    EXPECT_EQ(mGame->Focused(), focused);
    EXPECT_NE(mGame->mMap->mState, UI_STATE_IGNORE);
    EXPECT_NE(mGame->mInterface->mState, UI_STATE_IGNORE);
    Step(40);
}

} // namespace

// The shop's making: its items, the carousel, the buy panel, the previews and the events.

#include "level/shop.h"

#include "buildings/buildfactory.h"
#include "buildings/buildfactory_info.h"
#include "buildings/building.h"
#include "buildings/interior.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "framework/types.h"
#include "gui/hud/buypanel.h"
#include "gui/hud/servicepanel.h"
#include "player/playerprofile.h"

namespace {

constexpr const char* kPopUpFile = "data/popup/popup.ini";
constexpr int kHouseFirst = 1;
constexpr int kHouseLast = 8;

struct sShopItem {
    const char* mSection;
    int mState;
    int mOrder;
};
constexpr sShopItem kTopItems[] = {{"Exit", UI_STATE_NORMAL, 0},
                                   {"BuildingName", UI_STATE_IGNORE, 2},
                                   {"BuildingCost", UI_STATE_IGNORE, 2},
                                   {"Money", UI_STATE_IGNORE, 1}};
constexpr sShopItem kCarouselItems[] = {{"BuildingArrowL", UI_STATE_NORMAL, -1},
                                        {"BuildingArrowR", UI_STATE_NORMAL, -1},
                                        {"LeftBldButton", UI_STATE_NORMAL, -1},
                                        {"RightBldButton", UI_STATE_NORMAL, -1}};
// The order gives the selector's position indexes: 0 left, 1 centre, 2 right.
const char* const kPositions[3] = {"BuildingLeft", "BuildingCenter", "BuildingRight"};

} // namespace

cPlayerServices& shopStock() { return gb_CurPlayerProfile.GetPlayerServices(); }

UIShop::UIShop()
{
    Init();
}

// Pages and interiors belong to the shop and are deleted here. The houses do not, so their list is
// only emptied, and the buy panel is left alone because it was added as a child.
UIShop::~UIShop()
{
    for (UIServicePanel* panel : mPanels)
        delete panel;
    mPanels.clear();
    for (UIInterior* interior : mInteriors)
        delete interior;
    mInteriors.clear();
    mBuildings.clear();
    grReleaseSprite(mSelectFrame);
    grReleaseSprite(mSelectFrameAdd);
}

void UIShop::Init()
{
    Load(SHOP_FILE, "Main");
    CreateItem(SHOP_FILE, "Pad", UI_STATE_IGNORE, -1);
    mBuildingFrame.Load(SHOP_FILE, "BuildingFrame");
    for (const sShopItem& item : kTopItems)
        CreateItem(SHOP_FILE, item.mSection, item.mState, item.mOrder);
    for (int i = 0; i < 3; ++i)
        mSelector.SetPosition(i, {iniGetInt(SHOP_FILE, kPositions[i], "x"), iniGetInt(SHOP_FILE, kPositions[i], "y")});
    for (const sShopItem& item : kCarouselItems)
        CreateItem(SHOP_FILE, item.mSection, item.mState, item.mOrder);
    mBuyPanel = new UIBuyPanel;
    mBuyPanel->Build();
    AddChild(mBuyPanel);
    // Nothing is picked yet, so the amount, price and cap are all 0 and the panel starts with a
    // total of 0.
    UpdateBuyPanel();
    SetName("Shop");
    mPressShift = 1;
    mSelector.SetPadAnims(getAnimation("BuildingSelector_Pad"), getAnimation("BuildingSelector_PadScale"));
    // Makes the shop an observer of the carousel; without it OnEvent would get no
    // IE_SELECTOR_BUILDING from mSelector and the chosen house would not change.
    mSelector.Attach(this);
    mSelectFrame = loadFrameSprite(SHOP_FILE, "SelectFrame", "normal");
    mSelectFrameAdd = loadFrameSprite(SHOP_FILE, "SelectFrame", "add");
}

// Pushes the house and its interior together, so one index finds both; BuildPanels later makes the
// pages in the same order. Nothing here looks for a type that is already listed.
void UIShop::AddBuilding(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    const int type = building->mType;
    if (!ASSERT(isBuildingDBG( type )))
        return;
    const char* animStr = GetBuildFactory().GetAnimName(type, BANIM_SHOP);
    const char* animZoomStr = GetBuildFactory().GetAnimName(type, BANIM_SHOP_SCALE);
    // The null check comes first, so the first character is read only from a real string. A
    // missing or empty name is reported and leaves a null animation, but the house is still added.
    const bool named = ASSERT(animStr != 0) && ASSERT(animStr[ 0 ] != '\0');
    const bool zoomNamed = ASSERT(animZoomStr != 0) && ASSERT(animZoomStr[ 0 ] != '\0');
    cAnimation* anim = named ? getAnimation(animStr) : nullptr;
    cAnimation* animZoom = zoomNamed ? getAnimation(animZoomStr) : nullptr;
    ASSERT(anim != 0);
    ASSERT(animZoom != 0);
    mSelector.AddBuilding(type, anim, animZoom);
    mBuildings.push_back(building);
    mInteriors.push_back(new UIInterior(kPopUpFile, building, true));
    ++mBuildingsAmount;
}

// Comparing with a page converts it to its ISubject base first, so the addresses match even though
// the page has other bases. A sender that is not one of the open pages gives false.
bool UIShop::IsOwnPanel(const ISubject* sender) const
{
    for (const UIServicePanel* panel : mPanels)
        if (sender == panel)
            return true;
    return false;
}

bool UIShop::OnEvent(cEvent* event)
{
    if (!TakeEvent(event))
        return false;
    // Houses are collected whether the shop is open or closed, while picks, carousel choices and
    // money are taken only when it is open.
    if (auto* map = dynamic_cast<cMapEvent*>(event)) {
        // Only types 1 to 8 become previews: type 8 is added, type 9 is passed over.
        if (map->mKind == MAP_EVENT_BUILDING_ON_MAP && map->mBuildingType >= kHouseFirst &&
            map->mBuildingType <= kHouseLast)
            AddBuilding(map->mBuilding);
    } else if (auto* hud = dynamic_cast<cInterfaceEvent*>(event)) {
        if (!mIsOpen)
            return false;
        if (hud->mKind == IE_ITEM_PICKED && IsOwnPanel(hud->mSender))
            SelectItem(int(hud->mPayload[IE_WORD_SERVICE]), int(hud->mPayload[IE_WORD_FURNITURE]),
                       {int(hud->mPayload[IE_WORD_X]), int(hud->mPayload[IE_WORD_Y])});
        else if (hud->mKind == IE_SELECTOR_BUILDING && hud->mSender == &mSelector)
            SelectBuilding(int(hud->mPayload[IE_WORD_BUILDING]));
    } else if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event)) {
        // The value is taken as the whole new balance, not as a difference, since SetMoney stores
        // it as it is.
        if (mIsOpen && market->mKind == MARKET_EVENT_MONEY)
            SetMoney(market->mValue);
    }
    return false;
}

#pragma once
// The shop: services and furniture bought into the player's stock. A carousel shows one preview
// house of each offered type; below it the selected house's interior and a strip of what that
// type can take, with prices. Picking an item opens the buy panel beside it. While the shop is
// open the map stands still.

#include <vector>

#include "engine/core/vec2.h"
#include "framework/observer.h"
#include "gui/hud/buildingselector.h"
#include "gui/widgets/basemenu.h"
#include "gui/widgets/frame.h"

class CSprite;
class cBuilding;
class cPlayer;
class cPlayerServices;
class cTutorial;
class UIBuyPanel;
class UIInterior;
class UIServicePanel;

constexpr const char* SHOP_FILE = "data/popup/shop.ini";

class UIShop : public UIBaseMenu, public ISubject, public IObserver {
public:
    UIShop();
    ~UIShop() override;
    UIShop(const UIShop&) = delete;
    UIShop& operator=(const UIShop&) = delete;

    void Init();
    void SetTutorial(cTutorial* tutorial) { mTutorial = tutorial; }
    cTutorial* GetTutorial() const { return mTutorial; }

    // A finished house of an offered type, kept as a preview for the whole level.
    void AddBuilding(cBuilding* building);
    // Builds a page per preview for the stock at the storage rank, with the money shown.
    void Open(cPlayer* player, int money, int rank);
    void Close();
    void SelectBuilding(int type);
    void SelectItem(int service, int furniture, const sPoint& point);
    void UpdateBuyPanel();
    void SetMoney(int money);
    void Buy(int service, int furniture);
    // For the tutorial: the centre and ids of the selected page's first item not owned.
    void GetFirstButtonInfo(sPoint& centre, int& service, int& furniture) const;

    int GetBuildingsAmount() const { return mBuildingsAmount; }
    UIServicePanel* SelectedPanel() const;
    UIInterior* SelectedInterior() const;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    // Never consumes.
    bool OnEvent(cEvent* event) override;

    bool mIsOpen = false;
    cBuildingSelector mSelector;
    std::vector<cBuilding*> mBuildings;   // not owned
    std::vector<UIInterior*> mInteriors;  // owned
    std::vector<UIServicePanel*> mPanels; // owned, only while open
    UIBuyPanel* mBuyPanel = nullptr;      // a child
    UIFrame mBuildingFrame;
    int mInteriorIndex = 0;
    int mBuildingsAmount = 0;
    int mSelectedService = 0;
    int mSelectedFurniture = 0;
    int mOwned = 0;
    int mItemAmount = 0;
    int mItemCap = 0;
    int mItemCost = 0;
    cPlayer* mPlayer = nullptr;
    int mMoney = 0;
    int mRank = 0;
    CSprite* mSelectFrame = nullptr;
    CSprite* mSelectFrameAdd = nullptr;

private:
    cTutorial* mTutorial = nullptr;

    bool IsShopStep() const;
    bool IsOwnPanel(const ISubject* sender) const;
    cBuilding* SelectedBuilding() const;
    int ItemCap(int service, int furniture) const;
    int ItemPrice(int type, int service, int furniture) const;
    int Stock(int service, int furniture) const;
    void ClearSelection();
    void ForgetSelectedItem();
    void ShowBuyPanel(bool shown);
    void ShowMoney();
    void CentreInFrame(const char* name);
    void RefreshButton(UIServicePanel* panel, int service, int furniture);
    void BuildPanels();
    void DrawSelectFrame(const char* name);
};

// The stock the shop sells into: the current player's.
cPlayerServices& shopStock();

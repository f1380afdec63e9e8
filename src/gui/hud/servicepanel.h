#pragma once
// The strip of service and furniture buttons of the building pop-up and the shop: eight buttons
// visible, paged one button at a time by two arrows with an eased slide. Each button shows how
// many of its item the player owns, the hearts it gives and, in the shop, its price. The panel
// tells its observers about the pointer and the clicks through interface events.

#include <cstdint>
#include <vector>

#include "engine/core/vec2.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "gui/widgets/basemenu.h"

class CSprite;
class cBuilding;

constexpr const char* SERVICES_BUTTONS_FILE = "data/interface/services.ini";
constexpr const char* SHOP_SERVICES_FILE = "data/popup/shopServices.ini";
constexpr const char* SERVICE_BUTTON_NAME = "ServiceButton";

enum eServicePanelMode : uint8_t { SERVICE_PANEL_POPUP = 0, SERVICE_PANEL_SHOP = 1 };

constexpr int SERVICE_BUTTONS_MAX = 50;
constexpr int SERVICE_BUTTONS_VISIBLE = 8;
constexpr int SERVICE_PICK_MS = 300;
constexpr int SERVICE_SLIDE_HALF_MS = 175;
constexpr int SERVICE_LOCKED_MAX = 3;  // items not owned the pop-up still offers
constexpr int HEARTS_ROW_PLACES = 5;

class UIServiceButton : public UIWndSprite
{
public:
    UIServiceButton(int service, int furniture, int cost, int count, int hearts, bool locked);

    int Draw() override;

    int mService = 0;
    int mFurniture = 0;
    int mCount = 0;
    int mHearts = 0;
    int mCost = 0;
    uint8_t mLocked = 0;
    uint8_t mDisabled = 0;
};

struct sServiceButtonsRegion {
    sServiceButtonsRegion() = default;
    ~sServiceButtonsRegion();
    sServiceButtonsRegion(const sServiceButtonsRegion&) = delete;
    sServiceButtonsRegion& operator=(const sServiceButtonsRegion&) = delete;

    // Buttons stand this far apart.
    int Spacing() const { return mPad.Width() - 25; }
    int Bottom() const { return mY + mYs; }
    // The slot's button; null for an empty slot or one at or past the count.
    UIServiceButton* At(int slot) const;
    sPoint SlotPos(int slot) const;

    int mScrolling = 0;
    int mX = 0;
    int mY = 0;
    int mXs = 0;
    int mYs = 0;
    UIWndSprite mPad;
    int mCostShiftX = 0;
    int mCostShiftY = 0;
    int mCountShiftX = 0;
    int mCountShiftY = 0;
    int mHeartsShiftX = 0;
    int mHeartsShiftY = 0;
    CSprite* mCostPad = nullptr;
    CSprite* mEmptyCostPad = nullptr;
    CSprite* mFocusPad = nullptr;
    CSprite* mDisabledPad = nullptr;
    CSprite* mShopPad = nullptr;
    CSprite* mShopPadFocus = nullptr;
    UIServiceButton* mButtons[SERVICE_BUTTONS_MAX] = {};
    cTimer mSlideTimer;
    bool mFirstHalf = false;
    float mPosition = 0.0f;
    float mVelocity = 0.0f;
    float mAcceleration = 0.0f;
    int mFirst = 0;
    int mCount = 0;
    int mVisible = SERVICE_BUTTONS_VISIBLE;
    int mSlots = 0;
    int mHovered = -1;
};

class UIServicePanel : public UIBaseMenu, public ISubject
{
public:
    UIServicePanel();
    ~UIServicePanel() override = default;

    using UIBaseMenu::Load;
    using ISubject::Notify;
    void Load(const char* strINI, const char* panel, const cBuilding* building, int mode);

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    void AddButton(UIServiceButton* button);
    UIServiceButton* FindButton(int service, int furniture) const;
    void SetButtonCount(int service, int furniture, int count);
    void SetButtonHearts(int service, int furniture, int hearts);
    void SetButtonLocked(int service, int furniture, bool locked);
    void TakeButtonItem(int service, int furniture);
    void EnableButtons(bool disable);
    void SetDisabled(bool disabled);
    UIServiceButton* GetButtonAt(int position) const;
    // The first button not owned: its centre and ids; (0, 0) and the ids untouched when none.
    void GetButtonInfo(sPoint& centre, int& service, int& furniture) const;
    void UpdateArrows();
    bool CanScrollRight() const;
    bool CanScrollLeft() const;
    void ScrollRight();
    void ScrollLeft();
    // True in the update that finishes a step.
    bool UpdateSlide(int ms);
    void DrawButtons(bool showFocus, int mode);

    const sServiceButtonsRegion& Region() const { return mRegion; }

    sServiceButtonsRegion mRegion;
    UIServiceButton* mHovered = nullptr;
    UIServiceButton* mPicked = nullptr;
    cTimer mPickTimer;
    int mLastPoint = 0;
    uint8_t mItemPicked = 0;
    uint8_t mDisabled = 0;
    uint8_t mMode = SERVICE_PANEL_POPUP;

private:
    void LoadRegion(const char* strINI);
    void BuildShopButtons(const cBuilding* building);
    void BuildPopUpButtons(const cBuilding* building);
    UIServiceButton* MakeButton(int service, int furniture, int cost, int count, int hearts, bool locked);
    void PlaceButtons();
    void StartSlide(int direction);
    void DrawSlotPad(int slot, bool shop);
    void DrawSlotInfo(int slot, bool showFocus, bool shop);
    int SlotOf(const UIServiceButton* button) const;
    void Post(int kind, const UIServiceButton* button, int x, int y);
    UIWnd* Arrow(const char* name) const { return FindChild(name); }
};

// The four hearts and the spacing, from the animation registry and the balance file.
void loadHeartSprites();
// A row of hearts: centred on the point (full hearts only), or from a pad filling five places,
// missing hearts on the right.
void drawHeartsRow(bool focus, const sPoint& point, int count, bool centred, float scale, int alpha);

#pragma once
// What the houses tab and the special buildings tab share: building buttons whose flags follow the
// game, the free plots per ground type, the hover with its tip and its events, the click on a
// disabled button, and the one-off glow over the building new in this mission.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "framework/observer.h"
#include "gui/hud/buildingbutton.h"
#include "gui/widgets/basemenu.h"

class UITip;

constexpr int GROUND_PLACES = 10;
constexpr const char* BUILDING_BUTTON_NAME = "BuildingButton";

// The tabs' cInterfaceEvent kinds and payload words.
enum {
    INTERFACE_EVENT_BUILDING_HOVER = 17,
    INTERFACE_EVENT_BUILDING_LEAVE = 18,
    INTERFACE_EVENT_BUILDING_LACKS = 36,
};
enum { BUTTON_EVENT_TYPE = 2, BUTTON_EVENT_X = 3, BUTTON_EVENT_Y = 4, BUTTON_EVENT_MASK = 5 };

class UIBuildingsTab : public UIBaseMenu, public ISubject
{
public:
    UIBuildingsTab();
    ~UIBuildingsTab() override;

    using UIBaseMenu::Load;
    int OnKeyDown(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* child) override;
    int Update(int ms) override;
    int Draw() override;

    // The one place where a flag changes with the state following (every button of the type).
    void SetFlag(int type, int index, int value);
    // One free plot more or fewer on the ground type; its buttons' NO_PLACE follows.
    void CountPlace(int groundType, bool add);
    void UpdateCars(int slot, bool free);
    void UpdateMoney(int money);
    // Totals: power use, water use, power supply, water supply.
    void UpdateResources(const int* totals);
    void SelectBuildingButton(int type);
    void StartGlow();
    void SetHover(int oldIndex, int newIndex);
    void ResetHover();

    UIBuildingButton* FindButton(int type) const;
    UITip* Tip() const { return mTip; }
    int Places(int groundType) const;

    int32_t mMoney = 0;
    int32_t mHovered = -1;
    int32_t mPlaces[GROUND_PLACES] = {};
    sButtonGlow mGlow;
    UIBuildingButton* mSelected = nullptr;

protected:
    // A button of the type, loaded from the type's section, with the given flags set.
    UIBuildingButton* AddButton(const char* file, int type, std::initializer_list<int> flags);
    void LoadTip(const char* file);
    // The button's state from its flags and the pointer, written directly.
    void ApplyState(UIBuildingButton* button);
    // A building button that the pointer, clicks and hover pass over.
    static bool IsSkipped(const UIWnd* child);
    virtual bool CanGlow() const { return true; }

    // The types each update reaches, in order.
    virtual const std::vector<int>& MoneyTypes() const = 0;
    virtual const std::vector<int>& ResourceTypes() const = 0;
    virtual const std::vector<int>& CarTypes() const = 0;

private:
    void Post(int kind, int type, int x = 0, int y = 0, int mask = 0);
    int IndexOf(const UIWnd* child) const;

    UITip* mTip = nullptr;
};

// The first building button of the type among the panel's children, or null.
UIBuildingButton* FindBuildingButton(const UIWnd* panel, int type);

#pragma once
// The HUD's tabbed panel: tools, houses and special buildings. Only the current tab is drawn and
// gets input, but all three are updated, and the panel is the HUD's listener for the map, market
// and client events that set their counters, prices and flags.

#include <cstdint>

#include "framework/observer.h"
#include "gui/widgets/basemenu.h"

class CSprite;
class cClientEvent;
class cMapEvent;
class cMarketPlayerEvent;
class cTutorial;
class UIHousesPanel;
class UIInstrumentsPanel;
class UISpecialBuildingsPanel;
struct sToolGate;

constexpr const char* BUILDINGS_PANEL_FILE = "data/interface/buildingsPanel.ini";
constexpr const char* TAB_TOGGLE_SOUND = "task_toggle";

enum eBuildingsTab { TAB_TOOLS = 0, TAB_HOUSES = 1, TAB_SPECIAL = 2 };

class UIBuildingsPanel : public UIBaseMenu, public IObserver, public ISubject
{
public:
    static UIBuildingsPanel* Create();
    ~UIBuildingsPanel() override;

    using UIBaseMenu::Load;
    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* child) override;
    int Update(int ms) override;
    int Draw() override;

    bool OnEvent(cEvent* event) override;
    // Observers of the HUD go to the two building tabs, which post the hover and click events.
    int Attach(IObserver* observer) override;
    // And leave them there again, so no tab keeps an observer that left the HUD.
    void Detach(IObserver* observer) override;

    void SetTab(int tab);
    int GetTab() const { return mTab; }
    void DrawTip();
    void ResetHovers();
    UIWnd* GetFocusedTool() const;
    void SelectBuildingButtons(int houseType, int specialType);
    void SetGiftCost(int cost);
    void SetTutorial(cTutorial* tutorial, const sToolGate& gate);

    UIInstrumentsPanel* Tools() const { return mTools; }
    UIHousesPanel* Houses() const { return mHouses; }
    UISpecialBuildingsPanel* Special() const { return mSpecial; }

    CSprite* mPad = nullptr;
    int32_t mPadX = 0;
    int32_t mPadY = 0;
    int32_t mPadXs = 0;
    int32_t mPadYs = 0;
    int32_t mTab = TAB_TOOLS;

private:
    UIWnd* CurrentTab() const;
    void OnMapEvent(const cMapEvent& event);
    void OnMarketEvent(const cMarketPlayerEvent& event);
    void OnClientEvent(const cClientEvent& event);
    // One plot more or fewer, the special tab first.
    void CountPlace(int groundType, bool add);
    void SetProviderCars(int slot, bool free);

    UIInstrumentsPanel* mTools = nullptr;
    UIHousesPanel* mHouses = nullptr;
    UISpecialBuildingsPanel* mSpecial = nullptr;
};

/*
 * Builds the three tabs, sends input and drawing to the current one, and turns game events into
 * calls on the tabs. OnEvent drops repeats and sorts the rest by class into the map, market and
 * client handlers, which work whichever tab is showing. Load creates the tabs, so it has to run
 * before observers are attached or events can have an effect. Update also advances the pulses that
 * the panel buttons share.
 */
#include "gui/hud/buildingspanel.h"

#include "buildings/building.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/snd/snd.h"
#include "engine/ui/uidelete.h"
#include "framework/events.h"
#include "framework/mapevents.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/housespanel.h"
#include "gui/hud/instrumentspanel.h"
#include "gui/hud/specialbuildingspanel.h"
#include "gui/widgets/tip.h"

UIBuildingsPanel* UIBuildingsPanel::Create()
{
    auto* panel = new UIBuildingsPanel;
    panel->Load(BUILDINGS_PANEL_FILE, "Region");
    return panel;
}

UIBuildingsPanel::~UIBuildingsPanel()
{
    if (mPad)
        grReleaseSprite(mPad);
}

void UIBuildingsPanel::Load(const char* file, const char* section)
{
    const char* strINI = file;
    // A null name stops here with the tabs still null, which is one reason the later methods test
    // them.
    if (!ASSERT(strINI != 0))
        return;
    ASSERT(strINI[ 0 ] != '\0');
    UIWnd::Load(file, section);
    mPadX = iniGetInt(file, "Pad", "x");
    mPadY = iniGetInt(file, "Pad", "y");
    mPadXs = iniGetInt(file, "Pad", "xs");
    mPadYs = iniGetInt(file, "Pad", "ys");
    if (mPad)
        grReleaseSprite(mPad);
    // The sprite's file name is stored under the key "ignore" of the Pad section.
    CSprite* sprite = grLoadSprite(iniGetString(file, "Pad", "ignore"));
    ASSERT(sprite != 0);
    mPad = sprite;
    mTools = CreateInstrumentsPanel();
    AddChild(mTools);
    mTools->SetDemolishCost(cBuilding::GetDemolishCost());
    mTools->SetRepairCost(cBuilding::GetRepairCost());
    mHouses = UIHousesPanel::Create();
    AddChild(mHouses);
    mSpecial = UISpecialBuildingsPanel::Create();
    AddChild(mSpecial);
}

UIWnd* UIBuildingsPanel::CurrentTab() const
{
    // An unknown tab number gives null, and then input and drawing skip the tab without a message.
    switch (mTab) {
    case TAB_TOOLS: return mTools;
    case TAB_HOUSES: return mHouses;
    case TAB_SPECIAL: return mSpecial;
    default: return nullptr;
    }
}

// ---- Tabs ----

void UIBuildingsPanel::SetTab(int tab)
{
    // Only a real change plays the sound, but choosing the current tab again still clears the
    // hovers and calls its StartGlow.
    if (tab != mTab)
        sndPlay(TAB_TOGGLE_SOUND, 0);
    mTab = tab;
    ResetHovers();
    if (tab == TAB_HOUSES && mHouses)
        mHouses->StartGlow();
    else if (tab == TAB_SPECIAL && mSpecial)
        mSpecial->StartGlow();
}

void UIBuildingsPanel::ResetHovers()
{
    // Both building tabs are reset, not just the current one, so that neither comes back with an
    // old hover or tip. The casts give the list one element type.
    for (UIBuildingsTab* panel : {static_cast<UIBuildingsTab*>(mHouses), static_cast<UIBuildingsTab*>(mSpecial)}) {
        if (!panel)
            continue;
        panel->SetHover(panel->mHovered, -1);
        if (panel->Tip())
            panel->Tip()->Hide();
    }
    if (mTools)
        mTools->HideTip();
}

void UIBuildingsPanel::DrawTip()
{
    if (mTab == TAB_TOOLS) {
        if (UITip* tip = mTools ? mTools->Tip() : nullptr) {
            // The tool tip is unhidden just for this call and hidden again right after it.
            tip->mHidden = false;
            tip->Draw();
            tip->mHidden = true;
        }
        return;
    }
    auto* panel = static_cast<UIBuildingsTab*>(mTab == TAB_HOUSES ? static_cast<UIBuildingsTab*>(mHouses)
                                                                   : static_cast<UIBuildingsTab*>(mSpecial));
    if (panel && panel->Tip())
        panel->Tip()->Draw();
}

UIWnd* UIBuildingsPanel::GetFocusedTool() const { return mTab == TAB_TOOLS && mTools ? mTools->Focused() : nullptr; }

void UIBuildingsPanel::SelectBuildingButtons(int houseType, int specialType)
{
    if (mHouses)
        mHouses->SelectBuildingButton(houseType);
    if (mSpecial)
        mSpecial->SelectBuildingButton(specialType);
}

void UIBuildingsPanel::SetGiftCost(int cost)
{
    if (mTools)
        mTools->SetGiftCost(cost);
}

void UIBuildingsPanel::SetTutorial(cTutorial* tutorial, const sToolGate& gate)
{
    if (mTools)
        mTools->SetTutorial(tutorial, gate);
}

// Observers go straight to the two building tabs, so attaching before Load has no effect. The
// result is the special tab's alone, or -1 without that tab; the one from the houses tab is
// dropped.
int UIBuildingsPanel::Attach(IObserver* observer)
{
    if (mHouses)
        mHouses->Attach(observer);
    return mSpecial ? mSpecial->Attach(observer) : -1;
}

void UIBuildingsPanel::Detach(IObserver* observer)
{
    if (mHouses)
        mHouses->Detach(observer);
    if (mSpecial)
        mSpecial->Detach(observer);
}

// ---- Input, time and drawing ----

int UIBuildingsPanel::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    // The tab's own answer is dropped: this handler and the next two return 0 in every case.
    if (UIWnd* tab = CurrentTab())
        tab->OnKeyDown(key, position);
    return 0;
}

int UIBuildingsPanel::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (UIWnd* tab = CurrentTab())
        tab->OnKeyUp(key, position);
    return 0;
}

int UIBuildingsPanel::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    if (UIWnd* tab = CurrentTab())
        tab->OnMouseMove(buttons, position);
    return 0;
}

int UIBuildingsPanel::Notify(UIWnd* child) { return UIWnd::Notify(child); }

int UIBuildingsPanel::Update(int ms)
{
    cUIDispatch dispatch;
    // The pulses belong to all panel buttons together, so a second call in the same frame would
    // run them at double speed.
    UIBuildingButton::UpdateShared(ms);
    return UIWnd::Update(ms);
}

int UIBuildingsPanel::Draw()
{
    cUIDispatch dispatch;
    // The pad goes first to lie under the tab, and its whole sprite is stretched to the size read
    // from the file.
    if (mPad)
        grDraw(mPadX, mPadY, mPadXs, mPadYs, mPad, 0, 0, mPad->mWidth, mPad->mHeight, 0);
    if (UIWnd* tab = CurrentTab())
        tab->Draw();
    return 0;
}

// ---- Events ----

bool UIBuildingsPanel::OnEvent(cEvent* event)
{
    if (!event)
        return false;
    // A repeated event would count its building twice.
    if (!TakeEvent(event))
        return false;
    if (auto* map = dynamic_cast<cMapEvent*>(event))
        OnMapEvent(*map);
    else if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event))
        OnMarketEvent(*market);
    else if (auto* client = dynamic_cast<cClientEvent*>(event))
        OnClientEvent(*client);
    // The result is false even for an event that was handled.
    return false;
}

// The tabs are used unchecked here and in SetProviderCars, because OnMapEvent, which calls both,
// has already returned if one is missing.
void UIBuildingsPanel::CountPlace(int groundType, bool add)
{
    mSpecial->CountPlace(groundType, add);
    mHouses->CountPlace(groundType, add);
}

void UIBuildingsPanel::SetProviderCars(int slot, bool free)
{
    // SetGroupLock takes the flag first, while UpdateCars takes the slot first. An int and a bool
    // convert silently, so swapped arguments would still compile.
    mTools->SetGroupLock(free, slot);
    mHouses->UpdateCars(slot, free);
    mSpecial->UpdateCars(slot, free);
}

void UIBuildingsPanel::OnMapEvent(const cMapEvent& event)
{
    if (!mTools || !mHouses || !mSpecial)
        return;
    const int type = event.mBuildingType;
    const cBuilding* object = event.mBuilding;
    switch (event.mKind) {
    case MAP_EVENT_BUILDING_ON_MAP:
        // Unique buildings go to the special tab, service buildings are skipped and the rest go to
        // the houses tab. The two SetAvailable methods differ in order: type before value here,
        // value before type for houses.
        if (isUniqueBuilding(type))
            mSpecial->SetAvailable(event.mArg != 0, type, event.mValue);
        else if (!isServiceBuilding(type))
            mHouses->SetAvailable(event.mArg != 0, event.mValue, type);
        break;
    case MAP_EVENT_BUILDING_AVAIL:
    case MAP_EVENT_BUILDING_NOT_AVAIL: {
        const int flag = event.mKind == MAP_EVENT_BUILDING_NOT_AVAIL;
        if (isUniqueBuilding(type))
            mSpecial->SetNotAvail(type, flag);
        else if (!isServiceBuilding(type))
            mHouses->SetNotAvail(type, flag);
        break;
    }
    case MAP_EVENT_BUILDING_PLAN_BUILD:
        mSpecial->SetBuilt(type);
        // A player's building uses up its plot as soon as it is planned. The plot comes back with
        // MAP_EVENT_BUILDING_DEMOLISHED, not with the plan to demolish.
        if (object && object->mIsPlayerBuild)
            CountPlace(object->mGroundType, false);
        break;
    case MAP_EVENT_BUILDING_BUILD:
        mTools->AddDemolish();
        if (isUniqueBuilding(type)) {
            mTools->ChangeServiceUpgrade(false);
            mSpecial->SetFlag(type, BUTTON_FLAG_BUILT, 1);
        }
        break;
    // A breakdown adds a repair, and planning the repair already takes it away, before any work is
    // done.
    case MAP_EVENT_BUILDING_BROKEN: mTools->AddRepair(); break;
    case MAP_EVENT_BUILDING_PLAN_REPAIR: mTools->RemoveRepair(); break;
    case MAP_EVENT_BUILDING_PLAN_DEMOLISH:
        if (isUniqueBuilding(type)) {
            mTools->ChangeServiceUpgrade(true);
            // The check mark goes when demolition is planned, not when it is finished.
            mSpecial->SetFlag(type, BUTTON_FLAG_BUILT, 0);
        } else {
            mTools->RemoveDemolish();
            mSpecial->ClearBuilt(type);
        }
        break;
    case MAP_EVENT_BUILDING_DEMOLISHED:
    case MAP_EVENT_RESTORE_SAVED_BUILDING_PLACE:
        if (object)
            CountPlace(object->mGroundType, true);
        break;
    case MAP_EVENT_HIDDEN_PLACE_APPEAR:
        // Here mArg gives the direction: nonzero adds a plot and zero removes one.
        if (object)
            CountPlace(object->mGroundType, event.mArg != 0);
        break;
    case MAP_EVENT_NO_MORE_PROVIDER_CARS: SetProviderCars(event.mProvider, false); break;
    case MAP_EVENT_PROVIDER_CARS_FREE: SetProviderCars(event.mProvider, true); break;
    case MAP_EVENT_ROAD_OBSTACLE_APPEAR: mTools->ChangeRoadObstacle(true); break;
    case MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR: mTools->ChangeRoadObstacle(false); break;
    default: break;
    }
}

void UIBuildingsPanel::OnMarketEvent(const cMarketPlayerEvent& event)
{
    if (!mTools || !mHouses || !mSpecial)
        return;
    // MARKET_EVENT_STATE carries both the money and the resource totals, while the other two kinds
    // refresh just one of them. The tools tab gets only the money.
    const bool money = event.mKind == MARKET_EVENT_STATE || event.mKind == MARKET_EVENT_MONEY;
    const bool totals = event.mKind == MARKET_EVENT_STATE || event.mKind == MARKET_EVENT_RESOURCES;
    if (money) {
        mTools->SetMoney(event.mValue);
        mHouses->UpdateMoney(event.mValue);
        mSpecial->UpdateMoney(event.mValue);
    }
    if (totals) {
        mHouses->UpdateResources(event.mValues);
        mSpecial->UpdateResources(event.mValues);
    }
    // Garbage reported by the market counts as one more thing to demolish.
    if (event.mKind == MARKET_EVENT_BUILDING && event.mBuilding && event.mBuilding->mIsGarbage)
        mTools->AddDemolish();
}

void UIBuildingsPanel::OnClientEvent(const cClientEvent& event)
{
    // Only the tools tab reacts to client events, so the other two need no test.
    if (!mTools)
        return;
    switch (event.mKind) {
    // The kinds come in pairs that undo each other: 0 and 2 for gifts, 8 and 9 for upgrades, 10
    // and 11 for resource upgrades, where mParam must be passed on both ways.
    case 0: mTools->ChangeGift(true); break;
    case 2: mTools->ChangeGift(false); break;
    case 8: mTools->AddUpgrade(); break;
    case 9: mTools->RemoveUpgrade(); break;
    case 10: mTools->AddResourceUpgrade(event.mParam); break;
    case 11: mTools->RemoveResourceUpgrade(event.mParam); break;
    default: break;
    }
}

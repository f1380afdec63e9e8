// The pop-up's life: construction, opening with its fly-in, closing, the mementos, the events it
// hears and the commands of its children.

#include "level/buildingpopup.h"

#include <strings.h>

#include "buildings/buildfactory.h"
#include "buildings/client.h"
#include "buildings/interior.h"
#include "buildings/owner.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/soundhelpers.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "level/tutorial.h"
#include "map/flyingtrails.h"
#include "map/fx_effects.h"
#include "map/mapsmanager.h"
#include "player/playerprofile.h"
#include "shell/gamecursor.h"
#include "tables/balance.h"

namespace {

// The same strings build the items from the ini and find them again through FindChild and IsNamed.
// DrawOpen spells out "PlayerMoney" and "Exit" itself, so a new name has to be changed there too.
constexpr const char* kPad = "Pad";
constexpr const char* kMoney = "PlayerMoney";
constexpr const char* kExit = "Exit";
constexpr const char* kPanelSection = "ServicePanel";

// The stock is the current profile's, not reached through mPlayer; its memento is both taken and
// restored through here.
cPlayerServices& stock()
{
    return gb_CurPlayerProfile.GetPlayerServices();
}

// The level empties the pop-up's slots before it goes; a child may be gone from them already.
void detachIfAttached(ISubject& subject, IObserver* observer)
{
    for (IObserver* o : subject.mObservers)
        if (o == observer) {
            // Detach changes the list being walked, so the loop ends right after it.
            subject.Detach(observer);
            return;
        }
}

} // namespace

UIBuildingPopUp::UIBuildingPopUp(cPlayer* player) : mPlayer(player)
{
    Init();
}

// The children go first, while the observer lists they are taken out of still exist. The hearts
// bar is not deleted here because AddChild gave it to the window; the flying amounts and the
// fly-in sprite were never children, so they are freed by hand.
UIBuildingPopUp::~UIBuildingPopUp()
{
    CloseChildren();
    for (cFxFlyingHeartsAmount*& amount : mFlyingAmounts) {
        delete amount;
        amount = nullptr;
    }
    releaseSpritePtr(mFly.mSprite);
    DetachAll();
}

void UIBuildingPopUp::Init()
{
    const char* ini = POPUP_FILE;
    if (!CHECK_TEXT(ini != 0, "mStrINI != 0") || !CHECK_TEXT(ini[0] != '\0', "mStrINI[ 0 ] != '\0'"))
        return;
    UIWndSprite::Load(ini, "Main");
    CreateItem(ini, kPad, UI_STATE_IGNORE, -1);
    CreateItem(ini, kMoney, UI_STATE_IGNORE, 1);
    CreateItem(ini, kExit, UI_STATE_NORMAL, 0);
    SetName(POPUP_NAME);
    mSquareValid = getAnimation(POPUP_SQUARE_VALID);
    mSquareInvalid = getAnimation(POPUP_SQUARE_INVALID);
    // This picture is for the fly-in, when Draw shows the flying sprite alone and none of the
    // children.
    const char* pad = iniGetString(ini, kPad, "ignore");
    CSprite* sprite = pad[0] ? grLoadSprite(pad) : nullptr;
    CHECK_TEXT(sprite != 0, "sprite != 0");
    mFly.mSprite = sprite;
    mHeartsBar = new UIHeartsBar;
    mHeartsBar->Build();
    AddChild(mHeartsBar);
    // The trails of an earlier level still point into the particle system made again here.
    resetFlyingTrails();
    initHeartParticles();
    for (cFxFlyingHeartsAmount*& amount : mFlyingAmounts)
        amount = new cFxFlyingHeartsAmount;
}

void UIBuildingPopUp::SetClient(cClient* client)
{
    if (CHECK_TEXT(client != 0, "client != 0"))
        mClient = client;
}

void UIBuildingPopUp::Open(cBuilding* building)
{
    // Without a player the money is 0 and the longer Open then refuses the call.
    Open(mPlayer ? mPlayer->GetMoney() : 0, building, mPlayer, {POPUP_CENTRE_X, POPUP_CENTRE_Y});
}

void UIBuildingPopUp::Open(int money, cBuilding* building, cPlayer* player, const sPoint& start)
{
    // The single & runs both checks, so a call with both pointers null reports both.
    const bool valid = CHECK_TEXT(building != 0, "building != 0") & CHECK_TEXT(player != 0, "player != 0");
    if (!valid)
        return;
    // Opened again over an open one: the old children go, without telling anybody of a close.
    if (mInterior || mServicePanel) {
        UndoPreview();
        ClearDrag();
        // Last of the three: ClearDrag still writes to the old panel and notifies the old
        // interior.
        CloseChildren();
    }
    mBuilding = building;
    mHidden = false;
    mState = UI_STATE_NORMAL;
    OpenChildren(building);
    SetMoney(money);
    mFlyState = FLY_IN;
    StartFlyingMove(&mFly, start, {POPUP_CENTRE_X, POPUP_CENTRE_Y});
    // Exit goes back to this state. It is taken before the fly-in ends, while mIsOpen is still
    // false and the player can't change anything. The stock's memento is copied into one the
    // pop-up owns.
    mBuildingMemento = building->CreateMemento();
    mStockMemento = std::make_unique<sPlayerServicesMemento>();
    *mStockMemento = *stock().CreateMemento();
    mFurnitureRentValue = float(building->mFurnitureRent);
    mDrainOn = false;
    // The cost share lost per second, cut into updates. With a top cost of 2000, a gCostDecrease
    // of 0.01 and a mission factor of 1, each update takes 2000 * (0.01 / 40) = 0.5 off the rent.
    mDrainPerTick = float(getBuildingCostMax(building->GetType())) * (gCostDecrease / POPUP_TICKS_PER_SECOND) *
                    getMissionPopupMoneyDecreaseFactor(unsigned(mLevel), unsigned(mMission));
}

// Events run two ways: the interior observes the pop-up, and the pop-up observes the panel.
// CloseChildren has to undo both links.
void UIBuildingPopUp::OpenChildren(cBuilding* building)
{
    mInterior = new UIInterior(POPUP_FILE, building, false);
    AddChild(mInterior);
    CHECK_TEXT(mInterior != 0, "UIBuildingPopUp::mInterior != 0");
    Attach(mInterior);
    mServicePanel = new UIServicePanel;
    mServicePanel->Load(POPUP_FILE, kPanelSection, building, SERVICE_PANEL_POPUP);
    mServicePanel->Attach(this);
    RollHeartsDeltas(building->GetType());
    RefreshButtonHearts();
    MarkInstalledServices();
    AddChild(mServicePanel);
}

void UIBuildingPopUp::SetMoney(int money)
{
    mMoney = money;
    if (UIWnd* text = FindChild(kMoney))
        text->SetTextf("%d", money);
}

void UIBuildingPopUp::OnFlyInFinished()
{
    // Until this is set, input, events and the commands of the children are ignored. The observers
    // are told last, so they find the pop-up fully open.
    mIsOpen = true;
    if (sGameCursor* cursor = GetGameCursor()) {
        cursor->mKind = CURSOR_NORMAL;
        cursor->mMagnifier = false;
    }
    mFlyState = FLY_OPEN;
    RefreshHeartsBar(true);
    cInterfaceEvent event(IE_POPUP_FLY_IN_DONE);
    ISubject::Notify(&event);
}

// Ends an opening and keeps whatever the building and the stock hold now: the mementos are
// dropped, not restored. A caller that wants the changes undone must call RestoreMementos first.
// The flags go down before the events are sent, so anything that comes back in meanwhile finds the
// pop-up closed.
void UIBuildingPopUp::Close()
{
    mIsOpen = false;
    mHidden = true;
    mState = UI_STATE_IGNORE;
    UndoPreview();
    mPreviewDisplaced = 0;
    ClearDrag();
    cInterfaceEvent event(IE_POPUP_CLOSED);
    // Sent before CloseChildren so that the interior, still attached, hears of the close as well.
    ISubject::Notify(&event);
    CloseChildren();
    resetFlyingTrails();
    for (cFxFlyingHeartsAmount* amount : mFlyingAmounts)
        if (amount)
            amount->mIsActive = 0;
    ResetHeartsBar();
    mBuildingMemento.reset();
    mStockMemento.reset();
    mFlyState = FLY_NONE;
    mFly.mIsActive = 0;
    mDrainOn = false;
}

void UIBuildingPopUp::CloseChildren()
{
    if (mInterior) {
        // The interior must leave the observer list before it is deleted, or the next Notify would
        // call a dead object. The null afterwards lets a second call, as from the destructor after
        // a Close, pass without effect.
        detachIfAttached(*this, mInterior);
        // Removing a child deletes it.
        RemoveChild(mInterior);
        mInterior = nullptr;
    }
    if (mServicePanel) {
        detachIfAttached(*mServicePanel, this);
        RemoveChild(mServicePanel);
        mServicePanel = nullptr;
    }
}

void UIBuildingPopUp::ResetHeartsBar()
{
    if (!mHeartsBar)
        return;
    // Value, target and step are all cleared and the delay stopped, so the bar doesn't go on
    // counting from the last building's numbers at the next opening.
    for (cAnimatedValue* value : {&mHeartsBar->mFill, &mHeartsBar->mRent}) {
        value->mValue = 0.0f;
        value->mTarget = 0.0f;
        value->mStep = 0.0f;
        value->mDelay.mIsStopped = true;
    }
    mHeartsBar->ResetRent();
}

// Forgets the dragged or lifted item without putting anything back. Callers that give up a drag
// call UndoPreview first, while the drag's state is still there.
void UIBuildingPopUp::ClearDrag()
{
    mDragService = 0;
    mDragFurniture = 0;
    mLifted = nullptr;
    mDragPrototype = nullptr;
    mDragAnim = nullptr;
    if (mServicePanel)
        mServicePanel->mItemPicked = 0;
    if (mTutorial && mTutorial->GetStep() == 80)
        mTutorial->HideStep();
    // Two zeros tell the observers that nothing is picked any more.
    SendItemEvent(0, 0);
}

void UIBuildingPopUp::SendItemEvent(int service, int furniture)
{
    cInterfaceEvent event(IE_ITEM_PICKED);
    event.mPayload[IE_WORD_SERVICE] = service;
    event.mPayload[IE_WORD_FURNITURE] = furniture;
    ISubject::Notify(&event);
}

void UIBuildingPopUp::RestoreMementos()
{
    if (mBuilding && mBuildingMemento)
        mBuilding->RestoreMemento(*mBuildingMemento);
    if (!CHECK_TEXT(mStockMemento != 0, "memento != 0"))
        return;
    stock().RestoreMemento(mStockMemento.get());
    // The drain counts in this float and writes it back to the building, so it must follow the
    // restored rent. With the rent back at 300 and the float left at 180, the next drain update
    // would pull the rent down to 180 again.
    mFurnitureRentValue = mBuilding ? float(mBuilding->mFurnitureRent) : 0.0f;
}

bool UIBuildingPopUp::OnEvent(cEvent* event)
{
    // Money events missed while closed do no harm to the display, as Open is given the amount
    // anew.
    if (!TakeEvent(event) || !mIsOpen)
        return false;
    if (auto* e = dynamic_cast<cInterfaceEvent*>(event)) {
        // Picks count only from the pop-up's own panel. Both kinds pick the item, but only
        // IE_POPUP_PICK_ITEM asks for the sound.
        const bool fromPanel = mServicePanel && event->mSender == mServicePanel;
        const bool pick = e->mKind == IE_POPUP_PICK_ITEM || e->mKind == IE_POPUP_PICK_AGAIN;
        if (fromPanel && pick)
            PickItem(int(e->mPayload[IE_WORD_SERVICE]), int(e->mPayload[IE_WORD_FURNITURE]),
                     {int(e->mPayload[IE_WORD_X]), int(e->mPayload[IE_WORD_Y])}, e->mKind == IE_POPUP_PICK_ITEM);
    } else if (auto* m = dynamic_cast<cMarketPlayerEvent*>(event)) {
        if (m->mKind == MARKET_EVENT_MONEY)
            SetMoney(m->mValue);
    } else if (auto* c = dynamic_cast<cClientEvent*>(event)) {
        if (c->mKind == CLIENT_EVENT_RENT)
            Close();
    }
    return false;
}

int UIBuildingPopUp::Notify(UIWnd* sender)
{
    if (!sender)
        return 0;
    // A closed pop-up's children are hidden: nothing of theirs can act.
    if (!mIsOpen)
        return mParent ? mParent->Notify(sender) : 0;
    if (sender->IsNamed("ArrowRight") || sender->IsNamed("ArrowLeft")) {
        if (mInterior)
            mInterior->ApplyService(false, mDragService, false);
        ClearDrag();
    } else if (sender->IsNamed("Floor")) {
        OnFloorCommand(sender);
    } else if (sender->IsNamed(kExit)) {
        if (!mTutorial || mTutorial->CanExitPopUp()) {
            // This must come before Close, which drops the mementos; the other way round nothing
            // could be undone.
            RestoreMementos();
            Close();
        }
    } else if (sender->IsNamed("Rent")) {
        OnRentCommand();
    }
    return mParent ? mParent->Notify(sender) : 0;
}

void UIBuildingPopUp::OnFloorCommand(UIWnd* sender)
{
    if (!CHECK_TEXT(mInterior != 0, "UIBuildingPopUp::mInterior != 0"))
        return;
    // Switches between floors 0 and 1; from any floor other than 0 it goes to 0.
    mInterior->SetFloor(mInterior->mCurFloor == 0 ? 1 : 0);
    playSoundAt(sender->mX + sender->Width() / 2, "floor");
}

// Without a client nobody could take the building: the pop-up stays open.
void UIBuildingPopUp::OnRentCommand()
{
    if (!CHECK_TEXT(mClient != 0, "UIBuildingPopUp::mClient != 0") ||
        !CHECK_TEXT(mBuilding != 0, "UIBuildingPopUp::mBuilding != 0"))
        return;
    // When the rent event comes during this call, OnEvent has already run Close, and both mIsOpen
    // and mFlyState are clear. The test below then skips a second Close, which would send
    // IE_POPUP_CLOSED twice.
    mClient->OnRent(mBuilding);
    // The client's rent event usually closed it already.
    if (mIsOpen || mFlyState != FLY_NONE)
        Close();
}

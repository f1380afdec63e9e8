/*
 * Builds the level's HUD from sections of one ini file and links its panels to the level. The
 * constructor creates the children, loads the time bar and opens the tools tab; the level then
 * hands over the player, tutorial, minimap data and goals through the setters. As an observer the
 * HUD turns events into tab changes, minimap moves and counter targets, and as a subject it passes
 * its observers on to the buildings panel. Many methods check for a missing panel, but market
 * events also need SetPlayer to have been called.
 */
#include "gui/hud/hud.h"

#include <cmath>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/inihelpers.h"
#include "framework/interfaceevents.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/goalinterface.h"
#include "gui/hud/housespanel.h"
#include "gui/hud/instrumentspanel.h"
#include "gui/hud/minimap.h"
#include "gui/hud/resourcepanel.h"
#include "gui/hud/specialbuildingspanel.h"
#include "level/tutorial.h"
#include "shell/gamecursor.h"
#include "tables/balance.h"

namespace {

constexpr const char* kTimeBar = "TimeBar";
constexpr const char* kGoalBlink = "Interface_GoalBlik";

// Tells whether the subject already delivers to this observer; a null subject counts as no.
bool hasObserver(const ISubject* subject, const IObserver* observer)
{
    if (!subject)
        return false;
    for (const IObserver* o : subject->mObservers)
        if (o == observer)
            return true;
    return false;
}

} // namespace

sHudShared& cInterface::Shared()
{
    static sHudShared shared;
    return shared;
}

void cInterface::LoadAnimations()
{
    sHudShared& s = Shared();
    // The pointers come from the animation registry and are shared by every HUD, so the destructor
    // leaves them alone.
    s.mSelected1 = getAnimation("Interface_SelectedButton1");
    s.mSelected2 = getAnimation("Interface_SelectedButton2");
    s.mNormal = GetBalanceColor("gameOverBarNormal");
    s.mMedium = GetBalanceColor("gameOverBarMedium");
    s.mAttention = GetBalanceColor("gameOverBarAttention");
    s.mUpgradeBar = getAnimation("Interface_ResourceUpgradeBar");
    cMiniMap::LoadAnimations();
}

cInterface::cInterface()
{
    SetName("Interface");
    mPressShift = 1;
    Build();
}

cInterface::~cInterface()
{
    for (CSprite*& sprite : mBarSprites)
        releaseSpritePtr(sprite);
}

// ---- Building ----

void cInterface::Build()
{
    // The items come first: SetBuildingsTab below asserts that the buildings panel exists. No
    // tutorial is set yet, so opening the first tab reports nothing to one.
    CreateItems();
    LoadTimeBar();
    mTabX = iniGetInt(MAIN_HUD_FILE, "Zakladka1", "x");
    mTabY = iniGetInt(MAIN_HUD_FILE, "Zakladka1", "y");
    // The vertical distance between neighbouring goal tabs, taken from the first two: y of 100 and
    // 130 gives 30.
    mTabStep = iniGetInt(MAIN_HUD_FILE, "Zakladka2", "y") - mTabY;
    SetBuildingsTab(TAB_TOOLS);
    SetUpGoalBlink();
}

UIWnd* cInterface::Item(const char* section, int state, int order, bool hidden)
{
    UIWnd* item = CreateItem(MAIN_HUD_FILE, section, state, order);
    ASSERT(item != 0);
    if (item)
        item->mHidden = hidden;
    return item;
}

// The table's order is the pointer's order: the first child under it takes a click.
void cInterface::CreateItems()
{
    const char* f = MAIN_HUD_FILE;
    Item("Menu", UI_STATE_NORMAL, 0);
    mBuildingsPanel = UIBuildingsPanel::Create();
    AddChild(mBuildingsPanel);
    mResourcePanel = CreateResourcePanel();
    AddChild(mResourcePanel);
    Item("LeftBottomPanel", UI_STATE_IGNORE, -1);
    Item("MapStr", UI_STATE_IGNORE, 1);
    Item("MapNum", UI_STATE_IGNORE, 1);
    Item("Zoom", UI_STATE_IGNORE, -1);
    mMiniMap = new cMiniMap;
    AddItem(mMiniMap, f, "MiniMap", UI_STATE_NORMAL, 0);
    mMiniMap->SetOwner(this);
    Item("RightBottomPanel", UI_STATE_IGNORE, -1);
    AddItem(new UICircle, f, "Region1", UI_STATE_IGNORE, 0);
    AddItem(new UICircle, f, "Region2", UI_STATE_IGNORE, 0);
    Item("MoneyNum", UI_STATE_IGNORE, 1);
    Item("GoalButton", UI_STATE_NORMAL, 0);
    Item("HouseButton", UI_STATE_NORMAL, -1);
    Item("HouseButtonStr", UI_STATE_NORMAL, -1);
    Item("HouseArrow", UI_STATE_IGNORE, -1, true);
    Item("BuildingsButton", UI_STATE_NORMAL, -1);
    Item("BuildingButtonStr", UI_STATE_NORMAL, -1);
    Item("BuildingArrow", UI_STATE_IGNORE, -1, true);
    Item("ServiceButton", UI_STATE_NORMAL, -1);
    Item("ServiceButtonStr", UI_STATE_NORMAL, -1);
    Item("ServiceArrow", UI_STATE_IGNORE, -1, true);
    mXs = 1024;
    mYs = 768;
    mFocus = 0;
    Item(kTimeBar, UI_STATE_IGNORE, -1);
    char name[24];
    for (int i = 1; i <= HUD_GOAL_TABS; ++i) {
        // The goal tabs start hidden and without input; CreateGoalInterface reveals one per goal.
        snprintf(name, sizeof name, "Zakladka%d", i);
        Item(name, UI_STATE_IGNORE, -1, true);
    }
    Item("GoalLine", UI_STATE_IGNORE, -1, true);
}

void cInterface::LoadTimeBar()
{
    // The order must match eBarSprite, because the sprites are later fetched by that index.
    const char* keys[BAR_SPRITES] = {"active", "glow", "blik"};
    for (int i = 0; i < BAR_SPRITES; ++i) {
        releaseSpritePtr(mBarSprites[i]);
        mBarSprites[i] = loadIniSprite(MAIN_HUD_FILE, kTimeBar, keys[i]);
    }
    mActiveX = iniGetInt(MAIN_HUD_FILE, kTimeBar, "activeX");
    mActiveY = iniGetInt(MAIN_HUD_FILE, kTimeBar, "activeY");
    // Each value runs through two stages of 256 ms, so the glow's alpha goes from 0 to 255 and
    // back in 512 ms, the same length as the blink periods below.
    mGlowAlpha.Set(HUD_GLOW_STAGE_MS, HUD_GLOW_STAGE_MS, 0.0f, 255.0f, 0.0f);
    mGlowAlpha.mBlink.mTimerA.mPeriod = HUD_GLOW_PHASE_MS;
    mGlowAlpha.mBlink.mTimerB.mPeriod = HUD_GLOW_PHASE_MS;
    mGlowAlpha.mRestart = true;
    mGlowScale.Set(HUD_GLOW_STAGE_MS, HUD_GLOW_STAGE_MS, 1.0f, HUD_GLOW_SCALE_TOP, 1.0f);
    mBlend.Set(HUD_GLOW_STAGE_MS, HUD_GLOW_STAGE_MS, 0.0f, 1.0f, 0.0f);
    // Nothing runs until attention starts.
    for (cTwoStageValue* v : {&mGlowAlpha, &mGlowScale, &mBlend})
        v->mStage1.mIsStopped = true;
}

void cInterface::SetUpGoalBlink()
{
    if (const cAnimation* blink = getAnimation(kGoalBlink)) {
        // A copy, so the time and flags set below do not change the registry's animation for its
        // other users.
        mGoalBlink = *blink;
        setAnimTime(&mGoalBlink, GetBalanceInt("Interface", "goalBlikTime"));
    }
    mGoalBlink.Set(ANIM_CENTERED, false);
    mGoalBlink.Set(ANIM_LOOP, false);
    // Marked finished so that the blink does not start out playing; the timer below measures the
    // wait.
    mGoalBlink.mFinished = true;
    mGoalBlinkPeriod = GetBalanceInt("Interface", "goalBlikPeriod");
    mGoalBlinkTimer.Start(mGoalBlinkPeriod, false);
}

// ---- Set-up by the level ----

void cInterface::SetPlayer(cPlayer* player)
{
    ASSERT(player != 0);
    mPlayer = player;
}

void cInterface::SetTutorial(cTutorial* tutorial)
{
    mTutorial = tutorial;
    // Only the tools tab learns of the tutorial here; the overload with a gate hands both to the
    // whole panel.
    if (mBuildingsPanel)
        mBuildingsPanel->Tools()->mTutorial = tutorial;
}

void cInterface::SetTutorial(cTutorial* tutorial, const sToolGate& gate)
{
    mTutorial = tutorial;
    if (mBuildingsPanel)
        mBuildingsPanel->SetTutorial(tutorial, gate);
}

void cInterface::SetMiniMapImage(const char* file)
{
    // The file pointer is tested before its first character is read below; a failed check leaves
    // the minimap's image as it was.
    if (!CHECK_TEXT(mMiniMap != 0, "cInterface::mMiniMap != 0") || !ASSERT(file != 0))
        return;
    if (!ASSERT(file[ 0 ] != '\0'))
        return;
    mMiniMap->SetImage(file);
}

void cInterface::SetMiniMapView(float a, float b)
{
    if (CHECK_TEXT(mMiniMap != 0, "cInterface::mMiniMap != 0"))
        mMiniMap->SetViewSize(a, b);
}

void cInterface::SetMiniMapMap(int w, int h, const sView* view)
{
    if (!CHECK_TEXT(mMiniMap != 0, "cInterface::mMiniMap != 0"))
        return;
    mMiniMap->SetMapSize(w, h);
    mMiniMap->SetView(view);
}

void cInterface::SetGiftCost(int cost)
{
    mGiftCost = cost;
    if (mBuildingsPanel)
        mBuildingsPanel->SetGiftCost(cost);
}

void cInterface::CreateGoalInterface(cMapTargets* targets, int level, int mission)
{
    mTargets = targets;
    // The earlier goal interface is taken out first, otherwise both would be children of the HUD.
    if (mGoalInterface)
        RemoveChild(mGoalInterface);
    mGoalInterface = new UIGoalInterface;
    AddChild(mGoalInterface);
    mGoalInterface->Build(MAIN_HUD_FILE, targets, level, mission);
    mGoalInterface->UpdateIcons(targets);
    // Counted after Build, since the count comes from the new goal interface. Three goals reveal
    // Zakladka1 to Zakladka3, and more than five still reveal five.
    const int goals = GoalCount();
    char name[24];
    for (int i = 0; i < HUD_GOAL_TABS && i < goals; ++i) {
        snprintf(name, sizeof name, "Zakladka%d", i + 1);
        if (UIWnd* tab = FindChild(name)) {
            tab->mHidden = false;
            tab->mState = UI_STATE_NORMAL;
        }
    }
    if (UIWnd* number = FindChild("MapNum"))
        number->SetTextf("%d-%d", level + 1, mission + 1);
}

void cInterface::SetControlLocks(bool gift, bool serviceUpgrade, bool upgrade, bool resource1, bool resource2,
                                 bool repair, bool demolish)
{
    // The order must follow eHudToolLock, whose values index mToolLocks.
    const bool locks[HUD_TOOL_LOCKS] = {gift, serviceUpgrade, upgrade, resource1, resource2, repair, demolish};
    for (int i = 0; i < HUD_TOOL_LOCKS; ++i)
        mToolLocks[i] = locks[i];
}

void cInterface::SetBuildingsTab(int tab)
{
    if (!ASSERT(mBuildingsPanel != 0))
        return;
    mBuildingsPanel->SetTab(tab);
    // The tutorial is told on every call, even when the tab was already open, and also when an
    // event rather than a click opened it.
    if (!mTutorial)
        return;
    if (tab == 0)
        mTutorial->OnServicesTabOpened();
    else if (tab == 1)
        mTutorial->OnHousesTabOpened();
    else if (tab == 2)
        mTutorial->OnBuildingsTabOpened();
}

void cInterface::SelectBuildingButtons(int houseType, int specialType)
{
    mSelectedHouse = houseType;
    mSelectedSpecial = specialType;
    if (mBuildingsPanel)
        mBuildingsPanel->SelectBuildingButtons(houseType, specialType);
}

int cInterface::GoalCount() const { return mGoalInterface ? mGoalInterface->CountActive() : 0; }

// ---- Observer and subject sides ----

int cInterface::Attach(IObserver* observer)
{
    // The caller gets the HUD's own slot; the result of attaching to the panel is dropped.
    const int slot = ISubject::Attach(observer);
    if (mBuildingsPanel)
        mBuildingsPanel->Attach(observer);
    return slot;
}

void cInterface::Detach(IObserver* observer)
{
    ISubject::Detach(observer);
    if (mBuildingsPanel)
        mBuildingsPanel->Detach(observer);
}

void cInterface::DetachAll()
{
    ISubject::DetachAll();
    if (!mBuildingsPanel)
        return;
    // The casts give both tabs one type so that they fit in a single list. Each tab loses all of
    // its observers, including those that were not attached through the HUD.
    for (ISubject* tab : {static_cast<ISubject*>(mBuildingsPanel->Houses()),
                          static_cast<ISubject*>(mBuildingsPanel->Special())})
        if (tab)
            tab->DetachAll();
}

void cInterface::OnAttach(ISubject* subject)
{
    if (!CHECK_TEXT(mBuildingsPanel != 0, "cInterface::mBuildingsPanel != 0") || !subject)
        return;
    // The panels join the same subject directly, so they hear its events without the HUD
    // forwarding them. OnMarketEvent checks for this before it passes one on.
    subject->Attach(mBuildingsPanel);
    if (mResourcePanel)
        subject->Attach(mResourcePanel);
    if (mMiniMap)
        subject->Attach(mMiniMap);
}

bool cInterface::OnEvent(cEvent* event)
{
    if (!event)
        return false;
    if (!TakeEvent(event))
        return false;
    if (auto* camera = dynamic_cast<cCameraEvent*>(event)) {
        if (camera->mKind == CAMERA_EVENT_MOVED && CHECK_TEXT(mMiniMap != 0, "cInterface::mMiniMap != 0"))
            mMiniMap->SetViewPos(camera->mRelX, camera->mRelY);
    } else if (auto* ui = dynamic_cast<cInterfaceEvent*>(event)) {
        OnInterfaceEvent(ui->mKind, ui->mPayload[IE_WORD_VALUE]);
    } else if (auto* market = dynamic_cast<cMarketPlayerEvent*>(event)) {
        OnMarketEvent(*market);
    }
    // False for every event, handled or not, so the HUD never consumes one.
    return false;
}

void cInterface::OnInterfaceEvent(int kind, intptr_t word5)
{
    switch (kind) {
    case IE_TOOLS_TAB_ATTENTION:
    case IE_TOOLS_TAB_CLIENT:
    case IE_TOOLS_TAB_OBSTACLE:
        // A locked tab drops the request; it is not kept for when the lock is lifted.
        if (!mTabLocks[HUD_LOCK_TOOLS_TAB])
            SetBuildingsTab(TAB_TOOLS);
        break;
    case IE_BUILDINGS_TAB:
        // The value picks the tab: nonzero for special buildings, zero for houses.
        if (word5 != 0 && !mTabLocks[HUD_LOCK_SPECIAL_TAB])
            SetBuildingsTab(TAB_SPECIAL);
        else if (word5 == 0 && !mTabLocks[HUD_LOCK_HOUSES_TAB])
            SetBuildingsTab(TAB_HOUSES);
        break;
    default: break;
    }
}

// The counter reaches a new amount in 60 updates.
void cInterface::OnMarketEvent(const cMarketPlayerEvent& event)
{
    if (!ASSERT(mPlayer != 0))
        return;
    if (event.mKind == MARKET_EVENT_MONEY) {
        mMoney.mTarget = static_cast<float>(event.mValue);
        mNewMoney = true;
        // Measured from the amount on show, so 1000 to 1600 gives steps of 10, and new money in
        // mid-count starts from the value reached.
        mMoney.mStep = (mMoney.mTarget - mMoney.mValue) / static_cast<float>(HUD_MONEY_STEPS);
    } else if (event.mKind == MARKET_EVENT_RESOURCES) {
        if (!CHECK_TEXT(mResourcePanel != 0, "cInterface::mResourcePanel != 0"))
            return;
        // A panel that observes the sender itself already hears the event.
        if (hasObserver(event.mSender, mResourcePanel))
            return;
        // OnEvent takes a pointer it may write through, so it gets a copy of the const event.
        cMarketPlayerEvent copy = event;
        mResourcePanel->OnEvent(&copy);
    }
}

// ---- Minimap and hit tests ----

void cInterface::UpdateMiniMapCursor(const sPoint& point)
{
    const bool over = IsOverMiniMap(point);
    if (sGameCursor* cursor = GetGameCursor())
        cursor->mMagnifier = over;
    if (UIWnd* zoom = FindChild("Zoom"))
        zoom->mHidden = over;
}

void cInterface::SendCameraMove(float relX, float relY)
{
    const sGameCursor* cursor = GetGameCursor();
    if (!cursor || !cursor->mMagnifier)
        return;
    // The event lives on the stack, so an observer must not keep the pointer after its call
    // returns.
    cCameraEvent event(CAMERA_EVENT_MOVED);
    event.mRelX = relX;
    event.mRelY = relY;
    // The qualifier is needed: the class's own Notify takes a child window and hides this one.
    ISubject::Notify(&event);
}

bool cInterface::IsOverMiniMap(const sPoint& point) const
{
    return mMiniMap && mMiniMap->HitTest(point.x, point.y);
}

bool cInterface::IsOverHudButtons(const sPoint& point) const
{
    // An item that cannot be found is skipped, so a missing section just leaves a gap in the
    // tested area.
    for (const char* name : {"Region1", "Region2", "HouseButton", "BuildingsButton", "ServiceButton"})
        if (UIWnd* item = FindChild(name); item && item->HitTest(point.x, point.y))
            return true;
    return false;
}

bool cInterface::IsOverHud(const sPoint& point) const
{
    // The minimap is not asked here; IsOverMiniMap answers for it separately.
    return (mBuildingsPanel && mBuildingsPanel->HitTest(point.x, point.y)) || IsOverHudButtons(point);
}

/*
 * Keeps a panel of building buttons in step with the game. Changes in money, resources, cars or
 * free plots become flags on the matching buttons, and a button's state is then worked out again
 * from its flags and the cursor. Hover is kept as a child index; moving it posts events to the
 * observers and moves the tip. Updates reach only existing children, so buttons must be added
 * first. The glow borrows its sprite from the selected button, so selecting comes before starting
 * it.
 */
#include "gui/hud/buildingstab.h"

#include "buildings/buildfactory.h"
#include "engine/core/report.h"
#include "engine/ui/uidelete.h"
#include "framework/events.h"
#include "framework/types.h"
#include "gui/widgets/tip.h"
#include "shell/gamecursor.h"
#include "tables/resourcesmanager.h"

namespace {

sPoint cursorPos()
{
    sPoint p;
    GetGameCursorPos(p.x, p.y);
    return p;
}

} // namespace

// The cast passes over children that are not building buttons, such as the tip.
UIBuildingButton* FindBuildingButton(const UIWnd* panel, int type)
{
    if (!panel)
        return nullptr;
    for (int i = 0; i < panel->ChildCount(); ++i)
        if (auto* button = dynamic_cast<UIBuildingButton*>(panel->Child(i)); button && button->mBuilding == type)
            return button;
    return nullptr;
}

UIBuildingsTab::UIBuildingsTab() = default;

// The glow's sprite was taken from a button in SelectBuildingButton, so the pointer is dropped
// before the glow is destroyed.
UIBuildingsTab::~UIBuildingsTab() { mGlow.mSprite = nullptr; }

UIBuildingButton* UIBuildingsTab::FindButton(int type) const { return FindBuildingButton(this, type); }

int UIBuildingsTab::Places(int groundType) const
{
    return groundType >= 0 && groundType < GROUND_PLACES ? mPlaces[groundType] : 0;
}

bool UIBuildingsTab::IsSkipped(const UIWnd* child)
{
    auto* button = dynamic_cast<const UIBuildingButton*>(child);
    return button && button->mFlags[BUTTON_FLAG_HIDDEN];
}

int UIBuildingsTab::IndexOf(const UIWnd* child) const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (mChildren[i] == child)
            return i;
    return -1;
}

// ---- Loading ----

UIBuildingButton* UIBuildingsTab::AddButton(const char* file, int type, std::initializer_list<int> flags)
{
    auto* button = new UIBuildingButton(type);
    button->Load(file, getBuildingId(type));
    // Written directly, because SetFlag searches the children and this button is not one yet.
    for (int flag : flags)
        button->mFlags[flag] = 1;
    button->SetName(BUILDING_BUTTON_NAME);
    // Must come before ApplyState, which looks up the button's child index for focus and hover.
    AddChild(button);
    // Set flags take effect at once: a button loaded normal must not be clickable while locked.
    ApplyState(button);
    return button;
}

void UIBuildingsTab::LoadTip(const char* file)
{
    mTip = new UITip;
    AddChild(mTip);
    mTip->Load(new UITip3SpritesFrame, file, "Tip");
    mTip->SetName("Tip");
}

// ---- Flags ----

void UIBuildingsTab::ApplyState(UIBuildingButton* button)
{
    const sPoint p = cursorPos();
    const bool over = button->HitTest(p.x, p.y);
    if (button->AnyFlag())
        button->mState = UI_STATE_IGNORE;
    else
        button->mState = over ? UI_STATE_ACTIVE : UI_STATE_NORMAL;
    if (!button->AnyFlag() && over) {
        const int index = IndexOf(button);
        mFocus = index;
        SetHover(mHovered, index);
    }
}

void UIBuildingsTab::SetFlag(int type, int index, int value)
{
    const int building = type;
    ASSERT(isBuildingDBG( building ));
    // A bad flag index is reported and dropped, since it would write outside mFlags.
    if (!ASSERT(index >= 0 && index < BUTTON_FLAGS))
        return;
    for (int i = 0; i < ChildCount(); ++i) {
        auto* button = dynamic_cast<UIBuildingButton*>(Child(i));
        if (!button || button->mBuilding != type)
            continue;
        button->mFlags[index] = value ? 1 : 0;
        ApplyState(button);
    }
}

void UIBuildingsTab::CountPlace(int groundType, bool add)
{
    int slot = groundType;
    if (slot < 0 || slot >= GROUND_PLACES) {
        ASSERT(!"ARRAY OUT OF BOUNDS!");
        slot = 0;
    }
    // The count stops at 0, so a surplus removal leaves no debt for later additions to pay off.
    if (add)
        ++mPlaces[slot];
    else if (mPlaces[slot] > 0)
        --mPlaces[slot];
    for (int i = 0; i < ChildCount(); ++i) {
        auto* button = dynamic_cast<UIBuildingButton*>(Child(i));
        if (button && isBuildingGroundType(button->mBuilding, groundType))
            SetFlag(button->mBuilding, BUTTON_FLAG_NO_PLACE, mPlaces[slot] == 0);
    }
}

void UIBuildingsTab::UpdateMoney(int money)
{
    // Exact money is enough: at a cost of 500, having 500 clears the flag and 499 sets it.
    for (int type : MoneyTypes())
        SetFlag(type, BUTTON_FLAG_MONEY, money < getBuildingCost(type));
    mMoney = money;
}

void UIBuildingsTab::UpdateResources(const int* totals)
{
    if (!ASSERT(totals != 0))
        return;
    // The spare can be negative. A type is flagged when its own balance plus the spare falls below
    // zero: with 100 supplied and 90 used the spare is 10, so a building using 15 gives -5 and is
    // flagged, while one using 10 gives 0 and is not.
    const int power = totals[RANK_ENERGY_SUPPLIED] - totals[RANK_ENERGY_CONSUMED];
    const int water = totals[RANK_WATER_SUPPLIED] - totals[RANK_WATER_CONSUMED];
    const cResourcesManager& resources = GetResourcesManager();
    for (int type : ResourceTypes()) {
        const int* row = resources.GetResources(type, 0);
        SetFlag(type, BUTTON_FLAG_POWER, row[RANK_ENERGY_SUPPLIED] - row[RANK_ENERGY_CONSUMED] + power < 0);
    }
    for (int type : ResourceTypes()) {
        const int* row = resources.GetResources(type, 0);
        SetFlag(type, BUTTON_FLAG_WATER, row[RANK_WATER_SUPPLIED] - row[RANK_WATER_CONSUMED] + water < 0);
    }
}

void UIBuildingsTab::UpdateCars(int slot, bool free)
{
    // Only slot 0 drives the flag; changes to other slots are ignored.
    if (slot != 0)
        return;
    for (int type : CarTypes())
        SetFlag(type, BUTTON_FLAG_CARS, !free);
}

// ---- Glow ----

void UIBuildingsTab::SelectBuildingButton(int type)
{
    // No type, or no matching button, leaves the earlier selection and glow as they were.
    if (type == BUILDING_NONE)
        return;
    UIBuildingButton* button = FindButton(type);
    if (!button)
        return;
    mGlow.Set(button->mSprites[UI_STATE_ACTIVE], button->mX, button->mY);
    mSelected = button;
}

void UIBuildingsTab::StartGlow()
{
    // A count other than 0 means the glow has already flashed, so repeated calls do not restart
    // it.
    if (!CanGlow() || !mGlow.mSprite || mGlow.mNumOfGlow != 0 || !mSelected)
        return;
    mGlow.Start();
    SetFlag(mSelected->mBuilding, BUTTON_FLAG_GLOW, 1);
}

// ---- Hover and events ----

void UIBuildingsTab::Post(int kind, int type, int x, int y, int mask)
{
    cInterfaceEvent event(kind);
    event.mSender = this;
    event.mPayload[BUTTON_EVENT_TYPE] = type;
    event.mPayload[BUTTON_EVENT_X] = x;
    event.mPayload[BUTTON_EVENT_Y] = y;
    event.mPayload[BUTTON_EVENT_MASK] = mask;
    // Qualified because this class declares its own Notify for child windows, which hides the one
    // from ISubject.
    ISubject::Notify(&event);
}

// Moves the hover between child indexes, with -1 for none. Locked or hidden buttons and other
// children post no events and show no tip, yet their index is stored: moving onto a locked button
// posts just the leave for the old one. The indexes are written last, so an observer reading
// mHovered during an event still sees the old value.
void UIBuildingsTab::SetHover(int oldIndex, int newIndex)
{
    if (oldIndex == newIndex)
        return;
    auto hoverable = [this](int index) -> UIBuildingButton* {
        auto* button = dynamic_cast<UIBuildingButton*>(Child(index));
        if (!button || button->mFlags[BUTTON_FLAG_LOCKED] || button->mFlags[BUTTON_FLAG_HIDDEN])
            return nullptr;
        return button;
    };
    if (UIBuildingButton* old = hoverable(oldIndex)) {
        Post(INTERFACE_EVENT_BUILDING_LEAVE, old->mBuilding);
        if (mTip)
            mTip->Hide();
    }
    if (UIBuildingButton* now = hoverable(newIndex)) {
        Post(INTERFACE_EVENT_BUILDING_HOVER, now->mBuilding);
        if (mTip)
            mTip->Show(now->mX + now->mXs / 2, now->mY + now->mYs / 2, getBuildingName(now->mBuilding), mX, mY,
                       Width(), Height(), 0, 0);
    }
    mHovered = newIndex;
    mFocus = newIndex;
}

// Hides the tip itself as well, since SetHover returns early when nothing is hovered.
void UIBuildingsTab::ResetHover()
{
    SetHover(mHovered, -1);
    if (mTip)
        mTip->Hide();
}

int UIBuildingsTab::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    const int x = uiPointX(position), y = uiPointY(position);
    // The first child hit wins where children overlap.
    int index = -1;
    for (int i = 0; i < ChildCount() && index < 0; ++i)
        if (!IsSkipped(mChildren[i]) && mChildren[i]->HitTest(x, y))
            index = i;
    if (mEditLayout)
        PickChildAt(position);
    else
        FocusChildAt(buttons, position);
    if (mFocus >= 0)
        if (UIWnd* focused = Focused())
            focused->OnMouseMove(buttons, position);
    SetHover(mHovered, index);
    return 0;
}

// A left press on a disabled button is handled here, before the base menu. If the button has an
// icon mask, an event carries it with the middle of the button's top edge; without one the press
// is still consumed.
int UIBuildingsTab::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (key == UI_KEY_LBUTTON) {
        const int x = uiPointX(position), y = uiPointY(position);
        for (int i = 0; i < ChildCount(); ++i) {
            auto* button = dynamic_cast<UIBuildingButton*>(Child(i));
            if (!button || IsSkipped(button) || button->mState != UI_STATE_IGNORE || !button->HitTest(x, y))
                continue;
            int mask = 0;
            if (UIBuildingButton::GetIconMask(button, &mask))
                Post(INTERFACE_EVENT_BUILDING_LACKS, button->mBuilding, button->mX + button->mXs / 2, button->mY,
                     mask);
            return 0;
        }
    }
    return UIBaseMenu::OnKeyDown(key, position);
}

int UIBuildingsTab::Notify(UIWnd* child)
{
    cUIDispatch dispatch;
    if (mTip)
        mTip->Hide();
    return UIWnd::Notify(child);
}

int UIBuildingsTab::Update(int ms)
{
    cUIDispatch dispatch;
    const sPoint p = cursorPos();
    ResetActiveStates(uiPackPoint(p.x, p.y));
    if (mGlow.mNumOfGlow < BUTTON_GLOW_FLASHES)
        mGlow.Update(ms);
    // Five flashes done: the button shows its price and icons again.
    if (mGlow.mNumOfGlow >= BUTTON_GLOW_FLASHES && mSelected)
        SetFlag(mSelected->mBuilding, BUTTON_FLAG_GLOW, 0);
    return UIWnd::Update(ms);
}

int UIBuildingsTab::Draw()
{
    cUIDispatch dispatch;
    // The tip is drawn later, over the whole HUD.
    if (mTip)
        mTip->mHidden = true;
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    if (mTip)
        mTip->mHidden = false;
    // Drawn after the children, so the glow lies over its button.
    mGlow.Draw();
    return 0;
}

/*
 * Runs a horizontally paged strip of service and furniture buttons for one building: a shop mode
 * shows prices, a pop-up mode shows what the player owns. Loading reads the layout first and fills
 * the strip afterwards, since button places come from the pad size and the strip position. That
 * position is shared: a slide changes it over time, and buttons and pads are then placed from it
 * slot by slot. Mouse moves record the hovered button, which a later press needs before it is
 * reported. Hovers and picks leave as interface events to the observers, and the heart rows use
 * images that must be loaded beforehand.
 */
#include "gui/hud/servicepanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "buildings/building.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "player/debugflags.h"
#include "player/playerprofile.h"
#include "shell/gamefonts.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/balance.h"
#include "tables/servicesmanager.h"

namespace {

constexpr const char* kArrowLeft = "ArrowLeft";
constexpr const char* kArrowRight = "ArrowRight";
// The providers whose services raise hearts, in the order each mode lists them.
constexpr int kShopProviders[] = {1, 3, 2};
constexpr int kPopUpProviders[] = {1, 2, 3};
constexpr uint32_t kBoundColor = 0xFFFF0000;

int roundPos(float v) { return static_cast<int>(std::lround(v)); }

// A null sprite counts as zero by zero, so text centred on it falls on the sprite's corner instead
// of reading through null.
sPoint spriteSize(const CSprite* sprite) { return sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{}; }

void drawSpriteAt(const sPoint& p, CSprite* sprite) { grDrawSprite(p.x, p.y, sprite, 0); }

// One set of heart images for all rows: full or empty, each with a focused variant. mDelta is the
// step in pixels from one heart to the next.
struct sHearts {
    cAnimation mFull;
    cAnimation mFullFocus;
    cAnimation mEmpty;
    cAnimation mEmptyFocus;
    int mDelta = 0;
};

// The set is created on first use. Until loadHeartSprites has filled it the step is zero, so a row
// would put all its hearts on one spot.
sHearts& hearts()
{
    static sHearts shared;
    return shared;
}

// Takes a copy because drawHeart changes the alpha, which must not reach the registry's animation
// of the same name. An unknown name resets the target to a blank animation, so a reload keeps
// nothing of the earlier image.
void copyHeart(const char* name, cAnimation& to)
{
    if (const cAnimation* source = getAnimation(name))
        to = *source;
    else
        to = cAnimation{};
    // rows drawn from the pop-up's hint fade with it
    to.mStyle = ANIM_STYLE_ALPHA;
}

void drawHeart(cAnimation& anim, int x, int y, float scale, int alpha)
{
    anim.SetAlpha(alpha);
    drawAnim(sPoint{x, y}, sVec2{scale, scale}, &anim);
}

} // namespace

// ---- Hearts row ----

void loadHeartSprites()
{
    sHearts& h = hearts();
    copyHeart("Interface_Heart", h.mFull);
    copyHeart("Interface_HeartFocus", h.mFullFocus);
    copyHeart("Interface_HeartInactive", h.mEmpty);
    copyHeart("Interface_HeartFocusInactive", h.mEmptyFocus);
    h.mDelta = GetBalanceInt("Interface", "heartsDelta");
}

// Draws from right to left in both layouts. The centred one draws full hearts only, as many as
// asked for; the other one fills a fixed number of places, with empty hearts making up the rest.
void drawHeartsRow(bool focus, const sPoint& point, int count, bool centred, float scale, int alpha)
{
    sHearts& h = hearts();
    cAnimation& full = focus ? h.mFullFocus : h.mFull;
    cAnimation& empty = focus ? h.mEmptyFocus : h.mEmpty;
    const int spacing = h.mDelta;
    if (centred) {
        // With 3 hearts and a step of 20 the hearts go to +30, +10 and -10 from the point. A count
        // of zero draws nothing.
        int x = point.x + count * spacing / 2;
        for (int i = 0; i < count; ++i, x -= spacing)
            drawHeart(full, x, point.y, scale, alpha);
        return;
    }
    // Held to the five places of the pad: the pop-up passes its own counts unchecked.
    count = std::clamp(count, 0, HEARTS_ROW_PLACES);
    // A focused row stands 5 pixels higher; the centred layout has no such lift.
    const int y = focus ? point.y - 5 : point.y;
    // Empty hearts take the rightmost places. With 5 places and a count of 3, the empty ones stand
    // at 5 and 4 steps from the point and the full ones at 3, 2 and 1. The caller's alpha affects
    // only the full hearts.
    int x = point.x + HEARTS_ROW_PLACES * spacing;
    for (int i = 0; i < HEARTS_ROW_PLACES - count; ++i, x -= spacing)
        drawHeart(empty, x, y, scale, 255);
    for (int i = 0; i < count; ++i, x -= spacing)
        drawHeart(full, x, y, scale, alpha);
}

// ---- Button ----

UIServiceButton::UIServiceButton(int service, int furniture, int cost, int count, int hearts, bool locked)
    : mService(service), mFurniture(furniture), mCount(count), mHearts(hearts), mCost(cost),
      mLocked(locked ? 1 : 0)
{
}

int UIServiceButton::Draw()
{
    cUIDispatch dispatch;
    CSprite* sprite = StateSprite();
    if (!sprite)
        return 0;
    // At least one frame is assumed, since the modulo below would otherwise divide by zero.
    const int frames = sprite->mFrames > 0 ? sprite->mFrames : 1;
    // The 7 pixels make up for AddButton making the button 13 narrower than its pad, which brings
    // the picture to the pad's middle: a pad of 100 gives a button of 87, and 87 / 2 + 7 is 50.
    grDrawSprite(mX + Width() / 2 - sprite->mWidth / 2 + 7, mY + Height() / 2 - sprite->mHeight / 2, sprite,
                 mElapsed % frames);
    return 0;
}

// ---- Region ----

sServiceButtonsRegion::~sServiceButtonsRegion()
{
    // Releases the sprites LoadRegion loaded. The button array only points at children of the
    // panel, so the buttons are not deleted here.
    for (CSprite* s : {mCostPad, mEmptyCostPad, mFocusPad, mDisabledPad, mShopPad, mShopPadFocus})
        grReleaseSprite(s);
}

// Null is a normal answer: the drawing loops run over mSlots, which goes past the last button, and
// those slots get a bare pad.
UIServiceButton* sServiceButtonsRegion::At(int slot) const
{
    if (slot < 0 || slot >= mCount || slot >= SERVICE_BUTTONS_MAX)
        return nullptr;
    return mButtons[slot];
}

// The strip position is rounded once, before whole steps are added, so the gaps stay equal during
// a slide: position 88.6 with a spacing of 60 gives 89, 149 and 209. Pads are aligned to the
// bottom of the region.
sPoint sServiceButtonsRegion::SlotPos(int slot) const
{
    return sPoint{roundPos(mPosition) + slot * Spacing(), Bottom() - mPad.Height()};
}

// ---- Panel: loading ----

UIServicePanel::UIServicePanel()
{
    // fifty buttons, the two arrows, the escape item, and the button a full strip refuses (it
    // stays a child)
    mChildrenMax = SERVICE_BUTTONS_MAX + 4;
}

// The order matters: AddButton needs the pad and the position from LoadRegion, and UpdateArrows
// needs the final button count and the visible count. Without a building the strip stays without
// buttons.
void UIServicePanel::Load(const char* strINI, const char* panel, const cBuilding* building, int mode)
{
    if (!ASSERT(strINI != 0))
        return;
    ASSERT(strINI[ 0 ] != '\0');
    mMode = static_cast<uint8_t>(mode);
    mStrINIDBG = strINI;
    Load(strINI, panel);
    CreateItem(strINI, kArrowLeft, UI_STATE_IGNORE, -1);
    CreateItem(strINI, kArrowRight, UI_STATE_IGNORE, -1);
    LoadRegion(strINI);
    if (building) {
        if (mMode == SERVICE_PANEL_SHOP)
            BuildShopButtons(building);
        else
            BuildPopUpButtons(building);
    }
    mRegion.mVisible = SERVICE_BUTTONS_VISIBLE;
    // Set again here because AddButton worked it out before mVisible had its value. The surplus
    // pads fill the window when there are few buttons: 2 buttons with 5 visible give 6 slots.
    mRegion.mSlots = mRegion.mCount + SERVICE_BUTTONS_VISIBLE - 1;
    UpdateArrows();
}

void UIServicePanel::LoadRegion(const char* strINI)
{
    sServiceButtonsRegion& r = mRegion;
    r.mX = iniGetInt(strINI, "ServiceButtonsRegion", "x");
    r.mY = iniGetInt(strINI, "ServiceButtonsRegion", "y");
    r.mXs = iniGetInt(strINI, "ServiceButtonsRegion", "xs");
    r.mYs = iniGetInt(strINI, "ServiceButtonsRegion", "ys");
    // AddButton looks for the first null entry, so the array has to be cleared before any button
    // is added.
    std::fill(std::begin(r.mButtons), std::end(r.mButtons), nullptr);
    // The first pad starts 12 pixels left of the region, and the clip in DrawButtons cuts that
    // part off.
    r.mPosition = static_cast<float>(r.mX - 12);
    // One pad object serves all slots: DrawSlotPad moves it to each slot in turn and draws it
    // there.
    r.mPad.Load(strINI, "ServiceButtonPad");
    r.mPad.mState = UI_STATE_IGNORE;
    // An empty name in the file gives a null sprite instead of an attempt to load it.
    const auto sprite = [strINI](const char* section, const char* key) {
        const char* name = iniGetString(strINI, section, key);
        return name[0] ? grLoadSprite(name) : nullptr;
    };
    r.mCostPad = sprite("ServiceCostPad", "ignore");
    r.mEmptyCostPad = sprite("ServiceCostPad", "disable");
    r.mFocusPad = sprite("ServiceFocusPad", "ignore");
    r.mDisabledPad = sprite("ServiceDisabledPad", "ignore");
    r.mShopPad = sprite("ServiceDisabledShop", "ignore");
    r.mShopPadFocus = sprite("ServiceDisabledShop", "ignoreAdd");
    r.mCostShiftX = iniGetInt(strINI, "ServiceButtonCostShift", "x");
    r.mCostShiftY = iniGetInt(strINI, "ServiceButtonCostShift", "y");
    r.mCountShiftX = iniGetInt(strINI, "ServiceButtonCostShift", "fromPad_x");
    r.mCountShiftY = iniGetInt(strINI, "ServiceButtonCostShift", "fromPad_y");
    r.mHeartsShiftX = iniGetInt(strINI, "ServiceButtonHeartsShift", "x");
    r.mHeartsShiftY = iniGetInt(strINI, "ServiceButtonHeartsShift", "y");
}

// A button stands for a service or, when service is 0, for a piece of furniture. The button joins
// the panel's children here but gets its place and size in AddButton. The name set here is how
// Notify and Draw tell these buttons from the arrows.
UIServiceButton* UIServicePanel::MakeButton(int service, int furniture, int cost, int count, int hearts, bool locked)
{
    auto* button = new UIServiceButton(service, furniture, cost, count, hearts, locked);
    const char* section = service ? getServiceIniSection(service) : getFurnitureIniSection(furniture);
    AddChild(button);
    button->Load(SERVICES_BUTTONS_FILE, section);
    button->SetName(SERVICE_BUTTON_NAME);
    button->mState = locked ? UI_STATE_IGNORE : UI_STATE_NORMAL;
    return button;
}

// Lists whatever raises hearts for this building type, services before furniture. The owned counts
// start at 0 and none of the buttons is locked; SetButtonCount can fill in the counts later.
void UIServicePanel::BuildShopButtons(const cBuilding* building)
{
    const int type = building->mType;
    for (int provider : kShopProviders)
        for (int k = 0; k < getProviderServicesCount(provider); ++k) {
            const int service = getProviderService(provider, k);
            const int h = getServiceHearts(type, service);
            if (h > 0)
                AddButton(MakeButton(service, 0, getServiceCost(type, service), 0, h, false));
        }
    for (int furniture = 1; furniture <= FURNITURE_MAX; ++furniture) {
        const int h = getFurnitureHearts(type, furniture);
        if (h > 0)
            AddButton(MakeButton(0, furniture, getFurnitureParam(type, furniture), 0, h, false));
    }
    mPressShift = 1;
}

// Offers what the player owns, followed by a limited number of locked items that are not owned.
// Prices stay 0, as this mode does not draw them.
void UIServicePanel::BuildPopUpButtons(const cBuilding* building)
{
    struct sCandidate {
        int mService, mFurniture, mCount, mHearts;
    };
    const int type = building->mType;
    const cPlayerServices& stock = gb_CurPlayerProfile.GetPlayerServices();
    std::vector<sCandidate> candidates;
    int locked = 0;
    const auto offer = [&](int service, int furniture, int count, int h) {
        if (h <= 0)
            return;
        // The cap is applied in listing order, so the earliest missing items are kept and later
        // ones dropped. Owned items do not count towards it.
        if (count <= 0) {
            if (locked >= SERVICE_LOCKED_MAX)
                return;
            ++locked;
        }
        candidates.push_back({service, furniture, count, h});
    };
    for (int provider : kPopUpProviders)
        for (int k = 0; k < getProviderServicesCount(provider); ++k) {
            const int service = getProviderService(provider, k);
            offer(service, 0, stock.GetService(service), getServiceHearts(type, service));
        }
    for (int furniture = 1; furniture <= FURNITURE_MAX; ++furniture)
        offer(0, furniture, stock.GetFurniture(furniture), getFurnitureHearts(type, furniture));
    // Owned items move to the front, and both groups keep their order. With a cap of 1, counts A
    // 0, B 2, C 0, D 1 give B, D, A: C was dropped by the cap.
    std::stable_partition(candidates.begin(), candidates.end(), [](const sCandidate& c) { return c.mCount > 0; });
    for (const sCandidate& c : candidates)
        AddButton(MakeButton(c.mService, c.mFurniture, 0, c.mCount, c.mHearts, c.mCount <= 0));
}

// Puts the button into the first free slot. Slots fill from 0 without gaps, which lets the other
// loops stop at mCount, so the array and the count must change together.
void UIServicePanel::AddButton(UIServiceButton* button)
{
    if (!ASSERT(button != 0))
        return;
    sServiceButtonsRegion& r = mRegion;
    const auto free = std::find(std::begin(r.mButtons), std::end(r.mButtons), nullptr);
    if (free == std::end(r.mButtons)) {
        reportAssert("!\"CAN'T ADD BUTTON\"", __FILE__, __LINE__);
        return;
    }
    const int slot = static_cast<int>(free - std::begin(r.mButtons));
    *free = button;
    const sPoint p = r.SlotPos(slot);
    button->mX = static_cast<int16_t>(p.x);
    button->mY = static_cast<int16_t>(p.y);
    button->mXs = static_cast<int16_t>(r.mPad.Width() - 13);
    button->mYs = static_cast<int16_t>(r.mPad.Height());
    ++r.mCount;
    r.mSlots = r.mCount + r.mVisible - 1;
}

// ---- Owner operations ----

UIServiceButton* UIServicePanel::FindButton(int service, int furniture) const
{
    for (int i = 0; i < mRegion.mCount; ++i) {
        UIServiceButton* b = mRegion.At(i);
        if (!b)
            continue;
        if ((furniture != 0 && b->mFurniture == furniture) || (service != 0 && b->mService == service))
            return b;
    }
    return nullptr;
}

// Changes the number only. A locked button stays locked after its count rises; call
// SetButtonLocked afterwards, because that checks the count before it unlocks.
void UIServicePanel::SetButtonCount(int service, int furniture, int count)
{
    if (UIServiceButton* b = FindButton(service, furniture))
        b->mCount = count;
}

void UIServicePanel::SetButtonHearts(int service, int furniture, int hearts)
{
    if (UIServiceButton* b = FindButton(service, furniture))
        b->mHearts = hearts;
}

void UIServicePanel::SetButtonLocked(int service, int furniture, bool locked)
{
    UIServiceButton* b = FindButton(service, furniture);
    if (!b)
        return;
    b->mLocked = locked ? 1 : 0;
    // Two separate flags decide the state: a button unlocked while the panel is disabled still
    // ignores input until EnableButtons lifts the other flag.
    b->mState = b->mLocked || b->mDisabled ? UI_STATE_IGNORE : UI_STATE_NORMAL;
    // an item the player does not own cannot be unlocked
    if (!locked && b->mCount == 0) {
        b->mLocked = 1;
        b->mState = UI_STATE_IGNORE;
    }
}

// Using up the last item locks the button: a count going from 3 to 2 leaves it selectable, from 1
// to 0 does not.
void UIServicePanel::TakeButtonItem(int service, int furniture)
{
    UIServiceButton* b = FindButton(service, furniture);
    if (!b)
        return;
    if (--b->mCount == 0) {
        b->mLocked = 1;
        b->mState = UI_STATE_IGNORE;
    }
}

// Passing true switches the buttons off, despite the name. The lock is kept apart from this flag,
// so switching them back on does not free the locked ones.
void UIServicePanel::EnableButtons(bool disable)
{
    for (int i = 0; i < mRegion.mCount; ++i)
        if (UIServiceButton* b = mRegion.At(i)) {
            b->mDisabled = disable ? 1 : 0;
            b->mState = b->mLocked || disable ? UI_STATE_IGNORE : UI_STATE_NORMAL;
        }
}

// Does nothing when the value is unchanged; a change is passed on to the buttons.
void UIServicePanel::SetDisabled(bool disabled)
{
    if ((disabled ? 1 : 0) == mDisabled)
        return;
    mDisabled = disabled ? 1 : 0;
    EnableButtons(disabled);
}

// Returns only buttons that accept input, so locked or disabled ones are neither hovered nor
// pressed.
UIServiceButton* UIServicePanel::GetButtonAt(int position) const
{
    const int px = uiPointX(position), py = uiPointY(position);
    const sServiceButtonsRegion& r = mRegion;
    // Buttons paged out of the window keep their positions beside it, and this test stops them
    // from being hit there. The border pixels themselves count as outside.
    if (!(r.mX < px && px < r.mX + r.mXs && r.mY < py && py < r.mY + r.mYs))
        return nullptr;
    for (UIServiceButton* b : r.mButtons)
        if (b && b->mState != UI_STATE_IGNORE && b->HitTest(px, py))
            return b;
    return nullptr;
}

// Finds the first button with a count of exactly 0 and gives its centre. If there is none, centre
// is zero and service and furniture keep the caller's values, so set them before the call.
void UIServicePanel::GetButtonInfo(sPoint& centre, int& service, int& furniture) const
{
    centre = sPoint{};
    for (int i = 0; i < mRegion.mCount; ++i) {
        const UIServiceButton* b = mRegion.At(i);
        if (!b || b->mCount != 0)
            continue;
        centre = sPoint{b->mX + b->Width() / 2, b->mY + b->Height() / 2};
        service = b->mService;
        furniture = b->mFurniture;
        return;
    }
}

// ---- Paging ----

bool UIServicePanel::CanScrollRight() const
{
    const sServiceButtonsRegion& r = mRegion;
    return !r.mScrolling && r.mFirst + r.mVisible < r.mCount && r.mVisible < r.mCount;
}

bool UIServicePanel::CanScrollLeft() const { return !mRegion.mScrolling && mRegion.mFirst > 0; }

// An arrow is switched to normal only from the ignoring state. Resetting a pressed one would break
// the paging on a held arrow in Update.
void UIServicePanel::UpdateArrows()
{
    const auto update = [](UIWnd* arrow, bool possible) {
        if (!arrow)
            return;
        if (!possible)
            arrow->mState = UI_STATE_IGNORE;
        else if (arrow->mState == UI_STATE_IGNORE)
            arrow->mState = UI_STATE_NORMAL;
    };
    update(Arrow(kArrowLeft), CanScrollLeft());
    update(Arrow(kArrowRight), CanScrollRight());
}

void UIServicePanel::StartSlide(int direction)
{
    sServiceButtonsRegion& r = mRegion;
    r.mScrolling = 1;
    r.mVelocity = 0.0f;
    r.mSlideTimer.Start(SERVICE_SLIDE_HALF_MS, false);
    r.mFirstHalf = true;
    // accelerate over one half and brake over the other: one spacing in all
    const float half = static_cast<float>(SERVICE_SLIDE_HALF_MS * SERVICE_SLIDE_HALF_MS);
    // Each half covers half the distance, so acceleration times the half's time squared is one
    // spacing. For a half of 100 ms and a spacing of 60 this is 0.006 pixels per ms squared, with
    // a top speed of 0.6 and 30 pixels per half. Paging right moves the strip left, hence the
    // minus.
    r.mAcceleration = static_cast<float>(-direction * r.Spacing()) / half;
    // The first visible index changes at the start of the slide, not at its end.
    r.mFirst += direction;
}

void UIServicePanel::ScrollRight()
{
    if (CanScrollRight())
        StartSlide(1);
}

void UIServicePanel::ScrollLeft()
{
    if (CanScrollLeft())
        StartSlide(-1);
}

// Moves the strip by one time step and returns true only on the step that ends the slide. Update
// uses that to refresh the arrows and page on.
bool UIServicePanel::UpdateSlide(int ms)
{
    sServiceButtonsRegion& r = mRegion;
    if (!r.mScrolling)
        return false;
    const float dt = static_cast<float>(ms);
    // The step comes before the timer check, so the step that ends a half still uses that half's
    // acceleration. With the figures from StartSlide and steps of 25 ms, the halves cover 37.5 and
    // 22.5 pixels, together the full 60.
    r.mVelocity += r.mAcceleration * dt;
    r.mPosition += dt * r.mVelocity;
    bool finished = false;
    if (r.mSlideTimer.Update(ms)) {
        if (r.mFirstHalf) {
            r.mSlideTimer.Start(SERVICE_SLIDE_HALF_MS, false);
            r.mFirstHalf = false;
            r.mAcceleration = -r.mAcceleration;
        } else {
            r.mScrolling = 0;
            finished = true;
        }
    }
    PlaceButtons();
    return finished;
}

// Copies the slot positions into the buttons, so that hit tests and drawing follow the moving
// strip.
void UIServicePanel::PlaceButtons()
{
    for (int i = 0; i < mRegion.mCount; ++i)
        if (UIServiceButton* b = mRegion.At(i)) {
            const sPoint p = mRegion.SlotPos(i);
            b->mX = static_cast<int16_t>(p.x);
            b->mY = static_cast<int16_t>(p.y);
        }
}

// ---- Input ----

int UIServicePanel::SlotOf(const UIServiceButton* button) const
{
    for (int i = 0; i < mRegion.mCount; ++i)
        if (mRegion.At(i) == button)
            return i;
    return -1;
}

// Without a button the event carries no item and no point; on entering a button it carries the
// item but no point.
void UIServicePanel::Post(int kind, const UIServiceButton* button, int x, int y)
{
    cInterfaceEvent event(kind);
    if (button) {
        event.mPayload[IE_WORD_SERVICE] = button->mService;
        event.mPayload[IE_WORD_FURNITURE] = button->mFurniture;
        if (kind != IE_SERVICE_BUTTON_ENTER) {
            event.mPayload[IE_WORD_X] = x;
            event.mPayload[IE_WORD_Y] = y;
        }
    }
    // The base must be named, since the panel's own Notify takes a window. The event is a local
    // object, so its pointer is valid only during this call.
    ISubject::Notify(&event);
}

int UIServicePanel::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    // Kept so that the hover can be worked out again at the same point after a click or a page
    // turn, when the mouse itself has not moved.
    mLastPoint = position;
    UIServiceButton* b = GetButtonAt(position);
    // Off the buttons, each move posts an event; on a button, only the first move onto it does.
    // The hovered button and the hovered slot are kept in step, as drawing uses both.
    if (!b) {
        Post(IE_SERVICE_PANEL_MOVE, nullptr, 0, 0);
        mRegion.mHovered = -1;
    } else if (b != mHovered) {
        Post(IE_SERVICE_BUTTON_ENTER, b, 0, 0);
        mRegion.mHovered = SlotOf(b);
    }
    mHovered = b;
    // While an item is picked, moves are not passed to the arrows here.
    if (!mItemPicked)
        for (const char* name : {kArrowRight, kArrowLeft})
            if (UIWnd* arrow = Arrow(name))
                arrow->OnMouseMove(buttons, position);
    if (mEditLayout)
        PickChildAt(position);
    else
        FocusChildAt(buttons, position);
    if (UIWnd* focused = Focused())
        focused->OnMouseMove(buttons, position);
    return 0;
}

int UIServicePanel::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    UIWnd* right = Arrow(kArrowRight);
    UIWnd* left = Arrow(kArrowLeft);
    for (UIWnd* arrow : {right, left})
        if (arrow)
            arrow->OnKeyDown(key, position);
    if (key != UI_KEY_LBUTTON)
        return 0;
    const int px = uiPointX(position), py = uiPointY(position);
    const auto on = [px, py](UIWnd* arrow) { return arrow && arrow->mState != UI_STATE_IGNORE && arrow->HitTest(px, py); };
    bool started = false;
    if (on(left)) {
        // Asked before scrolling, because ScrollLeft marks the slide as running and CanScrollLeft
        // would then answer false.
        started = !mItemPicked && CanScrollLeft();
        if (started)
            ScrollLeft();
    } else if (on(right)) {
        started = !mItemPicked && CanScrollRight();
        if (started)
            ScrollRight();
    }
    if (started) {
        // Refreshes the hover and forgets the last pick, so a press after paging starts a new
        // pick.
        OnMouseMove(0, mLastPoint);
        mPicked = nullptr;
    }
    UIServiceButton* b = GetButtonAt(position);
    if (b && b->mState != UI_STATE_IGNORE) {
        b->OnKeyDown(key, position);
        Notify(b);
    }
    return 0;
}

// Both arrows get the release wherever the pointer is, since paging on depends on their pressed
// state; a button gets it only when under the pointer.
int UIServicePanel::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    for (const char* name : {kArrowRight, kArrowLeft})
        if (UIWnd* arrow = Arrow(name))
            arrow->OnKeyUp(key, position);
    if (UIServiceButton* b = GetButtonAt(position))
        b->OnKeyUp(key, position);
    return 0;
}

int UIServicePanel::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (wnd->IsNamed(SERVICE_BUTTON_NAME)) {
        auto* button = dynamic_cast<UIServiceButton*>(wnd);
        ASSERT(button != 0);
        // A press counts only if a mouse move has already set the hovered button.
        if (button && mHovered) {
            if (mMode == SERVICE_PANEL_SHOP) {
                Post(IE_ITEM_PICKED, button, button->mX + button->Width() / 2, button->mY);
            } else {
                // A second press on the same button before the timer runs out posts the "again"
                // event and clears the pick. Three quick presses on one button therefore give
                // item, again, item.
                if (button == mPicked) {
                    Post(IE_POPUP_PICK_AGAIN, button, button->mX, button->mY);
                    mPicked = nullptr;
                } else {
                    Post(IE_POPUP_PICK_ITEM, button, button->mX, button->mY);
                    mPicked = button;
                    mPickTimer.Start(SERVICE_PICK_MS, false);
                }
                mItemPicked = 1;
            }
        }
        // The observers may have locked or changed buttons during the event, so the hover is
        // worked out again.
        OnMouseMove(0, mLastPoint);
    }
    return UIWnd::Notify(wnd);
}

// ---- Time ----

int UIServicePanel::Update(int ms)
{
    cUIDispatch dispatch;
    if (UpdateSlide(ms)) {
        // This comes before the pressed test: an arrow that has reached its end is set to ignore
        // and so stops paging.
        UpdateArrows();
        const UIWnd* left = Arrow(kArrowLeft);
        const UIWnd* right = Arrow(kArrowRight);
        // a held arrow pages on
        if (left && left->mState == UI_STATE_PRESS)
            ScrollLeft();
        else if (right && right->mState == UI_STATE_PRESS)
            ScrollRight();
    }
    // Once the time is up, the next press on the same button counts as a first pick.
    if (mPickTimer.Update(ms))
        mPicked = nullptr;
    return UIWnd::Update(ms);
}

// ---- Drawing ----

int UIServicePanel::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    ApplyPressShift();
    DrawStateSprite();
    DrawCaption();
    // Iterates over a copy, so a child that changes the list while drawing does not upset the
    // loop; the link test skips children removed in the meantime.
    const std::vector<UIWnd*> children = mChildren;
    for (UIWnd* child : children)
        if (IsLinked(child) && !child->IsNamed(SERVICE_BUTTON_NAME))
            child->Draw();
    RemovePressShift();
    // The service buttons were left out of the loop above because they need the strip's clip, and
    // they are drawn after the press shift is removed.
    DrawButtons(!mItemPicked, mMode);
    return 0;
}

void UIServicePanel::DrawButtons(bool showFocus, int mode)
{
    const sServiceButtonsRegion& r = mRegion;
    CSprite* screen = grGetScreen();
    // Limits drawing to the visible slots, so pads and buttons sliding in or out are cut at the
    // edges.
    grSetClip(screen, r.mX, r.mY, r.mX + r.mVisible * r.Spacing() + 3, r.mY + r.mYs);
    const bool shop = mode == SERVICE_PANEL_SHOP;
    // Pads and pictures go first for the whole strip, then hearts and figures, so a neighbour's
    // pad cannot cover a figure that reaches beyond its slot.
    for (int slot = 0; slot < r.mSlots; ++slot)
        DrawSlotPad(slot, shop);
    for (int slot = 0; slot < r.mSlots; ++slot)
        DrawSlotInfo(slot, showFocus, shop);
    // Opens the clip to the whole screen again; without this, whatever is drawn next would be cut
    // to the strip.
    grSetClip(screen, 0, 0, 1024, 768);
    if (GetDebugFlag(DF_interface_ShowPanelBound))
        grRect(r.mX, r.mY, r.mX + r.mXs, r.mY + r.mYs, kBoundColor, 0);
}

void UIServicePanel::DrawSlotPad(int slot, bool shop)
{
    sServiceButtonsRegion& r = mRegion;
    const sPoint p = r.SlotPos(slot);
    r.mPad.mX = static_cast<int16_t>(p.x);
    r.mPad.mY = static_cast<int16_t>(p.y);
    r.mPad.Draw();
    UIServiceButton* b = r.At(slot);
    if (!b)
        return;
    // Layers build up from below: pad, disabled pad, shop pad for an item with count 0, the
    // button's picture, and the shop focus on top if it is hovered.
    if (b->mLocked || b->mState == UI_STATE_IGNORE)
        drawSpriteAt(p, r.mDisabledPad);
    if (shop && b->mCount == 0)
        drawSpriteAt(p, r.mShopPad);
    DrawChildShifted(b);
    if (shop && b->mCount == 0 && b == mHovered)
        drawSpriteAt(p, r.mShopPadFocus);
    if (GetDebugFlag(DF_interior_DrawFurnitureType)) {
        const char* name = b->mService ? getServiceIniSection(b->mService) : getFurnitureIniSection(b->mFurniture);
        const sPoint size = spriteSize(r.mPad.mSprites[UI_STATE_IGNORE]);
        grText(gb_MenuSmallFont, p.x + size.x / 2, p.y + size.y / 2, name, 0, 0, 0);
    }
}

void UIServicePanel::DrawSlotInfo(int slot, bool showFocus, bool shop)
{
    const sServiceButtonsRegion& r = mRegion;
    UIServiceButton* b = r.At(slot);
    if (!b)
        return;
    const sPoint p = r.SlotPos(slot);
    const bool focus = showFocus && slot == r.mHovered;
    drawHeartsRow(focus, sPoint{p.x + r.mHeartsShiftX, p.y + r.mHeartsShiftY}, b->mHearts, false, 1.0f, 255);
    CSprite* countPad = b->mCount > 0 ? r.mCostPad : r.mEmptyCostPad;
    drawSpriteAt(sPoint{p.x + r.mCostShiftX - 7, p.y + r.mCostShiftY + 3}, countPad);
    // The figure is centred on the normal count pad even when the empty one is drawn, so it does
    // not shift when the count reaches 0.
    const sPoint padSize = spriteSize(r.mCostPad);
    // Enough for any 32-bit number: at most 11 characters with the sign, plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", b->mCount);
    grText(gb_Menu2Font, p.x + r.mCostShiftX + r.mCountShiftX + padSize.x / 2,
           p.y + r.mCostShiftY + r.mCountShiftY + padSize.y / 2, text, 0, 0, 0);
    if (shop) {
        std::snprintf(text, sizeof text, "%d", b->mCost);
        grText(gb_CostSmallFont, p.x + 40, p.y + 15, text, 0, 0, 0);
    }
    // Drawn last so that the focus frame lies over the hearts and figures.
    if (focus)
        drawSpriteAt(p, r.mFocusPad);
}

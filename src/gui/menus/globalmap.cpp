/*
 * Builds the map from the player's progress and the ini file, then animates it, takes picks and
 * draws it in layers. Progress is one flat mission number, level * MISSION_MAX + mission; Build
 * compares levelMax, in the same numbering, with the points, houses, regions and titles to decide
 * what is open. Picking a point only records the choice in the player profile; Play reads it back
 * from there and opens the loading screen. Animations are shared between points, while hover and
 * scale are kept per point. Draw picks the children by name, so an item's name decides its layer.
 */
#include "gui/menus/globalmap.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/snd/music.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "framework/utils.h"
#include "gui/hud/goals.h"
#include "gui/menus/mainmenu.h"
#include "gui/menus/quarterloading.h"
#include "gui/menus/winlast.h"
#include "gui/widgets/screenroot.h"
#include "player/debugflags.h"
#include "player/playerprofile.h"
#include "shell/gamefonts.h"

namespace {

// Indexed by eGlobalMapAnim, so both lists must keep the same order. PointAnim also counts on each
// group of four ending in passed, then current.
constexpr const char* kAnimNames[GM_ANIMS] = {
    "GlobalMap_BigPoint1",     "GlobalMap_BigPoint2",       "GlobalMap_BigPointPassed",
    "GlobalMap_BigPointCurrent", "GlobalMap_SmallPoint1",   "GlobalMap_SmallPoint2",
    "GlobalMap_SmallPointPassed", "GlobalMap_SmallPointCurrent", "GlobalMap_SmallPointGlow",
    "GlobalMap_BigPointGlow",
};

constexpr int kGlowPulseMs = 500;
constexpr int kKeyEnter = 13;
constexpr uint32_t kAdditiveColour = 0x1F010402;
constexpr uint32_t kFadedColour = 0x1E010404;
constexpr uint32_t kDimmedTitle = 0x64646464; // colour 100, 100, 100 at alpha 100

// Whether the child's name holds part, case ignored.
bool nameHas(const UIWnd* wnd, const char* part)
{
    // A match anywhere in the name counts, so "House" finds "House12". An empty name matches
    // nothing.
    const size_t n = std::strlen(part);
    for (const char* p = wnd->mName; *p; ++p)
        if (strncasecmp(p, part, n) == 0)
            return true;
    return false;
}

// Copies one byte into all four channels: 128 gives 0x80808080. v must lie in 0..255, or the
// channels spill into each other, so the callers clamp it or keep it in range.
uint32_t greyWithAlpha(int v) { return static_cast<uint32_t>(v) * 0x01010101u; }

// A level outside the campaign counts as mission 0 instead of reaching the profile with a bad
// index.
int currentMission(int level)
{
    return level >= 0 && level < LEVEL_MAX ? gb_CurPlayerProfile.GetMission(level) : 0;
}

} // namespace

// The larger the present scale, the shorter the run: 1.0 gives 300 ms and 1.3 gives 231 ms. The
// same formula serves growing and shrinking.
int globalMapHoverMs(float v) { return static_cast<int>(std::lround((2.3f - v) / 1.3f * 300.0f)); }

// Within a pulse the glow is 0 up to 600 ms, climbs to 128 at 1200 ms and falls back to 0 at 1800
// ms. So 900 and 1500 both give 64.
int globalMapRegionGlow(int ms)
{
    if (ms > GLOBAL_MAP_REGION_PULSE_MS)
        return 0;
    // The remainder is taken by 1801 so that 1800 itself still belongs to the falling part; the
    // second pulse starts at 1801.
    const int t = ms % 1801;
    if (t < 601)
        return 0;
    if (t <= 1200)
        return static_cast<int>(std::lround((t - 600) / 600.0 * 128.0));
    return static_cast<int>(std::lround((1.0 - (t - 1200) / 600.0) * 128.0));
}

// ---- Items ----

int UIMapRegion::Update(int ms)
{
    // The clock stops once it has passed the pulse length. A region left at its default of
    // GLOBAL_MAP_REGION_CALM therefore never glows, and setting mPulseTime to 0 is all it takes to
    // start the three pulses.
    if (mPulseTime <= GLOBAL_MAP_REGION_PULSE_MS) {
        mPulseTime += ms;
        mGlow = globalMapRegionGlow(mPulseTime);
    } else {
        mGlow = 0;
    }
    return UIWndSprite::Update(ms);
}

int UIMapRegion::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawStateSprite();
    if (CSprite* sprite = StateSprite(); sprite && mGlow > 0) {
        // The glow is the same sprite drawn a second time over itself, its brightness carried by
        // the colour under full alpha. A negative width or height mirrors it, so that it matches a
        // flipped region.
        const int w = sprite->mWidth, h = sprite->mHeight;
        grDrawColor(kAdditiveColour, mX, mY, FlipX() ? -w : w, FlipY() ? -h : h, sprite, 0, 0, w, h,
                    0xFF000000u | (greyWithAlpha(mGlow) & 0xFFFFFF), 0);
    }
    DrawCaption();
    DrawChildren();
    return 0;
}

// Replaces the inherited drawing so that a title in the ignore state, a level not reached yet,
// gets dimmed text. The text is centred on the height of the item.
int UIMapTitle::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    if (CSprite* sprite = StateSprite()) {
        if (mXs < 0 || mYs < 0)
            grDrawPart(mX, mY, mXs, mYs, sprite, 0, 0, 0);
        else
            grDrawSprite(mX, mY, sprite, 0);
    }
    if (mText[0] && mFont) {
        if (mState == UI_STATE_IGNORE)
            grTextScaledW(kFadedColour, mFont, CaptionX(), mY + Height() / 2, 1.0f, 1.0f, mText, kDimmedTitle,
                          TextStyle(), mXAlign, 0);
        else
            grTextW(mFont, CaptionX(), mY + Height() / 2, mText, TextStyle(), mXAlign, 0);
    }
    return 0;
}

// These resting values let a house that never gets StartAppear draw at full size and full opacity,
// since Scale reads mSettle outside the growing phase.
UIMapHouse::UIMapHouse()
{
    mSettle.mValue = 1.0f;
    mAlpha.mValue = 255.0f;
}

// The house grows from nothing to 1.3 times its size in 1000 ms while it fades in, then shrinks to
// 1.0 in 200 ms. Call it after construction; until then the house is simply there.
void UIMapHouse::StartAppear()
{
    mGrow.Set(1000, 0.0f, 1.3f, false);
    mSettle.Init(200, 1.3f, 1.0f, false);
    mAlpha.Set(1000, 0.0f, 255.0f, false);
    mPhase = PHASE_GROWING;
}

float UIMapHouse::Scale() const { return mPhase == PHASE_GROWING ? mGrow.mValue : mSettle.mValue; }

int UIMapHouse::Alpha() const
{
    const int a = static_cast<int>(mAlpha.mValue);
    return a < 0 ? 0 : (a > 255 ? 255 : a);
}

int UIMapHouse::Update(int ms)
{
    if (mPhase == PHASE_GROWING) {
        // A true result means the growth has ended. The settling timer is set again here so that
        // its 200 ms count from this moment, starting at the 1.3 the growth ended on.
        if (mGrow.Update(ms)) {
            mSettle.Set(200, 1.3f, 1.0f, false);
            mPhase = PHASE_SETTLING;
        }
    } else if (mPhase == PHASE_SETTLING) {
        if (mSettle.Update(ms))
            mPhase = PHASE_PLAIN;
    }
    // The fade runs beside the phases on its own timer, so it does not depend on which phase is
    // active.
    if (!mAlpha.mIsStopped)
        mAlpha.Update(ms);
    return UIWndSprite::Update(ms);
}

int UIMapHouse::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    CSprite* sprite = StateSprite();
    if (!sprite)
        return 0;
    const float s = Scale();
    // The scaled picture stays centred on the unscaled box. With a width of 100 and a scale of
    // 1.3, w is 130 and x is mX - 15.
    const int w = static_cast<int>(std::lround(Width() * s)), h = static_cast<int>(std::lround(Height() * s));
    const int x = mX + (Width() - w) / 2, y = mY + (Height() - h) / 2;
    grDrawColor(kFadedColour, x, y, w, h, sprite, 0, 0, sprite->mWidth, sprite->mHeight, greyWithAlpha(Alpha()), 0);
    return 0;
}

// ---- The map ----

UIGlobalMap::UIGlobalMap(int level, bool completed) : mCompleted(completed)
{
    // The limit has to be set before Build, which adds all the children. Build also reads
    // mCompleted, already set by the initializer list.
    mChildrenMax = GLOBAL_MAP_CHILDREN_MAX;
    Build(level);
}

UIGlobalMap::~UIGlobalMap() = default;

void UIGlobalMap::Build(int level)
{
    const int mission = currentMission(level);
    const int levelMax = gb_CurPlayerProfile.GetLevelMax(gb_CurPlayerProfile.GetMode());
    Load(GLOBAL_MAP_INI, "Main");
    mStrINIDBG = GLOBAL_MAP_INI;
    // Pad and Logo stay hidden as children because DrawNamed shows them at their own place in the
    // layer order: the pad under everything, the logo on top.
    if (UIWnd* pad = CreateItem(GLOBAL_MAP_INI, "Pad", UI_STATE_IGNORE, -1))
        pad->mHidden = true; // drawn first, by hand
    if (UIWnd* logo = CreateItem(GLOBAL_MAP_INI, "Logo", UI_STATE_IGNORE, -1))
        logo->mHidden = true;
    BuildPoints(level, mission, levelMax);
    BuildHouses(level, mission, levelMax);
    LoadAnims();
    BuildRegions(level, mission, levelMax);
    BuildTitles(levelMax);
    // The completed map has no buttons; OnKeyDown leaves it on a click or Enter instead. Play must
    // exist before it can be selected.
    if (!mCompleted) {
        CreateItem(GLOBAL_MAP_INI, "Play", UI_STATE_NORMAL, 0);
        CreateItem(GLOBAL_MAP_INI, "Menu", UI_STATE_NORMAL, 0);
        SelectChild(FindChildIndex("Play"), 0);
    }
    mGlowPulse.Set(kGlowPulseMs, kGlowPulseMs, 0.0f, 255.0f, 0.0f);
    mGlowPulse.mBlink.mTimerA.mPeriod = 2 * kGlowPulseMs;
    mGlowPulse.mBlink.mTimerB.mPeriod = kGlowPulseMs;
    mGlowPulse.mRestart = true;
    mGlowPulse.ResetAll();
    // Music that is already playing goes on without a restart.
    if (!musIsPlaying())
        musPlay(GLOBAL_MAP_MUSIC, 1, 1);
    mPressShift = 1;
}

void UIGlobalMap::BuildPoints(int level, int mission, int levelMax)
{
    for (int i = 0; i < GLOBAL_MAP_POINTS; ++i) {
        GlobalMapItem& item = mItems[i];
        char key[16];
        std::snprintf(key, sizeof key, "%dx", i);
        item.mX = iniGetInt(GLOBAL_MAP_INI, "Points", key);
        std::snprintf(key, sizeof key, "%dy", i);
        item.mY = iniGetInt(GLOBAL_MAP_INI, "Points", key);
        // Big points are the last mission of each level and the very first point: 0, 2, 5, 8 and
        // so on up to 26.
        item.mBig = i % MISSION_MAX == 2 || i == 0 || i == GLOBAL_MAP_POINTS - 1;
        item.mOpen = i <= levelMax || mCompleted;
        item.mCurrent = mCompleted ? i == GLOBAL_MAP_POINTS - 1 : (i / MISSION_MAX == level && i % MISSION_MAX == mission);
        // Open goes by mission, locked by whole level. With levelMax 4, points 0 to 4 are open, 5
        // is neither open nor locked because its level has been reached, and 6 onwards are locked.
        item.mLocked = i / MISSION_MAX > levelMax / MISSION_MAX && !mCompleted;
        item.mHovered = false;
        item.mScale = {};
        item.mScale.mValue = 1.0f;
    }
}

void UIGlobalMap::BuildHouses(int level, int mission, int levelMax)
{
    const int reached = level * MISSION_MAX + mission;
    for (int n = 1; n <= GLOBAL_MAP_HOUSES_MAX; ++n) {
        char section[24];
        std::snprintf(section, sizeof section, "House%d", n);
        // The first section without a type ends the list, so the house numbers in the ini file
        // must have no gap.
        const char* type = iniGetString(GLOBAL_MAP_INI, section, "type");
        if (!type || !type[0])
            break;
        const int l = iniGetInt(GLOBAL_MAP_INI, section, "level"), m = iniGetInt(GLOBAL_MAP_INI, section, "mission");
        // Level and mission count from 1 in the ini file, and the 4 turns them into the flat
        // number from 0: level 2, mission 3 gives 3 * 2 + 3 - 4 = 5. That house shows once
        // levelMax is at least 6.
        const int index = MISSION_MAX * l + m - 4;
        if (index >= levelMax && !mCompleted)
            continue;
        auto* house = new UIMapHouse;
        AddItem(house, GLOBAL_MAP_INI, section, UI_STATE_IGNORE, -1);
        // Only the house of the mission just before the current one appears with the animation,
        // and only while the player stands at the furthest point. Going back to an older mission
        // replays nothing. On the completed map it is the house of the last mission.
        const bool justFinished = reached - index == 1 && levelMax == reached;
        if (mCompleted ? (l == LEVEL_MAX && m == MISSION_MAX) : justFinished)
            house->StartAppear();
    }
}

void UIGlobalMap::BuildRegions(int level, int mission, int levelMax)
{
    // The first level has no region of its own: index i uses section i + 1, starting at Region2.
    // With levelMax 6, count is 2 and Region2 and Region3 are added.
    const int count = mCompleted ? LEVEL_MAX - 1 : levelMax / MISSION_MAX;
    for (int i = 1; i <= count; ++i) {
        char section[24];
        std::snprintf(section, sizeof section, "Region%d", i + 1);
        auto* region = new UIMapRegion;
        AddItem(region, GLOBAL_MAP_INI, section, UI_STATE_IGNORE, -1);
        // The pulse marks the newest level and only at its first mission, so it does not return
        // once the player has moved on inside that level.
        if (i == level && level == levelMax / MISSION_MAX && mission == 0 && !mCompleted)
            region->mPulseTime = 0; // a level just opened
    }
    // Reaching the last level adds one more region beyond the one per level.
    if (count == LEVEL_MAX - 1)
        AddItem(new UIMapRegion, GLOBAL_MAP_INI, "Region10", UI_STATE_IGNORE, -1);
}

void UIGlobalMap::BuildTitles(int levelMax)
{
    for (int i = 0; i < LEVEL_MAX; ++i) {
        char section[24];
        std::snprintf(section, sizeof section, "Title%d", i + 1);
        const int state = levelMax / MISSION_MAX >= i ? UI_STATE_NORMAL : UI_STATE_IGNORE;
        UIWnd* title = AddItem(new UIMapTitle, GLOBAL_MAP_INI, section, state, 0);
        if (!title)
            continue;
        title->SetText(GetMapName(i).c_str());
        title->mHidden = true; // drawn by hand, over the points
    }
}

void UIGlobalMap::LoadAnims()
{
    for (int i = 0; i < GM_ANIMS; ++i)
        initAnim(getAnimation(kAnimNames[i]), &mAnims[i]);
}

// The order of the tests is the priority: a current point is usually open as well, and must still
// get the current look. The returned animation is shared by every point in the same state, so
// changes to it show on all of them.
cAnimation* UIGlobalMap::PointAnim(int index)
{
    const GlobalMapItem& item = mItems[index];
    const int base = item.mBig ? GM_ANIM_BIG_POINT1 : GM_ANIM_SMALL_POINT1;
    if (item.mCurrent)
        return &mAnims[base + 3];
    if (item.mOpen)
        return &mAnims[base + 2];
    if (item.mLocked)
        return &mAnims[base + 1];
    return &mAnims[base];
}

// The box ignores the hover scale, so a growing point does not widen its own hit area. A point
// whose animation has no sprite cannot be hit.
bool UIGlobalMap::PointHit(int index, int x, int y)
{
    const CSprite* sprite = PointAnim(index)->Sprite();
    if (!sprite)
        return false;
    const GlobalMapItem& item = mItems[index];
    const int w = 2 * (sprite->mWidth / 2), h = 2 * (sprite->mHeight / 2);
    return x > item.mX && x < item.mX + w && y > item.mY && y < item.mY + h;
}

// ---- Time ----

int UIGlobalMap::Update(int ms)
{
    cUIDispatch dispatch;
    mGlowPulse.Update(ms);
    // The two glows are looped by hand, by a reset on finishing. The other animations are not
    // advanced here.
    for (int i : {GM_ANIM_SMALL_GLOW, GM_ANIM_BIG_GLOW}) {
        updateAnim(&mAnims[i], ms);
        if (mAnims[i].mFinished)
            resetAnim(&mAnims[i]);
    }
    for (GlobalMapItem& item : mItems)
        if (!item.mScale.mIsStopped)
            item.mScale.Update(ms);
    return UIBaseMenu::Update(ms);
}

// ---- Input ----

int UIGlobalMap::OnMouseMove(int buttons, int position)
{
    cUIDispatch dispatch;
    ResetActiveStates(position);
    if (!mCompleted) {
        const int x = uiPointX(position), y = uiPointY(position);
        for (int i = 0; i < GLOBAL_MAP_POINTS; ++i) {
            GlobalMapItem& item = mItems[i];
            if (!item.mOpen && !item.mCurrent)
                continue;
            const bool inside = PointHit(i, x, y);
            // The scale timer restarts only when the pointer enters or leaves; restarting on each
            // move would keep the scale from ever arriving.
            if (inside == item.mHovered)
                continue;
            // Starting from the present value avoids a jump when the pointer leaves halfway: at
            // 1.15 the way back to 1.0 takes 265 ms.
            const float v = item.mScale.mValue;
            item.mScale.Set(globalMapHoverMs(v), v, inside ? GLOBAL_MAP_HOVER_SCALE : 1.0f, false);
            item.mHovered = inside;
        }
    }
    return UIBaseMenu::OnMouseMove(buttons, position);
}

// Moves the current mark and stores the choice; index 7 becomes level 2, mission 1. The old mark
// is cleared first, so exactly one point is current afterwards, even when the same point is picked
// again. The point left behind becomes open and so stays pickable.
void UIGlobalMap::SelectPoint(int index)
{
    for (GlobalMapItem& item : mItems)
        if (item.mCurrent) {
            item.mCurrent = false;
            item.mOpen = true;
        }
    mItems[index].mCurrent = true;
    const int level = index / MISSION_MAX;
    gb_CurPlayerProfile.SetCurrentLevel(level);
    gb_CurPlayerProfile.SetMission(level, index % MISSION_MAX);
    gb_CurPlayerProfile.Save();
}

// Developer keys: digits choose a house, space writes every house position to the ini file in one
// batch, and any other key moves the chosen house by the direction keyToDirection gives it.
void UIGlobalMap::MoveBuildingsKey(int key)
{
    if (key >= '0' && key <= '9') {
        // The second digit joins the first and a third starts over: 1 then 2 selects house 12, a
        // following 5 selects house 5.
        mMoveHouse = mMoveDigits == 1 ? mMoveHouse * 10 + (key - '0') : key - '0';
        mMoveDigits = mMoveDigits == 1 ? 2 : 1;
        return;
    }
    if (key == KEY_SPACE) {
        iniBeginBatch();
        for (UIWnd* child : mChildren)
            if (nameHas(child, "House")) {
                iniWriteInt(GLOBAL_MAP_INI, child->mName, "x", child->mX);
                iniWriteInt(GLOBAL_MAP_INI, child->mName, "y", child->mY);
            }
        iniEndBatch();
        return;
    }
    char name[24];
    std::snprintf(name, sizeof name, "House%d", mMoveHouse);
    if (UIWnd* house = FindChild(name)) {
        const sPoint step = keyToDirection(key);
        house->Move(step.x, step.y);
    }
}

int UIGlobalMap::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    if (mCompleted && (key == UI_KEY_LBUTTON || key == kKeyEnter)) {
        ShowMenu(CreateWinMenu());
        return 1;
    }
    if (!mCompleted && key == UI_KEY_LBUTTON) {
        const int x = uiPointX(position), y = uiPointY(position);
        // Where boxes overlap, the lowest index wins. The press still goes on to the base class
        // afterwards, so the buttons get it too.
        for (int i = 0; i < GLOBAL_MAP_POINTS; ++i)
            if ((mItems[i].mOpen || mItems[i].mCurrent) && PointHit(i, x, y)) {
                SelectPoint(i);
                break;
            }
    }
    if (GetDebugFlag(DF_global_MapMoveBuildings))
        MoveBuildingsKey(key);
    return UIBaseMenu::OnKeyDown(key, position);
}

// Takes over next: it becomes a child of the root, or is deleted when there is no root. The root
// is held in a local because no member of this map may be used once it has been removed.
void UIGlobalMap::Leave(UIWnd* next)
{
    UIWnd* root = gb_RootWnd;
    if (!root) {
        delete next;
        return;
    }
    root->RemoveChild(this);
    root->ForwardToFocused();
    root->AddChild(next);
}

int UIGlobalMap::Notify(UIWnd* wnd)
{
    cUIDispatch dispatch;
    if (!ASSERT(wnd != 0))
        return 0;
    if (nameHas(wnd, "Play")) {
        const int level = gb_CurPlayerProfile.GetCurrentLevel();
        Leave(CreateQuarterLoading(level, gb_CurPlayerProfile.GetMode(), currentMission(level)));
        return 1;
    }
    if (wnd->IsNamed("escape") || wnd->IsNamed("Menu")) {
        Leave(CreateMainMenu());
        return 1;
    }
    return UIWnd::Notify(wnd);
}

// ---- Drawing ----

void UIGlobalMap::DrawNamed(const char* part)
{
    const bool numbers = GetDebugFlag(DF_global_MapMoveBuildings) && !strcasecmp(part, "House");
    // Loops over a copy, so the walk stays valid even if drawing a child changes the child list.
    // The hidden flag is lifted only for the call, since a hidden item draws nothing.
    for (UIWnd* child : std::vector<UIWnd*>(mChildren)) {
        if (!nameHas(child, part))
            continue;
        const bool hidden = child->mHidden;
        child->mHidden = false;
        child->Draw();
        child->mHidden = hidden;
        if (numbers)
            grText(gb_MenuSmallFont, child->mX + child->Width() / 2, child->mY + child->Height() / 2,
                   child->mName + 5, 0, 0, 0);
    }
}

void UIGlobalMap::DrawPoint(int index)
{
    GlobalMapItem& item = mItems[index];
    cAnimation* anim = PointAnim(index);
    const CSprite* sprite = anim->Sprite();
    const int w = sprite ? sprite->mWidth : 0, h = sprite ? sprite->mHeight : 0;
    // Drawing goes by the centre, so a hovered point grows evenly around its middle. Without a
    // sprite the centre falls back to the item's corner.
    const sPoint centre{item.mX + w / 2, item.mY + h / 2};
    if (item.mCurrent) {
        cAnimation* glow = &mAnims[item.mBig ? GM_ANIM_BIG_GLOW : GM_ANIM_SMALL_GLOW];
        // The pulse is clamped to a byte before it becomes both alpha and grey colour. The glow
        // keeps scale 1 under a hovered point.
        const int v = static_cast<int>(mGlowPulse.Get());
        const int a = v < 0 ? 0 : (v > 255 ? 255 : v);
        glow->SetAlpha(a);
        glow->mColor = greyWithAlpha(a) & 0xFFFFFF;
        drawAnim(centre, {1.0f, 1.0f}, glow);
    }
    const float s = item.mScale.mValue;
    drawAnim(centre, {s, s}, anim);
}

// The layers go from back to front. The base class drawing is not called, so a new child whose
// name matches none of these parts stays invisible.
int UIGlobalMap::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    DrawNamed("Pad");
    DrawNamed("Region");
    DrawNamed("House");
    for (int i = 0; i < GLOBAL_MAP_POINTS; ++i)
        DrawPoint(i);
    DrawNamed("Title");
    if (!mCompleted) {
        DrawChildShifted(FindChild("Play"));
        DrawChildShifted(FindChild("Menu"));
    }
    DrawNamed("Logo");
    return 0;
}

UIWnd* CreateGlobalMap(int level, bool completed) { return new UIGlobalMap(level, completed); }

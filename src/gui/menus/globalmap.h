#pragma once
// The campaign map between levels: one point per mission (nine levels of three), the names of the
// levels, the districts opened so far and the houses earned by finished missions. A reached point
// can be picked and played; Menu goes back. After the last mission the map shows its completed
// form, everything open, and a click or Enter leads to the win screen.

#include "framework/animation.h"
#include "framework/twostagevalue.h"
#include "framework/valuetimer.h"
#include "gui/widgets/basemenu.h"

constexpr const char* GLOBAL_MAP_INI = "data/menu/map/map.ini";
constexpr const char* GLOBAL_MAP_MUSIC = "Menu";
constexpr int GLOBAL_MAP_POINTS = 27;
constexpr int GLOBAL_MAP_HOUSES_MAX = 100;
constexpr int GLOBAL_MAP_REGION_PULSE_MS = 5400;
constexpr int GLOBAL_MAP_REGION_CALM = 10000; // a pulse time past the pulse: no glow
// escape, Pad, Logo, 27 houses, nine regions, nine titles, Play and Menu.
constexpr int GLOBAL_MAP_CHILDREN_MAX = 50;
constexpr float GLOBAL_MAP_HOVER_SCALE = 1.3f;

enum eGlobalMapAnim : int {
    GM_ANIM_BIG_POINT1,
    GM_ANIM_BIG_POINT2,
    GM_ANIM_BIG_PASSED,
    GM_ANIM_BIG_CURRENT,
    GM_ANIM_SMALL_POINT1,
    GM_ANIM_SMALL_POINT2,
    GM_ANIM_SMALL_PASSED,
    GM_ANIM_SMALL_CURRENT,
    GM_ANIM_SMALL_GLOW,
    GM_ANIM_BIG_GLOW,
    GM_ANIMS
};

struct GlobalMapItem {
    int mX = 0; // top-left of the point's box
    int mY = 0;
    bool mBig = false;
    bool mCurrent = false;
    bool mOpen = false;
    bool mLocked = false;
    bool mHovered = false;
    cValueTimer mScale;
};

// The hover scale's run time from the value v: round((2.3 - v) / 1.3 x 300) ms.
int globalMapHoverMs(float v);
// A district overlay's glow at pulse time ms: three pulses of 1.8 s, nothing after 5.4 s.
int globalMapRegionGlow(int ms);

class UIMapRegion : public UIWndSprite
{
public:
    int Update(int ms) override;
    int Draw() override;

    int mGlow = 0;
    int mPulseTime = GLOBAL_MAP_REGION_CALM;
};

class UIMapTitle : public UIWndSprite
{
public:
    int Draw() override;
};

class UIMapHouse : public UIWndSprite
{
public:
    UIMapHouse();
    void StartAppear();
    bool IsAppearing() const { return mPhase != PHASE_PLAIN; }
    float Scale() const;
    int Alpha() const;

    int Update(int ms) override;
    int Draw() override;

    enum ePhase { PHASE_PLAIN, PHASE_GROWING, PHASE_SETTLING };
    int mPhase = PHASE_PLAIN;
    cValueTimer mGrow;
    cValueTimer mSettle;
    cValueTimer mAlpha;
};

class UIGlobalMap : public UIBaseMenu
{
public:
    UIGlobalMap(int level, bool completed);
    ~UIGlobalMap() override;

    void Build(int level);
    // The animation a point is drawn with.
    cAnimation* PointAnim(int index);
    // The point's box: (x, y) to (x + 2 (w / 2), y + 2 (h / 2)), bounds exclusive.
    bool PointHit(int index, int x, int y);

    int OnKeyDown(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    GlobalMapItem mItems[GLOBAL_MAP_POINTS];
    cAnimation mAnims[GM_ANIMS];
    cTwoStageValue mGlowPulse;
    bool mCompleted = false;
    int mMoveDigits = 0; // developer house moving: the digits typed so far (0, 1 or 2)
    int mMoveHouse = 0;

private:
    void BuildPoints(int level, int mission, int levelMax);
    void BuildHouses(int level, int mission, int levelMax);
    void BuildRegions(int level, int mission, int levelMax);
    void BuildTitles(int levelMax);
    void LoadAnims();
    void SelectPoint(int index);
    void MoveBuildingsKey(int key);
    void DrawNamed(const char* part);
    void DrawPoint(int index);
    void Leave(UIWnd* next);
};

UIWnd* CreateGlobalMap(int level, bool completed);

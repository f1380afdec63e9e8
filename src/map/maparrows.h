#pragma once
// The arrows at the four screen edges that point at what needs the player outside the map's view
// or under the HUD: broken, new and wishing buildings and fallen trees. An arrow shows while
// something lies its way, bobs and glows; a click on it centres the camera on the first such thing.
// It learns its targets from the map, client, market player and camera events it observes.

#include "engine/core/vec2.h"
#include "engine/ui/uiwnd.h"
#include "framework/fixedvector.h"
#include "framework/observer.h"
#include "framework/twostagevalue.h"
#include "framework/valuetimer.h"

class CSprite;
class cAnimationManagerImpl;
class cBuilding;
class cClientEvent;
class cMap;
class cMapEvent;
class IMapHudOwner;
struct sView;

constexpr const char* MAP_ARROWS_FILE = "data/interface/mapArrows.ini";

enum eMapArrowSlot : int {
    MAP_ARROW_UP = 0,
    MAP_ARROW_DOWN = 1,
    MAP_ARROW_LEFT = 2,
    MAP_ARROW_RIGHT = 3,
    MAP_ARROW_NONE = 4,
};
constexpr int MAP_ARROW_SLOTS = 4;
constexpr int MAP_ARROW_TARGETS = 60; // holds 59

// The down arrow takes the pointer over this band of rows, wherever its box lies.
constexpr int MAP_ARROW_DOWN_BAND_Y1 = 732;
constexpr int MAP_ARROW_DOWN_BAND_Y2 = 760;

constexpr float MAP_ARROW_SWING_MAX = 6.28f;
constexpr int MAP_ARROW_SWING_PERIOD = 1000;
constexpr float MAP_ARROW_SWING_AMPLITUDE = 10.0f;
constexpr int MAP_ARROW_GLOW_PERIOD = 500; // each way
constexpr uint32_t MAP_ARROW_BLEND = 0x1E010204;
constexpr uint32_t MAP_ARROW_BLEND_ADDITIVE = 0x1F010401;

struct sMapArrowSlot {
    int mCount = 0; // targets this way
    int mX = 0;     // screen centre
    int mY = 0;
    int mW = 0;     // hit box
    int mH = 0;
    float mAngle = 0.0f; // radians, 0 pointing up
    bool mFocus = false;
};

struct sMapArrowTarget {
    cBuilding* mObject = nullptr;
    int mX = 0; // world point, used when there is no building
    int mY = 0;
    int mSlot = MAP_ARROW_NONE;
    bool mShown = false;
};

class cMapArrows : public UIWnd, public IObserver, public ISubject {
public:
    cMapArrows();
    ~cMapArrows() override;

    // Positions from MAP_ARROWS_FILE, the slot angles, the sprites and their hit boxes, and the
    // shared swing and glow from their start.
    void Load();
    // The same with the sprites of the given registry.
    void Load(cAnimationManagerImpl& registry);

    // Any key or button while an arrow has focus centres the camera on that arrow's first shown
    // target.
    int OnKeyDown(int key, int position) override;
    // Focuses the arrows under the pointer; true when any has focus.
    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;

    // Never consumes an event.
    bool OnEvent(cEvent* event) override;

    // Duplicates are kept: a building broken twice is listed twice.
    void AddTarget(cBuilding* building);
    void AddTarget(const sPoint& world);
    // The first target of the building (or, failing that, at its position); nothing without one.
    void RemoveTarget(cBuilding* building);
    // The first target without a building at the point.
    void RemoveTarget(const sPoint& world);
    // Counts the targets off view (or under the HUD) for each arrow.
    void Recompute();
    // The arrow whose way the world point lies from the view's centre.
    int GetDirection(const sPoint& world) const;

    const sView* mCamera = nullptr;
    cMap* mMap = nullptr;
    const IMapHudOwner* mInterface = nullptr;
    sMapArrowSlot mSlots[MAP_ARROW_SLOTS];
    cFixedVector<sMapArrowTarget, MAP_ARROW_TARGETS> mTargets;
    CSprite* mArrow = nullptr; // the registry's sprites, not owned
    CSprite* mArrowFocus = nullptr;
    CSprite* mArrowStroke = nullptr;
    CSprite* mArrowGlow = nullptr;

    // Shared by every arrow.
    static cValueTimer mSwing;
    static cTwoStageValue mGlow;

private:
    void OnMapEvent(const cMapEvent& e);
    void OnClientEvent(const cClientEvent& e);
    sPoint TargetPoint(const sMapArrowTarget& target) const;
    bool IsOffView(const sPoint& world) const;
    void RemoveAt(int index);
    void DrawSlot(const sMapArrowSlot& slot, int glowAlpha) const;
};

// A sprite's first frame rotated by angle (radians, screen-anticlockwise, 0 upright) about its
// centre at (x, y), pushed by offset pixels along its rotated upward axis, as two textured
// triangles; every byte of the colour is alpha.
void mapArrowDrawSprite(CSprite* spr, int x, int y, float angle, float offset, int alpha, bool additive);

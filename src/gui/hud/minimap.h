#pragma once
// The HUD's small picture of the level's map: everything outside the camera's view darkened, a
// frame over it, and marks for buildings, plots, plots for sale and road obstacles. Marks of
// things that need the player blink; one that lies off view then shows a pulsing point. A click
// asks the HUD to move the camera there.

#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/ui/uisprite.h"
#include "framework/blinktimer.h"
#include "framework/fixedvector.h"
#include "framework/observer.h"
#include "framework/valuetimer.h"

class CSprite;
class cAnimation;
class cBuilding;
class cBuildingWnd;
class IMiniMapOwner;
struct sView;

constexpr int MINIMAP_MARKS_SLOTS = 60; // holds 59
constexpr uint32_t MINIMAP_SHADE_COLOUR = 0x96000000;
constexpr int MINIMAP_HIT_MARGIN = 10;
constexpr int MINIMAP_BLINK_MS = 1000;
constexpr int MINIMAP_GLOW_MS = 1000;
constexpr float MINIMAP_GLOW_FROM = 1.0f;
constexpr float MINIMAP_GLOW_TO = 4.0f;
constexpr int MINIMAP_UPGRADE_KIND = 10; // the plain upgrade the minimap's blink waits for

// Set by the map's MAP_EVENT_HIDDEN_PLACE_APPEAR: hidden places are shown.
extern int gb_HiddenPlacesShown;

struct MinimapMark {
    cBuildingWnd* mObject = nullptr; // null for a road obstacle
    sPoint mPoint;
    float mRelX = 0.0f;
    float mRelY = 0.0f;
    uint8_t mVisible = 0;
    uint8_t mBlink = 0;
    uint8_t mBlinkOnce = 0;
    uint8_t mForSale = 0;
    uint8_t mObstacle = 0;
};

void copyMiniMapMarker(MinimapMark& to, const MinimapMark& from);

// The animations and the glow every minimap shares.
struct sMiniMapShared {
    enum eAnim { HOUSE, BUILDING, PLACE, FOR_SALE, POINT, POINT_GLOW, ANIMS };
    cAnimation* mAnims[ANIMS] = {};
    cValueTimer mGlow;
    cBlinkTimer mBlink;
};

class cMiniMap : public UIWndSprite, public IObserver
{
public:
    cMiniMap();
    ~cMiniMap() override;

    // The shared animations, once per program (the HUD's animation loading calls it).
    static void LoadAnimations();
    static sMiniMapShared& Shared();

    void Load(const char* file, const char* section) override;
    int OnKeyDown(int key, int position) override;
    int Update(int ms) override;
    int Draw() override;
    bool HitTest(int x, int y) override;
    bool OnEvent(cEvent* event) override;
    bool OnNotify(cEvent* event) { return OnEvent(event); }

    void SetOwner(IMiniMapOwner* owner) { mOwner = owner; }
    void SetView(const sView* view) { mView = view; }
    void SetImage(const char* file);
    void SetMapSize(int w, int h);
    void SetViewPos(float fx, float fy);
    void SetViewSize(float fw, float fh);

    void AddMark(cBuildingWnd* object, const sPoint& point, bool forSale, bool obstacle);
    int FindMark(const cBuildingWnd* object, const sPoint& point) const;
    void RemoveMark(const cBuildingWnd* object, const sPoint& point);
    void SetMarkBlink(const sPoint& point, const cBuildingWnd* object, bool blink, bool once);
    void UpdateVisibility();

    int MarkCount() const { return mMarks.Size(); }
    const MinimapMark& Mark(int index) const { return mMarks[index]; }
    sRect ViewFrame() const { return {mViewX, mViewY, mViewW, mViewH}; }

private:
    bool IsVisible(const sPoint& point) const;
    void OnBuildingBlink(const cBuilding* building, bool blink, bool once = false);
    void AddBuildingMark(const cBuilding* building, bool forSale);
    void OnMapEvent(const cEvent& event);
    void DrawMarks();
    void DrawPoints();
    sPoint MarkPos(const MinimapMark& mark) const;

    const sView* mView = nullptr;
    IMiniMapOwner* mOwner = nullptr;
    CSprite* mImage = nullptr;
    CSprite* mRamka = nullptr;
    int mRamkaDeltaX = 0;
    int mRamkaDeltaY = 0;
    int mMapW = 0;
    int mMapH = 0;
    int mViewX = 0;
    int mViewY = 0;
    int mViewW = 0;
    int mViewH = 0;
    cFixedVector<MinimapMark, MINIMAP_MARKS_SLOTS> mMarks;
};

// The circular hot area of the HUD.
class UICircle : public UIWnd
{
public:
    void Load(const char* file, const char* section) override;
    bool HitTest(int x, int y) override;

    int mRadius = 0;
};

#pragma once
// The inside of one building: a tile grid, zones, backgrounds and fixed pieces per floor, the
// service layouts and their drop regions, the movable furniture with its draw order, stairs
// between two floors and the scroll bar of a wide interior. The building pop-up and the shop
// open it; they hand it the building, the menu INI and whether it is a preview.

#include <string>

#include "buildings/furniture.h"
#include "buildings/interiorzones.h"
#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/fixedvector.h"
#include "framework/observer.h"
#include "gui/widgets/basemenu.h"
#include "map/tileengine.h"

class cBuilding;
class UIStair;
class UITip;
class UIInteriorProgress;

constexpr int INTERIOR_LIST_CAPACITY = 100; // a list holds one fewer
constexpr int INTERIOR_PIECE_KEYS_MAX = 100;
constexpr int INTERIOR_FLOOR_EVENT_RESORT = 22;
constexpr int INTERIOR_FLOOR_EVENT_DRAG = 23;
constexpr uint32_t INTERIOR_VIEW_RECT_COLOR = 0x96FF0000;
constexpr const char* INTERIOR_TIP_INI = "data/popup/tip.ini";
constexpr const char* INTERIOR_PARAMS_INI = "data/params.ini";

struct sServiceRegion {
    sPoint mCorners[4];
    int mService = 0;
};

class UIInterior : public UIBaseMenu, public IObserver {
public:
    UIInterior(const char* strINI, cBuilding* building, bool preview);
    ~UIInterior() override;

    // Floors and layout (interior.cpp).
    void Build(const char* strINI, cBuilding* building, bool preview);
    void LoadStatics(const char* strINI, const char* section, int flr, int service, bool shown);
    void LoadBackgrounds(const char* strINI, const char* section, int flr, int service, bool shown);
    void LoadRegions(const char* strINI, const char* section, int flr, int service);
    void LoadServiceLayout(int flr, int service, bool shown);
    void SetFloor(int flr);
    sPoint TileToScreen(const sPoint& tile) const;
    sPoint ScreenToTile(const sPoint& point) const;
    sPoint SnapToTile(const sPoint& point) const;
    sPoint TileCenterToScreen(const sPoint& tile) const;
    sPoint InteriorToScreen(const sPoint& p) const;
    sPoint ScreenToInterior(const sPoint& p) const;
    bool HitServiceRegion(const sPoint& point, int service) const;
    void DrawServiceRegions(int service) const;
    void DrawViewRect() const;
    void ReadViewRect();

    int Notify(UIWnd* sender) override;
    int OnMouseMove(int buttons, int position) override;
    int OnKeyDown(int key, int position) override;
    bool OnEvent(cEvent* event) override;
    int Update(int ms) override;

    // Placing (interior_place.cpp).
    bool IsFreeForNewFurniture(int furniture, const sPoint& point) const;
    bool CanDropItem(int service, int furniture, const sPoint& point) const;
    bool IsFurnitureAreaFree(const cDynamicFurniture* piece, const sPoint& tile) const;
    int CanPlaceFurniture(const cDynamicFurniture* piece, const sPoint& tile) const;
    int GetZoneAtPoint(const sPoint& point, int zoneGroup) const;
    cDynamicFurniture* AddFurniture(const sPoint& point, int furniture);
    void LiftFurniture(cDynamicFurniture* piece);
    int DropFurniture(const sPoint& point, cDynamicFurniture* piece);
    void MoveFurniture(const sPoint& tile, cDynamicFurniture* piece);
    void RotateFurniture(cDynamicFurniture* piece);
    cDynamicFurniture* FindFurnitureAt(const sPoint& point) const;
    void SetDragged(int type, bool pending);
    void ApplyService(bool shown, int service, bool translucent);
    void ResetStair();
    void UpdateRotateButtons();

    // Draw order and drawing (interior_draw.cpp).
    bool Behind(const cFurniture* a, const cFurniture* b) const;
    void SortFurniture(int flr);
    void ResortFurniture();
    int Draw() override;

    sPoint mScroll;
    sRect mView;
    cTileEngine* mTileEngine[INTERIOR_FLOOR_MAX] = {};
    cInteriorZones* mZones[INTERIOR_FLOOR_MAX] = {};
    cBuilding* mBuilding = nullptr;
    // Room for every static and movable piece of a floor.
    cFixedVector<cFurniture*, 2 * INTERIOR_LIST_CAPACITY> mDrawList;
    cFixedVector<cDynamicFurniture*, INTERIOR_LIST_CAPACITY> mMovable[INTERIOR_FLOOR_MAX];
    cFixedVector<sServiceRegion, INTERIOR_LIST_CAPACITY> mRegions[INTERIOR_FLOOR_MAX];
    std::string mBldINI[INTERIOR_FLOOR_MAX];
    std::string mMenuINI;
    int mSelectedBackground = -1;
    cFixedVector<cStaticFurniture*, INTERIOR_LIST_CAPACITY> mStaticFurniture[INTERIOR_FLOOR_MAX];
    cFixedVector<cStaticFurniture*, INTERIOR_LIST_CAPACITY> mBackgrounds[INTERIOR_FLOOR_MAX];
    UIStair* mStairs[INTERIOR_FLOOR_MAX] = {};
    UITip* mTip = nullptr;
    int mCurFloor = 0;
    int mFloorCount = 0;
    bool mIsScroll = false;
    int mDraggedType = 0;
    bool mIsPending = false;
    bool mIsPreview = false;
    sPoint mPointer; // the last pointer position the mouse-move handler gave
    cAnimation* mSquares[3] = {}; // the zone squares, looked up at the first draw

private:
    void BuildFloor(int flr, cBuilding* building, bool preview);
    void LoadPieces(const char* strINI, const char* section, int flr, int service, bool shown, bool backgrounds);
    void OccupyFootprint(const cDynamicFurniture* piece, uint8_t value);
    void PutDown(cDynamicFurniture* piece, const sPoint& tile);
    void LayoutKey(int key, int position);
    bool HasStair() const { return mCurFloor < mFloorCount && mStairs[mCurFloor] != nullptr; }
    cTileEngine& Engine() const { return *mTileEngine[mCurFloor]; }
};

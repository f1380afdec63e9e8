/*
 * Builds the inside view of a building from ini files and converts between its tiles, interior
 * pixels and the screen. Build makes the floors first, each with a tile engine, zones, pieces and
 * service regions, and then the stairs, tip and scroll controls that depend on them. Fixed pieces
 * come from a shared pool and go back to it in the destructor. The view rectangle and scroll link
 * interior and screen positions, and the current floor decides which engine, regions and stair the
 * conversions, hit tests and input handlers use. Input and events change the scroll, the stair
 * state, the dragged piece and the furniture order.
 */
#include "buildings/interior.h"

#include <cstdio>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/interiorwidgets.h"
#include "buildings/staticfurniturepool.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "framework/clipboard.h"
#include "framework/events.h"
#include "framework/geometry.h"
#include "framework/graphhelpers.h"
#include "framework/inihelpers.h"
#include "framework/types.h"
#include "gui/widgets/tip.h"
#include "player/debugflags.h"
#include "tables/balance.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

namespace {

constexpr int SCROLL_STEP = 10;
constexpr float SCROLL_BAR_STEP = 0.1f;
constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 768;
constexpr int LAYOUT_PROVIDERS = 3;
constexpr int HOUSE_TYPE_LAST = 8;
constexpr int KEY_SHIFT = 16;
constexpr int KEY_A = 'A';
constexpr int KEY_Z = 'Z';

sPoint plus(const sPoint& a, const sPoint& b) { return {a.x + b.x, a.y + b.y}; }

// Only houses have service hearts; the table answers another type with type 1's.
int layoutHearts(int type, int service)
{
    if (type < 1 || type > HOUSE_TYPE_LAST)
        return 0;
    return getServiceHearts(type, service);
}

} // namespace

UIInterior::UIInterior(const char* strINI, cBuilding* building, bool preview)
{
    Build(strINI, building, preview);
}

UIInterior::~UIInterior()
{
    // Walks all floor slots instead of mFloorCount; slots that were not built have empty lists.
    for (int flr = 0; flr < INTERIOR_FLOOR_MAX; ++flr) {
        for (int i = 0; i < mStaticFurniture[flr].Size(); ++i) {
            cStaticFurniture* piece = mStaticFurniture[flr][size_t(i)];
            if (ASSERT(mStaticFurniture[ flr ][ i ] != 0))
                releaseStaticFurniture(piece);
        }
        for (int i = 0; i < mBackgrounds[flr].Size(); ++i)
            releaseStaticFurniture(mBackgrounds[flr][size_t(i)]);
        mStaticFurniture[flr].Clear();
        mBackgrounds[flr].Clear();
        // Movable pieces are only forgotten here: the list holds pointers to pieces that their
        // building owns.
        mMovable[flr].Clear();
        delete mTileEngine[flr];
        mTileEngine[flr] = nullptr;
        delete mZones[flr];
        mZones[flr] = nullptr;
    }
    mDrawList.Clear();
    // The tip is not added as a child, unlike the stairs and scroll controls, so it is deleted
    // here.
    delete mTip;
    mTip = nullptr;
}

void UIInterior::Build(const char* strINI, cBuilding* building, bool preview)
{
    // On bad input nothing is built: no floors, stairs or scroll controls.
    if (!ASSERT(building != 0) || !ASSERT(strINI != 0) || !ASSERT(strINI[ 0 ] != '\0'))
        return;
    mBuilding = building;
    mIsPreview = preview;
    mMenuINI = strINI;
    UIWndSprite::Load(strINI, "Interior");
    const int type = building->GetType();
    mFloorCount = int(getBuildingInteriorFloor(type));
    // The members of each floor are fixed arrays of this length, so a larger count from the table
    // would index past them.
    if (mFloorCount > INTERIOR_FLOOR_MAX)
        mFloorCount = INTERIOR_FLOOR_MAX;
    for (int flr = 0; flr < mFloorCount; ++flr)
        BuildFloor(flr, building, preview);
    // Stairs are needed only to change floors, and a preview shows none. Each floor has its own
    // stair, read from that floor's file and hidden at first.
    if (mFloorCount > 1 && !preview) {
        for (int flr = 0; flr < mFloorCount; ++flr) {
            mStairs[flr] = new UIStair;
            AddChild(mStairs[flr]);
            mStairs[flr]->Load(mBldINI[flr].c_str(), "Floor");
            mStairs[flr]->mHidden = true;
        }
        mTip = new UITip;
        mTip->Load(new UITip3SpritesFrame, INTERIOR_TIP_INI, "Tip");
    }
    // Known only now, because BuildFloor reads the flag from the file of floor 0.
    if (mIsScroll) {
        auto* bar = new UIInteriorProgress;
        AddChild(bar);
        bar->Load(strINI, "InteriorProgress");
        CreateItem(strINI, "InteriorLeft", UI_STATE_NORMAL, 0);
        CreateItem(strINI, "InteriorRight", UI_STATE_NORMAL, 0);
    }
    ReadViewRect();
    ResortFurniture();
}

void UIInterior::BuildFloor(int flr, cBuilding* building, bool preview)
{
    const int type = building->GetType();
    mBldINI[flr] = getBuildingInteriorIni(type, eFloor(flr));
    const char* ini = mBldINI[flr].c_str();
    // Floor 0 decides for the whole interior; the same key in the other floors' files is not read.
    if (flr == 0)
        mIsScroll = iniGetInt(ini, "Default", "isScroll") != 0;
    auto* engine = new cTileEngine;
    // The engine must be in place before the pieces are loaded, since LoadPieces marks their tiles
    // in it, and its size is needed for the zones below.
    mTileEngine[flr] = engine;
    engine->Load(ini);
    engine->mOrigin = {iniGetInt(ini, "Map", "x"), iniGetInt(ini, "Map", "y")};
    engine->mXAxis = {iniGetFloat(ini, "Map", "xAxisX"), iniGetFloat(ini, "Map", "xAxisY")};
    engine->mYAxis = {iniGetFloat(ini, "Map", "yAxisX"), iniGetFloat(ini, "Map", "yAxisY")};
    engine->mTileSize = getInteriorTileSize();
    mZones[flr] = new cInteriorZones;
    const std::string zones = getBuildingZonesIni(type, eFloor(flr));
    // A floor without a zones file gets zones made from the map size alone.
    if (zones.empty())
        mZones[flr]->Create(engine->mSize);
    else
        mZones[flr]->Load(zones.c_str(), building, flr, engine->mSize);
    // Service 0 marks the pieces that belong to the floor itself, which are shown whatever is
    // installed.
    LoadBackgrounds(ini, "Default", flr, 0, true);
    LoadStatics(ini, "Default", flr, 0, true);
    // A preview stops here, so it has neither service pieces nor service regions.
    if (preview)
        return;
    for (int provider = 1; provider <= LAYOUT_PROVIDERS; ++provider) {
        const int installed = building->GetService(provider);
        for (int i = 0; i < getProviderServicesCount(provider); ++i) {
            const int service = getProviderService(provider, i);
            // Each service that gives this house type hearts is loaded now, but only the installed
            // one is shown. The pieces of the others wait hidden in the same lists, told apart by
            // mService.
            if (layoutHearts(type, service) > 0)
                LoadServiceLayout(flr, service, service == installed);
        }
    }
}

void UIInterior::LoadServiceLayout(int flr, int service, bool shown)
{
    if (!ASSERT(isServiceDBG( service )))
        return;
    const std::string name = getServiceIniSection(service);
    const char* section = name.c_str();
    if (!ASSERT(section != 0) || !ASSERT(section[ 0 ] != '\0'))
        return;
    const char* ini = mBldINI[flr].c_str();
    LoadStatics(ini, section, flr, service, shown);
    LoadBackgrounds(ini, section, flr, service, shown);
    LoadRegions(ini, section, flr, service);
}

void UIInterior::LoadStatics(const char* strINI, const char* section, int flr, int service, bool shown)
{
    LoadPieces(strINI, section, flr, service, shown, false);
}

void UIInterior::LoadBackgrounds(const char* strINI, const char* section, int flr, int service, bool shown)
{
    LoadPieces(strINI, section, flr, service, shown, true);
}

// Reads the numbered keys "static1", "static2" and so on, or "fon1" and so on for backgrounds,
// each naming the section of one piece. The first empty key ends the list, so numbers must have no
// gaps: with 1, 2 and 4 given, 4 is not read.
void UIInterior::LoadPieces(const char* strINI, const char* section, int flr, int service, bool shown,
                            bool backgrounds)
{
    if (!ASSERT(strINI != 0) || !ASSERT(strINI[ 0 ] != '\0') || !ASSERT(section != 0) ||
        !ASSERT(section[ 0 ] != '\0') || flr < 0 || flr >= INTERIOR_FLOOR_MAX)
        return;
    auto& list = backgrounds ? mBackgrounds[flr] : mStaticFurniture[flr];
    int safe = 0;
    for (; safe < INTERIOR_PIECE_KEYS_MAX; ++safe) {
        char key[32];
        std::snprintf(key, sizeof key, backgrounds ? "fon%d" : "static%d", safe + 1);
        const std::string name = std::string(iniGetString(strINI, section, key)).substr(0, 100);
        if (name.empty())
            break;
        cStaticFurniture* piece = takeStaticFurniture();
        piece->LoadINI(strINI, name.c_str());
        // Set for each piece taken, because Reset leaves both values as the last user had them.
        piece->mService = service;
        piece->mIsShown = shown;
        // Tested before the push, so a piece the list has no room for goes straight back to the
        // pool; the destructor returns only pieces that are in a list.
        if (list.Size() + 1 >= INTERIOR_LIST_CAPACITY) {
            list.PushBack(piece); // reports the full list
            releaseStaticFurniture(piece);
            continue;
        }
        list.PushBack(piece);
        cTileEngine* engine = mTileEngine[flr];
        // Tiles are marked only if the first and the far corner lie on the map: tile (2,3) with
        // size 2 by 2 needs (2,3) and (3,4). Backgrounds are left out, as their mTile is a pixel
        // offset. Hidden service pieces mark their tiles as well.
        if (!backgrounds && engine && !engine->IsEmpty() && engine->IsPosValid(piece->mTile) &&
            engine->IsPosValid(plus(piece->mTile, sPoint{piece->mSize.x - 1, piece->mSize.y - 1})))
            engine->SetArea(piece->mTile, piece->mSize, 1);
    }
    if (safe >= INTERIOR_PIECE_KEYS_MAX)
        ASSERT(safe < 100);
}

// Reads "region1", "region2" and so on up to the first empty key, under the same no-gaps rule as
// the pieces. The corners are kept in interior pixels, so scrolling does not touch them.
void UIInterior::LoadRegions(const char* strINI, const char* section, int flr, int service)
{
    if (!ASSERT(isServiceDBG( service )) || !ASSERT(flr < FLOOR_MAX) || !ASSERT(strINI != 0) ||
        !ASSERT(strINI[ 0 ] != '\0') || !ASSERT(section != 0) || !ASSERT(section[ 0 ] != '\0') || flr < 0)
        return;
    int safe = 0;
    for (; safe < INTERIOR_PIECE_KEYS_MAX; ++safe) {
        char key[32];
        std::snprintf(key, sizeof key, "region%d", safe + 1);
        const std::string name = iniGetString(strINI, section, key);
        if (name.empty())
            break;
        sServiceRegion region;
        readIniQuad(strINI, name.c_str(), region.mCorners);
        region.mService = service;
        mRegions[flr].PushBack(region);
    }
    if (safe >= 99)
        ASSERT(safe < 99);
}

void UIInterior::SetFloor(int flr)
{
    // A floor the building does not have is ignored and the current one stays.
    if (!ASSERT(flr < FLOOR_MAX) || flr < 0 || flr >= mFloorCount)
        return;
    mCurFloor = flr;
    // The order belongs to the floor on view, so it is made again on each change.
    SortFurniture(flr);
}

void UIInterior::ReadViewRect()
{
    mView = {iniGetInt(INTERIOR_PARAMS_INI, "main", "interface_popup_camera_x"),
             iniGetInt(INTERIOR_PARAMS_INI, "main", "interface_popup_camera_y"),
             iniGetInt(INTERIOR_PARAMS_INI, "main", "interface_popup_camera_xs"),
             iniGetInt(INTERIOR_PARAMS_INI, "main", "interface_popup_camera_ys")};
}

sPoint UIInterior::InteriorToScreen(const sPoint& p) const
{
    // With a view at x 100 and a scroll of 30, interior x 50 lands on screen x 120.
    // ScreenToInterior is the exact inverse, and the two must be changed together.
    return {p.x + mView.x - mScroll.x, p.y + mView.y - mScroll.y};
}

sPoint UIInterior::ScreenToInterior(const sPoint& p) const
{
    return {p.x - mView.x + mScroll.x, p.y - mView.y + mScroll.y};
}

sPoint UIInterior::TileToScreen(const sPoint& tile) const
{
    // A floor without a tile engine answers with the screen place of interior point 0,0, so
    // callers still get a usable position.
    if (!mTileEngine[mCurFloor])
        return InteriorToScreen(sPoint{});
    return InteriorToScreen(plus(Engine().TileToWorld(tile), Engine().mOrigin));
}

sPoint UIInterior::TileCenterToScreen(const sPoint& tile) const
{
    if (!mTileEngine[mCurFloor])
        return InteriorToScreen(sPoint{});
    return InteriorToScreen(plus(Engine().TileCenterToWorld(tile), Engine().mOrigin));
}

sPoint UIInterior::ScreenToTile(const sPoint& point) const
{
    // No tile engine gives (-1,-1), a tile outside the map.
    if (!mTileEngine[mCurFloor])
        return {-1, -1};
    return Engine().WorldToTile(ScreenToInterior(point));
}

sPoint UIInterior::SnapToTile(const sPoint& point) const
{
    // Going to the tile and back drops the offset inside the tile, so points within one tile give
    // the same result.
    return TileToScreen(ScreenToTile(point));
}

bool UIInterior::HitServiceRegion(const sPoint& point, int service) const
{
    if (!ASSERT(isServiceDBG( service )))
        return false;
    // Regions are stored in interior pixels, so the pointer is converted once instead of each
    // corner.
    const sPoint p = ScreenToInterior(point);
    const auto& regions = mRegions[mCurFloor];
    for (int i = 0; i < regions.Size(); ++i)
        if (regions[size_t(i)].mService == service && isPointInQuadInt(p, regions[size_t(i)].mCorners))
            return true;
    return false;
}

void UIInterior::DrawServiceRegions(int service) const
{
    const auto& regions = mRegions[mCurFloor];
    for (int i = 0; i < regions.Size(); ++i) {
        if (regions[size_t(i)].mService != service)
            continue;
        sPoint screen[4];
        for (int c = 0; c < 4; ++c)
            screen[c] = InteriorToScreen(regions[size_t(i)].mCorners[c]);
        drawQuadLines(screen);
    }
}

void UIInterior::DrawViewRect() const
{
    grRect(mView.x, mView.y, mView.x + mView.w, mView.y + mView.h, INTERIOR_VIEW_RECT_COLOR, false);
}

int UIInterior::Notify(UIWnd* sender)
{
    if (!sender)
        return 0;
    const bool left = sender->IsNamed("InteriorLeft");
    if (left || sender->IsNamed("InteriorRight")) {
        UIWnd* bar = FindChild("InteriorProgres");
        ASSERT(bar != 0);
        // One press moves the bar by 0.1 and the view by 10 pixels, so ten presses make 1.0 and
        // 100 pixels. The two steps are separate constants and must keep this ratio for bar and
        // view to agree.
        const float step = left ? -SCROLL_BAR_STEP : SCROLL_BAR_STEP;
        if (bar)
            bar->SetValue(bar->GetValue() + step);
        mScroll.x += left ? -SCROLL_STEP : SCROLL_STEP;
        return 1;
    }
    if (sender->IsNamed("Floor")) {
        // The click is swallowed while a piece is being dragged or is pending, so the parent does
        // not hear of it and the floor cannot change under that piece.
        if (mDraggedType != 0 || mIsPending)
            return 1;
        ResetStair();
    }
    // A floor click and any unknown sender go on to the parent.
    return mParent ? mParent->Notify(sender) : 0;
}

void UIInterior::ResetStair()
{
    // Puts the stair of the floor being left back to normal and hides its tip before the parent
    // handles the click.
    if (HasStair())
        mStairs[mCurFloor]->mState = UI_STATE_NORMAL;
    if (mTip)
        mTip->Hide();
}

int UIInterior::OnMouseMove(int buttons, int position)
{
    mPointer = {uiPointX(position), uiPointY(position)};
    if (HasStair()) {
        UIStair* stair = mStairs[mCurFloor];
        const bool on = stair->HitTest(mPointer.x, mPointer.y);
        if (!on) {
            stair->mState = UI_STATE_NORMAL;
            if (mTip)
                mTip->Hide();
        } else if (stair->mState == UI_STATE_ACTIVE && mTip && !mTip->IsShown()) {
            // The tip appears once the stair is active and only if it is not shown yet, so further
            // moves over the stair do not start it again. It is placed at the stair's middle.
            const char16_t* text = iniGetText(INTERIOR_TIP_INI, "TipName", "name");
            mTip->Show(stair->mX + stair->Width() / 2, stair->mY + stair->Height() / 2, text, 0, 0, SCREEN_W, SCREEN_H, 0,
                       0);
        }
    }
    return UIBaseMenu::OnMouseMove(buttons, position);
}

int UIInterior::OnKeyDown(int key, int position)
{
    if (IsDebugFlag(DF_interior_MoveInterior))
        LayoutKey(key, position);
    return UIBaseMenu::OnKeyDown(key, position);
}

// The developer layout tool; it writes the floor's own file only.
void UIInterior::LayoutKey(int key, int position)
{
    auto& backgrounds = mBackgrounds[mCurFloor];
    const sPoint pointer{uiPointX(position), uiPointY(position)};
    // The range test relies on the four arrow keys having consecutive codes. The index is checked
    // here because a letter can select a background that does not exist.
    if (key >= UI_KEY_LEFT && key <= KEY_DOWN) {
        if (mSelectedBackground < 0 || mSelectedBackground >= backgrounds.Size())
            return;
        cStaticFurniture* piece = backgrounds[size_t(mSelectedBackground)];
        piece->mTile.x += key == UI_KEY_LEFT ? -1 : (key == UI_KEY_RIGHT ? 1 : 0);
        piece->mTile.y += key == KEY_UP ? -1 : (key == KEY_DOWN ? 1 : 0);
    } else if (key == KEY_SPACE) {
        const char* ini = mBldINI[mCurFloor].c_str();
        iniBeginBatch();
        // Saves the tiles of both lists under the sections they were loaded from, using the "x"
        // and "y" keys that LoadINI reads.
        for (auto* list : {&backgrounds, &mStaticFurniture[mCurFloor]})
            for (int i = 0; i < list->Size(); ++i) {
                const cStaticFurniture* piece = (*list)[size_t(i)];
                iniWriteInt(ini, piece->mSection.c_str(), "x", piece->mTile.x);
                iniWriteInt(ini, piece->mSection.c_str(), "y", piece->mTile.y);
            }
        iniEndBatch();
    } else if (key >= KEY_A && key <= KEY_Z) {
        // A selects background 0, C background 2.
        mSelectedBackground = key - KEY_A;
    } else if (key == UI_KEY_LBUTTON && IsDebugFlag(DF_interior_CopyWorldCoord)) {
        const sPoint p = ScreenToInterior(pointer);
        clipboardPutPoint(p.x, p.y);
    } else if (key == KEY_SHIFT && IsDebugFlag(DF_interior_CopyFurniutreCoord)) {
        const sPoint tile = ScreenToTile(pointer);
        // Stays 0,0 when no movable piece has its first tile under the pointer, and that is then
        // copied.
        sPoint at{};
        const auto& movable = mMovable[mCurFloor];
        for (int i = 0; i < movable.Size(); ++i)
            if (movable[size_t(i)]->mTile == tile)
                at = TileToScreen(tile);
        clipboardPutPoint(at.x, at.y);
    }
}

bool UIInterior::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    // Events of other classes are ignored. The result is false in each case, so the event stays
    // available to other observers.
    auto* e = dynamic_cast<cInterfaceEvent*>(event);
    if (!e)
        return false;
    if (e->mKind == INTERIOR_FLOOR_EVENT_RESORT)
        ResortFurniture();
    else if (e->mKind == INTERIOR_FLOOR_EVENT_DRAG)
        SetDragged(int(e->mPayload[1]), e->mPayload[0] != 0);
    return false;
}

int UIInterior::Update(int ms)
{
    // Read on each update, so the conversions between interior and screen follow a changed view
    // rectangle without a rebuild.
    ReadViewRect();
    UpdateRotateButtons();
    if (mTip)
        mTip->Update(ms);
    return UIBaseMenu::Update(ms);
}

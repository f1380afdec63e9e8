#pragma once
// The player's moves in the building pop-up of a running level, through the pop-up's own events
// and the level window's input: wait for the fly-in, pick a panel item as the service panel
// reports it, move over a service region or a free tile, release, lift and drop a piece, "Rent",
// "Exit", "Floor", and the whole rent of a house from its key sign.

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "buildings/building.h"
#include "buildings/furniture.h"
#include "buildings/interior.h"
#include "buildings/interiorwidgets.h"
#include "engine/ui/uiwnd.h"
#include "framework/events.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "gui/hud/heartsbar.h"
#include "gui/hud/servicepanel.h"
#include "level/buildingpopup.h"
#include "level/game.h"
#include "shell/gamecursor.h"
#include "tables/furnituremanager.h"

class cPopUpMoves {
public:
    // step(n): n updates of the level as the test runs them.
    cPopUpMoves(cGame* game, std::function<void(int)> step) : mGame(game), mStep(std::move(step)) {}

    UIBuildingPopUp& PopUp() const { return *mGame->mBuildingPopUp; }
    UIInterior* Interior() const { return PopUp().GetInterior(); }
    UIServicePanel* Panel() const { return PopUp().GetServicePanel(); }
    bool IsOpen() const { return PopUp().mIsOpen; }

    // Updates until the fly-in has ended; false when it did not within the limit.
    bool WaitFlyIn(int limit = 60)
    {
        for (int n = 0; n < limit && !IsOpen(); ++n)
            mStep(1);
        return IsOpen();
    }

    // The panel's button of the item; null when the panel does not list it.
    UIServiceButton* Button(int service, int furniture) const
    {
        return Panel() ? Panel()->FindButton(service, furniture) : nullptr;
    }
    // The panel reports a click on the item's button (interface event 0), as its own click does.
    bool Pick(int service, int furniture)
    {
        UIServiceButton* button = Button(service, furniture);
        if (!button)
            return false;
        Panel()->mPicked = button;
        Panel()->mItemPicked = 1;
        cInterfaceEvent event(IE_POPUP_PICK_ITEM);
        event.mPayload[IE_WORD_SERVICE] = service;
        event.mPayload[IE_WORD_FURNITURE] = furniture;
        event.mPayload[IE_WORD_X] = button->mX;
        event.mPayload[IE_WORD_Y] = button->mY;
        Panel()->ISubject::Notify(&event);
        return PopUp().mDragService == service && PopUp().mDragFurniture == furniture;
    }
    void MoveTo(const sPoint& p)
    {
        SetGameCursorPos(uiPackPoint(p.x, p.y));
        mGame->OnMouseMove(0, uiPackPoint(p.x, p.y));
    }
    void Press(const sPoint& p, int key = UI_KEY_LBUTTON) { mGame->OnKeyDown(key, uiPackPoint(p.x, p.y)); }
    void Release(const sPoint& p, int key = UI_KEY_LBUTTON) { mGame->OnKeyUp(key, uiPackPoint(p.x, p.y)); }

    // A screen point inside the first region of the service on the current floor.
    std::optional<sPoint> RegionPoint(int service) const
    {
        const UIInterior* in = Interior();
        if (!in)
            return std::nullopt;
        const auto& regions = in->mRegions[in->mCurFloor];
        for (int i = 0; i < regions.Size(); ++i) {
            const sServiceRegion& r = regions[size_t(i)];
            if (r.mService != service)
                continue;
            sPoint c{};
            for (const sPoint& k : r.mCorners)
                c = {c.x + k.x / 4, c.y + k.y / 4};
            const sPoint p = in->InteriorToScreen(c);
            if (in->HitServiceRegion(p, service))
                return p;
        }
        return std::nullopt;
    }
    // The centre of a tile where a new piece of the type fits, the best zone first.
    std::optional<sPoint> FreePoint(int furniture) const
    {
        const UIInterior* in = Interior();
        if (!in || !in->mTileEngine[in->mCurFloor])
            return std::nullopt;
        const cTileEngine& engine = *in->mTileEngine[in->mCurFloor];
        std::optional<sPoint> best;
        int bestZone = -1;
        for (int y = 0; y < engine.mSize.y; ++y)
            for (int x = 0; x < engine.mSize.x; ++x) {
                const sPoint p = in->TileCenterToScreen({x, y});
                if (in->ScreenToTile(p) != sPoint{x, y} || !in->IsFreeForNewFurniture(furniture, p))
                    continue;
                const int zone = in->GetZoneAtPoint(p, getFurnitureZone(furniture));
                if (zone > bestZone) {
                    bestZone = zone;
                    best = p;
                }
            }
        return best;
    }

    // Picks the item, moves over the point and releases there. True when it was placed (the
    // drag ended and the stock gave one).
    bool PlaceAt(int service, int furniture, const sPoint& p)
    {
        const int before = Stock(service, furniture);
        if (!Pick(service, furniture))
            return false;
        MoveTo(p);
        Release(p);
        if (PopUp().mDragService || PopUp().mDragFurniture)
            Cancel();
        return Stock(service, furniture) == before - 1;
    }
    // Places the item where it fits on the current floor.
    bool Place(int service, int furniture)
    {
        const std::optional<sPoint> p = service ? RegionPoint(service) : FreePoint(furniture);
        return p && PlaceAt(service, furniture, *p);
    }
    // The right button ends a drag.
    void Cancel()
    {
        Press(PopUp().mPointer, 2);
        Release(PopUp().mPointer, 2);
    }
    // The piece is lifted at its tile and dropped at the point (or back, when it does not fit).
    void LiftAndDrop(cDynamicFurniture* piece, const sPoint& to)
    {
        const sPoint from = Interior()->TileCenterToScreen(piece->mTile);
        PopUp().LiftFurniture(piece);
        MoveTo(from);
        MoveTo(to);
        Release(to);
    }

    // The children's commands, as the children report them.
    void Command(UIWnd* parent, const char* name)
    {
        UIWnd* child = nullptr;
        for (UIWnd* c : parent->mChildren)
            if (c->IsNamed(name))
                child = c;
        UIWnd stand;
        stand.SetName(name);
        parent->Notify(child ? child : &stand);
    }
    void Exit() { Command(&PopUp(), "Exit"); }
    void Rent()
    {
        if (UIHeartsBar* bar = PopUp().GetHeartsBar())
            Command(bar, "Rent");
    }
    void Floor()
    {
        UIWnd stand;
        stand.SetName("Floor");
        PopUp().Notify(&stand);
    }
    bool CanRent() const
    {
        UIHeartsBar* bar = PopUp().GetHeartsBar();
        UIWnd* rent = bar ? bar->FindChild("Rent") : nullptr;
        return rent && rent->mState != UI_STATE_IGNORE;
    }

    // The house's key sign clicked, as the map reports it.
    void ClickKeySign(cBuilding* building)
    {
        cMapEvent event(MAP_EVENT_BUILDING_BUTTON);
        event.mBuilding = building;
        event.mArg = 1;
        building->Notify(&event);
    }

    // Opens the pop-up at the key sign, places stock items until the hearts bar reaches the Rent
    // threshold and rents; a house the stock cannot bring there is left with Exit. True when
    // rented.
    bool RentThroughPopUp(cBuilding* building)
    {
        ClickKeySign(building);
        if (!WaitFlyIn())
            return false;
        std::set<std::pair<int, int>> tried;
        while (PopUp().FillRatio() < HEARTS_BAR_RENT_FILL) {
            const std::optional<std::pair<int, int>> item = NextItem(tried);
            if (!item)
                break;
            bool placed = Place(item->first, item->second);
            // A full floor: the other one may have room.
            if (!placed && Interior() && Interior()->mFloorCount > 1) {
                Floor();
                placed = Place(item->first, item->second);
            }
            if (!placed)
                tried.insert(*item);
            if (!Interior())
                break;
        }
        if (PopUp().FillRatio() >= HEARTS_BAR_RENT_FILL && CanRent()) {
            Rent();
            mStep(1);
            return !IsOpen();
        }
        Exit();
        mStep(1);
        return false;
    }

    static int Stock(int service, int furniture);

private:
    // The usable button worth the most rent that has not failed yet.
    std::optional<std::pair<int, int>> NextItem(const std::set<std::pair<int, int>>& tried) const
    {
        if (!Panel())
            return std::nullopt;
        std::optional<std::pair<int, int>> best;
        int bestHearts = 0;
        for (const UIServiceButton* b : Panel()->mRegion.mButtons) {
            if (!b || b->mCount <= 0 || b->mLocked || tried.count({b->mService, b->mFurniture}))
                continue;
            if (b->mHearts > bestHearts) {
                bestHearts = b->mHearts;
                best = std::pair{b->mService, b->mFurniture};
            }
        }
        return best;
    }

    cGame* mGame;
    std::function<void(int)> mStep;
};

#include "player/playerprofile.h"

inline int cPopUpMoves::Stock(int service, int furniture)
{
    const cPlayerServices& s = gb_CurPlayerProfile.GetPlayerServices();
    return service ? s.GetService(service) : s.GetFurniture(furniture);
}

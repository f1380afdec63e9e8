#pragma once
// The HUD of a level: the bottom panels, the money counter, the time bar and the goal tabs. It is
// the level window's first child and the owner the map's overlays ask about the pointer.
// This one has no items yet: it takes no input, covers no point and its time bar never asks for
// attention.

#include "engine/core/vec2.h"
#include "framework/observer.h"
#include "gui/widgets/basemenu.h"
#include "map/maphudowner.h"

class cMapTargets;
class cPlayer;
class cTutorial;

class cInterface : public UIBaseMenu, public IObserver, public ISubject, public IMapHudOwner {
public:
    cInterface();
    ~cInterface() override = default;

    void SetPlayer(cPlayer* player);
    void SetTutorial(cTutorial* tutorial) { mTutorial = tutorial; }
    void SetMiniMapImage(const char* file);
    void SetMiniMapView(float a, float b);
    void SetGiftCost(int cost) { mGiftCost = cost; }
    void CreateGoalInterface(cMapTargets* targets, int level, int mission);
    // The panels' buttons of the types a mission makes newly available.
    void SelectHouseButton(int type) { mSelectedHouse = type; }
    void SelectSpecialButton(int type) { mSelectedSpecial = type; }

    // Fraction of the level time used, blink, pulse; true when the bar asks for "time_up".
    virtual bool UpdateTimeBar(float fraction, bool attention, bool shine, int dt);
    void UpdateMiniMapCursor(const sPoint& point);
    bool IsOverMiniMap(const sPoint& point) const;
    bool IsOverHud(const sPoint& point) const override;
    bool IsOverHudButtons(const sPoint& point) const;

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;

    // Never consumes.
    bool OnEvent(cEvent* event) override;

    cPlayer* GetPlayer() const { return mPlayer; }
    cTutorial* GetTutorial() const { return mTutorial; }
    cMapTargets* GetTargets() const { return mTargets; }
    int GetGiftCost() const { return mGiftCost; }
    int GetSelectedHouse() const { return mSelectedHouse; }
    int GetSelectedSpecial() const { return mSelectedSpecial; }
    float GetTimeFraction() const { return mTimeFraction; }

private:
    cPlayer* mPlayer = nullptr;
    cTutorial* mTutorial = nullptr;
    cMapTargets* mTargets = nullptr;
    int mGiftCost = 0;
    int mSelectedHouse = 0;
    int mSelectedSpecial = 0;
    float mTimeFraction = 1.0f;
};

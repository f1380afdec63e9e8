#pragma once
// The building pop-up: a building's rent offer, services and interior. It flies in over the map,
// and while it is open or flying in the map stands still. This one stays closed and keeps what
// it is given.

#include "framework/observer.h"
#include "gui/widgets/basemenu.h"

class cBuilding;
class cClient;
class cPlayer;
class cTutorial;

class UIBuildingPopUp : public UIBaseMenu, public IObserver, public ISubject {
public:
    enum eFlyState : int { FLY_NONE = 0, FLY_IN = 2 };

    explicit UIBuildingPopUp(cPlayer* player);

    void SetTutorial(cTutorial* tutorial) { mTutorial = tutorial; }
    void Prepare() {}
    void Open(cBuilding* building) { mBuilding = building; }
    void SetClient(cClient* client) { mClient = client; }

    int OnKeyDown(int, int) override { return 0; }
    int OnKeyUp(int, int) override { return 0; }
    int OnMouseMove(int, int) override { return 0; }
    int Update(int) override { return 0; }
    int Draw() override { return 0; }

    // Never consumes.
    bool OnEvent(cEvent* event) override;

    cPlayer* GetPlayer() const { return mPlayer; }
    cTutorial* GetTutorial() const { return mTutorial; }
    cBuilding* GetBuilding() const { return mBuilding; }
    cClient* GetClient() const { return mClient; }

    bool mIsOpen = false;
    int mFlyState = FLY_NONE;
    int mMode = 0;
    int mItemsCount = 0;

private:
    cPlayer* mPlayer;
    cTutorial* mTutorial = nullptr;
    cBuilding* mBuilding = nullptr;
    cClient* mClient = nullptr;
};

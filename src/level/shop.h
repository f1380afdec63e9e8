#pragma once
// The shop: services and furniture bought for a building type. While it is open the map stands
// still. This one stays closed and keeps what it is given.

#include "framework/observer.h"
#include "gui/widgets/basemenu.h"

class cBuilding;
class cClient;
class cTutorial;

class UIShop : public UIBaseMenu, public ISubject, public IObserver {
public:
    UIShop();

    void SetTutorial(cTutorial* tutorial) { mTutorial = tutorial; }
    void Open(cBuilding* building) { mBuilding = building; }
    void SetClient(cClient* client) { mClient = client; }

    int OnKeyDown(int, int) override { return 0; }
    int OnKeyUp(int, int) override { return 0; }
    int OnMouseMove(int, int) override { return 0; }
    int Update(int) override { return 0; }
    int Draw() override { return 0; }

    // Never consumes.
    bool OnEvent(cEvent* event) override;

    cTutorial* GetTutorial() const { return mTutorial; }
    cBuilding* GetBuilding() const { return mBuilding; }
    cClient* GetClient() const { return mClient; }

    bool mIsOpen = false;

private:
    cTutorial* mTutorial = nullptr;
    cBuilding* mBuilding = nullptr;
    cClient* mClient = nullptr;
};

#pragma once
// The finished empty buildings that wait for a client. Each listed building has a timer; when it
// fires, the building shows its key sign (a client may now be sent to it) with "key_appear".

#include "framework/timer.h"

class cBuilding;
class cMap;

constexpr int ORDERS_MAX = 30;
constexpr const char* ORDER_KEY_SOUND = "key_appear";

struct sOrderSlot {
    cTimer mTimer;
    cBuilding* mBuilding = nullptr; // null: the slot is free
    bool mIsKeyShown = false;
};

class cOrdersList {
public:
    // The map places the key sounds; the period is the default wait before a key shows.
    void InitOrders(const cMap* map, int startPeriod);
    // Lists the building with its own period (0: the default). A building already listed keeps
    // its one slot, so one removal always takes it off the list.
    void AddOrder(cBuilding* building, int period = 0);
    void UpdateOrderKeys(int dt);
    // The building's key hides and comes back after twice the default period.
    void ResetOrderTimer(cBuilding* building);
    // Frees the building's slot and hides its key (rent, demolition, loss of supply).
    void RemoveOrder(cBuilding* building);

    bool IsListed(const cBuilding* building) const;
    int GetCount() const;
    const sOrderSlot& GetSlot(int index) const { return mSlots[index]; }
    int GetDefaultPeriod() const { return mDefaultPeriod; }

    bool mIsPaused = false; // set at the level's end: no key changes after it

private:
    void ShowKey(sOrderSlot& slot, bool show);

    const cMap* mMap = nullptr;
    sOrderSlot mSlots[ORDERS_MAX];
    int mDefaultPeriod = 0;
};

// data/balance.ini [order] startPeriod.
int orderStartPeriod();

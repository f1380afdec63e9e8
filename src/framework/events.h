#pragma once
// The event records of the bus. Each class numbers its own kinds in mKind; a field a kind does not
// fill keeps its default.

#include <cstdint>

#include "framework/observer.h"

class cBuilding;
class cCar;
class cClient;
class cMarketPlayer;

// From the HUD, its panels, the building selector, the building pop-up and the game window.
class cInterfaceEvent : public cEvent {
public:
    static constexpr int PAYLOAD_SIZE = 7;

    explicit cInterfaceEvent(int kind) : mKind(kind) {}

    int mKind;
    int mParam = 2;
    // Word-sized so that a building pointer fits as well as a value.
    intptr_t mPayload[PAYLOAD_SIZE] = {};
};

// From clients, the clients set and the tutorial.
class cClientEvent : public cEvent {
public:
    explicit cClientEvent(int kind) : mKind(kind) {}

    int mKind;
    cClient* mClient = nullptr;
    cBuilding* mBuilding = nullptr;
    int mBuildingType = 0;
    int mParam = 2;
    int mClientValue = 0;
};

// Provider slots are 0..4; 5 means the event names no provider.
constexpr int MAP_EVENT_NO_PROVIDER = 5;

// From the map, cars, buildings, providers and the game window; kinds in mapevents.h.
class cMapEvent : public cEvent {
public:
    explicit cMapEvent(int kind) : mKind(kind) {}

    int mKind;
    cBuilding* mBuilding = nullptr; // a building's own events carry the building itself
    int mBuildingType = 0;
    int mService = 0;
    int mAction = 0; // the work action
    int mProvider = MAP_EVENT_NO_PROVIDER;
    cCar* mCar = nullptr;
    int mValue = 0; // a price
    int mArg = 0;   // the value: a work time, the player-build flag, shown (1) or hidden (0)
};

// From the market player and the game window; filled field by field where it is raised.
class cMarketPlayerEvent : public cEvent {
public:
    static constexpr int VALUES_SIZE = 4;

    int mKind = 0;
    int mValue = 0;
    cBuilding* mBuilding = nullptr;
    cMarketPlayer* mPlayer = nullptr;
    // Kinds 0 and 2: the four resource values; the third is power, the fourth water.
    int mValues[VALUES_SIZE] = {};
    int mChange = 0;
    int mIncrease = 0;
};

enum {
    MARKET_EVENT_STATE = 0,     // money and the four resource values
    MARKET_EVENT_MONEY = 1,
    MARKET_EVENT_RESOURCES = 2, // with mChange and mIncrease
    MARKET_EVENT_BUILDING = 3,  // a building bought
    MARKET_EVENT_PAYMENT = 6,   // the game window: a building's client pays
};

// Asks for a visual effect, or tells that a timed graphic ended; filled field by field.
class cFxEvent : public cEvent {
public:
    int mKind = 0;
    int mX = 0;
    int mY = 0;
    void* mObject = nullptr;
};

enum {
    FX_EVENT_SMOKE = 0,      // a smoke puff at (mX, mY)
    FX_EVENT_PUDDLE = 1,     // a new rain puddle
    FX_EVENT_MONEY_FULL = 2, // mObject: the building whose money fill-up graphic ended
};

// From the map's camera and the HUD's minimap: the camera's corner relative to the map size.
class cCameraEvent : public cEvent {
public:
    explicit cCameraEvent(int kind) : mKind(kind) {}

    int mKind;
    float mRelX = 0.0f;
    float mRelY = 0.0f;
};

enum {
    CAMERA_EVENT_MOVED = 0,      // from the minimap: a request to move there
    CAMERA_EVENT_SCROLL_END = 2, // mRelX, mRelY stay 0
};

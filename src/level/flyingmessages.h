#pragma once
// The texts that rise from buildings (a build has started, money is short ...) and the coins that
// fly to the money counter: the numbered catalogue, how an entry's two lines are composed, where a
// text starts and which way it flies, and the coin's curve.

#include "engine/core/vec2.h"

class cBuilding;
class cIniCache;
class cMap;
struct sView;

constexpr int FLYING_MESSAGES_MAX = 33;
constexpr int FLYING_LINE_MAX = 100; // units of a line with its terminator
constexpr int FLYING_OBSTACLE_KEY = 20; // the queue key of messages about road obstacles
constexpr int FLYING_EDGE_MARGIN = 10;  // a text pushed back on screen keeps this far from the edge
constexpr int FLYING_SCREEN_WIDTH = 1024;
constexpr int COIN_RISE = 300;          // the coin's curve climbs this far above its start ...
constexpr int COIN_TOP_MIN = 50;        // ... but its control point stays at or below this y
constexpr const char* COIN_ANIMATION = "Fx_Coin";

// How line 2 of an entry is made.
enum eFlyingKind : int {
    FLYING_KIND_NAME_VALUE = 0,  // the second text formatted with (resource name, value)
    FLYING_KIND_ONE_LINE = 1,    // no line 2
    FLYING_KIND_VALUE = 2,       // the second text formatted with (value)
    FLYING_KIND_NAME_VALUE2 = 3, // as kind 0
    FLYING_KIND_TEXT = 4,        // the second text as it stands
};

// Catalogue numbers the level's handlers use.
enum eFlyingMessage : int {
    FLYING_RESOURCE_BUILD = 0,
    FLYING_START_BUILD = 1,
    FLYING_FIN_BUILD = 2,
    FLYING_CLIENT_ARRIVED = 3,
    FLYING_CLIENT_LEAVE = 4,
    FLYING_START_UPGRADE = 5,
    FLYING_RENT = 6,
    FLYING_START_RESOURCE_BUILDING_UPGRADE = 7,
    FLYING_FIN_RESOURCE_BUILDING_UPGRADE = 8,
    FLYING_CLEAN = 9,
    FLYING_REPAIR = 10,
    FLYING_BOUGHT = 11,
    FLYING_LOW_MONEY = 12,
    FLYING_LOW_ENERGY = 13,
    FLYING_LOW_WATER = 14,
    FLYING_LOW_CARS = 15,
    FLYING_UPGRADE_NOT_AVAIL = 16,
    FLYING_CANT_DEMOLISH = 30,
    FLYING_GIFT = 31,
};

struct sFlyingEntry {
    const char* mFirst;
    const char* mSecond; // null for one-line entries
    int mKind;
};

// The catalogue, numbers 0..32.
extern const sFlyingEntry kFlyingMessages[FLYING_MESSAGES_MAX];

// The translation keys of the resource names: power 0, water 1.
const char* flyingResourceKey(int resource);

struct sFlyingLines {
    char16_t mLine1[FLYING_LINE_MAX] = {};
    char16_t mLine2[FLYING_LINE_MAX] = {};
    int mCount = 0; // 1 or 2; 0 for a number outside the catalogue
};

// The lines of catalogue entry `number` with the resource (kinds 0 and 3) and the value.
sFlyingLines composeFlyingMessage(cIniCache& cache, int number, int resource, int value);
sFlyingLines composeFlyingMessage(int number, int resource, int value);

// Where a text starts and the unit direction it flies in.
struct sFlyingPlace {
    sVec2 mStart;
    sVec2 mDirection{0.0f, -1.0f};
};

// Without atPosition the text rises from the point as given. With it, a point strictly inside the
// view rises from there, moved so that a text of the half width stays on screen; a point outside
// flies in from the view's border towards the screen centre.
sFlyingPlace placeFlyingText(const sView& view, const sPoint& point, int halfWidth, bool atPosition);
// Half the wider of the two lines in the small menu font.
int flyingHalfWidth(const sFlyingLines& lines);

// The refusal texts of the failed conditions, in the order money, energy, water, cars, upgrade;
// returns how many were written to out.
int refusalMessages(bool moneyOk, bool energyOk, bool waterOk, bool carsOk, bool upgradeAvailable,
                    int out[5]);

// The coin's quadratic curve: the control point halfway across, COIN_RISE above the start but
// not above y COIN_TOP_MIN.
struct sCoinPath {
    sPoint mStart;
    sPoint mControl;
    sPoint mEnd;
};
sCoinPath coinPath(const sPoint& start, const sPoint& end);

// Composes entry `number`, places it and queues it under the building, or under a small key (the
// road obstacles' FLYING_OBSTACLE_KEY). With atPosition the text stays with the map.
void ShowFlyingMessage(cMap& map, int resource, int value, const sPoint& position, cBuilding* building,
                       int number, bool atPosition, int style);
void ShowFlyingMessage(cMap& map, int resource, int value, const sPoint& position, int key, int number,
                       bool atPosition, int style);
// One text per failed condition, in the order of refusalMessages, all under the building.
void ShowRefusals(cMap& map, cBuilding* building, bool moneyOk, bool energyOk, bool waterOk, bool carsOk,
                  bool upgradeAvailable, const sPoint& position, bool atPosition, int style);
// A coin of "Fx_Coin" from the screen point to the money counter's point, over the HUD.
void FlyCoin(cMap& map, const sPoint& start, const sPoint& end);

// The flying messages: catalogue, composition and placement.

#include "level/flyingmessages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/gfx/font.h"
#include "framework/animationmanager.h"
#include "framework/geometry.h"
#include "level/flyingformat.h"
#include "map/camera.h"
#include "map/fx_effects.h"
#include "map/map.h"
#include "shell/gamefonts.h"

// Indexed directly by message number, so the order of rows must match the FLYING_ constants. The
// kind decides how the second text is filled in; one-line rows have no second key and must keep
// the one-line kind, or a null key would be looked up.
const sFlyingEntry kFlyingMessages[FLYING_MESSAGES_MAX] = {
    {"#FLYING_RESOURCE_BUILD1", "#FLYING_RESOURCE_BUILD2", FLYING_KIND_NAME_VALUE},
    {"#FLYING_START_BUILD1", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_FIN_BUILD", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_CLIENT_ARRIVED", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_CLIENT_LEAVE", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_START_UPGRADE1", "#FLYING_START_UPGRADE2", FLYING_KIND_VALUE},
    {"#FLYING_RENT1", "#FLYING_RENT2", FLYING_KIND_VALUE},
    {"#FLYING_START_RESOURCE_BUILDING_UPGRADE1", "#FLYING_START_RESOURCE_BUILDING_UPGRADE2", FLYING_KIND_VALUE},
    {"#FLYING_FIN_RESOURCE_BUILDING_UPGRADE1", "#FLYING_FIN_RESOURCE_BUILDING_UPGRADE2", FLYING_KIND_NAME_VALUE2},
    {"#FLYING_CLEAN", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_REPAIR", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_BOUGHT", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_LOW_MONEY", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_LOW_ENERGY", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_LOW_WATER", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_LOW_CARS", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_UPGRADE_NOT_AVAIL", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_FIN_GARAGE_UPGRADE1", "#FLYING_FIN_GARAGE_UPGRADE2", FLYING_KIND_TEXT},
    {"#FLYING_GARAGE_BUILD1", "#FLYING_GARAGE_BUILD2", FLYING_KIND_TEXT},
    {"#FLYING_SHOP_BUILD", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_FIN_BANK_UPGRADE1", "#FLYING_FIN_BANK_UPGRADE2", FLYING_KIND_TEXT},
    {"#FLYING_BANK_BUILD1", "#FLYING_BANK_BUILD2", FLYING_KIND_TEXT},
    {"#FLYING_WAREHOUSE_BUILD1", "#FLYING_WAREHOUSE_BUILD2", FLYING_KIND_TEXT},
    {"#FLYING_WAREHOUSE_UPGRADE1", "#FLYING_WAREHOUSE_UPGRADE2", FLYING_KIND_TEXT},
    {"#FLYING_RESTRAUNT_BUILD1", "#FLYING_RESTRAUNT_BUILD2", FLYING_KIND_VALUE},
    {"#FLYING_RESTRAUNT_UPGRADE1", "#FLYING_RESTRAUNT_UPGRADE2", FLYING_KIND_VALUE},
    {"#FLYING_REPAIR_STATION_BUILD1", "#FLYING_REPAIR_STATION_BUILD2", FLYING_KIND_TEXT},
    {"#FLYING_FIN_REPAIR_STATION_UPGRADE1", "#FLYING_FIN_REPAIR_STATION_UPGRADE2", FLYING_KIND_TEXT},
    {"#FLYING_MAJORITY_BUILD1", "#FLYING_MAJORITY_BUILD2", FLYING_KIND_TEXT},
    {"#FLYING_FIN_MAJORITY_UPGRADE1", "#FLYING_FIN_MAJORITY_UPGRADE2", FLYING_KIND_TEXT},
    {"#FLYING_CANT_DEMOLISH", nullptr, FLYING_KIND_ONE_LINE},
    {"#FLYING_GIFT1", "#FLYING_GIFT2", FLYING_KIND_VALUE},
    {"#FLYING_LAST_ONE_BUILD", nullptr, FLYING_KIND_ONE_LINE},
};

// Only resource 1 is water; any other number gives the energy name.
const char* flyingResourceKey(int resource)
{
    return resource == 1 ? "#FLYING_WATER" : "#FLYING_ENERGY";
}

sFlyingLines composeFlyingMessage(int number, int resource, int value)
{
    return composeFlyingMessage(iniCache(), number, resource, value);
}

// Fills one or two lines from the catalogue row. A number out of range returns the untouched
// lines, whose count of 0 makes showFlying drop the message.
sFlyingLines composeFlyingMessage(cIniCache& cache, int number, int resource, int value)
{
    sFlyingLines lines;
    if (!CHECK_TEXT(0 <= number && number < FLYING_MESSAGES_MAX, "number < FLYING_MESSAGES_MAX"))
        return lines;
    const sFlyingEntry& e = kFlyingMessages[number];
    u16cpy(lines.mLine1, translationGet(cache, e.mFirst));
    lines.mCount = e.mKind == FLYING_KIND_ONE_LINE ? 1 : 2;
    // Leaves before the second key is used, which is null for these rows.
    if (lines.mCount == 1)
        return lines;
    // The translation is read again for the name: the cache hands out a ring of buffers.
    char16_t second[FLYING_LINE_MAX];
    u16cpy(second, translationGet(cache, e.mSecond));
    // Copied without formatting, so a percent sign in such a text stays as written.
    if (e.mKind == FLYING_KIND_TEXT) {
        u16cpy(lines.mLine2, second);
    } else if (e.mKind == FLYING_KIND_VALUE) {
        // A text such as "+%d" with a value of 50 becomes "+50".
        const sFormatArg args[] = {formatNumber(value)};
        formatUtf16(lines.mLine2, FLYING_LINE_MAX, second, args, 1);
    } else {
        char16_t name[FLYING_LINE_MAX];
        u16cpy(name, translationGet(cache, flyingResourceKey(resource)));
        // Both name kinds end here. Arguments are taken by position, not by specifier, so the name
        // is always printed first, even if a translation puts %d before %s.
        const sFormatArg args[] = {formatText(name), formatNumber(value)};
        formatUtf16(lines.mLine2, FLYING_LINE_MAX, second, args, 2);
    }
    return lines;
}

// Half of the wider line: widths of 120 and 80 give 60. Placement uses it to keep a text centred
// on its point inside the screen.
int flyingHalfWidth(const sFlyingLines& lines)
{
    const int w1 = grTextWidthW(gb_MenuSmallFont, lines.mLine1, 0x0FFFFFFF);
    const int w2 = grTextWidthW(gb_MenuSmallFont, lines.mLine2, 0x0FFFFFFF);
    return std::max(w1, w2) / 2;
}

namespace {

// Points exactly on the border count as outside, so they take the path that gives the text a
// direction.
bool isStrictlyInView(const sView& v, const sPoint& p)
{
    return v.mX < p.x && p.x < v.mX + v.mW && v.mY < p.y && p.y < v.mY + v.mH;
}

// Where the segment from the point to the target first meets the view's border; the point
// itself when it never does (a view that leaves the target outside).
sVec2 borderCrossing(const sView& v, const sVec2& from, const sVec2& to)
{
    const float x0 = float(v.mX), y0 = float(v.mY);
    const float x1 = float(v.mX + v.mW), y1 = float(v.mY + v.mH);
    // Corners in order around the view; the modulo below joins the last to the first. From a point
    // outside to a target inside, the segment crosses the border once, so the order of the edges
    // does not matter.
    const sVec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        sVec2 at;
        if (intersectSegments(from, to, corners[i], corners[(i + 1) % 4], at))
            return at;
    }
    return from;
}

} // namespace

// Chooses where a text starts and which way it drifts. Without atPosition the point is used as it
// is. Otherwise a visible point is only pushed sideways to fit, and one out of view is moved to
// the border, with a direction towards the middle of the screen.
sFlyingPlace placeFlyingText(const sView& view, const sPoint& point, int halfWidth, bool atPosition)
{
    sFlyingPlace place;
    place.mStart = {float(point.x), float(point.y)};
    if (!atPosition)
        return place;
    if (isStrictlyInView(view, point)) {
        int x = point.x;
        // At x = 30 with a half width of 60 the left end would be at -30, so the centre moves to
        // the margin plus 60. The right side mirrors this, and a text too wide for both follows
        // the left rule.
        if (x - halfWidth < 0)
            x = FLYING_EDGE_MARGIN + halfWidth;
        else if (x + halfWidth > FLYING_SCREEN_WIDTH)
            x = FLYING_SCREEN_WIDTH - FLYING_EDGE_MARGIN - halfWidth;
        place.mStart.x = float(x);
        return place;
    }
    const sVec2 centre{FLYING_SCREEN_WIDTH / 2.0f, 384.0f};
    const sVec2 d{centre.x - place.mStart.x, centre.y - place.mStart.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // An offset of (300, 400) has length 500 and gives (0.6, 0.8). A point exactly at the centre
    // keeps the default direction, which avoids dividing by zero.
    if (length > 0.0f)
        place.mDirection = {d.x / length, d.y / length};
    place.mStart = borderCrossing(view, place.mStart, centre);
    return place;
}

// Writes the message number of every failed condition, in the fixed order of the table below, and
// returns how many. If only energy and cars fail, out gets those two numbers and the result is 2.
// The caller's array must hold five.
int refusalMessages(bool moneyOk, bool energyOk, bool waterOk, bool carsOk, bool upgradeAvailable,
                    int out[5])
{
    const struct {
        bool mOk;
        int mNumber;
    } checks[] = {{moneyOk, FLYING_LOW_MONEY},
                  {energyOk, FLYING_LOW_ENERGY},
                  {waterOk, FLYING_LOW_WATER},
                  {carsOk, FLYING_LOW_CARS},
                  {upgradeAvailable, FLYING_UPGRADE_NOT_AVAIL}};
    int n = 0;
    for (const auto& c : checks)
        if (!c.mOk)
            out[n++] = c.mNumber;
    return n;
}

sCoinPath coinPath(const sPoint& start, const sPoint& end)
{
    // The control point lies halfway across and COIN_RISE above the start, but never higher than
    // COIN_TOP_MIN, so a coin starting near the top does not aim off the screen.
    const sPoint control{start.x + (end.x - start.x) / 2, std::max(start.y - COIN_RISE, COIN_TOP_MIN)};
    return {start, control, end};
}

namespace {

constexpr int COIN_LAYER = 1; // over the HUD, whose counter it flies to

// The effect of the lines at their start; a text that stays with the map keeps world pixels.
cFx* makeFlyingText(const cMap& map, const sFlyingLines& lines, const sPoint& position, bool atPosition, int style)
{
    const sView& view = map.GetView();
    const sFlyingPlace place = placeFlyingText(view, position, flyingHalfWidth(lines), atPosition);
    // Nothing here deletes the effect; showFlying hands it to the map. A null second line marks a
    // one-line message.
    auto* fx = new cFxFlyingCost(place.mDirection.x, place.mDirection.y, lines.mLine1,
                                 lines.mCount > 1 ? lines.mLine2 : nullptr, atPosition ? 1 : 0, style);
    fx->mX = place.mStart.x;
    fx->mY = place.mStart.y;
    if (atPosition) {
        // From screen to world pixels: with the view at 50 and the camera at 1000, a screen x of
        // 300 becomes 1250.
        fx->mX += float(view.mCameraX - view.mX);
        fx->mY += float(view.mCameraY - view.mY);
    }
    return fx;
}

void showFlying(cMap& map, cBuilding* building, int key, int resource, int value, const sPoint& position, int number,
                bool atPosition, int style)
{
    const sFlyingLines lines = composeFlyingMessage(number, resource, value);
    // Tested before the effect is created, so an invalid number allocates nothing.
    if (lines.mCount == 0)
        return;
    cFx* fx = makeFlyingText(map, lines, position, atPosition, style);
    if (building)
        map.AddMessage(building, fx, lines.mCount);
    else
        map.AddMessage(key, fx, lines.mCount);
}

} // namespace

void ShowFlyingMessage(cMap& map, int resource, int value, const sPoint& position, cBuilding* building,
                       int number, bool atPosition, int style)
{
    if (!ASSERT(building != 0))
        return;
    // The -1 is only a filler: with a building given, the key is not used.
    showFlying(map, building, -1, resource, value, position, number, atPosition, style);
}

// For messages filed under a number instead of a building; any key is passed on unchecked.
void ShowFlyingMessage(cMap& map, int resource, int value, const sPoint& position, int key, int number,
                       bool atPosition, int style)
{
    showFlying(map, nullptr, key, resource, value, position, number, atPosition, style);
}

// Shows one message per failed condition, all at the same position. Each goes through the building
// overload, so a null building shows none of them.
void ShowRefusals(cMap& map, cBuilding* building, bool moneyOk, bool energyOk, bool waterOk, bool carsOk,
                  bool upgradeAvailable, const sPoint& position, bool atPosition, int style)
{
    int numbers[5];
    const int n = refusalMessages(moneyOk, energyOk, waterOk, carsOk, upgradeAvailable, numbers);
    for (int i = 0; i < n; ++i)
        ShowFlyingMessage(map, 0, 0, position, building, numbers[i], atPosition, style);
}

// The coin is added as a plain effect, not as a message, and its points are not converted to world
// pixels, so both ends must be given in screen coordinates.
void FlyCoin(cMap& map, const sPoint& start, const sPoint& end)
{
    const sCoinPath path = coinPath(start, end);
    auto* fx = new cFxFlyingStuff(path.mStart.x, path.mStart.y, path.mControl.x, path.mControl.y, path.mEnd.x,
                                  path.mEnd.y, getAnimationSprite(COIN_ANIMATION));
    fx->mLayer = COIN_LAYER;
    map.AddFx(fx);
}

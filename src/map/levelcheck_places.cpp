// Rules 7 and 8 of the level check: the places of both modes, and the map's size, camera and axes.

#include "engine/core/ini.h"
#include "framework/types.h"
#include "map/levelcheck_context.h"
#include "map/mapbuilder.h"

#include <cmath>

namespace {

constexpr int SCREEN_W = 1024;
constexpr int SCREEN_H = 768;

const char* const kModeNames[GAME_MODE_MAX] = {"arcade", "casual"};

// Missions count from 0 in the code and from 1 in the text: mode 0, mission 2 reads "arcade
// mission 3".
std::string where(int mode, int mission) { return std::string(kModeNames[mode]) + " mission " + std::to_string(mission + 1); }

// An entry of -1 marks a problem of the whole mission or file, not of one place in it.
void addPlace(sLevelContext& c, int mode, int mission, int entry, const std::string& text)
{
    sLevelProblem& p = c.Add(7, where(mode, mission) + ": " + text);
    p.mMode = mode;
    p.mMission = mission;
    p.mEntry = entry;
}

void checkMode(sLevelContext& c, int mode)
{
    const std::string& file = c.mLevel.mPlacesFile[mode];
    // These three are carried from mission to mission, so duplicates, the total and the need for a
    // queued plot are judged over all missions up to the current one.
    std::set<int> used;
    int amount = 0;
    bool queued = false;
    for (int m = 0; m < MISSION_MAX; ++m) {
        const sPlacesRead read = readPlacesFile(file.c_str(), m);
        if (!read.mFound) {
            addPlace(c, mode, m, -1, "places file \"" + file + "\" not found");
            // All missions of a mode read the same file, so going on would only repeat the
            // problem.
            return;
        }
        for (size_t k = 0; k < read.mPlaces.size(); ++k) {
            const sPlace& p = read.mPlaces[k];
            const int entry = int(k);
            // The order matters: Type is asked only for a node in range, and only real plots enter
            // the used set. A plot placed in missions 1 and 3 is reported at mission 3.
            if (p.mId < 0 || p.mId >= c.mN)
                addPlace(c, mode, m, entry, "place " + std::to_string(p.mId) + " is no node");
            else if (c.Type(p.mId) != ROAD_NODE_PLOT)
                addPlace(c, mode, m, entry, "place " + c.Name(p.mId) + " is no plot");
            else if (!used.insert(p.mId).second)
                addPlace(c, mode, m, entry, "plot " + c.Name(p.mId) + " placed twice");
            if (p.mPhase < -1)
                addPlace(c, mode, m, entry, "phase " + std::to_string(p.mPhase) + " (-1 or at least 0)");
            if (p.mPeriod < -1 || p.mPeriod == 0)
                addPlace(c, mode, m, entry, "period " + std::to_string(p.mPeriod) + " (-1 or above 0)");
            // Stands outside the chain above, so it has to test the range again before asking for
            // the type. A duplicate plot still counts as queued.
            if (p.mPhase >= 0 && p.mId >= 0 && p.mId < c.mN && c.Type(p.mId) == ROAD_NODE_PLOT)
                queued = true;
        }
        amount += int(read.mPlaces.size());
        // With 12, 12 and 8 places the sum goes 12, 24, 32, so only the third mission is reported.
        if (amount > PLACES_MAX)
            addPlace(c, mode, m, -1, std::to_string(amount) + " places up to this mission (at most 30)");
        if (!queued)
            addPlace(c, mode, m, -1, "no plot with a phase of 0 or more up to this mission");
    }
}

// A mover counts as present when its animLeft value is not empty. Only the first tractor and the
// first ship are looked at.
bool hasDecorMover(const std::string& decor)
{
    return iniGetString(decor.c_str(), "Tractor1", "animLeft")[0] != '\0' ||
           iniGetString(decor.c_str(), "Ship1", "animLeft")[0] != '\0';
}

} // namespace

void checkLevelPlaces(sLevelContext& c)
{
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        checkMode(c, mode);
}

void checkLevelMap(sLevelContext& c)
{
    const sLevelFiles& l = c.mLevel;
    if (l.mMapWidth < SCREEN_W || l.mMapHeight < SCREEN_H)
        c.AddLevel(8, "size", "map " + std::to_string(l.mMapWidth) + " x " + std::to_string(l.mMapHeight) +
                                  " (at least 1024 x 768)");
    // The camera is the top-left corner of the view: a map 1600 wide allows X from 0 to 576. On a
    // map smaller than the screen the upper limit is negative, so no camera position passes and
    // the size problem brings this one with it.
    if (l.mCameraX < 0 || l.mCameraX > l.mMapWidth - SCREEN_W || l.mCameraY < 0 || l.mCameraY > l.mMapHeight - SCREEN_H)
        c.AddLevel(8, "camera", "camera " + std::to_string(l.mCameraX) + ", " + std::to_string(l.mCameraY) +
                                    " shows more than the map");
    const float ox = l.mAxes[0], oxy = l.mAxes[1], oyx = l.mAxes[2], oy = l.mAxes[3];
    if (std::fabs(std::sqrt(oyx * oyx + oy * oy) - 1.0f) > 0.001f)
        c.AddLevel(8, "axes", "OY is not of length 1");
    // A slope of at most 1 is at most 45 degrees: (0.8, 0.6) passes, (0.6, 0.8) does not. Written
    // as a negated condition, it also reports a NaN, for which each comparison is false.
    if (!(ox > 0.0f && std::fabs(oxy) <= ox))
        c.AddLevel(8, "axes", "+OX is not within 45 degrees of screen-right");
    if (!(oy > 0.0f && std::fabs(oyx) <= oy))
        c.AddLevel(8, "axes", "+OY is not within 45 degrees of screen-down");
    // Stricter than the tests above: an OY of (0, 1), straight down, passes them but is refused
    // once the decor has a mover.
    if (hasDecorMover(l.mDecorFile) && (ox == 0.0f || oyx == 0.0f || oy == 0.0f))
        c.AddLevel(8, "axes", "a tractor or ship needs OX.x, OY.x and OY.y other than 0");
}

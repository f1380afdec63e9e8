// Levels: every row of data/maps/maps.csv names files that exist with their exact case, load
// through the game's readers without a report or a box, and pass the level check. The tests below
// plant a fault in copies of the shipped set.

#include "data_check.h"
#include "level_shapes.h"

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"

#include "engine/core/ini.h"
#include "engine/gfx/image.h"
#include "framework/csvparser.h"
#include "framework/types.h"
#include "map/levelcheck.h"
#include "map/map.h"
#include "map/mapbuilder.h"
#include "map/mapsmanager.h"
#include "map/road.h"
#include "support/file_edit.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Spelled in the table's upper case for the messages; lookups lower the names first, because
// readRows stores its keys in lower case. The table rule tests these files with exact case, while
// readPlan only asks whether they exist.
const char* const kLevelColumns[] = {"MAP_FILE",   "MINIMAP_FILE", "ROADS", "PATH_FILE", "DECOR_FILE",
                                     "PLACES_FILE_ARCADE", "PLACES_FILE_CASUAL"};

// Collects the parser's callbacks into one map per row. OnField writes into the last row, so a row
// has to be open before its first field arrives, and OnRowEnd opens the next one.
class cRowsReader : public cCSVBuilder {
public:
    void OnRowEnd() override { mRows.emplace_back(); }
    void OnField(const char* title, const char* value) override { mRows.back()[lowerAscii(title)] = value; }
    // Starts with one empty row, since OnField calls back() and that needs an element.
    std::vector<std::map<std::string, std::string>> mRows{1};
};

std::vector<std::map<std::string, std::string>> readRows(const std::string& file)
{
    cRowsReader reader;
    cCSVParser parser;
    parser.Parse(file.c_str(), &reader);
    parser.Free();
    // Drops the row opened by the last OnRowEnd. If the parser reported no row at all, it drops
    // the initial one and the result is empty.
    reader.mRows.pop_back();
    return reader.mRows;
}

// The game opens its files by names relative to the data root.
class cInFolder {
public:
    // Enters a data root for the lifetime of the object. The ini reader is emptied on the way in
    // and out, because the same relative name stands for a different file under another root.
    // Create it before the first relative file name is used.
    explicit cInFolder(const std::string& dir) : mOld(fs::current_path())
    {
        fs::current_path(dir);
        iniFreeAll();
    }
    ~cInFolder()
    {
        iniFreeAll();
        fs::current_path(mOld);
    }
    // A copy would restore the old folder when it is destroyed, while the original is still in
    // use.
    cInFolder(const cInFolder&) = delete;
    cInFolder& operator=(const cInFolder&) = delete;

private:
    fs::path mOld;
};

// Returns 0x0 both for a file type without a reader and for a picture that fails to load; Load
// gives 0 on success. Callers take 0x0 as "no picture".
sPoint imageSize(const std::string& file)
{
    std::unique_ptr<cFileImage> image(imgCreateByExt(file.c_str()));
    if (!image || image->Load(file.c_str()) != 0)
        return {};
    const sPoint size{image->mWidth, image->mHeight};
    image->Free();
    return size;
}

// Loads one level through the game's own readers, once per mode, then hands the collected file
// names, sizes and axes to checkLevel. What the readers report, or show in a box, is captured and
// becomes a problem of `where`.
void loadLevel(cDataCheck& dc, int level, const std::string& where)
{
    cInFolder folder(dc.Root());
    cReportCapture rc;
    cBoxCapture bc;
    sLevelFiles files;
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        static char map;
        // The table counts levels from 1 and the builder from 0, so level 9 is passed as 8. The
        // mission is the last one.
        cMapBuilder b(mode, reinterpret_cast<cMap*>(&map), level - 1, MISSION_MAX - 1);
        cCSVParser parser;
        parser.Parse(MAPS_FILE, &b);
        parser.Free();
        cRoad road;
        // The road comes first, because LoadPath takes it along with the path file.
        buildRoad(road, b.mRoadFile);
        road.SetAxes(b.mAxes);
        b.LoadPath(b.mPathFile, &road);
        const sPoint size = imageSize(b.mMapFile);
        if (imageSize(b.mMinimapFile) == sPoint{})
            dc.Problem(b.mMinimapFile, "the minimap does not load");
        // Each pass writes the same fields, so the values of the last mode stay. The places files
        // differ by mode and are filled in after the loop.
        files.mRoadFile = b.mRoadFile;
        files.mPathFile = b.mPathFile;
        files.mDecorFile = b.mDecorFile;
        files.mMapWidth = size.x;
        files.mMapHeight = size.y;
        files.mCameraX = b.mCameraX;
        files.mCameraY = b.mCameraY;
        std::copy(b.mAxes, b.mAxes + 4, files.mAxes);
    }
    // Copied after both modes have loaded and before checkLevel runs, so these lists hold what the
    // loading raised.
    for (const sCapturedReport& r : rc.Reports())
        dc.Problem(where, "report " + r.mExpr);
    for (const std::string& t : bc.Texts())
        dc.Problem(where, "box " + t);
    const auto rows = readRows(MAPS_FILE);
    for (const auto& row : rows)
        if (row.count("level") && std::atoi(row.at("level").c_str()) == level) {
            // Index 0 is arcade and 1 is casual. Should a level have two rows, the later one
            // counts.
            files.mPlacesFile[0] = row.count("places_file_arcade") ? row.at("places_file_arcade") : "";
            files.mPlacesFile[1] = row.count("places_file_casual") ? row.at("places_file_casual") : "";
        }
    for (const sLevelProblem& p : checkLevel(files))
        dc.Problem(where, p.mText);
}

} // namespace

DATA_RULE("levels: maps table and level files")
{
    const std::string table = MAPS_FILE;
    if (!dc.ExistsExact(table))
        return; // the required files rule names it
    // The path includes the root because the process has not entered it yet; loadLevel does that
    // for itself.
    for (const auto& row : readRows(dc.Root() + "/" + table)) {
        // A row without a level, or with text in its place, becomes 0 and is reported as out of
        // range.
        const int level = row.count("level") ? std::atoi(row.at("level").c_str()) : 0;
        const std::string where = table + " level " + std::to_string(level);
        if (level < 1 || level > LEVEL_MAX) {
            dc.Problem(where, "LEVEL is not 1..9");
            continue;
        }
        // The loop goes on after a missing file so that each one gets its own problem. The loaders
        // run only on a complete row, which keeps them from reporting the same absence again.
        bool complete = true;
        for (const char* column : kLevelColumns) {
            auto it = row.find(lowerAscii(column));
            const std::string file = it == row.end() ? "" : it->second;
            if (!dc.ExistsExact(file)) {
                dc.Problem(where, std::string(column) + " names a missing file \"" + file + "\"");
                complete = false;
            }
        }
        if (complete)
            loadLevel(dc, level, where);
    }
}

namespace {

// What the map gives its plots, cars and streets, as the level rules measure it.
constexpr double STREET_HALF_WIDTH = 20.0; // the painter's 40 px asphalt
constexpr double DRIVEWAY_HALF_WIDTH = 12.0; // and its 24 px driveways
constexpr int LITTERED_STOP_DISTANCE = 45;    // a car stops this far on a littered plot
// Pixels added to the longest stop distance: a longest stop of 90 makes a spur need 100.
constexpr int SPUR_SPARE = 10;
// Indexed by mode number, so the order has to match the places columns in readPlan.
const char* const kModeNames[GAME_MODE_MAX] = {"arcade", "casual"};

using tLevelProblems = std::vector<std::pair<std::string, std::string>>;

// An absent column gives an empty string, which the atoi and atof calls on it turn into 0.
std::string cell(const std::map<std::string, std::string>& row, const char* column)
{
    auto it = row.find(lowerAscii(column));
    return it == row.end() ? "" : it->second;
}

// One level as the rules read it: the road, the image size, the axes and the places of both modes.
struct sLevelPlan {
    // Counts from 1 as in the table; the balance tables are asked with mLevel - 1.
    int mLevel = 0;
    std::string mWhere;
    cRoad mRoad;
    sPoint mSize;
    // OX x, OX y, OY x, OY y, in that order; footprints and checkDecor rely on it.
    float mAxes[4] = {};
    std::string mDecorFile;
    // Both indices count from 0, so mission 9|2 uses mission index 1.
    std::vector<sPlace> mPlaces[GAME_MODE_MAX][MISSION_MAX];

    int N() const { return int(mRoad.GetNumOfNodes()); }
    const cRoadNode& Node(int i) const { return mRoad.GetNode(i); }
    // Edges are stored by direction and a length above 0 means there is one. An edge in either
    // direction joins the two nodes.
    bool Joined(int a, int b) const { return mRoad.GetEdge(a, b).mLength > 0 || mRoad.GetEdge(b, a).mLength > 0; }
};

bool isBuildingNode(const cRoadNode& n) { return n.mType == ROAD_NODE_PLOT || n.mType == ROAD_NODE_SPECIAL; }

// A special's letter names its building type; its plot is that type's ground.
int nodeGround(const cRoadNode& n, const cBuildFactory& f)
{
    // For a special, mGroundType holds its kind (0 power, 1 water, as checkMissions counts them)
    // and not a ground. The factory has to be loaded before this is called.
    return n.mType == ROAD_NODE_SPECIAL ? f.GetGroundType(MAP_SPECIAL_TYPE_BASE + n.mGroundType) : n.mGroundType;
}

std::string nodeName(int node) { return "node " + std::to_string(node); }

// Each plot's and special's bound quad, as the map gives it to the window of an empty plot.
std::map<int, tQuad> footprints(const sLevelPlan& l, const cBuildFactory& f)
{
    // Keyed by node number, and only plots and specials get an entry. The quads come from real
    // building windows, so a change in the game's window geometry reaches these rules without a
    // second formula.
    std::map<int, tQuad> out;
    cMap map(sPoint{0, 0}, sPoint{MAP_SCROLL_WIDTH, MAP_SCROLL_HEIGHT});
    // The axes are set before the first window is attached, so that each quad is taken with this
    // level's directions.
    map.mMapOX = sVec2{l.mAxes[0], l.mAxes[1]};
    map.mMapOY = sVec2{l.mAxes[2], l.mAxes[3]};
    for (int i = 0; i < l.N(); ++i) {
        const cRoadNode& n = l.Node(i);
        if (!isBuildingNode(n))
            continue;
        const int ground = nodeGround(n, f);
        cBuilding building(ground, 0);
        map.AttachBuildingWnd(initGroundWnd(ground, sPoint{n.mX, n.mY}), &building);
        const sPoint* q = building.GetBuildingWnd()->GetBoundQuad();
        // Copied corner by corner, because q points at data reached through a building that ends
        // with this pass of the loop.
        tQuad quad;
        for (size_t k = 0; k < 4; ++k)
            quad[k] = sShapePt{double(q[k].x), double(q[k].y)};
        out[i] = quad;
    }
    return out;
}

// Streets and driveways as the rules measure them: segments with their half widths.
struct sBand {
    int mA = 0;
    int mB = 0;
    bool mDriveway = false;
    sShapePt mFrom;
    sShapePt mTo;
    double mHalf = 0;
};

// Starting b at a + 1 visits each pair once, so a street with edges in both directions gives one
// band and one problem. It also puts the lower number first in the names, as in "street 3-4".
std::vector<sBand> bands(const sLevelPlan& l)
{
    std::vector<sBand> out;
    for (int a = 0; a < l.N(); ++a)
        for (int b = a + 1; b < l.N(); ++b) {
            if (!l.Joined(a, b))
                continue;
            sBand band;
            band.mA = a;
            band.mB = b;
            // One end on a plot or special is enough to make the band a driveway.
            band.mDriveway = isBuildingNode(l.Node(a)) || isBuildingNode(l.Node(b));
            band.mFrom = sShapePt{double(l.Node(a).mX), double(l.Node(a).mY)};
            band.mTo = sShapePt{double(l.Node(b).mX), double(l.Node(b).mY)};
            // The checks measure to the centre line, so a shape touches a street when it is nearer
            // than 20 px, and a driveway when nearer than 12.
            band.mHalf = band.mDriveway ? DRIVEWAY_HALF_WIDTH : STREET_HALF_WIDTH;
            out.push_back(band);
        }
    return out;
}

std::string bandName(const sBand& b)
{
    return std::string(b.mDriveway ? "driveway " : "street ") + std::to_string(b.mA) + "-" + std::to_string(b.mB);
}

// Tests each footprint against the image, the other footprints and the bands. Points exactly on
// the image border pass.
void checkFootprints(const sLevelPlan& l, const std::map<int, tQuad>& quads, const std::vector<sBand>& streets,
                     tLevelProblems& out)
{
    for (const auto& [node, quad] : quads) {
        for (const sShapePt& p : quad)
            if (p.x < 0 || p.y < 0 || p.x > l.mSize.x || p.y > l.mSize.y) {
                out.push_back({l.mWhere, "the footprint of " + nodeName(node) + " leaves the map image"});
                // One corner outside is enough; without the break a footprint could be reported up
                // to four times.
                break;
            }
        for (const auto& [other, otherQuad] : quads)
            if (other > node && quadsOverlap(quad, otherQuad))
                out.push_back({l.mWhere, "the footprints of " + nodeName(node) + " and " + nodeName(other) + " overlap"});
        // Its own driveway leads into it.
        for (const sBand& b : streets)
            if (b.mA != node && b.mB != node && segmentQuadDistance(b.mFrom, b.mTo, quad) < b.mHalf)
                out.push_back({l.mWhere, "the footprint of " + nodeName(node) + " crosses the " + bandName(b)});
    }
}

// A frame of the animation, as the registry cuts its picture: frames stacked downwards.
sPoint animationFrameSize(const std::string& id)
{
    for (const auto& row : readRows("data/animations.csv"))
        if (cell(row, "ID") == id) {
            const sPoint size = imageSize(cell(row, "FILE"));
            // An absent or zero FRAMES would otherwise divide by zero.
            const int frames = std::max(1, std::atoi(cell(row, "FRAMES").c_str()));
            return {size.x, size.y / frames};
        }
    return {};
}

// A rectangle centred on x, y, with its corners in order round the outline so that neighbours in
// the list form its sides. A size of 0x0 shrinks it to a point, which can still lie on a plot or
// street.
tQuad box(double x, double y, sPoint size)
{
    const double hx = size.x / 2, hy = size.y / 2;
    return {sShapePt{x - hx, y - hy}, sShapePt{x + hx, y - hy}, sShapePt{x + hx, y + hy}, sShapePt{x - hx, y + hy}};
}

// Unlike a footprint, a prop has no driveway of its own, so no band is left out.
void checkDecorShape(const sLevelPlan& l, const std::map<int, tQuad>& quads, const std::vector<sBand>& streets,
                     const std::string& what, const tQuad& shape, tLevelProblems& out)
{
    for (const auto& [node, quad] : quads)
        if (quadsOverlap(shape, quad))
            out.push_back({l.mWhere, "the " + what + " lies on the footprint of " + nodeName(node)});
    for (const sBand& b : streets)
        if (segmentQuadDistance(b.mFrom, b.mTo, shape) < b.mHalf)
            out.push_back({l.mWhere, "the " + what + " lies on the " + bandName(b)});
}

// A tractor's or a ship's line out and back, from its start over its steps.
void checkDecorPath(const sLevelPlan& l, const std::map<int, tQuad>& quads, const std::vector<sBand>& streets,
                    const std::string& what, const sShapePt& from, double vx, double vy, int steps,
                    tLevelProblems& out)
{
    // The velocity is per step: 200 steps of 1 px end 200 px away. A negative pathLength counts as
    // 0 and leaves just the starting point. The way back covers the same line, so one segment
    // stands for both.
    const sShapePt to{from.x + vx * std::max(steps, 0), from.y + vy * std::max(steps, 0)};
    for (const auto& [node, quad] : quads)
        if (segmentQuadDistance(from, to, quad) <= 0)
            out.push_back({l.mWhere, "the path of " + what + " crosses the footprint of " + nodeName(node)});
    for (const sBand& b : streets)
        if (segmentsCross(from, to, b.mFrom, b.mTo) ||
            std::min({pointSegmentDistance(from, b.mFrom, b.mTo), pointSegmentDistance(to, b.mFrom, b.mTo),
                      pointSegmentDistance(b.mFrom, from, to), pointSegmentDistance(b.mTo, from, to)}) < b.mHalf)
            out.push_back({l.mWhere, "the path of " + what + " crosses the " + bandName(b)});
}

// Props, tractors and ships keep off the plots and the streets.
void checkDecor(const sLevelPlan& l, const std::map<int, tQuad>& quads, const std::vector<sBand>& streets,
                tLevelProblems& out)
{
    const char* file = l.mDecorFile.c_str();
    for (int i = 1; i <= 100; ++i) {
        const std::string section = "Decor" + std::to_string(i);
        const int anim = iniGetInt(file, section.c_str(), "anim");
        // Entries are numbered without gaps: the first section lacking anim ends the scan. The
        // test is on the text, so that an entry with anim=0 is not taken for a missing one.
        if (iniGetString(file, section.c_str(), "anim")[0] == '\0')
            break;
        // The number in anim is a key of [List], whose value is the animation id: anim=1 with
        // 1=Ground_Garbage gives Ground_Garbage.
        const std::string id = iniGetString(file, "List", std::to_string(anim).c_str());
        const sPoint size = animationFrameSize(id);
        checkDecorShape(l, quads, streets, "prop " + std::to_string(i) + " (" + id + ")",
                        box(iniGetInt(file, section.c_str(), "x"), iniGetInt(file, section.c_str(), "y"), size),
                        out);
    }
    const double ox = l.mAxes[0], oy = l.mAxes[1];
    for (int i = 1; i <= 10; ++i) {
        const std::string section = "Tractor" + std::to_string(i);
        const char* s = section.c_str();
        if (iniGetString(file, s, "animLeft")[0] == '\0')
            break;
        const double vel = iniGetFloat(file, s, "vel");
        // A tractor moves along the map's OX axis, so each step is vel times that direction.
        checkDecorPath(l, quads, streets, "tractor " + std::to_string(i),
                       sShapePt{double(iniGetInt(file, s, "x")), double(iniGetInt(file, s, "y"))}, vel * ox, vel * oy,
                       iniGetInt(file, s, "pathLength"), out);
    }
    for (int i = 1; i <= 10; ++i) {
        const std::string section = "Ship" + std::to_string(i);
        const char* s = section.c_str();
        if (iniGetString(file, s, "animLeft")[0] == '\0')
            break;
        const double vel = iniGetFloat(file, s, "vel");
        // A straight ship moves horizontally on the screen, any other along OX. An orient of 0
        // reverses the horizontal step and leaves the vertical one as it is.
        const bool straight = iniGetInt(file, s, "isStraight") != 0;
        double vx = straight ? vel : vel * ox;
        const double vy = straight ? 0.0 : vel * oy;
        if (iniGetInt(file, s, "orient") == 0)
            vx = -vx;
        checkDecorPath(l, quads, streets, "ship " + std::to_string(i),
                       sShapePt{double(iniGetInt(file, s, "x")), double(iniGetInt(file, s, "y"))}, vx, vy,
                       iniGetInt(file, s, "pathLength"), out);
    }
}

// The farthest a car stops, parks at a gate or leaves a gate from its plot's node.
int spurNeed(const cBuildFactory& f)
{
    // The littered stop is the lower bound. The loop takes the longest distance over all building
    // types, not only those that fit a given plot, so one number serves the whole game.
    float need = float(LITTERED_STOP_DISTANCE);
    for (int b = 1; b <= BUILDING_TYPE_MAX; ++b) {
        need = std::max(need, f.GetDistanceToCarStop(b));
        // Only garages add the distance at which a car leaves the gate.
        if (f.IsGarage(b))
            need = std::max(need, f.GetGateNodeOutDelta(b));
    }
    // Rounded up before the spare is added, so a fraction of a pixel is not lost.
    return int(std::ceil(need)) + SPUR_SPARE;
}

// Compares the length of each edge leaving a plot or special with the common need. At a need of
// 100 a spur of 88 is reported and one of 100 passes.
void checkSpurs(const sLevelPlan& l, const cBuildFactory& f, tLevelProblems& out)
{
    const int need = spurNeed(f);
    for (int i = 0; i < l.N(); ++i) {
        if (!isBuildingNode(l.Node(i)))
            continue;
        for (int k = 0; k < l.N(); ++k) {
            const int length = l.mRoad.GetEdge(i, k).mLength;
            if (k != i && length > 0 && length < need)
                out.push_back({l.mWhere, "the spur of " + nodeName(i) + " is " + std::to_string(length) +
                                             " px, its cars need " + std::to_string(need)});
        }
    }
}

// The plots of the places of missions 1..m that the game reveals (phase not -1).
std::vector<int> revealedPlots(const sLevelPlan& l, int mode, int mission)
{
    // `mission` counts from 0 and is included, so the list grows from mission to mission.
    std::vector<int> plots;
    for (int m = 0; m <= mission; ++m)
        for (const sPlace& p : l.mPlaces[mode][m])
            if (p.mPhase != -1 && p.mId >= 0 && p.mId < l.N() && l.Node(p.mId).mType == ROAD_NODE_PLOT)
                plots.push_back(p.mId);
    return plots;
}

// Compares what one mission lets the player build, and what it asks for, with the plots revealed
// so far. The balance is asked with indices from 0 while the messages name the mission as the
// tables do, such as 9|2.
void checkMission(const sLevelPlan& l, const cBuildFactory& f, const cMapsManager& balance, int mode, int mission,
                  bool hasTree, tLevelProblems& out)
{
    const std::string where = std::string(kModeNames[mode]) + " mission " + std::to_string(l.mLevel) + "|" +
                              std::to_string(mission + 1) + ": ";
    const sMapInfo& info = balance.ModeInfo(mode, unsigned(l.mLevel - 1), unsigned(mission));
    const std::vector<int> plots = revealedPlots(l, mode, mission);
    // Number of revealed plots per ground. Reading an absent ground through [] gives 0, which is
    // the count the tests below need.
    std::map<int, int> plotsOf;
    for (int p : plots)
        ++plotsOf[l.Node(p).mGroundType];
    std::set<int> usedGrounds;
    std::map<int, int> goalsOf;
    for (int b = 1; b <= MAP_BUILDINGS_MAX; ++b) {
        const int ground = f.GetGroundType(b);
        // Availability is that of this mission alone, whereas the goals below add up over the
        // missions so far. Building types count from 1 and the arrays from 0, hence b - 1.
        if (info.mAvail[size_t(b - 1)]) {
            usedGrounds.insert(ground);
            if (plotsOf[ground] == 0)
                out.push_back({l.mWhere, where + f.GetId(b) + " is available but no place has its ground " +
                                             std::to_string(ground)});
        }
        // Buildings of the earlier missions stay on their plots.
        for (int m = 0; m <= mission; ++m)
            goalsOf[ground] += balance.ModeInfo(mode, unsigned(l.mLevel - 1), unsigned(m)).mGoal[size_t(b - 1)];
    }
    // The opposite direction of the test above: a plot whose ground suits no available type could
    // not be used in this mission.
    for (int p : plots)
        if (!usedGrounds.count(l.Node(p).mGroundType))
            out.push_back({l.mWhere, where + "the place " + nodeName(p) + " has a ground no available type uses"});
    // The sum runs over all types sharing a ground. Goals of 30 and 2 on ground 2 need 32 plots
    // there, whichever types they belong to.
    for (const auto& [ground, goals] : goalsOf)
        if (goals > plotsOf[ground])
            out.push_back({l.mWhere, where + "the goals up to this mission ask " + std::to_string(goals) +
                                         " buildings on ground " + std::to_string(ground) + ", the places give " +
                                         std::to_string(plotsOf[ground])});
    if (info.mIsThunder && !hasTree)
        out.push_back({l.mWhere, where + "IS_THUNDER on a level without a tree edge"});
}

// Gathers what belongs to the level as a whole, the tree edges and the specials, then checks each
// mission of both modes.
void checkMissions(const sLevelPlan& l, const cBuildFactory& f, const cMapsManager& balance, tLevelProblems& out)
{
    bool hasTree = false;
    int specials[2] = {};
    for (int a = 0; a < l.N(); ++a) {
        // Goes through both directions of each pair, since the flag belongs to the directed edge.
        // One flagged edge is enough for the whole level.
        for (int b = 0; b < l.N(); ++b)
            hasTree = hasTree || l.mRoad.GetEdge(a, b).mIsCanObstacle;
        const cRoadNode& n = l.Node(a);
        // The bound keeps other kinds from writing past the two counters.
        if (n.mType == ROAD_NODE_SPECIAL && n.mGroundType < 2)
            ++specials[n.mGroundType];
    }
    const char* const kinds[2] = {"power", "water"};
    for (int k = 0; k < 2; ++k)
        if (specials[k] != 1)
            out.push_back({l.mWhere, std::to_string(specials[k]) + " " + kinds[k] + " specials, not one"});
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (int m = 0; m < MISSION_MAX; ++m)
            checkMission(l, f, balance, mode, m, hasTree, out);
}

// levelRuleBuildingType takes only an id, so the factory reaches it through this pointer.
// levelRuleProblems sets it before the balance is loaded and clears it at the end; while it is
// null, each id gives type 0.
const cBuildFactory* gb_LevelRuleFactory = nullptr;

int levelRuleBuildingType(const char* id) { return gb_LevelRuleFactory ? gb_LevelRuleFactory->GetBuildingByID(id) : 0; }

// Fills the plan from a table row and returns false for a row the rules have to skip. File names
// are relative, so the data root has to be the current folder.
bool readPlan(const std::map<std::string, std::string>& row, sLevelPlan& l)
{
    for (const char* column : kLevelColumns)
        if (!fs::exists(cell(row, column)))
            return false; // the table rule names the missing file
    l.mLevel = std::atoi(cell(row, "LEVEL").c_str());
    l.mWhere = std::string(MAPS_FILE) + " level " + std::to_string(l.mLevel);
    buildRoad(l.mRoad, cell(row, "ROADS").c_str());
    l.mSize = imageSize(cell(row, "MAP_FILE"));
    l.mDecorFile = cell(row, "DECOR_FILE");
    // The order has to match mAxes.
    const char* const axes[4] = {"MAP_OX_X", "MAP_OX_Y", "MAP_OY_X", "MAP_OY_Y"};
    for (int k = 0; k < 4; ++k)
        l.mAxes[k] = float(std::atof(cell(row, axes[k]).c_str()));
    const char* const places[GAME_MODE_MAX] = {"PLACES_FILE_ARCADE", "PLACES_FILE_CASUAL"};
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (int m = 0; m < MISSION_MAX; ++m)
            l.mPlaces[mode][m] = readPlacesFile(cell(row, places[mode]).c_str(), m).mPlaces;
    // checkMission uses mLevel - 1 as an index into the balance, so a level out of range must not
    // get through.
    return l.mLevel >= 1 && l.mLevel <= LEVEL_MAX;
}

void checkLevelRows(const std::vector<std::map<std::string, std::string>>& rows, tLevelProblems& out)
{
    std::map<int, int> seen;
    for (const auto& row : rows)
        ++seen[std::atoi(cell(row, "LEVEL").c_str())];
    // A level without a row is inserted with 0 by the [] and reported like a duplicate.
    for (int level = 1; level <= LEVEL_MAX; ++level)
        if (seen[level] != 1)
            out.push_back({MAPS_FILE, std::to_string(seen[level]) + " rows of level " + std::to_string(level) + ", not one"});
    // Catches what the loop above cannot see: nine good rows plus one of level 12 give ten rows.
    if (rows.size() != size_t(LEVEL_MAX))
        out.push_back({MAPS_FILE, std::to_string(rows.size()) + " rows, not nine"});
}

// The map draws a plot's pictures from one corner, its node less its ground's MAP_DELTA, and puts the
// footprint around the node: a building whose MAP_DELTA or picture size is not its ground's stands
// off its plot. Pictures are measured where the root has them.
void checkPlotFrames(tLevelProblems& out)
{
    const char* const table = "data/buildingsCommon.csv";
    // GROUND_TYPE is used as a position in this list, so the order of the rows in grounds.csv
    // matters.
    const auto grounds = readRows("data/grounds.csv");
    for (const auto& row : readRows(table)) {
        // A negative number becomes a huge size_t and is skipped by the bound below.
        const size_t g = size_t(std::atoi(cell(row, "GROUND_TYPE").c_str()));
        if (g >= grounds.size())
            continue;
        const std::string name = cell(row, "BUILDING");
        const std::string own = cell(row, "MAP_DELTA"), ground = cell(grounds[g], "MAP_DELTA");
        // Compared as text, so 162|224 has to be written the same way in both tables.
        if (own != ground)
            out.push_back({table, name + ": map delta " + own + ", its ground's " + ground});
        const sPoint place = animationFrameSize(cell(grounds[g], "ANIM_PLACE"));
        for (const char* column : {"ANIM_NORMAL", "ANIM_BOTTOM", "ANIM_BUILDING"}) {
            const sPoint size = animationFrameSize(cell(row, column));
            // A size of 0x0 means the picture is not there. On a root without pictures only the
            // map deltas are compared.
            if (place != sPoint{} && size != sPoint{} && size != place)
                out.push_back({table, name + ": " + column + " is " + std::to_string(size.x) + "x" +
                                          std::to_string(size.y) + ", its ground's place " +
                                          std::to_string(place.x) + "x" + std::to_string(place.y)});
        }
    }
}

// The footprint, spur and mission rules over every level of a data root. The loaders' own reports
// are the table rules' business.
tLevelProblems levelRuleProblems(const std::string& root)
{
    tLevelProblems out;
    // Entered first, because the code below opens its files by relative names.
    cInFolder folder(root);
    // Returns quietly, since the maps table rule leaves a missing table to the required files
    // rule.
    if (!fs::exists(MAPS_FILE))
        return out;
    cReportCapture loaderReports;
    cBoxCapture boxes;
    // The plot windows come from the game's factory.
    cBuildFactory& factory = GetBuildFactory();
    // The order matters: the factory is loaded, then the pointer set, and only then the balance
    // loaded, which turns ids into types through it. The factory is loaded anew from each root
    // passed in.
    factory.Load();
    gb_LevelRuleFactory = &factory;
    cMapsManager balance(levelRuleBuildingType);
    balance.Load();
    checkPlotFrames(out);
    const auto rows = readRows(MAPS_FILE);
    checkLevelRows(rows, out);
    for (const auto& row : rows) {
        sLevelPlan plan;
        if (!readPlan(row, plan))
            continue;
        // Computed once per level and shared by the footprint and decor checks.
        const std::map<int, tQuad> quads = footprints(plan, factory);
        const std::vector<sBand> streets = bands(plan);
        checkFootprints(plan, quads, streets, out);
        checkSpurs(plan, factory, out);
        checkMissions(plan, factory, balance, out);
        checkDecor(plan, quads, streets, out);
    }
    gb_LevelRuleFactory = nullptr;
    return out;
}

} // namespace

DATA_RULE("levels: footprints, spurs, decor and the plots of every mission")
{
    for (const auto& [file, text] : levelRuleProblems(dc.Root()))
        dc.Problem(file, text);
}

namespace {

bool hasProblem(const std::vector<std::string>& problems, const std::string& text)
{
    for (const std::string& p : problems)
        if (p.find(text) != std::string::npos)
            return true;
    return false;
}

std::string joinedProblems(const std::vector<std::string>& problems)
{
    std::string s;
    for (const std::string& p : problems)
        s += "  " + p + "\n";
    return s;
}

} // namespace

TEST(DataCheckLevels, MissingPathFileIsFound)
{
    const std::string root = copyShippedSet("levels_nopath");
    fs::remove(root + "/data/maps/l1/road.path");
    cDataCheck dc(root, "");
    const auto& p = dc.Run();
    EXPECT_TRUE(hasProblem(p, "PATH_FILE names a missing file \"data/maps/l1/road.path\"")) << joinedProblems(p);
}

TEST(DataCheckLevels, HopThatIsNoEdgeIsFound)
{
    const std::string root = copyShippedSet("levels_hop");
    const std::string path = root + "/data/maps/l1/road.path";
    std::string bytes = readAll(path);
    ASSERT_GE(bytes.size(), 6u);
    // The explicit length keeps the zero bytes, where a plain C string would end. If the shipped
    // path begins differently, the test stops here instead of planting some other fault.
    ASSERT_EQ(bytes.substr(0, 6), std::string("\0\0\1\0\1\0", 6)); // node 0 to its neighbour 1
    bytes[4] = 5; // node 0 has no edge to node 5
    writeAll(path, bytes);
    cDataCheck dc(root, "");
    const auto& p = dc.Run();
    // The word "report" is added by loadLevel, so this text shows that a report raised while
    // loading was captured.
    EXPECT_TRUE(hasProblem(p, "report checkRoutes( road ).empty()")) << joinedProblems(p);
    EXPECT_TRUE(hasProblem(p, "leaves node 0 along no edge")) << joinedProblems(p);
}

TEST(DataCheckLevels, PlaceOnARoadNodeIsFound)
{
    const std::string root = copyShippedSet("levels_place");
    const std::string path = root + "/data/maps/l1/places_arcade.ini";
    std::string text = readAll(path);
    const size_t at = text.find("0id=");
    ASSERT_NE(at, std::string::npos);
    // Replaces up to the end of the line, whatever number stood there. Node 2 belongs to a road
    // and not to a plot.
    text.replace(at, text.find('\n', at) - at, "0id=2");
    writeAll(path, text);
    cDataCheck dc(root, "");
    const auto& p = dc.Run();
    EXPECT_TRUE(hasProblem(p, "arcade mission 1: place node 2 is no plot")) << joinedProblems(p);
}

namespace {

// A copy of the tables and the written levels, without the pictures and sounds.
std::string copyLevelSet(const std::string& tag)
{
    const std::string root = copyShippedDataFiles(tag);
    fs::copy(std::string(QUARTER_BUILD_DIR) + "/data/maps", root + "/data/maps", fs::copy_options::recursive);
    return root;
}

// Moves node `node` of a written road file.
void moveNode(const std::string& road, int node, int x, int y)
{
    std::string text = readAll(road);
    // The closing bracket is part of the search, so Node3 does not match Node33.
    const std::string head = "[Node" + std::to_string(node) + "]\n";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << head;
    // Everything between the heading and data= is replaced by the new x and y, while the data line
    // itself stays.
    const size_t end = text.find("\ndata=", at);
    text.replace(at, end - at, head + "x=" + std::to_string(x) + "\ny=" + std::to_string(y));
    writeAll(road, text);
}

// Reads the first x= and y= after the node's heading; the + 2 steps over the key and its equals
// sign.
sPoint nodeAt(const std::string& road, int node)
{
    const std::string text = readAll(road);
    const size_t at = text.find("[Node" + std::to_string(node) + "]\n");
    const size_t x = text.find("x=", at), y = text.find("y=", at);
    return {std::atoi(text.c_str() + x + 2), std::atoi(text.c_str() + y + 2)};
}

// Sets the cell under `title` in the row of `levelMission` ("9|2") of a balance table.
void setBalanceCell(const std::string& path, const std::string& levelMission, const std::string& title,
                    const std::string& value)
{
    std::stringstream in(readAll(path));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line))
        rows.push_back(tableCells(line));
    ASSERT_FALSE(rows.empty());
    // For an unknown title find returns the end, so the index equals the number of titles and the
    // next assertion fails.
    const auto column = std::find(rows[0].begin(), rows[0].end(), title) - rows[0].begin();
    ASSERT_LT(size_t(column), rows[0].size()) << title;
    bool found = false;
    // Rows too short to have the column are passed over. If no row was changed the helper fails,
    // so a case cannot run without its fault.
    for (auto& row : rows)
        if (!row.empty() && row[0] == levelMission && size_t(column) < row.size()) {
            row[size_t(column)] = value;
            found = true;
        }
    ASSERT_TRUE(found) << levelMission;
    std::string text;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c)
            text += (c ? ";" : "") + row[c];
        text += "\n";
    }
    writeAll(path, text);
}

// Joins place and text into one line, giving for example "data/maps/maps.csv level 1: the
// footprints of ...". The expected texts below match parts of such lines.
std::vector<std::string> levelTexts(const std::string& root)
{
    std::vector<std::string> v;
    for (const auto& [file, text] : levelRuleProblems(root))
        v.push_back(file + ": " + text);
    return v;
}

// Level 1's nodes: street 3-4 runs along OX, 3-11 along OY; plot p6 is 32, p7 33 on its road node
// 17 (street 16-17-18), p2 26 with a spur of 88 px, p1 25 a service plot of mission 1.
constexpr int L1_P6 = 32;
constexpr int L1_P7 = 33;
constexpr int L1_P7_ROAD = 17;
const char* const L1_ROAD = "/data/maps/l1/road.ini";

// mPlant edits the files under the root it is given, which is a fresh copy for the test.
struct sLevelRuleCase {
    const char* mName;
    std::function<void(const std::string& root)> mPlant;
    std::vector<std::string> mExpected; // each is part of some problem
};

// GoogleTest finds this by the type of its argument and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const sLevelRuleCase& c, std::ostream* os) { *os << c.mName; }

// The lambdas run inside the tests, so building this table touches no file. An expected text may
// stop before a number that the case does not depend on.
const sLevelRuleCase LEVEL_RULE_CASES[] = {
    {"two overlapping plots",
     [](const std::string& r) {
         const sPoint p6 = nodeAt(r + L1_ROAD, L1_P6);
         // 10 px apart, the two footprints lie almost on top of each other.
         moveNode(r + L1_ROAD, L1_P7, p6.x + 10, p6.y);
     },
     {"level 1: the footprints of node 32 and node 33 overlap"}},
    {"a plot on its street",
     [](const std::string& r) {
         const sPoint road = nodeAt(r + L1_ROAD, L1_P7_ROAD);
         // Node 17 is the end of two streets, so both are expected. The driveway 17-33 is not,
         // because it belongs to node 33.
         moveNode(r + L1_ROAD, L1_P7, road.x, road.y);
     },
     {"level 1: the footprint of node 33 crosses the street 16-17",
      "level 1: the footprint of node 33 crosses the street 17-18"}},
    {"a plot off the image",
     [](const std::string& r) {
         const sPoint p7 = nodeAt(r + L1_ROAD, L1_P7);
         // Only x changes, which pushes the footprint out over the right side of the image.
         moveNode(r + L1_ROAD, L1_P7, 1270, p7.y);
     },
     {"level 1: the footprint of node 33 leaves the map image"}},
    {"a spur shorter than a stop distance",
     [](const std::string& r) { replaceInFile(r + "/data/buildingsCommon.csv", ";40;24;64;48", ";90;24;64;48"); },
     {"level 1: the spur of node 26 is 88 px, its cars need 100"}},
    {"mission 9-2 asking more large plots than it offers",
     [](const std::string& r) { setBalanceCell(r + "/" + MAP_BALANCE_ARCADE_FILE, "9|2", "GOAL_HOUSE7", "30"); },
     {"arcade mission 9|2: the goals up to this mission ask 32 buildings on ground 2, the places give"}},
    {"an available type without a plot",
     [](const std::string& r) { setBalanceCell(r + "/" + MAP_BALANCE_CASUAL_FILE, "1|1", "AVAIL_LANDMARK", "1"); },
     {"casual mission 1|1: LANDMARK is available but no place has its ground 4"}},
    {"a place nothing available can be built on",
     [](const std::string& r) {
         // Either of the two types would still use the ground of node 25, so both have to be
         // switched off.
         setBalanceCell(r + "/" + MAP_BALANCE_ARCADE_FILE, "1|1", "AVAIL_POWER", "0");
         setBalanceCell(r + "/" + MAP_BALANCE_ARCADE_FILE, "1|1", "AVAIL_WATER", "0");
     },
     {"arcade mission 1|1: the place node 25 has a ground no available type uses"}},
    {"thunder on a level without trees",
     [](const std::string& r) {
         const std::string road = r + "/data/maps/l4/road.ini";
         std::string text = readAll(road);
         // Index 14 is the digit after the 14 characters of "isCanObstacle=". Each change removes
         // one match, so the loop ends, and no tree edge may remain because one would satisfy the
         // rule.
         for (size_t at; (at = text.find("isCanObstacle=1")) != std::string::npos;)
             text[at + 14] = '0';
         writeAll(road, text);
     },
     {"arcade mission 4|2: IS_THUNDER on a level without a tree edge",
      "casual mission 4|3: IS_THUNDER on a level without a tree edge"}},
    {"a building off its plot's frame",
     [](const std::string& r) { replaceInFile(r + "/data/buildingsCommon.csv", ";133|108;162|224;", ";133|108;162|256;"); },
     {"data/buildingsCommon.csv: HOUSE1: map delta 162|256, its ground's 162|224"}},
    {"two water specials",
     [](const std::string& r) { replaceInFile(r + L1_ROAD, "data=pa", "data=pb"); },
     {"level 1: 0 power specials, not one", "level 1: 2 water specials, not one"}},
    {"a prop on a street, a tractor over a plot and a ship across a street",
     [](const std::string& r) {
         // The prop is centred on node 4, an end of street 3-4, so its distance to the street is 0
         // whatever the size of its picture.
         const sPoint street = nodeAt(r + L1_ROAD, 4);
         const sPoint p7 = nodeAt(r + L1_ROAD, L1_P7);
         const sPoint a = nodeAt(r + L1_ROAD, 3), b = nodeAt(r + L1_ROAD, 11);
         const std::string at = [](sPoint p) {
             return "x=" + std::to_string(p.x) + "\ny=" + std::to_string(p.y) + "\n";
         }(street);
         writeAll(r + "/data/maps/l1/decor.ini",
                  "[List]\n1=Ground_Garbage\n\n[Decor1]\nanim=1\n" + at + "depth=1\ntime=0\n\n"
                  "[Tractor1]\nanimLeft=Ground_Garbage\nanimRight=Ground_Garbage\nx=" + std::to_string(p7.x - 136) +
                      "\ny=" + std::to_string(p7.y - 63) + "\nvel=1\norient=1\npathLength=300\ndepth=1\n\n"
                  "[Ship1]\nanimLeft=Ground_Garbage\nanimRight=Ground_Garbage\nanimUp=Ground_Garbage\n"
                  "animDown=Ground_Garbage\nx=" + std::to_string((a.x + b.x) / 2 - 100) + "\ny=" +
                      std::to_string((a.y + b.y) / 2) + "\nisStraight=1\nvel=1\norient=1\npathLength=200\n"
                  "type=0\ndepth=1\n");
     },
     {"level 1: the prop 1 (Ground_Garbage) lies on the street 3-4",
      "level 1: the path of tractor 1 crosses the footprint of node 33",
      "level 1: the path of ship 1 crosses the street 3-11"}},
    {"a level missing from the maps table",
     [](const std::string& r) {
         const std::string table = r + "/" + MAPS_FILE;
         std::string text = readAll(table);
         // The + 1 keeps the newline of level 8. The rest of the file is erased, which leaves
         // eight rows because level 9 stands last.
         text.erase(text.find("\n9;") + 1);
         writeAll(table, text);
     },
     {"data/maps/maps.csv: 0 rows of level 9, not one", "data/maps/maps.csv: 8 rows, not nine"}},
};

// Shared by a TEST_F and a TEST_P. GetParam has a value only in the TEST_P, so the plain test must
// not call it.
class LevelRules : public ::testing::TestWithParam<sLevelRuleCase> {};

} // namespace

TEST_F(LevelRules, EveryShippedLevelPasses)
{
    // Comparing with an empty list makes a failure print the problems themselves.
    EXPECT_EQ(levelTexts(QUARTER_BUILD_DIR), std::vector<std::string>{});
}

TEST_P(LevelRules, EachPlantedFaultIsFound)
{
    const sLevelRuleCase& c = GetParam();
    const std::string root = copyLevelSet("level_rules");
    // A failed ASSERT inside a helper only leaves that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(c.mPlant(root));
    const std::vector<std::string> found = levelTexts(root);
    // Problems beyond the expected ones are allowed, since one planted fault can break several
    // rules.
    for (const std::string& expected : c.mExpected)
        EXPECT_TRUE(hasProblem(found, expected)) << expected << "\n" << joinedProblems(found);
}

INSTANTIATE_TEST_SUITE_P(Planted, LevelRules, ::testing::ValuesIn(LEVEL_RULE_CASES),
                         [](const auto& info) {
                             std::string name;
                             // GoogleTest accepts no spaces or punctuation in these names, so "two
                             // water specials" becomes "twowaterspecials". Case names have to stay
                             // distinct after that. The cast is needed because isalnum is
                             // undefined for negative char values.
                             for (const char* p = info.param.mName; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

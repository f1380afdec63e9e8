/*
 * Runs the shared level check on the written files and turns each problem into a message that
 * points at a source line. problemLine chooses that line from whichever fields the problem has
 * filled in. The tractor and ship paths are tested here against the source's own area polygons,
 * and their messages follow those of the shared check.
 */
#include "tools/leveltool/checker.h"

#include "engine/core/ini.h"
#include "map/levelcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// With last set, the scan runs on so that the final listing of the edge wins; otherwise it stops
// at the first. If no line is found, the line of node a is used.
int edgeLine(const sLevelSource& src, int a, int b, bool tree, bool last)
{
    int line = 0;
    for (const sSrcEdge& e : src.mEdges)
        if (e.mSrc == a && e.mDst == b) {
            line = tree && e.mTree ? e.mTreeLine : e.mLine;
            if (!last)
                break;
        }
    return line != 0 ? line : src.NodeLine(a);
}

// An entry counts only the places of its own mission. With missions 1, 2, 1 listed, entry 1 of
// mission 1 is the third place. A negative entry takes the mission's first place, and no match
// falls back to the level statement.
int placeLine(const sLevelSource& src, const sLevelProblem& p)
{
    int k = 0;
    for (const sSrcPlace& place : src.mPlaces[p.mMode]) {
        if (place.mMission != p.mMission)
            continue;
        if (p.mEntry < 0 || k == p.mEntry)
            return place.mLine;
        ++k;
    }
    return src.Line("level");
}

// The order of the tests matters: a mode outranks a statement, which outranks a node pair, which
// outranks a single node. The pair case looks for the word "twice" in the problem text, so
// rewording that message changes which line is reported.
int problemLine(const sLevelSource& src, const sLevelProblem& p)
{
    if (p.mMode >= 0)
        return placeLine(src, p);
    if (!p.mStatement.empty())
        return src.Line(p.mStatement);
    if (p.mNode >= 0 && p.mNode2 >= 0)
        // a duplicate is told where it is listed again
        return edgeLine(src, p.mNode, p.mNode2, p.mRule == 6, p.mText.find("twice") != std::string::npos);
    if (p.mNode >= 0)
        return src.NodeLine(p.mNode);
    return src.Line("level");
}

// Counts the polygon sides crossed to the right of the point; an odd count means inside. In a
// square from 0 to 10, the point 5, 5 crosses only the side at x 10. The test on y also rules out
// horizontal sides, so the division never meets zero. An empty polygon contains nothing.
bool insidePolygon(const std::vector<sSrcPoint>& k, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = k.size() - 1; i < k.size(); j = i++)
        if ((k[i].y > y) != (k[j].y > y) && x < (k[j].x - k[i].x) * (y - k[i].y) / (k[j].y - k[i].y) + k[i].x)
            in = !in;
    return in;
}

bool onArea(const sLevelSource& src, const std::string& kind, double x, double y)
{
    for (const sSrcArea& a : src.mAreas)
        if (a.mKind == kind && insidePolygon(a.mPoints, x, y))
            return true;
    return false;
}

// Out and back run over the same line: every point of it, taken each few pixels, on the kind.
bool pathOnArea(const sLevelSource& src, const std::string& kind, int x, int y, double vx, double vy, int steps)
{
    // A negative step count is treated as zero, which leaves just the start point to test.
    const double length = std::hypot(vx, vy) * std::max(steps, 0);
    // A speed of 0.5 over 200 steps covers 100 pixels and gives 25 intervals, so 26 points. The
    // division rounds down, so the spacing can exceed 4 pixels: a run of 7 pixels is tested only
    // at its ends.
    const int samples = std::max(1, int(length / 4.0));
    for (int i = 0; i <= samples; ++i) {
        const double t = double(std::max(steps, 0)) * i / samples;
        // Each point may lie in a different area of the kind, so a path can cross from one polygon
        // into an adjoining one.
        if (!onArea(src, kind, x + vx * t, y + vy * t))
            return false;
    }
    return true;
}

// The source-only rule 9: tractors work fields, ships sail on water.
std::vector<std::string> decorProblems(const sLevelSource& src)
{
    std::vector<std::string> out;
    const double ox = src.mAxes[0], oy = src.mAxes[1];
    for (size_t i = 0; i < src.mTractors.size(); ++i) {
        const sSrcTractor& t = src.mTractors[i];
        const double vel = std::atof(t.mVel.c_str());
        if (!pathOnArea(src, "field", t.mX, t.mY, vel * ox, vel * oy, t.mLength))
            out.push_back(src.mFile + ":" + std::to_string(t.mLine) + ": rule 9: tractor " + std::to_string(i + 1) +
                          " leaves the fields");
    }
    for (size_t i = 0; i < src.mShips.size(); ++i) {
        const sSrcShip& s = src.mShips[i];
        const double vel = std::atof(s.mVel.c_str());
        // A straight ship moves along x alone, others along the first axis. Orientation 0 reverses
        // only the x part; vy keeps its sign.
        double vx = s.mStraight != 0 ? vel : vel * ox, vy = s.mStraight != 0 ? 0.0 : vel * oy;
        if (s.mOrient == 0)
            vx = -vx;
        if (!pathOnArea(src, "water", s.mX, s.mY, vx, vy, s.mLength))
            out.push_back(src.mFile + ":" + std::to_string(s.mLine) + ": rule 9: ship " + std::to_string(i + 1) +
                          " leaves the water");
    }
    return out;
}

} // namespace

std::vector<std::string> checkWrittenLevel(const sLevelSource& src, const std::string& root, const sLevelPaths& paths)
{
    iniFreeAll();
    sLevelFiles files;
    files.mRoadFile = root + "/" + paths.File("road.ini");
    files.mPathFile = root + "/" + paths.File("road.path");
    files.mDecorFile = root + "/" + paths.File("decor.ini");
    files.mPlacesFile[0] = root + "/" + paths.File("places_arcade.ini");
    files.mPlacesFile[1] = root + "/" + paths.File("places_casual.ini");
    files.mMapWidth = src.mWidth;
    files.mMapHeight = src.mHeight;
    files.mCameraX = src.mCameraX;
    files.mCameraY = src.mCameraY;
    for (int i = 0; i < 4; ++i)
        files.mAxes[i] = float(std::atof(src.mAxesText[i].c_str()));
    const std::vector<sLevelProblem> problems =
        checkLevel(files, [&src](int node) { return src.NodeName(node); });
    iniFreeAll();
    std::vector<std::string> out;
    for (const sLevelProblem& p : problems)
        out.push_back(src.mFile + ":" + std::to_string(problemLine(src, p)) + ": " + p.mText);
    for (const std::string& d : decorProblems(src))
        out.push_back(d);
    return out;
}

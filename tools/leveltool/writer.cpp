/*
 * Turns a parsed level into the text files of its folder, its route file and its row of maps.csv.
 * writeLevelText builds the ini texts with the helpers here and writes them, then rebuilds the
 * road as a cRoad, computes its routes and saves them. Node indices tie the output together: a
 * node's place in mNodes is its section number in road.ini, its index in the cRoad and the id used
 * in the places files.
 */
#include "tools/leveltool/writer.h"

#include "map/road.h"
#include "map/roadroutes.h"

#include <filesystem>
#include <fstream>

namespace {

std::string roadIni(const sLevelSource& src)
{
    std::string t;
    for (size_t i = 0; i < src.mNodes.size(); ++i) {
        const sSrcNode& n = src.mNodes[i];
        t += "[Node" + std::to_string(i) + "]\nx=" + std::to_string(n.mX) + "\ny=" + std::to_string(n.mY) + "\n";
        if (!n.mData.empty())
            t += "data=" + n.mData + "\n";
        t += "\n";
    }
    for (size_t j = 0; j < src.mEdges.size(); ++j) {
        const sSrcEdge& e = src.mEdges[j];
        t += "[Edge" + std::to_string(j) + "]\nsrc=" + std::to_string(e.mSrc) + "\ndst=" + std::to_string(e.mDst) +
             "\nisCanObstacle=" + (e.mTree ? "1" : "0") + "\n\n";
    }
    return t;
}

// Writes all three mission sections, even empty ones. Entry numbers restart at 0 in each, so the
// second place of a mission gets the keys 1id, 1phase and 1period.
std::string placesIni(const std::vector<sSrcPlace>& places)
{
    std::string t;
    for (int m = 0; m < 3; ++m) {
        t += "[Mission" + std::to_string(m + 1) + "]\n";
        int k = 0;
        for (const sSrcPlace& p : places) {
            if (p.mMission != m)
                continue;
            const std::string key = std::to_string(k++);
            t += key + "id=" + std::to_string(p.mPlot) + "\n" + key + "phase=" + std::to_string(p.mPhase) + "\n" +
                 key + "period=" + std::to_string(p.mPeriod) + "\n";
        }
        t += "\n";
    }
    return t;
}

// Props name their animation by its 1-based position in [List], where each name stands once:
// smoke, flag, smoke give anim=1, 2, 1. The list is complete only after the last prop yet comes
// first in the text, so the prop sections are collected separately.
std::string decorIni(const sLevelSource& src)
{
    std::vector<std::string> list;
    std::string props;
    for (size_t i = 0; i < src.mProps.size(); ++i) {
        const sSrcProp& p = src.mProps[i];
        size_t index = 0;
        while (index < list.size() && list[index] != p.mAnim)
            ++index;
        if (index == list.size())
            list.push_back(p.mAnim);
        props += "[Decor" + std::to_string(i + 1) + "]\nanim=" + std::to_string(index + 1) + "\nx=" +
                 std::to_string(p.mX) + "\ny=" + std::to_string(p.mY) + "\ndepth=" + std::to_string(p.mDepth) +
                 "\ntime=" + std::to_string(p.mTime) + "\n\n";
    }
    std::string t = "[List]\n";
    for (size_t i = 0; i < list.size(); ++i)
        t += std::to_string(i + 1) + "=" + list[i] + "\n";
    t += "\n" + props;
    for (size_t i = 0; i < src.mTractors.size(); ++i) {
        const sSrcTractor& r = src.mTractors[i];
        t += "[Tractor" + std::to_string(i + 1) + "]\nanimLeft=" + r.mLeft + "\nanimRight=" + r.mRight + "\nx=" +
             std::to_string(r.mX) + "\ny=" + std::to_string(r.mY) + "\nvel=" + r.mVel + "\norient=" +
             std::to_string(r.mOrient) + "\npathLength=" + std::to_string(r.mLength) + "\ndepth=" +
             std::to_string(r.mDepth) + "\n\n";
    }
    // Same order as mAnims, which Decor fills from the ship statement word by word.
    static const char* const dirs[4] = {"animLeft", "animRight", "animUp", "animDown"};
    for (size_t i = 0; i < src.mShips.size(); ++i) {
        const sSrcShip& s = src.mShips[i];
        t += "[Ship" + std::to_string(i + 1) + "]\n";
        for (int d = 0; d < 4; ++d)
            t += std::string(dirs[d]) + "=" + s.mAnims[d] + "\n";
        t += "x=" + std::to_string(s.mX) + "\ny=" + std::to_string(s.mY) + "\nisStraight=" +
             std::to_string(s.mStraight) + "\nvel=" + s.mVel + "\norient=" + std::to_string(s.mOrient) +
             "\npathLength=" + std::to_string(s.mLength) + "\ntype=" + std::to_string(s.mType) + "\ndepth=" +
             std::to_string(s.mDepth) + "\n\n";
    }
    return t;
}

// The road as the game builds it from the source, for the routes.
void sourceRoad(const sLevelSource& src, cRoad& road)
{
    for (const sSrcNode& n : src.mNodes) {
        cRoadNode node;
        node.mX = n.mX;
        node.mY = n.mY;
        road.AddNode(node);
    }
    // When the allocation fails, the road keeps its nodes but gets no edges.
    if (!road.AllocMatrices())
        return;
    const int count = int(src.mNodes.size());
    for (const sSrcEdge& e : src.mEdges)
        if (e.mSrc < count && e.mDst < count)
            road.SetEdge(e.mSrc, e.mDst, roadDistance(road.GetNode(e.mSrc), road.GetNode(e.mDst)), e.mTree);
}

} // namespace

// An error in making the folders is not reported by itself: opening the file then fails, and the
// stream's state carries that to the result. The flush pushes buffered text out so that a failed
// write shows too. Binary mode keeps line ends the same on each platform.
bool writeText(const std::string& path, const std::string& text)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

// Stops at the first file that cannot be written; written then lists those finished before it.
bool writeLevelText(const sLevelSource& src, const std::string& root, const sLevelPaths& paths,
                    std::vector<std::string>& written, std::string& error)
{
    const std::pair<const char*, std::string> texts[] = {
        {"road.ini", roadIni(src)},
        {"places_arcade.ini", placesIni(src.mPlaces[0])},
        {"places_casual.ini", placesIni(src.mPlaces[1])},
        {"decor.ini", decorIni(src)},
    };
    for (const auto& [name, text] : texts) {
        if (!writeText(root + "/" + paths.File(name), text)) {
            error = "cannot write " + root + "/" + paths.File(name);
            return false;
        }
        written.push_back(paths.File(name));
    }
    cRoad road;
    // Without nodes the road stays as constructed and no routes are computed, but road.path is
    // still written.
    if (!src.mNodes.empty())
        sourceRoad(src, road);
    if (road.GetNumOfNodes() > 0)
        computeRoutes(road);
    const std::string path = root + "/" + paths.File("road.path");
    if (!writePathFile(road, path.c_str())) {
        error = "cannot write " + path;
        return false;
    }
    written.push_back(paths.File("road.path"));
    return true;
}

// The columns must follow MAPS_CSV_HEADER: level, seven files, two camera values and four axis
// numbers, 14 in all. The axes go out as typed, where to_string would turn 0.5 into 0.500000. The
// row has no line end.
std::string mapsRow(const sLevelSource& src, const sLevelPaths& paths)
{
    std::string row = std::to_string(src.mLevel);
    for (const char* f : {"map.jpg", "mini.tga", "road.ini", "road.path", "decor.ini", "places_arcade.ini",
                          "places_casual.ini"})
        row += ";" + paths.File(f);
    row += ";" + std::to_string(src.mCameraX) + ";" + std::to_string(src.mCameraY);
    for (const std::string& a : src.mAxesText)
        row += ";" + a;
    return row;
}

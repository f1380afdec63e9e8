#include "tools/leveltool/checker.h"

#include "engine/core/ini.h"
#include "map/levelcheck.h"

#include <cstdlib>

namespace {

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
    return out;
}

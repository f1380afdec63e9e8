// Reading the road file: "Node%d" sections until one at (0, 0), then "Edge%d" sections until one
// from 0 to 0, at most 1000 of each.

#include "map/road.h"

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "framework/types.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ROAD_SECTIONS_MAX = 1000;
} // namespace

// At the end of the list node and data stay untouched. A node at (0, 0) cannot exist, but one with
// a single zero coordinate can.
bool readRoadNode(const char* file, int index, cRoadNode& node, char* data, int dataSize)
{
    char section[32];
    std::snprintf(section, sizeof(section), "Node%d", index);
    const int y = iniGetInt(file, section, "y");
    const int x = iniGetInt(file, section, "x");
    if (x == 0 && y == 0)
        return false;
    node = cRoadNode();
    node.mX = x;
    node.mY = y;
    strCopyN(data, iniGetString(file, section, "data"), size_t(dataSize));
    return true;
}

// The outputs are written even when the result is false. An edge may touch node 0 as long as its
// other end does not: 0 to 3 is read, 0 to 0 ends the list.
bool readRoadEdge(const char* file, int index, int& src, int& dst, bool& canObstacle)
{
    char section[32];
    std::snprintf(section, sizeof(section), "Edge%d", index);
    src = iniGetInt(file, section, "src");
    dst = iniGetInt(file, section, "dst");
    canObstacle = iniGetInt(file, section, "isCanObstacle") != 0;
    return src != 0 || dst != 0;
}

void parseNodeType(const char* typeStr, cRoadNode* node)
{
    if (!CHECK_TEXT(node != nullptr, "node != 0"))
        return;
    if (!CHECK_TEXT(typeStr != nullptr && typeStr[0] != '\0', "typeStr != 0 && typeStr[ 0 ] != '\\0'"))
        return;
    // A string that is too long is reported but still parsed, because only its first two
    // characters matter. For a single letter, typeStr[1] is the terminator, so reading it stays
    // inside the string.
    const size_t len = std::strlen(typeStr);
    CHECK_TEXT(len < size_t(cRoadNode::TYPES_MAX), "strlen( typeStr ) < cRoadNode::TYPES_MAX");
    CHECK_TEXT(len > 0, "len > 0");
    switch (typeStr[0]) {
    case 'b':
        node->mType = ROAD_NODE_PLOT;
        node->mGroundType = uint8_t(letterToGroundType(typeStr[1]));
        break;
    case 'a': {
        node->mType = ROAD_NODE_BUILDING;
        // 's'..'z' come back reported but beyond the building ids: keep none.
        const int building = letterToBuildingType(typeStr[1]);
        node->mBuildingType = uint8_t(isBuildingDBG(building) ? building : BUILDING_NONE);
        break;
    }
    case 's':
        node->mType = ROAD_NODE_START;
        break;
    case 'd':
        node->mType = ROAD_NODE_END;
        break;
    case 'c':
        node->mType = ROAD_NODE_CLIENT;
        break;
    case 'p':
        node->mType = ROAD_NODE_SPECIAL;
        node->mGroundType = uint8_t(letterToGroundType(typeStr[1]));
        break;
    default:
        // The node keeps the type it came with. For one fresh from readRoadNode that is 0,
        // ROAD_NODE_BAD.
        CHECK_TEXT(false, "!\"INCORRECT NODE TYPE!\"");
        break;
    }
}

bool buildRoad(cRoad& road, const char* file)
{
    if (!CHECK_TEXT(file != nullptr, "file != 0") || !CHECK_TEXT(file[0] != '\0', "file[ 0 ] != '\\0'"))
        return false;
    for (int i = 0; i < ROAD_SECTIONS_MAX; ++i) {
        cRoadNode node;
        char data[256] = {};
        if (!readRoadNode(file, i, node, data, int(sizeof(data))))
            break;
        if (data[0] != '\0')
            parseNodeType(data, &node);
        else
            node.mType = ROAD_NODE_PLAIN;
        // Added even when its type was bad: a node's index must equal its section number, since
        // the edge sections refer to nodes by that number.
        road.AddNode(node);
    }
    // This has to stand between the two loops: the matrices take their size from the final node
    // count, and SetEdge needs them allocated.
    if (!road.AllocMatrices())
        return false;
    const int n = int(road.GetNumOfNodes());
    for (int j = 0; j < ROAD_SECTIONS_MAX; ++j) {
        int src = 0;
        int dst = 0;
        bool canObstacle = false;
        if (!readRoadEdge(file, j, src, dst, canObstacle))
            break;
        // An end beyond the nodes would write outside the matrix.
        if (!CHECK_TEXT(src >= 0 && src < n && dst >= 0 && dst < n, "src < nodes && dst < nodes"))
            continue;
        // Only the src to dst direction is set, so a two-way road needs two sections. Hops are
        // still 0 after this; computeRoutes fills them in.
        road.SetEdge(src, dst, roadDistance(road.GetNode(src), road.GetNode(dst)), canObstacle);
    }
    return true;
}

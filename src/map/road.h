#pragma once
// The road network of one level: nodes in world pixels, a directed edge matrix with lengths, the
// precomputed next hop between every pair of nodes, and ten slots for fallen trees. Cars follow the
// next hops; nothing searches at run time.

#include "engine/core/random.h"
#include "engine/core/vec2.h"

#include <cstdint>
#include <vector>

// Node types, chosen by the first letter of a node's data string.
constexpr uint8_t ROAD_NODE_BAD = 0;
constexpr uint8_t ROAD_NODE_PLOT = 1;     // "b" + ground letter
constexpr uint8_t ROAD_NODE_BUILDING = 2; // "a" + building letter
constexpr uint8_t ROAD_NODE_PLAIN = 3;    // empty
constexpr uint8_t ROAD_NODE_START = 4;    // "s"
constexpr uint8_t ROAD_NODE_END = 5;      // "d"
constexpr uint8_t ROAD_NODE_CLIENT = 6;   // "c"
constexpr uint8_t ROAD_NODE_SPECIAL = 7;  // "p" + letter: building type letter + 17

constexpr int ROAD_OBSTACLES_MAX = 10;
// A route longer than this is treated as no route by the searches.
constexpr int ROAD_NO_ROUTE = 100000;

class cRoadNode {
public:
    // The data string holds at most TYPES_MAX - 1 characters.
    static constexpr int TYPES_MAX = 10;

    int32_t mX = 0;
    int32_t mY = 0;
    uint8_t mType = 0;
    uint8_t mGroundType = 0;
    uint8_t mBuildingType = 0;
};

struct sRoadEdge {
    int32_t mLength = 0; // 0: no edge
    bool mIsCanObstacle = false;
};

struct sRoadObstacleSlot {
    bool mIsActive = false;
    bool mIsUsed = false;
    int32_t mSrc = 0;
    int32_t mDst = 0;
    int32_t mCrossSrc = -1;
    int32_t mCrossDst = -1;
    float mPos = 0.0f;
};

// What DrawDebug needs of the map's view: the camera, the window's screen position and size.
struct sRoadView {
    int mCameraX = 0;
    int mCameraY = 0;
    int mScreenX = 0;
    int mScreenY = 0;
    int mWidth = 0;
    int mHeight = 0;
};

// Length of a road segment: the Euclidean distance held in a float, truncated toward zero. Edge
// lengths and route lengths both use it, so the two always agree.
int roadDistance(const cRoadNode& a, const cRoadNode& b);

class cRoad {
public:
    cRoad() = default;
    cRoad(const cRoad&) = delete;
    cRoad& operator=(const cRoad&) = delete;

    uint32_t GetNumOfNodes() const { return uint32_t(mNodes.size()); }
    cRoadNode& GetNode(int index);
    const cRoadNode& GetNode(int index) const;
    void AddNode(const cRoadNode& node) { mNodes.push_back(node); }

    // Both matrices for the nodes added so far, every cell 0; false (after "nodes > 0") when there
    // are none, leaving both empty.
    bool AllocMatrices();

    void SetEdge(int a, int b, int length, bool canObstacle);
    sRoadEdge GetEdge(int a, int b) const;
    uint16_t GetMatrix(int a, int b) const;
    void SetNextNode(int a, int b, int next);

    // Length along the next hops; ROAD_NO_ROUTE (after one report) for a chain that does not reach
    // its target within the node count.
    int32_t GetPathLength(int from, int to) const;
    // Lowest-index node with an edge into the node; 0 when none.
    int32_t GetPrevNode(int node) const;

    void SetAxes(const float axes[4]);
    const float* GetAxes() const { return mAxes; }

    void InitObstacles();
    // (i, j) of the first edge, in matrix order, that crosses the middle of a -> b along OY;
    // (-1, -1) when none.
    void FindCrossingEdge(int a, int b, int& crossSrc, int& crossDst) const;
    int ActivateRandomObstacle();
    void DeactivateObstacle(int slot);
    bool FindObstacle(int a, int b, bool cross, int& slot) const;
    sPoint GetEdgePoint(int slot, bool cross) const;
    int32_t GetObstacleSrc(int slot) const { return Slot(slot).mSrc; }
    int32_t GetObstacleDst(int slot) const { return Slot(slot).mDst; }
    const sRoadObstacleSlot& GetObstacleSlot(int slot) const { return Slot(slot); }
    bool IsNearObstacle(int a, int b, const sPoint& position, float radius) const;

    // The shuffle of ActivateRandomObstacle draws from the road's own generator.
    void SetRandomSeed(uint32_t seed) { mRandom.SetSeed(seed); }

    // Developer drawing of nodes and edges (lives with the drawing code of the game).
    void DrawDebug(const sRoadView& view) const;

private:
    bool CheckCell(int a, int b, int size, bool allocated) const;
    const sRoadObstacleSlot& Slot(int slot) const;
    sRoadObstacleSlot& Slot(int slot);

    float mAxes[4] = {};
    std::vector<cRoadNode> mNodes;
    std::vector<sRoadEdge> mMatrix; // mSize x mSize, row-major
    int mSize = 0;
    std::vector<uint16_t> mNextMatrix; // mNextSize x mNextSize, row-major
    int mNextSize = 0;
    sRoadObstacleSlot mObstacles[ROAD_OBSTACLES_MAX];
    cRandom mRandom{1};
};

// Reads the road file into an empty road: nodes, then edges. False (after a report) when no node
// was read; the road is then empty and its lookups report and answer 0.
bool buildRoad(cRoad& road, const char* file);
// One "Node%d" section: false at the section that ends the list (x and y both 0).
bool readRoadNode(const char* file, int index, cRoadNode& node, char* data, int dataSize);
// One "Edge%d" section: false at the section that ends the list (src and dst both 0).
bool readRoadEdge(const char* file, int index, int& src, int& dst, bool& canObstacle);
// Sets the node's type and its ground or building type from a data string.
void parseNodeType(const char* typeStr, cRoadNode* node);

/*
 * Keeps a road graph as a node list plus two square matrices, one of edges and one of next hops.
 * The nodes must all be in before AllocMatrices sizes the matrices from their count; SetEdge and
 * SetNextNode fill the cells afterwards, and GetPathLength follows the hops. The obstacle methods
 * build on the finished edges and on the axes, so InitObstacles comes after both. It only reserves
 * slots: ActivateRandomObstacle switches one on, and FindObstacle and IsNearObstacle see active
 * slots alone.
 */
#include "map/road.h"

#include "engine/core/report.h"
#include "framework/geometry.h"

#include <cmath>

int roadDistance(const cRoadNode& a, const cRoadNode& b)
{
    // Widening to double before subtracting keeps far apart coordinates from overflowing an int.
    // From (0, 0) to (10, 10) the root is 14.14 and the result 14.
    const double dx = double(b.mX) - a.mX;
    const double dy = double(b.mY) - a.mY;
    const float d = float(std::sqrt(dx * dx + dy * dy));
    return int(d);
}

cRoadNode& cRoad::GetNode(int index)
{
    static cRoadNode fallback;
    if (!CHECK_TEXT(index < int(mNodes.size()), "index < int( mNodes.size() )") ||
        !CHECK_TEXT(index >= 0, "index >= 0")) {
        // The caller gets a writable reference, so an earlier bad lookup may have left values in
        // this shared node; it is blanked before each hand-out.
        fallback = cRoadNode();
        return fallback;
    }
    return mNodes[size_t(index)];
}

const cRoadNode& cRoad::GetNode(int index) const
{
    static const cRoadNode fallback;
    if (!CHECK_TEXT(index < int(mNodes.size()), "index < mNodes.size()") ||
        !CHECK_TEXT(index >= 0, "index >= 0"))
        return fallback;
    return mNodes[size_t(index)];
}

bool cRoad::AllocMatrices()
{
    const int n = int(mNodes.size());
    // assign replaces the old contents, so a second call drops every edge and hop set before.
    mMatrix.assign(size_t(n) * size_t(n), sRoadEdge());
    mSize = n;
    if (!CHECK_TEXT(n > 0, "nodes > 0")) {
        mNextMatrix.clear();
        mNextSize = 0;
        return false;
    }
    mNextMatrix.assign(size_t(n) * size_t(n), 0);
    mNextSize = n;
    return true;
}

// Both indices are tested, not just the cell number: with size 4, (0, 5) would otherwise land in
// cell 5, which belongs to (1, 1).
bool cRoad::CheckCell(int a, int b, int size, bool allocated) const
{
    return CHECK_TEXT(allocated, "mMatrix != 0") && CHECK_TEXT(a >= 0 && a < size, "node1 < mSize") &&
           CHECK_TEXT(b >= 0 && b < size, "node2 < mSize");
}

void cRoad::SetEdge(int a, int b, int length, bool canObstacle)
{
    if (CheckCell(a, b, mSize, !mMatrix.empty()))
        mMatrix[size_t(a) * size_t(mSize) + size_t(b)] = {length, canObstacle};
}

sRoadEdge cRoad::GetEdge(int a, int b) const
{
    if (!CheckCell(a, b, mSize, !mMatrix.empty()))
        return {};
    return mMatrix[size_t(a) * size_t(mSize) + size_t(b)];
}

// The fallback 0 is also a valid node index, so the value alone does not tell a refused lookup
// from a hop to node 0.
uint16_t cRoad::GetMatrix(int a, int b) const
{
    if (!CheckCell(a, b, mNextSize, !mNextMatrix.empty()))
        return 0;
    return mNextMatrix[size_t(a) * size_t(mNextSize) + size_t(b)];
}

void cRoad::SetNextNode(int a, int b, int next)
{
    // Hops are stored in 16 bits, so next must lie in 0..65535.
    if (CheckCell(a, b, mNextSize, !mNextMatrix.empty()))
        mNextMatrix[size_t(a) * size_t(mNextSize) + size_t(b)] = uint16_t(next);
}

int32_t cRoad::GetPathLength(int from, int to) const
{
    if (from == to)
        return 0;
    const int n = int(GetNumOfNodes());
    int32_t length = 0;
    int cur = from;
    // A chain that has not arrived after n hops loops or leaves the road: no route.
    for (int hops = 0; hops < n; ++hops) {
        const int next = GetMatrix(cur, to);
        // The sum uses node positions, not the edge matrix, so a hop that is no edge still adds
        // its distance. checkRoutes tests the hops against the edges before it calls this.
        length += roadDistance(GetNode(cur), GetNode(next));
        cur = next;
        if (cur == to)
            return length;
    }
    CHECK_TEXT(false, "route reaches its destination");
    return ROAD_NO_ROUTE;
}

int32_t cRoad::GetPrevNode(int node) const
{
    if (!CheckCell(0, node, mSize, !mMatrix.empty()))
        return 0;
    for (int a = 0; a < mSize; ++a)
        if (GetEdge(a, node).mLength > 0)
            return a;
    return 0;
}

void cRoad::SetAxes(const float axes[4])
{
    for (int i = 0; i < 4; ++i)
        mAxes[i] = axes[i];
}

const sRoadObstacleSlot& cRoad::Slot(int slot) const
{
    if (!CHECK_TEXT(slot >= 0 && slot < ROAD_OBSTACLES_MAX, "!\"ARRAY OUT OF BOUNDS!\""))
        slot = 0;
    return mObstacles[slot];
}

sRoadObstacleSlot& cRoad::Slot(int slot)
{
    if (!CHECK_TEXT(slot >= 0 && slot < ROAD_OBSTACLES_MAX, "!\"ARRAY OUT OF BOUNDS!\""))
        slot = 0;
    return mObstacles[slot];
}

// Edges are taken in matrix order and each gets the first free slot; once all ten are used,
// further edges get none. Used slots are not released here, so a second call would go on filling
// the free ones with the same edges.
void cRoad::InitObstacles()
{
    for (int a = 0; a < mSize; ++a)
        for (int b = 0; b < mSize; ++b) {
            if (!GetEdge(a, b).mIsCanObstacle)
                continue;
            for (sRoadObstacleSlot& s : mObstacles) {
                if (s.mIsUsed)
                    continue;
                s.mSrc = a;
                s.mDst = b;
                FindCrossingEdge(a, b, s.mCrossSrc, s.mCrossDst);
                // Position 1 puts the obstacle at the destination end of its edge, see
                // GetEdgePoint.
                s.mPos = 1.0f;
                s.mIsUsed = true;
                break;
            }
        }
}

void cRoad::FindCrossingEdge(int a, int b, int& crossSrc, int& crossDst) const
{
    crossSrc = -1;
    crossDst = -1;
    const cRoadNode& na = GetNode(a);
    const cRoadNode& nb = GetNode(b);
    const sVec2 p{float(na.mX + (nb.mX - na.mX) / 2), float(na.mY + (nb.mY - na.mY) / 2)};
    // The probe runs from the edge's midpoint by 50 times the second axis: with axis (0, 1) and
    // midpoint (100, 40) it ends at (100, 90).
    const sVec2 q{p.x + 50.0f * mAxes[2], p.y + 50.0f * mAxes[3]};
    for (int i = 0; i < mSize; ++i) {
        if (i == a)
            continue;
        for (int j = 0; j < mSize; ++j) {
            if (j == b || GetEdge(i, j).mLength < 1)
                continue;
            const cRoadNode& ni = GetNode(i);
            const cRoadNode& nj = GetNode(j);
            sVec2 out;
            if (intersectSegments({float(nj.mX), float(nj.mY)}, {float(ni.mX), float(ni.mY)}, p, q, out)) {
                crossSrc = i;
                crossDst = j;
                return;
            }
        }
    }
}

int cRoad::ActivateRandomObstacle()
{
    int order[ROAD_OBSTACLES_MAX];
    for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i)
        order[i] = i;
    // Shuffling all slot numbers first and then taking the first usable one gives a random pick
    // without counting the candidates. The result is -1 when no used slot is inactive.
    for (int i = ROAD_OBSTACLES_MAX - 1; i > 0; --i) {
        const int j = mRandom.Next(i + 1);
        const int t = order[i];
        order[i] = order[j];
        order[j] = t;
    }
    for (int slot : order) {
        sRoadObstacleSlot& s = mObstacles[slot];
        if (s.mIsUsed && !s.mIsActive) {
            s.mIsActive = true;
            return slot;
        }
    }
    return -1;
}

void cRoad::DeactivateObstacle(int slot)
{
    sRoadObstacleSlot& s = Slot(slot);
    CHECK_TEXT(s.mIsActive, "mObstacles[ index ].mIsActive");
    // The slot stays used and keeps its edges, so a later ActivateRandomObstacle can pick it
    // again.
    s.mIsActive = false;
}

// On a miss slot is left as it was, so read it only after true.
bool cRoad::FindObstacle(int a, int b, bool cross, int& slot) const
{
    for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i) {
        const sRoadObstacleSlot& s = mObstacles[i];
        if (!s.mIsActive)
            continue;
        const bool match = cross ? (s.mCrossSrc == a && s.mCrossDst == b) : (s.mSrc == a && s.mDst == b);
        if (match) {
            slot = i;
            return true;
        }
    }
    return false;
}

// For cross, the slot must have found a crossing edge; with -1 in its place GetNode reports.
sPoint cRoad::GetEdgePoint(int slot, bool cross) const
{
    const sRoadObstacleSlot& s = Slot(slot);
    const cRoadNode& src = GetNode(cross ? s.mCrossSrc : s.mSrc);
    const cRoadNode& dst = GetNode(cross ? s.mCrossDst : s.mDst);
    const float dx = s.mPos * float(dst.mX - src.mX);
    const float dy = s.mPos * float(dst.mY - src.mY);
    return {src.mX + int(std::lrint(dx)), src.mY + int(std::lrint(dy))};
}

bool cRoad::IsNearObstacle(int a, int b, const sPoint& position, float radius) const
{
    int slot = 0;
    sPoint at;
    if (FindObstacle(a, b, false, slot))
        at = GetEdgePoint(slot, false);
    else if (FindObstacle(a, b, true, slot))
        at = GetEdgePoint(slot, true);
    else
        return false;
    const int64_t dx = int64_t(position.x) - at.x;
    const int64_t dy = int64_t(position.y) - at.y;
    // Squares are compared to avoid a root, and the limit itself is outside: radius 20 gives reach
    // 50, so an offset of (30, 40) makes 2500 < 2500, which is false.
    const float reach = radius + 30.0f;
    return float(dx * dx + dy * dy) < reach * reach;
}

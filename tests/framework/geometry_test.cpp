#include <gtest/gtest.h>

#include "framework/geometry.h"

namespace {

TEST(Geometry, PointInRectExcludesTheBorder)
{
    // Centre (10, 20), 7 x 9: integer halves 3 and 4, so x in 8..12 and y in 17..23.
    EXPECT_TRUE(isPointInRect(10, 20, 10, 20, 7, 9));
    EXPECT_TRUE(isPointInRect(8, 17, 10, 20, 7, 9));
    EXPECT_TRUE(isPointInRect(12, 23, 10, 20, 7, 9));
    EXPECT_FALSE(isPointInRect(7, 20, 10, 20, 7, 9));
    EXPECT_FALSE(isPointInRect(13, 20, 10, 20, 7, 9));
    EXPECT_FALSE(isPointInRect(10, 16, 10, 20, 7, 9));
    EXPECT_FALSE(isPointInRect(10, 24, 10, 20, 7, 9));
    EXPECT_FALSE(isPointInRect(sPoint{30, 0}, 0, 0, 60, 60));
    EXPECT_TRUE(isPointInRect(sPoint{29, -29}, 0, 0, 60, 60));
}

TEST(Geometry, SideOf)
{
    sPoint a{0, 0};
    sPoint b{10, 0};
    EXPECT_EQ(sideOf({5, 0}, a, b), 0);
    // 3 * (5 - 10) - 3 * 5
    EXPECT_EQ(sideOf({5, 3}, a, b), -30);
    EXPECT_EQ(sideOf({5, -3}, a, b), 30);
    // Wide coordinates do not overflow.
    EXPECT_EQ(sideOf({0, 100000}, {0, 0}, {100000, 0}), -10000000000LL);
}

TEST(Geometry, PointInQuad)
{
    // An isometric diamond, clockwise on screen.
    const sPoint quad[4] = {{0, -10}, {20, 0}, {0, 10}, {-20, 0}};
    EXPECT_TRUE(isPointInQuad(sPoint{0, 0}, quad));
    EXPECT_TRUE(isPointInQuad(sPoint{15, 1}, quad));
    EXPECT_FALSE(isPointInQuad(sPoint{19, 5}, quad));
    EXPECT_FALSE(isPointInQuad(sPoint{0, -11}, quad));
    // On an edge line: one sign is zero, so outside.
    EXPECT_FALSE(isPointInQuad(sPoint{10, -5}, quad));
    EXPECT_FALSE(isPointInQuad(sPoint{0, -10}, quad));
    // The same quad counter-clockwise also contains its inside.
    const sPoint reversed[4] = {quad[3], quad[2], quad[1], quad[0]};
    EXPECT_TRUE(isPointInQuad(sPoint{0, 0}, reversed));
    EXPECT_TRUE(isPointInQuadInt(sPoint{-15, 1}, reversed));
    // A quad collapsed to a point holds that point: all four signs are zero.
    const sPoint dot[4] = {{3, 3}, {3, 3}, {3, 3}, {3, 3}};
    EXPECT_TRUE(isPointInQuad(sPoint{3, 3}, dot));

    const sVec2 fquad[4] = {{0.0f, -10.0f}, {20.0f, 0.0f}, {0.0f, 10.0f}, {-20.0f, 0.0f}};
    EXPECT_TRUE(isPointInQuad(sVec2{0.5f, 0.5f}, fquad));
    EXPECT_FALSE(isPointInQuad(sVec2{19.0f, 5.0f}, fquad));
}

TEST(Geometry, Bezier2)
{
    sVec2 p0{0.0f, 0.0f};
    sVec2 p1{50.0f, 100.0f};
    sVec2 p2{100.0f, 0.0f};
    EXPECT_EQ(bezier2(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(bezier2(p0, p1, p2, 1.0f), p2);
    sVec2 mid = bezier2(p0, p1, p2, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 50.0f);
    EXPECT_FLOAT_EQ(mid.y, 50.0f);
    sVec2 q = bezier2(p0, p1, p2, 0.25f);
    EXPECT_FLOAT_EQ(q.x, 2.0f * 0.25f * 0.75f * 50.0f + 0.0625f * 100.0f);
    EXPECT_FLOAT_EQ(q.y, 2.0f * 0.25f * 0.75f * 100.0f);
}

TEST(Geometry, IntersectSegments)
{
    sVec2 out{-1.0f, -1.0f};
    EXPECT_TRUE(intersectSegments({0, 0}, {10, 10}, {0, 10}, {10, 0}, out));
    EXPECT_FLOAT_EQ(out.x, 5.0f);
    EXPECT_FLOAT_EQ(out.y, 5.0f);
    // Touching at an end point counts (parameters 0 and 1 are inside).
    EXPECT_TRUE(intersectSegments({0, 0}, {10, 0}, {10, 0}, {10, 5}, out));
    // The lines cross outside the segments: false, but the crossing point is written.
    EXPECT_FALSE(intersectSegments({0, 0}, {1, 1}, {0, 10}, {10, 0}, out));
    EXPECT_FLOAT_EQ(out.x, 5.0f);
    EXPECT_FLOAT_EQ(out.y, 5.0f);
    // Parallel and collinear: false, out untouched.
    out = {-7.0f, -7.0f};
    EXPECT_FALSE(intersectSegments({0, 0}, {10, 0}, {0, 1}, {10, 1}, out));
    EXPECT_FALSE(intersectSegments({0, 0}, {10, 0}, {5, 0}, {15, 0}, out));
    // Nearly parallel: the cross product is below the epsilon.
    EXPECT_FALSE(intersectSegments({0, 0}, {0.01f, 0}, {0, 1}, {0.01f, 1.005f}, out));
    EXPECT_EQ(out, (sVec2{-7.0f, -7.0f}));
}

TEST(Geometry, IntersectSegmentsIntRounds)
{
    sPoint out{-1, -1};
    // Crossing at (2.5, 2.5): rounded to the nearest integer.
    EXPECT_TRUE(intersectSegmentsInt({0, 0}, {5, 5}, {0, 5}, {5, 0}, out));
    EXPECT_EQ(out, (sPoint{3, 3}));
    // Crossing at (1.6, 1.6).
    EXPECT_TRUE(intersectSegmentsInt({0, 0}, {4, 4}, {0, 2}, {4, 1}, out));
    EXPECT_EQ(out, (sPoint{2, 2}));
    out = {-1, -1};
    EXPECT_FALSE(intersectSegmentsInt({0, 0}, {4, 0}, {0, 3}, {4, 3}, out));
    EXPECT_EQ(out, (sPoint{-1, -1}));
}

TEST(Geometry, IntersectSegmentQuadStopsAtTheFirstEdge)
{
    const sPoint quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    sPoint out;
    // Through the whole square from left to right: edge 1-2 (x = 10) comes before edge 3-0 (x = 0).
    EXPECT_TRUE(intersectSegmentQuad({-5, 5}, {15, 5}, quad, out));
    EXPECT_EQ(out, (sPoint{10, 5}));
    // Crossing the top edge 0-1 first.
    EXPECT_TRUE(intersectSegmentQuad({5, -5}, {5, 5}, quad, out));
    EXPECT_EQ(out, (sPoint{5, 0}));
    // Wholly inside: no edge is crossed.
    EXPECT_FALSE(intersectSegmentQuad({2, 2}, {8, 8}, quad, out));
}

} // namespace

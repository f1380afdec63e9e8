#pragma once
// 2-D points and rectangles: float vectors and points, integer points, integer rectangles
// (x, y, width, height).

struct sVec2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const sVec2&) const = default;
};

struct sPoint {
    int x = 0;
    int y = 0;
    bool operator==(const sPoint&) const = default;
};

struct sRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const sRect&) const = default;
};

// Scales v to the given length; a vector of length 0 becomes (0, 0).
void vecSetLength(sVec2& v, float length);
// Rounds to the nearest integer, halves to even.
void toIntPoint(sPoint& out, const sVec2& p);
// True when any of x, y, width, height differ.
bool isRectDifferent(const sRect& a, const sRect& b);

#pragma once
// Anti-aliased scan conversion of polygon paths (several contours, non-zero or even-odd rule).

#include <functional>
#include <vector>

struct sPt {
    float x = 0, y = 0;
};

inline sPt operator+(sPt a, sPt b) { return {a.x + b.x, a.y + b.y}; }
inline sPt operator-(sPt a, sPt b) { return {a.x - b.x, a.y - b.y}; }
inline sPt operator*(sPt a, float k) { return {a.x * k, a.y * k}; }

using tContour = std::vector<sPt>;

struct sPath {
    std::vector<tContour> mContours;
    bool mEvenOdd = false;  // false: non-zero winding, so same-direction contours unite

    sPath() = default;
    sPath(tContour c) { mContours.push_back(std::move(c)); }
    sPath& Add(tContour c) {
        mContours.push_back(std::move(c));
        return *this;
    }
};

// Signed area (positive for clockwise on screen, y down).
float contourArea(const tContour& c);
// The contour turned clockwise, so that unions of contours fill under the non-zero rule.
tContour clockwise(tContour c);
tContour reversed(tContour c);
tContour translated(tContour c, sPt d);

// Calls fn(x, y, coverage 0..1) for every pixel of the width x height area the path touches,
// row by row. Coverage is exact horizontally and sampled on 8 sub-rows vertically.
void rasterize(const sPath& path, int width, int height,
               const std::function<void(int x, int y, float coverage)>& fn);

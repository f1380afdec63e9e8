/*
 * Paints a level's map image in layers from back to front: grass, areas, driveways and streets,
 * then scenery, each covering what lies below it. Coordinates are map pixels with y pointing down,
 * and the level's two axes only steer the direction of textures and fences. Every texture is
 * computed from pixel or grid coordinates, with no random state, so the same source gives the same
 * picture. The minimap is built from the finished map image, averaged down, with water and streets
 * drawn again on top. Both images therefore rely on the same street segments.
 */
#include "tools/leveltool/painter.h"

#include "tools/artmaker/canvas.h"
#include "tools/artmaker/draw.h"
#include "tools/artmaker/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Widths are in map pixels. The kerb is added on both sides, so a street with its kerbs is 40 + 2
// * 4 = 48 wide.
constexpr float STREET_WIDTH = 40.0f;
constexpr float KERB_WIDTH = 4.0f;
constexpr float DRIVEWAY_WIDTH = 24.0f;
// The length of a dash and also of the gap after it.
constexpr float DASH = 14.0f;
constexpr float ZEBRA_FROM = STREET_WIDTH / 2 + 12; // from a junction's centre
constexpr float ZEBRA_LENGTH = 12.0f;
// How far a bridge deck reaches onto land beyond the water at each end.
constexpr float BRIDGE_OVERHANG = 14.0f;

const sColor kAsphalt = rgb(0x6E6C78);
const sColor kKerb = rgb(0xC9C5CF);
const sColor kPaving = rgb(0xD8CDB8);
const sColor kMarking = rgb(0xF4EFE2);
const sColor kWaterDeep = rgb(0x3F8FD0);
const sColor kWaterShallow = rgb(0x86CFEF);
const sColor kShore = rgb(0xE9D9A6);
const sColor kField = rgb(0xD9B86A);
const sColor kFurrow = rgb(0xA9843F);
const sColor kPark = rgb(0x7DC256);
const sColor kPath = rgb(0xE4D6B4);
const sColor kPlaza = rgb(0xE6DAC0);
const sColor kSand = rgb(0xEBD9A3);
const sColor kForestFloor = rgb(0x4E8A3A);
const sColor kStone = rgb(0xB9B2A6);

// A small deterministic hash for every texture.
uint32_t hash2(uint32_t x, uint32_t y)
{
    // Unsigned arithmetic wraps by definition, so the value for a given x and y does not depend on
    // the platform. Callers take separate bits of one result for separate choices.
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Maps the low 16 bits to 0..1, both ends included. Callers shift h to draw further values from
// the same hash; h and h >> 16 share no bits, while h >> 8 overlaps both.
float unit(uint32_t h) { return float(h & 0xFFFF) / 65535.0f; }

// Projects a map point on the level's axes. The textures use these as their coordinates, so
// furrows, stripes and tiles line up with the level's directions instead of the image's sides.
struct sAxes {
    sPt mOX, mOY;
    float AlongX(float x, float y) const { return x * mOX.x + y * mOX.y; }
    float AlongY(float x, float y) const { return x * mOY.x + y * mOY.y; }
};

sAxes axesOf(const sLevelSource& src)
{
    // mAxes holds x and y of OX, then x and y of OY. They are not normalised, so texture spacings
    // and the fence length are in pixels only if the axes have length 1.
    return {{float(src.mAxes[0]), float(src.mAxes[1])}, {float(src.mAxes[2]), float(src.mAxes[3])}};
}

void paintGrass(cCanvas& c)
{
    c.Clear(pal::grass);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // One pixel in eight turns darker. Of the rest, those whose low four bits are 1, one
            // in sixteen of all, turn lighter.
            const uint32_t h = hash2(uint32_t(x), uint32_t(y));
            // a faint speckle of darker and lighter blades, and larger soft patches of shade
            const float patch = 0.5f + 0.5f * std::sin(x * 0.021f + std::sin(y * 0.017f) * 2.0f) *
                                           std::cos(y * 0.019f + std::cos(x * 0.013f) * 2.0f);
            if ((h & 7) == 0)
                c.Blend(x, y, pal::greenDark, 0.18f);
            else if ((h & 15) == 1)
                c.Blend(x, y, pal::white, 0.10f);
            // patch stays within 0..1, because the product of a sine and a cosine lies within
            // -1..1, so the shade adds at most a tenth.
            c.Blend(x, y, pal::greenDark, 0.10f * patch);
        }
    // tufts: a few blades leaning with the wind, lit on the light's side
    for (int gy = 0; gy < c.Height(); gy += 9)
        for (int gx = 0; gx < c.Width(); gx += 9) {
            // One grid cell in four gets a tuft. The factors give this hash other inputs than the
            // speckle's, and the position inside the cell comes from bits that the choice did not
            // use.
            const uint32_t h = hash2(uint32_t(gx) * 7 + 1, uint32_t(gy) * 13 + 5);
            if ((h & 3) != 0)
                continue;
            const int x = gx + int(h >> 8 & 7), y = gy + int(h >> 12 & 7);
            for (int b = -1; b <= 1; ++b)
                for (int k = 0; k < 4; ++k) {
                    // Integer division drops the fraction, so for k = 0, 1, 2, 3 the extra shift
                    // is 0, 0, 1, 1 pixels to the blade's own side. The middle blade stays
                    // upright.
                    const int px = x + b * 2 + (b * k) / 2, py = y - k;
                    // Tufts near the border reach past the image, so each pixel is tested before
                    // it is blended.
                    if (px >= 0 && py >= 0 && px < c.Width() && py < c.Height())
                        c.Blend(px, py, b < 0 ? shade(pal::green, 1.15f) : pal::greenDark, 0.35f);
                }
        }
}

// Counts the outline edges to the right of the point; an odd count means inside. In a square from
// 0 to 10, the point (5, 5) has only the edge at x = 10 to its right, so it is inside. Comparing
// both ends with the same ">" counts a shared corner once and skips level edges, which would
// divide by zero. An empty outline gives false.
bool inside(const std::vector<sSrcPoint>& k, float x, float y)
{
    bool in = false;
    for (size_t i = 0, j = k.size() - 1; i < k.size(); j = i++)
        if ((k[i].y > y) != (k[j].y > y) &&
            x < float(k[j].x - k[i].x) * (y - float(k[i].y)) / float(k[j].y - k[i].y) + float(k[i].x))
            in = !in;
    return in;
}

// Distance from a point inside the polygon to its outline.
float edgeDistance(const std::vector<sSrcPoint>& k, float x, float y)
{
    // The answer for an outline without points, since the loop then does not run.
    float best = 1e9f;
    for (size_t i = 0, j = k.size() - 1; i < k.size(); j = i++) {
        const float ax = float(k[j].x), ay = float(k[j].y), bx = float(k[i].x), by = float(k[i].y);
        const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        // t is the nearest place on the edge, from 0 at one end to 1 at the other; clamping keeps
        // it off the line beyond the ends. Two equal points in a row have no direction, so t = 0
        // measures to the point itself.
        const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

// Tests every area of the kind for each call, and callers ask per pixel or per sample, so the cost
// grows with the number of areas and their points.
bool inAnyArea(const sLevelSource& src, const std::string& kind, float x, float y)
{
    for (const sSrcArea& a : src.mAreas)
        if (a.mKind == kind && inside(a.mPoints, x, y))
            return true;
    return false;
}

// One area's ground, pixel by pixel over its bounds.
sColor areaPixel(const sSrcArea& a, const sAxes& ax, int x, int y)
{
    // The hash is taken from the whole pixel position, so the speckle is fixed to the map and runs
    // on unbroken between neighbouring areas of one kind.
    const float fx = float(x), fy = float(y);
    const uint32_t h = hash2(uint32_t(x), uint32_t(y));
    if (a.mKind == "water") {
        const float d = edgeDistance(a.mPoints, fx, fy);
        // The water's colour follows its distance from the shore: sand to shallow over the first 5
        // pixels, then shallow to deep over the next 45. At 27.5 pixels the second mix is at (27.5
        // - 5) / 45 = 0.5, and from 50 on it is fully deep.
        if (d < 5)
            return mix(kShore, kWaterShallow, d / 5);
        const float wave = 0.5f + 0.5f * std::sin(ax.AlongX(fx, fy) * 0.09f + std::sin(ax.AlongY(fx, fy) * 0.05f) * 2);
        sColor w = mix(kWaterShallow, kWaterDeep, std::min(1.0f, (d - 5) / 45));
        // wave lies within 0..1, so the brightness changes by at most 4 percent either way.
        return shade(w, 0.96f + 0.08f * wave);
    }
    if (a.mKind == "field") {
        // furrows in rows along OX
        const float r = std::fmod(std::fabs(ax.AlongY(fx, fy)), 11.0f);
        // Each furrow takes 4 of every 11 units. The absolute value above is needed because fmod
        // keeps the sign, and every negative coordinate would otherwise count as furrow.
        sColor f = r < 4 ? mix(kField, kFurrow, 0.55f) : kField;
        return (h & 7) == 0 ? shade(f, 0.92f) : f;
    }
    if (a.mKind == "park") {
        // Mown stripes: 24 units plain, then 24 slightly darker, across OX.
        const float m = std::fmod(std::fabs(ax.AlongX(fx, fy)), 48.0f);
        sColor p = m < 24 ? kPark : shade(kPark, 0.95f);
        return (h & 7) == 0 ? shade(p, 0.9f) : p;
    }
    if (a.mKind == "plaza") {
        const float u = std::fmod(std::fabs(ax.AlongX(fx, fy)), 20.0f);
        const float v = std::fmod(std::fabs(ax.AlongY(fx, fy)), 20.0f);
        sColor p = (h >> 4 & 3) == 0 ? shade(kPlaza, 0.97f) : kPlaza;
        // The joints between the 20-unit tiles win over the speckle, so they stay one even colour.
        return u < 1.2f || v < 1.2f ? shade(kPlaza, 0.82f) : p;
    }
    if (a.mKind == "sand")
        return (h & 7) == 0 ? shade(kSand, 0.9f) : ((h & 7) == 1 ? shade(kSand, 1.05f) : kSand);
    // The fallback: forest and any kind not named above get this floor.
    return (h & 3) == 0 ? shade(kForestFloor, 0.88f) : kForestFloor;
}

// Colours every pixel whose centre lies in the outline at full strength, so where areas overlap
// the later one in the source wins.
void fillArea(cCanvas& c, const sSrcArea& a, const sAxes& ax)
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const sSrcPoint& p : a.mPoints)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // The bounds are cut to the canvas, so an area may reach past the map. An area without points
    // keeps the reversed start bounds and the loops do nothing.
    const int bx0 = std::max(0, int(x0)), by0 = std::max(0, int(y0));
    const int bx1 = std::min(c.Width() - 1, int(x1)), by1 = std::min(c.Height() - 1, int(y1));
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x)
            if (inside(a.mPoints, float(x) + 0.5f, float(y) + 0.5f))
                c.Blend(x, y, areaPixel(a, ax, x, y), 1.0f);
}

tContour contourOf(const sSrcArea& a)
{
    tContour k;
    for (const sSrcPoint& p : a.mPoints)
        k.push_back({float(p.x), float(p.y)});
    return clockwise(k);
}

// The mean of the corner points, not the centre of the surface: a side with many points pulls it
// closer, and in a bent outline it may fall outside. The area must have at least one point, or
// this divides by zero.
sPt centroid(const sSrcArea& a)
{
    sPt s;
    for (const sSrcPoint& p : a.mPoints)
        s = s + sPt{float(p.x), float(p.y)};
    return s * (1.0f / float(a.mPoints.size()));
}

// Ripples on water, paths across parks, crowns over forests.
void paintAreaDetail(cCanvas& c, const sLevelSource& src, const sSrcArea& a, const sAxes& ax)
{
    const tContour k = contourOf(a);
    if (a.mKind == "park") {
        // Both paths cross at this point and run 3000 pixels each way, far beyond a usual park;
        // the test below cuts them to its outline.
        const sPt m = centroid(a);
        sPath paths;
        for (const sPt dir : {ax.mOX, ax.mOY})
            paths.Add(segmentContour(m - dir * 3000.0f, m + dir * 3000.0f, 10.0f));
        // The paths are drawn on an empty layer first, because painted straight on the map they
        // would run on over everything outside the park.
        cCanvas layer(c.Width(), c.Height());
        fillPath(layer, paths, kPath);
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                // The layer's alpha serves as the strength of the blend while the colour itself is
                // made opaque, which keeps the smooth borders of the path.
                const sColor p = layer.Get(x, y);
                if (p.a > 0 && inside(a.mPoints, float(x) + 0.5f, float(y) + 0.5f) &&
                    !inAnyArea(src, "water", float(x) + 0.5f, float(y) + 0.5f)) // a pond keeps its water
                    c.Blend(x, y, withAlpha(p, 1.0f), p.a);
            }
    }
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const sSrcPoint& p : a.mPoints)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // Only the part on the canvas is walked. The grids below start at this corner, so their
    // pattern moves with the area's bounds.
    x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0);
    x1 = std::min(x1, double(c.Width())), y1 = std::min(y1, double(c.Height()));
    if (a.mKind == "water") {
        for (int gy = int(y0); gy < int(y1); gy += 17)
            for (int gx = int(x0); gx < int(x1); gx += 23) {
                const uint32_t h = hash2(uint32_t(gx) * 3 + 11, uint32_t(gy) * 5 + 7);
                // The shift of up to 20 by 14 is smaller than the 23 by 17 cell, so ripples keep
                // out of step without leaving their own cell's place.
                const float x = float(gx) + 20 * unit(h), y = float(gy) + 14 * unit(h >> 16);
                // A ripple reaches at most 10 pixels to each side, so a middle at least 12 from
                // the outline keeps its tips on the water.
                if (!inside(a.mPoints, x, y) || edgeDistance(a.mPoints, x, y) < 12)
                    continue;
                const float w = 5 + 5 * unit(h >> 8);
                strokePolyline(c, {{x - w, y + 1}, {x, y - 1}, {x + w, y + 1}}, 1.3f, withAlpha(pal::white, 0.55f),
                               false);
            }
    } else if (a.mKind == "forest") {
        for (int gy = int(y0); gy < int(y1); gy += 18)
            for (int gx = int(x0); gx < int(x1); gx += 20) {
                const uint32_t h = hash2(uint32_t(gx) * 17 + 3, uint32_t(gy) * 29 + 1);
                // Rows are 18 apart and the shift down is at most 12, so crowns are painted from
                // top to bottom and the nearer ones overlap those behind.
                const float x = float(gx) + 14 * unit(h), y = float(gy) + 12 * unit(h >> 16);
                if (!inside(a.mPoints, x, y))
                    continue;
                // A radius of 10 to 15 on a 20-pixel grid makes neighbours touch or overlap. Only
                // the middle has to be inside, so crowns may hang over the outline.
                const float r = 10 + 5 * unit(h >> 8);
                const sPath crown(clockwise(ellipseContour(x, y, r, r * 0.85f)));
                dropShadow(c, crown, 4.0f, 2.0f);
                fillPath(c, crown, sPaint::Radial({x - r * 0.4f, y - r * 0.5f}, r * 1.3f, pal::green, pal::greenDark));
            }
    }
    // One fixed pixel gives the whole outline a single colour. hash2(0, 0) is 0, so this is the
    // dark speckle of the kind, or for a plaza the joint colour, darkened once more.
    sColor edge = a.mKind == "water" ? kShore : shade(areaPixel(a, ax, 0, 0), 0.82f);
    if (a.mKind == "field")
        edge = pal::greenDark; // a hedge round the field
    strokePolyline(c, k, a.mKind == "field" ? 3.0f : 2.0f, edge, true);
}

// Two passes: all grounds first, then all details. In a single pass the ground of a later area
// would cover the outline and crowns of an earlier one.
void paintAreas(cCanvas& c, const sLevelSource& src)
{
    const sAxes ax = axesOf(src);
    for (const sSrcArea& a : src.mAreas)
        fillArea(c, a, ax);
    for (const sSrcArea& a : src.mAreas)
        paintAreaDetail(c, src, a, ax);
}

sPt nodePoint(const sSrcNode& n) { return {float(n.mX), float(n.mY)}; }

// A straight piece between two nodes, or a run from a node past the map's edge. Such a run keeps
// both junction flags false and so gets no zebra.
struct sSegment {
    sPt mA, mB;
    bool mJunctionA = false, mJunctionB = false; // a crossing of three or more streets
};

float length(sPt d) { return std::sqrt(d.x * d.x + d.y * d.y); }

// Every street segment once, whichever way its edges run. Streets that end at a start, end or
// client node run on past the map's edge.
std::vector<sSegment> segments(const sLevelSource& src, bool spurs)
{
    // Unordered node pairs: edges 2 to 5 and 5 to 2 both become {2, 5} and are kept once. An edge
    // from a node to itself is dropped.
    std::vector<std::pair<int, int>> pairs;
    for (const sSrcEdge& e : src.mEdges) {
        if (e.mSpur != spurs || e.mSrc == e.mDst)
            continue;
        const std::pair<int, int> s{std::min(e.mSrc, e.mDst), std::max(e.mSrc, e.mDst)};
        if (std::find(pairs.begin(), pairs.end(), s) == pairs.end())
            pairs.push_back(s);
    }
    // Counted after the pairs are made unique, so a two-way street adds one, not two. Otherwise a
    // plain bend between two two-way streets would reach 4 and pass for a junction. Only edges of
    // the requested sort count, so a driveway does not turn a street node into a junction.
    std::vector<int> degree(src.mNodes.size(), 0);
    for (const auto& [a, b] : pairs)
        ++degree[size_t(a)], ++degree[size_t(b)];
    // Width plus height is longer than the diagonal, so a run of this length leaves the map from
    // any node on it.
    const float far = float(src.mWidth + src.mHeight);
    std::vector<sSegment> out;
    for (const auto& [a, b] : pairs) {
        sSegment s{nodePoint(src.mNodes[size_t(a)]), nodePoint(src.mNodes[size_t(b)]), degree[size_t(a)] >= 3,
                   degree[size_t(b)] >= 3};
        out.push_back(s);
        if (spurs)
            continue;
        const sPt d = s.mB - s.mA;
        const float len = length(d);
        // Two nodes on the same spot give no direction to run on in; the segment itself is kept,
        // and users of the list test for zero length.
        if (len <= 0)
            continue;
        const sPt u = d * (1.0f / len);
        // Only a node with a single street is run on, since with two or more there is no one
        // direction in which the street leaves.
        const auto edgeward = [&](int n) {
            const std::string& k = src.mNodes[size_t(n)].mKind;
            return degree[size_t(n)] == 1 && (k == "start" || k == "end" || k == "client");
        };
        if (edgeward(a))
            out.push_back({s.mA, s.mA - u * far});
        if (edgeward(b))
            out.push_back({s.mB, s.mB + u * far});
    }
    return out;
}

// Joins the strips and a disc at each end into one path. The discs close the notch that two strips
// leave on the outside of a bend, and they still mark the node when a segment has no length.
sPath bandPath(const std::vector<sSegment>& segs, float width)
{
    sPath p;
    for (const sSegment& s : segs) {
        tContour k = segmentContour(s.mA, s.mB, width);
        if (!k.empty())
            p.Add(k);
        // round at the nodes
        for (const sPt q : {s.mA, s.mB})
            p.Add(clockwise(ellipseContour(q.x, q.y, width / 2, width / 2)));
    }
    return p;
}

// Stretches of the segment over water, as distances from its start.
std::vector<std::pair<float, float>> waterSpans(const sLevelSource& src, const sSegment& s)
{
    // Walks the segment in steps of 2 pixels and joins neighbouring wet samples. Wet from 100 to
    // 140 gives {100, 140}; a single wet sample gives a span of zero length, and water narrower
    // than a step can be missed.
    std::vector<std::pair<float, float>> spans;
    const float len = length(s.mB - s.mA);
    if (len <= 0)
        return spans;
    const sPt u = (s.mB - s.mA) * (1.0f / len);
    bool wet = false;
    for (float t = 0; t <= len; t += 2.0f) {
        const sPt p = s.mA + u * t;
        // Samples off the map count as dry, so the long runs past the edge get no bridge out
        // there.
        const bool w = p.x >= 0 && p.y >= 0 && p.x < float(src.mWidth) && p.y < float(src.mHeight) &&
                       inAnyArea(src, "water", p.x, p.y);
        if (w && !wet)
            spans.push_back({t, t});
        if (w)
            spans.back().second = t;
        wet = w;
    }
    return spans;
}

// Must come before the kerbs and asphalt, which then cover the middle of the deck and leave its
// stone borders showing.
void paintBridges(cCanvas& c, const sLevelSource& src, const std::vector<sSegment>& segs)
{
    for (const sSegment& s : segs) {
        const float len = length(s.mB - s.mA);
        if (len <= 0)
            continue;
        const sPt u = (s.mB - s.mA) * (1.0f / len);
        const sPt n{-u.y, u.x};
        for (const auto& [t0, t1] : waterSpans(src, s)) {
            // Water from 100 to 140 along the street gives a deck from 86 to 154.
            const sPt a = s.mA + u * (t0 - BRIDGE_OVERHANG), b = s.mA + u * (t1 + BRIDGE_OVERHANG);
            // 40 + 8 + 10 = 58, which leaves 5 pixels of stone outside the kerb on each side.
            const float w = STREET_WIDTH + 2 * KERB_WIDTH + 10;
            const sPath deck(segmentContour(a, b, w));
            dropShadow(c, deck, 6.0f, 2.5f);
            fillPath(c, deck, kStone);
            // parapets with posts
            for (const float side : {-1.0f, 1.0f}) {
                // The rail's middle lies 58 / 2 - 2 = 27 pixels from the street's middle, so its
                // inner side at 25.5 stays clear of the kerb, which ends at 24.
                const sPt off = n * (side * (w / 2 - 2));
                fillPath(c, sPath(segmentContour(a + off, b + off, 3.0f)), shade(kStone, 0.7f));
                for (float t = 0; t <= length(b - a); t += 16)
                    fillEllipse(c, a.x + u.x * t + off.x, a.y + u.y * t + off.y, 2.2f, 2.2f, shade(kStone, 0.6f));
            }
        }
    }
}

void paintDashes(cCanvas& c, const std::vector<sSegment>& segs)
{
    sPath p;
    for (const sSegment& s : segs) {
        const sPt d = s.mB - s.mA;
        const float len = length(d);
        // Below 42 pixels there is no room for a dash, a gap and another dash, so the segment
        // stays unmarked.
        if (len < 3 * DASH)
            continue;
        const sPt u = d * (1.0f / len);
        // dashes start and end clear of the crossings and their zebras
        const float from = s.mJunctionA ? ZEBRA_FROM + ZEBRA_LENGTH + 6 : STREET_WIDTH / 2;
        const float to = len - (s.mJunctionB ? ZEBRA_FROM + ZEBRA_LENGTH + 6 : STREET_WIDTH / 2);
        // Only whole dashes are drawn. With junctions at both ends of a 200-pixel segment, from is
        // 32 + 12 + 6 = 50 and to is 150, so dashes start at 50, 78, 106 and 134.
        for (float t = from; t + DASH <= to; t += 2 * DASH) {
            tContour k = segmentContour(s.mA + u * t, s.mA + u * (t + DASH), 2.5f);
            if (!k.empty())
                p.Add(k);
        }
    }
    if (!p.mContours.empty())
        fillPath(c, p, kMarking);
}

// Zebra crossings on every arm of a junction that is long enough to hold one.
void paintZebras(cCanvas& c, const std::vector<sSegment>& segs)
{
    sPath p;
    for (const sSegment& s : segs) {
        const float len = length(s.mB - s.mA);
        // 2 * (32 + 12) + 20 = 108: a zebra at each end and 20 pixels between them. The same
        // length is asked for when only one end is a junction.
        if (len < 2 * (ZEBRA_FROM + ZEBRA_LENGTH) + 20)
            continue;
        const sPt u = (s.mB - s.mA) * (1.0f / len);
        const sPt n{-u.y, u.x};
        for (int end = 0; end < 2; ++end) {
            if (!(end == 0 ? s.mJunctionA : s.mJunctionB))
                continue;
            const sPt o = end == 0 ? s.mA : s.mB;
            // Points from the junction into the street, so both ends share the code below.
            const sPt dir = end == 0 ? u : u * -1.0f;
            // Five stripes, at -15, -8, -1, 6 and 13 across the street. Each runs along the street
            // from 32 to 44 pixels from the node and stays within the 20 pixels of asphalt on
            // either side.
            for (float w = -STREET_WIDTH / 2 + 5; w <= STREET_WIDTH / 2 - 4; w += 7) {
                const sPt q = o + n * w;
                p.Add(segmentContour(q + dir * ZEBRA_FROM, q + dir * (ZEBRA_FROM + ZEBRA_LENGTH), 3.5f));
            }
        }
    }
    if (!p.mContours.empty())
        fillPath(c, p, kMarking);
}

// Driveways go first so that the streets cover the places where they join. Each layer is then
// painted for the whole network before the next one starts: with kerb and asphalt done street by
// street, the kerb of one would cut across the roadway of another at a crossing.
void paintRoads(cCanvas& c, const sLevelSource& src)
{
    const auto spurs = segments(src, true);
    const auto streets = segments(src, false);
    if (!spurs.empty()) {
        // 3 pixels wider than the paving, which leaves a darker rim of 1.5 on each side.
        const sPath edge = bandPath(spurs, DRIVEWAY_WIDTH + 3.0f);
        dropShadow(c, edge, 1.0f, 1.0f);
        fillPath(c, edge, shade(kPaving, 0.78f));
        fillPath(c, bandPath(spurs, DRIVEWAY_WIDTH), kPaving);
    }
    // A level with driveways alone is finished here.
    if (streets.empty())
        return;
    paintBridges(c, src, streets);
    const sPath kerb = bandPath(streets, STREET_WIDTH + 2 * KERB_WIDTH);
    dropShadow(c, kerb, 2.0f, 1.5f);
    fillPath(c, kerb, kKerb);
    fillPath(c, bandPath(streets, STREET_WIDTH), kAsphalt);
    paintDashes(c, streets);
    paintZebras(c, streets);
}

// The position is the spot on the ground; upright things are drawn up from it, toward smaller y.
// Nothing keeps pieces apart, so a later one simply covers an earlier one.
void paintScenery(cCanvas& c, const sSrcScenery& s, const sAxes& ax)
{
    const float x = float(s.mAt.x);
    const float y = float(s.mAt.y);
    // shadows fall away from the light, along the ground
    const sPt away{-kLightX, -kLightY};
    if (s.mKind == "tree") {
        // Trees, lamps and fences have their shadow shapes drawn by hand, displaced or stretched
        // along the ground, while low bushes and rocks use dropShadow on their own outline.
        fillPath(c, sPath(clockwise(ellipseContour(x + away.x * 10, y + away.y * 4 - 2, 16, 8))), pal::shadow);
        fillRect(c, x - 2, y - 6, 4, 10, pal::wood);
        const sPath crown(clockwise(ellipseContour(x, y - 14, 15, 13)));
        fillOutlined(c, crown, sPaint::Radial({x - 5, y - 19}, 18, pal::green, pal::greenDark), 1.0f, pal::greenDark);
    } else if (s.mKind == "bush") {
        const sPath bush(clockwise(ellipseContour(x, y, 10, 7)));
        dropShadow(c, bush, 2.5f, 1.5f);
        fillPath(c, bush, sPaint::Radial({x - 3, y - 3}, 11, pal::green, pal::greenDark));
    } else if (s.mKind == "rock") {
        const sPath rock(clockwise(ellipseContour(x, y, 9, 6)));
        dropShadow(c, rock, 2.0f, 1.0f);
        fillPath(c, rock, sPaint::Radial({x - 3, y - 3}, 10, pal::gray, pal::grayDark));
    } else if (s.mKind == "lamp") {
        fillPath(c, sPath(segmentContour({x, y}, {x + away.x * 16, y + away.y * 8}, 2.0f)), pal::shadow);
        // The pole stands on the position and rises 22 pixels; the light sits at its top.
        fillRect(c, x - 1.5f, y - 22, 3, 22, pal::grayDark);
        fillEllipse(c, x, y - 24, 4, 4, pal::gold);
    } else if (s.mKind == "fence") {
        // a stretch of fence along OX: two rails on posts
        const sPt a{x - ax.mOX.x * 14, y - ax.mOX.y * 14}, b{x + ax.mOX.x * 14, y + ax.mOX.y * 14};
        // The shadow lies at ground level, while the rails are the same line raised by 3 and 7
        // pixels.
        fillPath(c, sPath(segmentContour(a + away * 2.0f, b + away * 2.0f, 2.0f)), pal::shadow);
        for (const float h : {3.0f, 7.0f})
            fillPath(c, sPath(segmentContour({a.x, a.y - h}, {b.x, b.y - h}, 1.6f)), shade(pal::wood, 0.85f));
        // Posts at both ends and in the middle, 9 pixels tall, drawn after the rails so that they
        // stand in front.
        for (int i = 0; i <= 2; ++i) {
            const sPt q = a + (b - a) * (float(i) / 2);
            fillRect(c, q.x - 1, q.y - 9, 2, 9, pal::wood);
        }
    } else {
        // Every kind not named above ends here: a seat on two legs with a back rail, always facing
        // the same way whatever the axes.
        fillRect(c, x - 10 + away.x * 2, y - 3 + away.y * 2, 20, 6, pal::shadow);
        fillRect(c, x - 9, y, 2, 3, shade(pal::wood, 0.6f));
        fillRect(c, x + 7, y, 2, 3, shade(pal::wood, 0.6f));
        fillRect(c, x - 10, y - 3, 20, 4, pal::wood);
        fillRect(c, x - 10, y - 7, 20, 2, shade(pal::wood, 0.8f));
    }
}

} // namespace

// The order of the calls is the order of the layers. Scenery comes last and so stands over streets
// as well as areas.
std::vector<unsigned char> paintLevel(const sLevelSource& src)
{
    cCanvas c(src.mWidth, src.mHeight);
    paintGrass(c);
    paintAreas(c, src);
    paintRoads(c, src);
    const sAxes ax = axesOf(src);
    for (const sSrcScenery& s : src.mScenery)
        paintScenery(c, s, ax);
    return c.BGRA();
}

// Averages one box of source pixels for each target pixel. Neighbouring boxes share their borders,
// so when shrinking, every source pixel counts once.
std::vector<unsigned char> shrinkImage(const std::vector<unsigned char>& bgra, int width, int height, int toWidth,
                                       int toHeight)
{
    // Filled with 255 because only the three colour bytes are written below; the alpha byte stays
    // opaque.
    std::vector<unsigned char> out(size_t(toWidth) * size_t(toHeight) * 4, 255);
    for (int ty = 0; ty < toHeight; ++ty)
        for (int tx = 0; tx < toWidth; ++tx) {
            // From 1000 to 200 wide, target pixel 3 covers source columns 15 to 19. Multiplying
            // before dividing spreads any remainder over the row, and x1 is at least x0 + 1, so a
            // box is never empty even when the target is larger.
            const int x0 = tx * width / toWidth, x1 = std::max(x0 + 1, (tx + 1) * width / toWidth);
            const int y0 = ty * height / toHeight, y1 = std::max(y0 + 1, (ty + 1) * height / toHeight);
            long sum[3] = {};
            long count = 0;
            for (int y = y0; y < y1 && y < height; ++y)
                for (int x = x0; x < x1 && x < width; ++x) {
                    const unsigned char* p = &bgra[(size_t(y) * size_t(width) + size_t(x)) * 4];
                    sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                    ++count;
                }
            unsigned char* q = &out[(size_t(ty) * size_t(toWidth) + size_t(tx)) * 4];
            // Adding half the count rounds to the nearest value: a sum of 7 over 2 pixels gives (7
            // + 1) / 2 = 4. A source without pixels gives black.
            for (int k = 0; k < 3; ++k)
                q[k] = count ? (unsigned char)((sum[k] + count / 2) / count) : 0;
        }
    return out;
}

// bgra must be the image of this same level at its full size, since src supplies the width and
// height used to read it.
std::vector<unsigned char> paintMinimap(const sLevelSource& src, const std::vector<unsigned char>& bgra)
{
    const std::vector<unsigned char> small = shrinkImage(bgra, src.mWidth, src.mHeight, MINIMAP_W, MINIMAP_H);
    cCanvas c(MINIMAP_W, MINIMAP_H);
    for (int y = 0; y < MINIMAP_H; ++y)
        for (int x = 0; x < MINIMAP_W; ++x) {
            const unsigned char* p = &small[(size_t(y) * MINIMAP_W + size_t(x)) * 4];
            // The bytes run blue, green, red, so they are read backwards to make the colour.
            c.Blend(x, y, sColor{p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f, 1.0f}, 1.0f);
        }
    // water and streets drawn again at the small scale, so that they stay clear
    const float sx = float(MINIMAP_W) / float(src.mWidth), sy = float(MINIMAP_H) / float(src.mHeight);
    const auto scaled = [&](sPt p) { return sPt{p.x * sx, p.y * sy}; };
    // Water goes before the streets, so a street over a bridge stays visible as a line across it.
    for (const sSrcArea& a : src.mAreas)
        if (a.mKind == "water") {
            tContour k;
            for (const sSrcPoint& p : a.mPoints)
                k.push_back(scaled({float(p.x), float(p.y)}));
            fillPath(c, sPath(clockwise(k)), kWaterDeep);
        }
    sPath streets;
    // Driveways are left out. The width is 2.2 minimap pixels whatever the level's size, so
    // streets stay readable on a large map, where the averaged asphalt would be thin and pale.
    for (const sSegment& s : segments(src, false)) {
        tContour k = segmentContour(scaled(s.mA), scaled(s.mB), 2.2f);
        if (!k.empty())
            streets.Add(k);
    }
    if (!streets.mContours.empty())
        fillPath(c, streets, shade(kAsphalt, 0.75f));
    return c.BGRA();
}

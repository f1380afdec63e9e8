#include "tools/leveltool/painter.h"

#include "tools/artmaker/canvas.h"
#include "tools/artmaker/draw.h"
#include "tools/artmaker/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float STREET_WIDTH = 40.0f;
constexpr float KERB_WIDTH = 4.0f;
constexpr float DRIVEWAY_WIDTH = 24.0f;
constexpr float DASH = 14.0f;

const sColor kAsphalt = rgb(0x6E6C78);
const sColor kKerb = rgb(0xC9C5CF);
const sColor kPaving = rgb(0xD8CDB8);
const sColor kMarking = rgb(0xF4EFE2);

// A small deterministic hash for the grass texture.
uint32_t hash2(uint32_t x, uint32_t y)
{
    uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

void paintGrass(cCanvas& c)
{
    c.Clear(pal::grass);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const uint32_t h = hash2(uint32_t(x), uint32_t(y));
            // a faint speckle of darker and lighter blades, and larger soft patches
            const float patch = 0.5f + 0.5f * std::sin(x * 0.021f + std::sin(y * 0.017f) * 2.0f) *
                                           std::cos(y * 0.019f + std::cos(x * 0.013f) * 2.0f);
            if ((h & 7) == 0)
                c.Blend(x, y, pal::greenDark, 0.18f);
            else if ((h & 15) == 1)
                c.Blend(x, y, pal::white, 0.10f);
            c.Blend(x, y, pal::greenDark, 0.08f * patch);
        }
}

sColor areaColour(const std::string& kind)
{
    if (kind == "water")
        return pal::sky;
    if (kind == "field")
        return rgb(0xD9B86A);
    if (kind == "park")
        return rgb(0x79BD52);
    if (kind == "plaza")
        return pal::cream;
    if (kind == "sand")
        return rgb(0xEBD9A3);
    return rgb(0x4F9A3E); // forest
}

void paintAreas(cCanvas& c, const sLevelSource& src)
{
    for (const sSrcArea& a : src.mAreas) {
        tContour k;
        for (const sSrcPoint& p : a.mPoints)
            k.push_back({float(p.x), float(p.y)});
        k = clockwise(k);
        fillPath(c, sPath(k), areaColour(a.mKind));
        strokePolyline(c, k, 2.0f, shade(areaColour(a.mKind), 0.85f), true);
    }
}

sPt nodePoint(const sSrcNode& n) { return {float(n.mX), float(n.mY)}; }

// Every street segment once, whichever way its edges run.
std::vector<std::pair<int, int>> segments(const sLevelSource& src, bool spurs)
{
    std::vector<std::pair<int, int>> out;
    for (const sSrcEdge& e : src.mEdges) {
        if (e.mSpur != spurs || e.mSrc == e.mDst)
            continue;
        const std::pair<int, int> s{std::min(e.mSrc, e.mDst), std::max(e.mSrc, e.mDst)};
        if (std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(s);
    }
    return out;
}

sPath bandPath(const sLevelSource& src, const std::vector<std::pair<int, int>>& segs, float width)
{
    sPath p;
    std::vector<int> ends;
    for (const auto& [a, b] : segs) {
        tContour k = segmentContour(nodePoint(src.mNodes[size_t(a)]), nodePoint(src.mNodes[size_t(b)]), width);
        if (!k.empty())
            p.Add(k);
        ends.push_back(a);
        ends.push_back(b);
    }
    // round at the nodes
    for (int n : ends) {
        const sPt q = nodePoint(src.mNodes[size_t(n)]);
        p.Add(clockwise(ellipseContour(q.x, q.y, width / 2, width / 2)));
    }
    return p;
}

void paintDashes(cCanvas& c, const sLevelSource& src, const std::vector<std::pair<int, int>>& segs)
{
    sPath p;
    for (const auto& [a, b] : segs) {
        const sPt pa = nodePoint(src.mNodes[size_t(a)]);
        const sPt pb = nodePoint(src.mNodes[size_t(b)]);
        const sPt d = pb - pa;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len < 3 * DASH)
            continue;
        const sPt u = d * (1.0f / len);
        // dashes start and end clear of the crossings
        for (float t = STREET_WIDTH / 2; t + DASH <= len - STREET_WIDTH / 2; t += 2 * DASH) {
            tContour k = segmentContour(pa + u * t, pa + u * (t + DASH), 2.5f);
            if (!k.empty())
                p.Add(k);
        }
    }
    if (!p.mContours.empty())
        fillPath(c, p, kMarking);
}

void paintRoads(cCanvas& c, const sLevelSource& src)
{
    const auto spurs = segments(src, true);
    const auto streets = segments(src, false);
    if (!spurs.empty()) {
        fillPath(c, bandPath(src, spurs, DRIVEWAY_WIDTH + 2.0f), shade(kPaving, 0.8f));
        fillPath(c, bandPath(src, spurs, DRIVEWAY_WIDTH), kPaving);
    }
    if (streets.empty())
        return;
    const sPath kerb = bandPath(src, streets, STREET_WIDTH + 2 * KERB_WIDTH);
    dropShadow(c, kerb, 2.0f, 1.5f);
    fillPath(c, kerb, kKerb);
    fillPath(c, bandPath(src, streets, STREET_WIDTH), kAsphalt);
    paintDashes(c, src, streets);
}

void paintScenery(cCanvas& c, const sSrcScenery& s)
{
    const float x = float(s.mAt.x);
    const float y = float(s.mAt.y);
    if (s.mKind == "tree") {
        const sPath crown(clockwise(ellipseContour(x, y - 14, 15, 13)));
        fillRect(c, x - 2, y - 6, 4, 10, pal::wood);
        dropShadow(c, crown, 3.0f, 2.0f);
        fillOutlined(c, crown, sPaint::Radial({x - 5, y - 19}, 18, pal::green, pal::greenDark), 1.0f, pal::greenDark);
    } else if (s.mKind == "bush") {
        const sPath bush(clockwise(ellipseContour(x, y, 10, 7)));
        dropShadow(c, bush, 2.0f, 1.5f);
        fillPath(c, bush, sPaint::Radial({x - 3, y - 3}, 11, pal::green, pal::greenDark));
    } else if (s.mKind == "rock") {
        const sPath rock(clockwise(ellipseContour(x, y, 9, 6)));
        dropShadow(c, rock, 2.0f, 1.0f);
        fillPath(c, rock, sPaint::Radial({x - 3, y - 3}, 10, pal::gray, pal::grayDark));
    } else if (s.mKind == "lamp") {
        fillRect(c, x - 1.5f, y - 22, 3, 22, pal::grayDark);
        fillEllipse(c, x, y - 24, 4, 4, pal::gold);
    } else {
        fillRect(c, x - 10, y - 3, 20, 6, pal::wood);
        fillRect(c, x - 10, y - 6, 20, 2, shade(pal::wood, 0.8f));
    }
}

} // namespace

std::vector<unsigned char> paintLevel(const sLevelSource& src)
{
    cCanvas c(src.mWidth, src.mHeight);
    paintGrass(c);
    paintAreas(c, src);
    paintRoads(c, src);
    for (const sSrcScenery& s : src.mScenery)
        paintScenery(c, s);
    return c.BGRA();
}

std::vector<unsigned char> shrinkImage(const std::vector<unsigned char>& bgra, int width, int height, int toWidth,
                                       int toHeight)
{
    std::vector<unsigned char> out(size_t(toWidth) * size_t(toHeight) * 4, 255);
    for (int ty = 0; ty < toHeight; ++ty)
        for (int tx = 0; tx < toWidth; ++tx) {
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
            for (int k = 0; k < 3; ++k)
                q[k] = count ? (unsigned char)((sum[k] + count / 2) / count) : 0;
        }
    return out;
}

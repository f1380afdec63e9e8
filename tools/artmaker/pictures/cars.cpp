// The cars of the quarter in their four driving directions, their glow (drawn additive over a
// blocked car), and the service and client cars parked with a door open. A car frame is 64 x 64
// with the car's footprint centre at (32, 38); the table draws cars centred on their road point.
//
// The streets of our maps run along the level's axes, 25 and 115 degrees on screen (y down), and
// a car shows the picture of the sector its segment's screen angle falls in. So each slot is drawn
// heading one way along those axes: slot 0 at 205 degrees (-OX), 1 at 295 (-OY), 2 at 25 (+OX),
// 3 at 115 (+OY). The ground is seen from above as the map is (its axes keep their screen
// directions) and heights stand straight up the screen, shortened.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int kW = 64, kH = 64;
constexpr float kCX = 32, kCY = 38;
// Screen pixels per unit of height: the map is seen from high above, so heights stand shortened.
constexpr float kRise = 0.55f;

// Screen headings of the direction slots, in degrees; parked cars stand along +OX.
constexpr float kSlotHeadings[4] = {205, 295, 25, 115};
constexpr float kParkedHeading = 25;

enum eRoof { ROOF_NONE, ROOF_BEACON, ROOF_LADDER, ROOF_SIGN, ROOF_CRANE };
enum eBed { BED_NONE, BED_BOX, BED_FLAT, BED_BLADE };

struct sKind {
    sColor mBody;
    sColor mCargo;
    float mLen, mWid;
    eBed mBed;
    eRoof mRoof;
};

// In the order of data/cars.csv.
enum eCar { BUILDER, SUPPLY, COLLECTOR, REPAIR, DEMOLISH, CLIENT_A, REMOVER, CLIENT_B, CASUAL };
const sKind kKinds[9] = {
    {pal::gold, pal::brick, 28, 13, BED_FLAT, ROOF_BEACON},
    {pal::blue, pal::white, 28, 13, BED_BOX, ROOF_NONE},
    {pal::greenDark, pal::greenDark, 26, 13, BED_BOX, ROOF_BEACON},
    {pal::orange, pal::white, 26, 12, BED_BOX, ROOF_LADDER},
    {pal::gold, pal::grayDark, 28, 14, BED_BLADE, ROOF_BEACON},
    {pal::red, pal::red, 22, 11, BED_NONE, ROOF_NONE},
    {pal::green, pal::green, 28, 13, BED_FLAT, ROOF_CRANE},
    {pal::sky, pal::sky, 24, 12, BED_NONE, ROOF_NONE},
    {pal::teal, pal::teal, 22, 11, BED_NONE, ROOF_SIGN},
};

// A car on the ground: s runs along its heading (front at +s), t across it, z up.
struct sCar {
    cCanvas& c;
    sPt mOrigin;  // screen point of the footprint centre
    sPt mH;       // screen direction of +s
    sPt mN;       // screen direction of +t (the heading turned a quarter clockwise)

    sCar(cCanvas& canvas, sPt origin, float headingDeg) : c(canvas), mOrigin(origin) {
        const float a = headingDeg * static_cast<float>(std::numbers::pi) / 180.0f;
        mH = {std::cos(a), std::sin(a)};
        mN = {-mH.y, mH.x};
    }
    sPt Map(float s, float t, float z) const {
        return {mOrigin.x + mH.x * s + mN.x * t, mOrigin.y + mH.y * s + mN.y * t - z * kRise};
    }
    // The viewer sees the faces turned down the screen.
    bool FrontShows() const { return mH.y > 0; }
    // The side facing the viewer, at half width w.
    float FlankT(float w) const { return mN.y >= 0 ? w : -w; }
    sPt FlankNormal() const { return mN.y >= 0 ? mN : sPt{-mN.x, -mN.y}; }
    sPt EndNormal(bool front) const { return front ? mH : sPt{-mH.x, -mH.y}; }
};

// Light on an upright face from its outward screen normal: left-facing faces catch the sun.
sColor sideColor(sColor base, sPt normal) { return shade(base, 0.80f - 0.12f * normal.x); }

void face(cCanvas& c, const tContour& k, sColor col, float outline) {
    fillPath(c, clockwise(k), col);
    if (outline > 0) strokePolyline(c, k, outline, withAlpha(pal::ink, 0.85f));
}

// The box s0..s1 x t0..t1 from height z up by dz: its faces towards the viewer, then its top.
void solid(sCar& k, float s0, float s1, float t0, float t1, float z, float dz, sColor col, float outline = 0.9f) {
    const float z1 = z + dz;
    struct sSide {
        sPt mNormal;
        float mSA, mTA, mSB, mTB;
    };
    const sSide sides[4] = {{k.mH, s1, t0, s1, t1},
                            {{-k.mH.x, -k.mH.y}, s0, t0, s0, t1},
                            {k.mN, s0, t1, s1, t1},
                            {{-k.mN.x, -k.mN.y}, s0, t0, s1, t0}};
    for (const sSide& f : sides) {
        if (f.mNormal.y <= 1e-3f) continue;
        face(k.c, {k.Map(f.mSA, f.mTA, z), k.Map(f.mSB, f.mTB, z), k.Map(f.mSB, f.mTB, z1), k.Map(f.mSA, f.mTA, z1)},
             sideColor(col, f.mNormal), outline);
    }
    face(k.c, {k.Map(s0, t0, z1), k.Map(s1, t0, z1), k.Map(s1, t1, z1), k.Map(s0, t1, z1)}, lit(col, FACE_TOP),
         outline);
}

// A quad on the end face at s = sFace, across t0..t1.
tContour endQuad(const sCar& k, float sFace, float t0, float t1, float z0, float z1) {
    return {k.Map(sFace, t0, z0), k.Map(sFace, t1, z0), k.Map(sFace, t1, z1), k.Map(sFace, t0, z1)};
}

// A quad on the flank facing the viewer, at half width halfW, along s0..s1.
tContour flankQuad(const sCar& k, float halfW, float s0, float s1, float z0, float z1) {
    const float t = k.FlankT(halfW);
    return {k.Map(s0, t, z0), k.Map(s1, t, z0), k.Map(s1, t, z1), k.Map(s0, t, z1)};
}

void pane(cCanvas& c, const tContour& q, sPt normal) {
    fillPath(c, clockwise(q), sideColor(pal::glass, normal));
    strokePolyline(c, q, 0.6f, withAlpha(pal::ink, 0.7f));
    sPt a = q[0] + (q[1] - q[0]) * 0.2f, b = q[0] + (q[1] - q[0]) * 0.4f;
    sPt d = q[3] + (q[2] - q[3]) * 0.45f, e = q[3] + (q[2] - q[3]) * 0.25f;
    fillPath(c, clockwise({a, b, d, e}), withAlpha(pal::white, 0.45f));
}

// A wheel upright on the flank: seen at a slant its width shrinks with the heading's screen x.
void wheel(const sCar& k, sPt p, float r, float spin) {
    const float rx = r * std::max(0.35f, std::fabs(k.mH.x));
    fillOutlined(k.c, clockwise(ellipseContour(p.x, p.y, rx * 0.8f, r)), shade(pal::ink, 1.2f), 0.6f, pal::ink);
    fillEllipse(k.c, p.x, p.y, rx * 0.4f, r * 0.5f, pal::gray);
    float a = spin * static_cast<float>(std::numbers::pi);
    fillEllipse(k.c, p.x + std::cos(a) * rx * 0.25f, p.y + std::sin(a) * r * 0.3f, rx * 0.15f, r * 0.15f, pal::white);
}

void shadow(const sCar& k, float L, float W) {
    const sPt off = {2, 1.5f};
    tContour s = {k.Map(-L, -W, 0) + off, k.Map(L, -W, 0) + off, k.Map(L, W, 0) + off, k.Map(-L, W, 0) + off};
    cMask m = pathMask(k.c, clockwise(s), 3).Dilated(1.5f);
    m.PaintOnto(k.c, pal::shadow);
}

struct sParts {
    float L, W;        // half length, half width
    float cab0, cab1;  // the cab along s
    float cabTop;
    bool truck;
};

void drawCab(sCar& k, const sKind& K, const sParts& p) {
    const float front = p.cab1 - (p.truck ? 0 : 0.5f);
    solid(k, p.cab0, front, -p.W + 0.5f, p.W - 0.5f, 7, p.cabTop - 7, p.truck ? K.mBody : shade(K.mBody, 1.05f));
    // Windscreen on a visible front, rear window on a visible rear, side windows on the flank.
    if (k.FrontShows())
        pane(k.c, endQuad(k, front, -p.W + 1.5f, p.W - 1.5f, 8.5f, p.cabTop - 1), k.EndNormal(true));
    else if (!p.truck)
        pane(k.c, endQuad(k, p.cab0, -p.W + 1.5f, p.W - 1.5f, 8.5f, p.cabTop - 1), k.EndNormal(false));
    const float halfW = p.W - 0.5f;
    if (p.truck) {
        pane(k.c, flankQuad(k, halfW, p.cab0 + 1.5f, p.cab1 - 2, 8.5f, p.cabTop - 1.5f), k.FlankNormal());
    } else {
        float mid = (p.cab0 + p.cab1) / 2;
        pane(k.c, flankQuad(k, halfW, p.cab0 + 1, mid - 0.5f, 8.5f, p.cabTop - 1), k.FlankNormal());
        pane(k.c, flankQuad(k, halfW, mid + 0.5f, p.cab1 - 1.5f, 8.5f, p.cabTop - 1), k.FlankNormal());
    }
}

void drawBed(sCar& k, int kind, const sKind& K, const sParts& p, float open) {
    const float L = p.L, W = p.W, end = p.cab0 - 0.8f;
    if (K.mBed == BED_BOX) {
        solid(k, -L, end, -W, W, 7, 10, K.mCargo);
        if (open > 0) {
            // The side shutter rolls up and shows the load.
            tContour hole = flankQuad(k, W, -L + 2, p.cab0 - 2.5f, 8, 8 + 7.5f * open);
            fillPath(k.c, clockwise(hole), shade(pal::ink, 1.4f));
            for (float s = -L + 3; s < p.cab0 - 4; s += 5)
                fillPath(k.c, clockwise(flankQuad(k, W, s, s + 4, 8, 8 + std::min(4.0f, 7.5f * open))),
                         sideColor(pal::wood, k.FlankNormal()));
        } else if (kind == SUPPLY || kind == COLLECTOR) {
            tContour stripe = flankQuad(k, W, -L + 1, p.cab0 - 1.5f, 10.5f, 12.5f);
            fillPath(k.c, clockwise(stripe), kind == COLLECTOR ? pal::gold : pal::orange);
        }
    } else if (K.mBed == BED_FLAT) {
        solid(k, -L, end, -W, W, 7, 1.5f, pal::wood);
        if (kind == BUILDER) {
            solid(k, -L + 2, -L + 8, -W + 1.5f, W - 1.5f, 8.5f, 4, K.mCargo);
            solid(k, -L + 9, p.cab0 - 3, -W + 2, W - 2, 8.5f, 3, shade(pal::gray, 1.2f));
        } else {
            solid(k, -L + 2, p.cab0 - 3, -W + 3, W - 3, 8.5f, 4, pal::grayDark);
        }
    } else if (K.mBed == BED_BLADE) {
        solid(k, -L, end, -W, W, 7, 6, K.mCargo);
    }
}

void drawRoof(sCar& k, const sKind& K, const sParts& p, int frame) {
    const float L = p.L, W = p.W;
    const float cabMid = (p.cab0 + p.cab1) / 2;
    if (K.mRoof == ROOF_BEACON) {
        solid(k, cabMid - 1.5f, cabMid + 1.5f, -1.5f, 1.5f, p.cabTop, 2, frame & 1 ? pal::orange : pal::red, 0.6f);
        sPt q = k.Map(cabMid, 0, p.cabTop + 2);
        fillEllipse(k.c, q.x, q.y, 4, 2.5f, sPaint::Radial(q, 4, withAlpha(pal::gold, 0.8f), withAlpha(pal::gold, 0)));
    } else if (K.mRoof == ROOF_SIGN) {
        solid(k, cabMid - 2, cabMid + 2, -2, 2, p.cabTop, 2.5f, pal::gold, 0.6f);
    } else if (K.mRoof == ROOF_LADDER) {
        for (float t : {-W + 2.0f, W - 2.0f})
            strokePolyline(k.c, {k.Map(-L + 1, t, 18), k.Map(p.cab1 - 2, t, 18)}, 1.0f, pal::white, false);
    } else if (K.mRoof == ROOF_CRANE) {
        sPt a = k.Map(-L + 4, 0, 10), b = k.Map(p.cab0, 0, 22), h = k.Map(p.cab0, 0, 16);
        strokePolyline(k.c, {a, b}, 2.0f, pal::gold, false);
        strokePolyline(k.c, {b, h}, 0.8f, pal::ink, false);
    }
}

// The client car's door swings out on the flank facing the viewer.
void drawDoor(sCar& k, const sKind& K, const sParts& p, float open) {
    const float s0 = p.cab0 + 1, s1 = (p.cab0 + p.cab1) / 2;
    const float a = open * 1.1f, out = k.FlankT(1.0f);
    const float t = k.FlankT(p.W);
    const float se = s1 - (s1 - s0) * std::cos(a), te = t + out * (s1 - s0) * std::sin(a);
    tContour door = {k.Map(s1, t, 3), k.Map(se, te, 3), k.Map(se, te, 11.5f), k.Map(s1, t, 11.5f)};
    fillPath(k.c, clockwise(flankQuad(k, p.W, s0, s1, 3, 11.5f)), shade(pal::ink, 1.4f));
    fillOutlined(k.c, clockwise(door), sideColor(K.mBody, k.FlankNormal()), 0.8f, pal::ink);
}

// Draws car kind heading headingDeg on screen; open 0..1 opens its side (service and client cars).
void drawCar(cCanvas& c, int kind, float headingDeg, int frame, float open = 0) {
    const sKind& K = kKinds[kind];
    const float bounce = frame & 1 ? 0.5f : 0;
    sCar k(c, {kCX, kCY - bounce}, headingDeg);
    sParts p;
    p.L = K.mLen / 2, p.W = K.mWid / 2;
    p.truck = K.mBed != BED_NONE;
    p.cab0 = p.truck ? p.L * 0.35f : -p.L * 0.5f;
    p.cab1 = p.truck ? p.L : p.L * 0.45f;
    p.cabTop = p.truck ? 15 : 12.5f;
    const float L = p.L, W = p.W;

    shadow(k, L, W);
    // The demolish car's blade at the front: behind the body when the front is away from the viewer.
    auto blade = [&] { solid(k, L, L + 2, -W - 2, W + 2, 1, 6, pal::gray); };
    if (K.mBed == BED_BLADE && !k.FrontShows()) blade();
    solid(k, -L, L, -W, W, 2, 5, K.mBody);
    // The farther of cab (at the front) and bed first.
    if (p.truck && k.FrontShows()) {
        drawBed(k, kind, K, p, open);
        drawCab(k, K, p);
    } else {
        drawCab(k, K, p);
        if (p.truck) drawBed(k, kind, K, p, open);
    }
    if (K.mBed == BED_BLADE && k.FrontShows()) blade();
    for (float s : {-L * 0.6f, L * 0.6f}) wheel(k, k.Map(s, k.FlankT(W), 2.5f), 3, static_cast<float>(frame));
    // Headlamps on a visible front, tail lamps on a visible rear.
    const bool front = k.FrontShows();
    for (float t : {-W + 1.5f, W - 2.5f})
        fillPath(c, clockwise(endQuad(k, front ? L : -L, t, t + 1, 4.5f, 6.5f)),
                 front ? shade(pal::gold, 1.3f) : pal::red);
    drawRoof(k, K, p, frame);
    if (open > 0 && K.mBed == BED_NONE) drawDoor(k, K, p, open);
}

// The additive glow: a warm halo round the car's outline, faint inside it.
void drawGlow(cCanvas& c, int kind, float headingDeg) {
    cCanvas car(kW, kH);
    drawCar(car, kind, headingDeg, 0);
    cMask body(kW, kH, 0, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float a = car.Get(x, y).a;
            if (a > 0.5f) body.Max(x, y, 1.0f);
        }
    cMask halo = body.Dilated(3.0f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float h = halo.At(x, y), in = body.At(x, y);
            float a = h * (1 - in) * 0.9f + in * 0.25f;
            if (a > 0) c.Blend(x, y, shade(pal::gold, 1.1f), a);
        }
}

const char* const kCarFiles[9] = {"builder", "supply",   "collector", "repair", "demolish",
                                   "client_a", "remover", "client_b",  "casual"};
// The slots' file suffixes, named after the table's columns (left-up, right-up, right-down, left-down).
const char* const kCarDirections[4] = {"lu", "ru", "rd", "ld"};

// Every kind in the four directions (two frames: the body bounces) with its glow.
[[maybe_unused]] const bool kCarsRegistered = [] {
    for (int kind = 0; kind < 9; ++kind) {
        const std::string base = std::string("data/gfx/c/") + kCarFiles[kind] + "_";
        for (int slot = 0; slot < 4; ++slot) {
            const eCar car = eCar(kind);
            const float heading = kSlotHeadings[slot];
            artRegister({base + kCarDirections[slot] + ".tga", kW, kH, 2,
                         [car, heading](cCanvas& c, const sFrame& f) { drawCar(c, car, heading, f.mIndex); }});
            artRegister({base + "g" + kCarDirections[slot] + ".tga", kW, kH, 1,
                         [car, heading](cCanvas& c, const sFrame&) { drawGlow(c, car, heading); }});
        }
    }
    return true;
}();

}  // namespace

// Parked along +OX with the side opening.
ART_PICTURE("data/gfx/c/builder_open.tga", kW, kH, 5) { drawCar(c, BUILDER, kParkedHeading, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/supply_open.tga", kW, kH, 5) { drawCar(c, SUPPLY, kParkedHeading, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/collector_open.tga", kW, kH, 5) { drawCar(c, COLLECTOR, kParkedHeading, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/repair_open.tga", kW, kH, 5) { drawCar(c, REPAIR, kParkedHeading, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/client_a_open.tga", kW, kH, 5) { drawCar(c, CLIENT_A, kParkedHeading, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/client_b_open.tga", kW, kH, 5) { drawCar(c, CLIENT_B, kParkedHeading, 0, f.mIndex / 4.0f); }

// The cars of the quarter in the four map directions (left-up, right-up, right-down, left-down),
// their glow (drawn additive over a blocked car), and the service and client cars parked with a
// door open (they park facing right-down). A car frame is 64 x 64 with the car's footprint centre
// at (32, 38); the table draws cars centred on their road point.

#include "../draw.h"
#include "../iso.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int kW = 64, kH = 64;
constexpr float kCX = 32, kCY = 38;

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

// Direction slots: 0 left-up (-u), 1 right-up (-v), 2 right-down (+u), 3 left-down (+v).
struct sCar {
    cCanvas& c;
    sIso iso;
    int dir;
    // (s along the heading, t across) to ground (u, v).
    void Ground(float s, float t, float& u, float& v) const {
        switch (dir) {
        case 0: u = -s, v = -t; break;
        case 1: u = t, v = -s; break;
        case 2: u = s, v = t; break;
        default: u = -t, v = s; break;
        }
    }
    // The box of s0..s1 x t0..t1 in ground coordinates.
    void Box(float s0, float s1, float t0, float t1, float& u, float& v, float& du, float& dv) const {
        float ua, va, ub, vb;
        Ground(s0, t0, ua, va);
        Ground(s1, t1, ub, vb);
        u = std::min(ua, ub), v = std::min(va, vb), du = std::fabs(ub - ua), dv = std::fabs(vb - va);
    }
    bool FrontOnLeftFace() const { return dir == 3; }
    bool FrontOnRightFace() const { return dir == 2; }
    bool RearOnLeftFace() const { return dir == 1; }
    bool RearOnRightFace() const { return dir == 0; }
    bool FlankIsLeft() const { return dir == 0 || dir == 2; }
};

void solid(sCar& k, float s0, float s1, float t0, float t1, float z, float dz, sColor col) {
    float u, v, du, dv;
    k.Box(s0, s1, t0, t1, u, v, du, dv);
    drawIsoBox(k.c, k.iso, u, v, z, du, dv, dz, col, {0.9f, false});
}

// A quad on the visible face that is the car's front (front = true) or rear, at s = the face.
tContour endQuad(sCar& k, float sFace, float t0, float t1, float z0, float z1) {
    float ua, va, ub, vb;
    k.Ground(sFace, t0, ua, va);
    k.Ground(sFace, t1, ub, vb);
    return {k.iso.Map(ua, va, z0), k.iso.Map(ub, vb, z0), k.iso.Map(ub, vb, z1), k.iso.Map(ua, va, z1)};
}

// A quad on the visible flank (the +u or +v side), along s.
tContour flankQuad(sCar& k, float halfW, float s0, float s1, float z0, float z1) {
    float t = (k.dir == 0 || k.dir == 3) ? -halfW : halfW;  // the side facing +u / +v
    float ua, va, ub, vb;
    k.Ground(s0, t, ua, va);
    k.Ground(s1, t, ub, vb);
    return {k.iso.Map(ua, va, z0), k.iso.Map(ub, vb, z0), k.iso.Map(ub, vb, z1), k.iso.Map(ua, va, z1)};
}

void pane(cCanvas& c, const tContour& q, bool shaded) {
    fillPath(c, clockwise(q), shaded ? lit(pal::glass, FACE_RIGHT) : lit(pal::glass, FACE_LEFT));
    strokePolyline(c, q, 0.6f, withAlpha(pal::ink, 0.7f));
    sPt a = q[0] + (q[1] - q[0]) * 0.2f, b = q[0] + (q[1] - q[0]) * 0.4f;
    sPt d = q[3] + (q[2] - q[3]) * 0.45f, e = q[3] + (q[2] - q[3]) * 0.25f;
    fillPath(c, clockwise({a, b, d, e}), withAlpha(pal::white, 0.45f));
}

void wheel(cCanvas& c, sPt p, float r, float spin) {
    fillOutlined(c, clockwise(ellipseContour(p.x, p.y, r * 0.8f, r)), shade(pal::ink, 1.2f), 0.6f, pal::ink);
    fillEllipse(c, p.x, p.y, r * 0.4f, r * 0.5f, pal::gray);
    float a = spin * static_cast<float>(std::numbers::pi);
    fillEllipse(c, p.x + std::cos(a) * r * 0.25f, p.y + std::sin(a) * r * 0.3f, r * 0.15f, r * 0.15f, pal::white);
}

// Draws car kind in direction dir; open 0..1 opens its side (service and client cars).
void drawCar(cCanvas& c, int kind, int dir, int frame, float open = 0) {
    const sKind& K = kKinds[kind];
    float bounce = frame & 1 ? 0.5f : 0;
    sCar k{c, sIso{{kCX, kCY - bounce}, 1.0f}, dir};
    float L = K.mLen / 2, W = K.mWid / 2;
    // Shadow on the road.
    {
        float u, v, du, dv;
        k.Box(-L, L, -W, W, u, v, du, dv);
        sIso flat{{kCX + 2, kCY + 1.5f}, 1.0f};
        tContour s = {flat.Map(u, v, 0), flat.Map(u + du, v, 0), flat.Map(u + du, v + dv, 0), flat.Map(u, v + dv, 0)};
        cMask m = pathMask(c, clockwise(s), 3).Dilated(1.5f);
        m.PaintOnto(c, pal::shadow);
    }
    solid(k, -L, L, -W, W, 2, 5, K.mBody);
    bool truck = K.mBed != BED_NONE;
    float cab0 = truck ? L * 0.35f : -L * 0.5f, cab1 = truck ? L : L * 0.45f;
    float cabTop = truck ? 15 : 12.5f;
    // Pieces behind the cab (at lower depth) first.
    auto cab = [&] {
        solid(k, cab0, cab1 - (truck ? 0 : 0.5f), -W + 0.5f, W - 0.5f, 7, cabTop - 7, truck ? K.mBody : shade(K.mBody, 1.05f));
        // Windows: windscreen on a visible front, rear window on a visible rear, side windows on the flank.
        if (k.FrontOnLeftFace() || k.FrontOnRightFace()) pane(c, endQuad(k, cab1 - (truck ? 0 : 0.5f), -W + 1.5f, W - 1.5f, 8.5f, cabTop - 1), k.FrontOnRightFace());
        if (!truck && (k.RearOnLeftFace() || k.RearOnRightFace())) pane(c, endQuad(k, cab0, -W + 1.5f, W - 1.5f, 8.5f, cabTop - 1), k.RearOnRightFace());
        float halfW = W - 0.5f;
        if (truck) pane(c, flankQuad(k, halfW, cab0 + 1.5f, cab1 - 2, 8.5f, cabTop - 1.5f), !k.FlankIsLeft());
        else {
            float mid = (cab0 + cab1) / 2;
            pane(c, flankQuad(k, halfW, cab0 + 1, mid - 0.5f, 8.5f, cabTop - 1), !k.FlankIsLeft());
            pane(c, flankQuad(k, halfW, mid + 0.5f, cab1 - 1.5f, 8.5f, cabTop - 1), !k.FlankIsLeft());
        }
    };
    auto bed = [&] {
        if (K.mBed == BED_BOX) {
            solid(k, -L, cab0 - 0.8f, -W, W, 7, 12, K.mCargo);
            if (open > 0) {
                // The side shutter rolls up and shows the load.
                tContour hole = flankQuad(k, W, -L + 2, cab0 - 2.5f, 8, 8 + 9 * open);
                fillPath(c, clockwise(hole), shade(pal::ink, 1.4f));
                for (float s = -L + 3; s < cab0 - 4; s += 5)
                    fillPath(c, clockwise(flankQuad(k, W - 0.2f, s, s + 4, 8, 8 + std::min(4.0f, 9 * open))), lit(pal::wood, FACE_LEFT));
            } else if (kind == SUPPLY || kind == COLLECTOR) {
                tContour stripe = flankQuad(k, W, -L + 1, cab0 - 1.5f, 11, 13);
                fillPath(c, clockwise(stripe), kind == COLLECTOR ? pal::gold : pal::orange);
            }
        } else if (K.mBed == BED_FLAT) {
            solid(k, -L, cab0 - 0.8f, -W, W, 7, 1.5f, pal::wood);
            if (kind == BUILDER) {
                solid(k, -L + 2, -L + 8, -W + 1.5f, W - 1.5f, 8.5f, 4, K.mCargo);
                solid(k, -L + 9, cab0 - 3, -W + 2, W - 2, 8.5f, 3, shade(pal::gray, 1.2f));
            } else {
                solid(k, -L + 2, cab0 - 3, -W + 3, W - 3, 8.5f, 4, pal::grayDark);
            }
        } else if (K.mBed == BED_BLADE) {
            solid(k, -L, cab0 - 0.8f, -W, W, 7, 6, K.mCargo);
        }
    };
    // The cab is at the front (+s); draw whichever is farther from the viewer first.
    bool cabInFront = dir == 2 || dir == 3;
    if (truck) {
        if (cabInFront) bed(), cab();
        else cab(), bed();
    } else {
        cab();
    }
    if (K.mBed == BED_BLADE) {  // the demolish car's blade at the front
        float sF = L + 2;
        if (cabInFront) solid(k, L, sF, -W - 2, W + 2, 1, 6, pal::gray);
    }
    // Wheels on the flank.
    for (float s : {-L * 0.6f, L * 0.6f}) {
        float u, v;
        k.Ground(s, (k.dir == 0 || k.dir == 3) ? -W : W, u, v);
        wheel(c, k.iso.Map(u, v, 2.5f), 3, static_cast<float>(frame));
    }
    // Lights.
    auto lamps = [&](float sFace, sColor col) {
        for (float t : {-W + 1.5f, W - 2.5f}) {
            tContour q = endQuad(k, sFace, t, t + 1, 4.5f, 6.5f);
            fillPath(c, clockwise(q), col);
        }
    };
    if (k.FrontOnLeftFace() || k.FrontOnRightFace()) lamps(L, shade(pal::gold, 1.3f));
    if (k.RearOnLeftFace() || k.RearOnRightFace()) lamps(-L, pal::red);
    // Roof extras.
    float cabMid = (cab0 + cab1) / 2;
    float ru, rv;
    k.Ground(cabMid, 0, ru, rv);
    if (K.mRoof == ROOF_BEACON) {
        drawIsoBox(c, k.iso, ru - 1.5f, rv - 1.5f, cabTop, 3, 3, 2, frame & 1 ? pal::orange : pal::red, {0.6f, false});
        sPt p = k.iso.Map(ru, rv, cabTop + 2);
        fillEllipse(c, p.x, p.y, 4, 2.5f, sPaint::Radial(p, 4, withAlpha(pal::gold, 0.8f), withAlpha(pal::gold, 0)));
    } else if (K.mRoof == ROOF_SIGN) {
        drawIsoBox(c, k.iso, ru - 2, rv - 2, cabTop, 4, 4, 2.5f, pal::gold, {0.6f, false});
    } else if (K.mRoof == ROOF_LADDER) {
        for (float t : {-W + 2.0f, W - 2.0f}) {
            float ua, va, ub, vb;
            k.Ground(-L + 1, t, ua, va);
            k.Ground(cab1 - 2, t, ub, vb);
            strokePolyline(c, {k.iso.Map(ua, va, 20), k.iso.Map(ub, vb, 20)}, 1.0f, pal::white, false);
        }
    } else if (K.mRoof == ROOF_CRANE) {
        float ua, va, ub, vb;
        k.Ground(-L + 4, 0, ua, va);
        k.Ground(cab0, 0, ub, vb);
        strokePolyline(c, {k.iso.Map(ua, va, 10), k.iso.Map(ub, vb, 22)}, 2.0f, pal::gold, false);
        strokePolyline(c, {k.iso.Map(ub, vb, 22), k.iso.Map(ub, vb, 16)}, 0.8f, pal::ink, false);
    }
    // The client car's door swings out on its flank.
    if (open > 0 && K.mBed == BED_NONE) {
        float s0 = cab0 + 1, s1 = (cab0 + cab1) / 2;
        float a = open * 1.1f;
        float ua, va, ub, vb;
        k.Ground(s1, W, ua, va);
        k.Ground(s1 - (s1 - s0) * std::cos(a), W + (s1 - s0) * std::sin(a), ub, vb);
        tContour door = {k.iso.Map(ua, va, 3), k.iso.Map(ub, vb, 3), k.iso.Map(ub, vb, 11.5f), k.iso.Map(ua, va, 11.5f)};
        fillPath(c, clockwise(flankQuad(k, W, s0, s1, 3, 11.5f)), shade(pal::ink, 1.4f));
        fillOutlined(c, clockwise(door), lit(K.mBody, FACE_LEFT), 0.8f, pal::ink);
    }
}

// The additive glow: a warm halo round the car's outline, faint inside it.
void drawGlow(cCanvas& c, int kind, int dir) {
    cCanvas car(kW, kH);
    drawCar(car, kind, dir, 0);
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
const char* const kCarDirections[4] = {"lu", "ru", "rd", "ld"};

// Every kind in the four directions (two frames: the body bounces) with its glow.
[[maybe_unused]] const bool kCarsRegistered = [] {
    for (int kind = 0; kind < 9; ++kind) {
        const std::string base = std::string("data/gfx/c/") + kCarFiles[kind] + "_";
        for (int dir = 0; dir < 4; ++dir) {
            const eCar car = eCar(kind);
            artRegister({base + kCarDirections[dir] + ".tga", kW, kH, 2,
                         [car, dir](cCanvas& c, const sFrame& f) { drawCar(c, car, dir, f.mIndex); }});
            artRegister({base + "g" + kCarDirections[dir] + ".tga", kW, kH, 1,
                         [car, dir](cCanvas& c, const sFrame&) { drawGlow(c, car, dir); }});
        }
    }
    return true;
}();

}  // namespace

// Parked facing right-down with the side opening.
ART_PICTURE("data/gfx/c/builder_open.tga", kW, kH, 5) { drawCar(c, BUILDER, 2, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/supply_open.tga", kW, kH, 5) { drawCar(c, SUPPLY, 2, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/collector_open.tga", kW, kH, 5) { drawCar(c, COLLECTOR, 2, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/repair_open.tga", kW, kH, 5) { drawCar(c, REPAIR, 2, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/client_a_open.tga", kW, kH, 5) { drawCar(c, CLIENT_A, 2, 0, f.mIndex / 4.0f); }
ART_PICTURE("data/gfx/c/client_b_open.tga", kW, kH, 5) { drawCar(c, CLIENT_B, 2, 0, f.mIndex / 4.0f); }

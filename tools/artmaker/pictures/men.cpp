// The walking men: workers of the service cars and the clients, walking left, right, down (towards
// the viewer) and up, with and without a box to carry, and the workers at work. A frame is 32 x 48,
// feet at (16, 42); eight frames make one stride.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Draws the men from a table of clothes, hats and tools, and registers their strips during static
// initialisation. For every man, walk() turns a slot number into a direction and a carrying flag
// and passes them to side() or frontBack(); the first six men also get a strip from work(). All
// three poses are built from limb(), head() and shadowAt() around x = 16, and the frame's phase is
// their only source of movement. There is no depth test, so the order of the calls decides what
// covers what. kMen, kManFiles and kManDirections are matched by index alone.
constexpr float kPi = static_cast<float>(std::numbers::pi);
constexpr sColor kSkin = rgb(0xF7CDAA);

// HAT_LONG is long hair and no hat: head() lays it behind the face in the hair colour.
enum eHat { HAT_NONE, HAT_HARD, HAT_CAP, HAT_LONG };
enum eTool { TOOL_HAMMER, TOOL_WRENCH, TOOL_CLIPBOARD, TOOL_SPARK };

struct sMan {
    sColor mShirt, mPants, mHat, mHair;
    eHat mHatKind;
    eTool mTool;
};

// In the order of data/men.csv.
const sMan kMen[8] = {
    {pal::orange, pal::blueDark, pal::gold, rgb(0x6B3E26), HAT_HARD, TOOL_HAMMER},
    {pal::blue, pal::blue, pal::orange, rgb(0x3B2A20), HAT_CAP, TOOL_WRENCH},
    {pal::teal, pal::grayDark, pal::teal, rgb(0x8A4A2E), HAT_CAP, TOOL_CLIPBOARD},
    {pal::green, pal::wood, pal::green, rgb(0x5A3A22), HAT_NONE, TOOL_CLIPBOARD},
    {pal::gold, pal::blueDark, pal::white, rgb(0x3B2A20), HAT_HARD, TOOL_SPARK},
    {pal::red, pal::blue, pal::red, rgb(0x2E2520), HAT_CAP, TOOL_WRENCH},
    {pal::pink, pal::grayDark, pal::gold, rgb(0xC98A3A), HAT_LONG, TOOL_CLIPBOARD},
    {pal::purple, pal::gray, pal::ink, rgb(0x2E2520), HAT_NONE, TOOL_CLIPBOARD},
};

// The wider ink line goes down first, so 0.8 pixels of it show on each side of the colour as an
// outline.
void limb(cCanvas& c, sPt a, sPt b, float w, sColor col) {
    strokePolyline(c, {a, b}, w + 1.6f, pal::ink, false);
    strokePolyline(c, {a, b}, w, col, false);
}

void box(cCanvas& c, float x, float y, float w, float h) {
    fillOutlined(c, clockwise(rectContour(x, y, w, h)), sPaint::Vertical(y, lit(pal::wood, FACE_TOP), y + h, lit(pal::wood, FACE_RIGHT)), 1, pal::ink);
    fillRect(c, x + w / 2 - 1, y, 2, h, withAlpha(pal::gold, 0.8f));
}

// The head at (x, y); facing -1 left, 1 right, 0 the viewer, 2 away.
void head(cCanvas& c, const sMan& m, float x, float y, int facing) {
    // Drawn before the face, so that it shows only at the sides and below.
    if (m.mHatKind == HAT_LONG) fillOutlined(c, clockwise(roundRectContour(x - 6, y - 4, 12, 12, 5)), m.mHair, 1, pal::ink);
    fillOutlined(c, clockwise(ellipseContour(x, y, 5.5f, 5.8f)), sPaint::Radial({x - 2, y - 2}, 8, shade(kSkin, 1.05f), shade(kSkin, 0.85f)), 1, pal::ink);
    // Hair: a cap of colour over the top, all over the back when he looks away.
    if (facing == 2) fillPath(c, clockwise(ellipseContour(x, y - 0.5f, 5.3f, 5.4f)), m.mHair);
    else fillPath(c, clockwise({{x - 5.4f, y - 1}, {x - 4, y - 5}, {x, y - 6.2f}, {x + 4, y - 5}, {x + 5.4f, y - 1}, {x + 2, y - 3}, {x - 2, y - 3}}), m.mHair);
    // A face seen from the front has two eyes and a mouth, from the side one eye, from behind
    // nothing.
    if (facing == 0) {
        fillEllipse(c, x - 2, y + 0.5f, 0.9f, 1.1f, pal::ink);
        fillEllipse(c, x + 2, y + 0.5f, 0.9f, 1.1f, pal::ink);
        strokePolyline(c, {{x - 1.5f, y + 3}, {x, y + 3.8f}, {x + 1.5f, y + 3}}, 0.8f, pal::redDark, false);
    } else if (facing != 2) {
        // Here facing serves as a sign: the eye sits 2.6 pixels towards the side he looks to. The
        // value 2 has to be kept out of this branch, as it would push the eye to the rim of the
        // head.
        fillEllipse(c, x + facing * 2.6f, y + 0.3f, 0.9f, 1.1f, pal::ink);
    }
    if (m.mHatKind == HAT_HARD) {
        fillOutlined(c, clockwise({{x - 6.5f, y - 2}, {x - 5, y - 6.5f}, {x, y - 8}, {x + 5, y - 6.5f}, {x + 6.5f, y - 2}}), m.mHat, 1, pal::ink);
        fillEllipse(c, x - 2, y - 5.5f, 1.8f, 1, withAlpha(pal::white, 0.6f));
    } else if (m.mHatKind == HAT_CAP) {
        fillOutlined(c, clockwise({{x - 5.5f, y - 2.5f}, {x - 4, y - 6.5f}, {x + 4, y - 6.5f}, {x + 5.5f, y - 2.5f}}), m.mHat, 1, pal::ink);
        // The peak points where he looks; from the front it is a flat brim, and from behind it is
        // hidden.
        if (facing == -1 || facing == 1)
            fillOutlined(c, clockwise({{x + facing * 3, y - 3.5f}, {x + facing * 8.5f, y - 2.5f}, {x + facing * 3, y - 2}}), m.mHat, 0.8f, pal::ink);
        else if (facing == 0)
            fillOutlined(c, clockwise(ellipseContour(x, y - 2.2f, 5, 1.3f)), shade(m.mHat, 0.85f), 0.8f, pal::ink);
    }
}

// Takes no bob, so the shadow stays on the ground while the body rises.
void shadowAt(cCanvas& c) { fillEllipse(c, 17, 42.5f, 7, 2.5f, pal::shadow); }

// A side view; facing -1 walks left, 1 right.
void side(cCanvas& c, const sMan& m, int facing, float phase, bool carry) {
    // One full swing of the legs for each unit of phase; the sign tells which leg is in front.
    const float sw = std::sin(phase * 2 * kPi);
    // The body is highest with the legs together and lowest at full stride, so it rises twice per
    // stride. At phase 0 the bob is 0.8 and the feet meet; at 0.25 it is 0 and the feet are 4
    // pixels either side of x.
    const float bob = std::fabs(std::cos(phase * 2 * kPi)) * 0.8f;
    const float x = 16, hip = 31 - bob;
    shadowAt(c);
    // The far leg and arm come first and darker, so the near leg and the body cover them.
    limb(c, {x, hip}, {x - sw * 4 * facing, 42}, 3, shade(m.mPants, 0.75f));
    // Arms swing against the leg on the same side: at phase 0.25, walking right, the far foot is
    // at 12 and the far hand at 20.
    if (!carry) limb(c, {x, 21 - bob}, {x + sw * 4 * facing, 29 - bob}, 2.2f, shade(m.mShirt, 0.7f));
    limb(c, {x, hip}, {x + sw * 4 * facing, 42}, 3, m.mPants);
    fillOutlined(c, clockwise(roundRectContour(x - 4, 19 - bob, 8, 13, 3)),
                 sPaint::Linear({x - 4, 19}, shade(m.mShirt, 1.15f), {x + 4, 32}, shade(m.mShirt, 0.85f)), 1, pal::ink);
    head(c, m, x + facing * 0.5f, 13 - bob, facing);
    if (carry) {
        // The box goes over the body and the near arm over the box, so he seems to hold it. Its
        // centre lies 3 pixels ahead of him either way.
        box(c, x + facing * 3 - 4.5f, 20 - bob, 9, 8);
        limb(c, {x, 21.5f - bob}, {x + facing * 6, 24 - bob}, 2.2f, m.mShirt);
    } else {
        limb(c, {x, 21 - bob}, {x - sw * 4 * facing, 29 - bob}, 2.2f, m.mShirt);
        fillEllipse(c, x - sw * 4 * facing, 29.5f - bob, 1.3f, 1.3f, kSkin);
    }
}

// Facing the viewer (down) or away from him (up).
void frontBack(cCanvas& c, const sMan& m, bool towards, float phase, bool carry) {
    const float sw = std::sin(phase * 2 * kPi);
    const float bob = std::fabs(std::cos(phase * 2 * kPi)) * 0.8f;
    const float x = 16;
    shadowAt(c);
    // Walking away, the box is in front of him and so behind his body here; drawn first, it shows
    // 1.5 pixels on each side of the 10 pixel torso.
    if (carry && !towards) box(c, x - 6.5f, 18 - bob, 13, 8);
    // Seen from the front a step is a lifted foot. The max lets one foot rise at a time: at phase
    // 0.25 this one is at 39.5 and the other stays at 42.
    limb(c, {x - 2, 31 - bob}, {x - 2.2f, 42 - std::max(0.0f, sw) * 2.5f}, 3, m.mPants);
    limb(c, {x + 2, 31 - bob}, {x + 2.2f, 42 - std::max(0.0f, -sw) * 2.5f}, 3, shade(m.mPants, 0.9f));
    fillOutlined(c, clockwise(roundRectContour(x - 5, 19 - bob, 10, 13, 3)),
                 sPaint::Linear({x - 5, 19}, shade(m.mShirt, 1.15f), {x + 5, 32}, shade(m.mShirt, 0.85f)), 1, pal::ink);
    head(c, m, x, 13 - bob, towards ? 0 : 2);
    if (carry) {
        // Facing the viewer, the box has to cover the body, so it comes after it and before the
        // arms.
        if (towards) box(c, x - 5.5f, 21 - bob, 11, 9);
        limb(c, {x - 5, 21 - bob}, {x - 5.5f, 25 - bob}, 2.2f, m.mShirt);
        limb(c, {x + 5, 21 - bob}, {x + 5.5f, 25 - bob}, 2.2f, m.mShirt);
    } else {
        // Both hands sway to the same side, by at most 0.8 pixels.
        limb(c, {x - 5, 21 - bob}, {x - 6 - sw * 0.8f, 29 - bob}, 2.2f, m.mShirt);
        limb(c, {x + 5, 21 - bob}, {x + 6 - sw * 0.8f, 29 - bob}, 2.2f, m.mShirt);
        fillEllipse(c, x - 6 - sw * 0.8f, 29.5f - bob, 1.3f, 1.3f, kSkin);
        fillEllipse(c, x + 6 - sw * 0.8f, 29.5f - bob, 1.3f, 1.3f, kSkin);
    }
}

// At work, facing the viewer: the tool hand swings up and down.
void work(cCanvas& c, const sMan& m, float phase) {
    const float x = 16;
    // The angle runs from 0.6 at phase 0.25 to -1.2 at phase 0.75, in radians.
    const float a = -0.3f + std::sin(phase * 2 * kPi) * 0.9f;  // arm angle from horizontal
    shadowAt(c);
    limb(c, {x - 2, 31}, {x - 3, 42}, 3, m.mPants);
    limb(c, {x + 2, 31}, {x + 3, 42}, 3, shade(m.mPants, 0.9f));
    fillOutlined(c, clockwise(roundRectContour(x - 5, 19, 10, 13, 3)),
                 sPaint::Linear({x - 5, 19}, shade(m.mShirt, 1.15f), {x + 5, 32}, shade(m.mShirt, 0.85f)), 1, pal::ink);
    head(c, m, x, 13, 0);
    limb(c, {x - 5, 21}, {x - 6, 29}, 2.2f, m.mShirt);
    // Screen y grows downwards, so the sine is subtracted to make a positive angle lift the hand.
    // It moves between about (26.8, 18) and (23.5, 28.5).
    sPt hand = {x + 5 + std::cos(a) * 7, 22 - std::sin(a) * 7};
    limb(c, {x + 5, 21}, hand, 2.2f, m.mShirt);
    // Tools are placed by offsets from the hand, so they travel with it but do not turn.
    switch (m.mTool) {
    case TOOL_HAMMER:
        limb(c, hand, {hand.x + 1, hand.y - 6}, 1.4f, pal::wood);
        fillOutlined(c, clockwise(rectContour(hand.x - 2, hand.y - 8.5f, 6, 3)), pal::gray, 0.8f, pal::ink);
        break;
    case TOOL_WRENCH:
        limb(c, hand, {hand.x + 4, hand.y - 4}, 1.6f, pal::gray);
        fillOutlined(c, clockwise(ellipseContour(hand.x + 4.5f, hand.y - 4.5f, 2, 2)), pal::gray, 0.8f, pal::ink);
        break;
    case TOOL_SPARK:
        limb(c, hand, {hand.x + 3, hand.y - 3}, 1.6f, pal::red);
        // The flash shows only around the low part of the swing: at phase 0.5 it is there, at 0.25
        // it is not.
        if (phase > 0.4f && phase < 0.8f)
            fillPath(c, clockwise(starContour(hand.x + 4.5f, hand.y - 4.5f, 4, 1.5f, 4)), shade(pal::gold, 1.3f));
        break;
    case TOOL_CLIPBOARD:
        fillOutlined(c, clockwise(rectContour(hand.x - 2, hand.y - 4, 5, 6)), pal::white, 0.8f, pal::ink);
        break;
    }
    // Drawn last, so the fist closes over the handle.
    fillEllipse(c, hand.x, hand.y, 1.3f, 1.3f, kSkin);
}

// Slot order of the table: left, right, down, up, then the same carrying.
void walk(cCanvas& c, int man, int slot, float phase) {
    const sMan& m = kMen[man];
    // Slot 6, for example, is 6 % 4 = 2 with a box: walking down, the "down_b" file.
    bool carry = slot >= 4;
    switch (slot % 4) {
    case 0: side(c, m, -1, phase, carry); break;
    case 1: side(c, m, 1, phase, carry); break;
    case 2: frontBack(c, m, true, phase, carry); break;
    default: frontBack(c, m, false, phase, carry); break;
    }
}

const char* const kManFiles[8] = {"builder",     "repairman", "serviceman", "walker",
                                  "electrician", "plumber",   "client_a",   "client_b"};
// Walking left, right, down, up, then the same carrying (the "_b" strips).
const char* const kManDirections[8] = {"left", "right", "down", "up", "left_b", "right_b", "down_b", "up_b"};
// Relies on the workers standing before the clients in the tables.
constexpr int kWorkingMen = 6;  // the first kinds also have a working strip

// A lambda called on the spot, below the tables it reads. It registers 64 walking strips and 6
// working ones, with eight frames each.
[[maybe_unused]] const bool kMenRegistered = [] {
    for (int man = 0; man < 8; ++man) {
        const std::string base = std::string("data/gfx/m/") + kManFiles[man] + "_";
        for (int dir = 0; dir < 8; ++dir)
            artRegister({base + kManDirections[dir] + ".tga", 32, 48, 8,
                         [man, dir](cCanvas& c, const sFrame& f) { walk(c, man, dir, f.mPhase); }});
        if (man < kWorkingMen)
            artRegister({base + "work.tga", 32, 48, 8,
                         [man](cCanvas& c, const sFrame& f) { work(c, kMen[man], f.mPhase); }});
    }
    return true;
}();

}  // namespace


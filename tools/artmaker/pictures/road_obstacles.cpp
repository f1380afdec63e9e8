// A storm's fallen tree: the tree toppling across a road, the glow over it while the player points
// at it, and the glow around the clean-up sign.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kTreeFrames = 8;
constexpr float kFallAngle = 1.35f;  // radians: almost flat on the road at the end

sPt turned(sPt pivot, float length, float angle) {
    return {pivot.x + length * std::sin(angle), pivot.y - length * std::cos(angle)};
}

void fallingTree(cCanvas& c, float t) {
    const float angle = kFallAngle * t * t;  // it speeds up as it falls
    const sPt pivot{24, 52};
    fillEllipse(c, 24 + 14 * t, 54, 10 + 12 * t, 3, pal::shadow);
    const sPt top = turned(pivot, 30, angle);
    strokePolyline(c, {pivot, top}, 5, pal::wood, false);
    strokePolyline(c, {pivot, top}, 1.2f, shade(pal::wood, 0.7f), false);
    const sPt crown = turned(pivot, 34, angle);
    sPath leaves(clockwise(ellipseContour(crown.x, crown.y, 11, 10)));
    dropShadow(c, leaves, 1.5f, 1.2f);
    fillOutlined(c, leaves, sPaint::Radial({crown.x - 3, crown.y - 3}, 13, pal::green, pal::greenDark), 1.3f, pal::ink);
    fillEllipse(c, crown.x - 3, crown.y - 3, 3, 2.5f, withAlpha(pal::white, 0.35f));
}

void glowRing(cCanvas& c, float cx, float cy, float rx, float ry) {
    for (int i = 3; i >= 1; --i) {
        const float k = static_cast<float>(i);
        fillEllipse(c, cx, cy, rx - 2 * (3 - k), ry - 2 * (3 - k), withAlpha(pal::gold, 0.12f * (4 - k)));
    }
}

}  // namespace

ART_PICTURE("data/gfx/g/tree_obstacle.tga", 64, 64, kTreeFrames) {
    fallingTree(c, static_cast<float>(f.mIndex) / (kTreeFrames - 1));
}
ART_PICTURE("data/gfx/g/tree_obstacle_focus.tga", 72, 40, 1) { glowRing(c, 36, 20, 34, 18); }
ART_PICTURE("data/gfx/u/garbage_sign_focus.tga", 38, 44, 1) { glowRing(c, 19, 22, 18, 21); }

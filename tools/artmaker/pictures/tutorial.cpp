// The tutorial's step window: the eight pieces of its frame, the no-more-tips box and its tick,
// the arrow that points at a control, and the circle that keeps a control clear of the veil.

#include "../draw.h"
#include "../palette.h"
#include "../picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPiece = 16;
constexpr float kRim = 2.0f;
constexpr float kCorner = 12.0f;
const sColor kFill = rgb(0xFCFAF8);

// One corner of a rounded rectangle of twice the piece, shifted so the piece shows its quarter.
void corner(cCanvas& c, float dx, float dy)
{
    fillOutlined(c, sPath(clockwise(roundRectContour(dx, dy, 2 * kPiece, 2 * kPiece, kCorner))), kFill, kRim,
                 pal::ink);
}

void edge(cCanvas& c, float x, float y, float w, float h)
{
    fillRect(c, 0, 0, kPiece, kPiece, kFill);
    fillRect(c, x, y, w, h, pal::ink);
}

} // namespace

ART_PICTURE("data/tutorial/frame_lu.tga", kPiece, kPiece, 1) { corner(c, 0, 0); }
ART_PICTURE("data/tutorial/frame_ru.tga", kPiece, kPiece, 1) { corner(c, -kPiece, 0); }
ART_PICTURE("data/tutorial/frame_ld.tga", kPiece, kPiece, 1) { corner(c, 0, -kPiece); }
ART_PICTURE("data/tutorial/frame_rd.tga", kPiece, kPiece, 1) { corner(c, -kPiece, -kPiece); }
ART_PICTURE("data/tutorial/frame_up.tga", kPiece, kPiece, 1) { edge(c, 0, 0, kPiece, kRim); }
ART_PICTURE("data/tutorial/frame_down.tga", kPiece, kPiece, 1) { edge(c, 0, kPiece - kRim, kPiece, kRim); }
ART_PICTURE("data/tutorial/frame_left.tga", kPiece, kPiece, 1) { edge(c, 0, 0, kRim, kPiece); }
ART_PICTURE("data/tutorial/frame_right.tga", kPiece, kPiece, 1) { edge(c, kPiece - kRim, 0, kRim, kPiece); }

ART_PICTURE("data/tutorial/tips_box.tga", 24, 24, 1) {
    sPath p(clockwise(roundRectContour(2, 2, 20, 20, 4)));
    dropShadow(c, p, 1.5f, 1.0f);
    fillOutlined(c, p, sPaint::Vertical(2, pal::white, 22, shade(pal::plaster, 0.95f)), 1.5f, pal::ink);
}

ART_PICTURE("data/tutorial/tips_tick.tga", 24, 24, 1) {
    fillOutlined(c, sPath(clockwise({{3, 12}, {7, 8}, {10, 12}, {19, 2}, {23, 6}, {10, 20}})), pal::green, 1.2f,
                 pal::greenDark);
}

// Pointing right at angle 0; the code turns it.
ART_PICTURE("data/tutorial/arrow.tga", 64, 32, 1) {
    sPath p(clockwise({{2, 10}, {38, 10}, {38, 2}, {62, 16}, {38, 30}, {38, 22}, {2, 22}}));
    dropShadow(c, p, 2, 1.5f);
    fillOutlined(c, p, sPaint::Vertical(2, shade(pal::gold, 1.1f), 30, pal::goldDark), 1.5f, pal::ink);
}

// A mask: clear within the inner radius, then a soft rim up to the full cover of the corners. The
// level draws it in the veil's colour.
ART_PICTURE("data/tutorial/circle.tga", 160, 160, 1) {
    constexpr float inner = 60.0f;
    constexpr float outer = 78.0f;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
            const float d = std::hypot(x + 0.5f - 80.0f, y + 0.5f - 80.0f);
            const float t = std::clamp((d - inner) / (outer - inner), 0.0f, 1.0f);
            const float cover = t * t * (3 - 2 * t);
            if (cover > 0)
                c.Blend(x, y, pal::white, cover);
        }
}

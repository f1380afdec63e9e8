// The marks of a building dragged over the map: a tick where it may go and a cross where it may
// not, each pulsing gently over its four frames.

#include "../icons.h"
#include "../picture.h"

#include <cmath>
#include <numbers>

namespace {

float pulse(const sFrame& f)
{
    return 22.0f + 3.0f * std::sin(2.0f * static_cast<float>(std::numbers::pi) * f.mPhase);
}

} // namespace

ART_PICTURE("data/gfx/u/cursor_galka.tga", 32, 32, 4) { iconCheck(c, 16, 16, pulse(f)); }
ART_PICTURE("data/gfx/u/cursor_cross.tga", 32, 32, 4) { iconCross(c, 16, 16, pulse(f)); }

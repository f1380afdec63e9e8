/*
 * Small stateless helpers: rescaling a vector, rounding a point, comparing rectangles field by
 * field.
 */
#include "engine/core/vec2.h"

#include <cmath>

void vecSetLength(sVec2& v, float length)
{
    const float current = std::sqrt(v.x * v.x + v.y * v.y);
    // Keeps a zero vector out of the division. (3, 4) set to 10 has factor 2 and becomes (6, 8).
    if (current > 0.0f)
    {
        const float factor = length / current;
        v.x *= factor;
        v.y *= factor;
    }
    else
    {
        v.x = 0.0f;
        v.y = 0.0f;
    }
}

void toIntPoint(sPoint& out, const sVec2& p)
{
    // Default rounding mode: to nearest, halves to even.
    out.x = static_cast<int>(std::lrint(p.x));
    out.y = static_cast<int>(std::lrint(p.y));
}

bool isRectDifferent(const sRect& a, const sRect& b)
{
    return a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h;
}

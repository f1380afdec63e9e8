#include "framework/utils.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/random.h"
#include "engine/core/report.h"

namespace {

// The standard decimal conversion, held to the int range.
int toInt(const char* text)
{
    long v = strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

} // namespace

sPoint parsePair(const char* text)
{
    if (!text)
        text = "";
    sPoint p;
    // strtol stops at the '|', so x is read in place.
    p.x = toInt(text);
    const char* y = strchr(text, '|');
    if (ASSERT(y != 0))
        p.y = toInt(y + 1);
    return p;
}

bool isEmptyString(const char* text)
{
    return !text || text[0] == '\0';
}

int randomRange(int min, int max)
{
    int64_t r = rndNext15();
    // 64-bit so that wide ranges do not overflow; C++ division truncates toward zero.
    return int(min + r * (int64_t(max) - min) / 32768);
}

sPoint keyToDirection(int key)
{
    switch (key) {
    case 37: return {-1, 0};
    case 38: return {0, -1};
    case 39: return {1, 0};
    case 40: return {0, 1};
    default: return {0, 0};
    }
}

void keyToDirection(sPoint& out, int key)
{
    out = keyToDirection(key);
}

#include "engine/gfx/trig.h"

#include <cmath>

int32_t gb_SinTable[TRIG_STEPS];
int32_t gb_CosTable[TRIG_STEPS];

void grInitTrig()
{
    // Single precision from 3.14159 on purpose: the stored values depend on it.
    for (int i = 0; i < TRIG_STEPS; ++i)
    {
        const float angle = static_cast<float>(i) * 2.0f * 3.14159f / static_cast<float>(TRIG_STEPS);
        const float s = std::sin(angle);
        const float c = std::cos(angle);
        gb_SinTable[i] = static_cast<int32_t>(s * static_cast<float>(TRIG_ONE));
        gb_CosTable[i] = static_cast<int32_t>(c * static_cast<float>(TRIG_ONE));
    }
}

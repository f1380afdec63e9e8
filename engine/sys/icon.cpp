/*
 * Hands pixels loaded through the hook to the platform window; a failed load changes nothing
 * there.
 */
#include "engine/sys/icon.h"

#include <cstdint>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/syshooks.h"

void sysSetIcon(const char* fileName, int /*which*/)
{
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    if (sysHookLoadImage(fileName, argb, w, h))
        platWindowSetIcon(argb.data(), w, h);
}

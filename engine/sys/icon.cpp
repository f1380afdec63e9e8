#include "engine/sys/icon.h"

#include <cstdint>
#include <vector>

#include "engine/platform/plat.h"
#include "engine/sys/syshooks.h"

void sysSetIcon(const char* fileName, int /*which*/)
{
    auto load = sysHooks().mLoadImageArgb;
    std::vector<uint32_t> argb;
    int w = 0, h = 0;
    if (!fileName || !load || !load(fileName, argb, w, h) || w <= 0 || h <= 0 ||
        argb.size() < static_cast<size_t>(w) * static_cast<size_t>(h))
        return;
    platWindowSetIcon(argb.data(), w, h);
}

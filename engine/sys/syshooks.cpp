/*
 * Keeps one table of function pointers, filled with the engine's functions on first use, so
 * callers can reach them without including their headers.
 */
#include "engine/sys/syshooks.h"

#include "engine/gfx/sprite.h"
#include "engine/snd/snd.h"
#include "engine/sys/imageargb.h"

sSysHooks sysDefaultHooks()
{
    sSysHooks hooks;
    hooks.mGrDBGOut = grDBGOut;
    hooks.mSndDBGOut = sndDBGOut;
    hooks.mSndActivate = sndActivate;
    hooks.mLoadImageArgb = sysLoadImageArgb;
    return hooks;
}

sSysHooks& sysHooks()
{
    static sSysHooks hooks = sysDefaultHooks();
    return hooks;
}

bool sysHookLoadImage(const char* file, std::vector<uint32_t>& argb, int& w, int& h)
{
    auto load = sysHooks().mLoadImageArgb;
    w = h = 0;
    // The pixel count is multiplied as size_t, so large sizes do not overflow int.
    return file && load && load(file, argb, w, h) && w > 0 && h > 0 &&
           argb.size() >= static_cast<size_t>(w) * static_cast<size_t>(h);
}

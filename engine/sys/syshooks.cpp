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

#include "engine/sys/syshooks.h"

sSysHooks sysDefaultHooks()
{
    sSysHooks hooks;
    return hooks;
}

sSysHooks& sysHooks()
{
    static sSysHooks hooks = sysDefaultHooks();
    return hooks;
}

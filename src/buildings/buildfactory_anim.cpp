/*
 * Looks up animations in the registry by name and counts each request that reaches it; the
 * null-or-empty guard returns before the count.
 */
#include "buildings/buildfactory_anim.h"

#include "framework/animationmanager.h"

namespace {

int gLookups = 0;

} // namespace

cAnimation* findAnimationByName(const char* name)
{
    if (!name || name[0] == '\0')
        return nullptr;
    return getAnimationAsked(name);
}

cAnimation* getAnimationAsked(const char* name)
{
    ++gLookups;
    return getAnimation(name ? name : "");
}

int getAnimationLookups()
{
    return gLookups;
}

#include "buildings/buildfactory_anim.h"

namespace {

tAnimationLookup& lookupSlot()
{
    static tAnimationLookup lookup = nullptr;
    return lookup;
}

} // namespace

tAnimationLookup setAnimationLookup(tAnimationLookup lookup)
{
    tAnimationLookup previous = lookupSlot();
    lookupSlot() = lookup;
    return previous;
}

cAnimation* findAnimationByName(const char* name)
{
    if (!name || name[0] == '\0')
        return nullptr;
    tAnimationLookup lookup = lookupSlot();
    return lookup ? lookup(name) : nullptr;
}

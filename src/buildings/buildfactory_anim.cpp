#include "buildings/buildfactory_anim.h"

#include "framework/animationmanager.h"

cAnimation* findAnimationByName(const char* name)
{
    if (!name || name[0] == '\0')
        return nullptr;
    return getAnimation(name);
}

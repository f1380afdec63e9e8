/*
 * Creates and registers an empty event under the sound lock; loadEvent adds its variants.
 */
#include "engine/snd/snd.h"
#include "engine/snd/sndstate.h"

CSoundEvent* sndCreateEvent(const char* name, int category)
{
    cSndGuard guard(sndLock());
    auto* e = new CSoundEvent;
    e->mName = name ? name : "";
    e->SetCategory(category);
    sndRegister(e);
    return e;
}

#include "engine/snd/sndlistener.h"

#include "engine/snd/snd.h"

std::atomic<ISoundListener*> gb_SoundListener{nullptr};

ISoundListener* sndSetListener(ISoundListener* listener)
{
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    return gb_SoundListener.exchange(listener);
}

void sndNotifyPlay(const char* name, int category, int screenX)
{
    // The lock keeps a listener being replaced from hearing a play of the sound thread half-way.
    std::lock_guard<std::recursive_mutex> guard(sndLock());
    if (ISoundListener* listener = gb_SoundListener.load())
        listener->OnSoundPlay({name, category, screenX});
}

/*
 * Keeps plain pointers in a vector whose indices act as stable slot numbers: Remove leaves a null
 * hole instead of shifting later entries, and Add fills the lowest hole before appending. Find and
 * Holds scan the slots in order, so their cost grows with Count().
 */
#include "engine/snd/soundregistry.h"

#include <algorithm>

#include "engine/snd/sound.h"

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

bool sndSameName(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    for (size_t i = 0; i < SND_NAME_CHARS; ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
        // Equality was tested first, so a zero here ends both names; "step" and "STEPS" already
        // differ at index 4.
        if (a[i] == 0)
            return true;
    }
    return true;
}

cSoundRegistry::cSoundRegistry(int capacity) : mCapacity(std::max(capacity, 1))
{
    mSlots.reserve(static_cast<size_t>(mCapacity));
}

int cSoundRegistry::Add(CSound* sound)
{
    auto it = std::find(mSlots.begin(), mSlots.end(), nullptr);
    if (it != mSlots.end()) {
        *it = sound;
        return static_cast<int>(it - mSlots.begin());
    }
    if (Count() >= mCapacity) {
        mCapacity += mCapacity / 2;
        mSlots.reserve(static_cast<size_t>(mCapacity));
    }
    mSlots.push_back(sound);
    return Count() - 1;
}

CSound* cSoundRegistry::Remove(CSound* sound)
{
    if (!sound)
        return nullptr;
    auto it = std::find(mSlots.begin(), mSlots.end(), sound);
    if (it == mSlots.end())
        return nullptr;
    *it = nullptr;
    return sound;
}

CSound* cSoundRegistry::Find(const char* name) const
{
    if (!name)
        return nullptr;
    for (CSound* s : mSlots)
        if (s && sndSameName(s->mName.c_str(), name))
            return s;
    return nullptr;
}

bool cSoundRegistry::Holds(const CSound* sound, uint64_t serial) const
{
    // The pointer is looked up before mSerial is read, so a sound removed and since destroyed is
    // not dereferenced; the serial then tells apart a new sound at a reused address.
    return sound && Holds(sound) && sound->mSerial == serial;
}

bool cSoundRegistry::Holds(const CSound* sound) const
{
    return sound && std::find(mSlots.begin(), mSlots.end(), sound) != mSlots.end();
}

void cSoundRegistry::Free()
{
    mSlots.clear();
    mSlots.shrink_to_fit();
}

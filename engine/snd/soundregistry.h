#pragma once
// The sound registry: a slot vector of sounds and events. Released slots become null and are reused
// by later additions; the count of used slots never shrinks. It does not own the sounds.

#include <cstddef>
#include <cstdint>
#include <vector>

class CSound;

class cSoundRegistry {
public:
    explicit cSoundRegistry(int capacity = 200);

    // The first null slot below the count, else a new slot at the end (growing by half when full).
    int Add(CSound* sound);
    // Nulls the slot holding sound; returns it, or null when it is not registered.
    CSound* Remove(CSound* sound);
    // The first sound or event with that name, ignoring ASCII case (first 63 characters).
    CSound* Find(const char* name) const;
    // True when this very object (same pointer and serial) is registered.
    bool Holds(const CSound* sound, uint64_t serial) const;
    bool Holds(const CSound* sound) const;

    int Count() const { return static_cast<int>(mSlots.size()); }
    int Capacity() const { return mCapacity; }
    CSound* At(int i) const { return i >= 0 && i < Count() ? mSlots[static_cast<size_t>(i)] : nullptr; }
    // Releases the storage (the sounds are the owner's to destroy first).
    void Free();

private:
    std::vector<CSound*> mSlots;
    int mCapacity;
};

// Case-insensitive (ASCII) equality of two names on their first 63 characters.
bool sndSameName(const char* a, const char* b);

#pragma once
// The sprite registry: a slot vector of the registered objects (sprites, the screen, fonts).
// Slots of released objects become null and are reused; the used count never shrinks.

#include "engine/gfx/sprite.h"

#include <vector>

class cSpriteRegistry
{
public:
    static constexpr int kInitialCapacity = 500;

    explicit cSpriteRegistry(int capacity = kInitialCapacity);

    // The first null slot below the count, else a new slot at the count (growing the storage by
    // half when full). Returns the slot index.
    int Add(CSpriteExt* sprite);
    // Clears the slot holding the object; returns it, or null when it is not registered.
    CSpriteExt* Remove(CSpriteExt* sprite);
    // The first object of that kind whose key name equals name, ignoring ASCII case; names are
    // compared on their first 127 characters.
    CSpriteExt* Find(const char* name, eSpriteKind kind = SPRITE_KIND_IMAGE) const;
    // Releases the storage (objects are not destroyed); the next Add makes it anew.
    void Free();

    int Count() const { return mCount; }
    int Capacity() const { return static_cast<int>(mSlots.size()); }
    CSpriteExt* At(int slot) const;

private:
    std::vector<CSpriteExt*> mSlots;
    int mCount = 0;
};

cSpriteRegistry& grSpriteRegistry();

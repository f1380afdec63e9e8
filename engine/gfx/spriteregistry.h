#pragma once
// The sprite registry: a slot vector of the registered objects (sprites, the screen, fonts).
// Slots of released objects become null and are reused; the used count never shrinks.

#include "engine/gfx/sprite.h"

#include <cstdint>
#include <vector>

// A registered object as its slot and the generation it was added with. A handle outlives its
// object safely: once the object leaves the registry the handle resolves to null, even when the
// slot or the address is reused.
struct sSpriteHandle {
    int mSlot = -1;
    uint32_t mGeneration = 0;
    bool IsNull() const { return mSlot < 0; }
};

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

    // The handle of a registered object; a null handle for null or an object not registered.
    sSpriteHandle Handle(const CSprite* sprite) const;
    // The object the handle was made for while it is still registered, else null.
    CSpriteExt* Resolve(const sSpriteHandle& handle) const;

private:
    uint32_t NextGeneration();

    std::vector<CSpriteExt*> mSlots;
    std::vector<uint32_t> mGenerations; // per slot; 0 while the slot is empty
    uint32_t mNextGeneration = 1;
    int mCount = 0;
};

cSpriteRegistry& grSpriteRegistry();

// Handles over the program's registry.
sSpriteHandle grSpriteHandle(const CSprite* sprite);
CSpriteExt* grSpriteResolve(const sSpriteHandle& handle);

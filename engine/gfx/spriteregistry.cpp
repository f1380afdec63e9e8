/*
 * Lists the live sprite objects without owning them, finds them by name and kind, and issues
 * handles that can tell a removed object from a live one. Adding fills the lowest hole before it
 * grows the storage, and removal leaves a hole, so an object keeps its slot number while
 * registered. Every add stamps its slot with a new generation number, which a handle must match to
 * resolve. Slots and generations are parallel vectors and must stay the same length.
 */
#include "engine/gfx/spriteregistry.h"

namespace {

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare on their first 127 characters, as the fixed name fields did.
bool sameKey(const std::string& key, const char* name)
{
    constexpr size_t kCompared = 127;
    const char* k = key.c_str();
    for (size_t i = 0; i < kCompared; ++i) {
        if (fold(k[i]) != fold(name[i]))
            return false;
        // The characters matched, so a zero here ends both names at once.
        if (k[i] == 0)
            return true;
    }
    return true;
}

} // namespace

// The generations take their length from mSlots, which works because mSlots is declared, and so
// built, first.
cSpriteRegistry::cSpriteRegistry(int capacity)
    : mSlots(capacity > 0 ? capacity : 0, nullptr), mGenerations(mSlots.size(), 0)
{
}

int cSpriteRegistry::Add(CSpriteExt* sprite)
{
    for (int i = 0; i < mCount; ++i) {
        if (!mSlots[i]) {
            mSlots[i] = sprite;
            mGenerations[i] = NextGeneration();
            return i;
        }
    }
    if (Capacity() == 0) // freed storage is made anew
        mSlots.resize(kInitialCapacity, nullptr);
    if (mCount >= Capacity()) {
        int capacity = Capacity();
        // 500 slots become 750; a single slot has half 0, so the minimum of 1 makes it 2.
        mSlots.resize(capacity + (capacity / 2 > 0 ? capacity / 2 : 1), nullptr);
    }
    mGenerations.resize(mSlots.size(), 0);
    mSlots[mCount] = sprite;
    mGenerations[mCount] = NextGeneration();
    return mCount++;
}

CSpriteExt* cSpriteRegistry::Remove(CSpriteExt* sprite)
{
    if (!sprite)
        return nullptr;
    for (int i = 0; i < mCount; ++i) {
        if (mSlots[i] == sprite) {
            mSlots[i] = nullptr;
            // Zero makes older handles to this slot fail; mCount stays, so other objects keep
            // their indices.
            mGenerations[i] = 0;
            return sprite;
        }
    }
    return nullptr;
}

CSpriteExt* cSpriteRegistry::Find(const char* name, eSpriteKind kind) const
{
    if (!name)
        return nullptr;
    for (int i = 0; i < mCount; ++i) {
        CSpriteExt* s = mSlots[i];
        if (s && s->mKind == kind && sameKey(s->mKeyName, name))
            return s;
    }
    return nullptr;
}

void cSpriteRegistry::Free()
{
    // Swapping with an empty vector gives the memory back, which clear() need not do. The
    // generation counter is not restarted, so handles from before do not match objects added next.
    std::vector<CSpriteExt*>().swap(mSlots);
    std::vector<uint32_t>().swap(mGenerations);
    mCount = 0;
}

CSpriteExt* cSpriteRegistry::At(int slot) const
{
    return (slot >= 0 && slot < mCount) ? mSlots[slot] : nullptr;
}

uint32_t cSpriteRegistry::NextGeneration()
{
    if (mNextGeneration == 0) // 0 marks an empty slot; skip it on wrap-around
        ++mNextGeneration;
    return mNextGeneration++;
}

sSpriteHandle cSpriteRegistry::Handle(const CSprite* sprite) const
{
    if (!sprite)
        return {};
    for (int i = 0; i < mCount; ++i)
        if (static_cast<const CSprite*>(mSlots[i]) == sprite)
            return {i, mGenerations[i]};
    return {};
}

CSpriteExt* cSpriteRegistry::Resolve(const sSpriteHandle& handle) const
{
    if (handle.mSlot < 0 || handle.mSlot >= mCount || handle.mGeneration == 0)
        return nullptr;
    // A handle {3, 7} whose slot 3 was cleared and refilled with generation 12 gives null, not the
    // newcomer.
    return mGenerations[handle.mSlot] == handle.mGeneration ? mSlots[handle.mSlot] : nullptr;
}

cSpriteRegistry& grSpriteRegistry()
{
    static cSpriteRegistry registry;
    return registry;
}

sSpriteHandle grSpriteHandle(const CSprite* sprite) { return grSpriteRegistry().Handle(sprite); }

CSpriteExt* grSpriteResolve(const sSpriteHandle& handle) { return grSpriteRegistry().Resolve(handle); }

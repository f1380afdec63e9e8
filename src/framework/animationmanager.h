#pragma once
// The animation registry: one entry per row of data/animations.csv, found by the hash of its ID
// and then by the ID itself, so two IDs with the same hash still find their own entries. Sprites
// of group "start" are loaded by LoadGroupStart, on-demand ones at their first lookup; group
// "level" is released at each level's end and everything at shut-down.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/animation.h"

class CSprite;

constexpr const char* ANIMATIONS_FILE = "data/animations.csv";

struct cAnimationInfo {
    static constexpr int GROUP_BUFF_MAX = 20;
    static constexpr int BUFF_MAX = 150;

    cAnimationInfo() = default;
    cAnimationInfo(const cAnimationInfo&) = delete;
    cAnimationInfo& operator=(const cAnimationInfo&) = delete;
    ~cAnimationInfo() { delete mAnim; }

    uint32_t mHash = 0;
    std::string mId;    // the ID text, compared on a hash hit
    std::string mGroup; // at most GROUP_BUFF_MAX - 1 characters
    std::string mFile;  // at most BUFF_MAX - 1 characters
    bool mOnDemand = false;
    cAnimation* mAnim = nullptr; // owned
};

class cAnimationManagerImpl {
public:
    static constexpr int RESERVED = 600;

    cAnimationManagerImpl();
    // Deletes the entries; sprites still loaded are not released (FreeAll does that).
    ~cAnimationManagerImpl();
    cAnimationManagerImpl(const cAnimationManagerImpl&) = delete;
    cAnimationManagerImpl& operator=(const cAnimationManagerImpl&) = delete;

    // Reads the table and sorts the entries by hash.
    void LoadAnimations(const char* file = ANIMATIONS_FILE);
    // Loads the sprite of every entry of group "start" that has none.
    void LoadGroupStart();
    // Releases the sprites of group "level"; such an entry comes back only by an on-demand lookup.
    void UnloadGroupLevel();
    // Releases every loaded sprite and deletes every entry.
    void FreeAll();

    // The registry's animation of that ID, loading an on-demand sprite; null with the error box
    // "Animation \"%s\" not found" when the ID is not in the table.
    cAnimation* GetAnimation(const char* id);

    // Appends a finished entry (the builder's row end) and reports each entry already present
    // whose hash equals the new one's, once, with the "Hash collision" box.
    void Add(cAnimationInfo* info);
    void SortByHash();

    int Count() const { return static_cast<int>(mInfos.size()); }
    const cAnimationInfo* At(int i) const;

private:
    cAnimationInfo* Find(const char* id, uint32_t hash) const;
    static void LoadSprite(cAnimationInfo* info);

    std::vector<cAnimationInfo*> mInfos; // sorted by mHash after LoadAnimations
};

// The one registry, built on first use.
cAnimationManagerImpl& getAnimationManager();

void loadAnimations();
void loadStartAnimations();
void unloadLevelAnimations();
void freeAnimations();
cAnimation* getAnimation(const char* name);
// The sprite of the named animation; null when the animation or its sprite is missing.
CSprite* getAnimationSprite(const char* name);

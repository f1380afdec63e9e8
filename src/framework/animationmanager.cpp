/*
 * Keeps the animation entries in one vector ordered by hash and finds them by binary search.
 * LoadAnimations fills it through cAnimBuilder and Add, then sorts; lookups depend on that order,
 * so entries added later need SortByHash first. Entries own their animation records, while sprites
 * are loaded and released separately, by group, on demand or all together. The free functions at
 * the end forward to one shared registry.
 */
#include "framework/animationmanager.h"

#include <algorithm>
#include <cstring>

#include "engine/core/errorbox.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/gfx/sprite.h"
#include "framework/animationbuilder.h"
#include "framework/hash.h"

namespace {

bool inGroup(const cAnimationInfo& info, const char* group) { return cmpNoCase(info.mGroup.c_str(), group) == 0; }

} // namespace

cAnimationManagerImpl::cAnimationManagerImpl() { mInfos.reserve(RESERVED); }

cAnimationManagerImpl::~cAnimationManagerImpl()
{
    for (cAnimationInfo* info : mInfos)
        delete info;
}

void cAnimationManagerImpl::LoadAnimations(const char* file)
{
    // Rows are appended to what the registry already holds; nothing is cleared before a second
    // load.
    cAnimBuilder builder(this);
    cCSVParser parser;
    parser.Parse(file, &builder);
    parser.Free();
    SortByHash();
}

void cAnimationManagerImpl::Add(cAnimationInfo* info)
{
    if (!info)
        return;
    // Only the new entry is checked: one report per pair, when its second entry arrives.
    for (const cAnimationInfo* other : mInfos)
        if (other->mHash == info->mHash)
            ErrorMessageBox("Hash collision: \"%s\" \"%s\"", other->mFile.c_str(), info->mFile.c_str());
    mInfos.push_back(info);
}

void cAnimationManagerImpl::SortByHash()
{
    // stable, so entries with one hash keep the file's order
    std::stable_sort(mInfos.begin(), mInfos.end(),
                     [](const cAnimationInfo* a, const cAnimationInfo* b) { return a->mHash < b->mHash; });
}

const cAnimationInfo* cAnimationManagerImpl::At(int i) const
{
    return (i >= 0 && i < Count()) ? mInfos[static_cast<size_t>(i)] : nullptr;
}

// The animation becomes the sprite's owner. Both callers first check that mSprite is null, so a
// loaded sprite is not replaced.
void cAnimationManagerImpl::LoadSprite(cAnimationInfo* info)
{
    setAnimSprite(info->mAnim, grLoadSprite(info->mFile.c_str()));
    ASSERT(info->mAnim->mSprite != 0);
}

void cAnimationManagerImpl::LoadGroupStart()
{
    for (cAnimationInfo* info : mInfos)
        if (inGroup(*info, "start") && !info->mAnim->mSprite)
            LoadSprite(info);
}

void cAnimationManagerImpl::UnloadGroupLevel()
{
    for (cAnimationInfo* info : mInfos)
        if (inGroup(*info, "level"))
            releaseAnimSprite(info->mAnim);
}

void cAnimationManagerImpl::FreeAll()
{
    for (cAnimationInfo* info : mInfos) {
        // Must come before the delete: destroying the record does not release its sprite. Pointers
        // handed out by GetAnimation dangle after this loop.
        releaseAnimSprite(info->mAnim);
        delete info;
    }
    mInfos.clear();
}

cAnimationInfo* cAnimationManagerImpl::Find(const char* id, uint32_t hash) const
{
    // Lands on the first entry of that hash. With hashes 3, 7, 7, 9 and a search for 7 it starts
    // at index 1; the loop then compares the IDs at 1 and 2 and stops at 9.
    auto it = std::lower_bound(mInfos.begin(), mInfos.end(), hash,
                               [](const cAnimationInfo* info, uint32_t h) { return info->mHash < h; });
    for (; it != mInfos.end() && (*it)->mHash == hash; ++it)
        if ((*it)->mId == id)
            return *it;
    return nullptr;
}

cAnimation* cAnimationManagerImpl::GetAnimation(const char* id)
{
    if (!ASSERT(id != 0) || !ASSERT(id[ 0 ] != 0))
        return nullptr;
    cAnimationInfo* info = Find(id, hashString(id, static_cast<int>(strlen(id))));
    if (!info) {
        ErrorMessageBox("Animation \"%s\" not found", id);
        return nullptr;
    }
    // Other entries are returned as they are, so a caller can get an animation whose sprite is not
    // loaded.
    if (info->mOnDemand && !info->mAnim->mSprite)
        LoadSprite(info);
    return info->mAnim;
}

cAnimationManagerImpl& getAnimationManager()
{
    static cAnimationManagerImpl manager;
    return manager;
}

void loadAnimations() { getAnimationManager().LoadAnimations(ANIMATIONS_FILE); }

void loadStartAnimations() { getAnimationManager().LoadGroupStart(); }

void unloadLevelAnimations() { getAnimationManager().UnloadGroupLevel(); }

void freeAnimations() { getAnimationManager().FreeAll(); }

cAnimation* getAnimation(const char* name) { return getAnimationManager().GetAnimation(name); }

CSprite* getAnimationSprite(const char* name)
{
    cAnimation* anim = getAnimation(name);
    return anim ? anim->Sprite() : nullptr;
}

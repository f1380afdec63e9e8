/*
 * Collects effect and music definitions in two lists as they are registered, and hands them out as
 * sorted copies.
 */
#include "sound.h"

#include <algorithm>
#include <cstring>

namespace {
// Built on first call, so registrations run by other files' static initialisers find a constructed
// list.
std::vector<sEffectDef>& effects() {
    static std::vector<sEffectDef> v;
    return v;
}
std::vector<sMusicDef>& music() {
    static std::vector<sMusicDef> v;
    return v;
}
}  // namespace

bool sndRegisterEffect(const sEffectDef& def) {
    effects().push_back(def);
    return true;
}

bool sndRegisterMusic(const sMusicDef& def) {
    music().push_back(def);
    return true;
}

std::vector<sEffectDef> sndEffects() {
    auto v = effects();
    // Sorting removes any dependence on registration order.
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return std::strcmp(a.mName, b.mName) < 0; });
    return v;
}

std::vector<sMusicDef> sndMusic() {
    auto v = music();
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return std::strcmp(a.mPath, b.mPath) < 0; });
    return v;
}

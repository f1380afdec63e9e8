#pragma once
// Services of other engine parts that the window procedure and the cursor code call. Each may be
// null (nothing happens); the defaults are wired to the real functions.

#include <cstdint>
#include <vector>

struct sSysHooks {
    // Dumps the sprite registry when "grdbgout" is typed.
    void (*mGrDBGOut)() = nullptr;
    // Dumps the sound registry when "snddbgout" is typed.
    void (*mSndDBGOut)() = nullptr;
    // Pauses (0) or resumes (1) sound on deactivation and activation.
    void (*mSndActivate)(int active) = nullptr;
    // Loads an image file as 32-bit ARGB for the cursor and the window icon; false on failure.
    bool (*mLoadImageArgb)(const char* file, std::vector<uint32_t>& argb, int& w, int& h) = nullptr;
};

// The hooks in use.
sSysHooks& sysHooks();
// The hooks wired to the engine's real functions.
sSysHooks sysDefaultHooks();

// Loads an image through mLoadImageArgb; false without the hook, when it fails, or when its
// pixels do not fill w x h.
bool sysHookLoadImage(const char* file, std::vector<uint32_t>& argb, int& w, int& h);

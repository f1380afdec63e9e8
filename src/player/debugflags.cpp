/*
 * Reads the named switches from an INI file into one byte array and answers for them by number.
 * gb_DebugFlags doubles as the loaded mark: ReloadDebugFlags points it at the static array and
 * FreeDebugFlags sets it back to null. GetDebugFlag can be asked at any time, while IsDebugFlag
 * and ToggleDebugFlag expect a loaded array.
 */
#include "player/debugflags.h"

#include "engine/core/ini.h"
#include "engine/core/report.h"

unsigned char* gb_DebugFlags = nullptr;

namespace {

// Built from the same list as eDebugFlag, so kNames[n] stays the key of flag n when the list
// changes.
const char* const kNames[DEBUG_FLAGS_MAX] = {
#define QUARTER_DEBUG_FLAG_NAME(name) #name,
    QUARTER_DEBUG_FLAGS(QUARTER_DEBUG_FLAG_NAME)
#undef QUARTER_DEBUG_FLAG_NAME
};

// The one array; gb_DebugFlags points at it while the flags are loaded.
unsigned char gFlags[DEBUG_FLAGS_MAX];

bool isFlag(int n) { return n >= 0 && n < DEBUG_FLAGS_MAX; }

} // namespace

const char* debugFlagName(int n) { return isFlag(n) ? kNames[n] : nullptr; }

// Writes DEBUG_FLAGS_MAX bytes, so the caller's array must hold that many.
void LoadDebugFlags(unsigned char* flags, const char* file)
{
    if (!ASSERT(flags != nullptr))
        return;
    for (int n = 0; n < DEBUG_FLAGS_MAX; ++n)
        flags[n] = iniGetInt(file, "main", kNames[n]) != 0 ? 1 : 0;
}

void ReloadDebugFlags(const char* file)
{
    gb_DebugFlags = gFlags;
    LoadDebugFlags(gb_DebugFlags, file);
}

void FreeDebugFlags()
{
    gb_DebugFlags = nullptr;
    for (unsigned char& flag : gFlags)
        flag = 0;
}

bool GetDebugFlag(int n) { return gb_DebugFlags && isFlag(n) && gb_DebugFlags[n] != 0; }

bool IsDebugFlag(int n)
{
    if (!ASSERT(gb_DebugFlags != nullptr) || !ASSERT(isFlag(n)))
        return false;
    return gb_DebugFlags[n] != 0;
}

void ToggleDebugFlag(int n)
{
    if (!ASSERT(gb_DebugFlags != nullptr) || !ASSERT(isFlag(n)))
        return;
    gb_DebugFlags[n] = gb_DebugFlags[n] ? 0 : 1;
}

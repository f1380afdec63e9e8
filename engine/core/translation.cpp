/*
 * Resolves display-text keys through the INI cache the caller passes in.
 */
#include "engine/core/translation.h"

#include "engine/core/ini.h"

const char16_t* translationGet(cIniCache& cache, const char* key)
{
    return cache.GetWString(TRANSLATION_FILE, key);
}

#pragma once
// Display texts: an INI text value beginning with '#' is, '#' included, a key searched without
// section in data/translation.ini; a missing key gives an empty text.

class cIniCache;

constexpr const char* TRANSLATION_FILE = "data/translation.ini";

inline bool isTranslationKey(const char* value) { return value && value[0] == '#'; }

// The translation of key (a ring-buffer result of the cache), or an empty text.
const char16_t* translationGet(cIniCache& cache, const char* key);

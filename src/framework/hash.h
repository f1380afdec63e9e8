#pragma once
// The string hash of the animation registry: lookup3's little-endian hash.

#include <cstddef>
#include <cstdint>

// lookup3 hashlittle over length bytes with the given initial value.
uint32_t hashLittle(const void* key, size_t length, uint32_t initval);

constexpr uint32_t HASH_STRING_INITVAL = 12345;

// hashLittle over length bytes of the text with the initial value 12345.
uint32_t hashString(const char* text, int length);

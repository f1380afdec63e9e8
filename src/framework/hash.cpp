/*
 * Hashes a byte range to 32 bits by folding it into three running words. Blocks of 12 bytes go
 * through mix, the remainder through finalMix, and the last word is the result; hashString is the
 * same with a fixed initial value.
 */
#include "framework/hash.h"

// Byte-at-a-time form of lookup3's hashlittle; it gives the same values as the word-reading paths
// on any alignment.

namespace {

inline uint32_t rot(uint32_t x, int k)
{
    // k must stay within 1 to 31, as a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

inline void mix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    a -= c; a ^= rot(c, 4);  c += b;
    b -= a; b ^= rot(a, 6);  a += c;
    c -= b; c ^= rot(b, 8);  b += a;
    a -= c; a ^= rot(c, 16); c += b;
    b -= a; b ^= rot(a, 19); a += c;
    c -= b; c ^= rot(b, 4);  b += a;
}

inline void finalMix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    c ^= b; c -= rot(b, 14);
    a ^= c; a -= rot(c, 11);
    b ^= a; b -= rot(a, 25);
    c ^= b; c -= rot(b, 16);
    a ^= c; a -= rot(c, 4);
    b ^= a; b -= rot(a, 14);
    c ^= b; c -= rot(b, 24);
}

// Little-endian word of up to 4 bytes.
inline uint32_t word(const uint8_t* k, size_t n)
{
    uint32_t w = 0;
    for (size_t i = 0; i < n && i < 4; ++i)
        w |= uint32_t(k[i]) << (8 * i);
    return w;
}

} // namespace

uint32_t hashLittle(const void* key, size_t length, uint32_t initval)
{
    uint32_t a, b, c;
    a = b = c = 0xdeadbeef + uint32_t(length) + initval;
    const uint8_t* k = static_cast<const uint8_t*>(key);

    // Strictly greater, so a full last block of 12 is left for finalMix: 25 bytes take two rounds
    // and leave 1.
    while (length > 12) {
        a += word(k, 4);
        b += word(k + 4, 4);
        c += word(k + 8, 4);
        mix(a, b, c);
        length -= 12;
        k += 12;
    }
    // The last 1..12 bytes; zero bytes take no final mixing.
    if (length == 0)
        return c;
    // word stops at 4 bytes, so with 6 left a takes four and b two.
    a += word(k, length);
    if (length > 4)
        b += word(k + 4, length - 4);
    if (length > 8)
        c += word(k + 8, length - 8);
    finalMix(a, b, c);
    return c;
}

uint32_t hashString(const char* text, int length)
{
    // Also keeps a negative length from becoming a huge size_t.
    if (length <= 0)
        return hashLittle(nullptr, 0, HASH_STRING_INITVAL);
    return hashLittle(text, size_t(length), HASH_STRING_INITVAL);
}

/*
 * Parses clamped integers, compares strings without ASCII case, and copies or converts UTF-16 text
 * into bounded buffers that end with a terminator.
 */
#include "engine/core/strutil.h"

#include <cstdlib>

#include "engine/core/report.h"

namespace {

int foldChar(char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    // Signed, so bytes from 0x80 up sort below ASCII and even below the terminator.
    return static_cast<signed char>(c);
}

} // namespace

int strToIntClamped(const char* text, int lo, int hi)
{
    // A reversed range shrinks to the single value lo.
    if (hi < lo)
        hi = lo;
    // strtoll saturates at the long long range, wider than int, so a number past int still compares
    const long long v = text ? std::strtoll(text, nullptr, 10) : 0;
    if (v < lo || v > hi) {
        CHECK_TEXT(false, "number out of range");
        return v < lo ? lo : hi;
    }
    return static_cast<int>(v);
}

int cmpNoCase(const char* a, const char* b)
{
    // Null equals nothing, not even another null.
    if (!a || !b)
        return 1;
    for (;; ++a, ++b)
    {
        if (*a == 0 && *b == 0)
            return 0;
        const int ca = foldChar(*a);
        const int cb = foldChar(*b);
        if (ca < cb)
            return -1;
        if (ca > cb)
            return 1;
    }
}

int u16len(const char16_t* text)
{
    int n = 0;
    while (text[n])
        ++n;
    return n;
}

void u16cpy(char16_t* destination, const char16_t* source, size_t size)
{
    if (!destination || !source || size == 0)
        return;
    // The size includes the terminator: size 4 turns "hello" into "hel".
    size_t i = 0;
    for (; i + 1 < size && source[i]; ++i)
        destination[i] = source[i];
    destination[i] = 0;
}

void u16tostr(const char16_t* text, char* buffer, size_t size)
{
    if (size == 0)
        return;
    size_t i = 0;
    // Keeps the low byte of each unit, so characters above 0xFF are lost.
    for (; i + 1 < size && text[i]; ++i)
        buffer[i] = static_cast<char>(text[i] & 0xFF);
    buffer[i] = 0;
}

void u16fromstr(const char* text, char16_t* buffer, size_t size)
{
    if (size == 0)
        return;
    size_t i = 0;
    // Without the unsigned cast, byte 0xE9 could widen to 0xFFE9.
    for (; i + 1 < size && text[i]; ++i)
        buffer[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    buffer[i] = 0;
}

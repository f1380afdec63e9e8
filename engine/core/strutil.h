#pragma once
// Name comparison and UTF-16 text helpers. Display text is UTF-16 (0-terminated 16-bit units);
// names, keys and file names are 8-bit.

#include <climits>
#include <cstddef>

// ASCII case-insensitive compare: -1, 0 or 1; a null pointer gives 1. Only 'a'..'z' fold; other
// bytes compare as signed 8-bit values, so bytes 0x80 and above sort before letters.
int cmpNoCase(const char* a, const char* b);

// Leading-digits conversion of a data cell (blanks, an optional sign, digits; no digits gives 0),
// held to lo..hi: a number outside, also one past the int range, is reported as
// "number out of range" and gives the nearer bound. A null text reads as 0.
int strToIntClamped(const char* text, int lo = INT_MIN, int hi = INT_MAX);

// Number of units before the terminator.
int u16len(const char16_t* text);

// The copies below write at most size units (size - 1 and a terminator); size 0 writes nothing.

// Copies up to and including the terminator; nothing happens when either pointer is null.
void u16cpy(char16_t* destination, const char16_t* source, size_t size);
// Narrows each unit to its low byte.
void u16tostr(const char16_t* text, char* buffer, size_t size);
// Widens each byte (0..255, no sign extension) to one unit.
void u16fromstr(const char* text, char16_t* buffer, size_t size);

template <size_t N> void u16cpy(char16_t (&destination)[N], const char16_t* source)
{
    u16cpy(destination, source, N);
}
template <size_t N> void u16tostr(const char16_t* text, char (&buffer)[N])
{
    u16tostr(text, buffer, N);
}
template <size_t N> void u16fromstr(const char* text, char16_t (&buffer)[N])
{
    u16fromstr(text, buffer, N);
}

/*
 * Keeps the latest typed characters in a fixed, zero-terminated buffer and compares words with its
 * tail.
 */
#include "engine/sys/typedring.h"

#include <cstring>

#include "engine/core/strutil.h"

void cTypedRing::Push(int c)
{
    // Moves 30 bytes down by one place, which drops the oldest character.
    std::memmove(mRing, mRing + 1, TYPED_RING_SIZE - 1);
    mRing[TYPED_RING_SIZE - 1] = static_cast<char>(c & 0xFF);
    mRing[TYPED_RING_SIZE] = 0;
}

bool cTypedRing::EndsWith(const char* word) const
{
    if (!word || !*word)
        return false;
    size_t len = std::strlen(word);
    if (len > static_cast<size_t>(TYPED_RING_SIZE))
        return false;
    // An 8-letter word is compared from offset 23, so both strings end at their terminators
    // together.
    return cmpNoCase(mRing + TYPED_RING_SIZE - len, word) == 0;
}

void cTypedRing::Clear() { std::memset(mRing, 0, sizeof mRing); }

cTypedRing& sysTypedRing()
{
    static cTypedRing ring;
    return ring;
}

void sysTypedChar(int c) { sysTypedRing().Push(c); }

bool sysTypedWord(const char* word) { return sysTypedRing().EndsWith(word); }

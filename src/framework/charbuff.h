#pragma once
// A fixed text buffer that is appended to printf-style. Nothing is written past its SIZE
// characters; a text that does not fit is cut and reported. The text is always terminated.

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "engine/core/report.h"

template <size_t SIZE> class cCharBuff {
    static_assert(SIZE > 0, "cCharBuff needs room for the terminator");

public:
    cCharBuff() { mText[0] = 0; }

    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        Append(format, args);
        va_end(args);
    }

    void AppendInt(int value) { Printf("%d", value); }

    // The next Printf writes from the start.
    void Clear()
    {
        mIndex = 0;
        mText[0] = 0;
    }

    const char* c_str() const { return mText; }
    int Length() const { return mIndex; }

private:
    void Append(const char* format, va_list args)
    {
        const size_t room = SIZE - static_cast<size_t>(mIndex); // with the terminator
        const int n = std::vsnprintf(mText + mIndex, room, format ? format : "", args);
        if (n < 0)
        {
            mText[mIndex] = 0;
            return;
        }
        if (static_cast<size_t>(n) >= room)
        {
            mIndex = static_cast<int>(SIZE) - 1;
            reportAssert("mIndex < SIZE", __FILE__, __LINE__);
            return;
        }
        mIndex += n;
    }

    char mText[SIZE];
    int mIndex = 0;
};

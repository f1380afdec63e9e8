#pragma once
// A fixed array whose every access is checked: a bad index is reported and element 0 is used.

#include <cstddef>

#include "engine/core/report.h"

template <class T, size_t N> class cArray {
    static_assert(N > 0, "cArray needs at least one element");

public:
    cArray() : mItems{} {}
    cArray(const cArray&) = default;

    cArray& operator=(const cArray& other)
    {
        if (this == &other)
        {
            ASSERT(!"SELF ASSIGN");
            return *this;
        }
        for (size_t i = 0; i < N; ++i)
            mItems[i] = other.mItems[i];
        return *this;
    }

    // A negative index converts to a huge one, so it fails the same test.
    T& At(size_t index)
    {
        if (index > N - 1)
        {
            ASSERT(!"ARRAY OUT OF BOUNDS!");
            return mItems[0];
        }
        return mItems[index];
    }
    const T& At(size_t index) const { return const_cast<cArray*>(this)->At(index); }

    T& operator[](size_t index) { return At(index); }
    const T& operator[](size_t index) const { return At(index); }

    static constexpr size_t Size() { return N; }

private:
    T mItems[N];
};

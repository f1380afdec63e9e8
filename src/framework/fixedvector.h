#pragma once
// A vector with fixed storage of N slots that holds at most N-1 elements. Slots past the end keep
// the element type's default value.

#include <cstddef>

#include "engine/core/report.h"

template <class T, size_t N> class cFixedVector {
    static_assert(N > 0, "cFixedVector needs at least one slot");

public:
    cFixedVector() { Clear(); }

    void Clear()
    {
        for (size_t i = 0; i < N; ++i)
            mItems[i] = T{};
        mSize = 0;
    }

    // A full vector (N-1 elements) reports and drops the value.
    void PushBack(const T& value)
    {
        if (static_cast<size_t>(mSize) + 1 >= N)
        {
            ASSERT(!"ARRAY OUT OF BOUNDS!");
            return;
        }
        mItems[mSize] = value;
        ++mSize;
    }

    // Past the storage: reported, element 0. Past the elements: reported, the slot all the same.
    T& At(size_t index)
    {
        if (index > N - 1)
        {
            ASSERT(!"ARRAY OUT OF BOUNDS!");
            return mItems[0];
        }
        if (index >= static_cast<size_t>(mSize))
            ASSERT(!"ARRAY OUT OF BOUNDS!");
        return mItems[index];
    }
    const T& At(size_t index) const { return const_cast<cFixedVector*>(this)->At(index); }

    T& operator[](size_t index) { return At(index); }
    const T& operator[](size_t index) const { return At(index); }

    // Keeps the order of the remaining elements; a bad index changes nothing.
    void EraseAt(size_t index)
    {
        if (index > N - 1 || index >= static_cast<size_t>(mSize))
        {
            ASSERT(!"ARRAY OUT OF BOUNDS!");
            return;
        }
        mItems[index] = T{};
        for (size_t i = index; i + 1 < static_cast<size_t>(mSize); ++i)
            mItems[i] = mItems[i + 1];
        mItems[mSize - 1] = T{};
        --mSize;
        ASSERT(mSize >= 0);
    }

    int Size() const { return mSize; }
    static constexpr size_t Capacity() { return N; }

private:
    T mItems[N];
    int mSize = 0;
};

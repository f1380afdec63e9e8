#pragma once
// A ring of N slots holding at most N-1 elements; empty when the head meets the tail.

#include <cstddef>

#include "engine/core/report.h"

template <class T, size_t N> class cFixedQueue {
    static_assert(N > 1, "cFixedQueue needs at least two slots");

public:
    cFixedQueue() : mItems{} {}

    bool IsEmpty() const { return mTop == mBottom; }

    int Size() const { return (mBottom - mTop + kN) % kN; }

    // A full ring would wrap the tail onto the head and read as empty, so a push into N-1
    // elements is reported and the value dropped.
    void Push(const T& value)
    {
        if (Size() >= kN - 1)
        {
            ASSERT(!"ARRAY OUT OF BOUNDS!");
            return;
        }
        mItems[mBottom] = value;
        mBottom = (mBottom + 1) % kN;
    }

    T& Top()
    {
        ASSERT(!IsEmpty());
        return mItems[mTop];
    }
    const T& Top() const { return const_cast<cFixedQueue*>(this)->Top(); }

    // Popping an empty ring is reported and changes nothing.
    void Pop()
    {
        if (!ASSERT(!IsEmpty()))
            return;
        mTop = (mTop + 1) % kN;
        if (IsEmpty())
            mTop = mBottom = 0;
    }

    // Counts from the head round the ring; a bad index is reported and still stays inside the ring.
    T& At(size_t index)
    {
        if (index >= static_cast<size_t>(Size()))
            reportAssert("mTop + index < mBottom", __FILE__, __LINE__);
        return mItems[(static_cast<size_t>(mTop) + index % N) % N];
    }
    const T& At(size_t index) const { return const_cast<cFixedQueue*>(this)->At(index); }

    // For inspection: slot of the head and slot one past the tail.
    int TopIndex() const { return mTop; }
    int BottomIndex() const { return mBottom; }

private:
    static constexpr int kN = static_cast<int>(N);

    T mItems[N];
    int mTop = 0;
    int mBottom = 0;
};

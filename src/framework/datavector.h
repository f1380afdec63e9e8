#pragma once
// A pool of elements whose count is fixed when it is created (the particle systems size theirs at
// run time); it never grows. The storage is either owned (Create) or lent by the caller (Attach).

#include "engine/core/report.h"

template <class T> class cDataVector {
public:
    cDataVector() = default;
    ~cDataVector() { Free(); }
    cDataVector(const cDataVector&) = delete;
    cDataVector& operator=(const cDataVector&) = delete;

    // count elements of T's default value; a count of 0 or less leaves the vector empty.
    void Create(int count)
    {
        Free();
        if (count <= 0)
            return;
        mData = new T[count]();
        mSize = count;
        mIsOwned = true;
    }

    // Uses the caller's storage, which must outlive the vector; it is never freed here.
    void Attach(T* data, int count)
    {
        Free();
        if (!data || count <= 0)
            return;
        mData = data;
        mSize = count;
        mIsOwned = false;
    }

    void Free()
    {
        if (mIsOwned)
            delete[] mData;
        mData = nullptr;
        mSize = 0;
        mIsOwned = false;
    }

    // An index at or past the count is reported and element 0 is used (a stand-in when empty).
    T& At(int ind)
    {
        if (static_cast<unsigned>(ind) >= static_cast<unsigned>(mSize))
        {
            reportAssert("ind<Size", __FILE__, __LINE__);
            if (mSize == 0)
                return standIn();
            return mData[0];
        }
        return mData[ind];
    }
    const T& At(int ind) const { return const_cast<cDataVector*>(this)->At(ind); }

    T& operator[](int ind) { return At(ind); }
    const T& operator[](int ind) const { return At(ind); }

    int Size() const { return mSize; }
    bool IsOwned() const { return mIsOwned; }

private:
    static T& standIn()
    {
        static T item;
        item = T{};
        return item;
    }

    int mSize = 0;
    T* mData = nullptr;
    bool mIsOwned = false;
};

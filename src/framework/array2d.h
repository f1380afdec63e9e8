#pragma once
// N rows of M elements; each row is a checked array, so both indexes are checked.

#include "framework/array.h"

template <class T, size_t N, size_t M> class cArray2D {
public:
    using tRow = cArray<T, M>;

    // A bad row index is reported and row 0 is used.
    tRow& Row(size_t index) { return mRows.At(index); }
    const tRow& Row(size_t index) const { return mRows.At(index); }

    tRow& operator[](size_t index) { return Row(index); }
    const tRow& operator[](size_t index) const { return Row(index); }

    static constexpr size_t Rows() { return N; }
    static constexpr size_t Columns() { return M; }

private:
    cArray<tRow, N> mRows;
};

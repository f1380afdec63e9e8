#pragma once
// Cell conversions and checks shared by the building table parsers.

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/core/report.h"

// Leading-digits conversion (optional sign, digits; no digits gives 0), held to the int range.
inline int cellInt(const char* value)
{
    long v = strtol(value ? value : "", nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}

inline float cellReal(const char* value)
{
    return strtof(value ? value : "", nullptr);
}

inline bool cellIsEmpty(const char* value)
{
    return !value || value[0] == '\0';
}

// Keeps at most N - 1 characters; a longer text is cut (the columns that check it have reported).
template <size_t N> void cellText(char (&buffer)[N], const char* value)
{
    const char* v = value ? value : "";
    size_t n = strnlen(v, N - 1);
    memcpy(buffer, v, n);
    buffer[n] = '\0';
}

// Checks a cell may need before it is stored.
enum eCellCheck : unsigned {
    CELL_NONE = 0,
    CELL_NON_EMPTY = 1,  // "value != 0" and "value[ 0 ] != '\0'"
    CELL_VALUE = 2,      // "value != 0"
    CELL_SKIP_EMPTY = 4, // an empty cell is dropped
    CELL_LENGTH = 8,     // the record's text length
};

// Reports what the checks ask for; false when the cell is to be dropped.
inline bool cellCheck(const char* value, unsigned checks)
{
    if (checks & CELL_NON_EMPTY) {
        if (ASSERT(value != 0))
            ASSERT(value[ 0 ] != '\0');
    }
    if (checks & CELL_VALUE)
        ASSERT(value != 0);
    return !((checks & CELL_SKIP_EMPTY) && cellIsEmpty(value));
}

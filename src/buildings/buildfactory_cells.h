#pragma once
// Cell conversions and checks shared by the building table parsers.

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/core/report.h"
#include "tables/tablecells.h"

inline float cellReal(const char* value)
{
    return strtof(value ? value : "", nullptr);
}

inline bool cellIsEmpty(const char* value)
{
    return !value || value[0] == '\0';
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

#pragma once
// Loading a data table and reading its cells: the pieces every table manager shares.

#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "framework/csvparser.h"

// One file through a parser of its own, every cell to the builder.
inline void loadTable(const char* file, cCSVBuilder* builder)
{
    cCSVParser csv;
    csv.Parse(file, builder);
    csv.Free();
}

// Column titles compare without case.
inline bool isTitle(const char* title, const char* name)
{
    return cmpNoCase(title, name) == 0;
}

// Leading-digits conversion (optional sign, digits; no digits gives 0), held to lo..hi with a
// report for a number outside (the int range by default).
inline int cellInt(const char* value, int lo = INT_MIN, int hi = INT_MAX)
{
    return strToIntClamped(value, lo, hi);
}

// Keeps at most N - 1 characters; a longer text is cut (the columns that check it have reported).
template <size_t N> void cellText(char (&buffer)[N], const char* value)
{
    const char* v = value ? value : "";
    size_t n = strnlen(v, N - 1);
    memcpy(buffer, v, n);
    buffer[n] = '\0';
}

// Group names compare without case; a new one is cut to N - 1 characters and appended.
template <size_t N> int findOrAddName(std::vector<std::string>& names, const char* value)
{
    char name[N];
    cellText(name, value);
    for (size_t i = 0; i < names.size(); ++i)
        if (cmpNoCase(names[i].c_str(), name) == 0)
            return int(i);
    names.push_back(name);
    return int(names.size()) - 1;
}

// A cell the table has no room for is reported and dropped, so it cannot overwrite good data.
inline bool cellFits(int index, int size)
{
    if (0 <= index && index < size)
        return true;
    ASSERT(!"ARRAY OUT OF BOUNDS!");
    return false;
}

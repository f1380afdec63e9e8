/*
 * Compares two names through cut local copies, so the caller's strings stay unchanged.
 */
#include "engine/ui/uiname.h"

#include "engine/core/strutil.h"

void uiCutName(char (&name)[UI_NAME_SIZE], const char* text)
{
    int n = 0;
    if (text)
        for (; n < UI_NAME_MAX && text[n]; ++n)
            name[n] = text[n];
    // n is at most 15 here, so the terminator fits in the last element.
    name[n] = 0;
}

bool uiNameEquals(const char* name, const char* literal)
{
    if (!name || !literal)
        return false;
    char a[UI_NAME_SIZE];
    char b[UI_NAME_SIZE];
    uiCutName(a, name);
    uiCutName(b, literal);
    return cmpNoCase(a, b) == 0;
}

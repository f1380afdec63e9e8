/*
 * Turns a CSV table of events into one yes/no flag per event and looks such a flag up by event
 * kind.
 */
#include "playeridle.h"

#include <cstdlib>

#include "engine/core/strutil.h"

tIdleResetFlags gIdleResetFlags;

void cPlayerIdleParser::OnRowEnd()
{
}

void cPlayerIdleParser::OnField(const char* title, const char* value)
{
    // EVENT must come before IS_RESET_TIMER in a row, because it selects the flag that the second
    // field sets.
    if (cmpNoCase(title, "EVENT") == 0)
        mEvent = mapEventFromName(value);
    else if (cmpNoCase(title, "IS_RESET_TIMER") == 0)
        mFlags.At(size_t(mEvent)) = strtol(value, nullptr, 10) != 0;
}

void loadPlayerIdle()
{
    static cPlayerIdleParser parser;
    cCSVParser csv;
    csv.Parse(PLAYER_IDLE_FILE, &parser);
    csv.Free();
}

bool isIdleResetEvent(int kind)
{
    return gIdleResetFlags.At(size_t(kind));
}

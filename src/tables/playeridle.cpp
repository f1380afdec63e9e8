/*
 * Fills one flag per map event kind from the idle table and answers lookups on it.
 */
#include "tables/playeridle.h"

#include "tables/tablecells.h"

tIdleResetFlags gIdleResetFlags;

void cPlayerIdleParser::OnRowEnd()
{
}

void cPlayerIdleParser::OnField(const char* title, const char* value)
{
    if (isTitle(title, "EVENT"))
        mEvent = mapEventFromName(value);
    else if (isTitle(title, "IS_RESET_TIMER"))
        mFlags.At(size_t(mEvent)) = cellInt(value) != 0;
}

void loadPlayerIdle()
{
    // Being static, the parser begins a repeated load with the last kind read.
    static cPlayerIdleParser parser;
    loadTable(PLAYER_IDLE_FILE, &parser);
}

bool isIdleResetEvent(int kind)
{
    return gIdleResetFlags.At(size_t(kind));
}

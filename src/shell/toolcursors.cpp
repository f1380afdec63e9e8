/*
 * Keeps one program-wide record of the cursor and sign animations for the order tools.
 * LoadGameCursors fills it by name and the rest of the program reads it through a const reference;
 * before that load its pointers are null and the storm chance is 0.
 */
#include "shell/toolcursors.h"

#include "framework/animationmanager.h"
#include "tables/balance.h"

// A row's position is the tool's drag type, so the rows must not be reordered on their own.
const sToolAnimNames TOOL_ANIM_NAMES[TOOL_KINDS] = {
    {"Cursor_Demolish", "CursorSign_Demolish"},
    {"Cursor_Repair", nullptr},
    {"Cursor_Upgrade", "CursorSign_Upgrade"},
    {"Cursor_ServiceUpgrade", "CursorSign_ServiceUpgrade"},
    {"Cursor_ResourceUpgradeEnergy", "CursorSign_Energy"},
    {"Cursor_ResourceUpgradeWater", "CursorSign_Water"},
    {"Cursor_Gift", "Cursor_Gift"},
};

int gb_ThunderProbability = 0;

namespace {

sGameCursors& cursors()
{
    static sGameCursors loaded;
    return loaded;
}

} // namespace

const sGameCursors& getGameCursors()
{
    return cursors();
}

void LoadGameCursors()
{
    sGameCursors& c = cursors();
    for (int tool = 0; tool < TOOL_KINDS; ++tool) {
        c.mCursor[tool] = getAnimation(TOOL_ANIM_NAMES[tool].mCursor);
        const char* sign = TOOL_ANIM_NAMES[tool].mSign;
        // Repair has no sign; its null name must not reach getAnimation.
        c.mSign[tool] = sign ? getAnimation(sign) : nullptr;
    }
    c.mPad = getAnimation(CURSOR_SIGN_PAD);
    c.mPadAllow = getAnimation(CURSOR_SIGN_PAD_ALLOW);
    c.mPadNotAllow = getAnimation(CURSOR_SIGN_PAD_NOT_ALLOW);
    gb_ThunderProbability = GetBalanceInt("obstacle", "thunderProbability");
}

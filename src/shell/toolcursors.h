#pragma once
// The level's order tools and the animations the cursor drag shows for them: each tool's cursor,
// its sign over a building, and the pad under the sign that says whether the order can be given.
// They are looked up once in loading stage 5, together with the storm chance of the idle rain.

#include "shell/cursordrag.h"

constexpr int TOOL_KINDS = sCursorDrag::DRAG_NONE; // tools 0..6

struct sToolAnimNames {
    const char* mCursor;
    const char* mSign; // null: no sign over a building
};

// Indexed by the drag type of the tool.
extern const sToolAnimNames TOOL_ANIM_NAMES[TOOL_KINDS];
constexpr const char* CURSOR_SIGN_PAD = "CursorSign_Pad";
constexpr const char* CURSOR_SIGN_PAD_ALLOW = "CursorSign_PadAllow";
constexpr const char* CURSOR_SIGN_PAD_NOT_ALLOW = "CursorSign_PadNotAllow";

// The animations found by LoadGameCursors; null where a name is missing (reported then).
struct sGameCursors {
    cAnimation* mCursor[TOOL_KINDS] = {};
    cAnimation* mSign[TOOL_KINDS] = {};
    cAnimation* mPad = nullptr;
    cAnimation* mPadAllow = nullptr;
    cAnimation* mPadNotAllow = nullptr;
};

const sGameCursors& getGameCursors();
// The tools' 17 animations, and [obstacle] thunderProbability.
void LoadGameCursors();

// Percent chance (0..100) that an idle period ends in a storm.
extern int gb_ThunderProbability;

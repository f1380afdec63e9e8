/*
 * Keeps one program-wide cursor object and draws it as a sprite. SetGameCursorPos stores the
 * position, and AnimateGameCursor advances the time and draws; between them gameCursorBlit turns
 * the state into a sprite, box and frame without drawing anything. Two arrow images serve four
 * directions, with negative sizes for the mirrored ones. While no cursor object exists,
 * ShowGameCursor acts on the system pointer instead.
 */
#include "shell/gamecursor.h"

#include <cmath>
#include <cstdlib>

#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/sys/cursor.h"

namespace {

sGameCursor* gb_GameCursor = nullptr;
bool gb_GameCursorShown = true;

CSprite* loadFramed(const char* file, int cycleMs, int rows)
{
    CSprite* sprite = grLoadSprite(file);
    // A count in ms makes the frame number a time: the rows cycle over cycleMs.
    grSpriteSetFrames(sprite, cycleMs, rows);
    return sprite;
}

int spriteW(const CSprite* s) { return s ? s->mWidth : 0; }
int spriteH(const CSprite* s) { return s ? s->mHeight : 0; }

sCursorBlit plain(CSprite* sprite, int x, int y, int frame)
{
    return {sprite, x, y, spriteW(sprite), spriteH(sprite), frame};
}

} // namespace

sGameCursor* GetGameCursor() { return gb_GameCursor; }

bool IsGameCursorShown() { return gb_GameCursorShown; }

void loadCursorImages(sGameCursor& cursor)
{
    cursor.mNormal = loadFramed(CURSOR_NORMAL_FILE, 600, 5);
    cursor.mArrowRight = loadFramed(CURSOR_ARROW_RIGHT_FILE, 600, 6);
    cursor.mArrowUp = loadFramed(CURSOR_ARROW_UP_FILE, 700, 7);
    cursor.mMagnifierSprite = grLoadSprite(CURSOR_MAGNIFIER_FILE);
    cursor.mKind = CURSOR_NORMAL;
    cursor.mArrowsOn = true;
    cursor.mLoaded = true;
}

void freeCursorImages(sGameCursor& cursor)
{
    for (CSprite** s : {&cursor.mNormal, &cursor.mArrowRight, &cursor.mArrowUp, &cursor.mMagnifierSprite}) {
        // The pointer is cleared after the release, so a later draw finds null and stops in
        // DrawGameCursor.
        grReleaseSprite(*s);
        *s = nullptr;
    }
    cursor.mLoaded = false;
}

void CreateGameCursor()
{
    // gameQuickStart may fall back to gameNormalStart after creating the cursor, so a second call
    // must keep the existing one.
    if (gb_GameCursor)
        return;
    sysShowCursor(0);
    gb_GameCursor = new sGameCursor;
    loadCursorImages(*gb_GameCursor);
}

void DestroyGameCursor()
{
    if (gb_GameCursor) {
        freeCursorImages(*gb_GameCursor);
        delete gb_GameCursor;
        gb_GameCursor = nullptr;
    }
    sysShowCursor(1);
}

void ShowGameCursor(bool show)
{
    if (gb_GameCursor)
        gb_GameCursorShown = show;
    else
        sysShowCursor(show ? 1 : 0);
}

bool SetGameCursorPos(int packedPoint)
{
    if (gb_GameCursor && gb_GameCursorShown) {
        // x is the low 16 bits and y the high 16, both signed: 0x0010FFFF gives x = -1 and y = 16,
        // where an unsigned reading would give x = 65535.
        gb_GameCursor->mX = static_cast<int16_t>(packedPoint & 0xFFFF);
        gb_GameCursor->mY = static_cast<int16_t>((static_cast<unsigned>(packedPoint) >> 16) & 0xFFFF);
    }
    return true;
}

void GetGameCursorPos(int& x, int& y)
{
    x = gb_GameCursor ? gb_GameCursor->mX : -1;
    y = gb_GameCursor ? gb_GameCursor->mY : -1;
}

void AnimateGameCursor(float dt)
{
    // Time stands still while the cursor is hidden, so the animation resumes where it stopped.
    if (!gb_GameCursor || !gb_GameCursorShown)
        return;
    gb_GameCursor->mTime += dt;
    DrawGameCursor();
}

sCursorBlit gameCursorBlit(const sGameCursor& c)
{
    const int frame = static_cast<int>(std::lround(c.mTime));
    // With the arrows off the normal look wins even over the magnifier, which in turn wins over
    // the arrow kinds.
    if (!c.mArrowsOn)
        return plain(c.mNormal, c.mX, c.mY, frame);
    if (c.mMagnifier)
        return plain(c.mMagnifierSprite, c.mX, c.mY, 0);
    const int rw = spriteW(c.mArrowRight), uh = spriteH(c.mArrowUp);
    switch (c.mKind) {
    case CURSOR_UP: return plain(c.mArrowUp, c.mX, c.mY, frame);
    // Shifted left by its width so that the box ends at the pointer: 32 wide at mX = 100 it spans
    // 68 to 100.
    case CURSOR_RIGHT: return plain(c.mArrowRight, c.mX - rw, c.mY, frame);
    case CURSOR_LEFT: return {c.mArrowRight, c.mX, c.mY, -rw, spriteH(c.mArrowRight), frame};
    // Both sizes are negative, which turns the up arrow by 180 degrees, and the box is raised to
    // end at mY.
    case CURSOR_DOWN: return {c.mArrowUp, c.mX, c.mY - uh, -spriteW(c.mArrowUp), -uh, frame};
    default: return plain(c.mNormal, c.mX, c.mY, frame);
    }
}

void DrawGameCursor()
{
    if (!gb_GameCursor)
        return;
    const sCursorBlit b = gameCursorBlit(*gb_GameCursor);
    if (!b.mSprite)
        return;
    // The source size must be positive; the sign of mW and mH only mirrors the target box.
    grDraw(b.mX, b.mY, b.mW, b.mH, b.mSprite, 0, 0, std::abs(b.mW), std::abs(b.mH), b.mFrame);
}

int GetScrollCursorKind(int dx, int dy, bool xAllowed, bool yAllowed)
{
    if ((dx == 0 && dy == 0) || (!xAllowed && !yAllowed))
        return CURSOR_NORMAL;
    // With both axes allowed the longer one wins and a tie goes to the vertical: (5, -3) gives
    // right, (4, 4) gives down.
    if (xAllowed && std::abs(dx) > std::abs(dy))
        return dx > 0 ? CURSOR_RIGHT : CURSOR_LEFT;
    if (yAllowed)
        return dy > 0 ? CURSOR_DOWN : CURSOR_UP;
    return CURSOR_NORMAL;
}

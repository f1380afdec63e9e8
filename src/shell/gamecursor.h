#pragma once
// The software cursor: the system pointer is hidden and the frame hook draws this one over
// everything, a pointer with four scroll-arrow looks and a magnifier.

class CSprite;

enum eCursorKind : int {
    CURSOR_LEFT = 0,
    CURSOR_RIGHT = 1,
    CURSOR_UP = 2,
    CURSOR_DOWN = 3,
    CURSOR_NORMAL = 4,
};

constexpr const char* CURSOR_NORMAL_FILE = "data/cursor/cursor.tga";
constexpr const char* CURSOR_ARROW_RIGHT_FILE = "data/cursor/arrow_right.tga";
constexpr const char* CURSOR_ARROW_UP_FILE = "data/cursor/arrow_up.tga";
constexpr const char* CURSOR_MAGNIFIER_FILE = "data/interface/magnifying_normal.tga";

struct sGameCursor {
    int mKind = CURSOR_NORMAL;
    bool mArrowsOn = true;
    bool mMagnifier = false;
    float mTime = 0.0f; // ms; the frame number of the time-driven sprites
    int mX = 0;
    int mY = 0;
    CSprite* mNormal = nullptr;
    CSprite* mArrowRight = nullptr;
    CSprite* mArrowUp = nullptr;
    CSprite* mMagnifierSprite = nullptr;
    bool mLoaded = false;
};

// One draw of the cursor: a negative width or height mirrors along that axis, the box still
// starting at (mX, mY).
struct sCursorBlit {
    CSprite* mSprite = nullptr;
    int mX = 0;
    int mY = 0;
    int mW = 0;
    int mH = 0;
    int mFrame = 0;
};

// The program's cursor, null before CreateGameCursor and after DestroyGameCursor.
sGameCursor* GetGameCursor();
bool IsGameCursorShown();

void loadCursorImages(sGameCursor& cursor);
void freeCursorImages(sGameCursor& cursor);

void CreateGameCursor();
void DestroyGameCursor();
void ShowGameCursor(bool show);
bool SetGameCursorPos(int packedPoint);
// (-1, -1) without a cursor.
void GetGameCursorPos(int& x, int& y);
void AnimateGameCursor(float dt);
void DrawGameCursor();

// What DrawGameCursor draws for a cursor's state.
sCursorBlit gameCursorBlit(const sGameCursor& cursor);
// The look of the map's scroll vector.
int GetScrollCursorKind(int dx, int dy, bool xAllowed, bool yAllowed);

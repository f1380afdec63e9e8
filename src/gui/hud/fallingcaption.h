#pragma once
// The level result as falling letters: they drop from above the screen, bounce on an invisible
// floor, rest and fade, while star sparkles twinkle over the text. The level window sets its text
// and starts it when the level is won or lost; its update tells the moment it has finished.

#include <cstdint>
#include <string>

class CGraphFont;
class CSprite;

constexpr int CAPTION_TEXT_SIZE = 128;
constexpr int CAPTION_SPARKLES = 7;
constexpr int CAPTION_FLOOR_Y = 300;

struct sCaptionLetter {
    enum eState : int { HIDDEN = 0, FALLING = 1, RESTING = 2, GONE = 3 };

    int mElapsed = 0;
    uint8_t mChar = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mState = HIDDEN;
    float mX = 0.0f;
    float mY = 0.0f;
    int mFloorY = CAPTION_FLOOR_Y;
    float mGravity = 98.0f;
    float mSpeed = 0.0f; // downwards positive
    float mBounce = 0.3f;

    void Update(int dt);
    // 255 while still, less as the letter speeds away, never below 0.
    int Alpha() const;
};

struct sCaptionSparkle {
    static constexpr int NOT_PLACED = 100000;

    int mTime = NOT_PLACED;
    float mX = 0.0f;
    float mY = 0.0f;
    CSprite* mSprite = nullptr;
    int mBrightness = 0;
    int mLife = 1000;
};

class cFallingCaption {
public:
    enum eState : int { STATE_IDLE = 0, STATE_RUNNING = 1, STATE_DONE = 2 };

    cFallingCaption() = default;
    ~cFallingCaption();
    cFallingCaption(const cFallingCaption&) = delete;
    cFallingCaption& operator=(const cFallingCaption&) = delete;

    // The text of a translation key, at most 127 characters, laid out around the screen's middle.
    void SetText(const char* key);
    // The level window starts it right after setting the text.
    void Start();
    // True exactly once, in the update in which the first letter is gone.
    bool Update(int dt);
    void Draw();

    int GetState() const { return mState; }
    const std::string& GetKey() const { return mKey; }
    int GetLength() const { return mLength; }
    const char* GetText() const { return mText; }
    sCaptionLetter& Letter(int i) { return mLetters[i]; }
    sCaptionSparkle& Sparkle(int i) { return mSparkles[i]; }

private:
    void SetUpLetter(int i);
    void LayOut();
    void UpdateSparkles(int dt);
    void PlaceSparkle(sCaptionSparkle& sparkle);

    int mState = STATE_IDLE;
    int mLength = 0;
    char mText[CAPTION_TEXT_SIZE] = {};
    std::string mKey;
    CGraphFont* mFont = nullptr;
    sCaptionSparkle mSparkles[CAPTION_SPARKLES];
    sCaptionLetter mLetters[CAPTION_TEXT_SIZE];
};

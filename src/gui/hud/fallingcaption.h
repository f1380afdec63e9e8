#pragma once
// The level result as falling letters. The level window sets its text and starts it when the
// level is won or lost; its update tells the moment it has finished.

#include <string>

class cFallingCaption {
public:
    enum eState : int { STATE_IDLE = 0, STATE_RUNNING = 1, STATE_DONE = 2 };

    // A translation key.
    void SetText(const char* key) { mKey = key ? key : ""; }
    // True exactly once, in the update in which the caption finishes.
    bool Update(int dt);
    void Draw() {}

    int GetState() const { return mState; }
    const std::string& GetKey() const { return mKey; }

private:
    int mState = STATE_IDLE;
    std::string mKey;
};

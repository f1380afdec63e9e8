#pragma once
// The frame hook's parts: fixed 25 ms updates from the clamped elapsed time, then drawing.

#include <functional>

class UIWnd;

constexpr float GAME_FRAME_DT_MAX = 300.0f;
constexpr int GAME_UPDATE_MS = 25;

// Time not yet given to updates. It runs ahead of real time by up to one step: every frame with
// a non-negative balance updates at least once, so the balance ends each frame in -25..0.
class cFrameStepper {
public:
    // Updates root (when there is one) in 25 ms steps for dt (clamped to 300 ms); the number of
    // steps taken.
    int Advance(float dt, UIWnd* root);
    float mAccumulator = 0.0f;
};

cFrameStepper& gameFrameStepper();

// One whole frame for an elapsed time of dt ms: 1 when the root holds no screen (nothing drawn).
int gameRunFrame(float dt);

// Tests: called with the frame number (1, 2, ...) at the start of every frame hook, before the
// elapsed time is taken, so a script can move the fake clock and queue input. Empty: none.
using tGameFrameFeed = std::function<void(int frame)>;
void gameSetFrameFeed(tGameFrameFeed feed);
void gameRunFrameFeed();

#pragma once
// A listener told every sound played by name, as asked (before any check), so tests hear what
// plays without the mixer. Null in the game: each play pays one pointer test.

#include <atomic>
#include <climits>

// The screen x of a play that has no place on the screen.
constexpr int SND_NO_SCREEN_X = INT_MIN;

struct sSoundPlay {
    const char* mName = nullptr;  // valid only during the call; null when the caller gave none
    int mCategory = 0;
    int mScreenX = SND_NO_SCREEN_X;
};

class ISoundListener
{
public:
    virtual ~ISoundListener() = default;
    // Called under the sound lock, from whichever thread plays.
    virtual void OnSoundPlay(const sSoundPlay& play) = 0;
};

// The play functions test this pointer and only then call sndNotifyPlay.
extern std::atomic<ISoundListener*> gb_SoundListener;

// Installs a listener (null for none) and returns the one it replaces.
ISoundListener* sndSetListener(ISoundListener* listener);
void sndNotifyPlay(const char* name, int category, int screenX = SND_NO_SCREEN_X);

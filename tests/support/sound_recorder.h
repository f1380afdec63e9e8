#pragma once
// While alive, records every sound played by name through the sound listener (plays of the sound
// thread too), so a test asserts what was heard without the mixer. The recorder it replaced comes
// back when it ends.

#include "engine/snd/snd.h"
#include "engine/snd/sndlistener.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

struct sRecordedSound {
    std::string mName;  // empty when the caller gave none
    int mCategory = 0;
    int mScreenX = SND_NO_SCREEN_X;
};

class cSoundRecorder : public ISoundListener {
public:
    cSoundRecorder() : mOuter(sndSetListener(this)) {}
    ~cSoundRecorder() override { sndSetListener(mOuter); }
    cSoundRecorder(const cSoundRecorder&) = delete;
    cSoundRecorder& operator=(const cSoundRecorder&) = delete;

    std::vector<sRecordedSound> Plays() const
    {
        std::lock_guard<std::recursive_mutex> guard(sndLock());
        return mPlays;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const sRecordedSound& p : Plays())
            names.push_back(p.mName);
        return names;
    }
    size_t Count(const std::string& name) const
    {
        size_t n = 0;
        for (const sRecordedSound& p : Plays())
            n += p.mName == name;
        return n;
    }
    void Clear()
    {
        std::lock_guard<std::recursive_mutex> guard(sndLock());
        mPlays.clear();
    }

    void OnSoundPlay(const sSoundPlay& play) override
    {
        mPlays.push_back({play.mName ? play.mName : "", play.mCategory, play.mScreenX});
    }

private:
    ISoundListener* mOuter;
    std::vector<sRecordedSound> mPlays;
};

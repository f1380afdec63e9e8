#pragma once
// Module state of the sound system, shared by the files of engine/snd only.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/random.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/soundregistry.h"

struct sSndState {
    std::recursive_mutex mLock;
    cSoundRegistry mRegistry{200};
    float mCategoryVolume[3] = {1.0f, 1.0f, 1.0f};
    cRandom mVariants{RND_GLOBAL_SEED};
    std::unique_ptr<cSndDevice> mDevice;
    void* mWindow = nullptr;
    uint64_t mNextSerial = 1;

    // The sound thread; its stop flag and wake-up are outside the sound lock, so sndDone can stop it
    // while a pass (and a callback in it) holds the lock. Each thread has a flag of its own: one told
    // to stop from its own callback finishes its pass detached, and a thread started meanwhile must
    // not clear its flag.
    std::thread mThread;
    std::shared_ptr<std::atomic<bool>> mStop;
    std::mutex mWakeMutex;
    std::condition_variable mWake;
};

sSndState& sndState();

using cSndGuard = std::lock_guard<std::recursive_mutex>;

// The category's volume; an unknown category reads as the effects'.
float sndCategoryVolume(int category);
// Registers a new sound or event under a fresh serial.
void sndRegister(CSound* sound);
// Loads the sound's file into a static buffer or a ring (silent sounds get none); false on failure.
bool sndLoad(CSoundDX* sound);
// Reads bytes of the file into the buffer at offset (two spans when it wraps the ring).
void sndFill(CSoundDX* sound, uint32_t offset, uint32_t bytes);
// Starts the sound thread unless it runs; stops it and waits for the end of its pass.
void sndThreadStart();
void sndThreadStop();
// A new voice of a sound, or of one of an event's variants; null when none can be made.
CSoundDX* sndInstance(CSound* sound);

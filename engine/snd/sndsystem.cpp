/*
 * Holds the one sound state and brings the system up and down. sndInit opens the output and starts
 * the sound thread, or shuts down to silent mode when there is no output; sndInitOffline makes a
 * device without opening it. sndDone stops the thread, then releases the sounds and the device.
 */
#include "engine/core/report.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndstate.h"

sSndState& sndState()
{
    static sSndState state;
    return state;
}

std::recursive_mutex& sndLock() { return sndState().mLock; }

cSndDevice* sndDevice() { return sndState().mDevice.get(); }

const cSoundRegistry& sndRegistry() { return sndState().mRegistry; }

float sndCategoryVolume(int category)
{
    if (!ASSERT(category >= 0 && category < 3))
        category = 0;
    return sndState().mCategoryVolume[category];
}

float sndGetCategoryVolume(int category)
{
    cSndGuard guard(sndLock());
    return sndCategoryVolume(category);
}

void sndSetVariantSeed(uint32_t seed)
{
    cSndGuard guard(sndLock());
    sndState().mVariants.SetSeed(seed);
}

void sndRegister(CSound* sound)
{
    sSndState& s = sndState();
    // Serials start at 1, so the 0 an event holds before its first voice matches no registered
    // sound.
    sound->mSerial = s.mNextSerial++;
    s.mRegistry.Add(sound);
}

void sndInit(void* window)
{
    sSndState& s = sndState();
    {
        cSndGuard guard(s.mLock);
        s.mWindow = window;
        // A repeated call keeps the device already made.
        if (!s.mDevice) {
            auto device = std::make_unique<cSndDevice>();
            if (device->openOutput())
                s.mDevice = std::move(device);
        }
    }
    if (!sndDevice()) {
        sndDone(); // silent mode
        return;
    }
    sndThreadStart();
}

void sndInitOffline(bool withThread)
{
    sSndState& s = sndState();
    {
        cSndGuard guard(s.mLock);
        if (!s.mDevice)
            s.mDevice = std::make_unique<cSndDevice>();
    }
    if (withThread)
        sndThreadStart();
}

void sndDone()
{
    sSndState& s = sndState();
    sndThreadStop(); // without the lock: the pass it waits for may hold it
    cSndGuard guard(s.mLock);
    for (int i = s.mRegistry.Count() - 1; i >= 0; --i)
        sndRelease(s.mRegistry.At(i));
    s.mRegistry.Free();
    // Last, since releasing a sound hands its buffer back through the device.
    s.mDevice.reset();
}

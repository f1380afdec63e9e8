#include <chrono>
#include <cstdlib>

#include "engine/platform/plat.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndstate.h"

namespace {

// True while the sound in slot still is the object serviced (a callback may have released it).
bool stillThere(int slot, const CSoundDX* sound, uint64_t serial)
{
    const cSoundRegistry& r = sndState().mRegistry;
    return r.At(slot) == sound && sound->mSerial == serial;
}

// Step 1: refill the ring up to the play cursor; false ends the service of this sound for the pass.
bool refill(CSoundDX* s, int slot)
{
    const uint64_t serial = s->mSerial;
    const int64_t dataSize = s->mFile->mDataSize;
    const bool loop = s->Has(SND_LOOP);
    const int64_t ring = SND_RING_BYTES;
    const int64_t p = s->mBuffer->getPosition();
    if (!loop && s->mBytesWritten >= dataSize)
        s->mBytesWritten = dataSize;
    const int64_t w = s->mBytesWritten % ring;
    int64_t free = p - w;
    if (w > p)
        free += ring;
    if (free <= 0)
        return false;
    sndFill(s, static_cast<uint32_t>(w), static_cast<uint32_t>(free));
    // the ring counts what it played: the data is over once all of it has gone through
    if (loop || s->mBuffer->playedBytes() < static_cast<uint64_t>(dataSize))
        return true;
    sndStop(s);
    if (s->FadeMode() == 4 && s->mCallback) {
        s->mCallback(); // kept for the end of the fade
        return stillThere(slot, s, serial);
    }
    return true;
}

// Step 2: one 50 ms step of the fade.
void fadeStep(CSoundDX* s)
{
    const int mode = s->FadeMode();
    if (mode == 0)
        return;
    const float category = sndCategoryVolume(s->Category());
    s->mFadeTimeLeft -= SND_PASS_MS;
    if (s->mFadeTimeLeft < 1) {
        if (!s->mFile)
            s->Set(SND_QUANT, false);
        if (mode == 2) {
            sndStop(s);
            if (s->mBuffer)
                s->mBuffer->setVolume(sndVolumeToDB(category * s->mVolume));
        }
        s->SetFadeMode(0);
        s->mFadeTimeLeft = 0;
        // cleared before the call: the callback may release this very sound
        SndCallback callback = s->mCallback;
        s->mCallback = nullptr;
        if (callback)
            callback();
        return;
    }
    if (s->mFadeTimeLeft < SND_FADE_MS && s->mBuffer) {
        const int k = mode == 1 ? SND_FADE_MS - s->mFadeTimeLeft : s->mFadeTimeLeft;
        s->mBuffer->setVolume(sndVolumeToDB(category * s->mVolume * static_cast<float>(k) / SND_FADE_MS));
    }
}

void serviceSlot(CSoundDX* s, int slot)
{
    if (s->mFile && s->mBuffer && !refill(s, slot))
        return;
    fadeStep(s);
}

void threadProc(std::shared_ptr<std::atomic<bool>> stop)
{
    sSndState& s = sndState();
    platThreadBoost();
    while (!*stop) {
        sndPass();
        std::unique_lock<std::mutex> lock(s.mWakeMutex);
        s.mWake.wait_for(lock, std::chrono::milliseconds(SND_PASS_MS), [&stop] { return stop->load(); });
    }
}

} // namespace

void sndService(CSoundDX* sound)
{
    cSndGuard guard(sndLock());
    const cSoundRegistry& r = sndState().mRegistry;
    for (int i = 0; i < r.Count(); ++i)
        if (r.At(i) == sound) {
            serviceSlot(sound, i);
            return;
        }
}

void sndPass()
{
    cSndGuard guard(sndLock());
    const cSoundRegistry& r = sndState().mRegistry;
    // callbacks may add and release sounds: the count is read again at every slot
    for (int i = 0; i < r.Count(); ++i) {
        auto* s = dynamic_cast<CSoundDX*>(r.At(i));
        if (s && s->Has(SND_QUANT))
            serviceSlot(s, i);
    }
}

void sndThreadStart()
{
    sSndState& s = sndState();
    if (s.mThread.joinable())
        return;
    // exit() without sndDone (Xlib exits on a lost display) would destroy the state with the thread
    // still joinable: std::terminate. Registered after the state was made, so it runs before that.
    static const bool stopAtExit = std::atexit(sndThreadStop) == 0;
    (void)stopAtExit;
    s.mStop = std::make_shared<std::atomic<bool>>(false);
    s.mThread = std::thread(threadProc, s.mStop);
}

void sndThreadStop()
{
    sSndState& s = sndState();
    if (!s.mThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(s.mWakeMutex);
        *s.mStop = true;
    }
    s.mWake.notify_all();
    if (s.mThread.get_id() == std::this_thread::get_id()) {
        s.mThread.detach(); // called from a callback on the thread itself: it ends after this pass
        return;
    }
    s.mThread.join();
}

/*
 * Loads sound files into buffers, makes voices from registered sounds and destroys both. sndCreate
 * builds a template: small files other than music are held whole in a static buffer, the rest
 * stream through a ring that sndFill tops up. sndGet returns a voice of a known name, by way of
 * sndInstance, or else a new template. Registry, device and variant generator are shared under the
 * sound lock, which is recursive, so these functions can call each other while holding it.
 */
#include "engine/snd/snd.h"
#include "engine/snd/sndstate.h"

namespace {

void destroySound(CSound* sound)
{
    if (auto* dx = dynamic_cast<CSoundDX*>(sound)) {
        // The sound holds its buffer as a raw pointer, so delete alone would not give it back to
        // the device.
        if (dx->mBuffer && sndDevice())
            sndDevice()->release(dx->mBuffer);
        dx->mBuffer = nullptr;
    }
    delete sound;
}

// A voice of one sound: static sounds share the template's samples, streamed ones open their own.
CSoundDX* soundVoice(CSoundDX* t)
{
    auto* v = new CSoundDX;
    // Registered before loading, because the failure path uses sndRelease, which ignores a sound
    // the registry does not hold.
    sndRegister(v);
    v->mFileName = t->mFileName;
    v->mName = t->mName;
    v->SetCategory(t->Category());
    v->mVolume = t->mVolume;
    v->Set(SND_LOOP, t->Has(SND_LOOP));
    if (t->IsStreamed()) {
        if (!sndLoad(v)) {
            sndRelease(v);
            return nullptr;
        }
    } else if (t->mBuffer && sndDevice()) {
        v->mBuffer = sndDevice()->duplicate(t->mBuffer);
    }
    v->mPanFactor = t->mPanFactor;
    v->mMinVolume = t->mMinVolume;
    v->mMaxVolume = t->mMaxVolume;
    v->mMinFrequency = t->mMinFrequency;
    v->mMaxFrequency = t->mMaxFrequency;
    v->mRadiusSq = t->mRadiusSq;
    return v;
}

CSoundDX* eventVoice(CSoundEvent* e)
{
    sSndState& s = sndState();
    const int n = e->VariantCount();
    if (n <= 0)
        return nullptr;
    uint32_t state = s.mVariants.Step();
    // Scales 15 random bits to 0..n-1 without a modulo: with n = 3, 20000 gives 60000 >> 15 = 1,
    // and the highest, 32767, gives 98301 >> 15 = 2.
    int index = static_cast<int>((static_cast<uint32_t>(n) * ((state >> 16) & 0x7FFF)) >> 15);
    CSoundDX* variant = e->mVariants[static_cast<size_t>(index)];
    if (!s.mRegistry.Holds(variant))
        return nullptr;
    // The last voice counts whichever variant it came from, so a SND_ONCE variant stays silent
    // while another variant of the event still sounds.
    if (variant->Has(SND_ONCE) && s.mRegistry.Holds(e->mLastVoice, e->mLastVoiceSerial) &&
        sndIsPlaying(e->mLastVoice))
        return nullptr;
    CSoundDX* voice = soundVoice(variant);
    e->mLastVoice = voice;
    e->mLastVoiceSerial = voice ? voice->mSerial : 0;
    return voice;
}

} // namespace

void sndFill(CSoundDX* sound, uint32_t offset, uint32_t bytes)
{
    if (!sound || !sound->mBuffer || !sound->mFile)
        return;
    sSndLock region;
    if (!sound->mBuffer->lock(offset, bytes, region))
        return;
    const int loop = sound->Has(SND_LOOP) ? 1 : 0;
    int got = sound->mFile->Read(region.mPtr1, static_cast<int>(region.mLen1), loop);
    if (region.mPtr2)
        got += sound->mFile->Read(region.mPtr2, static_cast<int>(region.mLen2), loop);
    sound->mBuffer->unlock(region);
    // Padding zeros are not in got, so without looping the total stops at the end of the file's
    // data.
    sound->mBytesWritten += got;
}

bool sndLoad(CSoundDX* sound)
{
    if (sound->mFileName.empty())
        return false;
    cSndDevice* device = sndDevice();
    if (!device)
        return true; // silent: a sound without a buffer
    std::unique_ptr<CFileSND> file = createSoundFile(sound->mFileName.c_str());
    if (!file || file->Open(sound->mFileName.c_str()) != 0)
        return false;
    sound->mBytesWritten = 0;
    const uint32_t size = static_cast<uint32_t>(file->mDataSize);
    const bool ring = size > SND_STATIC_LIMIT || sound->Category() == SND_CATEGORY_MUSIC;
    sound->mBuffer = ring ? device->createRing(file->mFormat, SND_RING_BYTES)
                          : device->createStatic(file->mFormat, size);
    if (sound->mBuffer) {
        // sndFill reads through mFile, so a static sound has it for this one fill; dropping it
        // afterwards makes IsStreamed false.
        sound->mFile = std::move(file);
        sndFill(sound, 0, ring ? SND_RING_BYTES : size);
        if (!ring)
            sound->mFile.reset();
    }
    sndSetVolume(sound, sound->mVolume);
    return true;
}

CSoundDX* sndCreate(const char* fileName, int category)
{
    cSndGuard guard(sndLock());
    auto* sound = new CSoundDX;
    sound->mName = fileName ? fileName : "";
    sound->mFileName = sound->mName;
    sound->SetCategory(category);
    // Not registered yet, so a failed sound is destroyed directly.
    if (!sndLoad(sound)) {
        destroySound(sound);
        return nullptr;
    }
    sndRegister(sound);
    return sound;
}

CSound* sndFind(const char* name)
{
    cSndGuard guard(sndLock());
    return sndState().mRegistry.Find(name);
}

CSoundDX* sndInstance(CSound* sound)
{
    if (auto* e = dynamic_cast<CSoundEvent*>(sound))
        return eventVoice(e);
    if (auto* dx = dynamic_cast<CSoundDX*>(sound))
        return soundVoice(dx);
    return nullptr;
}

CSoundDX* sndGet(const char* name, int category)
{
    cSndGuard guard(sndLock());
    if (CSound* found = sndFind(name))
        return sndInstance(found);
    return sndCreate(name, category);
}

void sndRelease(CSound* sound)
{
    cSndGuard guard(sndLock());
    sSndState& s = sndState();
    if (!s.mRegistry.Remove(sound))
        return; // not registered: not ours to destroy
    // Variants go with their event; the Holds test skips one already released, such as a sound
    // listed in two slots.
    if (auto* e = dynamic_cast<CSoundEvent*>(sound))
        for (CSoundDX* v : e->mVariants)
            if (s.mRegistry.Holds(v))
                sndRelease(v);
    destroySound(sound);
}

void sndCollect()
{
    cSndGuard guard(sndLock());
    const cSoundRegistry& r = sndState().mRegistry;
    for (int i = r.Count() - 1; i >= 0; --i) {
        CSound* s = r.At(i);
        // sounds paused by deactivation resume later: not collected
        if (s && s->Has(SND_AUTO) && !s->Has(SND_PAUSED_INACTIVE) && !sndIsPlaying(s))
            sndRelease(s);
    }
}

CSound* sndMarkTemp(CSound* sound)
{
    cSndGuard guard(sndLock());
    // Collected before the flag is set: a sound not yet started would otherwise be collected at
    // once.
    sndCollect();
    if (sound)
        sound->Set(SND_AUTO, true);
    return sound;
}

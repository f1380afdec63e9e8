#pragma once
// A sound file delivers raw PCM bytes in the mixer's format, optionally looping at the end of its data.

#include <cstdint>
#include <memory>

#include "engine/snd/waveformat.h"

class CFileSND {
public:
    virtual ~CFileSND() = default;
    // 0 on success, non-zero on failure.
    virtual int Open(const char* fileName);
    virtual void Rewind();
    // Fills length bytes: sample data, then (without loop) zeros; with loop the data starts over.
    // Returns the sample bytes delivered, zeros not counted.
    virtual int Read(void* buffer, int length, int loop);
    virtual int Close(int value);

    sWaveFormat mFormat;
    int32_t mDataSize = 0; // bytes of sample data
    int32_t mPosition = 0; // bytes delivered since the last rewind

protected:
    // Read for the readers below: ReadChunk steps while IsOpen holds, rewinding at the end of the
    // data when looping; a rewind that yields nothing ends the read (no data to loop over).
    int ReadLooping(void* buffer, int length, int loop);
    virtual bool IsOpen() const { return false; }
    // Up to want bytes into out: the bytes given, 0 when the data ends here (or cannot be read),
    // below 0 for a gap in the stream that the next step goes on after.
    virtual long ReadChunk(char* out, int want);
};

// A WAV or Ogg reader chosen by the name's ending ("wav" / "ogg", any case); null for anything else.
std::unique_ptr<CFileSND> createSoundFile(const char* fileName);

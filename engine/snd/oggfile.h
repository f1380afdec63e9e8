/*
 * Declares a sound file whose source is a compressed stream; it owns the decoder state and cannot
 * be copied.
 */
#pragma once
// Ogg Vorbis reader: vorbisfile decodes to 16-bit signed little-endian PCM.

#include <memory>

#include "engine/snd/soundfile.h"

struct OggVorbis_File;

class CFileOGG : public CFileSND {
public:
    CFileOGG();
    // Defined in the .cpp, where OggVorbis_File is complete, as unique_ptr needs to delete it.
    ~CFileOGG() override;
    CFileOGG(const CFileOGG&) = delete;
    CFileOGG& operator=(const CFileOGG&) = delete;

    int Open(const char* fileName) override;
    void Rewind() override;
    int Read(void* buffer, int length, int loop) override;
    int Close(int value) override;

protected:
    bool IsOpen() const override { return mOpen; }
    long ReadChunk(char* out, int want) override;

private:
    std::unique_ptr<OggVorbis_File> mVorbis;
    bool mOpen = false;
};

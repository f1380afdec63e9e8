/*
 * Opens an Ogg Vorbis file through vorbisfile and serves it as 16-bit PCM, so callers see a wave
 * format and a byte count in place of a compressed stream. Open fills in both and sets mOpen,
 * which Rewind and Close check before they touch the decoder. ReadChunk has no such check and
 * needs a successful Open first.
 */
#include "engine/snd/oggfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

CFileOGG::CFileOGG() : mVorbis(std::make_unique<OggVorbis_File>()) {}

CFileOGG::~CFileOGG() { Close(0); }

int CFileOGG::Open(const char* fileName)
{
    Close(0);
    FILE* f = fileOpen(fileName, FILE_READ); // regular files only: a FIFO would block
    if (!f)
        return 1;
    if (ov_open(f, mVorbis.get(), nullptr, 0) != 0) {
        std::fclose(f); // a refused stream stays ours to close
        return 1;
    }
    mOpen = true;
    vorbis_info* info = ov_info(mVorbis.get(), -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        // mOpen is already set, so this Close frees the decoder and the file with it.
        Close(0);
        return 1;
    }
    const int channels = info->channels;
    mFormat = sWaveFormat{};
    mFormat.mFormatTag = WAVE_FORMAT_PCM;
    mFormat.mChannels = static_cast<uint16_t>(channels);
    mFormat.mSamplesPerSec = static_cast<uint32_t>(info->rate);
    mFormat.mBlockAlign = static_cast<uint16_t>(channels * 2);
    mFormat.mAvgBytesPerSec = mFormat.mSamplesPerSec * mFormat.mBlockAlign;
    mFormat.mBitsPerSample = 16;
    mFormat.mExtraSize = 0;
    ogg_int64_t samples = ov_pcm_total(mVorbis.get(), 0);
    // One second of 44.1 kHz stereo: 44100 * 16 * 2 / 8 = 176400 bytes. An error total is negative
    // and counts as 0.
    ogg_int64_t bytes = samples > 0 ? samples * 16 * channels / 8 : 0;
    mDataSize = static_cast<int32_t>(std::min<ogg_int64_t>(bytes, INT32_MAX));
    Rewind();
    return 0;
}

void CFileOGG::Rewind()
{
    mPosition = 0;
    if (mOpen)
        ov_pcm_seek(mVorbis.get(), 0);
}

int CFileOGG::Read(void* buffer, int length, int loop)
{
    return ReadLooping(buffer, length, loop);
}

long CFileOGG::ReadChunk(char* out, int want)
{
    int stream = 0;
    // Little-endian, 2-byte, signed samples; the call may give fewer bytes than wanted.
    long got = ov_read(mVorbis.get(), out, want, 0, 2, 1, &stream);
    if (got == OV_HOLE)
        return -1; // a gap in the stream: decoding goes on after it
    return got > 0 ? got : 0; // no bytes or an error: the data ends here
}

int CFileOGG::Close(int value)
{
    if (mOpen)
        ov_clear(mVorbis.get()); // also closes the file
    mOpen = false;
    return value;
}

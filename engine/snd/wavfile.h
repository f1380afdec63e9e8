#pragma once
// RIFF WAVE reader: finds the "fmt " and "data" chunks of the RIFF "WAVE" form and delivers the data.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/snd/soundfile.h"

class CFileWAV : public CFileSND {
public:
    CFileWAV() = default;
    ~CFileWAV() override;
    CFileWAV(const CFileWAV&) = delete;
    CFileWAV& operator=(const CFileWAV&) = delete;

    int Open(const char* fileName) override;
    // Reads from a stream already open for reading, which the reader owns from now on (closed even
    // when this fails).
    int OpenStream(FILE* file);
    void Rewind() override;
    int Read(void* buffer, int length, int loop) override;
    int Close(int value) override;

protected:
    bool IsOpen() const override { return mFile != nullptr; }
    long ReadChunk(char* out, int want) override;

private:
    bool findChunk(const char* id, uint64_t& offset, uint32_t& size);
    bool readFormat();

    FILE* mFile = nullptr;
    std::vector<char> mIoBuffer;
    uint64_t mFileSize = 0;
    uint64_t mRiffEnd = 0; // end of the RIFF chunk's data, never past the end of the file
    uint64_t mDataOffset = 0; // the "data" chunk as found by the open: where its bytes begin
    uint32_t mDataChunkSize = 0; // and the size it claims
};

/*
 * Opening closes the previous stream, measures the file and checks the RIFF header first, because
 * the searches for the format and data chunks rely on the bounds this sets. Rewind then puts the
 * stream at the first data byte and works out the playable size. Read hands over to the inherited
 * ReadLooping, while ReadChunk supplies raw bytes from the current stream position. A failed open
 * leaves no stream held.
 */
#include "engine/snd/wavfile.h"

#include <algorithm>
#include <cstring>

#include "engine/core/file.h"

namespace {

constexpr uint64_t RIFF_HEADER = 12; // "RIFF", size, "WAVE"
constexpr size_t IO_BUFFER = 16384;

uint32_t le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool readAt(FILE* f, uint64_t offset, void* out, size_t bytes)
{
    if (offset > static_cast<uint64_t>(INT64_MAX) || fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    return std::fread(out, 1, bytes, f) == bytes;
}

} // namespace

// Closes before the members go, since a stream opened by name still buffers into mIoBuffer.
CFileWAV::~CFileWAV() { Close(0); }

int CFileWAV::Open(const char* fileName)
{
    // The old stream must be closed before mIoBuffer is resized, because it may still be using
    // that memory.
    Close(0);
    FILE* f = fileOpen(fileName, FILE_READ); // regular files only: a FIFO would block
    if (!f)
        return 1;
    mIoBuffer.resize(IO_BUFFER);
    std::setvbuf(f, mIoBuffer.data(), _IOFBF, mIoBuffer.size());
    return OpenStream(f);
}

int CFileWAV::OpenStream(FILE* file)
{
    // Handing in the stream already held parses it again instead of closing it first.
    if (mFile != file)
        Close(0);
    mFile = file;
    if (!mFile)
        return 1;
    if (fseeko(mFile, 0, SEEK_END) != 0) {
        Close(0);
        return 1;
    }
    off_t end = ftello(mFile);
    mFileSize = end > 0 ? static_cast<uint64_t>(end) : 0;

    uint8_t header[RIFF_HEADER];
    if (!readAt(mFile, 0, header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        Close(0);
        return 1;
    }
    // The size field leaves out the first 8 bytes: a field of 36 gives an end of 44, or 40 if the
    // file stops there.
    mRiffEnd = std::min<uint64_t>(8 + static_cast<uint64_t>(le32(header + 4)), mFileSize);
    if (!readFormat()) {
        Close(0);
        return 1;
    }
    mFormat.mExtraSize = 0;
    mPosition = 0;
    if (!findChunk("data", mDataOffset, mDataChunkSize)) {
        Close(0);
        return 1;
    }
    Rewind();
    return 0;
}

// Walks the chunks of the RIFF form from its first one; offset is where the chunk's data begins.
bool CFileWAV::findChunk(const char* id, uint64_t& offset, uint32_t& size)
{
    uint64_t pos = RIFF_HEADER;
    while (pos + 8 <= mRiffEnd) {
        uint8_t h[8];
        if (!readAt(mFile, pos, h, sizeof h))
            return false;
        size = le32(h + 4);
        if (std::memcmp(h, id, 4) == 0) {
            offset = pos + 8;
            return true;
        }
        // Chunks are padded to an even length: one at 12 claiming 5 bytes is followed by one at 12
        // + 8 + 5 + 1 = 26. The position moves by at least 8 and is 64 bits wide, so a huge size
        // cannot wrap it and the walk ends.
        pos += 8 + static_cast<uint64_t>(size) + (size & 1);
    }
    return false;
}

// Takes the first 16 bytes of "fmt "; only the PCM layouts the mixer plays are accepted.
bool CFileWAV::readFormat()
{
    uint64_t offset = 0;
    uint32_t size = 0;
    uint8_t f[16];
    if (!findChunk("fmt ", offset, size) || size < sizeof f || !readAt(mFile, offset, f, sizeof f))
        return false;
    mFormat.mFormatTag = le16(f);
    mFormat.mChannels = le16(f + 2);
    mFormat.mSamplesPerSec = le32(f + 4);
    mFormat.mAvgBytesPerSec = le32(f + 8);
    mFormat.mBlockAlign = le16(f + 12);
    mFormat.mBitsPerSample = le16(f + 14);
    const sWaveFormat& w = mFormat;
    return w.mFormatTag == WAVE_FORMAT_PCM && w.mChannels >= 1 && w.mChannels <= 2 &&
           (w.mBitsPerSample == 8 || w.mBitsPerSample == 16) && w.mBlockAlign != 0 &&
           w.mAvgBytesPerSec != 0;
}

void CFileWAV::Rewind()
{
    mPosition = 0;
    mDataSize = 0;
    if (!mFile || fseeko(mFile, static_cast<off_t>(mDataOffset), SEEK_SET) != 0)
        return;
    // A truncated file claims more data than it holds: only what is there is played.
    uint64_t present = mFileSize > mDataOffset ? mFileSize - mDataOffset : 0;
    // With data at 44, a claim of 1000 and a file of 544 bytes, 500 are played; the INT32_MAX
    // bound keeps the cast in range.
    mDataSize = static_cast<int32_t>(std::min<uint64_t>({mDataChunkSize, present, INT32_MAX}));
}

int CFileWAV::Read(void* buffer, int length, int loop)
{
    return ReadLooping(buffer, length, loop);
}

long CFileWAV::ReadChunk(char* out, int want)
{
    // nothing more to read gives 0: the data ends here
    return static_cast<long>(std::fread(out, 1, static_cast<size_t>(want), mFile));
}

int CFileWAV::Close(int value)
{
    if (mFile)
        std::fclose(mFile);
    mFile = nullptr;
    return value;
}

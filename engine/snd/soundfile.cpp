/*
 * Picks a reader by the file name's ending and gives the readers a shared loop that fills a buffer
 * with samples and then zeros. The base class itself opens nothing and delivers nothing.
 */
#include "engine/snd/soundfile.h"

#include <algorithm>
#include <cstring>

#include "engine/core/strutil.h"
#include "engine/snd/oggfile.h"
#include "engine/snd/wavfile.h"

int CFileSND::Open(const char*) { return 1; }

void CFileSND::Rewind() {}

int CFileSND::Read(void*, int, int) { return 0; }

int CFileSND::Close(int value) { return value; }

long CFileSND::ReadChunk(char*, int) { return 0; }

int CFileSND::ReadLooping(void* buffer, int length, int loop)
{
    if (!buffer || length <= 0)
        return 0;
    char* out = static_cast<char*>(buffer);
    int done = 0;
    bool rewound = false;
    while (done < length && IsOpen()) {
        if (mPosition >= mDataSize) {
            // A second rewind with no bytes in between ends the read, so looping over empty data
            // cannot spin.
            if (!loop || rewound)
                break;
            Rewind();
            rewound = true;
            continue;
        }
        long got = ReadChunk(out + done, std::min(length - done, mDataSize - mPosition));
        if (got < 0)
            continue;
        // Moving the position to the end sends the next step into the rewind or the exit above.
        if (got == 0) {
            mPosition = mDataSize;
            continue;
        }
        rewound = false;
        mPosition += static_cast<int32_t>(got);
        done += static_cast<int>(got);
    }
    // With 60 bytes left, no loop and a length of 100, 40 zeros follow and 60 is returned.
    std::memset(out + done, 0, static_cast<size_t>(length - done));
    return done;
}

std::unique_ptr<CFileSND> createSoundFile(const char* fileName)
{
    if (!fileName)
        return nullptr;
    const char* dot = std::strrchr(fileName, '.');
    if (!dot)
        return nullptr;
    if (cmpNoCase(dot + 1, "wav") == 0)
        return std::make_unique<CFileWAV>();
    if (cmpNoCase(dot + 1, "ogg") == 0)
        return std::make_unique<CFileOGG>();
    return nullptr;
}

#include "engine/snd/soundfile.h"

#include <cstring>

#include "engine/core/strutil.h"
#include "engine/snd/oggfile.h"
#include "engine/snd/wavfile.h"

int CFileSND::Open(const char*) { return 1; }

void CFileSND::Rewind() {}

int CFileSND::Read(void*, int, int) { return 0; }

int CFileSND::Close(int value) { return value; }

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

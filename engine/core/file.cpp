/*
 * Wraps C file streams, whole-file loading and saving, allocation and path handling behind calls
 * that accept null or empty arguments. Names are resolved by the platform layer before a file is
 * touched. fileLoad opens, measures and reads a file into one buffer and, for a name ending in
 * 'z', passes that buffer to fileUnpack, which returns a second one. Loaded buffers come from
 * memAlloc, which does not return null, and go back through memFree. Text buffers have two spare
 * bytes for the terminators, so a change to allocText affects both loading and unpacking.
 */
#include "engine/core/file.h"

#include <zlib.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/plat_file.h"
#include "engine/platform/plat_fs.h"

namespace {

const char* modeText(int mode)
{
    if (mode == FILE_READ)
        return "rb";
    if (mode == FILE_WRITE)
        return "wb";
    // Unlike "wb", this mode needs the file to exist and keeps its contents.
    return "r+b";
}

bool endsInZ(const char* name)
{
    // Only a lower-case last letter counts, with or without a dot before it: "levelz" is unpacked,
    // "level.Z" is loaded as it stands.
    const size_t n = std::strlen(name);
    return n > 0 && name[n - 1] == 'z';
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Index of the last separator, or -1.
long lastSeparator(const char* path)
{
    long last = -1;
    for (long i = 0; path[i]; ++i)
        if (isSeparator(path[i]))
            last = i;
    return last;
}

// The declared size of a 'z' header: bytes 8..15 as a terminated decimal string (leading blanks
// and a sign accepted); -1 when it is outside 0..FILE_UNPACK_MAX.
long packedSize(const char* packed)
{
    // The digits in the header have no terminator of their own, so they are copied out before
    // strtol reads them. The caller must have checked that the whole header is present.
    char digits[9];
    std::memcpy(digits, packed + 8, 8);
    digits[8] = 0;
    const long n = std::strtol(digits, nullptr, 10);
    return n < 0 || n > FILE_UNPACK_MAX ? -1 : n;
}

// A buffer of size bytes plus two 0 bytes after them.
char* allocText(size_t size)
{
    char* p = static_cast<char*>(memAlloc(size + 2));
    p[size] = 0;
    p[size + 1] = 0;
    return p;
}

// Regular files only: a FIFO would block the read for ever, a device could feed it without end.
FileHandle openForLoad(const char* name)
{
    if (!name || !name[0])
        return nullptr;
    bool notRegular = false;
    FileHandle f = platOpenRegularFile(platResolvePath(name), &notRegular);
    if (notRegular)
        logPrintf("fileLoad: \"%s\" is not a regular file\n", name);
    return f;
}

} // namespace

FileHandle fileOpen(const char* name, int mode)
{
    if (!name || !name[0])
        return nullptr;
    return std::fopen(platResolvePath(name).c_str(), modeText(mode));
}

bool fileExists(const char* name)
{
    return name && name[0] && platFileExists(platResolvePath(name));
}

bool fileClose(FileHandle f)
{
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

void fileSeek(FileHandle f, int offset)
{
    if (f)
        std::fseek(f, offset, SEEK_SET);
}

int fileSize(FileHandle f)
{
    if (!f)
        return 0;
    // The size is found by seeking to the end, so the old position is saved first and restored
    // afterwards.
    const long pos = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, pos < 0 ? 0 : pos, SEEK_SET);
    if (size < 0)
        return 0;
    // Where long is wider than int, a 5 GiB file reports 2147483647 instead of a wrapped number,
    // and fileLoad then refuses it as too large.
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

int fileRead(FileHandle f, void* buffer, int length)
{
    if (!f || !buffer || length <= 0)
        return 0;
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(length), f));
}

int fileWrite(FileHandle f, const void* buffer, int length)
{
    if (!f || !buffer || length <= 0)
        return 0;
    const size_t n = std::fwrite(buffer, 1, static_cast<size_t>(length), f);
    std::fflush(f);
    return static_cast<int>(n);
}

int fileLoad(const char* name, char** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    FileHandle f = openForLoad(name);
    if (!f)
        return 0;
    const int size = fileSize(f);
    // The limit is tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > FILE_LOAD_MAX) {
        logPrintf("fileLoad: \"%s\" is larger than %d bytes\n", name, FILE_LOAD_MAX);
        fileClose(f);
        return 0;
    }
    if (size <= 0) {
        fileClose(f);
        return 0;
    }
    char* data = allocText(static_cast<size_t>(size));
    const int got = fileRead(f, data, size);
    fileClose(f);
    if (got <= 0) {
        memFree(data);
        return 0;
    }
    // A read can deliver less than the measured size. With size 100 and got 60, the terminators go
    // to bytes 60 and 61, and 60 is returned.
    data[got] = 0;
    data[got + 1] = 0;
    if (!endsInZ(name)) {
        *out = data;
        return got;
    }
    // Unpacking writes to a buffer of its own, so the packed data is released whether it succeeds
    // or not.
    const int unpacked = fileUnpack(data, got, out);
    memFree(data);
    if (unpacked == 0)
        logPrintf("fileLoad: cannot unpack \"%s\"\n", name);
    return unpacked;
}

int fileSave(const char* name, const void* buffer, int length)
{
    if (!name || !name[0] || length < 0 || (length > 0 && !buffer))
        return 0;
    const std::string path = platResolvePath(name);
    if (!platWriteFileAtomic(path, buffer, static_cast<size_t>(length)))
        return 0;
    return length;
}

int fileUnpack(const char* packed, int size, char** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (!packed)
        return 0;
    // This test must come before packedSize, which reads bytes 8 to 15 unconditionally.
    if (size < FILE_PACK_HEADER) {
        logPrintf("fileUnpack: %d bytes are too short\n", size);
        return 0;
    }
    const long declared = packedSize(packed);
    if (declared < 0) {
        logPrintf("fileUnpack: declared size out of range\n");
        return 0;
    }
    // The buffer has room for 256 bytes more than declared; zlib may fill all of it.
    const size_t room = static_cast<size_t>(declared) + 256;
    char* data = allocText(room);
    // On entry length tells zlib how much room there is; on return it holds the bytes produced. A
    // declared size of 1000 gives room for 1256, and the result is the real length, not the
    // declared one.
    uLongf length = static_cast<uLongf>(room);
    const int rc = uncompress(reinterpret_cast<Bytef*>(data), &length,
                              reinterpret_cast<const Bytef*>(packed + FILE_PACK_HEADER),
                              static_cast<uLong>(size - FILE_PACK_HEADER));
    // An empty result counts as failure because a return value of 0 means that nothing was
    // unpacked.
    if (rc != Z_OK || length == 0) {
        if (rc != Z_OK)
            logPrintf("fileUnpack: zlib error %d\n", rc);
        memFree(data);
        return 0;
    }
    data[length] = 0;
    data[length + 1] = 0;
    *out = data;
    return static_cast<int>(length);
}

void* memAlloc(size_t size)
{
    // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
    // requested.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        std::abort(); // out of memory: nothing sensible can go on
    return p;
}

void memFree(void* p) { std::free(p); }

void strCopyN(char* destination, const char* source, size_t n)
{
    if (!destination || !source || n == 0)
        return;
    size_t i = 0;
    // The bound keeps one place for the terminator: n = 4 and "abcdef" give "abc". The rest of the
    // destination is not padded.
    for (; i + 1 < n && source[i]; ++i)
        destination[i] = source[i];
    destination[i] = 0;
}

const char* pathGetFileName(const char* path)
{
    if (!path || !path[0])
        return nullptr;
    // Without a separator the index is -1, so name is the start of the path. The result points
    // into path and lives no longer than it does.
    const char* name = path + lastSeparator(path) + 1;
    return name[0] ? name : nullptr;
}

char* pathGetDir(const char* path, char* buffer, size_t size)
{
    if (!pathGetFileName(path) || !buffer || size == 0)
        return nullptr;
    const long last = lastSeparator(path);
    const size_t n = last < 0 ? 0 : static_cast<size_t>(last);
    // For "data/ui/a.ini" the last separator is at 7, so "data/ui" is copied; a buffer of 5 bytes
    // receives "data".
    const size_t copy = n < size - 1 ? n : size - 1;
    std::memcpy(buffer, path, copy);
    buffer[copy] = 0;
    return buffer;
}

void pathSetExt(const char* path, const char* extension, char* buffer, size_t size)
{
    if (!path || !buffer || size == 0)
        return;
    if (!extension)
        extension = "";
    // The result is built in a separate string, so buffer may be the same array as path.
    std::string out(path);
    const size_t nameStart = static_cast<size_t>(lastSeparator(path) + 1);
    const size_t dot = out.rfind('.');
    // A dot in a folder name must not count: in "ui.v2/logo" the dot is at 2 but the file name
    // starts at 6, so "png" is appended and gives "ui.v2/logo.png". With "a.b.ini" only the last
    // part is replaced.
    if (dot == std::string::npos || dot < nameStart)
        out += '.';
    else
        out.resize(dot + 1);
    out += extension;
    strCopyN(buffer, out.c_str(), size);
}

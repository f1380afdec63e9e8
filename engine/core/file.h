#pragma once
// Files and memory: mode-numbered open, whole-file load (names ending in 'z' are unpacked), save,
// the allocation wrappers every loaded buffer goes through, bounded string copy and path helpers.
// Every file name goes through the platform's name resolution ('\' as separator, letter case
// ignored when the exact name is missing).

#include <cstddef>
#include <cstdio>

using FileHandle = std::FILE*;

// Modes of fileOpen: 1 "rb", 2 "wb" (create or truncate), any other value "r+b".
constexpr int FILE_READ = 1;
constexpr int FILE_WRITE = 2;
constexpr int FILE_UPDATE = 3;

// Largest unpacked size a 'z' file may declare.
constexpr int FILE_UNPACK_MAX = 256 * 1024 * 1024;
// Largest file fileLoad reads.
constexpr int FILE_LOAD_MAX = 256 * 1024 * 1024;
// Size of the 'z' header: 8 bytes not interpreted, 8 bytes of decimal digits.
constexpr int FILE_PACK_HEADER = 16;

// Null for a null or empty name or when the file cannot be opened.
FileHandle fileOpen(const char* name, int mode);
// Whether anything of that name is there (whatever it holds); false for a null or empty name.
bool fileExists(const char* name);
// False for a null handle.
bool fileClose(FileHandle f);
// Absolute offset from the start.
void fileSeek(FileHandle f, int offset);
// Size in bytes; the position is kept. 0 for a null handle.
int fileSize(FileHandle f);
// Bytes read; 0 for a null handle or buffer or a length <= 0.
int fileRead(FileHandle f, void* buffer, int length);
// Bytes written, then flushed; 0 for a null handle or buffer or a length <= 0.
int fileWrite(FileHandle f, const void* buffer, int length);

// Loads the whole file into a new buffer (*out, freed by the caller with memFree) and returns its
// size. The buffer is followed by two 0 bytes not counted in the size, so 8-bit and UTF-16 text can
// be read as terminated strings. Returns 0 and sets *out to null when nothing was loaded (missing or
// empty file, malformed 'z' file). Only regular files are read, and none larger than FILE_LOAD_MAX:
// anything else is refused unread, with a line in the error log.
int fileLoad(const char* name, char** out);
// Replaces the file with the buffer atomically (a temporary file in the same folder, flushed to disk,
// renamed over the old one); a failed save leaves the old file whole. Returns the bytes written, 0
// on failure. A length of 0 writes an empty file.
int fileSave(const char* name, const void* buffer, int length);
// Unpacks the image of a 'z' file into a new buffer of the declared size + 256 bytes (*out) and
// returns the unpacked size; 0 and null for a short file, a declared size outside
// 0..FILE_UNPACK_MAX or a zlib error (logged).
int fileUnpack(const char* packed, int size, char** out);

void* memAlloc(size_t size);
void memFree(void* p);

// Copies at most n - 1 characters and terminates; nothing when either pointer is null or n is 0.
void strCopyN(char* destination, const char* source, size_t n);

// The part after the last '/' or '\': the whole path without a separator; null for a null or empty
// path or one that ends in a separator.
const char* pathGetFileName(const char* path);
// Copies the part before the last separator into the buffer (at most size - 1 characters); an empty
// string without a separator; null (buffer untouched) for an empty path or one ending in a separator.
char* pathGetDir(const char* path, char* buffer, size_t size);
// Copies the path with the extension of its file name replaced (or '.' + extension appended when the
// file name has no '.') into the buffer, at most size - 1 characters.
void pathSetExt(const char* path, const char* extension, char* buffer, size_t size);

template <size_t N> char* pathGetDir(const char* path, char (&buffer)[N])
{
    return pathGetDir(path, buffer, N);
}
template <size_t N> void pathSetExt(const char* path, const char* extension, char (&buffer)[N])
{
    pathSetExt(path, extension, buffer, N);
}
template <size_t N> void strCopyN(char (&destination)[N], const char* source)
{
    strCopyN(destination, source, N);
}

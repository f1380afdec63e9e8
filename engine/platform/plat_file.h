#pragma once
// Opening data files for reading on POSIX: regular files only, so that a FIFO or a device at a
// data path cannot block the loader or feed it without end.

#include <cstdio>
#include <string>

// Opens an existing regular file for binary reading. Anything else (a FIFO, a device, a folder)
// is closed again without a read and gives null with *notRegular set; a file that cannot be
// opened at all gives null with *notRegular clear. The path is used as given (resolve it first).
std::FILE* platOpenRegularFile(const std::string& path, bool* notRegular);

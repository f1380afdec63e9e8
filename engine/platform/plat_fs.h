#pragma once
// File names and folders on POSIX: name resolution, the per-user data folder, folder creation and
// atomic file replacement.

#include <cstddef>
#include <string>

// '\' becomes '/'. When the name does not exist as spelt, each path component is looked up in its
// folder ignoring ASCII letter case; components that match nothing are kept as given, so a name
// for a new file still resolves its folders.
std::string platResolvePath(const char* name);

// $XDG_DATA_HOME when set and absolute, else $HOME/.local/share; created when missing.
std::string platUserDataDir();

// Creates the folder and its missing parents; an existing folder is fine.
bool platMakeDirs(const std::string& path);

bool platFileExists(const std::string& path);

// Replaces path with the data: a temporary file in the same folder is written, flushed to disk and
// renamed over the old file. On failure the temporary is removed and the old file stays whole. The
// path is used as given (resolve it first).
bool platWriteFileAtomic(const std::string& path, const void* data, size_t size);

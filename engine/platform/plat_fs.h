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

// Replaces path with the data: a temporary file (path + ".XXXXXX") in the same folder is written,
// flushed to disk and renamed over the old file. On failure the temporary is removed, the old file
// stays whole and why (when asked) says what went wrong. A read-only file is not replaced; a
// symbolic link stays a link and its target is replaced. The path is used as given (resolve it
// first).
bool platWriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* why = nullptr);

// Removes the temporaries that platWriteFileAtomic leaves behind when the program dies during a
// write: path + "." + six letters or digits, regular files only. Returns how many were removed.
int platRemoveStaleTemps(const std::string& path);

// Empty when path is a regular file this process can read, else what is wrong with it.
std::string platReadProblem(const std::string& path);

/*
 * Finds, creates and replaces files on a POSIX system. platResolvePath maps names with backslashes
 * or differing case to what is on disk. platWriteFileAtomic writes a temporary file beside the
 * target and renames it over the target, so a reader sees the old content or the new, never a
 * mixture. platRemoveStaleTemps clears temporaries left by interrupted writes and relies on the
 * same naming. Failures come back as return values, in some cases with a text for the user.
 */
#include "engine/platform/plat_fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Follows links, so a link whose target is missing counts as not existing.
bool pathExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Folds only A to Z, whatever the locale; other bytes, including those of UTF-8 letters, must
// match exactly.
bool sameNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
        if (ca == 0)
            return true;
    }
}

// The entry of folder dir whose name equals name ignoring case; the smallest such name, so the
// choice does not depend on the folder's order. Empty when none.
std::string findNoCase(const std::string& dir, const std::string& name)
{
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return {};
    std::string best;
    while (const dirent* e = ::readdir(d)) {
        // Compared by byte, so of "Data" and "DATA" the latter is chosen.
        if (sameNoCase(e->d_name, name.c_str()) && (best.empty() || best > e->d_name))
            best = e->d_name;
    }
    ::closedir(d);
    return best;
}

// Keeps empty parts: "/a//b" gives "", "a", "" and "b", and "a/" gives "a" and "". An empty path
// gives one empty part.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join(const std::string& dir, const std::string& part)
{
    std::string out;
    out.reserve(dir.size() + 1 + part.size());
    out.append(dir);
    // No second slash is added, so an empty part in the middle of a path disappears, while one at
    // the end leaves a trailing slash.
    if (!dir.empty() && dir.back() != '/')
        out.push_back('/');
    out.append(part);
    return out;
}

// A short write is a failure with errno set: a full disk or the file-size limit (whose signal the
// start-up ignores) end the loop here.
bool writeAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            // A write of zero bytes sets no error, so one is supplied for the caller's message.
            errno = ENOSPC;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The mode a new file gets from open(2) with 0666 under the process's umask.
mode_t newFileMode()
{
    // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// The folder of "a/b" is "a", of "b" it is "." and of "/b" it is "/".
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A rename is lasting only once its folder is on disk too. This is a best effort, as the file
// itself is already in place.
void syncFolder(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string platResolvePath(const char* name)
{
    if (!name)
        return {};
    std::string path(name);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // An exact match wins, so folders are searched only when the name as given does not exist.
    if (path.empty() || pathExists(path))
        return path;

    std::vector<std::string> parts = splitPath(path);
    std::string out;
    size_t first = 0;
    if (path[0] == '/') {
        out = "/";
        // Skips the empty part in front of the leading slash.
        first = 1;
    }
    bool searching = true; // every component so far exists
    for (size_t i = first; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string next = join(out, part);
        // Matches one component at a time. With data/maps on disk, "DATA\Maps\new.txt" becomes
        // "data/maps/new.txt": the folders take their names from disk, and the last part, found
        // nowhere, stays as written.
        if (searching && !part.empty() && part != "." && part != ".." && !pathExists(next)) {
            const std::string match = findNoCase(out, part);
            if (match.empty())
                searching = false; // the rest is new: keep it as given
            else
                next = join(out, match);
        }
        out = next;
    }
    return out;
}

std::string platUserDataDir()
{
    std::string dir;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME counts. Otherwise the base is HOME, then the user's home
    // folder in the password database, then the current folder.
    if (xdg && xdg[0] == '/') {
        dir = xdg;
    } else {
        const char* home = std::getenv("HOME");
        std::string h = home && home[0] ? home : "";
        if (h.empty()) {
            if (const passwd* pw = ::getpwuid(::getuid()))
                if (pw->pw_dir)
                    h = pw->pw_dir;
        }
        if (h.empty())
            h.push_back('.');  // assigning "." here draws a false -Wrestrict from GCC 12
        dir = join(h, ".local/share");
    }
    // The result is not checked here: the path is returned even when the folder could not be made.
    platMakeDirs(dir);
    return dir;
}

bool platMakeDirs(const std::string& path)
{
    if (path.empty())
        return false;
    std::string prefix;
    for (size_t pos = 0; pos != std::string::npos;) {
        // Creates each leading folder in turn: "a/b/c" makes "a", "a/b" and "a/b/c". Searching
        // from pos + 1 steps over the leading slash of an absolute path.
        pos = path.find('/', pos + 1);
        prefix = path.substr(0, pos);
        if (prefix.empty() || prefix == "/")
            continue;
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST also comes up for a plain file of that name, so the end result has to be checked for
    // being a folder.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool platFileExists(const std::string& path) { return pathExists(path); }

namespace {

void setWhy(std::string* why, const std::string& what, int err)
{
    if (why)
        *why = what + ": " + std::strerror(err);
}

// The file a chain of symbolic links ends at (it may not exist yet); path itself when it is none.
std::string linkTarget(const std::string& path)
{
    std::string at = path;
    // The limit ends links that point at each other in a circle.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        // Some file systems report a link's size as 0, so 255 bytes are allowed then. readlink
        // adds no terminator, hence the length from n below.
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(at.c_str(), buf.data(), buf.size() - 1);
        if (n <= 0)
            return at;
        std::string next(buf.data(), static_cast<size_t>(n));
        // A relative target counts from the link's own folder, not from the current one.
        at = next[0] == '/' ? next : join(folderOf(at), next);
    }
    return at;
}

// False, with why, when the file exists and cannot be replaced; checked before anything is written.
bool checkReplaceable(const std::string& path, std::string* why)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return true; // a new file
    if (S_ISDIR(st.st_mode)) {
        setWhy(why, path, EISDIR);
        return false;
    }
    // A rename needs write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (::access(path.c_str(), W_OK) != 0) {
        setWhy(why, path, errno);
        return false;
    }
    return true;
}

// Accepts exactly six letters or digits, the form mkstemp gives to the XXXXXX in
// platWriteFileAtomic.
bool isTempSuffix(const char* s)
{
    int n = 0;
    for (; s[n]; ++n) {
        const unsigned char c = static_cast<unsigned char>(s[n]);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return n == 6;
}

} // namespace

bool platWriteFileAtomic(const std::string& given, const void* data, size_t size, std::string* why)
{
    // Null data is accepted with size 0, which writes an empty file.
    if (given.empty() || (size > 0 && !data)) {
        setWhy(why, given, EINVAL);
        return false;
    }
    // A link stays a link: its target is what gets replaced.
    const std::string path = linkTarget(given);
    if (!checkReplaceable(path, why))
        return false;
    // Placed in the target's folder because rename works only within one file system.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        setWhy(why, "cannot create a file in " + folderOf(path), errno);
        return false;
    }
    // Keep the old file's permissions; a new file gets the usual ones, not mkstemp's 0600.
    struct stat st;
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : newFileMode();
    (void)::fchmod(fd, mode);
    // The data must be on disk before the rename, or a system crash could leave the final name on
    // an incomplete file.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // Kept now, because close and unlink may change errno. A later step records its error only if
    // all went well before it, so the first failure is the one reported.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        setWhy(why, temp, err);
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

int platRemoveStaleTemps(const std::string& given)
{
    const std::string path = linkTarget(given);
    const std::string dir = folderOf(path);
    const size_t slash = path.rfind('/');
    // For "save.cfg" the prefix is "save.cfg.", so "save.cfg.a1B2c3" matches and "save.cfg.bak"
    // does not. Call this only while no write to the same file is under way, as its temporary
    // would match too.
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return 0;
    // Names are gathered first, so the folder does not change while it is being read.
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d))
        if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0 &&
            isTempSuffix(e->d_name + prefix.size()))
            stale.push_back(join(dir, e->d_name));
    ::closedir(d);
    int removed = 0;
    for (const std::string& name : stale) {
        struct stat st;
        // lstat looks at the entry itself, so links and folders with a matching name are left
        // alone.
        if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(name.c_str()) == 0)
            ++removed;
    }
    return removed;
}

// Returns a phrase to follow the file's name in a message, or an empty string when no problem is
// found. The file is not opened, so a FIFO cannot block the check.
std::string platReadProblem(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? "is missing" : std::string("cannot be read (") + std::strerror(errno) + ")";
    if (S_ISDIR(st.st_mode))
        return "is a folder, not a file";
    if (!S_ISREG(st.st_mode))
        return "is not a regular file";
    if (::access(path.c_str(), R_OK) != 0)
        return std::string("cannot be read (") + std::strerror(errno) + ")";
    return {};
}

#include "engine/platform/plat.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<bool> gb_RaiseRequested{false};
int gb_LockFd = -1;
std::string gb_LockPath;

void onRaiseSignal(int) { gb_RaiseRequested = true; }

// File names stay well below the file system's 255 bytes.
constexpr size_t kLockNameMax = 200;

uint64_t nameHash(const std::string& name)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The window name is outside input: every byte that could leave the folder or confuse a shell
// is written as %XX, which keeps different names apart. A name too long for a file name (up to
// 1023 characters are allowed) keeps its start and adds a hash of the whole.
std::string lockFileName(const std::string& name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (out.size() > kLockNameMax) {
        char tail[20];
        std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(nameHash(name)));
        out.resize(kLockNameMax - 17);
        out += tail;
    }
    return out + ".lock";
}

void installRaiseHandler()
{
    struct sigaction sa {};
    sa.sa_handler = onRaiseSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &sa, nullptr);
}

pid_t readPid(int fd)
{
    char buf[32] = {};
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return 0;
    long pid = std::strtol(buf, nullptr, 10);
    return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

void writePid(int fd)
{
    char buf[32];
    int n = std::snprintf(buf, sizeof buf, "%ld\n", static_cast<long>(getpid()));
    if (ftruncate(fd, 0) == 0 && n > 0)
        (void)!pwrite(fd, buf, static_cast<size_t>(n), 0);
}

// Asks the holder to come to the front; it may not have written its PID yet.
void signalHolder(int fd)
{
    for (int tries = 0; tries < 20; ++tries) {
        pid_t pid = readPid(fd);
        if (pid > 0) {
            kill(pid, SIGUSR1);
            return;
        }
        usleep(10000);
    }
}

} // namespace

ePlatLock platInstanceLock(const std::string& name, const std::string& dir)
{
    if (gb_LockFd >= 0)
        return PLAT_LOCK_ACQUIRED;
    if (dir.empty())
        return PLAT_LOCK_FAILED;
    mkdir(dir.c_str(), 0700);
    std::string path = dir + "/" + lockFileName(name);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return PLAT_LOCK_FAILED;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ePlatLock result = PLAT_LOCK_FAILED;
        if (errno == EWOULDBLOCK) {
            signalHolder(fd);
            result = PLAT_LOCK_OTHER;
        }
        close(fd);
        return result;
    }
    installRaiseHandler();
    writePid(fd);
    gb_LockFd = fd;
    gb_LockPath = path;
    return PLAT_LOCK_ACQUIRED;
}

void platInstanceUnlock()
{
    if (gb_LockFd < 0)
        return;
    // Remove the file while still holding the lock, so a newcomer never signals a stale PID.
    unlink(gb_LockPath.c_str());
    flock(gb_LockFd, LOCK_UN);
    close(gb_LockFd);
    gb_LockFd = -1;
    gb_LockPath.clear();
}

std::string platLockDir(const std::string& fallback)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return runtime;
    return fallback;
}

bool platBringToFrontRequested() { return gb_RaiseRequested.exchange(false); }

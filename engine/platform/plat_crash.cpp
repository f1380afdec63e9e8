/*
 * Writes a text dump and a note when a fatal signal arrives. platCrashArm does the preparation in
 * normal context: it checks and copies the setup into the static gCrash, runs one backtrace and
 * installs onFatalSignal on its own stack. The handler goes through writeDump, which opens a file,
 * fills it and then writes the note, and afterwards lets the signal's default action end the
 * process. platCrashWriteDump takes the same path without a signal being delivered. Both share the
 * digit inside gCrash.mPath, so later dumps carry on from where the last one stopped.
 */
#include "engine/platform/plat_crash.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Everything the handler touches lives here, filled before the handlers are installed.
struct sCrashState {
    char mPath[PLAT_CRASH_PATH_SIZE] = {};
    char mNote[PLAT_CRASH_PATH_SIZE] = {};
    char mVersion[PLAT_CRASH_PATH_SIZE] = {}; // part of the path, so it fits when the path does
    size_t mDigit = 0; // index of the digit before ".dmp"
    int mKind = PLAT_CRASH_PLAIN;
    bool mArmed = false;
};

sCrashState gCrash;
// Set by the first fatal signal and cleared only by a successful platCrashArm.
volatile sig_atomic_t gInHandler = 0;

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
// Indexed like kSignals. installHandlers fills it, and both its rollback and platCrashDisarm read
// it back.
struct sigaction gPrevious[kSignalCount];
stack_t gPreviousStack {};

// A signal handler cannot rely on a stack that may have overflowed.
alignas(16) char gAltStack[64 * 1024];

constexpr int kFrames = 64;

// ---- async-signal-safe output ----

void putText(int fd, const char* text)
{
    size_t left = strlen(text);
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        // write may take only part of the text, so the loop goes on from the first byte not yet
        // written.
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Builds the digits backwards from the end of the buffer, because printf is not async-signal-safe.
// For -11 it stores '1', '1' and then '-', and prints from there.
void putNumber(int fd, long value)
{
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = 0;
    // Negating in unsigned arithmetic keeps the smallest long from overflowing.
    unsigned long v = value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && i > 1);
    if (value < 0)
        digits[--i] = '-';
    putText(fd, digits + i);
}

void putHex(int fd, uintptr_t value)
{
    char digits[2 + 2 * sizeof(uintptr_t) + 1];
    digits[0] = '0';
    digits[1] = 'x';
    // Highest nibble first and without trimming: with 64-bit pointers the shift runs from 60 down
    // to 0, so sixteen digits are printed even for a null address.
    for (size_t i = 0; i < 2 * sizeof(uintptr_t); ++i)
        digits[2 + i] = "0123456789abcdef"[(value >> (4 * (2 * sizeof(uintptr_t) - 1 - i))) & 0xF];
    digits[sizeof digits - 1] = 0;
    putText(fd, digits);
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

// Copies through a buffer on the stack, since a handler must not allocate. A source that cannot be
// opened adds nothing, and the dump goes on without it.
void copyFile(int to, const char* from)
{
    int in = open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(to, buffer + done, static_cast<size_t>(n - done));
            if (w <= 0)
                break;
            done += w;
        }
    }
    close(in);
}

void writeDumpBody(int fd, int signal, const void* address)
{
    putText(fd, "crash dump\nsignal ");
    putNumber(fd, signal);
    putText(fd, " ");
    putText(fd, signalName(signal));
    putText(fd, "\naddress ");
    putHex(fd, reinterpret_cast<uintptr_t>(address));
    putText(fd, "\nversion ");
    putText(fd, gCrash.mVersion);
    putText(fd, "\npid ");
    putNumber(fd, static_cast<long>(getpid()));
    putText(fd, "\nbacktrace\n");
    void* frames[kFrames];
    int count = backtrace(frames, kFrames);
    // Writes the symbol lines straight to the descriptor; backtrace_symbols would allocate its
    // result with malloc.
    backtrace_symbols_fd(frames, count, fd);
    if (gCrash.mKind != PLAT_CRASH_PLAIN) {
        putText(fd, "memory map\n");
        copyFile(fd, "/proc/self/maps");
    }
}

// Creates the next free dump file; -1 after the try with '9'.
int openNextDump()
{
    for (;;) {
        // O_EXCL makes the open fail on an existing file, so earlier dumps are not overwritten.
        // With the digit at 3 and files 3 and 4 present, this call creates 5 and leaves the digit
        // there; the next dump finds 5 taken and moves to 6. Other failures, such as a missing
        // folder, also step the digit until '9' has been tried.
        int fd = open(gCrash.mPath, O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        if (gCrash.mPath[gCrash.mDigit] >= '9')
            return -1;
        ++gCrash.mPath[gCrash.mDigit];
    }
}

// Runs after a failed dump as well; the path line then names the last file tried.
void writeNote(bool written, int signal)
{
    int fd = open(gCrash.mNote, O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    putText(fd, written ? "written 1\nsignal " : "written 0\nsignal ");
    putNumber(fd, signal);
    putText(fd, "\npath ");
    putText(fd, gCrash.mPath);
    putText(fd, "\n");
    close(fd);
}

bool writeDump(int signal, const void* address, bool note, char* lastPath)
{
    int fd = openNextDump();
    const bool written = fd >= 0;
    if (written) {
        writeDumpBody(fd, signal, address);
        // The dump is flushed to disk before the note that names it is written.
        fsync(fd);
        close(fd);
    }
    if (note)
        writeNote(written, signal);
    if (lastPath) {
        // Copies the whole array, so lastPath must have room for PLAT_CRASH_PATH_SIZE bytes. It is
        // filled on failure too.
        memcpy(lastPath, gCrash.mPath, PLAT_CRASH_PATH_SIZE);
        lastPath[PLAT_CRASH_PATH_SIZE - 1] = 0;
    }
    return written;
}

void onFatalSignal(int signal, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    if (!gInHandler) { // a second crashing thread only dies
        gInHandler = 1;
        const bool written = writeDump(signal, info ? info->si_addr : nullptr, true, nullptr);
        if (written) {
            putText(STDERR_FILENO, "crash: dump written to ");
            putText(STDERR_FILENO, gCrash.mPath);
            putText(STDERR_FILENO, "\n");
        } else {
            putText(STDERR_FILENO, "Assertion failed: !\"CAN'T CREATE CRASH DUMP FILE\" (");
            putText(STDERR_FILENO, gCrash.mPath);
            putText(STDERR_FILENO, ")\n");
        }
    }
    // The default action has to be in place before the raise, or the signal would enter this
    // handler again instead of ending the process.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(signal, &dfl, nullptr);
    raise(signal); // delivered with the default action once the handler returns
    errno = savedErrno;
}

bool copyBounded(char* to, size_t size, const char* from)
{
    if (!from)
        return false;
    const size_t length = strnlen(from, size);
    // Reaching size means no terminator was found within it: a 260-byte array takes at most 259
    // characters. An empty string passes, so callers that need text check for that themselves.
    if (length >= size)
        return false;
    memcpy(to, from, length + 1);
    return true;
}

// Gives the index of the character before the extension: "dump0.dmp" has 9 characters, so digit
// becomes 4. Five characters are the least that hold a digit and ".dmp".
bool endsInDigitDmp(const char* path, size_t& digit)
{
    const size_t length = strlen(path);
    if (length < 5 || strcmp(path + length - 4, ".dmp") != 0)
        return false;
    digit = length - 5;
    return path[digit] >= '0' && path[digit] <= '9';
}

// All or nothing: if one signal is refused, those already taken and the previous alternate stack
// are put back before it returns false.
bool installHandlers()
{
    stack_t stack {};
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    if (sigaltstack(&stack, &gPreviousStack) != 0)
        return false;
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    // SA_SIGINFO delivers the fault address in si_addr. SA_ONSTACK moves the handler to gAltStack,
    // without which a stack overflow would leave it no room to run.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        if (sigaction(kSignals[i], &action, &gPrevious[i]) != 0) {
            for (int j = 0; j < i; ++j)
                sigaction(kSignals[j], &gPrevious[j], nullptr);
            sigaltstack(&gPreviousStack, nullptr);
            return false;
        }
    }
    return true;
}

void raiseCoreLimit()
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_CORE, &limit) == 0) {
        // A process may raise its soft limit up to the hard limit without privileges. If that
        // fails, arming still succeeds.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_CORE, &limit);
    }
}

} // namespace

bool platCrashArm(const sPlatCrashSetup& setup)
{
    // Disarming first brings back the handlers from before; otherwise installHandlers would save
    // onFatalSignal as the previous one and a later disarm would restore it. It also means that a
    // refused setup leaves the process disarmed.
    platCrashDisarm();
    // Checked in a local copy, so a refused setup does not touch the paths in gCrash.
    sCrashState state;
    if (!copyBounded(state.mPath, sizeof state.mPath, setup.mDumpPath) ||
        !copyBounded(state.mNote, sizeof state.mNote, setup.mNotePath) || state.mNote[0] == 0 ||
        !endsInDigitDmp(state.mPath, state.mDigit))
        return false;
    // A version that does not fit is dropped, since it is no reason to go without dumps.
    if (!copyBounded(state.mVersion, sizeof state.mVersion, setup.mVersion ? setup.mVersion : ""))
        state.mVersion[0] = 0;
    state.mKind = setup.mKind;
    gCrash = state;
    // the first backtrace loads the unwinder; that must not happen inside the handler
    void* frames[2];
    backtrace(frames, 2);
    if (!installHandlers())
        return false;
    if (setup.mKind == PLAT_CRASH_FULL)
        raiseCoreLimit();
    gCrash.mArmed = true;
    gInHandler = 0;
    return true;
}

void platCrashDisarm()
{
    // Without this check a disarm that was never armed would overwrite the current handlers with
    // the empty entries of gPrevious.
    if (!gCrash.mArmed)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &gPrevious[i], nullptr);
    // Restoring an entry marked SS_DISABLE switches the alternate stack off again.
    if (gPreviousStack.ss_sp || (gPreviousStack.ss_flags & SS_DISABLE))
        sigaltstack(&gPreviousStack, nullptr);
    gCrash.mArmed = false;
}

bool platCrashArmed() { return gCrash.mArmed; }

bool platCrashWriteDump(int signal, bool note, char* lastPath)
{
    // The path is empty until a setup has been accepted. Disarming keeps it, so dumps can still be
    // written afterwards, with a null fault address.
    if (gCrash.mPath[0] == 0)
        return false;
    return writeDump(signal, nullptr, note, lastPath);
}

// Points into gCrash, so the text changes when a dump moves the digit or a new setup is accepted.
const char* platCrashDumpPath() { return gCrash.mPath; }

/*
 * Writes the run's error log through one mutex-guarded object, to which the free functions at the
 * end forward. Text takes one of two paths: Write opens the file on first use, or, after Hold,
 * gathers text in memory until SetFolder names the file and passes the held text on. The flags
 * allow one opening per run, so a log that was closed or could not be created is neither truncated
 * nor tried again.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "engine/core/file.h"
#include "engine/platform/plat.h"

namespace {

void writeHeader(std::FILE* f)
{
    std::fprintf(f, "------------------- Compilation data: %s time: %s -------------------\n", __DATE__,
                 __TIME__);
    const sPlatLocalTime t = platLocalTime();
    std::fprintf(f, "------------------- Run data: %d:%d:%d time: %d:%d:%d -------------------\n",
                 t.mDay, t.mMonth, t.mYear, t.mHour, t.mMinute, t.mSecond);
    std::fflush(f);
}

// Formats without a fixed buffer, so long texts arrive whole.
std::string formatText(const char* format, va_list args)
{
    // The measuring pass uses up its argument list, so it runs on a copy and args stays fresh for
    // the second pass.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

// Texts held before the log has its folder; more is dropped.
constexpr size_t kHeldMax = 1 << 16;

} // namespace

void cErrorLog::Open()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mFile || mTried || mHolding)
        return;
    mTried = true;
    mFile = fileOpen(mName.c_str(), FILE_WRITE);
    if (mFile)
        writeHeader(mFile);
}

void cErrorLog::Write(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mHolding && !mFile) {
        // Keeps what still fits: with 65530 characters held, a 20-character text adds its first 6.
        mHeld.append(text, 0, kHeldMax - std::min(kHeldMax, mHeld.size()));
        return;
    }
    Open();
    if (!mFile || text.empty())
        return;
    std::fwrite(text.data(), 1, text.size(), mFile);
    std::fflush(mFile);
}

void cErrorLog::Close()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mFile) {
        fileClose(mFile);
        mFile = nullptr;
    }
    if (mHolding) {
        // A run that ends before its log had a folder leaves no log.
        mHolding = false;
        mHeld.clear();
        // Counts as tried, so later writes cannot open a file.
        mTried = true;
    }
}

void cErrorLog::Hold()
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (!mFile && !mTried)
        mHolding = true;
}

void cErrorLog::SetFolder(const std::string& dir)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mFile || mTried)
        return;
    mName = dir.empty() ? std::string("gerr.log") : dir + "/gerr.log";
    mHolding = false;
    std::string held;
    held.swap(mHeld);
    // Open returns at once while mHolding is set, so the flag is cleared first. Open and Write
    // lock again, which the recursive mutex allows.
    Open();
    Write(held);
}

cErrorLog& errorLog()
{
    // Never destroyed: reports made by other objects' destructors at exit still reach the log.
    static cErrorLog* log = new cErrorLog;
    return *log;
}

void logOpen() { errorLog().Open(); }

void logPrintf(const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    errorLog().Write(text);
}

void logClose() { errorLog().Close(); }
void logHold() { errorLog().Hold(); }
void logSetFolder(const std::string& dir) { errorLog().SetFolder(dir); }

#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct sLogState {
    std::recursive_mutex mLock;
    FILE* mFile = nullptr;
    bool mTried = false; // one attempt per run: a log that cannot be created stays off
};

sLogState& logState()
{
    static sLogState state;
    return state;
}

void writeHeader(FILE* f)
{
    std::fprintf(f, "------------------- Compilation data: %s time: %s -------------------\n", __DATE__,
                 __TIME__);
    std::time_t now = std::time(nullptr);
    std::tm lt{};
    localtime_r(&now, &lt);
    std::fprintf(f, "------------------- Run data: %d:%d:%d time: %d:%d:%d -------------------\n",
                 lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900, lt.tm_hour, lt.tm_min, lt.tm_sec);
    std::fflush(f);
}

} // namespace

void logOpen()
{
    sLogState& s = logState();
    std::lock_guard<std::recursive_mutex> guard(s.mLock);
    if (s.mFile || s.mTried)
        return;
    s.mTried = true;
    s.mFile = std::fopen("gerr.log", "wb");
    if (s.mFile)
        writeHeader(s.mFile);
}

void logPrintf(const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        text.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);

    sLogState& s = logState();
    std::lock_guard<std::recursive_mutex> guard(s.mLock);
    logOpen();
    if (!s.mFile || text.empty())
        return;
    std::fwrite(text.data(), 1, text.size(), s.mFile);
    std::fflush(s.mFile);
}

void logClose()
{
    sLogState& s = logState();
    std::lock_guard<std::recursive_mutex> guard(s.mLock);
    if (s.mFile) {
        std::fclose(s.mFile);
        s.mFile = nullptr;
    }
}

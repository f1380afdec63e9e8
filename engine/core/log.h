#pragma once
// The append-only error log "gerr.log", started anew by each run.

#include <cstdio>
#include <mutex>
#include <string>

// One log file: opened (truncated) once per run with its two header lines; a log that cannot be
// created is tried once and then stays off for the run.
class cErrorLog {
public:
    explicit cErrorLog(std::string name = "gerr.log") : mName(std::move(name)) {}
    ~cErrorLog() { Close(); }
    cErrorLog(const cErrorLog&) = delete;
    cErrorLog& operator=(const cErrorLog&) = delete;

    void Open();
    // Appends the text as it is (no line end added) and flushes.
    void Write(const std::string& text);
    void Close();
    bool IsOpen() const { return mFile != nullptr; }

private:
    std::recursive_mutex mLock; // the sound streaming thread logs too
    std::string mName;
    std::FILE* mFile = nullptr;
    bool mTried = false;
};

// The program's log.
cErrorLog& errorLog();

// Opens gerr.log and writes its two header lines, once per run.
void logOpen();
// Appends one printf-style text (callers end it with "\n") and flushes.
void logPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Closes the log at shut-down; later texts of this run are dropped.
void logClose();

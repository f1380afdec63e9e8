#pragma once
// The append-only error log "gerr.log", started anew by each run. The program keeps it in the
// per-user folder beside profile.ini, which start-up knows only after reading game.ini.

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
    const std::string& Name() const { return mName; }

    // Until SetFolder, texts are kept in memory; a run that ends before drops them.
    void Hold();
    // The log becomes dir/gerr.log (an empty dir: the working folder) and the texts held so far go
    // there. A log already open stays where it is.
    void SetFolder(const std::string& dir);

private:
    std::recursive_mutex mLock; // the sound streaming thread logs too
    std::string mName;
    std::FILE* mFile = nullptr;
    bool mTried = false;
    bool mHolding = false;
    std::string mHeld;
};

// The program's log.
cErrorLog& errorLog();

// Opens gerr.log and writes its two header lines, once per run.
void logOpen();
// Appends one printf-style text (callers end it with "\n") and flushes.
void logPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Closes the log at shut-down; later texts of this run are dropped.
void logClose();
// The program's start: texts wait for the folder of the log (see cErrorLog::Hold, SetFolder).
void logHold();
void logSetFolder(const std::string& dir);

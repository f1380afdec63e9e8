#pragma once
// The append-only error log "gerr.log", started anew by each run.

// Opens gerr.log and writes its two header lines, once per run.
void logOpen();
// Appends one printf-style text (callers end it with "\n") and flushes.
void logPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Closes the log at shut-down; later texts of this run are dropped.
void logClose();

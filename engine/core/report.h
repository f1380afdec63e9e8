#pragma once
// The one reporter for every failed check: the expression text, file and line go to the error log
// and stderr, the count goes up, and the caller goes on with its fallback.

using ReportHandler = void (*)(const char* expr, const char* file, int line);

// Reports a failed check through the current handler.
void reportAssert(const char* expr, const char* file, int line);
// Replaces the handler (null restores the default); returns the previous one.
ReportHandler reportSetHandler(ReportHandler handler);
// Number of reports made since the start of the run.
int reportCount();

// Evaluates to the condition; a false condition is reported. Always active.
#define ASSERT(expr) ((expr) ? true : (reportAssert(#expr, __FILE__, __LINE__), false))
// As ASSERT, with the reported text given: for checks whose code differs from the text it reports.
#define CHECK_TEXT(cond, text) ((cond) ? true : (reportAssert(text, __FILE__, __LINE__), false))

/*
 * Routes message boxes through an atomically swapped function pointer, which starts as a sink that
 * writes to the log and stderr and answers 1.
 */
#include "engine/core/msgbox.h"

#include <atomic>
#include <cstdio>

#include "engine/core/log.h"

namespace {

int logOnlySink(const char* text, const char* caption, int)
{
    logPrintf("%s: %s\n", caption ? caption : "", text ? text : "");
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    return 1;
}

std::atomic<MsgBoxSink> gSink{logOnlySink};

} // namespace

int sysMessageBox(const char* text, const char* caption, int kind)
{
    // Sinks receive empty strings in place of null.
    return gSink.load()(text ? text : "", caption ? caption : "", kind);
}

MsgBoxSink msgboxSetSink(MsgBoxSink sink)
{
    return gSink.exchange(sink ? sink : logOnlySink);
}

/*
 * Counts failed checks and passes each one to an atomically swapped handler, which by default
 * writes to the log and stderr.
 */
#include "engine/core/report.h"

#include <atomic>
#include <cstdio>

#include "engine/core/log.h"

namespace {

std::atomic<int> gReportCount{0};

void defaultHandler(const char* expr, const char* file, int line)
{
    logPrintf("Assertion failed: %s, file %s, line %d\n", expr, file, line);
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expr, file, line);
}

std::atomic<ReportHandler> gHandler{defaultHandler};

} // namespace

void reportAssert(const char* expr, const char* file, int line)
{
    // Counted before the handler runs, so a handler that calls reportCount sees its own report
    // included.
    ++gReportCount;
    gHandler.load()(expr ? expr : "", file ? file : "", line);
}

ReportHandler reportSetHandler(ReportHandler handler)
{
    return gHandler.exchange(handler ? handler : defaultHandler);
}

int reportCount()
{
    return gReportCount.load();
}

#pragma once
// Loaders tried on a FIFO without a writer. One that opens it the blocking way waits for ever, so
// the try runs in a child process that an alarm ends.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/report_capture.h"
#include "support/run_in_folder.h"

// A FIFO of that name in a new temporary folder; "" when it cannot be made.
inline std::string makeFifo(const char* name)
{
    const std::string path = makeTempDir("fifo") + "/" + name;
    return ::mkfifo(path.c_str(), 0600) == 0 ? path : "";
}

// True when fn returns true within seconds in a child working in dir (its error log goes there).
template <class F> bool trueInChild(const std::string& dir, F fn, unsigned seconds = 10)
{
    return runInFolder(dir, [&] {
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        ::alarm(seconds);
        ::_exit(fn() ? 0 : 3);
    });
}

#pragma once
// Runs code in a child process that works in another folder, so the program's own files it opens
// by relative name (gerr.log) land there and no other test process writes into them.

#include <sys/wait.h>
#include <unistd.h>

#include <string>

// False when the child could not enter dir or did not end normally.
template <class F> bool runInFolder(const std::string& dir, F fn)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(1);
        fn();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/*
 * Starts other programs, or this test program again, and collects their exit codes and output. The
 * functions that start a process go through spawn, which builds the argument and environment
 * arrays and returns a process id or -1. That id goes to waitProgram or programRunning, which reap
 * the child and turn its status into an exit code. A child can be reaped once; asking for it again
 * gives -1.
 */
#include "child_process.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// An entry replaces the inherited variable, and of two entries with one key the later wins. Each
// entry must contain '=', since an empty key would match every variable. The key keeps its '=', so
// "A=1" removes "A=0" but not "AB=0".
std::vector<std::string> childEnv(const std::vector<std::string>& env)
{
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e)
        out.push_back(*e);
    for (const std::string& e : env) {
        std::string key = e.substr(0, e.find('=') + 1);
        std::erase_if(out, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
        if (e.back() != '=') // "KEY=" alone removes the variable
            out.push_back(e);
    }
    return out;
}

// The pointers lead into the strings' own buffers, so strings must stay alive and unchanged while
// they are used; the null marks the end of the array.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

int spawn(const std::string& program, std::vector<std::string> argv, const std::vector<std::string>& env,
          const posix_spawn_file_actions_t* actions)
{
    argv.insert(argv.begin(), program);
    std::vector<std::string> envStrings = childEnv(env);
    std::vector<char*> args = pointers(argv), envp = pointers(envStrings);
    pid_t pid = 0;
    // The result is an error number, not -1 with errno; a name without a slash is looked up in
    // PATH.
    if (posix_spawnp(&pid, program.c_str(), actions, nullptr, args.data(), envp.data()) != 0)
        return -1;
    return pid;
}

} // namespace

int spawnProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env)
{
    return spawn(program, args, env, nullptr);
}

int waitProgram(int pid, int timeoutMs)
{
    // waitpid takes -1 and 0 as "any child" of a kind, so the -1 of a failed start must not reach
    // it.
    if (pid <= 0)
        return -1;
    int status = 0;
    pid_t got = 0;
    if (timeoutMs < 0) {
        got = waitpid(pid, &status, 0);
    } else {
        // 0 means still running. The time is counted in 10 ms sleeps: a timeout of 25 kills at the
        // check after the third sleep, a timeout of 0 at the first.
        for (int waited = 0; (got = waitpid(pid, &status, WNOHANG)) == 0; waited += 10) {
            if (waited >= timeoutMs) {
                kill(pid, SIGKILL);
                // Reaps the killed child, which would otherwise stay behind as a zombie.
                waitpid(pid, &status, 0);
                return -1;
            }
            usleep(10000);
        }
    }
    if (got != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool programRunning(int pid, int& exitCode)
{
    int status = 0;
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == 0)
        return true;
    // The child is reaped by now, so its code must be taken from here; while it runs exitCode
    // stays untouched.
    exitCode = got == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

int spawnProgramTo(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const std::string& outFile, const std::string& errFile)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int pid = spawn(program, args, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

sProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, const std::string& dir, int timeoutMs)
{
    const std::string out = dir + "/stdout.txt", err = dir + "/stderr.txt";
    sProgramRun run;
    // The files are read only after the process has ended, so the output is complete; a failed
    // start passes its -1 through to mExit.
    run.mExit = waitProgram(spawnProgramTo(program, args, env, out, err), timeoutMs);
    auto read = [](const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    run.mOut = read(out);
    run.mErr = read(err);
    return run;
}

int runChildTest(const std::string& filter, const std::vector<std::string>& env)
{
    return waitProgram(spawnProgram("/proc/self/exe", {"--gtest_filter=" + filter}, env));
}

std::string runCapture(const std::string& program, const std::vector<std::string>& args)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int pid = spawn(program, args, {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The pipe reports its end only when every write end is closed, so with this one open the loop
    // below would never finish.
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n = 0;
    // Reads to the end before waiting: a child blocked on a full pipe would never exit.
    while (pid > 0 && (n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    waitProgram(pid);
    return out;
}

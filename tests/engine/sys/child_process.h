#pragma once
// Tests that need a real second process run one test of this program in a child. The child's test
// exists only in the child (registered when its environment variable is set), so the parent's
// runner neither lists nor skips it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// Runs the test named by filter in a child process of this program with env added ("KEY=value";
// "KEY=" alone removes KEY); returns its exit code, or -1 when it could not run or died from a
// signal.
int runChildTest(const std::string& filter, const std::vector<std::string>& env);

// Starts program with args and env added as above; returns its process id, or -1.
int spawnProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env);
// Waits for the process; its exit code, or -1 when it died from a signal. With a timeout (ms) a
// process still running then is killed (-1).
int waitProgram(int pid, int timeoutMs = -1);
// True while the process runs; once it ended, false with its exit code as waitProgram gives it.
bool programRunning(int pid, int& exitCode);
// Starts program as spawnProgram does, its stdout and stderr going to the files named.
int spawnProgramTo(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const std::string& outFile, const std::string& errFile);

// What a program did: its exit code (-1 when it died from a signal or ran past the timeout) and
// what it wrote to stdout and stderr.
struct sProgramRun {
    int mExit = -1;
    std::string mOut;
    std::string mErr;
};
// Runs program to its end (at most timeoutMs), its output kept in files of the folder dir.
sProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, const std::string& dir, int timeoutMs = 60000);

// Runs program (searched in PATH, no shell) and returns what it wrote to stdout; "" when it could not run.
std::string runCapture(const std::string& program, const std::vector<std::string>& args);

// Registers suite.name, a test of fixture type T, only when envVar is set. Call it from a static
// initialiser, before the runner starts.
template <class T>
bool registerChildTest(const char* envVar, const char* suite, const char* name)
{
    if (!std::getenv(envVar))
        return false;
    testing::RegisterTest(suite, name, nullptr, nullptr, __FILE__, __LINE__, []() -> T* { return new T; });
    return true;
}

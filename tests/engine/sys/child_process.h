#pragma once
// Runs one test of this program in a child process (a real second process) and returns its exit
// code; -1 when it could not run or died from a signal.

#include <string>
#include <vector>

int runChildTest(const std::string& filter, const std::vector<std::string>& env);

#pragma once
// The level check on a level's written files, its problems told against the source's lines and
// names.

#include "tools/leveltool/source.h"
#include "tools/leveltool/writer.h"

#include <string>
#include <vector>

// "<source>:<line>: <text>" for every problem; empty when the level passes.
std::vector<std::string> checkWrittenLevel(const sLevelSource& src, const std::string& root, const sLevelPaths& paths);

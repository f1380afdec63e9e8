#pragma once
// Level files for the road and map builder tests: the fixture levels the build writes with the
// level tool, and small files written into a temporary folder.

#include "engine/core/ini.h"
#include "framework/types.h"
#include "map/mapbuilder.h"
#include "map/road.h"
#include "support/file_text.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// A file of the build tree's fixture levels (fixtures/levels/<level>/<name>).
inline std::string levelFixture(const std::string& level, const std::string& name)
{
    return std::string(QUARTER_BUILD_DIR) + "/fixtures/levels/" + level + "/" + name;
}

inline std::string writeTestFile(const std::string& dir, const std::string& name, const std::string& bytes)
{
    const std::string path = dir + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The map builder only keeps its map; the tests give it any object's address.
inline cMap* fakeMap()
{
    static char map;
    return reinterpret_cast<cMap*>(&map);
}

// The micro fixture: nodes 0..8 on screen axes, routes read from its path file.
inline void loadMicro(cRoad& road)
{
    ASSERT_TRUE(buildRoad(road, levelFixture("micro", "road.ini").c_str()));
    const float axes[4] = {1, 0, 0, 1};
    road.SetAxes(axes);
    cMapBuilder builder(0, fakeMap(), 1, 0);
    builder.LoadPath(levelFixture("micro", "road.path").c_str(), &road);
}

// One 6-byte path record.
inline std::string pathRecord(int row, int col, int next)
{
    std::string r;
    for (int v : {row, col, next}) {
        r += char(v & 0xFF);
        r += char((v >> 8) & 0xFF);
    }
    return r;
}

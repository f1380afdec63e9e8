#pragma once
// Writing a level's files: road, path, places of both modes, decor, and its row of maps.csv.

#include "tools/leveltool/source.h"

#include <string>
#include <vector>

// The file names of one level under its folder (relative to the data root).
struct sLevelPaths {
    std::string mDir; // e.g. "data/maps/l1"
    std::string File(const char* name) const { return mDir + "/" + name; }
};

constexpr const char* MAPS_CSV_HEADER =
    "LEVEL;MAP_FILE;MINIMAP_FILE;ROADS;PATH_FILE;DECOR_FILE;PLACES_FILE_ARCADE;PLACES_FILE_CASUAL;CAMERA_X;"
    "CAMERA_Y;MAP_OX_X;MAP_OX_Y;MAP_OY_X;MAP_OY_Y";

// Writes road.ini, road.path, places_arcade.ini, places_casual.ini and decor.ini under root/dir;
// the written names (relative to root) are appended to written. False with a message in error.
bool writeLevelText(const sLevelSource& src, const std::string& root, const sLevelPaths& paths,
                    std::vector<std::string>& written, std::string& error);
// The level's row of maps.csv.
std::string mapsRow(const sLevelSource& src, const sLevelPaths& paths);
// Writes a text file whole, creating its folders.
bool writeText(const std::string& path, const std::string& text);

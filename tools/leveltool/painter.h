#pragma once
// The map image of a level and its minimap, painted with the art maker's drawing library.

#include "tools/leveltool/source.h"

#include <string>
#include <vector>

constexpr int MINIMAP_W = 200;
constexpr int MINIMAP_H = 150;

// B, G, R, A bytes of the map image (the level's size), top row first.
std::vector<unsigned char> paintLevel(const sLevelSource& src);
// The minimap of a level: its image averaged down, with water and streets drawn over it.
std::vector<unsigned char> paintMinimap(const sLevelSource& src, const std::vector<unsigned char>& bgra);
// The image averaged down to the minimap's size.
std::vector<unsigned char> shrinkImage(const std::vector<unsigned char>& bgra, int width, int height, int toWidth,
                                       int toHeight);

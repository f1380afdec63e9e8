#pragma once
// Writing pictures: TGA through the engine's writer (uncompressed, top-down) and JPEG (RGB, baseline).

#include <string>
#include <vector>

// 32-bit B, G, R, A.
bool writeTGA32(const std::string& path, int width, int height, const std::vector<unsigned char>& bgra);
// 24-bit B, G, R of an opaque picture. Near-black pixels (R < 8, G < 4, B < 8) would make the whole
// sprite colour-keyed, so they are lifted to (8, 4, 8).
bool writeTGA24(const std::string& path, int width, int height, const std::vector<unsigned char>& bgra);
bool writeJPEG(const std::string& path, int width, int height, const std::vector<unsigned char>& bgra,
               int quality = 90);
// Creates the folders of a file path.
void makeParentDirs(const std::string& path);

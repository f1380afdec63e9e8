#pragma once
// Image files as 32-bit ARGB pixels for the cursor and the window icon.

#include <cstdint>
#include <vector>

// Loads a TGA or JPEG file; alpha comes from a 32-bit image, else the pixels are opaque.
bool sysLoadImageArgb(const char* file, std::vector<uint32_t>& argb, int& w, int& h);

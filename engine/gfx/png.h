#pragma once
// PNG pictures of RGB565 pixels: 8-bit RGB, one IDAT chunk, zlib's deflate and crc32.

#include <cstdint>
#include <string>
#include <vector>

// The PNG file of width x height RGB565 pixels, pitch bytes per row; empty for a bad size or a
// null buffer.
std::vector<uint8_t> grEncodePNG(const uint16_t* pixels, int pitch, int width, int height);
// Writes grEncodePNG to the file; 0 on success, 1 when nothing or not all was written.
int grSavePNG(const char* name, const uint16_t* pixels, int pitch, int width, int height);
// Writes the screen sprite (the back buffer) as it stands; 1 without a screen.
int grSaveScreenPNG(const char* name);

#pragma once
// INI readers of points, point pairs and sprites; the file, section and keys come from the caller.

#include "engine/core/vec2.h"

class CSprite;

// Four points from section regSection: point i has the int keys "<i>x" and "<i>y". A missing file
// or section name is reported and gives four (0, 0) points.
void readIniQuad(const char* strINI, const char* regSection, sPoint* points);
sPoint readIniIntPair(const char* file, const char* section, const char* keyX, const char* keyY);
sVec2 readIniFloatPair(const char* file, const char* section, const char* keyX, const char* keyY);
// x, then y, with the INI integer writer.
void writeIniPoint(const char* file, const char* section, const char* keyX, const char* keyY, const sPoint& point);
// The sprite named by the key's value; when it cannot be loaded the error box
// "Sprite \"%s\" in \"%s\" not found!" (name, file) and null; for a missing file, the file's box
// once instead.
CSprite* loadIniSprite(const char* file, const char* section, const char* key);
// The error box "File \"%s\" not found!"; returns 0.
int reportFileNotFound(const char* name);

/*
 * Reads points and sprites from INI files and writes points back, reporting bad arguments and
 * missing images on the way. Values pass straight through the INI functions; only readIniQuad and
 * loadIniSprite add checks of their own.
 */
#include "framework/inihelpers.h"

#include <cstdio>
#include <string>

#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"

namespace {

bool quadArgsOk(const char* strINI, const char* regSection)
{
    bool ok = ASSERT(strINI != 0);
    // Runs only for a non-null name, since it reads the first character. The section is checked
    // regardless, so one call can report both.
    if (ok && !ASSERT(strINI[ 0 ] != '\0'))
        ok = false;
    if (!regSection || regSection[0] == '\0') {
        reportAssert("regSection[ 0 ] != '\\0'", __FILE__, __LINE__);
        ok = false;
    }
    return ok;
}

} // namespace

void readIniQuad(const char* strINI, const char* regSection, sPoint* points)
{
    const bool ok = quadArgsOk(strINI, regSection);
    if (!ASSERT(points != 0))
        return;
    for (int i = 0; i < 4; ++i) {
        // Zeroed before the check, so the caller gets defined points even with bad arguments.
        points[i] = {};
        if (!ok)
            continue;
        // The keys run from "0x" and "0y" to "3x" and "3y".
        char keyX[16], keyY[16];
        std::snprintf(keyX, sizeof keyX, "%dx", i);
        std::snprintf(keyY, sizeof keyY, "%dy", i);
        points[i].x = iniGetInt(strINI, regSection, keyX);
        points[i].y = iniGetInt(strINI, regSection, keyY);
    }
}

sPoint readIniIntPair(const char* file, const char* section, const char* keyX, const char* keyY)
{
    // Braces evaluate left to right, so keyX is read before keyY.
    return {iniGetInt(file, section, keyX), iniGetInt(file, section, keyY)};
}

sVec2 readIniFloatPair(const char* file, const char* section, const char* keyX, const char* keyY)
{
    return {iniGetFloat(file, section, keyX), iniGetFloat(file, section, keyY)};
}

void writeIniPoint(const char* file, const char* section, const char* keyX, const char* keyY, const sPoint& point)
{
    iniWriteInt(file, section, keyX, point.x);
    iniWriteInt(file, section, keyY, point.y);
}

CSprite* loadIniSprite(const char* file, const char* section, const char* key)
{
    const std::string name = iniGetString(file, section, key); // the INI result buffers are reused
    CSprite* sprite = grLoadSprite(name.c_str());
    // On success the caller receives the loaded sprite; a zero width is treated as a failed load.
    if (sprite && sprite->mWidth > 0)
        return sprite;
    grReleaseSprite(sprite); // a missing image registers an empty sprite
    ErrorMissingSpriteBox(name.c_str(), file);
    return nullptr;
}

int reportFileNotFound(const char* name)
{
    ErrorMessageBox("File \"%s\" not found!", name ? name : "");
    return 0;
}

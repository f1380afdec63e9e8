#include "buildings/furniture.h"

#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "framework/types.h"

void cFurniture::Draw(const sPoint&, int, int)
{
}

void cFurniture::LoadINI(const char* file, const char* section)
{
    if (!ASSERT(section != 0) || !ASSERT(section[ 0 ] != '\0'))
        return;
    // A longer name is cut to the buffer.
    std::snprintf(mSection, sizeof(mSection), "%s", section);
    mTile = {iniGetInt(file, section, "x"), iniGetInt(file, section, "y")};
    mSize = {iniGetInt(file, section, "sizeX"), iniGetInt(file, section, "sizeY")};
    mCenter = {iniGetInt(file, section, "centerX"), iniGetInt(file, section, "centerY")};
    mDepth = iniGetInt(file, section, "depth");
    mIsMask = iniGetInt(file, section, "isMask") != 0;
}

void cFurniture::Reset()
{
    mSection[0] = '\0';
}

cDynamicFurniture::cDynamicFurniture(int furniture) : mId(furniture)
{
    ASSERT(isFurnitureDBG( furniture ));
}

cDynamicFurniture::~cDynamicFurniture() = default;

void cDynamicFurniture::SetOrientation(int orientation)
{
    mOrientation = orientation;
    ASSERT(InvariantDBG());
}

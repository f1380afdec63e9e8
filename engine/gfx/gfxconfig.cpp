/*
 * Reads integer settings through a replaceable function pointer, kept in one function-local static
 * that starts as the game.ini reader.
 */
#include "engine/gfx/gfxconfig.h"

#include "engine/core/ini.h"

namespace {

int readGameIni(const char* key) { return iniGetInt("game.ini", "main", key); }

GrConfigReader& reader()
{
    static GrConfigReader r = readGameIni;
    return r;
}

} // namespace

int grConfigInt(const char* key) { return reader()(key); }

GrConfigReader grSetConfigReader(GrConfigReader r)
{
    GrConfigReader old = reader();
    reader() = r ? r : readGameIni;
    return old;
}

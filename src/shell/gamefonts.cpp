/*
 * Loads and releases the global fonts through one table that pairs each global's address with its
 * ini key, so both loops cover the same set.
 */
#include "shell/gamefonts.h"

#include <string>

#include "engine/core/ini.h"
#include "engine/gfx/font.h"

CGraphFont* gb_CostSmallFont = nullptr;
CGraphFont* gb_MenuSmallFont = nullptr;
CGraphFont* gb_Menu2Font = nullptr;
CGraphFont* gb_DigitsFont = nullptr;
CGraphFont* gb_BigFont = nullptr;

namespace {

struct sFontSlot {
    CGraphFont** mFont;
    const char* mKey;
};

const sFontSlot kFonts[] = {
    {&gb_CostSmallFont, "costSmall"}, {&gb_MenuSmallFont, "menuSmall"}, {&gb_Menu2Font, "menu2"},
    {&gb_DigitsFont, "digits"},       {&gb_BigFont, "big"},
};

} // namespace

void loadGameFonts(const char* fontsIni)
{
    for (const sFontSlot& slot : kFonts) {
        const std::string file = iniGetString(fontsIni, "main", slot.mKey);
        // Releasing the old font first lets this function be called again to reload.
        grReleaseFont(*slot.mFont);
        *slot.mFont = grLoadFont(file.c_str());
    }
}

void releaseGameFonts()
{
    for (const sFontSlot& slot : kFonts) {
        // Nulling the global keeps a later load or release from passing a stale pointer.
        grReleaseFont(*slot.mFont);
        *slot.mFont = nullptr;
    }
}

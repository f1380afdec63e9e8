#pragma once
// The five program-wide fonts, named by data/font/fonts.ini [main], loaded at start-up.

class CGraphFont;

constexpr const char* FONTS_INI = "data/font/fonts.ini";

extern CGraphFont* gb_CostSmallFont;
extern CGraphFont* gb_MenuSmallFont; // every menu item's default font, and the developer overlays'
extern CGraphFont* gb_Menu2Font;
extern CGraphFont* gb_DigitsFont;
extern CGraphFont* gb_BigFont;

// In the order costSmall, menuSmall, menu2, digits, big.
void loadGameFonts(const char* fontsIni = FONTS_INI);
void releaseGameFonts();

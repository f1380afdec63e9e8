// The widget tree of a screen INI: a menu built from the file, then frames of updates and draws,
// keys, characters and the pointer over it, and its deletion. The sprites the shipped screens
// name have small stand-ins; others are missing.

#include <string>

#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uisound.h"
#include "gui/widgets/basemenu.h"
#include "shell/gamefonts.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

void noSleep(int) {}
void noSound(const char*) {}

bool setUp()
{
    if (!grGetScreen())
        grInit(1024, 768, 32, 0);
    fuzzPlaceholders(".tga", fuzzTgaImage(24, 12));
    fuzzWrite("data/font/fuzzmenu.fh", fuzzFontMetrics());
    fuzzWrite("data/font/fuzzmenu.tga", fuzzFontImage());
    gb_MenuSmallFont = grLoadFont("data/font/fuzzmenu.tga");
    setMenuSleep(noSleep);
    uiSetSoundHook(noSound);
    return grGetScreen() != nullptr;
}

void play(UIBaseMenu& menu)
{
    const int keys[] = {KEY_DOWN, KEY_UP, KEY_DOWN, 13, KEY_SPACE, KEY_ESCAPE, 1, 36, 35, 9};
    for (int frame = 0; frame < 3; ++frame) {
        menu.Update(25);
        grSpriteLock(grGetScreen());
        menu.Draw();
        uiFlushDeleted();
    }
    int i = 0;
    for (int key : keys) {
        const int pos = uiPackPoint((i * 137) % 1024, (i * 71) % 768);
        ++i;
        menu.OnMouseMove(0, pos);
        menu.OnKeyDown(key, pos);
        menu.OnChar('a' + i, 0);
        menu.OnKeyUp(key, pos);
        menu.Update(25);
        grSpriteLock(grGetScreen());
        menu.Draw();
        uiFlushDeleted();
    }
}

} // namespace

int fuzzOne_screen(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    static const bool ready = setUp();
    if (!ready || size > 65536)
        return 0;
    fuzzWrite("data/menu/fuzz.ini", data, size);
    {
        UIBaseMenu menu;
        menu.Load("data/menu/fuzz.ini");
        play(menu);
    }
    uiFlushDeleted();
    iniFreeAll();
    return 0;
}

void fuzzSeeds_screen(cSeedWriter& seeds)
{
    for (const char* folder : {"data/menu", "data/logo", "tests/fixtures/menu", "tests/fixtures/frontend", "tests/fixtures/ui"})
        for (const std::string& name : cSeedWriter::SourceFiles(folder, ".ini"))
            seeds.Add(name, cSeedWriter::Source(name));
}

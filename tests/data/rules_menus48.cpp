// The options, help, score, win and last screens: the sections their code creates by name, and the
// shapes the code relies on.

#include "data_check.h"

#include <cstdlib>
#include <string>

namespace {

// The items of a switch: keys "0".."9" up to the first missing one, as the switch reads them.
int switchItems(const sIniSection& s) {
    int n = 0;
    while (n < 10 && s.Get(std::to_string(n))) ++n;
    return n;
}

void needSections(cDataCheck& dc, const std::string& file, std::initializer_list<const char*> names) {
    const sIniFile* ini = dc.Ini(file);
    if (!ini) {
        dc.Problem(file, "missing file");
        return;
    }
    for (const char* name : names)
        if (!ini->Section(name)) dc.Problem(file, std::string("no section [") + name + "]");
}

}  // namespace

DATA_RULE("menus: options screen") {
    const std::string file = "data/menu/options.ini";
    needSections(dc, file, {"Main", "Back2", "Frame", "Logo", "SoundStr", "SoundPad", "Sound", "MusicStr",
                            "MusicPad", "Music", "ScreenModePad", "ScreenMode", "TipsPad", "Tips", "OptionsOk"});
    const sIniFile* ini = dc.Ini(file);
    if (!ini) return;
    // The code inverts the tips flag on each click: the switch must have exactly two items.
    if (const sIniSection* tips = ini->Section("Tips"); tips && switchItems(*tips) != 2)
        dc.Problem(file, "[Tips] must have exactly two items");
    if (const sIniSection* mode = ini->Section("ScreenMode"); mode && switchItems(*mode) != 2)
        dc.Problem(file, "[ScreenMode] must have exactly two items");
}

DATA_RULE("menus: score screen") {
    const std::string file = "data/menu/score.ini";
    needSections(dc, file, {"Main", "Back2", "Frame", "BorderFrame", "Logo", "selectPad", "select", "SOK"});
    const sIniFile* ini = dc.Ini(file);
    if (!ini) return;
    if (const sIniSection* select = ini->Section("select"); select && switchItems(*select) != 2)
        dc.Problem(file, "[select] must have one item per game mode");
    // The code draws the table in x 300-700, y 270-600: the frame must enclose it.
    const sIniSection* frame = ini->Section("Frame");
    if (!frame) return;
    auto num = [&](const char* key) {
        const std::string* v = frame->Get(key);
        return v ? std::atoi(v->c_str()) : 0;
    };
    const int x = num("x"), y = num("y");
    if (x > 300 || y > 270 || x + num("xs") < 700 || y + num("ys") < 600)
        dc.Problem(file, "[Frame] does not enclose the table's rectangle");
}

DATA_RULE("menus: help screen") {
    const std::string file = "data/menu/help.ini";
    needSections(dc, file, {"Main", "Back2", "Frame", "Str", "HOK", "HNext", "HPrev", "Page"});
    const sIniFile* ini = dc.Ini(file);
    if (!ini) return;
    // Pages 1..9 read sections 1..9: each names its pictures up to the first gap and counts its texts.
    for (int section = 1; section <= 9; ++section) {
        const std::string name = std::to_string(section);
        const sIniSection* s = ini->Section(name);
        if (!s) {
            dc.Problem(file, "no section [" + name + "]");
            continue;
        }
        for (int i = 1; i <= 9; ++i) {
            const std::string* picture = s->Get("spr" + std::to_string(i));
            if (!picture || picture->empty()) break;
            if (!dc.ExistsExact(*picture)) dc.Problem(file, "[" + name + "]: picture missing: " + *picture);
        }
        const std::string* count = s->Get("TextsCount");
        if (!count || std::atoi(count->c_str()) <= 0) {
            dc.Problem(file, "[" + name + "] has no TextsCount");
            continue;
        }
        for (int i = 1; i <= std::atoi(count->c_str()); ++i) {
            const std::string text = "Text" + name + "_" + std::to_string(i);
            const sIniSection* t = ini->Section(text);
            if (!t || !t->Get("name") || t->Get("name")->empty())
                dc.Problem(file, "[" + name + "]: no text [" + text + "]");
        }
    }
}

DATA_RULE("menus: win and last screens") {
    needSections(dc, "data/menu/win.ini", {"Main", "Back"});
    needSections(dc, "data/menu/last.ini", {"Main", "Back"});
}

// The front end's screen files: the items and data sections the code finds by name, the sprites
// items in state ignore draw, the logo pictures, and the animations the menus read.

#include "data_check.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
// The two lists differ in what is asked of a section: one in mItems must have a "type", one in
// mSections must exist and, unless it is "Main", must not have one.
struct sScreenNames {
    const char* mFile;
    std::vector<const char*> mItems;    // sections with a "type"
    std::vector<const char*> mSections; // data sections without one
};

// A name that the code looks up has to be listed here to be checked. The sprite rule further down
// also leans on this table: it skips files and sections it cannot find, because they are listed
// here and so already reported.
const std::vector<sScreenNames> kScreens = {
    {"data/menu/zeni.ini",
     {"Fon", "BoardTile", "BoardTop", "BoardBottom", "Logo", "LogoGlow", "Roof1", "Roof2", "VersionNum", "BuildNum"},
     {"Cloud1", "Cloud2", "Cloud3", "Cloud4", "Cloud5", "ZeniEyes", "LogoBlik"}},
    {"data/menu/first.ini", {"Back", "Progress", "Loading", "PressAnyKey"}, {}},
    {"data/menu/main.ini",
     {"Start_Arcade", "Start_Casual", "Options", "Player", "Scores", "Help", "Exit", "Lock", "Welcome", "Name"},
     {"Tip"}},
    {"data/menu/player.ini",
     {"Back2", "Logo", "Str", "PlayerName", "PlayerNamePad", "PlayerSelect", "PlayerDelete"},
     {"Main", "Frame", "BorderFrame"}},
    {"data/menu/dlgExit.ini", {"Str", "DialogExitYes", "DialogExitNo"}, {"Main"}},
    {"data/menu/dlgAbort.ini", {"Str", "DialogAbortYes", "DialogAbortNo"}, {"Main"}},
    {"data/menu/dlgRestart.ini", {"Str", "DialogResYes", "DialogResNo"}, {"Main"}},
    {"data/menu/dlgPlayer.ini", {"Str", "DialogPlayerOk", "PlayerEditPad"}, {"Main", "PlayerEdit"}},
};

// The eight pieces of a full frame: four corners and four sides. The Tip of main.ini and the Frame
// of player.ini need them all; BorderFrame has a shorter list of its own.
const char* const kFrameKeys[] = {"leftUp", "rightUp", "leftDown", "rightDown", "up", "down", "left", "right"};

// An absent key and a key with an empty value count as the same thing.
bool has(const sIniSection& s, const char* key) { return s.Get(key) && !s.Get(key)->empty(); }

// Goes through the whole list instead of stopping at the first gap, so one run names each missing
// key.
void needKeys(cDataCheck& dc, const std::string& file, const sIniSection& s, const std::vector<const char*>& keys) {
    for (const char* k : keys)
        if (!has(s, k)) dc.Problem(file, "[" + s.mName + "] has no " + k);
}
}  // namespace

DATA_RULE("frontend: names the code finds") {
    // A missing file is reported once and the loop moves on, so the remaining screens are still
    // checked and the lost file does not add a problem for each of its names.
    for (const sScreenNames& screen : kScreens) {
        const sIniFile* ini = dc.Ini(screen.mFile);
        if (!ini) {
            dc.Problem(screen.mFile, "missing file");
            continue;
        }
        for (const char* name : screen.mItems) {
            const sIniSection* s = ini->Section(name);
            if (!s) dc.Problem(screen.mFile, std::string("no item [") + name + "]");
            else if (!has(*s, "type")) dc.Problem(screen.mFile, std::string("[") + name + "] has no type");
        }
        for (const char* name : screen.mSections) {
            const sIniSection* s = ini->Section(name);
            // "Main" only has to exist; a type in it is not reported.
            if (!s) dc.Problem(screen.mFile, std::string("no section [") + name + "]");
            else if (std::string(name) != "Main" && has(*s, "type"))
                dc.Problem(screen.mFile, std::string("[") + name + "] is data and must have no type");
        }
    }
}

// Files and sections that are not there are passed over in silence, since the rule on names
// reports them. This one looks only at the keys inside the sections that were found.
DATA_RULE("frontend: frames, clouds and dialogs hold their sprites and numbers") {
    if (const sIniFile* zeni = dc.Ini("data/menu/zeni.ini"))
        for (int i = 1; i <= 5; ++i)
            if (const sIniSection* s = zeni->Section("Cloud" + std::to_string(i)))
                needKeys(dc, "data/menu/zeni.ini", *s, {"startX", "startY", "finX", "initX", "initY", "vel", "sprite"});
    const std::vector<const char*> frame(std::begin(kFrameKeys), std::end(kFrameKeys));
    if (const sIniFile* main = dc.Ini("data/menu/main.ini"))
        if (const sIniSection* tip = main->Section("Tip")) {
            needKeys(dc, "data/menu/main.ini", *tip, frame);
            // These come on top of the eight frame pieces, so the Tip section needs thirteen keys
            // in all.
            needKeys(dc, "data/menu/main.ini", *tip, {"xs", "ys", "name", "font", "arrow"});
        }
    if (const sIniFile* player = dc.Ini("data/menu/player.ini")) {
        if (const sIniSection* s = player->Section("Frame")) needKeys(dc, "data/menu/player.ini", *s, frame);
        if (const sIniSection* s = player->Section("BorderFrame"))
            needKeys(dc, "data/menu/player.ini", *s, {"leftUp", "rightUp", "leftDown", "rightDown", "right", "up"});
    }
    for (const char* f : {"data/menu/dlgExit.ini", "data/menu/dlgAbort.ini", "data/menu/dlgRestart.ini",
                          "data/menu/dlgPlayer.ini"})
        if (const sIniFile* ini = dc.Ini(f))
            if (const sIniSection* s = ini->Section("Main")) {
                needKeys(dc, f, *s, {"left", "center", "right", "period", "alpha", "fade"});
                // An absent period was reported by needKeys and is skipped here. An empty one
                // gives both problems, because atoi turns it into 0.
                if (s->Get("period") && std::atoi(s->Get("period")->c_str()) <= 0)
                    dc.Problem(f, "[Main] period must be positive (the dialog would never open)");
            }
}

// An item is reported when three things meet: isIgnore is present with a value other than "0",
// there is a normal sprite, and there is no ignore sprite. Items with no normal sprite are left
// alone.
DATA_RULE("frontend: an ignored item draws its ignore sprite") {
    for (const char* f : {"data/menu/zeni.ini", "data/menu/main.ini", "data/menu/first.ini"}) {
        const sIniFile* ini = dc.Ini(f);
        if (!ini) continue;
        // The comparison is with the text "0", so isIgnore with any other text, even an empty one,
        // counts as set.
        for (const sIniSection& s : ini->mSections)
            if (s.Get("isIgnore") && *s.Get("isIgnore") != "0" && has(s, "normal") && !has(s, "ignore"))
                dc.Problem(f, "[" + s.mName + "] is ignored but has no ignore sprite (it would draw nothing)");
    }
}

DATA_RULE("frontend: logos and animations") {
    if (const sIniFile* logo = dc.Ini("data/logo/logo.ini")) {
        for (const sIniSection& s : logo->mSections) {
            // The key is spelled "lenght" in the data, and the lookup must use the same spelling.
            const std::string* frames = s.Get("lenght");
            // The name has to be an existing file only when the section has a single frame, that
            // is, when the count is absent or at most 1. With a count of 12, say, it only has to
            // be non-empty.
            const std::string* name = s.Get("name");
            if (!name || name->empty()) dc.Problem("data/logo/logo.ini", "[" + s.mName + "] has no picture");
            else if ((!frames || std::atoi(frames->c_str()) <= 1) && !dc.ExistsExact(*name))
                dc.Problem("data/logo/logo.ini", "[" + s.mName + "] picture missing: " + *name);
        }
    } else {
        dc.Problem("data/logo/logo.ini", "missing file");
    }
    const std::string anims = dc.Read("data/animations.csv");
    // The line break before the ID and the ';' after it tie the match to a whole first cell, so
    // "Menu_ZeniEyes2;" does not pass for "Menu_ZeniEyes". It also means that the first line of
    // the table can never match.
    for (const char* id : {"Menu_ZeniEyes", "Menu_LogoGlow"})
        if (anims.find(std::string("\n") + id + ";") == std::string::npos)
            dc.Problem("data/animations.csv", std::string("no animation ") + id);
}

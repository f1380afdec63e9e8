// The campaign screens: the city map's points, houses, districts and titles, the quarter loading
// pictures, the comics pages with their pictures and captions, the game menu's rows and the
// [comics] places of game.ini.

#include "data_check.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// These rules read the campaign's ini files and one table through the cDataCheck handed to each
// rule, and report gaps as problems without stopping at the first. needSections tests that a file
// and its sections exist, and the rules then open the same file again to look at keys. A missing
// file is therefore reported there, and the map and comics rules simply return on a null file. A
// key with an empty value counts as missing throughout, because lookups go through has.
constexpr const char* kMap = "data/menu/map/map.ini";
constexpr const char* kLoading = "data/menu/quarterLoading/loading.ini";
constexpr const char* kComics = "data/menu/comics.ini";
constexpr const char* kGameMenu = "data/menu/game.ini";

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

bool has(const sIniSection& s, const char* key) { return s.Get(key) && !s.Get(key)->empty(); }

// Gives -1 for a missing or empty key, and 0 for text that does not start with a number. Both fail
// the 1..9 and 1..3 tests of the houses, and a loop that counts from 1 up to either does not run.
int intOf(const sIniSection& s, const char* key) { return has(s, key) ? std::atoi(s.Get(key)->c_str()) : -1; }

// The sections must be there; those the code makes items of must have a type.
void needSections(cDataCheck& dc, const char* file, const std::vector<std::string>& names, bool items)
{
    const sIniFile* ini = dc.Ini(file);
    if (!ini) {
        dc.Problem(file, "missing file");
        return;
    }
    for (const std::string& name : names) {
        const sIniSection* s = ini->Section(name);
        if (!s)
            dc.Problem(file, "no section [" + name + "]");
        else if (items && name != "Main" && !has(*s, "type"))
            dc.Problem(file, "[" + name + "] has no type");
    }
}

// Both ends are included: range("Region", 2, 10) gives the nine names Region2 to Region10.
std::vector<std::string> range(const char* stem, int from, int to)
{
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n)
        names.push_back(numbered(stem, n));
    return names;
}

} // namespace

DATA_RULE("campaign: the map's sections, points, houses, districts and titles") {
    needSections(dc, kMap, {"Main", "Pad", "Logo", "Play", "Menu"}, true);
    needSections(dc, kMap, range("Region", 2, 10), true);
    needSections(dc, kMap, range("Title", 1, 9), true);
    const sIniFile* ini = dc.Ini(kMap);
    if (!ini)
        return;
    // Points is looked up apart from the other sections because it is a plain list of coordinates
    // and needs no type.
    if (const sIniSection* points = ini->Section("Points")) {
        // Points count from 0, unlike houses and titles, so the keys run from 0x and 0y to 26x and
        // 26y.
        for (int i = 0; i < 27; ++i)
            for (const char* axis : {"x", "y"})
                if (!has(*points, (std::to_string(i) + axis).c_str()))
                    dc.Problem(kMap, "[Points] has no " + std::to_string(i) + axis);
    } else {
        dc.Problem(kMap, "no section [Points]");
    }
    // The map reads House1.. up to the first without a type: every mission's house, in one run.
    std::set<int> missions;
    int houses = 0;
    // The count grows only while the run is unbroken. If House5 is absent or has no type, houses
    // stays at 4, later houses are not looked at, and the total below reports the short run.
    while (const sIniSection* s = ini->Section(numbered("House", houses + 1))) {
        if (!has(*s, "type"))
            break;
        ++houses;
        const int level = intOf(*s, "level"), mission = intOf(*s, "mission");
        // The range test has to come first, since level * 3 + mission is a unique key only for
        // missions 1..3: 1-3 gives 6 and 2-1 gives 7, but a mission 4 of level 1 would also give
        // 7.
        if (level < 1 || level > 9 || mission < 1 || mission > 3)
            dc.Problem(kMap, "[" + s->mName + "] has no level 1..9 and mission 1..3");
        else if (!missions.insert(level * 3 + mission).second)
            dc.Problem(kMap, "[" + s->mName + "] is a second house of mission " + std::to_string(level) + "-" +
                                 std::to_string(mission));
        if (!has(*s, "ignore"))
            dc.Problem(kMap, "[" + s->mName + "] has no ignore sprite (houses are drawn in state 0)");
    }
    // 27 is 9 levels of 3 missions. Together with the range and duplicate tests, a full run means
    // that each mission has exactly one house.
    if (houses != 27)
        dc.Problem(kMap, "House1..House" + std::to_string(houses) + " in a run: 27 are needed, one per mission");
    // The code draws by parts of names: no other section may carry one.
    std::set<std::string> known;
    // These are the names allowed to carry one of the parts searched for below. The ranges repeat
    // those checked above, so a change to the number of houses, regions or titles must be made in
    // both places.
    for (const std::vector<std::string>& list : {range("House", 1, 27), range("Region", 2, 10), range("Title", 1, 9)})
        known.insert(list.begin(), list.end());
    known.insert("Play");
    for (const sIniSection& s : ini->mSections) {
        // The part is searched in lower case but the name is matched against the known ones as
        // written, so [HOUSE1] is reported although [House1] is allowed. House28 is reported too,
        // being outside the known range.
        const std::string lower = lowerAscii(s.mName);
        for (const char* part : {"region", "house", "title", "play"})
            if (lower.find(part) != std::string::npos && !known.count(s.mName))
                dc.Problem(kMap, "[" + s.mName + "] holds \"" + part + "\": the map would draw or play it as one");
    }
}

DATA_RULE("campaign: quarter loading, game menu and the comics places") {
    std::vector<std::string> loading = {"Main", "BarFull", "Bar", "Logo", "PressAnyKey", "Loading"};
    for (const std::string& q : range("Quarter", 1, 9))
        loading.push_back(q);
    needSections(dc, kLoading, loading, true);
    needSections(dc, kGameMenu, {"Main", "Title", "Resume", "Options", "Scores", "Help", "Restart", "Abort", "Exit"},
                 true);
    if (const sIniFile* game = dc.Ini("game.ini")) {
        const sIniSection* s = game->Section("comics");
        for (int i = 1; i <= 4; ++i)
            for (const char* part : {"Level", "Mission"}) {
                // Builds eight keys, Comics1Level and Comics1Mission up to Comics4Mission. Without
                // a [comics] section all eight are reported.
                const std::string key = "Comics" + std::to_string(i) + part;
                if (!s || !has(*s, key.c_str()))
                    dc.Problem("game.ini", "[comics] has no " + key);
            }
    }
    const std::string anims = dc.Read("data/animations.csv");
    // The table is searched as raw text. The newline before the id and the semicolon after it pin
    // the match to a whole first cell, so a row GlobalMap_BigPoint10 would not pass for
    // GlobalMap_BigPoint1.
    for (const char* id : {"GlobalMap_BigPoint1", "GlobalMap_BigPoint2", "GlobalMap_BigPointPassed",
                           "GlobalMap_BigPointCurrent", "GlobalMap_BigPointGlow", "GlobalMap_SmallPoint1",
                           "GlobalMap_SmallPoint2", "GlobalMap_SmallPointPassed", "GlobalMap_SmallPointCurrent",
                           "GlobalMap_SmallPointGlow"})
        if (anims.find(std::string("\n") + id + ";") == std::string::npos)
            dc.Problem("data/animations.csv", std::string("no animation ") + id);
}

DATA_RULE("campaign: every comics page has its pictures and captions") {
    needSections(dc, kComics, {"Main", "PlayerNext"}, false);
    const sIniFile* ini = dc.Ini(kComics);
    if (!ini)
        return;
    for (int page = 1; page <= 6; ++page) {
        const sIniSection* s = ini->Section(std::to_string(page));
        const std::string where = "page " + std::to_string(page);
        if (!s) {
            dc.Problem(kComics, "no " + where);
            continue;
        }
        int pictures = 0;
        // Pictures are read up to the first gap: with spr1, spr2 and spr4 set, two are counted and
        // spr4 is not looked at.
        for (int i = 1; i <= 9; ++i) {
            const std::string key = "spr" + std::to_string(i);
            if (!has(*s, key.c_str()))
                break;
            // Counted before the file is looked for, so a page whose picture file is missing gets
            // that problem and not "has no picture" as well.
            ++pictures;
            if (!dc.ExistsExact(*s->Get(key)))
                dc.Problem(kComics, where + ": picture missing: " + *s->Get(key));
        }
        if (pictures == 0)
            dc.Problem(kComics, where + " has no picture");
        const int texts = intOf(*s, "TextsCount");
        for (int i = 1; i <= texts; ++i) {
            // Captions are separate sections named by page and number: TextsCount 3 on page 2 asks
            // for Text2_1, Text2_2 and Text2_3, each with a non-empty name.
            const std::string name = "Text" + std::to_string(page) + "_" + std::to_string(i);
            const sIniSection* t = ini->Section(name);
            if (!t || !has(*t, "name"))
                dc.Problem(kComics, where + ": no caption [" + name + "]");
        }
    }
}

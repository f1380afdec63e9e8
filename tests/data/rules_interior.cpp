// Furniture and interiors: the furniture files agree with the furniture table, every interior and
// zones file the building tables name holds grids of its width and pieces and regions that exist,
// each floor leaves room in its draw list for movable pieces, and the shop's previews with the
// largest pop-up interior fit in the pool of fixed pieces.

#include "data_check.h"
#include "data_tables.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr const char* kFurnitureTable = "data/furniture.csv";
constexpr const char* kGroupsFile = "data/popup/furniture/groups.ini";
constexpr const char* kTypesFile = "data/popup/furniture/furniture.ini";
constexpr const char* kAnimationsFile = "data/animations.csv";
// The limit itself is already too long: names may have 51 characters at most.
constexpr size_t kSectionMax = 52;
constexpr int kDrawListPlaces = 99;
// Leaves 99 - 40 = 59 places of a floor's draw list for fixed pieces.
constexpr int kMovableRoom = 40;
constexpr int kPoolPieces = 200;
constexpr int kShopPreviews = 8;
// One loop index picks from this array and the next, so both must keep the same order and length.
// Names in this layer are required, those in the second are optional.
const char* const kLayer0[] = {"leftUp", "rightUp", "leftDown", "rightDown"};
const char* const kLayer1[] = {"leftUp2", "rightUp2", "leftDown2", "rightDown2"};
const char* const kServiceSections[] = {"Newspaper", "Groceries", "Pizza", "Cleaning", "Laundry",
                                        "Gardening", "Internet", "Phone", "Alarm"};

// The rows of a ';' table as maps from column title to cell.
std::vector<std::map<std::string, std::string>> tableRows(cDataCheck& dc, const std::string& file) {
    std::stringstream in(dc.Read(file));
    std::string line;
    std::vector<std::string> titles;
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        // The carriage return goes first, so a line holding nothing else counts as blank and the
        // last cell does not end in one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = tableCells(line);
        // The first line that is not blank gives the titles, and every later one becomes a row.
        if (titles.empty()) {
            titles = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        // A short row gets no entry for its missing columns, and cells beyond the titles are
        // dropped. With titles A;B;C the row "1;2" has A and B but no C, so callers must test
        // count before at, which throws on a missing title.
        for (size_t c = 0; c < cells.size() && c < titles.size(); ++c) row[titles[c]] = cells[c];
        rows.push_back(row);
    }
    return rows;
}

std::set<std::string> animationIds(cDataCheck& dc) {
    std::set<std::string> ids;
    for (const auto& row : tableRows(dc, kAnimationsFile))
        if (row.count("ID")) ids.insert(row.at("ID"));
    return ids;
}

// Null reads as 0. Sizes and heights, which must be above 0, thus fail when missing, while a
// missing orientation passes as 0.
int intOf(const std::string* v) { return v ? std::atoi(v->c_str()) : 0; }

// The values of "<prefix>1", "<prefix>2", ... up to the first empty one.
std::vector<std::string> numbered(const sIniSection* s, const std::string& prefix) {
    std::vector<std::string> out;
    // A null section gives an empty list, so callers need not test for it. The first gap ends the
    // list: with static1, static2 and static4 only two values are returned. Numbers above 100 are
    // not read.
    for (int i = 1; s && i <= 100; ++i) {
        const std::string* v = s->Get(prefix + std::to_string(i));
        if (!v || v->empty()) break;
        out.push_back(*v);
    }
    return out;
}

struct sFloorFile {
    std::string mFile;
    int mType = 0;
    // Counted from 0: 0 is the first floor, 1 the second.
    int mFloor = 0;
};

// Every interior floor the building table names, with its building type.
std::vector<sFloorFile> interiorFloors(cDataCheck& dc) {
    std::vector<sFloorFile> out;
    int type = 0;
    for (const auto& row : tableRows(dc, "data/buildingsCommon.csv")) {
        // Counts every row, also those without an interior, so that the type stays the row's
        // position from 1.
        ++type;
        const int floors = row.count("INTERIOR_FLOOR") ? std::atoi(row.at("INTERIOR_FLOOR").c_str()) : 0;
        const char* keys[] = {"FIRST_FLOOR_INTERIOR_INI", "SECOND_FLOOR_INTERIOR_INI"};
        // INTERIOR_FLOOR decides how many of the two columns are read. With 1, a file in the
        // second column is ignored; a number above 2 still reads two.
        for (int f = 0; f < floors && f < 2; ++f)
            if (row.count(keys[f]) && !row.at(keys[f]).empty()) out.push_back({row.at(keys[f]), type, f});
    }
    return out;
}

bool isHouse(int type) { return type >= 1 && type <= 8; }

// The service sections of a floor that its building type loads (houses only).
std::vector<std::string> serviceSections(const sIniFile* ini, int type) {
    std::vector<std::string> out;
    // Other buildings get an empty list even if their file has such sections, so those add neither
    // checks nor pieces. The ini must not be null.
    if (!isHouse(type)) return out;
    for (const char* s : kServiceSections)
        if (ini->Section(s)) out.push_back(s);
    return out;
}

}  // namespace

DATA_RULE("furniture: groups and types agree with the table") {
    const sIniFile* groups = dc.Ini(kGroupsFile);
    const sIniFile* types = dc.Ini(kTypesFile);
    if (!groups || !types) return;  // the required files rule names them
    const std::set<std::string> anims = animationIds(dc);
    for (const auto& row : tableRows(dc, kFurnitureTable)) {
        if (!row.count("INI_SECTION")) continue;
        const std::string& name = row.at("INI_SECTION");
        if (name.size() >= kSectionMax) dc.Problem(kFurnitureTable, "section name of 52 characters or more: " + name);
        const sIniSection* g = groups->Section(name);
        if (!g) {
            dc.Problem(kGroupsFile, "no section for " + name);
            continue;
        }
        // Both ends are tested because the value comes from atoi and may be negative.
        if (intOf(g->Get("orientation")) < 0 || intOf(g->Get("orientation")) >= 4)
            dc.Problem(kGroupsFile, "[" + name + "] orientation outside 0..3");
        const std::string* type = g->Get("type");
        // A missing type key and a type without a section end in the same problem. Going on to the
        // next row there also protects the uses of *type below.
        const sIniSection* t = type ? types->Section(*type) : nullptr;
        if (!t) {
            dc.Problem(kGroupsFile, "[" + name + "] names no type section");
            continue;
        }
        if (intOf(t->Get("height")) <= 0) dc.Problem(kTypesFile, "[" + *type + "] height not above 0");
        for (int o = 0; o < 4; ++o) {
            const std::string* a = t->Get(kLayer0[o]);
            // This layer must name a known animation for all four directions; the second one below
            // may be absent or empty, but a name given there must exist.
            if (!a || a->empty() || !anims.count(*a))
                dc.Problem(kTypesFile, "[" + *type + "] " + kLayer0[o] + " names no animation");
            const std::string* b = t->Get(kLayer1[o]);
            if (b && !b->empty() && !anims.count(*b))
                dc.Problem(kTypesFile, "[" + *type + "] " + kLayer1[o] + " names no animation");
        }
    }
}

DATA_RULE("interiors: grids, pieces and regions") {
    for (const sFloorFile& fl : interiorFloors(dc)) {
        if (!dc.ExistsExact(fl.mFile)) {
            dc.Problem(fl.mFile, "missing interior file");
            continue;
        }
        const sIniFile* ini = dc.Ini(fl.mFile);
        if (!ini) continue;
        const int xs = intOf(ini->Get("Map", "xs")), ys = intOf(ini->Get("Map", "ys"));
        if (xs <= 0 || ys <= 0) dc.Problem(fl.mFile, "[Map] without a size");
        // Rows are keyed "1" to ys, and each must be exactly xs characters long: with xs 12, a row
        // of 11 or 13 is reported. If ys is 0 the loop does not run and only the size problem
        // remains.
        for (int r = 1; r <= ys; ++r) {
            const std::string* row = ini->Get("Map", std::to_string(r));
            if (!row || int(row->size()) != xs) dc.Problem(fl.mFile, "[Map] row " + std::to_string(r) + " is not xs characters");
        }
        // Default is checked on every floor; the service sections join it only on the floors of
        // houses.
        std::vector<std::string> layouts = {"Default"};
        for (const std::string& s : serviceSections(ini, fl.mType)) layouts.push_back(s);
        for (const std::string& layout : layouts) {
            const sIniSection* s = ini->Section(layout);
            std::vector<std::string> pieces = numbered(s, "static");
            for (const std::string& p : numbered(s, "fon")) pieces.push_back(p);
            for (const std::string& p : pieces) {
                // The value of a static or fon key is itself the name of a section, whose "ignore"
                // key holds the sprite's path.
                const std::string* sprite = ini->Get(p, "ignore");
                if (!ini->Section(p)) dc.Problem(fl.mFile, "[" + layout + "] names no section " + p);
                else if (!sprite || !dc.ExistsExact(*sprite)) dc.Problem(fl.mFile, "[" + p + "] sprite missing");
            }
            // Each region needs eight keys, 0x and 0y up to 3x and 3y, and every missing one is
            // reported by itself.
            for (const std::string& region : numbered(s, "region"))
                for (int c = 0; c < 4; ++c)
                    for (const char* axis : {"x", "y"})
                        if (!ini->Get(region, std::to_string(c) + axis))
                            dc.Problem(fl.mFile, "region " + region + " lacks corner " + std::to_string(c) + axis);
        }
    }
    // The zones files of both modes, at their floor's width.
    for (const char* mode : {"arcade", "casual"}) {
        int type = 0;
        for (const auto& row : tableRows(dc, std::string("data/buildings_") + mode + ".csv")) {
            // Counted before any cell is looked at. The number is matched with the type from
            // data/buildingsCommon.csv, so the mode tables must list the buildings in that same
            // order.
            ++type;
            const char* keys[] = {"ZONES_FIRST_FLOOR", "ZONES_SECOND_FLOOR"};
            for (int f = 0; f < 2; ++f) {
                if (!row.count(keys[f]) || row.at(keys[f]).empty()) continue;
                const std::string& file = row.at(keys[f]);
                if (!dc.ExistsExact(file)) {
                    dc.Problem(file, "missing zones file");
                    continue;
                }
                // Stays 0 if the building table names no interior for this type and floor; then
                // every zones row that is not empty is reported.
                int xs = 0;
                for (const sFloorFile& fl : interiorFloors(dc))
                    if (fl.mType == type && fl.mFloor == f)
                        if (const sIniFile* ini = dc.Ini(fl.mFile)) xs = intOf(ini->Get("Map", "xs"));
                const sIniFile* zones = dc.Ini(file);
                if (!zones) continue;
                // Every key of every section is taken as a grid row, so a zones file can hold no
                // other settings.
                for (const sIniSection& s : zones->mSections)
                    for (const sIniKey& k : s.mKeys)
                        if (int(k.mValue.size()) != xs)
                            dc.Problem(file, "[" + s.mName + "] row " + k.mKey + " is not the floor's width");
            }
        }
    }
}

DATA_RULE("interiors: room for movable pieces and the pool") {
    // Keyed by building type and summed over its floors, since several floor files can belong to
    // one type.
    std::map<int, int> previewPieces, popupPieces;
    for (const sFloorFile& fl : interiorFloors(dc)) {
        const sIniFile* ini = dc.Ini(fl.mFile);
        if (!ini) continue;
        const sIniSection* def = ini->Section("Default");
        // Only static pieces count against a floor's draw list. The fon pieces are added for the
        // pool totals alone.
        int statics = int(numbered(def, "static").size());
        const int defaults = statics + int(numbered(def, "fon").size());
        int all = defaults;
        // All service sections are added together, as if every service of the house were present
        // at once.
        for (const std::string& s : serviceSections(ini, fl.mType)) {
            const int n = int(numbered(ini->Section(s), "static").size());
            statics += n;
            all += n + int(numbered(ini->Section(s), "fon").size());
        }
        // The limit is per floor: 59 fixed pieces pass, 60 are reported.
        if (statics > kDrawListPlaces - kMovableRoom)
            dc.Problem(fl.mFile, "fixed pieces leave fewer than 40 of the 99 places for movable ones");
        // A preview counts the Default pieces only, the pop-up also those of the services.
        previewPieces[fl.mType] += defaults;
        popupPieces[fl.mType] += all;
    }
    int previews = 0, largest = 0;
    // Types 1 to 8 are all taken to be on show together. A type without an interior adds 0, as the
    // map creates its entry on first use.
    for (int type = 1; type <= kShopPreviews; ++type) previews += previewPieces[type];
    for (const auto& [type, n] : popupPieces) largest = std::max(largest, n);
    // The largest interior may belong to any type, not just a house. Eight previews of 15 pieces
    // make 120, which leaves 80 for it; with 81 the sum is 201 and is reported.
    if (previews + largest > kPoolPieces)
        dc.Problem("data/interior", "the shop's previews and the largest interior need more than the pool's 200 pieces");
}

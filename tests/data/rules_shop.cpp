// The shop's window: the sections and keys its code reads, the carousel's places from left to
// right with the side buttons over the side houses, a carousel picture for every house type, and
// two house types or more in every mission for the carousel's ring.

#include "data_check.h"
#include "data_media.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rules check the shop window's INI file and the tables that feed its carousel. The first
// reports absent sections and keys; the second works on the numbers in the same file, where it
// takes an absent coordinate as 0 and skips a button without a picture. The last two find their
// columns by title, whatever its case, and go through the rows themselves. The helpers has and
// number accept a null section, so a lookup can be passed straight to them.
constexpr const char* kShopFile = "data/popup/shop.ini";

// The items the shop makes, and whether they are buttons with a sprite per state.
struct sShopItem {
    const char* mSection;
    bool mButton;
};
const sShopItem kItems[] = {
    {"Pad", false},           {"Exit", true},           {"BuildingName", false},  {"BuildingCost", false},
    {"Money", false},         {"BuildingArrowL", true}, {"BuildingArrowR", true}, {"LeftBldButton", true},
    {"RightBldButton", true},
};
const char* const kStates[] = {"ignore", "normal", "active", "press"};
const char* const kFrameKeys[] = {"leftUp", "rightUp", "leftDown", "rightDown", "up", "down", "left", "right"};
const char* const kPlaces[] = {"BuildingLeft", "BuildingCenter", "BuildingRight"};

// The order of the tests matters: each one guards the pointer that the next one uses.
bool has(const sIniSection* s, const char* key) { return s && s->Get(key) && !s->Get(key)->empty(); }

// An absent value and text that atoi cannot read both give 0, so a caller cannot tell them from a
// real 0.
int number(const sIniSection* s, const char* key) { return has(s, key) ? std::atoi(s->Get(key)->c_str()) : 0; }

}  // namespace

DATA_RULE("shop: the window's file holds every section and key its code reads") {
    const sIniFile* ini = dc.Ini(kShopFile);
    // Without the file one line stands for everything in it, instead of one for each section.
    if (!ini) return dc.Problem(kShopFile, "missing file");
    for (const char* name : {"Main", "BuildingFrame", "SelectFrame", "BuildingLeft", "BuildingCenter", "BuildingRight"})
        if (!ini->Section(name)) dc.Problem(kShopFile, std::string("no section [") + name + "]");
    for (const sShopItem& item : kItems) {
        const sIniSection* s = ini->Section(item.mSection);
        if (!s) {
            dc.Problem(kShopFile, std::string("no section [") + item.mSection + "]");
            continue;
        }
        if (!has(s, "type")) dc.Problem(kShopFile, std::string("[") + item.mSection + "] has no type");
        // Items that are not buttons need only their type; the loop runs for them too but reports
        // nothing.
        for (const char* state : kStates)
            if (item.mButton && !has(s, state))
                dc.Problem(kShopFile, std::string("[") + item.mSection + "] has no " + state + " sprite");
    }
    // A missing BuildingFrame has been reported above, yet each of its eight keys gives a line
    // here as well, because has is false for a null section.
    for (const char* key : kFrameKeys)
        if (!has(ini->Section("BuildingFrame"), key)) dc.Problem(kShopFile, std::string("[BuildingFrame] has no ") + key);
    for (const char* key : {"normal", "add"})
        if (!has(ini->Section("SelectFrame"), key)) dc.Problem(kShopFile, std::string("[SelectFrame] has no ") + key);
    for (const char* place : kPlaces)
        for (const char* key : {"x", "y"})
            if (!has(ini->Section(place), key)) dc.Problem(kShopFile, std::string("[") + place + "] has no " + key);
}

DATA_RULE("shop: the carousel's places run left to right, a side button over each side house") {
    const sIniFile* ini = dc.Ini(kShopFile);
    if (!ini) return;
    int x[3] = {};
    for (int i = 0; i < 3; ++i) {
        const sIniSection* s = ini->Section(kPlaces[i]);
        // A place that is absent reads as 0, 0, which counts as on the screen; the bounds
        // themselves, 1024 and 768, count as on it too.
        x[i] = number(s, "x");
        const int y = number(s, "y");
        if (x[i] < 0 || x[i] > 1024 || y < 0 || y > 768)
            dc.Problem(kShopFile, std::string("[") + kPlaces[i] + "] lies off the screen");
    }
    // Strict on both sides, so two places with the same x fail: 200, 512, 512 is refused.
    if (!(x[0] < x[1] && x[1] < x[2])) dc.Problem(kShopFile, "the carousel's places are not left, centre, right");
    // Every house is drawn at the left place's y.
    const int y = number(ini->Section(kPlaces[0]), "y");
    // Pairs each side button with the x of the house it lies over; the centre house has no such
    // button.
    const struct {
        const char* mButton;
        int mX;
    } sides[] = {{"LeftBldButton", x[0]}, {"RightBldButton", x[2]}};
    for (const auto& side : sides) {
        const sIniSection* s = ini->Section(side.mButton);
        const std::string* sprite = s ? s->Get("normal") : nullptr;
        // A button without this sprite is reported by the first rule, so it is only skipped here.
        if (!sprite) continue;
        const sTgaInfo image = tgaInfo(dc.Read(*sprite));
        const int bx = number(s, "x"), by = number(s, "y");
        if (image.mWidth <= 0) continue;
        // The house's point has to lie inside the button's picture and not on its edge: a button
        // at x = 100 with a picture 120 wide covers 101..219. The size comes from the image, as
        // the INI is asked only for the position.
        if (!(bx < side.mX && side.mX < bx + image.mWidth && by < y && y < by + image.mHeight))
            dc.Problem(kShopFile, std::string("[") + side.mButton + "] does not cover its side house");
    }
}

DATA_RULE("shop: every house type names its carousel pictures") {
    const std::string table = "data/buildingsCommon.csv";
    std::stringstream in(dc.Read(table));
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> titles = tableCells(line);
    // The number of titles stands for "not found", since no real column index can equal it.
    size_t shop = titles.size(), zoom = titles.size();
    for (size_t i = 0; i < titles.size(); ++i) {
        if (lowerAscii(titles[i]) == "anim_shop") shop = i;
        if (lowerAscii(titles[i]) == "anim_shop_scale") zoom = i;
    }
    if (shop == titles.size() || zoom == titles.size()) return dc.Problem(table, "no ANIM_SHOP or ANIM_SHOP_SCALE column");
    // The houses are the first eight rows.
    for (int type = 1; type <= 8 && std::getline(in, line); ++type) {
        // Every line read here uses up a type number, even a blank one, so the eight house rows
        // have to follow the title row directly. Cutting the carriage return lets an empty last
        // cell count as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = tableCells(line);
        // The size test comes first, so a short row is reported as lacking the picture and is not
        // read past its end.
        for (size_t column : {shop, zoom})
            if (column >= cells.size() || cells[column].empty())
                dc.Problem(table, "house type " + std::to_string(type) + " has no " + titles[column]);
    }
}

// The carousel is a ring of at least two houses: every mission offers two house types or more.
DATA_RULE("shop: every mission offers at least two house types") {
    for (const std::string table : {"data/mapBalance_arcade.csv", "data/mapBalance_casual.csv"}) {
        std::stringstream in(dc.Read(table));
        std::string line;
        if (!std::getline(in, line)) continue;
        const std::vector<std::string> titles = tableCells(line);
        std::vector<size_t> houses;
        for (size_t i = 0; i < titles.size(); ++i)
            if (startsWith(lowerAscii(titles[i]), "avail_house")) houses.push_back(i);
        // The count of offered types means nothing unless all the house columns were found, so the
        // table's rows are left alone after this problem.
        if (houses.size() != 8) {
            dc.Problem(table, "not eight AVAIL_HOUSE columns");
            continue;
        }
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == ';') continue;
            const std::vector<std::string> cells = tableCells(line);
            int offered = 0;
            // The whole condition decides between 1 and 0, as ?: binds more loosely than && and >.
            // A column missing from a short row counts as not offered: 1, 0, 0, 2 and nothing more
            // gives 2, which is just enough.
            for (size_t column : houses)
                offered += column < cells.size() && std::atoi(cells[column].c_str()) > 0 ? 1 : 0;
            if (offered < 2) dc.Problem(table, "mission " + cells[0] + " offers fewer than two house types");
        }
    }
}

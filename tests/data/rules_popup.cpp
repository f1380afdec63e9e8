// The pop-up's and the shop's widgets and the two labels over the map: the sections their code
// reads, a button section for every item that gives hearts, the gift label's numbers of hearts,
// the pad that spaces the service buttons, and the animations the widgets take by name.

#include "data_check.h"
#include "data_media.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rules compare the data files with fixed lists of the sections, keys and animations that the
// widgets use, and join CSV tables with ini sections by item name. The last rule is a calculation:
// for each mode it loads the balance tables, gathers a level's starting stock by group, adds up
// the rent each group can give a house and compares the sum with a share of the building's figure.
// Each rule reads its files anew through cDataCheck and reports through Problem, so the rules do
// not depend on the order in which they run.
struct sWidgetFile {
    const char* mFile;
    std::vector<const char*> mSections;
};

// Both popup.ini and shopServices.ini are checked against this list, so a name added here becomes
// required in both.
const char* const kPanelSections[] = {"ServicePanel",       "ArrowLeft",          "ArrowRight",
                                      "ServiceButtonsRegion", "ServiceButtonPad", "ServiceCostPad",
                                      "ServiceFocusPad",    "ServiceDisabledPad", "ServiceDisabledShop",
                                      "ServiceButtonCostShift", "ServiceButtonHeartsShift"};

// A file may have several entries, as popup.ini does for the common panel and for its own widgets;
// each entry is checked by itself.
const std::vector<sWidgetFile> kFiles = {
    {"data/popup/popup.ini", {std::begin(kPanelSections), std::end(kPanelSections)}},
    {"data/popup/popup.ini", {"Main", "Pad", "PlayerMoney", "Exit"}},
    {"data/popup/shopServices.ini", {std::begin(kPanelSections), std::end(kPanelSections)}},
    {"data/popup/heartsBar.ini", {"Main", "Pad", "Rent", "RentCost", "Bar", "GlowPos"}},
    {"data/popup/buyPanel.ini", {"Main", "Pad", "BuyArrowLeft", "BuyArrowRight", "Buy", "Cost", "CostNum", "Amount", "Text"}},
    {"data/interface/serviceUpgradeInfo.ini", {"main", "Money", "MoneyNum"}},
    {"data/interface/giftInfo.ini", {"main", "Frame", "BuildingStr"}},
};

// Keys read one by one, by section.
struct sKeys {
    const char* mFile;
    const char* mSection;
    std::vector<const char*> mKeys;
};

// Each section named here also stands in kFiles. Keep it so: the key check passes silently over an
// absent section and leaves the report to the section check.
const std::vector<sKeys> kKeys = {
    {"data/popup/popup.ini", "ServiceButtonsRegion", {"x", "y", "xs", "ys"}},
    {"data/popup/shopServices.ini", "ServiceButtonsRegion", {"x", "y", "xs", "ys"}},
    {"data/popup/popup.ini", "ServiceCostPad", {"ignore", "disable"}},
    {"data/popup/popup.ini", "Main", {"x", "y", "xs", "ys"}},
    {"data/popup/popup.ini", "Pad", {"ignore"}},
    {"data/popup/popup.ini", "PlayerMoney", {"font"}},
    {"data/popup/popup.ini", "Exit", {"name", "ignore", "normal", "active", "press"}},
    {"data/popup/shopServices.ini", "ServiceCostPad", {"ignore", "disable"}},
    {"data/popup/popup.ini", "ServiceDisabledShop", {"ignore", "ignoreAdd"}},
    {"data/popup/shopServices.ini", "ServiceDisabledShop", {"ignore", "ignoreAdd"}},
    {"data/popup/heartsBar.ini", "Bar", {"ignore", "x", "y"}},
    {"data/popup/buyPanel.ini", "BuyArrowLeft", {"boundXs"}},
    {"data/popup/buyPanel.ini", "BuyArrowRight", {"boundXs"}},
    {"data/interface/giftInfo.ini", "main", {"barX", "barY", "barSize"}},
    {"data/interface/giftInfo.ini", "Frame", {"Arrow"}},
};

// These must equal the first cell of a row in the animation table, letter case included.
const char* const kAnimations[] = {
    "Interface_Heart",       "Interface_HeartFocus",  "Interface_HeartInactive", "Interface_HeartFocusInactive",
    "Interface_HeartBreak",  "Interface_ButtonGlow1", "Interface_RentBlik",      "BuildingSelector_Pad",
    "BuildingSelector_PadScale", "FurnitureSquare_Valid", "FurnitureSquare_Invalid",
};

const char* const kButtonStates[] = {"ignore", "normal", "active", "press"};

// The spacing of the buttons is the pad's width less 25.
constexpr int kPadOverlap = 25;

// The first line is dropped as the header whatever it holds, then blank lines and lines starting
// with ';' are skipped. Rows keep their file order and may differ in length, so callers test the
// size before they use a cell.
std::vector<std::vector<std::string>> rows(cDataCheck& dc, const std::string& file) {
    std::vector<std::vector<std::string>> out;
    std::stringstream in(dc.Read(file));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != ';') out.push_back(tableCells(line));
    }
    return out;
}

// The names of the table's rows (first cell) whose hearts are above 0 for some house, in either mode.
std::set<std::string> itemsWithHearts(cDataCheck& dc) {
    // The set joins both modes, so hearts for a single house in one mode are enough. Cell 0 is the
    // name and the numbers start at cell 1; a blank or a word counts as 0 through atoi.
    std::set<std::string> items;
    for (const char* file : {"data/hearts_arcade.csv", "data/hearts_casual.csv"})
        for (const std::vector<std::string>& r : rows(dc, file))
            for (size_t i = 1; i < r.size(); ++i)
                if (std::atoi(r[i].c_str()) > 0) items.insert(r[0]);
    return items;
}

// The last parameter serves only the message. An absent section ends the check with one problem,
// while an existing one gets a problem for each sprite key that is absent or empty.
void checkButton(cDataCheck& dc, const sIniFile& ini, const std::string& section, const std::string& what) {
    const sIniSection* s = ini.Section(section);
    if (!s) return dc.Problem("data/interface/services.ini", "no button section [" + section + "] for " + what);
    for (const char* key : kButtonStates)
        if (!s->Get(key) || s->Get(key)->empty())
            dc.Problem("data/interface/services.ini", "[" + section + "] has no " + key + " sprite");
}

}  // namespace

DATA_RULE("popup: widget files hold the sections and keys their code reads") {
    for (const sWidgetFile& f : kFiles) {
        const sIniFile* ini = dc.Ini(f.mFile);
        if (!ini) {
            dc.Problem(f.mFile, "missing file");
            continue;
        }
        for (const char* name : f.mSections)
            if (!ini->Section(name)) dc.Problem(f.mFile, std::string("no section [") + name + "]");
    }
    for (const sKeys& k : kKeys) {
        const sIniFile* ini = dc.Ini(k.mFile);
        const sIniSection* s = ini ? ini->Section(k.mSection) : nullptr;
        if (!s) continue;
        for (const char* key : k.mKeys)
            if (!s->Get(key) || s->Get(key)->empty())
                dc.Problem(k.mFile, std::string("[") + k.mSection + "] has no " + key);
    }
}

DATA_RULE("popup: a button for every service and furniture piece that gives hearts") {
    const sIniFile* ini = dc.Ini("data/interface/services.ini");
    if (!ini) return dc.Problem("data/interface/services.ini", "missing file");
    // Services are filtered by this set, so one without hearts needs no button. The furniture loop
    // below does not use the filter and checks each row that has a second cell.
    const std::set<std::string> hearts = itemsWithHearts(dc);
    for (const std::vector<std::string>& r : rows(dc, "data/services.csv"))
        if (r.size() > 1 && hearts.count(r[0]))
            checkButton(dc, *ini, r[0] == "TV" ? "TV" : r[1], "service " + r[0]);
    for (const std::vector<std::string>& r : rows(dc, "data/furniture.csv"))
        if (r.size() > 1) checkButton(dc, *ini, r[1], "furniture " + r[0]);
}

DATA_RULE("popup: the gift label shows at least one heart at every level") {
    const sIniFile* balance = dc.Ini("data/balance.ini");
    if (!balance) return;
    for (int level = 0; level < 4; ++level) {
        const std::string key = "heartsMax" + std::to_string(level);
        const std::string* v = balance->Get("gift", key);
        // A value that is not a number reads as 0 and is reported like a real 0.
        if (!v || std::atoi(v->c_str()) < 1) dc.Problem("data/balance.ini", "[gift] " + key + " below 1");
    }
    for (const char* colour : {"heartsBarEmpty", "heartsBarFull", "heartsBarTreshold"})
        if (!balance->Section(colour)) dc.Problem("data/balance.ini", std::string("no section [") + colour + "]");
}

DATA_RULE("popup: the service pad is wider than the buttons' overlap") {
    for (const char* file : {"data/popup/popup.ini", "data/popup/shopServices.ini"}) {
        const sIniFile* ini = dc.Ini(file);
        const std::string* pad = ini ? ini->Get("ServiceButtonPad", "ignore") : nullptr;
        if (!pad || pad->empty()) {
            // A file that cannot be read is left to the section rule, which lists both of these
            // files.
            if (ini) dc.Problem(file, "[ServiceButtonPad] has no ignore sprite");
            continue;
        }
        const sTgaInfo t = tgaInfo(dc.Read(*pad));
        // The spacing is the width less 25: a pad of 25 pixels would put all buttons on one spot,
        // and 26 is the first width that moves them apart.
        if (t.mOk && t.mWidth <= kPadOverlap)
            dc.Problem(file, "[ServiceButtonPad] sprite " + std::to_string(t.mWidth) + " pixels wide: the buttons need more than 25");
    }
}

DATA_RULE("popup: the animations the widgets take by name") {
    std::set<std::string> ids;
    for (const std::vector<std::string>& r : rows(dc, "data/animations.csv"))
        if (!r.empty()) ids.insert(r[0]);
    for (const char* name : kAnimations)
        if (!ids.count(name)) dc.Problem("data/animations.csv", std::string("no row for the pop-up's animation ") + name);
}

// ---- The stock a level starts with against the rent threshold ----

namespace {

constexpr int kHouses = 8;
// The part of a building's figure that the stock must reach: a figure of 1000 needs a rent of 700.
constexpr double kRentFill = 0.7;

// Rows are keyed by their first cell, which also stays in the row as cell 0, so house n is read
// from column n. When a key repeats, the later row replaces the earlier one.
struct sTable {
    std::vector<std::string> mHeader;
    std::map<std::string, std::vector<std::string>> mRows;

    int Column(const std::string& title) const {
        const auto at = std::find(mHeader.begin(), mHeader.end(), title);
        // Number and Cell take -1 as a missing column, so callers can pass this result on
        // unchecked.
        return at == mHeader.end() ? -1 : int(at - mHeader.begin());
    }
    // The cell as a number; 0 for a missing row or cell.
    double Number(const std::string& row, int column) const {
        const auto r = mRows.find(row);
        if (r == mRows.end() || column < 0 || size_t(column) >= r->second.size()) return 0;
        return std::atof(r->second[size_t(column)].c_str());
    }
    // The pointer leads into the table's own row, so it holds only while the table lives and that
    // row is unchanged. Null means no such row or cell, which Number cannot tell from a real 0.
    const std::string* Cell(const std::string& row, int column) const {
        const auto r = mRows.find(row);
        if (r == mRows.end() || column < 0 || size_t(column) >= r->second.size()) return nullptr;
        return &r->second[size_t(column)];
    }
};

// Unlike rows, this skips blank and ';' lines before it picks the header, so comments may stand
// above the titles.
sTable table(cDataCheck& dc, const std::string& file) {
    sTable t;
    std::stringstream in(dc.Read(file));
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        std::vector<std::string> cells = tableCells(line);
        if (first) t.mHeader = cells;
        else if (!cells.empty()) t.mRows[cells[0]] = cells;
        first = false;
    }
    return t;
}

// One item the stock holds for a house: its hearts, rent value per heart and group.
struct sStockItem {
    std::string mName;
    int mHearts;
    double mValue;
};

// checkStockReachesRent fills these by position. They all have one type, so the compiler would
// accept two swapped tables; change the order in both places together.
struct sModeTables {
    sTable mHearts, mDeltas, mFurniture, mServiceCost, mBuildings, mAmounts, mMaps;
};

// The furniture rent the items of one group give at best, each earlier piece of the group taking
// the largest delta the house may roll: the dearest pieces first.
double groupRent(std::vector<sStockItem> items, int delta) {
    // With a delta of 2 and two pieces of 5 hearts worth 10 and 6 each, dearest first gives 10*5 +
    // 6*3 = 68, the other order only 6*5 + 10*3 = 60. The max with 0 below stops a late piece from
    // taking rent away: at a delta of 3, the third piece would have 5 - 6 hearts.
    std::sort(items.begin(), items.end(), [](const sStockItem& a, const sStockItem& b) { return a.mValue > b.mValue; });
    double rent = 0;
    for (size_t k = 0; k < items.size(); ++k)
        rent += items[k].mValue * std::max(0, items[k].mHearts - int(k) * delta);
    return rent;
}

// A cell holds one number or a range: "2" gives 2 and "1|3" gives 3, the upper end. A missing cell
// gives 0, so later pieces of that group lose nothing.
int upperDelta(const sTable& deltas, const std::string& group, int house) {
    const std::string* cell = deltas.Cell(group, house);
    if (!cell) return 0;
    const size_t bar = cell->find('|');
    return std::atoi(bar == std::string::npos ? cell->c_str() : cell->c_str() + bar + 1);
}

// The furniture rent the level's stock brings to a house of the type on neutral tiles, and the
// largest single item's share of it.
std::pair<double, double> reachableRent(cDataCheck& dc, const sModeTables& t, int level, int house) {
    std::map<std::string, std::vector<sStockItem>> groups;
    double largest = 0;
    // Each unit in stock becomes a piece of its own, so copies of an item also wear each other
    // down: two units of 4 hearts, worth 10 each, give 40 + 30 at a delta of 1. The level number
    // is used directly as the column of the amounts table.
    const auto take = [&](const std::string& name, const std::string& group, double value) {
        const int amount = int(t.mAmounts.Number(name, level));
        const int hearts = int(t.mHearts.Number(name, house));
        for (int n = 0; n < amount && hearts > 0; ++n) groups[group].push_back({name, hearts, value});
        // Taken at full hearts, before any delta.
        if (amount > 0 && hearts > 0) largest = std::max(largest, value * hearts);
    };
    // Cells 4 to 7 name the provider's items and cell 1 their group. The size test in the loop
    // also protects the read of cell 1.
    for (const std::vector<std::string>& p : rows(dc, "data/providers.csv"))
        for (size_t c = 4; c < 8 && c < p.size(); ++c)
            if (!p[c].empty()) take(p[c], p[1], t.mServiceCost.Number(p[c], house));
    for (const std::vector<std::string>& f : rows(dc, "data/furniture.csv"))
        if (f.size() > 3) take(f[0], f[3], t.mFurniture.Number(f[0], house));
    double rent = 0;
    // The delta counts within a group only; pieces of different groups do not lower each other.
    for (const auto& [group, items] : groups) rent += groupRent(items, upperDelta(t.mDeltas, group, house));
    return {rent, largest};
}

void checkStockReachesRent(cDataCheck& dc, const std::string& mode) {
    sModeTables t{table(dc, "data/hearts_" + mode + ".csv"),      table(dc, "data/heartsDelta_" + mode + ".csv"),
                  table(dc, "data/furniture_" + mode + ".csv"),   table(dc, "data/serviceCost_" + mode + ".csv"),
                  table(dc, "data/buildings_" + mode + ".csv"),   table(dc, "data/servicesAmount_" + mode + ".csv"),
                  table(dc, "data/mapBalance_" + mode + ".csv")};
    const std::string maps = "data/mapBalance_" + mode + ".csv";
    for (const auto& [id, row] : t.mMaps.mRows) {
        // atoi stops at the bar, so the row "1|3" is level 1, mission 3. A row without a bar gets
        // mission 0. The stock depends on the level alone, so its missions share the same amounts.
        const int level = std::atoi(id.c_str());
        const size_t bar = id.find('|');
        const int mission = bar == std::string::npos ? 0 : std::atoi(id.c_str() + bar + 1);
        // The pop-up's lesson in the first level's third mission spends one item on showing a bad
        // zone: the rest must still reach the threshold.
        const bool lesson = level == 1 && mission == 3;
        for (int house = 1; house <= kHouses; ++house) {
            // A missing column also reads as 0, and the house then counts as not offered.
            if (t.mMaps.Number(id, t.mMaps.Column("AVAIL_HOUSE" + std::to_string(house))) <= 0) continue;
            const double need = kRentFill * t.mBuildings.Number("HOUSE" + std::to_string(house), 2);
            const auto [rent, largest] = reachableRent(dc, t, level, house);
            // Taking off the largest full share is a careful estimate: removing one piece costs at
            // most that much, since the pieces after it move up and may gain. A rent of 900 with a
            // largest share of 250 counts as 650.
            const double reached = lesson ? rent - largest : rent;
            if (reached < need)
                dc.Problem(maps, "level " + id + ": the start stock brings house " + std::to_string(house) + " to " +
                                     std::to_string(int(reached)) + " of the rent threshold " + std::to_string(int(need)));
        }
    }
}

}  // namespace

DATA_RULE("popup: every level's start stock can rent one house of each type it offers") {
    // The mode name completes the table file names, so "arcade" reads data/hearts_arcade.csv;
    // providers.csv and furniture.csv serve both modes.
    for (const char* mode : {"arcade", "casual"}) checkStockReachesRent(dc, mode);
}

// The play screen's bottom panel: the sections each panel file must have, a button section for
// every building type its tab shows (named by the type's BUILDING id), the sprites of buttons and
// tips, and the animations the panels and the minimap take from the registry.

#include "data_check.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The first rule checks each panel in three passes: the names in mSections must exist, the key
// lists of kSectionKeys are applied to the sections present, and the building types become button
// sections through the building table. An empty list just skips its pass.
struct sPanelFile {
    const char* mFile;
    std::vector<const char*> mSections;
    // Numbers are row positions counted from 1, not ids: type 3 is the third data row of the
    // building table, so reordering that table changes which sections are asked for.
    std::vector<int> mBuildingTypes;  // types whose BUILDING id names a button section
};

// Listing a section here demands only its presence. Its keys are checked only if kSectionKeys has
// an entry of that name, so [Region] and [Main] may hold anything. Order matters only to the order
// of the reports.
const std::vector<sPanelFile> kPanels = {
    {"data/interface/buildingsPanel.ini", {"Region", "Pad"}, {}},
    {"data/interface/instrumentsPanel.ini",
     {"Main", "Gift", "Upgrade", "EnergyUpgrade", "WaterUpgrade", "Repair", "Demolish", "ServiceUpgrade", "Tip"},
     {}},
    {"data/interface/housesPanel.ini", {"Region", "Tip"}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {"data/interface/specialBuildings.ini", {"Region", "Tip"}, {17, 18, 9, 10, 11, 12, 13, 14, 15, 16}},
    {"data/interface/main.ini",
     {"ServiceButtonCostShift", "MiniMap", "Region1", "Region2", "Menu", "LeftBottomPanel", "RightBottomPanel",
      "MapStr", "MapNum", "Zoom", "MoneyNum", "GoalButton", "HouseButton", "HouseButtonStr", "HouseArrow",
      "BuildingsButton", "BuildingButtonStr", "BuildingArrow", "ServiceButton", "ServiceButtonStr", "ServiceArrow",
      "TimeBar", "Zakladka1", "Zakladka2", "Zakladka3", "Zakladka4", "Zakladka5", "GoalLine"},
     {}},
};

// Keys a section of the panel files needs, by section name (buttons are checked apart).
const std::vector<std::pair<const char*, std::vector<const char*>>> kSectionKeys = {
    {"Pad", {"x", "y", "xs", "ys", "ignore"}},
    {"Tip", {"font", "leftArrow", "left", "center", "right", "rightArrow"}},
    {"ServiceButtonCostShift", {"x", "y"}},
    {"MiniMap", {"x", "y", "ramka", "ramkaDeltaX", "ramkaDeltaY"}},
    {"Region1", {"x", "y", "radius"}},
    {"Region2", {"x", "y", "radius"}},
    // The HUD's items: what each is drawn with in the state the HUD gives it.
    {"Menu", {"type", "x", "y", "normal", "active", "press"}},
    {"GoalButton", {"type", "x", "y", "normal", "active", "press"}},
    {"HouseButton", {"type", "x", "y", "normal", "active", "press"}},
    {"BuildingsButton", {"type", "x", "y", "normal", "active", "press"}},
    {"ServiceButton", {"type", "x", "y", "normal", "active", "press"}},
    {"LeftBottomPanel", {"type", "x", "y", "ignore"}},
    {"RightBottomPanel", {"type", "x", "y", "ignore"}},
    {"Zoom", {"type", "x", "y", "ignore"}},
    {"HouseArrow", {"type", "x", "y", "ignore"}},
    {"BuildingArrow", {"type", "x", "y", "ignore"}},
    {"ServiceArrow", {"type", "x", "y", "ignore"}},
    {"GoalLine", {"type", "x", "y", "ignore"}},
    {"MapStr", {"type", "x", "y", "font", "name"}},
    {"MapNum", {"type", "x", "y", "font"}},
    {"MoneyNum", {"type", "x", "y", "font"}},
    {"HouseButtonStr", {"type", "x", "y", "font", "name"}},
    {"BuildingButtonStr", {"type", "x", "y", "font", "name"}},
    {"ServiceButtonStr", {"type", "x", "y", "font", "name"}},
    {"TimeBar", {"type", "x", "y", "ignore", "active", "activeX", "activeY", "glow", "blik"}},
    {"Zakladka1", {"type", "x", "y", "normal", "press"}},
    {"Zakladka2", {"type", "x", "y", "normal", "press"}},
    {"Zakladka3", {"type", "x", "y", "normal", "press"}},
    {"Zakladka4", {"type", "x", "y", "normal", "press"}},
    {"Zakladka5", {"type", "x", "y", "normal", "press"}},
};

// Building buttons take their section names from the table at run time, so one key list serves
// them all, as well as the instrument buttons.
const char* const kButtonKeys[] = {"x", "y", "ignore", "normal", "active", "press"};
const char* const kInstrumentButtons[] = {"Gift",   "Upgrade",  "EnergyUpgrade", "WaterUpgrade",
                                          "Repair", "Demolish", "ServiceUpgrade"};

// Names are compared whole and by case with the first cell of each row, so a row for
// Interface_miniPointGlow does not stand in for Interface_miniPoint.
const char* const kHudAnimations[] = {
    "PanelIcon_Water",  "PanelIcon_Power",  "PanelIcon_Money",          "PanelIcon_Cars",
    "PanelIcon_Frame",  "PanelIcon_FrameGlow", "PanelIcon_FrameGlowSmall", "PanelIcon_Lock",
    "PanelIcon_Blik",   "Interface_miniHouse", "Interface_miniBuilding",  "Interface_miniPlace",
    "Interface_miniForSale", "Interface_miniPoint", "Interface_miniPointGlow", "Interface_SelectedButton1",
    "Interface_SelectedButton2", "Interface_GoalBlik",
};

// The time bar's colours, each complete.
const char* const kBarColours[] = {"gameOverBarNormal", "gameOverBarMedium", "gameOverBarAttention"};
// Periods and speeds the HUD divides by or steps with.
const std::pair<const char*, const char*> kPositiveBalance[] = {
    {"Interface", "goalBlikTime"}, {"Interface", "goalBlikPeriod"}, {"time", "barBlikSpeed"}};

// Get gives null for a key it does not find, so that test must come before the dereference. A key
// with an empty value counts as absent too.
bool has(const sIniSection& s, const char* key) { return s.Get(key) && !s.Get(key)->empty(); }

// Goes on after a missing key, so a section without x and y gives two problems in one run.
void needKeys(cDataCheck& dc, const std::string& file, const sIniSection& s, const std::vector<const char*>& keys) {
    for (const char* k : keys)
        if (!has(s, k)) dc.Problem(file, "[" + s.mName + "] has no " + k);
}

// The BUILDING id of each type, in the rows' order (type 1 first).
std::vector<std::string> buildingIds(cDataCheck& dc) {
    std::vector<std::string> ids;
    std::stringstream in(dc.Read("data/buildingsCommon.csv"));
    std::string line;
    // Drops the title line. If it stayed, it would take place 0 and every type would get the id of
    // the row before it.
    std::getline(in, line);
    // Blank lines and lines starting with ';' take no type number, so they can stand between rows
    // without shifting the types that follow.
    while (std::getline(in, line))
        if (!line.empty() && line[0] != ';') ids.push_back(tableCells(line).at(0));
    return ids;
}

// Unlike buildingIds, this keeps the title line's first cell as well. The result is only searched
// by name, so positions in it mean nothing.
std::vector<std::string> animationIds(cDataCheck& dc) {
    std::vector<std::string> ids;
    std::stringstream in(dc.Read("data/animations.csv"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) ids.push_back(tableCells(line).at(0));
    return ids;
}
}  // namespace

DATA_RULE("hud: panel files hold their sections, buttons and tips") {
    // Must outlive the loop and stay unchanged: the button list below holds c_str() pointers into
    // these strings.
    const std::vector<std::string> ids = buildingIds(dc);
    for (const sPanelFile& panel : kPanels) {
        const sIniFile* ini = dc.Ini(panel.mFile);
        if (!ini) {
            dc.Problem(panel.mFile, "missing file");
            continue;
        }
        for (const char* name : panel.mSections)
            if (!ini->Section(name)) dc.Problem(panel.mFile, std::string("no section [") + name + "]");
        // Runs over every known section name, not just the panel's own list, so a [Tip] in a file
        // that does not have to hold one is still checked. An absent section is passed over here,
        // as the loop above reports the required ones.
        for (const auto& [name, keys] : kSectionKeys)
            if (const sIniSection* s = ini->Section(name)) needKeys(dc, panel.mFile, *s, keys);
        std::vector<const char*> buttons;
        for (int type : panel.mBuildingTypes) {
            // The test for less than 1 comes first, so the cast to size_t sees only positive
            // numbers. With 18 ids, type 18 passes and reads ids[17], while 19 is reported and
            // adds no button.
            if (type < 1 || size_t(type) > ids.size()) {
                dc.Problem(panel.mFile, "building type " + std::to_string(type) + " has no row in data/buildingsCommon.csv");
                continue;
            }
            buttons.push_back(ids[size_t(type - 1)].c_str());
        }
        // The instruments panel has fixed button names instead of building types. The assign
        // replaces the list, which is empty at this point for that panel.
        if (std::string(panel.mFile) == "data/interface/instrumentsPanel.ini")
            buttons.assign(std::begin(kInstrumentButtons), std::end(kInstrumentButtons));
        for (const char* name : buttons) {
            // A missing button section gives one problem instead of one for each of its six keys,
            // and needKeys is never handed a null section.
            const sIniSection* s = ini->Section(name);
            if (!s) dc.Problem(panel.mFile, std::string("no button section [") + name + "]");
            else needKeys(dc, panel.mFile, *s, {std::begin(kButtonKeys), std::end(kButtonKeys)});
        }
    }
}

DATA_RULE("hud: the panels' and the minimap's animations") {
    const std::vector<std::string> ids = animationIds(dc);
    for (const char* name : kHudAnimations)
        if (std::find(ids.begin(), ids.end(), name) == ids.end())
            dc.Problem("data/animations.csv", std::string("no row for the HUD's animation ") + name);
}

DATA_RULE("hud: the goal tabs stand in one column at a constant step") {
    const sIniFile* ini = dc.Ini("data/interface/main.ini");
    // A missing main.ini is already reported by the panel files rule, so this one stays silent.
    if (!ini) return;
    // A missing key reads as 0. A tab without y therefore breaks the step instead of being passed
    // over.
    auto value = [&](int tab, const char* key) {
        const std::string* v = ini->Get("Zakladka" + std::to_string(tab), key);
        return v ? std::atoi(v->c_str()) : 0;
    };
    // The first two tabs set the step that the others must keep. With y at 100 and 140 the step is
    // 40, so tab 3 belongs at 180 and tab 5 at 260.
    const int step = value(2, "y") - value(1, "y");
    if (step <= 0) dc.Problem("data/interface/main.ini", "[Zakladka2] is not below [Zakladka1]");
    // Tab 2 meets the step by definition, so only its x can fail here. Each y is compared with its
    // neighbour's: if tab 4 stands at 225 instead of 220, the steps are 45 and then 35, and both
    // tab 4 and tab 5 are reported.
    for (int tab = 2; tab <= 5; ++tab) {
        if (value(tab, "y") - value(tab - 1, "y") != step || value(tab, "x") != value(1, "x"))
            dc.Problem("data/interface/main.ini", "[Zakladka" + std::to_string(tab) + "] is off the tabs' column");
    }
}

DATA_RULE("hud: the time bar's colours and timings") {
    const sIniFile* balance = dc.Ini("data/balance.ini");
    if (!balance) return;
    for (const char* section : kBarColours)
        for (const char* key : {"r", "g", "b", "alpha"}) {
            // Presence is tested before range, so a missing component gets its own message and is
            // never passed to atoi as null. Both ends of 0..255 are allowed.
            const std::string* v = balance->Get(section, key);
            if (!v || v->empty()) dc.Problem("data/balance.ini", std::string("[") + section + "] has no " + key);
            else if (std::atoi(v->c_str()) < 0 || std::atoi(v->c_str()) > 255)
                dc.Problem("data/balance.ini", std::string("[") + section + "] " + key + " outside 0..255");
        }
    // atof keeps fractions, so 0.05 passes. It gives 0 for text that is no number, so a missing,
    // zero, negative or unreadable value ends in the same message.
    for (const auto& [section, key] : kPositiveBalance) {
        const std::string* v = balance->Get(section, key);
        if (!v || std::atof(v->c_str()) <= 0)
            dc.Problem("data/balance.ini", std::string("[") + section + "] " + key + " is not above 0");
    }
}

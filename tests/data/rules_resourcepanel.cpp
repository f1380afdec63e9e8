// The power and water bars and the HUD's goal icon: the sections and keys their code reads, the
// animations it asks the registry for, and the sign the goal count puts between its numbers.

#include "data_check.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Two rules walk fixed lists of expectations and report each gap through dc.Problem. The first
// takes the records of neededSections in order, asks buttonName for a name where a record has
// none, and looks the section and its keys up in the parsed INI. The second compares the animation
// table and the translation file with names held here. A missing file or section ends only its own
// record, so one run can report several faults.
struct sNeeded {
    const char* mFile;
    const char* mSection;
    std::vector<const char*> mKeys;
};

const char* const kPanel = "data/interface/resourcePanel.ini";
const char* const kHud = "data/interface/main.ini";

// The fixed records carry their own section names; the six added by the loop have a null mSection,
// which tells the rule to take the next name from buttonName.
std::vector<sNeeded> neededSections() {
    std::vector<sNeeded> out = {
        {kPanel, "Main", {"x", "y", "xs", "ys", "font"}},
        {kPanel, "PowerBar", {"type", "x", "y", "ignore"}},
        {kPanel, "WaterBar", {"type", "x", "y", "ignore"}},
        {kPanel, "PowerGenerate", {"type", "x", "y", "xs", "0", "1", "2"}},
        {kPanel, "WaterGenerate", {"x", "y", "xs", "0", "1", "2"}},
        {kPanel, "Tip", {"font", "leftArrow", "left", "center", "right", "rightArrow"}},
        {kPanel, "BarRed", {"left", "right"}},
        {kPanel, "BarBlik", {"ignore"}},
        {kPanel, "PowerSign", {"x", "y", "ignore"}},
        {kPanel, "WaterSign", {"x", "y", "ignore"}},
        {kPanel, "BarGlow", {"left", "right"}},
        {kPanel, "Slider", {"ignore", "deltaY"}},
        {kPanel, "EnergyUpgrade", {"x", "y"}},
        {kPanel, "waterUpgrade", {"x", "y"}},
        {kHud, "GoalMoney", {"x", "y"}},
        {kHud, "GoalBuilding", {"x", "y"}},
        {kHud, "MoneyText", {"x", "y", "xs", "ys", "font"}},
        {kHud, "BuildingText", {"x", "y", "xs", "ys", "font"}},
        {kHud, "BuildingHint", {"x", "y", "xs", "ys", "font", "name"}},
        {kHud, "UpgradeHint", {"x", "y", "xs", "ys", "font", "name"}},
    };
    // The six upgrade buttons, named by buttonName in this order.
    for (int i = 0; i < 6; ++i)
        out.push_back({kPanel, nullptr, {"type", "x", "y", "ignore", "normal", "active", "press"}});
    return out;
}

// Indexes 0..2 give the power buttons and 3..5 the water buttons: index 4 gives 4 % 3 + 1 = 2, so
// WaterButton2.
std::string buttonName(size_t index) {
    return std::string(index < 3 ? "PowerButton" : "WaterButton") + std::to_string(index % 3 + 1);
}

const char* const kAnimations[] = {"Interface_GoalMoneyBig", "Interface_SliderGlow", "Interface_ResourceUpgradeBar"};

std::vector<std::string> animationIds(cDataCheck& dc) {
    std::vector<std::string> ids;
    std::stringstream in(dc.Read("data/animations.csv"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) ids.push_back(tableCells(line).at(0));
    return ids;
}

// The value of a translation line "#KEY=..." as raw bytes, empty when missing.
std::string translationBytes(cDataCheck& dc, const std::string& key) {
    // The key comes with its leading '#'. The '=' joins the comparison so that a key which only
    // begins a longer one does not match, and the first match wins.
    std::stringstream in(dc.Read("data/translation.ini"));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}
}  // namespace

DATA_RULE("resource panel: the bars' and goal icons' sections and keys") {
    // Counts only the records without a name. It advances before the file and section checks, so a
    // missing button does not shift the names of those after it.
    size_t button = 0;
    for (const sNeeded& need : neededSections()) {
        const std::string section = need.mSection ? need.mSection : buttonName(button++);
        const sIniFile* ini = dc.Ini(need.mFile);
        if (!ini) {
            dc.Problem(need.mFile, "missing file");
            continue;
        }
        const sIniSection* s = ini->Section(section);
        if (!s) {
            dc.Problem(need.mFile, "no section [" + section + "]");
            continue;
        }
        // A key that is present but empty is reported just like an absent one.
        for (const char* key : need.mKeys)
            if (!s->Get(key) || s->Get(key)->empty()) dc.Problem(need.mFile, "[" + section + "] has no " + key);
    }
}

DATA_RULE("resource panel: animations and the goal sign") {
    const std::vector<std::string> ids = animationIds(dc);
    for (const char* name : kAnimations)
        if (std::find(ids.begin(), ids.end(), name) == ids.end())
            dc.Problem("data/animations.csv", std::string("no row for ") + name);
    // The count text takes the first byte as its sign: the multiplication sign of Latin-1.
    const std::string sign = translationBytes(dc, "#INTERFACE_GOAL_X");
    // Where char is signed the byte 0xD7 reads as -41 and could not equal 0xD7 without the cast.
    // In UTF-8 the sign is the bytes C3 97, so a file saved that way fails here.
    if (sign.empty() || static_cast<unsigned char>(sign[0]) != 0xD7)
        dc.Problem("data/translation.ini", "#INTERFACE_GOAL_X does not start with the Latin-1 multiplication sign");
    for (const char* key : {"#INTERFACE_GOAL_MONEY", "#INTERFACE_GOAL_BUILD", "#INTERFACE_GOAL_UPGRADE",
                            "#TIP_BUTTON_POWER_STATION_UPGRADE", "#TIP_BUTTON_WATER_STATION_UPGRADE"})
        if (!dc.HasTranslation(key)) dc.Problem("data/translation.ini", std::string("no ") + key);
}

// The pop-up's and the shop's widgets and the two labels over the map: the sections their code
// reads, a button section for every item that gives hearts, the gift label's numbers of hearts,
// the pad that spaces the service buttons, and the animations the widgets take by name.

#include "data_check.h"
#include "data_media.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct sWidgetFile {
    const char* mFile;
    std::vector<const char*> mSections;
};

const char* const kPanelSections[] = {"ServicePanel",       "ArrowLeft",          "ArrowRight",
                                      "ServiceButtonsRegion", "ServiceButtonPad", "ServiceCostPad",
                                      "ServiceFocusPad",    "ServiceDisabledPad", "ServiceDisabledShop",
                                      "ServiceButtonCostShift", "ServiceButtonHeartsShift"};

const std::vector<sWidgetFile> kFiles = {
    {"data/popup/popup.ini", {std::begin(kPanelSections), std::end(kPanelSections)}},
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

const std::vector<sKeys> kKeys = {
    {"data/popup/popup.ini", "ServiceButtonsRegion", {"x", "y", "xs", "ys"}},
    {"data/popup/shopServices.ini", "ServiceButtonsRegion", {"x", "y", "xs", "ys"}},
    {"data/popup/popup.ini", "ServiceCostPad", {"ignore", "disable"}},
    {"data/popup/shopServices.ini", "ServiceCostPad", {"ignore", "disable"}},
    {"data/popup/popup.ini", "ServiceDisabledShop", {"ignore", "ignoreAdd"}},
    {"data/popup/shopServices.ini", "ServiceDisabledShop", {"ignore", "ignoreAdd"}},
    {"data/popup/heartsBar.ini", "Bar", {"ignore", "x", "y"}},
    {"data/popup/buyPanel.ini", "BuyArrowLeft", {"boundXs"}},
    {"data/popup/buyPanel.ini", "BuyArrowRight", {"boundXs"}},
    {"data/interface/giftInfo.ini", "main", {"barX", "barY", "barSize"}},
    {"data/interface/giftInfo.ini", "Frame", {"Arrow"}},
};

const char* const kAnimations[] = {
    "Interface_Heart",       "Interface_HeartFocus",  "Interface_HeartInactive", "Interface_HeartFocusInactive",
    "Interface_HeartBreak",  "Interface_ButtonGlow1", "Interface_RentBlik",      "BuildingSelector_Pad",
    "BuildingSelector_PadScale",
};

const char* const kButtonStates[] = {"ignore", "normal", "active", "press"};

// The spacing of the buttons is the pad's width less 25.
constexpr int kPadOverlap = 25;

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
    std::set<std::string> items;
    for (const char* file : {"data/hearts_arcade.csv", "data/hearts_casual.csv"})
        for (const std::vector<std::string>& r : rows(dc, file))
            for (size_t i = 1; i < r.size(); ++i)
                if (std::atoi(r[i].c_str()) > 0) items.insert(r[0]);
    return items;
}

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
            if (ini) dc.Problem(file, "[ServiceButtonPad] has no ignore sprite");
            continue;
        }
        const sTgaInfo t = tgaInfo(dc.Read(*pad));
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

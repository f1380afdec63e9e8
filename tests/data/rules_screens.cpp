// Screens and widgets (data/menu, data/interface, data/popup): identifiers and widget sounds within
// the engine's 15-character fields, and section lists within the menu's 1024-byte buffer.

#include "data_check.h"
#include "data_tables.h"

namespace {
// Keys that make a section a widget. A section without any of them (such as [ServiceButtonCostShift])
// is data the code reads key by key; its name is never a widget name, so the 15-character cut does
// not apply.
const char* const kWidgetKeys[] = {"type", "xs", "ys", "ignore", "normal", "active", "press", "font", "name",
                                   "sndNormalActive", "sndActivePress"};

bool isKeyOnlyData(const sIniSection& s) {
    for (const char* k : kWidgetKeys)
        if (s.Get(k)) return false;
    return true;
}

std::vector<std::string> screenFiles(cDataCheck& dc) {
    std::vector<std::string> out;
    for (const char* dir : {"data/menu", "data/interface", "data/popup"})
        for (const std::string& f : dc.Files(dir, ".ini"))
            // The furniture files name pieces and types, not widgets.
            if (f.rfind("data/popup/furniture/", 0) != 0) out.push_back(f);
    return out;
}

// The interior finds its scroll bar by the name cut to 15 characters, as every widget lookup does.
// The service panel reads its region and pads by their whole names and never looks them up as
// widgets, and its buttons, loaded from the sections of the services file, are renamed. The goals
// window's reached sign, the statistics window's buildings total and three of the HUD's items are
// found by the cut names.
bool isCutNameLookedUp(const std::string& file, const std::string& name) {
    static const char* const kPanelData[] = {"ServiceButtonsRegion", "ServiceButtonPad", "ServiceDisabledPad",
                                             "ServiceDisabledShop"};
    if (file == "data/interface/services.ini") return true;
    if (file == "data/popup/popup.ini" || file == "data/popup/shopServices.ini")
        for (const char* section : kPanelData)
            if (name == section) return true;
    return (file == "data/popup/popup.ini" && name == "InteriorProgress") ||
           (file == "data/interface/goals.ini" && name == "GoalSignComplete") ||
           (file == "data/menu/statistics.ini" && name == "BuildingTotalNum") ||
           (file == "data/interface/main.ini" &&
            (name == "RightBottomPanel" || name == "BuildingButtonStr" || name == "ServiceButtonStr"));
}
}  // namespace

DATA_RULE("screens: names and lists") {
    const sIniFile* sounds = dc.Ini("data/snd/sounds.ini");
    for (const std::string& f : screenFiles(dc)) {
        const sIniFile* ini = dc.Ini(f);
        if (!ini) continue;
        if (ini->SectionListBytes() >= kScreenSectionsBytes) dc.Problem(f, "section list over 1023 bytes");
        for (const sIniSection& s : ini->mSections) {
            if (s.mName.size() > kWidgetNameMax && !isKeyOnlyData(s) && !isCutNameLookedUp(f, s.mName))
                dc.Problem(f, "widget name longer than 15 characters: " + s.mName);
            for (const char* key : {"sndNormalActive", "sndActivePress"}) {
                const std::string* v = s.Get(key);
                if (!v || v->empty()) continue;
                if (v->size() > kWidgetNameMax) dc.Problem(f, "[" + s.mName + "] " + key + " longer than 15 characters: " + *v);
                else if (sounds && !sounds->Section(*v)) dc.Problem(f, "[" + s.mName + "] " + key + " names no sound: " + *v);
            }
        }
    }
}

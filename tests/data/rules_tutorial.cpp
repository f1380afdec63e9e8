// The tutorial's steps: the fixed sections the step window reads, one section per step with a
// translated text that fits its box, the children each step names, and the window, circles and
// arrows of a step shown at its own place inside the screen.

#include "data_check.h"
#include "data_media.h"

#include "level/tutorial.h"
#include "map/mapbuilder.h"

#include "support/file_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kFile = "data/tutorial.ini";
constexpr int kSteps = 81;
constexpr int kChildrenMax = 10;
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
// The text starts 80 below the window's top and 30 in from each side; the no-more-tips row sits
// 60 above its bottom and the text must end above it.
constexpr int kTextTop = 80;
constexpr int kTextSide = 30;
constexpr int kTipsRow = 60;
constexpr int kTipsText = 100;

struct sFixed {
    const char* mSection;
    std::vector<const char*> mKeys;
    std::vector<const char*> mFiles; // keys that name a file
};

const std::vector<sFixed> kFixed = {
    {"frame",
     {"leftUp", "rightUp", "leftDown", "rightDown", "up", "down", "left", "right"},
     {"leftUp", "rightUp", "leftDown", "rightDown", "up", "down", "left", "right"}},
    {"Font", {"font"}, {"font"}},
    {"tips", {"point", "sign", "text", "xs", "ys"}, {"point", "sign"}},
    {"Tips", {"font"}, {"font"}},
    {"arrow", {"sprite"}, {"sprite"}},
    {"circle", {"sprite"}, {"sprite"}},
};

int intOf(const sIniSection& s, const char* key)
{
    const std::string* v = s.Get(key);
    return v ? std::atoi(v->c_str()) : 0;
}

// The translated text of a "#KEY" (empty when missing).
std::string translated(cDataCheck& dc, const std::string& key)
{
    const sIniFile* t = dc.Ini("data/translation.ini");
    if (!t)
        return {};
    for (const sIniKey& k : t->mLoose)
        if (equalsNoCase(k.mKey, key))
            return k.mValue;
    return {};
}

int textWidth(const sFontMetrics& font, const std::string& text)
{
    int w = 0;
    for (unsigned char ch : text)
        if (const sFontGlyph* g = font.Find(ch))
            w += g->Advance();
    return w;
}

// Lines of the text wrapped at spaces into the width.
int wrappedLines(const sFontMetrics& font, const std::string& text, int width)
{
    int lines = 1;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(i, end - i);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(font, longer) > width) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        i = end + 1;
    }
    return lines;
}

bool inScreen(int x, int y) { return x >= 0 && y >= 0 && x < kScreenW && y < kScreenH; }

std::string stepName(int step) { return "[tutorial" + std::to_string(step + 1) + "]"; }

const sIniSection* stepSection(const sIniFile& ini, int step)
{
    return ini.Section("tutorial" + std::to_string(step + 1));
}

sFontMetrics fontOf(cDataCheck& dc, const sIniFile& ini, const char* section)
{
    const std::string* font = ini.Get(section, "font");
    return font ? fontMetrics(dc.Read(fontMetricsPath(*font))) : sFontMetrics{};
}

// The circles and arrows of a step shown at its own place: pairs inside the screen.
void checkMarks(cDataCheck& dc, const sIniSection& s, const std::string& where)
{
    for (const char* mark : {"circle", "arrow"})
        for (int k = 1; k <= 2; ++k) {
            const std::string x = std::string(mark) + "X" + std::to_string(k);
            const std::string y = std::string(mark) + "Y" + std::to_string(k);
            if (!s.Get(x) && !s.Get(y))
                continue;
            if (!s.Get(x) || !s.Get(y)) {
                dc.Problem(kFile, where + " has only one of " + x + ", " + y);
                continue;
            }
            if (!inScreen(intOf(s, x.c_str()), intOf(s, y.c_str())))
                dc.Problem(kFile, where + " " + x + ", " + y + " outside the screen");
        }
}

} // namespace

DATA_RULE("tutorial: the step window's fixed sections and their files") {
    const sIniFile* ini = dc.Ini(kFile);
    if (!ini)
        return dc.Problem(kFile, "missing file");
    for (const sFixed& f : kFixed) {
        const sIniSection* s = ini->Section(f.mSection);
        if (!s) {
            dc.Problem(kFile, std::string("no section [") + f.mSection + "]");
            continue;
        }
        for (const char* key : f.mKeys)
            if (!s->Get(key) || s->Get(key)->empty())
                dc.Problem(kFile, std::string("[") + f.mSection + "] has no " + key);
        for (const char* key : f.mFiles)
            if (const std::string* v = s->Get(key); v && !v->empty() && !dc.ExistsExact(*v))
                dc.Problem(kFile, std::string("[") + f.mSection + "] " + key + ": missing file " + *v);
    }
    for (const char* section : {"Font", "Tips"})
        if (const std::string* font = ini->Get(section, "font"); font && fontOf(dc, *ini, section).mHeight == 0)
            dc.Problem(kFile, std::string("[") + section + "] font has no metrics: " + *font);
    const std::string* tips = ini->Get("tips", "text");
    if (tips && translated(dc, *tips).empty())
        dc.Problem(kFile, "[tips] text is not translated: " + *tips);
}

DATA_RULE("tutorial: every step has a translated text that fits its box") {
    const sIniFile* ini = dc.Ini(kFile);
    if (!ini)
        return;
    const sFontMetrics font = fontOf(dc, *ini, "Font");
    for (int step = 0; step < kSteps; ++step) {
        const std::string where = stepName(step);
        const sIniSection* s = stepSection(*ini, step);
        if (!s) {
            dc.Problem(kFile, "no section " + where);
            continue;
        }
        const int xs = intOf(*s, "xs");
        const int ys = intOf(*s, "ys");
        if (xs <= 2 * kTextSide + kTipsText || ys <= kTextTop + kTipsRow)
            dc.Problem(kFile, where + " box too small");
        const std::string* key = s->Get("text");
        if (!key || key->empty()) {
            dc.Problem(kFile, where + " has no text");
            continue;
        }
        const std::string text = translated(dc, *key);
        if (text.empty()) {
            dc.Problem(kFile, where + " text is not translated: " + *key);
            continue;
        }
        if (font.mHeight == 0)
            continue;
        const int lines = wrappedLines(font, text, xs - 2 * kTextSide);
        if (kTextTop + lines * font.mHeight > ys - kTipsRow - font.mHeight / 2)
            dc.Problem(kFile, where + " text of " + std::to_string(lines) + " lines does not fit: " + *key);
    }
}

DATA_RULE("tutorial: the no-more-tips label fits beside its box") {
    const sIniFile* ini = dc.Ini(kFile);
    const std::string* key = ini ? ini->Get("tips", "text") : nullptr;
    const sFontMetrics font = ini ? fontOf(dc, *ini, "Tips") : sFontMetrics{};
    if (!key || font.mHeight == 0)
        return;
    const sIniSection* tips = ini->Section("tips");
    if (textWidth(font, translated(dc, *key)) > intOf(*tips, "xs") || font.mHeight > intOf(*tips, "ys"))
        dc.Problem(kFile, "[tips] text does not fit its size");
    for (int step = 0; step < kSteps; ++step)
        if (const sIniSection* s = stepSection(*ini, step))
            if (kTipsText + intOf(*tips, "xs") > intOf(*s, "xs"))
                dc.Problem(kFile, stepName(step) + " is narrower than the no-more-tips row");
}

DATA_RULE("tutorial: the children a step names exist, with no gap") {
    const sIniFile* ini = dc.Ini(kFile);
    if (!ini)
        return;
    for (int step = 0; step < kSteps; ++step) {
        const sIniSection* s = stepSection(*ini, step);
        if (!s)
            continue;
        bool ended = false;
        for (int k = 1; k <= kChildrenMax; ++k) {
            const std::string key = "child" + std::to_string(k);
            const std::string* child = s->Get(key);
            if (!child || child->empty()) {
                ended = true;
                continue;
            }
            if (ended)
                dc.Problem(kFile, stepName(step) + " " + key + " follows an empty child and is never read");
            else if (!ini->Section(*child))
                dc.Problem(kFile, stepName(step) + " " + key + " names no section: " + *child);
        }
    }
}

DATA_RULE("tutorial: a step at its own place lies inside the screen") {
    const sIniFile* ini = dc.Ini(kFile);
    if (!ini)
        return;
    for (int step = 0; step < kSteps; ++step) {
        const sIniSection* s = stepSection(*ini, step);
        if (!s)
            continue;
        const std::string where = stepName(step);
        const int x = intOf(*s, "x");
        const int y = intOf(*s, "y");
        if (x < 0 || y < 0 || x + intOf(*s, "xs") > kScreenW || y + intOf(*s, "ys") > kScreenH)
            dc.Problem(kFile, where + " box outside the screen");
        checkMarks(dc, *s, where);
    }
}

namespace {

constexpr const char* kLessonStock = "data/servicesAmount_arcade.csv";

// The row's first level amount of the stock table; 0 when the row is missing.
int firstLevelAmount(const std::string& text, const std::string& item)
{
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> cells = tableCells(line);
        if (cells.size() > 1 && cells[0] == item)
            return std::atoi(cells[1].c_str());
    }
    return 0;
}

} // namespace

// The pop-up lesson of the first level's third mission asks for a wardrobe, then a sofa or a
// stove, and its Exit is refused until the house is rented: the level's stock must hold them.
DATA_RULE("tutorial: the first level's stock holds the pieces of its pop-up lesson") {
    const std::string text = dc.Read(kLessonStock);
    if (firstLevelAmount(text, "WARDROBE") <= 0)
        dc.Problem(kLessonStock, "the first level gives no WARDROBE, which the pop-up lesson asks for");
    if (firstLevelAmount(text, "SOFA") <= 0 && firstLevelAmount(text, "STOVE") <= 0)
        dc.Problem(kLessonStock, "the first level gives neither SOFA nor STOVE, which the pop-up lesson asks for");
}

namespace {

// A lesson keyed on a place id needs that plot on the level: a place of the mission's own list (the
// earlier missions' plots may be the player's by then) that the queue reveals no sooner than asked.
struct sLessonPlace {
    int mLevel;    // index, 0 the first
    int mMission;  // index
    int mPlace;    // road node
    int mPhaseMin; // the earliest phase the lesson can take
    bool mIsHouse; // a ground some house type uses
    const char* mWhat;
};

const sLessonPlace kLessonPlaces[] = {
    // At the start its delay would take the place of the delay that brings the mission's first step.
    {0, 2, TUTORIAL_PLACE_79, 1, false, "brings step 79"},
    // It must show before the purchases that start the cleaning lesson.
    {1, 0, TUTORIAL_PLACE_LITTERED, 0, true, "is the littered plot of the cleaning lesson"},
};

constexpr const char* kLessonPlace = "lesson place";
constexpr int kHouseTypes = 8;

// The maps table's cell of a level (1-based) under a title; empty when missing.
std::string mapsCell(cDataCheck& dc, int level, const std::string& title)
{
    std::stringstream in(dc.Read(MAPS_FILE));
    std::string line;
    std::vector<std::string> titles;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> cells = tableCells(line);
        if (titles.empty()) {
            titles = cells;
            continue;
        }
        if (cells.empty() || std::atoi(cells[0].c_str()) != level)
            continue;
        for (size_t c = 0; c < titles.size() && c < cells.size(); ++c)
            if (titles[c] == title)
                return cells[c];
    }
    return {};
}

// The grounds the house types stand on, from the common buildings table.
std::vector<int> houseGrounds(cDataCheck& dc)
{
    std::stringstream in(dc.Read("data/buildingsCommon.csv"));
    std::string line;
    std::vector<int> grounds;
    for (int row = 0; std::getline(in, line) && row <= kHouseTypes; ++row) {
        const std::vector<std::string> cells = tableCells(line);
        if (row > 0 && cells.size() > 2)
            grounds.push_back(std::atoi(cells[2].c_str()));
    }
    return grounds;
}

// The phase of the place in the mission's section; -2 when it is not listed.
int placePhase(const sIniSection& mission, int place)
{
    for (int k = 0;; ++k) {
        const std::string id = std::to_string(k);
        const std::string* value = mission.Get(id + "id");
        if (!value)
            return -2;
        if (std::atoi(value->c_str()) == place)
            return intOf(mission, (id + "phase").c_str());
    }
}

void checkLessonPlace(cDataCheck& dc, const sLessonPlace& l, const std::vector<int>& houses)
{
    const std::string places = mapsCell(dc, l.mLevel + 1, "PLACES_FILE_ARCADE");
    const std::string roads = mapsCell(dc, l.mLevel + 1, "ROADS");
    const sIniFile* placesIni = places.empty() ? nullptr : dc.Ini(places);
    const sIniFile* roadIni = roads.empty() ? nullptr : dc.Ini(roads);
    const std::string where = std::string(kLessonPlace) + " " + std::to_string(l.mPlace) + " of level " +
                              std::to_string(l.mLevel + 1) + " mission " + std::to_string(l.mMission + 1);
    if (!placesIni || !roadIni)
        return dc.Problem(MAPS_FILE, where + ": the level's files are missing");
    const sIniSection* mission = placesIni->Section("Mission" + std::to_string(l.mMission + 1));
    const int phase = mission ? placePhase(*mission, l.mPlace) : -2;
    if (phase == -2)
        return dc.Problem(places, where + " " + l.mWhat + " but is not among the mission's places");
    if (phase < l.mPhaseMin)
        dc.Problem(places, where + " " + l.mWhat + " but has phase " + std::to_string(phase) + ", below " +
                               std::to_string(l.mPhaseMin));
    const std::string* data = roadIni->Get("Node" + std::to_string(l.mPlace), "data");
    if (!data || data->size() != 2 || (*data)[0] != 'b')
        return dc.Problem(roads, where + " " + l.mWhat + " but is no plot");
    const int ground = (*data)[1] - 'a';
    if (l.mIsHouse && std::find(houses.begin(), houses.end(), ground) == houses.end())
        dc.Problem(roads, where + " " + l.mWhat + " but its ground " + std::to_string(ground) + " takes no house");
}

} // namespace

// The lessons that key on a place id find that plot on the shipped levels in arcade mode.
DATA_RULE("tutorial: the places its lessons key on are plots of their missions") {
    const std::vector<int> houses = houseGrounds(dc);
    for (const sLessonPlace& l : kLessonPlaces)
        checkLessonPlace(dc, l, houses);
}

namespace {

// The rules above over a copy of the shipped tutorial, its texts, fonts and art and the two levels'
// places, with one fault.
struct sTutorialFault {
    const char* mName;
    const char* mFile; // under the root; null: remove mFrom
    const char* mFrom;
    const char* mTo;
    const char* mExpected; // a substring of one of the tutorial's problems
};

const sTutorialFault kFaults[] = {
    {"text too long", "data/translation.ini", "#TUTORIAL_STEP8=Open the Houses tab.",
     "#TUTORIAL_STEP8=Open the Houses tab, then look at every house there, read its price, its rent, its "
     "power and its water, compare them all twice over and then pick the one you like best.",
     "[tutorial9] text of"},
    {"step missing", "data/tutorial.ini", "[tutorial81]", "[tutorial82]", "no section [tutorial81]"},
    {"text untranslated", "data/translation.ini", "#TUTORIAL_STEP3=", "#TUTORIAL_STEPX=",
     "[tutorial4] text is not translated: #TUTORIAL_STEP3"},
    {"tips untranslated", "data/translation.ini", "#TUTORIAL_NO_MORE_TIPS=", "#TUTORIAL_NO_MORE=",
     "[tips] text is not translated"},
    {"box off the screen", "data/tutorial.ini", "[tutorial1]\n", "[tutorial1]\nx=800\n",
     "[tutorial1] box outside the screen"},
    {"circle without its y", "data/tutorial.ini", "circleY1=", "circleZ1=", "has only one of circleX1, circleY1"},
    {"arrow off the screen", "data/tutorial.ini", "arrowY1=", "arrowY1=9", "arrowX1, arrowY1 outside the screen"},
    {"child after a gap", "data/tutorial.ini", "[tutorial1]\n", "[tutorial1]\nchild2=frame\n",
     "[tutorial1] child2 follows an empty child"},
    {"child without section", "data/tutorial.ini", "[tutorial1]\n", "[tutorial1]\nchild1=NoSuchChild\n",
     "[tutorial1] child1 names no section: NoSuchChild"},
    {"frame piece key missing", "data/tutorial.ini", "rightDown=", "rightdown2=", "[frame] has no rightDown"},
    {"arrow sprite missing", nullptr, "data/tutorial/arrow.tga", nullptr, "[arrow] sprite: missing file"},
    {"lesson piece not given", kLessonStock, "WARDROBE;2;", "WARDROBE;0;", "gives no WARDROBE"},
    {"littered place missing", "data/maps/l2/places_arcade.ini", "id=19\n", "id=20\n",
     "lesson place 19 of level 2 mission 1 is the littered plot of the cleaning lesson but is not among"},
    {"littered place never shown", "data/maps/l2/places_arcade.ini", "2phase=0", "2phase=-1",
     "lesson place 19 of level 2 mission 1 is the littered plot of the cleaning lesson but has phase -1"},
    {"littered place on a ground with no house", "data/maps/l2/road.ini", "data=ba", "data=bd",
     "but its ground 3 takes no house"},
    {"place of step 79 at the start", "data/maps/l1/places_arcade.ini", "0phase=30000", "0phase=0",
     "lesson place 12 of level 1 mission 3 brings step 79 but has phase 0, below 1"},
    // The first plot of the first level is node 12.
    {"place of step 79 on a road node", "data/maps/l1/road.ini", "data=ba", "data=",
     "lesson place 12 of level 1 mission 3 brings step 79 but is no plot"},
};

void PrintTo(const sTutorialFault& f, std::ostream* os) { *os << f.mName; }

std::string copyTutorialSet()
{
    namespace fs = std::filesystem;
    const std::string root = copyShippedDataFiles("tutorial_rules", [](const fs::path& p) {
        return p.filename() == "tutorial.ini" || p.filename() == "translation.ini" ||
               p.filename() == "servicesAmount_arcade.csv" || p.filename() == "buildingsCommon.csv";
    });
    // The maps table and the two levels' roads and arcade places, which the lesson places rule reads.
    for (const char* level : {"l1", "l2"}) {
        const std::string dir = std::string("data/maps/") + level;
        fs::create_directories(root + "/" + dir);
        for (const char* file : {"/road.ini", "/places_arcade.ini"})
            fs::copy_file(std::string(QUARTER_BUILD_DIR) + "/" + dir + file, root + "/" + dir + file);
    }
    fs::copy_file(std::string(QUARTER_BUILD_DIR) + "/" + MAPS_FILE, root + "/" + MAPS_FILE);
    for (const char* dir : {"data/font", "data/tutorial"})
        fs::copy(std::string(QUARTER_BUILD_DIR) + "/" + dir, root + "/" + dir, fs::copy_options::recursive);
    return root;
}

std::vector<std::string> tutorialProblems(const std::string& root)
{
    cDataCheck dc(root, "");
    std::vector<std::string> found;
    for (const std::string& p : dc.Run())
        if (p.find(kFile) != std::string::npos || p.find(kLessonStock) != std::string::npos ||
            p.find(kLessonPlace) != std::string::npos)
            found.push_back(p);
    return found;
}

class TutorialData : public ::testing::TestWithParam<sTutorialFault> {};

TEST(TutorialDataShipped, HasNoProblems)
{
    EXPECT_EQ(tutorialProblems(copyTutorialSet()), std::vector<std::string>{});
}

TEST_P(TutorialData, PlantedFaultIsFound)
{
    const sTutorialFault& f = GetParam();
    const std::string root = copyTutorialSet();
    if (f.mFile)
        replaceInFile(root + "/" + f.mFile, f.mFrom, f.mTo);
    else
        std::filesystem::remove(root + "/" + f.mFrom);
    std::string all;
    for (const std::string& p : tutorialProblems(root))
        all += "  " + p + "\n";
    EXPECT_NE(all.find(f.mExpected), std::string::npos) << "problems:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Rules, TutorialData, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<sTutorialFault>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.mName))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace

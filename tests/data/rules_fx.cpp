// Effects and decor: the particle styles' sprites, the effect animations the code asks for by
// name, and each level's decor file against the animation table. Planted faults below.

#include "data_check.h"

#include "support/file_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const kFxFile = "data/fx/fx.ini";
const char* const kAnimations = "data/animations.csv";
const char* const kMaps = "data/maps/maps.csv";

// Each of these sections of fx.ini must name a sprite that exists in exactly that letter case.
const char* const kStyleSections[] = {"Rain",           "HeartStar1",      "HeartStar2",      "MoneyStar1",
                                      "MoneyStar2",     "StatisticsStar1", "StatisticsStar2", "StatisticsStar3",
                                      "StatisticsStar4", "StatisticsCupStar"};
const char* const kEffectAnimations[] = {"Fx_Thunder1", "Fx_Thunder2", "Fx_Workers_Smoke", "Interface_CircleGlow",
                                         "Interface_Heart", "Fx_Coin"};
// Numbered from 1, so the animations Road_Puddle_1 to Road_Puddle_6 are asked for.
constexpr int kPuddleKinds = 6;

// Empty cells in the middle are kept, so column numbers stay true: "a;;b" gives three cells. A ';'
// at the end adds no empty cell and an empty line gives none, so rows can be shorter than the
// header and callers must check the size before they index.
std::vector<std::string> cellsOf(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ';'))
        cells.push_back(cell);
    return cells;
}

// ID -> LOOP of every row of the animation table.
std::map<std::string, bool> animationLoops(cDataCheck& dc)
{
    std::map<std::string, bool> out;
    std::stringstream in(dc.Read(kAnimations));
    std::string line;
    // Until a row with an "id" cell has been found, id stays -1 and each row is tried as the
    // header, so lines above it do no harm. If there is no "loop" column, loop stays -1 and every
    // animation counts as not looping.
    int id = -1, loop = -1;
    while (std::getline(in, line)) {
        // With CRLF line ends getline leaves the '\r' on the last cell, and a header cell "loop\r"
        // would not match "loop".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells = cellsOf(line);
        if (id < 0) {
            for (size_t c = 0; c < cells.size(); ++c) {
                if (lowerAscii(cells[c]) == "id")
                    id = int(c);
                if (lowerAscii(cells[c]) == "loop")
                    loop = int(c);
            }
            continue;
        }
        // Rows too short to reach the ID column, blank lines among them, and rows with an empty ID
        // are no animations.
        if (size_t(id) >= cells.size() || cells[size_t(id)].empty() || cells[size_t(id)][0] == ';')
            continue;
        const bool loops = loop >= 0 && size_t(loop) < cells.size() && std::atoi(cells[size_t(loop)].c_str()) != 0;
        // emplace does not overwrite, so the first of two rows with the same ID decides whether it
        // loops.
        out.emplace(cells[size_t(id)], loops);
    }
    return out;
}

// The DECOR_FILE of every level row.
std::set<std::string> decorFiles(cDataCheck& dc)
{
    std::set<std::string> files;
    std::stringstream in(dc.Read(kMaps));
    std::string line;
    // Here the header must be the first line. If that line has no decor_file column, the result is
    // empty and no decor file is checked.
    int column = -1;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells = cellsOf(line);
        if (column < 0) {
            for (size_t c = 0; c < cells.size(); ++c)
                if (lowerAscii(cells[c]) == "decor_file")
                    column = int(c);
            if (column < 0)
                return files;
            continue;
        }
        // A level with an empty cell has no decor to check, and a file shared by several levels
        // goes into the set once.
        if (size_t(column) < cells.size() && !cells[size_t(column)].empty())
            files.insert(cells[size_t(column)]);
    }
    return files;
}

// A missing key and text that is not a number both read as 0. So a missing pathLength is reported
// as not above 0, while a missing orient passes as 0.
int intOf(const sIniSection& s, const char* key)
{
    const std::string* v = s.Get(key);
    return v ? std::atoi(v->c_str()) : 0;
}

// Takes a null section as well, so the numbered loops in checkDecor can pass on a failed lookup
// and stop there.
bool hasText(const sIniSection* s, const char* key)
{
    const std::string* v = s ? s->Get(key) : nullptr;
    return v && !v->empty();
}

// Shared by tractors and ships. The caller gives the animation keys with their count, which must
// not exceed the array, and the highest orient, which is itself allowed: 0..1 for tractors and
// 0..3 for ships.
void checkMover(cDataCheck& dc, const std::string& file, const sIniSection& s, const char* const* keys, int count,
                int orientMax, const std::map<std::string, bool>& anims)
{
    for (int k = 0; k < count; ++k) {
        const std::string* name = s.Get(keys[k]);
        if (!name || !anims.count(*name))
            dc.Problem(file, "[" + s.mName + "] " + keys[k] + " is no animation");
    }
    if (intOf(s, "pathLength") <= 0)
        dc.Problem(file, "[" + s.mName + "] pathLength must be above 0");
    const int orient = intOf(s, "orient");
    if (orient < 0 || orient > orientMax)
        dc.Problem(file, "[" + s.mName + "] orient " + std::to_string(orient) + " out of 0.." + std::to_string(orientMax));
}

void checkDecor(cDataCheck& dc, const std::string& file, const std::map<std::string, bool>& anims)
{
    const sIniFile* ini = dc.Ini(file);
    if (!ini)
        return; // the levels rule reports a missing file
    // Counts the unbroken run of entries from 1. With entries 1, 2 and 4 it ends at 2, so a prop
    // with anim=4 is reported although that line is in the file.
    int listed = 0;
    const sIniSection* list = ini->Section("List");
    for (int i = 1; i <= 100 && hasText(list, std::to_string(i).c_str()); ++i, ++listed) {
        const std::string& name = *list->Get(std::to_string(i));
        if (!anims.count(name))
            dc.Problem(file, "[List] " + std::to_string(i) + "=" + name + " is no animation");
    }
    // Props are read up to the first number without an anim: if Decor3 is missing, Decor4 and
    // later ones are not looked at. Tractors and ships stop in the same way at the first one
    // without animLeft.
    for (int i = 1; i <= 100; ++i) {
        const sIniSection* prop = ini->Section("Decor" + std::to_string(i));
        if (!hasText(prop, "anim"))
            break;
        const int anim = intOf(*prop, "anim");
        // anim counts from 1, like the entries of the list, so 0 and a missing number are both out
        // of range.
        if (anim < 1 || anim > listed)
            dc.Problem(file, "[" + prop->mName + "] anim " + std::to_string(anim) + " is not in [List]");
    }
    static const char* const tractorKeys[] = {"animLeft", "animRight"};
    static const char* const shipKeys[] = {"animLeft", "animRight", "animUp", "animDown"};
    for (int i = 1; i <= 10; ++i) {
        const sIniSection* s = ini->Section("Tractor" + std::to_string(i));
        if (!hasText(s, "animLeft"))
            break;
        checkMover(dc, file, *s, tractorKeys, 2, 1, anims);
    }
    for (int i = 1; i <= 10; ++i) {
        const sIniSection* s = ini->Section("Ship" + std::to_string(i));
        if (!hasText(s, "animLeft"))
            break;
        checkMover(dc, file, *s, shipKeys, 4, 3, anims);
    }
}

} // namespace

DATA_RULE("fx: the style sprites and the effect animations")
{
    if (const sIniFile* fx = dc.Ini(kFxFile)) {
        for (const char* section : kStyleSections) {
            const std::string* sprite = fx->Get(section, "sprite");
            if (!sprite || sprite->empty())
                dc.Problem(kFxFile, std::string("[") + section + "] has no sprite");
            else if (!dc.ExistsExact(*sprite))
                dc.Problem(kFxFile, std::string("[") + section + "] sprite missing: " + *sprite);
        }
    }
    const std::map<std::string, bool> anims = animationLoops(dc);
    std::vector<std::string> needed(std::begin(kEffectAnimations), std::end(kEffectAnimations));
    // The puddle animations join the fixed names, so one loop reports whichever are missing.
    for (int i = 1; i <= kPuddleKinds; ++i)
        needed.push_back("Road_Puddle_" + std::to_string(i));
    for (const std::string& name : needed)
        if (!anims.count(name))
            dc.Problem(kAnimations, "animation " + name + " missing");
    // A looping smoke would never leave the effect list.
    auto smoke = anims.find("Fx_Workers_Smoke");
    // A missing smoke animation was already reported by the loop above, so only one that is there
    // is tested for looping.
    if (smoke != anims.end() && smoke->second)
        dc.Problem(kAnimations, "Fx_Workers_Smoke must not loop");
}

DATA_RULE("decor: every level's props, tractors and ships")
{
    // The animation table is read once and handed to the check of each file.
    const std::map<std::string, bool> anims = animationLoops(dc);
    for (const std::string& file : decorFiles(dc))
        checkDecor(dc, file, anims);
}

namespace {

// Runs the whole rule set on the given root and keeps the problems whose text has one of four
// marks: "fx.ini", "Fx_", "Road_Puddle" or "decor". A new row in kFxFaults must expect a problem
// with one of these in it, or the test will not see it.
std::vector<std::string> fxProblems(const std::string& root)
{
    cDataCheck dc(root, "");
    std::vector<std::string> out;
    for (const std::string& p : dc.Run())
        if (p.find("fx.ini") != std::string::npos || p.find("Fx_") != std::string::npos ||
            p.find("Road_Puddle") != std::string::npos || p.find("decor") != std::string::npos)
            out.push_back(p);
    return out;
}

// One planted fault: in mFile the text mFrom becomes mTo, and the run must then give mProblem.
// That is the full line with the file name in front, not a part of it.
struct sFxFault {
    const char* mName;
    const char* mFile;
    const char* mFrom;
    const char* mTo;
    const char* mProblem;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside sFxFault; failures
// then show the fault's name instead of raw bytes.
void PrintTo(const sFxFault& f, std::ostream* os) { *os << f.mName; }

// mFrom must match the shipped files to the letter, so an edit to one of those lines there needs
// the same edit here. The tractor row puts a 0 after "pathLength=" and starts a new line with ';',
// which pushes the old number out of the value.
const sFxFault kFxFaults[] = {
    {"looping smoke", "data/animations.csv", "Fx_Workers_Smoke;data/fx/smoke.tga;1200;8;0;0;0;",
     "Fx_Workers_Smoke;data/fx/smoke.tga;1200;8;0;0;1;", "data/animations.csv: Fx_Workers_Smoke must not loop"},
    {"puddle missing", "data/animations.csv", "Road_Puddle_4;", "Road_Puddle_X;",
     "data/animations.csv: animation Road_Puddle_4 missing"},
    {"style sprite missing", "data/fx/fx.ini", "sprite=data/fx/money_star2.tga", "sprite=data/fx/money_star9.tga",
     "data/fx/fx.ini: [MoneyStar2] sprite missing: data/fx/money_star9.tga"},
    {"prop past the list", "data/maps/l1/decor.ini", "[Decor1]\nanim=1", "[Decor1]\nanim=9",
     "data/maps/l1/decor.ini: [Decor1] anim 9 is not in [List]"},
    {"tractor without a path", "data/maps/l1/decor.ini", "pathLength=", "pathLength=0\n;",
     "data/maps/l1/decor.ini: [Tractor1] pathLength must be above 0"},
};

class FxDataFaults : public ::testing::TestWithParam<sFxFault> {};

TEST_P(FxDataFaults, AreFound)
{
    const sFxFault& f = GetParam();
    const std::string root = copyShippedSet("fx_faults");
    replaceInFile(root + "/" + f.mFile, f.mFrom, f.mTo);
    const std::vector<std::string> problems = fxProblems(root);
    // find compares whole strings, so a change in a rule's wording also has to be made in the
    // table. On failure the problems that were found are printed.
    EXPECT_NE(std::find(problems.begin(), problems.end(), f.mProblem), problems.end())
        << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, FxDataFaults, ::testing::ValuesIn(kFxFaults),
                         [](const ::testing::TestParamInfo<sFxFault>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "looping smoke" becomes "looping_smoke". The results must
                             // also differ from each other, so two faults must not have names that
                             // differ only in punctuation.
                             std::string name;
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace

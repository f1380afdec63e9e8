// The building windows' data: every building type's services INI is there, each of its sections is
// a piece of a service (the service's INI section followed by 1..10) whose animations exist, the
// signs and buttons every window shares are in the animation table, and the window's balance
// values keep their bounds. With a planted copy for each rule.

#include "data_check.h"
#include "data_tables.h"

#include "support/file_edit.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rules join tables by column title: the building table names the services files, the services
// table names the sections whose numbered pieces those files may hold, and the animation table
// lists the animations they may use. Each rule reads what it needs through the cDataCheck it is
// given and hands nothing on to the next. The planted tests then copy the shipped set, break one
// thing in the copy, run the whole check and look for one exact problem line.
const char* const COMMON_FILE = "data/buildingsCommon.csv";
const char* const SERVICES_TABLE = "data/services.csv";
const char* const ANIMATIONS_TABLE = "data/animations.csv";
constexpr int PIECES_MAX = 10;
constexpr int RENT_FRAMES_MIN = 8; // the rent circle's steps are the frames of the rent button

// The animations every building window loads at start-up.
const char* const SHARED_ANIMATIONS[] = {
    "BuildingButton_RentMoney", "BuildingButton_AskUpgrade", "BuildingButton_AskEnergyUpgrade",
    "BuildingButton_AskWaterUpgrade", "BuildingButton_CloudPad", "Ground_Garbage_Sign", "BuildingButton_EnergyUpgrade",
    "BuildingButton_WaterUpgrade", "BuildingButton_BuildBarEmpty", "BuildingButton_BuildBarFull",
    "BuildingButton_Galka", "BuildingButton_Rent", "Building_For_Sale", "Building_For_SaleDisabled",
    "Interface_Client_Wish", "BuildingButton_Build", "BuildingButton_Repair", "BuildingButton_Upgrade",
    "BuildingButton_EnergyUpgradeAnim", "BuildingButton_WaterUpgradeAnim", "BuildingButton_Furniture",
    "BuildingButton_Demolish",
};

using tRow = std::map<std::string, std::string>;

// The rows of a ';' table by column title; empty cells at the end stay empty.
std::vector<tRow> tableRows(const std::string& text)
{
    // The first non-empty line becomes the titles and is not returned as a row. A row shorter than
    // the titles lacks the last columns altogether, so a caller has to allow for an absent column
    // as well as an empty cell; cells beyond the last title are dropped.
    std::vector<tRow> rows;
    std::stringstream in(text);
    std::vector<std::string> titles;
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF file on the line, where it would count as
        // part of the last cell and keep a blank line from being empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> cells = tableCells(line);
        if (titles.empty()) {
            titles = cells;
            continue;
        }
        tRow row;
        for (size_t i = 0; i < titles.size() && i < cells.size(); ++i)
            row[titles[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// ID -> FRAMES of the animation table, as the registry reads it (rows with an empty or ';' ID skipped).
std::map<std::string, int> animationFrames(cDataCheck& dc)
{
    std::map<std::string, int> out;
    for (const tRow& row : tableRows(dc.Read(ANIMATIONS_TABLE))) {
        auto id = row.find("ID");
        if (id == row.end() || id->second.empty() || id->second[0] == ';')
            continue;
        auto frames = row.find("FRAMES");
        // emplace keeps the first row when an ID is repeated. A row without a FRAMES cell, or with
        // text atoi cannot read, counts as 0 frames.
        out.emplace(id->second, frames == row.end() ? 0 : std::atoi(frames->second.c_str()));
    }
    return out;
}

// Whether the section is piece n (1..10) of a service whose INI section is one of these.
bool isPieceSection(const std::string& section, const std::vector<std::string>& serviceSections)
{
    // A number that does not fit moves on to the next service instead of ending the search,
    // because one section name may begin another. With the services Up and Up10, the section Up103
    // fails as Up + 103 but passes as Up10 + 3.
    for (const std::string& s : serviceSections) {
        // The <= makes sure at least one character follows the prefix, which the test of number[0]
        // relies on. The comparison is case-sensitive.
        if (section.size() <= s.size() || section.compare(0, s.size(), s) != 0)
            continue;
        const std::string number = section.substr(s.size());
        // Refusing a leading zero keeps 01 from passing as 1, and the limit of two digits keeps
        // atoi well within int. What is left can still be 11..99, which the range test below turns
        // away.
        if (number[0] == '0' || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 2)
            continue;
        const int n = std::atoi(number.c_str());
        if (n >= 1 && n <= PIECES_MAX)
            return true;
    }
    return false;
}

// Repeated sections stay in the list in table order; isPieceSection depends on neither.
std::vector<std::string> serviceSections(cDataCheck& dc)
{
    std::vector<std::string> out;
    for (const tRow& row : tableRows(dc.Read(SERVICES_TABLE))) {
        auto s = row.find("INI_SECTION");
        if (s != row.end() && !s->second.empty())
            out.push_back(s->second);
    }
    return out;
}

// The services INI of every building type, once each.
std::set<std::string> serviceScripts(cDataCheck& dc)
{
    // Building types may share a script, and the set makes sure a shared file is checked, and its
    // faults reported, once.
    std::set<std::string> out;
    for (const tRow& row : tableRows(dc.Read(COMMON_FILE))) {
        auto script = row.find("SERVICE_SCRIPT");
        if (script != row.end() && !script->second.empty())
            out.insert(script->second);
    }
    return out;
}

} // namespace

DATA_RULE("services: every building type's services file is there")
{
    // Goes over the rows rather than serviceScripts so that the problem can name the building: two
    // buildings that share a missing file give two lines.
    for (const tRow& row : tableRows(dc.Read(COMMON_FILE))) {
        auto script = row.find("SERVICE_SCRIPT");
        if (script == row.end() || script->second.empty() || dc.ExistsExact(script->second))
            continue;
        dc.Problem(COMMON_FILE, row.at("BUILDING") + ": services file missing: " + script->second);
    }
}

DATA_RULE("services: every section is a piece of a service, with its animations")
{
    const std::vector<std::string> sections = serviceSections(dc);
    const std::map<std::string, int> animations = animationFrames(dc);
    for (const std::string& file : serviceScripts(dc)) {
        const sIniFile* ini = dc.Ini(file);
        // The rule above reports a missing services file, so it is not reported a second time
        // here.
        if (!ini)
            continue;
        for (const sIniSection& s : ini->mSections) {
            if (!isPieceSection(s.mName, sections))
                dc.Problem(file, "[" + s.mName + "] is no service's section followed by 1.." + std::to_string(PIECES_MAX));
            // Both keys are optional. Only a name that is given and has no row in the animation
            // table is a problem.
            for (const char* key : {"anim", "upgradeAnim"}) {
                const std::string* name = s.Get(key);
                if (name && !name->empty() && !animations.count(*name))
                    dc.Problem(file, "[" + s.mName + "] " + key + ": animation " + *name + " is not in " +
                                         ANIMATIONS_TABLE);
            }
        }
    }
}

DATA_RULE("services: the building windows' shared animations")
{
    const std::map<std::string, int> animations = animationFrames(dc);
    for (const char* name : SHARED_ANIMATIONS)
        if (!animations.count(name))
            dc.Problem(ANIMATIONS_TABLE, std::string("building window animation missing: ") + name);
    // An absent row needs no line here, since the name is also in SHARED_ANIMATIONS and the loop
    // above has reported it. Exactly 8 frames are enough.
    auto rent = animations.find("BuildingButton_Rent");
    if (rent != animations.end() && rent->second < RENT_FRAMES_MIN)
        dc.Problem(ANIMATIONS_TABLE, "BuildingButton_Rent has " + std::to_string(rent->second) +
                                         " frames, the rent circle needs " + std::to_string(RENT_FRAMES_MIN));
}

DATA_RULE("services: the supply opacity of a building is 0..255")
{
    const sIniFile* balance = dc.Ini("data/balance.ini");
    // A missing file, key or value gives no problem from this rule; 110 passes and 300 does not.
    const std::string* v = balance ? balance->Get("buildingGfx", "resourceNotEnoughOpacity") : nullptr;
    if (v && !v->empty() && std::atoi(v->c_str()) > 255)
        dc.Problem("data/balance.ini", "[buildingGfx] resourceNotEnoughOpacity above 255");
}

namespace {

namespace fs = std::filesystem;

// mName serves as the test's name and as part of the copy's directory name, so it has to be unique
// and made of letters, digits and underscores, which is what GoogleTest accepts. mPlant gets the
// root of the copy and edits only files below it.
struct sServicesFault {
    const char* mName;
    std::function<void(const std::string& root)> mPlant;
    const char* mExpected; // one whole problem line
};

// GoogleTest finds this overload through the argument's namespace and prints the fault's name
// instead of the raw bytes of the struct.
void PrintTo(const sServicesFault& f, std::ostream* os) { *os << f.mName; }

// The edits search for text exactly as it stands in the shipped data, so a change to one of those
// values there has to be made here too. The expected lines likewise repeat the wording of the
// rules.
const sServicesFault SERVICES_FAULTS[] = {
    {"services_file_missing", [](const std::string& r) { fs::remove(r + "/data/services/garage.ini"); },
     "data/buildingsCommon.csv: GARAGE: services file missing: data/services/garage.ini"},
    {"section_of_no_service",
     [](const std::string& r) { replaceInFile(r + "/data/services/house2.ini", "[Pizza1]", "[Pizza11]"); },
     "data/services/house2.ini: [Pizza11] is no service's section followed by 1..10"},
    {"piece_anim_missing",
     [](const std::string& r) {
         // The newline ends the match at the whole value, so a longer name that begins with
         // Service_Upgrade2 is not touched.
         replaceInFile(r + "/data/services/bank.ini", "anim=Service_Upgrade2\n", "anim=Service_Upgrade4\n");
     },
     "data/services/bank.ini: [Upgrade21] anim: animation Service_Upgrade4 is not in data/animations.csv"},
    {"upgrade_anim_missing",
     [](const std::string& r) {
         replaceInFile(r + "/data/services/house5.ini", "upgradeAnim=Service_Phone_Up", "upgradeAnim=Service_Phone_Grow");
     },
     "data/services/house5.ini: [Phone1] upgradeAnim: animation Service_Phone_Grow is not in data/animations.csv"},
    {"shared_animation_missing",
     [](const std::string& r) { replaceInFile(r + "/data/animations.csv", "\nBuildingButton_CloudPad;", "\nBuildingButton_Cloud;"); },
     "data/animations.csv: building window animation missing: BuildingButton_CloudPad"},
    {"rent_with_few_frames",
     [](const std::string& r) {
         // The line break before the ID and the ';' after it keep the edit off
         // BuildingButton_RentMoney. Only the frame count changes, from 12 to 4, which is below
         // RENT_FRAMES_MIN.
         replaceInFile(r + "/data/animations.csv", "\nBuildingButton_Rent;data/gfx/u/rent.tga;1200;12;",
                   "\nBuildingButton_Rent;data/gfx/u/rent.tga;1200;4;");
     },
     "data/animations.csv: BuildingButton_Rent has 4 frames, the rent circle needs 8"},
    {"opacity_above_255",
     [](const std::string& r) {
         replaceInFile(r + "/data/balance.ini", "resourceNotEnoughOpacity=110", "resourceNotEnoughOpacity=300");
     },
     "data/balance.ini: [buildingGfx] resourceNotEnoughOpacity above 255"},
    {"window_balance_key_missing",
     [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "askScalePeriod=400\n", ""); },
     "data/balance.ini: [buildingGfx] askScalePeriod missing"},
};

class ServicesDataPlanted : public ::testing::TestWithParam<sServicesFault> {};

TEST_P(ServicesDataPlanted, IsFound)
{
    const std::string root = copyShippedSet(std::string("datacheck_") + GetParam().mName);
    // The fault is planted before dc is made, so the check cannot have read the file in its
    // unbroken state.
    GetParam().mPlant(root);
    cDataCheck dc(root, "");
    std::string all;
    // All rules run on the copy, so one edit may bring lines from several of them; the test asks
    // only that the expected one is among them.
    for (const std::string& p : dc.Run())
        all += p + "\n";
    // The added newline pins the end of the line: a problem that merely begins with the expected
    // text does not count.
    EXPECT_NE(all.find(std::string(GetParam().mExpected) + "\n"), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(Faults, ServicesDataPlanted, ::testing::ValuesIn(SERVICES_FAULTS),
                         [](const auto& info) { return std::string(info.param.mName); });

// The section names a piece may have.
TEST(ServicesDataSections, AreAServiceSectionAndANumberFrom1To10)
{
    const std::vector<std::string> services = {"Upgrade1", "TV", "Newspaper"};
    for (const char* ok : {"Upgrade11", "Upgrade110", "TV1", "TV10", "Newspaper7"})
        EXPECT_TRUE(isPieceSection(ok, services)) << ok;
    // Upgrade1 leaves no number after the service's name and Upgrade10 leaves only 0, while
    // Upgrade110 above leaves 10 and is a piece.
    for (const char* bad : {"Upgrade1", "Upgrade10", "TV0", "TV11", "TV01", "TV1a", "Tv1", "Newspaper", "Shop1"})
        EXPECT_FALSE(isPieceSection(bad, services)) << bad;
}

} // namespace

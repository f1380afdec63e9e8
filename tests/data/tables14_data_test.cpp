// The services, providers, resources, upgrades and hearts tables of a data set: they load through
// their real loaders without a report in either mode, and they keep the rules the loaders cannot
// see: the roles the game gives provider and service numbers, the row split of the hearts deltas,
// and the values the other tables rely on.

#include "data_check.h"
#include "data_tables.h"

#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/resourcesmanager.h"
#include "tables/servicesmanager.h"
#include "support/report_capture.h"
#include "framework/types.h"
#include "support/file_text.h"
#include "tables/upgradesmanager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One broken rule, with the table it is filed under and the reason. texts() joins the two as
// "file: text" and the planted cases search that joined form, so rewording a message means
// rewording what they expect.
struct sProblem {
    std::string mFile;
    std::string mText;
};
using tProblems = std::vector<sProblem>;

constexpr int HOUSES = 8;
constexpr int ITEM_ROWS = UPGRADE_SERVICES_MAX + UPGRADE_FURNITURE_MAX;  // services 1..9, furniture 1..30
constexpr int WORKER_POOLS = 10;  // the objects set keeps ten man pools

// The cells of a table through the game's reader: titles, then each data row by title.
class cTableReader : public cCSVBuilder {
public:
    // mRows starts with one open map and each row end opens the next, so one map is spare after
    // the parse. Three row ends leave four maps, and Count() takes the spare one off to give 3.
    void OnRowEnd() override { mRows.emplace_back(); }
    void OnField(const char* title, const char* value) override
    {
        if (mRows.size() == 1 && std::find(mTitles.begin(), mTitles.end(), title) == mTitles.end())
            mTitles.push_back(title);
        mRows.back()[title] = value;
    }
    int Count() const { return int(mRows.size()) - 1; }
    std::string Cell(int row, const std::string& title) const
    {
        // Rows count from 0 while providers and buildings count from 1, so callers pass the number
        // less 1. A row out of range and a missing title both read as an empty cell, which atoi()
        // turns into 0.
        if (row < 0 || row >= Count())
            return "";
        auto it = mRows[size_t(row)].find(title);
        return it == mRows[size_t(row)].end() ? "" : it->second;
    }

    std::vector<std::string> mTitles;
    std::vector<std::map<std::string, std::string>> mRows = std::vector<std::map<std::string, std::string>>(1);
};

cTableReader readTable(const char* file)
{
    cTableReader reader;
    // A file that cannot be opened gives a reader with Count() 0, so checkRowCounts reports 0 data
    // rows and the other checks still run.
    if (!std::ifstream(file))
        return reader;
    cCSVParser csv;
    csv.Parse(file, &reader);
    csv.Free();
    return reader;
}

std::string modeFile(const char* arcade, const char* casual, int mode)
{
    return mode == GAME_MODE_ARCADE ? arcade : casual;
}

// The tables as the game loads them, the hearts split by this set's own provider groups.
struct sTables {
    cServiceManager mServices;
    cResourcesManager mResources;
    cUpgradeManager mUpgrades;
    // Null until tables14Problems creates it after mServices has loaded, because its constructor
    // is handed the function that reads this set's provider group count.
    std::unique_ptr<cHeartsManager> mHearts;
    // Every building id resolves to 0 here, so no building table is needed; the checks take
    // nothing from the furniture but its group count.
    cFurnitureManager mFurniture{[](const char*) { return 0; }};
};

// setProviderGroups takes no arguments, so this pointer tells it which set to read. It must point
// at a loaded manager whenever the function is called.
const cServiceManager* gGroupsSource = nullptr;
int setProviderGroups()
{
    return gGroupsSource->GetProvidersCount();
}

void checkRowCounts(const sTables& t, tProblems& out)
{
    // A delta file has one row per provider group and one per furniture group. In the shipped set
    // that is 3 + 6 = 9, so erasing the last row is reported as 8 data rows, not 9.
    const int deltaRows = t.mServices.GetProvidersCount() + t.mFurniture.GetGroupsAmount();
    const std::pair<const char*, int> counts[] = {
        {SERVICES_FILE, SERVICES_AMOUNT},          {SERVICE_COST_ARCADE_FILE, SERVICES_AMOUNT},
        {SERVICE_COST_CASUAL_FILE, SERVICES_AMOUNT}, {PROVIDERS_FILE, SERVICE_PROVIDERS_AMOUNT},
        {RESOURCES_ARCADE_FILE, 18},               {RESOURCES_CASUAL_FILE, 18},
        {SERVICE_UPGRADE_ARCADE_FILE, ITEM_ROWS},  {SERVICE_UPGRADE_CASUAL_FILE, ITEM_ROWS},
        {SERVICES_AMOUNT_ARCADE_FILE, ITEM_ROWS},  {SERVICES_AMOUNT_CASUAL_FILE, ITEM_ROWS},
        {UPGRADES_ARCADE_FILE, UPGRADE_PARAM_ROWS}, {UPGRADES_CASUAL_FILE, UPGRADE_PARAM_ROWS},
        {HEARTS_ARCADE_FILE, ITEM_ROWS},           {HEARTS_CASUAL_FILE, ITEM_ROWS},
        {HEARTS_DELTA_ARCADE_FILE, deltaRows},     {HEARTS_DELTA_CASUAL_FILE, deltaRows},
    };
    for (const auto& [file, count] : counts) {
        cTableReader r = readTable(file);
        if (r.Count() != count)
            out.push_back({file, std::to_string(std::max(r.Count(), 0)) + " data rows, not " + std::to_string(count)});
    }
}

void checkServices(const sTables& t, tProblems& out)
{
    std::set<std::string> ids, sections;
    for (int s = 1; s <= SERVICES_AMOUNT; ++s) {
        const sServiceInfo& info = t.mServices.ServiceInfo(s);
        const std::string where = "service " + std::to_string(s) + ": ";
        // The lookup takes the first equal id, so a second one would never be found.
        if (!ids.insert(lowerAscii(info.mId)).second)
            out.push_back({SERVICES_FILE, where + "SERVICE id given twice (case ignored)"});
        const std::string section = t.mServices.GetServiceIniSection(s);
        if (section.size() > kWidgetNameMax)
            out.push_back({SERVICES_FILE, where + "INI_SECTION longer than a section name may be"});
        if (!sections.insert(lowerAscii(section)).second)
            out.push_back({SERVICES_FILE, where + "INI_SECTION given twice (case ignored)"});
        // The pop-up drags services 1..9; the names themselves are the animation table's to check.
        if (s <= UPGRADE_SERVICES_MAX && info.mDragAnim[0] == '\0')
            out.push_back({SERVICES_FILE, where + "no DRAG_ANIM"});
    }
}

std::vector<int> listOf(const cServiceManager& m, int provider)
{
    std::vector<int> list;
    for (int i = 0; i < m.GetProviderServicesCount(provider); ++i)
        list.push_back(m.GetProviderService(provider, i));
    return list;
}

// A car's work action is the provider of the work: 4, 5, 6 the upgrade ladders, 8 build, 9 repair,
// 10 rent collection. Action 1 brings men only for providers 1, 2, 3 and 7, and the pop-up, the shop
// and the interior offer the services of providers 1, 2 and 3 only.
void checkProviderRoles(const cServiceManager& m, tProblems& out)
{
    // Each list is compared as a whole, so a missing, extra or reordered service breaks the rule.
    // Providers 1, 2, 3 and 7 are left out because the checks further down give them more freedom.
    const std::pair<int, std::vector<int>> fixed[] = {
        {4, {10, 11, 12}}, {5, {13, 14, 15}}, {6, {16, 17, 18}}, {8, {20}}, {9, {21}}, {10, {22}},
    };
    for (const auto& [provider, services] : fixed)
        if (listOf(m, provider) != services)
            out.push_back({PROVIDERS_FILE, "provider " + std::to_string(provider) + " must list exactly its role's services"});
    // Counts the mentions of each service over all providers. Reading listed[s] for a service
    // nobody lists creates a 0 entry, so it is reported as listed by 0 providers.
    std::map<int, int> listed;
    for (int p = 1; p <= SERVICE_PROVIDERS_AMOUNT; ++p)
        for (int s : listOf(m, p))
            ++listed[s];
    for (int s = 1; s <= SERVICES_AMOUNT; ++s)
        if (listed[s] != 1)
            out.push_back({PROVIDERS_FILE, "service " + std::to_string(s) + " listed by " + std::to_string(listed[s]) +
                                               " providers, not one"});
    // A provider number below 1 is reported here, which is why checkProviderValues may pass over
    // such a service in silence.
    for (int s = 1; s <= UPGRADE_SERVICES_MAX; ++s)
        if (m.GetServiceProvider(s) < 1 || m.GetServiceProvider(s) > 3)
            out.push_back({PROVIDERS_FILE, "service " + std::to_string(s) + " is not offered by provider 1, 2 or 3"});
    // Installing a service replaces its provider's previous one: the TV keeps a provider of its own.
    const int tv = m.GetServiceProvider(SERVICE_TV);
    // The TV's provider must be one of the four whose action 1 brings men, and its list must hold
    // none of services 1..9. Other services above 9 in that list are not refused here.
    const std::vector<int> tvList = listOf(m, tv);
    if ((tv != 1 && tv != 2 && tv != 3 && tv != 7) ||
        std::any_of(tvList.begin(), tvList.end(), [](int s) { return s <= UPGRADE_SERVICES_MAX; }))
        out.push_back({PROVIDERS_FILE, "service 19 needs a provider of its own among 1, 2, 3 and 7"});
}

void checkProviderValues(const cServiceManager& m, tProblems& out)
{
    // A row whose index is below the group count is lost from the hearts files after row 8.
    if (m.GetProvidersCount() > UPGRADE_SERVICES_MAX)
        out.push_back({PROVIDERS_FILE, std::to_string(m.GetProvidersCount()) + " provider groups, more than 9"});
    cTableReader rows = readTable(PROVIDERS_FILE);
    for (int s = 1; s <= UPGRADE_SERVICES_MAX; ++s) {
        // Provider p sits in data row p - 1. A provider that offers none of services 1..9 may
        // leave GROUP empty, since the loop does not reach it.
        const int provider = m.GetServiceProvider(s);
        if (provider > 0 && rows.Cell(provider - 1, "GROUP").empty())
            out.push_back({PROVIDERS_FILE, "provider " + std::to_string(provider) + " of service " + std::to_string(s) +
                                               " has no GROUP"});
    }
    // This is 0 when men.csv is missing or has no rows; then the ten pools are the one upper bound
    // that applies.
    const int men = readTable("data/men.csv").Count();
    std::set<std::string> sections;
    for (int p = 1; p <= SERVICE_PROVIDERS_AMOUNT; ++p) {
        // Man types count from 0, so 9 is the last that has a pool. The planted WORKER 10 fails
        // against WORKER_POOLS however many rows the men table has.
        const int worker = m.GetProviderWorker(p);
        if (worker < 0 || worker >= WORKER_POOLS || (men > 0 && worker >= men))
            out.push_back({PROVIDERS_FILE, "provider " + std::to_string(p) + ": WORKER is no man type"});
        if (!sections.insert(lowerAscii(m.GetProviderIniSection(p))).second)
            out.push_back({PROVIDERS_FILE, "provider " + std::to_string(p) + ": INI_SECTION given twice (case ignored)"});
    }
}

void checkCosts(sTables& t, int mode, tProblems& out)
{
    const std::string file = modeFile(SERVICE_COST_ARCADE_FILE, SERVICE_COST_CASUAL_FILE, mode);
    cTableReader common = readTable("data/buildingsCommon.csv");
    for (int b = 1; b <= 16; ++b) {
        // An absent file, row or cell gives an empty string and so 0, which leaves no upgrade
        // level to check for that type.
        const int upgradeMax = atoi(common.Cell(b - 1, "UPGRADE_MAX").c_str());
        // Upgrade level n is service 9 + n: level 1 asks for service 10 and level 3 for service
        // 12, the ladder of provider 4.
        for (int level = 1; level <= upgradeMax; ++level)
            if (!t.mServices.IsServiceAllowed(b, 9 + level))
                out.push_back({file, "type " + std::to_string(b) + " has no cost for upgrade " + std::to_string(level)});
    }
    // A cost of 0 makes a service not allowed, which these checks take as having no cost. Changing
    // the 30 in the NEWSPAPER row to 0 is reported as house 1 giving hearts for service 1 without
    // a cost.
    for (int b = 1; b <= HOUSES; ++b) {
        // Services 13..18 are the ladders of providers 5 and 6, three steps each, and each house
        // needs a cost for all six.
        for (int s = 13; s <= 18; ++s)
            if (!t.mServices.IsServiceAllowed(b, s))
                out.push_back({file, "house " + std::to_string(b) + " has no cost for service " + std::to_string(s)});
        // The pop-up's rent value per heart and the shop's price.
        for (int s = 1; s <= UPGRADE_SERVICES_MAX; ++s)
            if (t.mHearts->GetServiceHearts(b, s) > 0 && !t.mServices.IsServiceAllowed(b, s))
                out.push_back({file, "house " + std::to_string(b) + " gives hearts for service " + std::to_string(s) +
                                         " but has no cost"});
    }
}

void checkResources(const sTables& t, int mode, tProblems& out)
{
    const std::string file = modeFile(RESOURCES_ARCADE_FILE, RESOURCES_CASUAL_FILE, mode);
    for (int b = 1; b <= 16; ++b) {
        const sBuildingResources& row = t.mResources.GetBuildingRow(mode, b);
        // No figure may be negative. The columns before RANK_ENERGY_SUPPLIED must also not fall
        // from one rank to the next; the supply columns may, since a rank's supply is an addition
        // to the ranks before it. Equal neighbours pass, and rank 0 has nothing to be compared
        // with.
        for (int r = 0; r < BUILDINGS_UPGRADE_MAX; ++r)
            for (int k = 0; k < RANK_RESOURCES; ++k)
                if (row.mRanks[r][k] < 0 || (r > 0 && k < RANK_ENERGY_SUPPLIED && row.mRanks[r][k] < row.mRanks[r - 1][k]))
                    out.push_back({file, "type " + std::to_string(b) + ": negative or falling figures at rank " +
                                             std::to_string(r)});
    }
    // Types 17 and 18 supply their resource; each upgrade adds its rank's row and costs its COST.
    for (int resource : {RESOURCE_POWER, RESOURCE_WATER}) {
        // The resource number does three jobs: 0 gives type 17 and 1 gives type 18, and the same
        // number picks the supply column and the cost row.
        const int b = 17 + resource;
        const sBuildingResources& row = t.mResources.GetBuildingRow(mode, b);
        if (row.mRanks[0][RANK_ENERGY_SUPPLIED + resource] <= 0)
            out.push_back({file, "type " + std::to_string(b) + " supplies nothing"});
        for (int r = 1; r < BUILDINGS_UPGRADE_MAX; ++r)
            if (row.mCost[resource][r] <= 0 || row.mRanks[r][RANK_ENERGY_SUPPLIED + resource] <= 0)
                out.push_back({file, "type " + std::to_string(b) + ": rank " + std::to_string(r) +
                                         " adds no supply or costs nothing"});
    }
}

void checkUpgrades(sTables& t, int mode, tProblems& out)
{
    const std::string stock = modeFile(SERVICE_UPGRADE_ARCADE_FILE, SERVICE_UPGRADE_CASUAL_FILE, mode);
    const cUpgradeManager& u = t.mUpgrades;
    for (int i = 0; i < ITEM_ROWS; ++i) {
        // Sends one table row to the right getter. Rows 0..8 are services 1..9; row 9 becomes
        // furniture 9 + 1 - 9 = 1, and row 38 becomes furniture 30.
        auto limit = [&](int rank) {
            return i < UPGRADE_SERVICES_MAX ? u.GetServiceUpgrade(i + 1, rank)
                                            : u.GetFurnitureUpgrade(i + 1 - UPGRADE_SERVICES_MAX, rank);
        };
        // Each rank that breaks the rule adds a line, so one bad row can be listed more than once.
        // Cutting the fifth limit off the VASE row leaves its last rank unset, and i = 38 is
        // reported as row 39.
        for (int rank = 0; rank < WAREHOUSE_RANK_MAX; ++rank)
            if (limit(rank) < 1 || (rank > 0 && limit(rank) < limit(rank - 1)))
                out.push_back({stock, "row " + std::to_string(i + 1) + ": a stock limit unset, below 1 or falling"});
    }
    const std::string params = modeFile(UPGRADES_ARCADE_FILE, UPGRADES_CASUAL_FILE, mode);
    // The last argument of GetUpgradeParam picks a value within the rank: type 15 uses 0 for the
    // income, which may be 0, and 1 for the period, which may not.
    for (int rank = 0; rank < UPGRADE_PARAM_RANKS; ++rank) {
        // Car limits of the garage, bank and repair station; the top rank is drawn as parked cars.
        for (int b : {11, 12, 14})
            if (u.GetUpgradeParam(b, rank, 0) < 1 || u.GetUpgradeParam(b, rank, 0) > 4)
                out.push_back({params, "type " + std::to_string(b) + ": car limit outside 1..4"});
        // A work time is cut by this percentage and must stay above 0.
        if (u.GetUpgradeParam(13, rank, 0) < 0 || u.GetUpgradeParam(13, rank, 0) >= 100)
            out.push_back({params, "restaurant cut outside 0..99 percent"});
        if (u.GetUpgradeParam(15, rank, 0) < 0 || u.GetUpgradeParam(15, rank, 1) <= 0)
            out.push_back({params, "majority income negative or period not positive"});
    }
}

void checkHearts(const sTables& t, int mode, tProblems& out)
{
    const std::string delta = modeFile(HEARTS_DELTA_ARCADE_FILE, HEARTS_DELTA_CASUAL_FILE, mode);
    const cHeartsManager& h = *t.mHearts;
    for (int b = 1; b <= HOUSES; ++b) {
        const std::string where = "house " + std::to_string(b) + ": ";
        // The counts are settled first because the loops below index by group. A house with a
        // wrong count gets this one line and skips the rest, including the check that it has
        // something to offer.
        if (h.GetServiceDeltaCount(mode, b) != t.mServices.GetProvidersCount() ||
            h.GetFurnitureDeltaCount(mode, b) != t.mFurniture.GetGroupsAmount()) {
            out.push_back({delta, where + "not one pair per provider group and per furniture group"});
            continue;
        }
        // Groups count from 0, houses from 1. Equal bounds pass, so a fixed delta is allowed. The
        // First and Second getters take no mode and rely on the one checkMode has set.
        for (int g = 0; g < h.GetServiceDeltaCount(mode, b); ++g)
            if (h.GetServiceDeltaFirst(b, g) < 0 || h.GetServiceDeltaFirst(b, g) > h.GetServiceDeltaSecond(b, g))
                out.push_back({delta, where + "service group " + std::to_string(g) + " not 0 <= low <= high"});
        for (int g = 0; g < h.GetFurnitureDeltaCount(mode, b); ++g)
            if (h.GetFurnitureDeltaFirst(b, g) < 0 || h.GetFurnitureDeltaFirst(b, g) > h.GetFurnitureDeltaSecond(b, g))
                out.push_back({delta, where + "furniture group " + std::to_string(g) + " not 0 <= low <= high"});
        int services = 0, furniture = 0;
        for (int s = 1; s <= UPGRADE_SERVICES_MAX; ++s)
            services += h.GetServiceHearts(b, s) > 0;
        for (int f = 1; f <= UPGRADE_FURNITURE_MAX; ++f)
            furniture += h.GetFurnitureHearts(b, f) > 0;
        if (services == 0 || furniture == 0)
            out.push_back({modeFile(HEARTS_ARCADE_FILE, HEARTS_CASUAL_FILE, mode), where + "nothing to offer"});
    }
}

void checkMode(sTables& t, int mode, tProblems& out)
{
    // All four managers are switched before the checks, because getters such as IsServiceAllowed
    // and GetServiceHearts take no mode. The furniture is left alone, as its group count is all
    // that is read.
    t.mServices.SetGameMode(mode);
    t.mResources.SetGameMode(mode);
    t.mUpgrades.SetGameMode(mode);
    t.mHearts->SetGameMode(mode);
    checkCosts(t, mode, out);
    checkResources(t, mode, out);
    checkUpgrades(t, mode, out);
    checkHearts(t, mode, out);
}

// Loads the tables of a data root and lists every report and broken rule.
tProblems tables14Problems(const std::string& root)
{
    tProblems out;
    // Saved before chdir() because the tables are opened by paths relative to the working folder,
    // such as data/men.csv, and the caller's folder has to be restored at the end.
    const std::string cwd = std::filesystem::current_path().string();
    if (chdir(root.c_str()) != 0)
        return {{root, "cannot enter the data root"}};
    auto t = std::make_unique<sTables>();
    {
        // Reports raised from here on are collected by rc, so they can be listed as problems
        // beside the broken rules.
        cReportCapture rc;
        t->mServices.Load();
        // The order matters: load the services, set this pointer, then create and load the hearts,
        // whose split asks for the number of provider groups.
        gGroupsSource = &t->mServices;
        t->mHearts = std::make_unique<cHeartsManager>(setProviderGroups);
        t->mResources.Load();
        t->mUpgrades.Load();
        t->mHearts->Load();
        t->mFurniture.LoadFile(FURNITURE_FILE, GAME_MODE_ARCADE);
        for (const sCapturedReport& r : rc.Reports())
            out.push_back({PROVIDERS_FILE, "report while loading: " + r.mExpr});
        // Without this the load reports would be listed a second time as raised while asking.
        rc.Clear();
        checkRowCounts(*t, out);
        checkServices(*t, out);
        checkProviderRoles(t->mServices, out);
        checkProviderValues(t->mServices, out);
        checkMode(*t, GAME_MODE_ARCADE, out);
        checkMode(*t, GAME_MODE_CASUAL, out);
        for (const sCapturedReport& r : rc.Reports())
            out.push_back({PROVIDERS_FILE, "report while asking: " + r.mExpr});
    }
    // The tables are destroyed when the function returns, so the pointer must be dropped before
    // that.
    gGroupsSource = nullptr;
    [[maybe_unused]] int back = chdir(cwd.c_str());
    return out;
}

std::vector<std::string> texts(const tProblems& problems)
{
    std::vector<std::string> v;
    for (const sProblem& p : problems)
        v.push_back(p.mFile + ": " + p.mText);
    return v;
}

} // namespace

DATA_RULE("tables14: services, providers, resources, upgrades and hearts")
{
    for (const sProblem& p : tables14Problems(dc.Root()))
        dc.Problem(p.mFile, p.mText);
}

TEST(Tables14Data, ShippedTablesLoadInBothModesAndKeepTheirRules)
{
    EXPECT_EQ(texts(tables14Problems(QUARTER_SOURCE_DIR)), std::vector<std::string>{});
}

namespace {

// mPlant edits the text of mFile, a path relative to the data root, and mExpected must then appear
// somewhere in the problem lines.
struct sPlanted {
    const char* mName;
    const char* mFile;
    std::function<void(std::string& text)> mPlant;
    const char* mExpected;
};

void replaceOnce(std::string& text, const std::string& from, const std::string& to)
{
    // The first match is replaced, so the search text must be long enough to hit the place meant.
    // If it is absent, ASSERT_NE records a failure and leaves just this helper; the caller goes on
    // with the text unchanged.
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

const sPlanted PLANTED[] = {
    {"ten provider groups", "data/providers.csv",
     [](std::string& text) {
         // The leading newline ties the match to the start of a row, and the two semicolons to an
         // empty GROUP. Seven rows get a group of their own, "TV;;" becoming "TV;GTV;", which with
         // the 3 groups already there makes 10.
         for (const char* id : {"UPGRADE", "POWER", "WATER", "TV", "BUILDER", "REPAIR", "RENT"})
             replaceOnce(text, std::string("\n") + id + ";;", std::string("\n") + id + ";G" + id + ";");
     },
     "data/providers.csv: 10 provider groups, more than 9"},
    {"ladder out of role", "data/providers.csv",
     [](std::string& text) { replaceOnce(text, "POWER1;POWER2;POWER3", "POWER1;POWER2;WATER3"); },
     "provider 5 must list exactly its role's services"},
    {"tv shares a provider", "data/providers.csv",
     [](std::string& text) { replaceOnce(text, "NEWSPAPER;GROCERIES;PIZZA;", "NEWSPAPER;GROCERIES;PIZZA;TV"); },
     "service 19 listed by 2 providers"},
    {"worker beyond the pools", "data/providers.csv",
     [](std::string& text) { replaceOnce(text, "ProviderPower;4;", "ProviderPower;10;"); },
     "provider 5: WORKER is no man type"},
    {"unknown service id", "data/providers.csv",
     [](std::string& text) { replaceOnce(text, ";REPAIR;", ";REPAIRS;"); },
     "report while loading: !\"CAN'T FIND SERVICE!\""},
    {"delta row missing", "data/heartsDelta_casual.csv",
     [](std::string& text) { text.erase(text.find("Decor;")); },
     "data/heartsDelta_casual.csv: 8 data rows, not 9"},
    {"hearts without a price", "data/serviceCost_casual.csv",
     [](std::string& text) { replaceOnce(text, "NEWSPAPER;30;", "NEWSPAPER;0;"); },
     "house 1 gives hearts for service 1 but has no cost"},
    {"stock limit unset", "data/serviceUpgrade_arcade.csv",
     [](std::string& text) { replaceOnce(text, "VASE;2;3;4;5;6", "VASE;2;3;4;5"); },
     "row 39: a stock limit unset"},
};

} // namespace

TEST(Tables14Data, RulesCatchBrokenTables)
{
    namespace fs = std::filesystem;
    for (const sPlanted& p : PLANTED) {
        SCOPED_TRACE(p.mName);
        // Each case gets a fresh copy of the data, so one planted fault cannot show up in the
        // next.
        const std::string root = makeTempDir("tables14_data");
        fs::copy(std::string(QUARTER_SOURCE_DIR) + "/data", root + "/data", fs::copy_options::recursive);
        const std::string path = root + "/" + p.mFile;
        std::string text = readAll(path);
        p.mPlant(text);
        writeAll(path, text);
        std::string all;
        // One fault can break several rules: ten provider groups also raise the expected delta
        // rows from 9 to 16. So the test asks that its text is among the lines, not that it is the
        // sole one.
        for (const std::string& line : texts(tables14Problems(root)))
            all += line + "\n";
        EXPECT_NE(all.find(p.mExpected), std::string::npos) << all;
    }
}

// The services and providers table: rows by position, provider groups and lists, costs per mode,
// the range checks of the queries, and malformed files reported and dropped.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/services_fixture.h"
#include "tables/servicesmanager.h"

namespace {

using tStrings = std::vector<std::string>;

std::unique_ptr<cServiceManager> loadServicesFixture(const tTableTexts& texts = {})
{
    // No capture is active here, so a test that uses this helper also relies on its texts loading
    // without a report.
    auto manager = std::make_unique<cServiceManager>();
    loadTables(*manager, texts);
    return manager;
}

std::vector<int> providerList(const cServiceManager& m, int provider)
{
    // The count bounds the loop, so GetProviderService is called with valid indexes only and adds
    // no reports of its own. The order of the list is kept, which lets the tests check the order
    // of the cells.
    std::vector<int> list;
    for (int i = 0; i < m.GetProviderServicesCount(provider); ++i)
        list.push_back(m.GetProviderService(provider, i));
    return list;
}

std::string repeat(char c, size_t n)
{
    return std::string(n, c);
}

std::string fillerRows(int n)
{
    // The label Sx names no service. That does no harm in a cost file, where the row's position
    // picks the service, so these rows serve to push a later row to a chosen position.
    std::string rows;
    for (int i = 0; i < n; ++i)
        rows += "Sx;0;0\n";
    return rows;
}

// A row under these titles has seven cells, three of them services. Unused service cells are left
// empty but keep their separators, as in "P1;A;ProvA;2;S1;;".
const char* const PROVIDERS_TITLES =
    "SERVICE_PROVIDER;GROUP;INI_SECTION;WORKER;SERVICE1;SERVICE2;SERVICE3\n";

} // namespace

TEST(ServiceTable, FixtureLoadsWithoutReports)
{
    auto m = loadServicesFixture();
    EXPECT_STREQ(m->ServiceInfo(1).mId, "S1");
    EXPECT_EQ(m->ServiceInfo(22).mService, 22);
    EXPECT_STREQ(m->GetServiceIniSection(2), "Sec2");
    EXPECT_STREQ(m->GetServiceDragAnim(3), "Drag3");
    // A service without a drag animation gives an empty string and no report.
    EXPECT_STREQ(m->GetServiceDragAnim(4), "");
    EXPECT_STREQ(m->GetProviderIniSection(1), "ProvA");
    EXPECT_EQ(m->GetProviderWorker(4), 5);
    EXPECT_STREQ(m->ProviderInfo(1).mId, "P1");
    EXPECT_STREQ(m->ProviderInfo(1).mBuildingAnim, "BAnim1");
    EXPECT_STREQ(m->ProviderInfo(1).mGateAnim, "GAnim1");
    EXPECT_FLOAT_EQ(m->ProviderInfo(1).mDistanceToGate, 12.5f);
}

// The record keeps the section that the file gave, and only the query replaces it. Code that reads
// mIniSection directly therefore sees a different name for service 19 than code that calls
// GetServiceIniSection.
TEST(ServiceTable, Service19SectionIsAlwaysTV)
{
    auto m = loadServicesFixture();
    EXPECT_STREQ(m->ServiceInfo(19).mIniSection, "NotTv");
    EXPECT_STREQ(m->GetServiceIniSection(19), "TV");
}

TEST(ServiceTable, GroupsAreNumberedByFirstAppearanceIgnoringCase)
{
    // Groups "A", "b", "a" and an empty one.
    auto m = loadServicesFixture();
    EXPECT_EQ(m->ProviderInfo(1).mGroup, 0);
    EXPECT_EQ(m->ProviderInfo(2).mGroup, 1);
    EXPECT_EQ(m->ProviderInfo(3).mGroup, 0);
    EXPECT_EQ(m->ProviderInfo(4).mGroup, 0);
    // GetProvidersCount counts groups, not providers: the four providers checked above make two
    // groups. The empty group name adds no group and leaves its provider at 0, the same number as
    // group "A".
    EXPECT_EQ(m->GetProvidersCount(), 2);
    EXPECT_STREQ(m->GetGroupName(1), "b");
    // The lookup goes from service to provider to group: service 4 belongs to provider 2, whose
    // group is 1, and service 6 to provider 3, whose group is 0.
    EXPECT_EQ(m->GetServiceData(4), 1);
    EXPECT_EQ(m->GetServiceData(6), 0);
}

TEST(ServiceTable, ProviderListsSkipEmptyCellsAndTheLaterProviderWins)
{
    // Provider 1 lists "s1", "", "S3"; provider 3 lists S3 again.
    auto m = loadServicesFixture();
    // The empty middle cell leaves no gap, so S3 is at index 1, not 2.
    EXPECT_EQ(providerList(*m, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(m->GetProviderServicesCount(1), 2);
    EXPECT_EQ(providerList(*m, 3), (std::vector<int>{6, 3}));
    EXPECT_EQ(m->GetServiceProvider(1), 1);
    // Only the service's owner is overwritten by the later row. Provider 1 still has service 3 in
    // its list, so a list and GetServiceProvider can disagree about a service.
    EXPECT_EQ(m->GetServiceProvider(3), 3);
    EXPECT_EQ(m->GetServiceProvider(12), 4);
    // Service 0 gives 0 without a report, unlike service 23 in the argument checks below.
    EXPECT_EQ(m->GetServiceProvider(0), 0);
}

TEST(ServiceTable, CostsFollowTheCurrentMode)
{
    auto m = loadServicesFixture();
    struct sCase {
        int mMode, mBuilding, mService, mCost;
        bool mAllowed;
    };
    // Arcade service 2 has "0" for type 3 and an empty cell for type 4.
    const sCase cases[] = {
        {0, 1, 1, 101, true}, {0, 18, 22, 2218, true}, {0, 3, 2, 0, false}, {0, 4, 2, 0, false},
        {1, 3, 2, 206, true}, {1, 4, 2, 208, true},    {1, 1, 1, 102, true},
    };
    // The fixture's arcade cost is service * 100 + type, so service 22 for type 18 costs 2218; the
    // casual cost is service * 100 + type * 2, so service 2 for type 3 costs 206. A cost of 0
    // means the service is not allowed, and the same two cells that are 0 in arcade are allowed in
    // casual.
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mMode << " type " << c.mBuilding << " service " << c.mService);
        m->SetGameMode(c.mMode);
        EXPECT_EQ(m->GetServiceCost(c.mBuilding, c.mService).mCost, c.mCost);
        EXPECT_EQ(m->IsServiceAllowed(c.mBuilding, c.mService), c.mAllowed);
    }
}

// Types 17 and 18 do have costs of their own, as the 2218 above shows, but their provider and
// service fields stay 0. Both modes are checked because each has its own cost table.
TEST(ServiceTable, ProvidersAreCopiedIntoTheCostsOfTypes1To16)
{
    auto m = loadServicesFixture();
    for (int mode = 0; mode < 2; ++mode) {
        m->SetGameMode(mode);
        EXPECT_EQ(m->GetServiceCost(16, 4).mProvider, 2);
        EXPECT_EQ(m->GetServiceCost(16, 4).mService, 4);
        EXPECT_EQ(m->GetServiceCost(17, 4).mProvider, 0);
        EXPECT_EQ(m->GetServiceCost(18, 4).mService, 0);
    }
}

// Valid values start at 1, with 0 as the none value: types end at 18, services at 22 and providers
// at 10. A bad argument gives a neutral result, such as 0, false, an empty string or null, along
// with a single report.
TEST(ServiceTable, QueriesCheckTheirArguments)
{
    auto m = loadServicesFixture();
    struct sCase {
        const char* mName;
        // The calls return different types, so each one checks its own result and the loop
        // compares only the reports.
        std::function<void(const cServiceManager&)> mCall;
        tStrings mReports;
    };
    const std::string provider = "SERVICE_PROVIDER_NONE < provider && provider < SERVICE_PROVIDER_MAX";
    const sCase cases[] = {
        {"allowed type", [](auto& s) { EXPECT_FALSE(s.IsServiceAllowed(19, 1)); }, {"isBuildingDBG( building )"}},
        {"allowed service", [](auto& s) { EXPECT_FALSE(s.IsServiceAllowed(1, 23)); }, {"isServiceDBG( srv )"}},
        {"cost type", [](auto& s) { EXPECT_EQ(s.GetServiceCost(0, 1).mCost, 0); }, {"isBuildingDBG( building )"}},
        {"cost service", [](auto& s) { EXPECT_EQ(s.GetServiceCost(1, 0).mCost, 0); }, {"isServiceDBG( service )"}},
        {"section", [](auto& s) { EXPECT_STREQ(s.GetServiceIniSection(23), ""); },
         {"SERVICE_NONE < service && service < SERVICE_MAX"}},
        {"drag", [](auto& s) { EXPECT_STREQ(s.GetServiceDragAnim(-1), ""); }, {"isServiceDBG( service )"}},
        {"provider of", [](auto& s) { EXPECT_EQ(s.GetServiceProvider(23), 0); }, {"isServiceDBG( service )"}},
        {"group of unlisted", [](auto& s) { EXPECT_EQ(s.GetServiceData(2), 0); },
         {"provider != SERVICE_PROVIDER_NONE"}},
        {"provider section", [](auto& s) { EXPECT_STREQ(s.GetProviderIniSection(11), ""); }, {provider}},
        {"worker", [](auto& s) { EXPECT_EQ(s.GetProviderWorker(0), 0); }, {"isServiceProviderDBG( provider)"}},
        {"services count", [](auto& s) { EXPECT_EQ(s.GetProviderServicesCount(0), 0); }, {provider}},
        {"service index", [](auto& s) { EXPECT_EQ(s.GetProviderService(1, 2), 0); }, {"0 <= index && index < count"}},
        {"negative index", [](auto& s) { EXPECT_EQ(s.GetProviderService(1, -1), 0); },
         {"0 <= index && index < count"}},
        {"find empty", [](auto& s) { EXPECT_EQ(s.FindService(""), nullptr); }, {"id[ 0 ] != '\\0'"}},
        {"find unknown", [](auto& s) { EXPECT_EQ(s.FindService("S23"), nullptr); }, {"!\"CAN'T FIND SERVICE!\""}},
    };
    // Service 2 is in range but no provider lists it, so its group query reports the missing
    // provider. Index 2 of provider 1 is the first one past its two services.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cReportCapture rc;
        c.mCall(*m);
        EXPECT_EQ(rc.Exprs(), c.mReports);
    }
    // The search ignores case and returns the address of the table's own record.
    EXPECT_EQ(m->FindService("s22"), &m->ServiceInfo(22));
}

TEST(ServiceTable, MalformedFilesAreReportedAndDropped)
{
    const std::string s23 = "S23;Sec23\n";
    struct sCase {
        const char* mName;
        tTableTexts mTexts;
        tStrings mReports;
        std::function<void(const cServiceManager&)> mCheck;
    };
    // These 22 rows fill the service table exactly, so one row added behind them is the first that
    // does not fit.
    std::string services = "SERVICE;INI_SECTION\n";
    for (int s = 1; s <= 22; ++s)
        services += "S" + std::to_string(s) + ";Sec" + std::to_string(s) + "\n";
    // Provider p lists service p, so the dropped eleventh provider shows as service 11 having no
    // owner. Its row has seven cells and each is reported.
    std::string providers11 = PROVIDERS_TITLES;
    for (int p = 1; p <= 11; ++p)
        providers11 += "P" + std::to_string(p) + ";G;Prov;1;S" + std::to_string(p) + ";;\n";
    // The extra service row has two cells and both are reported. The extra cost row has three, but
    // its label draws no report, so the same two strings serve both cases.
    const tStrings rowOver(2, "mFieldNum < SERVICE_MAX - 1");
    const sCase cases[] = {
        {"unknown service id",
         {{"providers.csv", std::string(PROVIDERS_TITLES) + "P1;A;ProvA;2;S1;NOPE;S3\n"}},
         {"!\"CAN'T FIND SERVICE!\""},
         [](auto& m) { EXPECT_EQ(providerList(m, 1), (std::vector<int>{1, 3})); }},
        {"23 services",
         {{"services.csv", services + "S1x;Over\n"}},
         rowOver,
         [](auto& m) {
             // The first record must survive, since a position that started over would write the
             // extra row there.
             EXPECT_STREQ(m.ServiceInfo(1).mId, "S1");
             EXPECT_STREQ(m.ServiceInfo(22).mIniSection, "Sec22");
         }},
        {"11 providers",
         {{"providers.csv", providers11}},
         tStrings(7, "mFieldNum < SERVICE_PROVIDER_MAX - 1"),
         [](auto& m) {
             EXPECT_EQ(providerList(m, 10), (std::vector<int>{10}));
             EXPECT_EQ(m.GetServiceProvider(11), 0);
         }},
        {"23 cost rows",
         {{"serviceCost_casual.csv", "S;B1;B2\nS1;5;6\n" + fillerRows(21) + "S23;7;8\n"}},
         rowOver,
         [](auto& m) {
             // The altered file is the casual one, so its mode must be selected first. The checks
             // take a const reference, but the manager made in the loop below is not const, so the
             // cast is valid.
             const_cast<cServiceManager&>(m).SetGameMode(1);
             EXPECT_EQ(m.GetServiceCost(1, 1).mCost, 5);
         }},
        {"19 cost columns",
         {{"serviceCost_arcade.csv", "S;B1;B2;B3;B4;B5;B6;B7;B8;B9;B10;B11;B12;B13;B14;B15;B16;B17;B18;B19\n"
                                     "S1;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19\n"}},
         {"mColumn <= SERVICE_BUILDINGS_MAX"},
         [](auto& m) {
             // The nineteenth cost is dropped with a single report, and the eighteen before it
             // stay in their columns.
             EXPECT_EQ(m.GetServiceCost(1, 1).mCost, 1);
             EXPECT_EQ(m.GetServiceCost(18, 1).mCost, 18);
         }},
        {"long strings",
         {{"services.csv", "SERVICE;INI_SECTION;DRAG_ANIM\nS1;" + repeat('x', 100) + ";" + repeat('d', 120) + "\n"},
          {"providers.csv", std::string(PROVIDERS_TITLES) + "P1;" + repeat('g', 50) + ";Prov;1;;;\n" +
                                "P2;" + repeat('g', 49) + "h;Prov;1;;;\n"}},
         {"strlen( value ) < BUFF_MAX", "strlen( value ) < BUFF_MAX", "strlen( value ) < GROUP_NAME_MAX",
          "strlen( value ) < GROUP_NAME_MAX"},
         [](auto& m) {
             // The buffer of 100 keeps room for the ending zero, so 99 characters remain. Group
             // names are cut to 49 in the same way, which makes the two names here equal although
             // they differ in their last character.
             EXPECT_EQ(std::string(m.ServiceInfo(1).mIniSection), repeat('x', 99));
             EXPECT_EQ(std::string(m.ServiceInfo(1).mDragAnim), repeat('d', 99));
             // Names equal in their first 49 characters are one group.
             EXPECT_EQ(m.GetProvidersCount(), 1);
             EXPECT_EQ(std::string(m.GetGroupName(0)), repeat('g', 49));
         }},
        {"empty required cells",
         {{"services.csv", "SERVICE;INI_SECTION\nS1;\n"},
          {"providers.csv", std::string(PROVIDERS_TITLES) + "P1;A;;;S1;;\n"}},
         {"value != 0 && value[ 0 ] != '\\0'", "value != 0 && value[ 0 ] != '\\0'",
          "value != 0 && value[ 0 ] != '\\0'"},
         [](auto& m) { EXPECT_EQ(m.GetProviderWorker(1), 0); }},
    };
    // In the last case the three reports are the service's section and the provider's section and
    // worker. The empty group, service and animation cells elsewhere in these tests draw none.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        auto m = std::make_unique<cServiceManager>();
        {
            // The capture ends before mCheck runs, so a report raised by a query in the check is
            // not hidden among those of the load.
            cReportCapture rc;
            loadTables(*m, c.mTexts);
            EXPECT_EQ(rc.Exprs(), c.mReports);
        }
        c.mCheck(*m);
    }
}

TEST(ServiceTable, AnUnknownScriptDropsItsCells)
{
    auto m = std::make_unique<cServiceManager>();
    const std::string root = tablesRoot();
    cReportCapture rc;
    // The file is valid and is opened by its relative name, hence the working folder. Only the
    // script number 3 is unknown, so the 22 rows of 4 cells are read and each cell is reported.
    inTablesRoot(root, [&] { m->LoadFile(SERVICES_FILE, 3); });
    EXPECT_EQ(rc.Count("!\"INCORRECT SERVICE SCRIPT!\""), 22u * 4u);
    EXPECT_EQ(rc.Exprs().size(), 22u * 4u);
    EXPECT_STREQ(m->ServiceInfo(1).mId, "");
}

TEST(ServiceTable, MissingFilesLeaveEmptyTables)
{
    auto m = std::make_unique<cServiceManager>();
    {
        cReportCapture rc;
        loadTables(*m, {{"-services.csv", ""}, {"-providers.csv", ""}});
        EXPECT_EQ(rc.Count("fileHandle"), 2u);
    }
    EXPECT_EQ(m->GetProvidersCount(), 0);
    EXPECT_EQ(m->GetServiceProvider(1), 0);
    // The cost files are still there, and their rows go by position, so costs load even when no
    // service has a name.
    EXPECT_EQ(m->GetServiceCost(1, 1).mCost, 101);
}

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/file.h"
#include "framework/csvparser.h"
#include "framework/mapevents.h"
#include "tables/playeridle.h"
#include "support/report_capture.h"

namespace {

std::string fixture(const std::string& name)
{
    return std::string(QUARTER_FIXTURES_DIR) + "/csv/" + name;
}

void load(const std::string& file, tIdleResetFlags& flags)
{
    cPlayerIdleParser builder(flags);
    cCSVParser parser;
    parser.Parse(file.c_str(), &builder);
    parser.Free();
}

std::set<int> setFlags(const tIdleResetFlags& flags)
{
    std::set<int> kinds;
    for (int k = 0; k < MAP_EVENT_MAX; ++k)
        if (flags.At(size_t(k)))
            kinds.insert(k);
    return kinds;
}

TEST(PlayerIdle, FixtureSetsExactlyTheNamedFlags)
{
    tIdleResetFlags flags;
    load(fixture("playerIdle.csv"), flags);
    // Select (4), rain finished in lower case (43), an unknown name (kind 0), a value 7 (45);
    // the buy row (10) clears.
    EXPECT_EQ(setFlags(flags), (std::set<int>{0, 4, 43, 45}));
}

TEST(PlayerIdle, SecondLoadKeepsKindsItDoesNotName)
{
    tIdleResetFlags flags;
    load(fixture("playerIdle.csv"), flags);
    load(fixture("playerIdle_second.csv"), flags); // lower-case titles; clears 4, sets 10
    EXPECT_EQ(setFlags(flags), (std::set<int>{0, 10, 43, 45}));
}

TEST(PlayerIdle, CellsApplyInColumnOrder)
{
    // IS_RESET_TIMER comes first, so each row sets the kind its previous row named.
    tIdleResetFlags flags;
    load(fixture("playerIdle_timer_first.csv"), flags);
    EXPECT_EQ(setFlags(flags), (std::set<int>{0, 4}));
}

// Records the EVENT names of a file.
class cEventNames : public cCSVBuilder {
public:
    void OnRowEnd() override { ++mRows; }
    void OnField(const char* title, const char* value) override
    {
        if (std::string(title) == "EVENT")
            mNames.push_back(value);
    }
    std::vector<std::string> mNames;
    int mRows = 0;
};

TEST(PlayerIdle, ShippedTableLoadsCleanly)
{
    const std::string file = std::string(QUARTER_SOURCE_DIR) + "/" + PLAYER_IDLE_FILE;
    tIdleResetFlags flags;
    load(file, flags); // any report fails the test
    EXPECT_FALSE(flags.At(MAP_EVENT_CAR_BEEP));
    EXPECT_FALSE(flags.At(MAP_EVENT_CAN_USE_SERVICE_ON_MAP));
    EXPECT_TRUE(flags.At(MAP_EVENT_BUILDING_SELECT));

    // Every row names a stored kind, each once, and the file ends with a line break.
    cEventNames names;
    cCSVParser parser;
    parser.Parse(file.c_str(), &names);
    parser.Free();
    std::set<int> kinds;
    for (const std::string& name : names.mNames) {
        int kind = mapEventFromName(name.c_str());
        EXPECT_TRUE(kind != 0 || name == "MAP_EVENT_CAN_USE_SERVICE_ON_MAP") << name;
        EXPECT_TRUE(kinds.insert(kind).second) << name;
    }
    EXPECT_EQ(names.mRows, 45);
    char* data = nullptr;
    int size = fileLoad(file.c_str(), &data);
    ASSERT_GT(size, 0);
    EXPECT_EQ(data[size - 1], '\n');
    memFree(data);
}

TEST(PlayerIdle, LoadFillsTheGlobalTableAndKindsAreChecked)
{
    gIdleResetFlags = tIdleResetFlags();
    std::string root = makeTempDir("playeridle");
    std::filesystem::create_directories(root + "/data");
    std::filesystem::copy_file(fixture("playerIdle.csv"), root + "/" + PLAYER_IDLE_FILE);
    std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(root.c_str()), 0);
    loadPlayerIdle();
    ASSERT_EQ(chdir(cwd.c_str()), 0);

    EXPECT_TRUE(isIdleResetEvent(MAP_EVENT_BUILDING_SELECT));
    EXPECT_TRUE(isIdleResetEvent(MAP_EVENT_RAIN_FINISHED));
    EXPECT_FALSE(isIdleResetEvent(MAP_EVENT_BUILDING_BUYED));
    EXPECT_FALSE(isIdleResetEvent(MAP_EVENT_CAR_BEEP));
    {
        cReportCapture rc;
        // Kind 0's flag is set by the unknown name, so the fallback shows.
        EXPECT_TRUE(isIdleResetEvent(MAP_EVENT_MAX));
        EXPECT_TRUE(isIdleResetEvent(-1));
        EXPECT_EQ(rc.Count("!\"ARRAY OUT OF BOUNDS!\""), 2u);
    }
    gIdleResetFlags = tIdleResetFlags();
}

} // namespace

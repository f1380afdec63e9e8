/*
 * Checks that map event kinds and their names convert both ways. Kinds run from 0 to 45, but the
 * name table has only 45 entries, because kind 38 (MAP_EVENT_CAR_BEEP) has none, so index 38 holds
 * the name of kind 39. A null entry ends the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/mapevents.h"
#include "support/report_capture.h"

namespace {

TEST(MapEvents, AllFortyFiveNamesRoundTrip)
{
    std::set<std::string> names;
    for (int kind = 0; kind < MAP_EVENT_MAX; ++kind) {
        if (kind == MAP_EVENT_CAR_BEEP)
            continue;
        const char* name = mapEventToName(kind);
        ASSERT_NE(name, nullptr) << kind;
        EXPECT_EQ(std::string(name).rfind("MAP_EVENT_", 0), 0u) << name;
        EXPECT_EQ(mapEventFromName(name), kind) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 45u);
    EXPECT_EQ(cMapEventNames[MAP_EVENT_NAMES_AMOUNT], nullptr);
    EXPECT_STREQ(cMapEventNames[37], "MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR");
    EXPECT_STREQ(cMapEventNames[38], "MAP_EVENT_RESTORE_SAVED_BUILDING_PLACE");
}

TEST(MapEvents, KindThirtyEightHasNoName)
{
    EXPECT_EQ(mapEventToName(MAP_EVENT_CAR_BEEP), nullptr);
    for (int i = 0; cMapEventNames[i]; ++i)
        EXPECT_NE(mapEventFromName(cMapEventNames[i]), MAP_EVENT_CAR_BEEP) << cMapEventNames[i];
}

TEST(MapEvents, NameLookup)
{
    // Case is ignored but the whole name must match: a missing prefix, a cut name or a trailing
    // space gives 0. Since 0 is also the kind of a named event, the result alone cannot tell an
    // unknown name from kind 0.
    const struct {
        const char* mName;
        int mKind;
    } cases[] = {
        {"map_event_rain_finished", 43},
        {"Map_Event_Building_Select", 4},
        {"MAP_EVENT_AUTOREPAIR_TRIGGER", 45},
        {"MAP_EVENT_ROAD_OBSTACLE_DISAPPEAR", 37},
        {"MAP_EVENT_RESTORE_SAVED_BUILDING_PLACE", 39},
        {"RAIN_FINISHED", 0},
        {"", 0},
        {nullptr, 0},
        {"MAP_EVENT_CAR_BEEP", 0},
        {"MAP_EVENT_CAR_HORN", 0},
        {"MAP_EVENT_RAIN_FINISHED ", 0},
        {"MAP_EVENT_RAIN", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapEventFromName(c.mName), c.mKind) << (c.mName ? c.mName : "(null)");
}

TEST(MapEvents, KindOutsideTheRangeIsReported)
{
    cReportCapture rc;
    // MAP_EVENT_MAX and -1 lie directly outside the range on either side.
    EXPECT_EQ(mapEventToName(MAP_EVENT_MAX), nullptr);
    EXPECT_EQ(mapEventToName(-1), nullptr);
    EXPECT_EQ(rc.Count("!\"ARRAY OUT OF BOUNDS!\""), 2u);
}

} // namespace

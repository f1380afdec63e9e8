/*
 * Fills furniture tables from CSV fixtures, or in one test by handing cells straight to OnField,
 * and checks both the lookups and the reports. LoadFile is told which mode a file's values belong
 * to, while SetGameMode selects the mode that lookups read. Furniture and building ids count from
 * 1, group ids from 0. Where reports are expected, a cReportCapture is opened before the call,
 * because the test guards fail on an uncaptured one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "tables/furnituremanager.h"
#include "support/report_capture.h"
#include "tables/table_fixtures.h"
#include "framework/types.h"

namespace {

TEST(FurnitureTable, RowsArePiecesByPositionAndGroupsIgnoreCase)
{
    cFurnitureManager table(fixtureBuilding);
    table.LoadFile(tableFixture("furniture_reordered.csv").c_str(), GAME_MODE_ARCADE);
    // The FURNITURE column says 3, 1, 2; the rows are still furniture 1, 2, 3.
    EXPECT_STREQ(table.GetIniSection(1), "Sec_A");
    EXPECT_STREQ(table.GetIniSection(2), "Sec_B");
    EXPECT_STREQ(table.GetIniSection(3), "Sec_C");
    EXPECT_EQ(table.GetZone(1), 7);
    EXPECT_EQ(table.GetZone(3), 4);
    // "Chairs" and "chairs" are one group.
    EXPECT_EQ(table.GetGroup(1), 0);
    EXPECT_EQ(table.GetGroup(2), 0);
    EXPECT_EQ(table.GetGroup(3), 1);
    EXPECT_EQ(table.GetGroupsAmount(), 2);
    EXPECT_STREQ(table.GetGroupName(0), "Chairs");
}

TEST(FurnitureTable, ParamFollowsTheModeLastSet)
{
    cFurnitureManager table(fixtureBuilding);
    cReportCapture rc;
    table.LoadFile(tableFixture("furniture_arcade.csv").c_str(), GAME_MODE_ARCADE);
    // BOGUS is no building id: reported once per row, nothing stored.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "!\"CAN'T FIND BUILDING BY ID!\""));
    table.LoadFile(tableFixture("furniture_casual.csv").c_str(), GAME_MODE_CASUAL);

    // The casual file was read last; the mode decides what is read.
    EXPECT_EQ(table.GetFurnitureParam(1, 1), 10);
    EXPECT_EQ(table.GetFurnitureParam(18, 2), 28);
    table.SetGameMode(GAME_MODE_CASUAL);
    EXPECT_EQ(table.GetFurnitureParam(1, 1), 11);
    EXPECT_EQ(table.GetFurnitureParam(18, 2), 29);
    EXPECT_EQ(table.GetFurnitureParam(2, 1), 0);
    table.SetGameMode(GAME_MODE_ARCADE);
    EXPECT_EQ(table.GetFurnitureParam(1, 2), 20);
}

TEST(FurnitureTable, BadIdsAreReportedAndFallBack)
{
    cFurnitureManager table(fixtureBuilding);
    table.LoadFile(tableFixture("furniture_reordered.csv").c_str(), GAME_MODE_ARCADE);
    cReportCapture rc;
    // Ids 31 and 0 lie just outside 1 to 30. Each is reported once and answered as furniture 1,
    // hence its section Sec_A and its group 0.
    EXPECT_STREQ(table.GetIniSection(31), "Sec_A");
    EXPECT_EQ(table.GetGroup(0), 0);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"isFurnitureDBG( furniture )", "isFurnitureDBG( furniture )"}));
    // Empties the capture so that the next comparison sees only the reports of the building
    // lookup.
    rc.Clear();
    // The first argument is the building, and 19 is one past the last valid id. Unlike a bad
    // furniture id this does not fall back to entry 1: it gives 0 and raises two reports, the id
    // check and then the bounds check.
    EXPECT_EQ(table.GetFurnitureParam(19, 1), 0);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"isBuildingDBG( building )", "!\"ARRAY OUT OF BOUNDS!\""}));
}

TEST(FurnitureTable, RowsBeyondThirtyAreReportedAndDropped)
{
    cFurnitureManager table(fixtureBuilding);
    cReportCapture rc;
    table.LoadFile(tableFixture("furniture_31rows.csv").c_str(), GAME_MODE_ARCADE);
    // Both cells of row 31; furniture 1 keeps its own zone.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "mRow < FURNITURE_MAX"));
    EXPECT_EQ(table.GetZone(1), 1);
    // Row 30 is the last that fits; its zone shows that row 31 was not written over it.
    EXPECT_EQ(table.GetZone(30), 30);
}

TEST(FurnitureTable, LongTextsAreReportedAndCut)
{
    cFurnitureManager table(fixtureBuilding);
    cReportCapture rc;
    table.LoadFile(tableFixture("furniture_long.csv").c_str(), GAME_MODE_ARCADE);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"strlen( value ) < FURNITURE_BUFF_MAX",
                                                    "strlen( value ) < FURNITURE_GROUP_NAME_MAX"}));
    // Both texts are stored in spite of the report. The checks want a length strictly below the
    // limit, so the cut leaves 99 and 49 characters and room for the terminator.
    EXPECT_EQ(std::string(table.GetIniSection(1)), std::string(99, 'S'));
    EXPECT_EQ(std::string(table.GetGroupName(0)), std::string(49, 'G'));
}

TEST(FurnitureTable, EmptyCellsAreReported)
{
    cFurnitureManager table(fixtureBuilding);
    cReportCapture rc;
    // OnField takes a column title and a cell value, so calling it directly needs no file. The
    // first call has an empty value and the second an empty title; each raises one report and
    // leaves the zone of furniture 1 at 0.
    table.OnField("ZONE", "");
    table.OnField("", "5");
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"value[ 0 ] != '\\0'", "title[ 0 ] != '\\0'"}));
    EXPECT_EQ(table.GetZone(1), 0);
}

} // namespace

/*
 * Checks how zone rows are read from an ini file into a grid of bad 0, neutral 1 and good 2, and
 * how a footprint is rated from that grid. The loading tests write a small file to a temporary
 * folder, load it and read the rows back through rowOf; the footprint test fills the grid with
 * Set.
 */
#include "buildings/interiorzones.h"

#include "support/file_text.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stand-in: the zones only check that a building is given.
const cBuilding* aBuilding() { return reinterpret_cast<const cBuilding*>(0x1000); }

std::vector<int> rowOf(const cInteriorZones& z, int group, int y)
{
    std::vector<int> out;
    for (int x = 0; x < z.Size().x; ++x)
        out.push_back(z.Get(group, {x, y}));
    return out;
}

} // namespace

TEST(InteriorZones, RowsGiveBadNeutralAndGoodAndAMissingGroupIsNeutral)
{
    const std::string file = makeTempDir("zones") + "/zones.ini";
    // Digits 1 to 3 load as 0 to 2 and the letters as neutral, so 3x2a gives 2, 1, 1, 1. Keys
    // count rows from 1, and the number passed to Load picks Zones0 over Zones1.
    writeAll(file, "[Zones0g3]\n1=1131\n2=3x2a\n[Zones1g3]\n1=3333\n2=3333\n");
    cInteriorZones z;
    z.Load(file.c_str(), aBuilding(), 0, {4, 2});
    EXPECT_EQ(rowOf(z, 3, 0), (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(rowOf(z, 3, 1), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(rowOf(z, 0, 0), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(rowOf(z, 19, 1), (std::vector<int>{1, 1, 1, 1}));
}

TEST(InteriorZones, AFootprintTakesItsWorstTile)
{
    cInteriorZones z;
    z.Create({3, 3});
    struct Case { int values[4]; int zone; };
    const Case cases[] = {{{2, 2, 2, 2}, 2}, {{2, 2, 1, 2}, 1}, {{2, 0, 2, 2}, 0}};
    for (const Case& c : cases) {
        z.Set(5, {1, 1}, c.values[0]);
        z.Set(5, {2, 1}, c.values[1]);
        z.Set(5, {1, 2}, c.values[2]);
        z.Set(5, {2, 2}, c.values[3]);
        EXPECT_EQ(z.GetZone(5, {1, 1}, {2, 2}), c.zone);
    }
    // Off the grid counts as bad.
    EXPECT_EQ(z.GetZone(5, {2, 2}, {2, 1}), 0);
}

TEST(InteriorZones, LongRowsAndBadGroupsAreReportedAndSafe)
{
    const std::string file = makeTempDir("zones-long") + "/zones.ini";
    writeAll(file, "[Zones0g0]\n1=33311111\n2=1\n");
    cInteriorZones z;
    {
        cReportCapture capture;
        z.Load(file.c_str(), aBuilding(), 0, {3, 2});
        EXPECT_EQ(capture.Count("int( strlen( str ) ) == size.x"), 2u);
    }
    EXPECT_EQ(rowOf(z, 0, 0), (std::vector<int>{2, 2, 2}));
    // The one-character row fills its first tile and leaves the rest neutral; the long row above
    // is cut at the width of 3.
    EXPECT_EQ(rowOf(z, 0, 1), (std::vector<int>{0, 1, 1}));
    cReportCapture capture;
    EXPECT_EQ(z.Get(20, {0, 0}), 1);
    EXPECT_EQ(z.GetZone(25, {0, 0}, {1, 1}), 1);
    z.Set(20, {0, 0}, 0);
    EXPECT_EQ(capture.Count("zoneGroup < GROUP_MAX"), 3u);
}

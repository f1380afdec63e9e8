// The map builder: the cells of its level's row of the maps table, the places of the missions up
// to the current one, and its limits.

#include "map/road_fixtures.h"

#include "framework/csvparser.h"

namespace {

// Fixture that feeds small CSV tables through cCSVParser into a cMapBuilder and then reads the
// builder's public fields. The level and mission given to the constructor count from 0 while the
// files count from 1, so level index 1 takes the row whose LEVEL is 2. The places stand in
// separate ini files named by a CSV cell, which is why a test calls Places first and builds the
// table text from the path it returns.
class MapBuilder : public ::testing::Test {
protected:
    void TearDown() override { iniFreeAll(); }

    std::string Write(const std::string& name, const std::string& text) { return writeTestFile(mDir, name, text); }
    // Each call writes its table under the same name, so a test may parse several tables one after
    // another, but only the latest is on disk. The builder is the parser's receiver and keeps the
    // results after the parser is freed.
    void Parse(cMapBuilder& b, const std::string& csv)
    {
        const std::string file = Write("maps.csv", csv);
        cCSVParser parser;
        parser.Parse(file.c_str(), &b);
        parser.Free();
    }
    // Places of missions 1..3: "Mission<m>" with the given (id, phase, period) entries.
    std::string Places(const std::vector<std::vector<sPlace>>& missions)
    {
        std::string t;
        for (size_t m = 0; m < missions.size(); ++m) {
            // Sections count from 1 and entry keys from 0: the second entry of the first mission
            // becomes 1id, 1phase and 1period under [Mission1].
            t += "[Mission" + std::to_string(m + 1) + "]\n";
            for (size_t k = 0; k < missions[m].size(); ++k) {
                const sPlace& p = missions[m][k];
                const std::string key = std::to_string(k);
                t += key + "id=" + std::to_string(p.mId) + "\n" + key + "phase=" + std::to_string(p.mPhase) + "\n" +
                     key + "period=" + std::to_string(p.mPeriod) + "\n";
            }
        }
        // The counter gives each call its own file, so the arcade and casual places of one test
        // can exist side by side.
        return Write("places" + std::to_string(mPlacesFiles++) + ".ini", t);
    }
    // Reads only the first mPlacesAmount slots, so a wrong count shows up as a wrong list length.
    std::vector<int> Ids(const cMapBuilder& b)
    {
        std::vector<int> ids;
        for (int i = 0; i < b.mPlacesAmount; ++i)
            ids.push_back(b.mPlaces[i].mId);
        return ids;
    }

    std::string mDir = makeTempDir("mapbuilder");
    int mPlacesFiles = 0;
};

TEST_F(MapBuilder, TakesOnlyItsLevelsRow)
{
    // The two rows differ in each column, so a value taken from the wrong row cannot pass
    // unnoticed.
    const std::string csv = "LEVEL;ROADS;DECOR_FILE;PATH_FILE;MINIMAP_FILE;MAP_FILE;CAMERA_X;CAMERA_Y;MAP_OX_X;MAP_OX_Y;"
                            "MAP_OY_X;MAP_OY_Y\n"
                            "1;r1.ini;d1.ini;p1.path;m1.tga;map1.jpg;1;2;0.5;0.25;-0.25;0.5\n"
                            "2;r2.ini;d2.ini;p2.path;m2.tga;map2.jpg;3;4;1;0;0;1\n";
    cMapBuilder second(0, fakeMap(), 1, 0);
    Parse(second, csv);
    EXPECT_TRUE(second.IsLevelFound());
    EXPECT_STREQ(second.mRoadFile, "r2.ini");
    EXPECT_STREQ(second.mDecorFile, "d2.ini");
    EXPECT_STREQ(second.mPathFile, "p2.path");
    EXPECT_STREQ(second.mMinimapFile, "m2.tga");
    EXPECT_STREQ(second.mMapFile, "map2.jpg");
    EXPECT_EQ(second.mCameraX, 3);
    EXPECT_EQ(second.mCameraY, 4);
    // The axes are stored in column order, MAP_OX_X first and MAP_OY_Y last. Row 1 would give 0.5
    // for both of the values checked here.
    EXPECT_FLOAT_EQ(second.mAxes[0], 1.0f);
    EXPECT_FLOAT_EQ(second.mAxes[3], 1.0f);

    // Level index 5 asks for LEVEL 6, which the table lacks. The fields then keep their empty and
    // zero start values, and IsLevelFound is what tells this from a row with empty cells.
    cMapBuilder absent(0, fakeMap(), 5, 0);
    Parse(absent, csv);
    EXPECT_FALSE(absent.IsLevelFound());
    EXPECT_STREQ(absent.mRoadFile, "");
    EXPECT_EQ(absent.mCameraX, 0);
    EXPECT_FLOAT_EQ(absent.mAxes[0], 0.0f);
}

TEST_F(MapBuilder, CellsLeftOfLevelAreIgnoredAndTitlesIgnoreCase)
{
    cMapBuilder b(0, fakeMap(), 0, 0);
    // Cells arrive from left to right and the builder knows its row only once the LEVEL cell has
    // come. "left.ini" comes before that and is dropped, while the cells after it are kept.
    Parse(b, "Roads;level;Decor_File;map_ox_x;Camera_Y\nleft.ini;1;decor.ini;0.75;9\n");
    EXPECT_TRUE(b.IsLevelFound());
    EXPECT_STREQ(b.mRoadFile, "");
    EXPECT_STREQ(b.mDecorFile, "decor.ini");
    EXPECT_FLOAT_EQ(b.mAxes[0], 0.75f);
    EXPECT_EQ(b.mCameraY, 9);
}

TEST_F(MapBuilder, EachModeReadsItsOwnPlacesColumn)
{
    const std::string arcade = Places({{{6, 0, -1}}});
    const std::string casual = Places({{{7, 0, -1}, {8, -1, -1}}});
    const std::string csv = "LEVEL;PLACES_FILE_ARCADE;PLACES_FILE_CASUAL\n1;" + arcade + ";" + casual + "\n";
    cMapBuilder a(GAME_MODE_ARCADE, fakeMap(), 0, 0);
    Parse(a, csv);
    EXPECT_EQ(Ids(a), std::vector<int>{6});
    cMapBuilder c(GAME_MODE_CASUAL, fakeMap(), 0, 0);
    Parse(c, csv);
    EXPECT_EQ(Ids(c), (std::vector<int>{7, 8}));
    int id = 0, phase = 0, period = 0;
    // The index counts from 0, so 1 is the second entry. The phase and period of -1 come back
    // unchanged.
    c.GetPlace(1, id, phase, period);
    EXPECT_EQ(std::vector<int>({id, phase, period}), (std::vector<int>{8, -1, -1}));
    // the other mode's file may even be missing: it is not opened
    cMapBuilder quiet(GAME_MODE_ARCADE, fakeMap(), 0, 0);
    Parse(quiet, "LEVEL;PLACES_FILE_ARCADE;PLACES_FILE_CASUAL\n1;" + arcade + ";nowhere.ini\n");
    EXPECT_EQ(Ids(quiet), std::vector<int>{6});
}

TEST_F(MapBuilder, MissionIndexTwoReadsMissionsOneToThreeInOrder)
{
    // id 0 counts when its phase or period is not 0; an all-zero entry ends its section
    const std::string file = Places({{{3, 0, -1}, {0, 0, 0}, {9, 0, -1}}, {{0, 5, 0}}, {{4, 1, 200}}});
    // Mission1 gives 3 and ends at its all-zero entry, so 9 is never reached. Mission2 gives id 0,
    // kept for its phase of 5, and Mission3 gives 4. An ended section does not stop the sections
    // after it.
    cMapBuilder b(GAME_MODE_ARCADE, fakeMap(), 0, 2);
    Parse(b, "LEVEL;PLACES_FILE_ARCADE\n1;" + file + "\n");
    EXPECT_EQ(Ids(b), (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(b.mPlaces[1].mPhase, 5);
    EXPECT_EQ(b.mPlaces[2].mPeriod, 200);
    // Mission index 0 reads Mission1 alone from the same file.
    cMapBuilder first(GAME_MODE_ARCADE, fakeMap(), 0, 0);
    Parse(first, "LEVEL;PLACES_FILE_ARCADE\n1;" + file + "\n");
    EXPECT_EQ(Ids(first), std::vector<int>{3});
}

TEST_F(MapBuilder, ThirtyPlacesAtMost)
{
    // Two missions of 20 make 40 entries for 30 slots: all 20 of the first and 10 of the second
    // fit, so slot 29 holds id 10. The ten left over cause a single report, not one each.
    std::vector<sPlace> many;
    for (int k = 0; k < 20; ++k)
        many.push_back({k + 1, 0, -1});
    const std::string file = Places({many, many});
    cMapBuilder b(GAME_MODE_ARCADE, fakeMap(), 0, 1);
    cReportCapture rc;
    Parse(b, "LEVEL;PLACES_FILE_ARCADE\n1;" + file + "\n");
    EXPECT_EQ(b.mPlacesAmount, PLACES_MAX);
    EXPECT_EQ(b.mPlaces[29].mId, 10);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"mPlacesAmount < PLACES_MAX"});
    int id = 0, phase = 0, period = 0;
    rc.Clear();
    // With 30 places the last valid index is 29. Index 30 is reported and answered with the first
    // place, whose id is 1.
    b.GetPlace(30, id, phase, period);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"index < mPlacesAmount"});
    EXPECT_EQ(id, 1);
}

TEST_F(MapBuilder, MissingPlacesFileShowsItsBox)
{
    cMapBuilder b(GAME_MODE_CASUAL, fakeMap(), 0, 0);
    cBoxCapture bc;
    // The box names the path just as the cell spells it, and parsing goes on with no places.
    Parse(b, "LEVEL;PLACES_FILE_CASUAL\n1;data/maps/none.ini\n");
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"File \"data/maps/none.ini\" not found!"});
    EXPECT_EQ(bc.Boxes().front().mCaption, "Error");
    EXPECT_EQ(b.mPlacesAmount, 0);
}

TEST_F(MapBuilder, LongNamesKeep149Characters)
{
    // The check is strict: 149 characters pass and 150 do not, which leaves room for the
    // terminating zero. The longer name is reported and cut, so both fields end up equal and only
    // one report is made.
    const std::string name(150, 'n');
    cMapBuilder b(0, fakeMap(), 0, 0);
    cReportCapture rc;
    Parse(b, "LEVEL;ROADS;MAP_FILE\n1;" + name + ";" + name.substr(0, 149) + "\n");
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"strlen( value ) < BUFF_MAX"});
    EXPECT_EQ(std::string(b.mRoadFile), name.substr(0, 149));
    EXPECT_EQ(std::string(b.mMapFile), name.substr(0, 149));
}

TEST_F(MapBuilder, ConstructorChecksItsArguments)
{
    cReportCapture rc;
    // Both arguments are bad, and both are reported in this order. The constructor still finishes,
    // so the object can be used for the next check.
    cMapBuilder b(0, nullptr, LEVEL_MAX, 0);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"map != 0", "level < LEVEL_MAX"}));
    rc.Clear();
    b.OnField("", "1");
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"name != 0 && name[ 0 ] != 0"});
}

TEST_F(MapBuilder, ShippedFixtureRowReadsThroughTheTable)
{
    cMapBuilder b(GAME_MODE_ARCADE, fakeMap(), 1, 0);
    const std::string table = std::string(QUARTER_BUILD_DIR) + "/fixtures/levels/maps.csv";
    cCSVParser parser;
    parser.Parse(table.c_str(), &b);
    parser.Free();
    // Stops here if the row is missing, as the checks below would then only compare start values.
    ASSERT_TRUE(b.IsLevelFound());
    EXPECT_STREQ(b.mRoadFile, "fixtures/levels/micro/road.ini");
    EXPECT_FLOAT_EQ(b.mAxes[0], 1.0f);
    EXPECT_FLOAT_EQ(b.mAxes[2], 0.0f);
    // the places file is named relative to the build tree, where the tests run
    EXPECT_EQ(Ids(b), std::vector<int>{6});
}

} // namespace

/*
 * Checks how the map objects manager turns its tables into car records, man records, garage slots
 * and worker walks. LoadFile picks the table by its script number, and the getters then read back
 * what the rows left. Walks come by another route: LoadPaths finds an ini file for each building
 * id, LoadPath reads one such file, and GetPath falls back to built-in walks where nothing was
 * read. Bad input must be reported and survived, so many tests hold a cReportCapture around the
 * calls and compare the exact list of failed expressions. Ini data and the animation registry
 * outlive a manager, so the tests that fill them release them at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "buildings/buildfactory_anim.h"
#include "framework/animationmanager.h"
#include "engine/core/ini.h"
#include "map/mapobjectsmanager.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "tables/table_fixtures.h"

namespace {

// Gives the start of a section name; the worker's number follows it, counted from 1 in the file
// but from 0 in the code. Provider 4 with worker 1 therefore leads to Upg2. Other providers get an
// empty name.
const char* fixtureProviderSection(int provider)
{
    switch (provider) {
    case 4: return "Upg";
    case 9: return "Rep";
    default: return "";
    }
}

// Building types count from 1 and the array from 0, so type 3 gives IDS[2], HOUSE3. Any type
// outside 1 to 3 gets an empty id instead of reading past the array.
const char* fixtureBuildingId(int building)
{
    static const char* const IDS[] = {"HOUSE1", "HOUSE2", "HOUSE3"};
    return building >= 1 && building <= 3 ? IDS[building - 1] : "";
}

// GetPath hands out a pointer to points it keeps and returns their count. Copying them lets the
// tests compare whole walks by value, even after the manager has loaded another file.
std::vector<sPoint> path(const cMapObjectsManager& m, unsigned worker, int building, int provider)
{
    const sPoint* points = nullptr;
    int count = m.GetPath(worker, building, provider, &points);
    return std::vector<sPoint>(points, points + count);
}

TEST(CarKinds, CarRowsFillTheirRecords)
{
    cMapObjectsManager m;
    cReportCapture rc;
    m.LoadFile(tableFixture("cars.csv").c_str(), SCRIPT_CARS);
    // An unknown title is reported once for each row that has a cell under it, and the rest of the
    // row is still stored, as the checks below show.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "!\"INCORRECT TITLE!\""));  // COLOR, per row
    ASSERT_EQ(m.GetCarTypesCount(), 2);
    const sCarInfo* service = m.GetCarInfo(0);
    EXPECT_EQ(service->mType, CAR_SERVICE);
    EXPECT_STREQ(service->mAnims[CAR_ANIM_LEFT_UP], "S_LU");
    EXPECT_STREQ(service->mAnims[CAR_GLOW_LEFT_DOWN], "S_GLD");
    EXPECT_STREQ(service->mAnims[CAR_ANIM_OPEN_TRUCK], "S_OPEN");
    EXPECT_FLOAT_EQ(service->mVelocity, 2.5f);
    EXPECT_EQ(service->mMenEmitPosX, 12);
    EXPECT_EQ(service->mMenEmitPosY, -6);
    const sCarInfo* casual = m.GetCarInfo(1);
    EXPECT_EQ(casual->mType, CAR_CASUAL);
    EXPECT_STREQ(casual->mAnims[CAR_ANIM_OPEN_TRUCK], "");
    EXPECT_FLOAT_EQ(casual->mVelocity, 3.25f);
}

TEST(CarKinds, CellsBeforeTheRowsIdAreDropped)
{
    cMapObjectsManager m;
    cReportCapture rc;
    m.LoadFile(tableFixture("cars_no_id.csv").c_str(), SCRIPT_CARS);
    // It is the ID cell that opens a record. One cell in each of the two rows comes too early,
    // which makes two reports, and its value is lost, not carried over to the record opened
    // afterwards.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(2, "mRowState == ROW_OPEN"));
    ASSERT_EQ(m.GetCarTypesCount(), 2);
    // Each TYPE came before its row's ID; the VELOCITY after it reached the new record.
    EXPECT_EQ(m.GetCarInfo(0)->mType, CAR_NONE);
    EXPECT_EQ(m.GetCarInfo(1)->mType, CAR_NONE);
    EXPECT_FLOAT_EQ(m.GetCarInfo(0)->mVelocity, 2.5f);
    EXPECT_FLOAT_EQ(m.GetCarInfo(1)->mVelocity, 3.0f);
}

TEST(CarKinds, AnEleventhTypeIsRejected)
{
    cMapObjectsManager m;
    cReportCapture rc;
    m.LoadFile(tableFixture("cars_eleven.csv").c_str(), SCRIPT_CARS);
    // A single report for the whole refused row: the cells after its ID add none, and the ten
    // records already stored stay as they were.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"infos.size() < size_t(MAP_OBJECT_TYPES_MAX)"});
    EXPECT_EQ(m.GetCarTypesCount(), MAP_OBJECT_TYPES_MAX);
    // The last accepted row has index 9, so its kind is 9 % 5 + 1 = 5. Index 10 below is the first
    // one out of range and yields null with a report.
    EXPECT_EQ(m.GetCarInfo(9)->mType, 9 % 5 + 1);
    rc.Clear();
    EXPECT_EQ(m.GetCarInfo(10), nullptr);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"type < mCarInfos.size()"});
}

// TYPE is stored one up, so its cell is held one below INT_MAX; other cells at the int range.
TEST(CarKinds, CellsPastTheIntRangeAreHeldWithAReport)
{
    const std::string file = makeTempDir("cars-range") + "/cars.csv";
    writeAll(file, "ID;TYPE;MEN_EMIT_POS_X;MEN_EMIT_POS_Y\n"
                   "A;2147483647;99999999999;-99999999999\n"
                   "B;-2147483648;7;-7\n");
    cMapObjectsManager m;
    cReportCapture rc;
    m.LoadFile(file.c_str(), SCRIPT_CARS);
    // All three reports come from row A. Its TYPE is held at INT_MAX - 1, so that storing it one
    // up gives INT_MAX without overflow. Row B's TYPE is exactly INT_MIN, which fits, and is
    // stored as INT_MIN + 1 with no report.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(3, "number out of range"));
    ASSERT_EQ(m.GetCarTypesCount(), 2);
    EXPECT_EQ(m.GetCarInfo(0)->mType, INT_MAX);
    EXPECT_EQ(m.GetCarInfo(0)->mMenEmitPosX, INT_MAX);
    EXPECT_EQ(m.GetCarInfo(0)->mMenEmitPosY, INT_MIN);
    EXPECT_EQ(m.GetCarInfo(1)->mType, INT_MIN + 1);
    EXPECT_EQ(m.GetCarInfo(1)->mMenEmitPosX, 7);
}

TEST(ManKinds, ManRowsFillTheirSlotsAndIgnoreOtherTitles)
{
    cMapObjectsManager m;
    m.LoadFile(tableFixture("men.csv").c_str(), SCRIPT_MEN);
    ASSERT_EQ(m.GetManTypesCount(), 2);
    const sManInfo* worker = m.GetManInfo(0);
    // The names stand in slot order. The second group has up before down, unlike the first, so the
    // two cannot be filled by one shared offset. A slot added without a name here would leave a
    // null entry and fail the comparison.
    const char* expected[MAN_ANIMS_MAX] = {"W_L", "W_R", "W_D", "W_U", "W_LB", "W_RB", "W_UB", "W_DB", "W_WORK"};
    for (int slot = 0; slot < MAN_ANIMS_MAX; ++slot)
        EXPECT_STREQ(worker->mAnims[slot], expected[slot]) << slot;
    EXPECT_FLOAT_EQ(worker->mVelocity, 1.5f);
    EXPECT_STREQ(m.GetManInfo(1)->mAnims[MAN_ANIM_WORK], "");
    EXPECT_STREQ(m.GetManInfo(1)->mAnims[MAN_ANIM_UP], "K_U");
    // Men and cars are kept in separate lists, so loading men must leave the car list empty.
    EXPECT_EQ(m.GetCarTypesCount(), 0);
}

TEST(GarageCarTypes, SlotsByRowAndTheFallbackOfABadSlot)
{
    cMapObjectsManager m;
    m.LoadFile(tableFixture("carsType.csv").c_str(), SCRIPT_CARS_TYPE);
    const int expected[GARAGE_SLOTS_MAX] = {3, 1, 2, 0, 4};
    for (unsigned slot = 0; slot < GARAGE_SLOTS_MAX; ++slot)
        EXPECT_EQ(m.GetCarsTypeEntry(slot), expected[slot]);
    cReportCapture rc;
    // Slot 5 is the first past the end. It is reported and answered with 3, the same car type that
    // slot 0 holds here, so the caller still gets a usable type.
    EXPECT_EQ(m.GetCarsTypeEntry(5), 3);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"ARRAY OUT OF BOUNDS!\""});
}

TEST(GarageCarTypes, AnUnknownScriptIsReported)
{
    cMapObjectsManager m;
    cReportCapture rc;
    m.LoadFile(tableFixture("carsType.csv").c_str(), 3);
    // The script number is checked again and again while the table is read, not once per file,
    // which is why this small table gives ten reports.
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(10, "!\"INCORRECT SCRIPT\""));
}

TEST(WorkerPaths, BuiltInPathsWithoutAFile)
{
    cMapObjectsManager m;
    // One walk per worker. They share the first point and differ only in how far the second one
    // goes: -30, -50 and -20.
    const std::vector<std::vector<sPoint>> expected = {
        {{120, 0}, {120, -30}}, {{120, 0}, {120, -50}}, {{120, 0}, {120, -20}}};
    for (unsigned worker = 0; worker < 3; ++worker)
        EXPECT_EQ(path(m, worker, 5, 4), expected[worker]) << worker;
    cReportCapture rc;
    // A worker out of range is reported and gets the walk of worker 0. A bad building or provider
    // is reported too, but the worker's own built-in walk is still returned.
    EXPECT_EQ(path(m, 3, 5, 4), expected[0]);
    EXPECT_EQ(path(m, 1, 19, 4), expected[1]);
    EXPECT_EQ(path(m, 2, 5, 11), expected[2]);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"worker < unsigned(PATH_WORKERS_MAX)", "isBuildingDBG( building )",
                                                    "isServiceProviderDBG( provider )"}));
}

TEST(WorkerPaths, APathSectionEndsAtTheFirstZeroPoint)
{
    cMapObjectsManager m;
    m.LoadPath(2, tableFixture("paths/house.ini").c_str(), fixtureProviderSection);
    // Points 1 and 2, then (0, 0): point 4 is never read.
    EXPECT_EQ(path(m, 0, 2, 4), (std::vector<sPoint>{{10, -5}, {20, -10}}));
    // Only a point whose x and y are both 0 ends the walk.
    EXPECT_EQ(path(m, 2, 2, 4), (std::vector<sPoint>{{0, 7}, {5, 0}}));
    // No section Upg2: the built-in walk.
    EXPECT_EQ(path(m, 1, 2, 4), (std::vector<sPoint>{{120, 0}, {120, -50}}));
    // Ten points at most.
    std::vector<sPoint> ten = path(m, 1, 2, 9);
    // Must stop the test on a wrong size, because back() on an empty vector is undefined.
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.back(), (sPoint{10, 10}));
    // Another building type keeps the built-in walks.
    EXPECT_EQ(path(m, 0, 3, 4), (std::vector<sPoint>{{120, 0}, {120, -30}}));
    // Reading the file again gives the same walks, not longer ones.
    m.LoadPath(2, tableFixture("paths/house.ini").c_str(), fixtureProviderSection);
    EXPECT_EQ(path(m, 1, 2, 9).size(), 10u);
    EXPECT_EQ(path(m, 0, 2, 4).size(), 2u);
    iniFreeAll();
}

TEST(WorkerPaths, PathsIniNamesAFilePerBuildingId)
{
    const std::string dir = makeTempDir("paths");
    const std::string file = tableFixture("paths/house.ini");
    // HOUSE3 has a file, HOUSE1 has an empty value and HOUSE2 has no entry. The first gets the
    // walks from the file; the empty value must leave the built-in ones in place.
    std::ofstream(dir + "/path.ini") << "[Main]\nHOUSE3=" << file << "\nHOUSE1=\n";
    cMapObjectsManager m;
    m.LoadPaths((dir + "/path.ini").c_str(), fixtureBuildingId, fixtureProviderSection);
    EXPECT_EQ(path(m, 0, 3, 4), (std::vector<sPoint>{{10, -5}, {20, -10}}));
    EXPECT_EQ(path(m, 0, 1, 4), (std::vector<sPoint>{{120, 0}, {120, -30}}));
    iniFreeAll();
}

TEST(WorkerPaths, AnEmptyFileNameIsReported)
{
    cMapObjectsManager m;
    cReportCapture rc;
    m.LoadPath(1, "", fixtureProviderSection);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"fname[ 0 ] != '\\0'"});
}

// The garage's parked-car picture is the car type's left-up body, found in the registry.
TEST(CarKinds, GarageAnimIsTheLeftUpBody)
{
    cMapObjectsManager m;
    {
        // Swallows the COLOR reports this table is known to cause. The scope ends before the
        // lookup, so a report made there would not be hidden.
        cReportCapture loading;
        m.LoadFile(tableFixture("cars.csv").c_str(), SCRIPT_CARS);
    }
    const std::string table = makeTempDir("caranims") + "/animations.csv";
    {
        // The scope closes the stream, so the table is on disk before the registry reads it.
        std::ofstream csv(table);
        csv << "ID;TIME;FRAMES\nC_LU;100;1\nC_RU;100;1\n";
    }
    getAnimationManager().LoadAnimations(table.c_str());
    cAnimation* leftUp = getAnimation("C_LU");
    // Without this check the comparison below would also pass if both lookups returned null. Equal
    // pointers mean that GetCarAnim returns the registry's own entry, not a copy.
    EXPECT_NE(leftUp, nullptr);
    EXPECT_EQ(m.GetCarAnim(1), leftUp);
    freeAnimations();
}

} // namespace

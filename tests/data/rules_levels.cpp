// Levels: every row of data/maps/maps.csv names files that exist with their exact case, load
// through the game's readers without a report or a box, and pass the level check. The tests below
// plant a fault in copies of the shipped set.

#include "data_check.h"

#include "engine/core/ini.h"
#include "engine/gfx/image.h"
#include "framework/csvparser.h"
#include "framework/types.h"
#include "map/levelcheck.h"
#include "map/mapbuilder.h"
#include "map/road.h"
#include "support/file_edit.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

const char* const kLevelColumns[] = {"MAP_FILE",   "MINIMAP_FILE", "ROADS", "PATH_FILE", "DECOR_FILE",
                                     "PLACES_FILE_ARCADE", "PLACES_FILE_CASUAL"};

class cRowsReader : public cCSVBuilder {
public:
    void OnRowEnd() override { mRows.emplace_back(); }
    void OnField(const char* title, const char* value) override { mRows.back()[lowerAscii(title)] = value; }
    std::vector<std::map<std::string, std::string>> mRows{1};
};

std::vector<std::map<std::string, std::string>> readRows(const std::string& file)
{
    cRowsReader reader;
    cCSVParser parser;
    parser.Parse(file.c_str(), &reader);
    parser.Free();
    reader.mRows.pop_back();
    return reader.mRows;
}

// The game opens its files by names relative to the data root.
class cInFolder {
public:
    explicit cInFolder(const std::string& dir) : mOld(fs::current_path())
    {
        fs::current_path(dir);
        iniFreeAll();
    }
    ~cInFolder()
    {
        iniFreeAll();
        fs::current_path(mOld);
    }
    cInFolder(const cInFolder&) = delete;
    cInFolder& operator=(const cInFolder&) = delete;

private:
    fs::path mOld;
};

sPoint imageSize(const std::string& file)
{
    std::unique_ptr<cFileImage> image(imgCreateByExt(file.c_str()));
    if (!image || image->Load(file.c_str()) != 0)
        return {};
    const sPoint size{image->mWidth, image->mHeight};
    image->Free();
    return size;
}

void loadLevel(cDataCheck& dc, int level, const std::string& where)
{
    cInFolder folder(dc.Root());
    cReportCapture rc;
    cBoxCapture bc;
    sLevelFiles files;
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode) {
        static char map;
        cMapBuilder b(mode, reinterpret_cast<cMap*>(&map), level - 1, MISSION_MAX - 1);
        cCSVParser parser;
        parser.Parse(MAPS_FILE, &b);
        parser.Free();
        cRoad road;
        buildRoad(road, b.mRoadFile);
        road.SetAxes(b.mAxes);
        b.LoadPath(b.mPathFile, &road);
        const sPoint size = imageSize(b.mMapFile);
        if (imageSize(b.mMinimapFile) == sPoint{})
            dc.Problem(b.mMinimapFile, "the minimap does not load");
        files.mRoadFile = b.mRoadFile;
        files.mPathFile = b.mPathFile;
        files.mDecorFile = b.mDecorFile;
        files.mMapWidth = size.x;
        files.mMapHeight = size.y;
        files.mCameraX = b.mCameraX;
        files.mCameraY = b.mCameraY;
        std::copy(b.mAxes, b.mAxes + 4, files.mAxes);
    }
    for (const sCapturedReport& r : rc.Reports())
        dc.Problem(where, "report " + r.mExpr);
    for (const std::string& t : bc.Texts())
        dc.Problem(where, "box " + t);
    const auto rows = readRows(MAPS_FILE);
    for (const auto& row : rows)
        if (row.count("level") && std::atoi(row.at("level").c_str()) == level) {
            files.mPlacesFile[0] = row.count("places_file_arcade") ? row.at("places_file_arcade") : "";
            files.mPlacesFile[1] = row.count("places_file_casual") ? row.at("places_file_casual") : "";
        }
    for (const sLevelProblem& p : checkLevel(files))
        dc.Problem(where, p.mText);
}

} // namespace

DATA_RULE("levels: maps table and level files")
{
    const std::string table = MAPS_FILE;
    if (!dc.ExistsExact(table))
        return; // the required files rule names it
    for (const auto& row : readRows(dc.Root() + "/" + table)) {
        const int level = row.count("level") ? std::atoi(row.at("level").c_str()) : 0;
        const std::string where = table + " level " + std::to_string(level);
        if (level < 1 || level > LEVEL_MAX) {
            dc.Problem(where, "LEVEL is not 1..9");
            continue;
        }
        bool complete = true;
        for (const char* column : kLevelColumns) {
            auto it = row.find(lowerAscii(column));
            const std::string file = it == row.end() ? "" : it->second;
            if (!dc.ExistsExact(file)) {
                dc.Problem(where, std::string(column) + " names a missing file \"" + file + "\"");
                complete = false;
            }
        }
        if (complete)
            loadLevel(dc, level, where);
    }
}

namespace {

bool hasProblem(const std::vector<std::string>& problems, const std::string& text)
{
    for (const std::string& p : problems)
        if (p.find(text) != std::string::npos)
            return true;
    return false;
}

std::string joinedProblems(const std::vector<std::string>& problems)
{
    std::string s;
    for (const std::string& p : problems)
        s += "  " + p + "\n";
    return s;
}

} // namespace

TEST(DataCheckLevels, MissingPathFileIsFound)
{
    const std::string root = copyShippedSet("levels_nopath");
    fs::remove(root + "/data/maps/l1/road.path");
    cDataCheck dc(root, "");
    const auto& p = dc.Run();
    EXPECT_TRUE(hasProblem(p, "PATH_FILE names a missing file \"data/maps/l1/road.path\"")) << joinedProblems(p);
}

TEST(DataCheckLevels, HopThatIsNoEdgeIsFound)
{
    const std::string root = copyShippedSet("levels_hop");
    const std::string path = root + "/data/maps/l1/road.path";
    std::string bytes = readAll(path);
    ASSERT_GE(bytes.size(), 6u);
    ASSERT_EQ(bytes.substr(0, 6), std::string("\0\0\1\0\1\0", 6)); // node 0 to its neighbour 1
    bytes[4] = 5; // node 0 has no edge to node 5
    writeAll(path, bytes);
    cDataCheck dc(root, "");
    const auto& p = dc.Run();
    EXPECT_TRUE(hasProblem(p, "report checkRoutes( road ).empty()")) << joinedProblems(p);
    EXPECT_TRUE(hasProblem(p, "leaves node 0 along no edge")) << joinedProblems(p);
}

TEST(DataCheckLevels, PlaceOnARoadNodeIsFound)
{
    const std::string root = copyShippedSet("levels_place");
    const std::string path = root + "/data/maps/l1/places_arcade.ini";
    std::string text = readAll(path);
    const size_t at = text.find("0id=");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, text.find('\n', at) - at, "0id=2");
    writeAll(path, text);
    cDataCheck dc(root, "");
    const auto& p = dc.Run();
    EXPECT_TRUE(hasProblem(p, "arcade mission 1: place node 2 is no plot")) << joinedProblems(p);
}

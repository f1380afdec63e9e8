// Animations the map holds from start-up to the end of the run: each must be loaded at start or on
// demand, never in the group a level's end releases; the fallen tree plays once and stops.

#include "data_check.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// heldRow reduces the animation table to the few cells that matter for one id, and the rule below
// judges those cells for each listed animation. The test writes small tables into a temporary
// root, runs the whole data check on it and keeps only the problems about the tree.
const char* const HELD_FILE = "data/animations.csv";
const char* const HELD_ANIMATIONS[] = {"Ground_TreeObstacle", "Ground_TreeObstacleFocus", "BuildingButton_Galka",
                                       "Ground_Garbage_Sign", "Ground_Garbage_SignFocus"};
const char* const ONCE_ANIMATIONS[] = {"Ground_TreeObstacle"};

struct sHeldRow {
    bool mFound = false;
    bool mLoop = false;
    bool mOnDemand = false;
    std::string mGroup;
};

sHeldRow heldRow(const std::string& table, const std::string& id)
{
    std::stringstream in(table);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> titles = tableCells(line);
    // Finds a cell by its column title, ignoring case, so columns may be reordered. A missing
    // column and a row too short to reach it both give an empty string, which reads as not set.
    auto at = [&](const std::vector<std::string>& cells, const char* title) {
        for (size_t c = 0; c < titles.size(); ++c)
            if (lowerAscii(titles[c]) == lowerAscii(title))
                return c < cells.size() ? cells[c] : std::string();
        return std::string();
    };
    sHeldRow row;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> cells = tableCells(line);
        // The search goes on after a match, so if an id is repeated its last row is the one
        // judged.
        if (at(cells, "ID") != id)
            continue;
        row.mFound = true;
        row.mLoop = at(cells, "LOOP") == "1";
        row.mOnDemand = at(cells, "ONDEMAND") == "1";
        row.mGroup = lowerAscii(at(cells, "GROUP"));
    }
    return row;
}

} // namespace

DATA_RULE("animations: the map's held animations outlive a level and the tree plays once")
{
    const std::string table = dc.Read(HELD_FILE);
    for (const char* id : HELD_ANIMATIONS) {
        // Group level fails even when the animation is on demand. Group start passes by itself,
        // and an empty or other group passes only with ONDEMAND 1.
        const sHeldRow row = heldRow(table, id);
        if (!row.mFound)
            dc.Problem(HELD_FILE, std::string(id) + " missing");
        else if (row.mGroup == "level" || (row.mGroup != "start" && !row.mOnDemand))
            dc.Problem(HELD_FILE, std::string(id) + " is released or never loaded: group start or on demand");
    }
    // A missing row has mLoop false, so it is reported once, by the loop above.
    for (const char* id : ONCE_ANIMATIONS)
        if (heldRow(table, id).mLoop)
            dc.Problem(HELD_FILE, std::string(id) + " loops");
}

namespace {

struct sHeldCase {
    const char* mTreeRow; // the tree's row; the other held rows are fine
    const char* mExpected;
};

// The last three cells of a row are LOOP, ONDEMAND and GROUP: "0;1;" is on demand with no group
// and passes, while "0;1;level" fails.
const sHeldCase HELD_CASES[] = {
    {"Ground_TreeObstacle;t.tga;800;8;0;0;0;1;\n", ""},
    {"Ground_TreeObstacle;t.tga;800;8;0;0;0;0;start\n", ""},
    {"Ground_TreeObstacle;t.tga;800;8;0;0;0;1;level\n",
     "data/animations.csv: Ground_TreeObstacle is released or never loaded: group start or on demand\n"},
    {"Ground_TreeObstacle;t.tga;800;8;0;0;0;0;\n",
     "data/animations.csv: Ground_TreeObstacle is released or never loaded: group start or on demand\n"},
    {"Ground_TreeObstacle;t.tga;800;8;0;0;1;1;\n", "data/animations.csv: Ground_TreeObstacle loops\n"},
    {"", "data/animations.csv: Ground_TreeObstacle missing\n"},
};

TEST(HeldAnimations, AreLoadedForTheWholeRunAndTheTreeDoesNotLoop)
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir("held_anims");
    for (const sHeldCase& c : HELD_CASES) {
        fs::create_directories(root + "/data");
        // The stream is a temporary that closes at the end of this statement, so the table is on
        // disk before the check reads it. Opening it again truncates the table of the previous
        // case.
        std::ofstream(root + "/" + HELD_FILE, std::ios::binary)
            << "ID;FILE;TIME;FRAMES;ADD;NO_CENTER;LOOP;ONDEMAND;GROUP\n" << c.mTreeRow
            << "Ground_TreeObstacleFocus;f.tga;1000;1;1;0;0;1;\nBuildingButton_Galka;g.tga;1000;1;0;1;0;1;\n"
               "Ground_Garbage_Sign;s.tga;1000;1;0;1;0;0;start\nGround_Garbage_SignFocus;h.tga;1000;1;1;1;0;1;\n";
        cDataCheck dc(root, "");
        std::string problems;
        // The run also returns what other rules find in this nearly empty root. The space after
        // the id keeps the tree's own lines and drops those of Ground_TreeObstacleFocus.
        for (const std::string& line : dc.Run())
            if (line.find("Ground_TreeObstacle ") != std::string::npos)
                problems += line + "\n";
        EXPECT_EQ(problems, c.mExpected) << c.mTreeRow;
    }
}

} // namespace

// The goals rules on one copy of the shipped set with every fault of the table planted at once
// (each check of the whole set takes long; the faults do not hide one another).

#include "data_check.h"

#include "support/file_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Sets one cell of a ';' table, found by the row's first cell and the column's title.
void setCell(const std::string& path, const std::string& row, const std::string& title, const std::string& value) {
    // The whole table is read, changed in memory and written back, so several cells can be set by
    // calls in turn.
    std::istringstream in(readAll(path));
    std::string line, out;
    int column = -1;
    bool done = false;
    while (std::getline(in, line)) {
        std::vector<std::string> cells = tableCells(line);
        // Until a line holds the title, lines are searched for it and copied unchanged; the line
        // that has it becomes the title row, and data rows count from the next one.
        if (column < 0) {
            for (size_t c = 0; c < cells.size(); ++c)
                if (cells[c] == title) column = static_cast<int>(c);
        } else if (!cells.empty() && cells[0] == row && column < static_cast<int>(cells.size())) {
            cells[static_cast<size_t>(column)] = value;
            line.clear();
            for (size_t c = 0; c < cells.size(); ++c) line += (c ? ";" : "") + cells[c];
            // The loop goes on after a match, so each row with this first cell gets the value.
            done = true;
        }
        out += line + "\n";
    }
    // A renamed column or mission fails here, before the write, and leaves the file as it was.
    // ASSERT_TRUE returns from the function, which is why it must return void.
    ASSERT_TRUE(done) << row << " / " << title << " not in " << path;
    writeAll(path, out);
}

// One fault: how to plant it under the root of the copy, and a piece of the problem text that must
// then appear.
struct sGoalsFault {
    const char* mName;
    std::function<void(const std::string& root)> mPlant;
    const char* mExpected;
};

// The plants run in this order on the same copy, so a new entry must not undo an earlier one or
// hide its message. The edits name shipped text such as "period=500" literally, so a change to
// that text in the data has to be followed here.
const sGoalsFault kFaults[] = {
    {"cup period 0", [](const std::string& r) { replaceInFile(r + "/data/menu/statistics.ini", "period=500", "period=0"); },
     "data/menu/statistics.ini: [cup] period below 25"},
    {"sell goal of 6",
     [](const std::string& r) { setCell(r + "/data/mapBalance_arcade.csv", "1|1", "GOAL_HOUSE1", "6"); },
     "data/mapBalance_arcade.csv: mission 1|1: GOAL_HOUSE1 6 above 5"},
    {"five goals",
     [](const std::string& r) {
         // Three cells are set but the message counts five goals, so the rest come from the
         // shipped row. Changing that mission's goals can change the number expected below.
         setCell(r + "/data/mapBalance_casual.csv", "2|1", "GOAL_HOUSE1", "1");
         setCell(r + "/data/mapBalance_casual.csv", "2|1", "GOAL_HOUSE2", "1");
         setCell(r + "/data/mapBalance_casual.csv", "2|1", "GOAL_SHOP", "1");
     },
     "data/mapBalance_casual.csv: mission 2|1: 5 goals, more than 4"},
    {"rank 4",
     [](const std::string& r) { setCell(r + "/data/mapBalance_arcade.csv", "1|3", "GOAL_UPGRADE_RANK_HOUSE1", "4"); },
     "data/mapBalance_arcade.csv: mission 1|3: GOAL_UPGRADE_RANK_HOUSE1 4 outside 1..3"},
    {"silver not below gold",
     [](const std::string& r) { replaceInFile(r + "/data/balance.ini", "timeForSilver=15", "timeForSilver=40"); },
     "data/balance.ini: [cup] timeForSilver not below timeForGold"},
    {"hint page missing", [](const std::string& r) { fs::remove(r + "/data/hints/Hint5_2.ini"); },
     "data/hints/Hint5_2.ini: missing hint page"},
    {"hint page of one line",
     [](const std::string& r) { writeAll(r + "/data/hints/Hint2_3.ini", "[Main]\n[Hint1]\ntype=text\n"); },
     "data/hints/Hint2_3.ini: 1 text items, not 2 to 4"},
    {"empty caption",
     [](const std::string& r) {
         // Leaves the key in place with nothing after the sign, which tests the empty half of the
         // rule.
         replaceInFile(r + "/data/translation.ini", "#GAME_YOU_LOSE=Time is up!", "#GAME_YOU_LOSE=");
     },
     "data/translation.ini: #GAME_YOU_LOSE empty or missing"},
    {"statistics section missing",
     [](const std::string& r) { replaceInFile(r + "/data/menu/statistics.ini", "[Emitter3]", "[Emitter9]"); },
     "data/menu/statistics.ini: section missing: Emitter3"},
};

}  // namespace

TEST(GoalsData, EveryPlantedFaultIsFound) {
    const std::string root = copyShippedSet("goals_faults");
    // Planting comes before the checker is built, so it cannot have seen the files in their sound
    // state.
    for (const sGoalsFault& f : kFaults) f.mPlant(root);
    cDataCheck dc(root, "");
    std::string problems;
    // Joined into one text because the expected strings are searched as pieces; further problems
    // in the list do not fail the test.
    for (const std::string& p : dc.Run()) problems += p + "\n";
    // EXPECT and not ASSERT, so a single run names all the faults that went unnoticed.
    for (const sGoalsFault& f : kFaults)
        EXPECT_NE(problems.find(f.mExpected), std::string::npos) << f.mName << "; problems:\n" << problems;
}

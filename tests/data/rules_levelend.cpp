// The hand-over between missions: the later missions of a level bring some of the saved clients
// back, and game.ini [comics] names the places where the level end opens a comics page.

#include "data_check.h"

#include "support/file_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Paths relative to the data root. They are also the file part of each reported problem, so the
// test below expects the same spelling.
const char* const kMapBalanceFiles[] = {"data/mapBalance_arcade.csv", "data/mapBalance_casual.csv"};
// The message in checkClientsBack spells this limit out as "1 or 2", so a change here needs a
// change there.
constexpr int kClientsBackMax = 2;

// Rows by their first cell, each a map of column title to value.
std::map<std::string, std::map<std::string, int>> tableRows(const std::string& text)
{
    // Keyed by first cells such as "1|2". If a key comes twice, both lines fill one row and the
    // later value of a column stays.
    std::map<std::string, std::map<std::string, int>> rows;
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> titles;
    while (std::getline(in, line)) {
        // getline keeps the carriage return of a CRLF line. Left in place it would become part of
        // the last title, and a lookup by that title would fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> cells = tableCells(line);
        if (titles.empty()) {
            titles = cells;
            continue;
        }
        auto& row = rows[cells.empty() ? "" : cells[0]];
        // Cell 0 is the key. A row shorter than the titles simply lacks the remaining columns, and
        // atoi turns text without a number into 0.
        for (size_t c = 1; c < cells.size() && c < titles.size(); ++c)
            row[titles[c]] = std::atoi(cells[c].c_str());
    }
    return rows;
}

// Adds up GOAL_HOUSE1 to GOAL_HOUSE8; an absent column counts as 0.
int housesAsked(const std::map<std::string, int>& row)
{
    int houses = 0;
    for (int h = 1; h <= 8; ++h) {
        const auto it = row.find("GOAL_HOUSE" + std::to_string(h));
        houses += it == row.end() ? 0 : it->second;
    }
    return houses;
}

void checkClientsBack(cDataCheck& dc, const char* file)
{
    const auto rows = tableRows(dc.Read(file));
    for (int level = 1; level <= 9; ++level)
        for (int mission = 2; mission <= 3; ++mission) {
            // For level 4 and mission 2 this compares row "4|2" with "4|1". Mission 1 has no
            // predecessor, so its row serves only as the one before.
            const std::string name = std::to_string(level) + "|" + std::to_string(mission);
            const std::string previous = std::to_string(level) + "|" + std::to_string(mission - 1);
            const auto row = rows.find(name);
            const auto before = rows.find(previous);
            if (row == rows.end() || before == rows.end()) {
                dc.Problem(file, "mission " + name + ": no row");
                continue;
            }
            const auto& cells = row->second;
            // An absent column reads as 0, which the range test below reports.
            const int min = cells.count("BUILDINGS_WITH_CLIENTS_MIN") ? cells.at("BUILDINGS_WITH_CLIENTS_MIN") : 0;
            const int max = cells.count("BUILDINGS_WITH_CLIENTS_MAX") ? cells.at("BUILDINGS_WITH_CLIENTS_MAX") : 0;
            const int houses = housesAsked(before->second);
            // A draw of 0..1 fails on its minimum. A draw of 1..2 passes here but is still
            // reported if the mission before asks for one house only, since no second client could
            // have been saved in a house goal.
            if (min < 1 || max < min || max > kClientsBackMax)
                dc.Problem(file, "mission " + name + ": clients back " + std::to_string(min) + ".." +
                                     std::to_string(max) + ", not 1 and 1 or 2");
            else if (max > houses)
                dc.Problem(file, "mission " + name + ": clients back up to " + std::to_string(max) + ", above the " +
                                     std::to_string(houses) + " houses of " + previous);
        }
}

} // namespace

DATA_RULE("level end: the later missions bring saved clients back") {
    for (const char* file : kMapBalanceFiles)
        checkClientsBack(dc, file);
}

DATA_RULE("level end: the comics places of game.ini") {
    const sIniFile* game = dc.Ini("game.ini");
    if (!game)
        return dc.Problem("game.ini", "missing file");
    const sIniSection* s = game->Section("comics");
    if (!s)
        return dc.Problem("game.ini", "no [comics]");
    // Missing and empty keys give -1, because 0 is a valid level and mission. With i = 3 and
    // "Level" the key is Comics3Level.
    auto value = [s](int i, const char* part) {
        const std::string* v = s->Get(("Comics" + std::to_string(i) + part).c_str());
        return v && !v->empty() ? std::atoi(v->c_str()) : -1;
    };
    if (value(1, "Level") != 0 || value(1, "Mission") != 0)
        dc.Problem("game.ini", "[comics] Comics1 is not level 0 mission 0");
    // Levels and missions count from 0 here, so 8 and 2 are the last ones. The -1 of a missing key
    // falls out of range, and the else keeps it to one problem per page.
    for (int i = 2; i <= 4; ++i) {
        const int level = value(i, "Level");
        const int mission = value(i, "Mission");
        if (level < 0 || level > 8 || mission < 0 || mission > 2)
            dc.Problem("game.ini", "[comics] Comics" + std::to_string(i) + " is no mission");
        else if (level == 0 && mission == 0)
            dc.Problem("game.ini", "[comics] Comics" + std::to_string(i) + " is level 0 mission 0");
    }
}

// Both rules on one copy of the shipped set with their faults planted.
TEST(LevelEndData, PlantedFaultsAreFound)
{
    const std::string root = copyShippedSet("levelend_faults");
    std::string table = readAll(root + "/data/mapBalance_arcade.csv");
    // Mission 1|2 back to the draw that never brings a client: minimum 0, maximum 1.
    const size_t at = table.find("\n1|2;");
    ASSERT_NE(at, std::string::npos);
    const size_t end = table.find('\n', at + 1);
    std::vector<std::string> cells = tableCells(table.substr(at + 1, end - at - 1));
    const std::vector<std::string> titles = tableCells(table.substr(0, table.find('\n')));
    for (size_t c = 0; c < titles.size() && c < cells.size(); ++c) {
        if (titles[c] == "BUILDINGS_WITH_CLIENTS_MIN")
            cells[c] = "0";
        if (titles[c] == "BUILDINGS_WITH_CLIENTS_MAX")
            cells[c] = "1";
    }
    std::string line;
    for (size_t c = 0; c < cells.size(); ++c)
        line += (c ? ";" : "") + cells[c];
    // The replaced span leaves out both newlines, so the neighbouring rows stay whole.
    table.replace(at + 1, end - at - 1, line);
    writeAll(root + "/data/mapBalance_arcade.csv", table);
    // Only the level is changed; the expected text relies on Comics3Mission already being 0.
    replaceInFile(root + "/game.ini", "Comics3Level=6", "Comics3Level=0");

    cDataCheck dc(root, "");
    std::string problems;
    // This runs the whole data check, so other problems may be listed too; the test looks only for
    // its own two.
    for (const std::string& p : dc.Run())
        problems += p + "\n";
    for (const char* expected :
         {"data/mapBalance_arcade.csv: mission 1|2: clients back 0..1, not 1 and 1 or 2",
          "game.ini: [comics] Comics3 is level 0 mission 0"})
        EXPECT_NE(problems.find(expected), std::string::npos) << expected << "; problems:\n" << problems;
}

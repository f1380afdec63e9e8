// The goals window, its hint pages, the result caption and the statistics window: the sections
// the code places by name, the hint page of every mission, the cup's timing, and mission goals
// that fit the window's rows.

#include "data_check.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Fixed lists of section names and limits are compared here with the ini files and the mission
// tables. For the tables, missionRows turns each row into pairs of column title and number, and
// checkMission counts the goals in those pairs and matches upgrades with their ranks. The helpers
// write problems straight into the cDataCheck they are given and carry on, so one run can report
// several faults of the same file.
const char* const kGoalsFile = "data/interface/goals.ini";
const char* const kStatisticsFile = "data/menu/statistics.ini";
const char* const kBalanceFile = "data/balance.ini";
const char* const kMapBalanceFiles[] = {"data/mapBalance_arcade.csv", "data/mapBalance_casual.csv"};

const char* const kGoalsSections[] = {
    "Frame",     "Goal",     "Title",    "MapName",    "LevelNum",         "GoalMoney",    "GoalSell",
    "GoalUpgrade", "GoalIcons", "Line",  "GoalsOK",    "GoalSign",         "GoalSignComplete", "CirclePad",
    "MoneyTextPad", "TextPad", "MoneyText1", "MoneyNum", "SellText1",      "SellNum",      "SellText2",
    "SellText3", "UpgradeText1"};
const char* const kStatisticsSections[] = {
    "Main",     "Frame",        "Stars",     "Congrat",      "ZeniWin",       "ContinuePad",   "Lose",
    "ZeniLose", "RestartPad",   "MenuPad",   "Money",        "MoneyNum",      "MoneyTotal",    "MoneyTotalNum",
    "Buildings", "BuildingsNum", "BuildingTotal", "BuildingTotalNum", "Bonus", "BonusNum",     "Time",
    "TimeNum",  "StatContinue", "StatRestart", "StatMenu",   "cup",           "Emitter1",      "Emitter2",
    "Emitter3", "Emitter4"};

constexpr int kLevels = 9;
constexpr int kMissions = 3;
// The problem texts below spell these limits out as digits ("more than 4", "above 5", "outside
// 1..3", "2 to 4", "below 25"), so a changed constant needs its message changed too.
constexpr int kRowsMax = 4;
constexpr int kSellMax = 5;
constexpr int kRankMax = 3;
constexpr int kCupPeriodMin = 25;
constexpr int kHintItemsMin = 2;
constexpr int kHintItemsMax = 4;

// A missing key reads as 0, which lets the callers' range tests report it without a test of its
// own: no cup period gives 0, below 25.
int intOf(const std::string* v) { return v ? std::atoi(v->c_str()) : 0; }

void requireSections(cDataCheck& dc, const char* file, const char* const* sections, size_t count) {
    const sIniFile* ini = dc.Ini(file);
    if (!ini) return dc.Problem(file, "missing file");
    for (size_t i = 0; i < count; ++i)
        if (!ini->Section(sections[i])) dc.Problem(file, std::string("section missing: ") + sections[i]);
}

void checkHintPage(cDataCheck& dc, const std::string& file) {
    const sIniFile* ini = dc.Ini(file);
    if (!ini) return dc.Problem(file, "missing hint page");
    if (!ini->Section("Main")) dc.Problem(file, "section missing: Main");
    int texts = 0;
    // Only sections with a type count as items, so Main without one is passed over. An item of
    // another type is reported but still counted, which keeps the total equal to the number of
    // items on the page.
    for (const sIniSection& s : ini->mSections) {
        const std::string* type = s.Get("type");
        if (!type) continue;
        if (*type != "text") dc.Problem(file, "[" + s.mName + "] is not a text item");
        ++texts;
    }
    if (texts < kHintItemsMin || texts > kHintItemsMax)
        dc.Problem(file, std::to_string(texts) + " text items, not 2 to 4");
}

// The cells of a mission row by column title.
struct sMissionRow {
    std::string mName;
    // Title and value pairs in column order, without the first column, which is kept in mName.
    std::vector<std::pair<std::string, int>> mCells;
};

// The first non-empty line gives the titles and each later one a mission.
std::vector<sMissionRow> missionRows(cDataCheck& dc, const std::string& file) {
    std::vector<sMissionRow> rows;
    const std::string text = dc.Read(file);
    std::vector<std::string> titles;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line without a newline ends at the end of the text; at then passes the size and
        // the loop stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        // With Windows line ends the carriage return would otherwise stay on the last title, and
        // comparisons with that column's name would fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells = tableCells(line);
        if (titles.empty()) {
            titles = cells;
            continue;
        }
        sMissionRow row;
        row.mName = cells.empty() ? "" : cells[0];
        // Stops at the shorter of the row and the titles, so a short row just lacks its last
        // pairs. An empty cell becomes 0, which checkMission takes as no goal.
        for (size_t c = 1; c < cells.size() && c < titles.size(); ++c)
            row.mCells.emplace_back(titles[c], std::atoi(cells[c].c_str()));
        rows.push_back(row);
    }
    return rows;
}

void checkMission(cDataCheck& dc, const std::string& file, const sMissionRow& row) {
    const std::string where = "mission " + row.mName + ": ";
    int rows = 0;
    std::vector<std::pair<std::string, int>> upgrades, ranks;
    for (const auto& [title, value] : row.mCells) {
        if (!startsWith(title, "GOAL_") || startsWith(title, "GOAL_ORDER")) continue;
        if (title == "GOAL_MONEY") {
            // The comparison adds 0 or 1: a money goal takes one row of the window whatever the
            // sum.
            rows += value > 0;
        } else if (startsWith(title, "GOAL_UPGRADE_RANK_")) {
            // 18 is the length of "GOAL_UPGRADE_RANK_", which leaves the building's name. This
            // branch must stand before the GOAL_UPGRADE_ one, whose shorter prefix also matches
            // rank columns and would count a rank as another goal.
            ranks.emplace_back(title.substr(18), value);
        } else if (startsWith(title, "GOAL_UPGRADE_")) {
            rows += value > 0;
            // 13 is the length of "GOAL_UPGRADE_": GOAL_UPGRADE_BANK is stored as BANK, the same
            // name that GOAL_UPGRADE_RANK_BANK leaves.
            upgrades.emplace_back(title.substr(13), value);
        } else {
            // Whatever GOAL_ column is left is taken as a sell goal, so a new kind of goal column
            // needs its own branch above or it gets the limit of 5.
            rows += value > 0;
            if (value > kSellMax) dc.Problem(file, where + title + " " + std::to_string(value) + " above 5");
        }
    }
    if (rows > kRowsMax) dc.Problem(file, where + std::to_string(rows) + " goals, more than 4");
    // Matched only after the whole row is read, so the rank column may stand before or after its
    // upgrade column.
    for (const auto& [type, count] : upgrades) {
        if (count <= 0) continue;
        // Stays 0 if the table has no rank column for this building, which is then reported as
        // outside 1..3.
        int rank = 0;
        for (const auto& [t, r] : ranks)
            if (t == type) rank = r;
        if (rank < 1 || rank > kRankMax)
            dc.Problem(file, where + "GOAL_UPGRADE_RANK_" + type + " " + std::to_string(rank) + " outside 1..3");
    }
}

}  // namespace

DATA_RULE("goals: the windows' named sections") {
    requireSections(dc, kGoalsFile, kGoalsSections, std::size(kGoalsSections));
    requireSections(dc, kStatisticsFile, kStatisticsSections, std::size(kStatisticsSections));
}

DATA_RULE("goals: a hint page for every mission") {
    for (int l = 1; l <= kLevels; ++l)
        for (int m = 1; m <= kMissions; ++m)
            checkHintPage(dc, "data/hints/Hint" + std::to_string(l) + "_" + std::to_string(m) + ".ini");
}

DATA_RULE("goals: the cup's timing") {
    const sIniFile* stats = dc.Ini(kStatisticsFile);
    // A missing statistics file is skipped because the rule on named sections reports it.
    if (stats && intOf(stats->Get("cup", "period")) < kCupPeriodMin)
        dc.Problem(kStatisticsFile, "[cup] period below 25");
    const sIniFile* balance = dc.Ini(kBalanceFile);
    if (!balance) return;
    const int gold = intOf(balance->Get("cup", "timeForGold"));
    const int silver = intOf(balance->Get("cup", "timeForSilver"));
    // Equal times are a problem too, and so are two missing keys, as both read as 0.
    if (silver >= gold) dc.Problem(kBalanceFile, "[cup] timeForSilver not below timeForGold");
}

DATA_RULE("goals: missions fit the goals window") {
    for (const char* file : kMapBalanceFiles)
        for (const sMissionRow& row : missionRows(dc, file)) checkMission(dc, file, row);
}

DATA_RULE("goals: the result captions have text") {
    const sIniFile* t = dc.Ini("data/translation.ini");
    if (!t) return;
    for (const char* key : {"#GAME_LEVEL_UP", "#GAME_YOU_LOSE"}) {
        // If a key is repeated, its last value decides: a filled one followed by an empty one is
        // reported.
        bool found = false;
        for (const sIniKey& k : t->mLoose)
            if (k.mKey == key) found = !k.mValue.empty();
        if (!found) dc.Problem("data/translation.ini", std::string(key) + " empty or missing");
    }
}

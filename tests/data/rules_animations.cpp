// Animations the tables name: every name exists in data/animations.csv (names are case-sensitive),
// its picture is there with its exact case, and the picture's height holds its frames.

#include "data_check.h"
#include "data_media.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const ANIMATIONS_FILE = "data/animations.csv";
// Shown as the asker in a problem, and also compared in ToolRows to pick out the cursor names.
const char* const TOOL_CURSORS = "src/shell/toolcursors.cpp";
// Asked by name by the code, whatever the tables say, with who asks.
const std::pair<const char*, const char*> FIXED_NAMES[] = {
    {"Ground_Garbage", "data/grounds.csv"}, // the ground windows
    {"PlayerIcon", "data/animations.csv"},  // the player's owner icon
    {"Fx_Coin", "src/level/flyingmessages.h"}, // the coins that fly to the money counter
    // The order tools under the pointer.
    {"Cursor_Demolish", TOOL_CURSORS}, {"Cursor_Repair", TOOL_CURSORS}, {"Cursor_Upgrade", TOOL_CURSORS},
    {"Cursor_ServiceUpgrade", TOOL_CURSORS}, {"Cursor_ResourceUpgradeEnergy", TOOL_CURSORS},
    {"Cursor_ResourceUpgradeWater", TOOL_CURSORS}, {"Cursor_Gift", TOOL_CURSORS},
    {"CursorSign_Demolish", TOOL_CURSORS}, {"CursorSign_Upgrade", TOOL_CURSORS},
    {"CursorSign_ServiceUpgrade", TOOL_CURSORS}, {"CursorSign_Energy", TOOL_CURSORS},
    {"CursorSign_Water", TOOL_CURSORS}, {"CursorSign_Pad", TOOL_CURSORS}, {"CursorSign_PadAllow", TOOL_CURSORS},
    {"CursorSign_PadNotAllow", TOOL_CURSORS},
};

// A title the table lacks is skipped without a problem, so a misspelt title here would quietly
// leave its column unchecked.
struct sAnimColumns {
    const char* mTable;
    std::vector<std::string> mTitles;  // the columns holding animation names (case ignored)
};

const sAnimColumns ANIM_COLUMNS[] = {
    {"data/buildingsCommon.csv",
     {"ANIM_NORMAL", "ANIM_BOTTOM", "ANIM_BOTTOM2", "ANIM_BUILDING", "ANIM_GATE", "ANIM1", "ANIM2", "ANIM_SHOP",
      "ANIM_SHOP_SCALE", "ANIM_GOAL", "ANIM_GOAL_UPGRADE1", "ANIM_GOAL_UPGRADE2", "ANIM_GOAL_UPGRADE3"}},
    {"data/grounds.csv", {"ANIM_FRAME", "ANIM_GRID", "ANIM_PLACE", "ANIM_DEMOLISH_UP", "ANIM_DEMOLISH_DOWN"}},
    {"data/cars.csv",
     {"ANIM_LEFT_UP", "ANIM_RIGHT_UP", "ANIM_RIGHT_DOWN", "ANIM_LEFT_DOWN", "GLOW_ANIM_LEFT_UP", "GLOW_ANIM_RIGHT_UP",
      "GLOW_ANIM_RIGHT_DOWN", "GLOW_ANIM_LEFT_DOWN", "ANIM_OPEN_TRUCK"}},
    {"data/men.csv",
     {"ANIM_LEFT", "ANIM_RIGHT", "ANIM_DOWN", "ANIM_UP", "ANIM_LEFT_BRING", "ANIM_RIGHT_BRING", "ANIM_UP_BRING",
      "ANIM_DOWN_BRING", "ANIM_WORK"}},
    {"data/clients.csv", {"ICON_BUILDING"}},
    {"data/services.csv", {"DRAG_ANIM"}},
    {"data/providers.csv", {"BUILDING_ANIM", "GATE_ANIM"}},
};

using tRows = std::vector<std::vector<std::string>>;

// Row 0 of the result holds the titles, the rest the data. Rows may differ in length: getline
// yields no cell after a final ';', so "S2;S2;" has two cells, and readers must check a row's size
// before they index it.
tRows readRows(const std::string& text)
{
    tRows rows;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // In a file with Windows line ends the '\r' would stay on the last cell and spoil a title
        // or a name.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ';'))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Index of the first title that matches without regard to case, or -1 when there is none or the
// table is empty. Callers test for -1 before they convert it to size_t.
int column(const tRows& rows, const std::string& title)
{
    if (rows.empty())
        return -1;
    for (size_t c = 0; c < rows[0].size(); ++c)
        if (lowerAscii(rows[0][c]) == lowerAscii(title))
            return int(c);
    return -1;
}

// What the rule needs of one registry row. mFrames is kept at 1 or more, as checkPicture divides
// by it.
struct sAnimRow {
    std::string mFile;
    int mFrames = 1;
};

// The rows of the registry table by ID, as the loader takes them: skipped rows (empty ID or ';')
// are left out, a FRAMES of 0 is one frame.
std::map<std::string, sAnimRow> animationRows(cDataCheck& dc)
{
    std::map<std::string, sAnimRow> out;
    tRows rows = readRows(dc.Read(ANIMATIONS_FILE));
    // Columns are found by title, so their order in the file does not matter.
    int id = column(rows, "ID"), file = column(rows, "FILE"), frames = column(rows, "FRAMES");
    // Without an ID column the map stays empty, and every name asked for is then reported as
    // missing.
    for (size_t r = 1; id >= 0 && r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        // A line that begins with ';' splits into an empty first cell, so with ID as the first
        // column it is dropped here as having no ID.
        if (size_t(id) >= row.size() || row[size_t(id)].empty() || row[size_t(id)][0] == ';')
            continue;
        sAnimRow a;
        if (file >= 0 && size_t(file) < row.size())
            a.mFile = row[size_t(file)];
        // atoi gives 0 for text that is no number, and max turns that and negative counts into one
        // frame.
        if (frames >= 0 && size_t(frames) < row.size())
            a.mFrames = std::max(1, std::atoi(row[size_t(frames)].c_str()));
        // emplace keeps the first row when an ID is repeated; later ones are ignored.
        out.emplace(row[size_t(id)], a);
    }
    return out;
}

// Every animation name of the tables, with the first table that names it.
std::map<std::string, std::string> namedAnimations(cDataCheck& dc)
{
    std::map<std::string, std::string> names;
    // These go in first and emplace does not replace, so a fixed name that a table also uses is
    // reported against its asker here.
    for (const auto& [fixed, asker] : FIXED_NAMES)
        names.emplace(fixed, asker);
    for (const sAnimColumns& t : ANIM_COLUMNS) {
        tRows rows = readRows(dc.Read(t.mTable));
        for (const std::string& title : t.mTitles) {
            int c = column(rows, title);
            // Starts at 1 to pass the titles. Empty cells and rows too short for the column name
            // no animation.
            for (size_t r = 1; c >= 0 && r < rows.size(); ++r)
                if (size_t(c) < rows[r].size() && !rows[r][size_t(c)].empty())
                    names.emplace(rows[r][size_t(c)], t.mTable);
        }
    }
    return names;
}

void checkPicture(cDataCheck& dc, const std::string& id, const sAnimRow& a)
{
    // Problem is called in the return statement, so a missing picture gives this one message and
    // is not read.
    if (!dc.ExistsExact(a.mFile))
        return dc.Problem(ANIMATIONS_FILE, id + ": picture missing: " + a.mFile);
    // The height is read from a TGA header, so pictures of other kinds are checked for presence
    // alone.
    if (!endsWith(lowerAscii(a.mFile), ".tga"))
        return;
    sTgaInfo t = tgaInfo(dc.Read(a.mFile));
    // A picture 16 high holds 2 frames of 8, but 3 frames leave a remainder of 1 and are reported.
    // When no header could be read the strip check is skipped.
    if (t.mOk && t.mHeight % a.mFrames != 0)
        dc.Problem(ANIMATIONS_FILE, id + ": " + a.mFile + " is " + std::to_string(t.mHeight) + " high, not a strip of " +
                                        std::to_string(a.mFrames) + " frames");
}

}  // namespace

// Works in two passes: first from the names in use to the registry, then from the registry to the
// pictures, which also covers rows no table names. The maps are sorted, so problems come out in
// name order within each pass. The macro supplies dc.
DATA_RULE("animations: every name the tables use, with its picture")
{
    std::map<std::string, sAnimRow> rows = animationRows(dc);
    for (const auto& [name, table] : namedAnimations(dc)) {
        // The lookup is exact, unlike that of titles: Icon_B does not find icon_b.
        auto it = rows.find(name);
        if (it == rows.end())
            dc.Problem(table, "animation " + name + " is not in " + ANIMATIONS_FILE);
    }
    for (const auto& [id, a] : rows)
        checkPicture(dc, id, a);
}

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& text)
{
    // An ofstream does not create missing directories, so they are made first.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A tga header of the given size (the rule reads no further than the header).
std::string tga(int width, int height)
{
    std::string b(18, '\0');
    // Type 2 is uncompressed true colour. The descriptor byte stays 0.
    b[2] = 2;
    // Low byte first, as tgaInfo reads it: a width of 300 is stored as 44 and 1.
    b[12] = char(width & 0xFF), b[13] = char(width >> 8);
    b[14] = char(height & 0xFF), b[15] = char(height >> 8);
    b[16] = 32;
    // Four filler bytes a pixel, to match the 32 bits declared above.
    return b + std::string(size_t(width) * size_t(height) * 4, '\x7F');
}

struct sAnimCase {
    const char* mName;
    const char* mAnimations;  // rows after the titles
    const char* mExpected;    // the problems of this rule, one per line; "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// sAnimCase. Failures then show the case's name and not a dump of its bytes.
void PrintTo(const sAnimCase& c, std::ostream* os) { *os << c.mName; }

// Each faulty case breaks one thing and expects one line. The pictures written by the test are
// car.tga, 16 high, and icon.tga, 8 high, both with lower-case names; the frame counts and paths
// below depend on that.
const sAnimCase ANIM_CASES[] = {
    {"all present", "Car_A;data/gfx/car.tga;300;2;0;0;1;1;\nIcon_B;data/gfx/icon.tga;1000;1;0;0;0;1;\n"
                    "Ground_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n", ""},
    {"name missing", "Car_A;data/gfx/car.tga;300;2;0;0;1;1;\nGround_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n",
     "data/services.csv: animation Icon_B is not in data/animations.csv\n"},
    {"name in another case", "Car_A;data/gfx/car.tga;300;2;0;0;1;1;\nicon_b;data/gfx/icon.tga;1000;1;0;0;0;1;\n"
                             "Ground_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n",
     "data/services.csv: animation Icon_B is not in data/animations.csv\n"},
    {"skipped row", "Car_A;data/gfx/car.tga;300;2;0;0;1;1;\n;Icon_B;data/gfx/icon.tga;1000;1;0;0;0;1;\n"
                    "Ground_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n",
     "data/services.csv: animation Icon_B is not in data/animations.csv\n"},
    {"fixed name missing", "Car_A;data/gfx/car.tga;300;2;0;0;1;1;\nIcon_B;data/gfx/icon.tga;1000;1;0;0;0;1;\n",
     "data/grounds.csv: animation Ground_Garbage is not in data/animations.csv\n"},
    {"picture missing", "Car_A;data/gfx/car.tga;300;2;0;0;1;1;\nIcon_B;data/gfx/lost.tga;1000;1;0;0;0;1;\n"
                        "Ground_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n",
     "data/animations.csv: Icon_B: picture missing: data/gfx/lost.tga\n"},
    {"picture in another case", "Car_A;data/gfx/Car.tga;300;2;0;0;1;1;\nIcon_B;data/gfx/icon.tga;1000;1;0;0;0;1;\n"
                                "Ground_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n",
     "data/animations.csv: Car_A: picture missing: data/gfx/Car.tga\n"},
    {"frames do not divide", "Car_A;data/gfx/car.tga;300;3;0;0;1;1;\nIcon_B;data/gfx/icon.tga;1000;1;0;0;0;1;\n"
                             "Ground_Garbage;data/gfx/icon.tga;1000;1;0;1;0;1;\n",
     "data/animations.csv: Car_A: data/gfx/car.tga is 16 high, not a strip of 3 frames\n"},
};

// Rows for the names the tools ask for, which every case has.
std::string ToolRows()
{
    // Leaves out the fixed names with other askers. Ground_Garbage is given by the cases
    // themselves, so that one of them can omit it, and the test adds the other two.
    std::string rows;
    for (const auto& [name, asker] : FIXED_NAMES)
        if (std::string(asker) == TOOL_CURSORS)
            rows += std::string(name) + ";data/gfx/icon.tga;1000;1;0;0;0;1;\n";
    return rows;
}

class AnimationNames : public ::testing::TestWithParam<sAnimCase> {};

// A small set: one car table naming Car_A, a services table naming Icon_B, and their pictures.
TEST_P(AnimationNames, AreCheckedAgainstTheRegistryTable)
{
    const sAnimCase& p = GetParam();
    const std::string root = makeTempDir("anim_names");
    writeFile(root + "/data/cars.csv", "ID;TYPE;ANIM_LEFT_UP;VELOCITY\nA;1;Car_A;2.0\n");
    // S2 names no animation: its row ends at the last ';' and must give no problem.
    writeFile(root + "/data/services.csv", "SERVICE;INI_SECTION;DRAG_ANIM\nS1;S1;Icon_B\nS2;S2;\n");
    writeFile(root + "/data/gfx/car.tga", tga(8, 16));
    writeFile(root + "/data/gfx/icon.tga", tga(8, 8));
    // The case's rows come between the titles and the rows common to all cases, so each row in the
    // table above must end in a newline.
    writeFile(root + "/" + ANIMATIONS_FILE, std::string("ID;FILE;TIME;FRAMES;ADD;NO_CENTER;LOOP;ONDEMAND;GROUP\n") +
                                                p.mAnimations + "PlayerIcon;data/gfx/icon.tga;1000;1;0;0;0;1;\n"
                                                "Fx_Coin;data/gfx/icon.tga;1000;1;0;0;0;1;\n" + ToolRows());
    cDataCheck dc(root, "");
    std::string problems;
    // Run reports the problems of other rules too, and this small set lacks much of what a full
    // one holds. Lines are therefore kept by the wording of this rule's three messages, and a
    // change to that wording must be made here as well.
    for (const std::string& line : dc.Run())
        if (line.find(" is not in data/animations.csv") != std::string::npos ||
            line.find(": picture missing: ") != std::string::npos || line.find(", not a strip of ") != std::string::npos)
            problems += line + "\n";
    // An exact match, so a surplus problem of this rule fails the case just as a missing one does.
    EXPECT_EQ(problems, p.mExpected);
}

INSTANTIATE_TEST_SUITE_P(Rules, AnimationNames, ::testing::ValuesIn(ANIM_CASES),
                         [](const ::testing::TestParamInfo<sAnimCase>& info) {
                             std::string name;
                             // Test names may hold letters, digits and underscores, so "all
                             // present" becomes all_present. Two cases must not end up with the
                             // same name.
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace

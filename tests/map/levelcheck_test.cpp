// The level check on the shipped level, the fixture levels and one broken source per rule, and
// the level tool that writes and checks them.

#include "map/road_fixtures.h"

#include "engine/gfx/image.h"
#include "framework/csvparser.h"
#include "map/levelcheck.h"

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Checks levels in two ways: checkLevel looks at the built files that a maps table names, and the
// level tool runs as a separate program on .level sources. levelFromTable prepares the first way;
// runTool does the second and returns the exit code and the output lines. texts and joined flatten
// the results into one string, so that a comparison with an empty string prints the problems when
// it fails. Tests that need a changed level write it to a temporary folder. The tool and the
// build's data have to exist before the tests run.
struct sToolRun {
    // Stays -1 when the tool could not be started, and is -1 too when a signal ended it, so
    // neither looks like an exit code.
    int mExit = -1;
    std::vector<std::string> mLines;
};

sToolRun runTool(const std::string& args)
{
    sToolRun run;
    // popen hands over the standard output alone, so the error stream is joined to it and messages
    // from both arrive.
    const std::string cmd = std::string(QUARTER_LEVELTOOL) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr)
        return run;
    std::string out;
    char buf[4096];
    // Everything is read before pclose, which waits for the tool; a tool with much output could
    // otherwise be cut off or stall on a full pipe.
    for (size_t n; (n = std::fread(buf, 1, sizeof(buf), p)) > 0;)
        out.append(buf, n);
    const int status = ::pclose(p);
    // pclose returns a wait status, from which the exit code can be taken only if the tool exited
    // by itself.
    run.mExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(out);
    // A break at the end of the output adds no empty line, and a silent run gives no lines at all.
    for (std::string line; std::getline(in, line);)
        run.mLines.push_back(line);
    return run;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

std::string levelSource(const std::string& rel) { return std::string(QUARTER_SOURCE_DIR) + "/" + rel; }

// A level's files as the game finds them: its row of a maps table (names relative to the build
// tree), the map image's size from the image itself.
sLevelFiles levelFromTable(const std::string& table, int level)
{
    // The parser feeds the table to the builder, which looks for the row of the level; levels
    // count from 0.
    cMapBuilder b(GAME_MODE_ARCADE, fakeMap(), level, 0);
    cCSVParser parser;
    parser.Parse(table.c_str(), &b);
    parser.Free();
    EXPECT_TRUE(b.IsLevelFound()) << table << " level " << level;
    sLevelFiles f;
    const std::string root = std::string(QUARTER_BUILD_DIR) + "/";
    f.mRoadFile = root + b.mRoadFile;
    f.mPathFile = root + b.mPathFile;
    f.mDecorFile = root + b.mDecorFile;
    // The two places files are looked for in the folder of the road file, one for each of the two
    // game modes.
    const std::string dir = fs::path(f.mRoadFile).parent_path().string();
    f.mPlacesFile[0] = dir + "/places_arcade.ini";
    f.mPlacesFile[1] = dir + "/places_casual.ini";
    f.mCameraX = b.mCameraX;
    f.mCameraY = b.mCameraY;
    std::copy(b.mAxes, b.mAxes + 4, f.mAxes);
    // The size comes from the picture itself. Load returns 0 on success; if no image object can be
    // made, the test fails and the size keeps its default.
    std::unique_ptr<cFileImage> image(imgCreateByExt((root + b.mMapFile).c_str()));
    EXPECT_TRUE(image && image->Load((root + b.mMapFile).c_str()) == 0);
    if (image) {
        f.mMapWidth = image->mWidth;
        f.mMapHeight = image->mHeight;
        image->Free();
    }
    return f;
}

std::string texts(const std::vector<sLevelProblem>& problems)
{
    std::string s;
    for (const sLevelProblem& p : problems)
        s += p.mText + "\n";
    return s;
}

class LevelCheck : public ::testing::Test {
protected:
    // Ini files loaded during a check are dropped, so that the next test reads its own from disk.
    void TearDown() override { iniFreeAll(); }
};

TEST_F(LevelCheck, ShippedAndFixtureLevelsPass)
{
    const std::string build = QUARTER_BUILD_DIR;
    // Index 0 in the table is level 1, so the loop over 1 to 8 further down covers levels 2 to 9.
    const sLevelFiles level1 = levelFromTable(build + "/data/maps/maps.csv", 0);
    EXPECT_EQ(level1.mMapWidth, 1280);
    EXPECT_EQ(level1.mMapHeight, 960);
    EXPECT_EQ(texts(checkLevel(level1)), "");
    EXPECT_EQ(texts(checkLevel(levelFromTable(build + "/fixtures/levels/maps.csv", 0))), ""); // testquarter
    for (int level = 1; level < 9; ++level)
        EXPECT_EQ(texts(checkLevel(levelFromTable(build + "/data/maps/maps.csv", level))), "") << "level " << level + 1;
    // The same levels again, now from their sources and through the tool, where passing means exit
    // code 0 and no output.
    std::vector<std::string> sources = {"tests/fixtures/levels/testquarter.level"};
    for (int level = 1; level <= 9; ++level)
        sources.push_back("tools/leveltool/levels/level" + std::to_string(level) + ".level");
    for (const std::string& src : sources) {
        const sToolRun run = runTool("check " + levelSource(src));
        EXPECT_EQ(run.mExit, 0) << src << "\n" << joined(run.mLines);
        EXPECT_EQ(joined(run.mLines), "");
    }
}

TEST_F(LevelCheck, MicroBreaksOnlyTheTreeRule)
{
    // micro's trees lie next to its start node; everything else holds
    const std::vector<sLevelProblem> p = checkLevel(levelFromTable(std::string(QUARTER_BUILD_DIR) + "/fixtures/levels/maps.csv", 1));
    // With an empty result the loop below would check nothing and pass, so at least one problem is
    // required first.
    ASSERT_FALSE(p.empty());
    for (const sLevelProblem& x : p)
        EXPECT_EQ(x.mRule, 6) << x.mText;
}

TEST_F(LevelCheck, EachBrokenSourceFailsItsOwnRuleOnly)
{
    const std::string dir = levelSource("tests/fixtures/levels/broken");
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files.push_back(e.path().string());
    // The order of a directory listing is unspecified; sorting gives failures the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    std::set<int> rules;
    for (const std::string& f : files) {
        std::smatch m;
        const std::string name = fs::path(f).filename().string();
        // The rule number is read from the file name: rule5_short_spur.level has to fail rule 5
        // and no other.
        ASSERT_TRUE(std::regex_match(name, m, std::regex(R"(rule(\d)_\w+\.level)"))) << name;
        const int rule = std::stoi(m[1]);
        rules.insert(rule);
        const sToolRun run = runTool("check " + f);
        EXPECT_EQ(run.mExit, 1) << name;
        ASSERT_FALSE(run.mLines.empty()) << name;
        for (const std::string& line : run.mLines)
            EXPECT_NE(line.find(f + ":"), std::string::npos) << name << ": " << line;
        for (const std::string& line : run.mLines)
            EXPECT_NE(line.find(": rule " + std::to_string(rule) + ":"), std::string::npos) << name << ": " << line;
    }
    // Rules 1 to 8 each need at least one broken source, so deleting the last one for a rule fails
    // here. Rule 9 has a test of its own below.
    EXPECT_EQ(rules, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(LevelCheck, MessagesNameTheSourceLineAndNode)
{
    const std::string src = levelSource("tests/fixtures/levels/broken/rule5_short_spur.level");
    const sToolRun run = runTool("check " + src);
    std::ifstream in(src);
    int line = 0, plotLine = 0;
    for (std::string l; std::getline(in, l);) {
        ++line;
        // rfind at position 0 tests for a prefix, so lines that mention p1 further along are not
        // taken. The line is counted from the file, and the fixture may gain or lose lines above
        // the plot.
        if (l.rfind("plot p1 ", 0) == 0)
            plotLine = line;
    }
    ASSERT_GT(plotLine, 0);
    EXPECT_EQ(joined(run.mLines), src + ":" + std::to_string(plotLine) + ": rule 5: p1 is 39 px from n2 (at least 60)\n");
}

// The fixture's text before its own decor block, so that a test's tractors and ships are the only ones.
std::string withoutDecor(const std::string& source)
{
    // The 1 keeps the break in front of the marker, so the result ends with a whole line and
    // callers can append more.
    return source.substr(0, source.find("\n# Decor:") + 1);
}

TEST_F(LevelCheck, TractorsNeedTiltedAxes)
{
    // testquarter on screen axes passes, until a tractor drives on them
    const std::string base = withoutDecor(readAll(levelSource("tests/fixtures/levels/testquarter.level"))) + "axes 1 0 0 1\n";
    const std::string dir = makeTempDir("levelcheck_tractor");
    // The screen axes must pass alone first, so that the failure after it comes from the added
    // tractor.
    const std::string plain = writeTestFile(dir, "plain.level", base);
    EXPECT_EQ(joined(runTool("check " + plain).mLines), "");
    const std::string tractor = writeTestFile(
        dir, "tractor.level", base + "tractor TL TR 3 3 0.5 1 200 9\narea field px 0 0 px 2000 0 px 2000 2000 px 0 2000\n");
    // The axes line is the last one in base, which ends with a break, so the number of breaks is
    // its line number. The problem is expected there and not at the tractor.
    const int axesLine = int(std::count(base.begin(), base.end(), '\n'));
    EXPECT_EQ(joined(runTool("check " + tractor).mLines),
              tractor + ":" + std::to_string(axesLine) + ": rule 8: a tractor or ship needs OX.x, OY.x and OY.y other than 0\n");
}

// Rule 9 of the source: a tractor's path, out and back, lies on fields and a ship's on water.
TEST_F(LevelCheck, TractorsWorkFieldsAndShipsSailOnWater)
{
    const std::string base = withoutDecor(readAll(levelSource("tests/fixtures/levels/testquarter.level"))) +
                             "area field px 600 600 px 800 600 px 800 700 px 600 700\n"
                             "area water px 100 700 px 400 700 px 400 760 px 100 760\n";
    const int decorLine = int(std::count(base.begin(), base.end(), '\n')) + 1;
    // The field spans x 600 to 800, so a tractor at 620 has 180 px ahead, enough for 91, and 20 px
    // behind. The water spans x 100 to 400: a ship at 380 has 280 px to its left, enough for a leg
    // of 200, and 20 px to its right. A leg of 400 is longer than the water is wide.
    struct sCase {
        const char* mDecor;
        const char* mProblem; // empty: passes
    } const cases[] = {
        {"tractor TL TR px 620 650 0.5 1 200 9", ""},          // 91 px along OX, inside
        {"tractor TL TR px 620 650 2 1 200 9", "tractor 1 leaves the fields"},  // the far end is off the field
        {"tractor TL TR px 620 650 -0.5 1 200 9", "tractor 1 leaves the fields"}, // backwards, off at once
        {"ship A B C D px 380 730 1 1 0 200 1 5", ""},         // orient 0 sails left, 200 px
        {"ship A B C D px 380 730 1 1 1 200 1 5", "ship 1 leaves the water"},   // orient 1 sails right, ashore
        {"ship A B C D px 120 730 1 -1 1 400 1 5", "ship 1 leaves the water"},  // too long a leg
    };
    const std::string dir = makeTempDir("levelcheck_decor");
    for (const sCase& c : cases) {
        const std::string file = writeTestFile(dir, "decor.level", base + c.mDecor + "\n");
        const std::string want =
            *c.mProblem ? file + ":" + std::to_string(decorLine) + ": rule 9: " + c.mProblem + "\n" : std::string();
        EXPECT_EQ(joined(runTool("check " + file).mLines), want) << c.mDecor;
    }
}

TEST(LevelTool, BuildWritesLevelOnesRowAndFiles)
{
    const std::string build = QUARTER_BUILD_DIR;
    // Level and mission both count from 0, so this is level 1 with mission 3.
    cMapBuilder b(GAME_MODE_CASUAL, fakeMap(), 0, 2);
    cCSVParser parser;
    parser.Parse((build + "/data/maps/maps.csv").c_str(), &b);
    parser.Free();
    ASSERT_TRUE(b.IsLevelFound());
    for (const char* f : {b.mMapFile, b.mMinimapFile, b.mRoadFile, b.mPathFile, b.mDecorFile})
        EXPECT_TRUE(fs::is_regular_file(build + "/" + f)) << f;
    EXPECT_TRUE(fs::is_regular_file(build + "/data/maps/l1/places_arcade.ini"));
    EXPECT_TRUE(fs::is_regular_file(build + "/data/maps/l1/places_casual.ini"));
    EXPECT_GE(b.mCameraX, 0);
    // A screen 1024 wide on a map 1280 wide can scroll by at most 256.
    EXPECT_LE(b.mCameraX, 1280 - 1024);
    EXPECT_FLOAT_EQ(b.mAxes[1], 0.422618f);
    EXPECT_GE(b.mPlacesAmount, 3); // the casual places of missions 1..3
    // the minimap: 200 x 150, 24-bit
    const std::string mini = readAll(build + "/" + b.mMinimapFile);
    ASSERT_GE(mini.size(), 18u);
    // The low byte comes first. The casts matter because plain char may be signed, and a byte of
    // 200 would then read as -56.
    EXPECT_EQ(uint8_t(mini[12]) | uint8_t(mini[13]) << 8, 200);
    EXPECT_EQ(uint8_t(mini[14]) | uint8_t(mini[15]) << 8, 150);
    EXPECT_EQ(uint8_t(mini[16]), 24);
    iniFreeAll();
}

TEST(LevelTool, SecondRunWritesTheSameBytes)
{
    const std::string root = makeTempDir("leveltool_again");
    // The tool gets a new root to write under and the path of the list in which it names its
    // files.
    const sToolRun run = runTool(root + " " + root + "/gen/leveltool.list");
    ASSERT_EQ(run.mExit, 0) << joined(run.mLines);
    std::ifstream list(root + "/gen/leveltool.list");
    // Seven files per level make 63 for the nine levels and 14 for the two fixtures; with the two
    // tables that is 79. The count also catches an empty list, for which the loop would compare
    // nothing.
    int files = 0;
    // Names in the list are relative to the root, so the same name leads to the file of this run
    // and to the one in the build tree.
    for (std::string f; std::getline(list, f); ++files)
        EXPECT_EQ(readAll(root + "/" + f), readAll(std::string(QUARTER_BUILD_DIR) + "/" + f)) << f;
    // nine levels and their table, two fixtures and theirs
    EXPECT_EQ(files, 9 * 7 + 1 + 2 * 7 + 1);
}

TEST(LevelTool, CheckAndDumpCommands)
{
    const std::string dir = makeTempDir("leveltool_cmd");
    const std::string bad = writeTestFile(dir, "bad.level", "level 3\nsize 1024 768\nroad a px 10 10\nstreet a b\n");
    sToolRun run = runTool("check " + bad);
    EXPECT_EQ(run.mExit, 1);
    EXPECT_EQ(joined(run.mLines), bad + ":4: unknown node \"b\"\n");
    const std::string far = writeTestFile(dir, "far.level", "level 3\nsize 1024 0\nroad a px 1e20 10\n");
    run = runTool("check " + far);
    EXPECT_EQ(run.mExit, 1);
    // Both problems come from one run, so reading goes on after the first bad line.
    EXPECT_EQ(joined(run.mLines), far + ":2: size needs a width and a height of 1 to 16384\n" + far +
                                      ":3: position beyond a million pixels\n");

    run = runTool("dump " + levelFixture("micro", "road.ini") + " " + levelFixture("micro", "road.path") + " 1 6");
    EXPECT_EQ(run.mExit, 0);
    const std::string out = joined(run.mLines);
    EXPECT_NE(out.find("node 6: (400, 200) plot ground 0"), std::string::npos) << out;
    EXPECT_NE(out.find("edge 0 -> 2: 291\n"), std::string::npos) << out;
    EXPECT_NE(out.find("edge 2 -> 3: 200 tree\n"), std::string::npos) << out;
    // The length adds up the edges on the way: 200 from node 2 to 3 leaves 200 for the other two.
    EXPECT_NE(out.find("route 1 -> 6: 1 2 3 6, length 400\n"), std::string::npos) << out;
}

// A shipped level with one spur cut short: the build would refuse it, naming the line.
TEST(LevelTool, BrokenCopyOfAShippedLevelFails)
{
    const std::string text = readAll(levelSource("tools/leveltool/levels/level3.level"));
    std::smatch m;
    // Finds the first plot line that ends in a whole number. The groups keep its name, the word
    // after it, its road node and that number, which is then replaced by 40.
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(\nplot (p\d+) (\w+) (\S+) (-?\d+)\n)")));
    const std::string broken = std::string(m.prefix()) + "\nplot " + m[1].str() + " " + m[2].str() + " " + m[3].str() +
                               " 40\n" + std::string(m.suffix());
    const int line = int(std::count(m.prefix().first, m.prefix().second, '\n')) + 2; // the match starts with a break
    const std::string file = writeTestFile(makeTempDir("leveltool_broken"), "level3.level", broken);
    const sToolRun run = runTool("check " + file);
    EXPECT_EQ(run.mExit, 1);
    // the spur's length is measured between rounded points
    ASSERT_EQ(run.mLines.size(), 1u) << joined(run.mLines);
    // The path becomes part of a regular expression, so its special characters are escaped first.
    // Rounding the two points can turn 40 into 39 or 41.
    EXPECT_TRUE(std::regex_match(run.mLines[0], std::regex(std::regex_replace(file, std::regex(R"([.\\/+])"), "\\$&") + ":" +
                                                            std::to_string(line) + ": rule 5: " + m[1].str() +
                                                            " is (39|40|41) px from " + m[3].str() + " \\(at least 60\\)")))
        << run.mLines[0];
}

// The digit in a node's name is its place in the order of definition, counted from 0, so [Node5]
// in an export means p5 and [Node2] means r2.
const char* const kImportSource = "level 2\nsize 1024 768\ncamera 0 0\n"
                                  "road r0 px 50 50\nstart s1 px 100 300\nroad r2 px 200 300\nroad r3 px 400 300\n"
                                  "end e4 px 700 300\nplot p5 small r3 px 400 200\nclient c6 px 200 200\n"
                                  "street r0 r2\nstreet s1 r2 r3 e4\nstreet r2 c6\n"
                                  "place arcade 1 p5 0\nplace casual 1 p5 0\n"
                                  "prop Fountain px 600 500 10 250   # by the pond\nprop Flag px 800 600 12 0\n";

// The decor's developer mode moved a prop and added one; the node export moved the plot.
TEST(LevelTool, ImportBringsMovedPropsAndPlotsBack)
{
    const std::string dir = makeTempDir("leveltool_import");
    const std::string src = writeTestFile(dir, "small.level", kImportSource);
    // Decor1 moves the fountain from 600 500 to 640 520 and its depth from 10 to 11, Decor2
    // repeats the flag unchanged, and Decor3 is a second flag that the source does not have yet.
    const std::string decor = writeTestFile(dir, "decor.ini",
                                            "[List]\n1=Fountain\n2=Flag\n[Decor1]\nanim=1\nx=640\ny=520\ndepth=11\n"
                                            "[Decor2]\nanim=2\nx=800\ny=600\ndepth=12\n[Decor3]\nanim=2\nx=300\ny=650\n"
                                            "depth=10\n");
    const std::string nodes = writeTestFile(dir, "road.ini.export.ini", "[Node5]\nx=430\ny=190\n");
    sToolRun run = runTool("import " + src + " " + decor + " " + nodes);
    ASSERT_EQ(run.mExit, 0) << joined(run.mLines);
    const std::string text = readAll(src);
    // The 250 is not in the decor file, so it has to be kept from the source line, and so does the
    // remark at its end.
    EXPECT_NE(text.find("\nprop Fountain px 640 520 11 250   # by the pond\n"), std::string::npos) << text;
    // The added prop goes on a new line after the last one, with 0 as its final number.
    EXPECT_NE(text.find("\nprop Flag px 800 600 12 0\nprop Flag px 300 650 10 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nplot p5 small r3 px 430 190\n"), std::string::npos) << text;
    // the rebuilt source passes and its decor holds the new positions
    run = runTool("check " + src);
    EXPECT_EQ(joined(run.mLines), "");
    run = runTool("import " + src + " " + decor + " " + nodes);
    ASSERT_EQ(run.mExit, 0) << joined(run.mLines);
    EXPECT_EQ(readAll(src), text); // a second import changes nothing
}

TEST(LevelTool, ImportRefusesWhatItCannotPlace)
{
    const std::string dir = makeTempDir("leveltool_import_bad");
    const std::string src = writeTestFile(dir, "small.level", kImportSource);
    // The list has a single entry, so anim 3 points past it.
    const std::string badAnim = writeTestFile(dir, "a.ini", "[List]\n1=Fountain\n[Decor1]\nanim=3\nx=1\ny=2\n");
    sToolRun run = runTool("import " + src + " " + badAnim);
    EXPECT_EQ(run.mExit, 1);
    EXPECT_EQ(joined(run.mLines), badAnim + ": [Decor1] anim 3 is not an entry of [List]\n");
    // This decor file is valid and holds no props, so the refusal comes from the node file, which
    // tries to move a road node.
    const std::string decor = writeTestFile(dir, "decor.ini", "[List]\n1=Fountain\n");
    const std::string road = writeTestFile(dir, "x.export.ini", "[Node2]\nx=5\ny=5\n");
    run = runTool("import " + src + " " + decor + " " + road);
    EXPECT_EQ(run.mExit, 1);
    EXPECT_EQ(joined(run.mLines), road + ": [Node2] is node \"r2\", not a plot\n");
    run = runTool("import " + src + " " + dir + "/missing.ini");
    EXPECT_EQ(run.mExit, 1);
    EXPECT_EQ(readAll(src), kImportSource); // untouched by the refusals
}

} // namespace

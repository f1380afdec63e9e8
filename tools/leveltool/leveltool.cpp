// The level tool: turns level sources into the files the game reads, and checks them.
// Usage:
//   leveltool OUTPUT_ROOT LIST_FILE            every shipped level and fixture (run by the build)
//   leveltool check SOURCE                     the level check on one source; exit 1 on any problem
//   leveltool dump ROAD_FILE PATH_FILE [A B]   a road and its routes as the game reads them
//   leveltool import SOURCE DECOR_FILE [EXPORT_FILE]   the developer tools' positions into a source

#include "tools/artmaker/image_io.h"
#include "tools/leveltool/checker.h"
#include "tools/leveltool/dump.h"
#include "tools/leveltool/importer.h"
#include "tools/leveltool/painter.h"
#include "tools/leveltool/source.h"
#include "tools/leveltool/writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// Fixed when the tool is compiled, so a built tool keeps reading its ground types and levels from
// that one tree, whatever the arguments say.
const std::string kSourceDir = LEVELTOOL_SOURCE_DIR;

// Sorted because a folder is listed in no particular order, and this order decides the row numbers
// of the fixtures and the order of the list file. A folder that cannot be opened gives an empty
// result, not an error.
std::vector<std::string> sources(const std::string& dir)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".level")
            out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

void printAll(const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        std::fprintf(stderr, "%s\n", l.c_str());
}

// Paints the map first, since the minimap is averaged from its pixels. The paths added to written
// are relative to root; root is put in front only to open the files. Nothing is added unless both
// images were written.
bool writeImages(const sLevelSource& src, const std::string& root, const sLevelPaths& paths,
                 std::vector<std::string>& written)
{
    const std::vector<unsigned char> image = paintLevel(src);
    const std::vector<unsigned char> mini = paintMinimap(src, image);
    const std::string map = paths.File("map.jpg");
    const std::string minimap = paths.File("mini.tga");
    makeParentDirs(root + "/" + map);
    if (!writeJPEG(root + "/" + map, src.mWidth, src.mHeight, image) ||
        !writeTGA24(root + "/" + minimap, MINIMAP_W, MINIMAP_H, mini)) {
        std::fprintf(stderr, "leveltool: cannot write the images of %s\n", src.mFile.c_str());
        return false;
    }
    written.push_back(map);
    written.push_back(minimap);
    return true;
}

// One level's files and its row; shipped levels must pass the check.
bool makeLevel(const std::string& file, const std::vector<std::string>& grounds, const std::string& root,
               const std::string& dir, bool check, std::map<int, std::string>& rows, std::vector<std::string>& written)
{
    sLevelSource src;
    std::vector<std::string> errors;
    if (!readLevelSource(file, grounds, src, errors)) {
        printAll(errors);
        return false;
    }
    // rows holds the levels already made in this run, so the second source with the same number is
    // refused before it writes anything.
    if (rows.count(src.mLevel) != 0) {
        std::fprintf(stderr, "%s:%d: level %d is made twice\n", file.c_str(), src.Line("level"), src.mLevel);
        return false;
    }
    // An empty dir marks a shipped level, whose folder follows from its number: level 3 goes to
    // data/maps/l3.
    const sLevelPaths paths{dir.empty() ? "data/maps/l" + std::to_string(src.mLevel) : dir};
    std::string error;
    if (!writeLevelText(src, root, paths, written, error)) {
        std::fprintf(stderr, "leveltool: %s\n", error.c_str());
        return false;
    }
    // The check is given the output folder and its paths, so it has to come after writeLevelText.
    // A level that fails gets no images and no row.
    if (check) {
        const std::vector<std::string> problems = checkWrittenLevel(src, root, paths);
        if (!problems.empty()) {
            printAll(problems);
            return false;
        }
    }
    if (!writeImages(src, root, paths, written))
        return false;
    // Entered last, so a level that failed at any step leaves no row behind.
    rows[src.mLevel] = mapsRow(src, paths);
    return true;
}

// The map hands its rows over in rising key order: the level number for shipped levels, a running
// index for fixtures.
bool writeTable(const std::string& root, const std::string& name, const std::map<int, std::string>& rows,
                std::vector<std::string>& written)
{
    std::string text = std::string(MAPS_CSV_HEADER) + "\n";
    for (const auto& [level, row] : rows)
        text += row + "\n";
    if (!writeText(root + "/" + name, text)) {
        std::fprintf(stderr, "leveltool: cannot write %s/%s\n", root.c_str(), name.c_str());
        return false;
    }
    written.push_back(name);
    return true;
}

// Returns 0 only when every level, both tables and the list were written. A failed level does not
// stop the others, but it holds back the tables that follow it and the list.
int generate(const std::string& root, const std::string& list)
{
    const std::vector<std::string> grounds = readGroundTypes(kSourceDir + "/data/grounds.csv");
    if (grounds.empty()) {
        std::fprintf(stderr, "leveltool: no ground types in %s/data/grounds.csv\n", kSourceDir.c_str());
        return 1;
    }
    std::vector<std::string> written;
    std::map<int, std::string> rows;
    bool ok = true;
    // makeLevel stands before "&& ok" so that it still runs after a failure, and one run reports
    // the faults of every source. The table calls below have ok first and so are skipped.
    for (const std::string& f : sources(kSourceDir + "/tools/leveltool/levels"))
        ok = makeLevel(f, grounds, root, "", true, rows, written) && ok;
    ok = ok && writeTable(root, "data/maps/maps.csv", rows, written);
    std::map<int, std::string> fixtureRows;
    for (const std::string& f : sources(kSourceDir + "/tests/fixtures/levels")) {
        // A fixture is placed by its file name, not its number: small.level goes to
        // fixtures/levels/small.
        const std::string dir = "fixtures/levels/" + fs::path(f).stem().string();
        // A fresh map for each fixture lets several of them use the same level number without
        // being refused as made twice.
        std::map<int, std::string> one;
        ok = makeLevel(f, grounds, root, dir, false, one, written) && ok;
        // Rows are keyed again by arrival (0, 1, 2 and so on), which keeps the table in file name
        // order.
        for (const auto& [level, row] : one)
            fixtureRows.emplace(int(fixtureRows.size()), row);
    }
    ok = ok && writeTable(root, "fixtures/levels/maps.csv", fixtureRows, written);
    if (!ok)
        return 1;
    std::string text;
    for (const std::string& w : written)
        text += w + "\n";
    return writeText(list, text) ? 0 : 1;
}

// Writes the level's text files to a throwaway folder and checks them there, so the real output is
// not touched. No images are painted.
int checkSource(const std::string& file)
{
    const std::vector<std::string> grounds = readGroundTypes(kSourceDir + "/data/grounds.csv");
    sLevelSource src;
    std::vector<std::string> errors;
    if (!readLevelSource(file, grounds, src, errors)) {
        printAll(errors);
        return 1;
    }
    // mkdtemp overwrites the X characters in place, so this must be a writable array; afterwards
    // it holds the folder's name.
    char pattern[] = "/tmp/leveltool.XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::fprintf(stderr, "leveltool: no temporary folder\n");
        return 1;
    }
    const std::string root = pattern;
    const sLevelPaths paths{"level"};
    std::vector<std::string> written;
    std::string error;
    std::vector<std::string> problems;
    // A failed write becomes a problem like any other instead of an early return, so the folder
    // below is still removed.
    if (!writeLevelText(src, root, paths, written, error))
        problems.push_back("leveltool: " + error);
    else
        problems = checkWrittenLevel(src, root, paths);
    // With an error code, a failed removal neither throws nor changes the result of the check.
    std::error_code ec;
    fs::remove_all(root, ec);
    printAll(problems);
    return problems.empty() ? 0 : 1;
}

// Exit code 2 keeps a wrong call apart from 1, which means the work itself failed.
int usage()
{
    std::fprintf(stderr, "usage: leveltool OUTPUT_ROOT LIST_FILE\n"
                         "       leveltool check SOURCE\n"
                         "       leveltool dump ROAD_FILE PATH_FILE [FROM TO]\n"
                         "       leveltool import SOURCE DECOR_FILE [EXPORT_FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "check" && argc == 3)
        return checkSource(argv[2]);
    // argc counts the program name too. The two node numbers come together or not at all: five
    // arguments fall through to the usage text, and -1 stands for each one left out.
    if (mode == "dump" && (argc == 4 || argc == 6))
        return dumpRoad(argv[2], argv[3], argc == 6 ? std::atoi(argv[4]) : -1, argc == 6 ? std::atoi(argv[5]) : -1);
    if (mode == "import" && (argc == 4 || argc == 5)) {
        std::vector<std::string> errors;
        const bool ok = importIntoSource(argv[2], argv[3], argc == 5 ? argv[4] : "", errors);
        printAll(errors);
        return ok ? 0 : 1;
    }
    // The mode words are reserved here, so an incomplete "leveltool import X" shows the usage
    // instead of generating into a folder called import.
    if (argc == 3 && mode != "check" && mode != "dump" && mode != "import")
        return generate(argv[1], argv[2]);
    return usage();
}

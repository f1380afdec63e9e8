// The map arrows: their four screen positions, and pictures the textured triangles can draw (frames
// whose width and height are powers of two).

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Two rules share the checker object: one tests the arrow sections of the ini file, the other
// follows each triangle animation through the registry table to its picture and tests the frame
// size from the TGA header. Both report through Problem and go on, so a single run lists several
// faults. The parameterised test writes a small data tree for each case, runs the checker on it
// and compares the lines of these two rules with the expected text.
constexpr const char* kArrowsFile = "data/interface/mapArrows.ini";
constexpr const char* kAnimationsFile = "data/animations.csv";
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

// v & (v - 1) clears the lowest set bit, so it is zero only when one bit was set: 64 & 63 is 0,
// but 48 & 47 is 32. The v > 0 test is needed because 0 would pass the bit test.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// A whole decimal number, as the arrows read it, inside 0..limit-1.
bool isCoordinate(const std::string* v, int limit) {
    // Admitting digits alone rejects signs, spaces and fractions, so "-4" stops here and the line
    // below needs no lower bound. A null pointer stands for an absent key.
    if (!v || v->empty() || v->find_first_not_of("0123456789") != std::string::npos) return false;
    return std::atoi(v->c_str()) < limit;
}

struct sAnimFile {
    std::string mFile;
    // Stays 1 when the table has no FRAMES column or the row ends before it.
    int mFrames = 1;
};

// The row of an ID in the registry table; an empty file when it has none.
sAnimFile animationFile(cDataCheck& dc, const std::string& id) {
    std::stringstream in(dc.Read(kAnimationsFile));
    std::string line;
    int file = -1, frames = -1;
    while (std::getline(in, line)) {
        // getline splits at '\n' only; a '\r' left behind would stick to the last cell and spoil
        // the comparison of a title or value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells = tableCells(line);
        // A negative file index also means that the header is still to come. Columns are found by
        // title in any letter case, so they may move, but the ID must stay in the first cell.
        if (file < 0) {
            for (size_t c = 0; c < cells.size(); ++c) {
                if (lowerAscii(cells[c]) == "file") file = int(c);
                if (lowerAscii(cells[c]) == "frames") frames = int(c);
            }
            if (file < 0) return {};
            continue;
        }
        // A row too short to hold the file cell is passed over, and the search goes on to later
        // rows with the same ID.
        if (cells.empty() || cells[0] != id || size_t(file) >= cells.size()) continue;
        sAnimFile a;
        a.mFile = cells[size_t(file)];
        // The caller divides the picture height by this number, so a cell of "0" or plain text,
        // which atoi turns into 0, is raised to 1.
        if (frames >= 0 && size_t(frames) < cells.size()) a.mFrames = std::max(1, std::atoi(cells[size_t(frames)].c_str()));
        return a;
    }
    return {};
}

}  // namespace

DATA_RULE("map arrows: four positions on screen") {
    const sIniFile* ini = dc.Ini(kArrowsFile);
    if (!ini) return;  // the required files rule names it
    for (int i = 1; i <= 4; ++i) {
        const std::string section = "ArrowPos" + std::to_string(i);
        if (!ini->Section(section)) {
            dc.Problem(kArrowsFile, "no [" + section + "]");
            // Skipping the coordinates keeps an absent section to one problem instead of three.
            continue;
        }
        if (!isCoordinate(ini->Get(section, "x"), kScreenW)) dc.Problem(kArrowsFile, "[" + section + "] x is not a column of the screen");
        if (!isCoordinate(ini->Get(section, "y"), kScreenH)) dc.Problem(kArrowsFile, "[" + section + "] y is not a row of the screen");
    }
}

DATA_RULE("images: textured triangles have power-of-two frames") {
    for (const std::string& id : kTriangleAnimations) {
        const sAnimFile a = animationFile(dc, id);
        if (a.mFile.empty()) {
            dc.Problem(kAnimationsFile, "animation " + id + " is missing");
            continue;
        }
        if (!dc.ExistsExact(a.mFile)) continue;  // the animations rule names it
        const sTgaInfo t = tgaInfo(dc.Read(a.mFile));
        if (!t.mOk) continue;
        // Frames are stacked from top to bottom, so only the height is divided: a 32 x 64 picture
        // with two frames has frames of 32 x 32.
        const int frameH = t.mHeight / a.mFrames;
        if (!isPowerOfTwo(t.mWidth) || !isPowerOfTwo(frameH))
            dc.Problem(a.mFile, id + " is drawn as textured triangles, but its frame is " + std::to_string(t.mWidth) + " x " +
                                    std::to_string(frameH) + ", not powers of two");
    }
}

// ---- The rules on a small set ----

namespace {

namespace fs = std::filesystem;

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // checker reads it. Its directories must exist first, since ofstream creates none.
    std::ofstream(path, std::ios::binary) << text;
}

// A 32-bit TGA of the size (the rules read the header).
std::string tga(int width, int height) {
    std::string b(18, '\0');
    b[2] = 2;
    // The header stores each size as two bytes, low byte first: a width of 300 becomes 0x2C, 0x01.
    b[12] = char(width & 0xFF), b[13] = char(width >> 8);
    b[14] = char(height & 0xFF), b[15] = char(height >> 8);
    b[16] = 32, b[17] = 0x28;
    return b + std::string(size_t(width) * size_t(height) * 4, '\x40');
}

const char* const kGoodArrows = "[ArrowPos1]\nx=512\ny=40\n[ArrowPos2]\nx=512\ny=746\n[ArrowPos3]\nx=40\ny=384\n"
                                "[ArrowPos4]\nx=984\ny=384\n";

struct sArrowCase {
    const char* mName;
    std::string mArrows;       // data/interface/mapArrows.ini
    const char* mGlowRow;      // the Tips_ArrowGlow row of data/animations.csv ("" for none)
    int mGlowW, mGlowH;        // its picture
    const char* mExpected;     // the problems of these rules, one per line
};

void PrintTo(const sArrowCase& c, std::ostream* os) { *os << c.mName; }

// Changes the first match only, in a copy of the text. The searched text must occur, because
// replace throws std::out_of_range when find returns npos.
std::string swapped(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

const char* const kGlowRow = "Tips_ArrowGlow;data/gfx/glow.tga;1000;1;1;0;0;1;\n";
const char* const kGlowStripRow = "Tips_ArrowGlow;data/gfx/glow.tga;1000;2;1;0;0;1;\n";

// The edits rely on the order of kGoodArrows: "y=40" first occurs in ArrowPos1, and the "y
// missing" case includes the next header in its search to hit the y of ArrowPos3 and not that of
// ArrowPos4.
const sArrowCase kArrowCases[] = {
    {"all well", kGoodArrows, kGlowRow, 64, 64, ""},
    {"section missing", swapped(kGoodArrows, "[ArrowPos3]", "[ArrowPos5]"), kGlowRow, 64, 64,
     "data/interface/mapArrows.ini: no [ArrowPos3]\n"},
    {"x past the screen", swapped(kGoodArrows, "x=984", "x=1024"), kGlowRow, 64, 64,
     "data/interface/mapArrows.ini: [ArrowPos4] x is not a column of the screen\n"},
    {"x at the last column", swapped(kGoodArrows, "x=984", "x=1023"), kGlowRow, 64, 64, ""},
    {"y negative", swapped(kGoodArrows, "y=40", "y=-4"), kGlowRow, 64, 64,
     "data/interface/mapArrows.ini: [ArrowPos1] y is not a row of the screen\n"},
    {"y past the screen", swapped(kGoodArrows, "y=746", "y=768"), kGlowRow, 64, 64,
     "data/interface/mapArrows.ini: [ArrowPos2] y is not a row of the screen\n"},
    {"y missing", swapped(kGoodArrows, "y=384\n[ArrowPos4]", "[ArrowPos4]"), kGlowRow, 64, 64,
     "data/interface/mapArrows.ini: [ArrowPos3] y is not a row of the screen\n"},
    {"picture not square powers", kGoodArrows, kGlowRow, 64, 48,
     "data/gfx/glow.tga: Tips_ArrowGlow is drawn as textured triangles, but its frame is 64 x 48, not powers of two\n"},
    {"picture width not a power", kGoodArrows, kGlowRow, 96, 64,
     "data/gfx/glow.tga: Tips_ArrowGlow is drawn as textured triangles, but its frame is 96 x 64, not powers of two\n"},
    {"strip of two square frames", kGoodArrows, kGlowStripRow, 32, 64, ""},
    {"strip of two flat frames", kGoodArrows, kGlowStripRow, 32, 32, ""},
    {"strip whose frames are not powers", kGoodArrows, kGlowStripRow, 32, 48,
     "data/gfx/glow.tga: Tips_ArrowGlow is drawn as textured triangles, but its frame is 32 x 24, not powers of two\n"},
    {"animation missing", kGoodArrows, "", 64, 64, "data/animations.csv: animation Tips_ArrowGlow is missing\n"},
};

class MapArrowsData : public ::testing::TestWithParam<sArrowCase> {};

TEST_P(MapArrowsData, PositionsAndPicturesAreChecked) {
    const sArrowCase& p = GetParam();
    const std::string root = makeTempDir("maparrows_data");
    writeFile(root + "/" + kArrowsFile, p.mArrows);
    // The other three animations share this 64 x 64 picture, so only the glow can raise a picture
    // problem.
    writeFile(root + "/data/gfx/arrow.tga", tga(64, 64));
    writeFile(root + "/data/gfx/glow.tga", tga(p.mGlowW, p.mGlowH));
    writeFile(root + "/" + kAnimationsFile, std::string("ID;FILE;TIME;FRAMES;ADD;NO_CENTER;LOOP;ONDEMAND;GROUP\n") +
                                                "Tips_Arrow;data/gfx/arrow.tga;1000;1;0;0;0;1;\n"
                                                "Tips_ArrowFocus;data/gfx/arrow.tga;1000;1;0;0;0;1;\n"
                                                "Tips_ArrowStroke;data/gfx/arrow.tga;1000;1;0;0;0;1;\n" +
                                                p.mGlowRow);
    cDataCheck dc(root, "");
    std::string problems;
    // Problems from other rules must not disturb the comparison, so only lines about the arrows
    // file or with the picture rule's wording are kept.
    for (const std::string& line : dc.Run())
        if (startsWith(line, std::string(kArrowsFile) + ":") || line.find("textured triangles") != std::string::npos ||
            line.find("animation Tips_") != std::string::npos)
            problems += line + "\n";
    EXPECT_EQ(problems, p.mExpected);
}

INSTANTIATE_TEST_SUITE_P(Rules, MapArrowsData, ::testing::ValuesIn(kArrowCases),
                         [](const ::testing::TestParamInfo<sArrowCase>& info) {
                             std::string name;
                             // GoogleTest wants letters, digits and underscores in these names, so
                             // "all well" becomes "all_well". Case names must still differ after
                             // this change.
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace

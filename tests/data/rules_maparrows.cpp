// The map arrows: their four screen positions, and pictures the textured triangles can draw (frames
// whose width and height are powers of two).

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kArrowsFile = "data/interface/mapArrows.ini";
constexpr const char* kAnimationsFile = "data/animations.csv";
constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// A whole decimal number, as the arrows read it, inside 0..limit-1.
bool isCoordinate(const std::string* v, int limit) {
    if (!v || v->empty() || v->find_first_not_of("0123456789") != std::string::npos) return false;
    return std::atoi(v->c_str()) < limit;
}

struct sAnimFile {
    std::string mFile;
    int mFrames = 1;
};

// The row of an ID in the registry table; an empty file when it has none.
sAnimFile animationFile(cDataCheck& dc, const std::string& id) {
    std::stringstream in(dc.Read(kAnimationsFile));
    std::string line;
    int file = -1, frames = -1;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells = tableCells(line);
        if (file < 0) {
            for (size_t c = 0; c < cells.size(); ++c) {
                if (lowerAscii(cells[c]) == "file") file = int(c);
                if (lowerAscii(cells[c]) == "frames") frames = int(c);
            }
            if (file < 0) return {};
            continue;
        }
        if (cells.empty() || cells[0] != id || size_t(file) >= cells.size()) continue;
        sAnimFile a;
        a.mFile = cells[size_t(file)];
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
        const int frameH = t.mHeight / a.mFrames;
        if (!isPowerOfTwo(t.mWidth) || !isPowerOfTwo(frameH))
            dc.Problem(a.mFile, id + " is drawn as textured triangles, but its frame is " + std::to_string(t.mWidth) + " x " +
                                    std::to_string(frameH) + ", not powers of two");
    }
}

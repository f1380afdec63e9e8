// Fonts: the five fonts of fonts.ini, their images (one glyph row per page, pages = widget states)
// and their metrics files.

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include <cstdlib>
#include <set>

namespace {
std::string fhPath(const std::string& image) {
    size_t dot = image.rfind('.');
    return (dot == std::string::npos ? image : image.substr(0, dot)) + ".fh";
}

void checkMetrics(cDataCheck& dc, const std::string& image, const sTgaInfo& t, int pages) {
    const std::string fh = fhPath(image);
    if (!dc.ExistsExact(fh)) return dc.Problem(fh, "missing metrics file");
    std::vector<int> n = fhNumbers(dc.Read(fh));
    if (n.size() < 3 || n[1] <= 0) return dc.Problem(fh, "no glyph height");
    const int height = n[1], count = n[2];
    if (t.mHeight != pages * height)
        dc.Problem(fh, "image height " + std::to_string(t.mHeight) + " is not " + std::to_string(pages) + " pages of " + std::to_string(height));
    if (static_cast<int>(n.size()) < 3 + 6 * count) return dc.Problem(fh, "fewer glyph records than announced");
    std::set<int> codes;
    for (int i = 0; i < count; ++i) {
        const int* r = &n[3 + 6 * i];
        const std::string g = "glyph " + std::to_string(r[0]) + ": ";
        codes.insert(r[0]);
        if (r[4] < 0 || r[4] > 63) dc.Problem(fh, g + "width outside 0..63");
        if (std::abs(r[3]) > 15 || std::abs(r[5]) > 15) dc.Problem(fh, g + "offset or kerning beyond 15");
        if (r[1] + r[4] > t.mWidth) dc.Problem(fh, g + "reaches past the image's right edge (dropped)");
        if (r[2] != 0) dc.Problem(fh, g + "not on the page's single row (y must be 0)");
    }
    for (int c = 33; c <= 255; ++c)
        if ((c <= 126 || c >= 160) && !codes.count(c)) dc.Problem(fh, "no glyph for character " + std::to_string(c));
}
}  // namespace

DATA_RULE("fonts: images and metrics") {
    const sIniFile* ini = dc.Ini("data/font/fonts.ini");
    if (!ini) return;
    for (const sFontRule& font : kFonts) {
        const std::string* image = ini->Get("main", font.mKey);
        if (!image || image->empty()) {
            dc.Problem("data/font/fonts.ini", "no [main] " + font.mKey);
            continue;
        }
        if (!dc.ExistsExact(*image)) continue;  // reported with the file references
        sTgaInfo t = tgaInfo(dc.Read(*image));
        if (t.mBpp != 32) dc.Problem(*image, "font image without alpha (must be 32-bit)");
        if (t.mWidth > 32767) dc.Problem(*image, "wider than 32767 pixels");
        checkMetrics(dc, *image, t, font.mPages);
    }
}

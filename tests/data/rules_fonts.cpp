// Fonts: the five fonts of fonts.ini and the fonts the screens name, their images (one glyph row
// per page, pages = widget states) and their metrics files, and the width of a word gap.

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include <cstdlib>
#include <set>

namespace {
// The engine advances a space by half the glyph height, whatever the file says; against the mean
// advance of the lower-case letters that reads as one word gap between these bounds.
constexpr double kSpaceToLetterMin = 0.3;
constexpr double kSpaceToLetterMax = 0.85;

// The metrics are a flat row of numbers: the glyph height at index 1, the glyph count at index 2,
// then six numbers for each glyph from index 3 on. A pages value of 0 means that the number of
// pages is not known, and the image then only has to be a whole number of pages high.
void checkMetrics(cDataCheck& dc, const std::string& image, const sTgaInfo& t, int pages) {
    const std::string fh = fontMetricsPath(image);
    if (!dc.ExistsExact(fh)) return dc.Problem(fh, "missing metrics file");
    std::vector<int> n = fhNumbers(dc.Read(fh));
    // The height must be above 0 before going on, as it is the divisor in the page check below.
    if (n.size() < 3 || n[1] <= 0) return dc.Problem(fh, "no glyph height");
    const int height = n[1], count = n[2];
    // With 3 pages and a glyph height of 20 the image must be exactly 60 pixels high.
    if (pages > 0 && t.mHeight != pages * height)
        dc.Problem(fh, "image height " + std::to_string(t.mHeight) + " is not " + std::to_string(pages) + " pages of " + std::to_string(height));
    if (pages == 0 && t.mHeight % height != 0)
        dc.Problem(fh, "image height " + std::to_string(t.mHeight) + " is not a whole number of pages of " + std::to_string(height));
    // This must come before the loop, which points straight into the vector: 2 glyphs need 3 + 12
    // = 15 numbers, and with fewer the last record would be read past the end.
    if (static_cast<int>(n.size()) < 3 + 6 * count) return dc.Problem(fh, "fewer glyph records than announced");
    std::set<int> codes;
    for (int i = 0; i < count; ++i) {
        // Within a record, r[0] is the character code, r[1] and r[2] are x and y in the image,
        // r[4] is the width, and r[3] and r[5] are the offset and kerning.
        const int* r = &n[3 + 6 * i];
        const std::string g = "glyph " + std::to_string(r[0]) + ": ";
        codes.insert(r[0]);
        if (r[4] < 0 || r[4] > 63) dc.Problem(fh, g + "width outside 0..63");
        if (std::abs(r[3]) > 15 || std::abs(r[5]) > 15) dc.Problem(fh, g + "offset or kerning beyond 15");
        // A glyph may touch the edge: x 100 with width 28 fits an image 128 pixels wide.
        if (r[1] + r[4] > t.mWidth) dc.Problem(fh, g + "reaches past the image's right edge (dropped)");
        if (r[2] != 0) dc.Problem(fh, g + "not on the page's single row (y must be 0)");
    }
    // Codes 127 to 159 may be absent, and so may the space, code 32, because the loop starts at
    // 33.
    for (int c = 33; c <= 255; ++c)
        if ((c <= 126 || c >= 160) && !codes.count(c)) dc.Problem(fh, "no glyph for character " + std::to_string(c));
}

void checkFont(cDataCheck& dc, const std::string& image, int pages) {
    if (!dc.ExistsExact(image)) return;  // reported with the file references
    sTgaInfo t = tgaInfo(dc.Read(image));
    if (t.mBpp != 32) dc.Problem(image, "font image without alpha (must be 32-bit)");
    if (t.mWidth > 32767) dc.Problem(image, "wider than 32767 pixels");
    checkMetrics(dc, image, t, pages);
}

// The fonts the screen files name with "font=", outside fonts.ini.
std::set<std::string> screenFonts(cDataCheck& dc) {
    // A set, so that a font named by many screens is checked and reported once.
    std::set<std::string> fonts;
    for (const std::string& f : dc.Files("data", ".ini")) {
        // The fonts listed there are checked with their own page counts.
        if (f == "data/font/fonts.ini") continue;
        if (const sIniFile* ini = dc.Ini(f))
            for (const sIniSection& s : ini->mSections)
                if (const std::string* font = s.Get("font"); font && !font->empty()) fonts.insert(*font);
    }
    return fonts;
}

void checkWordGap(cDataCheck& dc, const std::string& image) {
    const std::string fh = fontMetricsPath(image);
    if (!dc.ExistsExact(fh)) return;  // reported with the metrics
    const sFontMetrics m = fontMetrics(dc.Read(fh));
    int sum = 0, letters = 0;
    // Only the letters that have a glyph enter the mean; missing ones are left to checkMetrics.
    for (int c = 'a'; c <= 'z'; ++c)
        if (const sFontGlyph* g = m.Find(c)) sum += g->Advance(), ++letters;
    // Without a height or a positive mean there is no ratio to judge, and the division below needs
    // both letters and sum above 0.
    if (m.mHeight <= 0 || letters == 0 || sum <= 0) return;
    // The height is halved in whole pixels first: a height of 21 gives a space of 10, and with a
    // mean advance of 20 the ratio is 0.5, which is within the bounds.
    const double ratio = (m.mHeight / 2) / (static_cast<double>(sum) / letters);
    if (ratio < kSpaceToLetterMin || ratio > kSpaceToLetterMax)
        dc.Problem(fh, "a space (half the glyph height, " + std::to_string(m.mHeight / 2) + " pixels) is " +
                           std::to_string(ratio).substr(0, 4) + " of the mean letter advance: words read " +
                           (ratio > kSpaceToLetterMax ? "double-spaced" : "run together"));
}
}  // namespace

DATA_RULE("fonts: images and metrics") {
    const sIniFile* ini = dc.Ini("data/font/fonts.ini");
    if (!ini) return;
    std::set<std::string> named;
    for (const sFontRule& font : kFonts) {
        const std::string* image = ini->Get("main", font.mKey);
        if (!image || image->empty()) {
            dc.Problem("data/font/fonts.ini", "no [main] " + font.mKey);
            continue;
        }
        // Remembered so that the loop over the screen fonts does not check the same image again
        // with an unknown page count.
        named.insert(*image);
        checkFont(dc, *image, font.mPages);
    }
    for (const std::string& image : screenFonts(dc))
        if (!named.count(image)) checkFont(dc, image, 0);
}

// Fonts from fonts.ini take part only if their mWords is set, while those named by screens all do.
DATA_RULE("fonts: a space reads as one word gap") {
    std::set<std::string> fonts = screenFonts(dc);
    if (const sIniFile* ini = dc.Ini("data/font/fonts.ini"))
        for (const sFontRule& font : kFonts)
            if (const std::string* image = ini->Get("main", font.mKey); image && font.mWords) fonts.insert(*image);
    for (const std::string& image : fonts) checkWordGap(dc, image);
}

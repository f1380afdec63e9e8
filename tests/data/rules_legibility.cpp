// Legibility of the first screens: every text that sits on a light panel (a frame's fill colour
// or a pad picture) stands out from it in each page its widget can draw.

#include "data_check.h"
#include "data_media.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
// Contrast ratio of large text: the letters, outline and rim included, against the panel.
constexpr double kMinContrast = 3.0;

struct sRgb {
    double r = 0, g = 0, b = 0;
};

// A text item and what lies behind it: a frame section's r, g, b or the picture a section names.
struct sTextOnPanel {
    const char* mFile;
    const char* mText;      // the section whose "font" draws the text
    std::vector<int> mPages;  // the pages its states draw
    const char* mPanelFile;
    const char* mPanel;     // the section of the panel
    const char* mPicture;   // its key naming the picture; null: the section's r, g, b
};

const std::vector<sTextOnPanel> kTexts = {
    {"data/menu/main.ini", "Tip", {1}, "data/menu/main.ini", "Tip", nullptr},
    {"data/menu/player.ini", "Str", {3}, "data/menu/player.ini", "Frame", nullptr},
    {"data/menu/player.ini", "PlayerName", {1, 2, 3}, "data/menu/player.ini", "Frame", nullptr},
    {"data/menu/player.ini", "PlayerName", {1, 2, 3}, "data/menu/player.ini", "PlayerNamePad", "normal"},
    {"data/menu/dlgPlayer.ini", "PlayerEdit", {0, 1, 2, 3}, "data/menu/dlgPlayer.ini", "PlayerEditPad", "normal"},
    {"data/menu/dlgPlayer.ini", "Str", {3}, "data/menu/dlgPlayer.ini", "Main", "center"},
    {"data/menu/dlgExit.ini", "Str", {3}, "data/menu/dlgExit.ini", "Main", "center"},
    {"data/menu/dlgAbort.ini", "Str", {3}, "data/menu/dlgAbort.ini", "Main", "center"},
    {"data/menu/dlgRestart.ini", "Str", {3}, "data/menu/dlgRestart.ini", "Main", "center"},
};

double linear(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const sRgb& c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

int number(const sIniSection& s, const char* key) {
    const std::string* v = s.Get(key);
    return v ? std::atoi(v->c_str()) : 0;
}

// The panel's colour: the frame's fill, or the middle pixel of the picture.
bool panelColour(cDataCheck& dc, const sTextOnPanel& t, sRgb& out) {
    const sIniFile* ini = dc.Ini(t.mPanelFile);
    const sIniSection* s = ini ? ini->Section(t.mPanel) : nullptr;
    if (!s) return false;
    if (!t.mPicture) {
        out = {double(number(*s, "r")), double(number(*s, "g")), double(number(*s, "b"))};
        return true;
    }
    const std::string* picture = s->Get(t.mPicture);
    if (!picture || !dc.ExistsExact(*picture)) return false;
    const std::string bytes = dc.Read(*picture);
    const sTgaInfo info = tgaInfo(bytes);
    if (!info.mOk || info.mWidth <= 0 || info.mHeight <= 0) return false;
    int r, g, b;
    tgaPixel(bytes, info, info.mWidth / 2, info.mHeight / 2, r, g, b);
    out = {double(r), double(g), double(b)};
    return true;
}

// Mean luminance of the letters A-Z and a-z of a page laid over the panel: every pixel the
// glyphs at least half cover, fill, outline and rim as they blend.
double lettersOver(const std::string& image, const sTgaInfo& t, const sFontMetrics& m, int page, const sRgb& panel) {
    double sum = 0;
    long count = 0;
    for (int c = 'A'; c <= 'z'; ++c) {
        const sFontGlyph* g = (c <= 'Z' || c >= 'a') ? m.Find(c) : nullptr;
        if (!g) continue;
        for (int y = 0; y < m.mHeight; ++y)
            for (int x = g->mX; x < g->mX + g->mWidth && x < t.mWidth; ++x) {
                const int row = page * m.mHeight + g->mY + y;
                if (row >= t.mHeight) continue;
                const double a = tgaAlpha(image, t, x, row) / 255.0;
                if (a < 0.5) continue;
                int r, gr, b;
                tgaPixel(image, t, x, row, r, gr, b);
                sum += luminance({a * r + (1 - a) * panel.r, a * gr + (1 - a) * panel.g, a * b + (1 - a) * panel.b});
                ++count;
            }
    }
    return count ? sum / count : luminance(panel);
}

void checkText(cDataCheck& dc, const sTextOnPanel& t) {
    const sIniFile* ini = dc.Ini(t.mFile);
    const sIniSection* s = ini ? ini->Section(t.mText) : nullptr;
    const std::string* font = s ? s->Get("font") : nullptr;
    sRgb panel;
    if (!font || !panelColour(dc, t, panel))
        return dc.Problem(t.mFile, std::string("[") + t.mText + "] or its panel [" + t.mPanel + "] cannot be read");
    if (!dc.ExistsExact(*font) || !dc.ExistsExact(fontMetricsPath(*font))) return;  // reported with the fonts
    const std::string image = dc.Read(*font);
    const sTgaInfo info = tgaInfo(image);
    const sFontMetrics m = fontMetrics(dc.Read(fontMetricsPath(*font)));
    if (m.mHeight <= 0 || info.mBpp != 32) return;
    const int pages = info.mHeight / m.mHeight;
    for (int page : t.mPages) {
        const double ratio = contrast(lettersOver(image, info, m, pages > page ? page : 0, panel), luminance(panel));
        if (ratio < kMinContrast)
            dc.Problem(t.mFile, std::string("[") + t.mText + "] is faint on [" + t.mPanel + "]: page " + std::to_string(page) +
                                    " of " + *font + " contrasts " + std::to_string(ratio).substr(0, 4) + ":1");
    }
}
}  // namespace

DATA_RULE("legibility: texts stand out from their panels") {
    for (const sTextOnPanel& t : kTexts) checkText(dc, t);
}

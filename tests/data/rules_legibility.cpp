// Legibility of the first screens: every text that sits on a light panel (a frame's fill colour
// or a pad picture) stands out from it in each page its widget can draw, and every button label
// from the skin of each state.

#include "data_check.h"
#include "data_media.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Contrast ratio of large text: the letters, outline and rim included, against the panel.
constexpr double kMinContrast = 3.0;
// On the mid-tone button skins the ink outline draws the letters' edge; their fill must still
// differ from the skin, or the letters read hollow.
constexpr double kMinFillContrast = 2.0;
const char* const kSkinKeys[4] = {"ignore", "normal", "active", "press"};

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

// The middle pixel of a picture.
bool middleColour(cDataCheck& dc, const std::string& picture, sRgb& out) {
    if (!dc.ExistsExact(picture)) return false;
    const std::string bytes = dc.Read(picture);
    const sTgaInfo info = tgaInfo(bytes);
    if (!info.mOk || info.mWidth <= 0 || info.mHeight <= 0) return false;
    int r, g, b;
    tgaPixel(bytes, info, info.mWidth / 2, info.mHeight / 2, r, g, b);
    out = {double(r), double(g), double(b)};
    return true;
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
    return picture && middleColour(dc, *picture, out);
}

// The fill of a page: the middle of the stem of 'l' half way down its ink.
bool fillColour(const std::string& image, const sTgaInfo& t, const sFontMetrics& m, int page, sRgb& out) {
    const sFontGlyph* g = m.Find('l');
    if (!g) return false;
    int top = -1, bottom = -1;
    for (int y = 0; y < m.mHeight; ++y)
        for (int x = g->mX; x < g->mX + g->mWidth && x < t.mWidth; ++x)
            if (page * m.mHeight + y < t.mHeight && tgaAlpha(image, t, x, page * m.mHeight + y) > 230) {
                if (top < 0) top = y;
                bottom = y;
            }
    if (top < 0) return false;
    const int row = page * m.mHeight + (top + bottom) / 2;
    int left = -1, right = -1;
    for (int x = g->mX; x < g->mX + g->mWidth && x < t.mWidth; ++x)
        if (tgaAlpha(image, t, x, row) > 230) {
            if (left < 0) left = x;
            right = x;
        }
    int r, gr, b;
    tgaPixel(image, t, (left + right) / 2, row, r, gr, b);
    out = {double(r), double(gr), double(b)};
    return true;
}

struct sFontImage {
    std::string mImage;
    sTgaInfo mInfo;
    sFontMetrics mMetrics;
    int Pages() const { return mMetrics.mHeight > 0 ? mInfo.mHeight / mMetrics.mHeight : 0; }
};

// A 32-bit font with its metrics; false when either is missing (reported with the fonts).
bool readFont(cDataCheck& dc, const std::string& font, sFontImage& out) {
    if (!dc.ExistsExact(font) || !dc.ExistsExact(fontMetricsPath(font))) return false;
    out.mImage = dc.Read(font);
    out.mInfo = tgaInfo(out.mImage);
    out.mMetrics = fontMetrics(dc.Read(fontMetricsPath(font)));
    return out.mMetrics.mHeight > 0 && out.mInfo.mBpp == 32;
}

// Mean luminance of the letters A-Z and a-z of a page laid over the panel: every pixel the
// glyphs at least half cover, fill, outline and rim as they blend.
double lettersOver(const std::string& image, const sTgaInfo& t, const sFontMetrics& m, int page, const sRgb& panel) {
    double sum = 0;
    long count = 0;
    for (unsigned char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
        const sFontGlyph* g = m.Find(c);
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
    sFontImage f;
    if (!readFont(dc, *font, f)) return;
    for (int page : t.mPages) {
        const int drawn = f.Pages() > page ? page : 0;
        const double ratio = contrast(lettersOver(f.mImage, f.mInfo, f.mMetrics, drawn, panel), luminance(panel));
        if (ratio < kMinContrast)
            dc.Problem(t.mFile, std::string("[") + t.mText + "] is faint on [" + t.mPanel + "]: page " + std::to_string(page) +
                                    " of " + *font + " contrasts " + std::to_string(ratio).substr(0, 4) + ":1");
    }
}

// A button draws the page of its state on the middle skin of that state (the first screens'
// buttons keep select 0, so the page is the state).
void checkButton(cDataCheck& dc, const std::string& file, const sIniSection& s) {
    const std::string* font = s.Get("font");
    sFontImage f;
    if (!font || !s.Get("name") || !readFont(dc, *font, f)) return;
    for (int state = 0; state < 4; ++state) {
        const std::string* skin = s.Get(kSkinKeys[state]);
        sRgb back, fill;
        if (!skin || !middleColour(dc, *skin, back)) continue;
        if (!fillColour(f.mImage, f.mInfo, f.mMetrics, f.Pages() > state ? state : 0, fill)) continue;
        const double ratio = contrast(luminance(fill), luminance(back));
        if (ratio < kMinFillContrast)
            dc.Problem(file, "[" + s.mName + "] label is hollow on its " + kSkinKeys[state] + " skin " + *skin + ": page " +
                                 std::to_string(state) + " of " + *font + " contrasts " + std::to_string(ratio).substr(0, 4) + ":1");
    }
}
}  // namespace

DATA_RULE("legibility: texts stand out from their panels") {
    for (const sTextOnPanel& t : kTexts) checkText(dc, t);
}

DATA_RULE("legibility: button labels stand out from their skins") {
    for (const std::string& f : dc.Files("data/menu", ".ini"))
        if (const sIniFile* ini = dc.Ini(f))
            for (const sIniSection& s : ini->mSections)
                if (const std::string* type = s.Get("type"); type && equalsNoCase(*type, "ieButton")) checkButton(dc, f, s);
}

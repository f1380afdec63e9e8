// Images: TGA headers the engine reads as intended, JPEG colour, masks, frame strips, and no
// near-black pixel in opaque art (it would turn the whole sprite colour-keyed).

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include <algorithm>

namespace {
// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
std::string baseName(const std::string& p) { return p.substr(p.rfind('/') + 1); }
std::string dirName(const std::string& p) {
    size_t s = p.rfind('/');
    return s == std::string::npos ? "" : p.substr(0, s);
}
// Only the file's own name counts; an underscore at the start of a folder does not make a mask.
bool isMask(const std::string& p) { return startsWith(baseName(p), "_"); }

// The tests are independent, so one file can report several problems.
void checkHeader(cDataCheck& dc, const std::string& f, const sTgaInfo& t) {
    if (t.mIdLength != 0) dc.Problem(f, "TGA with an ID field (the reader does not skip it)");
    if (t.mType != 1 && t.mType != 2 && t.mType != 3) dc.Problem(f, "TGA image type " + std::to_string(t.mType) + " (RLE or unknown)");
    if (t.mBpp != 8 && t.mBpp != 16 && t.mBpp != 24 && t.mBpp != 32) dc.Problem(f, "TGA depth " + std::to_string(t.mBpp));
    if (t.mFileSize < t.mPixelOffset + t.PixelBytes()) dc.Problem(f, "TGA shorter than its pixels");
}

void checkNearBlack(cDataCheck& dc, const std::string& f, const std::string& bytes, const sTgaInfo& t) {
    // Other depths are not searched, and pictures listed in kKeyedImages are exempt by exact path.
    if (t.mBpp != 16 && t.mBpp != 24) return;
    if (std::find(kKeyedImages.begin(), kKeyedImages.end(), f) != kKeyedImages.end()) return;
    for (int y = 0; y < t.mHeight; ++y)
        for (int x = 0; x < t.mWidth; ++x) {
            int r, g, b;
            tgaPixel(bytes, t, x, y, r, g, b);
            // All three limits must hold at once: (7,3,7) is reported, (8,0,0) is not. The return
            // ends the scan at the first hit, so a dark picture gives one problem, not thousands.
            if (r < 8 && g < 4 && b < 8)
                return dc.Problem(f, "near-black pixel at " + std::to_string(x) + "," + std::to_string(y) +
                                         " makes the opaque picture colour-keyed (use (8,4,8) or lighter)");
        }
}

void checkMask(cDataCheck& dc, const std::string& f, const sTgaInfo& t) {
    if (t.mMapType & 1) dc.Problem(f, "mask with a colour map (must be gray scale)");
    // Drops the underscore and then the extension: "_tree.tga" looks for "tree.tga", then
    // "tree.jpg". The first one found settles the matter, and only a TGA has its size compared.
    std::string stem = baseName(f).substr(1);
    stem = stem.substr(0, stem.rfind('.'));
    for (const char* ext : {".tga", ".jpg"}) {
        std::string colour = (dirName(f).empty() ? "" : dirName(f) + "/") + stem + ext;
        if (!dc.ExistsExact(colour)) continue;
        if (std::string(ext) == ".tga") {
            sTgaInfo c = tgaInfo(dc.Read(colour));
            if (c.mWidth != t.mWidth || c.mHeight != t.mHeight) dc.Problem(f, "mask size differs from " + colour);
        }
        return;
    }
    dc.Problem(f, "mask without a picture beside it");
}
}  // namespace

DATA_RULE("images: tga") {
    for (const std::string& f : dc.Files("data", ".tga")) {
        std::string bytes = dc.Read(f);
        sTgaInfo t = tgaInfo(bytes);
        if (!t.mOk) {
            dc.Problem(f, "not a TGA file");
            continue;
        }
        checkHeader(dc, f, t);
        // The size test keeps the pixel scan from reading past the end of a short file, which
        // checkHeader has already reported.
        if (isMask(f)) checkMask(dc, f, t);
        else if (t.mFileSize >= t.mPixelOffset + t.PixelBytes()) checkNearBlack(dc, f, bytes, t);
    }
}

DATA_RULE("images: jpeg and strips") {
    for (const std::string& f : dc.Files("data", ".jpg"))
        if (jpegComponents(dc.Read(f)) != 3) dc.Problem(f, "JPEG that is not 3-component RGB");
    for (const sStrip& s : kStrips) {
        if (!dc.ExistsExact(s.mPath)) continue;
        sTgaInfo t = tgaInfo(dc.Read(s.mPath));
        // mFrames is the divisor and must not be 0. A height of 128 splits into 4 frames of 32;
        // 130 leaves 2 rows over and is reported.
        if (t.mHeight % s.mFrames != 0)
            dc.Problem(s.mPath, "height " + std::to_string(t.mHeight) + " does not divide into " + std::to_string(s.mFrames) + " frames");
    }
}

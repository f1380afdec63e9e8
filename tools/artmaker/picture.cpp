/*
 * Keeps the list of registered pictures and turns one definition into a file. Definitions arrive
 * while static objects are being built; later a picture is drawn frame by frame into one tall
 * strip, laid on the paper colour if its format has no alpha, and handed to the writer that fits.
 */
#include "picture.h"

#include "image_io.h"
#include "palette.h"

#include <algorithm>
#include <cstring>

namespace {
std::vector<sPictureDef>& registry() {
    // Built at the first call, so registrations from other source files work whatever order their
    // static objects are initialised in.
    static std::vector<sPictureDef> defs;
    return defs;
}

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}
}  // namespace

bool artRegister(const sPictureDef& def) {
    registry().push_back(def);
    return true;
}

std::vector<sPictureDef> artPictures() {
    std::vector<sPictureDef> out = registry();
    std::sort(out.begin(), out.end(),
              [](const sPictureDef& a, const sPictureDef& b) { return a.mPath < b.mPath; });
    return out;
}

cCanvas artRender(const sPictureDef& def) {
    cCanvas strip(def.mWidth, def.mHeight * def.mFrames);
    for (int i = 0; i < def.mFrames; ++i) {
        // A fresh canvas per frame keeps a drawing from spilling into its neighbours in the strip.
        cCanvas frame(def.mWidth, def.mHeight);
        def.mDraw(frame, {i, def.mFrames, static_cast<float>(i) / def.mFrames});
        strip.Paste(frame, 0, i * def.mHeight);
    }
    return strip;
}

bool artWrite(const sPictureDef& def, const std::string& root) {
    cCanvas strip = artRender(def);
    std::string path = root + "/" + def.mPath;
    bool jpeg = endsWith(def.mPath, ".jpg");
    if (jpeg || def.mOpaque24) {
        // Opaque files: whatever the picture left transparent shows the paper colour.
        cCanvas flat(strip.Width(), strip.Height());
        flat.Clear(pal::cream);
        flat.Paste(strip, 0, 0);
        strip = flat;
    }
    std::vector<unsigned char> px = strip.BGRA();
    if (jpeg) return writeJPEG(path, strip.Width(), strip.Height(), px);
    if (def.mOpaque24) return writeTGA24(path, strip.Width(), strip.Height(), px);
    return writeTGA32(path, strip.Width(), strip.Height(), px);
}

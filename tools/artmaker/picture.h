#pragma once
// The pictures the art maker writes. A picture is a file name, a frame size, a frame count and a
// function that draws one frame; frames are stacked vertically in the file. The format follows the
// name: ".tga" is 32-bit with alpha (ART_PICTURE24: 24-bit opaque), ".jpg" is an opaque JPEG.
//
// Adding a picture is one block in any file of tools/artmaker/pictures/:
//
//   ART_PICTURE("data/interface/coin.tga", 32, 32, 1) {
//       iconCoin(c, 16, 16, 28);
//   }
//
// Inside the block, c is the frame's canvas and f the frame (f.mIndex, f.mCount, f.mPhase 0..1).
// Families of pictures (a kind in every direction) register from a loop with artRegister.

#include "canvas.h"

#include <functional>
#include <string>
#include <vector>

struct sFrame {
    int mIndex = 0;
    int mCount = 1;
    float mPhase = 0;  // mIndex / mCount
};

using tDrawFrame = std::function<void(cCanvas& c, const sFrame& f)>;

struct sPictureDef {
    std::string mPath;  // relative to the build tree, "data/..."
    int mWidth;
    int mHeight;  // of one frame
    int mFrames;
    tDrawFrame mDraw;
    bool mOpaque24 = false;
};

bool artRegister(const sPictureDef& def);
// Every registered picture, sorted by path.
std::vector<sPictureDef> artPictures();
// Draws every frame and writes the file under root; false when it cannot be written.
bool artWrite(const sPictureDef& def, const std::string& root);
// Draws the picture into one canvas (frames stacked), as written.
cCanvas artRender(const sPictureDef& def);

#define ART_CAT2(a, b) a##b
#define ART_CAT(a, b) ART_CAT2(a, b)
#define ART_PICTURE_IMPL(path, w, h, frames, opaque24)                                                  \
    static void ART_CAT(artDraw_, __LINE__)(cCanvas & c, const sFrame & f);                         \
    [[maybe_unused]] static const bool ART_CAT(artReg_, __LINE__) =                                  \
        artRegister({path, w, h, frames, &ART_CAT(artDraw_, __LINE__), opaque24});                    \
    static void ART_CAT(artDraw_, __LINE__)([[maybe_unused]] cCanvas & c, [[maybe_unused]] const sFrame & f)
#define ART_PICTURE(path, w, h, frames) ART_PICTURE_IMPL(path, w, h, frames, false)
#define ART_PICTURE24(path, w, h, frames) ART_PICTURE_IMPL(path, w, h, frames, true)

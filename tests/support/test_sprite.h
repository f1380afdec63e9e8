#pragma once
// Blank sprites for tests that need a picture of a given size but not its pixels.

#include "engine/gfx/sprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// A zero-filled 16-bit sprite of w x h that owns its pixels.
inline std::unique_ptr<CSpriteExt> makeTestSprite(int w, int h)
{
    auto sprite = std::make_unique<CSpriteExt>();
    sprite->mWidth = int16_t(w);
    sprite->mHeight = int16_t(h);
    sprite->mClipX2 = int16_t(w);
    sprite->mClipY2 = int16_t(h);
    sprite->mPitch = uint16_t(w * 2);
    sprite->mPixels = new uint16_t[size_t(w) * size_t(h)]();
    sprite->mOwnsPixels = true;
    return sprite;
}

#pragma once
// One set-up for many unscaled draws from the same sprite (the glyphs of a text).

#include "engine/gfx/blit.h"
#include "engine/gfx/blit_loops.h"
#include "engine/gfx/display.h"

#include <cstddef>
#include <cstdint>

// Unscaled draws of parts of one sprite into the screen with one mode and colour, as the glyphs
// of a text: the mode, the locks, the clip and the frame are set up once for all of them.
class cBlitRun
{
public:
    cBlitRun(sMaterial mode, CSprite* source, uint32_t colour, int frame);
    // The w x h part at (sx, sy), cut to the frame, at (x, y): as grDrawPart with positive sizes.
    void Draw(int x, int y, int w, int h, int sx, int sy);

private:
    sMaterial mMode;
    uint32_t mColour;
    CSpriteExt* mSource;
    sClipRect mClip;
    uint16_t* mDst = nullptr;  // null: nothing is drawn
    ptrdiff_t mDstPitch = 0;
    sBlitJob mJob;
};

#pragma once
// The software blitter: scaled, clipped, optionally mirrored copies of sprite frames into the
// screen, combined with it by a four-byte blend mode and a 32-bit ARGB colour (0xAARRGGBB);
// and the rectangle fill, line and rectangle outline.

#include <cstdint>

class CSprite;
class CSpriteExt;

// Blend mode; as one value 0x1E01CCAA: family, reserved (1), colour operation CC, alpha source AA.
struct sMaterial {
    enum eAlpha : uint8_t { ALPHA_OPAQUE = 1, ALPHA_PLANE = 2, ALPHA_CONST = 3, ALPHA_PLANE_CONST = 4 };
    enum eColor : uint8_t { COLOR_NONE = 2, COLOR_MUL = 4, COLOR_ADD = 7 };
    enum eFamily : uint8_t { FAMILY_NORMAL = 0x1E, FAMILY_ADDITIVE = 0x1F };

    uint8_t mAlpha = ALPHA_PLANE;
    uint8_t mColor = COLOR_NONE;
    uint8_t mReserved = 1;
    uint8_t mFamily = FAMILY_NORMAL;

    constexpr sMaterial() = default;
    constexpr sMaterial(uint32_t value)
        : mAlpha(static_cast<uint8_t>(value)), mColor(static_cast<uint8_t>(value >> 8)),
          mReserved(static_cast<uint8_t>(value >> 16)), mFamily(static_cast<uint8_t>(value >> 24))
    {
    }
    constexpr uint32_t Value() const
    {
        return static_cast<uint32_t>(mAlpha) | static_cast<uint32_t>(mColor) << 8 |
               static_cast<uint32_t>(mReserved) << 16 | static_cast<uint32_t>(mFamily) << 24;
    }
};

constexpr uint32_t GR_MODE_COPY = 0x1E010202;     // the plain draw functions' mode
constexpr uint32_t GR_MODE_ALPHA = 0x1E010204;    // alpha plane modulated by the colour's alpha
constexpr uint32_t GR_COLOR_WHITE = 0xFFFFFFFF;

// One draw as the public functions pass it on. A negative dw or dh mirrors along that axis.
struct sBlitRequest {
    sMaterial mMode;
    CSpriteExt* mDest = nullptr;
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mDW = 0;
    int32_t mDH = 0;
    CSpriteExt* mSource = nullptr;
    int32_t mSX = 0;
    int32_t mSY = 0;
    int32_t mSW = 0;
    int32_t mSH = 0;
    int32_t mFrame = 0;
    uint32_t mColor = GR_COLOR_WHITE;
};

// Draws a request with positive sizes.
void grBlit(const sBlitRequest& request);
// Draws a request with a negative dw or dh (mirrored along that axis).
void grBlitStretch(const sBlitRequest& request);

// The public draws go into the screen; a null sprite draws nothing.
void grDrawSprite(int x, int y, CSprite* sprite, int frame);
void grDrawSpriteMode(sMaterial mode, int x, int y, CSprite* sprite, int frame);
// Unscaled w x h region at (sx, sy); a negative w or h mirrors.
void grDrawPart(int x, int y, int w, int h, CSprite* sprite, int sx, int sy, int frame);
void grDraw(int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh, int frame);
void grDrawMode(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                int frame);
void grDrawColor(sMaterial mode, int x, int y, int dw, int dh, CSprite* sprite, int sx, int sy, int sw, int sh,
                 uint32_t colour, int frame);

// x2 and y2 exclusive. Alpha 0 or at least 240 fills opaque; between, it blends.
void grFillRect(int x1, int y1, int x2, int y2, uint32_t colour);
// The end point is not drawn. Alpha 255 writes, other alphas blend (0 leaves the screen as it is).
void grLine(int x1, int y1, int x2, int y2, uint32_t colour);
// Filled: grFillRect; else the four border lines (the corner x2, y2 stays undrawn).
void grRect(int x1, int y1, int x2, int y2, uint32_t colour, int filled);

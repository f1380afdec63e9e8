/*
 * Composites straight colours into premultiplied float pixels and turns them back into straight
 * colours on the way out. Blend takes single pixels and also serves Paste, which reads its source
 * through Get; Get and BGRA divide by alpha to undo the premultiplication. Blend ignores positions
 * outside the canvas and Get returns transparent black there, so callers need not clip.
 */
#include "canvas.h"

#include <cmath>

cCanvas::cCanvas(int width, int height)
    : mWidth(width), mHeight(height), mPx(static_cast<size_t>(width) * height) {}

void cCanvas::Blend(int x, int y, sColor c, float coverage) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    float a = c.a * std::clamp(coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    sPx& p = mPx[static_cast<size_t>(y) * mWidth + x];
    // White at a = 0.5 over opaque black gives r = 1 * 0.5 + 0 * 0.5 = 0.5 and alpha 0.5 + 1 * 0.5
    // = 1.
    float k = 1 - a;
    p.r = c.r * a + p.r * k;
    p.g = c.g * a + p.g * k;
    p.b = c.b * a + p.b * k;
    p.a = a + p.a * k;
}

sColor cCanvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return {0, 0, 0, 0};
    const sPx& p = mPx[static_cast<size_t>(y) * mWidth + x];
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void cCanvas::Clear(sColor c) {
    for (sPx& p : mPx) p = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void cCanvas::Paste(const cCanvas& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.mHeight; ++sy)
        for (int sx = 0; sx < src.mWidth; ++sx) {
            sColor c = src.Get(sx, sy);
            if (c.a > 0) Blend(x + sx, y + sy, c, opacity);
        }
}

static unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::vector<unsigned char> cCanvas::BGRA() const {
    std::vector<unsigned char> out(mPx.size() * 4);
    for (size_t i = 0; i < mPx.size(); ++i) {
        const sPx& p = mPx[i];
        unsigned char a = toByte(p.a);
        // Guards the division; a tiny alpha such as 0.001 still rounds to byte 0, so the tests
        // below look at the byte.
        float inv = p.a > 0 ? 1.0f / p.a : 0.0f;
        // Fully transparent pixels keep black colour bytes, so the files compress and compare well.
        out[i * 4 + 0] = a ? toByte(p.b * inv) : 0;
        out[i * 4 + 1] = a ? toByte(p.g * inv) : 0;
        out[i * 4 + 2] = a ? toByte(p.r * inv) : 0;
        out[i * 4 + 3] = a;
    }
    return out;
}

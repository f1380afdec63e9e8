/*
 * Holds what the image kinds share: default answers, loading through memory, conversion loops and
 * dithering. Conversion visits each destination pixel, picks the matching source point, asks the
 * derived class for its colour or alpha through a virtual call, and merges the result into the
 * bits already there. Dithering instead changes the image's own bytes in place. A factory picks
 * the derived class from the file name.
 */
#include "engine/gfx/image.h"

#include "engine/core/file.h"
#include "engine/gfx/jpeg.h"
#include "engine/gfx/tga.h"

#include <cstddef>
#include <string>

// The defaults answer -1, distinct from both success (0) and a refused file (1), for kinds that
// don't override them.
int cFileImage::Load(const char*) { return -1; }
int cFileImage::LoadFromMemory(char*, int) { return -1; }
int cFileImage::Save(const char*, const void*, int, int, int) { return -1; }
int cFileImage::Free() { return -1; }
int cFileImage::ExtractAlpha(void*, int, int, int, int, int, int, int) { return -1; }
int cFileImage::Convert(void*, int, int, int, int, int, int, int, int, int, int, int, int, int)
{
    return -1;
}
void cFileImage::Dither(int, int, int) {}
int cFileImage::IsGrayScale() { return 0; }

// The loaded buffer passes to the derived LoadFromMemory, which owns it from then on.
int cFileImage::LoadFileToMemory(const char* name)
{
    char* data = nullptr;
    int size = fileLoad(name, &data);
    if (size <= 0) {
        Free();
        mWidth = mHeight = mBpp = 0;
        return 1;
    }
    return LoadFromMemory(data, size);
}
cFileImage::sTexel cFileImage::TexelAt(int, int) const { return {}; }
uint8_t cFileImage::AlphaAt(int, int) const { return 0; }

namespace {

// Puts the lowest byte first, whatever the machine's byte order: bytes 0x34, 0x12 read as 0x1234.
// Going byte by byte also allows 3-byte pixels and unaligned rows.
uint32_t readPixel(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

void writePixel(uint8_t* p, int bytes, uint32_t v)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Narrows an 8-bit channel to its top bits and puts it at the shift; other bits are kept.
uint32_t placeChannel(uint32_t pixel, uint8_t value, int bits, int shift)
{
    // A channel with no bits or an impossible shift leaves the pixel as it was.
    if (bits <= 0 || shift < 0 || shift >= 32)
        return pixel;
    if (bits > 8)
        bits = 8;
    uint32_t mask = ((1u << bits) - 1u) << shift;
    // For 5 bits at shift 11, a value of 200 becomes 25 and is stored as 25 << 11 = 51200.
    uint32_t v = (static_cast<uint32_t>(value) >> (8 - bits)) << shift;
    return (pixel & ~mask) | (v & mask);
}

// Guards the loops below: sourceIndex divides by the width and height, and a pixel must fit in 32
// bits.
bool destinationOk(const void* destination, int bytesPerPixel, int width, int height)
{
    return destination && bytesPerPixel >= 1 && bytesPerPixel <= 4 && width > 0 && height > 0;
}

// Rounds down, so for d below dSize the result stays below sSize. Four pixels from two read 0, 0,
// 1, 1; two from four read 0, 2. The product is 64-bit so that large sizes don't overflow.
int sourceIndex(int d, int dSize, int sSize)
{
    return static_cast<int>(static_cast<int64_t>(d) * sSize / dSize);
}

} // namespace

namespace {

// Walks the destination, scaling to the source size, and hands each pixel its value and source point.
template <typename tPixel>
void rewritePixels(void* destination, int bytesPerPixel, int pitch, int width, int height, int sourceWidth,
                   int sourceHeight, tPixel pixel)
{
    auto* base = static_cast<uint8_t*>(destination);
    for (int y = 0; y < height; ++y) {
        int sy = sourceIndex(y, height, sourceHeight);
        uint8_t* row = base + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            uint8_t* p = row + static_cast<ptrdiff_t>(x) * bytesPerPixel;
            // The old pixel is read first so that the callback can replace one channel and keep
            // the rest.
            uint32_t v = pixel(readPixel(p, bytesPerPixel), sourceIndex(x, width, sourceWidth), sy);
            writePixel(p, bytesPerPixel, v);
        }
    }
}

} // namespace

// An image without pixels or an unusable destination leaves the destination untouched and still
// gives 0.
int cFileImage::ConvertPixels(void* destination, int bytesPerPixel, int pitch, const int bits[3],
                              const int shifts[3], int width, int height) const
{
    if (!HasPixels() || !destinationOk(destination, bytesPerPixel, width, height))
        return 0;
    rewritePixels(destination, bytesPerPixel, pitch, width, height, mWidth, mHeight,
                  [&](uint32_t v, int sx, int sy) {
                      sTexel t = TexelAt(sx, sy);
                      v = placeChannel(v, t.mRed, bits[0], shifts[0]);
                      v = placeChannel(v, t.mGreen, bits[1], shifts[1]);
                      return placeChannel(v, t.mBlue, bits[2], shifts[2]);
                  });
    return 0;
}

// Same walk as ConvertPixels with a single channel, so an alpha plane and colours written at the
// same size sample the same source points.
int cFileImage::ExtractPixels(void* destination, int bytesPerPixel, int pitch, int bits, int shift,
                              int width, int height) const
{
    if (!HasPixels() || !destinationOk(destination, bytesPerPixel, width, height))
        return 0;
    rewritePixels(destination, bytesPerPixel, pitch, width, height, mWidth, mHeight,
                  [&](uint32_t v, int sx, int sy) { return placeChannel(v, AlphaAt(sx, sy), bits, shift); });
    return 0;
}

namespace {

// Settings and running error of one channel; the error carries over from pixel to pixel and from
// row to row.
struct sDitherChannel {
    bool mActive = false;
    int mHalf = 0;
    int mMask = 0;
    int mTop = 0; // the value a channel that overflows takes
    int mError = 0;
};

// Rounds to the nearest level after adding the error so far, then adds what this pixel lost or
// gained. At 5 bits, two pixels of 100 become 104 (error -4) and 96 (error 0), which average 100.
void ditherValue(uint8_t& value, sDitherChannel& c)
{
    int v = value;
    int q = (v + c.mHalf + c.mError) & c.mMask;
    if (q >= 256) {
        value = static_cast<uint8_t>(c.mTop);
        // The top level counts as a full 255, so white at 5 bits gives 248 each time without
        // building up error.
        c.mError += v - 255;
    } else if (q < 0) {
        value = 0;
        c.mError += v;
    } else {
        value = static_cast<uint8_t>(q);
        c.mError += v - q;
    }
}

} // namespace

void cFileImage::DitherPixels(uint8_t* pixels, int width, int height, int bytesPerPixel,
                              const int bits[3])
{
    if (!pixels || width <= 0 || height <= 0 || bytesPerPixel < 3)
        return;
    sDitherChannel ch[3];
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        int n = bits[i] < 0 ? 0 : bits[i];
        if (n >= 8)
            continue; // a full channel is left as it is
        ch[i].mActive = true;
        // At 5 bits the step is 8: half is 4, the mask -8 clears the low three bits, and the top
        // level is 248.
        ch[i].mHalf = 1 << (7 - n);
        ch[i].mMask = -(1 << (8 - n));
        ch[i].mTop = 256 - (1 << (8 - n));
        any = true;
    }
    if (!any)
        return;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * width * bytesPerPixel;
        // Even rows run right to left and odd rows left to right, so the error at a row's end
        // passes to the pixel directly below.
        bool backward = (y % 2) == 0;
        for (int i = 0; i < width; ++i) {
            int x = backward ? width - 1 - i : i;
            uint8_t* p = row + static_cast<ptrdiff_t>(x) * bytesPerPixel;
            for (int c = 0; c < 3; ++c)
                if (ch[c].mActive)
                    ditherValue(p[c], ch[c]);
        }
    }
}

// The caller owns the new object. ".tga" is tested first, so a name holding both extensions gets
// the TGA reader.
cFileImage* imgCreateByExt(const char* name)
{
    if (!name)
        return nullptr;
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower.find(".tga") != std::string::npos)
        return new cTGAImage;
    if (lower.find(".jpg") != std::string::npos)
        return new cJPGImage;
    return nullptr;
}

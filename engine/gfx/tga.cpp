/*
 * Reads uncompressed TGA images of 8, 16, 24 or 32 bits and writes TGA files. LoadFromMemory takes
 * over the file buffer, Parse checks header and bounds, and mPixels then points into that buffer
 * instead of at a copy. Texel and alpha reads go through StoredPixel, which hides the row order,
 * and for 8-bit images through MapEntry, which hides the colour map. Save builds its header from
 * the fields kept by the last load or set by SetColorMap.
 */
#include "engine/gfx/tga.h"

#include "engine/core/file.h"
#include "engine/core/log.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int kHeaderSize = 18;
// Descriptor bit for rows stored top to bottom; when it is clear the bottom row comes first.
constexpr uint8_t kTopDown = 0x20;

// Low byte first, whatever the machine's byte order: 0x80 0x02 gives 640.
int u16at(const uint8_t* p) { return p[0] | (p[1] << 8); }

// The constant false lets a check log its reason and fail in one statement.
bool refuse(const char* why)
{
    logPrintf("TGA refused: %s\n", why);
    return false;
}

// Colour-map entry sizes in bits to bytes; 0 for sizes we do not read.
int mapEntryBytes(int bits)
{
    switch (bits) {
    case 15:
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
    }
}

// The mask lets callers pass a shifted word with higher fields still in it. The low three bits
// stay zero, so 31 becomes 248, not 255.
uint8_t widen5(int v) { return static_cast<uint8_t>((v & 31) << 3); }

} // namespace

cTGAImage::~cTGAImage() { Free(); }

// mPixels points into mData, so both must be cleared together. The image size is left alone;
// LoadFromMemory zeroes it on failure.
int cTGAImage::Free()
{
    memFree(mData);
    mData = nullptr;
    mSize = 0;
    mPixels = nullptr;
    mMap.clear();
    mMapBytes.clear();
    mMapFirst = mMapEntries = 0;
    return 0;
}

int cTGAImage::Load(const char* name)
{
    return LoadFileToMemory(name);
}

// Owns the buffer from the call on, also when it is rejected, so the caller must not free it in
// either case.
int cTGAImage::LoadFromMemory(char* buffer, int size)
{
    Free();
    mData = buffer;
    mSize = size;
    if (!buffer || size <= 0 || !Parse(reinterpret_cast<const uint8_t*>(buffer), size)) {
        Free();
        mWidth = mHeight = mBpp = 0;
        return 1;
    }
    return 0;
}

bool cTGAImage::Parse(const uint8_t* d, int size)
{
    if (size < kHeaderSize)
        return refuse("short header");
    int type = d[2];
    if (type >= 9 && type <= 11)
        return refuse("run-length encoded");
    int width = u16at(d + 12);
    int height = u16at(d + 14);
    int bpp = d[16];
    if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return refuse("pixel depth");
    if (width < 1 || width > IMG_MAX_SIZE || height < 1 || height > IMG_MAX_SIZE)
        return refuse("size");
    int offset = kHeaderSize + d[0]; // the ID field is skipped
    // The colour map sits between the ID field and the pixels; ParseColorMap moves offset past it.
    if ((d[1] & 1) && !ParseColorMap(d, size, offset))
        return false;
    int64_t bytes = static_cast<int64_t>(width) * height * (bpp / 8);
    // Testing offset first keeps size - offset from going negative. The byte count is 64-bit: 640
    // x 480 at 24 bits needs 921600.
    if (offset > size || bytes > size - offset)
        return refuse("missing pixels");

    // Header bytes 0 to 3, lowest first: ID length, colour-map type, image type and the low byte
    // of the first map index. Save shifts them out in the same order.
    mHeaderWord = static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 |
                  static_cast<uint32_t>(d[2]) << 16 | static_cast<uint32_t>(d[3]) << 24;
    std::memcpy(mHeaderRest, d + 4, sizeof mHeaderRest);
    mDescriptor = d[17];
    mWidth = width;
    mHeight = height;
    mBpp = bpp;
    mPixels = d + offset;
    return true;
}

bool cTGAImage::ParseColorMap(const uint8_t* d, int size, int& offset)
{
    int first = u16at(d + 3);
    int entries = u16at(d + 5);
    int entryBytes = mapEntryBytes(d[7]);
    if (entryBytes == 0)
        return refuse("colour-map entry size");
    // Fits an int: at most 65535 entries of 4 bytes.
    int bytes = entries * entryBytes;
    if (offset > size || bytes > size - offset)
        return refuse("short colour map");
    const uint8_t* m = d + offset;
    // The raw bytes are kept in their own entry size for Save, while mMap holds three bytes per
    // entry for lookups.
    mMapBytes.assign(m, m + bytes);
    mMapFirst = first;
    mMapEntries = entries;
    mMap.resize(static_cast<size_t>(entries) * 3);
    for (int i = 0; i < entries; ++i) {
        const uint8_t* e = m + i * entryBytes;
        uint8_t* out = &mMap[static_cast<size_t>(i) * 3];
        // Blue is in the low five bits, green above it, then red: 0x7C00 gives blue 0, green 0,
        // red 248.
        if (entryBytes == 2) {
            int v = u16at(e);
            out[0] = widen5(v);
            out[1] = widen5(v >> 5);
            out[2] = widen5(v >> 10);
        } else {
            // The fourth byte of a 32-bit entry is not kept in the lookup map.
            out[0] = e[0];
            out[1] = e[1];
            out[2] = e[2];
        }
    }
    offset += bytes;
    return true;
}

// Prepares the map that Save writes, three bytes per entry; the lookup map used for reading texels
// is not changed.
void cTGAImage::SetColorMap(const uint8_t* bgr, int entries)
{
    if (entries < 0)
        entries = 0;
    if (entries > 256)
        entries = 256;
    mMapBytes.assign(bgr, bgr + static_cast<size_t>(entries) * 3);
    // colour-map type 1, image type 1 (colour-mapped), first entry 0
    mHeaderWord = (mHeaderWord & 0xFFu) | 0x01u << 8 | 0x01u << 16;
    // mHeaderRest begins at header byte 4: the high byte of the first index, the entry count in
    // two bytes, then the bits per entry. 256 entries are stored as 0 and 1.
    mHeaderRest[0] = 0;
    mHeaderRest[1] = static_cast<uint8_t>(entries);
    mHeaderRest[2] = static_cast<uint8_t>(entries >> 8);
    mHeaderRest[3] = 24;
}

int cTGAImage::Save(const char* name, const void* pixels, int bpp, int width, int height)
{
    // A negative height says the rows are given top to bottom: -480 sets the flag and is stored as
    // 480. Otherwise the descriptor already held is written.
    if (height < 0) {
        mDescriptor = kTopDown;
        height = -height;
    }
    uint8_t h[kHeaderSize] = {};
    uint32_t word = mHeaderWord & ~0xFFu; // no ID field is written
    if (HasColorMap() && mMapBytes.empty())
        word &= ~0x100u; // a map the object does not hold is not announced
    for (int i = 0; i < 4; ++i)
        h[i] = static_cast<uint8_t>(word >> (8 * i));
    std::memcpy(h + 4, mHeaderRest, sizeof mHeaderRest);
    h[12] = static_cast<uint8_t>(width);
    h[13] = static_cast<uint8_t>(width >> 8);
    h[14] = static_cast<uint8_t>(height);
    h[15] = static_cast<uint8_t>(height >> 8);
    h[16] = static_cast<uint8_t>(bpp);
    h[17] = mDescriptor;

    FileHandle f = fileOpen(name, FILE_WRITE);
    if (!f)
        return 1;
    int64_t bytes = static_cast<int64_t>(width) * height * bpp / 8;
    bool ok = fileWrite(f, h, kHeaderSize) == kHeaderSize;
    if (ok && (word & 0x100u)) {
        int mapBytes = static_cast<int>(mMapBytes.size());
        ok = fileWrite(f, mMapBytes.data(), mapBytes) == mapBytes;
    }
    // A picture with no bytes is complete with its header and map, so pixels may be null then.
    if (ok && bytes > 0)
        ok = pixels && fileWrite(f, pixels, static_cast<int>(bytes)) == bytes;
    fileClose(f);
    return ok ? 0 : 1;
}

// Judged by the colour map alone, not by the pixel depth.
int cTGAImage::IsGrayScale() { return HasColorMap() ? 0 : 1; }

const uint8_t* cTGAImage::StoredPixel(int x, int y) const
{
    // In a bottom-up file of 480 rows, y = 0 is stored row 479.
    int row = (mDescriptor & kTopDown) ? y : mHeight - 1 - y;
    return mPixels + (static_cast<ptrdiff_t>(row) * mWidth + x) * (mBpp / 8);
}

// The entry (blue, green, red) of an 8-bit index: the colour map when there is one (black
// outside it), else the gray ramp.
cTGAImage::sEntry cTGAImage::MapEntry(int index) const
{
    if (!HasColorMap()) {
        uint8_t g = static_cast<uint8_t>(index);
        return {g, g, g};
    }
    // The map may start above zero: with a first index of 16, pixel value 20 is entry 4.
    int i = index - mMapFirst;
    if (i < 0 || i >= mMapEntries)
        return {0, 0, 0};
    const uint8_t* e = &mMap[static_cast<size_t>(i) * 3];
    return {e[0], e[1], e[2]};
}

cFileImage::sTexel cTGAImage::TexelAt(int x, int y) const
{
    const uint8_t* p = StoredPixel(x, y);
    sTexel t;
    switch (mBpp) {
    case 8: {
        sEntry e = MapEntry(p[0]);
        t.mRed = e.mRed;
        t.mGreen = e.mGreen;
        t.mBlue = e.mBlue;
        break;
    }
    case 16: {
        int v = u16at(p);
        t.mRed = widen5(v >> 10);
        t.mGreen = widen5(v >> 5);
        t.mBlue = widen5(v);
        break;
    }
    default:
        // 24- and 32-bit pixels are stored blue, green, red.
        t.mRed = p[2];
        t.mGreen = p[1];
        t.mBlue = p[0];
        break;
    }
    return t;
}

// Lets a gray picture serve as a mask: 8-bit pixels give their entry's blue and 24-bit ones their
// blue byte, which equals the gray level when the channels agree. Only 32-bit pixels carry an
// alpha byte of their own; 16-bit ones give 0.
uint8_t cTGAImage::AlphaAt(int x, int y) const
{
    const uint8_t* p = StoredPixel(x, y);
    switch (mBpp) {
    case 8: return MapEntry(p[0]).mBlue;
    case 16: return 0;
    case 24: return p[0];
    default: return p[3];
    }
}

// The row block is ignored, as are the alpha bits and shift; alpha is fetched through
// ExtractAlpha.
int cTGAImage::Convert(void* destination, int, int bytesPerPixel, int pitch, int redBits,
                       int greenBits, int blueBits, int, int redShift, int greenShift, int blueShift,
                       int, int width, int height)
{
    const int bits[3] = {redBits, greenBits, blueBits};
    const int shifts[3] = {redShift, greenShift, blueShift};
    return ConvertPixels(destination, bytesPerPixel, pitch, bits, shifts, width, height);
}

int cTGAImage::ExtractAlpha(void* destination, int, int bytesPerPixel, int pitch, int bits, int shift,
                            int width, int height)
{
    return ExtractPixels(destination, bytesPerPixel, pitch, bits, shift, width, height);
}

void cTGAImage::Dither(int bits0, int bits1, int bits2)
{
    // Only depths with one byte per channel qualify; 8-bit pixels are indices or gray levels and
    // 16-bit ones are packed. The change is made in place, so call this before Convert for it to
    // show.
    if (!mPixels || (mBpp != 24 && mBpp != 32))
        return;
    const int bits[3] = {bits0, bits1, bits2};
    // mPixels points into our own file buffer
    DitherPixels(const_cast<uint8_t*>(mPixels), mWidth, mHeight, mBpp / 8, bits);
}

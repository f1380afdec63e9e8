#pragma once
// Truevision TGA images: uncompressed 8-bit (gray or colour-mapped), 16-bit 1-5-5-5, 24-bit BGR
// and 32-bit BGRA, stored bottom-up or top-down. Files are checked before any pixel is read.

#include "engine/gfx/image.h"

#include <cstdint>
#include <vector>

class cTGAImage : public cFileImage
{
public:
    cTGAImage() = default;
    ~cTGAImage() override;

    int Load(const char* name) override;
    int LoadFromMemory(char* buffer, int size) override;
    // Writes the header (no ID field), the colour map when the header has one, then
    // width x height x bpp / 8 bytes of pixels. 0 on success, 1 when the file cannot be written.
    int Save(const char* name, const void* pixels, int bpp, int width, int height) override;
    int Free() override;
    int ExtractAlpha(void* destination, int rowBlock, int bytesPerPixel, int pitch, int bits, int shift,
                     int width, int height) override;
    int Convert(void* destination, int rowBlock, int bytesPerPixel, int pitch, int redBits,
                int greenBits, int blueBits, int alphaBits, int redShift, int greenShift, int blueShift,
                int alphaShift, int width, int height) override;
    void Dither(int bits0, int bits1, int bits2) override;
    // 1 without a colour map.
    int IsGrayScale() override;

    // Gives the next Save a colour map of 24-bit entries (blue, green, red), up to 256 of them.
    void SetColorMap(const uint8_t* bgr, int entries);

    // Header bytes 0-3 (ID length, colour-map type, image type, first colour-map byte), bytes
    // 4-11 and the descriptor, as loaded and as written by Save.
    uint32_t mHeaderWord = 0x00020000;
    uint8_t mHeaderRest[8] = {};
    uint8_t mDescriptor = 8;

protected:
    sTexel TexelAt(int x, int y) const override;
    uint8_t AlphaAt(int x, int y) const override;
    bool HasPixels() const override { return mPixels != nullptr; }

private:
    // Checks the header and finds the colour map and the pixels; false (with a log line) when
    // the file is refused.
    bool Parse(const uint8_t* data, int size);
    bool ParseColorMap(const uint8_t* data, int size, int& offset);
    bool HasColorMap() const { return (mHeaderWord >> 8) & 1; }
    const uint8_t* StoredPixel(int x, int y) const;
    struct sEntry {
        uint8_t mBlue, mGreen, mRed;
    };
    sEntry MapEntry(int index) const;

    char* mData = nullptr;
    int mSize = 0;
    const uint8_t* mPixels = nullptr;
    int mMapFirst = 0;
    int mMapEntries = 0;
    std::vector<uint8_t> mMap;      // decoded entries: blue, green, red
    std::vector<uint8_t> mMapBytes; // the map as stored, for Save
};

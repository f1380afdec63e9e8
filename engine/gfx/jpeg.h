#pragma once
// JPEG images decoded by libjpeg from memory, one scan line at a time: rows top to bottom, each
// width x components bytes (red, green, blue, or one gray byte).

#include "engine/gfx/image.h"

#include <cstdint>

class cJPGImage : public cFileImage
{
public:
    cJPGImage() = default;
    ~cJPGImage() override;

    int Load(const char* name) override;
    // Keeps the file's bytes on success; a file libjpeg rejects returns 1 and drops them.
    int LoadFromMemory(char* buffer, int size) override;
    int Free() override;
    int ExtractAlpha(void* destination, int rowBlock, int bytesPerPixel, int pitch, int bits, int shift,
                     int width, int height) override;
    int Convert(void* destination, int rowBlock, int bytesPerPixel, int pitch, int redBits,
                int greenBits, int blueBits, int alphaBits, int redShift, int greenShift, int blueShift,
                int alphaShift, int width, int height) override;
    void Dither(int bits0, int bits1, int bits2) override;

protected:
    sTexel TexelAt(int x, int y) const override;
    uint8_t AlphaAt(int x, int y) const override;
    bool HasPixels() const override { return mPixels != nullptr; }

private:
    const uint8_t* PixelAt(int x, int y) const;

    uint8_t* mPixels = nullptr;
    int mComponents = 0;
    char* mFile = nullptr;
    int mFileSize = 0;
};

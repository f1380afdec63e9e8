#pragma once
// Image files: an image object holds a file's pixels in their stored layout and converts them on
// request into the engine's layouts (RGB565 pixels, one 8-bit channel for alpha planes).

#include <cstdint>

class cFileImage
{
public:
    cFileImage() = default;
    cFileImage(const cFileImage&) = delete;
    cFileImage& operator=(const cFileImage&) = delete;
    virtual ~cFileImage() = default;

    // 0 on success, 1 when the file cannot be read or is refused.
    virtual int Load(const char* name);
    // Takes the whole file (a memAlloc buffer, freed by the object); 0 on success.
    virtual int LoadFromMemory(char* buffer, int size);
    // Writes pixels of the given depth; a negative height means rows are given top row first.
    virtual int Save(const char* name, const void* pixels, int bpp, int width, int height);
    // Frees the pixel data.
    virtual int Free();
    // Writes one channel (bits at shift) per destination pixel: the kind's alpha source.
    virtual int ExtractAlpha(void* destination, int rowBlock, int bytesPerPixel, int pitch, int bits,
                             int shift, int width, int height);
    // Writes red, green and blue with the given bits and shifts per destination pixel; other bits
    // of the destination pixel are kept.
    virtual int Convert(void* destination, int rowBlock, int bytesPerPixel, int pitch, int redBits,
                        int greenBits, int blueBits, int alphaBits, int redShift, int greenShift,
                        int blueShift, int alphaShift, int width, int height);
    // Reduces the image's own channels in bytes 0, 1, 2 to the given bits (error diffusion).
    virtual void Dither(int bits0, int bits1, int bits2);
    virtual int IsGrayScale();

    int mWidth = 0;
    int mHeight = 0;
    int mBpp = 0;
    int mRowBlocks = 1;
    int mFrames = 0;

protected:
    struct sTexel {
        uint8_t mRed = 0;
        uint8_t mGreen = 0;
        uint8_t mBlue = 0;
    };
    // Source pixel at (x, y) in display order, channels widened to 8 bits. Only called with
    // 0 <= x < mWidth and 0 <= y < mHeight on an image that holds pixels.
    virtual sTexel TexelAt(int x, int y) const;
    virtual uint8_t AlphaAt(int x, int y) const;
    virtual bool HasPixels() const { return false; }

    // Load for the readers that decode from memory: the whole file into LoadFromMemory; a file
    // that cannot be read frees the image, clears its size and gives 1.
    int LoadFileToMemory(const char* name);

    // The shared conversion loops over TexelAt and AlphaAt. A destination of another size
    // samples the nearest source pixel.
    int ConvertPixels(void* destination, int bytesPerPixel, int pitch, const int bits[3],
                      const int shifts[3], int width, int height) const;
    int ExtractPixels(void* destination, int bytesPerPixel, int pitch, int bits, int shift, int width,
                      int height) const;
    // Serpentine one-dimensional error diffusion over rows of pixels, channels in bytes 0..2.
    static void DitherPixels(uint8_t* pixels, int width, int height, int bytesPerPixel,
                             const int bits[3]);
};

// A new image object for the file name's kind (".tga" or ".jpg" anywhere, any case); null else.
cFileImage* imgCreateByExt(const char* name);

// Largest width or height an image reader accepts (sprite sizes are 16-bit).
constexpr int IMG_MAX_SIZE = 16384;

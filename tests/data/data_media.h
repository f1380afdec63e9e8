#pragma once
// Headers of the media files, read for the data check: TGA, JPEG, WAV and Ogg Vorbis.

#include <string>
#include <vector>

struct sTgaInfo {
    bool mOk = false;  // a header could be read
    int mIdLength = 0, mMapType = 0, mType = 0, mWidth = 0, mHeight = 0, mBpp = 0, mDescriptor = 0;
    size_t mPixelOffset = 0;
    size_t mFileSize = 0;

    bool TopDown() const { return (mDescriptor & 0x20) != 0; }
    size_t PixelBytes() const { return static_cast<size_t>(mWidth) * mHeight * (mBpp / 8); }
};
sTgaInfo tgaInfo(const std::string& bytes);
// Colour of pixel (x, y) in display order (top row 0) of a 16-, 24- or 32-bit TGA, as 8-bit R, G, B.
void tgaPixel(const std::string& bytes, const sTgaInfo& t, int x, int y, int& r, int& g, int& b);
// Alpha of that pixel: 0..255 in a 32-bit TGA, 255 in any other.
int tgaAlpha(const std::string& bytes, const sTgaInfo& t, int x, int y);

// Number of colour components of a JPEG (0 when no frame header is found).
int jpegComponents(const std::string& bytes);

struct sAudioInfo {
    bool mOk = false;
    int mRate = 0, mChannels = 0, mBits = 0, mFormat = 0, mStreams = 0;
    long long mFrames = 0;
    std::string mError;
};
sAudioInfo wavInfo(const std::string& bytes);
sAudioInfo oggInfo(const std::string& path);

// The numbers of a font metrics file as the engine reads them: each starts at a digit or '-', and
// the characters of the number (digits, '.', '-') are then skipped, so "12.7" reads 12.
std::vector<int> fhNumbers(const std::string& text);

// A font's metrics file read as the engine reads it: the glyph height and each glyph's record.
struct sFontGlyph {
    int mCode = 0, mX = 0, mY = 0, mOffset = 0, mWidth = 0, mKerning = 0;
    int Advance() const { return mOffset + mWidth + mKerning; }
};
struct sFontMetrics {
    int mHeight = 0;  // 0: no usable header
    std::vector<sFontGlyph> mGlyphs;
    const sFontGlyph* Find(int code) const;
};
sFontMetrics fontMetrics(const std::string& fhText);
// The metrics file of a font image: the same name with the extension ".fh".
std::string fontMetricsPath(const std::string& image);

/*
 * Picks the few header facts the data check needs out of TGA, JPEG, WAV, Ogg Vorbis and font
 * metrics files. All but the Ogg reader work on the bytes or text of a file already in memory; the
 * Ogg reader opens its file through vorbisfile. The TGA pixel readers need the info tgaInfo
 * returned for the same bytes. Audio failures come back as mOk false, with a text in mError when
 * the container is rejected.
 */
#include "data_media.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vorbis/vorbisfile.h>

namespace {
// An index past the end reads as 0, so the TGA and WAV readers need no bounds check per field. The
// cast keeps bytes above 127 from turning negative.
unsigned u8(const std::string& b, size_t i) { return i < b.size() ? static_cast<unsigned char>(b[i]) : 0; }
// Low byte first: the bytes 2C 01 read as 300.
unsigned u16(const std::string& b, size_t i) { return u8(b, i) | u8(b, i + 1) << 8; }
unsigned u32(const std::string& b, size_t i) { return u16(b, i) | u16(b, i + 2) << 16; }
}  // namespace

sTgaInfo tgaInfo(const std::string& b) {
    sTgaInfo t;
    if (b.size() < 18) return t;
    t.mOk = true;
    t.mIdLength = static_cast<int>(u8(b, 0));
    t.mMapType = static_cast<int>(u8(b, 1));
    t.mType = static_cast<int>(u8(b, 2));
    t.mWidth = static_cast<int>(u16(b, 12));
    t.mHeight = static_cast<int>(u16(b, 14));
    t.mBpp = static_cast<int>(u8(b, 16));
    t.mDescriptor = static_cast<int>(u8(b, 17));
    t.mPixelOffset = (t.mMapType & 1) ? 18 + 768 : 18;
    t.mFileSize = b.size();
    return t;
}

// The caller keeps x and y inside the picture, as they are not checked here.
void tgaPixel(const std::string& b, const sTgaInfo& t, int x, int y, int& r, int& g, int& bl) {
    // Without the top-down flag the file stores the bottom row first: in a picture 16 high, y = 0
    // is file row 15.
    int row = t.TopDown() ? y : t.mHeight - 1 - y;
    size_t bpp = static_cast<size_t>(t.mBpp / 8);
    size_t at = t.mPixelOffset + (static_cast<size_t>(row) * t.mWidth + x) * bpp;
    if (t.mBpp == 16) {
        unsigned v = u16(b, at);
        // Five bits per channel, shifted up without filling the low bits, so full intensity is 248
        // and not 255.
        r = ((v >> 10) & 31) << 3, g = ((v >> 5) & 31) << 3, bl = (v & 31) << 3;
        return;
    }
    bl = static_cast<int>(u8(b, at)), g = static_cast<int>(u8(b, at + 1)), r = static_cast<int>(u8(b, at + 2));
}

int tgaAlpha(const std::string& b, const sTgaInfo& t, int x, int y) {
    if (t.mBpp != 32) return 255;
    int row = t.TopDown() ? y : t.mHeight - 1 - y;
    return static_cast<int>(u8(b, t.mPixelOffset + (static_cast<size_t>(row) * t.mWidth + x) * 4 + 3));
}

int jpegComponents(const std::string& b) {
    // Starts after the two-byte start marker.
    size_t i = 2;
    while (i + 9 < b.size()) {
        if (u8(b, i) != 0xFF) return 0;
        unsigned marker = u8(b, i + 1);
        unsigned len = u8(b, i + 2) << 8 | u8(b, i + 3);
        // C0 to CF are frame headers except these three. The component count follows the marker (2
        // bytes), length (2), precision (1), height (2) and width (2), hence offset 9.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return static_cast<int>(u8(b, i + 9));
        // The length counts its own two bytes but not the marker's.
        i += 2 + len;
    }
    return 0;
}

sAudioInfo wavInfo(const std::string& b) {
    sAudioInfo a;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        a.mError = "not a RIFF WAVE file";
        return a;
    }
    bool fmt = false;
    for (size_t i = 12; i + 8 <= b.size();) {
        std::string id = b.substr(i, 4);
        size_t len = u32(b, i + 4);
        if (id == "fmt " && len >= 16) {
            a.mFormat = static_cast<int>(u16(b, i + 8));
            a.mChannels = static_cast<int>(u16(b, i + 10));
            a.mRate = static_cast<int>(u32(b, i + 12));
            a.mBits = static_cast<int>(u16(b, i + 22));
            fmt = true;
        } else if (id == "data") {
            if (!fmt) {
                a.mError = "data chunk before the fmt chunk";
                return a;
            }
            int frameBytes = a.mChannels * a.mBits / 8;
            // The frame count comes from the length the chunk declares: 400 bytes of 16-bit
            // stereo, 4 bytes a frame, give 100. A frame size of 0 would divide by zero.
            a.mFrames = frameBytes > 0 ? static_cast<long long>(len) / frameBytes : 0;
            a.mOk = true;
            a.mStreams = 1;
            return a;
        }
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        i += 8 + len + (len & 1);
    }
    a.mError = fmt ? "no data chunk" : "no fmt chunk";
    return a;
}

sAudioInfo oggInfo(const std::string& path) {
    sAudioInfo a;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        a.mError = "not an Ogg Vorbis file";
        return a;
    }
    const vorbis_info* vi = ov_info(&vf, 0);
    a.mOk = vi != nullptr;
    if (vi) {
        a.mRate = static_cast<int>(vi->rate);
        a.mChannels = vi->channels;
    }
    // Vorbis stores no sample width, so these two are fixed: 16-bit, and the same format number as
    // PCM in a WAV.
    a.mBits = 16;
    a.mFormat = 1;
    a.mStreams = static_cast<int>(ov_streams(&vf));
    // Counts the first logical stream; mStreams tells the caller whether more are chained.
    a.mFrames = ov_pcm_total(&vf, 0);
    // Closes the file as well; the failed open above returns earlier because there is nothing to
    // release.
    ov_clear(&vf);
    return a;
}

std::vector<int> fhNumbers(const std::string& text) {
    std::vector<int> out;
    size_t i = 0;
    auto inNumber = [&](size_t k) {
        return std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == '.' || text[k] == '-';
    };
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])) && text[i] != '-') {
            ++i;
            continue;
        }
        // atoi stops at the first character that cannot continue an integer, while the skip below
        // also passes '-': "12-7" gives 12 alone, and a lone '-' gives 0.
        out.push_back(std::atoi(text.c_str() + i));
        while (i < text.size() && inNumber(i)) ++i;
    }
    return out;
}

// The first record wins when a code is repeated. The pointer leads into mGlyphs and lasts until
// that vector changes.
const sFontGlyph* sFontMetrics::Find(int code) const {
    for (const sFontGlyph& g : mGlyphs)
        if (g.mCode == code) return &g;
    return nullptr;
}

sFontMetrics fontMetrics(const std::string& fhText) {
    sFontMetrics m;
    const std::vector<int> n = fhNumbers(fhText);
    // The second number is the height, the third the glyph count; records of six start at index 3.
    // An incomplete last record is dropped: 19 numbers give two glyphs, since a third would need
    // 21.
    if (n.size() < 3 || n[1] <= 0) return m;
    m.mHeight = n[1];
    for (size_t i = 3; i + 6 <= n.size() && m.mGlyphs.size() < static_cast<size_t>(std::max(n[2], 0)); i += 6)
        m.mGlyphs.push_back({n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5]});
    return m;
}

std::string fontMetricsPath(const std::string& image) {
    const size_t dot = image.rfind('.');
    return (dot == std::string::npos ? image : image.substr(0, dot)) + ".fh";
}

// Feeds arbitrary bytes to the TGA reader and, when it accepts them, through every conversion.

#include "engine/core/file.h"
#include "engine/core/msgbox.h"
#include "engine/gfx/tga.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Answers a message box at once, so no input can leave the run waiting for a click.
int quietBox(const char*, const char*, int) { return 1; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initialiser runs on the first input only and installs the sink before the reader
    // sees any bytes.
    static bool quiet = (msgboxSetSink(quietBox), true);
    (void)quiet;
    // Inputs above 16 MiB are skipped, which also keeps the later cast of size to int in range.
    if (size > (1u << 24))
        return 0;
    char* buffer = static_cast<char*>(memAlloc(size ? size : 1));
    if (size)
        std::memcpy(buffer, data, size);
    cTGAImage img;
    if (img.LoadFromMemory(buffer, static_cast<int>(size)) != 0)
        return 0;
    size_t pixels = static_cast<size_t>(img.mWidth) * img.mHeight;
    std::vector<uint16_t> rgb(pixels);
    std::vector<uint8_t> alpha(pixels);
    img.Convert(rgb.data(), 0, 2, img.mWidth * 2, 5, 6, 5, 0, 11, 5, 0, 0, img.mWidth, img.mHeight);
    img.ExtractAlpha(alpha.data(), 0, 1, img.mWidth, 8, 0, img.mWidth, img.mHeight);
    img.IsGrayScale();
    img.Dither(5, 6, 5);
    // a smaller destination samples the source
    std::vector<uint16_t> half((img.mWidth / 2 + 1) * (img.mHeight / 2 + 1));
    img.Convert(half.data(), 0, 2, (img.mWidth / 2 + 1) * 2, 5, 6, 5, 0, 11, 5, 0, 0, img.mWidth / 2 + 1,
                img.mHeight / 2 + 1);
    return 0;
}

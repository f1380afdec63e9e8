/*
 * Decodes a file with the loader picked by its extension and repacks it without row gaps.
 */
#include "engine/sys/imageargb.h"

#include <memory>

#include "engine/gfx/image.h"

bool sysLoadImageArgb(const char* file, std::vector<uint32_t>& argb, int& w, int& h)
{
    std::unique_ptr<cFileImage> image(file ? imgCreateByExt(file) : nullptr);
    if (!image || image->Load(file) != 0)
        return false;
    w = image->mWidth;
    h = image->mHeight;
    if (w <= 0 || h <= 0) {
        image->Free();
        return false;
    }
    // Filled opaque first because alpha is extracted for 32-bit images alone; a 2 by 3 picture
    // takes 6 pixels in rows of 8 bytes.
    argb.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
    image->Convert(argb.data(), 0, 4, w * 4, 8, 8, 8, 0, 16, 8, 0, 0, w, h);
    if (image->mBpp == 32)
        image->ExtractAlpha(argb.data(), 0, 4, w * 4, 8, 24, w, h);
    image->Free();
    return true;
}

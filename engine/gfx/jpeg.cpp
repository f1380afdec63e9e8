#include "engine/gfx/jpeg.h"

#include "engine/core/file.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
// after jpeglib.h, which it needs
#include <jerror.h>

namespace {

// libjpeg ends a decode that fails by calling error_exit; ours jumps back to the decoder.
struct sJpegError {
    jpeg_error_mgr mManager;
    std::jmp_buf mJump;
};

void jpegErrorExit(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<sJpegError*>(cinfo->err)->mJump, 1);
}

// Memory source: every byte is there from the start; asking for more means the file was cut, so
// an end-of-image marker is supplied and the decoder finishes with what it has.
const JOCTET kFakeEoi[2] = {0xFF, JPEG_EOI};

void srcInit(j_decompress_ptr) {}

boolean srcFill(j_decompress_ptr cinfo)
{
    WARNMS(cinfo, JWRN_JPEG_EOF);
    cinfo->src->next_input_byte = kFakeEoi;
    cinfo->src->bytes_in_buffer = 2;
    return TRUE;
}

void srcSkip(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* src = cinfo->src;
    if (static_cast<size_t>(count) > src->bytes_in_buffer) {
        src->next_input_byte += src->bytes_in_buffer;
        src->bytes_in_buffer = 0;
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<size_t>(count);
}

void srcTerm(j_decompress_ptr) {}

// What the decoder reached; kept outside the setjmp frame so a jump back leaves it intact.
struct sJpegDecode {
    jpeg_decompress_struct mInfo;
    sJpegError mError;
    jpeg_source_mgr mSource;
    uint8_t* mPixels = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    int mBpp = 0;
    int mComponents = 0;
};

void installSource(sJpegDecode* d, const uint8_t* data, int size)
{
    jpeg_source_mgr& s = d->mSource;
    s.init_source = srcInit;
    s.fill_input_buffer = srcFill;
    s.skip_input_data = srcSkip;
    s.resync_to_restart = jpeg_resync_to_restart;
    s.term_source = srcTerm;
    s.next_input_byte = data;
    s.bytes_in_buffer = static_cast<size_t>(size);
    d->mInfo.src = &s;
}

bool sizeFits(JDIMENSION width, JDIMENSION height)
{
    return width >= 1 && width <= JDIMENSION(IMG_MAX_SIZE) && height >= 1 && height <= JDIMENSION(IMG_MAX_SIZE);
}

// Runs the whole decode; false when libjpeg gave up (or the size is past what sprites hold).
bool jpegDecode(sJpegDecode* d, const uint8_t* data, int size)
{
    d->mInfo.err = jpeg_std_error(&d->mError.mManager);
    d->mError.mManager.error_exit = jpegErrorExit;
    if (setjmp(d->mError.mJump)) {
        jpeg_destroy_decompress(&d->mInfo);
        return false;
    }
    jpeg_create_decompress(&d->mInfo);
    installSource(d, data, size);
    jpeg_read_header(&d->mInfo, TRUE);
    // The decoder sizes its buffers by the header (a progressive file's whole coefficient array
    // among them), so a size past the limit is refused before it starts.
    if (!sizeFits(d->mInfo.image_width, d->mInfo.image_height)) {
        jpeg_destroy_decompress(&d->mInfo);
        return false;
    }
    jpeg_start_decompress(&d->mInfo);
    if (!sizeFits(d->mInfo.output_width, d->mInfo.output_height)) {
        jpeg_destroy_decompress(&d->mInfo);
        return false;
    }
    d->mWidth = static_cast<int>(d->mInfo.output_width);
    d->mHeight = static_cast<int>(d->mInfo.output_height);
    d->mBpp = 8 * d->mInfo.num_components;
    d->mComponents = d->mInfo.output_components;
    size_t stride = static_cast<size_t>(d->mWidth) * d->mComponents;
    d->mPixels = static_cast<uint8_t*>(memAlloc(stride * d->mHeight));
    while (d->mInfo.output_scanline < d->mInfo.output_height) {
        JSAMPROW row = d->mPixels + stride * d->mInfo.output_scanline;
        jpeg_read_scanlines(&d->mInfo, &row, 1);
    }
    jpeg_finish_decompress(&d->mInfo);
    jpeg_destroy_decompress(&d->mInfo);
    return true;
}

} // namespace

cJPGImage::~cJPGImage() { Free(); }

int cJPGImage::Free()
{
    memFree(mPixels);
    mPixels = nullptr;
    memFree(mFile);
    mFile = nullptr;
    mFileSize = 0;
    return 0;
}

int cJPGImage::Load(const char* name)
{
    return LoadFileToMemory(name);
}

int cJPGImage::LoadFromMemory(char* buffer, int size)
{
    Free();
    mWidth = mHeight = mBpp = mComponents = 0;
    mFile = buffer;
    mFileSize = size;
    if (!buffer || size <= 0) {
        Free();
        return 1;
    }
    auto* d = new sJpegDecode;
    const bool ok = jpegDecode(d, reinterpret_cast<const uint8_t*>(buffer), size);
    if (ok) {
        mWidth = d->mWidth;
        mHeight = d->mHeight;
        mBpp = d->mBpp;
        mComponents = d->mComponents;
        mPixels = d->mPixels;
    } else {
        // a decode that gave up half way leaves no size behind, so no blank sprite of that size is made
        memFree(d->mPixels);
        Free();
    }
    delete d;
    return ok ? 0 : 1;
}

const uint8_t* cJPGImage::PixelAt(int x, int y) const
{
    return mPixels + (static_cast<ptrdiff_t>(y) * mWidth + x) * mComponents;
}

cFileImage::sTexel cJPGImage::TexelAt(int x, int y) const
{
    const uint8_t* p = PixelAt(x, y);
    sTexel t;
    if (mComponents < 3) { // gray goes through the ramp
        t.mRed = t.mGreen = t.mBlue = p[0];
    } else {
        t.mRed = p[0];
        t.mGreen = p[1];
        t.mBlue = p[2];
    }
    return t;
}

uint8_t cJPGImage::AlphaAt(int x, int y) const
{
    const uint8_t* p = PixelAt(x, y);
    return mComponents >= 4 ? p[3] : p[0];
}

int cJPGImage::Convert(void* destination, int, int bytesPerPixel, int pitch, int redBits,
                       int greenBits, int blueBits, int, int redShift, int greenShift, int blueShift,
                       int, int width, int height)
{
    const int bits[3] = {redBits, greenBits, blueBits};
    const int shifts[3] = {redShift, greenShift, blueShift};
    return ConvertPixels(destination, bytesPerPixel, pitch, bits, shifts, width, height);
}

int cJPGImage::ExtractAlpha(void* destination, int, int bytesPerPixel, int pitch, int bits, int shift,
                            int width, int height)
{
    return ExtractPixels(destination, bytesPerPixel, pitch, bits, shift, width, height);
}

void cJPGImage::Dither(int bits0, int bits1, int bits2)
{
    if (!mPixels || mComponents != 3)
        return;
    const int bits[3] = {bits0, bits1, bits2};
    DitherPixels(mPixels, mWidth, mHeight, 3, bits);
}

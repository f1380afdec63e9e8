/*
 * Loads image files into RGB565 sprites with an optional 8-bit alpha plane and shares them by name
 * through the registry. grLoadSprite adds a reference to a registered sprite or creates one, whose
 * Load reads the file, picks a decoder by extension, converts the row blocks and then applies the
 * mask file. References count in steps of two because bit 0 of the same word flags transparent
 * black, so changes to the count must keep that bit. The last release unregisters the sprite
 * before deleting it.
 */
#include "engine/gfx/sprite.h"

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/core/report.h"
#include "engine/gfx/display.h"
#include "engine/gfx/image.h"
#include "engine/gfx/spriteregistry.h"
#include "engine/gfx/surface.h"
#include "engine/platform/plat.h"

#include <cstddef>
#include <cstdlib>

namespace {

// Sets bit 0 of the refcount word when a pixel is pure black.
void scanTransparency(CSpriteExt& s)
{
    int rows = s.mFrameRows * s.mHeight;
    for (int y = 0; y < rows; ++y) {
        // The pitch is in bytes and the pointer steps in 16-bit pixels, hence the halving. One
        // black pixel settles the matter, so the scan stops there.
        const uint16_t* row = s.mPixels + static_cast<ptrdiff_t>(y) * (s.mPitch / 2);
        for (int x = 0; x < s.mWidth; ++x) {
            if (row[x] == 0) {
                s.mRef |= 1;
                return;
            }
        }
    }
}

// Counted in pixels over all row blocks, which is also the byte size of the alpha plane: 2 blocks
// of 64 rows by 32 pixels give 4096.
size_t planeSize(const CSprite& s)
{
    return static_cast<size_t>(s.mFrameRows) * s.mHeight * s.mWidth;
}

// Size and layout from an image: frames, width, height and row blocks; false for an empty image.
bool takeImageSize(CSprite& s, const cFileImage& img)
{
    int width = std::abs(img.mWidth);
    int height = std::abs(img.mHeight);
    int rows = img.mRowBlocks > 0 ? img.mRowBlocks : 1;
    // The limit applies to all row blocks together; the 64-bit product keeps height x rows from
    // overflowing before the test.
    if (width <= 0 || height <= 0 || width > IMG_MAX_SIZE || static_cast<int64_t>(height) * rows > IMG_MAX_SIZE)
        return false;
    s.mFrames = static_cast<uint16_t>(img.mFrames > 0 ? img.mFrames : 1);
    s.mWidth = static_cast<int16_t>(width);
    s.mHeight = static_cast<int16_t>(height);
    s.mFrameRows = static_cast<uint16_t>(rows);
    return true;
}

void makeSurface(CSpriteExt& s)
{
    s.mSurface = grCreateSurface(s.mWidth, s.mFrameRows * s.mHeight, GR_SURFACE_SYSTEMMEMORY);
}

void makeMemoryPixels(CSpriteExt& s)
{
    s.mPitch = static_cast<uint16_t>(2 * s.mWidth);
    s.mPixels = new uint16_t[planeSize(s)]();
    s.mOwnsPixels = true;
}

// Fills the sprite from a loaded image (Load steps 5 to 9).
void takeImage(CSpriteExt& s, cFileImage& img)
{
    if (!takeImageSize(s, img)) {
        // A zero width is how Load learns that the file gave no image.
        s.mWidth = s.mHeight = 0;
        return;
    }
    // A 32-bit image brings its own alpha and lives in plain memory; other depths ask for a
    // surface and fall back to memory when none was made.
    if (img.mBpp == 32)
        s.mAlpha = new uint8_t[planeSize(s)]();
    else
        makeSurface(s);
    if (!s.mSurface)
        makeMemoryPixels(s);
    // A surface sprite has no pixel pointer until it is locked, so this must come before the
    // conversion. The lock is not released here; Unload does that before it deletes the surface.
    grSpriteLock(&s);
    // A name containing ".jpg" in lower case skips the black scan, so bit 0 stays clear as Load
    // left it.
    bool scan = s.mFileName.find(".jpg") == std::string::npos;
    for (int block = 0; block < s.mFrameRows; ++block) {
        uint16_t* pixels = s.mPixels + static_cast<ptrdiff_t>(block) * s.mHeight * (s.mPitch / 2);
        // 5, 6 and 5 bits at shifts 11, 5 and 0 make RGB565; alpha gets no bits because it goes to
        // its own plane.
        img.Convert(pixels, block, 2, s.mPitch, 5, 6, 5, 0, 11, 5, 0, 0, s.mWidth, s.mHeight);
        if (s.mAlpha)
            img.ExtractAlpha(s.mAlpha + static_cast<ptrdiff_t>(block) * s.mHeight * s.mWidth, block, 1,
                             s.mWidth, 8, 0, s.mWidth, s.mHeight);
    }
    if (!s.mAlpha && scan)
        scanTransparency(s);
}

} // namespace

CSpriteExt::~CSpriteExt() { Unload(); }

// Width and height are kept on purpose: Load needs the old size to build a blank image when the
// file has gone. Pixels inside a surface go with the surface, so only a buffer marked as owned is
// deleted.
void CSpriteExt::Unload()
{
    if (mSurface) {
        grSpriteUnlock(this);
        delete mSurface;
        mSurface = nullptr;
    }
    if (mOwnsPixels)
        delete[] mPixels;
    mPixels = nullptr;
    mOwnsPixels = false;
    delete[] mAlpha;
    mAlpha = nullptr;
}

void CSpriteExt::Load()
{
    Unload();
    // Clears only the transparency flag; the references above it survive, so a reload does not
    // disturb other holders.
    mRef &= ~1;
    char* data = nullptr;
    int size = fileLoad(mFileName.c_str(), &data);
    bool unknownFormat = false;
    if (size > 0) {
        cFileImage* img = imgCreateByExt(mFileName.c_str());
        if (img) {
            // The decoder takes over the buffer, so it is freed here only when no decoder exists.
            // A rejected file shows up through its size: cTGAImage zeroes it, takeImage then
            // zeroes the sprite's width, and the box below follows.
            img->LoadFromMemory(data, size);
            takeImage(*this, *img);
            delete img;
        } else {
            sysMessageBox(mFileName.c_str(), "unknown file format", MSGBOX_ERROR);
            unknownFormat = true;
            memFree(data);
        }
    } else if (mWidth > 0 && mHeight > 0) {
        // a reload of a file that has gone keeps a blank image of the old size
        makeSurface(*this);
        grSpriteLock(this);
    }
    // The mask comes after the pixels because LoadMask checks it against the sprite's final size.
    if (!mMaskPath.empty())
        LoadMask();
    // the box says what went wrong: a file that is there but gives no image is damaged
    if (mWidth == 0 && !unknownFormat)
        sysMessageBox(mFileName.c_str(), fileExists(mFileName.c_str()) ? "damaged" : "file not found",
                      MSGBOX_ERROR);
    mClipX1 = mClipY1 = 0;
    mClipX2 = mWidth;
    mClipY2 = mHeight;
}

void CSpriteExt::LoadMask()
{
    cFileImage* img = imgCreateByExt(mMaskPath.c_str());
    if (!img)
        return;
    if (img->Load(mMaskPath.c_str()) != 0) { // most sprites have no mask file
        if (fileExists(mMaskPath.c_str()))
            sysMessageBox(mMaskPath.c_str(), "damaged", MSGBOX_ERROR);
        delete img;
        return;
    }
    // Only a warning: the mask is still used if its size fits.
    if (!img->IsGrayScale())
        sysMessageBox(mMaskPath.c_str(), "Error : alpha format must be gray scale", MSGBOX_ERROR);
    // A scratch record, so the mask's size passes the same checks as an image's without touching
    // this sprite before it is accepted.
    CSprite size;
    if (!takeImageSize(size, *img) || size.mWidth != mWidth || size.mHeight != mHeight ||
        size.mFrameRows != mFrameRows) {
        // the alpha plane must cover the pixels exactly
        logPrintf("mask %s (%dx%d) does not fit sprite %s (%dx%d)\n", mMaskPath.c_str(), img->mWidth,
                  img->mHeight, mFileName.c_str(), mWidth, mHeight);
        sysMessageBox(mMaskPath.c_str(), "Error : mask size differs from image", MSGBOX_ERROR);
        delete img;
        return;
    }
    // From here the mask wins: its frame count replaces the image's, and its plane replaces any
    // alpha a 32-bit image brought.
    mFrames = size.mFrames;
    delete[] mAlpha;
    mAlpha = new uint8_t[planeSize(*this)]();
    for (int block = 0; block < mFrameRows; ++block)
        img->ExtractAlpha(mAlpha + static_cast<ptrdiff_t>(block) * mHeight * mWidth, block, 1, mWidth, 8,
                          0, mWidth, mHeight);
    delete img;
}

std::string grDefaultMaskPath(const std::string& name)
{
    size_t sep = name.find_last_of("/\\");
    std::string dir = sep == std::string::npos ? std::string() : name.substr(0, sep);
    std::string base = sep == std::string::npos ? name : name.substr(sep + 1);
    // Searched in the base name only, so a dot in a folder is not taken for an extension:
    // "a.b/pic" gives "a.b/_pic.tga".
    size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.erase(dot);
    base += ".tga";
    // a name without a folder keeps its mask beside it, not at the file-system root
    return dir.empty() ? "_" + base : dir + "/_" + base;
}

CSprite* grLoadSprite(const char* name, const char* maskPath, int reload)
{
    if (!name || !*name)
        return nullptr;
    cSpriteRegistry& registry = grSpriteRegistry();
    // A hit keeps the mask path of the first load, whatever maskPath says now. A reload refreshes
    // the shared object in place, so other holders get the new pixels too.
    if (CSpriteExt* s = grSpriteAddRef(registry.Find(name, SPRITE_KIND_IMAGE))) {
        if (reload)
            s->Load();
        return s;
    }
    // A new object already counts one reference (mRef starts at 3), so none is added. It is
    // returned even when loading fails, then with zero size.
    auto* s = new CSpriteExt;
    registry.Add(s);
    s->mFileName = name;
    s->mKeyName = name;
    s->mMaskPath = (maskPath && *maskPath) ? std::string(maskPath) : grDefaultMaskPath(name);
    s->Load();
    return s;
}

void grReleaseSprite(CSprite* sprite)
{
    if (!sprite)
        return;
    // Bit 0 is set aside so that it neither counts as a reference nor gets lost: 5 (two
    // references, flag set) becomes 3, and the next release gives 1, which masks to 0 and destroys
    // the sprite.
    int32_t bit = sprite->mRef & 1;
    sprite->mRef = ((sprite->mRef & ~1) - 2) | bit;
    if ((sprite->mRef & ~1) != 0)
        return;
    CSpriteExt* s = grSpriteExt(sprite);
    grSpriteRegistry().Remove(s);
    delete s;
}

CSpriteExt* grSpriteAddRef(CSpriteExt* sprite)
{
    if (sprite)
        sprite->mRef += 2;
    return sprite;
}

int grSpriteGetFrames(const CSprite* sprite) { return sprite ? sprite->mFrames : 0; }

void grSpriteSetFrames(CSprite* sprite, int frames, int frameRows)
{
    if (!sprite)
        return;
    if (!ASSERT(frames > 0))
        frames = 1;
    if (!ASSERT(frameRows > 0))
        frameRows = 1;
    sprite->mFrames = static_cast<uint16_t>(frames);
    sprite->mFrameRows = static_cast<uint16_t>(frameRows);
    // Divides the clip height, which Load sets to the full image height, not mHeight, so repeated
    // calls do not shrink it further: 256 rows in 4 blocks give 64 each time.
    sprite->mHeight = static_cast<int16_t>(sprite->mClipY2 / frameRows);
}

int grSpriteHasAlpha(const CSprite* sprite) { return (sprite && sprite->mAlpha) ? 1 : 0; }

int grSpriteFrameRow(const CSprite* sprite, int frame)
{
    if (!sprite)
        return 0;
    int frames = sprite->mFrames;
    if (!ASSERT(sprite->mFrames > 0)) // set directly, or a count past 16 bits wrapped to 0
        frames = 1;
    int f = frame % frames;
    if (f < 0) // a negative frame counts back from the last, never before the pixels
        f += frames;
    // Multiplying before dividing keeps the block number exact. With 8 frames, 2 blocks and height
    // 64, frame 5 gives 10 / 8 = 1, so row 64; frame -1 becomes 7 and lands in the same block.
    return f * sprite->mFrameRows / frames * sprite->mHeight;
}

void grDBGOut()
{
    if (!platLogFlag())
        return;
    cSpriteRegistry& registry = grSpriteRegistry();
    logPrintf("\n---------------------- grDBGOut : START ----------------------\n");
    for (int i = 0; i < registry.Count(); ++i)
        if (CSpriteExt* s = registry.At(i))
            logPrintf("Sprite[%d]: %dx%d %s\n", i, s->mWidth, s->mHeight, s->mFileName.c_str());
    logPrintf("---------------------- grDBGOut : FINISH ----------------------\n");
}

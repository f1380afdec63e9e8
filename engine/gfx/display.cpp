#include "engine/gfx/display.h"

#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/gfx/gfxconfig.h"
#include "engine/gfx/spriteregistry.h"
#include "engine/gfx/surface.h"
#include "engine/platform/plat.h"
#include "engine/platform/plat_display.h"

#include <algorithm>

namespace {

constexpr int kMaxSurfaceSide = 32767; // sprite sizes are 16-bit

struct sDisplayState {
    CSpriteExt* mScreen = nullptr; // made by the first grInit, destroyed by grDone
    int mBpp = 0;
    int mFullScreen = -1;       // -1 before the first grInit
    int mSync = 0;
};

sDisplayState& state()
{
    static sDisplayState s;
    return s;
}

int16_t toInt16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

void createScreen(sDisplayState& s)
{
    s.mScreen = new CSpriteExt;
    grSpriteRegistry().Add(s.mScreen);
}

// The surface is made once: a later grInit with another size keeps the first one.
void createScreenSurface(CSpriteExt& screen, int width, int height)
{
    screen.mWidth = toInt16(width);
    screen.mHeight = toInt16(height);
    grSetClip(&screen, 0, 0, width, height);
    screen.mSurface = grCreateSurface(width, height, GR_SURFACE_SYSTEMMEMORY);
    if (screen.mSurface)
        screen.mPitch = static_cast<uint16_t>(screen.mSurface->Pitch());
    else
        logPrintf("grInit() : no screen surface of %dx%d\n", width, height);
}

void openPresenter(const CSprite& screen)
{
    if (platDisplayIsOpen() || !platWindowExists())
        return;
    if (!platDisplayOpen(screen.mWidth, screen.mHeight))
        logPrintf("grInit() : no renderer for the window\n");
}

} // namespace

void grInit(int width, int height, int bpp, int fullScreen, void* window)
{
    sDisplayState& s = state();
    if (s.mScreen && s.mScreen->mWidth == width && s.mScreen->mHeight == height && s.mBpp == bpp &&
        s.mFullScreen == fullScreen)
        return;
    s.mSync = grConfigInt("sync");
    if (!s.mScreen)
        createScreen(s);
    ASSERT(window == nullptr); // there is only the main window
    // Desktop full screen: no display mode to change or restore, the frame is scaled.
    grSetWindowSize(width, height, fullScreen);
    s.mBpp = bpp;
    if (!s.mScreen->mSurface)
        createScreenSurface(*s.mScreen, width, height);
    openPresenter(*s.mScreen);
    // Presenting with the retrace lets an idle game rest; headless runs present as fast as they
    // can unless asked for sync in full screen.
    platDisplaySetVSync((s.mSync != 0 && fullScreen > 0) || !platIsHeadless());
    s.mFullScreen = fullScreen;
    platSetFullScreenFlag((platFullScreenFlag() & ~1) | (fullScreen ? 1 : 0));
}

void grSetWindowSize(int width, int height, int fullScreen)
{
    if (!platWindowExists())
        return;
    // leaving full screen, and the first call, centre the window; resizing keeps its corner
    bool centre = fullScreen == 0 && state().mFullScreen != 0;
    platWindowSetMode(width, height, fullScreen != 0, centre);
}

cSurface* grCreateSurface(int width, int height, uint32_t)
{
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide)
        return nullptr;
    return new cSurface(width, height);
}

void grFlip()
{
    sDisplayState& s = state();
    CSpriteExt* screen = s.mScreen;
    if (!screen || !screen->mSurface)
        return;
    if (platWindowExists() && platWindowClientSize().mW != screen->mWidth)
        grSetWindowSize(screen->mWidth, screen->mHeight, s.mFullScreen); // resized by someone else
    openPresenter(*screen);
    grSpriteUnlock(screen);
    sClipRect r = grClipRect(screen);
    platDisplayPresent(screen->mSurface->Bits(), screen->mSurface->Pitch(), r.mX1, r.mY1, r.mX2, r.mY2);
}

CSprite* grGetScreen() { return state().mScreen; }

CSprite* grSetClip(CSprite* sprite, int x1, int y1, int x2, int y2)
{
    if (!sprite)
        return nullptr;
    sprite->mClipX1 = toInt16(x1);
    sprite->mClipY1 = toInt16(y1);
    sprite->mClipX2 = toInt16(x2);
    sprite->mClipY2 = toInt16(y2);
    return sprite;
}

sClipRect grClipRect(const CSprite* sprite)
{
    sClipRect r;
    if (!sprite)
        return r;
    r.mX1 = std::max<int>(sprite->mClipX1, 0);
    r.mY1 = std::max<int>(sprite->mClipY1, 0);
    r.mX2 = std::min<int>(sprite->mClipX2, sprite->mWidth);
    r.mY2 = std::min<int>(sprite->mClipY2, sprite->mFrameRows * sprite->mHeight);
    if (r.IsEmpty())
        r = sClipRect{};
    return r;
}

void grSpriteLock(CSprite* sprite)
{
    if (!sprite || !sprite->mSurface || sprite->mPixels)
        return;
    sprite->mPixels = sprite->mSurface->Lock();
    sprite->mPitch = static_cast<uint16_t>(sprite->mSurface->Pitch());
}

void grSpriteUnlock(CSprite* sprite)
{
    if (!sprite || !sprite->mSurface || !sprite->mPixels)
        return;
    sprite->mSurface->Unlock();
    sprite->mPixels = nullptr;
}

void grDone()
{
    sDisplayState& s = state();
    if (s.mScreen) {
        cSpriteRegistry& registry = grSpriteRegistry();
        bool log = platLogFlag() != 0;
        for (int i = registry.Count() - 1; i >= 0; --i) {
            CSpriteExt* sprite = registry.At(i);
            if (!sprite)
                continue;
            if (i != 0 && log)
                logPrintf("grDone() : %s\n", sprite->mFileName.c_str());
            sprite->mRef = 2 | (sprite->mRef & 1);
            grReleaseSprite(sprite);
        }
        registry.Free();
    }
    platDisplaySetVSync(false);
    platDisplayClose();
    s = sDisplayState{};
}

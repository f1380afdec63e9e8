/*
 * Presents 16-bit frames through one SDL renderer and one streaming texture, both kept in a single
 * static state. platDisplayOpen builds them for a given size, and platDisplayPresent uploads the
 * changed rectangle, draws the whole texture and, when asked, reads the result back before showing
 * it. The renderer is registered with the internal platform layer along with a hook that closes
 * the display when the window goes. The vsync and read-back settings outlive a close and apply to
 * the next renderer.
 */
#include "engine/platform/plat_display.h"

#include "engine/platform/plat_internal.h"

#include <algorithm>

namespace {

struct sDisplay {
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mTexture = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    // The caller's wish; mPresentWaits holds what the renderer actually granted.
    bool mVSync = false;
    bool mPresentWaits = false;
    bool mReadBack = false;
    std::vector<uint16_t> mImage;
    int mImageW = 0;
    int mImageH = 0;
};

sDisplay& display()
{
    static sDisplay d;
    return d;
}

void windowGone() { platDisplayClose(); }

// An OpenGL renderer drawn by the CPU (a virtual display, a machine without a GPU driver) costs far
// more per present than SDL's own software renderer.
bool isCpuRasterizer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // Comparing six characters also matches names that continue after "opengl", such as
    // "opengles2". Other renderers are not asked for a GL string.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so the program need not link to OpenGL. glGetString needs a current
    // context, which is why this is asked right after the renderer is created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") ||
                    SDL_strstr(name, "Software Rasterizer"));
}

SDL_Renderer* createRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || !isCpuRasterizer(renderer))
        return renderer;
    // A window has one renderer at a time, so this one must go before the software renderer is
    // created.
    SDL_DestroyRenderer(renderer);
    // The window's own surface, without a texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // If the software renderer is refused, SDL's default choice is taken after all, even one drawn
    // by the CPU.
    return renderer ? renderer : SDL_CreateRenderer(window, -1, 0);
}

void applyVSync(sDisplay& d)
{
    // Renderers without vsync control refuse; presenting goes on without it.
    d.mPresentWaits = false;
    if (!d.mRenderer)
        return;
    // The info is read after the change, because the flag reports the state the renderer ended up
    // in.
    SDL_RendererInfo info{};
    if (SDL_RenderSetVSync(d.mRenderer, d.mVSync ? 1 : 0) == 0 && SDL_GetRendererInfo(d.mRenderer, &info) == 0)
        d.mPresentWaits = d.mVSync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// Reads the rendered image while it is 1:1 with the frame (windowed, or full screen on a desktop
// of the frame's size); a scaled image is not read.
void readBack(sDisplay& d)
{
    // Cleared first, so a skipped or failed read leaves no older image to be mistaken for this
    // frame's.
    d.mImage.clear();
    d.mImageW = d.mImageH = 0;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(d.mRenderer, &w, &h) != 0 || w != d.mWidth || h != d.mHeight)
        return;
    // Read into a local image, which replaces mImage only on success. Rows are packed, two bytes
    // per pixel.
    std::vector<uint16_t> image(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(d.mRenderer, nullptr, SDL_PIXELFORMAT_RGB565, image.data(), w * 2) != 0)
        return;
    d.mImage.swap(image);
    d.mImageW = w;
    d.mImageH = h;
}

} // namespace

bool platDisplayOpen(int width, int height)
{
    sDisplay& d = display();
    if (d.mRenderer && d.mWidth == width && d.mHeight == height)
        return true;
    // A different size means a full rebuild. Closing comes before the checks below, so a failed
    // open leaves the display closed rather than at its old size.
    platDisplayClose();
    SDL_Window* window = platInternalWindow();
    if (!window || width <= 0 || height <= 0)
        return false;
    d.mRenderer = createRenderer(window);
    if (!d.mRenderer)
        return false;
    d.mTexture = SDL_CreateTexture(d.mRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
    if (!d.mTexture) {
        SDL_DestroyRenderer(d.mRenderer);
        d.mRenderer = nullptr;
        return false;
    }
    d.mWidth = width;
    d.mHeight = height;
    SDL_RenderSetLogicalSize(d.mRenderer, width, height);
    // Applies a vsync setting that may have been made before the display was opened.
    applyVSync(d);
    platInternalSetRenderer(d.mRenderer);
    platInternalSetWindowGoneHook(windowGone);
    return true;
}

bool platDisplayIsOpen() { return display().mRenderer != nullptr; }

void platDisplayClose()
{
    sDisplay& d = display();
    // The texture goes first: destroying a renderer also frees its textures, and the handle would
    // then be stale.
    if (d.mTexture)
        SDL_DestroyTexture(d.mTexture);
    if (d.mRenderer) {
        SDL_DestroyRenderer(d.mRenderer);
        platInternalSetRenderer(nullptr);
        platInternalSetWindowGoneHook(nullptr);
    }
    d.mTexture = nullptr;
    d.mRenderer = nullptr;
    d.mPresentWaits = false;
    d.mWidth = d.mHeight = 0;
}

void platDisplaySetVSync(bool on)
{
    sDisplay& d = display();
    d.mVSync = on;
    applyVSync(d);
}

bool platDisplayVSync() { return display().mVSync; }

bool platDisplayPresentWaits() { return display().mPresentWaits; }

int platDisplayRefreshHz()
{
    SDL_Window* window = platInternalWindow();
    SDL_DisplayMode mode{};
    if (!window || SDL_GetWindowDisplayMode(window, &mode) != 0)
        return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void platDisplayPresent(const uint16_t* pixels, int pitchBytes, int x1, int y1, int x2, int y2)
{
    sDisplay& d = display();
    if (!d.mRenderer || !pixels)
        return;
    // The rectangle is cut before the source address is worked out, so the address stays inside
    // the frame. With a pitch of 1280, a corner at x1 = 10, y1 = 2 starts 2 * 1280 + 10 * 2 = 2580
    // bytes in.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, d.mWidth);
    y2 = std::min(y2, d.mHeight);
    if (x2 > x1 && y2 > y1) {
        SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
        const auto* first = reinterpret_cast<const uint8_t*>(pixels) +
                            static_cast<ptrdiff_t>(y1) * pitchBytes + x1 * 2;
        SDL_UpdateTexture(d.mTexture, &r, first, pitchBytes);
    }
    // Clearing to black paints the letterbox bars, and the whole texture is drawn again because
    // the back buffer's content is not kept after a present.
    SDL_SetRenderDrawColor(d.mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(d.mRenderer);
    SDL_RenderCopy(d.mRenderer, d.mTexture, nullptr, nullptr);
    // Has to come before the present, after which the rendered pixels can no longer be relied on.
    if (d.mReadBack)
        readBack(d);
    SDL_RenderPresent(d.mRenderer);
}

void platDisplaySetReadBack(bool on)
{
    sDisplay& d = display();
    d.mReadBack = on;
    if (!on) {
        d.mImage.clear();
        d.mImageW = d.mImageH = 0;
    }
}

// Copies the image, so it can be fetched more than once. The outputs stay untouched when it
// returns false.
bool platDisplayReadBackImage(std::vector<uint16_t>& pixels, int& width, int& height)
{
    sDisplay& d = display();
    if (d.mImage.empty())
        return false;
    pixels = d.mImage;
    width = d.mImageW;
    height = d.mImageH;
    return true;
}

/*
 * Turns draw requests into clipped jobs for blitRun. grBlit and grBlitStretch both go through
 * blitRequest, which simplifies the blend mode, works out 16.16 source steps, clips each axis,
 * locks both sprites and fills an sBlitJob. cBlitRun serves repeated unscaled draws from one
 * sprite: its constructor does the mode, clip, lock and source work once, and Draw only cuts and
 * clips each region. Both routes call grSpriteLock before they read pixel pointers, and both
 * report a mode that blitRun refuses.
 */
#include "engine/gfx/blit.h"

#include "engine/core/log.h"
#include "engine/core/msgbox.h"
#include "engine/gfx/blit_loops.h"
#include "engine/gfx/blit_run.h"
#include "engine/gfx/blit_pixel.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Step 1 of a blit: cheaper equivalents of the mode; false when nothing is to be drawn.
bool simplifyMode(sMaterial& m, uint32_t colour, bool hasAlphaPlane)
{
    const int a = pxAlpha(colour);
    if (m.mAlpha == sMaterial::ALPHA_CONST || m.mAlpha == sMaterial::ALPHA_PLANE_CONST)
    {
        if (a >= PX_OPAQUE_ALPHA)
            m.mAlpha = m.mAlpha == sMaterial::ALPHA_CONST ? sMaterial::ALPHA_OPAQUE : sMaterial::ALPHA_PLANE;
        else if (a <= PX_SKIP_ALPHA)
            return false;
    }
    const int r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    const bool white = r >= PX_OPAQUE_ALPHA && g >= PX_OPAQUE_ALPHA && b >= PX_OPAQUE_ALPHA;
    const bool black = r <= PX_SKIP_ALPHA && g <= PX_SKIP_ALPHA && b <= PX_SKIP_ALPHA;
    if ((m.mColor == sMaterial::COLOR_MUL && white) || (m.mColor == sMaterial::COLOR_ADD && black))
        m.mColor = sMaterial::COLOR_NONE;
    // Must come after the constant-alpha step, which can itself produce ALPHA_PLANE: without a
    // plane, ALPHA_PLANE_CONST with an opaque colour becomes ALPHA_PLANE above and ALPHA_OPAQUE
    // here. A plane mode left over would make the loops read a plane that is not there.
    if (!hasAlphaPlane)
    {
        if (m.mAlpha == sMaterial::ALPHA_PLANE_CONST)
            m.mAlpha = sMaterial::ALPHA_CONST;
        else if (m.mAlpha == sMaterial::ALPHA_PLANE)
            m.mAlpha = sMaterial::ALPHA_OPAQUE;
    }
    return true;
}

// A bad mode would otherwise raise its box on every frame: once per mode, then the log.
void reportUnknownMaterial(sMaterial m)
{
    static std::vector<uint32_t> shown;
    char text[64];
    std::snprintf(text, sizeof text, "sMaterial(%d,%d,%d,%d)", m.mColor, m.mAlpha, m.mReserved, m.mFamily);
    if (std::find(shown.begin(), shown.end(), m.Value()) != shown.end())
    {
        logPrintf("SpriteBlt Unknown material: %s\n", text);
        return;
    }
    // Recorded before the box opens, so the same mode met again while it is up only goes to the
    // log.
    shown.push_back(m.Value());
    sysMessageBox(text, "SpriteBlt Unknown material", MSGBOX_INFO);
}

// One axis of the destination clipped to [lo, hi): first position, count and source start.
struct sAxisClip {
    int mFirst = 0;
    int mCount = 0;
    // Source position of the first pixel drawn; on a mirrored axis that pixel is the last
    // destination position, not mFirst.
    int mSrcStart = 0;
    bool mMirrored = false;
};

bool clipAxis(int pos, int size, bool stretch, int src, int srcSize, int32_t step, int lo, int hi, sAxisClip& out)
{
    out.mMirrored = stretch && size < 0;
    // 64-bit, so that neither negating the smallest int nor adding pos can overflow. A mirrored
    // draw still covers pos to pos + len.
    const int64_t len = out.mMirrored ? -static_cast<int64_t>(size) : size;
    const int64_t first = std::max<int64_t>(pos, lo);
    const int64_t end = std::min<int64_t>(pos + len, hi);
    // Also ends a negative size without stretch, whose range is empty.
    if (first >= end)
        return false;
    if (!out.mMirrored && step == 0x10000)
    {
        // Unscaled, the usual case: the start never passes the last one that stays inside.
        out.mFirst = static_cast<int>(first);
        out.mCount = static_cast<int>(end - first);
        // With pos -3, size 10 and lo 0, seven pixels remain and the source starts 3 further in.
        out.mSrcStart = static_cast<int>(src + (first - pos));
        return true;
    }
    int64_t start = src;
    // Skips the source covered by the cut pixels. On a mirrored axis those are the ones beyond hi,
    // because drawing starts at the far edge.
    if (!out.mMirrored && pos < lo)
        start = src + ((static_cast<int64_t>(lo - pos) * step) >> 16);
    else if (out.mMirrored && pos + len > hi)
        start = src - (((hi - (pos + len)) * step) >> 16);
    // The far-edge rule rounds the start up, so a scaled mirrored draw could walk one column past
    // the region (and the frame): start no later than the last one that stays inside.
    const int64_t lastStart = ((static_cast<int64_t>(src + srcSize) << 16) - 1 - (end - first - 1) * step) >> 16;
    // Five source pixels mirrored over ten have step 0x8000. With three cut at the far edge the
    // start rounds up to 2, and six more steps would reach column 5, past the last column 4.
    // lastStart is 1, which ends on 4.
    start = std::min(start, lastStart);
    out.mFirst = static_cast<int>(first);
    out.mCount = static_cast<int>(end - first);
    out.mSrcStart = static_cast<int>(start);
    return true;
}

// The source side of a job: the frame's first rows of pixels and plane.
void setSource(sBlitJob& job, CSpriteExt* src, int frame)
{
    // Most draws are of a single-frame sprite or frame 0: no divisions.
    const bool firstRows = src->mFrames == 1 || (frame == 0 && src->mFrames > 0);
    const int frameRow = firstRows ? 0 : grSpriteFrameRow(src, frame);
    job.mSrcPitch = src->mPitch;
    job.mSrc = reinterpret_cast<const uint8_t*>(src->mPixels) + static_cast<ptrdiff_t>(frameRow) * job.mSrcPitch;
    // Without a plane the job's plane fields stay untouched; simplifyMode has already removed the
    // modes that read them. The plane has one byte per pixel, so its pitch is the width, while
    // mPitch counts bytes of pixel data.
    if (src->mAlpha)
    {
        job.mAlphaPitch = src->mWidth;
        job.mAlphaPlane = src->mAlpha + static_cast<ptrdiff_t>(frameRow) * job.mAlphaPitch;
    }
    job.mPalette = src->mPalette;
    job.mTransparentBlack = src->IsTransparentBlack();
}

void blitRequest(const sBlitRequest& rq, bool stretch)
{
    CSpriteExt* dst = rq.mDest;
    CSpriteExt* src = rq.mSource;
    if (!dst || !src)
        return;
    sMaterial mode = rq.mMode;
    if (!simplifyMode(mode, rq.mColor, src->mAlpha != nullptr))
        return;
    // Zero sizes have to leave before step(), which divides by them.
    if (rq.mDW == 0 || rq.mDH == 0)
        return;
    const int64_t dw = stretch ? std::abs(static_cast<int64_t>(rq.mDW)) : rq.mDW;
    const int64_t dh = stretch ? std::abs(static_cast<int64_t>(rq.mDH)) : rq.mDH;
    auto step = [](int64_t from, int64_t to) {
        // 16.16 source pixels per destination pixel: 32 drawn over 64 gives 0x8000. The division
        // truncates, so for positive sizes the walk falls short rather than running past the
        // region.
        return static_cast<int32_t>(from == to ? 0x10000 : from * 65536 / to);  // unscaled is the usual case
    };
    const int32_t xStep = step(rq.mSW, dw);
    const int32_t yStep = step(rq.mSH, dh);

    const sClipRect clip = grClipRect(dst);
    sAxisClip cx, cy;
    if (!clipAxis(rq.mX, rq.mDW, stretch, rq.mSX, rq.mSW, xStep, clip.mX1, clip.mX2, cx) ||
        !clipAxis(rq.mY, rq.mDH, stretch, rq.mSY, rq.mSH, yStep, clip.mY1, clip.mY2, cy))
        return;

    grSpriteLock(dst);
    grSpriteLock(src);
    if (!dst->mPixels || !src->mPixels)
        return;
    const ptrdiff_t dstPitch = dst->mPitch / 2;

    sBlitJob job;
    // A mirrored axis starts at its far end and walks back: first 10 and count 4 start at 13.
    const int dstCol = cx.mMirrored ? cx.mFirst + cx.mCount - 1 : cx.mFirst;
    const int dstRow = cy.mMirrored ? cy.mFirst + cy.mCount - 1 : cy.mFirst;
    job.mDst = dst->mPixels + dstRow * dstPitch + dstCol;
    job.mDstRowStep = cy.mMirrored ? -dstPitch : dstPitch;
    job.mDstColStep = cx.mMirrored ? -1 : 1;
    job.mCols = cx.mCount;
    job.mRows = cy.mCount;
    setSource(job, src, rq.mFrame);
    job.mU = cx.mSrcStart * 65536;
    job.mXStep = xStep;
    job.mV = cy.mSrcStart * 65536;
    job.mYStep = yStep;
    if (!blitRun(job, mode, rq.mColor))
        reportUnknownMaterial(mode);
}

} // namespace

// Scaling works here too; the flag decides only whether negative sizes mirror or draw nothing.
void grBlit(const sBlitRequest& request) { blitRequest(request, false); }

void grBlitStretch(const sBlitRequest& request) { blitRequest(request, true); }

// Captures the screen, its clip and the source frame for all later Draw calls, so a clip changed
// afterwards has no effect on this run. Draw tests mDst, which is assigned only once every check
// here has passed.
cBlitRun::cBlitRun(sMaterial mode, CSprite* source, uint32_t colour, int frame)
    : mMode(mode), mColour(colour), mSource(grSpriteExt(source))
{
    CSpriteExt* dst = grSpriteExt(grGetScreen());
    if (!dst || !mSource || !simplifyMode(mMode, colour, mSource->mAlpha != nullptr))
        return;
    mClip = grClipRect(dst);
    grSpriteLock(dst);
    grSpriteLock(mSource);
    if (!dst->mPixels || !mSource->mPixels || mClip.IsEmpty())
        return;
    mDst = dst->mPixels;
    mDstPitch = dst->mPitch / 2;
    setSource(mJob, mSource, frame);
    mJob.mXStep = 0x10000;
    mJob.mYStep = 0x10000;
    mJob.mDstColStep = 1;
    mJob.mDstRowStep = mDstPitch;
}

void cBlitRun::Draw(int x, int y, int w, int h, int sx, int sy)
{
    if (!mDst || w <= 0 || h <= 0)
        return;
    if (sx < 0 || sy < 0)
    {
        logPrintf("WARNING: grDraw() have problem with region (%d,%d) from Sprite(%s, %d, %d).\n", sx, sy,
                  mSource->mFileName.c_str(), mSource->mWidth, mSource->mHeight);
        return;
    }
    // Cut to the frame as grDrawPart does, then to the clip.
    w = std::min(w, mSource->mWidth - sx);
    h = std::min(h, mSource->mHeight - sy);
    const int x1 = std::max(x, mClip.mX1), y1 = std::max(y, mClip.mY1);
    const int x2 = static_cast<int>(std::min<int64_t>(int64_t{x} + w, mClip.mX2));
    const int y2 = static_cast<int>(std::min<int64_t>(int64_t{y} + h, mClip.mY2));
    // Also catches a region starting beyond the sprite's edge, where the cut above made w or h
    // zero or negative.
    if (x1 >= x2 || y1 >= y2)
        return;
    // A copy, so the prepared job stays unchanged for the next Draw.
    sBlitJob job = mJob;
    job.mDst = mDst + y1 * mDstPitch + x1;
    job.mCols = x2 - x1;
    job.mRows = y2 - y1;
    // Moves the source on by what the clip removed: sx 4 drawn at x -3 with the clip at 0 starts
    // at column 7.
    job.mU = (sx + x1 - x) * 65536;
    job.mV = (sy + y1 - y) * 65536;
    if (!blitRun(job, mMode, mColour))
        reportUnknownMaterial(mMode);
}

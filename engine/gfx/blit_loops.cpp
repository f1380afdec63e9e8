#include "engine/gfx/blit_loops.h"

#include "engine/gfx/blit_pixel.h"

#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Source fetches: direct RGB565 pixels, or 8-bit indexes through the palette.
struct sFetchDirect {
    uint16_t operator()(const uint8_t* row, int col) const
    {
        uint16_t s;
        std::memcpy(&s, row + 2 * static_cast<ptrdiff_t>(col), sizeof s);
        return s;
    }
};

struct sFetchPalette {
    const uint16_t* mPalette;
    uint16_t operator()(const uint8_t* row, int col) const { return mPalette[row[col]]; }
};

// Colour operations applied to the source pixel.
struct sColNone {
    uint16_t operator()(uint16_t s) const { return s; }
};

struct sColMul {
    sPxMul mTable;
    uint16_t operator()(uint16_t s) const { return mTable(s); }
};

struct sColAdd {
    uint16_t mAdd;
    uint16_t operator()(uint16_t s) const { return pxAddSat(s, mAdd); }
};

// Per-pixel writers. kAlpha: reads the alpha plane.
struct sOpCopy {
    static constexpr bool kAlpha = false;
    void operator()(uint16_t& d, uint16_t s, uint8_t) const { d = s; }
};

struct sOpCopyKeyed {
    static constexpr bool kAlpha = false;
    void operator()(uint16_t& d, uint16_t s, uint8_t) const
    {
        if (s != 0)
            d = s;
    }
};

template <class Col> struct sOpOpaque {
    static constexpr bool kAlpha = false;
    Col mCol;
    void operator()(uint16_t& d, uint16_t s, uint8_t) const
    {
        if (s != 0)
            d = mCol(s);
    }
};

template <class Col> struct sOpPlane {
    static constexpr bool kAlpha = true;
    Col mCol;
    void operator()(uint16_t& d, uint16_t s, uint8_t p) const
    {
        if (p <= PX_SKIP_ALPHA)
            return;
        d = p >= PX_OPAQUE_ALPHA ? mCol(s) : pxBlend(mCol(s), d, p);
    }
};

template <class Col> struct sOpConst {
    static constexpr bool kAlpha = false;
    Col mCol;
    int mA;
    void operator()(uint16_t& d, uint16_t s, uint8_t) const
    {
        if (s != 0)
            d = pxBlend(mCol(s), d, mA);
    }
};

template <class Col> struct sOpPlaneConst {
    static constexpr bool kAlpha = true;
    Col mCol;
    int mA;
    void operator()(uint16_t& d, uint16_t s, uint8_t p) const
    {
        const int a = (p * mA) >> 8;
        if (a <= PX_SKIP_ALPHA)
            return;
        d = a >= PX_OPAQUE_ALPHA ? mCol(s) : pxBlend(mCol(s), d, a);
    }
};

#if defined(__SSE2__)
// Eight pixels at a time; the same arithmetic as pxBlend, lane by lane.
__m128i blend8(__m128i s, __m128i d, __m128i a)
{
    const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(256), a);
    auto mix = [&](__m128i sc, __m128i dc) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(dc, ia)), 8);
    };
    const __m128i r = mix(_mm_srli_epi16(s, 11), _mm_srli_epi16(d, 11));
    const __m128i g = mix(_mm_and_si128(_mm_srli_epi16(s, 5), m6), _mm_and_si128(_mm_srli_epi16(d, 5), m6));
    const __m128i b = mix(_mm_and_si128(s, m5), _mm_and_si128(d, m5));
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}

__m128i select8(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Plane blending of a row; constA = 256 uses the plane as it is, else a = p x A >> 8.
template <bool Modulated> int planeRow8(uint16_t* d, const uint8_t* s, const uint8_t* p, int n, int constA)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i skipBelow = _mm_set1_epi16(PX_SKIP_ALPHA + 1);
    const __m128i opaqueAbove = _mm_set1_epi16(PX_OPAQUE_ALPHA - 1);
    const __m128i ka = _mm_set1_epi16(static_cast<int16_t>(constA));
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i)), zero);
        if (Modulated)
            a = _mm_srli_epi16(_mm_mullo_epi16(a, ka), 8);
        const __m128i skip = _mm_cmplt_epi16(a, skipBelow);
        if (_mm_movemask_epi8(skip) == 0xFFFF)
            continue;
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * i));
        const __m128i opaque = _mm_cmpgt_epi16(a, opaqueAbove);
        __m128i out = sv;
        if (_mm_movemask_epi8(opaque) != 0xFFFF)
        {
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            out = select8(skip, dv, select8(opaque, sv, blend8(sv, dv, a)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
    return i;
}
// Copies a row skipping source pixels of value 0.
int keyedRow8(uint16_t* d, const uint8_t* s, int n)
{
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 8 <= n; i += 8)
    {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * i));
        const __m128i clear = _mm_cmpeq_epi16(sv, zero);
        const int bits = _mm_movemask_epi8(clear);
        if (bits == 0xFFFF)
            continue;
        __m128i out = sv;
        if (bits != 0)
            out = select8(clear, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)), sv);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
    return i;
}
#else
// Without SIMD no pixel is done here: the scalar operator does the whole row.
template <bool Modulated> int planeRow8(uint16_t*, const uint8_t*, const uint8_t*, int, int) { return 0; }
int keyedRow8(uint16_t*, const uint8_t*, int) { return 0; }
#endif

struct sOpCopyKeyedRow : sOpCopyKeyed {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t*, int n) const { return keyedRow8(d, s, n); }
};

// Whole unscaled rows of the plain plane modes; the scalar operator finishes each row.
struct sOpPlaneRow : sOpPlane<sColNone> {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t* p, int n) const
    {
        return planeRow8<false>(d, s, p, n, 256);
    }
};

struct sOpPlaneConstRow : sOpPlaneConst<sColNone> {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t* p, int n) const
    {
        return planeRow8<true>(d, s, p, n, mA);
    }
};

template <class Op>
concept cRowOp = requires(const Op& op, uint16_t* d, const uint8_t* s, const uint8_t* p) { op.Row(d, s, p, 0); };

struct sOpAddFast {
    static constexpr bool kAlpha = false;
    void operator()(uint16_t& d, uint16_t s, uint8_t) const
    {
        if (s != 0)
            d = pxAddFast(s, d);
    }
};

template <class Col> struct sOpAddSat {
    static constexpr bool kAlpha = false;
    Col mCol;
    void operator()(uint16_t& d, uint16_t s, uint8_t) const
    {
        if (s != 0)
            d = pxAddSat(mCol(s), d);
    }
};

// One destination row; Dir is 1, or -1 when mirrored horizontally.
template <int Dir, class Fetch, class Op>
void stepRow(uint16_t* d, const uint8_t* srow, const uint8_t* arow, int cols, int32_t u, int32_t step,
             const Fetch& fetch, const Op& op)
{
    for (int i = 0; i < cols; ++i, u += step)
    {
        const int c = u >> 16;
        op(d[Dir * i], fetch(srow, c), Op::kAlpha ? arow[c] : 0);
    }
}

template <class Fetch, class Op> void runRows(const sBlitJob& j, const Fetch& fetch, const Op& op)
{
    const bool unit = j.mXStep == 0x10000 && j.mDstColStep == 1;
    uint16_t* drow = j.mDst;
    int32_t v = j.mV;
    for (int r = 0; r < j.mRows; ++r, drow += j.mDstRowStep, v += j.mYStep)
    {
        const ptrdiff_t sy = v >> 16;
        const uint8_t* srow = j.mSrc + sy * j.mSrcPitch;
        const uint8_t* arow = Op::kAlpha ? j.mAlphaPlane + sy * j.mAlphaPitch : nullptr;
        if (unit)
        {
            const int c0 = j.mU >> 16;
            int i = 0;
            if constexpr (cRowOp<Op> && std::is_same_v<Fetch, sFetchDirect>)
                i = op.Row(drow, srow + 2 * static_cast<ptrdiff_t>(c0), Op::kAlpha ? arow + c0 : nullptr, j.mCols);
            for (; i < j.mCols; ++i)
                op(drow[i], fetch(srow, c0 + i), Op::kAlpha ? arow[c0 + i] : 0);
        }
        else if (j.mDstColStep > 0)
            stepRow<1>(drow, srow, arow, j.mCols, j.mU, j.mXStep, fetch, op);
        else
            stepRow<-1>(drow, srow, arow, j.mCols, j.mU, j.mXStep, fetch, op);
    }
}

// Unscaled, unmirrored opaque copy: whole rows at once.
void copyRows(const sBlitJob& j)
{
    uint16_t* drow = j.mDst;
    const uint8_t* srow = j.mSrc + (j.mV >> 16) * j.mSrcPitch + 2 * static_cast<ptrdiff_t>(j.mU >> 16);
    for (int r = 0; r < j.mRows; ++r, drow += j.mDstRowStep, srow += j.mSrcPitch)
        std::memmove(drow, srow, 2 * static_cast<size_t>(j.mCols));
}

// One scaled row of plain pixels: four fetches make one 64-bit store.
void scaledCopyRow(uint16_t* d, const uint8_t* srow, int cols, int32_t u, int32_t step)
{
    const sFetchDirect fetch;
    int i = 0;
    if constexpr (std::endian::native == std::endian::little)
    {
        for (; i + 4 <= cols; i += 4, u += 4 * step)
        {
            const uint64_t w = uint64_t{fetch(srow, u >> 16)} | uint64_t{fetch(srow, (u + step) >> 16)} << 16 |
                               uint64_t{fetch(srow, (u + 2 * step) >> 16)} << 32 |
                               uint64_t{fetch(srow, (u + 3 * step) >> 16)} << 48;
            std::memcpy(d + i, &w, sizeof w);
        }
    }
    for (; i < cols; ++i, u += step)
        d[i] = fetch(srow, u >> 16);
}

// Scaled opaque copy; a destination row showing the same source row as the one before copies it.
void scaledCopyRows(const sBlitJob& j)
{
    const size_t rowBytes = 2 * static_cast<size_t>(j.mCols);
    uint16_t* drow = j.mDst;
    const uint16_t* prev = nullptr;
    ptrdiff_t prevSy = -1;
    int32_t v = j.mV;
    for (int r = 0; r < j.mRows; ++r, drow += j.mDstRowStep, v += j.mYStep)
    {
        const ptrdiff_t sy = v >> 16;
        if (sy == prevSy)
            std::memcpy(drow, prev, rowBytes);
        else
            scaledCopyRow(drow, j.mSrc + sy * j.mSrcPitch, j.mCols, j.mU, j.mXStep);
        prev = drow;
        prevSy = sy;
    }
}

template <class Fetch> bool runCopy(const sBlitJob& j, const Fetch& fetch)
{
    if (j.mTransparentBlack)
    {
        runRows(j, fetch, sOpCopyKeyedRow{});
        return true;
    }
    const bool direct = !j.mPalette && j.mDstColStep == 1;
    if (direct && j.mXStep == 0x10000 && j.mYStep == 0x10000 && j.mDstRowStep > 0)
        copyRows(j);
    else if (direct)
        scaledCopyRows(j);
    else
        runRows(j, fetch, sOpCopy{});
    return true;
}

// The normal family for one colour operation; false for the alpha sources it lacks.
template <class Fetch, class Col>
bool runNormal(const sBlitJob& j, const Fetch& fetch, const Col& col, int alphaSource, int a)
{
    if constexpr (std::is_same_v<Col, sColNone>)
    {
        if (alphaSource == sMaterial::ALPHA_PLANE)
        {
            runRows(j, fetch, sOpPlaneRow{});
            return true;
        }
        if (alphaSource == sMaterial::ALPHA_PLANE_CONST)
        {
            runRows(j, fetch, sOpPlaneConstRow{{col, a}});
            return true;
        }
    }
    switch (alphaSource)
    {
    case sMaterial::ALPHA_OPAQUE: runRows(j, fetch, sOpOpaque<Col>{col}); return true;
    case sMaterial::ALPHA_PLANE: runRows(j, fetch, sOpPlane<Col>{col}); return true;
    case sMaterial::ALPHA_CONST: runRows(j, fetch, sOpConst<Col>{col, a}); return true;
    case sMaterial::ALPHA_PLANE_CONST: runRows(j, fetch, sOpPlaneConst<Col>{col, a}); return true;
    default: return false;
    }
}

template <class Fetch> bool runMode(const sBlitJob& j, const Fetch& fetch, sMaterial mode, uint32_t colour)
{
    const int a = pxAlpha(colour);
    if (mode.mFamily == sMaterial::FAMILY_ADDITIVE)
    {
        switch (mode.mColor)
        {
        case sMaterial::COLOR_NONE: runRows(j, fetch, sOpAddFast{}); return true;
        case sMaterial::COLOR_MUL: runRows(j, fetch, sOpAddSat<sColMul>{sColMul{sPxMul(colour)}}); return true;
        case sMaterial::COLOR_ADD: runRows(j, fetch, sOpAddSat<sColAdd>{sColAdd{pxFromArgb(colour)}}); return true;
        default: return false;
        }
    }
    if (mode.mFamily != sMaterial::FAMILY_NORMAL)
        return false;
    switch (mode.mColor)
    {
    case sMaterial::COLOR_NONE:
        if (mode.mAlpha == sMaterial::ALPHA_OPAQUE)
            return runCopy(j, fetch);
        return runNormal(j, fetch, sColNone{}, mode.mAlpha, a);
    case sMaterial::COLOR_MUL: return runNormal(j, fetch, sColMul{sPxMul(colour)}, mode.mAlpha, a);
    case sMaterial::COLOR_ADD:
        if (mode.mAlpha != sMaterial::ALPHA_OPAQUE && mode.mAlpha != sMaterial::ALPHA_PLANE)
            return false;
        return runNormal(j, fetch, sColAdd{pxFromArgb(colour)}, mode.mAlpha, a);
    default: return false;
    }
}

} // namespace

bool blitRun(const sBlitJob& job, sMaterial mode, uint32_t colour)
{
    if (job.mPalette)
        return runMode(job, sFetchPalette{job.mPalette}, mode, colour);
    return runMode(job, sFetchDirect{}, mode, colour);
}

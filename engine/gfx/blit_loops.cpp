#include "engine/gfx/blit_loops.h"

#include "engine/gfx/blit_pixel.h"

#include <bit>
#include <cstdlib>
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

bool gb_BlitSimd = true;

#if defined(__SSE2__)
// Eight pixels at a time; the same result as pxBlend, lane by lane: (x a + d (256 - a)) >> 8 is
// d + ((x - d) a >> 8), and (x - d) a fits a signed 16-bit lane for every channel.
__m128i blend8(__m128i s, __m128i d, __m128i a)
{
    const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F);
    auto mix = [&](__m128i sc, __m128i dc) {
        return _mm_add_epi16(dc, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sc, dc), a), 8));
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

__m128i load8(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

void store8(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// Eight plane bytes widened to 16-bit lanes.
__m128i loadPlane8(const uint8_t* p)
{
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), _mm_setzero_si128());
}

// The kernels below work on eight pixels at s (and plane bytes at p); dst() gives the screen's
// eight pixels, read only when needed. False when no lane changes (nothing to store).

// Plane blending; constA = 256 uses the plane as it is, else a = p x A >> 8.
template <bool Modulated> struct sPlane8 {
    static constexpr bool kAlpha = true;
    __m128i mA;
    explicit sPlane8(int constA) : mA(_mm_set1_epi16(static_cast<int16_t>(constA))) {}
    template <class Dst> bool operator()(const uint8_t* s, const uint8_t* p, Dst dst, __m128i& out) const
    {
        __m128i a = loadPlane8(p);
        if (Modulated)
            a = _mm_srli_epi16(_mm_mullo_epi16(a, mA), 8);
        const __m128i skip = _mm_cmplt_epi16(a, _mm_set1_epi16(PX_SKIP_ALPHA + 1));
        if (_mm_movemask_epi8(skip) == 0xFFFF)
            return false;
        const __m128i sv = load8(s);
        const __m128i opaque = _mm_cmpgt_epi16(a, _mm_set1_epi16(PX_OPAQUE_ALPHA - 1));
        if (_mm_movemask_epi8(opaque) == 0xFFFF)
        {
            out = sv;
            return true;
        }
        const __m128i dv = dst();
        out = select8(skip, dv, select8(opaque, sv, blend8(sv, dv, a)));
        return true;
    }
};

// Source pixels of value 0 keep the screen.
struct sKeyed8 {
    static constexpr bool kAlpha = false;
    template <class Dst> bool operator()(const uint8_t* s, const uint8_t*, Dst dst, __m128i& out) const
    {
        const __m128i sv = load8(s);
        const __m128i clear = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
        const int bits = _mm_movemask_epi8(clear);
        if (bits == 0xFFFF)
            return false;
        out = bits == 0 ? sv : select8(clear, dst(), sv);
        return true;
    }
};

// One alpha for every pixel; source pixels of value 0 keep the screen.
struct sConst8 {
    static constexpr bool kAlpha = false;
    __m128i mA;
    explicit sConst8(int a) : mA(_mm_set1_epi16(static_cast<int16_t>(a))) {}
    template <class Dst> bool operator()(const uint8_t* s, const uint8_t*, Dst dst, __m128i& out) const
    {
        const __m128i sv = load8(s);
        const __m128i clear = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
        const int bits = _mm_movemask_epi8(clear);
        if (bits == 0xFFFF)
            return false;
        const __m128i dv = dst();
        out = blend8(sv, dv, mA);
        if (bits != 0)
            out = select8(clear, dv, out);
        return true;
    }
};

// A row shorter than one block goes through copies on the stack; the lanes past it are dropped.
template <class K> void shortRow8(uint16_t* d, const uint8_t* s, const uint8_t* p, int n, const K& k)
{
    alignas(16) uint16_t dt[8] = {}, st[8] = {};
    alignas(16) uint8_t pt[8] = {};
    std::memcpy(dt, d, 2 * static_cast<size_t>(n));
    std::memcpy(st, s, 2 * static_cast<size_t>(n));
    if (K::kAlpha)
        std::memcpy(pt, p, static_cast<size_t>(n));
    __m128i out;
    if (!k(reinterpret_cast<const uint8_t*>(st), pt, [&] { return load8(dt); }, out))
        return;
    store8(dt, out);
    std::memcpy(d, dt, 2 * static_cast<size_t>(n));
}

// The whole row eight pixels at a time. A last block that does not fit ends at the row's end and
// overlaps the one before: it is worked out from the screen as it was before the row, so the
// lanes written twice get the same value both times.
template <class K> int simdRow(uint16_t* d, const uint8_t* s, const uint8_t* p, int n, const K& k)
{
    if (!gb_BlitSimd)
        return 0;
    if (n < 8)
    {
        shortRow8(d, s, p, n, k);
        return n;
    }
    const int last = n - 8;
    __m128i out;
    if (n <= 16)
    {
        // Glyph rows: one block and one ending at the row's end, without a loop. Rows of clear
        // plane bytes (at most 15, so the high nibbles are 0) are common above and below glyphs.
        if constexpr (K::kAlpha)
        {
            uint64_t a0, a1;
            std::memcpy(&a0, p, 8);
            std::memcpy(&a1, p + last, 8);
            if (((a0 | a1) & 0xF0F0F0F0F0F0F0F0ull) == 0)
                return n;
        }
        const __m128i lastD = load8(d + last);
        if (k(s, p, [&] { return load8(d); }, out))
            store8(d, out);
        if (last > 0 && k(s + 2 * last, K::kAlpha ? p + last : nullptr, [&] { return lastD; }, out))
            store8(d + last, out);
        return n;
    }
    const bool overlap = n % 8 != 0;
    const __m128i lastD = overlap ? load8(d + last) : _mm_setzero_si128();
    for (int i = 0; i + 8 <= n; i += 8)
        if (k(s + 2 * i, K::kAlpha ? p + i : nullptr, [&] { return load8(d + i); }, out))
            store8(d + i, out);
    if (overlap && k(s + 2 * last, K::kAlpha ? p + last : nullptr, [&] { return lastD; }, out))
        store8(d + last, out);
    return n;
}

int planeRow(uint16_t* d, const uint8_t* s, const uint8_t* p, int n)
{
    return simdRow(d, s, p, n, sPlane8<false>(256));
}
int planeConstRow(uint16_t* d, const uint8_t* s, const uint8_t* p, int n, int a)
{
    return simdRow(d, s, p, n, sPlane8<true>(a));
}
int keyedRow(uint16_t* d, const uint8_t* s, int n) { return simdRow(d, s, nullptr, n, sKeyed8{}); }
int constRow(uint16_t* d, const uint8_t* s, int n, int a) { return simdRow(d, s, nullptr, n, sConst8(a)); }

// Eight pixels in reverse order.
__m128i reverse8(__m128i v)
{
    v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
    return _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
}

// d is the row's rightmost pixel: source pixel i goes to d[-i].
int reverseRow(uint16_t* d, const uint8_t* s, int n)
{
    if (!gb_BlitSimd)
        return 0;
    int i = 0;
    for (; i + 16 <= n; i += 16)
    {
        const __m128i a = reverse8(load8(s + 2 * i)), b = reverse8(load8(s + 2 * i + 16));
        store8(d - i - 7, a);
        store8(d - i - 15, b);
    }
    for (; i + 8 <= n; i += 8)
        store8(d - i - 7, reverse8(load8(s + 2 * i)));
    return i;
}
#else
// Without SIMD no pixel is done here: the scalar operator does the whole row.
int planeRow(uint16_t*, const uint8_t*, const uint8_t*, int) { return 0; }
int planeConstRow(uint16_t*, const uint8_t*, const uint8_t*, int, int) { return 0; }
int keyedRow(uint16_t*, const uint8_t*, int) { return 0; }
int constRow(uint16_t*, const uint8_t*, int, int) { return 0; }
int reverseRow(uint16_t*, const uint8_t*, int) { return 0; }
#endif

struct sOpCopyKeyedRow : sOpCopyKeyed {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t*, int n) const { return keyedRow(d, s, n); }
};

// Whole unscaled rows of the plain modes; the scalar operator does what the row loop leaves.
struct sOpPlaneRow : sOpPlane<sColNone> {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t* p, int n) const { return planeRow(d, s, p, n); }
};

struct sOpPlaneConstRow : sOpPlaneConst<sColNone> {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t* p, int n) const { return planeConstRow(d, s, p, n, mA); }
};

struct sOpConstRow : sOpConst<sColNone> {
    int Row(uint16_t* d, const uint8_t* s, const uint8_t*, int n) const { return constRow(d, s, n, mA); }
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

// An unscaled row written right to left from d (its rightmost pixel), without stepping.
template <class Fetch, class Op>
void reversedRow(uint16_t* d, const uint8_t* srow, const uint8_t* arow, int cols, int c0, const Fetch& fetch,
                 const Op& op)
{
    for (int i = 0; i < cols; ++i)
        op(d[-i], fetch(srow, c0 + i), Op::kAlpha ? arow[c0 + i] : 0);
}

template <class Fetch, class Op> void runRows(const sBlitJob& j, const Fetch& fetch, const Op& op)
{
    const bool unitStep = j.mXStep == 0x10000;
    const int c0 = j.mU >> 16;
    uint16_t* drow = j.mDst;
    int32_t v = j.mV;
    for (int r = 0; r < j.mRows; ++r, drow += j.mDstRowStep, v += j.mYStep)
    {
        const ptrdiff_t sy = v >> 16;
        const uint8_t* srow = j.mSrc + sy * j.mSrcPitch;
        const uint8_t* arow = Op::kAlpha ? j.mAlphaPlane + sy * j.mAlphaPitch : nullptr;
        if (unitStep && j.mDstColStep > 0)
        {
            int i = 0;
            if constexpr (cRowOp<Op> && std::is_same_v<Fetch, sFetchDirect>)
                i = op.Row(drow, srow + 2 * static_cast<ptrdiff_t>(c0), Op::kAlpha ? arow + c0 : nullptr, j.mCols);
            for (; i < j.mCols; ++i)
                op(drow[i], fetch(srow, c0 + i), Op::kAlpha ? arow[c0 + i] : 0);
        }
        else if (unitStep)
            reversedRow(drow, srow, arow, j.mCols, c0, fetch, op);
        else if (j.mDstColStep > 0)
            stepRow<1>(drow, srow, arow, j.mCols, j.mU, j.mXStep, fetch, op);
        else
            stepRow<-1>(drow, srow, arow, j.mCols, j.mU, j.mXStep, fetch, op);
    }
}

bool overlaps(const void* a, size_t aBytes, const void* b, size_t bBytes)
{
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y + bBytes && y < x + aBytes;
}

// One row of a copy that does not overlap; short rows without a call.
void copyRow(uint16_t* d, const uint8_t* s, size_t bytes)
{
#if defined(__SSE2__)
    if (gb_BlitSimd && bytes <= 1024)
    {
        auto* out = reinterpret_cast<uint8_t*>(d);
        size_t i = 0;
        for (; i + 64 <= bytes; i += 64)
        {
            const __m128i a = load8(s + i), b = load8(s + i + 16), c = load8(s + i + 32), e = load8(s + i + 48);
            store8(out + i, a);
            store8(out + i + 16, b);
            store8(out + i + 32, c);
            store8(out + i + 48, e);
        }
        for (; i + 16 <= bytes; i += 16)
            store8(out + i, load8(s + i));
        if (i < bytes)
            std::memcpy(out + i, s + i, bytes - i);
        return;
    }
#endif
    std::memcpy(d, s, bytes);
}

// Unscaled opaque copy, not mirrored horizontally: whole rows at once, or one copy when both
// sides' rows follow each other without a gap. Only a screen drawn into itself can overlap.
void copyRows(const sBlitJob& j)
{
    uint16_t* drow = j.mDst;
    const uint8_t* srow = j.mSrc + (j.mV >> 16) * j.mSrcPitch + 2 * static_cast<ptrdiff_t>(j.mU >> 16);
    const size_t rowBytes = 2 * static_cast<size_t>(j.mCols);
    const size_t rows = static_cast<size_t>(j.mRows);
    const size_t dstSpan = 2 * static_cast<size_t>(std::abs(j.mDstRowStep)) * (rows - 1) + rowBytes;
    const size_t srcSpan = static_cast<size_t>(j.mSrcPitch) * (rows - 1) + rowBytes;
    const uint16_t* dlow = j.mDstRowStep < 0 ? drow + j.mDstRowStep * static_cast<ptrdiff_t>(rows - 1) : drow;
    const bool clash = overlaps(dlow, dstSpan, srow, srcSpan);
    if (j.mDstRowStep > 0 && static_cast<ptrdiff_t>(rowBytes) == j.mSrcPitch && j.mSrcPitch == 2 * j.mDstRowStep)
    {
        if (clash)
            std::memmove(drow, srow, rowBytes * rows);
        else
            std::memcpy(drow, srow, rowBytes * rows);
        return;
    }
    for (size_t r = 0; r < rows; ++r, drow += j.mDstRowStep, srow += j.mSrcPitch)
    {
        if (clash)
            std::memmove(drow, srow, rowBytes);
        else
            copyRow(drow, srow, rowBytes);
    }
}

// Unscaled opaque copy mirrored horizontally: each row reversed.
void reverseRows(const sBlitJob& j)
{
    const sFetchDirect fetch;
    uint16_t* drow = j.mDst;
    int32_t v = j.mV;
    for (int r = 0; r < j.mRows; ++r, drow += j.mDstRowStep, v += j.mYStep)
    {
        const uint8_t* srow = j.mSrc + (v >> 16) * j.mSrcPitch + 2 * static_cast<ptrdiff_t>(j.mU >> 16);
        for (int i = reverseRow(drow, srow, j.mCols); i < j.mCols; ++i)
            drow[-i] = fetch(srow, i);
    }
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
    if (direct && j.mXStep == 0x10000 && j.mYStep == 0x10000)
        copyRows(j);
    else if (direct)
        scaledCopyRows(j);
    else if (!j.mPalette && j.mXStep == 0x10000)
        reverseRows(j);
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
        if (alphaSource == sMaterial::ALPHA_CONST)
        {
            runRows(j, fetch, sOpConstRow{{col, a}});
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

bool blitSetSimd(bool on)
{
    const bool was = gb_BlitSimd;
    gb_BlitSimd = on;
    return was;
}

bool blitSimd() { return gb_BlitSimd; }

bool blitRun(const sBlitJob& job, sMaterial mode, uint32_t colour)
{
    if (job.mPalette)
        return runMode(job, sFetchPalette{job.mPalette}, mode, colour);
    return runMode(job, sFetchDirect{}, mode, colour);
}

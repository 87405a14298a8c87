#include "convert/BitPlaneKernels.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KESTROVA_X86_PACKERS 1
#endif

namespace kestrova {

namespace {

// One packing: where the raster is, how its rows are laid out, where the bytes go.
struct PackJob {
    const uchar* bits = nullptr; // scan line 0 of an RGB32 or ARGB32 canvas
    qsizetype stride = 0;
    int canvasRows = 0;          // rows below these are black
    int lead = 0;                // blank pixels before the raster in every row
    qint64 visible = 0;          // raster pixels in every row (the rest up to the row length is blank)
    int rows = 0;
    qint64 rowLength = 0;
    int planes = 1;
    int comp[3] = {2, 1, 0};     // byte of the pixel (blue 0, green 1, red 2) behind each plane byte of a group
    uchar* out = nullptr;
    uchar* outEnd = nullptr;

    const QRgb* line(int i) const { return reinterpret_cast<const QRgb*>(bits + qsizetype(i) * stride); }
};

// The byte selections of the vector packers for one plane layout, made once.
struct PlaneSelections {
    alignas(32) char avx2[32];
    alignas(64) uchar avx512[64];

    PlaneSelections(int n, const int comp[3])
    {
        // Bytes of no plane read as zero.
        std::memset(avx2, 0x80, sizeof avx2);
        for (int half = 0; half < 2; ++half)
            for (int plane = 0; plane < n; ++plane)
                for (int t = 0; t < 4; ++t)
                    avx2[16 * half + 4 * plane + t] = char(4 * (3 - t) + comp[plane]);
        std::memset(avx512, 0, sizeof avx512);
        for (int group = 0; group < 2; ++group)
            for (int plane = 0; plane < n; ++plane)
                for (int bit = 0; bit < 8; ++bit)
                    avx512[8 * (group * n + plane) + bit] = uchar(4 * (8 * group + 7 - bit) + comp[plane]);
    }
};

const PlaneSelections& selectionsFor(const PackJob& job)
{
    static const int red[3] = {2, 1, 0}, greenFirst[3] = {1, 2, 0};
    static const PlaneSelections layouts[4] = {{1, red}, {2, red}, {2, greenFirst}, {3, red}};
    const int layout = job.planes == 1 ? 0 : job.planes == 3 ? 3 : job.comp[0] == 2 ? 1 : 2;
    return layouts[layout];
}

// The rules pixel by pixel: one bit stream of the whole raster per plane.
// Serves every row length, also rows that do not end on a byte.
quint32 packPlain(const PackJob& job)
{
    const int n = job.planes;
    const quint64 groups = quint64(job.rowLength) * quint64(job.rows) / 8u;
    int shift[3];
    for (int k = 0; k < 3; ++k)
        shift[k] = 8 * job.comp[k] + 7;
    quint64 written = 0;
    quint32 acc[3] = {0, 0, 0};
    int bits = 0;
    quint32 seen = 0;
    uchar* out = job.out;

    auto push = [&](quint32 px) {
        // Inverted: a component that is on is stored as 0.
        const quint32 inv = ~px;
        for (int k = 0; k < n; ++k)
            acc[k] = (acc[k] << 1) | ((inv >> shift[k]) & 1u);
        if (++bits == 8) {
            bits = 0;
            if (written < groups) {
                for (int k = 0; k < n; ++k)
                    *out++ = uchar(acc[k]);
                ++written;
            }
            acc[0] = acc[1] = acc[2] = 0;
        }
    };

    for (int i = 0; i < job.rows; ++i) {
        const QRgb* line = i < job.canvasRows ? job.line(i) : nullptr;
        for (qint64 j = 0; j < job.rowLength; ++j) {
            const qint64 x = qint64(j) - job.lead;
            quint32 px = 0;
            if (line && x >= 0 && x < job.visible) {
                px = line[x];
                seen |= px;
            }
            push(px);
        }
    }
    return seen;
}

// Rows that start on a byte (the row length is a multiple of 8), for a
// packer that turns a block of K::kPixels pixels into the bytes of its
// K::kPixels / 8 groups: K::groupBytes(pixels) gives them in a word, first
// byte lowest (the word's other bytes are of no account). Whole words are
// stored, each running on into the bytes that follow, and the next block's
// bytes written over that; only at the end of the buffer are stores exact.
// Blank groups are FFh bytes; a block that runs over the raster's edge is
// laid out in a small block of its own.
template <class K>
quint32 packRows(const PackJob& job)
{
    using Word = decltype(std::declval<K&>().groupBytes(nullptr));
    constexpr qsizetype kWide = sizeof(Word);
    K k(job);
    const int n = job.planes;
    const qsizetype step = qsizetype(K::kPixels / 8) * n;
    // Whole blocks inside the raster, four at a time for the processor's sake.
    auto run = [&](const QRgb* p, qint64 blocks, uchar*& o) {
        for (; blocks >= 4; blocks -= 4, p += 4 * K::kPixels, o += 4 * step) {
            const Word b0 = k.groupBytes(p), b1 = k.groupBytes(p + K::kPixels), b2 = k.groupBytes(p + 2 * K::kPixels),
                       b3 = k.groupBytes(p + 3 * K::kPixels);
            std::memcpy(o, &b0, kWide);
            std::memcpy(o + step, &b1, kWide);
            std::memcpy(o + 2 * step, &b2, kWide);
            std::memcpy(o + 3 * step, &b3, kWide);
        }
        for (; blocks > 0; --blocks, p += K::kPixels, o += step) {
            const Word b = k.groupBytes(p);
            std::memcpy(o, &b, kWide);
        }
    };
    const qsizetype rowBytes = qsizetype(job.rowLength / 8) * n;
    const int lead = job.lead;
    const qint64 end = lead + job.visible;
    const int leadGroups = lead / 8;
    QRgb edge[K::kPixels];
    uchar* out = job.out;
    for (int i = 0; i < job.rows; ++i) {
        uchar* const rowEnd = out + rowBytes;
        if (i >= job.canvasRows || job.visible == 0) {
            std::memset(out, 0xFF, size_t(rowBytes));
            out = rowEnd;
            continue;
        }
        const QRgb* line = job.line(i);
        if (leadGroups > 0) {
            std::memset(out, 0xFF, size_t(leadGroups * n));
            out += leadGroups * n;
        }
        qint64 j = qint64(leadGroups) * 8;
        while (j < end) {
            if (j >= lead) {
                qint64 blocks = (end - j) / K::kPixels;
                // Whole words may run on into the bytes that follow, never past the buffer.
                while (blocks > 0 && out + (blocks - 1) * step + std::max(kWide, step) > job.outEnd)
                    --blocks;
                if (blocks > 0) {
                    run(line + (j - lead), blocks, out);
                    j += blocks * K::kPixels;
                    continue;
                }
            }
            const int count = int(std::min<qint64>(K::kPixels, job.rowLength - j));
            for (int t = 0; t < K::kPixels; ++t) {
                const qint64 x = j + t - lead;
                edge[t] = (t < count && x >= 0 && j + t < end) ? line[x] : 0u;
            }
            const Word b = k.groupBytes(edge);
            const qsizetype bytes = qsizetype(count / 8) * n;
            std::memcpy(out, &b, size_t(bytes));
            out += bytes;
            j += count;
        }
        if (out < rowEnd)
            std::memset(out, 0xFF, size_t(rowEnd - out));
        out = rowEnd;
    }
    return k.seen();
}

#if defined(KESTROVA_X86_PACKERS)

// Four pixels a lane: the component's top bit moved to the lane's sign bit
// and gathered with movemask, lanes taken in reverse so that the first pixel
// lands in bit 7.
struct Sse2Block {
    static constexpr int kPixels = 8;
    int n;
    __m128i shift[3];
    __m128i seenv = _mm_setzero_si128();

    explicit Sse2Block(const PackJob& job) : n(job.planes)
    {
        for (int k = 0; k < 3; ++k)
            shift[k] = _mm_cvtsi32_si128(31 - (8 * job.comp[k] + 7));
    }
    quint32 gather(__m128i hi, __m128i lo, int k) const
    {
        const int a = _mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(hi, shift[k])));
        const int b = _mm_movemask_ps(_mm_castsi128_ps(_mm_sll_epi32(lo, shift[k])));
        return quint32(uchar(~((a << 4) | b)));
    }
    quint32 groupBytes(const QRgb* p)
    {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
        seenv = _mm_or_si128(seenv, _mm_or_si128(v0, v1));
        const __m128i r0 = _mm_shuffle_epi32(v0, 0x1B);
        const __m128i r1 = _mm_shuffle_epi32(v1, 0x1B);
        quint32 bytes = 0;
        for (int k = 0; k < n; ++k)
            bytes |= gather(r0, r1, k) << (8 * k);
        return bytes;
    }
    quint32 seen() const
    {
        alignas(16) quint32 lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), seenv);
        return lanes[0] | lanes[1] | lanes[2] | lanes[3];
    }
};

quint32 packSse2(const PackJob& job) { return packRows<Sse2Block>(job); }

// Eight pixels a register. A byte shuffle puts, in each 128-bit half, the
// plane bytes of its four pixels last pixel first, one plane per 32 bits; a
// 32-bit permute pairs the halves (pixels 7..4 then 3..0) so that plane k
// fills bytes 8k..8k+7. The sign bits of the bytes are then the groups'
// bytes in order: one movemask gives all n of them.
struct Avx2Block {
    static constexpr int kPixels = 8;
    int n;
    __m256i control;
    __m256i pairs;
    __m256i seenv;

    __attribute__((target("avx2"))) explicit Avx2Block(const PackJob& job) : n(job.planes)
    {
        control = _mm256_load_si256(reinterpret_cast<const __m256i*>(selectionsFor(job).avx2));
        pairs = _mm256_setr_epi32(4, 0, 5, 1, 6, 2, 7, 3);
        seenv = _mm256_setzero_si256();
    }
    __attribute__((target("avx2"))) quint32 groupBytes(const QRgb* p)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        seenv = _mm256_or_si256(seenv, v);
        const __m256i planes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, control), pairs);
        return ~quint32(_mm256_movemask_epi8(planes));
    }
    __attribute__((target("avx2"))) quint32 seen() const
    {
        const __m128i s = _mm_or_si128(_mm256_castsi256_si128(seenv), _mm256_extracti128_si256(seenv, 1));
        alignas(16) quint32 lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), s);
        return lanes[0] | lanes[1] | lanes[2] | lanes[3];
    }
};

__attribute__((target("avx2"), flatten)) quint32 packAvx2(const PackJob& job) { return packRows<Avx2Block>(job); }

#define KESTROVA_AVX512 "avx2,avx512f,avx512bw,avx512vbmi"

// Sixteen pixels a register: one byte permute puts every plane byte's eight
// source bytes where the mask of sign bits becomes the two groups' bytes in
// their order (group 0 planes, then group 1 planes).
struct Avx512Block {
    static constexpr int kPixels = 16;
    int n;
    __m512i select;
    __m512i seenv;

    __attribute__((target(KESTROVA_AVX512))) explicit Avx512Block(const PackJob& job) : n(job.planes)
    {
        select = _mm512_load_si512(selectionsFor(job).avx512);
        seenv = _mm512_setzero_si512();
    }
    __attribute__((target(KESTROVA_AVX512))) quint64 groupBytes(const QRgb* p)
    {
        const __m512i v = _mm512_loadu_si512(p);
        seenv = _mm512_or_si512(seenv, v);
        return ~quint64(_mm512_movepi8_mask(_mm512_maskz_permutexvar_epi8(~__mmask64(0), select, v)));
    }
    __attribute__((target(KESTROVA_AVX512))) quint32 seen() const
    {
        alignas(64) quint32 lanes[16];
        _mm512_store_si512(lanes, seenv);
        quint32 s = 0;
        for (quint32 lane : lanes)
            s |= lane;
        return s;
    }
};

__attribute__((target(KESTROVA_AVX512), flatten)) quint32 packAvx512(const PackJob& job)
{
    return packRows<Avx512Block>(job);
}

#endif

bool supported(PlanePacker packer)
{
    switch (packer) {
    case PlanePacker::Plain:
        return true;
#if defined(KESTROVA_X86_PACKERS)
    case PlanePacker::Sse2:
        return true;
    case PlanePacker::Avx2:
        return __builtin_cpu_supports("avx2");
    case PlanePacker::Avx512:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f")
               && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
#endif
    default:
        return false;
    }
}

// What the processor offers, asked once.
bool available(PlanePacker packer)
{
    static const bool offered[4] = {supported(PlanePacker::Plain), supported(PlanePacker::Sse2),
                                    supported(PlanePacker::Avx2), supported(PlanePacker::Avx512)};
    const int i = int(packer);
    return i >= 0 && i < 4 && offered[i];
}

using RowPacker = quint32 (*)(const PackJob&);

RowPacker rowPacker(PlanePacker packer)
{
    switch (packer) {
#if defined(KESTROVA_X86_PACKERS)
    case PlanePacker::Sse2:
        return packSse2;
    case PlanePacker::Avx2:
        return packAvx2;
    case PlanePacker::Avx512:
        return packAvx512;
#endif
    default:
        return packPlain;
    }
}

PlanePacker pickPacker()
{
    const QList<PlanePacker> all = AvailablePlanePackers();
    return all.last();
}

} // namespace

QList<PlanePacker> AvailablePlanePackers()
{
    QList<PlanePacker> out;
    for (PlanePacker p : {PlanePacker::Plain, PlanePacker::Sse2, PlanePacker::Avx2, PlanePacker::Avx512})
        if (available(p))
            out << p;
    return out;
}

PlanePacker ChosenPlanePacker()
{
    static const PlanePacker chosen = pickPacker();
    return chosen;
}

const char* PlanePackerName(PlanePacker packer)
{
    switch (packer) {
    case PlanePacker::Sse2: return "SSE2";
    case PlanePacker::Avx2: return "AVX2";
    case PlanePacker::Avx512: return "AVX-512";
    default: return "plain";
    }
}

bool PackBitPlanesUsing(PlanePacker packer, const QImage& canvasIn, uchar* output, qsizetype outputSize,
                        int leadingColumns, int width, int height, const PlaneFormat& formatIn, bool* allDark)
{
    if (allDark)
        *allDark = true;
    const PlaneFormat format = NormalizedPlaneFormat(formatIn);
    const int n = format.planeCount;
    const int w = width < 0 ? 0 : width;
    const int h = height < 0 ? 0 : height;
    const quint32 L = PaddedRowLength(leadingColumns, w, format.rowUnit);
    const quint64 total = quint64(L) * quint64(h) / 8u * quint64(n);
    // PlaneBufferSize is 0 for planes too large to be made.
    if ((total && PlaneBufferSize(L, h, n) == 0) || qsizetype(total) > outputSize || (total && !output))
        return false;
    if (total == 0)
        return true;

    // The canvas is read in place when it holds 32-bit pixels, else through a copy.
    const QImage* canvas = &canvasIn;
    QImage converted;
    if (canvasIn.format() != QImage::Format_RGB32 && canvasIn.format() != QImage::Format_ARGB32) {
        converted = canvasIn.convertToFormat(QImage::Format_RGB32);
        canvas = &converted;
    }

    PackJob job;
    job.bits = canvas->constBits();
    job.stride = canvas->bytesPerLine();
    job.canvasRows = canvas->height();
    job.lead = int((leadingColumns < 0 ? 0 : leadingColumns) % format.rowUnit);
    job.visible = std::clamp(canvas->width(), 0, w);
    job.rows = h;
    job.rowLength = L;
    job.planes = n;
    // Red is byte 2 of a pixel, green byte 1, blue byte 0.
    if (n == 2 && format.pixelOrder != 1) {
        job.comp[0] = 1;
        job.comp[1] = 2;
    }
    job.out = output;
    job.outEnd = output + total;
    if (!job.bits)
        job.canvasRows = 0;
    // Rows that fill their packed rows completely and follow one another
    // in memory are one long row: no work at the row ends.
    if (job.lead == 0 && job.visible == L && job.canvasRows >= h && job.stride == qsizetype(L) * 4) {
        job.rowLength = qint64(L) * h;
        job.visible = job.rowLength;
        job.rows = 1;
    }

    if (!available(packer) || job.rowLength % 8 != 0)
        packer = PlanePacker::Plain;
    const quint32 seen = rowPacker(packer)(job);
    const quint32 counted = n == 1 ? 0x800000u : n == 2 ? 0x808000u : 0x808080u;
    if (allDark)
        *allDark = (seen & counted) == 0;
    return true;
}

} // namespace kestrova

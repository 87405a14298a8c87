// The 16 standard colours and the snapping of any colour to the nearest of them.
//
// Snapping runs over every pixel of every raster a conversion packs, so it
// is answered from a table: the colour cube is cut into 32 x 32 x 32 cells
// of 8 x 8 x 8 colours. The colours that snap to one standard colour form a
// convex region, so a cell whose eight corners snap to the same colour snaps
// to it throughout; such a cell holds that colour's index. The other cells
// (about one in seven, along the borders between regions) get a table of
// their 512 colours. Cells are worked out on first use.
#include "convert/BitPlaneKernels.h"

#include <QMutex>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <vector>

namespace kestrova {

namespace {

constexpr int kCells = 32 * 32 * 32;
constexpr uchar kUnknown = 0xFF; // not worked out yet
constexpr uchar kMixed = 16;     // corners differ: see the cell's own table

int nearestIndex(int r, int g, int b)
{
    const QList<QRgb>& colours = StandardColors16();
    int best = std::numeric_limits<int>::max();
    int bestIndex = 0;
    for (int i = 0; i < colours.size(); ++i) {
        const QRgb c = colours[i];
        const int dr = r - qRed(c), dg = g - qGreen(c), db = b - qBlue(c);
        const int d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return bestIndex;
}

class SnapTable {
public:
    SnapTable()
    {
        for (auto& c : m_cells)
            c.store(kUnknown, std::memory_order_relaxed);
        const QList<QRgb>& colours = StandardColors16();
        for (int i = 0; i < 16; ++i)
            m_colours[size_t(i)] = colours[i] | 0xFF000000u;
    }

    QRgb snap(QRgb colour)
    {
        const uint r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
        const uint cell = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
        const uint inCell = ((r & 7) << 6) | ((g & 7) << 3) | (b & 7);
        const uchar state = m_cells[cell].load(std::memory_order_acquire);
        if (state < kMixed)
            return m_colours[state];
        if (state == kMixed)
            return m_colours[m_mixed[cell][inCell]];
        return m_colours[workOut(cell)[inCell]];
    }

private:
    // Works the cell out and returns a table of its 512 colours (for a
    // uniform cell, a table that holds its one index throughout).
    const uchar* workOut(uint cell)
    {
        QMutexLocker lock(&m_mutex);
        const int r0 = int(cell >> 10) * 8, g0 = int((cell >> 5) & 31) * 8, b0 = int(cell & 31) * 8;
        const uchar state = m_cells[cell].load(std::memory_order_relaxed);
        if (state == kMixed)
            return m_mixed[cell].get();
        if (state < kMixed)
            return m_uniform[state].data();
        int first = -1;
        bool mixed = false;
        for (int k = 0; k < 8 && !mixed; ++k) {
            const int i = nearestIndex(r0 + ((k & 1) ? 7 : 0), g0 + ((k & 2) ? 7 : 0), b0 + ((k & 4) ? 7 : 0));
            if (first < 0)
                first = i;
            mixed = i != first;
        }
        if (!mixed) {
            m_cells[cell].store(uchar(first), std::memory_order_release);
            return uniform(first);
        }
        auto table = std::make_unique<uchar[]>(512);
        for (int k = 0; k < 512; ++k)
            table[size_t(k)] = uchar(nearestIndex(r0 + (k >> 6), g0 + ((k >> 3) & 7), b0 + (k & 7)));
        m_mixed[cell] = std::move(table);
        m_cells[cell].store(kMixed, std::memory_order_release);
        return m_mixed[cell].get();
    }

    const uchar* uniform(int index)
    {
        auto& u = m_uniform[size_t(index)];
        if (u[0] != index)
            u.fill(uchar(index));
        return u.data();
    }

    std::array<std::atomic<uchar>, kCells> m_cells;
    std::array<std::unique_ptr<uchar[]>, kCells> m_mixed; // written before the cell reads kMixed
    std::array<std::array<uchar, 512>, 16> m_uniform{};
    std::array<QRgb, 16> m_colours{};
    QMutex m_mutex;
};

SnapTable& snapTable()
{
    static SnapTable* table = new SnapTable; // lives for the run; never destroyed under a late caller
    return *table;
}

} // namespace

const QList<QRgb>& StandardColors16()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QRgb NearestStandardColor(QRgb colour)
{
    return StandardColors16()[nearestIndex(qRed(colour), qGreen(colour), qBlue(colour))];
}

QRgb SnapToStandardColor(QRgb colour)
{
    return snapTable().snap(colour);
}

namespace {

// One pixel through the table, remembering the last colour seen.
struct LastColour {
    QRgb in = 0xFF000000u;
    QRgb out = 0xFF000000u;

    QRgb snap(SnapTable& table, QRgb px)
    {
        px |= 0xFF000000u;
        if (px != in) {
            in = px;
            out = table.snap(px);
        }
        return out;
    }
};

// Rasters are mostly runs of one colour (black, the text's colour): four
// pixels at a time are compared with the last colour seen, and a run of a
// standard colour is left as it is.
void snapRowsSse2(uchar* bits, qsizetype stride, int w, int h, SnapTable& table)
{
    LastColour last;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride);
        int x = 0;
#if defined(__SSE2__)
        const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
        __m128i lastIn = _mm_set1_epi32(int(last.in)), lastOut = _mm_set1_epi32(int(last.out));
        for (; x + 4 <= w; x += 4) {
            __m128i* at = reinterpret_cast<__m128i*>(line + x);
            const __m128i v = _mm_or_si128(_mm_loadu_si128(at), alpha);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(v, lastIn)) == 0xFFFF) {
                if (last.in != last.out || (line[x] & line[x + 1] & line[x + 2] & line[x + 3]) < 0xFF000000u)
                    _mm_storeu_si128(at, lastOut);
                continue;
            }
            for (int k = 0; k < 4; ++k)
                line[x + k] = last.snap(table, line[x + k]);
            lastIn = _mm_set1_epi32(int(last.in));
            lastOut = _mm_set1_epi32(int(last.out));
        }
#endif
        for (; x < w; ++x)
            line[x] = last.snap(table, line[x]);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)

// Eight pixels at a time. Pixels that already are standard colours stay
// (only their alpha is set): the 16 are the colours whose components are
// all 0 or 128, or all 0 or 255, and silver (192, 192, 192). Only other
// pixels go through the table.
__attribute__((target("avx2"))) void snapRowsAvx2(uchar* bits, qsizetype stride, int w, int h, SnapTable& table)
{
    const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i c0 = _mm256_setzero_si256(), c128 = _mm256_set1_epi8(char(128)), c192 = _mm256_set1_epi8(char(192)),
                  c255 = _mm256_set1_epi8(char(255));
    // Bit 4p of a byte mask for pixel p when its three colour bytes are all set.
    auto allThree = [](quint32 m) { return m & (m >> 1) & (m >> 2) & 0x11111111u; };
    LastColour last;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride);
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            __m256i* at = reinterpret_cast<__m256i*>(line + x);
            const __m256i v = _mm256_loadu_si256(at);
            const __m256i zero = _mm256_cmpeq_epi8(v, c0);
            const quint32 dark = quint32(_mm256_movemask_epi8(_mm256_or_si256(zero, _mm256_cmpeq_epi8(v, c128))));
            const quint32 bright = quint32(_mm256_movemask_epi8(_mm256_or_si256(zero, _mm256_cmpeq_epi8(v, c255))));
            const quint32 silver = quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, c192)));
            if ((allThree(dark) | allThree(bright) | allThree(silver)) == 0x11111111u) {
                const quint32 opaque = quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, c255))) & 0x88888888u;
                if (opaque != 0x88888888u)
                    _mm256_storeu_si256(at, _mm256_or_si256(v, alpha));
                continue;
            }
            for (int k = 0; k < 8; ++k)
                line[x + k] = last.snap(table, line[x + k]);
        }
        for (; x < w; ++x)
            line[x] = last.snap(table, line[x]);
    }
}

#endif

} // namespace

bool SnapPathAvailable(SnapPath path)
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (path == SnapPath::Avx2)
        return avx2;
#endif
    return path != SnapPath::Avx2;
}

void SnapToStandardColorsUsing(SnapPath path, QImage& image)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    SnapTable& table = snapTable();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int w = image.width(), h = image.height();
    if (!SnapPathAvailable(path))
        path = SnapPath::Plain;
    switch (path) {
#if defined(__x86_64__) && defined(__GNUC__)
    case SnapPath::Avx2:
        snapRowsAvx2(bits, stride, w, h, table);
        break;
#endif
    case SnapPath::Sse2:
        snapRowsSse2(bits, stride, w, h, table);
        break;
    default:
        for (int y = 0; y < h; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(bits + qsizetype(y) * stride);
            for (int x = 0; x < w; ++x)
                line[x] = table.snap(line[x] | 0xFF000000u);
        }
        break;
    }
}

void SnapToStandardColors(QImage& image)
{
    SnapToStandardColorsUsing(SnapPathAvailable(SnapPath::Avx2) ? SnapPath::Avx2 : SnapPath::Sse2, image);
}

} // namespace kestrova

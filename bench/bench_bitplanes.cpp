// Bit-plane packing against a plain copy of the same raster memory, and a
// 2,000-character text zone rendered into page records.
#include "BenchMain.h"
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include <cstring>
#include <vector>

using namespace kestrova;

namespace {

// A full-colour raster with every one of the 16 colours in use.
QImage fullColourRaster(int w, int h)
{
    QImage img = ZoneRaster::makeImage(w, h);
    const QList<QRgb>& colours = StandardColors16();
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = colours[(seed >> 16) & 15];
        }
    }
    return img;
}

void BM_PackBitPlanes_FullColour_2048x64(benchmark::State& state)
{
    const QImage raster = fullColourRaster(2048, 64);
    const PlaneFormat format{3, 1, 8, 0};
    std::vector<uchar> out(PlaneBufferSize(PaddedRowLength(0, 2048, 8), 64, 3));
    bool dark = false;
    for (auto _ : state) {
        PackBitPlanes(raster, out.data(), qsizetype(out.size()), 0, 2048, 64, format, &dark);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * raster.sizeInBytes());
}
BENCHMARK(BM_PackBitPlanes_FullColour_2048x64);

void BM_CopyRasterMemory_2048x64(benchmark::State& state)
{
    const QImage raster = fullColourRaster(2048, 64);
    std::vector<uchar> out(size_t(raster.sizeInBytes()));
    for (auto _ : state) {
        std::memcpy(out.data(), raster.constBits(), out.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * raster.sizeInBytes());
}
BENCHMARK(BM_CopyRasterMemory_2048x64);

QString text2000()
{
    const QString sentence = QStringLiteral("Welcome to the shop, fresh coffee and cake every day until late. ");
    QString text;
    while (text.size() < 2000)
        text += sentence;
    text.truncate(2000);
    // A few paragraphs, as operators write them.
    for (int i = 400; i < text.size(); i += 400)
        text[i] = QLatin1Char('\n');
    return text;
}

void BM_RenderPagedText_2000Chars(benchmark::State& state)
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    doc.setPlainText(text2000());
    int pages = 0;
    for (auto _ : state) {
        const RenderedPages r = RenderPagedText(doc, 192, 32, 0, PlaneFormat{3, 1, 8, 0});
        pages = r.pageCount;
        benchmark::DoNotOptimize(r.records.constData());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderPagedText_2000Chars)->Unit(benchmark::kMillisecond);

void BM_RenderScrollingText_2000Chars(benchmark::State& state)
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    doc.setPlainText(text2000());
    int pages = 0;
    for (auto _ : state) {
        const RenderedPages r = RenderScrollingText(doc, 192, 32, 0, PlaneFormat{3, 1, 8, 0});
        pages = r.pageCount;
        benchmark::DoNotOptimize(r.records.constData());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderScrollingText_2000Chars)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QGuiApplication>(argc, argv); }

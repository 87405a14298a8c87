// Bit-plane packing against a plain copy of the same raster memory, and a
// 2,000-character text zone rendered into page records against Qt drawing
// the same document into plain images (each ratio measured in one run).
#include "BenchMain.h"
#include "bench/BenchRatio.h"
#include "convert/BitPlaneKernels.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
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

// PackBitPlanes (full colour, row unit 8) against a plain copy of the same
// raster memory. Argument 2 names the packer: -1 is PackBitPlanes with the
// packer chosen for this processor, 0.. one of AvailablePlanePackers().
void BM_PackBitPlanes(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const QList<PlanePacker> packers = AvailablePlanePackers();
    if (state.range(2) >= packers.size()) {
        state.SkipWithError("this processor has no such packer");
        return;
    }
    const PlanePacker packer = state.range(2) < 0 ? ChosenPlanePacker() : packers[int(state.range(2))];
    state.SetLabel(std::string(state.range(2) < 0 ? "PackBitPlanes, " : "") + PlanePackerName(packer));
    const QImage raster = fullColourRaster(w, h);
    const PlaneFormat format{3, 1, 8, 0};
    std::vector<uchar> planes(PlaneBufferSize(PaddedRowLength(0, w, 8), h, 3));
    std::vector<uchar> copy(size_t(raster.sizeInBytes()));
    bool dark = false;
    const int batch = std::max(1, (1 << 16) / (w * h));
    bench::CompareWithBaseline(
        state,
        [&] {
            if (state.range(2) < 0)
                PackBitPlanes(raster, planes.data(), qsizetype(planes.size()), 0, w, h, format, &dark);
            else
                PackBitPlanesUsing(packer, raster, planes.data(), qsizetype(planes.size()), 0, w, h, format, &dark);
            benchmark::DoNotOptimize(planes.data());
            benchmark::ClobberMemory();
        },
        [&] {
            std::memcpy(copy.data(), raster.constBits(), copy.size());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        },
        batch);
}
BENCHMARK(BM_PackBitPlanes)
    ->ArgNames({"w", "h", "packer"})
    ->ArgsProduct({{2048}, {64}, {-1, 0, 1, 2, 3}})
    ->ArgsProduct({{64}, {32}, {-1, 0, 1, 2, 3}});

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

// Baseline of the paged render: the same document laid out by Qt at the
// zone's width and drawn page by page into a plain image.
void BM_RenderPagedText_2000Chars(benchmark::State& state)
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    doc.setPlainText(text2000());
    std::unique_ptr<QTextDocument> plainDoc(doc.clone());
    plainDoc->setTextWidth(192);
    QImage image = ZoneRaster::makeImage(192, 32);
    int pages = 0;
    bench::CompareWithBaseline(
        state,
        [&] {
            const RenderedPages r = RenderPagedText(doc, 192, 32, 0, PlaneFormat{3, 1, 8, 0});
            pages = r.pageCount;
            benchmark::DoNotOptimize(r.records.constData());
        },
        [&] {
            plainDoc->markContentsDirty(0, plainDoc->characterCount());
            const int plainPages = int(std::ceil(plainDoc->size().height() / 32));
            for (int page = 0; page < plainPages; ++page) {
                image.fill(Qt::black);
                QPainter painter(&image);
                painter.translate(0, -page * 32);
                plainDoc->drawContents(&painter, QRectF(0, page * 32, 192, 32));
            }
            benchmark::DoNotOptimize(image.constBits());
        });
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderPagedText_2000Chars)->Unit(benchmark::kMillisecond);

// Baseline of the scrolling render: the same document laid out by Qt on one
// line and drawn once into a plain image of its whole width.
void BM_RenderScrollingText_2000Chars(benchmark::State& state)
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    doc.setPlainText(text2000());
    std::unique_ptr<QTextDocument> plainDoc(doc.clone());
    QTextOption noWrap = plainDoc->defaultTextOption();
    noWrap.setWrapMode(QTextOption::NoWrap);
    plainDoc->setDefaultTextOption(noWrap);
    int pages = 0;
    bench::CompareWithBaseline(
        state,
        [&] {
            const RenderedPages r = RenderScrollingText(doc, 192, 32, 0, PlaneFormat{3, 1, 8, 0});
            pages = r.pageCount;
            benchmark::DoNotOptimize(r.records.constData());
        },
        [&] {
            plainDoc->markContentsDirty(0, plainDoc->characterCount());
            const QSizeF size = plainDoc->size();
            QImage image = ZoneRaster::makeImage(int(std::ceil(size.width())), 32);
            image.fill(Qt::black);
            QPainter painter(&image);
            plainDoc->drawContents(&painter, QRectF(0, 0, size.width(), 32));
            benchmark::DoNotOptimize(image.constBits());
        });
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderScrollingText_2000Chars)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QGuiApplication>(argc, argv); }

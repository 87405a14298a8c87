// Zone previews on the design surface, each beside a plain baseline measured in
// the same run (work_us, baseline_us, ratio).
//   BM_TextZonePreview_2000Chars  DrawAreaData of an image/text zone (192 x 32, full colour) whose
//                                 ".txtf" holds 2,000 characters: layout, page 1, colours, the
//                                 bitmap answer of the preview layer; baseline: the same 2,000
//                                 characters drawn word-wrapped into a 192 x 32 image with one
//                                 QPainter::drawText
//   BM_ShowProgram_32Previews     ShowFirstProject of a program of 32 zones on a 2048 x 64 screen:
//                                 16 text zones (".txtf", ".txt"), 8 picture zones, 8 sensor zones;
//                                 baseline: a second program of the same 32 zones without files
//                                 (their names on black)
#include "BenchMain.h"
#include "BenchRatio.h"
#include "bench/BenchWindow.h"
#include "convert/BitPlanes.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"
#include "support/ConvertFixtures.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

using namespace kestrova;
using namespace kestrova::bench;

namespace {

QString text2000()
{
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("Welcome to the hall, the show starts at eight. ");
    return text.left(2000);
}

struct Previews : BenchWindow {
    QString txtf, txt, bmp;

    Previews()
    {
        QDir().mkpath(window->documentsFolder());
        const QString docs = window->documentsFolder();
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QTextCharFormat f;
        f.setForeground(QColor(255, 255, 0));
        QTextCursor(&doc).insertText(text2000(), f);
        txtf = docs + QStringLiteral("Text1_0.txtf");
        writeFileAtomic(txtf, ZoneRichTextBytes(doc));
        txt = docs + QStringLiteral("Text1_1.txt");
        writeFileAtomic(txt, "Doors open at seven");
        QImage pic(64, 64, QImage::Format_RGB32);
        pic.fill(qRgb(0, 128, 255));
        bmp = docs + QStringLiteral("logo.bmp");
        pic.save(bmp);
        window->resize(1400, 600);
        window->show();
    }

    // Program 0: a graphic program of 32 zones with their files; program 1:
    // the same zones without files.
    void layout()
    {
        makeLargeScreen();
        DocumentStore& st = window->store();
        st.Edit(EditTarget::Program(0, 0), "Pro_Type", 1);
        while (st.areaCount(0, 0) > 0)
            st.Remove(EditTarget::Zone(0, 0, 0));
        st.AddArea(0, 0, 0);
        st.AddArea(0, 0, 3);
        const Json text = st.area(0, 0, 0), sensor = st.area(0, 0, 1);
        st.Remove(EditTarget::Zone(0, 0, 1));
        st.Remove(EditTarget::Zone(0, 0, 0));
        for (int z = 0; z < kZones; ++z) { // beyond the controller's zone limit: straight into the document
            Json zone = z % 4 == 3 ? sensor : text;
            zone["Area_X"] = z * 64;
            zone["Area_Y"] = 0;
            zone["Area_Width"] = 60;
            zone["Area_Height"] = z % 4 == 3 ? 20 : 64;
            zone["Area_lstfile"] = Json::array();
            if (z % 4 == 0)
                zone["Area_lstfile"].push_back(test::MakeZoneFileEntry(txtf, FileStyleTxtf, 0));
            if (z % 4 == 1)
                zone["Area_lstfile"].push_back(test::MakeZoneFileEntry(txt, FileStyleTxt, 0));
            if (z % 4 == 2)
                zone["Area_lstfile"].push_back(test::MakeZoneFileEntry(bmp, FileStyleBmp, 0));
            st.Insert(EditTarget::Zone(0, 0, z), zone);
        }
        while (st.programCount(0) > 1)
            st.Remove(EditTarget::Program(0, 1));
        Json placeholders = st.program(0, 0);
        placeholders["Pro_id"] = st.program(0, 0).value("Pro_id", 0) + 1;
        placeholders["Pro_name"] = "Placeholders";
        for (Json& zone : placeholders["Pro_lstArea"])
            zone["Area_lstfile"] = Json::array();
        st.Insert(EditTarget::Program(0, 1), placeholders);
        window->ReadDeviceSP();
        window->ShowFirstProject(0, 0);
        QApplication::processEvents();
    }
};

Previews& previews()
{
    static Previews p;
    return p;
}

void BM_TextZonePreview_2000Chars(benchmark::State& state)
{
    Previews& p = previews();
    p.layout();
    DocumentStore& st = p.window->store();
    st.Edit(EditTarget::Zone(0, 0, 0), {{"Area_Width", 192}, {"Area_Height", 32}});
    QWidget* image = p.window->AreaImages().value(0);
    image->resize(192, 32);
    const QString text = text2000();
    QImage plain = ZoneRaster::makeImage(192, 32);
    CompareWithBaseline(
        state, [&] { p.window->DrawAreaData(0, 0, 0, 0, image); },
        [&] {
            plain.fill(Qt::black);
            QPainter painter(&plain);
            painter.setPen(QColor(255, 255, 0));
            painter.drawText(QRect(0, 0, 192, 32), Qt::TextWordWrap, text);
        });
}
BENCHMARK(BM_TextZonePreview_2000Chars)->Unit(benchmark::kMillisecond);

void BM_ShowProgram_32Previews(benchmark::State& state)
{
    Previews& p = previews();
    p.layout();
    CompareWithBaseline(
        state,
        [&] {
            p.window->ShowFirstProject(0, 0);
            QApplication::processEvents();
        },
        [&] {
            p.window->ShowFirstProject(0, 1);
            QApplication::processEvents();
        });
}
BENCHMARK(BM_ShowProgram_32Previews)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QApplication>(argc, argv); }

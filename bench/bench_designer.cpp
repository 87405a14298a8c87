// The design surface under a large program: 32 zones on a 2048 x 64 screen,
// each figure beside a plain baseline measured in the same run (work_us,
// baseline_us, ratio).
//   BM_DragStep     one mouse move of a drag on the designer, with the repaint it causes;
//                   baseline: a plain child widget moved by a pixel on a panel of the same
//                   size with 32 siblings, with its repaint
//   BM_DragRelease  the end of a drag: one edit of the four geometry keys and the save;
//                   baseline: the same program document written, nothing else
#include "BenchMain.h"
#include "BenchRatio.h"
#include "bench/BenchWindow.h"
#include "editor/surface/DesignSurface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

using namespace kestrova;
using namespace kestrova::bench;

namespace {

struct BigProgram : BenchWindow {
    QWidget* overlay = nullptr;

    BigProgram()
    {
        makeLargeScreen();
        DocumentStore& st = window->store();
        st.AddArea(0, 0, 1);
        const Json zone = st.area(0, 0, 0);
        for (int z = 1; z < kZones; ++z) // beyond the controller's zone limit: straight into the document
            st.Insert(EditTarget::Zone(0, 0, z), zone);
        for (int z = 0; z < kZones; ++z)
            st.Edit(EditTarget::Zone(0, 0, z), {{"Area_X", z * 64}, {"Area_Y", 0}, {"Area_Width", 60}, {"Area_Height", 64}});
        window->ReadDeviceSP();
        window->resize(1400, 600);
        window->show();
        QTreeWidget* tree = window->projectTree();
        tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
        window->TntTree_ProjectClick();
        overlay = window->LMDDesigner->overlay();
        QApplication::processEvents();
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(pos), overlay->mapToGlobal(QPointF(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &e);
    }
};

BigProgram& program()
{
    static BigProgram p;
    return p;
}

// A plain panel of the same size as the screen with 32 child widgets, shown
// in its own window.
struct PlainPanel {
    QWidget top;
    QList<QWidget*> children;

    PlainPanel()
    {
        top.resize(1400, 600);
        auto* panel = new QWidget(&top);
        panel->setGeometry(0, 0, kWidth, kHeight);
        panel->setAutoFillBackground(true);
        for (int z = 0; z < kZones; ++z) {
            auto* c = new QWidget(panel);
            c->setAutoFillBackground(true);
            c->setGeometry(z * 64, 0, 60, 64);
            children << c;
        }
        top.show();
        QApplication::processEvents();
    }
};

void BM_DragStep(benchmark::State& state)
{
    BigProgram& p = program();
    PlainPanel plain;
    // Zone 4 (in view) taken and moved back and forth by a pixel.
    QWidget* image = p.window->AreaImages()[4];
    const int x0 = image->x();
    const QPoint start(x0 + 30, 32);
    p.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    p.mouse(QEvent::MouseMove, start + QPoint(4, 0), Qt::LeftButton);
    if (image->x() != x0 + 4)
        state.SkipWithError("the zone does not follow the mouse");
    int step = 0, plainStep = 0;
    CompareWithBaseline(
        state,
        [&] {
            p.mouse(QEvent::MouseMove, start + QPoint(4 + (step++ & 1), 0), Qt::LeftButton);
            QApplication::processEvents();
        },
        [&] {
            plain.children[4]->move(4 * 64 + 4 + (plainStep++ & 1), 0);
            QApplication::processEvents();
        });
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); // Esc puts the zone back
    QApplication::sendEvent(p.overlay, &esc);
    p.mouse(QEvent::MouseButtonRelease, start + QPoint(4, 0), Qt::NoButton);
    QApplication::processEvents();
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

void BM_DragRelease(benchmark::State& state)
{
    BigProgram& p = program();
    DocumentStore& st = p.window->store();
    int step = 0;
    CompareWithBaseline(
        state,
        [&] {
            const int x = 16 * 64 + 2 + (step++ & 1);
            st.Edit(EditTarget::Zone(0, 0, 16),
                    {{"Area_X", x}, {"Area_Y", 0}, {"Area_Width", 60}, {"Area_Height", 64}});
        },
        [&] { benchmark::DoNotOptimize(st.SaveScreenProjectDoc(0)); });
}
BENCHMARK(BM_DragRelease)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QApplication>(argc, argv); }

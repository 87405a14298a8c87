// What the program sends of an ordinary zone file is what Qt draws of it. A
// seeded random corpus of ordinary files (tests/support/OrdinaryZoneFiles.h)
// is rendered on zones from 1x1 to 4096x16 in every way a zone shows text
// (pages, a continuous scroll, a running line, and the preview, which is the
// first page kept) twice: as the program renders it, measured by the text
// checker first and every shortcut taken, and as Qt reads it unchecked, every
// part drawn by the layout's own drawing (the plain way). For every file the
// checker passes, page counts, page bytes and first pages must be the same. A
// file the checker refuses sends nothing and previews black; its refusal is
// counted by kind of file with Qt's own time for it (the checker's CPU, and
// the work of loading it unchecked and drawing it the plain way here), and a
// refusal of a file that this work does in under half the checker's limit is
// a difference: the checker refused an ordinary file. A file that takes over
// KESTROVA_CORPUS_SLOW_MS of that work is not ordinary, and named: its
// refusal is no difference, and where the program sends it all the same it
// is compared like any other. A rendering that the program stopped at the
// drawing stage's limit on its time (told, nothing sent; a busy machine
// meets it sooner) is compared drawn again with the limit off. Besides:
// - a running line's slices joined light as many pixels as the file drawn
//   as one wide page (its pages on the zone, each drawn whole by Qt), and
//   from the same first column, where that is exact
//   (tests/support/RunningLineReference.h);
// - a ".txtf" or ".txts" the rich-text editor opens (the checker refuses
//   some, and the editor then opens none: counted apart), a letter typed and
//   deleted, takes for unchanged; written back by the editor's writer, it
//   sends what the file sent wherever the editor saves without a question,
//   and where the editor asks, something changes; and so for Enter, Delete
//   and Bold made inside a cell with a background, a line pasted from
//   another paragraph and Backspace after a table, against the edited text; one Ctrl+Z after each edit
//   takes the text back to what was read. All through the editor's own
//   keys, controls, paste and undo stack (tests/support/EditorRoundTrip.h).
// The program's renderings of a file are drawn before the plain way's, in a
// process of its own: Qt may draw a text otherwise the first time in a
// process, and that must never hide a difference.
//
// Environment (all optional; the suite runs a fixed seed):
//   KESTROVA_CORPUS_SEED=n            another corpus
//   KESTROVA_CORPUS_FILES=n           how many files
//   KESTROVA_CORPUS_FIRST=n           the number of the first file (to split a run among processes)
//   KESTROVA_CORPUS_ZONES=n           zones each file is shown on (the suite 2, a long run 3)
//   KESTROVA_CORPUS_PICTURE_PIXELS=n  the largest picture made (long runs: 12000000)
//   KESTROVA_CORPUS_SLOW_MS=n         a file that takes longer to load unchecked and draw the plain way is not
//                                     ordinary: its refusal is no difference (it is compared where it is sent)
//   KESTROVA_CORPUS_FAILURES=folder   where the files of the differences found are written
//   KESTROVA_CORPUS_FRESH=0|1         each file compared in a process of its own, the program's renderings drawn
//                                     first there (the default); 0 compares the files one after another in this
//                                     process (by hand only: what Qt draws of a file the first time can depend on
//                                     the files drawn before it, which the plain way's first drawing in a process
//                                     of its own has not drawn)
//   KESTROVA_CORPUS_REAL=folder       compares the files real programs wrote there (scripts/real-files.sh) instead
//                                     of the corpus: KESTROVA_CORPUS_FIRST and KESTROVA_CORPUS_FILES take a share
//   KESTROVA_CORPUS_HOLDING=a,b       compares only the corpus's files that hold one of these features (as the
//                                     summary names them): a long run of one shape
//   KESTROVA_CORPUS_WRITE=folder      writes the corpus's files there (each in a folder of its own) instead
//   KESTROVA_CORPUS_TALLY=file        writes what the run found there; KESTROVA_CORPUS_SUMMARY=file[:file...]
//                                     prints the summary of the runs that wrote them
//   KESTROVA_CORPUS_REPLAY=file[:file...]   compares these files instead of the corpus, on
//   KESTROVA_CORPUS_ZONE=WxH, KESTROVA_CORPUS_PLANES=1..3, KESTROVA_CORPUS_LEFT=X and
//   KESTROVA_CORPUS_RENDERING=pages|scroll|line, KESTROVA_CORPUS_ORDER=1|2 (each optional) -- for reducing a
//   case by hand
#include "convert/AreaPreview.h"
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/TransferLimit.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"
#include "model/ZoneFiles.h"

#include "support/ConvertFixtures.h"
#include "support/EditorRoundTrip.h"
#include "support/HostileFiles.h"
#include "support/OrdinaryZoneFiles.h"
#include "support/RunningLineReference.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The editor's round trip drives the editor's widgets: the application is
// a QApplication. (Only here: with the widgets' library loaded, Qt draws a
// picture it cannot find as an icon of that library, which the other tests
// of what Qt draws do not expect. Made in the shared test support, it would
// load that library into every test that links the support's environment.)
class WidgetAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            m_app = new QApplication(m_argc, m_argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    int m_argc = 1;
    char m_name[20] = "test_ordinary_files";
    char* m_argv[2] = {m_name, nullptr};
    QApplication* m_app = nullptr;
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new WidgetAppEnvironment);

// A file loaded as the program loads it, measured by the text checker first,
// or as Qt's own parser and our RTF reader read it, unchecked.
constexpr TextBounds kChecked = TextBounds::On;
constexpr TextBounds kUnchecked = TextBounds::Off;

// What runs the comparison of the corpus (the test below), for the lines
// that make a file or compare it again.
const char* const kCorpusTest = "tests/convert_test_ordinary_files --gtest_filter='*WhatQtDraws*'";

// The suite's corpus: small pictures, a number of files that takes a minute
// or so among the other tests.
constexpr uint64_t kSuiteSeed = 20160315;
constexpr int kSuiteFiles = 160;

std::optional<qint64> envNumber(const char* name)
{
    const QByteArray v = qgetenv(name);
    if (v.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.trimmed().toLongLong(&ok);
    if (!ok) {
        ADD_FAILURE() << name << " is not a number: " << v.constData();
        return std::nullopt;
    }
    return n;
}

struct Settings {
    uint64_t seed = kSuiteSeed;
    qint64 files = kSuiteFiles;
    qint64 first = 0;
    int zonesPerFile = 2;
    qint64 picturePixels = CorpusOptions().maxPicturePixels;
    qint64 slowMs = 1000;
    qint64 plainLimitMs = 120000; // every part drawn may take longer than the program's way; not for ever
    QString failures;
    int reported = 25; // differences reported as test failures one by one; the summary counts them all
    bool fresh = true;          // each file compared in a process of its own
    qint64 childLimitMs = 600000; // a process that compares one file ends by then
    QString real;               // a folder of files real programs wrote, compared in place of the corpus
    qint64 realCount = 0;       // how many of them (0: all from the first)
    QStringList holding;        // only the corpus's files holding one of these features are compared

    static Settings fromEnvironment()
    {
        Settings s;
        s.seed = uint64_t(envNumber("KESTROVA_CORPUS_SEED").value_or(qint64(s.seed)));
        s.files = envNumber("KESTROVA_CORPUS_FILES").value_or(s.files);
        s.first = envNumber("KESTROVA_CORPUS_FIRST").value_or(s.first);
        // A long run (any other corpus than the suite's) shows each file on more zones.
        const bool longRun = !qgetenv("KESTROVA_CORPUS_SEED").isEmpty() || !qgetenv("KESTROVA_CORPUS_FILES").isEmpty();
        s.zonesPerFile = int(envNumber("KESTROVA_CORPUS_ZONES").value_or(longRun ? 3 : s.zonesPerFile));
        s.picturePixels = envNumber("KESTROVA_CORPUS_PICTURE_PIXELS").value_or(s.picturePixels);
        s.slowMs = envNumber("KESTROVA_CORPUS_SLOW_MS").value_or(s.slowMs);
        s.failures = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_FAILURES"));
        s.real = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_REAL"));
        s.holding = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_HOLDING")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (!s.real.isEmpty()) {
            s.realCount = envNumber("KESTROVA_CORPUS_FILES").value_or(0);
            s.zonesPerFile = int(envNumber("KESTROVA_CORPUS_ZONES").value_or(3));
        }
        // Each file is drawn first in a process of its own, the suite's as a
        // long run's: the way Qt draws a text the first time in a process
        // can depend on the texts the process drew before (the faces their
        // layouts found), so the plain way drawn first in a process of its
        // own is what the program's first drawing is held to only where the
        // program's process drew nothing before either.
        s.fresh = envNumber("KESTROVA_CORPUS_FRESH").value_or(1) != 0;
        return s;
    }
    // What makes file `index` again.
    std::string reproduce(uint64_t index) const
    {
        return "KESTROVA_CORPUS_SEED=" + std::to_string(seed) + " KESTROVA_CORPUS_FIRST=" + std::to_string(index)
               + " KESTROVA_CORPUS_FILES=1 KESTROVA_CORPUS_ZONES=" + std::to_string(zonesPerFile)
               + " KESTROVA_CORPUS_PICTURE_PIXELS=" + std::to_string(picturePixels) + " " + kCorpusTest;
    }
};

const char* renderingName(TextRendering how)
{
    switch (how) {
    case TextRendering::Paged:
        return "pages";
    case TextRendering::Scrolling:
        return "scroll";
    case TextRendering::SingleLine:
        return "running line";
    }
    return "?";
}

// The time this thread has worked: what a file costs, whatever else the
// machine does meanwhile (the suite runs among other tests and builds).
class WorkTimer {
public:
    WorkTimer() { m_start = now(); }
    qint64 elapsed() const { return (now() - m_start) / 1000000; }
    qint64 elapsedNs() const { return now() - m_start; }

private:
    static qint64 now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    qint64 m_start = 0;
};

// One rendering as the conversion packs it and the preview shows it: the
// page records (pages that light nothing dropped), their count, and the
// first page kept (black when none is), drawn with the limit on the
// drawing's time off. Stops once `limitMs` have passed.
struct Rendered {
    QByteArray records;
    int pageCount = 0;
    QImage first;
    bool late = false;
    bool beyondLimit = false; // more than one transfer carries: the conversion keeps none
    bool drawingBeyondLimit = false; // the conversion or the preview stopped at the limit on drawing
    qint64 ms = 0;

    bool operator==(const Rendered& o) const
    {
        return pageCount == o.pageCount && records == o.records && first == o.first;
    }
};

Rendered renderBy(QTextDocument& doc, TextRendering how, QSize zone, int left, const PlaneFormat& format,
                  RenderWay way, qint64 limitMs, RunningLineLitCounter* light = nullptr)
{
    // The corpus's own drawings to compare with are whole: the program's
    // limit on the drawing's time is no part of them.
    const DrawingLimitOff unbounded;
    Rendered out;
    out.first = ZoneRaster::makeImage(zone.width(), zone.height());
    bool haveFirst = false;
    const WorkTimer timer;
    // What the pixels of a running line are counted in is the corpus's own
    // work, not the rendering's.
    qint64 countingNs = 0;
    auto worked = [&] { return (timer.elapsedNs() - countingNs) / 1000000; };
    RenderTextRasters(
        doc, how, zone.width(), zone.height(),
        [&](const ZoneRaster& raster) {
            bool dark = true;
            const QByteArray planes =
                PackBitPlanes(raster.image(), left, raster.width(), raster.height(), format, &dark);
            if (!dark) {
                PageRecord::appendTo(out.records, planes);
                ++out.pageCount;
            }
            if (!haveFirst && !RasterIsDark(raster.image(), format)) {
                out.first = raster.image().copy();
                haveFirst = true;
            }
            if (light) {
                const WorkTimer counting;
                light->add(raster.image());
                countingNs += counting.elapsedNs();
            }
            if (worked() > limitMs) {
                out.late = true;
                return false;
            }
            return true;
        },
        way);
    out.ms = worked();
    return out;
}

// How the program renders: RenderText (the conversion) and FirstTextPage
// (the preview) as they are, each on a document of its own just loaded.
Rendered renderAsTheProgram(QTextDocument& doc, QTextDocument& previewDoc, TextRendering how, QSize zone, int left,
                            const PlaneFormat& format)
{
    Rendered out;
    const WorkTimer timer;
    const RenderedPages pages = RenderText(doc, how, zone.width(), zone.height(), left, format);
    out.records = pages.records;
    out.pageCount = pages.pageCount;
    out.beyondLimit = pages.beyondLimit;
    bool previewStopped = false;
    out.first = FirstTextPage(previewDoc, how, zone.width(), zone.height(), format, RenderWay::Quick, &previewStopped);
    out.drawingBeyondLimit = pages.drawingBeyondLimit || previewStopped;
    out.ms = timer.elapsed();
    return out;
}

// One zone, one rendering, one screen format.
struct Showing {
    QSize zone;
    TextRendering how = TextRendering::Paged;
    PlaneFormat format;
    int left = 0;

    std::string text() const
    {
        return std::to_string(zone.width()) + "x" + std::to_string(zone.height()) + " " + renderingName(how) + ", "
               + std::to_string(format.planeCount) + " colour plane(s), X=" + std::to_string(left);
    }
};

// Where the editor asks and the showings of a file send the same, whether
// its text written back sends the same where the whole of it shows: pages
// of a wide zone (a file's showings may be zones too small to show any of
// its text, a cell's padding on a zone two pixels wide). A question is
// needless only where this sends the same too.
const Showing kWholeText{QSize(256, 64), TextRendering::Paged, PlaneFormat{3, 1, 8, 0}, 0};

// Page `page` (from 1) of those a rendering keeps; a null image when it keeps fewer.
QImage keptPage(QTextDocument& doc, const Showing& sh, RenderWay way, int page)
{
    const DrawingLimitOff unbounded;
    QImage found;
    int kept = 0;
    RenderTextRasters(
        doc, sh.how, sh.zone.width(), sh.zone.height(),
        [&](const ZoneRaster& raster) {
            if (RasterIsDark(raster.image(), sh.format))
                return true;
            if (++kept < page)
                return true;
            found = raster.image().copy();
            return false;
        },
        way);
    return found;
}

// The aspects the editor asks about, each counted, as the operator reads them.
QString countAspects(unsigned lost, QMap<QString, qint64>& byAspect)
{
    const QStringList names = RichTextAspectNames(lost);
    for (const QString& aspect : names)
        byAspect[aspect]++;
    return names.join(QStringLiteral(", "));
}

// The first page (from 1) whose bytes differ, 0 when none.
int firstDifferentPage(const Rendered& a, const Rendered& b)
{
    QList<QByteArray> pa, pb;
    PageRecord::split(a.records, pa);
    PageRecord::split(b.records, pb);
    for (int i = 0; i < std::max(pa.size(), pb.size()); ++i)
        if (i >= pa.size() || i >= pb.size() || pa[i] != pb[i])
            return i + 1;
    return 0;
}

std::string describe(const Rendered& r)
{
    return std::to_string(r.pageCount) + " pages, " + std::to_string(r.records.size()) + " bytes";
}

QList<TextRendering> renderingsOf(int showStyle)
{
    // A running line for a subtitle file; pages or a scroll, by the zone's effect, for every other.
    if (showStyle == 1)
        return {ChooseTextRendering(1, 0)};
    return {ChooseTextRendering(0, 0), ChooseTextRendering(0, 7)};
}

PlaneFormat pickFormat(CorpusRandom& r)
{
    const int k = r.below(10);
    return PlaneFormat{k < 6 ? 3 : k < 8 ? 2 : 1, r.chance(70) ? 1 : 2, 8, 0};
}

// ---- what passes between the corpus and the processes it starts ----

QDataStream& operator<<(QDataStream& out, const Rendered& r)
{
    return out << r.records << qint32(r.pageCount) << r.first << r.late << r.beyondLimit << r.ms;
}
QDataStream& operator>>(QDataStream& in, Rendered& r)
{
    qint32 pages = 0;
    in >> r.records >> pages >> r.first >> r.late >> r.beyondLimit >> r.ms;
    r.pageCount = pages;
    return in;
}
QDataStream& operator<<(QDataStream& out, const Showing& sh)
{
    return out << sh.zone << qint32(sh.how) << qint32(sh.format.planeCount) << qint32(sh.format.pixelOrder)
               << qint32(sh.format.rowUnit) << qint32(sh.format.controllerType) << qint32(sh.left);
}
QDataStream& operator>>(QDataStream& in, Showing& sh)
{
    qint32 how = 0, planes = 0, order = 0, unit = 0, type = 0, left = 0;
    in >> sh.zone >> how >> planes >> order >> unit >> type >> left;
    sh.how = TextRendering(how);
    sh.format = PlaneFormat{planes, order, unit, type};
    sh.left = left;
    return in;
}

// A file to compare, the showings it is compared on, and what the reports name.
struct FileJob {
    QString path;
    int fileStyle = 0;
    int showStyle = 0;
    QList<Showing> showings;
    QString family;
    QStringList features;
    QString reproduce;  // what makes a generated file again; empty for a file read as it is
    QString keepFolder; // where a differing file is kept
};
QDataStream& operator<<(QDataStream& out, const FileJob& j)
{
    return out << j.path << qint32(j.fileStyle) << qint32(j.showStyle) << j.showings << j.family << j.features
               << j.reproduce << j.keepFolder;
}
QDataStream& operator>>(QDataStream& in, FileJob& j)
{
    qint32 style = 0, show = 0;
    in >> j.path >> style >> show >> j.showings >> j.family >> j.features >> j.reproduce >> j.keepFolder;
    j.fileStyle = style;
    j.showStyle = show;
    return in;
}

// What compares one file and one showing again, by hand.
std::string replayLine(const FileJob& job, const Showing& sh)
{
    // A generated file is replayed where it is kept.
    const QString path = job.reproduce.isEmpty() || job.keepFolder.isEmpty()
                             ? job.path
                             : QDir(job.keepFolder).filePath(QFileInfo(job.path).fileName());
    const char* rendering = sh.how == TextRendering::Paged       ? "pages"
                            : sh.how == TextRendering::Scrolling ? "scroll"
                                                                 : "line";
    return "KESTROVA_CORPUS_REPLAY=" + path.toStdString() + " KESTROVA_CORPUS_ZONE=" + std::to_string(sh.zone.width())
           + "x" + std::to_string(sh.zone.height()) + " KESTROVA_CORPUS_RENDERING=" + rendering
           + " KESTROVA_CORPUS_PLANES=" + std::to_string(sh.format.planeCount)
           + " KESTROVA_CORPUS_ORDER=" + std::to_string(sh.format.pixelOrder)
           + " KESTROVA_CORPUS_LEFT=" + std::to_string(sh.left) + " " + kCorpusTest;
}

// What compares one file again by hand, on a set of zones of its own.
std::string replayLine(const FileJob& job)
{
    const QString path = job.reproduce.isEmpty() || job.keepFolder.isEmpty()
                             ? job.path
                             : QDir(job.keepFolder).filePath(QFileInfo(job.path).fileName());
    return "KESTROVA_CORPUS_REPLAY=" + path.toStdString()
           + (job.showStyle == 1 ? " KESTROVA_CORPUS_RENDERING=line" : "") + " " + kCorpusTest;
}

// A rendering the text checker refused, with what Qt's own work on the file is.
struct Refusal {
    QString family;
    QString where;   // the file and the showing
    QString verdict; // why: the checker's limit or end
    qint64 checkerMs = 0; // the checker's CPU on the file
    qint64 qtMs = 0;      // loading it unchecked and drawing it the plain way here
    bool qtOver = false;  // that work stopped at KESTROVA_CORPUS_SLOW_MS (or loading alone took longer)
};
QDataStream& operator<<(QDataStream& out, const Refusal& r)
{
    return out << r.family << r.where << r.verdict << r.checkerMs << r.qtMs << r.qtOver;
}
QDataStream& operator>>(QDataStream& in, Refusal& r)
{
    return in >> r.family >> r.where >> r.verdict >> r.checkerMs >> r.qtMs >> r.qtOver;
}

// The zone the editor is opened for: the first the file is shown on.
EditorZone editorZone(const FileJob& job)
{
    return EditorZone{job.showings.isEmpty() ? 0 : job.showings.first().zone.width(), job.showStyle == 1};
}

// What the runs count. Counts add up over the processes a run starts.
#define KESTROVA_TALLY_SUMS(X)                                                                                         \
    X(files) X(renderings) X(slowLoadFiles) X(slowRenderings) X(plainTooSlow) X(beyondTransfer) X(differentRenderings) \
    X(wideLines) X(widePixels) X(wideFirstColumn) X(editorRead) X(editorFiles) X(editorRenderings) X(editorRefused)  \
    X(editorAsksFiles) X(editorAsksChanged) X(editorAsksNotCompared) X(editorNeedless) X(editorSilent)               \
    X(refusedRenderings) X(refusedFiles) X(refusedOrdinaryFiles) X(passedChecks) X(checkerAsked) X(checkerNs)        \
    X(checkersStarted) X(reported) X(freshProcesses) X(plainFirstProcesses) X(processFailures) X(editorCellFiles)    \
    X(editorPasteFiles) X(editorEdits) X(editorEditAsks) X(editorEditAsksChanged) X(editorEditNotCompared)           \
    X(editorEditNeedless) X(editorEditSilent) X(editorNotUndone) X(drawingStopped)
#define KESTROVA_TALLY_MAPS(X)                                                                                         \
    X(byKind) X(filesByFamily) X(differentByFamily) X(filesByFeature) X(differentByFeature) X(byRendering)             \
    X(wideNotCompared) X(wideFirstColumnNotCompared) X(editorAsksByAspect) X(editorReadByFamily)                       \
    X(editorAsksByFamily) X(editorNeedlessByFamily) X(editorSilentByFamily) X(editorRefusedByFamily)                  \
    X(renderingsByFamily) X(slowByFamily) X(byFamilyAndKind) X(editorEditsByFamily)                                   \
    X(editorEditAsksByFamily) X(editorEditNeedlessByFamily) X(editorEditSilentByFamily) X(editorEditAsksByAspect)     \
    X(editorEditsByKind) X(editorNotUndoneByKind) X(refusedByVerdict) X(refusedFilesByFamily)
#define KESTROVA_TALLY_LISTS(X) X(slow) X(drawnOtherwiseFirst) X(failures)
#define KESTROVA_TALLY_SETS(X) X(slowFiles) X(differentFiles)

struct Tally {
#define KESTROVA_SUM(n) qint64 n = 0;
#define KESTROVA_MAP(n) QMap<QString, qint64> n;
#define KESTROVA_LIST(n) QStringList n;
#define KESTROVA_SET(n) QSet<QString> n;
    // files: files compared; renderings: as sent against the plain way,
    // unchecked; slowLoadFiles, slowRenderings, slowFiles: not ordinary (too
    // slow to load unchecked and draw the plain way: a refusal of them is no
    // difference), compared all the same where the program sends them;
    // slow: each of those named; plainTooSlow: renderings the plain way did
    // not draw within its limit (each a difference: not compared);
    // drawingStopped: renderings the program stopped drawing at its
    // limit on the drawing's time (each named in `slow`; a difference
    // where the plain way draws it in under half that), compared drawn again
    // with the limit off; beyondTransfer: refused as more than one transfer carries;
    // drawnOtherwiseFirst: renderings Qt drew otherwise the first time in a
    // process, the program's first drawing as Qt's own first; wide*: running
    // lines held against the file drawn as one wide page; refused*: what the
    // text checker refused (renderings, files, files that are ordinary: each
    // a difference), each in `refusals` with Qt's own times; passedChecks:
    // renderings whose file the checker passed (slowestPass*: the most of its
    // CPU that one took); checker*: files the checkers were asked, their CPU
    // on them, checkers started; editor*: the rich-text editor's round trips
    // (read, not opened as the checker refuses the file, written back,
    // renderings compared, asking before saving (and where it changes what
    // is sent, where nothing was compared), needless questions, changes sent
    // without a question); editorCellFiles, editorPasteFiles, editorEdit*:
    // edits made inside a cell with a background and lines pasted from
    // another paragraph, written back by the editor (files that have such a
    // cell, files with two paragraphs of letters, edits, asking before
    // saving (where it changes what is sent), not compared, needless
    // questions, changes sent without a question); editorNotUndone*: edits
    // (a letter typed among them) one Undo does not take back to the text
    // read; failures: the differences reported one by one.
    KESTROVA_TALLY_SUMS(KESTROVA_SUM)
    KESTROVA_TALLY_MAPS(KESTROVA_MAP)
    KESTROVA_TALLY_LISTS(KESTROVA_LIST)
    KESTROVA_TALLY_SETS(KESTROVA_SET)
#undef KESTROVA_SUM
#undef KESTROVA_MAP
#undef KESTROVA_LIST
#undef KESTROVA_SET
    QList<Refusal> refusals;
    qint64 slowestWideMs = 0;
    qint64 slowestOffMs = 0;
    QString slowestOff;
    qint64 slowestPassMs = 0;
    QString slowestPass;

    void add(const Tally& o, int failuresKept)
    {
#define KESTROVA_SUM(n) n += o.n;
#define KESTROVA_MAP(n)                                                                                                \
    for (auto it = o.n.cbegin(); it != o.n.cend(); ++it)                                                               \
        n[it.key()] += it.value();
#define KESTROVA_LIST(n) n += o.n;
#define KESTROVA_SET(n) n.unite(o.n);
        KESTROVA_TALLY_SUMS(KESTROVA_SUM)
        KESTROVA_TALLY_MAPS(KESTROVA_MAP)
        KESTROVA_TALLY_LISTS(KESTROVA_LIST)
        KESTROVA_TALLY_SETS(KESTROVA_SET)
#undef KESTROVA_SUM
#undef KESTROVA_MAP
#undef KESTROVA_LIST
#undef KESTROVA_SET
        while (failures.size() > failuresKept)
            failures.removeLast();
        refusals += o.refusals;
        slowestWideMs = std::max(slowestWideMs, o.slowestWideMs);
        if (o.slowestOffMs > slowestOffMs) {
            slowestOffMs = o.slowestOffMs;
            slowestOff = o.slowestOff;
        }
        if (o.slowestPassMs > slowestPassMs || (slowestPass.isEmpty() && !o.slowestPass.isEmpty())) {
            slowestPassMs = o.slowestPassMs;
            slowestPass = o.slowestPass;
        }
    }
};
QDataStream& operator<<(QDataStream& out, const Tally& t)
{
#define KESTROVA_OUT(n) out << t.n;
    KESTROVA_TALLY_SUMS(KESTROVA_OUT)
    KESTROVA_TALLY_MAPS(KESTROVA_OUT)
    KESTROVA_TALLY_LISTS(KESTROVA_OUT)
    KESTROVA_TALLY_SETS(KESTROVA_OUT)
#undef KESTROVA_OUT
    return out << t.refusals << t.slowestWideMs << t.slowestOffMs << t.slowestOff << t.slowestPassMs << t.slowestPass;
}
QDataStream& operator>>(QDataStream& in, Tally& t)
{
#define KESTROVA_IN(n) in >> t.n;
    KESTROVA_TALLY_SUMS(KESTROVA_IN)
    KESTROVA_TALLY_MAPS(KESTROVA_IN)
    KESTROVA_TALLY_LISTS(KESTROVA_IN)
    KESTROVA_TALLY_SETS(KESTROVA_IN)
#undef KESTROVA_IN
    return in >> t.refusals >> t.slowestWideMs >> t.slowestOffMs >> t.slowestOff >> t.slowestPassMs >> t.slowestPass;
}

// What a file's comparison found.
struct FileOutcome {
    bool differs = false;
    bool editorDiffers = false;
};

// The test binary itself, run again for one file in a process of its own.
const char* const kChildJob = "KESTROVA_CORPUS_CHILD";         // compare the file of this job
const char* const kPlainFirstJob = "KESTROVA_CORPUS_PLAIN_FIRST"; // draw its showings the plain way, unchecked

class Corpus {
public:
    Corpus(const Settings& settings, const QString& workFolder) : s(settings), m_work(workFolder) {}

    // Compares one file on its showings: in a process of its own when the
    // run asks for it (each file then is the first the process draws),
    // otherwise in this one.
    FileOutcome compareFile(const FileJob& job)
    {
        if (!s.fresh)
            return compareHere(job);
        ++t.freshProcesses;
        QByteArray jobBytes;
        {
            QDataStream out(&jobBytes, QIODevice::WriteOnly);
            out << job;
        }
        FileOutcome outcome;
        const std::optional<QByteArray> result = runChild(kChildJob, jobBytes);
        Tally child;
        bool read = false;
        if (result) {
            QDataStream in(*result);
            in >> child >> outcome.differs >> outcome.editorDiffers;
            read = in.status() == QDataStream::Ok;
        }
        if (!read) {
            // The process ended before it said what it found: counted as the
            // file's own difference, so that it is seen and made again.
            ++t.processFailures;
            ++t.files;
            t.filesByFamily[job.family]++;
            outcome.differs = true;
            noteDifference(job, QStringLiteral("comparison ended early"), "its process",
                           "the process that compares it ended without a result (crashed or over "
                               + std::to_string(s.childLimitMs) + " ms)",
                           job.showings.isEmpty() ? std::string() : replayLine(job, job.showings.first()));
            t.differentFiles.insert(job.path);
            t.differentByFamily[job.family]++;
            return outcome;
        }
        t.add(child, s.reported);
        return outcome;
    }

    // In a process of its own: compares the file of the job and writes what it found.
    static void runChildJob(const Settings& settings, const QString& jobPath)
    {
        QByteArray bytes;
        ASSERT_TRUE(readRegularFile(jobPath, 64 * 1024 * 1024, bytes));
        FileJob job;
        {
            QDataStream in(bytes);
            in >> job;
        }
        QTemporaryDir dir;
        Settings here = settings;
        here.fresh = false;
        Corpus corpus(here, dir.path());
        const FileOutcome outcome = corpus.compareHere(job);
        QByteArray out;
        {
            QDataStream stream(&out, QIODevice::WriteOnly);
            stream << corpus.t << outcome.differs << outcome.editorDiffers;
        }
        ASSERT_TRUE(writeFileAtomic(jobPath + QStringLiteral(".result"), out));
    }

    // In a process of its own: draws the job's showings in their order, the
    // plain way, unchecked, each on a document just loaded for it.
    static void runPlainFirstJob(const Settings& settings, const QString& jobPath)
    {
        QByteArray bytes;
        ASSERT_TRUE(readRegularFile(jobPath, 64 * 1024 * 1024, bytes));
        FileJob job;
        {
            QDataStream in(bytes);
            in >> job;
        }
        QList<Rendered> drawn;
        for (const Showing& sh : job.showings) {
            ZoneTextDocument doc;
            doc.setBounds(kUnchecked);
            LoadZoneTextDocument(doc, job.path, job.fileStyle, job.showStyle, sh.zone.width());
            drawn.append(renderBy(doc, sh.how, sh.zone, sh.left, sh.format, RenderWay::Plain, settings.plainLimitMs));
        }
        QByteArray out;
        {
            QDataStream stream(&out, QIODevice::WriteOnly);
            stream << drawn;
        }
        ASSERT_TRUE(writeFileAtomic(jobPath + QStringLiteral(".result"), out));
    }

    // Compares one file on its showings, in this process. The program's
    // renderings are drawn first, before any drawing of the plain way: Qt may
    // draw a text otherwise the first time its fonts are laid out in a
    // process (the faces its first layout finds), and what the program sends
    // first must be what Qt's own drawing sends first.
    FileOutcome compareHere(const FileJob& job)
    {
        const QString& path = job.path;
        const int fileStyle = job.fileStyle, showStyle = job.showStyle;
        const QList<Showing>& showings = job.showings;
        const QString& family = job.family;
        FileOutcome outcome;
        ++t.files;
        t.filesByFamily[family]++;
        for (const QString& f : job.features)
            t.filesByFeature[f]++;
        const std::string what = QFileInfo(path).fileName().toStdString() + " (" + family.toStdString() + ")";
        TextChecker& checker = TextChecker::shared();
        const int askedBefore = checker.filesAsked(), startedBefore = checker.checkersStarted();
        const qint64 checkerNsBefore = checker.checkerWorkNs();

        // Each rendering draws a document just loaded, as the program does:
        // Qt's layout keeps what drawing a line with tabs works out, and a
        // document drawn a second time can draw those lines elsewhere. The
        // program loads a file for the width of the zone that shows it (the
        // checker lays it out there).
        int zoneWidth = 0;
        bool lastLoaded = false;
        auto freshOf = [&](const QString& file, TextBounds checking) {
            auto doc = std::make_unique<ZoneTextDocument>();
            doc->setBounds(checking);
            lastLoaded = LoadZoneTextDocument(*doc, file, fileStyle, showStyle, zoneWidth);
            return doc;
        };
        auto fresh = [&](TextBounds checking) { return freshOf(path, checking); };
        auto difference = [&](const QString& kind, const Showing* sh, const std::string& detail) {
            outcome.differs = true;
            noteDifference(job, kind, what + ", " + (sh ? sh->text() : std::string("the file")), detail,
                           sh ? replayLine(job, *sh) : replayLine(job));
        };

        // The program's renderings, first of all. One that stopped at the
        // drawing stage's limit on its time (told, nothing sent; a busy
        // machine meets it sooner) is drawn again at once as the program
        // draws it, with the limit off, to be compared all the same: so what
        // this process has drawn before the next showing is what a process
        // that draws the file whole has (Qt may draw a text otherwise the
        // first time in a process, and where a drawing stops depends on the
        // machine).
        QList<Rendered> sent;
        QList<bool> sentLoaded, stoppedAtLimit;
        QList<QString> refusedWhy;
        for (const Showing& sh : showings) {
            zoneWidth = sh.zone.width();
            const std::unique_ptr<ZoneTextDocument> doc = fresh(kChecked);
            sentLoaded.append(lastLoaded);
            sent.append(renderAsTheProgram(*doc, *fresh(kChecked), sh.how, sh.zone, sh.left, sh.format));
            refusedWhy.append(doc->refusal());
            stoppedAtLimit.append(sent.last().drawingBeyondLimit);
            if (stoppedAtLimit.last()) {
                const DrawingLimitOff unbounded;
                sent.last() = renderAsTheProgram(*fresh(kChecked), *fresh(kChecked), sh.how, sh.zone, sh.left, sh.format);
            }
        }
        // The checker's answers for those loads (kept: it is not asked again),
        // with its CPU on the file.
        QList<TextCheckAnswer> answers;
        {
            QByteArray bytes;
            const bool read = ReadZoneTextFile(path, bytes);
            const QString folder = QFileInfo(path).absolutePath();
            for (const Showing& sh : showings)
                answers.append(read ? checker.check(ZoneTextCheckRequest(bytes, folder, fileStyle, showStyle,
                                                                          sh.zone.width()))
                                    : TextCheckAnswer{});
        }
        const qint64 halfLimitMs = checker.limits().cpuMs / 2;
        bool refusedAny = false, refusedOrdinary = false;
        for (int i = 0; i < showings.size(); ++i) {
            if (!refusedWhy[i].isEmpty()) {
                refusedAny = true;
                ++t.refusedRenderings;
                // Refused whole: nothing of it is sent, and the preview is black.
                if (sent[i].pageCount != 0 || !sent[i].records.isEmpty()
                    || !RasterIsDark(sent[i].first, showings[i].format))
                    difference(QStringLiteral("refused, yet sent"), &showings[i],
                               "refused (" + refusedWhy[i].toStdString() + "), yet sent " + describe(sent[i])
                                   + (RasterIsDark(sent[i].first, showings[i].format) ? ", black preview"
                                                                                       : ", a preview that lights"));
            } else if (answers[i].passed()) {
                ++t.passedChecks;
                // Qt's reading and layout, against its limit (the pictures' decoding has a limit of its own).
                const qint64 ms = (answers[i].cpuNs - answers[i].pictureNs) / 1000000;
                if (ms > t.slowestPassMs || t.slowestPass.isEmpty()) {
                    t.slowestPassMs = ms;
                    t.slowestPass = QString::fromStdString(what + ", " + showings[i].text());
                }
            }
        }
        if (refusedAny) {
            ++t.refusedFiles;
            t.refusedFilesByFamily[family]++;
        }
        // A refused rendering, with Qt's own work on the file: the checker's
        // CPU, and loading it unchecked and drawing it the plain way here
        // (as a file is found ordinary). Under half the checker's limit,
        // the checker refused an ordinary file.
        auto refusal = [&](int i, qint64 qtMs, bool over) {
            const Showing& sh = showings[i];
            const QString verdict = refusedWhy[i];
            const qint64 checkerMs = answers[i].cpuNs / 1000000;
            t.refusals.append(Refusal{family, QString::fromStdString(what + ", " + sh.text()), verdict, checkerMs,
                                      qtMs, over});
            t.refusedByVerdict[verdict]++;
            std::printf("[corpus] refused: %s, %s: %s (the checker %lld ms; loaded unchecked and drawn the plain "
                        "way %s%lld ms)\n",
                        what.c_str(), sh.text().c_str(), qPrintable(verdict), (long long)checkerMs, over ? "over " : "",
                        (long long)qtMs);
            if (!over && qtMs < halfLimitMs) {
                refusedOrdinary = true;
                difference(QStringLiteral("refused an ordinary file"), &sh,
                           verdict.toStdString() + " The checker worked " + std::to_string(checkerMs)
                               + " ms; loaded unchecked and drawn the plain way, it takes " + std::to_string(qtMs)
                               + " ms, under half the limit (" + std::to_string(halfLimitMs) + " ms)");
            }
        };

        // A file that does not load and render in time unchecked, drawn the
        // plain way, is not ordinary: the checker may refuse it. Where the
        // program sends it all the same (a fast machine, a checker that
        // passes it), it is compared like any other.
        zoneWidth = 0;
        ZoneTextDocument off;
        off.setBounds(kUnchecked);
        const WorkTimer timer;
        const bool offLoaded = LoadZoneTextDocument(off, path, fileStyle, showStyle);
        const qint64 offLoadMs = timer.elapsed();
        const bool slowLoad = offLoadMs > s.slowMs;
        if (slowLoad) {
            ++t.slowLoadFiles;
            if (refusedWhy.contains(QString())) {
                t.slowByFamily[family]++;
                slow(what + ": " + std::to_string(offLoadMs) + " ms to load unchecked");
            }
        }
        // What the checker passes is read as Qt reads it.
        for (int i = 0; i < showings.size(); ++i)
            if (refusedWhy[i].isEmpty() && sentLoaded[i] != offLoaded) {
                difference(QStringLiteral("not loaded"), &showings[i],
                           std::string("checked, ") + (sentLoaded[i] ? "loaded" : "did not load") + "; unchecked, "
                               + (offLoaded ? "loaded" : "did not load"));
                break;
            }

        bool offUsed = false;
        QList<bool> compared(showings.size(), false);
        for (int i = 0; i < showings.size(); ++i) {
            const Showing& sh = showings[i];
            const bool refused = !refusedWhy[i].isEmpty();
            if (refused && slowLoad) {
                refusal(i, offLoadMs, true);
                continue;
            }
            zoneWidth = sh.zone.width();
            // The document loaded above draws the first rendering of the
            // plain way; each other is drawn on one loaded for it.
            std::unique_ptr<ZoneTextDocument> offAgain = offUsed ? fresh(kUnchecked) : nullptr;
            offUsed = true;
            RunningLineLitCounter light;
            const bool line = sh.how == TextRendering::SingleLine && !refused;
            // A refused rendering is drawn for Qt's time alone; one the
            // program sends is drawn whole, to be compared.
            const Rendered offPlain =
                renderBy(offAgain ? *offAgain : off, sh.how, sh.zone, sh.left, sh.format, RenderWay::Plain,
                         refused ? s.slowMs - offLoadMs : s.plainLimitMs, line ? &light : nullptr);
            if (refused) {
                refusal(i, offLoadMs + offPlain.ms, offPlain.late);
                continue;
            }
            if (offPlain.late) {
                ++t.plainTooSlow;
                difference(QStringLiteral("not compared"), &sh,
                           "drawn the plain way unchecked, it takes over " + std::to_string(s.plainLimitMs)
                               + " ms: what the program sends is not compared");
                continue;
            }
            if (slowLoad || offLoadMs + offPlain.ms > s.slowMs) {
                ++t.slowRenderings;
                if (!slowLoad) {
                    t.slowFiles.insert(path);
                    t.slowByFamily[family]++;
                }
                slow(what + ", " + sh.text() + ": " + std::to_string(offLoadMs + offPlain.ms)
                     + " ms to load unchecked and draw the plain way");
            } else if (offLoadMs + offPlain.ms > t.slowestOffMs) {
                t.slowestOffMs = offLoadMs + offPlain.ms;
                t.slowestOff = QString::fromStdString(what + ", " + sh.text());
            }
            if (stoppedAtLimit[i]) {
                // Stopped at the drawing stage's limit on its time, told, and
                // nothing sent: right only for what Qt draws dearly. Drawn
                // again with the limit off above, it is compared all the same.
                ++t.drawingStopped;
                slow(what + ", " + sh.text() + ": the program's drawing stopped at its limit (compared drawn again "
                     "with the limit off); drawn the plain way unchecked in " + std::to_string(offPlain.ms) + " ms");
                if (offPlain.ms < kMaxTextDrawingMs / 2)
                    difference(QStringLiteral("stopped drawing an ordinary file"), &sh,
                               "the drawing stopped at its limit of " + std::to_string(kMaxTextDrawingMs)
                                   + " ms; drawn the plain way unchecked, it takes " + std::to_string(offPlain.ms)
                                   + " ms");
                if (sent[i].drawingBeyondLimit)
                    difference(QStringLiteral("stopped with the limit off"), &sh,
                               "drawn again with the limit on the drawing's time off, it still stopped");
            }
            const Rendered& onQuick = sent[i];
            ++t.renderings;
            compared[i] = true;
            t.byRendering[QString::fromLatin1(renderingName(sh.how))]++;
            t.renderingsByFamily[family]++;
            if (onQuick.beyondLimit) {
                // The conversion refuses pages that come to more than one
                // transfer carries: so must the plain way's, and the preview
                // still shows the first.
                ++t.beyondTransfer;
                if (offPlain.records.size() <= kDefaultTransferCapacity || !(onQuick.first == offPlain.first))
                    difference(QStringLiteral("beyond one transfer"), &sh,
                               "refused as more than one transfer carries, drawn the plain way unchecked "
                                   + describe(offPlain)
                                   + (onQuick.first == offPlain.first ? ", same preview" : ", other preview"));
            } else if (!(onQuick == offPlain)) {
                // Drawn again, both ways: where they agree now, the program's
                // first drawing differed from the plain way's second only as
                // Qt draws a text otherwise the first time in a process. Then
                // the plain way is drawn first in a process of its own, the
                // showings in the same order: what the program sent first must
                // be what Qt's own drawing gives first.
                const Rendered onAgain = [&] {
                    const DrawingLimitOff unbounded;
                    return renderAsTheProgram(*fresh(kChecked), *fresh(kChecked), sh.how, sh.zone, sh.left, sh.format);
                }();
                const Rendered offPlainAgain =
                    renderBy(*fresh(kUnchecked), sh.how, sh.zone, sh.left, sh.format, RenderWay::Plain, s.plainLimitMs);
                if (onAgain == offPlainAgain) {
                    const std::optional<Rendered> plainFirst = drawnPlainFirst(job, i);
                    if (plainFirst && *plainFirst == onQuick) {
                        const QString where = QString::fromStdString(what + ", " + sh.text());
                        t.drawnOtherwiseFirst.append(where);
                        std::printf("[corpus] drawn otherwise by Qt the first time: %s\n", qPrintable(where));
                    } else {
                        t.differentRenderings++;
                        t.byRendering[QStringLiteral("different ") + QString::fromLatin1(renderingName(sh.how))]++;
                        difference(QStringLiteral("first drawing in a process"), &sh,
                                   "as the program sends it, drawn first " + describe(onQuick)
                                       + (plainFirst ? ", drawn the plain way unchecked first in a process of its own "
                                                           + describe(*plainFirst) + "; first different page "
                                                           + std::to_string(firstDifferentPage(onQuick, *plainFirst))
                                                           + (onQuick.first == plainFirst->first ? ", same preview"
                                                                                                 : ", other preview")
                                                     : std::string(", the plain way could not be drawn first"))
                                       + "; both drawn again alike, " + describe(onAgain));
                    }
                } else {
                    quickAndPlain(sh, onQuick, offPlain, fresh, difference, job.keepFolder);
                }
            }
            if (line)
                againstWidePage(*fresh(kUnchecked), sh, light.lit(), difference);
        }
        if (refusedOrdinary)
            ++t.refusedOrdinaryFiles;

        // The rich-text editor opens the file (unless the checker refuses
        // it), a letter is typed and deleted: it takes the text for the one
        // it read and writes nothing. Written back as an edited text is
        // (beside it), it must send what the file sends wherever the editor
        // saves without a question, and where it asks, something must change.
        // A file too slow to load unchecked is not taken to the editor.
        if ((fileStyle == FileStyleTxtf || fileStyle == FileStyleTxts) && offLoaded && !slowLoad)
            editorRoundTrip(job, sent, compared, fresh, freshOf, zoneWidth, difference, outcome);

        if (outcome.differs) {
            t.differentFiles.insert(path);
            t.differentByFamily[family]++;
            for (const QString& f : job.features)
                t.differentByFeature[f]++;
        }
        tallyChecker(askedBefore, startedBefore, checkerNsBefore);
        return outcome;
    }

private:
    // What the checkers did for a file: files asked, their CPU, checkers started.
    void tallyChecker(int askedBefore, int startedBefore, qint64 workNsBefore)
    {
        const TextChecker& checker = TextChecker::shared();
        t.checkerAsked += checker.filesAsked() - askedBefore;
        t.checkersStarted += checker.checkersStarted() - startedBefore;
        t.checkerNs += checker.checkerWorkNs() - workNsBefore;
    }

    void noteDifference(const FileJob& job, const QString& kind, const std::string& where, const std::string& detail,
                        const std::string& replay)
    {
        t.byKind[kind]++;
        t.byFamilyAndKind[job.family + QStringLiteral(": ") + kind]++;
        ++t.reported;
        const std::string line = where + ": " + kind.toStdString() + ": " + detail;
        std::printf("[corpus] difference: %s\n", line.c_str());
        if (!replay.empty())
            std::printf("[corpus]   replay: %s\n", replay.c_str());
        if (!job.reproduce.isEmpty())
            std::printf("[corpus]   made again by: %s\n", qPrintable(job.reproduce));
        std::fflush(stdout);
        if (t.failures.size() < s.reported)
            t.failures.append(QString::fromStdString(
                line + (replay.empty() ? std::string() : "\n  replay: " + replay)
                + (job.reproduce.isEmpty() ? std::string() : "\n  made again by: " + job.reproduce.toStdString())
                + (job.keepFolder.isEmpty() ? std::string() : "\n  kept in " + job.keepFolder.toStdString())));
    }

    // Starts the test binary again with the job; what it wrote, or nothing
    // when it did not end in time or wrote nothing.
    std::optional<QByteArray> runChild(const char* variable, const QByteArray& job)
    {
        const QString jobPath = QDir(m_work).filePath(QStringLiteral("job-%1").arg(++m_jobs));
        const QString resultPath = jobPath + QStringLiteral(".result");
        QFile::remove(resultPath);
        if (!writeFileAtomic(jobPath, job))
            return std::nullopt;
        QProcess process;
        process.setProgram(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
        process.setArguments({QStringLiteral("--gtest_filter=OrdinaryFiles/OrdinaryFilesPart.*WhatQtDraws*/0")});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QString::fromLatin1(kChildJob));
        env.remove(QString::fromLatin1(kPlainFirstJob));
        env.insert(QString::fromLatin1(variable), jobPath);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        bool ended = false;
        while (!ended && clock.elapsed() < s.childLimitMs) {
            ended = process.waitForFinished(200) || process.state() == QProcess::NotRunning;
            said += process.readAll();
        }
        if (!ended) {
            process.kill();
            process.waitForFinished(5000);
        }
        said += process.readAll();
        // What the comparison said, as if said here; the test framework's own lines left out.
        for (const QByteArray& l : said.split('\n'))
            if (l.startsWith("[corpus]"))
                std::printf("%s\n", l.constData());
        std::fflush(stdout);
        QFile::remove(jobPath);
        QByteArray result;
        const bool read = ended && readRegularFile(resultPath, 1024 * 1024 * 1024, result);
        QFile::remove(resultPath);
        if (!read)
            return std::nullopt;
        return result;
    }

    // The showing `index` of the job drawn the plain way, unchecked, in
    // a process of its own, after the showings before it, as the program's
    // renderings were drawn here.
    std::optional<Rendered> drawnPlainFirst(const FileJob& job, int index)
    {
        ++t.plainFirstProcesses;
        FileJob first = job;
        first.showings = job.showings.mid(0, index + 1);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << first;
        }
        const std::optional<QByteArray> result = runChild(kPlainFirstJob, bytes);
        if (!result)
            return std::nullopt;
        QList<Rendered> drawn;
        QDataStream in(*result);
        in >> drawn;
        if (in.status() != QDataStream::Ok || drawn.size() != first.showings.size())
            return std::nullopt;
        return drawn.last();
    }

    // How a text the editor wrote renders against what it is to send, on
    // each showing compared (`expected(sh, i, again)`: what it is to send
    // on showing i, drawn again now where `again`, as the written text was,
    // not its first drawing in the process; none where it cannot be made),
    // and where the editor asks and they all send the same, on the page
    // showing the whole text (i = -1), which a difference there counts as.
    struct WrittenAgainst {
        int same = 0, different = 0;
        std::vector<std::pair<int, std::string>> changes;
        int shown = 0; // showings compared
        QString refused; // why the checker refused the written text on a showing (it then sends nothing)
    };
    template <typename FreshOf, typename Expected, typename Describe>
    WrittenAgainst writtenAgainst(const FileJob& job, const QList<bool>& compared, FreshOf& freshOf,
                                  const QString& written, bool asks, int& zoneWidth, const Expected& expected,
                                  const Describe& describeBoth)
    {
        WrittenAgainst out;
        // Both drawn whole: which of two drawings meets the limit on the
        // drawing's time depends on how busy the machine is.
        const DrawingLimitOff unbounded;
        auto render = [&](const Showing& sh) {
            const auto doc = freshOf(written, kChecked);
            if (!doc->refusal().isEmpty())
                out.refused = doc->refusal();
            return renderAsTheProgram(*doc, *freshOf(written, kChecked), sh.how, sh.zone, sh.left, sh.format);
        };
        for (int i = 0; i < job.showings.size(); ++i) {
            if (!compared[i])
                continue;
            const Showing& sh = job.showings[i];
            zoneWidth = sh.zone.width();
            const std::optional<Rendered> want = expected(sh, i, false);
            if (!want)
                continue;
            const Rendered again = render(sh);
            ++out.shown;
            bool equal = again == *want;
            if (!equal) {
                const std::optional<Rendered> wantAgain = expected(sh, i, true);
                equal = wantAgain && again == *wantAgain;
            }
            if (equal) {
                ++out.same;
                continue;
            }
            ++out.different;
            out.changes.emplace_back(i, describeBoth(*want, again) + "; first different page "
                                            + std::to_string(firstDifferentPage(again, *want))
                                            + (again.first == want->first ? ", same preview" : ", other preview"));
        }
        if (asks && out.same > 0 && out.different == 0) {
            const std::optional<Rendered> want = expected(kWholeText, -1, false);
            if (want && !(render(kWholeText) == *want))
                ++out.different;
        }
        return out;
    }

    template <typename Fresh, typename FreshOf, typename Difference>
    void editorRoundTrip(const FileJob& job, const QList<Rendered>& sent, const QList<bool>& compared, Fresh& fresh,
                         FreshOf& freshOf, int& zoneWidth, Difference& difference, FileOutcome& outcome)
    {
        const QString& family = job.family;
        const EditorRoundTrip trip = TypeAndDeleteALetter(job.path, editorZone(job));
        if (!trip.read && !trip.refusal.isEmpty()) {
            // As the editor does: the checker refused the file for the
            // editor's zone, and it is not opened.
            ++t.editorRefused;
            t.editorRefusedByFamily[family]++;
            std::printf("[corpus] the editor does not open %s: %s\n", qPrintable(QFileInfo(job.path).fileName()),
                        qPrintable(trip.refusal));
            return;
        }
        if (!trip.read) {
            outcome.editorDiffers = true;
            difference(QStringLiteral("editor does not open it"), nullptr, "the editor does not open it");
            return;
        }
        ++t.editorRead;
        t.editorReadByFamily[family]++;
        if (!trip.unchanged) {
            outcome.editorDiffers = true;
            difference(QStringLiteral("editor takes the text for changed"), nullptr,
                       "a letter typed and deleted, the editor takes the text for changed");
        }
        if (!trip.undone)
            notUndone(QStringLiteral("a letter typed"), difference, outcome);
        const bool asks = trip.lost != 0;
        QString aspects;
        if (asks) {
            ++t.editorAsksFiles;
            t.editorAsksByFamily[family]++;
            aspects = countAspects(trip.lost, t.editorAsksByAspect);
        }
        // Written where the editor writes it, over the file: beside it, where
        // what it names is looked for. A file read where it is (a real
        // program's) is not touched: the text goes beside it under a name no
        // loader lists, and is removed after.
        const QDir folder = QFileInfo(job.path).dir();
        const QString written = job.reproduce.isEmpty()
                                    ? folder.filePath(QStringLiteral(".kestrova-edited-%1-%2.tmp")
                                                          .arg(QCoreApplication::applicationPid())
                                                          .arg(++m_jobs))
                                    : folder.filePath(QStringLiteral("edited-") + QFileInfo(job.path).fileName());
        if (!writeFileAtomic(written, trip.written)) {
            ADD_FAILURE() << "cannot write " << written.toStdString();
            return;
        }
        ++t.editorFiles;
        // What the file sent; drawn again now, as the written one was, where
        // they differ (not its first drawing in the process); and on the
        // page showing the whole text.
        const auto [same, different, changes, shown, refused] = writtenAgainst(
            job, compared, freshOf, written, asks, zoneWidth,
            [&](const Showing& sh, int i, bool again) -> std::optional<Rendered> {
                if (i >= 0 && !again)
                    return sent[i];
                return renderAsTheProgram(*fresh(kChecked), *fresh(kChecked), sh.how, sh.zone, sh.left,
                                          sh.format);
            },
            [&](const Rendered& expected, const Rendered& again) {
                return "as sent " + describe(expected) + ", written back by the editor " + describe(again);
            });
        t.editorRenderings += shown;
        if (job.reproduce.isEmpty())
            QFile::remove(written);
        if (asks) {
            if (same + different == 0) {
                ++t.editorAsksNotCompared;
            } else if (different == 0) {
                ++t.editorNeedless;
                t.editorNeedlessByFamily[family]++;
                outcome.editorDiffers = true;
                difference(QStringLiteral("needless question"), nullptr,
                           "the editor asks before saving (" + aspects.toStdString()
                               + ") though the written file sends the same in all " + std::to_string(same)
                               + " rendering(s) compared");
            } else {
                ++t.editorAsksChanged;
            }
        } else if (different > 0) {
            ++t.editorSilent;
            t.editorSilentByFamily[family]++;
            outcome.editorDiffers = true;
            for (const auto& [i, detail] : changes)
                difference(refused.isEmpty() ? QStringLiteral("change saved without a question")
                                             : QStringLiteral("what the editor wrote refused by the checker"),
                           &job.showings[i], detail + (refused.isEmpty() ? "" : "; " + refused.toStdString()));
        }
        const QList<EditRoundTrip> inCell = EditInsideACellWithABackground(job.path, editorZone(job));
        const QList<EditRoundTrip> pasted = PasteALineFromAnotherParagraph(job.path, editorZone(job));
        const QList<EditRoundTrip> joined = BackspaceAfterATable(job.path, editorZone(job));
        t.editorCellFiles += inCell.isEmpty() ? 0 : 1;
        t.editorPasteFiles += pasted.isEmpty() ? 0 : 1;
        edits(job, inCell + pasted + joined, compared, freshOf, zoneWidth, difference, outcome);
    }

    // An edit one Undo does not take back to the text read.
    template <typename Difference>
    void notUndone(const QString& name, Difference& difference, FileOutcome& outcome)
    {
        ++t.editorNotUndone;
        t.editorNotUndoneByKind[name]++;
        outcome.editorDiffers = true;
        difference(QStringLiteral("an edit one Undo does not take back"), nullptr,
                   name.toStdString() + ", one Undo leaves the text otherwise than it was read");
    }

    // Edits inside a cell with a background and a line pasted from another
    // paragraph, where the file has such places: each written back as the
    // editor writes it, against the file read as the conversion reads it
    // with the same edit made. Where the editor saves without a question it
    // must send the same; where it asks, something else. One Undo after
    // each takes the text back to what was read.
    template <typename FreshOf, typename Difference>
    void edits(const FileJob& job, const QList<EditRoundTrip>& trips, const QList<bool>& compared, FreshOf& freshOf,
               int& zoneWidth, Difference& difference, FileOutcome& outcome)
    {
        const QString& family = job.family;
        const QDir folder = QFileInfo(job.path).dir();
        for (const EditRoundTrip& trip : trips) {
            const QString name = trip.edit.name();
            ++t.editorEdits;
            t.editorEditsByFamily[family]++;
            t.editorEditsByKind[name]++;
            if (!trip.undone)
                notUndone(name, difference, outcome);
            const bool asks = trip.lost != 0;
            QString aspects;
            if (asks) {
                ++t.editorEditAsks;
                t.editorEditAsksByFamily[family]++;
                aspects = countAspects(trip.lost, t.editorEditAsksByAspect);
                std::printf("[corpus] the editor asks after %s in %s: %s\n", qPrintable(name),
                            qPrintable(QFileInfo(job.path).fileName()), qPrintable(aspects));
            }
            const QString written =
                job.reproduce.isEmpty()
                    ? folder.filePath(QStringLiteral(".kestrova-edited-%1-%2.tmp")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(++m_jobs))
                    : folder.filePath(QStringLiteral("edited-%1-").arg(int(trip.edit.kind)) + QFileInfo(job.path).fileName());
            if (!writeFileAtomic(written, trip.written)) {
                ADD_FAILURE() << "cannot write " << written.toStdString();
                return;
            }
            // The file as the conversion reads it, the same edit made.
            auto edited = [&] {
                std::unique_ptr<ZoneTextDocument> doc = freshOf(job.path, kChecked);
                return MakeEdit(*doc, trip.edit) ? std::move(doc) : nullptr;
            };
            // The edited text (drawn again in the same way where they differ),
            // on each showing and on the page showing the whole text.
            const auto [same, different, changes, shown, refused] = writtenAgainst(
                job, compared, freshOf, written, asks, zoneWidth,
                [&](const Showing& sh, int, bool) -> std::optional<Rendered> {
                    const std::unique_ptr<ZoneTextDocument> a = edited(), b = edited();
                    if (!a || !b)
                        return std::nullopt;
                    return renderAsTheProgram(*a, *b, sh.how, sh.zone, sh.left, sh.format);
                },
                [&](const Rendered& expected, const Rendered& again) {
                    return name.toStdString() + ": as the edited text sends " + describe(expected)
                           + ", written back by the editor " + describe(again);
                });
            if (job.reproduce.isEmpty())
                QFile::remove(written);
            if (same + different == 0) {
                ++t.editorEditNotCompared;
            } else if (asks && different == 0) {
                ++t.editorEditNeedless;
                t.editorEditNeedlessByFamily[family]++;
                outcome.editorDiffers = true;
                difference(QStringLiteral("needless question after an edit"), nullptr,
                           name.toStdString() + ": the editor asks before saving (" + aspects.toStdString()
                               + ") though the written file sends what the edited text sends in all "
                               + std::to_string(same) + " rendering(s) compared");
            } else if (asks) {
                ++t.editorEditAsksChanged;
            } else if (different > 0) {
                ++t.editorEditSilent;
                t.editorEditSilentByFamily[family]++;
                outcome.editorDiffers = true;
                for (const auto& [i, detail] : changes)
                    difference(refused.isEmpty()
                                   ? QStringLiteral("change saved without a question after an edit")
                                   : QStringLiteral("what the editor wrote after an edit refused by the checker"),
                               &job.showings[i], detail + (refused.isEmpty() ? "" : "; " + refused.toStdString()));
            }
        }
    }

    void slow(const std::string& line)
    {
        std::printf("[corpus] not ordinary, compared where sent: %s\n", line.c_str());
        t.slow.append(QString::fromStdString(line));
    }

    // The program's rendering differs from the plain way's, unchecked: which
    // of the two changed it, the drawing (quick against plain, checked and
    // unchecked) or the reading (checked against unchecked, either way drawn:
    // a file the checker passes must be read as Qt reads it).
    template <typename Fresh, typename Difference>
    void quickAndPlain(const Showing& sh, const Rendered& onQuick, const Rendered& offPlain, Fresh& fresh,
                       Difference& difference, const QString& keepFolder)
    {
        const Rendered onPlain =
            renderBy(*fresh(kChecked), sh.how, sh.zone, sh.left, sh.format, RenderWay::Plain, s.plainLimitMs);
        const Rendered offQuick =
            renderBy(*fresh(kUnchecked), sh.how, sh.zone, sh.left, sh.format, RenderWay::Quick, s.plainLimitMs);
        const bool drawing = !(offQuick == offPlain) || !(onQuick == onPlain);
        const bool reading = !(onPlain == offPlain) || !(onQuick == offQuick);
        const QString kind = drawing && reading ? QStringLiteral("drawing and reading checked")
                             : drawing          ? QStringLiteral("drawing")
                             : reading          ? QStringLiteral("reading checked")
                                                : QStringLiteral("not the same twice");
        const std::string detail = "as sent " + describe(onQuick) + ", drawn the plain way unchecked "
                                   + describe(offPlain) + "; first different page "
                                   + std::to_string(firstDifferentPage(onQuick, offPlain))
                                   + (onQuick.first == offPlain.first ? ", same preview" : ", other preview")
                                   + "; checked and drawn the plain way " + describe(onPlain)
                                   + (onPlain == offPlain ? " (as unchecked)" : "")
                                   + "; unchecked with shortcuts " + describe(offQuick)
                                   + (offQuick == offPlain ? " (as drawn the plain way)" : "");
        t.differentRenderings++;
        t.byRendering[QStringLiteral("different ") + QString::fromLatin1(renderingName(sh.how))]++;
        difference(kind, &sh, detail);
        if (keepFolder.isEmpty())
            return;
        // The first page that differs, as sent and as drawn the plain way unchecked.
        QDir().mkpath(keepFolder);
        const int page = std::max(1, firstDifferentPage(onQuick, offPlain));
        const QString stem = QDir(keepFolder).filePath(
            QStringLiteral("%1x%2-%3-page%4-")
                .arg(sh.zone.width())
                .arg(sh.zone.height())
                .arg(QString::fromLatin1(renderingName(sh.how)).replace(QLatin1Char(' '), QLatin1Char('-')))
                .arg(page));
        keptPage(*fresh(kChecked), sh, RenderWay::Quick, page).save(stem + QStringLiteral("sent.png"));
        keptPage(*fresh(kUnchecked), sh, RenderWay::Plain, page).save(stem + QStringLiteral("drawn-unchecked.png"));
        if (reading)
            keptPage(*fresh(kChecked), sh, RenderWay::Plain, page).save(stem + QStringLiteral("drawn-checked.png"));
    }

    // A running line's slices joined (drawn the plain way, unchecked: every
    // slice, dark ones too) light what the file drawn as one
    // wide page lights, from the same first column, where that reference is
    // exact (RunningLineReference.h).
    template <typename Difference>
    void againstWidePage(QTextDocument& doc, const Showing& sh, const LitShape& line, Difference& difference)
    {
        const WorkTimer timer;
        const WidePage ref = WidePageLit(doc, sh.zone.width(), sh.zone.height());
        t.slowestWideMs = std::max(t.slowestWideMs, timer.elapsed());
        ++t.wideLines;
        const QString kind = QStringLiteral("running line against one wide page");
        if (!ref.pixelsComparable()) {
            t.wideNotCompared[ref.pixelsNotComparable]++;
        } else {
            ++t.widePixels;
            if (line.litPixels != ref.lit.litPixels)
                difference(kind, &sh,
                           "the running line lights " + std::to_string(line.litPixels) + " pixels, the file drawn as one "
                               "wide page " + std::to_string(ref.lit.litPixels));
        }
        if (!ref.firstColumnComparable()) {
            t.wideFirstColumnNotCompared[ref.firstColumnNotComparable]++;
            return;
        }
        ++t.wideFirstColumn;
        if (line.firstLitColumn != ref.lit.firstLitColumn)
            difference(kind, &sh,
                       "the running line lights from column " + std::to_string(line.firstLitColumn)
                           + ", the file drawn as one wide page from column " + std::to_string(ref.lit.firstLitColumn));
    }

public:
    void runCorpus()
    {
        const CorpusOptions options{s.picturePixels};
        for (qint64 i = s.first; i < s.first + s.files; ++i) {
            const uint64_t index = uint64_t(i);
            const QString folder = QDir(m_work).filePath(QStringLiteral("f%1").arg(i));
            QDir().mkpath(folder);
            const OrdinaryZoneFile file = MakeOrdinaryZoneFile(s.seed, index, folder, options);
            if (!s.holding.isEmpty()
                && std::none_of(s.holding.cbegin(), s.holding.cend(),
                                [&](const QString& f) { return file.features.contains(f); })) {
                QDir(folder).removeRecursively();
                continue;
            }
            if (!WriteOrdinaryZoneFile(file, folder)) {
                ADD_FAILURE() << "cannot write " << folder.toStdString();
                return;
            }
            CorpusRandom r = CorpusRandom::ForFile(s.seed ^ 0x2F0Dull, index);
            FileJob job;
            job.path = QDir(folder).filePath(file.fileName);
            job.fileStyle = file.fileStyle;
            job.showStyle = file.showStyle;
            job.showings = pickShowings(r, file.showStyle);
            job.family = file.family;
            job.features = file.features;
            job.reproduce = QString::fromStdString(s.reproduce(index));
            job.keepFolder = s.failures.isEmpty()
                                 ? QString()
                                 : QDir(s.failures).filePath(QStringLiteral("seed%1-file%2").arg(s.seed).arg(i));
            const FileOutcome outcome = compareFile(job);
            const QString& kept = job.keepFolder;
            if (!kept.isEmpty() && outcome.differs) {
                // Made again where it stays, so that the paths it names are right there.
                QDir().mkpath(kept);
                const OrdinaryZoneFile again = MakeOrdinaryZoneFile(s.seed, index, kept, options);
                WriteOrdinaryZoneFile(again, kept);
                if (outcome.editorDiffers) {
                    // And what the editor writes of it, beside it.
                    const QString path = QDir(kept).filePath(again.fileName);
                    writeFileAtomic(QDir(kept).filePath(QStringLiteral("edited-") + again.fileName),
                                    TypeAndDeleteALetter(path, editorZone(job)).written);
                    for (const EditRoundTrip& trip : EditInsideACellWithABackground(path, editorZone(job))
                                                         + PasteALineFromAnotherParagraph(path, editorZone(job))
                                                         + BackspaceAfterATable(path, editorZone(job)))
                        writeFileAtomic(QDir(kept).filePath(QStringLiteral("edited-%1-").arg(int(trip.edit.kind))
                                                            + again.fileName),
                                        trip.written);
                }
                QString notes = QStringLiteral("made again by: %1\nshown on:\n").arg(job.reproduce);
                for (const Showing& sh : job.showings)
                    notes += QStringLiteral("  %1\n").arg(QString::fromStdString(sh.text()));
                notes += QStringLiteral("holds: %1\n").arg(file.features.join(QStringLiteral(", ")));
                QFile f(QDir(kept).filePath(QStringLiteral("case.txt")));
                if (f.open(QIODevice::WriteOnly))
                    f.write(notes.toUtf8());
            }
            QDir(folder).removeRecursively();
            progress(i - s.first + 1, s.files);
        }
    }

    // Files that real programs wrote, in a folder of one sub-folder a kind
    // (scripts/real-files.sh makes one): each file on its zones, named by its
    // kind; a kind whose name ends in "-line" is shown as running lines.
    void runRealFiles(const QString& folder)
    {
        const QStringList files = RealFiles(folder);
        if (files.isEmpty()) {
            ADD_FAILURE() << "no zone files in " << folder.toStdString();
            return;
        }
        const qint64 first = std::clamp<qint64>(s.first, 0, files.size());
        const qint64 last = std::min<qint64>(files.size(), first + (s.realCount > 0 ? s.realCount : files.size()));
        std::printf("[corpus] files that real programs wrote: %lld in %s, comparing %lld from %lld\n",
                    (long long)files.size(), qPrintable(folder), (long long)(last - first), (long long)first);
        for (qint64 i = first; i < last; ++i) {
            const QString relative = files[int(i)];
            FileJob job;
            job.path = QDir(folder).absoluteFilePath(relative);
            job.family = relative.section(QLatin1Char('/'), 0, 0);
            job.fileStyle = FileStyleOfName(job.path);
            job.showStyle = job.family.endsWith(QLatin1String("-line")) ? 1 : FileShowStyleOfName(job.path);
            // The zones of a file are always the same for its name.
            uint64_t hash = 1469598103934665603ull;
            for (const char c : relative.toUtf8())
                hash = (hash ^ uint8_t(c)) * 1099511628211ull;
            CorpusRandom r = CorpusRandom::ForFile(hash, 0);
            job.showings = pickShowings(r, job.showStyle);
            job.features = {QStringLiteral("kind ") + job.family};
            compareFile(job);
            progress(i - first + 1, last - first);
        }
    }

    // The zone files of a folder of real programs' files, relative to it, in
    // an order that mixes the kinds (so that a share of them holds some of
    // each), always the same for the same folder.
    static QStringList RealFiles(const QString& folder)
    {
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.txtf"), QStringLiteral("*.txts"), QStringLiteral("*.rtf"),
                                 QStringLiteral("*.txt")},
                        QDir::Files, QDirIterator::Subdirectories);
        const QDir root(folder);
        while (it.hasNext()) {
            const QString relative = root.relativeFilePath(it.next());
            // Kinds are folders; the corpus's own documents they were made of are not one.
            if (!relative.contains(QLatin1Char('/')) || relative.startsWith(QLatin1String("source/"))
                || QFileInfo(relative).fileName().startsWith(QLatin1Char('.')))
                continue;
            files.append(relative);
        }
        files.sort();
        CorpusRandom r(0x4EA1F11E5ull);
        for (int i = int(files.size()) - 1; i > 0; --i)
            files.swapItemsAt(i, r.below(i + 1));
        return files;
    }

    QList<Showing> pickShowings(CorpusRandom& r, int showStyle) const
    {
        QList<Showing> showings;
        for (int z = 0; z < s.zonesPerFile; ++z) {
            const QSize zone = PickCorpusZone(r);
            const PlaneFormat format = pickFormat(r);
            const int left = r.below(16);
            for (const TextRendering how : renderingsOf(showStyle))
                showings.append(Showing{zone, how, format, left});
        }
        return showings;
    }

    void progress(qint64 done, qint64 all)
    {
        if (done % 100 == 0) {
            std::printf("[corpus] %lld of %lld files\n", (long long)done, (long long)all);
            std::fflush(stdout);
        }
    }

    void printSummary(const char* title) const
    {
        auto counts = [](const QMap<QString, qint64>& m) {
            QString out;
            for (auto it = m.cbegin(); it != m.cend(); ++it)
                out += QStringLiteral("%1%2 %3").arg(out.isEmpty() ? QString() : QStringLiteral(", "), it.key()).arg(it.value());
            return out.isEmpty() ? QStringLiteral("none") : out;
        };
        auto share = [](qint64 part, qint64 whole) {
            return whole > 0 ? QStringLiteral("%1 %").arg(100.0 * double(part) / double(whole), 0, 'f', 1) : QStringLiteral("-");
        };
        if (!qEnvironmentVariableIsEmpty("KESTROVA_CORPUS_SUMMARY"))
            std::printf("[corpus] ==== %s: files %lld\n", title, (long long)t.files);
        else
            std::printf("[corpus] ==== %s: seed %llu, files %lld from %lld, %d zone(s) a file, pictures up to %lld pixels\n",
                        title, (unsigned long long)s.seed, (long long)t.files, (long long)s.first, s.zonesPerFile,
                        (long long)s.picturePixels);
        std::printf("[corpus] each file in a process of its own: %s (%lld process(es)); the plain way drawn first in a "
                    "process of its own: %lld time(s); processes that ended without a result: %lld\n",
                    t.freshProcesses > 0 ? "yes" : "no, the program's renderings drawn first", (long long)t.freshProcesses,
                    (long long)t.plainFirstProcesses, (long long)t.processFailures);
        std::printf("[corpus] renderings compared, as sent against the plain way unchecked (and their previews): %lld (%s); "
                    "refused as more than one transfer carries: %lld\n",
                    (long long)t.renderings, qPrintable(counts(t.byRendering)), (long long)t.beyondTransfer);
        std::printf("[corpus] renderings compared by kind: %s\n", qPrintable(counts(t.renderingsByFamily)));
        std::printf("[corpus] running lines against one wide page: %lld; lit pixels compared %lld (%s), first lit column "
                    "compared %lld (%s); pixels not compared: %s; first column not compared: %s; slowest reference %lld ms\n",
                    (long long)t.wideLines, (long long)t.widePixels, qPrintable(share(t.widePixels, t.wideLines)),
                    (long long)t.wideFirstColumn, qPrintable(share(t.wideFirstColumn, t.wideLines)),
                    qPrintable(counts(t.wideNotCompared)), qPrintable(counts(t.wideFirstColumnNotCompared)),
                    (long long)t.slowestWideMs);
        std::printf("[corpus] editor: %lld file(s) read, %lld written back, %lld rendering(s) of them compared; %lld not "
                    "opened, refused by the checker; the editor asks before saving %lld file(s) (%s): %lld where "
                    "the written file sends otherwise, %lld needless (it sends the same in every rendering compared), "
                    "%lld with no rendering compared; changes saved without a question in %lld file(s)\n",
                    (long long)t.editorRead, (long long)t.editorFiles, (long long)t.editorRenderings,
                    (long long)t.editorRefused, (long long)t.editorAsksFiles, qPrintable(share(t.editorAsksFiles, t.editorRead)),
                    (long long)t.editorAsksChanged, (long long)t.editorNeedless, (long long)t.editorAsksNotCompared,
                    (long long)t.editorSilent);
        std::printf("[corpus]   what it asks about: %s\n", qPrintable(counts(t.editorAsksByAspect)));
        std::printf("[corpus] editor, edits inside a cell with a background, lines pasted from another paragraph and "
                    "Backspace after a table: "
                    "%lld file(s) with such a cell, %lld with two paragraphs of letters, %lld edit(s) (%s) written "
                    "back; the editor asks before saving %lld: %lld where the written file sends otherwise than the "
                    "edited text, %lld needless; %lld with no rendering compared; changes saved without a question: "
                    "%lld\n",
                    (long long)t.editorCellFiles, (long long)t.editorPasteFiles, (long long)t.editorEdits,
                    qPrintable(counts(t.editorEditsByKind)), (long long)t.editorEditAsks,
                    (long long)t.editorEditAsksChanged, (long long)t.editorEditNeedless,
                    (long long)t.editorEditNotCompared, (long long)t.editorEditSilent);
        std::printf("[corpus]   what it asks about after them: %s\n", qPrintable(counts(t.editorEditAsksByAspect)));
        std::printf("[corpus] editor, edits one Undo does not take back to the text read: %lld (%s)\n",
                    (long long)t.editorNotUndone, qPrintable(counts(t.editorNotUndoneByKind)));
        for (auto it = t.editorReadByFamily.cbegin(); it != t.editorReadByFamily.cend(); ++it)
            std::printf("[corpus]   editor on %s: %lld read, asks %lld (%s), needless %lld, changed without a question "
                        "%lld, not opened (refused) %lld\n",
                        qPrintable(it.key()), (long long)it.value(), (long long)t.editorAsksByFamily.value(it.key()),
                        qPrintable(share(t.editorAsksByFamily.value(it.key()), it.value())),
                        (long long)t.editorNeedlessByFamily.value(it.key()),
                        (long long)t.editorSilentByFamily.value(it.key()), (long long)t.editorRefusedByFamily.value(it.key()));
        for (auto it = t.editorEditsByFamily.cbegin(); it != t.editorEditsByFamily.cend(); ++it)
            std::printf("[corpus]   editor's edits on %s: %lld edit(s), asks %lld, needless %lld, changed without "
                        "a question %lld\n",
                        qPrintable(it.key()), (long long)it.value(),
                        (long long)t.editorEditAsksByFamily.value(it.key()),
                        (long long)t.editorEditNeedlessByFamily.value(it.key()),
                        (long long)t.editorEditSilentByFamily.value(it.key()));
        std::printf("[corpus] not ordinary, compared where the program sends them (over %lld ms of work to load "
                    "unchecked and draw the plain way): %lld file(s) to load, %lld rendering(s), %lld file(s) to "
                    "draw (by kind: %s); stopped at the limit on drawing and compared drawn again with the limit "
                    "off: %lld; not compared, the plain way over %lld ms: %lld\n",
                    (long long)s.slowMs, (long long)t.slowLoadFiles, (long long)t.slowRenderings,
                    (long long)t.slowFiles.size(), qPrintable(counts(t.slowByFamily)), (long long)t.drawingStopped,
                    (long long)s.plainLimitMs, (long long)t.plainTooSlow);
        for (const QString& line : t.slow)
            std::printf("[corpus]   not ordinary: %s\n", qPrintable(line));
        std::printf("[corpus] slowest ordinary rendering, loaded unchecked and drawn the plain way: %lld ms (%s)\n",
                    (long long)t.slowestOffMs, qPrintable(t.slowestOff));
        std::printf("[corpus] drawn otherwise by Qt the first time in a process, the program's first drawing as Qt's own "
                    "first: %lld rendering(s)\n",
                    (long long)t.drawnOtherwiseFirst.size());
        for (const QString& line : t.drawnOtherwiseFirst)
            std::printf("[corpus]   drawn otherwise first: %s\n", qPrintable(line));
        printRefusals();
        qint64 all = 0;
        for (const qint64 n : t.byKind)
            all += n;
        std::printf("[corpus] differences: %lld in %lld file(s) (%lld rendering(s) as sent against the plain way)\n",
                    (long long)all, (long long)t.differentFiles.size(), (long long)t.differentRenderings);
        for (auto it = t.byKind.cbegin(); it != t.byKind.cend(); ++it)
            std::printf("[corpus]   kind %s: %lld\n", qPrintable(it.key()), (long long)it.value());
        for (auto it = t.byFamilyAndKind.cbegin(); it != t.byFamilyAndKind.cend(); ++it)
            std::printf("[corpus]   in %s: %lld\n", qPrintable(it.key()), (long long)it.value());
        for (auto it = t.filesByFamily.cbegin(); it != t.filesByFamily.cend(); ++it)
            std::printf("[corpus]   family %s: %lld of %lld file(s) differ\n", qPrintable(it.key()),
                        (long long)t.differentByFamily.value(it.key()), (long long)it.value());
        for (auto it = t.filesByFeature.cbegin(); it != t.filesByFeature.cend(); ++it)
            std::printf("[corpus]   holding %s: %lld of %lld file(s) differ\n", qPrintable(it.key()),
                        (long long)t.differentByFeature.value(it.key()), (long long)it.value());
        std::fflush(stdout);
    }

    // The checker's refusals by kind of file, each with Qt's own times, and
    // its margin: the most CPU a file it passed took, against its limit.
    void printRefusals() const
    {
        const TextCheckLimits limits = TextChecker::shared().limits();
        std::printf("[corpus] the text checker: %lld file(s) asked, %.1f s of its CPU, %lld checker(s) started; %lld "
                    "rendering(s) of files it passed; the most CPU a file it passed took: %lld ms of the %d ms limit "
                    "(%s)\n",
                    (long long)t.checkerAsked, double(t.checkerNs) / 1e9, (long long)t.checkersStarted,
                    (long long)t.passedChecks, (long long)t.slowestPassMs, limits.cpuMs, qPrintable(t.slowestPass));
        QMap<QString, qint64> renderingsRefused;
        for (const Refusal& r : t.refusals)
            renderingsRefused[r.family]++;
        QString byVerdict;
        for (auto it = t.refusedByVerdict.cbegin(); it != t.refusedByVerdict.cend(); ++it)
            byVerdict += QStringLiteral("\n[corpus]   %1 rendering(s): %2").arg(it.value()).arg(it.key());
        std::printf("[corpus] refused by the checker: %lld rendering(s) of %lld file(s), of them %lld file(s) that "
                    "load unchecked and draw the plain way in under half the limit (each a difference)%s\n",
                    (long long)t.refusedRenderings, (long long)t.refusedFiles, (long long)t.refusedOrdinaryFiles,
                    qPrintable(byVerdict));
        for (auto it = renderingsRefused.cbegin(); it != renderingsRefused.cend(); ++it) {
            qint64 checkerMin = -1, checkerMax = 0, qtMin = -1, qtMax = 0;
            bool qtOver = false;
            for (const Refusal& r : t.refusals) {
                if (r.family != it.key())
                    continue;
                checkerMin = checkerMin < 0 ? r.checkerMs : std::min(checkerMin, r.checkerMs);
                checkerMax = std::max(checkerMax, r.checkerMs);
                qtMin = qtMin < 0 ? r.qtMs : std::min(qtMin, r.qtMs);
                if (r.qtMs >= qtMax) {
                    qtOver = r.qtOver || (r.qtMs == qtMax && qtOver);
                    qtMax = r.qtMs;
                }
            }
            std::printf("[corpus]   refused in %s: %lld rendering(s) of %lld file(s); the checker %lld to %lld ms; "
                        "loaded unchecked and drawn the plain way %lld to %s%lld ms\n",
                        qPrintable(it.key()), (long long)it.value(), (long long)t.refusedFilesByFamily.value(it.key()),
                        (long long)checkerMin, (long long)checkerMax, (long long)qtMin, qtOver ? "over " : "",
                        (long long)qtMax);
            for (const Refusal& r : t.refusals)
                if (r.family == it.key())
                    std::printf("[corpus]     %s: the checker %lld ms, unchecked %s%lld ms\n", qPrintable(r.where),
                                (long long)r.checkerMs, r.qtOver ? "over " : "", (long long)r.qtMs);
        }
    }

    const Tally& tally() const { return t; }
    // What a run found, for a summary of several runs (KESTROVA_CORPUS_TALLY, KESTROVA_CORPUS_SUMMARY).
    bool saveTally(const QString& path) const
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << t;
        }
        return writeFileAtomic(path, bytes);
    }
    bool addTally(const QString& path)
    {
        QByteArray bytes;
        if (!readRegularFile(path, 1024 * 1024 * 1024, bytes))
            return false;
        Tally other;
        QDataStream in(bytes);
        in >> other;
        if (in.status() != QDataStream::Ok)
            return false;
        t.add(other, s.reported);
        return true;
    }

private:
    Settings s;
    QString m_work;
    Tally t;
    int m_jobs = 0;
};

// Files given by hand, on the showings the environment names (or a set of its own).
QList<Showing> replayShowings(int showStyle)
{
    QList<QSize> zones;
    const QByteArray zone = qgetenv("KESTROVA_CORPUS_ZONE");
    if (!zone.isEmpty()) {
        const QList<QByteArray> wh = zone.toLower().split('x');
        if (wh.size() == 2)
            zones.append(QSize(wh[0].toInt(), wh[1].toInt()));
    }
    if (zones.isEmpty())
        zones = {{1, 1}, {7, 5}, {64, 16}, {128, 32}, {192, 64}, {4096, 16}};
    QList<TextRendering> hows = renderingsOf(showStyle);
    const QByteArray rendering = qgetenv("KESTROVA_CORPUS_RENDERING");
    if (rendering == "pages")
        hows = {TextRendering::Paged};
    else if (rendering == "scroll")
        hows = {TextRendering::Scrolling};
    else if (rendering == "line")
        hows = {TextRendering::SingleLine}; // loaded as a running line's file (showStyle 1)
    const int planes = int(envNumber("KESTROVA_CORPUS_PLANES").value_or(3));
    const int order = int(envNumber("KESTROVA_CORPUS_ORDER").value_or(1));
    const int left = int(envNumber("KESTROVA_CORPUS_LEFT").value_or(0));
    QList<Showing> out;
    for (const QSize z : zones)
        for (const TextRendering how : hows)
            out.append(Showing{z, how, PlaneFormat{planes, order, 8, 0}, left});
    return out;
}

// Writes the corpus's files, each with what it names beside it in a folder
// of its own (folder/corpus-SEED-N/), for other programs to read and export.
// The files name their pictures from KESTROVA_CORPUS_WRITE_AS (the folder
// they will be read from, when they are written elsewhere first) or from
// the folder itself.
void writeCorpus(const Settings& s, const QString& folder)
{
    const QString root = QFileInfo(folder).absoluteFilePath();
    const QString as = qEnvironmentVariableIsEmpty("KESTROVA_CORPUS_WRITE_AS")
                           ? root
                           : QFileInfo(QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_WRITE_AS"))).absoluteFilePath();
    const CorpusOptions options{s.picturePixels};
    QByteArray index;
    for (qint64 i = s.first; i < s.first + s.files; ++i) {
        const QString name = QStringLiteral("corpus-%1-%2").arg(s.seed).arg(i);
        const OrdinaryZoneFile file = MakeOrdinaryZoneFile(s.seed, uint64_t(i), QDir(as).filePath(name), options);
        const QString there = QDir(root).filePath(name);
        ASSERT_TRUE(QDir().mkpath(there) && WriteOrdinaryZoneFile(file, there)) << "cannot write " << there.toStdString();
        index += (name + QLatin1Char('/') + file.fileName + QLatin1Char('\t') + file.family + QLatin1Char('\t')
                  + QString::number(file.showStyle) + QLatin1Char('\t') + file.features.join(QLatin1Char(','))
                  + QLatin1Char('\n'))
                     .toUtf8();
    }
    ASSERT_TRUE(writeFileAtomic(QDir(root).filePath(QStringLiteral("index.tsv")), index));
    std::printf("[corpus] wrote %lld file(s) of seed %llu to %s\n", (long long)s.files, (unsigned long long)s.seed,
                qPrintable(root));
}

} // namespace


// The suite's corpus runs in parts, each a test of its own, so that each
// ends well within the time ctest gives a test, however busy the machine (a
// part of 20 files takes some 30 s on a quiet machine, four times as long
// beside twice as many busy loops as cores); a corpus the environment names
// runs whole in part 0.
constexpr int kSuiteParts = 8;
class OrdinaryFilesPart : public ::testing::TestWithParam<int> {};

// The corpus: every file, on its zones, in every rendering, as the program
// sends it (checked, every shortcut taken) and as Qt draws it (unchecked,
// every part drawn).
TEST_P(OrdinaryFilesPart, TheProgramSendsWhatQtDrawsOfEveryFileTheCheckerPasses)
{
    Settings settings = Settings::fromEnvironment();
    bool named = false;
    for (const char* name : {"KESTROVA_CORPUS_SEED", "KESTROVA_CORPUS_FILES", "KESTROVA_CORPUS_FIRST",
                             "KESTROVA_CORPUS_REPLAY", "KESTROVA_CORPUS_REAL", "KESTROVA_CORPUS_WRITE",
                             "KESTROVA_CORPUS_SUMMARY", kChildJob, kPlainFirstJob})
        named = named || !qgetenv(name).isEmpty();
    if (named && GetParam() != 0)
        GTEST_SKIP() << "the corpus the environment names runs whole in part 0";
    // Started again by a run for one file, in a process of its own.
    if (const QString job = QString::fromLocal8Bit(qgetenv(kChildJob)); !job.isEmpty()) {
        Corpus::runChildJob(settings, job);
        return;
    }
    if (const QString job = QString::fromLocal8Bit(qgetenv(kPlainFirstJob)); !job.isEmpty()) {
        Corpus::runPlainFirstJob(settings, job);
        return;
    }
    const QString write = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_WRITE"));
    if (!write.isEmpty()) {
        writeCorpus(settings, write);
        return;
    }
    const qint64 allFiles = settings.files;
    if (!named) {
        settings.first += settings.files * GetParam() / kSuiteParts;
        settings.files = settings.files * (GetParam() + 1) / kSuiteParts - settings.files * GetParam() / kSuiteParts;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Corpus corpus(settings, dir.path());
    auto reportFailures = [&] {
        const Tally& t = corpus.tally();
        if (const QString tally = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_TALLY")); !tally.isEmpty()) {
            EXPECT_TRUE(corpus.saveTally(tally)) << "cannot write " << tally.toStdString();
        }
        for (const QString& failure : t.failures)
            ADD_FAILURE() << failure.toStdString()
                          << (settings.failures.isEmpty() ? "\n  (KESTROVA_CORPUS_FAILURES=folder keeps the files)" : "");
        if (t.reported > t.failures.size())
            ADD_FAILURE() << t.reported - t.failures.size() << " more difference(s), listed above with [corpus]";
    };

    // The summary of several runs, from what each wrote.
    if (const QString tallies = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_SUMMARY")); !tallies.isEmpty()) {
        for (const QString& path : tallies.split(QLatin1Char(':'), Qt::SkipEmptyParts))
            EXPECT_TRUE(corpus.addTally(path)) << "cannot read " << path.toStdString();
        corpus.printSummary("runs together");
        return;
    }

    const QString replay = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_REPLAY"));
    if (!replay.isEmpty()) {
        for (const QString& path : replay.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            FileJob job;
            job.path = QFileInfo(path).absoluteFilePath();
            job.fileStyle = FileStyleOfName(job.path);
            job.showStyle = qgetenv("KESTROVA_CORPUS_RENDERING") == "line" ? 1 : FileShowStyleOfName(job.path);
            job.showings = replayShowings(job.showStyle);
            job.family = QStringLiteral("given");
            job.keepFolder = settings.failures.isEmpty() ? QString()
                                                         : QDir(settings.failures).filePath(QFileInfo(path).fileName());
            corpus.compareFile(job);
        }
        corpus.printSummary("given files");
        reportFailures();
        return;
    }

    if (!settings.real.isEmpty()) {
        corpus.runRealFiles(settings.real);
        corpus.printSummary("files real programs wrote");
        reportFailures();
        EXPECT_GT(corpus.tally().renderings, 0);
        EXPECT_EQ(corpus.tally().refusedOrdinaryFiles, 0) << "ordinary files refused by the checker";
        return;
    }

    corpus.runCorpus();
    corpus.printSummary("ordinary zone files");
    reportFailures();
    const Tally& t = corpus.tally();
    // The run compared what it was to compare: almost every file is ordinary
    // (a run of one shape may hold no running line drawn as one wide page,
    // nor a file the editor reads).
    EXPECT_GT(t.renderings, 0);
    if (settings.holding.isEmpty()) {
        EXPECT_GT(t.widePixels, 0);
        EXPECT_GT(t.editorRenderings, 0);
    }
    if (!named) {
        // Every edit of the round trip was made through the editor (each
        // part of the suite holds files for each).
        for (const EditorEdit::Kind kind : {EditorEdit::Enter, EditorEdit::EnterAtStart, EditorEdit::Delete,
                                            EditorEdit::Bold, EditorEdit::PasteLine, EditorEdit::BackspaceAfterTable}) {
            EditorEdit edit;
            edit.kind = kind;
            EXPECT_GT(t.editorEditsByKind.value(edit.name()), 0) << "no edit made: " << edit.name().toStdString();
        }
    }
    EXPECT_EQ(t.refusedOrdinaryFiles, 0) << "ordinary files refused by the checker";
    // (A part may hold what the whole corpus may: the slow files of a busy machine gather in some.)
    EXPECT_LE(t.slowLoadFiles + qint64(t.slowFiles.size()), std::max<qint64>(2, allFiles / 20))
        << "too many files too slow to load unchecked and draw the plain way: the generator makes files that are not ordinary, or the "
           "machine is very busy";
}

INSTANTIATE_TEST_SUITE_P(OrdinaryFiles, OrdinaryFilesPart, ::testing::Range(0, kSuiteParts));

// The corpus is the same for a seed, whatever else is generated, and holds
// every kind of file the loaders read.
TEST(OrdinaryFiles, TheCorpusIsTheSameForASeedAndHoldsEveryKindOfFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const OrdinaryZoneFile a = MakeOrdinaryZoneFile(kSuiteSeed, 17, folder);
    MakeOrdinaryZoneFile(kSuiteSeed, 3, folder);
    const OrdinaryZoneFile b = MakeOrdinaryZoneFile(kSuiteSeed, 17, folder);
    EXPECT_EQ(a.bytes, b.bytes);
    EXPECT_EQ(a.sideFiles.size(), b.sideFiles.size());
    EXPECT_NE(MakeOrdinaryZoneFile(kSuiteSeed + 1, 17, folder).bytes, a.bytes);

    QMap<QString, int> families, features;
    QSet<int> styles;
    for (int i = 0; i < kSuiteFiles; ++i) {
        const OrdinaryZoneFile f = MakeOrdinaryZoneFile(kSuiteSeed, uint64_t(i), folder);
        families[f.family]++;
        for (const QString& x : f.features)
            features[x]++;
        styles.insert(f.fileStyle);
        EXPECT_FALSE(f.bytes.isEmpty()) << f.fileName.toStdString();
        // Running lines, ".rtf" and ".txt" ones too, are shown as running lines.
        if (f.family.endsWith(QLatin1String("running line"))) {
            EXPECT_EQ(f.showStyle, 1) << f.fileName.toStdString();
        }
    }
    EXPECT_EQ(styles, (QSet<int>{FileStyleTxtf, FileStyleTxts, FileStyleTxt, FileStyleRtf}));
    for (const char* family : {"editor", "web page", "style sheet", "sheet in divs", "price list", "nested divs",
                               "letter colours", "pictures", "rtf", "txt", "pasted page", "exported page",
                               "editor running line", "web running line", "rtf running line", "txt running line",
                               "dark over lit", "dark over lit running line", "number board",
                               "number board running line", "nested layout tables", "converter's table"})
        EXPECT_GT(families.value(QString::fromLatin1(family)), 0) << family;
    for (const char* feature :
         {"margins", "indents", "line height %", "line height px", "letter spacing", "word spacing", "alignment",
          "justify", "right to left", "tabs", "word colours", "letter colours", "large sizes", "small sizes",
          "missing face", "vertical placement", "complex scripts", "CJK", "marks", "emoji", "tables", "nesting",
          "style sheet", "pictures", "pictures as data", "JPEG", "PNG", "colour runs", "encoding UTF-16 LE",
          "encoding UTF-16 BE", "encoding GBK", "long runs without blanks",
          // what pasted and exported pages hold
          "stray tags", "unclosed cells", "font and center nests", "negative values", "widths over 100 %",
          "sizes under 1 pt", "bidi controls", "cell widths", "preformatted", "links",
          "sizes in px under a root in pt",
          // what documentation pages and pages copied without their pictures hold
          "ids before links", "right-to-left tables with rules or headings first in cells", "background pictures",
          "missing background pictures",
          // running lines
          "pictures in running lines", "lists in running lines", "indents in running lines",
          "running lines over 16 KB", "tall cells",
          // black and dark over lit colour
          "black over lit", "dark over lit", "black highlights over lit backgrounds",
          "black letters over lit backgrounds", "black pictures over lit backgrounds", "partly black pictures",
          "black borders over lit backgrounds", "lit paragraph backgrounds", "lit cell backgrounds",
          "lit table backgrounds", "lit frame backgrounds", "lit page backgrounds", "dark over lit in running lines",
          // number boards and layout tables
          "number board", "number boards in running lines", "number boards of many paragraphs", "bold numbers",
          "numbers in colours of their own", "nested layout tables", "layout tables nested 6 deep or more",
          "cells between rows"})
        EXPECT_GT(features.value(QString::fromLatin1(feature)), 0) << feature;
}

// What the corpus counts of the checker's refusals: a file refused sends
// nothing and is counted by its kind with Qt's own time for it; refused
// though Qt reads and draws it in under half the checker's limit, it is a
// difference; the editor does not open it.
TEST(OrdinaryFiles, ARefusalIsCountedWithQtsTimeAndARefusedOrdinaryFileIsADifference)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A checker that refuses every file, ending as one out of memory does.
    const QString refusing = dir.filePath(QStringLiteral("refusing.sh"));
    ASSERT_TRUE(writeFileAtomic(refusing, "#!/bin/sh\nprintf '\\001\\000\\000\\000Y' >&3\nhead -c 8 <&3 >/dev/null\nexit 86\n"));
    ASSERT_TRUE(QFile::setPermissions(refusing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString board = dir.filePath(QStringLiteral("board.txtf"));
    const QString sheet = dir.filePath(QStringLiteral("sheet.txtf"));
    ASSERT_TRUE(writeFileAtomic(board, "<html><body><p>Departures <b>08:50</b> Berlin</p></body></html>"));
    ASSERT_TRUE(writeFileAtomic(sheet, StallingSheetPage()));

    struct Case {
        const char* what;
        QString path;
        bool refusingChecker;
        bool ordinary; // Qt reads and draws it in under half the limit
    };
    const Case cases[] = {
        {"an ordinary file refused", board, true, true},
        {"a file over the limit of Qt's work refused", sheet, false, false},
    };
    TextChecker& checker = TextChecker::shared();
    const QString program = checker.program();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checker.stop();
        checker.forgetAnswers();
        if (c.refusingChecker)
            checker.setProgram(refusing);
        FileJob job;
        job.path = c.path;
        job.fileStyle = FileStyleTxtf;
        job.family = QStringLiteral("board");
        job.showings = {Showing{QSize(64, 16), TextRendering::Paged, PlaneFormat{3, 1, 8, 0}, 0},
                        Showing{QSize(64, 16), TextRendering::Scrolling, PlaneFormat{3, 1, 8, 0}, 0}};
        Settings settings;
        Corpus corpus(settings, dir.path());
        const FileOutcome outcome = corpus.compareHere(job);
        checker.stop();
        checker.forgetAnswers();
        checker.setProgram(program);

        const Tally& t = corpus.tally();
        EXPECT_EQ(t.renderings, 0) << "a refused file is not compared";
        EXPECT_EQ(t.refusedRenderings, 2);
        EXPECT_EQ(t.refusedFiles, 1);
        EXPECT_EQ(t.refusedFilesByFamily.value(QStringLiteral("board")), 1);
        ASSERT_EQ(t.refusals.size(), 2);
        for (const Refusal& r : t.refusals) {
            EXPECT_EQ(r.family, QStringLiteral("board"));
            EXPECT_FALSE(r.verdict.isEmpty());
            EXPECT_EQ(!r.qtOver && r.qtMs < checker.limits().cpuMs / 2, c.ordinary) << r.qtMs << " ms";
        }
        EXPECT_EQ(t.refusedOrdinaryFiles, c.ordinary ? 1 : 0);
        EXPECT_EQ(t.byKind.value(QStringLiteral("refused an ordinary file")), c.ordinary ? 2 : 0);
        EXPECT_EQ(outcome.differs, c.ordinary);
        EXPECT_EQ(t.byKind.value(QStringLiteral("refused, yet sent")), 0);
        // The editor does not open it (a file too slow to load unchecked is
        // not taken to the editor at all).
        EXPECT_EQ(t.editorRead, 0);
        EXPECT_EQ(t.editorRefused, c.ordinary ? 1 : 0);
    }
}

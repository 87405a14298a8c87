// Speed-ups and bounds never change what an ordinary zone file sends. A
// seeded random corpus of ordinary files (tests/support/OrdinaryZoneFiles.h)
// is rendered on zones from 1x1 to 4096x16 in every way a zone shows text
// (pages, a continuous scroll, a running line, and the preview, which is the
// first page kept) twice: as the program renders it, with the bounds on and
// every shortcut taken, and with the bounds off and every part drawn by the
// layout's own drawing. Page counts, page bytes and first pages must be the
// same, and the bounds must report nothing cut for a file that loads and
// renders in time without them (drawn the plain way; a file that does not
// is skipped as not ordinary, and named). Besides:
// - a running line's slices joined light as many pixels as the file drawn
//   as one wide page (its pages on the zone, each drawn whole by Qt), and
//   from the same first column, where that is exact
//   (tests/support/RunningLineReference.h);
// - a ".txtf" or ".txts" the rich-text editor opens, a letter typed and
//   deleted, and saves sends what the file sent (tests/support/EditorRoundTrip.h).
//
// Environment (all optional; the suite runs a fixed seed):
//   KESTROVA_CORPUS_SEED=n            another corpus
//   KESTROVA_CORPUS_FILES=n           how many files
//   KESTROVA_CORPUS_FIRST=n           the number of the first file (to split a run among processes)
//   KESTROVA_CORPUS_ZONES=n           zones each file is shown on (the suite 2, a long run 3)
//   KESTROVA_CORPUS_PICTURE_PIXELS=n  the largest picture made (long runs: 12000000)
//   KESTROVA_CORPUS_SLOW_MS=n         a file that takes longer without the bounds, drawn the plain way, is not
//                                     ordinary: skipped
//   KESTROVA_CORPUS_FAILURES=folder   where the files of the differences found are written
//   KESTROVA_CORPUS_REPLAY=file[:file...]   compares these files instead of the corpus, on
//   KESTROVA_CORPUS_ZONE=WxH, KESTROVA_CORPUS_PLANES=1..3, KESTROVA_CORPUS_LEFT=X and
//   KESTROVA_CORPUS_RENDERING=pages|scroll|line (each optional) -- for reducing a case by hand
#include "convert/AreaPreview.h"
#include "convert/BitPlanes.h"
#include "convert/TextRender.h"
#include "convert/TransferLimit.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"
#include "model/ZoneFiles.h"

#include "support/ConvertFixtures.h"
#include "support/EditorRoundTrip.h"
#include "support/OrdinaryZoneFiles.h"
#include "support/RunningLineReference.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new GuiAppEnvironment("test_ordinary_files", /*deleteAtEnd=*/true));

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
        return s;
    }
    // What makes file `index` again.
    std::string reproduce(uint64_t index) const
    {
        return "KESTROVA_CORPUS_SEED=" + std::to_string(seed) + " KESTROVA_CORPUS_FIRST=" + std::to_string(index)
               + " KESTROVA_CORPUS_FILES=1 KESTROVA_CORPUS_ZONES=" + std::to_string(zonesPerFile)
               + " KESTROVA_CORPUS_PICTURE_PIXELS=" + std::to_string(picturePixels)
               + " tests/convert_test_ordinary_files --gtest_filter='*ShortcutsAndBounds*'";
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
// first page kept (black when none is). Stops once `limitMs` have passed.
struct Rendered {
    QByteArray records;
    int pageCount = 0;
    QImage first;
    bool late = false;
    bool beyondLimit = false; // more than one transfer carries: the conversion keeps none
    qint64 ms = 0;

    bool operator==(const Rendered& o) const
    {
        return pageCount == o.pageCount && records == o.records && first == o.first;
    }
};

Rendered renderBy(QTextDocument& doc, TextRendering how, QSize zone, int left, const PlaneFormat& format,
                  RenderWay way, qint64 limitMs, RunningLineLitCounter* light = nullptr)
{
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
    out.first = FirstTextPage(previewDoc, how, zone.width(), zone.height(), format);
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

// Page `page` (from 1) of those a rendering keeps; a null image when it keeps fewer.
QImage keptPage(QTextDocument& doc, const Showing& sh, RenderWay way, int page)
{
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

// What the runs count.
struct Tally {
    qint64 files = 0;
    qint64 renderings = 0;
    qint64 slowLoadFiles = 0;       // loading without the bounds took too long: not ordinary
    qint64 slowRenderings = 0;      // the plain way without the bounds took too long: not ordinary
    QSet<qint64> slowFiles;
    QStringList skipped;            // each skipped load or rendering: file, zone, rendering, time
    qint64 quickTooSlow = 0;        // the quick way took longer than the plain way's limit
    qint64 beyondTransfer = 0;      // renderings refused as more than one transfer carries
    QStringList drawnOtherwiseFirst; // renderings Qt drew otherwise without bounds the first time: file, zone
    qint64 differentRenderings = 0;
    QSet<QString> differentFiles;
    QMap<QString, qint64> byKind;            // renderings
    QMap<QString, qint64> filesByFamily, differentByFamily;
    QMap<QString, qint64> filesByFeature, differentByFeature;
    QMap<QString, qint64> byRendering;
    // Running lines held against the file drawn as one wide page.
    qint64 wideLines = 0, widePixels = 0, wideFirstColumn = 0;
    QMap<QString, qint64> wideNotCompared, wideFirstColumnNotCompared;
    qint64 slowestWideMs = 0;
    // The rich-text editor's round trip.
    qint64 editorFiles = 0, editorRenderings = 0, editorCutFiles = 0, editorAsksFiles = 0;
    QMap<QString, qint64> editorAsksByAspect;
    // Files whose bounds told a cut: those that lay out in time without the
    // bounds (each is a difference) and those that do not.
    qint64 cutInTime = 0, cutSlow = 0;
    qint64 reported = 0;
    qint64 slowestOffMs = 0;
    QString slowestOff;
};

// What a file's comparison found.
struct FileOutcome {
    bool differs = false;
    bool editorDiffers = false;
};

class Corpus {
public:
    Corpus(const Settings& settings, const QString& workFolder) : s(settings), m_work(workFolder) {}

    // Compares one file on the showings given.
    FileOutcome compareFile(const QString& path, int fileStyle, int showStyle, const QList<Showing>& showings,
                            const QString& family, const QStringList& features, const std::string& reproduce,
                            const QString& keepFolder = QString())
    {
        FileOutcome outcome;
        ++t.files;
        t.filesByFamily[family]++;
        for (const QString& f : features)
            t.filesByFeature[f]++;
        const std::string what = QFileInfo(path).fileName().toStdString() + " (" + family.toStdString() + ")";

        // A file that does not load and render in time without the bounds,
        // drawn the plain way, is not ordinary: the bounds may change it.
        ZoneTextDocument off;
        off.setBounds(TextBounds::Off);
        const WorkTimer timer;
        const bool offLoaded = LoadZoneTextDocument(off, path, fileStyle, showStyle);
        const qint64 offLoadMs = timer.elapsed();
        if (offLoadMs > s.slowMs) {
            ++t.slowLoadFiles;
            skip(what + ", loading: " + std::to_string(offLoadMs) + " ms");
            return outcome;
        }
        ZoneTextDocument on;
        const bool onLoaded = LoadZoneTextDocument(on, path, fileStyle, showStyle);
        // Each rendering draws a document just loaded, as the program does:
        // Qt's layout keeps what drawing a line with tabs works out, and a
        // document drawn a second time can draw those lines elsewhere. The
        // program loads a file for the width of the zone that shows it (the
        // bounds measure its height there).
        int zoneWidth = 0;
        auto freshOf = [&](const QString& file, TextBounds bounds) {
            auto doc = std::make_unique<ZoneTextDocument>();
            doc->setBounds(bounds);
            LoadZoneTextDocument(*doc, file, fileStyle, showStyle, zoneWidth);
            return doc;
        };
        auto fresh = [&](TextBounds bounds) { return freshOf(path, bounds); };

        auto difference = [&](const QString& kind, const std::string& where, const std::string& detail) {
            outcome.differs = true;
            t.byKind[kind]++;
            const std::string line = what + ", " + where + ": " + kind.toStdString() + ": " + detail;
            std::printf("[corpus] difference: %s\n", line.c_str());
            std::fflush(stdout);
            if (t.reported++ < s.reported)
                ADD_FAILURE() << line << "\n  made again by: " << reproduce
                              << (keepFolder.isEmpty() ? std::string("\n  (KESTROVA_CORPUS_FAILURES=folder keeps the files)")
                                                       : "\n  kept in " + keepFolder.toStdString());
        };
        if (!offLoaded || !onLoaded)
            difference(QStringLiteral("not loaded"), "loading",
                       std::string("bounds on ") + (onLoaded ? "loaded" : "did not load") + ", bounds off "
                           + (offLoaded ? "loaded" : "did not load"));

        // The rich-text editor opens the file, a letter is typed and deleted:
        // it takes the text for the one it read and writes nothing. Written
        // as an edited text is (beside it), where the writer tells nothing
        // lost, it must send what the file sends.
        QString edited;
        if ((fileStyle == FileStyleTxtf || fileStyle == FileStyleTxts) && onLoaded) {
            const EditorRoundTrip trip = TypeAndDeleteALetter(path);
            if (!trip.read)
                difference(QStringLiteral("editor round trip"), "opening", "the editor does not open it");
            if (trip.read && !trip.unchanged) {
                outcome.editorDiffers = true;
                difference(QStringLiteral("editor round trip"), "saving", "the editor takes the text for changed");
            }
            if (!trip.read) {
                // nothing to write back
            } else if (!trip.cut.isEmpty()) {
                ++t.editorCutFiles; // the editor tells the cut and asks before it writes
            } else if (trip.lost) {
                ++t.editorAsksFiles; // the editor names what is lost and asks before it writes
                for (const QString& aspect : RichTextAspectNames(trip.lost))
                    t.editorAsksByAspect[aspect]++;
            } else {
                edited = QFileInfo(path).dir().filePath(QStringLiteral("edited-") + QFileInfo(path).fileName());
                if (!writeFileAtomic(edited, trip.written)) {
                    ADD_FAILURE() << "cannot write " << edited.toStdString();
                    edited.clear();
                } else {
                    ++t.editorFiles;
                }
            }
        }

        // Only a file that does not lay out in time without the bounds may be
        // cut, on a zone it is shown on.
        bool cutInTime = false, cutSlow = false;
        bool offUsed = false;
        for (const Showing& sh : showings) {
            zoneWidth = sh.zone.width();
            // The document loaded above draws the first rendering; each
            // other is drawn on one loaded for it.
            std::unique_ptr<ZoneTextDocument> offAgain = offUsed ? fresh(TextBounds::Off) : nullptr;
            offUsed = true;
            RunningLineLitCounter light;
            const bool line = sh.how == TextRendering::SingleLine;
            const Rendered offPlain = renderBy(offAgain ? *offAgain : off, sh.how, sh.zone, sh.left, sh.format,
                                               RenderWay::Plain, s.slowMs - offLoadMs, line ? &light : nullptr);
            if (offPlain.late || offLoadMs + offPlain.ms > s.slowMs) {
                if (!fresh(TextBounds::On)->boundsCut().isEmpty())
                    cutSlow = true;
                ++t.slowRenderings;
                t.slowFiles.insert(t.files);
                skip(what + ", " + sh.text() + ": " + (offPlain.late ? "over " : "")
                     + std::to_string(offLoadMs + offPlain.ms) + " ms");
                continue;
            }
            if (offLoadMs + offPlain.ms > t.slowestOffMs) {
                t.slowestOffMs = offLoadMs + offPlain.ms;
                t.slowestOff = QString::fromStdString(what + ", " + sh.text());
            }
            const Rendered offQuick =
                renderBy(*fresh(TextBounds::Off), sh.how, sh.zone, sh.left, sh.format, RenderWay::Quick, s.plainLimitMs);
            if (offQuick.late) {
                ++t.quickTooSlow;
                continue;
            }
            ++t.renderings;
            t.byRendering[QString::fromLatin1(renderingName(sh.how))]++;
            const std::unique_ptr<ZoneTextDocument> sent = fresh(TextBounds::On);
            const Rendered onQuick =
                renderAsTheProgram(*sent, *fresh(TextBounds::On), sh.how, sh.zone, sh.left, sh.format);
            if (!sent->boundsCut().isEmpty()) {
                cutInTime = true;
                difference(QStringLiteral("bounds cut"), sh.text(),
                           sent->boundsCut().join(QLatin1Char(' ')).toStdString());
            }
            if (onQuick.beyondLimit) {
                // The conversion refuses pages that come to more than one
                // transfer carries: so must the plain way's, and the preview
                // still shows the first.
                ++t.beyondTransfer;
                if (offPlain.records.size() <= kDefaultTransferCapacity || !(onQuick.first == offPlain.first))
                    difference(QStringLiteral("beyond one transfer"), sh.text(),
                               "refused as more than one transfer carries, every part drawn without bounds "
                                   + describe(offPlain)
                                   + (onQuick.first == offPlain.first ? ", same preview" : ", other preview"));
            } else if (!(onQuick == offPlain)) {
                // Qt may draw a text otherwise the first time its fonts are
                // laid out in the process than every time after (the faces
                // its first layout finds for letters a font has not): the
                // plain way without bounds is drawn again, and where that
                // differs from the first and the program's renderings are
                // what it drew, the first drawing was Qt's own.
                const Rendered offPlainAgain = renderBy(*fresh(TextBounds::Off), sh.how, sh.zone, sh.left, sh.format,
                                                        RenderWay::Plain, s.plainLimitMs);
                if (!(offPlainAgain == offPlain) && onQuick == offPlainAgain && offQuick == offPlainAgain) {
                    const QString line = QString::fromStdString(what + ", " + sh.text());
                    t.drawnOtherwiseFirst.append(line);
                    std::printf("[corpus] drawn otherwise by Qt the first time: %s\n", qPrintable(line));
                } else {
                    quickAndPlain(sh, onQuick, offPlain, offQuick, fresh, difference, keepFolder);
                }
            }
            if (line)
                againstWidePage(*fresh(TextBounds::Off), sh, light.lit(), difference);
            if (!edited.isEmpty()) {
                ++t.editorRenderings;
                const Rendered again = renderAsTheProgram(*freshOf(edited, TextBounds::On), *freshOf(edited, TextBounds::On),
                                                          sh.how, sh.zone, sh.left, sh.format);
                if (!(again == onQuick)) {
                    outcome.editorDiffers = true;
                    difference(QStringLiteral("editor round trip"), sh.text(),
                               "as sent " + describe(onQuick) + ", written back as an edited text, nothing told lost, "
                                   + describe(again)
                                   + "; first different page " + std::to_string(firstDifferentPage(again, onQuick))
                                   + (again.first == onQuick.first ? ", same preview" : ", other preview"));
                }
            }
        }
        if (cutInTime)
            ++t.cutInTime;
        else if (cutSlow)
            ++t.cutSlow;
        if (outcome.differs) {
            t.differentFiles.insert(path);
            t.differentByFamily[family]++;
            for (const QString& f : features)
                t.differentByFeature[f]++;
        }
        return outcome;
    }

private:
    void skip(const std::string& line)
    {
        std::printf("[corpus] not ordinary: %s without bounds, drawn the plain way\n", line.c_str());
        t.skipped.append(QString::fromStdString(line));
    }

    // The program's rendering differs from the plain way's without bounds:
    // which of the two changed it, the drawing (quick against plain, with and
    // without the bounds) or the bounds (on against off, either way drawn).
    template <typename Fresh, typename Difference>
    void quickAndPlain(const Showing& sh, const Rendered& onQuick, const Rendered& offPlain, const Rendered& offQuick,
                       Fresh& fresh, Difference& difference, const QString& keepFolder)
    {
        const Rendered onPlain =
            renderBy(*fresh(TextBounds::On), sh.how, sh.zone, sh.left, sh.format, RenderWay::Plain, s.plainLimitMs);
        const bool drawing = !(offQuick == offPlain) || !(onQuick == onPlain);
        const bool bounds = !(onPlain == offPlain) || !(onQuick == offQuick);
        const QString kind = drawing && bounds ? QStringLiteral("drawing and bounds")
                             : drawing          ? QStringLiteral("drawing")
                             : bounds           ? QStringLiteral("bounds")
                                                : QStringLiteral("not the same twice");
        const std::string detail = "as sent " + describe(onQuick) + ", every part drawn without bounds "
                                   + describe(offPlain) + "; first different page "
                                   + std::to_string(firstDifferentPage(onQuick, offPlain))
                                   + (onQuick.first == offPlain.first ? ", same preview" : ", other preview")
                                   + "; bounds on and every part drawn " + describe(onPlain)
                                   + (onPlain == offPlain ? " (as without bounds)" : "")
                                   + "; bounds off with shortcuts " + describe(offQuick)
                                   + (offQuick == offPlain ? " (as every part drawn)" : "");
        t.differentRenderings++;
        t.byRendering[QStringLiteral("different ") + QString::fromLatin1(renderingName(sh.how))]++;
        difference(kind, sh.text(), detail);
        if (keepFolder.isEmpty())
            return;
        // The first page that differs, as sent and as every part drawn without the bounds.
        QDir().mkpath(keepFolder);
        const int page = std::max(1, firstDifferentPage(onQuick, offPlain));
        const QString stem = QDir(keepFolder).filePath(
            QStringLiteral("%1x%2-%3-page%4-")
                .arg(sh.zone.width())
                .arg(sh.zone.height())
                .arg(QString::fromLatin1(renderingName(sh.how)).replace(QLatin1Char(' '), QLatin1Char('-')))
                .arg(page));
        keptPage(*fresh(TextBounds::On), sh, RenderWay::Quick, page).save(stem + QStringLiteral("sent.png"));
        keptPage(*fresh(TextBounds::Off), sh, RenderWay::Plain, page).save(stem + QStringLiteral("drawn-without-bounds.png"));
        if (bounds)
            keptPage(*fresh(TextBounds::On), sh, RenderWay::Plain, page).save(stem + QStringLiteral("drawn-with-bounds.png"));
    }

    // A running line's slices joined (drawn the plain way without the
    // bounds: every slice, dark ones too) light what the file drawn as one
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
                difference(kind, sh.text(),
                           "the running line lights " + std::to_string(line.litPixels) + " pixels, the file drawn as one "
                               "wide page " + std::to_string(ref.lit.litPixels));
        }
        if (!ref.firstColumnComparable()) {
            t.wideFirstColumnNotCompared[ref.firstColumnNotComparable]++;
            return;
        }
        ++t.wideFirstColumn;
        if (line.firstLitColumn != ref.lit.firstLitColumn)
            difference(kind, sh.text(),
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
            if (!WriteOrdinaryZoneFile(file, folder)) {
                ADD_FAILURE() << "cannot write " << folder.toStdString();
                return;
            }
            CorpusRandom r = CorpusRandom::ForFile(s.seed ^ 0x2F0Dull, index);
            QList<Showing> showings;
            for (int z = 0; z < s.zonesPerFile; ++z) {
                const QSize zone = PickCorpusZone(r);
                const PlaneFormat format = pickFormat(r);
                const int left = r.below(16);
                for (const TextRendering how : renderingsOf(file.showStyle))
                    showings.append(Showing{zone, how, format, left});
            }
            const QString kept = s.failures.isEmpty()
                                     ? QString()
                                     : QDir(s.failures).filePath(QStringLiteral("seed%1-file%2").arg(s.seed).arg(i));
            const FileOutcome outcome =
                compareFile(QDir(folder).filePath(file.fileName), file.fileStyle, file.showStyle, showings, file.family,
                            file.features, s.reproduce(index), kept);
            if (!kept.isEmpty() && outcome.differs) {
                // Made again where it stays, so that the paths it names are right there.
                QDir().mkpath(kept);
                const OrdinaryZoneFile again = MakeOrdinaryZoneFile(s.seed, index, kept, options);
                WriteOrdinaryZoneFile(again, kept);
                if (outcome.editorDiffers) {
                    // And what the editor writes of it, beside it.
                    const QString path = QDir(kept).filePath(again.fileName);
                    writeFileAtomic(QDir(kept).filePath(QStringLiteral("edited-") + again.fileName),
                                    TypeAndDeleteALetter(path).written);
                }
                QString notes = QStringLiteral("made again by: %1\nshown on:\n").arg(QString::fromStdString(s.reproduce(index)));
                for (const Showing& sh : showings)
                    notes += QStringLiteral("  %1\n").arg(QString::fromStdString(sh.text()));
                notes += QStringLiteral("holds: %1\n").arg(file.features.join(QStringLiteral(", ")));
                QFile f(QDir(kept).filePath(QStringLiteral("case.txt")));
                if (f.open(QIODevice::WriteOnly))
                    f.write(notes.toUtf8());
            }
            QDir(folder).removeRecursively();
            if ((i - s.first + 1) % 100 == 0) {
                std::printf("[corpus] %lld of %lld files\n", (long long)(i - s.first + 1), (long long)s.files);
                std::fflush(stdout);
            }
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
        std::printf("[corpus] ==== %s: seed %llu, files %lld from %lld, %d zone(s) a file, pictures up to %lld pixels\n",
                    title, (unsigned long long)s.seed, (long long)t.files, (long long)s.first, s.zonesPerFile,
                    (long long)s.picturePixels);
        std::printf("[corpus] renderings compared, as sent against the plain way without bounds (and their previews): %lld (%s); "
                    "refused as more than one transfer carries: %lld\n",
                    (long long)t.renderings, qPrintable(counts(t.byRendering)), (long long)t.beyondTransfer);
        std::printf("[corpus] running lines against one wide page: %lld; lit pixels compared %lld (%s), first lit column "
                    "compared %lld (%s); pixels not compared: %s; first column not compared: %s; slowest reference %lld ms\n",
                    (long long)t.wideLines, (long long)t.widePixels, qPrintable(share(t.widePixels, t.wideLines)),
                    (long long)t.wideFirstColumn, qPrintable(share(t.wideFirstColumn, t.wideLines)),
                    qPrintable(counts(t.wideNotCompared)), qPrintable(counts(t.wideFirstColumnNotCompared)),
                    (long long)t.slowestWideMs);
        std::printf("[corpus] editor round trips: %lld file(s) written back, %lld rendering(s) compared; %lld file(s) "
                    "not written back for a cut told on opening; the editor asks before saving: %lld file(s) (%s)\n",
                    (long long)t.editorFiles, (long long)t.editorRenderings, (long long)t.editorCutFiles,
                    (long long)t.editorAsksFiles, qPrintable(counts(t.editorAsksByAspect)));
        std::printf("[corpus] skipped as not ordinary (over %lld ms of work to load and render without bounds, drawn the "
                    "plain way): %lld file(s) to load, %lld rendering(s) in %lld file(s); quick way over %lld ms: %lld\n",
                    (long long)s.slowMs, (long long)t.slowLoadFiles, (long long)t.slowRenderings,
                    (long long)t.slowFiles.size(), (long long)s.plainLimitMs, (long long)t.quickTooSlow);
        for (const QString& line : t.skipped)
            std::printf("[corpus]   skipped: %s\n", qPrintable(line));
        std::printf("[corpus] slowest ordinary rendering without bounds, drawn the plain way: %lld ms (%s)\n",
                    (long long)t.slowestOffMs, qPrintable(t.slowestOff));
        std::printf("[corpus] drawn otherwise by Qt without bounds the first time than when drawn again, the "
                    "program's renderings as the second: %lld rendering(s)\n",
                    (long long)t.drawnOtherwiseFirst.size());
        for (const QString& line : t.drawnOtherwiseFirst)
            std::printf("[corpus]   drawn otherwise first: %s\n", qPrintable(line));
        std::printf("[corpus] cut reported for a file that lays out in time without the bounds: %lld\n",
                    (long long)t.cutInTime);
        std::printf("[corpus] cut reported for a file that does not: %lld\n", (long long)t.cutSlow);
        qint64 all = 0;
        for (const qint64 n : t.byKind)
            all += n;
        std::printf("[corpus] differences: %lld in %lld file(s) (%lld rendering(s) as sent against the plain way)\n",
                    (long long)all, (long long)t.differentFiles.size(), (long long)t.differentRenderings);
        for (auto it = t.byKind.cbegin(); it != t.byKind.cend(); ++it)
            std::printf("[corpus]   kind %s: %lld\n", qPrintable(it.key()), (long long)it.value());
        for (auto it = t.filesByFamily.cbegin(); it != t.filesByFamily.cend(); ++it)
            std::printf("[corpus]   family %s: %lld of %lld file(s) differ\n", qPrintable(it.key()),
                        (long long)t.differentByFamily.value(it.key()), (long long)it.value());
        for (auto it = t.filesByFeature.cbegin(); it != t.filesByFeature.cend(); ++it)
            std::printf("[corpus]   holding %s: %lld of %lld file(s) differ\n", qPrintable(it.key()),
                        (long long)t.differentByFeature.value(it.key()), (long long)it.value());
        std::fflush(stdout);
    }

    const Tally& tally() const { return t; }

private:
    Settings s;
    QString m_work;
    Tally t;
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
    const int left = int(envNumber("KESTROVA_CORPUS_LEFT").value_or(0));
    QList<Showing> out;
    for (const QSize z : zones)
        for (const TextRendering how : hows)
            out.append(Showing{z, how, PlaneFormat{planes, 1, 8, 0}, left});
    return out;
}

} // namespace

// The suite's corpus runs in parts, each a test of its own, so that each
// ends well within the time ctest gives a test, however busy the machine; a
// corpus the environment names runs whole in part 0.
constexpr int kSuiteParts = 4;
class OrdinaryFilesPart : public ::testing::TestWithParam<int> {};

// The corpus: every file, on its zones, in every rendering, with the
// shortcuts and bounds and without them.
TEST_P(OrdinaryFilesPart, ShortcutsAndBoundsSendWhatEveryPartDrawnWithoutBoundsSends)
{
    Settings settings = Settings::fromEnvironment();
    bool named = false;
    for (const char* name : {"KESTROVA_CORPUS_SEED", "KESTROVA_CORPUS_FILES", "KESTROVA_CORPUS_FIRST", "KESTROVA_CORPUS_REPLAY"})
        named = named || !qgetenv(name).isEmpty();
    if (named && GetParam() != 0)
        GTEST_SKIP() << "the corpus the environment names runs whole in part 0";
    const qint64 allFiles = settings.files;
    if (!named) {
        settings.first += settings.files * GetParam() / kSuiteParts;
        settings.files = settings.files * (GetParam() + 1) / kSuiteParts - settings.files * GetParam() / kSuiteParts;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Corpus corpus(settings, dir.path());

    const QString replay = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_REPLAY"));
    if (!replay.isEmpty()) {
        for (const QString& path : replay.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString full = QFileInfo(path).absoluteFilePath();
            const int style = FileStyleOfName(full);
            const int show = qgetenv("KESTROVA_CORPUS_RENDERING") == "line" ? 1 : FileShowStyleOfName(full);
            const QString failures = QString::fromLocal8Bit(qgetenv("KESTROVA_CORPUS_FAILURES"));
            corpus.compareFile(full, style, show, replayShowings(show), QStringLiteral("given"), {}, "the file itself",
                               failures.isEmpty() ? QString() : QDir(failures).filePath(QFileInfo(full).fileName()));
        }
        corpus.printSummary("given files");
        return;
    }

    corpus.runCorpus();
    corpus.printSummary("ordinary zone files");
    const Tally& t = corpus.tally();
    if (t.reported > settings.reported)
        ADD_FAILURE() << t.reported - settings.reported << " more difference(s), listed above with [corpus]";
    // The run compared what it was to compare: almost every file is ordinary.
    EXPECT_GT(t.renderings, 0);
    EXPECT_GT(t.widePixels, 0);
    EXPECT_GT(t.editorRenderings, 0);
    EXPECT_EQ(t.cutInTime, 0) << "cuts reported for files that lay out in time without the bounds";
    // (A part may hold what the whole corpus may: the slow files of a busy machine gather in some.)
    EXPECT_LE(t.slowLoadFiles + qint64(t.slowFiles.size()), std::max<qint64>(2, allFiles / 20))
        << "too many files too slow without the bounds: the generator makes files that are not ordinary, or the "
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
                               "editor running line", "web running line", "rtf running line", "txt running line"})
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
          // running lines
          "pictures in running lines", "lists in running lines", "indents in running lines",
          "running lines over 16 KB"})
        EXPECT_GT(features.value(QString::fromLatin1(feature)), 0) << feature;
}

// What Qt's parser takes for the style sheets of real pages, against the
// estimate the loader decides on (ElementNesting::styleWork).
//
// Without arguments: a benchmark of a documentation page of the shape that
// documentation packages ship (a few hundred rules of class, descendant and
// sibling selectors over 64 KiB of nested sections, code and tables),
// loaded with the bounds against the same page loaded without them.
//
// With folders (bench_style_sheets --pages FOLDER...): every HTML page in
// them, whole and cut to 64 KiB at a tag and at a byte, read as a ".txtf"
// beside its own sheets: for each, the parser's thread time without the
// bounds (best of three), the same without the sheets, the estimate, and
// whether the loader leaves sheets out. One line a page on standard output.
#include "BenchMain.h"
#include "BenchRatio.h"

#include "convert/LayoutLimits.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace kestrova;

namespace {

// Returns the CPU time of the calling thread in milliseconds, so work in other threads and time
// spent waiting are not counted; for example, 2 s and 500000 ns give 2000.5 ms.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A zone document that gives the parser no style sheet, or counts the
// estimate of each sheet it gives.
class MeasuredDocument : public ZoneTextDocument {
public:
    // When false, every style sheet the parser asks for is answered with an empty byte array, so
    // no linked sheet reaches Qt.
    bool sheets = true;
    QString only; // given only the sheet of this name (and "-": none) when set
    // Names of every style sheet requested, in order, including those answered empty; breakdown
    // reads a probe's list to time each linked sheet alone.
    QStringList asked;
    // When set, each sheet actually handed back to Qt has its estimate added to linkedWork; when
    // null, nothing is estimated.
    const ElementNesting* nesting = nullptr;
    qint64 linkedWork = 0;

protected:
    // The base class loads first so other resources pass through unchanged; a sheet's name is
    // recorded before the filter decides whether Qt gets it.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant v = ZoneTextDocument::loadResource(type, name);
        if (type != StyleSheetResource)
            return v;
        asked << name.toString();
        if (!sheets || (!only.isEmpty() && name.toString() != only))
            return QByteArray();
        // Only sheets returned to Qt are estimated, with kNoLimit as the bound.
        if (nesting)
            linkedWork += nesting->styleWork(v.toByteArray(), kNoLimit);
        return v;
    }

public:
    // 10^18, well within qint64's range of about 9.2 × 10^18.
    static constexpr qint64 kNoLimit = 1'000'000'000'000'000;
};

// The page without the text of its style elements.
QString withoutStyleElements(const QString& html, const ElementNesting& nesting)
{
    // Each style element's text is overwritten by the same number of spaces, so the page keeps its
    // length and its tags. The start and length offsets must come from HoldElementNesting run on
    // this same string.
    QString out = html;
    for (auto it = nesting.styleSheets.crbegin(); it != nesting.styleSheets.crend(); ++it)
        out.replace(it->start, it->length, QString(it->length, u' '));
    return out;
}

// Both times start at 1e9 so the first std::min takes the measured value; withoutSheets stays 1e9
// when its run is skipped.
struct Measure {
    double withSheets = 1e9;
    double withoutSheets = 1e9;
    // Inline and linked styleWork totals, divided by 1e6.
    double estimateMs = 0;
    bool cut = false;
    bool read = false; // the loader read the file as rich text
    QStringList told;  // what the loader told of it
    int elements = 0;
};

Measure measure(const QByteArray& bytes, const QString& folder)
{
    Measure m;
    const QString html = QString::fromUtf8(bytes);
    ElementNesting nesting;
    // Fills nesting with the page's elements and the positions of its style elements; the element
    // count and the inline estimates below come from it.
    HoldElementNesting(html, &nesting);
    m.elements = int(nesting.elements.size());
    qint64 inlineWork = 0;
    // The inline estimate depends only on the page, so it is computed once, before any timed run.
    for (const ElementNesting::Text& t : nesting.styleSheets)
        inlineWork += nesting.styleWork(QStringView(html).mid(t.start, t.length), MeasuredDocument::kNoLimit);
    // With KESTROVA_ESTIMATE_ONLY set, Qt is not timed.
    const int runs = qEnvironmentVariableIsSet("KESTROVA_ESTIMATE_ONLY") ? 1 : 3;
    for (int i = 0; i < runs; ++i) {
        for (bool sheets : {true, false}) {
            // In estimate-only mode the single run skips the sheet-less load, so withoutSheets
            // keeps its 1e9.
            if (runs == 1 && !sheets)
                continue;
            MeasuredDocument doc;
            doc.setBounds(TextBounds::Off);
            doc.sheets = sheets;
            // Linked sheets are estimated only on the first run, so linkedWork is not summed three
            // times; estimateMs is also set only when i is 0.
            if (sheets && i == 0)
                doc.nesting = &nesting;
            // Without sheets, the style elements are blanked here and loadResource answers every
            // linked sheet with an empty array, since doc.sheets is false.
            const QByteArray given =
                sheets ? bytes : withoutStyleElements(html, nesting).toUtf8();
            PrepareZoneDocument(doc);
            doc.setFileFolder(folder);
            // Only ReadZoneRichText falls between the two readings, so building and preparing the
            // document are not timed.
            const double t0 = threadMs();
            ReadZoneRichText(given, doc);
            const double t = threadMs() - t0;
            if (sheets) {
                // Each time keeps the best of the runs.
                m.withSheets = std::min(m.withSheets, t);
                if (i == 0)
                    m.estimateMs = (inlineWork + doc.linkedWork) / 1e6;
            } else {
                m.withoutSheets = std::min(m.withoutSheets, t);
            }
        }
    }
    // A separate, untimed load with the document's default bounds, to record what the loader
    // itself decides for this page.
    ZoneTextDocument bounded;
    PrepareZoneDocument(bounded);
    bounded.setFileFolder(folder);
    m.read = ReadZoneRichText(bytes, bounded);
    m.told = bounded.boundsCut();
    const QString sheetsCut = QStringLiteral("Style sheets that would take too long to apply were left out.");
    // cut is true only if the loader's report contains exactly this sentence.
    m.cut = bounded.boundsCut().contains(sheetsCut);
    return m;
}

// The first 64 KiB of the page, cut before the last tag that starts in them.
QByteArray cutAtTag(const QByteArray& page)
{
    // Example: for a 100 KiB page whose last '<' within the first 65536 bytes is at 65500, 65500
    // bytes are returned, so no tag is split. When there is no '<' (-1), or it is at 0, the 64 KiB
    // head is returned as it is.
    const QByteArray head = page.left(64 * 1024);
    const qsizetype tag = head.lastIndexOf('<');
    return tag > 0 ? head.left(tag) : head;
}

// The estimate of every prefix of a sheet ending after a "}", over a page.
int prefixes(const QString& cssPath, const QString& pagePath)
{
    QByteArray css, page;
    // Each file is read only if it is within 32 MiB; otherwise 1 is returned as the exit status.
    if (!readRegularFile(cssPath, 32 * 1024 * 1024, css) || !readRegularFile(pagePath, 32 * 1024 * 1024, page))
        return 1;
    ElementNesting nesting;
    // The page is cut at a tag just as the --pages tag form is.
    HoldElementNesting(QString::fromUtf8(cutAtTag(page)), &nesting);
    double last = 0;
    // Each '}' ends a prefix that includes it, so a brace inside an @media block or a string also
    // yields a line.
    for (qsizetype at = css.indexOf('}'); at >= 0; at = css.indexOf('}', at + 1)) {
        const double est = nesting.styleWork(css.left(at + 1), MeasuredDocument::kNoLimit) / 1e6;
        const qsizetype line = css.left(at).count('\n') + 1;
        // Prints the running estimate and its increase over the previous prefix; last starts at 0,
        // so the first increase equals the first estimate.
        std::printf("line %lld: %.2f (+%.2f)\n", qint64(line), est, est - last);
        last = est;
    }
    return 0;
}

// The estimate and Qt's time of each sheet of one page alone.
int breakdown(const QString& path)
{
    QByteArray bytes;
    if (!readRegularFile(path, 32 * 1024 * 1024, bytes))
        return 1;
    // Only the first 64 KiB, cut at a tag, is examined.
    bytes = cutAtTag(bytes);
    const QString folder = QFileInfo(path).absolutePath();
    const QString html = QString::fromUtf8(bytes);
    ElementNesting nesting;
    HoldElementNesting(html, &nesting);
    // Best of three thread-CPU loads with bounds off; only selects which linked sheet Qt receives
    // (see loadResource), and inlineSheets keeps or blanks the style elements.
    const auto timed = [&](const QString& only, bool inlineSheets) {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            MeasuredDocument doc;
            doc.setBounds(TextBounds::Off);
            doc.only = only;
            PrepareZoneDocument(doc);
            doc.setFileFolder(folder);
            const QByteArray given = inlineSheets ? bytes : withoutStyleElements(html, nesting).toUtf8();
            const double t0 = threadMs();
            ReadZoneRichText(given, doc);
            best = std::min(best, threadMs() - t0);
        }
        return best;
    };
    // No sheet carries the name "-", and the style elements are blanked, so this is the sheet-free
    // time subtracted from every later figure.
    const double none = timed(QStringLiteral("-"), false);
    std::printf("no sheets: %.2f ms, %d elements\n", none, int(nesting.elements.size()));
    for (const ElementNesting::Text& t : nesting.styleSheets) {
        const double est = nesting.styleWork(QStringView(html).mid(t.start, t.length), MeasuredDocument::kNoLimit) / 1e6;
        std::printf("inline sheet of %lld: estimate %.2f, qt %.2f\n", qint64(t.length), est, timed(QStringLiteral("-"), true) - none);
    }
    // An unfiltered load of the blanked page, made only to collect the names of the linked sheets
    // the parser asks for.
    MeasuredDocument probe;
    probe.setBounds(TextBounds::Off);
    PrepareZoneDocument(probe);
    probe.setFileFolder(folder);
    ReadZoneRichText(withoutStyleElements(html, nesting).toUtf8(), probe);
    // Each linked sheet is handed to Qt alone with nesting set, so linkedWork holds just that
    // sheet's estimate.
    for (const QString& name : std::as_const(probe.asked)) {
        MeasuredDocument one;
        one.setBounds(TextBounds::Off);
        one.only = name;
        one.nesting = &nesting;
        PrepareZoneDocument(one);
        one.setFileFolder(folder);
        ReadZoneRichText(withoutStyleElements(html, nesting).toUtf8(), one);
        std::printf("%s: estimate %.2f, qt %.2f\n", qPrintable(name), one.linkedWork / 1e6, timed(name, false) - none);
    }
    return 0;
}

int measurePages(const QStringList& folders)
{
    // Tab-separated header; each row printed below follows this column order.
    std::printf("page\tform\tbytes\telements\testimate_ms\tqt_ms\tqt_without_sheets_ms\tcut\tread\ttold\n");
    for (const QString& folder : folders) {
        // Walks subfolders and follows symbolic links, taking files only, by extension.
        QDirIterator it(folder,
                        {QStringLiteral("*.html"), QStringLiteral("*.htm"), QStringLiteral("*.txtf"),
                         QStringLiteral("*.txts")},
                        QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        QStringList pages;
        while (it.hasNext())
            pages << it.next();
        // Sorted so that rows come out in the same order on every run.
        pages.sort();
        for (const QString& page : std::as_const(pages)) {
            QByteArray bytes;
            // Unreadable pages and pages over 32 MiB are skipped silently.
            if (!readRegularFile(page, 32 * 1024 * 1024, bytes))
                continue;
            const QString dir = QFileInfo(page).absolutePath();
            const struct {
                const char* form;
                QByteArray bytes;
            } forms[] = {{"whole", bytes}, {"tag", cutAtTag(bytes)}, {"byte", bytes.left(64 * 1024)}};
            for (const auto& f : forms) {
                // A form whose length equals the whole page's is skipped; for a page within 64 KiB
                // this always drops the byte form.
                if (f.bytes.size() == bytes.size() && qstrcmp(f.form, "whole") != 0)
                    continue; // a page within 64 KiB is read whole only
                const Measure m = measure(f.bytes, dir);
                // One row per page and form; the loader's messages are joined with '|' into the
                // last column.
                std::printf("%s\t%s\t%lld\t%d\t%.2f\t%.2f\t%.2f\t%d\t%d\t%s\n", qPrintable(page), f.form,
                            qint64(f.bytes.size()), m.elements, m.estimateMs, m.withSheets, m.withoutSheets,
                            int(m.cut), int(m.read), qPrintable(m.told.join(QLatin1Char('|'))));
                // Flushed after each row so that results appear while later pages are still being
                // measured, even when output is piped.
                std::fflush(stdout);
            }
        }
    }
    return 0;
}

// A documentation page of the shape documentation packages ship: a theme's
// sheets (classes, descendants, siblings, an @media block) over 64 KiB of
// nested sections, definitions, code and tables.
QByteArray documentationPage()
{
    // 60 rounds of five rules give 300 rules, plus one @media block.
    QByteArray sheet;
    for (int i = 0; i < 60; ++i) {
        const QByteArray n = QByteArray::number(i);
        sheet += "div.body p.c" + n + ", div.body dd.c" + n + " { margin: 0 " + n + "px }\n";
        // 10 + i runs from 10 to 69, always two digits, so each colour has six hex digits; for
        // example, i = 5 gives #000015.
        sheet += "dl.c" + n + " > dt code.x" + n + " { color: #0000" + QByteArray::number(10 + i) + " }\n";
        sheet += ".highlight .k" + n + " { font-weight: bold }\n";
        sheet += "div.related ~ div.r" + n + " { border-top: 1px solid #ccc }\n";
        sheet += "table.docutils td.t" + n + " + td { padding: 2px }\n";
    }
    sheet += "@media print { div.body { margin: 0 } }\n";
    QByteArray body;
    // Sections are added until the body reaches 60 KiB; with the sheet of about 300 rules and the
    // surrounding markup, the page ends up over 64 KiB.
    for (int s = 0; body.size() < 60 * 1024; ++s) {
        // s % 60 cycles through the same 60 numbers the sheet uses, so every rule has elements
        // that match it.
        const QByteArray n = QByteArray::number(s % 60);
        body += "<section id=\"s" + QByteArray::number(s) + "\"><h2>Part " + QByteArray::number(s)
                + "</h2><dl class=\"py function c" + n + "\"><dt class=\"sig sig-object py\"><code class=\"x" + n
                + " descname\"><span class=\"pre\">monthrange</span></code></dt><dd class=\"c" + n
                + "\"><p class=\"c" + n + "\">Returns weekday of first day of the month and number of days in "
                "month.</p><div class=\"highlight\"><pre><span class=\"k" + n + "\">import</span> calendar</pre>"
                "</div><table class=\"docutils\"><tr><td class=\"t" + n + "\">a</td><td>b</td></tr></table></dd>"
                "</dl></section>\n";
    }
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>" + sheet
           + "</style></head><body><div class=\"related\">top</div><div class=\"document\"><div class=\"body\">"
           + body + "</div></div></body></html>";
}

void BM_DocumentationPageWithBounds(benchmark::State& state)
{
    const QByteArray page = documentationPage();
    // Each call builds a fresh document, so no state carries over between iterations.
    const auto load = [&](TextBounds bounds) {
        ZoneTextDocument doc;
        doc.setBounds(bounds);
        ReadZoneRichText(page, doc);
        // Keeps the load from being optimised away.
        benchmark::DoNotOptimize(doc.characterCount());
    };
    // The bounded load is the measured work and the unbounded load is the baseline.
    bench::CompareWithBaseline(state, [&] { load(TextBounds::On); }, [&] { load(TextBounds::Off); });
}
BENCHMARK(BM_DocumentationPageWithBounds)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

// Shapes of sheets and elements, each alone: the estimate against Qt.
struct Shape {
    const char* what;
    QByteArray page;
};

// Concatenates part(0) to part(n - 1); a count of zero or less gives an empty array.
QByteArray repeated(const std::function<QByteArray(int)>& part, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += part(i);
    return out;
}

int measureShapes(const QString& only)
{
    const auto num = [](int i) { return QByteArray::number(i); };
    const auto page = [](const QByteArray& sheet, const QByteArray& body) {
        return "<html><head><style>" + sheet + "</style></head><body>" + body + "</body></html>";
    };
    const QByteArray spans = repeated([](int) { return QByteArray("<p><span>a</span> <span>b</span></p>"); }, 1000);
    const QByteArray classed =
        repeated([](int) { return QByteArray("<p class=\"x y\"><span class=\"pre\">a</span></p>"); }, 1000);
    const QByteArray longClassed = repeated(
        [](int) {
            return QByteArray("<p class=\"highlight-python3 notranslate literal-block\"><span class=\"pre\">a</span></p>");
        },
        1000);
    // 20 nested section divs around 500 paragraphs, all closed at the end.
    const QByteArray deep = repeated([](int) { return QByteArray("<div class=\"section\">"); }, 20)
                            + repeated([](int) { return QByteArray("<p><span>a</span></p>"); }, 500)
                            + QByteArray("</div>").repeated(20);
    const QByteArray siblings = repeated([](int) { return QByteArray("<span class=\"s\">a</span>"); }, 1000);
    const QByteArray ids = repeated([](int i) { return "<p id=\"p" + QByteArray::number(i) + "\">a</p>"; }, 1000);
    // Each shape pairs one kind of sheet with one kind of body. The "30 sheets" entry is not
    // wrapped by page(): its style elements come directly before the spans.
    const std::vector<Shape> shapes = {
        {"none", page("", spans)},
        {"300 class rules, elements without attributes", page(repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 300), spans)},
        {"300 class rules, short classes", page(repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 300), classed)},
        {"300 class rules, long classes", page(repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 300), longClassed)},
        {"300 name.class rules on p", page(repeated([&](int i) { return "p.c" + num(i) + "{color:red}"; }, 300), classed)},
        {"300 name rules on other names", page(repeated([&](int i) { return "h" + num(i) + "{color:red}"; }, 300), classed)},
        {"300 descendant div.body p.cN", page(repeated([&](int i) { return "div.body p.c" + num(i) + "{color:red}"; }, 300), classed)},
        {"300 descendant .a .b .cN", page(repeated([&](int i) { return ".a .b .c" + num(i) + "{color:red}"; }, 300), classed)},
        {"300 rules matching, descendants over deep", page(repeated([&](int i) { return "div p.c" + num(i) + ", div span{margin:0}"; }, 300), deep)},
        {"100 universal rules over deep", page(repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 100), deep)},
        {"100 rules matching everything", page(repeated([&](int i) { return "*{margin:" + num(i) + "px}"; }, 100), spans)},
        {"100 first-child child rules", page(repeated([&](int i) { return "ul > li:first-child > :first-child.q" + num(i) + ", li > :first-child {margin:0}"; }, 100), classed)},
        {"100 sibling rules", page(repeated([&](int i) { return ".s ~ .s" + num(i) + "{color:red}"; }, 100), siblings)},
        {"100 adjacent rules matching", page(repeated([&](int i) { return ".s + .s{margin:" + num(i) + "px}"; }, 100), siblings)},
        {"300 id rules", page(repeated([&](int i) { return "#p" + num(i) + "{color:red}"; }, 300), ids)},
        {"300 rules in a sheet Qt stops reading", page("@media (max-width:10px) {} " + repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 300), spans)},
        {"300 rules before a stop", page(repeated([&](int i) { return "p.c" + num(i) + "{color:red}"; }, 300) + "@media (max-width:10px) {}", classed)},
        {"300 rules after a stop", page("li:not(:first-child){color:red} " + repeated([&](int i) { return "p.c" + num(i) + "{color:red}"; }, 300), classed)},
        {"30 sheets of 10 rules", repeated([&](int s) { return "<style>" + repeated([&](int i) { return ".c" + num(s * 10 + i) + "{color:red}"; }, 10) + "</style>"; }, 30) + spans},
        {"100 @media screen rules", page("@media screen { " + repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 100) + "}", classed)},
        {"100 @media print rules", page("@media print { " + repeated([&](int i) { return ".c" + num(i) + "{color:red}"; }, 100) + "}", classed)},
        {"10,000 classes, 21,500 words", page(QByteArray(".z").repeated(10000) + "{color:#00ff00}", "<p class=\"" + QByteArray("x ").repeated(21500) + "z\">t</p>")},
        {"selector of 1,000 over 1,000 nested", page(QByteArray("div ").repeated(1000) + "{color:red}", QByteArray("<div>").repeated(1000) + "x")},
        {"2,500 rules over 2,500 elements", page(QByteArray("div{color:red}").repeated(2500), QByteArray("<div>a</div>").repeated(2500))},
    };
    std::printf("shape\telements\testimate_ms\tqt_ms\tqt_without_sheets_ms\tratio\n");
    for (const Shape& s : shapes) {
        // Case-sensitive substring filter on the shape's description; an empty filter keeps every
        // shape.
        if (!only.isEmpty() && !QString::fromLatin1(s.what).contains(only))
            continue;
        // An empty folder is passed; each shape carries its sheets only in style elements.
        const Measure m = measure(s.page, QString());
        // Qt's cost for the sheets is the time with them minus the time without. The ratio's
        // divisor is at least 0.01, so a difference of -0.3 ms divides by 0.01, never by zero or a
        // negative number.
        const double qt = m.withSheets - m.withoutSheets;
        std::printf("%s\t%d\t%.2f\t%.2f\t%.2f\t%.2f\n", s.what, m.elements, m.estimateMs, m.withSheets,
                    m.withoutSheets, m.estimateMs / std::max(qt, 0.01));
        std::fflush(stdout);
    }
    return 0;
}

int main(int argc, char** argv)
{
    // Arguments are scanned left to right, and the first recognised option decides the mode.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--breakdown") == 0 && i + 1 < argc) {
            // The offscreen platform is used unless one is already set in the environment; the
            // QApplication exists before any document is loaded.
            if (qgetenv("QT_QPA_PLATFORM").isEmpty())
                qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
            QApplication app(argc, argv);
            return breakdown(QString::fromLocal8Bit(argv[i + 1]));
        }
        // Estimates alone need no QApplication, so this mode creates none.
        if (qstrcmp(argv[i], "--prefixes") == 0 && i + 2 < argc)
            return prefixes(QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2]));
        if (qstrcmp(argv[i], "--shapes") == 0) {
            if (qgetenv("QT_QPA_PLATFORM").isEmpty())
                qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
            QApplication app(argc, argv);
            // The argument after --shapes, if any, becomes the description filter.
            return measureShapes(i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString());
        }
        if (qstrcmp(argv[i], "--pages") == 0) {
            if (qgetenv("QT_QPA_PLATFORM").isEmpty())
                qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
            QApplication app(argc, argv);
            QStringList folders;
            // Every argument after --pages is taken as a folder.
            for (int j = i + 1; j < argc; ++j)
                folders << QString::fromLocal8Bit(argv[j]);
            return measurePages(folders);
        }
    }
    // With none of the options, the registered benchmarks run.
    return bench::RunQtBenchmarks<QApplication>(argc, argv);
}

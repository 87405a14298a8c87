/*
 * Runs a zone text file down the program's own path and checks it against Qt's drawing of the same
 * file read without the checker. asTheProgramDoes loads, renders and previews the file under the
 * shared TextChecker, timing the program's CPU work and the checker's, then converts it.
 * ExpectRefusedOrDrawnAsQtDraws repeats that while a refusal does not come from the file itself,
 * then either checks the refusal end to end or compares pages, preview and sent bytes with an
 * unchecked reference. Refusals map back to verdicts by comparing them with texts that RefusalFor
 * builds from the checker's current limits. ExpectEachRefusedOrDrawn and
 * ExpectDrawnAsQtDrawsOnEveryZone drive it over cases or zones and record each run as a test
 * property, and two builders make large HTML pages.
 */
#include "AsQtDraws.h"

#include "ConvertFixtures.h"
#include "HostileFiles.h"

#include "convert/AreaPreview.h"
#include "convert/ZonePreview.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace kestrova::test {

namespace {

// The colours and pixel order of the previews compared.
constexpr int kPreviewColours = 2;
// Both the program's preview and the reference preview are made with these same two values, so the
// images can be compared pixel for pixel.
constexpr int kPreviewOrder = 1;

// A 96 by 32 zone with effect 5 gives "96x32, effect 5"; with effect 0 the effect part is left off
// and it gives "96x32".
std::string zoneName(const TextZone& zone)
{
    return std::to_string(zone.width) + "x" + std::to_string(zone.height)
           + (zone.effect ? ", effect " + std::to_string(zone.effect) : std::string());
}

} // namespace

// Builds the text the checker gives for a verdict under the shared checker's current limits, so
// the comparisons follow whatever limits are in force.
QString RefusalFor(TextCheckVerdict verdict)
{
    TextCheckAnswer answer;
    answer.verdict = verdict;
    return TextCheckRefusal(answer, TextChecker::shared().limits());
}

// Only the four verdicts a file can cause are tried, and the match must be exact; any other text,
// including a refusal for no answer or an unstarted checker, gives nullopt, which the callers take
// as a cause outside the file.
std::optional<TextCheckVerdict> VerdictOfTheFile(const QString& refusal)
{
    for (const TextCheckVerdict v : {TextCheckVerdict::TooMuchWork, TextCheckVerdict::TooMuchPictureWork,
                                     TextCheckVerdict::TooMuchMemory, TextCheckVerdict::Crashed})
        if (refusal == RefusalFor(v))
            return v;
    return std::nullopt;
}

// Values outside the listed cases fall through to "?".
QString VerdictName(TextCheckVerdict v)
{
    switch (v) {
    case TextCheckVerdict::Passed: return QStringLiteral("passed");
    case TextCheckVerdict::TooMuchWork: return QStringLiteral("the CPU limit");
    case TextCheckVerdict::TooMuchPictureWork: return QStringLiteral("the pictures' limit");
    case TextCheckVerdict::TooMuchMemory: return QStringLiteral("the memory limit");
    case TextCheckVerdict::Crashed: return QStringLiteral("a crash of the checker");
    case TextCheckVerdict::NoProgress: return QStringLiteral("no progress");
    case TextCheckVerdict::NoAnswer: return QStringLiteral("the wall-clock limit");
    case TextCheckVerdict::EndedFromOutside: return QStringLiteral("the checker ended from outside");
    case TextCheckVerdict::NotStarted: return QStringLiteral("the checker not started");
    }
    return QStringLiteral("?");
}

std::string DescribeRun(const ProgramRun& run)
{
    // A drawn run reads like "drawn, 3 pages, program 12 ms, checker 4 ms"; ", loaded 2 times" is
    // added only when asked is above 1, and a refusal that matches no verdict is quoted whole.
    const std::optional<TextCheckVerdict> verdict = VerdictOfTheFile(run.refusal);
    return QStringLiteral("%1, %2 pages, program %3 ms, checker %4 ms%5")
        .arg(run.refused ? (verdict ? QStringLiteral("refused at ") + VerdictName(*verdict)
                                    : QStringLiteral("refused: ") + run.refusal)
                         : run.drawingBeyondLimit ? QStringLiteral("drawn, stopped at the limit on drawing and compared "
                                                                   "with it off")
                                                  : QStringLiteral("drawn"))
        .arg(run.pages)
        .arg(run.programMs, 0, 'f', 0)
        .arg(run.checkerMs, 0, 'f', 0)
        .arg(run.asked > 1 ? QStringLiteral(", loaded %1 times").arg(run.asked) : QString())
        .toStdString();
}

// Times keep the largest seen, while the two flags are counted by adding the bools.
void RunTally::add(const ProgramRun& run)
{
    slowestMs = std::max(slowestMs, run.programMs);
    slowestCheckerMs = std::max(slowestCheckerMs, run.checkerMs);
    refused += run.refused;
    drawingBeyondLimit += run.drawingBeyondLimit;
}

// The times are cut to whole milliseconds when they are recorded.
void RunTally::record() const
{
    ::testing::Test::RecordProperty("slowest_cpu_ms", int(slowestMs));
    ::testing::Test::RecordProperty("slowest_checker_cpu_ms", int(slowestCheckerMs));
    ::testing::Test::RecordProperty("refused", refused);
    ::testing::Test::RecordProperty("stopped at the limit on drawing", drawingBeyondLimit);
}

// Builds a one-file zone record at (0, 0) of the zone's size and effect, and lets BuildZoneContent
// fill the content and the reason; bounds decides whether the file is read under the checker's
// limits. The owner and the context live only for this call.
ZoneSent ConvertZoneFile(const QString& path, int style, int showStyle, const TextZone& zone, TextBounds bounds,
                         int planes)
{
    QObject owner;
    ConversionContext context{&owner, QString()};
    context.document().setBounds(bounds);
    Json z = MakeZoneRecord(0, 0, 0, zone.width, zone.height);
    z["Area_Stunt"] = zone.effect;
    z["Area_lstfile"] = Json::array({MakeZoneFileEntry(path, style, showStyle)});
    ScreenValues screen;
    screen.planeCount = planes;
    ZoneSent sent;
    sent.converted = BuildZoneContent(z, screen, context, ZoneContentRules::ZoneBlock, sent.content, sent.reason);
    return sent;
}

namespace {

// What the program did with a file: loaded at the zone's width, every page
// drawn, previewed (the work timed), converted.
struct ProgramSide {
    // The document is held through a pointer, so a whole ProgramSide can be returned and
    // move-assigned, as the retry loop below does.
    std::unique_ptr<ZoneTextDocument> doc = std::make_unique<ZoneTextDocument>();
    bool loaded = false;
    RenderedPages pages;
    QImage preview;
    QStringList told;
    ZoneSent sent;
    double programMs = 0;
    double checkerMs = 0;
};

ProgramSide asTheProgramDoes(const QString& path, int style, int showStyle, const TextZone& zone,
                             const AsQtDrawsOptions& options)
{
    ProgramSide p;
    TextChecker& checker = TextChecker::shared();
    // The checker's work counter is read before and after; the difference in nanoseconds divided
    // by 1e6 gives milliseconds, so 2,500,000 ns becomes 2.5 ms.
    const qint64 checkerBefore = checker.checkerWorkNs();
    // The clock covers loading, rendering and the preview only; the conversion at the end is
    // started after cpuMs is read and is not timed.
    const WorkClock clock;
    p.loaded = LoadZoneTextDocument(*p.doc, path, style, showStyle, zone.width);
    p.pages = RenderText(*p.doc, ChooseTextRendering(showStyle, zone.effect), zone.width, zone.height, 0,
                         PlaneFormat{options.planes, 1, 8, 0});
    p.preview = RenderZoneFilePreview(path, style, showStyle, zone.effect, zone.width, zone.height, kPreviewColours,
                                      kPreviewOrder, &p.told);
    p.programMs = clock.cpuMs();
    p.checkerMs = double(checker.checkerWorkNs() - checkerBefore) / 1e6;
    // Converted with bounds on, as the program sends it; the caller compares this with a
    // conversion made with bounds off.
    p.sent = ConvertZoneFile(path, style, showStyle, zone, TextBounds::On, options.planes);
    return p;
}

// How often a file refused for the machine's state is loaded in all.
constexpr int kLoadsForTheMachine = 3;

} // namespace

ProgramRun ExpectRefusedOrDrawnAsQtDraws(const QString& path, int style, int showStyle, const TextZone& zone,
                                         const std::string& what, const AsQtDrawsOptions& options)
{
    ProgramRun run;
    // For example "greeting on 96x32, effect 5", used to label every failure and the watchdog.
    const std::string where = what + " on " + zoneName(zone);
    // The watchdog lives for the whole call, so a hang anywhere in the loads, drawings or
    // conversions below is reported under this label.
    const Watchdog watchdog(kHangMs, where);
    const TextRendering how = ChooseTextRendering(showStyle, zone.effect);
    const PlaneFormat full{options.planes, 1, 8, 0};

    // As the program does it. A refusal the file did not cause (no answer,
    // a checker that could not be started) is told for that load and asked
    // again on the next, as the program does.
    ProgramSide p = asTheProgramDoes(path, style, showStyle, zone, options);
    // Each retry adds one to run.asked; the loop ends when the refusal is empty, when it maps to a
    // file verdict, or when asked reaches kLoadsForTheMachine, whatever the last answer was, and
    // the check at the start of the refused branch then reports that last one.
    while (!p.doc->refusal().isEmpty() && !VerdictOfTheFile(p.doc->refusal()) && run.asked < kLoadsForTheMachine) {
        ++run.asked;
        p = asTheProgramDoes(path, style, showStyle, zone, options);
    }
    // Taken only after the loop, because each retry replaces p and with it the document.
    const ZoneTextDocument& doc = *p.doc;
    run.programMs = p.programMs;
    run.checkerMs = p.checkerMs;
    run.refusal = doc.refusal();
    run.refused = !run.refusal.isEmpty();
    run.pages = p.pages.pageCount;

    // A goalTimes of zero or below skips the cost check.
    if (options.goalTimes > 0) {
        EXPECT_TRUE(CostsLikeAnOrdinaryZoneFile(run.programMs, options.goalTimes))
            << where << " (the checker's work " << run.checkerMs << " ms)";
    }

    if (run.refused) {
        const std::optional<TextCheckVerdict> verdict = VerdictOfTheFile(run.refusal);
        EXPECT_TRUE(verdict) << where << ": refused for no cause of the file's own, loaded " << run.asked
                             << " times: " << run.refusal.toStdString();
        if (options.expect == Outcome::Drawn) {
            ADD_FAILURE() << where << ": " << run.refusal.toStdString() << " (the checker's work " << run.checkerMs
                          << " ms)";
        } else {
            // Refused for what the case is about, and for nothing else the
            // file may cause (a crash of the checker's reading, its memory).
            EXPECT_EQ(run.refusal.toStdString(), RefusalFor(options.refusedFor).toStdString())
                << where << ": expected refused at " << VerdictName(options.refusedFor).toStdString()
                << " (the checker's work " << run.checkerMs << " ms)";
        }
        // Refused whole: nothing read, drawn or sent, and told everywhere.
        EXPECT_FALSE(p.loaded) << where;
        // A refusal must leave nothing behind: no document, no pages, no lit preview pixel, and
        // the told lines joined must equal the refusal exactly.
        EXPECT_TRUE(doc.isEmpty()) << where;
        EXPECT_EQ(p.pages.pageCount, 0) << where;
        EXPECT_EQ(LitPixels(p.preview), 0) << where;
        EXPECT_EQ(p.told.join(QLatin1Char('\n')).toStdString(), run.refusal.toStdString()) << where;
        // A plain text file is sent as its text even when refused, so its bytes must equal those
        // of a conversion with bounds off, and the drawing comparisons below are skipped.
        if (style == FileStyleTxt) {
            // Sent to the controller as its text, as every plain text file is.
            EXPECT_TRUE(p.sent.converted) << where << ": " << p.sent.reason.toStdString();
            const ZoneSent sentPlain = ConvertZoneFile(path, style, showStyle, zone, TextBounds::Off, options.planes);
            EXPECT_TRUE(sentPlain.converted && p.sent.content.bytes == sentPlain.content.bytes) << where;
            return run;
        }
        // Any other style must not be sent, and its reason must name the file with native
        // separators and carry the refusal.
        EXPECT_FALSE(p.sent.converted) << where;
        EXPECT_TRUE(p.sent.reason.contains(QDir::toNativeSeparators(path)))
            << where << ": " << p.sent.reason.toStdString();
        EXPECT_TRUE(p.sent.reason.contains(run.refusal)) << where << ": " << p.sent.reason.toStdString();
        return run;
    }
    // A run that was to be refused but was drawn is failed here yet still goes through every
    // comparison below.
    if (options.expect == Outcome::Refused) {
        ADD_FAILURE() << where << ": drawn, " << run.pages << " pages, where it is to be refused at "
                      << VerdictName(options.refusedFor).toStdString() << " (the checker's work " << run.checkerMs << " ms)";
    }

    // The drawing stage's own limit: laying out and drawing the pages took
    // more of the processor's time than kMaxTextDrawingMs. Whether the
    // rendering, the preview or the conversion meets it depends on how busy
    // the machine is, each of them on its own: each that stopped sent
    // nothing and said so. It is made again with the limit off, so that
    // what the program sends of the file is compared with Qt's drawing all
    // the same.
    const QString limitMet = QStringLiteral("laying out and drawing its pages took more than %1 ms of processor time.")
                                 .arg(kMaxTextDrawingMs);
    // A conversion counts as stopped only when it failed and its reason ends with the limit text.
    const auto sentStopped = [&](const ZoneSent& x) { return !x.converted && x.reason.endsWith(limitMet); };
    const bool pagesStopped = p.pages.drawingBeyondLimit;
    // The preview counts as stopped only when it told exactly one line and that line ends with the
    // limit text.
    const bool previewStopped = p.told.size() == 1 && p.told.first().endsWith(limitMet);
    run.drawingBeyondLimit = pagesStopped || previewStopped || sentStopped(p.sent);
    if (pagesStopped) {
        EXPECT_EQ(p.pages.pageCount, 0) << where;
        EXPECT_TRUE(p.pages.records.isEmpty()) << where;
    }
    // When the preview did not stop, it must have told nothing at all.
    if (previewStopped)
        EXPECT_EQ(LitPixels(p.preview), 0) << where;
    else
        EXPECT_TRUE(p.told.isEmpty()) << where << ": " << p.told.join(QLatin1Char('\n')).toStdString();

    // Held to the end of the call, so the repeat and the reference drawing below both run with the
    // drawing limit off.
    const DrawingLimitOff unbounded;
    if (run.drawingBeyondLimit) {
        // The repeat replaces pages, preview and conversion but keeps the first run's timings; its
        // load result must match the first and it must tell nothing.
        ProgramSide again = asTheProgramDoes(path, style, showStyle, zone, options);
        EXPECT_EQ(again.loaded, p.loaded) << where;
        EXPECT_TRUE(again.told.isEmpty()) << where << ": " << again.told.join(QLatin1Char('\n')).toStdString();
        p.pages = again.pages;
        p.preview = again.preview;
        p.sent = again.sent;
        run.pages = p.pages.pageCount;
    }
    const RenderedPages& pages = p.pages;
    const QImage& preview = p.preview;
    const ZoneSent& sent = p.sent;
    // With the limit off, neither the pages nor the conversion may stop.
    EXPECT_FALSE(pages.drawingBeyondLimit || sentStopped(sent))
        << where << ": stopped at the limit on drawing with the limit off";

    // The conversion sends what it sends of the file read without the
    // checker (a plain text file as its text, which the controller draws).
    const ZoneSent sentPlain = ConvertZoneFile(path, style, showStyle, zone, TextBounds::Off, options.planes);
    // What is sent must match the conversion of the file read without the checker, both in success
    // and byte for byte.
    EXPECT_EQ(sent.converted, sentPlain.converted) << where << ": " << sent.reason.toStdString();
    EXPECT_TRUE(sent.content.bytes == sentPlain.content.bytes) << where;

    // Read as written: what Qt reads and draws of the file, unchecked.
    ZoneTextDocument plain;
    // The reference document is read with bounds off, and its HTML must equal the checked
    // document's, so the checker changed nothing it let through.
    plain.setBounds(TextBounds::Off);
    EXPECT_EQ(LoadZoneTextDocument(plain, path, style, showStyle, zone.width), p.loaded) << where;
    EXPECT_EQ(doc.toHtml(), plain.toHtml()) << where;
    // Only the reference drawing takes options.reference; its pages, records and beyondLimit must
    // equal the program's.
    const RenderedPages drawn = RenderText(plain, how, zone.width, zone.height, 0, full, options.reference);
    EXPECT_EQ(pages.pageCount, drawn.pageCount) << where;
    EXPECT_TRUE(pages.records == drawn.records) << where;
    EXPECT_EQ(pages.beyondLimit, drawn.beyondLimit) << where;
    QImage shown = FirstTextPage(plain, how, zone.width, zone.height,
                                 PreviewPlaneFormat(kPreviewColours, kPreviewOrder), options.reference);
    // The reference page goes through DrawAreaPreview, so it is compared with the program's
    // preview in the same finished form.
    DrawAreaPreview(zone.width, zone.height, shown, kPreviewOrder, kPreviewColours);
    EXPECT_EQ(preview, shown) << where;
    // For styles other than plain text, the zone is sent exactly when its drawing stayed within
    // the limit, and the sent bytes and page count must equal the drawn records.
    if (style != FileStyleTxt) {
        // The zone's pages are the records drawn (its only file, at its left edge).
        EXPECT_EQ(sent.converted, !drawn.beyondLimit) << where << ": " << sent.reason.toStdString();
        if (sent.converted) {
            EXPECT_EQ(sent.content.pageCount, drawn.pageCount) << where;
            EXPECT_TRUE(sent.content.bytes == drawn.records) << where;
        }
    }
    return run;
}

void ExpectDrawnAsQtDrawsOnEveryZone(const QString& path, int style, int showStyle,
                                     const std::vector<TextZone>& zones, const std::string& what,
                                     AsQtDrawsOptions options)
{
    // Options are taken by value, so forcing Drawn here leaves the caller's copy as it was.
    options.expect = Outcome::Drawn;
    for (const TextZone& zone : zones)
        ::testing::Test::RecordProperty(what + " on " + zoneName(zone),
                                        DescribeRun(ExpectRefusedOrDrawnAsQtDraws(path, style, showStyle, zone, what, options)));
}

void ExpectEachRefusedOrDrawn(const QTemporaryDir& dir, const std::vector<HostileCase>& cases, const TextZone& zone)
{
    for (const HostileCase& c : cases) {
        // The style is chosen by the name's ending; "a.rtf" gives FileStyleRtf, and any name
        // without a known ending, such as "b.html", is read as FileStyleTxtf.
        const int style = c.name.endsWith(QLatin1String(".rtf"))    ? FileStyleRtf
                          : c.name.endsWith(QLatin1String(".txts")) ? FileStyleTxts
                          : c.name.endsWith(QLatin1String(".txt"))  ? FileStyleTxt
                                                                    : FileStyleTxtf;
        const QString path = dir.filePath(c.name);
        // ASSERT_TRUE returns from this function, so a file that cannot be written ends the
        // remaining cases too.
        ASSERT_TRUE(writeFileAtomic(path, c.bytes)) << c.what;
        AsQtDrawsOptions options;
        options.expect = c.expect;
        options.refusedFor = c.refusedFor;
        // A file Qt may take long over may cost what a hostile file may.
        options.goalTimes = c.expect == Outcome::Drawn ? kGoalTimes : kHostileTimes;
        // Only .txts files are loaded with show style 1; every other style uses 0.
        const ProgramRun run =
            ExpectRefusedOrDrawnAsQtDraws(path, style, style == FileStyleTxts ? 1 : 0, zone, c.what, options);
        ::testing::Test::RecordProperty(c.what, DescribeRun(run));
    }
}

// 300 times in ten repeating colours; for i = 100 the hour is 100 * 7 / 60 % 19 + 5 = 16 and the
// minute 700 % 60 = 40, giving "16:40" in colours[0].
QByteArray DepartureBoard()
{
    static const char* colours[] = {"#ffff00", "white", "#ff0000", "#00ff00", "cyan",
                                    "#ff00ff", "yellow", "#ffffff", "lime",   "red"};
    QByteArray times;
    for (int i = 0; i < 300; ++i)
        times += (i ? " " : "") + QByteArray("<font color=\"") + colours[i % std::size(colours)] + "\">"
                 + QByteArray::number(5 + i * 7 / 60 % 19).rightJustified(2, '0') + ":"
                 + QByteArray::number(i * 7 % 60).rightJustified(2, '0') + "</font>";
    return "<html><body style=\"font-size:10pt;color:yellow\"><p>" + times + "</p></body></html>";
}

// Seven paragraphs of 100 bold prices each, 700 in all; for p = 0 and i = 3 the price is 111 % 90
// + 1 = 22 with cents 39, giving "22.39".
QByteArray BoldPrices()
{
    QByteArray page = "<html><body>";
    for (int p = 0; p < 7; ++p) {
        page += "<p>";
        for (int i = 0; i < 100; ++i)
            page += (i ? " <b>" : "<b>") + QByteArray::number((p * 100 + i) * 37 % 90 + 1) + "."
                    + QByteArray::number(i * 13 % 100).rightJustified(2, '0') + "</b>";
        page += "</p>";
    }
    return page + "</body></html>";
}

} // namespace kestrova::test

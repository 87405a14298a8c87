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

namespace kestrova::test {

namespace {

// The colours and pixel order of the previews compared.
constexpr int kPreviewColours = 2;
constexpr int kPreviewOrder = 1;

std::string zoneName(const TextZone& zone)
{
    return std::to_string(zone.width) + "x" + std::to_string(zone.height)
           + (zone.effect ? ", effect " + std::to_string(zone.effect) : std::string());
}

} // namespace

std::string DescribeRun(const ProgramRun& run)
{
    return QStringLiteral("%1, %2 pages, program %3 ms, checker %4 ms")
        .arg(run.refused ? QStringLiteral("refused") : QStringLiteral("drawn"))
        .arg(run.pages)
        .arg(run.programMs, 0, 'f', 0)
        .arg(run.checkerMs, 0, 'f', 0)
        .toStdString();
}

void RunTally::add(const ProgramRun& run)
{
    slowestMs = std::max(slowestMs, run.programMs);
    slowestCheckerMs = std::max(slowestCheckerMs, run.checkerMs);
    refused += run.refused;
    drawingBeyondLimit += run.drawingBeyondLimit;
}

void RunTally::record() const
{
    ::testing::Test::RecordProperty("slowest_cpu_ms", int(slowestMs));
    ::testing::Test::RecordProperty("slowest_checker_cpu_ms", int(slowestCheckerMs));
    ::testing::Test::RecordProperty("refused", refused);
    ::testing::Test::RecordProperty("stopped at the limit on drawing", drawingBeyondLimit);
}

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

ProgramRun ExpectRefusedOrDrawnAsQtDraws(const QString& path, int style, int showStyle, const TextZone& zone,
                                         const std::string& what, const AsQtDrawsOptions& options)
{
    ProgramRun run;
    const std::string where = what + " on " + zoneName(zone);
    const Watchdog watchdog(kHangMs, where);
    const TextRendering how = ChooseTextRendering(showStyle, zone.effect);
    const PlaneFormat full{options.planes, 1, 8, 0};
    TextChecker& checker = TextChecker::shared();

    // As the program does it: the checker asked, the file loaded at the
    // zone's width, every page drawn, the preview (the work timed); then the
    // conversion.
    const qint64 checkerBefore = checker.checkerWorkNs();
    const WorkClock clock;
    ZoneTextDocument doc;
    const bool loaded = LoadZoneTextDocument(doc, path, style, showStyle, zone.width);
    const RenderedPages pages = RenderText(doc, how, zone.width, zone.height, 0, full);
    QStringList told;
    const QImage preview = RenderZoneFilePreview(path, style, showStyle, zone.effect, zone.width, zone.height,
                                                 kPreviewColours, kPreviewOrder, &told);
    run.programMs = clock.cpuMs();
    run.checkerMs = double(checker.checkerWorkNs() - checkerBefore) / 1e6;
    const ZoneSent sent = ConvertZoneFile(path, style, showStyle, zone, TextBounds::On, options.planes);
    run.refusal = doc.refusal();
    run.refused = !run.refusal.isEmpty();
    run.pages = pages.pageCount;

    if (options.expect == Outcome::Refused) {
        EXPECT_TRUE(run.refused) << where << ": drawn, " << run.pages << " pages, the checker's work "
                                 << run.checkerMs << " ms";
    } else if (options.expect == Outcome::Drawn) {
        EXPECT_FALSE(run.refused) << where << ": " << run.refusal.toStdString() << " (the checker's work "
                                  << run.checkerMs << " ms)";
    }
    if (options.goalTimes > 0) {
        EXPECT_TRUE(CostsLikeAnOrdinaryZoneFile(run.programMs, options.goalTimes))
            << where << " (the checker's work " << run.checkerMs << " ms)";
    }

    if (run.refused) {
        // Refused whole: nothing read, drawn or sent, and told everywhere.
        EXPECT_FALSE(loaded) << where;
        EXPECT_TRUE(doc.isEmpty()) << where;
        EXPECT_EQ(pages.pageCount, 0) << where;
        EXPECT_EQ(LitPixels(preview), 0) << where;
        EXPECT_EQ(told, QStringList{run.refusal}) << where;
        if (style == FileStyleTxt) {
            // Sent to the controller as its text, as every plain text file is.
            EXPECT_TRUE(sent.converted) << where << ": " << sent.reason.toStdString();
            return run;
        }
        EXPECT_FALSE(sent.converted) << where;
        EXPECT_TRUE(sent.reason.contains(QDir::toNativeSeparators(path))) << where << ": " << sent.reason.toStdString();
        EXPECT_TRUE(sent.reason.contains(run.refusal)) << where << ": " << sent.reason.toStdString();
        return run;
    }

    // The conversion sends what it sends of the file read without the
    // checker (a plain text file as its text, which the controller draws).
    const ZoneSent sentPlain = ConvertZoneFile(path, style, showStyle, zone, TextBounds::Off, options.planes);
    // The drawing stage's own limit: laying out and drawing the pages took
    // more of the processor's time than kMaxTextDrawingMs. Whether the
    // rendering, the preview or a conversion meets it depends on how busy
    // the machine is, each of them on its own: each that stopped sends
    // nothing and says so; nothing is sent that Qt would not draw.
    const QString limitMet = QStringLiteral("laying out and drawing its pages took more than %1 ms of processor time.")
                                 .arg(kMaxTextDrawingMs);
    const bool previewStopped = told.size() == 1 && told.first().endsWith(limitMet);
    auto stopped = [&](const ZoneSent& z) { return !z.converted && z.reason.endsWith(limitMet); };
    if (pages.drawingBeyondLimit || previewStopped || stopped(sent) || stopped(sentPlain)) {
        run.drawingBeyondLimit = true;
        if (pages.drawingBeyondLimit)
            EXPECT_EQ(pages.pageCount, 0) << where;
        EXPECT_LE(told.size(), 1) << where;
        if (previewStopped)
            EXPECT_EQ(LitPixels(preview), 0) << where;
        for (const ZoneSent* z : {&sent, &sentPlain})
            if (!z->converted)
                EXPECT_TRUE(stopped(*z) || z->reason.contains(QString::number(kDefaultTransferCapacity)))
                    << where << ": " << z->reason.toStdString();
        return run;
    }
    EXPECT_EQ(sent.converted, sentPlain.converted) << where << ": " << sent.reason.toStdString();
    EXPECT_TRUE(sent.content.bytes == sentPlain.content.bytes) << where;

    // Read as written: what Qt reads and draws of the file, unchecked.
    ZoneTextDocument plain;
    plain.setBounds(TextBounds::Off);
    EXPECT_EQ(LoadZoneTextDocument(plain, path, style, showStyle, zone.width), loaded) << where;
    EXPECT_EQ(doc.toHtml(), plain.toHtml()) << where;
    const RenderedPages drawn = RenderText(plain, how, zone.width, zone.height, 0, full, options.reference);
    EXPECT_EQ(pages.pageCount, drawn.pageCount) << where;
    EXPECT_TRUE(pages.records == drawn.records) << where;
    EXPECT_EQ(pages.beyondLimit, drawn.beyondLimit) << where;
    QImage shown = FirstTextPage(plain, how, zone.width, zone.height,
                                 PreviewPlaneFormat(kPreviewColours, kPreviewOrder), options.reference);
    DrawAreaPreview(zone.width, zone.height, shown, kPreviewOrder, kPreviewColours);
    EXPECT_EQ(preview, shown) << where;
    EXPECT_EQ(told, QStringList()) << where;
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
    options.expect = Outcome::Drawn;
    for (const TextZone& zone : zones)
        ::testing::Test::RecordProperty(what + " on " + zoneName(zone),
                                        DescribeRun(ExpectRefusedOrDrawnAsQtDraws(path, style, showStyle, zone, what, options)));
}

void ExpectEachRefusedOrDrawn(const QTemporaryDir& dir, const std::vector<HostileCase>& cases, const TextZone& zone)
{
    for (const HostileCase& c : cases) {
        const int style = c.name.endsWith(QLatin1String(".rtf"))    ? FileStyleRtf
                          : c.name.endsWith(QLatin1String(".txts")) ? FileStyleTxts
                          : c.name.endsWith(QLatin1String(".txt"))  ? FileStyleTxt
                                                                    : FileStyleTxtf;
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(writeFileAtomic(path, c.bytes)) << c.what;
        AsQtDrawsOptions options;
        options.expect = c.expect;
        // A file Qt may take long over may cost what a hostile file may.
        options.goalTimes = c.expect == Outcome::Drawn ? kGoalTimes : kHostileTimes;
        const ProgramRun run =
            ExpectRefusedOrDrawnAsQtDraws(path, style, style == FileStyleTxts ? 1 : 0, zone, c.what, options);
        ::testing::Test::RecordProperty(c.what, DescribeRun(run));
    }
}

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

// Qt itself measures every zone text file before the program reads it: the
// text checker, a process of its own under limits, reads and lays it out. A
// file it passes is read as written; one it does not is refused whole and
// told. A checker killed, crashing or never answering refuses that file, and
// a fresh one checks the next; an answer is kept until the file or what it
// names changes.
#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"

#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/WorkClock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include <unistd.h>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_text_checker", /*deleteAtEnd=*/true));

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    return writeFileAtomic(path, bytes) ? path : QString();
}

const QByteArray kOrdinary = "<html><body><p>Departures <b>08:50</b> Berlin</p></body></html>";

// The shared checker with limits of a test's own, put back after it.
class CheckerSettings {
public:
    explicit CheckerSettings(const TextCheckLimits& limits)
        : m_limits(TextChecker::shared().limits()), m_program(TextChecker::shared().program())
    {
        TextChecker::shared().stop();
        TextChecker::shared().forgetAnswers();
        TextChecker::shared().setLimits(limits);
    }
    ~CheckerSettings()
    {
        TextChecker::shared().stop();
        TextChecker::shared().forgetAnswers();
        TextChecker::shared().setLimits(m_limits);
        TextChecker::shared().setProgram(m_program);
    }

private:
    TextCheckLimits m_limits;
    QString m_program;
};

TextCheckRequest request(const QByteArray& bytes, const QString& folder = QString(), int width = 64)
{
    return TextCheckRequest{bytes, folder, FileStyleTxtf, 0, width};
}

// The CPU time of a process, in clock ticks; -1 when it is gone.
long long processTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

} // namespace

TEST(TextChecker, AFileItPassesIsReadAsWrittenAndAskedOnce)
{
    const CheckerSettings settings(TextCheckLimits{});
    const int asked = TextChecker::shared().filesAsked();
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("board.txtf"), kOrdinary);
    ZoneTextDocument checked, plain;
    plain.setBounds(TextBounds::Off);
    ASSERT_TRUE(LoadZoneTextDocument(checked, path, FileStyleTxtf, 0, 64));
    ASSERT_TRUE(LoadZoneTextDocument(plain, path, FileStyleTxtf, 0, 64));
    EXPECT_TRUE(checked.refusal().isEmpty());
    EXPECT_EQ(checked.toHtml(), plain.toHtml());
    EXPECT_EQ(TextChecker::shared().filesAsked(), asked + 1);

    // The same file at the same width again: the answer kept. Another width
    // is another layout, and is asked.
    ZoneTextDocument again;
    ASSERT_TRUE(LoadZoneTextDocument(again, path, FileStyleTxtf, 0, 64));
    EXPECT_EQ(TextChecker::shared().filesAsked(), asked + 1);
    ASSERT_TRUE(LoadZoneTextDocument(again, path, FileStyleTxtf, 0, 96));
    EXPECT_EQ(TextChecker::shared().filesAsked(), asked + 2);
}

TEST(TextChecker, AFileQtDoesNotLayOutWithinTheLimitIsRefusedWholeOnce)
{
    const CheckerSettings settings(TextCheckLimits{});
    const int asked = TextChecker::shared().filesAsked();
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("sheet.txtf"), test::StallingSheetPage());
    const test::Watchdog watchdog(test::kHangMs, "a file refused by the checker");
    const test::WorkClock clock;
    ZoneTextDocument doc;
    EXPECT_FALSE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64));
    const double programMs = clock.cpuMs();
    EXPECT_TRUE(doc.isEmpty()) << "a refused file is not read, not even in part";
    EXPECT_TRUE(doc.refusal().contains(QStringLiteral("1 s"))) << qPrintable(doc.refusal());
    // The program itself did next to nothing: the checker did the work, and
    // stopped at the limit.
    EXPECT_LT(programMs, 500);
    EXPECT_EQ(TextChecker::shared().filesAsked(), asked + 1);

    // Asked again (another road, the same width): refused at once, not asked again.
    ZoneTextDocument again;
    EXPECT_FALSE(LoadZoneTextDocument(again, path, FileStyleTxtf, 0, 64));
    EXPECT_FALSE(again.refusal().isEmpty());
    EXPECT_EQ(TextChecker::shared().filesAsked(), asked + 1);
}

TEST(TextChecker, AKilledCrashedOrSilentCheckerRefusesThatFileAndAFreshOneChecksTheNext)
{
    struct Case {
        int signal;
        TextCheckVerdict verdict;
        const char* what;
    };
    const Case cases[] = {
        {SIGKILL, TextCheckVerdict::Crashed, "killed"},
        {SIGSEGV, TextCheckVerdict::Crashed, "crashing"},
        {SIGSTOP, TextCheckVerdict::NoAnswer, "never answering"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A limit of work far away: the file ends by what is done to its checker.
        TextCheckLimits limits;
        limits.cpuMs = 60000;
        limits.wallMs = c.signal == SIGSTOP ? 1500 : 60000;
        const CheckerSettings settings(limits);
        TextChecker& checker = TextChecker::shared();
        ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
        const int started = checker.checkersStarted();
        const qint64 pid = checker.processId();
        ASSERT_GT(pid, 0);
        const long long idle = processTicks(pid);

        std::future<TextCheckAnswer> slow =
            std::async(std::launch::async, [&] { return checker.check(request(test::StallingSheetPage())); });
        // Once the checker works on the file (a fifth of a second of its CPU), it is hit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kHangMs);
        while (processTicks(pid) < idle + 20 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(::kill(pid_t(pid), c.signal), 0);
        ASSERT_EQ(slow.wait_for(std::chrono::milliseconds(test::kHangMs)), std::future_status::ready);
        const TextCheckAnswer answer = slow.get();
        EXPECT_EQ(answer.verdict, c.verdict);
        EXPECT_FALSE(TextCheckRefusal(answer, limits).isEmpty());

        // The next file: a fresh checker.
        EXPECT_TRUE(checker.check(request(kOrdinary + "<p>next</p>")).passed());
        EXPECT_EQ(checker.checkersStarted(), started + 1);
        EXPECT_NE(checker.processId(), pid);
    }
}

TEST(TextChecker, ACheckerThatEndsWhileIdleIsNoFilesDoing)
{
    const CheckerSettings settings(TextCheckLimits{});
    TextChecker& checker = TextChecker::shared();
    ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
    const int started = checker.checkersStarted();
    const qint64 pid = checker.processId();
    ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
    // However soon the next file comes, it is checked by a fresh checker.
    EXPECT_TRUE(checker.check(request(kOrdinary + "<p>after</p>")).passed());
    EXPECT_EQ(checker.checkersStarted(), started + 1);
}

TEST(TextChecker, AFileChangedOnDiskOrWhatItNamesIsCheckedAgain)
{
    const CheckerSettings settings(TextCheckLimits{});
    TextChecker& checker = TextChecker::shared();
    QTemporaryDir dir;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("logo.png"))));
    ASSERT_FALSE(writeFile(dir, QStringLiteral("look.css"), "p{color:#00ff00}").isEmpty());
    const QString path = writeFile(
        dir, QStringLiteral("named.txtf"),
        "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"look.css\"></head><body><p><img src=\"logo.png\"> Sale "
        "<img src=\"missing.png\"></p></body></html>");
    auto load = [&] {
        ZoneTextDocument doc;
        return LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64);
    };
    const int before = checker.filesAsked();
    ASSERT_TRUE(load());
    ASSERT_EQ(checker.filesAsked(), before + 1);
    ASSERT_TRUE(load());
    EXPECT_EQ(checker.filesAsked(), before + 1) << "nothing changed: the answer is kept";

    struct Change {
        const char* what;
        std::function<bool()> make;
    };
    const Change changes[] = {
        {"a picture it names", [&] {
             QImage green(8, 9, QImage::Format_RGB32);
             green.fill(Qt::green);
             return green.save(dir.filePath(QStringLiteral("logo.png")));
         }},
        {"a sheet it links", [&] { return writeFileAtomic(dir.filePath(QStringLiteral("look.css")), "p{color:red}"); }},
        {"a picture it names that was missing",
         [&] { return red.save(dir.filePath(QStringLiteral("missing.png"))); }},
        {"the file itself", [&] { return writeFileAtomic(path, "<html><body><p>Sold out</p></body></html>"); }},
    };
    int asked = checker.filesAsked();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        ASSERT_TRUE(load());
        EXPECT_EQ(checker.filesAsked(), asked + 1);
        asked = checker.filesAsked();
        ASSERT_TRUE(load());
        EXPECT_EQ(checker.filesAsked(), asked);
    }
}

TEST(TextChecker, EveryWayACheckerEndsIsToldAsItsOwnReason)
{
    QTemporaryDir dir;
    // A checker that says it is ready, then ends as one out of memory does.
    const QString outOfMemory = writeFile(
        dir, QStringLiteral("out-of-memory.sh"),
        "#!/bin/sh\nprintf '\\001\\000\\000\\000Y' >&3\nhead -c 8 <&3 >/dev/null\nexit 86\n");
    ASSERT_TRUE(QFile::setPermissions(outOfMemory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const CheckerSettings settings(TextCheckLimits{});
    TextChecker& checker = TextChecker::shared();

    checker.setProgram(outOfMemory);
    const TextCheckAnswer memory = checker.check(request(kOrdinary));
    EXPECT_EQ(memory.verdict, TextCheckVerdict::TooMuchMemory);

    checker.stop();
    checker.setProgram(dir.filePath(QStringLiteral("not-there")));
    const TextCheckAnswer none = checker.check(request(kOrdinary + " "));
    EXPECT_EQ(none.verdict, TextCheckVerdict::NotStarted);

    // Each reason is a sentence of its own, in the operator's language.
    QStringList reasons;
    for (TextCheckVerdict v : {TextCheckVerdict::TooMuchWork, TextCheckVerdict::TooMuchPictureWork,
                               TextCheckVerdict::TooMuchMemory,
                               TextCheckVerdict::Crashed, TextCheckVerdict::NoAnswer, TextCheckVerdict::NotStarted}) {
        const QString reason = TextCheckRefusal(TextCheckAnswer{v, 0}, TextCheckLimits{});
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(reasons.contains(reason));
        reasons << reason;
    }
    EXPECT_TRUE(TextCheckRefusal(TextCheckAnswer{TextCheckVerdict::Passed, 0}, TextCheckLimits{}).isEmpty());
}

// A picture the checker decoded comes back to the program as it decoded it,
// with what gives its pixels their colours: a picture of indexed colours
// (a colour map, as icons in documentation are saved) came back without its
// colour table, and the quick way took its pixels for black.
TEST(TextChecker, PicturesComeBackFromTheCheckerWithTheirColours)
{
    QTemporaryDir dir;
    QImage drawn(24, 24, QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, x < 12 ? qRgb(255, 255, 0) : qRgb(0, 160, 255));
    const QList<std::pair<QString, QImage>> pictures{
        {QStringLiteral("map.png"), drawn.convertToFormat(QImage::Format_Indexed8)},
        {QStringLiteral("grey.png"), drawn.convertToFormat(QImage::Format_Grayscale8)},
        {QStringLiteral("mono.png"), drawn.convertToFormat(QImage::Format_Mono)},
    };
    QByteArray html = "<html><body>";
    for (const auto& [name, picture] : pictures) {
        ASSERT_TRUE(picture.save(dir.filePath(name))) << name.toStdString();
        html += "<p><img src=\"" + name.toUtf8() + "\"> " + name.toUtf8() + "</p>";
    }
    const QString path = writeFile(dir, QStringLiteral("icons.txtf"), html + "</body></html>");
    for (const auto& [name, picture] : pictures) {
        ZoneTextDocument checked;
        ASSERT_TRUE(LoadZoneTextDocument(checked, path, FileStyleTxtf, 0, 64)) << qPrintable(checked.refusal());
        TextPageLayout(checked).FormatDocumentPages(64, 32);
        QByteArray bytes;
        ASSERT_TRUE(readWholeFile(dir.filePath(name), bytes));
        const std::optional<QImage> back =
            TextChecker::shared().decodedPicture(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        ASSERT_TRUE(back.has_value()) << name.toStdString();
        EXPECT_EQ(*back, QImage(dir.filePath(name))) << name.toStdString();
    }
    for (const TextRendering how : {TextRendering::Paged, TextRendering::Scrolling}) {
        ZoneTextDocument checked, plain;
        plain.setBounds(TextBounds::Off);
        ASSERT_TRUE(LoadZoneTextDocument(checked, path, FileStyleTxtf, 0, 64));
        ASSERT_TRUE(LoadZoneTextDocument(plain, path, FileStyleTxtf, 0, 64));
        const RenderedPages sent = RenderText(checked, how, 64, 32, 0, PlaneFormat{3, 1, 8, 0});
        const RenderedPages drawnPlain = RenderText(plain, how, 64, 32, 0, PlaneFormat{3, 1, 8, 0}, RenderWay::Plain);
        EXPECT_GT(sent.pageCount, 0);
        EXPECT_EQ(sent.pageCount, drawnPlain.pageCount);
        EXPECT_TRUE(sent.records == drawnPlain.records);
    }
}

// Decoding the pictures a file names is our own reading, counted apart from
// Qt's work under a limit of its own: a text whose photograph takes longer
// to decode than its layout may take passes, and the program takes the
// picture the checker decoded instead of decoding the same bytes again. A
// text whose pictures take longer than their own limit is refused, told so.
TEST(TextChecker, PicturesAreDecodedOnceUnderALimitOfTheirOwn)
{
    QTemporaryDir dir;
    QImage photo(2400, 1800, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            line[x] = qRgb((x / 7 + (noise >> 24)) & 0xFF, (y / 5 + (noise >> 16)) & 0xFF, (noise >> 8) & 0xFF);
        }
    }
    const QString picturePath = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(picturePath));
    QByteArray pictureBytes;
    ASSERT_TRUE(readWholeFile(picturePath, pictureBytes));
    const QByteArray sha1 = QCryptographicHash::hash(pictureBytes, QCryptographicHash::Sha1);
    const QString path =
        writeFile(dir, QStringLiteral("photo.txtf"), "<html><body><p><img src=\"photo.png\"> Fresh bread</p></body></html>");

    {
        // Far less of Qt's work than the decoding takes: the file passes.
        TextCheckLimits limits;
        limits.cpuMs = 30;
        limits.pictureMs = 60000;
        const CheckerSettings settings(limits);
        QByteArray text;
        ASSERT_TRUE(readWholeFile(path, text));
        const TextCheckAnswer answer = TextChecker::shared().check(
            ZoneTextCheckRequest(text, dir.path(), FileStyleTxtf, 0, 64));
        ASSERT_TRUE(answer.passed()) << qPrintable(TextCheckRefusal(answer, limits)) << " " << answer.cpuNs << " " << answer.pictureNs;
        EXPECT_GT(answer.pictureNs, qint64(limits.cpuMs) * 1'000'000) << "a photograph that decodes quicker proves nothing";
        // Loaded and laid out (the layout asks for the picture): the program
        // decodes nothing, and shows what the file read unchecked shows.
        auto loadAndLayOut = [&](ZoneTextDocument& doc, int& decoded) {
            ZoneTextDocument::ReadingObserver watch;
            watch.pictureDecoded = [&decoded](const QByteArray&, const QImage&) { ++decoded; };
            doc.setReadingObserver(watch);
            const bool loaded = LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64);
            TextPageLayout(doc).FormatDocumentPages(64, 16);
            return loaded;
        };
        ZoneTextDocument checked, plain;
        plain.setBounds(TextBounds::Off);
        int checkedDecoded = 0, plainDecoded = 0;
        ASSERT_TRUE(loadAndLayOut(checked, checkedDecoded)) << qPrintable(checked.refusal());
        ASSERT_TRUE(loadAndLayOut(plain, plainDecoded));
        EXPECT_EQ(checkedDecoded, 0);
        EXPECT_EQ(plainDecoded, 1);
        const std::optional<QImage> decoded = TextChecker::shared().decodedPicture(sha1);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->convertToFormat(QImage::Format_RGB32), photo);
        EXPECT_EQ(RenderZoneFilePreview(path, FileStyleTxtf, 0, 0, 64, 16, 3, 1),
                  [&] {
                      ZoneTextDocument off;
                      off.setBounds(TextBounds::Off);
                      LoadZoneTextDocument(off, path, FileStyleTxtf, 0, 64);
                      return RenderTextPreview(off, 64, 16, 3, 1);
                  }());
    }
    {
        TextCheckLimits limits;
        limits.pictureMs = 1;
        const CheckerSettings settings(limits);
        ZoneTextDocument doc;
        EXPECT_FALSE(LoadZoneTextDocument(doc, path, FileStyleTxtf, 0, 64));
        EXPECT_EQ(doc.refusal(), TextCheckRefusal(TextCheckAnswer{TextCheckVerdict::TooMuchPictureWork, 0}, limits));
    }
}

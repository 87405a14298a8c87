// Qt itself measures every zone text file before the program reads it: the
// text checker, a process of its own under limits, reads and lays it out. A
// file it passes is read as written; one it does not is refused whole and
// told. Only what the file caused is kept: a checker killed from outside,
// stopped or starved is told for that road and the file asked again; a slow
// checker is left to work. An answer is kept until the file, what it names or
// where its names lead changes. Pictures cross to the program without copies,
// and the window's requests go before a send's.
#include "convert/TextRender.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/FileUtil.h"

#include "support/AsQtDraws.h"
#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/Photographs.h"
#include "support/WorkClock.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include <cstdio>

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

// Photographs of a phone (12 megapixels, PNG and JPEG), made once for the
// tests of this program: "photo.png", "photo.jpg".
const QTemporaryDir& photographs()
{
    static QTemporaryDir* dir = [] {
        auto* d = new QTemporaryDir;
        const QImage photo = test::Photograph(4000, 3000, 7);
        writeFileAtomic(d->filePath(QStringLiteral("photo.png")), test::EncodedPicture(photo, "png"));
        writeFileAtomic(d->filePath(QStringLiteral("photo.jpg")), test::EncodedPicture(photo, "jpeg"));
        return d;
    }();
    return *dir;
}

QByteArray photographPage(const char* picture, const QByteArray& more = QByteArray())
{
    return "<html><body><p><img src=\"" + QByteArray(picture)
           + "\" width=\"64\" height=\"48\"> Fresh bread 1.20" + more + "</p></body></html>";
}

// The CPU time of decoding these pictures as the program would without the
// checker, the best of three.
double decodingMs(const QList<QByteArray>& pictures)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const test::WorkClock clock;
        for (const QByteArray& bytes : pictures) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            EXPECT_FALSE(reader.read().isNull());
        }
        best = std::min(best, clock.cpuMs());
    }
    return best;
}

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

// What the memory at `at` is a mapping of, as /proc tells it (empty: none named).
std::string mappingOf(const void* at)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return std::string();
    const quintptr address = quintptr(at);
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        if (range.size() == 2 && range[0].toULongLong(nullptr, 16) <= address
            && address < range[1].toULongLong(nullptr, 16))
            return fields.size() > 5 ? fields.mid(5).join(' ').toStdString() : std::string();
    }
    return std::string();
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
    EXPECT_EQ(doc.refusal(), test::RefusalFor(TextCheckVerdict::TooMuchWork));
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

// A checker that ends while it works on a file ends by the file's doing only
// where its own reading crashed: that verdict is kept. Killed or terminated
// from outside (an operator, the kernel's out-of-memory killer), or stopped
// so that it gets no CPU, it is told for that road, and the same file is
// checked again, by a fresh checker, on the next.
TEST(TextChecker, OnlyWhatTheFileCausedIsKept)
{
    struct Case {
        int signal;
        TextCheckVerdict verdict;
        const char* what;
    };
    const Case cases[] = {
        {SIGKILL, TextCheckVerdict::EndedFromOutside, "killed from outside"},
        {SIGTERM, TextCheckVerdict::EndedFromOutside, "terminated from outside"},
        {SIGSTOP, TextCheckVerdict::NoProgress, "stopped"},
        {SIGSEGV, TextCheckVerdict::Crashed, "crashing"},
        {SIGABRT, TextCheckVerdict::Crashed, "aborting"},
    };
    // Work the checker is sure to be at when it is hit: decoding a photograph.
    const QTemporaryDir& dir = photographs();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextCheckLimits limits;
        limits.stallMs = 1000;
        const CheckerSettings settings(limits);
        TextChecker& checker = TextChecker::shared();
        ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
        const int started = checker.checkersStarted();
        const qint64 pid = checker.processId();
        ASSERT_GT(pid, 0);
        const long long idle = processTicks(pid);

        const QByteArray page = photographPage("photo.png");
        std::future<TextCheckAnswer> slow =
            std::async(std::launch::async, [&] { return checker.check(request(page, dir.path())); });
        // Once the checker works on the file (a tenth of a second of its CPU), it is hit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(test::kHangMs);
        while (processTicks(pid) < idle + 10 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_GE(processTicks(pid), idle + 10) << "the checker never set to work on the file";
        ASSERT_EQ(::kill(pid_t(pid), c.signal), 0);
        ASSERT_EQ(slow.wait_for(std::chrono::milliseconds(test::kHangMs)), std::future_status::ready);
        const TextCheckAnswer answer = slow.get();
        EXPECT_EQ(int(answer.verdict), int(c.verdict));
        EXPECT_FALSE(TextCheckRefusal(answer, limits).isEmpty());
        EXPECT_EQ(TextCheckVerdictIsTheFiles(answer.verdict), c.signal == SIGSEGV || c.signal == SIGABRT);

        // The same file again: a kept verdict is answered at once; one the
        // machine caused is asked again, of a fresh checker, and passes.
        const int asked = checker.filesAsked();
        const TextCheckAnswer again = checker.check(request(page, dir.path()));
        if (TextCheckVerdictIsTheFiles(c.verdict)) {
            EXPECT_EQ(int(again.verdict), int(c.verdict));
            EXPECT_EQ(checker.filesAsked(), asked);
            EXPECT_TRUE(checker.check(request(kOrdinary + "<p>next</p>")).passed());
        } else {
            EXPECT_TRUE(again.passed()) << qPrintable(TextCheckRefusal(again, limits));
            EXPECT_EQ(checker.filesAsked(), asked + 1);
        }
        EXPECT_EQ(checker.checkersStarted(), started + 1);
        EXPECT_NE(checker.processId(), pid);
    }
}

// On a machine so busy that the checker gets a twentieth of a core, it
// still makes progress: it is left to finish an ordinary page of photographs,
// which passes, however long that takes on the clock.
TEST(TextChecker, ACheckerGivenATwentiethOfACoreFinishesAPhotographPage)
{
    const QTemporaryDir& dir = photographs();
    ASSERT_TRUE(writeFileAtomic(dir.filePath(QStringLiteral("second.png")),
                                test::EncodedPicture(test::Photograph(4000, 3000, 9), "png")));
    const QByteArray page = photographPage(
        "photo.png", "</p><p><img src=\"photo.jpg\" width=\"64\" height=\"48\"><img src=\"second.png\" width=\"64\" height=\"48\"> and more");
    const CheckerSettings settings(TextCheckLimits{});
    TextChecker& checker = TextChecker::shared();
    ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
    const qint64 pid = checker.processId();
    ASSERT_GT(pid, 0);
    std::atomic<bool> done{false};
    // Stopped for 76 ms in every 80: a twentieth of a core at most.
    std::thread busy([&] {
        while (!done) {
            ::kill(pid_t(pid), SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(76));
            ::kill(pid_t(pid), SIGCONT);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    });
    const test::WorkClock clock;
    const TextCheckAnswer answer = checker.check(request(page, dir.path()));
    const qint64 wallMs = clock.wallMs();
    done = true;
    busy.join();
    ::kill(pid_t(pid), SIGCONT);
    EXPECT_TRUE(answer.passed()) << qPrintable(TextCheckRefusal(answer, TextCheckLimits{}));
    EXPECT_EQ(checker.processId(), pid) << "the slow checker was left to work";
    RecordProperty("wall_ms", std::to_string(wallMs));
    RecordProperty("checker_cpu_ms", std::to_string(answer.cpuNs / 1'000'000));
}

// A checker killed while it waits for work, or stopped so that it makes no
// progress on the next file, ends by nothing a file did: however soon the
// next file comes, a fresh checker checks it, it passes, and nothing is kept
// against it.
TEST(TextChecker, ACheckerKilledOrStoppedWhileIdleIsNoFilesDoing)
{
    for (const int signal : {SIGKILL, SIGSTOP}) {
        SCOPED_TRACE(signal == SIGKILL ? "killed" : "stopped");
        TextCheckLimits limits;
        limits.stallMs = 1000;
        const CheckerSettings settings(limits);
        TextChecker& checker = TextChecker::shared();
        ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
        const int started = checker.checkersStarted();
        const qint64 pid = checker.processId();
        ASSERT_EQ(::kill(pid_t(pid), signal), 0);
        const TextCheckAnswer answer = checker.check(request(kOrdinary + "<p>after</p>"));
        EXPECT_TRUE(answer.passed()) << qPrintable(TextCheckRefusal(answer, limits));
        EXPECT_EQ(checker.checkersStarted(), started + 1);
        EXPECT_NE(checker.processId(), pid);
        EXPECT_NE(::kill(pid_t(pid), 0), 0) << "the checker was ended";
    }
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

namespace {

// Points the link at target as a script that rotates what a sign shows
// does: a new link renamed over the old one.
bool pointLink(const QString& link, const QString& target)
{
    const QString fresh = link + QStringLiteral(".new");
    QFile::remove(fresh);
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(fresh).constData()) == 0
           && ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()) == 0;
}

} // namespace

// An answer is kept by every name the file looked a file up by, and what the
// name led to: a link to a file, or a folder link on the way, pointed
// elsewhere makes the file checked again, whichever way the answer goes (a
// picture too costly to decode behind the link, then an ordinary one, then
// the costly one again). What a checked file then shows is what it shows
// read unchecked.
TEST(TextChecker, AnAnswerFollowsTheLinksOnTheWayOfEveryName)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("d1")) && d.mkpath(QStringLiteral("d2")));
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    const QByteArray photo = test::EncodedPicture(test::Photograph(1600, 1200, 3), "png");
    for (const char* folder : {"", "d1/", "d2/"}) {
        const QString at = dir.path() + QLatin1Char('/') + QString::fromLatin1(folder);
        ASSERT_TRUE(small.save(at + QStringLiteral("small.png")));
        ASSERT_TRUE(writeFileAtomic(at + QStringLiteral("photo.png"), photo + folder));
        ASSERT_TRUE(writeFileAtomic(at + QStringLiteral("day.css"), "p{color:#00ff00}"));
        ASSERT_TRUE(writeFileAtomic(at + QStringLiteral("night.css"), "p{color:#ff0000}"));
    }
    struct Case {
        const char* what;
        QByteArray page;
        QString link;
        QString light, heavy; // what the link points at
        bool picture;
    };
    const Case cases[] = {
        {"a link to a sheet", "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"cur.css\"></head><body><p>Today</p></body></html>",
         dir.filePath(QStringLiteral("cur.css")), QStringLiteral("day.css"), QStringLiteral("night.css"), false},
        {"a folder link on the way to a sheet",
         "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"today/day.css\"></head><body><p>Today</p></body></html>",
         dir.filePath(QStringLiteral("today")), QStringLiteral("d1"), QStringLiteral("d2"), false},
        {"a link to a picture", "<html><body><p><img src=\"cur.png\" width=\"8\" height=\"8\"> Today</p></body></html>",
         dir.filePath(QStringLiteral("cur.png")), QStringLiteral("small.png"), QStringLiteral("photo.png"), true},
        {"a folder link on the way to a picture",
         "<html><body><p><img src=\"now/photo.png\" width=\"8\" height=\"8\"> Today</p></body></html>",
         dir.filePath(QStringLiteral("now")), QStringLiteral("d1"), QStringLiteral("d2"), true},
    };
    // Decoding the photograph takes four times this limit, on this machine;
    // the small picture far less.
    const double photoMs = decodingMs({photo});
    ASSERT_GE(photoMs, 4) << "a photograph that decodes quicker proves nothing";
    TextCheckLimits limits;
    limits.pictureMs = int(photoMs / 4);
    const CheckerSettings settings(limits);
    TextChecker& checker = TextChecker::shared();
    // In d1 the photograph's place holds the small picture: only d2 costs.
    ASSERT_TRUE(small.save(dir.filePath(QStringLiteral("d1/photo.png"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir, QStringLiteral("page.txtf"), c.page);
        auto load = [&](bool expectRead) {
            ZoneTextDocument checked, plain;
            plain.setBounds(TextBounds::Off);
            const bool read = LoadZoneTextDocument(checked, path, FileStyleTxtf, 0, 64);
            EXPECT_EQ(read, expectRead) << qPrintable(checked.refusal());
            if (read) {
                LoadZoneTextDocument(plain, path, FileStyleTxtf, 0, 64);
                EXPECT_EQ(checked.toHtml(), plain.toHtml());
            } else {
                EXPECT_EQ(checked.refusal(),
                          test::RefusalFor(TextCheckVerdict::TooMuchPictureWork));
            }
        };
        const bool heavyRefused = c.picture;
        ASSERT_TRUE(pointLink(c.link, c.light));
        int asked = checker.filesAsked();
        load(true);
        EXPECT_EQ(checker.filesAsked(), asked + 1);
        load(true);
        EXPECT_EQ(checker.filesAsked(), asked + 1) << "nothing changed: the answer is kept";
        for (const QString& target : {c.heavy, c.light, c.heavy}) {
            ASSERT_TRUE(pointLink(c.link, target));
            asked = checker.filesAsked();
            load(!(heavyRefused && target == c.heavy));
            EXPECT_EQ(checker.filesAsked(), asked + 1) << "pointed at " << target.toStdString();
        }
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
                               TextCheckVerdict::TooMuchMemory, TextCheckVerdict::Crashed,
                               TextCheckVerdict::NoProgress, TextCheckVerdict::NoAnswer,
                               TextCheckVerdict::EndedFromOutside, TextCheckVerdict::NotStarted}) {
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
        const std::optional<QImage> back = TextChecker::shared().decodedPicture(PictureKeyOfFile(dir.filePath(name)));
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
    const QByteArray key = PictureKeyOfFile(picturePath);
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
        const std::optional<QImage> decoded = TextChecker::shared().decodedPicture(key);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->convertToFormat(QImage::Format_RGB32), photo);
        // Its pixels are the memory the checker decoded them into, mapped.
        EXPECT_EQ(mappingOf(decoded->constBits()), "/memfd:kestrova-picture (deleted)");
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
        EXPECT_EQ(doc.refusal(), test::RefusalFor(TextCheckVerdict::TooMuchPictureWork));
    }
}

// While a send's conversion keeps the checkers at work on a program of 100
// text zones, the first six of them files Qt does not lay out within the
// limit (a second of the checkers' CPU each), a preview the window asks for
// goes first: it is answered before the send has the answer for any file.
TEST(TextChecker, TheWindowIsAnsweredFirstWhileASendConverts)
{
    QTemporaryDir dir;
    const CheckerSettings settings(TextCheckLimits{});
    TextChecker& checker = TextChecker::shared();
    // As after the program's start: its checkers are running.
    checker.start();
    ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
    QList<TextCheckRequest> zones;
    for (int i = 0; i < 100; ++i) {
        QByteArray page = "<html><body>";
        for (int p = 0; p < 20; ++p)
            page += "<p>Zone " + QByteArray::number(i) + " offer " + QByteArray::number(p) + " <b>"
                    + QByteArray::number(i * 37 + p) + ".99</b></p>";
        page += "</body></html>";
        zones << ZoneTextCheckRequest(i < 6 ? test::StallingSheetPage() + QByteArray(i, ' ') : page, dir.path(),
                                      FileStyleTxtf, 0, 96, TextCheckLane::Send);
    }
    const test::Watchdog watchdog(test::kHangMs, "a send and a preview");
    const int askedBefore = checker.filesAsked();
    std::atomic<int> answered{0};
    // The conversion asks about every file ahead, then takes each answer in turn.
    std::thread send([&] {
        checker.prefetch(zones);
        for (const TextCheckRequest& zone : zones) {
            checker.check(zone);
            ++answered;
        }
    });
    // The window asks once the send's checkers are at work.
    while (checker.filesAsked() == askedBefore)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const QString preview = writeFile(dir, QStringLiteral("shown.txtf"), kOrdinary + "<p>shown</p>");
    const test::WorkClock clock;
    const QImage shown = RenderZoneFilePreview(preview, FileStyleTxtf, 0, 0, 64, 16, 3, 1);
    const qint64 waitedMs = clock.wallMs();
    const int sendAnswered = answered;
    send.join();
    EXPECT_EQ(sendAnswered, 0) << "the window waited behind the send's files";
    EXPECT_GT(test::LitPixels(shown), 0);
    RecordProperty("preview_ms", std::to_string(waitedMs));
}

namespace {

// A picture of smooth light, as a drawing program saves one: large, and
// small as a file.
QByteArray smoothPicture(int side, int seed)
{
    QImage picture(side, side, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient light(0, 0, side, side);
    light.setColorAt(0, QColor::fromHsv(seed * 60 % 360, 200, 255));
    light.setColorAt(1, QColor::fromHsv((seed * 60 + 180) % 360, 255, 120));
    painter.fillRect(picture.rect(), light);
    painter.end();
    return test::EncodedPicture(picture, "png");
}


} // namespace

// A page with photographs costs the program about what decoding them costs
// (the checker decodes them, and they cross to the program without being
// copied): 12 megapixels in PNG and in JPEG by their path, three pictures of
// 2000 x 2000 in data: URLs, each converted for a zone of 64 x 16 with the
// checker's answers forgotten.
TEST(TextChecker, APhotographPageCostsTheProgramAboutWhatDecodingItsPicturesCosts)
{
    const QTemporaryDir& dir = photographs();
    QByteArray png, jpeg;
    ASSERT_TRUE(readWholeFile(dir.filePath(QStringLiteral("photo.png")), png));
    ASSERT_TRUE(readWholeFile(dir.filePath(QStringLiteral("photo.jpg")), jpeg));
    QList<QByteArray> three;
    QByteArray threePage = "<html><body><p>";
    for (int i = 0; i < 3; ++i) {
        three << smoothPicture(2000, i);
        threePage += "<img src=\"data:image/png;base64," + three.last().toBase64() + "\" width=\"32\" height=\"24\">";
    }
    threePage += " Offers</p></body></html>";
    struct Case {
        const char* what;
        QString name;
        QByteArray page;
        QList<QByteArray> pictures;
    };
    const Case cases[] = {
        {"a 12 MP PNG by its path", QStringLiteral("png-page.txtf"), photographPage("photo.png"), {png}},
        {"a 12 MP JPEG by its path", QStringLiteral("jpeg-page.txtf"), photographPage("photo.jpg"), {jpeg}},
        {"three 2000 x 2000 pictures in data: URLs", QStringLiteral("three-page.txtf"), threePage, three},
    };
    const CheckerSettings settings(TextCheckLimits{});
    TextChecker& checker = TextChecker::shared();
    ASSERT_TRUE(checker.check(request(kOrdinary)).passed());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile(dir, c.name, c.page);
        const double decodeMs = decodingMs(c.pictures);
        double programMs = 1e9;
        for (int i = 0; i < 3; ++i) {
            checker.forgetAnswers();
            const test::WorkClock clock;
            const test::ZoneSent sent = test::ConvertZoneFile(path, FileStyleTxtf, 0, {64, 16}, TextBounds::On);
            programMs = std::min(programMs, clock.cpuMs());
            ASSERT_TRUE(sent.converted) << qPrintable(sent.reason);
            EXPECT_GT(sent.content.pageCount, 0);
        }
        EXPECT_TRUE(test::CostsAtMost(programMs, 1.5, decodeMs, 20));
        RecordProperty(c.what, std::to_string(programMs) + " ms against " + std::to_string(decodeMs) + " ms decoding");
    }
}

// The limit on the work on pictures acts when that work reaches it (within
// 0.2 s), and says so, however the work is spread over many pictures that
// the text shows small.
TEST(TextChecker, ThePicturesLimitActsOnTimeAndIsTheReasonGiven)
{
    QTemporaryDir dir;
    QByteArray page = "<html><body><p>";
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("p%1.png").arg(i);
        ASSERT_TRUE(writeFileAtomic(dir.filePath(name), test::EncodedPicture(test::Photograph(1200, 900, 20 + i), "png")));
        page += "<img src=\"" + name.toUtf8() + "\" width=\"8\" height=\"8\">";
    }
    page += " Eight</p></body></html>";
    // Qt's own work on the page is far below its limit; the pictures' is not.
    TextCheckLimits limits;
    limits.cpuMs = 100;
    limits.pictureMs = 120;
    const CheckerSettings settings(limits);
    const TextCheckAnswer answer = TextChecker::shared().check(request(page, dir.path()));
    EXPECT_EQ(int(answer.verdict), int(TextCheckVerdict::TooMuchPictureWork));
    EXPECT_LE(answer.pictureNs, qint64(limits.pictureMs + 200) * 1'000'000);
    EXPECT_LE(answer.cpuNs - answer.pictureNs, qint64(limits.cpuMs) * 1'000'000);
    RecordProperty("picture_ms", std::to_string(answer.pictureNs / 1'000'000));
}

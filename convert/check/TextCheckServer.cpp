// The text checker's own side: reads each file it is given exactly as the
// conversion reads it, with nothing bounded, lays it out as the renderings
// will, and says so. The program that started it watches its time and
// memory and kills it at a limit (TextChecker.cpp).
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "convert/check/CheckProtocol.h"
#include "convert/check/TextChecker.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSet>
#include <QTextCursor>

#include <algorithm>
#include <string_view>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <new>

#include <cerrno>
#include <unistd.h>

namespace kestrova {

namespace {

// The next whole frame; false at the end of the stream.
bool readFrame(int fd, check::FrameBuffer& buffer, QByteArray& payload)
{
    char chunk[65536];
    while (!buffer.take(payload)) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        buffer.append(chunk, n);
    }
    return true;
}

// A frame with this process's CPU clock.
QByteArray clockFrame(char kind)
{
    const qint64 now = check::OwnCpuNs();
    return check::frame(kind, [now](QDataStream& s) { s << now; });
}

[[noreturn]] void outOfMemory() { ::_exit(check::kOutOfMemoryExit); }

[[noreturn]] void terminated()
{
    // Qt reports memory it cannot get by throwing std::bad_alloc.
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            outOfMemory();
        } catch (...) {
        }
    }
    std::abort();
}

void serve(int fd)
{
    check::FrameBuffer buffer;
    QByteArray payload;
    while (readFrame(fd, buffer, payload)) {
        if (payload.isEmpty() || payload[0] != check::kRequest)
            continue;
        TextCheckRequest r;
        qint32 fileStyle = 0, showStyle = 0, width = 0;
        check::readPayload(payload, r.bytes, r.folder, fileStyle, showStyle, width);
        payload.clear();
        if (!check::sendFrame(fd, clockFrame(check::kAccepted)))
            return;
        ZoneTextDocument doc;
        doc.setBounds(TextBounds::Off);
        ZoneTextDocument::ReadingObserver watch;
        // Each name once: what it leads to is what the answer depends on.
        QSet<QString> told;
        watch.namedFile = [fd, &told](const QString& name) {
            if (told.contains(name))
                return;
            told.insert(name);
            const check::NamedFile f = check::NamedFile::of(name);
            check::sendFrame(fd, check::frame(check::kNamed, [&](QDataStream& s) { s << f; }));
        };
        // The work on a picture, from reading its bytes to handing it over.
        watch.pictureBegins = [fd] { check::sendFrame(fd, clockFrame(check::kDecoding)); };
        // Pictures are decoded into memory the program maps as it is.
        watch.pictureMemory = [](const QSize& size, QImage::Format format) {
            return check::SharedPicture(size, format);
        };
        watch.pictureDecoded = [fd](const QByteArray& key, const QImage& picture) {
            const int pixels = check::picturePixels(picture);
            check::sendFrame(fd, check::pictureFrame(key, picture, pixels >= 0), pixels);
            if (pixels >= 0)
                ::close(pixels);
        };
        watch.pictureDone = [fd] { check::sendFrame(fd, clockFrame(check::kPictureDone)); };
        doc.setReadingObserver(std::move(watch));
        LoadZoneTextBytes(doc, r.bytes, r.folder, fileStyle, showStyle, width);
        // Every rendering lays the text out at the zone's width first (a
        // running line unwrapped, as the loader left it); the pages are cut
        // from that one layout.
        TextPageLayout layout(doc);
        layout.FormatDocumentPages(std::max(1, int(width)), INT_MAX);
        if (!check::sendFrame(fd, clockFrame(check::kDone)))
            return;
    }
}

} // namespace

int RunTextChecker(int argc, char** argv)
{
    int fd = -1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--serve-fd")
            fd = std::atoi(argv[i + 1]);
    if (fd < 0) {
        std::fprintf(stderr, "%s: reads and lays out zone text files for Kestrova, which starts it.\n", argv[0]);
        return 2;
    }
    std::set_new_handler(outOfMemory);
    std::set_terminate(terminated);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    WarmUpZoneTextLayout();
    if (!check::sendFrame(fd, check::frame(check::kReady)))
        return 1;
    serve(fd);
    return 0;
}

} // namespace kestrova

/*
 * Loads the GPRS library from a Res folder and forwards the four layer calls to its C entry
 * points, one call at a time under the Impl mutex. When the library is missing, fails to load or
 * lacks any of the four entry points, available() stays false and every call returns false or
 * empty bytes. CurrentGprsLayer chooses an installed layer over the library layer and builds the
 * library layer once, under its own mutex. StartGprsServer and GetGprsOnlineList go through that
 * layer, using the 8-bit conversions of TextCodec.
 */
#include "link/GprsLayer.h"

#include "model/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>

namespace kestrova {

using QvStartFn = unsigned char (*)(const char*, int);
using QvSendFn = unsigned char (*)(const char*, const unsigned char*, int);
using QvRecvFn = int (*)(const char*, unsigned char*);
using QvListFn = void (*)(char*);

struct LibraryGprsLayer::Impl {
    QLibrary library;
    QvStartFn start = nullptr;
    QvSendFn send = nullptr;
    QvRecvFn recv = nullptr;
    QvListFn list = nullptr;
    bool ok = false;
    QString error;
    std::mutex mutex; // one call into the library at a time
};

LibraryGprsLayer::LibraryGprsLayer(const QString& resFolder) : d(std::make_unique<Impl>())
{
    const QDir dir(resFolder);
    // libQVGPRS.so is tried before QVGPRS.so, and the first one that exists is loaded.
    const QStringList candidates{ dir.filePath(QStringLiteral("libQVGPRS.so")), dir.filePath(QStringLiteral("QVGPRS.so")) };
    QString found;
    for (const QString& c : candidates)
        if (QFileInfo::exists(c)) {
            found = c;
            break;
        }
    if (found.isEmpty()) {
        d->error = QStringLiteral("no GPRS library in %1").arg(QDir::toNativeSeparators(resFolder));
        return;
    }
    d->library.setFileName(found);
    if (!d->library.load()) {
        d->error = d->library.errorString();
        return;
    }
    d->start = reinterpret_cast<QvStartFn>(d->library.resolve("qvstart"));
    d->send = reinterpret_cast<QvSendFn>(d->library.resolve("qvsend"));
    d->recv = reinterpret_cast<QvRecvFn>(d->library.resolve("qvrecv"));
    d->list = reinterpret_cast<QvListFn>(d->library.resolve("qvlist"));
    // The entry points are all or nothing: the pointers are cleared and the library is unloaded,
    // so ok stays false.
    if (!d->start || !d->send || !d->recv || !d->list) {
        d->error = QStringLiteral("the GPRS library %1 lacks an entry point").arg(found);
        d->start = nullptr;
        d->send = nullptr;
        d->recv = nullptr;
        d->list = nullptr;
        d->library.unload();
        return;
    }
    d->ok = true;
}

LibraryGprsLayer::~LibraryGprsLayer() = default; // the library stays loaded until the process ends

bool LibraryGprsLayer::available() const { return d->ok; }

QString LibraryGprsLayer::errorText() const { return d->error; }

bool LibraryGprsLayer::qvstart(const QByteArray& ip, int port)
{
    if (!d->ok)
        return false;
    std::lock_guard lock(d->mutex);
    return d->start(ip.constData(), port) != 0;
}

bool LibraryGprsLayer::qvsend(const QByteArray& deviceId, const QByteArray& bytes)
{
    if (!d->ok)
        return false;
    std::lock_guard lock(d->mutex);
    return d->send(deviceId.constData(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()))
           != 0;
}

QByteArray LibraryGprsLayer::qvrecv(const QByteArray& deviceId)
{
    if (!d->ok)
        return QByteArray();
    // The library writes into the caller's buffer, so the buffer is made kGprsRecvBufferSize zero
    // bytes long before the call.
    QByteArray buffer(kGprsRecvBufferSize, char(0));
    int n = 0;
    {
        std::lock_guard lock(d->mutex);
        n = d->recv(deviceId.constData(), reinterpret_cast<unsigned char*>(buffer.data()));
    }
    if (n <= 0)
        return QByteArray();
    // A count above the buffer size is clamped to 4096; zero or a negative count means nothing was
    // received.
    buffer.truncate(std::min(n, kGprsRecvBufferSize));
    return buffer;
}

QByteArray LibraryGprsLayer::qvlist()
{
    if (!d->ok)
        return QByteArray();
    QByteArray buffer(kGprsListBufferSize, char(0));
    {
        std::lock_guard lock(d->mutex);
        d->list(buffer.data());
    }
    buffer[kGprsListBufferSize - 1] = 0; // a text that forgot its end
    // Copying through a char pointer keeps the text up to its first zero byte, which the forced
    // zero puts within the buffer.
    return QByteArray(buffer.constData());
}

namespace {
std::mutex g_layerMutex;
std::shared_ptr<GprsLayer> g_installed;
std::shared_ptr<GprsLayer> g_library;
} // namespace

std::shared_ptr<GprsLayer> CurrentGprsLayer()
{
    std::lock_guard lock(g_layerMutex);
    if (g_installed)
        return g_installed;
    // Built on first use and kept, even while an installed layer hides it. Without an application
    // object, the folder is Res relative to the working directory.
    if (!g_library) {
        QString folder = QCoreApplication::instance()
                             ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Res"))
                             : QStringLiteral("Res");
        g_library = std::make_shared<LibraryGprsLayer>(folder);
    }
    return g_library;
}

void InstallGprsLayer(std::shared_ptr<GprsLayer> layer)
{
    std::lock_guard lock(g_layerMutex);
    // nullptr empties g_installed, so CurrentGprsLayer falls back to the library layer.
    g_installed = std::move(layer);
}

bool StartGprsServer(const QString& ip, int port)
{
    std::shared_ptr<GprsLayer> layer = CurrentGprsLayer();
    // qvstart is not reached when the layer is unavailable.
    return layer->available() && layer->qvstart(GprsText(ip), port);
}

QByteArray GprsText(const QString& text) { return toAnsi(text); }

QString GetGprsOnlineList() { return fromAnsi(CurrentGprsLayer()->qvlist()); }

} // namespace kestrova

#pragma once
// The GPRS layer: the four calls through which the program reaches GPRS
// devices (start the GPRS server, send to a device, receive from a device,
// list the devices online).
//
// The default layer loads the shared library "QVGPRS" (libQVGPRS.so or
// QVGPRS.so) from the folder "Res" beside the executable when one is there,
// with these C entry points:
//   unsigned char qvstart(const char* ip, int port);              // != 0 started
//   unsigned char qvsend(const char* id, const unsigned char* bytes, int count); // != 0 taken
//   int qvrecv(const char* id, unsigned char* buffer);            // bytes placed (buffer of 4096)
//   void qvlist(char* buffer);                                    // zero-terminated text (buffer of 10000)
// When the library or one of the entry points is missing, GPRS is not
// available: nothing starts, nothing is sent or received.
// Tests install a layer of their own (tests/support/FakeGprs.h).
#include <QByteArray>
#include <QString>
#include <memory>

namespace kestrova {

constexpr int kGprsRecvBufferSize = 4096;
constexpr int kGprsListBufferSize = 10000;

class GprsLayer {
public:
    virtual ~GprsLayer() = default;
    // False when GPRS is not available here (errorText tells why).
    virtual bool available() const = 0;
    virtual QString errorText() const = 0;
    // Starts the GPRS server at ip:port; true when it runs.
    virtual bool qvstart(const QByteArray& ip, int port) = 0;
    // Hands bytes to the device; false when they were refused.
    virtual bool qvsend(const QByteArray& deviceId, const QByteArray& bytes) = 0;
    // The bytes of the device received since the last call (at most 4096).
    virtual QByteArray qvrecv(const QByteArray& deviceId) = 0;
    // The text of the devices online (ids in it), empty when none.
    virtual QByteArray qvlist() = 0;
};

// The library layer of a "Res" folder.
class LibraryGprsLayer final : public GprsLayer {
public:
    explicit LibraryGprsLayer(const QString& resFolder);
    ~LibraryGprsLayer() override;

    bool available() const override;
    QString errorText() const override;
    bool qvstart(const QByteArray& ip, int port) override;
    bool qvsend(const QByteArray& deviceId, const QByteArray& bytes) override;
    QByteArray qvrecv(const QByteArray& deviceId) override;
    QByteArray qvlist() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The layer in use: the installed one, else the library layer of the "Res"
// folder beside the executable (loaded once, on first use).
std::shared_ptr<GprsLayer> CurrentGprsLayer();
// Installs a layer (tests); nullptr goes back to the library layer.
void InstallGprsLayer(std::shared_ptr<GprsLayer> layer);

// Starts the GPRS server of the layer in use at ip:port (`qvstart`); false
// when it did not start or GPRS is not available.
bool StartGprsServer(const QString& ip, int port);
// The device id or address as the 8-bit text the library takes.
QByteArray GprsText(const QString& text);
// `GetGprsOnlineList`: the text of the GPRS devices online.
QString GetGprsOnlineList();

} // namespace kestrova

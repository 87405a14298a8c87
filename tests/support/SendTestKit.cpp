/*
 * Helpers for the send tests. EnsureGuiApp creates one offscreen application, and WaitFor polls a
 * predicate while it pumps events. StatusRecorder keeps every status report under a mutex,
 * together with the slot state seen at that moment. The Make functions build screen records and
 * engine settings aimed at loopback. RunRequest ties these together: it prepares the send info,
 * starts a send with the recorder as window, and waits for the slot to stop being busy.
 */
#include "support/SendTestKit.h"

#include "model/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QThread>

namespace kestrova::test {

void EnsureGuiApp()
{
    // Any existing application object is accepted, even one that is not a QApplication.
    if (QCoreApplication::instance())
        return;
    // A platform the caller already chose through the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because the application keeps using argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "kestrova-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the rest of the process; widget tests can use it too
}

bool WaitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        // One last check after the time runs out, so a condition that came true at the very end
        // still counts.
        if (t.elapsed() > timeoutMs)
            return pred();
        // Runs events for up to 5 ms, then sleeps 1 ms, so the predicate is checked every few
        // milliseconds.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void StatusRecorder::WMSendStatus(int screenIndex, const tagSendStatus& status)
{
    StatusRecord r;
    r.screenIndex = screenIndex;
    r.progress = status.Progress;
    r.text = status.Text;
    // The slot state is read when the report arrives, before the lock is taken; it is -1 when the
    // recorder has no list.
    r.slotState = m_list ? m_list->slot(screenIndex).state : -1;
    // Compares the reporting thread with the thread this QObject lives in.
    r.onOwnThread = QThread::currentThread() == thread();
    QMutexLocker lock(&m_mutex);
    m_records << r;
}

QList<StatusRecord> StatusRecorder::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

QList<StatusRecord> StatusRecorder::forScreen(int screenIndex) const
{
    QList<StatusRecord> out;
    // all() returns a copy taken under the lock, so the filter works on a consistent snapshot.
    for (const auto& r : all())
        if (r.screenIndex == screenIndex)
            out << r;
    return out;
}

QList<StatusRecord> StatusRecorder::finals(int screenIndex) const
{
    QList<StatusRecord> out;
    for (const auto& r : forScreen(screenIndex))
        if (r.slotState == SlotFailed || r.slotState == SlotDone)
            out << r;
    return out;
}

void StatusRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

SendTestFolder::SendTestFolder(int retries, int dataLen, int packageSleep)
{
    // The same waits, retries and sizes are written under both [Static_Net] and [Com].
    const QString common = QStringLiteral("DataLen=%1\nnPackageSleep=%2\nnErrReSendTimes=%3\n"
                                          "nRealityReadWaitTimeOut=1\n")
                               .arg(dataLen)
                               .arg(packageSleep)
                               .arg(retries);
    writeSysSetup(QStringLiteral("[Main]\nDataLen=512\n[Static_Net]\nnSendUnit=1048\n") + common
                  + QStringLiteral("[Com]\n") + common);
}

void SendTestFolder::writeSysSetup(const QString& text)
{
    QFile f(QDir(dir.path()).filePath(QStringLiteral("SysSetup.ini")));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toLatin1());
}

Json MakeNetworkScreen(const ControllerEmulator& emulator, int waitMs, bool udp, const QString& name)
{
    Json s = Json::object();
    s["Screen_name"] = toStd(name);
    s["Screen_src"] = toStd(QStringLiteral("SC") + name);
    s["Screen_SendMode"] = 2;
    s["Screen_control"] = 0x4142;
    s["Screen_PA"] = 1;
    s["Screen_PA1"] = "123456";
    s["Com_address"] = 1;
    s["Com_port"] = 1;
    s["Com_baudrate"] = 57600;
    // Connect mode 0 is used for UDP and 2 for TCP.
    s["Net_ConnnectMode"] = udp ? 0 : 2;
    s["Net_ServerMode"] = 0;
    s["Net_IP"] = "127.0.0.1";
    s["Net_port"] = emulator.tcpPort();
    s["Network_ID"] = "000000000001";
    s["Screen_RealityReadWaitTimeOut"] = waitMs;
    return s;
}

SendEngineConfig MakeTestConfig(const QString& folder, const ControllerEmulator* emulator)
{
    SendEngineConfig c;
    c.programFolder = folder;
    c.net.broadcastAddress = QStringLiteral("127.0.0.1");
    c.net.udpBindAddress = QStringLiteral("127.0.0.1");
    c.net.udpLocalPort = 0;
    c.net.udpRemotePort = emulator ? emulator->udpPort() : 9;
    c.net.connectTimeoutMs = 2000;
    // Every firmware update is given 50, whatever the argument.
    c.firmwareUpdateTime = [](int) { return 50; };
    return c;
}

bool RunRequest(SendStateList& list, StatusRecorder& window, int screenIndex, const Json& screen, int commandId,
                uint8_t sendKind, const QByteArray& payload, const QString& caption, const Json& programs,
                int timeoutMs)
{
    const SendInfoRecord info = PrepareSendInfo(screen, kDefaultPasswordKey);
    // If StartSend refuses, this returns false without waiting.
    if (!StartSend(1, screenIndex, &window, list, jInt(screen, "Screen_SendMode"), info, commandId, sendKind, caption,
                   payload, &window, 0, QString(), screen, programs))
        return false;
    // WaitFor's result is ignored; a timeout shows up as a slot state other than SlotDone.
    WaitFor([&] { return !list.isBusy(screenIndex); }, timeoutMs);
    return list.slot(screenIndex).state == SlotDone;
}

} // namespace kestrova::test

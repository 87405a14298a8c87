#pragma once
// Helpers of the send engine tests: an application object for the test
// process, a status window that records every report with the slot state it
// saw, bounded waits that run the events of the test thread (it plays the
// GUI thread), and screen records that point at a loopback emulator.
#include "link/SendEngine.h"
#include "support/ControllerEmulator.h"

#include <QTemporaryDir>

#include <functional>

namespace kestrova::test {

// Makes sure an application object exists (a QApplication, offscreen) for
// the rest of the process.
void EnsureGuiApp();

// Runs the events of the calling thread until pred() holds or timeoutMs ran
// out; returns pred().
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 5000);

// One report as the status window received it.
struct StatusRecord {
    int screenIndex = -1;
    int progress = 0;
    QString text;
    int slotState = -1;      // the slot's SendSlotState while the report was handled
    bool onOwnThread = true; // delivered on the window's thread
};

class StatusRecorder : public QObject, public SendStatusReceiver {
public:
    explicit StatusRecorder(SendStateList* list = nullptr) : m_list(list) {}
    void WMSendStatus(int screenIndex, const tagSendStatus& status) override;
    void ShowSendProgress() override { ++showProgressCalls; }

    QList<StatusRecord> all() const;
    QList<StatusRecord> forScreen(int screenIndex) const;
    // Reports handled while the screen's slot held a final state (1 or 2).
    QList<StatusRecord> finals(int screenIndex) const;
    void clear();
    int showProgressCalls = 0;

private:
    SendStateList* m_list;
    mutable QMutex m_mutex;
    QList<StatusRecord> m_records;
};

// A folder with a "SysSetup.ini" whose network and serial waits come from
// the screen record ("Screen_RealityReadWaitTimeOut"), so tests run fast.
struct SendTestFolder {
    QTemporaryDir dir;
    explicit SendTestFolder(int retries = 1, int dataLen = 1024, int packageSleep = 0);
    QString path() const { return dir.path(); }
    void writeSysSetup(const QString& text);
};

// A network screen reached by TCP (or UDP) on the emulator. waitMs is its
// reply wait.
Json MakeNetworkScreen(const ControllerEmulator& emulator, int waitMs = 400, bool udp = false,
                       const QString& name = QStringLiteral("Screen 1"));
// The send settings of a test: the folder, loopback UDP, a short connect wait.
SendEngineConfig MakeTestConfig(const QString& folder, const ControllerEmulator* emulator = nullptr);

// Runs one request to its end and returns whether it ended in success
// (slot state 2). The list must have a slot for screenIndex.
bool RunRequest(SendStateList& list, StatusRecorder& window, int screenIndex, const Json& screen, int commandId,
                uint8_t sendKind, const QByteArray& payload, const QString& caption = QStringLiteral("Send command"),
                const Json& programs = Json::array(), int timeoutMs = 10000);

} // namespace kestrova::test

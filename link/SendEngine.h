#pragma once
// Send slots and StartSend: every controller request enters the link here.
// One slot per screen (in "ScreenList" order); a slot runs at most one send
// task (TSendThread) at a time. Tasks report progress and their end with
// WM_SENDSTATUS: a synchronous call of SendStatusReceiver::WMSendStatus on
// the receiver's own thread (the task waits until it returned).
#include "convert/ConvertTypes.h"
#include "link/NetTransport.h"
#include "link/SendInfo.h"
#include "model/Json.h"

#include <QByteArray>
#include <QEventLoop>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kestrova {

struct ProtocolHeaderValues;
class TSendThread;

// ---- Status messages ------------------------------------------------------

// The window message number the status report stands for (WM_USER + 160).
inline constexpr int WM_SENDSTATUS = 0x4A0;

// The body of a status report.
struct tagSendStatus {
    int Progress = 0; // percent 0..100
    QString Text;
};

// Implemented by the windows that receive the status reports of send tasks
// (the main window, the cluster send dialog). The implementing class is a
// QObject; WMSendStatus is always called on that object's thread.
class SendStatusReceiver {
public:
    virtual ~SendStatusReceiver() = default;
    // One status report of the task of the screen at screenIndex. The slot
    // of that screen already holds the task's result when the report is final.
    virtual void WMSendStatus(int screenIndex, const tagSendStatus& status) = 0;
    // StartSend with the show-progress flag 0 (single-screen requests) asks
    // the status window to show its progress bar.
    virtual void ShowSendProgress() {}
};

// A receiver that hands every report to a function (tests, small dialogs).
class SendStatusFunctionReceiver : public QObject, public SendStatusReceiver {
    Q_OBJECT
public:
    using Handler = std::function<void(int screenIndex, const tagSendStatus& status)>;
    explicit SendStatusFunctionReceiver(Handler handler, QObject* parent = nullptr)
        : QObject(parent), m_handler(std::move(handler)) {}
    void WMSendStatus(int screenIndex, const tagSendStatus& status) override
    {
        if (m_handler)
            m_handler(screenIndex, status);
    }

private:
    Handler m_handler;
};

// Runs fn on the thread of context: directly when that is the calling
// thread, otherwise queued there while the caller waits. The wait ends early
// (false) when the calling thread was asked to stop or context went away;
// fn may then still run later, so it must own what it uses.
bool BlockingCallOn(QObject* context, std::function<void()> fn);
// Delivers one status report to window (a QObject implementing
// SendStatusReceiver) synchronously; false when it could not be delivered.
bool SendStatusMessage(QObject* window, int screenIndex, const tagSendStatus& status);

// ---- Replies --------------------------------------------------------------

// `ReplyStatus`: 0 success; FEh no reply or one shorter than five bytes;
// otherwise the controller's status byte.
inline constexpr int kReplyStatusNoReply = 0xFE;
inline constexpr int kExpectedAck = 0xA000;

// Evaluates an acknowledgement payload (controller payload and its two CRC
// bytes). retryAllowed is false for statuses 6, 8, 0Bh and 12h.
int CheckReplyStatus(const QByteArray& payload, int expectedCode, bool& retryAllowed);
int CheckReplyStatus(const QByteArray& payload, int expectedCode = kExpectedAck);
// "Error:" and the status in decimal; " Other unknown error" is appended for
// 0 and every status above 23.
QString ErrorText(int status);

// ---- The request template -------------------------------------------------

// The process-wide template every request starts from (read from
// "SysSetup.ini" section "Main" at start-up).
SendInfoRecord ProtocolHeaderSettings();
void SetProtocolHeaderSettings(const SendInfoRecord& info);
// The template made of the values of section "Main".
SendInfoRecord ProtocolHeaderFromValues(const ProtocolHeaderValues& values);
// The record of a request for a screen: a copy of the template; DstAddr
// FFFEh for GPRS, network and WiFi screens, else "Com_address"; DeviceType
// "Screen_control"; password mode "Screen_PA"; a random value 2..254; the
// password of "Screen_PA1" mixed with key.
SendInfoRecord PrepareSendInfo(const Json& screen, const std::array<uint8_t, 6>& key,
                               const SendInfoRecord& templ = ProtocolHeaderSettings());

// Why a request for a screen cannot go out as it is, before anything is
// sent; empty when it can. A frame header field whose value does not fit
// (FitsFrameHeader): the destination address, named as the screen's
// "Com_address" when it is that, the source address and the protocol
// version of the template ("SysSetup.ini" section "Main"). And a screen in
// server mode whose "Network_ID" does not fit its 12-character field,
// named by the id.
QString SendRecordRefusal(int sendMode, const SendInfoRecord& info, const Json& screen);

// ---- Slots ----------------------------------------------------------------

enum SendSlotState : uint8_t {
    SlotRunning = 0,
    SlotFailed = 1,
    SlotDone = 2,
    SlotPreparing = 5, // set by a caller before its first status message
};

// One screen's send slot (a snapshot: SendStateList::slot copies it).
struct tagSendThread {
    int screenIndex = -1;
    QPointer<QObject> ownerWindow;
    QString screenId;             // "Screen_src"
    TSendThread* task = nullptr;  // the running task; set exactly while the slot is busy
    int commandId = 0;
    uint8_t sendKind = 255;
    QByteArray reply;             // payload of the task's last controller reply
    int replyLength = 0;
    uint8_t saveFlag = 0;
    QString fileName;
    uint8_t state = SlotRunning;  // SendSlotState
    int lastReplyStatus = 0;
};

// Converts one saved program of a screen into its controller file (a
// failure carries its reason). Called on the GUI thread.
using ProgramConverter =
    std::function<ConvertResult(const QString& projectFolder, int screenIndex, int programIndex, int showStyle)>;
// The conversion the program uses (ConvertProgramToFile).
ConvertResult DefaultProgramConverter(const QString& projectFolder, int screenIndex, int programIndex, int showStyle);

// What the send tasks need from their surroundings.
struct SendEngineConfig {
    QString programFolder;             // holds "SysSetup.ini" and "projectlist"
    ProgramConverter converter;        // empty: DefaultProgramConverter
    NetTransportSettings net;          // broadcast target and UDP ports
    // "Firmware_Update_Time" of a "Screen_control" (empty: the catalogue's)
    std::function<int(int screenControl)> firmwareUpdateTime;
};

// `SendStateList`: the slots, one per screen. Lives on the GUI thread; the
// conversion calls of the tasks are run on its thread.
class SendStateList : public QObject {
    Q_OBJECT
public:
    explicit SendStateList(QObject* parent = nullptr);
    // Stops the running tasks and waits for them.
    ~SendStateList() override;

    void setConfig(const SendEngineConfig& config);
    SendEngineConfig config() const;

    // Rebuilds the list for the screens (their "Screen_src" in order): every
    // slot zeroed. A slot whose task still runs is carried over to its
    // screen's new position, so the task keeps reporting there.
    void rebuild(const QStringList& screenIds);
    // A screen added at index gets a fresh slot there; the other slots move
    // with their screens and keep what they hold.
    void insertSlot(int index, const QString& screenId);
    // The slot of a deleted screen leaves the list (a task still running on
    // it reports nowhere any more).
    void removeSlot(int index);

    int count() const;
    tagSendThread slot(int index) const; // a default record for an index out of range
    bool isBusy(int index) const;
    void setState(int index, uint8_t state);
    int runningCount() const;

    // Asks every running task to stop and waits up to timeoutMs for them to
    // end (true when all ended). The waits of the tasks end early.
    bool StopAll(int timeoutMs = 30000);
    // Closing: asks the tasks of the screens in keep (by "Screen_src") to
    // finish (TSendThread::requestFinish: a request already on its way is
    // given its reply wait, nothing new starts) and every other running task
    // to stop. The positions of the screens whose request is on its way.
    QList<int> FinishTasks(const QStringList& keep);
    // Waits until no task runs, running the events of the calling thread
    // meanwhile (for callers on the GUI thread that cannot return to the loop).
    bool WaitIdle(int timeoutMs, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // Used by StartSend and the tasks.
    struct SlotCore;
    bool startTask(int screenIndex, std::unique_ptr<TSendThread> task, QString* refusal);
    void taskEnded(TSendThread* task);
    int screenIndexOf(const std::shared_ptr<SlotCore>& slot) const;
    // Writes a task's result into its slot (state SlotRunning keeps the state).
    void storeResult(const std::shared_ptr<SlotCore>& slot, uint8_t state, int replyStatus, const QByteArray* reply);

private:
    void reap();

    mutable QMutex m_mutex;
    std::vector<std::shared_ptr<SlotCore>> m_slots;
    std::vector<std::unique_ptr<TSendThread>> m_tasks; // running and not yet reaped
    SendEngineConfig m_config;
};

// Starts the send task of one screen. Returns false when the request was
// refused: a busy slot (the status window gets "Is to the LED
// communication, please try again later!"; the running task and its slot
// stay as they are) or an index without a slot (a status text says so).
// Copies everything it is given. screen is the screen's record, programs the
// "Project" array of its program document (program sends).
bool StartSend(int showProgress, int screenIndex, QObject* ownerWindow, SendStateList& list, int sendMode,
               const SendInfoRecord& info, int commandId, uint8_t sendKind, const QString& caption,
               const QByteArray& payload, QObject* statusWindow, uint8_t saveFlag, const QString& fileName,
               const Json& screen, const Json& programs = Json::array());

} // namespace kestrova

#pragma once
// The send task: one request of StartSend carried out on a thread of its
// own. It opens the screen's medium, performs the handshake, runs the path of
// the request's CommandId (a single command, a file, the program send with
// its conversion on the GUI thread, dynamic data, the factory reset),
// reports every step with WM_SENDSTATUS, closes the medium, records the
// result in the screen's slot and ends with exactly one final report.
#include "link/FileTransfer.h"
#include "link/Medium.h"
#include "link/SendEngine.h"

#include <QThread>

#include <atomic>

namespace kestrova {

// Copies source into target except ProtocolVer, ProtecolType and
// DeviceType, which keep what the handshake learned.
void CopySendInfoKeepLearned(SendInfoRecord& target, const SendInfoRecord& source);

// The serial baud rates of the handshake: the screen's own rate first, then
// each of 9600, 57600 and 115200 that differs from it.
QList<int> HandshakeBaudRates(int screenBaudRate);

// Whether the send task has a path for the CommandId.
bool HasCommandPath(int commandId);

class TSendThread : public QThread {
public:
    struct Request {
        int screenIndex = -1;
        QPointer<QObject> ownerWindow;
        int sendMode = 0;
        SendInfoRecord info;
        int commandId = 0;
        uint8_t sendKind = 255;
        QString caption;
        QByteArray payload;
        QPointer<QObject> statusWindow;
        uint8_t saveFlag = 0;
        QString fileName;
        Json screen;   // the screen's record
        Json programs; // the "Project" array of its program document
    };

    explicit TSendThread(Request request);
    ~TSendThread() override;

    const Request& request() const { return m_req; }
    // Asks the task to finish (the program is closing): it starts nothing
    // new, no further handshake attempt, no repetition, not its request once
    // its handshake is done. A request already on its way (its handshake
    // done) is given its reply wait; a task still before that point is
    // stopped at once, and nothing of its request reaches the controller.
    // True when the request is on its way. Safe from any thread.
    bool requestFinish();
    // Called by SendStateList before the task starts.
    void attach(SendStateList* list, std::shared_ptr<SendStateList::SlotCore> slot, const SendEngineConfig& config);
    std::shared_ptr<SendStateList::SlotCore> slotCore() const { return m_slot; }
    bool hasEnded() const { return isFinished(); }

    // The request procedure.
    void RunRequest();

protected:
    void run() override; // Execute

private:
    struct StepResult {
        bool ok = false;
        int result = TR_NoReply;
        int status = kReplyStatusNoReply;
        QByteArray reply;
        bool keepReply = true;
    };

    bool ConnectController(int& result, int& status);
    int SendCommand(const QByteArray& payload, const QString& caption, QByteArray& reply, int& status);
    StepResult runFile();
    StepResult runProgramSend();
    StepResult runFactoryReset();
    StepResult runDynamicData();
    // The files of the selected programs; false, with the reason, when one
    // cannot be converted.
    bool BuildProgramFiles(QList<tagSendInfo>& files, QString& failure);
    QList<int> selectedPrograms() const;

    void report(int progress, const QString& text);
    void sendStatus();
    void endTask(bool success, int status, const QByteArray* reply);
    int currentScreenIndex() const;
    bool stopRequested() const { return isInterruptionRequested() || m_finish.load(); }
    TransferContext transferContext();
    QString sysSetupPath() const;
    void sleepInterruptible(int ms);

    Request m_req;
    SendStateList* m_list = nullptr;
    std::shared_ptr<SendStateList::SlotCore> m_slot;
    SendEngineConfig m_config;

    tagCommunication m_comm;
    SendInfoRecord m_learned; // the record every step after the handshake sends with
    tagSendStatus m_status;
    bool m_ended = false;
    std::atomic<bool> m_finish{false};   // requestFinish was called
    std::atomic<bool> m_underway{false}; // the handshake is done: the request is on its way
};

} // namespace kestrova

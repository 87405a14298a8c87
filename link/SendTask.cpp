/*
 * Runs one controller request for one screen on its own thread, from the first check to the final
 * report. run checks the send mode. RunRequest then refuses, before anything is sent, a request
 * that cannot go out: an unknown command, a single command too long for one frame, header fields
 * or a file that do not fit, or a program send with nothing selected. ConnectController then pings
 * the controller, trying other baud rates on serial. After that the request is marked underway and
 * goes to one of five paths: single command, file, program send, factory reset or dynamic data.
 * Every path ends in endTask, which writes the result into the slot, closes the medium, sends the
 * last status and releases the slot. Reports follow the slot's current position in the list, and
 * program conversion runs on the list's thread through BlockingCallOn.
 */
#include "link/SendTask.h"

#include "convert/ProgramFile.h"
#include "link/Payloads.h"
#include "model/ControllerCatalogue.h"
#include "model/Translate.h"

#include <QDir>

#include <exception>

namespace kestrova {

namespace {

// Translates text, then replaces every "%s" in the translation with value.
QString trArg(const char* text, const QString& value) { return ktr(text).replace(QLatin1String("%s"), value); }
// Wraps text in parentheses and double quotes: abc becomes ("abc").
QString inParens(const QString& text) { return QStringLiteral("(\"") + text + QStringLiteral("\")"); }

// The untranslated key, passed through ktr at each use so that all handshake status lines share
// one translation.
const char* const kEstablishing = "Establishing the communication of the controller";

// The commands that are sent as one single command.
constexpr int kSingleCommands[] = {0xA100, 0xA101, 0xA10A, 0xA200, 0xA201, 0xA202, 0xA203, 0xA204,
                                   0xA205, 0xA207, 0xA209, 0xA20A, 0xA20B, 0xA20C, 0xA20D, 0xA20E,
                                   0xA210, 0xA211, 0xA300, 0xA301, 0xA306, 0xA308, 0xA401, 0xA402,
                                   0xA404, 0xA405, 0xA406, 0xA409,
                                   // the data polarity switch: its payload is sent like any other
                                   // command, and its completion counts the controller's restart
                                   0xA2E4};

// Linear scan of kSingleCommands; these ids go out through a single SendCommand with the caller's
// payload.
bool isSingleCommand(int id)
{
    for (int c : kSingleCommands)
        if (c == id)
            return true;
    return false;
}

// File commands go through SendFile; their id only chooses the requested file name (see runFile).
bool isFileCommand(int id) { return id == 0xA105 || id == 0xA1FB || id == 0xA1FE; }

} // namespace

// Overwrites target with source but keeps the protocol version, protocol type and device type that
// target already holds. RunRequest uses it so that what the ping's MediumSend wrote into m_learned
// survives.
void CopySendInfoKeepLearned(SendInfoRecord& target, const SendInfoRecord& source)
{
    const int protocolVer = target.ProtocolVer;
    const int protocolType = target.ProtecolType;
    const int deviceType = target.DeviceType;
    target = source;
    target.ProtocolVer = protocolVer;
    target.ProtecolType = protocolType;
    target.DeviceType = deviceType;
}

// Puts the screen's own rate first, then each of 9600, 57600 and 115200 that differs from it. For
// example, 57600 gives {57600, 9600, 115200} and 4800 gives {4800, 9600, 57600, 115200}.
QList<int> HandshakeBaudRates(int screenBaudRate)
{
    QList<int> rates{screenBaudRate};
    for (int r : {9600, 57600, 115200})
        if (r != screenBaudRate)
            rates << r;
    return rates;
}

// Exactly the ids RunRequest can dispatch; DynamicArea2DotData reaches its final else branch
// because the other ids are tested first.
bool HasCommandPath(int id)
{
    return isSingleCommand(id) || isFileCommand(id) || id == CommandId::ProgramSend || id == CommandId::FactoryReset
        || id == CommandId::DynamicArea2DotData;
}

// m_learned starts as the request's record; the handshake ping then updates it.
TSendThread::TSendThread(Request request) : m_req(std::move(request))
{
    m_learned = m_req.info;
}

// Interrupts and joins the thread, so the object is never destroyed while run still uses it.
TSendThread::~TSendThread()
{
    requestInterruption();
    wait();
}

// Returns true when the request is already underway and keeps its reply wait; otherwise the task
// is interrupted and false is returned.
bool TSendThread::requestFinish()
{
    // Paired with RunRequest, which marks the request underway before it
    // looks at m_finish: either the task sees the request to finish and sends
    // nothing, or this sees the request underway and lets it have its reply.
    m_finish.store(true);
    if (m_underway.load())
        return true;
    requestInterruption();
    return false;
}

// Must be called before the thread starts. Without a list, results are not stored in any slot and
// reports use m_req.screenIndex.
void TSendThread::attach(SendStateList* list, std::shared_ptr<SendStateList::SlotCore> slot,
                         const SendEngineConfig& config)
{
    m_list = list;
    m_slot = std::move(slot);
    m_config = config;
}

QString TSendThread::sysSetupPath() const
{
    return QDir(m_config.programFolder).filePath(QStringLiteral("SysSetup.ini"));
}

// The slot's position can change when screens are inserted or removed. A negative index, as for a
// slot removed from the list, makes sendStatus deliver nothing.
int TSendThread::currentScreenIndex() const
{
    return m_list ? m_list->screenIndexOf(m_slot) : m_req.screenIndex;
}

// The delivery is synchronous: the task blocks until the receiver has handled the report on its
// own thread.
void TSendThread::sendStatus()
{
    const int index = currentScreenIndex();
    if (index >= 0)
        SendStatusMessage(m_req.statusWindow, index, m_status);
}

void TSendThread::report(int progress, const QString& text)
{
    m_status.Progress = progress;
    m_status.Text = text;
    sendStatus();
}

// Sleeps in steps of at most 20 ms so that a stop is noticed quickly. For example, 50 ms becomes
// 20, 20 and 10 ms, unless a stop cuts it short.
void TSendThread::sleepInterruptible(int ms)
{
    for (int left = ms; left > 0 && !stopRequested(); left -= 20)
        QThread::msleep(ulong(std::min(left, 20)));
}

// The context points into this task's own members, so it is valid only while the task lives. Its
// report callback stores the status first, so the task's final report keeps the last text.
TransferContext TSendThread::transferContext()
{
    TransferContext ctx;
    ctx.comm = &m_comm;
    ctx.info = &m_learned;
    ctx.status = &m_status;
    ctx.report = [this](const tagSendStatus& s) {
        m_status = s;
        sendStatus();
    };
    return ctx;
}

// m_ended makes every later call a no-op. The result goes into the slot before the final report,
// so a receiver sees it there. Progress becomes 100 only on success. taskEnded sits outside the
// try, so the slot is released even when storing or reporting throws.
void TSendThread::endTask(bool success, int status, const QByteArray* reply)
{
    if (m_ended)
        return;
    m_ended = true;
    try {
        if (m_list)
            m_list->storeResult(m_slot, success ? SlotDone : SlotFailed, status, reply);
        CloseMedium(m_comm.kind, m_comm);
        if (success)
            m_status.Progress = 100;
        sendStatus();
    } catch (...) {
        // the slot is released below whatever happened
    }
    if (m_list)
        m_list->taskEnded(this);
}

// Any exception becomes a failed task: the text is ErrorText(0) wrapped in parentheses, unless a
// step had already set a text.
void TSendThread::run()
{
    QThread::yieldCurrentThread();
    try {
        if (!IsServedSendMode(m_req.sendMode)) {
            m_status = {0, m_req.caption + ktr(" failed!") + QStringLiteral("(")
                               + ktr("No transport serves the send mode of this screen") + QStringLiteral(")")};
            endTask(false, 0, nullptr);
            return;
        }
        // The record enters the handshake with MediumCode 84h; ConnectController copies this value
        // back into m_learned after each ping.
        m_req.info.MediumCode = 0x84;
        RunRequest();
    } catch (const std::exception&) {
        if (m_status.Text.isEmpty())
            m_status.Text = m_req.caption + ktr(" failed!") + inParens(ErrorText(0));
        endTask(false, 0, nullptr);
    } catch (...) {
        if (m_status.Text.isEmpty())
            m_status.Text = m_req.caption + ktr(" failed!") + inParens(ErrorText(0));
        endTask(false, 0, nullptr);
    }
    if (!m_ended) // every path ends the task itself; this only guards the rule
        endTask(false, kReplyStatusNoReply, nullptr);
}

void TSendThread::RunRequest()
{
    if (!HasCommandPath(m_req.commandId)) {
        m_status = {0, m_req.caption + ktr(" failed!") + QStringLiteral("(")
                           + ktr("The controller command is not supported") + QStringLiteral(")")};
        endTask(false, 0, nullptr);
        return;
    }
    // A factory reset also sends the caller's payload through SendCommand, so it gets the same
    // one-frame check.
    if ((isSingleCommand(m_req.commandId) || m_req.commandId == CommandId::FactoryReset)
        && !FitsOneFrame(m_req.payload)) {
        // Its length would not fit the frame's length field: nothing is sent.
        m_status = {0, m_req.caption + ktr(" failed!") + QStringLiteral("(")
                           + ktr("The command is too long for one frame") + QStringLiteral(")")};
        endTask(false, 0, nullptr);
        return;
    }
    // A value the frames or the controller's fields cannot hold is refused
    // with its reason before anything is sent.
    QString refusal = SendRecordRefusal(m_req.sendMode, m_req.info, m_req.screen);
    if (refusal.isEmpty() && isFileCommand(m_req.commandId)) {
        // The file-size check uses the DataLen that ReadMediumSettings gives for this medium, not
        // the template's value.
        SendInfoRecord sized = m_req.info; // the piece size the medium will use
        sized.DataLen = ReadMediumSettings(sysSetupPath(), m_req.sendMode, m_req.screen).dataLen;
        refusal = FileSizeRefusal(m_req.payload.size(), sized);
    }
    if (!refusal.isEmpty()) {
        m_status = {0, m_req.caption + ktr(" failed!") + QStringLiteral("(") + refusal + QStringLiteral(")")};
        endTask(false, 0, nullptr);
        return;
    }
    // An empty selection ends with status FEh instead of 0, unlike the other refusals.
    if (m_req.commandId == CommandId::ProgramSend && selectedPrograms().isEmpty()) {
        m_status = {0, trArg("Send %s of the program data", jStr(m_req.screen, "Screen_name")) + ktr(" failed!")
                           + QStringLiteral("(") + ktr("Nothing to send") + QStringLiteral(")")};
        endTask(false, kReplyStatusNoReply, nullptr);
        return;
    }

    // These defaults make an exception thrown early in ConnectController report the no-reply
    // status.
    int result = TR_NoReply;
    int status = kReplyStatusNoReply;
    bool connected = false;
    try {
        connected = ConnectController(result, status);
    } catch (...) {
        m_status = {0, ktr(kEstablishing) + ktr(" failed!") + ErrorText(status)};
        endTask(false, status, nullptr);
        return;
    }
    if (!connected) {
        m_status.Progress = 0;
        endTask(false, status, nullptr);
        return;
    }
    report(0, ktr(kEstablishing) + ktr(" Successfully!"));
    // From here on the request is on its way, unless the program began to
    // close during the handshake: then nothing of it is sent.
    m_underway.store(true);
    if (m_finish.load()) {
        m_status = {0, m_req.caption + ktr(" failed!") + ErrorText(kReplyStatusNoReply)};
        endTask(false, kReplyStatusNoReply, nullptr);
        return;
    }
    // m_learned takes the request's record again, except for the three fields learned during the
    // ping.
    CopySendInfoKeepLearned(m_learned, m_req.info);

    StepResult step;
    const int id = m_req.commandId;
    if (isSingleCommand(id)) {
        step.result = SendCommand(m_req.payload, m_req.caption, step.reply, step.status);
        step.ok = step.result == TR_Success && step.status == 0;
    } else if (isFileCommand(id)) {
        step = runFile();
    } else if (id == CommandId::ProgramSend) {
        step = runProgramSend();
    } else if (id == CommandId::FactoryReset) {
        step = runFactoryReset();
    } else {
        step = runDynamicData();
    }
    // keepReply decides whether the slot receives the last controller reply.
    endTask(step.ok, step.status, step.keepReply ? &step.reply : nullptr);
}

// The outer loop walks the baud rates; a non-serial medium makes one pass with rate 0. The inner
// loop pings until it succeeds or runs out of retries. A port that cannot open, or a failed
// socket, returns at once without trying other rates. It returns true only for status 0 with
// TR_Success or TR_SocketOpened.
bool TSendThread::ConnectController(int& result, int& status)
{
    CommandPayload ping;
    BuildPingCmd(ping);
    const bool serial = m_req.sendMode == MediumSerial;
    const QList<int> rates = serial ? HandshakeBaudRates(jInt(m_req.screen, "Com_baudrate")) : QList<int>{0};
    for (int r = 0; r < rates.size(); ++r) {
        for (int attempt = 0;; ++attempt) {
            report(0, ktr(kEstablishing) + ktr("......"));
            if (stopRequested()) {
                m_status.Text = ktr(kEstablishing) + ktr(" failed!") + ErrorText(status);
                return false;
            }
            const int opened = OpenMedium(m_req.sendMode, m_req.commandId, m_req.info, sysSetupPath(), m_req.screen,
                                          m_comm, rates[r], m_config.net);
            if (serial && opened == TR_Error) {
                result = TR_Error;
                m_status.Text = trArg("Open the serial port (%s) failed!", m_comm.serial.portName);
                return false;
            }
            if (!serial && m_req.sendMode != MediumGprs && opened != TR_SocketOpened) {
                result = opened == TR_Error ? TR_SocketFailed : opened;
                m_status.Text = trArg("Connected to the screen(IP: %s) failed!", MediumIpText(m_req.sendMode, m_req.screen));
                return false;
            }
            const int retries = MediumRetries(m_comm);
            const int settingsWait = MediumReplyWait(m_comm);
            // On serial the ping waits only 500 ms for a reply, so wrong baud rates are passed
            // over quickly; the medium's own wait is restored right after.
            if (serial)
                SetMediumReplyWait(m_comm, 500);
            SendInfoRecord pingInfo = m_req.info;
            // The ping goes out with device type FFFEh whatever the screen's "Screen_control" is.
            pingInfo.DeviceType = 0xFFFE;
            QByteArray reply;
            result = MediumSend(m_comm, pingInfo, ping, reply, m_learned, false);
            SetMediumReplyWait(m_comm, settingsWait);
            // MediumSend may have written into m_learned; the medium code and packet size are put
            // back from the request so they are never taken from the reply.
            m_learned.MediumCode = m_req.info.MediumCode;
            m_learned.DataLen = m_req.info.DataLen;
            bool retry = true;
            status = CheckReplyStatus(reply, kExpectedAck, retry);
            if (status == 0 && (result == TR_Success || result == TR_SocketOpened))
                return true;
            if (serial && result == TR_Error) {
                m_status.Text = trArg("Open the serial port (%s) failed!", m_comm.serial.portName);
                return false;
            }
            if (!serial && m_req.sendMode != MediumGprs
                && (result == TR_SocketCreateFailed || result == TR_SocketFailed)) {
                m_status.Text = trArg("Connected to the screen(IP: %s) failed!", MediumIpText(m_req.sendMode, m_req.screen));
                return false;
            }
            // attempt counts from 0, so MediumRetries 2 gives three pings per rate. The loop also
            // stops when the status forbids a retry or a stop was asked.
            if (attempt >= retries || !retry || stopRequested())
                break;
        }
        m_status.Text = ktr(kEstablishing) + ktr(" failed!") + ErrorText(status);
        // The medium is closed before the next rate is opened. After the last rate the function
        // fails with the failure text already in m_status.
        if (r + 1 < rates.size() && !stopRequested()) {
            CloseMedium(m_req.sendMode, m_comm);
            continue;
        }
        m_status.Progress = 0; // the ending of the task reports it
        return false;
    }
    return false;
}

// Retries the same way as the ping. It leaves the success or failure text in m_status without
// reporting it, so the next report or endTask shows it. It returns the last transport result, and
// the reply status goes into status.
int TSendThread::SendCommand(const QByteArray& payload, const QString& caption, QByteArray& reply, int& status)
{
    const int retries = MediumRetries(m_comm);
    int result = TR_NoReply;
    for (int attempt = 0;; ++attempt) {
        report(0, caption + ktr("......"));
        SendInfoRecord replyInfo = m_learned;
        // replyInfo is a throwaway copy, so a command's reply never changes m_learned.
        result = MediumSend(m_comm, m_learned, payload, reply, replyInfo);
        bool retry = true;
        status = CheckReplyStatus(reply, kExpectedAck, retry);
        if (status == 0 && result == TR_Success) {
            m_status = {0, caption + ktr(" Successfully!")};
            return result;
        }
        if (attempt >= retries || !retry || stopRequested())
            break;
    }
    m_status = {0, caption + ktr(" failed!") + ErrorText(status)};
    return result;
}

TSendThread::StepResult TSendThread::runFile()
{
    StepResult s;
    // Every file command is transferred with code A105h; the request's own id only chooses the
    // name.
    const QByteArray name = FileRequestName(m_req.payload, m_req.commandId);
    TransferContext ctx = transferContext();
    s.result = SendFile(ctx, m_req.payload, m_req.caption, name, 0xA105, s.reply, s.status);
    s.ok = s.result == TR_Success && s.status == 0;
    // Only a firmware transfer that succeeded is followed by activation: "F000" for factory
    // firmware, "F001" otherwise.
    if (s.ok && m_req.sendKind == SendKind::Firmware) {
        CommandPayload activate;
        BuildFirmwareActivateCmd(m_req.commandId == CommandId::FactoryFirmware ? QStringLiteral("F000")
                                                                               : QStringLiteral("F001"),
                                 activate);
        try {
            s.result = SendCommand(activate, m_req.caption, s.reply, s.status);
        } catch (...) {
            m_status = {0, m_req.caption + ktr(" failed!") + inParens(ErrorText(0))};
            s.result = TR_Error;
            s.status = 0;
            s.ok = false;
            return s;
        }
        s.ok = s.result == TR_Success && s.status == 0;
    }
    return s;
}

// Returns the indexes into "Project" of the programs that are selected and have a non-empty
// "Pro_lstArea". A DynamicPrograms send also requires show style 24. For example, selected,
// unselected, selected-with-no-areas gives {0}.
QList<int> TSendThread::selectedPrograms() const
{
    QList<int> picked;
    const bool dynamicOnly = m_req.commandId == CommandId::ProgramSend && m_req.sendKind == SendKind::DynamicPrograms;
    const Json& programs = m_req.programs;
    if (!programs.is_array())
        return picked;
    for (size_t i = 0; i < programs.size(); ++i) {
        const Json& p = programs[i];
        if (!jBool(p, "Pro_SelectStatus") || jArr(p, "Pro_lstArea").empty())
            continue;
        if (dynamicOnly && jInt(p, "Pro_showstyle") != 24)
            continue;
        picked << int(i);
    }
    return picked;
}

// Inputs and outputs live in a shared Job owned by the lambda, because BlockingCallOn may give up
// waiting and still run the lambda later. The first failed program stops the batch, and its reason
// is added to the failure text.
bool TSendThread::BuildProgramFiles(QList<tagSendInfo>& files, QString& failure)
{
    struct Job {
        QList<int> programs;
        QList<int> styles;
        QList<QByteArray> out;
        bool failed = false;
        QString reason;
    };
    auto job = std::make_shared<Job>();
    job->programs = selectedPrograms();
    for (int i : job->programs)
        job->styles << jInt(m_req.programs[size_t(i)], "Pro_showstyle");
    // An empty converter in the config means DefaultProgramConverter.
    ProgramConverter convert = m_config.converter ? m_config.converter : ProgramConverter(DefaultProgramConverter);
    const QString folder = QDir(m_config.programFolder).filePath(QStringLiteral("projectlist"));
    const int screenIndex = currentScreenIndex();
    // What one transfer of this send can carry: a zone file whose pages come
    // to more is not drawn on past it.
    const qint64 capacity = MaxTransferFileSize(m_learned);
    const bool ran = BlockingCallOn(m_list, [job, convert, folder, screenIndex, capacity]() {
        try {
            // The programs of this send are converted from one reading of the documents.
            ConversionBatch batch(nullptr, capacity);
            for (int k = 0; k < job->programs.size(); ++k) {
                ConvertResult r = convert(folder, screenIndex, job->programs[k], job->styles[k]);
                // An empty result counts as a failure even when the converter reported success.
                if (!r.ok || r.bytes.isEmpty()) {
                    job->failed = true;
                    job->reason = r.reason;
                    return;
                }
                job->out << r.bytes;
            }
        } catch (...) {
            job->failed = true;
        }
    });
    // ran is false when the wait ended early; this gives the same failure text, without a reason.
    if (!ran || job->failed) {
        failure = ktr("Converting the program data") + ktr(" failed!");
        if (!job->reason.isEmpty())
            failure += QStringLiteral("(") + job->reason + QStringLiteral(")");
        return false;
    }
    const QString description = ktr("Send program data");
    for (const QByteArray& f : job->out)
        files << MakeSendInfo(f, description);
    return true;
}

// After a conversion failure the step is not ok and keepReply is false, so no reply is written
// into the slot.
TSendThread::StepResult TSendThread::runProgramSend()
{
    StepResult s;
    report(0, ktr("Converting the program data") + ktr("......"));
    QList<tagSendInfo> files;
    QString failure;
    if (!BuildProgramFiles(files, failure)) {
        m_status = {0, failure};
        s.keepReply = false;
        return s;
    }
    report(0, ktr("Completed program data converting"));
    TransferContext ctx = transferContext();
    try {
        s.result = SendProgramFiles(ctx, files, s.reply, s.status);
    } catch (...) {
        m_status = {0, trArg("Send %s of the program data", jStr(m_req.screen, "Screen_name")) + ktr(" failed!")
                           + inParens(ErrorText(0))};
        s.result = TR_Error;
        s.status = 0;
        return s;
    }
    s.ok = s.result == TR_Success && s.status == 0;
    return s;
}

// After the reset is acknowledged, its reply is stored while the slot stays running. The task
// waits the controller's firmware update time, reopens network and WiFi connections, then queries
// the firmware version. Only a successful query reports 100.
TSendThread::StepResult TSendThread::runFactoryReset()
{
    StepResult s;
    s.result = SendCommand(m_req.payload, m_req.caption, s.reply, s.status);
    if (s.result != TR_Success || s.status != 0)
        return s;
    // The state SlotRunning keeps the slot's state, so the slot holds the reset's reply during the
    // long wait.
    if (m_list)
        m_list->storeResult(m_slot, SlotRunning, s.status, &s.reply);
    sendStatus();
    const QString check = ktr("Check the current firmware version");
    report(0, check + ktr("......"));
    const int control = jInt(m_req.screen, "Screen_control");
    // The config function, when set, replaces the catalogue's "Firmware_Update_Time" for this
    // "Screen_control".
    const int waitMs = m_config.firmwareUpdateTime ? m_config.firmwareUpdateTime(control)
                                                   : FindControllerType(control).record.firmwareUpdateTime();
    sleepInterruptible(waitMs);
    // A stop during the wait ends the step as a failure with status FEh; no query is sent.
    if (stopRequested()) {
        m_status = {0, check + ktr(" failed!") + ErrorText(kReplyStatusNoReply)};
        s.status = kReplyStatusNoReply;
        return s;
    }
    if (m_req.sendMode == MediumNetwork || m_req.sendMode == MediumWiFi) {
        CloseMedium(m_req.sendMode, m_comm);
        // The reconnect uses m_learned and rate 0; a failure ends the step with the open result as
        // its result.
        const int opened = OpenMedium(m_req.sendMode, m_req.commandId, m_learned, sysSetupPath(), m_req.screen,
                                      m_comm, 0, m_config.net);
        if (opened != TR_SocketOpened) {
            m_status = {0, trArg("Connected to the screen(IP: %s) failed!", MediumIpText(m_req.sendMode, m_req.screen))};
            s.result = opened;
            return s;
        }
    }
    CommandPayload query;
    BuildFirmwareQueryCmd(query);
    s.result = SendCommand(query, check, s.reply, s.status);
    s.ok = s.result == TR_Success && s.status == 0;
    if (s.ok)
        m_status = {100, check + ktr(" Successfully!")};
    return s;
}

// Hands the payload and its command id to SendDynamicData; success needs TR_Success and status 0.
TSendThread::StepResult TSendThread::runDynamicData()
{
    StepResult s;
    TransferContext ctx = transferContext();
    s.result = SendDynamicData(ctx, m_req.payload, m_req.caption, m_req.commandId, s.reply, s.status);
    s.ok = s.result == TR_Success && s.status == 0;
    return s;
}

} // namespace kestrova

/*
 * Runs the sending side for each screen. A request header is built from a template guarded by a
 * mutex and from the screen record, and it is checked to fit its fields. SendStateList keeps one
 * slot per listed screen, and a TSendThread task attaches to a slot. StartSend packs a Request and
 * calls startTask; startTask refuses when the index is out of range or the slot already has a
 * task. The task reports through taskEnded, screenIndexOf and storeResult, all under the list's
 * one mutex. Slots are shared pointers, so a task keeps its slot after rebuild or removeSlot drops
 * it from the list (screenIndex -1). Status text reaches a window through BlockingCallOn.
 */
#include "link/SendEngine.h"

#include "convert/ProgramFile.h"
#include "link/LinkFrame.h"
#include "link/SendTask.h"
#include "model/FieldWriter.h"
#include "model/ScreenList.h"
#include "model/Settings.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include <atomic>

namespace kestrova {

namespace {

// Guards g_template. The template is read and written only through ProtocolHeaderSettings and
// SetProtocolHeaderSettings.
QMutex g_templateMutex;
// The starting template sets DstAddr 1, ProtocolVer 2, MsgSeq 1 and DataLen 512. Every other field
// keeps the default of SendInfoRecord.
SendInfoRecord g_template = [] {
    SendInfoRecord r;
    r.DstAddr = 1;
    r.ProtocolVer = 2;
    r.MsgSeq = 1;
    r.DataLen = 512;
    return r;
}();

} // namespace

// ---- Status messages ------------------------------------------------------

bool BlockingCallOn(QObject* context, std::function<void()> fn)
{
    if (!context)
        return false;
    // On the context's own thread fn runs at once. Posting it and then blocking would wait for an
    // event loop that cannot run.
    if (context->thread() == QThread::currentThread()) {
        fn();
        return true;
    }
    // The semaphore is shared with the lambda, so the lambda can still release it after this
    // function has given up and returned.
    auto done = std::make_shared<QSemaphore>();
    QPointer<QObject> guard(context);
    bool posted = QMetaObject::invokeMethod(
        context,
        [done, f = std::move(fn)]() {
            f();
            done->release();
        },
        Qt::QueuedConnection);
    if (!posted)
        return false;
    QThread* self = QThread::currentThread();
    // Polls every 20 ms. False means the context was destroyed or this thread was asked to stop.
    // It does not mean fn did not run: the queued call may still run after the return.
    for (;;) {
        if (done->tryAcquire(1, 20))
            return true;
        if (guard.isNull() || (self && self->isInterruptionRequested()))
            return false;
    }
}

bool SendStatusMessage(QObject* window, int screenIndex, const tagSendStatus& status)
{
    if (!window)
        return false;
    QPointer<QObject> target(window);
    return BlockingCallOn(window, [target, screenIndex, status]() {
        // The cast is made when the lambda runs on the window's thread, through the QPointer. A
        // window that is no SendStatusReceiver gets nothing, yet the call still returns true.
        if (auto* r = dynamic_cast<SendStatusReceiver*>(target.data()))
            r->WMSendStatus(screenIndex, status);
    });
}

// ---- Replies --------------------------------------------------------------

int CheckReplyStatus(const QByteArray& payload, int expectedCode, bool& retryAllowed)
{
    int status = 0;
    // A payload shorter than five bytes counts as no reply.
    if (payload.size() < 5) {
        status = kReplyStatusNoReply;
    } else {
        const uint8_t b0 = uint8_t(payload[0]);
        const uint8_t b1 = uint8_t(payload[1]);
        // expectedCode A302h matches the bytes A3h 02h. A reply starting A0h 01h is accepted for
        // any code. In either case the status is byte 2; any other reply leaves status 0.
        const bool expected = b0 == ((expectedCode >> 8) & 0xFF) && b1 == (expectedCode & 0xFF);
        if (expected || (b0 == 0xA0 && b1 == 0x01))
            status = uint8_t(payload[2]);
    }
    // Only statuses 6, 8, 0Bh and 12h forbid a retry. Every other status allows one, including 0
    // and no reply.
    retryAllowed = !(status == 6 || status == 8 || status == 0x0B || status == 0x12);
    return status;
}

int CheckReplyStatus(const QByteArray& payload, int expectedCode)
{
    bool retry = true;
    return CheckReplyStatus(payload, expectedCode, retry);
}

QString ErrorText(int status)
{
    // Status 5 gives "Error:5". Status 0 or anything above 23 gets " Other unknown error" added.
    QString text = ktr("Error:") + QString::number(status);
    if (status == 0 || status > 23)
        text += ktr(" Other unknown error");
    return text;
}

// ---- The request template -------------------------------------------------

SendInfoRecord ProtocolHeaderSettings()
{
    QMutexLocker lock(&g_templateMutex);
    return g_template;
}

void SetProtocolHeaderSettings(const SendInfoRecord& info)
{
    QMutexLocker lock(&g_templateMutex);
    g_template = info;
}

// Copies the ten header fields. Fields not listed here, such as PasswordMode and RandomValue, keep
// their SendInfoRecord defaults.
SendInfoRecord ProtocolHeaderFromValues(const ProtocolHeaderValues& v)
{
    SendInfoRecord r;
    r.DstAddr = v.DstAddr;
    r.SrcAddr = v.SrcAddr;
    r.ProtocolVer = v.ProtocolVer;
    r.ProtecolType = v.ProtecolType;
    r.DeviceType = v.DeviceType;
    r.PHYType = v.PHYType;
    r.MsgSeq = v.MsgSeq;
    r.DataLen = v.DataLen;
    r.Reserved1 = v.Reserved1;
    r.Reserved2 = v.Reserved2;
    return r;
}

SendInfoRecord PrepareSendInfo(const Json& screen, const std::array<uint8_t, 6>& key, const SendInfoRecord& templ)
{
    SendInfoRecord r = templ;
    const int mode = jInt(screen, "Screen_SendMode");
    // Send modes 1, 2 and 4 use destination FFFEh. Every other mode uses the screen's Com_address.
    r.DstAddr = (mode == 1 || mode == 2 || mode == 4) ? 0xFFFE : jInt(screen, "Com_address");
    r.DeviceType = jInt(screen, "Screen_control");
    r.PasswordMode = jInt(screen, "Screen_PA");
    // A new RandomValue is drawn on every call, so two records prepared for the same screen can
    // differ.
    r.RandomValue = RandomRange255(2, 255);
    MixPasswordKey(key, jStr(screen, "Screen_PA1"), r);
    return r;
}

QString SendRecordRefusal(int sendMode, const SendInfoRecord& info, const Json& screen)
{
    constexpr FieldRange address = kU16;
    if (!address.holds(info.DstAddr)) {
        // When DstAddr came from Com_address, the message names the screen's field and its owner,
        // so the operator knows which record to fix. Otherwise it names the header field.
        if (info.DstAddr == jInt(screen, "Com_address")) // the screen's address as the record took it
            return ValueDoesNotFitReason(jInt64(screen, "Com_address"), QStringLiteral("Com_address"), address,
                                         ScreenOwner(screen));
        return ValueDoesNotFitReason(info.DstAddr, QStringLiteral("DstAddr"), address);
    }
    if (!address.holds(info.SrcAddr))
        return ValueDoesNotFitReason(info.SrcAddr, QStringLiteral("SrcAddr"), address);
    if (!kU8.holds(info.ProtocolVer))
        return ValueDoesNotFitReason(info.ProtocolVer, QStringLiteral("ProtocolVer"), kU8);
    // The network id is checked only for the network medium with server mode on. An empty id
    // passes here.
    if (sendMode == MediumNetwork && jInt(screen, "Net_ServerMode") != 0) {
        // An empty id finds no controller; one that does not fit the field
        // is no controller's id.
        const QString id = jStr(screen, "Network_ID");
        if (!id.isEmpty() && NetworkIdKey(id).isEmpty())
            return ktr("The network id \"%1\" must be at most 12 printable characters.").arg(id);
    }
    return QString();
}

// ---- Slots ----------------------------------------------------------------

struct SendStateList::SlotCore {
    // The record is shared by the list and by the task attached to it. Every read and write of it
    // happens under the list's mutex.
    tagSendThread rec;
};

SendStateList::SendStateList(QObject* parent) : QObject(parent) {}

SendStateList::~SendStateList()
{
    // No task may outlive its slots: wait for every one (their waits are
    // bounded and end early once asked to stop).
    while (!StopAll(60000)) {
    }
}

void SendStateList::setConfig(const SendEngineConfig& config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
}

SendEngineConfig SendStateList::config() const
{
    QMutexLocker lock(&m_mutex);
    return m_config;
}

void SendStateList::rebuild(const QStringList& screenIds)
{
    // Reaps first, so finished tasks no longer keep their slots busy.
    reap();
    QMutexLocker lock(&m_mutex);
    std::vector<std::shared_ptr<SlotCore>> busy;
    // Only slots with a task are carried over. Idle slots are rebuilt fresh, so the state and
    // reply they held are dropped.
    for (auto& s : m_slots)
        if (s->rec.task)
            busy.push_back(s);
    std::vector<std::shared_ptr<SlotCore>> fresh;
    fresh.reserve(size_t(screenIds.size()));
    for (int i = 0; i < screenIds.size(); ++i) {
        std::shared_ptr<SlotCore> slot;
        // The first busy slot with the same id is taken and removed from busy. With duplicate ids,
        // a second screen gets a fresh slot.
        for (auto it = busy.begin(); it != busy.end(); ++it) {
            if ((*it)->rec.screenId == screenIds[i]) {
                slot = *it;
                busy.erase(it);
                break;
            }
        }
        if (!slot) {
            slot = std::make_shared<SlotCore>();
            slot->rec.screenId = screenIds[i];
        }
        slot->rec.screenIndex = i;
        fresh.push_back(slot);
    }
    for (auto& orphan : busy) // its screen is gone: the task's reports go nowhere
        orphan->rec.screenIndex = -1;
    m_slots = std::move(fresh);
}

void SendStateList::insertSlot(int index, const QString& screenId)
{
    // A new screen gets a fresh slot of its own. The slots of the other
    // screens keep what they hold and move with their screens; a running
    // task stays with its slot even when the new screen carries the same id.
    reap();
    QMutexLocker lock(&m_mutex);
    // An index of -1 becomes 0, and one past the end appends the slot.
    index = std::clamp(index, 0, int(m_slots.size()));
    auto fresh = std::make_shared<SlotCore>();
    fresh->rec.screenId = screenId;
    m_slots.insert(m_slots.begin() + index, fresh);
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i]->rec.screenIndex = int(i);
}

void SendStateList::removeSlot(int index)
{
    reap();
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= int(m_slots.size()))
        return;
    // Marked -1 before it leaves the list, so a running task sees its screen gone and FinishTasks
    // interrupts it.
    m_slots[size_t(index)]->rec.screenIndex = -1;
    m_slots.erase(m_slots.begin() + index);
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i]->rec.screenIndex = int(i);
}

int SendStateList::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_slots.size());
}

tagSendThread SendStateList::slot(int index) const
{
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= int(m_slots.size()))
        return tagSendThread();
    // Returns a copy. An out-of-range index gives a default tagSendThread.
    return m_slots[size_t(index)]->rec;
}

bool SendStateList::isBusy(int index) const
{
    QMutexLocker lock(&m_mutex);
    return index >= 0 && index < int(m_slots.size()) && m_slots[size_t(index)]->rec.task;
}

void SendStateList::setState(int index, uint8_t state)
{
    QMutexLocker lock(&m_mutex);
    if (index >= 0 && index < int(m_slots.size()))
        m_slots[size_t(index)]->rec.state = state;
}

int SendStateList::runningCount() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    // Counts the tasks still in m_tasks whose hasEnded() is false. Reaped tasks are no longer in
    // the list.
    for (const auto& t : m_tasks)
        if (!t->hasEnded())
            ++n;
    return n;
}

bool SendStateList::StopAll(int timeoutMs)
{
    std::vector<TSendThread*> tasks;
    {
        // Pointers are copied under the lock, and the waits happen without it. A task's callbacks
        // take m_mutex, so waiting while holding it could deadlock.
        QMutexLocker lock(&m_mutex);
        for (auto& t : m_tasks)
            tasks.push_back(t.get());
    }
    for (TSendThread* t : tasks)
        t->requestInterruption();
    // One deadline is shared by all the waits, so timeoutMs bounds the whole stop, not each task.
    QDeadlineTimer deadline(timeoutMs);
    bool all = true;
    for (TSendThread* t : tasks)
        all = t->wait(deadline) && all;
    reap();
    return all;
}

QList<int> SendStateList::FinishTasks(const QStringList& keep)
{
    QList<int> underway;
    QMutexLocker lock(&m_mutex);
    for (const auto& t : m_tasks) {
        if (t->isFinished())
            continue;
        // A task whose screen left the list (position -1) is stopped.
        const auto core = t->slotCore();
        // A task counts as listed only while its slot is still in the list and still names this
        // task.
        const bool listed = core && core->rec.screenIndex >= 0 && core->rec.task == t.get();
        if (!listed || !keep.contains(core->rec.screenId))
            t->requestInterruption();
        else if (t->requestFinish())
            underway << core->rec.screenIndex;
    }
    return underway;
}

bool SendStateList::WaitIdle(int timeoutMs, QEventLoop::ProcessEventsFlags flags)
{
    QElapsedTimer timer;
    timer.start();
    while (runningCount() > 0) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        // Pumps events while waiting. Tasks that post status to this thread through BlockingCallOn
        // need its event loop to run.
        QCoreApplication::processEvents(flags, 10);
        QThread::msleep(1);
    }
    reap();
    return true;
}

void SendStateList::reap()
{
    std::vector<std::unique_ptr<TSendThread>> done;
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_tasks.begin(); it != m_tasks.end();) {
            // Finished tasks are moved out under the lock. They are waited for and destroyed after
            // the lock is released.
            if ((*it)->isFinished()) {
                done.push_back(std::move(*it));
                it = m_tasks.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& t : done)
        t->wait();
}

bool SendStateList::startTask(int screenIndex, std::unique_ptr<TSendThread> task, QString* refusal)
{
    reap();
    QMutexLocker lock(&m_mutex);
    if (screenIndex < 0 || screenIndex >= int(m_slots.size())) {
        if (refusal)
            *refusal = ktr("The screen is not in the screen list, nothing was sent!");
        return false;
    }
    SlotCore& slot = *m_slots[size_t(screenIndex)];
    // A slot that still holds a task refuses a second one.
    if (slot.rec.task) {
        if (refusal)
            *refusal = ktr("Is to the LED communication, please try again later!");
        return false;
    }
    const TSendThread::Request& req = task->request();
    slot.rec.ownerWindow = req.ownerWindow;
    slot.rec.screenIndex = screenIndex;
    slot.rec.commandId = req.commandId;
    slot.rec.sendKind = req.sendKind;
    slot.rec.fileName = req.fileName;
    slot.rec.saveFlag = req.saveFlag;
    slot.rec.state = SlotRunning;
    // The slot names the task before it starts. taskEnded can then match the task and clear it.
    slot.rec.task = task.get();
    // The task gets the shared slot and a copy of the configuration as it stands now.
    task->attach(this, m_slots[size_t(screenIndex)], m_config);
    TSendThread* t = task.get();
    // The task is stored before start, so reap and StopAll see it from its first moment.
    m_tasks.push_back(std::move(task));
    t->start();
    return true;
}

// ---- Task callbacks (called on the task's thread) -------------------------

void SendStateList::taskEnded(TSendThread* task)
{
    QMutexLocker lock(&m_mutex);
    auto slot = task->slotCore();
    // Clears only when the slot still names this task.
    if (slot && slot->rec.task == task)
        slot->rec.task = nullptr;
}

int SendStateList::screenIndexOf(const std::shared_ptr<SlotCore>& slot) const
{
    QMutexLocker lock(&m_mutex);
    // Returns -1 for a null slot, and also for a slot whose screen has left the list.
    return slot ? slot->rec.screenIndex : -1;
}

void SendStateList::storeResult(const std::shared_ptr<SlotCore>& slot, uint8_t state, int replyStatus,
                                const QByteArray* reply)
{
    QMutexLocker lock(&m_mutex);
    if (!slot)
        return;
    // A report of SlotRunning updates only the status and the reply; it never overwrites the
    // stored state.
    if (state != SlotRunning)
        slot->rec.state = state;
    slot->rec.lastReplyStatus = replyStatus;
    // A null reply keeps the reply stored earlier.
    if (reply) {
        slot->rec.reply = *reply;
        slot->rec.replyLength = int(reply->size());
    }
}

// ---- StartSend --------------------------------------------------------------

bool StartSend(int showProgress, int screenIndex, QObject* ownerWindow, SendStateList& list, int sendMode,
               const SendInfoRecord& info, int commandId, uint8_t sendKind, const QString& caption,
               const QByteArray& payload, QObject* statusWindow, uint8_t saveFlag, const QString& fileName,
               const Json& screen, const Json& programs)
{
    TSendThread::Request req;
    req.screenIndex = screenIndex;
    req.ownerWindow = ownerWindow;
    req.sendMode = sendMode;
    req.info = info;
    req.commandId = commandId;
    req.sendKind = sendKind;
    req.caption = caption;
    req.payload = payload;
    req.statusWindow = statusWindow;
    req.saveFlag = saveFlag;
    req.fileName = fileName;
    req.screen = screen;
    // Programs that are not an array are sent as an empty array.
    req.programs = programs.is_array() ? programs : Json::array();
    auto task = std::make_unique<TSendThread>(std::move(req));
    QString refusal;
    // A refusal goes to the status window as text with progress 0, and nothing is sent.
    if (!list.startTask(screenIndex, std::move(task), &refusal)) {
        tagSendStatus status;
        status.Progress = 0;
        status.Text = refusal;
        SendStatusMessage(statusWindow, screenIndex, status);
        return false;
    }
    // A showProgress of 0 asks the status window, if it is a SendStatusReceiver, to show its
    // progress.
    if (showProgress == 0)
        if (auto* r = dynamic_cast<SendStatusReceiver*>(statusWindow))
            r->ShowSendProgress();
    return true;
}

ConvertResult DefaultProgramConverter(const QString& projectFolder, int screenIndex, int programIndex, int showStyle)
{
    // Forwards its arguments unchanged to ConvertProgramToFile.
    return ConvertProgramToFile(projectFolder, screenIndex, programIndex, showStyle);
}

} // namespace kestrova

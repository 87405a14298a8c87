/*
 * Takes each send-status report for a screen: the text and progress go to the main window's status
 * bar, then the screen's slot is looked up in the send-state list. A slot past preparation is
 * completed by its CommandId: any result registered in m_results is finished first, then replies,
 * failures and texts go to the open maintenance dialogs and the closing steps run. Last, the text
 * is logged. OwnReports marks, for a scope, the one screen whose reports only show. On exit,
 * ClosingNotice lists requests whose results still wait, and FinishRequests waits for those
 * requests and warns of any whose outcome stays unknown.
 */
#include "maintenance/SendStatusHandler.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/Payloads.h"
#include "maintenance/DialogPorts.h"
#include "model/ControllerCatalogue.h"
#include "model/DocumentStore.h"
#include "model/TextCodec.h"
#include "model/Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace kestrova {

namespace {

DialogPort* open(MaintenanceDialog kind) { return OpenDialogPort(kind); }

// Whether a dialog shows the screen a reply belongs to (a dialog that names
// no screen takes every reply of its kind).
bool showsScreen(const DialogPort* port, const QString& screenSrc)
{
    // A null port never matches; an open dialog with an empty screenSrc matches any screen.
    return port && (port->screenSrc.isEmpty() || port->screenSrc == screenSrc);
}

} // namespace

TSendStatusHandler::TSendStatusHandler(TFrm_Main& window) : m_window(window), m_log(window.logFolder())
{
    // Log write failures are shown in their own status-bar pane rather than interrupting the send.
    m_log.setFailureHandler([this](const QString& text) { showLogFailure(text); });
}

// The previous marked screen is saved so that nested guards restore in reverse order: outer 2,
// inner 5, and after the inner guard ends 2 is marked again.
TSendStatusHandler::OwnReports::OwnReports(TSendStatusHandler& handler, int screenIndex)
    : m_handler(handler), m_previous(handler.m_ownReportsScreen)
{
    handler.m_ownReportsScreen = screenIndex;
}

TSendStatusHandler::OwnReports::~OwnReports() { m_handler.m_ownReportsScreen = m_previous; }

void TSendStatusHandler::ShowSendProgress()
{
    if (m_window.rzprgrsbr_SendProgress) {
        // Resetting to 0 before showing keeps the value of an earlier send from appearing.
        m_window.rzprgrsbr_SendProgress->setValue(0);
        m_window.rzprgrsbr_SendProgress->show();
    }
}

void TSendStatusHandler::ShowRefusal(const QString& caption, const QString& reason)
{
    if (!m_window.rzstspn_SendMessage)
        return;
    // One line: a message box text may run over several.
    const QString why = reason.simplified();
    // An empty caption shows only the reason; otherwise the caption prefixes it.
    m_window.rzstspn_SendMessage->setText(caption.isEmpty() ? why : ktr("%1 refused: %2").arg(caption, why));
}

void TSendStatusHandler::toPane(DialogPort* port, const QString& text)
{
    if (port && port->setStatusText)
        port->setStatusText(fromAnsi(toAnsi(text))); // the panes hold ANSI text
}

void TSendStatusHandler::hideBar()
{
    if (m_window.rzprgrsbr_SendProgress)
        m_window.rzprgrsbr_SendProgress->hide();
}

void TSendStatusHandler::closingSteps(int screenIndex, const tagSendThread& slot)
{
    // The password-state dialog is asked only when that service is set; the bar hides either way.
    if (const auto& ask = maintenanceServices().showPasswordStateDialog)
        ask(screenIndex, slot);
    hideBar();
}

void TSendStatusHandler::bootCountdown(int screenIndex)
{
    const DocumentStore& store = m_window.store();
    // An invalid screen index looks up controller type 0 like any other type.
    const int control = store.isScreenValid(screenIndex) ? jInt(store.screen(screenIndex), "Screen_control") : 0;
    // The catalogue time is in milliseconds and is divided down with truncation, e.g. 45500 gives
    // 45 seconds.
    const int seconds = FindControllerType(store.catalogue(), control).record.firmwareUpdateTime() / 1000;
    if (const auto& countdown = maintenanceServices().showSecondDelay)
        countdown(seconds, ktr("Booting the controller(%d Second)") + ktr("......"));
}

void TSendStatusHandler::showCopyright(const tagSendThread& slot)
{
    // One byte per character, the first eight dropped, at most 50 kept.
    const QByteArray bytes = slot.reply.left(std::max(0, std::min(slot.replyLength, int(slot.reply.size()))));
    // From a 64-byte reply this keeps bytes 8 to 57; from 20 bytes it keeps 12; from 8 or fewer it
    // keeps nothing.
    const QByteArray info = bytes.size() > 8 ? bytes.mid(8, 50) : QByteArray();
    DialogPort* firmware = open(MaintenanceDialog::Firmware);
    // The message is owned by the firmware dialog when one is open, otherwise by the main window.
    QWidget* owner = firmware ? firmware->window.data() : static_cast<QWidget*>(&m_window);
    prompt().message(owner, ktr("Display copyright information") + QStringLiteral(":\n") + fromAnsi(info),
                     Prompt::Icon::Information);
}

void TSendStatusHandler::showLogFailure(const QString& text)
{
    // Once, in a pane of its own that the status texts do not overwrite.
    QStatusBar* bar = m_window.statusBar();
    // The lookup by object name makes repeated failures reuse one label instead of adding panes.
    auto* pane = bar->findChild<QLabel*>(QStringLiteral("rzstspn_LogStatus"));
    if (!pane) {
        pane = new QLabel(bar);
        pane->setObjectName(QStringLiteral("rzstspn_LogStatus"));
        bar->addPermanentWidget(pane);
    }
    pane->setText(text);
    pane->setToolTip(text);
    pane->show();
}

void TSendStatusHandler::WMSendStatus(int screenIndex, const tagSendStatus& status)
{
    // 1.-2. The status pane and the progress bar.
    if (m_window.rzstspn_SendMessage)
        m_window.rzstspn_SendMessage->setText(status.Text);
    if (m_window.rzprgrsbr_SendProgress)
        m_window.rzprgrsbr_SendProgress->setValue(std::clamp(status.Progress, 0, 100));

    // 3. The screen's slot; a prepared slot, and what a command handler
    //    reports itself while it prepares a request, only show.
    SendStateList& list = m_window.sendStateList();
    bool found = false;
    tagSendThread slot;
    // The slot is copied, and the first slot of the screen is the one used.
    for (int i = 0; i < list.count(); ++i) {
        slot = list.slot(i);
        if (slot.screenIndex == screenIndex) {
            found = true;
            break;
        }
    }
    if (found && slot.state != SlotPreparing && screenIndex != m_ownReportsScreen)
        complete(screenIndex, slot, status.Text); // 4.

    // 5. The log line.
    m_log.setFolder(m_window.logFolder());
    m_log.Append(status.Text);
}

void TSendStatusHandler::complete(int screenIndex, const tagSendThread& slot, const QString& text)
{
    const int state = slot.state;
    const bool done = state == SlotDone;
    const bool failed = state == SlotFailed;
    const bool ended = done || failed;
    const int id = slot.commandId;
    const QByteArray reply = slot.reply.left(std::max(0, std::min(slot.replyLength, int(slot.reply.size()))));
    DialogPort* device = open(MaintenanceDialog::DeviceList);
    DialogPort* firmware = open(MaintenanceDialog::Firmware);

    // What the request registered for its screen is written first, so that
    // the dialogs told below see the record as the controller now has it.
    if (ended)
        m_results.Finish(m_window.store(), slot.screenId, id, slot.sendKind, done);

    switch (id) {
    case CommandId::ProgramSend:
        if (ended)
            closingSteps(screenIndex, slot);
        break;

    case CommandId::ReadBack104:
    case CommandId::ReadBack106:
    case CommandId::ReadParameters: {
        // Replies reach the device dialog only when that dialog's own window asked; a read started
        // elsewhere is not delivered to it.
        const bool askedByDevice =
            device && device->window && slot.ownerWindow && slot.ownerWindow.data() == device->window.data();
        if (done) {
            if (askedByDevice) {
                if (device->receiveReadBack)
                    device->receiveReadBack(slot.screenId, reply); // the reply of that screen's controller
                toPane(device, text);
            }
            // A successful read only hides the bar; the password-state step runs on failure.
            hideBar();
        } else if (failed) {
            // What the dialog that asked shows of an earlier reply is no longer current.
            if (askedByDevice && device->requestFailed)
                device->requestFailed(id);
            closingSteps(screenIndex, slot);
            // A failed parameter-file read shows its text in the device pane even when another
            // window asked.
            if (slot.sendKind == SendKind::ParameterFile)
                toPane(device, text);
        }
        break;
    }

    case CommandId::WriteFile:
    case CommandId::FactoryFirmware:
        if (done) {
            if (slot.sendKind == SendKind::ScanFile) {
                if (device && device->windowMessage)
                    device->windowMessage(WM_SCANSETRESULT, screenIndex, 1, QByteArray());
                toPane(device, text);
            } else if (slot.sendKind == SendKind::ParameterFile) {
                toPane(device, text);
            } else if (slot.sendKind == SendKind::Firmware) {
                toPane(firmware, text);
                toPane(device, text);
                // A successful firmware write starts the boot countdown of the screen's controller
                // type.
                bootCountdown(screenIndex);
            }
            hideBar();
        } else if (failed) {
            closingSteps(screenIndex, slot);
            if (slot.sendKind == SendKind::ScanFile) {
                if (device && device->windowMessage)
                    device->windowMessage(WM_SCANSETRESULT, screenIndex, 0, QByteArray());
                toPane(device, text);
            } else if (slot.sendKind == SendKind::ParameterFile) {
                toPane(device, text);
            }
        } else {
            // A report while the request is still running goes to both panes.
            toPane(firmware, text);
            toPane(device, text);
        }
        break;

    case CommandId::ScreenStatus:
    case CommandId::FirmwareQuery:
    case CommandId::FactoryReset: {
        const MaintenanceDialog target =
            id == CommandId::ScreenStatus ? MaintenanceDialog::ScreenStatus : MaintenanceDialog::Firmware;
        if (done) {
            const int message = id == CommandId::ScreenStatus ? WM_SCREENSTATUS
                : id == CommandId::FirmwareQuery              ? WM_FIRMWAREINFO
                                                              : WM_FACTORYFIRMWAREINFO;
            if (DialogPort* port = open(target); showsScreen(port, slot.screenId) && port->windowMessage)
                port->windowMessage(message, int(reply.size()), 0, reply);
            hideBar();
        } else if (failed) {
            // What the dialog shows of an earlier reply is no longer the controller's state.
            if (DialogPort* port = open(target); showsScreen(port, slot.screenId) && port->requestFailed)
                port->requestFailed(id);
            closingSteps(screenIndex, slot);
        }
        // In every state the text goes to the firmware and parameters panes.
        toPane(open(MaintenanceDialog::Firmware), text);
        toPane(open(MaintenanceDialog::DeviceList), text);
        break;
    }

    case CommandId::PolaritySwitch:
        if (done) {
            bootCountdown(screenIndex);
            hideBar();
        } else if (failed) {
            closingSteps(screenIndex, slot);
        }
        break;

    case CommandId::ReadCopyright:
        if (done) {
            hideBar();
            showCopyright(slot);
        } else if (failed) {
            closingSteps(screenIndex, slot);
        }
        break;

    case CommandId::LockScreen:
        if (done) {
            m_window.WMLockScreenDone(screenIndex, 1);
            hideBar();
        } else if (failed) {
            closingSteps(screenIndex, slot);
        }
        break;

    case CommandId::LockProgram:
        if (done) {
            m_window.WMLockProgramDone(screenIndex, 1);
            hideBar();
        } else if (failed) {
            closingSteps(screenIndex, slot);
        }
        break;

    case CommandId::SetPassword:
    case CommandId::ClearPassword: {
        DialogPort* password = open(MaintenanceDialog::Encryption);
        if (done) {
            if (password) {
                // The callback is chosen by id: the set-password result or the clear-password
                // result.
                const auto& result =
                    id == CommandId::SetPassword ? password->setPasswordResult : password->clearPasswordResult;
                if (result)
                    result(screenIndex);
                toPane(password, text);
            }
            hideBar();
        } else {
            // This branch also takes running reports; only a failure runs the closing steps.
            if (failed)
                closingSteps(screenIndex, slot);
            toPane(password, text);
        }
        break;
    }

    case CommandId::NetworkSet:
        if (ended) {
            closingSteps(screenIndex, slot);
            toPane(device, text);
        }
        break;

    case CommandId::TimerPowerCancel:
        if (ended) {
            closingSteps(screenIndex, slot);
            toPane(open(MaintenanceDialog::TimerOnOff), text);
        }
        break;

    case CommandId::Brightness:
        if (ended) {
            closingSteps(screenIndex, slot);
            toPane(open(MaintenanceDialog::AdjustLight), text);
        }
        break;

    default:
        if (ended) {
            closingSteps(screenIndex, slot);
            // The text goes only to the first of these four dialogs that is open, e.g. DeviceList
            // when only DeviceList and Firmware are open.
            for (MaintenanceDialog kind : {MaintenanceDialog::AdjustLight, MaintenanceDialog::TimerOnOff,
                                           MaintenanceDialog::DeviceList, MaintenanceDialog::Firmware}) {
                if (DialogPort* port = open(kind)) {
                    toPane(port, text);
                    break;
                }
            }
        }
        break;
    }
}

// ---- closing ----------------------------------------------------------------------

QList<TSendStatusHandler::AwaitedRequest> TSendStatusHandler::awaitedRequests() const
{
    QList<AwaitedRequest> awaited;
    const DocumentStore& store = m_window.store();
    SendStateList& list = m_window.sendStateList();
    for (int i = 0; i < list.count(); ++i) {
        const tagSendThread slot = list.slot(i);
        // Only slots with a task count, and only when the screen's waiting result matches the
        // slot's current command and send kind.
        if (!slot.task)
            continue;
        const PendingResult* waiting = m_results.Waiting(slot.screenId);
        if (!waiting || waiting->commandId != slot.commandId || waiting->sendKind != slot.sendKind)
            continue;
        const int s = store.indexOfScreen(slot.screenId);
        // A screen no longer in the store is named by its Screen_src.
        const QString name = s >= 0 ? jStr(store.screen(s), "Screen_name") : slot.screenId;
        // The stored index is the slot's position in the send-state list, which FinishRequests
        // later compares with the underway list.
        awaited.push_back(AwaitedRequest{i, slot.screenId, name, waiting->caption});
    }
    return awaited;
}

QStringList TSendStatusHandler::ClosingNotice() const
{
    QStringList lines;
    for (const AwaitedRequest& a : awaitedRequests())
        lines << ktr("Screen \"%1\": the program waits for the controller to confirm \"%2\" before it exits.")
                     .arg(a.screenName, a.caption);
    return lines;
}

void TSendStatusHandler::FinishRequests()
{
    SendStateList& list = m_window.sendStateList();
    const QList<AwaitedRequest> awaited = awaitedRequests();
    QStringList keep;
    for (const AwaitedRequest& a : awaited)
        keep << a.screenSrc;
    // FinishTasks receives the screens whose results wait and returns the slot indices still
    // underway.
    const QList<int> underway = list.FinishTasks(keep);
    if (underway.isEmpty())
        return; // nothing of a request with a result has left: stopping loses nothing
    // Their final reports arrive here while the window waits (the operator's
    // input waits too): a confirmed result is written as at any other time.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Reports arriving during this wait run through WMSendStatus, so a confirmation writes its
    // result before the program exits.
    const bool ended = list.WaitIdle(m_closingWaitMs, QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    // When the wait times out, every task is stopped with a 30-second limit.
    if (!ended && !list.StopAll(30000))
        qWarning("Some send tasks did not end within 30 seconds.");
    // Confirmed, the result is written; refused by the controller, nothing
    // was done. Any other end (no answer in time) leaves the outcome unknown.
    QStringList unknown;
    for (const AwaitedRequest& a : awaited) {
        if (!underway.contains(a.screenIndex))
            continue;
        const tagSendThread slot = list.slot(a.screenIndex);
        const bool confirmed = slot.state == SlotDone;
        // A refusal is a failure with an actual controller reply status, neither 0 nor the
        // no-reply value.
        const bool refused = slot.state == SlotFailed && slot.lastReplyStatus != 0
            && slot.lastReplyStatus != kReplyStatusNoReply;
        // A slot that still has a task, or that failed without a reply, leaves the outcome
        // unknown, e.g. a request that timed out with no answer.
        if (slot.task || !(confirmed || refused))
            unknown << ktr("Screen \"%1\": the controller did not confirm \"%2\" before the program closed, so "
                           "whether it carried it out is unknown. The program keeps the screen's settings as they "
                           "were: check them at the screen the next time you connect to it, and send \"%2\" again "
                           "if needed.")
                           .arg(a.screenName, a.caption);
    }
    if (!unknown.isEmpty())
        prompt().message(&m_window, unknown.join(QStringLiteral("\n\n")), Prompt::Icon::Warning);
}

} // namespace kestrova

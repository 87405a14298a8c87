/*
 * Builds the filtered and ranged fields of the network pages, runs their exit checks, and opens
 * external addresses. FieldExitGuard puts an ExitFilter on each watched field, which calls the
 * exit handler when the field really loses the focus and the shared alive flag still holds; the
 * guard keeps the close handler for checkFocusedField. StoreCheckedField compares the text with
 * the stored key and asks the check for a refusal. It then either stores the text through
 * EditScreen or hands the field back through RejectField. OpenExternalUrl goes through a
 * replaceable opener kept in a function-local static.
 */
#include "screens/FieldHelpers.h"

#include "model/DocumentStore.h"
#include "model/Tables.h"
#include "screens/DeviceList.h"
#include "screens/logic/NetworkChecks.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

namespace kestrova {

QLineEdit* FilteredEdit(QWidget* parent, const char* name, int maxLength, bool (*allowed)(QChar))
{
    // The validator is parented to the edit, so it is destroyed with it; a zero or negative
    // maxLength keeps QLineEdit's default limit.
    auto* edit = Named(new QLineEdit(parent), name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (allowed)
        edit->setValidator(new CharFilterValidator(allowed, edit));
    return edit;
}

QSpinBox* RangeSpin(QWidget* parent, const char* name, int minimum, int maximum, int step)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    // With this mode a typed 99999 in a 4000..9999 field becomes 9999 when the field is left,
    // instead of going back to the last valid value.
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return spin;
}

namespace {

// Parented to the field it watches, so it is destroyed with the field; it never consumes an event,
// it only watches.
class ExitFilter : public QObject {
public:
    ExitFilter(QWidget* field, std::shared_ptr<bool> alive, std::function<bool()> onExit)
        : QObject(field), m_alive(std::move(alive)), m_onExit(std::move(onExit))
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The flag is shared with the guard: once the guard's destructor sets it false, a focus
        // loss from a field being torn down calls nothing.
        if (event->type() == QEvent::FocusOut && *m_alive) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A pop-up such as a combo list or menu, or a switch to another window, only borrows
            // the focus, so the check waits for a real exit.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_onExit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<bool> m_alive;
    std::function<bool()> m_onExit;
};

} // namespace

void FieldExitGuard::watch(QWidget* field, std::function<bool()> onExit, std::function<bool()> onClose)
{
    // With no onClose the exit handler is also the close handler; QPointer becomes null when the
    // field is destroyed, and such entries are skipped.
    m_fields.append({field, onClose ? std::move(onClose) : onExit});
    new ExitFilter(field, m_alive, std::move(onExit));
}

bool FieldExitGuard::checkFocusedField()
{
    QWidget* focus = QApplication::focusWidget();
    for (const Watched& w : m_fields) {
        if (!w.field || w.field != focus)
            continue;
        // The typed text of a spin field is not yet its value; interpretText commits it, through
        // the field's correction mode, before the handler reads it.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
            spin->interpretText();
        // Only the first entry for the focused field runs, and its answer alone decides whether
        // the owner may close.
        return w.onClose();
    }
    return true;
}

bool ConfirmLanCommand(QWidget* owner)
{
    // A No at the first question returns at once, without asking the second.
    for (int i = 0; i < 2; ++i)
        if (!prompt().confirm(owner, ktrNet(kLanOneControllerNote), Prompt::Icon::Warning))
            return false;
    return true;
}

QString ScreenDialogTitle(const TFrm_DeviceList& dialog, int screen, const char* caption)
{
    // An invalid screen index gives an empty name, so the title then begins with the dashes.
    const QString name = dialog.store().isScreenValid(screen) ? jStr(dialog.store().screen(screen), "Screen_name")
                                                              : QString();
    return name + QStringLiteral("----") + ktrNet(caption);
}

void RejectField(QLineEdit* field, const QString& storedText)
{
    field->setText(storedText);
    QPointer<QLineEdit> guard(field);
    // The focus is set back on a zero-length timer, after the focus change under way has finished;
    // the QPointer and the visibility test skip it when the field is gone or hidden by then.
    QTimer::singleShot(0, field, [guard] {
        if (guard && guard->isVisible())
            guard->setFocus(Qt::OtherFocusReason);
    });
}

FieldRefusal AddressRefusal(const QString& text, bool allowEdgeValues)
{
    FieldRefusal refusal;
    // CheckIPText reports its reason through the callback; the icon becomes Critical only when the
    // check fails, and an accepted text leaves the message empty.
    if (!CheckIPText(text, allowEdgeValues, [&](const QString& m) { refusal.message = m; }))
        refusal.icon = Prompt::Icon::Critical;
    return refusal;
}

bool StoreCheckedField(TFrm_DeviceList& dialog, QWidget* owner, int screen, QLineEdit* field, const char* key,
                       const std::function<FieldRefusal(const QString& text)>& check,
                       const std::function<void()>& onReject)
{
    DocumentStore& store = dialog.store();
    // Without a valid screen there is nothing to store, and the field counts as holding what is
    // stored.
    if (!store.isScreenValid(screen))
        return true;
    const QString text = field->text();
    const QString stored = jStr(store.screen(screen), key);
    // An unchanged text is not checked again, so leaving a field without editing it never raises a
    // message.
    if (text == stored)
        return true;
    const FieldRefusal refusal = check(text);
    if (!refusal.message.isEmpty()) {
        prompt().message(owner, refusal.message, refusal.icon);
        // onReject runs after the message is closed and before the field is reset.
        if (onReject)
            onReject();
        RejectField(field, stored);
        return false;
    }
    dialog.EditScreen(screen, {{key, toStd(text)}});
    return true;
}

QTreeWidgetItem* FindScreenNode(const TFrm_DeviceList& dialog, int screenIndex)
{
    for (QTreeWidgetItemIterator it(dialog.tnttree_ScreenList); *it; ++it) {
        QString src;
        int s = -1;
        // The first node whose FindScreenIndex yields this screen is returned.
        if (dialog.FindScreenIndex(*it, src, s) && s == screenIndex)
            return *it;
    }
    return nullptr;
}

namespace {
std::function<bool(const QUrl&)>& urlOpener()
{
    // Stays empty until SetExternalUrlOpener sets it; an empty function makes OpenExternalUrl fall
    // back to QDesktopServices.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}
} // namespace

bool OpenExternalUrl(const QUrl& url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void SetExternalUrlOpener(std::function<bool(const QUrl&)> opener) { urlOpener() = std::move(opener); }

} // namespace kestrova

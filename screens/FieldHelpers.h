#pragma once
// Small pieces shared by the network, GPRS and WiFi pages and the MAC and
// fixed-IP/server-mode dialogs: building their fields, running a check when
// a field is left, handing a rejected field back to the operator, and
// opening a web page or a help file.
#include "editor/Prompt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QSpinBox;
class QTreeWidgetItem;
class QUrl;
class QWidget;

namespace kestrova {

class TFrm_DeviceList;

// A text of the program in the interface language.
inline QString ktrNet(const char* text) { return QCoreApplication::translate("Kestrova", text); }

// A control named by its object name.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label with a translated text.
inline QLabel* TextLabel(const char* text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(ktrNet(text), parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}
// A word-wrapped label with a translated text in blue.
inline QLabel* BlueNote(const char* text, QWidget* parent, const char* name)
{
    QLabel* label = TextLabel(text, parent, name);
    label->setWordWrap(true);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    return label;
}

// The warning before a command that reaches every controller of the LAN.
inline constexpr const char* kLanOneControllerNote =
    QT_TRANSLATE_NOOP("Kestrova", "Be sure to use this feature, the LAN is only one controller! Otherwise, it will "
                                  "put all of the LAN controller is set to the current IP address.");
// Asks twice with that warning; true when the operator confirmed both times.
bool ConfirmLanCommand(QWidget* owner);
// The caption of a dialog for one screen: its name, "----" and the translated caption.
QString ScreenDialogTitle(const TFrm_DeviceList& dialog, int screen, const char* caption);
// A line edit that takes only the characters that pass the test.
QLineEdit* FilteredEdit(QWidget* parent, const char* name, int maxLength, bool (*allowed)(QChar));
// The largest port number (ports are 16 bits).
inline constexpr int kLargestPort = 65535;
// A spin field whose typed text is brought into its range when it is left:
// empty or below the minimum gives the minimum, above the maximum the maximum.
QSpinBox* RangeSpin(QWidget* parent, const char* name, int minimum, int maximum, int step = 1);

// Runs the exit handlers of fields: a handler runs when its field loses
// the focus to another control of the program (not when a pop-up or
// another window takes it for a while), and when the owner closes while
// the field has the focus (checkFocusedField, from the close query), so
// that nothing typed is lost by closing. A handler answers whether the
// field holds what is stored; false keeps the owner open. The owner of the
// fields keeps the guard as a member: once the owner is being destroyed no
// handler runs, also not for the focus that a destroyed field gives up.
class FieldExitGuard {
public:
    FieldExitGuard() = default;
    ~FieldExitGuard() { *m_alive = false; }
    FieldExitGuard(const FieldExitGuard&) = delete;
    FieldExitGuard& operator=(const FieldExitGuard&) = delete;

    // onClose, when given, runs at closing in place of onExit.
    void watch(QWidget* field, std::function<bool()> onExit, std::function<bool()> onClose = {});
    // The close check of the field that has the focus (a spin field takes
    // its typed text first); true when there is none or it holds what is stored.
    bool checkFocusedField();

private:
    struct Watched {
        QPointer<QWidget> field;
        std::function<bool()> onClose;
    };
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QList<Watched> m_fields;
};
// A rejected text: the field shows the stored text again and gets the
// focus back once the focus change under way is over.
void RejectField(QLineEdit* field, const QString& storedText);

// Why a field's text is refused: the message and its icon; an empty message accepts.
struct FieldRefusal {
    QString message;
    Prompt::Icon icon = Prompt::Icon::Information;
};
// The refusal of a text that is not a dotted IPv4 address (CheckIPText's message).
FieldRefusal AddressRefusal(const QString& text, bool allowEdgeValues);

// The exit check of a field that stores one key of a screen. A text equal to
// the stored one passes. A refused text is reported (a message box owned by
// owner), onReject runs, and the field shows the stored text again and gets
// the focus back: nothing is stored. An accepted text is stored through the
// edit path. True when the field holds what is stored.
bool StoreCheckedField(TFrm_DeviceList& dialog, QWidget* owner, int screen, QLineEdit* field, const char* key,
                       const std::function<FieldRefusal(const QString& text)>& check,
                       const std::function<void()>& onReject = {});

// `FindScreenNode`: the node of the dialog's tree that shows the screen; null when none.
QTreeWidgetItem* FindScreenNode(const TFrm_DeviceList& dialog, int screenIndex);

// Opens a web address or a local file with the desktop's handler; false
// when it could not be opened. Tests put an opener of their own in place
// (an empty function restores the desktop's).
bool OpenExternalUrl(const QUrl& url);
void SetExternalUrlOpener(std::function<bool(const QUrl&)> opener);

} // namespace kestrova

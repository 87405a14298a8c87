/*
 * Lets the operator tell the program a controller's existing password, and asks the questions that
 * follow a request's password reply. The dialog stores the typed password into the screen's record
 * only when its trimmed length is kPasswordLength. ShowPasswordStateDialog maps the slot's last
 * reply status to a question. It either offers the switch to normal communication or shows a
 * message and then this dialog modally.
 */
#include "maintenance/dialogs/ScreenPasswordDialog.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/SendEngine.h"
#include "maintenance/dialogs/PasswordRules.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

Ttntfrm_Modi_ScreenPassword::Ttntfrm_Modi_ScreenPassword(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_Modi_ScreenPassword", QT_TRANSLATE_NOOP("Kestrova", "Enter the password"))
{
    tntedt_ScreenPassword = makePasswordEdit("tntedt_ScreenPassword");
    tntbtn_Setup = makeButton("tntbtn_Setup");
    tntbtn_Close = makeButton("tntbtn_Close");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tntedt_ScreenPassword);
    layout->addLayout(buttonRow({tntbtn_Setup, tntbtn_Close}));
    setMinimumWidth(280);
    connect(tntbtn_Setup, &QPushButton::clicked, this, [this] { tntbtn_SetupClick(); });
    connect(tntbtn_Close, &QPushButton::clicked, this, [this] { tntbtn_CloseClick(); });
    TntFormCreate();
}

void Ttntfrm_Modi_ScreenPassword::TntFormCreate() { translateForm(); }

void Ttntfrm_Modi_ScreenPassword::retranslateUi()
{
    tntbtn_Setup->setText(ktr("Setup"));
    tntbtn_Close->setText(ktr("Close"));
}

void Ttntfrm_Modi_ScreenPassword::tntbtn_SetupClick()
{
    const QString typed = tntedt_ScreenPassword->text();
    // The length test ignores surrounding spaces. A wrong length only shows the rule text and
    // stores nothing.
    if (typed.trimmed().size() != kPasswordLength) {
        prompt().message(this, PasswordLengthText(), Prompt::Icon::Question);
        return;
    }
    editScreen([&typed](Json& s) { ApplyKnownPassword(s, typed); });
}

void Ttntfrm_Modi_ScreenPassword::tntbtn_CloseClick() { close(); }

void ShowPasswordStateDialog(TFrm_Main& window, int screenIndex, const tagSendThread& slot)
{
    const PasswordQuestion question = PasswordQuestionFor(slot.lastReplyStatus);
    // Nothing is asked when the status needs no question or the screen index is no longer valid.
    if (question == PasswordQuestion::None || !window.store().isScreenValid(screenIndex))
        return;
    // The prompts belong to the active window when there is one, else to the main window.
    QWidget* owner = QApplication::activeWindow() ? QApplication::activeWindow() : static_cast<QWidget*>(&window);
    DocumentStore& store = window.store();
    if (question == PasswordQuestion::SwitchToNormal) {
        if (prompt().confirm(owner,
                             ktr("The controller does not set a password, the controller switches to "
                                       "communicate with the normal mode?"),
                             Prompt::Icon::Question)) {
            // Only a yes clears the password result keys in the screen's record; a no changes
            // nothing.
            store.Edit(EditTarget::Screen(screenIndex), ClearPasswordResultKeys());
        }
        return;
    }
    // The PasswordSet status gets the encryption-mode message; the other remaining case gets the
    // mismatch message. Both then open the password dialog.
    prompt().message(owner,
                     question == PasswordQuestion::PasswordSet
                         ? ktr("Controller has been set over the password, please use the encryption mode "
                                     "communication, and the need for a password.")
                         : ktr("The password system password is inconsistent with the controller, modify the "
                                     "system password and then try to communicate!"),
                     Prompt::Icon::Question);
    // The dialog of the screen: captioned with its name, shown modally, freed.
    Ttntfrm_Modi_ScreenPassword dialog(window);
    dialog.ScreenIndex = screenIndex;
    // The title becomes the screen's name, "----" and the dialog's own title; a screen named Hall
    // gives "Hall----Enter the password".
    dialog.setWindowTitle(jStr(store.screen(screenIndex), "Screen_name") + QStringLiteral("----") + dialog.windowTitle());
    dialog.exec();
}

} // namespace kestrova

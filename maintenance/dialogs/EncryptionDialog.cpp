/*
 * Sets or deletes the password of the controller of the screen at ScreenIndex. Each button builds
 * a CommandRequest whose payload builder captures the typed text and a six-byte key read from the
 * program folder. useTypedPassword attaches the typed old password for the request's record, and
 * the request names the record keys to change once the controller confirms. Create wires the port
 * callbacks to this dialog, so SetPasswordResult and ClearPasswordResult update the edits after a
 * confirmed request for this screen.
 */
#include "maintenance/dialogs/EncryptionDialog.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/LinkFrame.h"
#include "link/Payloads.h"
#include "maintenance/dialogs/PasswordRules.h"
#include "model/DocumentStore.h"
#include "model/Settings.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrova {

Ttntfrm_Encryption::Ttntfrm_Encryption(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_Encryption", QT_TRANSLATE_NOOP("Kestrova", "Screen Encryption"))
{
    auto* grid = new QGridLayout;
    tntlbl_OldPassword = makeLabel("tntlbl_OldPassword");
    tntlbl_NewPassword = makeLabel("tntlbl_NewPassword");
    tntlbl_NewPassword2 = makeLabel("tntlbl_NewPassword2");
    tntedt_OldPassword = makePasswordEdit("tntedt_OldPassword");
    tntedt_NewPassword = makePasswordEdit("tntedt_NewPassword");
    tntedt_NewPassword2 = makePasswordEdit("tntedt_NewPassword2");
    grid->addWidget(tntlbl_OldPassword, 0, 0);
    grid->addWidget(tntedt_OldPassword, 0, 1);
    grid->addWidget(tntlbl_NewPassword, 1, 0);
    grid->addWidget(tntedt_NewPassword, 1, 1);
    grid->addWidget(tntlbl_NewPassword2, 2, 0);
    grid->addWidget(tntedt_NewPassword2, 2, 1);

    tntlbl_Encryption_Memo = makeLabel("tntlbl_Encryption_Memo");
    tntlbl_Encryption_Memo->setWordWrap(true);

    tntbtn_Delete = makeButton("tntbtn_Delete");
    tntbtn_OK = makeButton("tntbtn_OK");
    tntbtn_Close = makeButton("tntbtn_Close");
    // The plain-mode switch is part of the form but never shown; its texts
    // are the form's own and never reach the operator.
    btn_EncryptionMode = makeButton("btn_EncryptionMode");
    btn_EncryptionMode->setText(QString::fromUtf8("设定模式"));
    btn_EncryptionMode->hide();
    tntcomb_EncryptionMode = new QComboBox(this);
    tntcomb_EncryptionMode->setObjectName(QStringLiteral("tntcomb_EncryptionMode"));
    tntcomb_EncryptionMode->addItems({QString::fromUtf8("明码模式"), QString::fromUtf8("加密模式")});
    tntcomb_EncryptionMode->hide();

    QLabel* panel = nullptr;
    tntstsbr_Status = makeStatusBar("tntstsbr_Status", "tntstsbr_StatusPanel", panel);
    tntstsbr_StatusPanel = panel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(tntlbl_Encryption_Memo);
    layout->addLayout(buttonRow({tntbtn_Delete, tntbtn_OK, tntbtn_Close}));
    layout->addWidget(tntstsbr_Status);
    setMinimumWidth(380);

    connect(tntbtn_OK, &QPushButton::clicked, this, [this] { tntbtn_OKClick(); });
    connect(tntbtn_Delete, &QPushButton::clicked, this, [this] { tntbtn_DeleteClick(); });
    connect(tntbtn_Close, &QPushButton::clicked, this, [this] { tntbtn_CloseClick(); });
    connect(btn_EncryptionMode, &QPushButton::clicked, this, [this] { btn_EncryptionModeClick(); });
    TntFormCreate();
}

void Ttntfrm_Encryption::TntFormCreate()
{
    translateForm();
    // The hidden mode list starts at index 0, the entry btn_EncryptionModeClick treats as plain.
    tntcomb_EncryptionMode->setCurrentIndex(0);
}

void Ttntfrm_Encryption::retranslateUi()
{
    tntlbl_OldPassword->setText(ktr("Old Password"));
    tntlbl_NewPassword->setText(ktr("New Password"));
    tntlbl_NewPassword2->setText(ktr("New password confirmation"));
    tntlbl_Encryption_Memo->setText(ktr("A password of 6 digits or letters protects the controller: once it "
                                              "is set, the program talks to the controller only with it."));
    tntbtn_Delete->setText(ktr("Delete password"));
    tntbtn_OK->setText(ktr("Set password"));
    tntbtn_Close->setText(ktr("Close"));
}

void Ttntfrm_Encryption::useTypedPassword(CommandRequest& request, const std::array<uint8_t, 6>& key)
{
    const QString typed = tntedt_OldPassword->text();
    // The text is copied now, so the record uses the old password as typed at the press, not as it
    // reads when the request runs.
    request.adjustRecord = [key, typed](SendInfoRecord& record) { MixPasswordKey(key, typed, record); };
    request.emptyFirstStatus = true;
}

void Ttntfrm_Encryption::tntbtn_OKClick()
{
    const NewPasswordProblem problem = CheckNewPassword(tntedt_NewPassword->text(), tntedt_NewPassword2->text());
    // Any problem found by CheckNewPassword is shown and nothing is sent.
    if (problem != NewPasswordProblem::None) {
        prompt().message(this, NewPasswordProblemText(problem), Prompt::Icon::Question);
        return;
    }
    // Both texts are copied into the builder lambda, so edits after the press do not change the
    // payload.
    const QString oldPassword = tntedt_OldPassword->text();
    const QString newPassword = tntedt_NewPassword->text();
    // The key is read on each press; the same array goes to the payload builder and to
    // useTypedPassword, so both use one key.
    const auto key = ReadPasswordKeyConstant(mainWindow().programFolder());
    CommandRequest r;
    r.commandId = CommandId::SetPassword;
    r.caption = ktr("Set password");
    r.build = [oldPassword, newPassword, key](CommandPayload& out, QString* error) {
        return BuildSetPasswordCmd(oldPassword, newPassword, key, out, error);
    };
    useTypedPassword(r, key);
    // The new password becomes the screen's when the controller confirms
    // this request, whether or not the dialog is still open then; a press
    // refused while a request runs leaves that request's result alone.
    r.onConfirmed = SetPasswordResultKeys(newPassword);
    sendCommand(r);
}

void Ttntfrm_Encryption::tntbtn_DeleteClick()
{
    // The command carries the old password typed here.
    Json screens = Json::array();
    // The builder sees a copy of the record with Screen_PA1 replaced by the typed old password;
    // the stored record stays as it is until the confirmed result applies.
    Json copy = screen();
    copy["Screen_PA1"] = toStd(tntedt_OldPassword->text());
    screens.push_back(copy);
    const auto key = ReadPasswordKeyConstant(mainWindow().programFolder());
    CommandRequest r;
    r.commandId = CommandId::ClearPassword;
    r.caption = ktr("Delete password");
    r.build = [screens, key](CommandPayload& out, QString* error) {
        // Index 0 picks the single screen in the array.
        return BuildClearPasswordCmd(screens, 0, key, out, error);
    };
    useTypedPassword(r, key);
    r.onConfirmed = ClearPasswordResultKeys();
    sendCommand(r);
}

void Ttntfrm_Encryption::btn_EncryptionModeClick()
{
    // Index 0 of the hidden list means plain; EncryptionModeValue also gets the current record to
    // compute Screen_PA.
    const bool plain = tntcomb_EncryptionMode->currentIndex() == 0;
    editScreen([plain](Json& s) { s["Screen_PA"] = EncryptionModeValue(plain, s); });
}

void Ttntfrm_Encryption::tntbtn_CloseClick() { close(); }

void Ttntfrm_Encryption::SetPasswordResult(int screenIndex)
{
    // The record holds the confirmed password already; the edit shows it.
    if (screenIndex == ScreenIndex && hasScreen())
        tntedt_OldPassword->setText(jStr(screen(), "Screen_PA1"));
}

void Ttntfrm_Encryption::ClearPasswordResult(int screenIndex)
{
    // Results for other screens are ignored; for this screen all three edits are emptied.
    if (screenIndex != ScreenIndex)
        return;
    tntedt_OldPassword->clear();
    tntedt_NewPassword->clear();
    tntedt_NewPassword2->clear();
}

QDialog* Ttntfrm_Encryption::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new Ttntfrm_Encryption(owner);
    d->ScreenIndex = request.screenIndex;
    // Only the two service codes preload the old password, and only when the index names a valid
    // screen; any other code leaves it empty.
    if (request.code == AccessCode::ServiceA || request.code == AccessCode::ServiceB) {
        if (owner.store().isScreenValid(request.screenIndex))
            d->tntedt_OldPassword->setText(jStr(owner.store().screen(request.screenIndex), "Screen_PA1"));
    }
    port.setStatusText = [d](const QString& text) { d->setStatusText(text); };
    // Both result callbacks call into this dialog object.
    port.setPasswordResult = [d](int s) { d->SetPasswordResult(s); };
    port.clearPasswordResult = [d](int s) { d->ClearPasswordResult(s); };
    return d;
}

} // namespace kestrova

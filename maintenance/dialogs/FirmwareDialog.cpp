#include "maintenance/dialogs/FirmwareDialog.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/Payloads.h"
#include "model/ControllerCatalogue.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace kestrova {

TFrm_Firmware::TFrm_Firmware(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "Frm_Firmware", QT_TRANSLATE_NOOP("Kestrova", "Firmware Maintenance"))
{
    // Three read-only fields with their labels: the firmware (or controller
    // type), its version and its modified time.
    struct Field {
        const char* label;
        const char* name;
        // This is where the created edit is stored, so the fields helper below sets each member
        // pointer through it.
        QLineEdit** edit;
    };
    // Builds one form layout for a group. Each row gets a new read-only edit parented to the given
    // widget, stored through its Field pointer, and a label translated from the untranslated text.
    auto fields = [this](QWidget* parent, std::initializer_list<Field> rows) {
        auto* form = new QFormLayout;
        for (const Field& f : rows) {
            *f.edit = makeReadOnlyEdit(f.name, parent);
            form->addRow(translatedLabel(f.label, parent), *f.edit);
        }
        return form;
    };
    // QT_TRANSLATE_NOOP only registers these texts for translation, and translatedLabel translates
    // them as each row is built. The three strings are shared by all three forms.
    const char* const versionLabel = QT_TRANSLATE_NOOP("Kestrova", "Version");
    const char* const timeLabel = QT_TRANSLATE_NOOP("Kestrova", "Modified Time");
    const char* const nameLabel = QT_TRANSLATE_NOOP("Kestrova", "Firmware Name");

    tntpgcntrl_Firmware = new QTabWidget(this);
    tntpgcntrl_Firmware->setObjectName(QStringLiteral("tntpgcntrl_Firmware"));

    // The maintenance page.
    tntbsht_Cur_Firmware = new QWidget;
    tntbsht_Cur_Firmware->setObjectName(QStringLiteral("tntbsht_Cur_Firmware"));
    tntgrpbx_Query = new QGroupBox(tntbsht_Cur_Firmware);
    tntgrpbx_Query->setObjectName(QStringLiteral("tntgrpbx_Query"));
    // These fields show the controller's answer to the Check button and are filled by
    // WMShowFirmwareInfo.
    QFormLayout* queryForm = fields(tntgrpbx_Query, {{nameLabel, "tntedt_Query_FileName", &tntedt_Query_FileName},
                                                     {versionLabel, "tntedt_Query_FirmwareVersion", &tntedt_Query_FirmwareVersion},
                                                     {timeLabel, "tntedt_Query_FirmwareDatetime", &tntedt_Query_FirmwareDatetime}});
    tntbtn_Firmware_Query = makeButton("tntbtn_Firmware_Query", tntgrpbx_Query);
    auto* queryLayout = new QHBoxLayout(tntgrpbx_Query);
    queryLayout->addLayout(queryForm, 1);
    // The form takes the spare width with stretch 1, and the button sits at its bottom edge.
    queryLayout->addWidget(tntbtn_Firmware_Query, 0, Qt::AlignBottom);

    tntgrpbx_Update = new QGroupBox(tntbsht_Cur_Firmware);
    tntgrpbx_Update->setObjectName(QStringLiteral("tntgrpbx_Update"));
    tntedt_FirmWare_File = makeReadOnlyEdit("tntedt_FirmWare_File", tntgrpbx_Update);
    tntSpdbtn_FirmWareOpen = new QToolButton(tntgrpbx_Update);
    tntSpdbtn_FirmWareOpen->setObjectName(QStringLiteral("tntSpdbtn_FirmWareOpen"));
    tntSpdbtn_FirmWareOpen->setText(QStringLiteral("..."));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(tntedt_FirmWare_File, 1);
    fileRow->addWidget(tntSpdbtn_FirmWareOpen);
    QFormLayout* updateForm = fields(
        tntgrpbx_Update,
        {{QT_TRANSLATE_NOOP("Kestrova", "Controller Type"), "tntedt_Download_Firmware_Control", &tntedt_Download_Firmware_Control},
         {versionLabel, "tntedt_Download_Firmware_Version", &tntedt_Download_Firmware_Version},
         {timeLabel, "tntedt_Download_Firmware_Datetime", &tntedt_Download_Firmware_Datetime}});
    tntbtn_Firmware_Download = makeButton("tntbtn_Firmware_Download", tntgrpbx_Update);
    // Stays disabled until CheckFirmwareFile accepts a file whose controller type matches the
    // screen's.
    tntbtn_Firmware_Download->setEnabled(false);
    tntbtn_ReadCopyright = makeButton("tntbtn_ReadCopyright", tntgrpbx_Update);
    tntbtn_Firmware_Activate = makeButton("tntbtn_Firmware_Activate", tntgrpbx_Update);
    tntbtn_FactoryFirmware_Download = makeButton("tntbtn_FactoryFirmware_Download", tntgrpbx_Update);
    // enableUpdate only touches this button while it is visible, so while hidden it stays
    // disabled.
    tntbtn_FactoryFirmware_Download->setEnabled(false);
    tntbtn_Format_ExternalFlash = makeButton("tntbtn_Format_ExternalFlash", tntgrpbx_Update);
    for (QPushButton* hidden : {tntbtn_ReadCopyright, tntbtn_Firmware_Activate, tntbtn_FactoryFirmware_Download,
                                tntbtn_Format_ExternalFlash})
        hidden->hide();
    auto* updateLayout = new QVBoxLayout(tntgrpbx_Update);
    updateLayout->addLayout(fileRow);
    updateLayout->addLayout(updateForm);
    // Hidden buttons take no room, so normally only the Update button shows in this row.
    updateLayout->addLayout(buttonRow({tntbtn_ReadCopyright, tntbtn_Firmware_Activate, tntbtn_FactoryFirmware_Download,
                                       tntbtn_Format_ExternalFlash, tntbtn_Firmware_Download}));

    auto* page1 = new QVBoxLayout(tntbsht_Cur_Firmware);
    page1->addWidget(tntgrpbx_Query);
    page1->addWidget(tntgrpbx_Update);
    page1->addStretch(1);

    // The factory-settings page.
    tntbsht_Factory_Reset = new QWidget;
    tntbsht_Factory_Reset->setObjectName(QStringLiteral("tntbsht_Factory_Reset"));
    // These fields are filled by WMShowFactoryFirmwareInfo and emptied by ClearFirmwareInfo when a
    // factory reset fails.
    QFormLayout* factoryForm = fields(tntbsht_Factory_Reset,
                                      {{nameLabel, "tntedt_FactoryReset_File", &tntedt_FactoryReset_File},
                                       {versionLabel, "tntedt_FactoryReset_Version", &tntedt_FactoryReset_Version},
                                       {timeLabel, "tntedt_FactoryReset_DateTime", &tntedt_FactoryReset_DateTime}});
    tntbtn_Factory_Reset = makeButton("tntbtn_Factory_Reset", tntbsht_Factory_Reset);
    auto* page2 = new QVBoxLayout(tntbsht_Factory_Reset);
    page2->addLayout(factoryForm);
    page2->addLayout(buttonRow({tntbtn_Factory_Reset}));
    page2->addStretch(1);

    // The titles are left empty here. retranslateUi sets them by index 0 and 1, so the order of
    // these two addTab calls must stay as it is.
    tntpgcntrl_Firmware->addTab(tntbsht_Cur_Firmware, QString());
    tntpgcntrl_Firmware->addTab(tntbsht_Factory_Reset, QString());
    // The dialog opens on the factory-settings tab, not on the first tab.
    tntpgcntrl_Firmware->setCurrentWidget(tntbsht_Factory_Reset);

    rzstsbr_Devicelist = makeStatusBar("rzstsbr_Devicelist", "rzstspn_Status", rzstspn_Status);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tntpgcntrl_Firmware);
    layout->addWidget(rzstsbr_Devicelist);
    resize(480, 420);

    // Each button calls its handler through a lambda bound to this dialog, so the connection ends
    // when the dialog is destroyed.
    connect(tntbtn_Firmware_Query, &QPushButton::clicked, this, [this] { tntbtn_Firmware_QueryClick(); });
    connect(tntSpdbtn_FirmWareOpen, &QToolButton::clicked, this, [this] { tntSpdbtn_FirmWareOpenClick(); });
    connect(tntbtn_Firmware_Download, &QPushButton::clicked, this, [this] { tntbtn_Firmware_DownloadClick(); });
    connect(tntbtn_Factory_Reset, &QPushButton::clicked, this, [this] { tntbtn_Factory_ResetClick(); });
    connect(tntbtn_ReadCopyright, &QPushButton::clicked, this, [this] { tntbtn_ReadCopyrightClick(); });
    connect(tntbtn_Firmware_Activate, &QPushButton::clicked, this, [this] { tntbtn_Firmware_ActivateClick(); });
    connect(tntbtn_FactoryFirmware_Download, &QPushButton::clicked, this,
            [this] { tntbtn_FactoryFirmware_DownloadClick(); });
    connect(tntbtn_Format_ExternalFlash, &QPushButton::clicked, this,
            [this] { tntbtn_Format_ExternalFlashClick(); });
    // Runs last, because it needs every widget it translates or hides to exist already.
    TntFormCreate();
}

void TFrm_Firmware::TntFormCreate()
{
    translateForm();
    tntbtn_ReadCopyright->hide(); // the factory code shows it
}

void TFrm_Firmware::retranslateUi()
{
    // Index 0 is the maintenance page and index 1 the factory-settings page, matching the addTab
    // order.
    tntpgcntrl_Firmware->setTabText(0, ktr("Firmware Maintenance"));
    tntpgcntrl_Firmware->setTabText(1, ktr("Restore the Factory settings"));
    tntgrpbx_Query->setTitle(ktr("Check the Firmware"));
    tntgrpbx_Update->setTitle(ktr("Firmware Update"));
    tntbtn_Firmware_Query->setText(ktr("Check"));
    tntbtn_Firmware_Download->setText(ktr("Update"));
    tntbtn_ReadCopyright->setText(ktr("Copyright information"));
    tntbtn_Firmware_Activate->setText(ktr("Activate the firmware"));
    tntbtn_FactoryFirmware_Download->setText(ktr("Update Factory settings"));
    tntbtn_Format_ExternalFlash->setText(ktr("Erase the External Flash"));
    tntbtn_Factory_Reset->setText(ktr("Restore the Factory settings"));
}

// Writes SumFirmwareBytes into the out parameter. Only the first count bytes are added, capped at
// the buffer size; for example, bytes 01 02 FF with count 2 give 3.
void TFrm_Firmware::SumBytes(const QByteArray& buffer, int count, uint32_t& sum) { sum = SumFirmwareBytes(buffer, count); }

// ---- the file --------------------------------------------------------------------

void TFrm_Firmware::tntSpdbtn_FirmWareOpenClick()
{
    // The filter text is the translated label followed by the patterns *.REL and *.rel.
    const QString path = prompt().openFileName(this, QString(), QString(),
                                               ktr("REL Files") + QStringLiteral("(*.REL *.rel)"));
    if (path.isEmpty())
        return; // cancelled: nothing changes
    CheckFirmwareFile(path);
}

void TFrm_Firmware::CheckFirmwareFile(const QString& path)
{
    // The path is shown before any check, so a refused file still shows which file was refused.
    tntedt_FirmWare_File->setText(path);
    QByteArray bytes;
    // A file that cannot be read is refused like one that fails its check.
    if (!ReadFileBytes(path, bytes)) {
        refuseFile();
        return;
    }
    // The check works on the file with its marker removed, and that stripped image is what may
    // later be sent.
    FirmwareImage checked = CheckFirmwareImage(bytes);
    if (!checked.ok()) {
        refuseFile();
        return;
    }
    // The controller type the file is for.
    const ControllerTypeMatch match = FindControllerByWType(store().catalogue(), checked.controllerType);
    // A type not found in the catalogue counts as code 0 in the comparison below.
    const int typeCode = match.found ? match.typeCode : 0;
    tntedt_Download_Firmware_Control->setText(match.record.name());
    // The image stores the version without its "V", so the "V" is added only for display.
    tntedt_Download_Firmware_Version->setText(QStringLiteral("V") + checked.version);
    tntedt_Download_Firmware_Datetime->setText(checked.dateTime);
    // Moved in only after its fields were read. From here on writeFirmware sends exactly these
    // bytes.
    m_checked = std::move(checked);

    // Clears any refusal text left by an earlier file.
    showPreparedStatus(QString());
    rzstspn_Status->clear();

    // The update is enabled only when the file's type code equals the screen's Screen_control
    // value. On a mismatch the type shows in red and the update stays disabled, even though the
    // image is kept in m_checked.
    const bool matches = typeCode == jInt(screen(), "Screen_control");
    setControlColour(matches ? QColor(Qt::black) : QColor(Qt::red));
    enableUpdate(matches);
}

void TFrm_Firmware::refuseFile()
{
    // An empty image makes writeFirmware do nothing until another file passes its check.
    m_checked = FirmwareImage();
    const QString text = ktr("Detected a controller error check program file, please re-transferred!");
    showPreparedStatus(text);
    enableUpdate(false);
    rzstspn_Status->setText(text);
    // Black removes any red left by an earlier mismatched file.
    setControlColour(Qt::black);
    tntedt_Download_Firmware_Control->setText(FirmwareUnknown());
    tntedt_Download_Firmware_Version->setText(FirmwareUnknown());
    tntedt_Download_Firmware_Datetime->setText(FirmwareUnknown());
}

void TFrm_Firmware::enableUpdate(bool on)
{
    tntbtn_Firmware_Download->setEnabled(on);
    // A hidden factory button is left as it is, so it stays disabled from construction.
    if (!tntbtn_FactoryFirmware_Download->isHidden())
        tntbtn_FactoryFirmware_Download->setEnabled(on);
}

void TFrm_Firmware::setControlColour(const QColor& colour)
{
    // Only this one field's palette changes; the other fields keep their default text colour.
    QPalette p = tntedt_Download_Firmware_Control->palette();
    p.setColor(QPalette::Text, colour);
    tntedt_Download_Firmware_Control->setPalette(p);
}

// ---- the commands ------------------------------------------------------------------

void TFrm_Firmware::writeFirmware(int commandId, const QString& caption)
{
    if (!m_checked.ok())
        return; // only a file that passed its check is written
    // The image is copied into the builder now, so choosing another file before the request is
    // built does not change what is sent.
    const QByteArray image = m_checked.image;
    CommandRequest r;
    r.commandId = commandId;
    r.sendKind = SendKind::Firmware;
    r.caption = caption;
    r.build = [image](CommandPayload& out, QString*) {
        out = image;
        return true;
    };
    sendCommand(r);
}

void TFrm_Firmware::tntbtn_Firmware_QueryClick()
{
    // The reply arrives as WM_FIRMWAREINFO through the port callback set in Create; if the request
    // fails, the query fields are emptied.
    sendCommand(CommandId::FirmwareQuery, ktr("Check the current firmware"),
               [](CommandPayload& out, QString* error) { return BuildFirmwareQueryCmd(out, error); });
}

void TFrm_Firmware::tntbtn_Firmware_DownloadClick()
{
    writeFirmware(CommandId::WriteFile, ktr("Update the firmware"));
}

void TFrm_Firmware::tntbtn_Factory_ResetClick()
{
    // Uses the same activate builder as tntbtn_Firmware_ActivateClick, but with a different
    // argument.
    sendCommand(CommandId::FactoryReset, ktr("Restore the Factory settings"), [](CommandPayload& out, QString* error) {
        return BuildFirmwareActivateCmd(QStringLiteral("F000"), out, error);
    });
}

void TFrm_Firmware::tntbtn_ReadCopyrightClick()
{
    sendCommand(CommandId::ReadCopyright, ktr("Copyright information"),
               [](CommandPayload& out, QString* error) { return BuildReadCopyrightCmd(out, error); });
}

void TFrm_Firmware::tntbtn_Firmware_ActivateClick()
{
    sendCommand(CommandId::FirmwareActivate, ktr("Activate the firmware"), [](CommandPayload& out, QString* error) {
        return BuildFirmwareActivateCmd(QStringLiteral("F001"), out, error);
    });
}

void TFrm_Firmware::tntbtn_FactoryFirmware_DownloadClick()
{
    // Asks first; if the operator declines, nothing is sent.
    if (!prompt().confirm(this,
                          ktr("The command to use only professional maintenance staff, or may cause "
                                    "irreversible consequences, continue?"),
                          Prompt::Icon::Warning))
        return;
    writeFirmware(CommandId::FactoryFirmware, ktr("Update the factory firmware"));
}

void TFrm_Firmware::tntbtn_Format_ExternalFlashClick()
{
    // Asks first; if the operator declines, the erase command is not sent.
    if (!prompt().confirm(this,
                          ktr("The command to use only professional maintenance staff, or may cause "
                                    "irreversible consequences, the implementation of the command to use tool to "
                                    "re-initialize the controller BOOT upgrade, continue?"),
                          Prompt::Icon::Warning))
        return;
    sendCommand(CommandId::FormatExternalFlash, ktr("Wipe External Flash"),
               [](CommandPayload& out, QString* error) { return BuildFormatExternalFlashCmd(out, error); });
}

// ---- the replies ---------------------------------------------------------------------

void TFrm_Firmware::WMShowFirmwareInfo(const QByteArray& reply)
{
    // A date-time is shown here only when the reply has at least 36 bytes, enough for all 19
    // characters.
    const FirmwareInfo info = DecodeFirmwareInfo(reply, kFirmwareInfoDateBytes);
    tntedt_Query_FileName->setText(info.name);
    tntedt_Query_FirmwareVersion->setText(info.version);
    tntedt_Query_FirmwareDatetime->setText(info.dateTime);
}

void TFrm_Firmware::WMShowFactoryFirmwareInfo(const QByteArray& reply)
{
    // With a 33-byte minimum, a shorter reply still shows part of the date-time: 33 bytes give 16
    // characters.
    const FirmwareInfo info = DecodeFirmwareInfo(reply, kFactoryInfoDateBytes);
    tntedt_FactoryReset_File->setText(info.name);
    tntedt_FactoryReset_Version->setText(info.version);
    tntedt_FactoryReset_DateTime->setText(info.dateTime);
}

void TFrm_Firmware::ClearFirmwareInfo(int commandId)
{
    const std::array<QLineEdit*, 3> query{tntedt_Query_FileName, tntedt_Query_FirmwareVersion,
                                          tntedt_Query_FirmwareDatetime};
    const std::array<QLineEdit*, 3> factory{tntedt_FactoryReset_File, tntedt_FactoryReset_Version,
                                            tntedt_FactoryReset_DateTime};
    // Failures of any other command leave both tabs as they are.
    if (commandId != CommandId::FirmwareQuery && commandId != CommandId::FactoryReset)
        return;
    // A FactoryReset failure empties the factory-tab fields, and a FirmwareQuery failure empties
    // the query fields.
    for (QLineEdit* field : commandId == CommandId::FactoryReset ? factory : query)
        field->clear();
}

QDialog* TFrm_Firmware::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new TFrm_Firmware(owner);
    d->ScreenIndex = request.screenIndex;
    if (request.code == AccessCode::Factory)
        d->tntbtn_ReadCopyright->show();
    port.setStatusText = [d](const QString& text) { d->setStatusText(text); };
    // Only the two firmware-info messages are handled. wParam gives the reply length; for example,
    // wParam 40 with a 64-byte buffer passes the first 40 bytes.
    port.windowMessage = [d](int message, int wParam, int, const QByteArray& reply) {
        const QByteArray bytes = reply.left(wParam); // copied: the reply lives only during the message
        if (message == WM_FIRMWAREINFO)
            d->WMShowFirmwareInfo(bytes);
        else if (message == WM_FACTORYFIRMWAREINFO)
            d->WMShowFactoryFirmwareInfo(bytes);
    };
    // The lambdas hold the raw dialog pointer, so the port must not call them after the dialog is
    // gone.
    port.requestFailed = [d](int commandId) { d->ClearFirmwareInfo(commandId); };
    return d;
}

} // namespace kestrova

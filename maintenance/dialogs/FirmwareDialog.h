#pragma once
// The "Firmware Maintenance" dialog: asks a screen's controller which
// firmware it runs, checks a firmware file against its own trailer and the
// screen's controller type and writes it, restores the factory settings and
// reads the copyright text. Three more commands (activate, write a factory
// firmware, erase the external flash) sit behind buttons that are never
// shown. The file is read once: the bytes that passed the check are the
// bytes sent.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/FirmwareImage.h"
#include "maintenance/dialogs/MaintenanceDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QWidget;

namespace kestrova {

class TFrm_Firmware : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFrm_Firmware(TFrm_Main& owner);

    // The factory of the dialog opener: the factory code shows the
    // copyright button.
    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    void tntbtn_Firmware_QueryClick();
    void tntSpdbtn_FirmWareOpenClick();
    void tntbtn_Firmware_DownloadClick();
    void tntbtn_Factory_ResetClick();
    void tntbtn_ReadCopyrightClick();
    void tntbtn_Firmware_ActivateClick();
    void tntbtn_FactoryFirmware_DownloadClick();
    void tntbtn_Format_ExternalFlashClick();
    // Checks a chosen file and shows what it holds (also for tests).
    void CheckFirmwareFile(const QString& path);
    // WM_FIRMWAREINFO and WM_FACTORYFIRMWAREINFO: the reply of a firmware query.
    void WMShowFirmwareInfo(const QByteArray& reply);
    void WMShowFactoryFirmwareInfo(const QByteArray& reply);
    // A firmware query (or the factory reset with its query) failed: the
    // fields of the earlier reply are emptied, so that they do not show as
    // the controller's present firmware.
    void ClearFirmwareInfo(int commandId);
    // TFrm_Firmware.SumBytes.
    static void SumBytes(const QByteArray& buffer, int count, uint32_t& sum);

    // The image that passed the last check (empty when the last file was refused).
    const QByteArray& checkedImage() const { return m_checked.image; }

    QTabWidget* tntpgcntrl_Firmware = nullptr;
    QWidget* tntbsht_Cur_Firmware = nullptr;
    QWidget* tntbsht_Factory_Reset = nullptr;
    QGroupBox* tntgrpbx_Query = nullptr;
    QLineEdit* tntedt_Query_FileName = nullptr;
    QLineEdit* tntedt_Query_FirmwareVersion = nullptr;
    QLineEdit* tntedt_Query_FirmwareDatetime = nullptr;
    QPushButton* tntbtn_Firmware_Query = nullptr;
    QGroupBox* tntgrpbx_Update = nullptr;
    QLineEdit* tntedt_FirmWare_File = nullptr;
    QToolButton* tntSpdbtn_FirmWareOpen = nullptr;
    QLineEdit* tntedt_Download_Firmware_Control = nullptr;
    QLineEdit* tntedt_Download_Firmware_Version = nullptr;
    QLineEdit* tntedt_Download_Firmware_Datetime = nullptr;
    QPushButton* tntbtn_Firmware_Download = nullptr;
    QPushButton* tntbtn_ReadCopyright = nullptr;
    QPushButton* tntbtn_Firmware_Activate = nullptr;
    QPushButton* tntbtn_FactoryFirmware_Download = nullptr;
    QPushButton* tntbtn_Format_ExternalFlash = nullptr;
    QLineEdit* tntedt_FactoryReset_File = nullptr;
    QLineEdit* tntedt_FactoryReset_Version = nullptr;
    QLineEdit* tntedt_FactoryReset_DateTime = nullptr;
    QPushButton* tntbtn_Factory_Reset = nullptr;
    QStatusBar* rzstsbr_Devicelist = nullptr;
    QLabel* rzstspn_Status = nullptr;

protected:
    void retranslateUi() override;

private:
    void refuseFile();
    void enableUpdate(bool on);
    void setControlColour(const QColor& colour);
    void writeFirmware(int commandId, const QString& caption);

    FirmwareImage m_checked;
};

} // namespace kestrova

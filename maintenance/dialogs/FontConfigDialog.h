#pragma once
// The "Font configuration" dialog: sends a font file to a screen's
// controller, described by a type letter, a number, a character width and
// height and an encoding. Nothing of it is stored.
#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kestrova {

class TFrm_Fontconfiguration : public TMaintenanceDialog {
    Q_OBJECT
public:
    explicit TFrm_Fontconfiguration(TFrm_Main& owner);

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    void TntFormCreate();
    void tntspnbtn_Font_FilenameClick();
    void tntcomb_FonttypeChange();
    void tntbtn_Font_FilenameClick();

    QGroupBox* tntgrpbx_Fontconfiguration = nullptr;
    QLineEdit* tntedt_Font_Filename = nullptr;
    QToolButton* tntspnbtn_Font_Filename = nullptr;
    QSpinBox* rzspnedt_FontName = nullptr;
    QComboBox* tntcomb_Fonttype = nullptr;
    QSpinBox* rzspnedt_FontWidth = nullptr;
    QSpinBox* rzspnedt_FontHeight = nullptr;
    QLabel* tntlbl_FontWidth = nullptr;
    QLabel* tntlbl_FontHeight = nullptr;
    QComboBox* tntcbb_Encoding = nullptr;
    QLabel* tntlbl_AreaDY_Encoding = nullptr;
    QPushButton* tntbtn_Font_Filename = nullptr;

protected:
    void retranslateUi() override;
    void TntFormShow() override;

private:
    QLabel* m_fileLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_typeLabel = nullptr;
};

} // namespace kestrova

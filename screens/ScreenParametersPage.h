#pragma once
// The "Screen parameters" page of the parameters dialog: controller type,
// name, address, send mode, serial port, size, colour and the panel
// settings of the selected screen, with the type's performance text. Its
// lists and limits follow the screen's controller type.
#include "screens/DeviceListPage.h"
#include "screens/logic/TypeLists.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace kestrova {

class TScreenParametersPage : public TDeviceListPage {
    Q_OBJECT
public:
    explicit TScreenParametersPage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    void formCreate() override;
    void formShow() override;
    void enableEditor(int screen, bool on) override;
    void loadScreen(int screen, const ControllerTypeMatch& type) override;
    void storeScreen(int screen, DeviceStoreContext& context) override;
    void afterStore(int screen) override;

    // The lists that do not depend on the type, appended once (`FillFixedLists`).
    void FillFixedLists();
    // `FillControllerCombo` into Device_Control.
    void FillControllerCombo();
    // `FillFreeAddresses` into tntcbb_Screen_Address for a screen of this own address.
    void FillFreeAddresses(int ownAddress);
    // `ShowPerformance`: the type's name and performance text.
    void ShowPerformance(const ControllerTypeRecord& type);
    // `ApplyControllerDefaults`: the type's default colour type, pixel order and size into the fields.
    void ApplyControllerDefaults(const ControllerTypeRecord& type);
    // `ApplyVisibleFlags`: the panel fields and their labels shown by the type's flags.
    void ApplyVisibleFlags(const ControllerTypeRecord& type);
    // `SetSizeLimits`: the width and height ranges (the fields' values move into them).
    void SetSizeLimits(const ControllerTypeRecord& type, int colorType, bool useType);
    // The long hints of the fields (`SetHints`).
    void SetHints();

    // The controls (member names are their object names).
    QGroupBox* tntgrpbx_Control = nullptr;
    QComboBox* Device_Control = nullptr;
    QLineEdit* tntedt_Device_FLASH = nullptr;
    QLineEdit* Device_Name = nullptr;
    QLineEdit* Device_Place = nullptr;
    QComboBox* tntcbb_Screen_Address = nullptr;
    QComboBox* tntcbb_Device_SendMode = nullptr;
    QSpinBox* Device_Width = nullptr;
    QSpinBox* Device_Height = nullptr;
    QComboBox* Device_Color = nullptr;
    QLabel* tntlbl_Device_Pixel = nullptr;
    QComboBox* Device_Pixel = nullptr;
    QLabel* tntlbl_Device_DA = nullptr;
    QComboBox* Device_DA = nullptr;
    QLabel* tntlbl_Device_OE = nullptr;
    QComboBox* Device_OE = nullptr;
    QLabel* tntlbl_MirrorMode = nullptr;
    QComboBox* Device_MirrorMode = nullptr;
    QLabel* tntlbl_RowOrder = nullptr;
    QComboBox* Device_RowOrder = nullptr;
    QLabel* tntlbl_Freq = nullptr;
    QComboBox* Device_Freq = nullptr;
    QLabel* tntlbl_OEFront = nullptr;
    QComboBox* tntcomb_OEFront = nullptr;
    QToolButton* tntbtbtn_SwitchMode = nullptr; // the data polarity switch (hidden)
    QGroupBox* tntgrpbx_Send_Comm = nullptr;
    QComboBox* tntcbb_Device_Comm = nullptr;
    QComboBox* Device_Baud = nullptr;
    QGroupBox* tntgrpbx_Performance = nullptr;
    QLabel* tntlbl_ControlType = nullptr;
    QLabel* tntlbl_Control_Memo = nullptr;

private:
    void createControls();
    void connectFields();
    QString memoryText(int memory) const;
};

// A list's entries and choice put into a combo box.
void ApplyListFill(QComboBox* list, const ListFill& fill);

} // namespace kestrova

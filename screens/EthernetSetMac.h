#pragma once
// The "MAC Address" dialog: the MAC address "Net_mac" of one network
// screen in six fields of one or two hexadecimal digits, every change
// stored at once; "Auto Refresh" makes a new address from the clock (and
// rests for five seconds), "Setup" sends it to the controller (0xA406)
// after two confirmations. Opened modally by the parameters dialog for the
// screen selected there.
#include "screens/FormDialog.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kestrova {

class TFrm_DeviceList;

class TFrm_EthernetSetMAC : public TFormDialog {
    Q_OBJECT
public:
    // The count-down of "Auto Refresh", in ticks of one second.
    static constexpr int kCountdownLength = 5;

    TFrm_EthernetSetMAC(TFrm_DeviceList& owner, int screenIndex, QWidget* parent = nullptr);

    int ScreenIndex() const { return m_screen; }

    void TntFormShow() override;
    // The dialog is translated as it is made: the language cannot change
    // while it is open (it is modal over the parameters dialog).
    void Languageuse(int) {}
    // The change of field 1..6.
    void tntedt_MAC_NumChange(int field);
    void SaveMac();
    void ShowMac();
    void tntbtn_AutoCreateClick();
    void tmr_MACTimer();
    void tntbtn_EthernetSetMACClick();
    void TntFormClose() override;

    std::array<QLineEdit*, 6> tntedt_MAC_Num{};
    QLabel* tntlbl_Status = nullptr;
    QPushButton* tntbtn_EthernetSetMAC = nullptr;
    QPushButton* tntbtn_AutoCreate = nullptr;
    QTimer* tmr_MAC = nullptr;
    int MacCountdown = 0;

private:
    void createControls();
    void moveToNext(int field);

    TFrm_DeviceList& m_owner;
    int m_screen;
    QString m_normalCaption; // of "Auto Refresh"
    QString m_unit;          // the translated "s"
    bool m_showing = false;  // ShowMac fills the fields: their changes store nothing
};

} // namespace kestrova

#pragma once
// The page "Scan Configurations" of the parameters dialog, with the group
// "Quickly scan onfigurations" below the pages and the data polarity switch
// of the "Screen parameters" page. It lists the scan configurations of the
// file "QVM01_Scan.lsc" for the five scanning modes and writes one of them
// to the selected screen's controller as the scan setting file "S000": the
// chosen one ("Set Scan"), every one of a mode in turn ("Automatic
// detection") or a preset one (the quick scan). A write the controller
// accepted is stored as the screen's "Screen_scanstyle" and "Screen_scandata":
// each write carries the mode and item it wrote as its result, which the
// send-status handler stores on the screen written to when the controller
// confirms it, whatever this page shows or selects by then, and also when
// the dialog has been closed. The page itself only waits for its writes.
#include "screens/DeviceListPage.h"

#include <QSet>
#include <QString>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace kestrova {

struct ScanItemLists;
struct tagScreenFlowItem;

class TScanConfigPage : public TDeviceListPage {
    Q_OBJECT
public:
    explicit TScanConfigPage(TFrm_DeviceList& dialog);

    const char* caption() const override;
    void formCreate() override;
    void nodeSelected(QTreeWidgetItem* node, int screen) override;
    void scanSetResult(int screen, int result) override;
    bool canClose() override;

    // ---- the file and the lists ----
    ScanItemLists& lists() const;
    void ClearScanLists();
    void LoadScanConfigFile(const QString& path);
    // ---- enabling ----
    void EnableScanButtons(bool on);
    void EnableScanPage(bool on);
    void ShowScanItemMemo(bool clear);
    void FillQuickScanList(int color, int flag);
    void FitScanItemList();
    // ---- handlers ----
    void tntradbtn_SixteenClick() { ListMode(0); }
    void tntradbtn_EightClick() { ListMode(1); }
    void tntradbtn_FourClick() { ListMode(2); }
    void tntradbtn_TwoClick() { ListMode(3); }
    void tntradbtn_StaticClick() { ListMode(4); }
    void tntlst_FlowItemListClick();
    void rzspnedt_Auto_DectectChange();
    void tntbtn_Auto_DetectClick();
    void tmr_Auto_DetectTimer();
    void tntbtn_ScreenScanClick();
    void tntbtn_QuicklyScanClick();
    void tntbtbtn_SwitchModeClick();
    // WM_SCANSETRESULT: result 1 success, 0 failure. The result itself is
    // stored already; the page is usable again once none of its writes
    // waits (and no detection runs).
    void WMScanSetResult(int screen, int result);
    // Whether a scan setting file this page started is still on its way.
    bool writeWaiting() const { return !m_waiting.isEmpty(); }

    // The section whose radio is checked; -1 when none is.
    int checkedMode() const;
    // `ScanSendOrigin`: 1 by hand, 2 by the automatic detection.
    int ScanSendOrigin = 1;
    bool AutoDetectRunning = false;

    // The controls (member names are their object names).
    QGroupBox* tntgrpbx_FlowItemList = nullptr;
    std::array<QRadioButton*, 5> modeRadios{};
    QRadioButton* tntradbtn_Sixteen = nullptr;
    QRadioButton* tntradbtn_Eight = nullptr;
    QRadioButton* tntradbtn_Four = nullptr;
    QRadioButton* tntradbtn_Two = nullptr;
    QRadioButton* tntradbtn_Static = nullptr;
    QListWidget* tntlst_FlowItemList = nullptr;
    QPlainTextEdit* tntmem_Scan_Memo = nullptr;
    QLabel* tntlbl_ScanNote = nullptr; // why there is nothing to choose
    QGroupBox* tntgrpbx_Auto_Scan = nullptr;
    QSpinBox* rzspnedt_Auto_Dectect = nullptr;
    QPushButton* tntbtn_Auto_Detect = nullptr;
    QTimer* tmr_Auto_Detect = nullptr;
    QGroupBox* tntgrpbx_ScreenScan = nullptr;
    QPushButton* tntbtn_ScreenScan = nullptr;
    QGroupBox* tntgrpbx_QuicklyScan = nullptr; // below the pages
    QComboBox* tntcomb_QuicklyScan = nullptr;
    QPushButton* tntbtn_QuicklyScan = nullptr;

private:
    void createControls();
    void ListMode(int mode);
    void captionModes();
    void showNote();
    void selectItem(int position);
    // Steps 4.2 to 4.4: writes an item of a mode to the selected screen's
    // controller; false when nothing was started.
    bool SendScanItem(int mode, int position);
    void lockForWrite(bool locked);
    void stopAutoDetect();

    QString m_loadFailure; // why the file was refused
    bool m_fileMissing = false;
    QSet<QString> m_waiting;  // the screens ("Screen_src") this page's writes are on their way to
    int m_autoNext = 0;       // the position the detection sends next
};

} // namespace kestrova

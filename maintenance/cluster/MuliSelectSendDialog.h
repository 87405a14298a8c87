#pragma once
// "Cluster send management": one command sent to many screens at once. The
// operator ticks screens in a tree of groups and screens, chooses a command
// type and presses "Start"; the ticked screens are queued in "ScreenList"
// order and sent by the dispatcher (ClusterDispatcher.h), at most 20 at a
// time and never two on one serial port, each with its row of status text
// and progress in the sending list. The dialog is the status window of the
// tasks it starts: their reports come here, not to the main window.
//
// The second tab stores one timed power and one brightness setting into the
// ticked screens without sending anything (MuliSelectSendSettings.cpp).
#include "link/SendEngine.h"
#include "maintenance/DialogPorts.h"
#include "maintenance/cluster/ClusterDispatcher.h"
#include "maintenance/dialogs/BrightnessPanels.h"
#include "maintenance/dialogs/MaintenanceDialog.h"
#include "maintenance/dialogs/PowerTimerBox.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrova {

class TProjectTree;

class TFrm_MuliSelectSend : public TMaintenanceDialog, public SendStatusReceiver {
    Q_OBJECT
public:
    explicit TFrm_MuliSelectSend(TFrm_Main& owner);
    ~TFrm_MuliSelectSend() override;

    static QDialog* Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port);

    // ---- the run ----
    void TntFormCreate();
    void LoadScreenTree();
    QTreeWidgetItem* AddGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                  const QString& text);
    QTreeWidgetItem* AddScreenNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                   const QString& name, const QString& screenSrc);
    // Stores the ticks as "Screen_MuliSendSelectStatus" and saves the screen list.
    void SaveScreenSelection();
    void tnttree_ScreenListClick();
    void tntchk_SelectAllClick();
    void tnttlbtn_PlayClick();
    void tnttlbtn_PauseClick();
    void tnttlbtn_StopClick();
    void tnttlbtn_CloseClick();
    void StartSending();
    void BuildQueueAndStart(int limit);
    void SendNextScreens(int limit);
    // WM_SENDSTATUS of the tasks this dialog started.
    void WMSendStatus(int screenIndex, const tagSendStatus& status) override;
    int FindSendRow(int screenIndex) const;
    void FinishScreen(int screenIndex, int state);
    // Closing is allowed only while the Close tool button is enabled.
    void TntFormCloseQuery(bool& canClose);

    // ---- the settings tab ----
    void tntradbtn_TimerONOFFClick();
    void tntradbtn_UnTimerONOFFClick();
    void EnableTimerGroups(int enabled);
    void EnableTimerRow(int group, bool enabled);
    void tntchk_TimerONOFFClick(int group);                 // tntchk_TimerONOFF1Click ...
    void tntdtmpckr_TimerChange(int group, bool onTime);    // tntdtmpckr_TimerON1Change ...
    void tntbtn_Setup_TimerONOFFClick();
    void tntradbtn_ManualLightClick();
    void tntradbtn_TimerLightClick();
    void EnableLightRow(int row, bool enabled);
    void tntchk_TimerClick(int row);                        // tntchk_Timer1Click ...
    void tntbtn_AdjustLightClick();

    // "Now" of the rows and of "Correct Time" (tests give a fixed one).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    const TClusterDispatcher& dispatcher() const { return m_dispatcher; }
    ClusterSendState ClusterState() const { return m_dispatcher.state(); }

    // ---- controls (member names are their object names) ----
    QToolBar* tntlbr_Send = nullptr;
    QToolButton* tnttlbtn_Start = nullptr;
    QToolButton* tnttlbtn_Pause = nullptr;
    QToolButton* tnttlbtn_Stop = nullptr;
    QToolButton* tnttlbtn_Close = nullptr;
    QCheckBox* tntchk_SelectAll = nullptr;
    TProjectTree* tnttree_ScreenList = nullptr;
    QTabWidget* tntpgcntrl_Send = nullptr;
    QWidget* tntbsht_SendState = nullptr;
    QWidget* tntbsht_Setting = nullptr;
    QLabel* tntlbl_SendList = nullptr;
    QTableWidget* Adv_NowSend = nullptr;
    QGroupBox* tntgrpbx_SendType = nullptr;
    QComboBox* tntcomb_SendType = nullptr;
    // the settings tab
    QGroupBox* tntgrpbx_TimerONOFF = nullptr;
    QRadioButton* tntradbtn_TimerONOFF = nullptr;
    QRadioButton* tntradbtn_UnTimerONOFF = nullptr;
    std::unique_ptr<TPowerTimerBox> timerBox; // tntgrpbx_Timer with its rows
    QLabel* tntlbl_Information = nullptr;
    QPushButton* tntbtn_Setup_TimerONOFF = nullptr;
    QGroupBox* tntgrpbx_Light = nullptr;
    QRadioButton* tntradbtn_ManualLight = nullptr;
    QRadioButton* tntradbtn_TimerLight = nullptr;
    std::unique_ptr<TBrightnessPanels> lightPanels; // tntpnl_Light with its two panels
    QPushButton* tntbtn_AdjustLight = nullptr;
    QLabel* tntlbl_Memo = nullptr;

protected:
    void retranslateUi() override;
    void TntFormShow() override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* makeSendStatePage();
    QWidget* makeSettingsPage();
    void retranslateSettings();
    void writeColumnTitles();
    // Starts one queued screen (the dispatcher's hook).
    bool startScreen(tagMultiSendRecord& record);
    // A status text of a screen that goes no further than its row and the log.
    void rowStatus(int screenIndex, int progress, const QString& text);
    void appendLog(const QString& text);
    void runEnded();
    // The ticked screens of the tree (by "Screen_MuliSendSelectStatus", after SaveScreenSelection).
    QList<int> tickedScreens() const;
    // Changes the records of the ticked screens, through the edit path with one save.
    void storeIntoTickedScreens(const std::function<void(Json& screen)>& change);

    TClusterDispatcher m_dispatcher;
    std::function<QDateTime()> m_clock;
    int m_runType = 0;         // the command type of the run
    int m_startingScreen = -1; // the screen being started: its reports only show
};

} // namespace kestrova

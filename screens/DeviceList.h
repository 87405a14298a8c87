#pragma once
// The "Parameters Setting" dialog: the screen list with its groups on the
// left, the parameter editor of the selected screen on the right, one page
// per subject (DeviceListPage.h). Every change is stored into the screen's
// record through the document store's edit path (one edit, one save, one
// change signal; a failed save is reported by the store); closing the
// dialog brings the screens' program documents in line and the main window
// reloads.
//
// Whether a change of a field is the operator's is told by the loading
// scope alone (DeviceListBusy): what the dialog's own code puts into the
// fields happens inside one, every other change is stored, whichever
// widget has the focus (a list's pop-up, a message box).
//
// The methods are spread over several files:
//   DeviceList.cpp        creation, layout, show, close, the send-status hooks
//   DeviceListEditor.cpp  loading and storing, enabling
//   DeviceListTree.cpp    the tree: building, groups, adding and deleting screens
//   DeviceListPages.cpp   the pages the dialog is made of
//   DeviceCommand.cpp     the controller commands of the dialog and its network dialogs
#include "model/ControllerCatalogue.h"
#include "model/DocumentEdit.h"
#include "model/Json.h"
#include "screens/DeviceListPage.h"
#include "screens/DeviceListRequest.h"
#include "screens/FormDialog.h"

#include <QDateTime>
#include <QList>
#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrova {

class DocumentStore;
class SendStateList;
class TFrm_Main;
class TScreenParametersPage;

// `DeviceListMode`.
enum DeviceListModeValue { DeviceListNormal = 0, DeviceListSerialSingle = 1 };

// What a group node of the dialog's tree carries besides its id: the
// position in "GroupScreenList" of the record it shows, as two groups of an
// older or hand-edited file may share one id.
inline constexpr int kGroupRecordRole = Qt::UserRole + 16;

class TFrm_DeviceList : public TFormDialog {
    Q_OBJECT
public:
    TFrm_DeviceList(TFrm_Main& owner, int deviceListMode, QWidget* parent = nullptr);
    ~TFrm_DeviceList() override;

    TFrm_Main& owner() const { return m_owner; }
    DocumentStore& store() const;
    SendStateList& sendStates() const;
    const ControllerTypeTable& catalogue() const;
    int DeviceListMode() const { return m_deviceListMode; }

    // ---- creation, show and close (DeviceList.cpp) ----
    void FormCreate();
    void TntFormShow() override;
    // The close query of the pages; false keeps the dialog open.
    bool TntFormCloseQuery() override;
    // Reconciles the program documents and lets the main window reload.
    void TntFormClose() override;
    void TntButton2Click() { close(); }
    // Translation follows the main window's language, which cannot change
    // while this modal dialog is open: the dialog is translated as it is made.
    void Languageuse(int language);
    void SetHints();
    void FillSerialPorts(QComboBox* list);

    // ---- the editor (DeviceListEditor.cpp) ----
    void EnableEditor(int screenIndex, bool on);
    void tnttree_ScreenListClick();
    void LoadScreenToEditor(int screenIndex);
    void SaveEditorToScreen(int screenIndex, const ControllerTypeRecord& type);
    // The change handler of most fields: stores with the screen's current type.
    void tntcbb_Device_SendModeChange();
    void Device_BaudChange() { tntcbb_Device_SendModeChange(); }
    void Device_NameChange();
    void Device_ControlChange();
    // The screen whose node is selected (-1 when it is no screen node).
    int selectedScreen() const;
    // Whether the operator can change a control of a page: it is enabled,
    // not hidden within its page, and the page's tab shows. A control that
    // cannot be changed never writes its key back.
    bool isEditable(const QWidget* control) const;
    // The serial box, the page and the status text that a send mode brings.
    void ApplySendModeView(int sendMode, bool afterStore);
    // Keys of screen s through the edit path (one save, one change signal;
    // the store reports a failed save). Not applied when the screen is gone.
    EditResult EditScreen(int screenIndex, const KeyValues& values);
    // The main window's status pane.
    void SetMainStatusText(const QString& text);
    // "Now" of the stores ("Screen_Modifytime").
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // ---- the tree (DeviceListTree.cpp) ----
    void BuildScreenTree();
    QTreeWidgetItem* AddGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                  const QString& text);
    QTreeWidgetItem* AddScreenNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int dataGroupId,
                                   const QString& name, const QString& screenSrc);
    // The screen of a screen node: its "Screen_src" and position; false (and
    // the outputs untouched) for any other node or an unknown screen.
    bool FindScreenIndex(QTreeWidgetItem* node, QString& screenSrc, int& index) const;
    void tnttlbtn_AddGroupClick();
    void tnttlbtn_AddSubGroupClick();
    void tnttlbtn_AddScreenClick();
    void tnttlbtn_DeleteNodeClick();
    void tnttree_ScreenListChange(QTreeWidgetItem* node);
    void tntpmn_GroupPopup();
    void tntmntm_ReNameGroupClick();
    void RenameGroup(QTreeWidgetItem* node, const QString& name);
    void AddScreen(QTreeWidgetItem* node);

    // ---- pages (DeviceListPages.cpp) ----
    void addPage(TDeviceListPage* page);
    const QList<TDeviceListPage*>& pages() const { return m_pages; }
    TScreenParametersPage* screenPage() const { return m_screenPage; }
    // A page's tab by the page's object name (hidden tabs included); -1 when none.
    int tabOf(const QString& pageName) const;
    void setPageTabVisible(const QString& pageName, bool visible);

    // ---- controller commands of the dialog and its network dialogs ----
    // Runs the command for the screen as a request the main window owns;
    // false (and the status pane says so) when nothing started.
    bool RunDeviceCommand(const DeviceListRequest& request);
    // A widget for the row below the pages, after the ones added before.
    void addFooterWidget(QWidget* widget);

    // ---- requests to the controllers ----
    // Runs a request with requestRunner (set by the dialog's opener); without
    // one the operator is told that nothing can be sent.
    bool RunRequest(const DeviceListRequest& request);
    DeviceListRequestRunner requestRunner;

    // ---- what the send-status handler hands over ----
    void SetStatusText(const QString& text);
    // The reply of a read of the screen whose "Screen_src" is screenSrc.
    void ReceiveReadBack(const QString& screenSrc, const QByteArray& reply);
    // A read that this dialog asked for failed.
    void ReadBackFailed();
    void WMScanSetResult(int screenIndex, int result);

    // ---- state ----
    int SelectedScreenIndex = -1;
    QString SelectedScreenSrc;
    int GroupNameCounter = 1;

    // ---- controls (member names are their object names) ----
    QTreeWidget* tnttree_ScreenList = nullptr;
    QToolBar* TntToolBar1 = nullptr;
    QToolButton* tnttlbtn_AddGroup = nullptr;
    QToolButton* tnttlbtn_AddSubGroup = nullptr;
    QToolButton* tnttlbtn_AddScreen = nullptr;
    QToolButton* tnttlbtn_DeleteNode = nullptr;
    QMenu* tntpmn_Group = nullptr;
    QAction* tntmntm_ReNameGroup = nullptr;
    QTabWidget* TntPageControl1 = nullptr;
    QGroupBox* tntgrpbx_SetupSave = nullptr;
    QPushButton* tntbtn_Export = nullptr;
    QPushButton* tntbtn_Import = nullptr;
    QPushButton* TntButton2 = nullptr;
    QPushButton* tntbtn_FroceDownload = nullptr;
    QLabel* rzstspn_DeviceStatus = nullptr;
    QLineEdit* TntEdit1 = nullptr;
    QLabel* lbl_AREA = nullptr;

private:
    friend class DeviceListBusy;
    void createLayout();
    void createTree(QWidget* parent);
    void connectTree();
    // tree helpers (DeviceListTree.cpp)
    void deleteGroupNode(QTreeWidgetItem* node);
    QStringList screensUnder(QTreeWidgetItem* node) const;
    bool refuseBusyScreens(const QStringList& screenSrcs);
    int groupDepth(const QTreeWidgetItem* node) const;
    void selectNode(QTreeWidgetItem* node);
    // The position in "GroupScreenList" of the record a group node shows.
    int groupRecordOf(const QTreeWidgetItem* node) const;
    // A group node and its record, after a record before it left the list.
    void groupRecordRemoved(int position);
    // The id that names the group of a node in the "ParentIndex" of what is
    // added to it (see DeviceListTree.cpp).
    int groupIdForMembers(QTreeWidgetItem* groupNode);
    // A new group record (through the edit path) and its node under parent
    // (at the top level without one); null when it could not be added.
    QTreeWidgetItem* addGroupRecordNode(QTreeWidgetItem* parent, int level, const QString& name);

    TFrm_Main& m_owner;
    int m_deviceListMode = DeviceListNormal;
    QList<TDeviceListPage*> m_pages;
    TScreenParametersPage* m_screenPage = nullptr;
    QHBoxLayout* m_footer = nullptr;
    std::function<QDateTime()> m_clock;
    int m_busy = 0; // loading or storing: the change handlers stay still
};

// The loading scope of the dialog: holds its change handlers still while
// the editor's own code fills or stores the fields, so that nothing it puts
// into them is taken for the operator's change.
class DeviceListBusy {
public:
    explicit DeviceListBusy(TFrm_DeviceList& dialog) : m_dialog(dialog) { ++m_dialog.m_busy; }
    ~DeviceListBusy() { --m_dialog.m_busy; }
    static bool active(const TFrm_DeviceList& dialog) { return dialog.m_busy > 0; }

private:
    TFrm_DeviceList& m_dialog;
};

// Adds the pages of the dialog in their order (DeviceListPages.cpp).
void AddDeviceListPages(TFrm_DeviceList& dialog);

} // namespace kestrova

// Creation, layout, show and close of the parameters dialog, and what the
// send-status handler hands to it.
#include "screens/DeviceList.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "editor/TreeIcons.h"
#include "editor/controls/ButtonName.h"
#include "link/SendEngine.h"
#include "link/SerialPorts.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"
#include "screens/ScreenParametersPage.h"
#include "screens/logic/Reconcile.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// Builds an auto-raised button that shows only its icon; its text goes in as a hint through
// SetButtonName. The object name is set so that the button can be found by name. The button goes
// onto the bar as a widget, which gives the bar a QAction for it, and createTree hides buttons
// through that action.
QToolButton* toolButton(QToolBar* bar, const char* name, const char* hint, const QIcon& icon)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    SetButtonName(b, hint); // the button shows its icon only
    b->setIcon(icon);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

} // namespace

// Any mode other than DeviceListSerialSingle becomes DeviceListNormal, so a mode of 5 opens a
// normal dialog. Without a parent, the owner's main window is the parent. The order matters:
// createLayout makes TntPageControl1 and the footer that addPage and addFooterWidget use,
// AddDeviceListPages adds the pages, and FormCreate can only then run every page's formCreate.
TFrm_DeviceList::TFrm_DeviceList(TFrm_Main& owner, int deviceListMode, QWidget* parent)
    : TFormDialog(parent ? parent : &owner), m_owner(owner),
      m_deviceListMode(deviceListMode == DeviceListSerialSingle ? DeviceListSerialSingle : DeviceListNormal)
{
    setObjectName(QStringLiteral("Frm_DeviceList"));
    setWindowTitle(ktr("Parameters Setting"));
    createLayout();
    AddDeviceListPages(*this);
    FormCreate();
}

TFrm_DeviceList::~TFrm_DeviceList() = default;

// These three getters forward to the main window on each call, so the dialog always works on the
// owner's current store.
DocumentStore& TFrm_DeviceList::store() const { return m_owner.store(); }
SendStateList& TFrm_DeviceList::sendStates() const { return m_owner.sendStateList(); }
const ControllerTypeTable& TFrm_DeviceList::catalogue() const { return m_owner.store().catalogue(); }

// ---- layout --------------------------------------------------------------------

void TFrm_DeviceList::createTree(QWidget* parent)
{
    // The tree fills the spare height, and the toolbar sits below it.
    auto* box = new QVBoxLayout(parent);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new QLabel(ktr("Screen list"), parent));
    tnttree_ScreenList = new QTreeWidget(parent);
    tnttree_ScreenList->setObjectName(QStringLiteral("tnttree_ScreenList"));
    tnttree_ScreenList->setHeaderHidden(true);
    tnttree_ScreenList->setEditTriggers(QAbstractItemView::NoEditTriggers); // node texts are never edited in place
    tnttree_ScreenList->setDragEnabled(false);
    // With a custom policy the tree emits customContextMenuRequested instead of showing a default
    // menu; the group menu built below is the menu for group nodes.
    tnttree_ScreenList->setContextMenuPolicy(Qt::CustomContextMenu);
    box->addWidget(tnttree_ScreenList, 1);

    TntToolBar1 = new QToolBar(parent);
    TntToolBar1->setObjectName(QStringLiteral("TntToolBar1"));
    tnttlbtn_AddGroup = toolButton(TntToolBar1, "tnttlbtn_AddGroup", "Add Group", nodeKindIcon(0));
    TntToolBar1->addSeparator();
    tnttlbtn_AddSubGroup = toolButton(TntToolBar1, "tnttlbtn_AddSubGroup", "Add Child Group", nodeKindIcon(0));
    // The separator after the sub-group button is kept so that the loop below can hide it. A
    // widget on a QToolBar is hidden through the QAction that addWidget made for it, so the loop
    // walks the bar's actions and matches them with widgetForAction rather than calling setVisible
    // on the buttons.
    QAction* hiddenSeparator = TntToolBar1->addSeparator();
    tnttlbtn_AddScreen = toolButton(TntToolBar1, "tnttlbtn_AddScreen", "Add Screen", nodeKindIcon(3));
    TntToolBar1->addSeparator();
    tnttlbtn_DeleteNode = toolButton(TntToolBar1, "tnttlbtn_DeleteNode", "Delete", commandIcon(QStringLiteral("delete")));
    // The two group buttons are made invisible: groups come from the stored screen list.
    for (QAction* a : TntToolBar1->actions())
        if (a == hiddenSeparator || TntToolBar1->widgetForAction(a) == tnttlbtn_AddGroup
            || TntToolBar1->widgetForAction(a) == tnttlbtn_AddSubGroup)
            a->setVisible(false);
    box->addWidget(TntToolBar1);

    // The menu's parent is the dialog rather than the tree, so it lives as long as the dialog.
    tntpmn_Group = new QMenu(this);
    tntpmn_Group->setObjectName(QStringLiteral("tntpmn_Group"));
    tntmntm_ReNameGroup = tntpmn_Group->addAction(ktr("Rename Group"));
    tntmntm_ReNameGroup->setObjectName(QStringLiteral("tntmntm_ReNameGroup"));
}

void TFrm_DeviceList::createLayout()
{
    auto* root = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(split);
    createTree(left);
    TntPageControl1 = new QTabWidget(split);
    TntPageControl1->setObjectName(QStringLiteral("TntPageControl1"));
    split->addWidget(left);
    split->addWidget(TntPageControl1);
    // The initial sizes add up to 1100, the dialog width set by the resize below, and the 1:4
    // stretch shares any later widening in the same proportion.
    left->setMinimumWidth(200);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 4);
    split->setSizes({240, 860});
    root->addWidget(split, 1);

    // m_footer is kept for addFooterWidget. After this block it holds three items: the save box,
    // the stretch and Close.
    auto* bottom = m_footer = new QHBoxLayout;
    tntgrpbx_SetupSave = new QGroupBox(this);
    tntgrpbx_SetupSave->setObjectName(QStringLiteral("tntgrpbx_SetupSave"));
    auto* save = new QHBoxLayout(tntgrpbx_SetupSave);
    tntbtn_Export = new QPushButton(ktr("Save Paras as File"), tntgrpbx_SetupSave);
    tntbtn_Export->setObjectName(QStringLiteral("tntbtn_Export"));
    tntbtn_Import = new QPushButton(ktr("Import Paras from File"), tntgrpbx_SetupSave);
    tntbtn_Import->setObjectName(QStringLiteral("tntbtn_Import"));
    tntbtn_Export->setEnabled(false); // the dialog neither exports nor imports screen lists
    tntbtn_Import->setEnabled(false);
    save->addWidget(tntbtn_Export);
    save->addWidget(tntbtn_Import);
    bottom->addWidget(tntgrpbx_SetupSave);
    bottom->addStretch(1);
    // This button is hidden and is never put into the footer layout, so it takes no space and does
    // not shift the count that addFooterWidget works from.
    tntbtn_FroceDownload = new QPushButton(this);
    tntbtn_FroceDownload->setObjectName(QStringLiteral("tntbtn_FroceDownload"));
    tntbtn_FroceDownload->hide();
    TntButton2 = new QPushButton(ktr("Close"), this);
    TntButton2->setObjectName(QStringLiteral("TntButton2"));
    // With auto-default off, pressing Enter in a field of the dialog does not trigger Close.
    TntButton2->setAutoDefault(false);
    bottom->addWidget(TntButton2);
    root->addLayout(bottom);

    // SetStatusText writes to this label; its stretch of 1 lets it fill the bar.
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    rzstspn_DeviceStatus = new QLabel(status);
    rzstspn_DeviceStatus->setObjectName(QStringLiteral("rzstspn_DeviceStatus"));
    status->addWidget(rzstspn_DeviceStatus, 1);
    root->addWidget(status);

    // Hidden helpers of the form: the selected screen's index and its area.
    TntEdit1 = new QLineEdit(this);
    TntEdit1->setObjectName(QStringLiteral("TntEdit1"));
    TntEdit1->hide();
    // After each store, lbl_AREA holds Screen_Width times Screen_Height, so 64 x 32 gives 2048.
    // TntEdit1 holds the index of the selected screen.
    lbl_AREA = new QLabel(this);
    lbl_AREA->setObjectName(QStringLiteral("lbl_AREA"));
    lbl_AREA->hide();

    connect(TntButton2, &QPushButton::clicked, this, [this] { TntButton2Click(); });
    connect(tntbtn_FroceDownload, &QPushButton::clicked, this, [] {}); // does nothing
    // Runs after createTree, so the tree, its buttons and the group menu exist when they are
    // connected.
    connectTree();
    resize(1100, 640);
}

// ---- pages ------------------------------------------------------------------------

void TFrm_DeviceList::addPage(TDeviceListPage* page)
{
    // Only the first page that is a TScreenParametersPage becomes m_screenPage; later ones are
    // listed but not kept. A hidden tab stays in TntPageControl1, so tabOf still finds it.
    m_pages << page;
    if (!m_screenPage)
        m_screenPage = qobject_cast<TScreenParametersPage*>(page);
    const int tab = TntPageControl1->addTab(page, ktr(page->caption()));
    TntPageControl1->setTabVisible(tab, page->tabVisibleAtStart());
}

// With the footer holding [save box, stretch, Close], count - 2 is 1, so the first widget goes
// just after the save box. The footer then has four items, so the next widget lands at 2, after
// the first one.
void TFrm_DeviceList::addFooterWidget(QWidget* widget)
{
    // After the save box and what was added before, ahead of the stretch and "Close".
    m_footer->insertWidget(m_footer->count() - 2, widget);
}

// Searches by object name, first match wins; QTabWidget keeps hidden tabs, so they are found as
// well.
int TFrm_DeviceList::tabOf(const QString& pageName) const
{
    for (int i = 0; i < TntPageControl1->count(); ++i)
        if (TntPageControl1->widget(i)->objectName() == pageName)
            return i;
    return -1;
}

// An unknown page name is silently ignored.
void TFrm_DeviceList::setPageTabVisible(const QString& pageName, bool visible)
{
    const int tab = tabOf(pageName);
    if (tab >= 0)
        TntPageControl1->setTabVisible(tab, visible);
}

// ---- creation and show -----------------------------------------------------------

void TFrm_DeviceList::FormCreate()
{
    // 1. The refresh of the online icons waits until the dialog closes.
    if (m_owner.tmr_GPRSList)
        m_owner.tmr_GPRSList->stop();
    // The scan-time tab starts hidden whatever the page itself asked for in tabVisibleAtStart.
    setPageTabVisible(QStringLiteral("tntbsht_Scantime"), false);
    // 4. The group names start again at 1.
    GroupNameCounter = 1;
    // 2., 3., 5., 7.: what the pages read and fill once.
    {
        // Change handlers fired while the pages fill their fields see the busy scope and store
        // nothing. The scope closes before the tree is built.
        const DeviceListBusy loading(*this);
        for (TDeviceListPage* page : m_pages)
            page->formCreate();
    }
    // 6. The tree.
    BuildScreenTree();
    // With no group at the top level there is nothing to add a child group to.
    if (tnttree_ScreenList->topLevelItemCount() == 0)
        tnttlbtn_AddSubGroup->setEnabled(false);
}

void TFrm_DeviceList::Languageuse(int) {}

// Without a screen parameters page no hints are set.
void TFrm_DeviceList::SetHints()
{
    if (m_screenPage)
        m_screenPage->SetHints();
}

// Lists the ports the system reports, minus those in the owner's semicolon-separated exclusion
// list, compared without regard to case and skipping empty pieces. "COM3;;com5" leaves out COM3
// and COM5. The first port is selected, or none (-1) when the list is empty.
void TFrm_DeviceList::FillSerialPorts(QComboBox* list)
{
    QStringList names;
    ListSerialPorts(names);
    const QStringList busy = m_owner.ExcludedComPorts().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    list->clear();
    for (const QString& name : names)
        if (!busy.contains(name, Qt::CaseInsensitive))
            list->addItem(name);
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

// Pages fill their fields inside the busy scope, and the editor starts disabled. The GPRS and
// network tabs start hidden; ApplySendModeView shows them later by send mode. The first top-level
// node is selected and the click handler is called directly, so that node loads as if the operator
// had clicked it.
void TFrm_DeviceList::TntFormShow()
{
    Languageuse(m_owner.UiLanguage());
    {
        const DeviceListBusy loading(*this);
        for (TDeviceListPage* page : m_pages)
            page->formShow();
        EnableEditor(0, false);
    }
    TntPageControl1->setCurrentIndex(0);
    setPageTabVisible(QStringLiteral("tntbsht_GPRSSetup"), false);
    setPageTabVisible(QStringLiteral("tntbsht_NetSetup"), false);
    if (tnttree_ScreenList->topLevelItemCount() > 0) {
        selectNode(tnttree_ScreenList->topLevelItem(0));
        tnttree_ScreenListClick();
    }
}

// ---- close ----------------------------------------------------------------------------

bool TFrm_DeviceList::TntFormCloseQuery()
{
    // A number typed into the field that has the focus counts, as when the field is left.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget()); spin && isAncestorOf(spin))
        spin->interpretText();
    // The first page that refuses keeps the dialog open, and the pages after it are not asked.
    for (TDeviceListPage* page : m_pages)
        if (!page->canClose())
            return false;
    return true;
}

// m_busy is never lowered again, so every change handler stays still for the rest of the dialog's
// life.
void TFrm_DeviceList::TntFormClose()
{
    // From here on the main window reloads the documents: whatever the
    // closing does to the fields (the focus they give up) stores nothing.
    ++m_busy;
    // 1. The program documents follow the screens' parameters.
    const ReconcileOutcome outcome = ReconcileProjects(store(), now());
    // 2. The main window forgets what it showed.
    TProjectTree* tree = m_owner.projectTree();
    tree->clear();
    EditContext& edit = m_owner.editContext();
    // -1 clears the screen, program, zone and file the main window was editing, since the reload
    // below rebuilds the documents those positions pointed into.
    edit.screen = edit.program = edit.zone = edit.file = -1;
    m_owner.treeClickState() = TreeClickState{};
    // 3. and 5. The GPRS devices online; the refresh of the online icons runs again.
    m_owner.tmr_GPRSListTimer();
    // 4. The screen list and every program document again, with the tree.
    m_owner.ReadDeviceSP();
    // Restarts the refresh that FormCreate stopped.
    if (m_owner.tmr_GPRSList)
        m_owner.tmr_GPRSList->start();
    // 6.-7. The first node, shown as after a click.
    if (tree->topLevelItemCount() > 0) {
        tree->setFocus();
        tree->setCurrentItem(tree->topLevelItem(0));
    }
    m_owner.treeClickState().returnNode = TreeNodeHandle();
    m_owner.TntTree_ProjectClick();
    // Where set-aside programs are kept.
    const QString report = ReconcileReportText(outcome);
    if (!report.isEmpty())
        prompt().message(&m_owner, report, Prompt::Icon::Information);
}

// ---- what the send-status handler hands over ---------------------------------------

bool TFrm_DeviceList::RunRequest(const DeviceListRequest& request)
{
    // Without a runner the operator only gets an information message, and false is returned.
    if (!requestRunner) {
        prompt().message(this, ktr("This function is not available in this version."), Prompt::Icon::Information);
        return false;
    }
    return requestRunner(request);
}

void TFrm_DeviceList::SetStatusText(const QString& text) { rzstspn_DeviceStatus->setText(text); }

// Every page receives the reply and decides for itself whether the screen is its own. The screen
// is named by "Screen_src", not by index.
void TFrm_DeviceList::ReceiveReadBack(const QString& screenSrc, const QByteArray& reply)
{
    for (TDeviceListPage* page : m_pages)
        page->receiveReadBack(screenSrc, reply);
}

void TFrm_DeviceList::ReadBackFailed()
{
    for (TDeviceListPage* page : m_pages)
        page->readBackFailed();
}

// Each page gets the result and the screen index.
void TFrm_DeviceList::WMScanSetResult(int screenIndex, int result)
{
    for (TDeviceListPage* page : m_pages)
        page->scanSetResult(screenIndex, result);
}

} // namespace kestrova

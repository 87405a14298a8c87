/*
 * Drives the cluster send dialog: the operator ticks screens in a tree of groups and screens,
 * picks one of the six command types and starts a run. Start saves the ticks into each screen's
 * record, builds the sending list from the ticked records and hands the queue to a
 * TClusterDispatcher. The dispatcher's hooks read a screen's link, start its send task through
 * startScreen and give the controls back when the run ends. Each report comes back through
 * WMSendStatus, which updates the screen's row, logs the text and, once the screen's slot has
 * ended, finishes the screen so the next ones start. Closing is refused while a run keeps the
 * Close button disabled.
 */
#include "maintenance/cluster/MuliSelectSendDialog.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "editor/SharedProgSelScreen.h"
#include "maintenance/MaintenancePlugin.h"
#include "maintenance/cluster/ClusterCommands.h"
#include "maintenance/cluster/ProgressCellDelegate.h"
#include "model/DocumentStore.h"
#include "model/Settings.h"
#include "model/Translate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// Row n of the table is record n of the dispatcher's queue, which is how the position that
// FindSendRow returns addresses a row.
enum Column { ColTime = 0, ColName = 1, ColAddress = 2, ColStatus = 3, ColProgress = 4, ColumnCount = 5 };

QToolButton* toolButton(QToolBar* bar, const char* name, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(bar->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

} // namespace

TFrm_MuliSelectSend::TFrm_MuliSelectSend(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "Frm_MuliSelectSend", QT_TRANSLATE_NOOP("Kestrova", "Cluster send management")),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    // The maximise box alone: no system menu, no close box (the Close tool button closes).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    resize(1040, 640);

    tntlbr_Send = new QToolBar(this);
    tntlbr_Send->setObjectName(QStringLiteral("tntlbr_Send"));
    tntlbr_Send->setIconSize(QSize(24, 24));
    tnttlbtn_Start = toolButton(tntlbr_Send, "tnttlbtn_Start", QStyle::SP_MediaPlay);
    tnttlbtn_Pause = toolButton(tntlbr_Send, "tnttlbtn_Pause", QStyle::SP_MediaPause);
    tnttlbtn_Stop = toolButton(tntlbr_Send, "tnttlbtn_Stop", QStyle::SP_MediaStop);
    tnttlbtn_Close = toolButton(tntlbr_Send, "tnttlbtn_Close", QStyle::SP_DialogCloseButton);

    // Left: "Select all" above the tree of groups and screens.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("tntpnl_Left"));
    tntchk_SelectAll = new QCheckBox(left);
    tntchk_SelectAll->setObjectName(QStringLiteral("tntchk_SelectAll"));
    tntchk_SelectAll->setChecked(true);
    tnttree_ScreenList = new TProjectTree(left);
    tnttree_ScreenList->setObjectName(QStringLiteral("tnttree_ScreenList"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(tntchk_SelectAll);
    leftLayout->addWidget(tnttree_ScreenList, 1);

    tntpgcntrl_Send = new QTabWidget(this);
    tntpgcntrl_Send->setObjectName(QStringLiteral("tntpgcntrl_Send"));
    tntbsht_SendState = makeSendStatePage();
    tntbsht_Setting = makeSettingsPage();
    tntpgcntrl_Send->addTab(tntbsht_SendState, QString());
    tntpgcntrl_Send->addTab(tntbsht_Setting, QString());

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(tntpgcntrl_Send);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 750});

    // Bottom: the command type.
    tntgrpbx_SendType = new QGroupBox(this);
    tntgrpbx_SendType->setObjectName(QStringLiteral("tntgrpbx_SendType"));
    tntcomb_SendType = new QComboBox(tntgrpbx_SendType);
    tntcomb_SendType->setObjectName(QStringLiteral("tntcomb_SendType"));
    tntcomb_SendType->setMinimumWidth(240);
    auto* typeLayout = new QHBoxLayout(tntgrpbx_SendType);
    typeLayout->addWidget(tntcomb_SendType);
    typeLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tntlbr_Send);
    layout->addWidget(splitter, 1);
    layout->addWidget(tntgrpbx_SendType);

    connect(tnttree_ScreenList, &TProjectTree::nodeClicked, this, [this] { tnttree_ScreenListClick(); });
    connect(tntchk_SelectAll, &QCheckBox::clicked, this, [this] { tntchk_SelectAllClick(); });
    connect(tnttlbtn_Start, &QToolButton::clicked, this, [this] { tnttlbtn_PlayClick(); });
    connect(tnttlbtn_Pause, &QToolButton::clicked, this, [this] { tnttlbtn_PauseClick(); });
    connect(tnttlbtn_Stop, &QToolButton::clicked, this, [this] { tnttlbtn_StopClick(); });
    connect(tnttlbtn_Close, &QToolButton::clicked, this, [this] { tnttlbtn_CloseClick(); });

    TClusterDispatcher::Hooks hooks;
    hooks.readLink = [this](int screenIndex, int& sendMode, int& comPort) {
        // When the screen index is no longer valid in the store, the mode and port copied at queue
        // time are left as they are.
        if (!store().isScreenValid(screenIndex))
            return;
        const Json& s = store().screen(screenIndex);
        sendMode = jInt(s, "Screen_SendMode");
        comPort = jInt(s, "Com_port");
    };
    hooks.startScreen = [this](tagMultiSendRecord& r) { return startScreen(r); };
    // runEnded is a hook so that a run ending inside a pass, an empty run included, gives the
    // controls back at once.
    hooks.runEnded = [this] { runEnded(); };
    m_dispatcher.setHooks(std::move(hooks));
    TntFormCreate();
}

TFrm_MuliSelectSend::~TFrm_MuliSelectSend()
{
    // A task still running reports nowhere once the dialog is gone; its port
    // must not stay marked busy.
    m_dispatcher.releasePorts();
}

QWidget* TFrm_MuliSelectSend::makeSendStatePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tntbsht_SendState"));
    tntlbl_SendList = new QLabel(page);
    tntlbl_SendList->setObjectName(QStringLiteral("tntlbl_SendList"));
    Adv_NowSend = new QTableWidget(0, ColumnCount, page);
    Adv_NowSend->setObjectName(QStringLiteral("Adv_NowSend"));
    Adv_NowSend->setSelectionBehavior(QAbstractItemView::SelectRows);
    Adv_NowSend->setSelectionMode(QAbstractItemView::SingleSelection);
    Adv_NowSend->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Adv_NowSend->verticalHeader()->hide();
    // The progress column draws its number through the progress cell delegate; WMSendStatus keeps
    // that number between 0 and 100.
    Adv_NowSend->setItemDelegateForColumn(ColProgress, new TProgressCellDelegate(Adv_NowSend));
    QHeaderView* header = Adv_NowSend->horizontalHeader();
    header->setSectionResizeMode(ColStatus, QHeaderView::Stretch);
    Adv_NowSend->setColumnWidth(ColTime, 140);
    Adv_NowSend->setColumnWidth(ColName, 120);
    Adv_NowSend->setColumnWidth(ColAddress, 110);
    Adv_NowSend->setColumnWidth(ColProgress, 110);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tntlbl_SendList);
    layout->addWidget(Adv_NowSend, 1);
    return page;
}

void TFrm_MuliSelectSend::TntFormCreate()
{
    // Idle; the six command types; the form's texts; the tree; the first tab.
    for (int t = 0; t < kClusterCommandTypes; ++t)
        tntcomb_SendType->addItem(QString());
    // The six items above carry no text yet; retranslateUi gives item t the entry of
    // ClusterCommandEntry(t), so the combo index is the command type.
    translateForm();
    LoadScreenTree();
    tntpgcntrl_Send->setCurrentIndex(0);
    writeColumnTitles();
}

void TFrm_MuliSelectSend::retranslateUi()
{
    tnttlbtn_Start->setText(ktr("Start", "button that starts or stops a task"));
    tnttlbtn_Start->setToolTip(ktr("For the selected controller sends the selected Command"));
    tnttlbtn_Pause->setText(ktr("Pause"));
    tnttlbtn_Stop->setText(ktr("Stop"));
    tnttlbtn_Close->setText(ktr("Close"));
    tntchk_SelectAll->setText(ktr("Select all"));
    tntpgcntrl_Send->setTabText(0, ktr("Communication state view"));
    tntpgcntrl_Send->setTabText(1, ktr("Timer switch and brightness adjustment"));
    tntlbl_SendList->setText(ktr("Sending list"));
    tntgrpbx_SendType->setTitle(ktr("发送命令类型"));
    tntcomb_SendType->setToolTip(ktr("Send the command types"));
    // The count check keeps a retranslation that runs before the items exist from writing past
    // them.
    for (int t = 0; t < kClusterCommandTypes && t < tntcomb_SendType->count(); ++t)
        tntcomb_SendType->setItemText(t, ktr(ClusterCommandEntry(t)));
    writeColumnTitles();
    retranslateSettings();
}

void TFrm_MuliSelectSend::writeColumnTitles()
{
    Adv_NowSend->setHorizontalHeaderLabels(
        {ktr("DateTime"), ktr("Screen Name"), ktr("Address"), ktr("Sending Status"), ktr("Progress")});
}

void TFrm_MuliSelectSend::TntFormShow()
{
    // Each showing starts again from the first command type and from the first entry of every
    // timer row.
    tntcomb_SendType->setCurrentIndex(0);
    for (int r = 0; r < kBrightnessRows; ++r) {
        lightPanels->tntcombox_Timer_Hour[size_t(r)]->setCurrentIndex(0);
        lightPanels->tntcombox_Timer_Second[size_t(r)]->setCurrentIndex(0);
    }
}

// ---- the tree ------------------------------------------------------------------

void TFrm_MuliSelectSend::LoadScreenTree()
{
    // The tree is rebuilt from the store each time, so it shows the groups and screens as they are
    // now.
    tnttree_ScreenList->clear();
    const DocumentStore& st = store();
    // Groups level by level, as the project tree shows them; every node ticked.
    const ProjectTreeLayout layout = st.treeLayout();
    for (const GroupNodeInfo& g : layout.groups) {
        // A group without a parent node hangs under id 0, the top level; a child refers to its
        // parent by the parent's absolute index.
        const int parentId = g.parentNode < 0 ? 0 : layout.groups[size_t(g.parentNode)].absoluteIndex;
        AddGroupNode(tnttree_ScreenList, parentId, NodeKind::Group, g.absoluteIndex, g.text);
    }
    // Screens in list order, where the project tree shows them: under the
    // first node of their group, or at the top level (also when their group
    // has no node).
    const Json& screens = st.screenList();
    for (size_t i = 0; i < screens.size(); ++i) {
        const Json& s = screens[i];
        const int group = jInt(s, "ParentIndex");
        // screenGroupId decides which node the screen hangs under; the screen's ParentIndex is
        // passed along as the node's group.
        AddScreenNode(tnttree_ScreenList, layout.screenGroupId(int(i)), NodeKind::ScreenOnline, group,
                      jStr(s, "Screen_name"), jStr(s, "Screen_src"));
    }
    tnttree_ScreenList->expandAll();
}

QTreeWidgetItem* TFrm_MuliSelectSend::AddGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                                   const QString& text)
{
    return AddGroupTreeNode(tree, parentGroupId, imageIndex, groupId, text);
}

QTreeWidgetItem* TFrm_MuliSelectSend::AddScreenNode(QTreeWidget* tree, int parentGroupId, int imageIndex,
                                                    int groupId, const QString& name, const QString& screenSrc)
{
    return AddScreenTreeNode(tree, parentGroupId, true, imageIndex, groupId, name, screenSrc);
}

void TFrm_MuliSelectSend::tnttree_ScreenListClick()
{
    ToggleClickedTreeNode(tnttree_ScreenList);
}

void TFrm_MuliSelectSend::tntchk_SelectAllClick()
{
    // With an empty tree the box changes nothing.
    if (tnttree_ScreenList->topLevelItemCount() > 0)
        SetTreeNodesChecked(tnttree_ScreenList, tntchk_SelectAll->isChecked());
}

void TFrm_MuliSelectSend::SaveScreenSelection()
{
    DocumentStore& st = store();
    const Json& screens = std::as_const(st).screenList();
    // A screen the tree does not show is not ticked:
    // a tick it kept from an earlier run must not send to it unseen.
    std::vector<bool> ticked(screens.size(), false);
    // Each node that GetScreenIndex places in the list sets that screen's tick; nodes it cannot
    // place are passed over.
    for (QTreeWidgetItem* node : allNodes(tnttree_ScreenList)) {
        QString src;
        int index = -1;
        if (GetScreenIndex(node, screens, src, index) && index >= 0 && size_t(index) < ticked.size())
            ticked[size_t(index)] = nodeState(node) == NodeCheckState::Ticked;
    }
    // Through the edit path, one save for every screen.
    std::vector<std::pair<EditTarget, KeyValues>> edits;
    for (size_t i = 0; i < screens.size(); ++i)
        edits.push_back({EditTarget::Screen(int(i)), KeyValues{{"Screen_MuliSendSelectStatus", bool(ticked[i])}}});
    if (!edits.empty())
        st.EditMany(edits);
}

// Reads the saved ticks back from the records, in list order.
QList<int> TFrm_MuliSelectSend::tickedScreens() const
{
    QList<int> out;
    const Json& screens = store().screenList();
    for (size_t i = 0; i < screens.size(); ++i)
        if (jBool(screens[i], "Screen_MuliSendSelectStatus"))
            out << int(i);
    return out;
}

// ---- the tool buttons ------------------------------------------------------------

void TFrm_MuliSelectSend::tnttlbtn_PlayClick()
{
    // Paused with nothing left of a run (paused before the first run, or
    // after every screen ended): "Start" starts a new run.
    const bool runLeft = !m_dispatcher.allFinished();
    // Paused with nothing left falls through to Idle; a click while Running is ignored, so a
    // second click cannot start a second run.
    switch (m_dispatcher.state() == ClusterSendState::Paused && !runLeft ? ClusterSendState::Idle
                                                                          : m_dispatcher.state()) {
    case ClusterSendState::Idle:
        // Start stays disabled until runEnded, or until Pause enables it.
        tnttlbtn_Start->setEnabled(false);
        // The ticks are saved before the queue is built, because QueueOfTickedScreens reads them
        // from the records.
        SaveScreenSelection();
        StartSending();
        break;
    case ClusterSendState::Paused:
        tnttlbtn_Start->setEnabled(false);
        m_dispatcher.Resume();
        break;
    case ClusterSendState::Running: break;
    }
}

void TFrm_MuliSelectSend::tnttlbtn_PauseClick()
{
    m_dispatcher.Pause();
    // Start is the way out of a pause: its click resumes the run.
    tnttlbtn_Start->setEnabled(true);
}

void TFrm_MuliSelectSend::tnttlbtn_StopClick()
{
    // Stop cuts short no running task: the tasks in flight go on, and their last report ends the
    // run.
    m_dispatcher.Stop();
    // While the running tasks finish, no new run may start: their ends
    // belong to this one and end it.
    if (m_dispatcher.inFlight() > 0)
        tnttlbtn_Start->setEnabled(false);
}

void TFrm_MuliSelectSend::tnttlbtn_CloseClick() { close(); }

void TFrm_MuliSelectSend::runEnded()
{
    // A run's end gives back all three controls, whatever disabled them.
    tnttlbtn_Start->setEnabled(true);
    tnttlbtn_Close->setEnabled(true);
    tntcomb_SendType->setEnabled(true);
}

// ---- the run ------------------------------------------------------------------

void TFrm_MuliSelectSend::StartSending() { BuildQueueAndStart(kClusterSendLimit); }

void TFrm_MuliSelectSend::BuildQueueAndStart(int limit)
{
    // The type is fixed for the whole run: an empty combo's -1 becomes type 0, and the combo is
    // disabled below while screens are queued.
    m_runType = std::max(0, tntcomb_SendType->currentIndex());
    const DocumentStore& st = store();
    const QList<tagMultiSendRecord> queue = QueueOfTickedScreens(st.screenList(), ClusterCommandId(m_runType));
    Adv_NowSend->clearContents();
    Adv_NowSend->setRowCount(int(queue.size()));
    writeColumnTitles();
    // Every row of a run gets the same start time, taken from m_clock once.
    const QString now = m_clock().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (int row = 0; row < queue.size(); ++row) {
        const Json& s = st.screen(queue[row].screenIndex);
        Adv_NowSend->setItem(row, ColTime, new QTableWidgetItem(now));
        Adv_NowSend->setItem(row, ColName, new QTableWidgetItem(jStr(s, "Screen_name")));
        Adv_NowSend->setItem(row, ColAddress, new QTableWidgetItem(ClusterAddressText(s)));
        Adv_NowSend->setItem(row, ColStatus, new QTableWidgetItem(QString()));
        auto* progress = new QTableWidgetItem;
        progress->setData(Qt::DisplayRole, 0);
        Adv_NowSend->setItem(row, ColProgress, progress);
    }
    // An empty queue leaves Close and the combo enabled; the dispatcher then ends the run at once,
    // and runEnded enables Start again.
    if (!queue.isEmpty()) {
        tnttlbtn_Close->setEnabled(false);
        tntcomb_SendType->setEnabled(false);
    }
    // The rows are filled before the dispatcher starts, because starting a screen can already
    // write its row.
    m_dispatcher.BuildQueueAndStart(queue, limit);
}

void TFrm_MuliSelectSend::SendNextScreens(int limit) { m_dispatcher.SendNextScreens(limit); }

int TFrm_MuliSelectSend::FindSendRow(int screenIndex) const { return m_dispatcher.FindSendRow(screenIndex); }

void TFrm_MuliSelectSend::FinishScreen(int screenIndex, int state) { m_dispatcher.FinishScreen(screenIndex, state); }

bool TFrm_MuliSelectSend::startScreen(tagMultiSendRecord& record)
{
    const int s = record.screenIndex;
    // Every report of this screen while it is being started (its own
    // refusal texts, a refused start) shows in its row and ends nothing.
    m_startingScreen = s;
    // The guard clears m_startingScreen on every return, StartSend's included.
    struct Done {
        int& screen;
        ~Done() { screen = -1; }
    } done{m_startingScreen};

    DocumentStore& st = store();
    if (!st.isScreenValid(s)) {
        // A false return makes the dispatcher end the record as done; its row keeps this text.
        rowStatus(s, 0, ktr("The screen is not in the screen list, nothing was sent!"));
        return false;
    }
    ClusterRequest request;
    QString error;
    const bool built = BuildClusterRequest(m_runType, st.screenList(), s, m_clock(), request, &error);
    // The record takes the built CommandId even when the build failed; for the timer type this may
    // be the cancel command.
    record.commandId = request.commandId;
    if (!built) {
        // The row reads the caption followed by " failed!", with the reason in brackets when there
        // is one.
        rowStatus(s, 0, request.caption + ktr(" failed!")
                            + (error.isEmpty() ? QString() : QStringLiteral("(") + error + QStringLiteral(")")));
        return false;
    }
    Json programs = Json::array();
    if (request.commandId == CommandId::ProgramSend) {
        // A screen beyond the documents sends an empty program list, which ProgramSendRefusal
        // judges like any other list.
        if (s < st.documentCount())
            programs = st.programList(s);
        if (const char* refusal = ProgramSendRefusal(programs)) {
            rowStatus(s, 0, ktr(refusal));
            return false;
        }
    }
    const Json& screen = st.screen(s);
    const SendInfoRecord info = PrepareSendInfo(screen, ReadPasswordKeyConstant(mainWindow().programFolder()),
                                                mainWindow().ProtocolHeaderSettings());
    // Not the main window's progress bar (flag 1); this dialog owns the slot and takes the reports.
    return StartSend(1, s, this, mainWindow().sendStateList(), record.sendMode, info, request.commandId,
                     request.sendKind, request.caption, request.payload, this, 0, QString(), screen, programs);
}

void TFrm_MuliSelectSend::rowStatus(int screenIndex, int progress, const QString& text)
{
    tagSendStatus status;
    status.Progress = progress;
    status.Text = text;
    // Going through WMSendStatus means a text written while the screen starts is shown and logged,
    // but, as the starting screen's report, finishes nothing.
    WMSendStatus(screenIndex, status);
}

void TFrm_MuliSelectSend::WMSendStatus(int screenIndex, const tagSendStatus& status)
{
    // 1. The screen's row.
    const int row = FindSendRow(screenIndex);
    // A report of a screen with no row in this run is still logged below; FinishScreen then finds
    // no sending record and changes nothing.
    if (row >= 0 && row < Adv_NowSend->rowCount()) {
        if (QTableWidgetItem* text = Adv_NowSend->item(row, ColStatus)) {
            text->setText(status.Text);
            text->setToolTip(status.Text); // a long text is cut in its cell
        }
        // A progress of 130 is shown as 100, and one of -5 as 0.
        if (QTableWidgetItem* progress = Adv_NowSend->item(row, ColProgress))
            progress->setData(Qt::DisplayRole, std::clamp(status.Progress, 0, 100));
    }
    // 2. The log line (before a task end starts the next screens, so the
    //    lines keep their order).
    appendLog(status.Text);
    // 3. A task that has ended finishes its screen; every CommandId alike.
    if (screenIndex == m_startingScreen)
        return;
    // Reports made during startScreen stop before this point: a slot left in an ended state by the
    // screen's earlier request would otherwise finish the record that is only just starting.
    const tagSendThread slot = mainWindow().sendStateList().slot(screenIndex);
    // The slot must belong to this screen and have a state from SlotFailed up to 4; any CommandId
    // ends the record as done, and FinishScreen ignores a repeated end.
    if (slot.screenIndex == screenIndex && slot.state >= SlotFailed && slot.state <= 4)
        FinishScreen(screenIndex, MultiDone);
}

void TFrm_MuliSelectSend::appendLog(const QString& text)
{
    // With the maintenance plugin the handler's own log is used, its folder refreshed from the
    // main window each time, so its single failure report is shared with the main window's lines.
    if (TMaintenancePlugin* plugin = MaintenancePluginOf(mainWindow())) {
        TSendStatusLog& log = plugin->statusHandler().log();
        log.setFolder(mainWindow().logFolder());
        log.Append(text);
        return;
    }
    // Without the plugin, a log is made for this one line; it has no failure handler, so a failure
    // is not reported.
    TSendStatusLog(mainWindow().logFolder()).Append(text);
}

// ---- closing ------------------------------------------------------------------

void TFrm_MuliSelectSend::TntFormCloseQuery(bool& canClose)
{
    // Close is disabled from the start of a run with queued screens until runEnded, so its state
    // answers whether the dialog may close.
    canClose = tnttlbtn_Close->isEnabled();
    if (!canClose)
        prompt().message(&mainWindow(), ktr("正在通讯工程中，通讯完毕后才能关闭该窗口！"), Prompt::Icon::Information);
}

void TFrm_MuliSelectSend::closeEvent(QCloseEvent* e)
{
    bool canClose = true;
    TntFormCloseQuery(canClose);
    if (!canClose) {
        // Ignoring the event keeps the dialog open, and its tasks keep reporting to it.
        e->ignore();
        return;
    }
    TMaintenanceDialog::closeEvent(e);
}

void TFrm_MuliSelectSend::keyPressEvent(QKeyEvent* e)
{
    // Esc does not close the dialog; only the Close tool button does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Accepting the key keeps the base dialog from treating Esc as a reject.
        e->accept();
        return;
    }
    TMaintenanceDialog::keyPressEvent(e);
}

QDialog* TFrm_MuliSelectSend::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    Q_UNUSED(request); // the cluster send concerns no single screen
    auto* d = new TFrm_MuliSelectSend(owner);
    port.window = d;
    return d;
}

} // namespace kestrova

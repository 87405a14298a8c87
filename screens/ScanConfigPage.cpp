/*
 * Builds the scan-configuration page: five mode radios over a list of the items that the owner's
 * shared scan lists hold for the checked mode, a notes pane, automatic detection and a manual "Set
 * Scan". A quick-scan box sits in the dialog footer. formCreate loads the scan configuration file
 * from the program folder into those lists, and nodeSelected shows the selected screen's stored
 * mode and item. Every write goes through SendScanItem, which records the target screen's
 * "Screen_src" in m_waiting once the dialog accepts the request. WMScanSetResult removes that
 * entry, and the controls locked by lockForWrite come back when none of this page's writes waits
 * or when detection stops. Detection sends the checked mode's items one per timer tick, each only
 * after the previous result.
 */
#include "screens/ScanConfigPage.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/ParamFiles.h"
#include "model/DocumentStore.h"
#include "model/Tables.h"
#include "model/Translate.h"
#include "screens/DeviceList.h"
#include "screens/ScreenParametersPage.h"
#include "screens/logic/ScanConfig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// The radios: object name and caption with its item count, in file order.
const std::pair<const char*, const char*> kModeRadios[] = {
    {"tntradbtn_Sixteen", QT_TRANSLATE_NOOP("Kestrova", "1/16 (%d)")},
    {"tntradbtn_Eight", QT_TRANSLATE_NOOP("Kestrova", "1/8 (%d)")},
    {"tntradbtn_Four", QT_TRANSLATE_NOOP("Kestrova", "1/4 (%d)")},
    {"tntradbtn_Two", QT_TRANSLATE_NOOP("Kestrova", "1/2 (%d)")},
    {"tntradbtn_Static", QT_TRANSLATE_NOOP("Kestrova", "Static (%d)")},
};

// Bounds of the detection interval in seconds; the timer gets the value times 1000.
constexpr int kAutoIntervalMin = 3;
constexpr int kAutoIntervalMax = 20;
// Mode numbers index both modeRadios and lists().modes in the order of kModeRadios: 0 is 1/16, 2
// is 1/4.
constexpr int kModeFour = 2;    // the section of 1/4
constexpr int kModeSixteen = 0; // the section of 1/16

} // namespace

TScanConfigPage::TScanConfigPage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("tntbsht_ScanConfig"));
    createControls();
}

const char* TScanConfigPage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "Scan Configurations"); }

ScanItemLists& TScanConfigPage::lists() const { return ScanItemListsOf(&dialog().owner()); }

void TScanConfigPage::createControls()
{
    auto* page = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    tntgrpbx_FlowItemList = new QGroupBox(ktr("Scanning Mode"), this);
    tntgrpbx_FlowItemList->setObjectName(QStringLiteral("tntgrpbx_FlowItemList"));
    auto* radios = new QHBoxLayout(tntgrpbx_FlowItemList);
    // Radio m stands for mode m. Only its switch-on signal lists the mode, so changing the mode
    // lists once, not once for the radio left as well.
    for (size_t m = 0; m < modeRadios.size(); ++m) {
        auto* r = new QRadioButton(tntgrpbx_FlowItemList);
        r->setObjectName(QString::fromLatin1(kModeRadios[m].first));
        radios->addWidget(r);
        modeRadios[m] = r;
        connect(r, &QRadioButton::toggled, this, [this, m](bool checked) {
            if (checked)
                ListMode(int(m));
        });
    }
    tntradbtn_Sixteen = modeRadios[0];
    tntradbtn_Eight = modeRadios[1];
    tntradbtn_Four = modeRadios[2];
    tntradbtn_Two = modeRadios[3];
    tntradbtn_Static = modeRadios[4];
    {
        // The start-up check is silent, so the list is not filled before formCreate loads the
        // file.
        const QSignalBlocker quiet(tntradbtn_Sixteen);
        tntradbtn_Sixteen->setChecked(true);
    }
    left->addWidget(tntgrpbx_FlowItemList);

    tntlst_FlowItemList = new QListWidget(this);
    tntlst_FlowItemList->setObjectName(QStringLiteral("tntlst_FlowItemList"));
    tntlst_FlowItemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    left->addWidget(tntlst_FlowItemList, 1);
    tntlbl_ScanNote = new QLabel(this);
    tntlbl_ScanNote->setObjectName(QStringLiteral("tntlbl_ScanNote"));
    tntlbl_ScanNote->setWordWrap(true);
    // The note stays hidden until showNote has a text for it.
    tntlbl_ScanNote->hide();
    left->addWidget(tntlbl_ScanNote);
    page->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(ktr("Notes"), this));
    tntmem_Scan_Memo = new QPlainTextEdit(this);
    tntmem_Scan_Memo->setObjectName(QStringLiteral("tntmem_Scan_Memo"));
    tntmem_Scan_Memo->setReadOnly(true);
    right->addWidget(tntmem_Scan_Memo, 1);

    tntgrpbx_Auto_Scan = new QGroupBox(ktr("Automatic detection"), this);
    tntgrpbx_Auto_Scan->setObjectName(QStringLiteral("tntgrpbx_Auto_Scan"));
    auto* autoRow = new QHBoxLayout(tntgrpbx_Auto_Scan);
    autoRow->addWidget(new QLabel(ktr("Interval"), tntgrpbx_Auto_Scan));
    rzspnedt_Auto_Dectect = new QSpinBox(tntgrpbx_Auto_Scan);
    rzspnedt_Auto_Dectect->setObjectName(QStringLiteral("rzspnedt_Auto_Dectect"));
    rzspnedt_Auto_Dectect->setRange(kAutoIntervalMin, kAutoIntervalMax);
    rzspnedt_Auto_Dectect->setValue(kAutoIntervalMin);
    // A typed value outside 3..20 is pulled to the nearest bound instead of being rejected.
    rzspnedt_Auto_Dectect->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    autoRow->addWidget(rzspnedt_Auto_Dectect);
    autoRow->addWidget(new QLabel(ktr("s"), tntgrpbx_Auto_Scan));
    tntbtn_Auto_Detect = new QPushButton(ktr("Start", "button that starts or stops a task"), tntgrpbx_Auto_Scan);
    tntbtn_Auto_Detect->setObjectName(QStringLiteral("tntbtn_Auto_Detect"));
    autoRow->addWidget(tntbtn_Auto_Detect);
    right->addWidget(tntgrpbx_Auto_Scan);
    tmr_Auto_Detect = new QTimer(this);
    tmr_Auto_Detect->setObjectName(QStringLiteral("tmr_Auto_Detect"));

    tntgrpbx_ScreenScan = new QGroupBox(ktr("Manual Setup"), this);
    tntgrpbx_ScreenScan->setObjectName(QStringLiteral("tntgrpbx_ScreenScan"));
    auto* manual = new QHBoxLayout(tntgrpbx_ScreenScan);
    tntbtn_ScreenScan = new QPushButton(ktr("Set Scan"), tntgrpbx_ScreenScan);
    tntbtn_ScreenScan->setObjectName(QStringLiteral("tntbtn_ScreenScan"));
    manual->addWidget(tntbtn_ScreenScan);
    right->addWidget(tntgrpbx_ScreenScan);
    page->addLayout(right, 2);

    // The quick scan, below the pages.
    tntgrpbx_QuicklyScan = new QGroupBox(ktr("Quickly scan onfigurations"), &dialog());
    tntgrpbx_QuicklyScan->setObjectName(QStringLiteral("tntgrpbx_QuicklyScan"));
    auto* quick = new QGridLayout(tntgrpbx_QuicklyScan);
    tntcomb_QuicklyScan = new QComboBox(tntgrpbx_QuicklyScan);
    tntcomb_QuicklyScan->setObjectName(QStringLiteral("tntcomb_QuicklyScan"));
    tntbtn_QuicklyScan = new QPushButton(ktr("Set Scan"), tntgrpbx_QuicklyScan);
    tntbtn_QuicklyScan->setObjectName(QStringLiteral("tntbtn_QuicklyScan"));
    auto* quickNote = new QLabel(ktr("Here only for popular configuration of three LED units for quickly scan!"),
                                 tntgrpbx_QuicklyScan);
    quickNote->setWordWrap(true);
    quick->addWidget(tntcomb_QuicklyScan, 0, 0);
    quick->addWidget(tntbtn_QuicklyScan, 0, 1);
    quick->addWidget(quickNote, 1, 0, 1, 2);
    dialog().addFooterWidget(tntgrpbx_QuicklyScan);
    // The first argument of FillQuickScanList is not used; flag 0 fills the combo with the
    // translated quick-scan names.
    FillQuickScanList(0, 0);

    for (QPushButton* b : {tntbtn_Auto_Detect, tntbtn_ScreenScan, tntbtn_QuicklyScan})
        b->setAutoDefault(false);
    connect(tntlst_FlowItemList, &QListWidget::currentRowChanged, this, [this] { tntlst_FlowItemListClick(); });
    connect(rzspnedt_Auto_Dectect, &QSpinBox::valueChanged, this, [this] { rzspnedt_Auto_DectectChange(); });
    connect(tntbtn_Auto_Detect, &QPushButton::clicked, this, [this] { tntbtn_Auto_DetectClick(); });
    connect(tmr_Auto_Detect, &QTimer::timeout, this, [this] { tmr_Auto_DetectTimer(); });
    connect(tntbtn_ScreenScan, &QPushButton::clicked, this, [this] { tntbtn_ScreenScanClick(); });
    connect(tntbtn_QuicklyScan, &QPushButton::clicked, this, [this] { tntbtn_QuicklyScanClick(); });
    // The captions take their counts now and again after formCreate loads the file.
    captionModes();
}

// ---- the file ------------------------------------------------------------------------------

void TScanConfigPage::formCreate()
{
    // The data polarity switch sits on the "Screen parameters" page.
    if (QToolButton* sw = dialog().screenPage() ? dialog().screenPage()->tntbtbtn_SwitchMode : nullptr) {
        sw->setText(ktr("Data polarity switch (QV-M01, QV-M06)"));
        sw->setToolTip(ktr("Switches the data polarity of QV-M01 and QV-M06 controllers"));
        connect(sw, &QToolButton::clicked, this, [this] { tntbtbtn_SwitchModeClick(); });
    }
    const QString path = QDir(dialog().owner().programFolder()).filePath(ScanConfigFileName());
    // Kept so showNote can tell a missing file from an empty or refused one. A missing file leaves
    // the shared lists as they were.
    m_fileMissing = !QFileInfo::exists(path);
    if (!m_fileMissing) {
        ClearScanLists();
        LoadScanConfigFile(path);
    }
    // Origin 1 marks a manual or quick write; detection sets 2.
    ScanSendOrigin = 1;
    AutoDetectRunning = false;
    captionModes();
    showNote();
}

void TScanConfigPage::ClearScanLists()
{
    lists().clear();
    tntlst_FlowItemList->clear();
}

void TScanConfigPage::LoadScanConfigFile(const QString& path)
{
    m_loadFailure.clear();
    QString error;
    // Only a refused load is remembered; its text goes to the status bar now and to the note via
    // showNote.
    if (kestrova::LoadScanConfigFile(path, lists(), &error) == ScanConfigLoad::Refused) {
        m_loadFailure = error;
        dialog().SetStatusText(error);
    }
}

// ---- listing ---------------------------------------------------------------------------------

int TScanConfigPage::checkedMode() const
{
    for (size_t m = 0; m < modeRadios.size(); ++m)
        if (modeRadios[m]->isChecked())
            return int(m);
    // No checked radio gives -1, which lists().item and ListMode treat as no mode.
    return -1;
}

void TScanConfigPage::captionModes()
{
    // "%d" is replaced by the count of the mode's items: 1/8 with 12 items reads "1/8 (12)".
    for (size_t m = 0; m < modeRadios.size(); ++m)
        modeRadios[m]->setText(
            ktr(kModeRadios[m].second).replace(QLatin1String("%d"), QString::number(lists().modes[m].size())));
}

void TScanConfigPage::showNote()
{
    const QString file = ScanConfigFileName();
    QString note;
    // Order of notes: a load failure, then a missing file, then a file with no items. With items
    // loaded, a note only appears when the checked mode has none. An empty note hides the label.
    if (lists().isEmpty()) {
        if (!m_loadFailure.isEmpty())
            note = m_loadFailure;
        else if (m_fileMissing)
            note = ktr("There are no scan configurations: the file \"%1\" is not in the program folder.").arg(file);
        else
            note = ktr("The file \"%1\" holds no scan configurations.").arg(file);
    } else if (const int mode = checkedMode(); mode >= 0 && lists().modes[size_t(mode)].isEmpty()) {
        note = ktr("There are no scan configurations for the scanning mode %1.")
                   .arg(ScanStyleName(ScanStyleOfMode(mode)));
    }
    tntlbl_ScanNote->setText(note);
    tntlbl_ScanNote->setVisible(!note.isEmpty());
}

void TScanConfigPage::ListMode(int mode)
{
    // The list is always cleared; it is refilled only for a valid mode whose radio is checked, so
    // -1 leaves it empty.
    tntlst_FlowItemList->clear();
    if (mode >= 0 && mode < kScanModeCount && modeRadios[size_t(mode)]->isChecked()) {
        {
            // With signals blocked, adding items and selecting row 0 do not run the click handler
            // once per item; the single call after the block updates the notes and buttons.
            const QSignalBlocker quiet(tntlst_FlowItemList);
            for (const tagScreenFlowItem& item : lists().modes[size_t(mode)])
                tntlst_FlowItemList->addItem(item.Name);
            if (tntlst_FlowItemList->currentRow() < 0 && tntlst_FlowItemList->count() > 0)
                tntlst_FlowItemList->setCurrentRow(0);
        }
        tntlst_FlowItemListClick();
    }
    FitScanItemList();
    showNote();
}

void TScanConfigPage::selectItem(int position)
{
    // Silent selection: callers that need the notes updated call tntlst_FlowItemListClick
    // themselves.
    const QSignalBlocker quiet(tntlst_FlowItemList);
    tntlst_FlowItemList->setCurrentRow(position);
}

void TScanConfigPage::tntlst_FlowItemListClick()
{
    // No current row, or no checked mode, finds no item: the notes are emptied and the scan
    // buttons disabled.
    const tagScreenFlowItem* item = lists().item(checkedMode(), tntlst_FlowItemList->currentRow());
    if (!item) {
        tntmem_Scan_Memo->clear();
        EnableScanButtons(false);
    } else {
        tntmem_Scan_Memo->setPlainText(item->Notes);
        EnableScanButtons(true);
    }
}

void TScanConfigPage::ShowScanItemMemo(bool clear)
{
    // Clearing shows no notes but still enables the buttons.
    if (clear) {
        tntmem_Scan_Memo->clear();
        EnableScanButtons(true);
    } else {
        tntlst_FlowItemListClick();
    }
}

void TScanConfigPage::FillQuickScanList(int, int flag)
{
    tntcomb_QuicklyScan->clear();
    // Any other flag leaves the combo empty with no current entry.
    if (flag == 0)
        tntcomb_QuicklyScan->addItems(TranslatedNames(QuickScanNameTable()));
    tntcomb_QuicklyScan->setCurrentIndex(tntcomb_QuicklyScan->count() > 0 ? 0 : -1);
}

void TScanConfigPage::FitScanItemList()
{
    // The horizontal scroll extent follows the widest item text.
    tntlst_FlowItemList->doItemsLayout();
}

// ---- enabling ---------------------------------------------------------------------------------

void TScanConfigPage::EnableScanButtons(bool on)
{
    // Every child of the two boxes follows on. A running detection then turns its interval and
    // "Set Scan" off again, leaving only the Start/End button usable.
    for (QGroupBox* box : {tntgrpbx_Auto_Scan, tntgrpbx_ScreenScan})
        for (QWidget* w : box->findChildren<QWidget*>())
            w->setEnabled(on);
    // While the detection runs, its interval and "Set Scan" stay off.
    if (AutoDetectRunning) {
        tntbtn_ScreenScan->setEnabled(false);
        rzspnedt_Auto_Dectect->setEnabled(false);
    }
}

void TScanConfigPage::EnableScanPage(bool on)
{
    for (QRadioButton* r : modeRadios)
        r->setEnabled(on);
    tntgrpbx_Auto_Scan->setEnabled(on);
    tntgrpbx_ScreenScan->setEnabled(on);
    EnableScanButtons(on);
    // The quick scan stays off during a detection, even when the page is enabled.
    tntbtn_QuicklyScan->setEnabled(on && !AutoDetectRunning);
}

void TScanConfigPage::lockForWrite(bool locked)
{
    // While locked, the operator cannot pick another screen, mode or item, or start a quick scan,
    // so what is shown matches the write in flight.
    dialog().tnttree_ScreenList->setEnabled(!locked);
    tntgrpbx_FlowItemList->setEnabled(!locked);
    tntlst_FlowItemList->setEnabled(!locked);
    tntbtn_QuicklyScan->setEnabled(!locked);
}

void TScanConfigPage::nodeSelected(QTreeWidgetItem*, int s)
{
    // Without a screen node, the whole page is disabled.
    if (s < 0) {
        EnableScanPage(false);
        return;
    }
    EnableScanPage(true);
    const Json& screen = dialog().store().screen(s);
    // For a controller type with the "bSmartScan" flag, the page is enabled but its mode, list and
    // notes are left as they were.
    if (FindControllerType(dialog().catalogue(), jInt(screen, "Screen_control")).record.flag("bSmartScan"))
        return;
    captionModes();
    // A style with no mode gives -1; the previously checked radio then stays and its items are
    // listed.
    const int mode = ScanModeOfStyle(jInt(screen, "Screen_scanstyle"));
    if (mode >= 0) {
        const QSignalBlocker quiet(modeRadios[size_t(mode)]);
        modeRadios[size_t(mode)]->setChecked(true);
    }
    ListMode(checkedMode());
    FillQuickScanList(jInt(screen, "Screen_color"), 0);
    // An out-of-range "Screen_scandata" keeps row 0 as ListMode selected it.
    const int position = jInt(screen, "Screen_scandata");
    if (position >= 0 && position < tntlst_FlowItemList->count())
        selectItem(position);
    ShowScanItemMemo(false);
    FitScanItemList();
}

// ---- writing ------------------------------------------------------------------------------------

bool TScanConfigPage::SendScanItem(int mode, int position)
{
    TFrm_DeviceList& d = dialog();
    const int s = d.selectedScreen();
    const tagScreenFlowItem* found = lists().item(mode, position);
    if (s < 0 || !found)
        return false;
    // The item is copied before the request, so building the payload later does not depend on the
    // lists staying as they are.
    const tagScreenFlowItem item = *found;
    DeviceListRequest r = MakeDeviceListRequest(
        s, CommandId::WriteFile, SendKind::ScanFile, ktr("Set the screen scan parameters"),
        [item, position](CommandPayload& out, QString* error) {
            return BuildScanSettingFile(item, position, out, error);
        },
        d.DeviceListMode() == DeviceListSerialSingle);
    // What a confirmed write stores is the item written, on the screen written
    // to, whatever is selected when the result comes.
    r.onConfirmed = {{"Screen_scanstyle", ScanStyleOfMode(mode)}, {"Screen_scandata", position}};
    if (!d.RunRequest(r))
        return false; // refused (a busy slot): no result will come
    // The screen is registered as waiting only once the dialog accepted the request, so a refused
    // write never waits for a result.
    m_waiting.insert(jStr(d.store().screen(s), "Screen_src"));
    return true;
}

void TScanConfigPage::tntbtn_ScreenScanClick()
{
    lockForWrite(true);
    ScanSendOrigin = 1;
    const int position = tntlst_FlowItemList->currentRow();
    // Nothing started (no item, a busy slot): no result will come for this
    // press, so the page is usable again once no earlier write of it waits.
    if (tntlst_FlowItemList->count() == 0 || position < 0 || !SendScanItem(checkedMode(), position))
        lockForWrite(writeWaiting());
}

void TScanConfigPage::tntbtn_QuicklyScanClick()
{
    lockForWrite(true);
    ScanSendOrigin = 1;
    const int entry = tntcomb_QuicklyScan->currentIndex();
    // Quick entry 0 maps to 1/16 item 0, entry 1 to 1/4 item 0 and entry 2 to 1/4 item 1. Any
    // other index, including -1 for an empty combo, falls back to 1/16 item 0.
    const int mode = entry == 1 || entry == 2 ? kModeFour : kModeSixteen;
    const int position = entry == 2 ? 1 : 0;
    // The file has no such item: the lock returns to whatever earlier writes need, and the
    // operator is told which entry is missing.
    if (!lists().item(mode, position)) {
        lockForWrite(writeWaiting());
        prompt().message(&dialog(),
                         ktr("The scan configuration file has no item for \"%1\".")
                             .arg(tntcomb_QuicklyScan->currentText()),
                         Prompt::Icon::Information);
        return;
    }
    // Saved so that a refused write can put the operator's own mode and item back.
    const int previousMode = checkedMode();
    const int previousPosition = tntlst_FlowItemList->currentRow();
    // Checks mode m's radio silently and lists it, which selects row 0. It then selects p if that
    // row exists and updates the notes and buttons for the current row.
    auto show = [this](int m, int p) {
        if (m >= 0) {
            const QSignalBlocker quiet(modeRadios[size_t(m)]);
            modeRadios[size_t(m)]->setChecked(true);
        }
        ListMode(m);
        if (p >= 0 && p < tntlst_FlowItemList->count())
            selectItem(p);
        tntlst_FlowItemListClick();
    };
    show(mode, position);
    if (!SendScanItem(mode, position)) {
        show(previousMode, previousPosition); // the operator's mode and item stay
        lockForWrite(writeWaiting());
    }
}

// ---- automatic detection --------------------------------------------------------------------------

void TScanConfigPage::rzspnedt_Auto_DectectChange()
{
    // The blocker stops setValue from re-entering this handler. An empty text becomes 3, and any
    // other value is clamped to 3..20.
    const QSignalBlocker quiet(rzspnedt_Auto_Dectect);
    const QString text = rzspnedt_Auto_Dectect->cleanText().trimmed();
    if (text.isEmpty())
        rzspnedt_Auto_Dectect->setValue(kAutoIntervalMin);
    else
        rzspnedt_Auto_Dectect->setValue(std::clamp(rzspnedt_Auto_Dectect->value(), kAutoIntervalMin,
                                                   kAutoIntervalMax));
}

void TScanConfigPage::tntbtn_Auto_DetectClick()
{
    // The lock is taken even for a stop; stopAutoDetect releases it.
    lockForWrite(true);
    ScanSendOrigin = 2;
    if (AutoDetectRunning) {
        stopAutoDetect();
        return;
    }
    tmr_Auto_Detect->stop();
    // The spin box value is in seconds: 5 gives a 5000 ms tick.
    tmr_Auto_Detect->setInterval(rzspnedt_Auto_Dectect->value() * 1000);
    if (tntlst_FlowItemList->count() == 0) {
        // With no items there is nothing to detect; the lock follows any earlier write that still
        // waits.
        lockForWrite(writeWaiting());
        return;
    }
    selectItem(0);
    tntlst_FlowItemListClick();
    // The first item goes at once; refused (a busy slot), it goes again at the next tick.
    m_autoNext = SendScanItem(checkedMode(), 0) ? 1 : 0;
    tntbtn_Auto_Detect->setText(ktr("End", "button that starts or stops a task"));
    tmr_Auto_Detect->start();
    AutoDetectRunning = true;
    rzspnedt_Auto_Dectect->setEnabled(false);
    tntbtn_ScreenScan->setEnabled(false);
}

void TScanConfigPage::tmr_Auto_DetectTimer()
{
    if (!AutoDetectRunning) { // a tick that was on its way when the detection ended
        tmr_Auto_Detect->stop();
        return;
    }
    // The next item only after the result of the one before it.
    if (writeWaiting())
        return;
    // This is reached only after writeWaiting is false, so the detection stops after the last
    // item's result has arrived.
    if (m_autoNext >= tntlst_FlowItemList->count()) {
        stopAutoDetect();
        return;
    }
    selectItem(m_autoNext);
    tntlst_FlowItemListClick();
    // A refused send keeps m_autoNext, so the same item is tried at the next tick.
    if (SendScanItem(checkedMode(), m_autoNext))
        ++m_autoNext;
}

void TScanConfigPage::stopAutoDetect()
{
    tntbtn_Auto_Detect->setText(ktr("Start", "button that starts or stops a task"));
    AutoDetectRunning = false;
    tmr_Auto_Detect->stop();
    rzspnedt_Auto_Dectect->setEnabled(true);
    tntbtn_ScreenScan->setEnabled(true);
    // The lock is released at once, even while a detection write still waits; that write's result
    // later only removes its m_waiting entry.
    lockForWrite(false);
}

bool TScanConfigPage::canClose()
{
    // Closing never waits on a detection: it is stopped and closing is always allowed.
    if (AutoDetectRunning)
        stopAutoDetect();
    return true;
}

// ---- the result -------------------------------------------------------------------------------------

void TScanConfigPage::scanSetResult(int screen, int result) { WMScanSetResult(screen, result); }

void TScanConfigPage::WMScanSetResult(int screen, int result)
{
    Q_UNUSED(result); // a confirmed write is stored by whoever saw its request end
    const DocumentStore& store = dialog().store();
    // An index that is no longer valid yields an empty src.
    const QString src = store.isScreenValid(screen) ? jStr(store.screen(screen), "Screen_src") : QString();
    // Results for screens this page did not write to, or has already seen, change nothing.
    if (!m_waiting.remove(src))
        return; // not a write of this page
    // A write by hand gives the controls back once nothing of this page is
    // on its way; during a detection they stay as they are.
    if (!AutoDetectRunning && m_waiting.isEmpty())
        lockForWrite(false);
}

// ---- the data polarity switch --------------------------------------------------------------------------

void TScanConfigPage::tntbtbtn_SwitchModeClick()
{
    TFrm_DeviceList& d = dialog();
    const int s = d.selectedScreen();
    if (s < 0)
        return;
    // The switch is sent only for a selected screen and after the operator confirms the warning.
    // Its payload comes from BuildFirmwareQueryCmd under the PolaritySwitch command id.
    if (!prompt().confirm(&d,
                          ktr("QV-M08 completed in about 10 seconds of data about polarity switching, data polarity "
                              "switching, the data will take anti-show. Continue?"),
                          Prompt::Icon::Warning))
        return;
    d.RunRequest(MakeDeviceListRequest(
        s, CommandId::PolaritySwitch, SendKind::None, ktr("Sending the switch controller mode command"),
        [](CommandPayload& out, QString* error) { return BuildFirmwareQueryCmd(out, error); },
        d.DeviceListMode() == DeviceListSerialSingle));
}

} // namespace kestrova

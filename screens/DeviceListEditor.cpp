// The parameter editor of the dialog: loading a screen into the pages (in
// the loading scope), storing the pages into the screen's record through
// the edit path, and what the screen's send mode shows.
#include "screens/DeviceList.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"
#include "screens/ScreenParametersPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace kestrova {

namespace {

// Both notes are translated where they are used; EnableEditor and ApplySendModeView show them in
// the main window's status pane.
const char* const kSerialNote = "The current model, the computer serial port can only connect a screen!";
const char* const kNetworkNote =
    "QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!";

} // namespace

// Only a screen node gives an index; the "Screen_src" found alongside it is discarded.
int TFrm_DeviceList::selectedScreen() const
{
    QString src;
    int s = -1;
    return FindScreenIndex(tnttree_ScreenList->currentItem(), src, s) ? s : -1;
}

// The first page that contains the control decides. The control must be visible within that page
// and the page's tab must show; whether that tab is the current one does not matter. A control
// outside every page only has to be visible within the dialog.
bool TFrm_DeviceList::isEditable(const QWidget* control) const
{
    if (!control || !control->isEnabled())
        return false;
    for (const TDeviceListPage* page : m_pages) {
        if (!page->isAncestorOf(control))
            continue;
        // indexOf takes a non-const QWidget*.
        const int tab = TntPageControl1->indexOf(const_cast<TDeviceListPage*>(page));
        return control->isVisibleTo(page) && tab >= 0 && TntPageControl1->isTabVisible(tab);
    }
    return control->isVisibleTo(this);
}

// ---- enabling --------------------------------------------------------------------------

void TFrm_DeviceList::EnableEditor(int screenIndex, bool on)
{
    for (TDeviceListPage* page : m_pages)
        page->enableEditor(screenIndex, on);
    // Send mode 2 shows the network note, and mode 0 shows the serial note in the single-serial
    // dialog only. Any other mode sets an empty text, which clears the pane.
    const int mode = jInt(store().screen(screenIndex), "Screen_SendMode");
    QString text;
    if (mode == 2)
        text = ktr(kNetworkNote);
    else if (mode == 0 && m_deviceListMode == DeviceListSerialSingle)
        text = ktr(kSerialNote);
    SetMainStatusText(text);
}

void TFrm_DeviceList::SetMainStatusText(const QString& text)
{
    // The main window may have no status pane; then nothing is shown.
    if (m_owner.rzstspn_SendMessage)
        m_owner.rzstspn_SendMessage->setText(text);
}

void TFrm_DeviceList::ApplySendModeView(int sendMode, bool afterStore)
{
    if (sendMode == 3)
        return; // a USB screen leaves everything as it was
    if (m_screenPage) {
        QGroupBox* serial = m_screenPage->tntgrpbx_Send_Comm;
        // A disabled group box already disables its children, but a child that was disabled on its
        // own would stay disabled when the box is enabled again. Setting every child to the box's
        // state undoes that.
        serial->setEnabled(sendMode == 0);
        for (QWidget* w : serial->findChildren<QWidget*>())
            w->setEnabled(serial->isEnabled());
    }
    // Each tab shows for exactly one mode: 1 GPRS, 2 network, 4 Wi-Fi. Mode 0 hides all three.
    setPageTabVisible(QStringLiteral("tntbsht_GPRSSetup"), sendMode == 1);
    setPageTabVisible(QStringLiteral("tntbsht_NetSetup"), sendMode == 2);
    setPageTabVisible(QStringLiteral("tntbsht_WiFiSetup"), sendMode == 4);
    // Mode 4 shows the network note only after a store (afterStore true).
    QString text;
    if (sendMode == 0 && m_deviceListMode == DeviceListSerialSingle)
        text = ktr(kSerialNote);
    else if (sendMode == 2 || (sendMode == 4 && afterStore))
        text = ktr(kNetworkNote);
    SetMainStatusText(text);
}

// ---- loading ----------------------------------------------------------------------------

void TFrm_DeviceList::tnttree_ScreenListClick()
{
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    QString src;
    int s = -1;
    if (FindScreenIndex(node, src, s)) {
        // The editor is enabled before loading; SelectedScreenIndex is updated only after
        // LoadScreenToEditor returns.
        EnableEditor(s, true);
        SelectedScreenSrc = src;
        TntEdit1->setText(QString::number(s));
        LoadScreenToEditor(s);
        SelectedScreenIndex = s;
    } else {
        s = -1;
        EnableEditor(0, false); // the fields keep the last screen's values
    }
    // Pages are told of every node; for a node that is no screen, they get -1.
    for (TDeviceListPage* page : m_pages)
        page->nodeSelected(node, s);
}

void TFrm_DeviceList::LoadScreenToEditor(int screenIndex)
{
    // An invalid index leaves the fields as they were.
    if (!store().isScreenValid(screenIndex))
        return;
    DeviceListBusy busy(*this);
    // The controller type the pages load with comes from the stored "Screen_control".
    const ControllerTypeMatch type = FindControllerType(catalogue(), jInt(store().screen(screenIndex), "Screen_control"));
    for (TDeviceListPage* page : m_pages)
        page->loadScreen(screenIndex, type);
}

// ---- storing -----------------------------------------------------------------------------

void TFrm_DeviceList::SaveEditorToScreen(int screenIndex, const ControllerTypeRecord& type)
{
    if (!store().isScreenValid(screenIndex))
        return;
    // Changes the pages cause while storing do not re-enter the change handlers.
    DeviceListBusy busy(*this);
    // The pages write into a copy of the record; what differs from the
    // stored record is one edit.
    Json record = store().screen(screenIndex);
    DeviceStoreContext context;
    context.type = type;
    context.record = &record;
    for (TDeviceListPage* page : m_pages)
        page->storeScreen(screenIndex, context);
    // The time is stamped into the copy, so it goes into the same single edit as the page changes.
    jSet(record, "Screen_Modifytime", now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Only the keys that differ from the stored record are sent.
    EditScreen(screenIndex, ChangedKeys(store().screen(screenIndex), record));
    // The send mode is read back from the stored record, so after a failed edit the view follows
    // what is actually stored.
    ApplySendModeView(jInt(store().screen(screenIndex), "Screen_SendMode"), true);
    for (TDeviceListPage* page : m_pages)
        page->afterStore(screenIndex);
    const Json& screen = store().screen(screenIndex);
    // The product is taken in 64 bits, so two large dimensions cannot overflow an int.
    lbl_AREA->setText(QString::number(jInt64(screen, "Screen_Width") * jInt64(screen, "Screen_Height")));
}

EditResult TFrm_DeviceList::EditScreen(int screenIndex, const KeyValues& values)
{
    // With no changed keys there is no edit, no save and no change signal; applied is true only
    // when the screen still exists.
    if (values.empty()) {
        EditResult nothing;
        nothing.applied = store().isScreenValid(screenIndex);
        return nothing;
    }
    return store().Edit(EditTarget::Screen(screenIndex), values);
}

// ---- change handlers ----------------------------------------------------------------------

void TFrm_DeviceList::tntcbb_Device_SendModeChange()
{
    if (DeviceListBusy::active(*this))
        return;
    const int s = selectedScreen();
    if (s < 0)
        return;
    // The type comes from the stored "Screen_control", not from the type list on the page.
    const ControllerTypeMatch type = FindControllerType(catalogue(), jInt(store().screen(s), "Screen_control"));
    SaveEditorToScreen(s, type.record);
}

void TFrm_DeviceList::Device_NameChange()
{
    if (DeviceListBusy::active(*this))
        return;
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    // The node's text follows the typed name at once, before the store that comes after it.
    if (selectedScreen() >= 0 && m_screenPage)
        node->setText(0, m_screenPage->Device_Name->text());
    tntcbb_Device_SendModeChange();
}

void TFrm_DeviceList::Device_ControlChange()
{
    if (DeviceListBusy::active(*this) || !m_screenPage)
        return;
    const int s = selectedScreen();
    if (s < 0)
        return;
    // The new type is taken from the type list's current position, unlike the other handlers,
    // which use the stored type.
    const ControllerTypeMatch type = GetControllerType(catalogue(), 0, m_screenPage->Device_Control->currentIndex());
    // The new type's defaults go in without a store under the old type, so
    // that the store below keeps them within the new type's limits.
    m_screenPage->ApplyControllerDefaults(type.record);
    SaveEditorToScreen(s, type.record);
}

} // namespace kestrova

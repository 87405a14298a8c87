// The parameter editor of the dialog: the editing gate, loading a screen
// into the pages, storing the pages into the screen's record, and what the
// screen's send mode shows.
#include "screens/DeviceList.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"
#include "screens/ScreenParametersPage.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace kestrova {

namespace {

const char* const kSerialNote = "The current model, the computer serial port can only connect a screen!";
const char* const kNetworkNote =
    "QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!";

} // namespace

// ---- the editing gate ----------------------------------------------------------------

namespace {
const char* const kEditorFieldProperty = "kestrovaEditorField";
} // namespace

void TFrm_DeviceList::watchField(QWidget* field)
{
    if (!field)
        return;
    field->setProperty(kEditorFieldProperty, true);
    field->installEventFilter(this);
}

void TFrm_DeviceList::restoreEditingMark()
{
    EditingMark = 0;
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (w->property(kEditorFieldProperty).toBool() && w->window() == this)
            EditingMark = 1;
}

bool TFrm_DeviceList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // A combo box's pop-up and a message box take the focus only for a while.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            EditingMark = event->type() == QEvent::FocusIn ? 1 : 0;
    }
    return QDialog::eventFilter(watched, event);
}

int TFrm_DeviceList::selectedScreen() const
{
    QString src;
    int s = -1;
    return FindScreenIndex(tnttree_ScreenList->currentItem(), src, s) ? s : -1;
}

// ---- enabling --------------------------------------------------------------------------

void TFrm_DeviceList::EnableEditor(int screenIndex, bool on)
{
    for (TDeviceListPage* page : m_pages)
        page->enableEditor(screenIndex, on);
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
    if (m_owner.rzstspn_SendMessage)
        m_owner.rzstspn_SendMessage->setText(text);
}

void TFrm_DeviceList::ApplySendModeView(int sendMode, bool afterStore)
{
    if (sendMode == 3)
        return; // a USB screen leaves everything as it was
    if (m_screenPage) {
        QGroupBox* serial = m_screenPage->tntgrpbx_Send_Comm;
        serial->setEnabled(sendMode == 0);
        for (QWidget* w : serial->findChildren<QWidget*>())
            w->setEnabled(serial->isEnabled());
    }
    setPageTabVisible(QStringLiteral("tntbsht_GPRSSetup"), sendMode == 1);
    setPageTabVisible(QStringLiteral("tntbsht_NetSetup"), sendMode == 2);
    setPageTabVisible(QStringLiteral("tntbsht_WiFiSetup"), sendMode == 4);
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
        EnableEditor(s, true);
        SelectedScreenSrc = src;
        TntEdit1->setText(QString::number(s));
        LoadScreenToEditor(s);
        SelectedScreenIndex = s;
    } else {
        s = -1;
        EnableEditor(0, false); // the fields keep the last screen's values
    }
    for (TDeviceListPage* page : m_pages)
        page->nodeSelected(node, s);
}

void TFrm_DeviceList::LoadScreenToEditor(int screenIndex)
{
    if (!store().isScreenValid(screenIndex))
        return;
    DeviceListBusy busy(*this);
    const ControllerTypeMatch type = FindControllerType(catalogue(), jInt(store().screen(screenIndex), "Screen_control"));
    for (TDeviceListPage* page : m_pages)
        page->loadScreen(screenIndex, type);
}

// ---- storing -----------------------------------------------------------------------------

void TFrm_DeviceList::SaveEditorToScreen(int screenIndex, const ControllerTypeRecord& type)
{
    if (!store().isScreenValid(screenIndex))
        return;
    DeviceListBusy busy(*this);
    Json& screen = store().screen(screenIndex);
    if (EditingMark == 1) {
        DeviceStoreContext context;
        context.type = type;
        for (TDeviceListPage* page : m_pages)
            page->storeScreen(screenIndex, context);
        jSet(screen, "Screen_Modifytime", now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        ApplySendModeView(jInt(screen, "Screen_SendMode"), true);
        SaveScreenList();
        for (TDeviceListPage* page : m_pages)
            page->afterStore(screenIndex);
    }
    lbl_AREA->setText(QString::number(jInt64(screen, "Screen_Width") * jInt64(screen, "Screen_Height")));
}

bool TFrm_DeviceList::SaveScreenList()
{
    DocumentStore& st = store();
    const int before = int(st.warnings().size());
    bool saved = false;
    {
        // The failure is reported here, once, not by a message box per keystroke.
        const QSignalBlocker quiet(&st);
        saved = st.saveScreenList();
    }
    if (saved) {
        m_saveFailureShown = false;
        return true;
    }
    const QStringList warnings = st.warnings();
    const QString text = warnings.size() > before ? warnings.last()
                                                  : ktr("The screen list could not be saved; the change is kept "
                                                        "until the program ends.");
    rzstspn_DeviceStatus->setText(text);
    if (!m_saveFailureShown) {
        m_saveFailureShown = true;
        prompt().message(this, text, Prompt::Icon::Warning);
    }
    return false;
}

// ---- change handlers ----------------------------------------------------------------------

void TFrm_DeviceList::tntcbb_Device_SendModeChange()
{
    if (DeviceListBusy::active(*this))
        return;
    const int s = selectedScreen();
    if (s < 0)
        return;
    const ControllerTypeMatch type = FindControllerType(catalogue(), jInt(store().screen(s), "Screen_control"));
    SaveEditorToScreen(s, type.record);
}

void TFrm_DeviceList::Device_NameChange()
{
    if (DeviceListBusy::active(*this))
        return;
    QTreeWidgetItem* node = tnttree_ScreenList->currentItem();
    if (selectedScreen() >= 0 && EditingMark == 1 && m_screenPage)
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
    const ControllerTypeMatch type = GetControllerType(catalogue(), 0, m_screenPage->Device_Control->currentIndex());
    // The new type's defaults go in without a store under the old type, so
    // that the store below keeps them within the new type's limits.
    m_screenPage->ApplyControllerDefaults(type.record);
    SaveEditorToScreen(s, type.record);
}

} // namespace kestrova

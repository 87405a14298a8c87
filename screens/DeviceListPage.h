#pragma once
// One page of the screen parameters dialog (TFrm_DeviceList). The dialog
// owns the tree, the loading scope and the order of things; each page owns
// its controls and the keys they edit, and plugs in through these hooks,
// which the dialog calls for every page in the order the pages were added.
//
// A page of its own (network, GPRS, WiFi, read-back, scan configuration)
// derives from this class, connects the changes of its editor fields to
// TFrm_DeviceList::tntcbb_Device_SendModeChange (the dialog's loading scope
// keeps what its own code fills in from being stored), and is added with
// TFrm_DeviceList::addPage (see DeviceListPages.cpp).
#include "model/ControllerCatalogue.h"
#include "model/Json.h"

#include <QByteArray>
#include <QWidget>

class QTreeWidgetItem;

namespace kestrova {

class TFrm_DeviceList;

// What a store hands from page to page.
struct DeviceStoreContext {
    ControllerTypeRecord type; // the type the fields are stored with
    bool typeChanged = false;  // its code differs from the one stored before
    // The screen's record as the store will make it: the pages write their
    // keys into it (only those of controls the operator can change, see
    // TFrm_DeviceList::isEditable); the dialog then makes one edit of what
    // differs from the stored record.
    Json* record = nullptr;
};

class TDeviceListPage : public QWidget {
    Q_OBJECT
public:
    explicit TDeviceListPage(TFrm_DeviceList& dialog);

    TFrm_DeviceList& dialog() const { return m_dialog; }

    // The tab's caption, an English source text.
    virtual const char* caption() const = 0;
    // Whether the tab shows when the dialog is created.
    virtual bool tabVisibleAtStart() const { return true; }

    // Once, when the dialog is created, before its tree is built.
    virtual void formCreate() {}
    // Once, when the dialog is shown (FillFixedLists and the like).
    virtual void formShow() {}
    // EnableEditor: the page's controls for screen s, on or off.
    virtual void enableEditor(int screen, bool on) {}
    // LoadScreenToEditor: fill the controls from the record (nothing is stored meanwhile).
    virtual void loadScreen(int screen, const ControllerTypeMatch& type) {}
    // SaveEditorToScreen: write the keys of the page into context.record.
    virtual void storeScreen(int screen, DeviceStoreContext& context) {}
    // After a store reached the screen's record.
    virtual void afterStore(int screen) {}
    // A node of the tree was selected (screen: its index, -1 for no screen node).
    virtual void nodeSelected(QTreeWidgetItem* node, int screen) {}
    // The close query: false keeps the dialog open. A page checks and
    // stores the field that has the focus, as if it were left.
    virtual bool canClose() { return true; }

    // What the send-status handler hands to the dialog: the reply of a read
    // of the screen whose "Screen_src" is screenSrc, or the failure of a read.
    virtual void receiveReadBack(const QString& screenSrc, const QByteArray& reply) {}
    virtual void readBackFailed() {}
    virtual void scanSetResult(int screen, int result) {}

private:
    TFrm_DeviceList& m_dialog;
};

} // namespace kestrova

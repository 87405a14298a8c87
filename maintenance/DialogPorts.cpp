/*
 * Keeps two tables indexed by dialog kind: the registered factories and the port of the dialog now
 * shown. OpenMaintenanceDialog points the open-port slot at a port on its own stack for the length
 * of the modal run. It clears the slot on every way out, so the port is reachable only while the
 * dialog is shown.
 */
#include "maintenance/DialogPorts.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <memory>

namespace kestrova {

namespace {

std::array<DialogPort*, kMaintenanceDialogCount> g_open{};
std::array<DialogFactory, kMaintenanceDialogCount> g_factories{};

// The enumerator's value is the index, so kMaintenanceDialogCount must cover every enumerator.
size_t slotOf(MaintenanceDialog kind) { return size_t(kind); }

} // namespace

DialogPort* OpenDialogPort(MaintenanceDialog kind)
{
    DialogPort* port = g_open[slotOf(kind)];
    // A dialog that was destroyed behind the opener's back counts as closed.
    return port && port->window ? port : nullptr;
}

void SetOpenDialogPort(MaintenanceDialog kind, DialogPort* port) { g_open[slotOf(kind)] = port; }

void RegisterDialogFactory(MaintenanceDialog kind, DialogFactory factory)
{
    // An empty function clears the kind; HasDialogFactory is then false and the opener reports it
    // unavailable.
    g_factories[slotOf(kind)] = std::move(factory);
}

bool HasDialogFactory(MaintenanceDialog kind) { return bool(g_factories[slotOf(kind)]); }

bool OpenMaintenanceDialog(TFrm_Main& owner, MaintenanceDialog kind, const DialogOpenRequest& request,
                           bool captionWithScreen)
{
    const DialogFactory& factory = g_factories[slotOf(kind)];
    if (!factory) {
        prompt().message(&owner, ktr("This function is not available in this version."),
                         Prompt::Icon::Information);
        return false;
    }
    DialogPort port;
    std::unique_ptr<QDialog> dialog(factory(owner, request, port));
    if (!dialog)
        return false;
    // A factory that left window unset still gets the dialog itself, so OpenDialogPort does not
    // treat the shown dialog as closed.
    if (!port.window)
        port.window = dialog.get();
    // An index of no screen leaves screenSrc empty.
    if (request.screenIndex >= 0 && owner.store().isScreenValid(request.screenIndex))
        port.screenSrc = jStr(owner.store().screen(request.screenIndex), "Screen_src");
    if (captionWithScreen && request.screenIndex >= 0 && owner.store().isScreenValid(request.screenIndex)) {
        const QString name = jStr(owner.store().screen(request.screenIndex), "Screen_name");
        // For example, screen name "Hall" and title "Firmware" give "Hall----Firmware".
        dialog->setWindowTitle(name + QStringLiteral("----") + dialog->windowTitle());
    }
    SetOpenDialogPort(kind, &port);
    // Declared after dialog, so it is destroyed first: the reference is cleared before the dialog,
    // and then the port, go away.
    struct Clear {
        MaintenanceDialog kind;
        ~Clear() { SetOpenDialogPort(kind, nullptr); }
    } clear{kind};
    try {
        dialog->exec();
    } catch (...) {
        // the reference is cleared and the dialog freed on the way out
    }
    return true;
}

MaintenanceServices& maintenanceServices()
{
    static MaintenanceServices services;
    return services;
}

} // namespace kestrova

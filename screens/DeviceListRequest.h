#pragma once
// A request the parameters dialog sends to the controller of one of its
// screens. The dialog does not start send tasks itself: its opener gives it
// a runner that follows the command pattern of the main window (record,
// prepared slot, "Sending Program...", payload, "Completed data
// converting!", StartSend with the main window as the status window).
#include "link/Payloads.h"
#include "link/SendInfo.h"
#include "model/DocumentEdit.h"

#include <QString>

#include <functional>

namespace kestrova {

struct DeviceListRequest {
    int screenIndex = -1;
    int commandId = 0;
    uint8_t sendKind = SendKind::None;
    QString caption; // translated
    // Builds the payload; false (with a reason) when it cannot.
    std::function<bool(CommandPayload& out, QString* error)> build;
    // Changes the screen's record of the request (addressing).
    std::function<void(SendInfoRecord& record)> adjustRecord;
    // The dialog owns the slot, so that the reply is handed back to it;
    // otherwise the main window does.
    bool ownedByDialog = false;
    // The keys the screen's record takes when the controller confirms the
    // request. They are tied to this request and its screen: the runner
    // hands them to whoever sees the request end, which writes them whether
    // or not the dialog is still open (nothing when the request is refused).
    KeyValues onConfirmed;
};

// Runs a request; false when nothing was started.
using DeviceListRequestRunner = std::function<bool(const DeviceListRequest& request)>;

// A request in the serial single-screen mode reaches whatever controller is
// on the line: destination address and device type FFFEh.
inline void AddressAnyController(SendInfoRecord& record)
{
    record.DstAddr = 0xFFFE;
    record.DeviceType = 0xFFFE;
}

// A request of the dialog for a screen, addressed as the screen's record
// says, or to any controller in the serial single-screen mode.
inline DeviceListRequest MakeDeviceListRequest(int screenIndex, int commandId, uint8_t sendKind, const QString& caption,
                                               std::function<bool(CommandPayload&, QString*)> build,
                                               bool serialSingle)
{
    DeviceListRequest r;
    r.screenIndex = screenIndex;
    r.commandId = commandId;
    r.sendKind = sendKind;
    r.caption = caption;
    r.build = std::move(build);
    if (serialSingle)
        r.adjustRecord = AddressAnyController;
    return r;
}

} // namespace kestrova

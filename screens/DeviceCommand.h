#pragma once
// A controller command that a dialog of the screen configuration sends for
// one screen. The dialogs do not send themselves: the command pattern of
// the main window does (the record for the screen, the slot marked
// prepared, the progress texts, the payload, StartSend). The part of the
// program that owns that pattern hands the parameters dialog a runner.
#include "link/Payloads.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kestrova {

struct DeviceCommand {
    int commandId = 0;
    uint8_t sendKind = SendKind::None;
    QString caption; // translated
    // Builds the payload; false (with a reason) when it cannot.
    std::function<bool(CommandPayload& out, QString* error)> build;
};


} // namespace kestrova

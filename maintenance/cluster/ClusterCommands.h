#pragma once
// The commands of the cluster send and what each screen's request is made
// of, without widgets: the six command types of the list, the request of
// one screen (CommandId, SendKind, caption and payload from its record)
// and the address a row of the sending list shows. A program send is
// checked as the main window's (ProgramSendRefusal, MainCommands.h).
#include "link/Payloads.h"
#include "model/Json.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace kestrova {

// The command types in the order of the list.
enum ClusterCommandType : int {
    ClusterSendProgram = 0,
    ClusterTurnOn = 1,
    ClusterTurnOff = 2,
    ClusterCorrectTime = 3,
    ClusterTimerSwitch = 4,
    ClusterBrightness = 5,
};
inline constexpr int kClusterCommandTypes = 6;

// The English source of a type's list entry ("Send Program", ...).
const char* ClusterCommandEntry(int type);
// The CommandId a type sends (0 for a type that is not in the list). The
// timer type sends the cancel command (0xA308) to a screen whose timed
// switching is not used; see BuildClusterRequest.
int ClusterCommandId(int type);

// One screen's request.
struct ClusterRequest {
    int commandId = 0;
    uint8_t sendKind = SendKind::None;
    QString caption;          // translated: the task's description
    CommandPayload payload;   // empty for a program send
};

// The request of command type `type` for the screen at screenIndex of the
// "ScreenList" array, built from its record as it is now; `now` is the
// local time that "Correct Time" sends. False, with the translated reason,
// when the payload cannot be built (a stored time that is not a time of
// day, a screen that is not there); out still holds the CommandId and the
// caption then.
//   "Turn Off" sends state 0; "Timer for switch" sends the timed power
//   command built from the three groups when "Screen_PowertimeEnabled" is
//   set, else the cancel command, as the timed power dialog does.
bool BuildClusterRequest(int type, const Json& screenList, int screenIndex, const QDateTime& now,
                         ClusterRequest& out, QString* error = nullptr);

// The address column of the sending list: by "Screen_SendMode", 0
// "Com_address" in decimal, 1 "Gprs_id", 2 "Net_IP", 4 "Screen_WiFi_NetIP",
// otherwise nothing.
QString ClusterAddressText(const Json& screen);

} // namespace kestrova

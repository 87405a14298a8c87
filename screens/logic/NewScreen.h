#pragma once
// The record of a screen added in the screen parameters dialog: 127 keys in
// the order of ScreenRecordKeys(), its panel and scan values taken from the
// selected screen (the model screen) or from its controller type.
#include "model/ControllerCatalogue.h"
#include "model/Json.h"

#include <QDateTime>
#include <QString>

namespace kestrova {

// At most this many screens in "ScreenList".
inline constexpr int kMaxScreens = 255;

// `NextFreeScreenAddress`: the smallest n >= 1 that no screen has as "Com_address".
int NextFreeScreenAddress(const Json& screenList);

// The send mode of a new screen: the type's mode at the send-mode list's
// position; a position past the type's list takes the type's default mode,
// no selection (-1) its first.
int NewScreenSendMode(const ControllerTypeRecord& type, int sendModePosition);
// "Com_baudrate" by the baud list's position: 9600, 57600, 115200; 57600 otherwise.
int BaudOfPosition(int baudPosition);

// What a new record is made of.
struct NewScreenInput {
    int address = 1;           // NextFreeScreenAddress
    int groupId = 0;           // "ParentIndex"
    const Json* model = nullptr; // the selected screen, or none
    ControllerTypeRecord type; // its controller type
    int pixelPosition = -1;    // the position selected in the pixel order list (none: 1 is stored)
    int sendMode = 0;          // NewScreenSendMode
    int comPort = 0;           // digits of the selected port, or of the port chosen at start
    int baudRate = 57600;      // BaudOfPosition
    QString screenSrc;         // "SC" + IdStamp()
    QString screenName;        // the address, "-" and the translated "Screen"
    QDateTime now = QDateTime::currentDateTime(); // "Net_mac"
};

// The new screen's record, every key of ScreenRecordKeys() in that order.
Json NewScreenRecord(const NewScreenInput& input);

} // namespace kestrova

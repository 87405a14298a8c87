/*
 * Turns a command type of the cluster list into one screen's request. A fixed table gives each
 * type its list entry, CommandId, SendKind and caption, and BuildClusterRequest adds the payload
 * built from the screen's record. For the timer type it switches to the cancel command when timed
 * switching is off. ClusterAddressText gives the address that a row of the sending list shows.
 */
#include "maintenance/cluster/ClusterCommands.h"

#include "model/PowerTimerRules.h"
#include "model/Translate.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

struct CommandType {
    const char* entry;
    int commandId;
    uint8_t sendKind;
    const char* caption;
};

// The table is indexed by ClusterCommandType, so its rows must stay in the order of the enum; the
// texts are only marked for translation here and are translated by ktr where they are used.
const CommandType kTypes[kClusterCommandTypes] = {
    {QT_TRANSLATE_NOOP("Kestrova", "Send Program"), CommandId::ProgramSend, SendKind::Program,
     QT_TRANSLATE_NOOP("Kestrova", "Send program data")},
    {QT_TRANSLATE_NOOP("Kestrova", "Turn On"), CommandId::PowerSwitch, SendKind::None,
     QT_TRANSLATE_NOOP("Kestrova", "Send turn on command")},
    {QT_TRANSLATE_NOOP("Kestrova", "Turn Off"), CommandId::PowerSwitch, SendKind::None,
     QT_TRANSLATE_NOOP("Kestrova", "Send turn off command")},
    {QT_TRANSLATE_NOOP("Kestrova", "Correct Time"), CommandId::TimeCorrect, SendKind::None,
     QT_TRANSLATE_NOOP("Kestrova", "Sending correct time command")},
    {QT_TRANSLATE_NOOP("Kestrova", "Timer for switch"), CommandId::TimerPower, SendKind::None,
     QT_TRANSLATE_NOOP("Kestrova", "Sending timing on/off command")},
    {QT_TRANSLATE_NOOP("Kestrova", "Brightness adjustment"), CommandId::Brightness, SendKind::None,
     QT_TRANSLATE_NOOP("Kestrova", "Send brightness adjustment command")},
};

// Guards every lookup in the table; a type outside 0 to 5 gets an empty entry and CommandId 0.
bool validType(int type) { return type >= 0 && type < kClusterCommandTypes; }

} // namespace

const char* ClusterCommandEntry(int type) { return validType(type) ? kTypes[type].entry : ""; }

int ClusterCommandId(int type) { return validType(type) ? kTypes[type].commandId : 0; }

bool BuildClusterRequest(int type, const Json& screenList, int screenIndex, const QDateTime& now,
                         ClusterRequest& out, QString* error)
{
    // out is reset first so nothing of an earlier request survives; the CommandId and caption are
    // set before the screen is checked, so a failed build still names its command.
    out = ClusterRequest();
    if (!validType(type)) {
        if (error)
            *error = ktr("The controller command is not supported");
        return false;
    }
    const CommandType& t = kTypes[type];
    out.commandId = t.commandId;
    out.sendKind = t.sendKind;
    out.caption = ktr(t.caption);
    const bool known = screenList.is_array() && screenIndex >= 0 && size_t(screenIndex) < screenList.size();
    if (!known) {
        if (error)
            *error = ktr("The screen was not found.");
        return false;
    }
    const Json& screen = screenList[size_t(screenIndex)];
    switch (type) {
    case ClusterSendProgram:
        // The send task converts the ticked programs itself.
        if (error)
            error->clear();
        return true;
    case ClusterTurnOn: return BuildPowerSwitchCmd(1, out.payload, error);
    case ClusterTurnOff: return BuildPowerSwitchCmd(0, out.payload, error);
    case ClusterCorrectTime: {
        // The date and time come from `now` as given, so the caller's clock, a test clock
        // included, decides what is sent.
        const QDate d = now.date();
        const QTime tm = now.time();
        // Monday 1 to Sunday 7, as QDate numbers them.
        return BuildTimeCorrectCmd(d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), d.dayOfWeek(),
                                   out.payload, error);
    }
    case ClusterTimerSwitch:
        // When the screen's timed switching is off, the same type sends the cancel command instead
        // of the timed power command, with its own CommandId and caption.
        if (!ReadPowerTimerEnabled(screen)) {
            out.commandId = CommandId::TimerPowerCancel;
            out.caption = ktr("Sending cancel timing on/off command");
            return BuildTimerPowerCancelCmd(out.payload, error);
        }
        return BuildTimerPowerCmd(screenList, screenIndex, out.payload, error);
    case ClusterBrightness: return BuildBrightnessCmd(screenList, screenIndex, out.payload, error);
    default: break;
    }
    return false;
}

QString ClusterAddressText(const Json& screen)
{
    switch (jInt(screen, "Screen_SendMode")) {
    case 0: return QString::number(jInt(screen, "Com_address"));
    case 1: return jStr(screen, "Gprs_id");
    case 2: return jStr(screen, "Net_IP");
    case 4: return jStr(screen, "Screen_WiFi_NetIP");
    default: return QString();
    }
}

} // namespace kestrova

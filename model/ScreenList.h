#pragma once
// The screen list document "screenlist.json": the root `ScreenListDocument`
// with its screens (`ScreenRecord`, 127 keys) and screen groups
// (`GroupRecord`). Records are plain JSON objects read with the tolerant
// accessors of model/Json.h; the helpers here build and write them.
#include "model/Json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace kestrova {

class ControllerTypeTable;

// Keys of the root object.
inline constexpr const char* kProgramVersionKey = "ProgramVersion";
inline constexpr const char* kScreenListKey = "ScreenList";
inline constexpr const char* kGroupScreenListKey = "GroupScreenList";
inline constexpr const char* kScreenListFileName = "screenlist.json";

// `SendMode` ("Screen_SendMode").
enum SendMode { SendModeSerial = 0, SendModeGprs = 1, SendModeNetwork = 2, SendModeUsb = 3, SendModeWiFi = 4 };
// `PasswordMode` ("Screen_PA").
enum PasswordMode { PasswordModeNormal = 1, PasswordModeProtected = 2, PasswordModePlain = 150 };

// The 127 keys of a `ScreenRecord`, in the order a new record is built.
std::span<const char* const> ScreenRecordKeys();
// The keys of a `GroupRecord`, in order.
std::span<const char* const> GroupRecordKeys();

// The keys of a screen record from "Screen_Modifytime" to the end, which the
// default screen and a screen added in the parameters dialog share: the start
// times of the four brightness levels differ, and only the latter has the
// fourth power group.
struct ScreenRecordTail {
    std::array<const char*, 4> lightTimes;
    bool fourthPowerGroup = false;
};
void AppendScreenRecordTail(Json& record, const ScreenRecordTail& tail);

// A `ScreenListDocument` without screens or groups.
Json EmptyScreenListDocument(const QString& programVersion);

// What the default screen takes from its surroundings.
struct DefaultScreenInput {
    QString programVersion;                            // "ProgramVersion" of a new document
    QString firstComPortName = QStringLiteral("COM0"); // its number becomes "Com_port"
    QDateTime now = QDateTime::currentDateTime();      // "Net_mac" suffix
    QString screenSrc;                                 // "SC" + IdStamp; made when empty
};

// The default screen of an empty screen list: 123 of the 127 keys (no
// "Screen_RealityReadWaitTimeOut", no fourth power group), with the sizes,
// memory and scan defaults of the catalogue's default type.
Json DefaultScreenRecord(const ControllerTypeTable& catalogue, const DefaultScreenInput& input);
// The screen list of a first start: the document with the default screen.
Json DefaultScreenListDocument(const ControllerTypeTable& catalogue, const DefaultScreenInput& input);

// ---- Screen identities ("Screen_src") ----

// A new "Screen_src", "SC" followed by an IdStamp, that no screen of the
// list has (a stamp holds no year, so one of an older record may recur).
QString NewScreenSrc(const Json& screenList);
// A screen whose "Screen_src" MakeScreenSrcsDistinct replaced.
struct ReplacedScreenSrc {
    int screen = -1;   // position in "ScreenList"
    QString previous;  // the "Screen_src" it had
};
// Gives every screen of the list an identity of its own: a screen without
// a "Screen_src", or with the one of a screen before it in the list (a
// copied record; blanks around a stamp make no other stamp, as the link
// compares them trimmed), gets a new one (NewScreenSrc). The first screen
// keeps its own, so that whatever names it (the share lists of shared
// programs) still means the screen it meant. The screens changed, in list
// order.
std::vector<ReplacedScreenSrc> MakeScreenSrcsDistinct(Json& screenList);

// A new `GroupRecord`: "Grp_SelectStatus" and "Screenid" -1.
Json MakeGroupRecord(int level, int absoluteIndex, int parentIndex, const QString& text);
// The smallest positive "AbsoluteIndex" no group of the list uses.
int NextFreeGroupIndex(const Json& groupList);

// "Screen_controllerName" of a screen at an address: "LED" and the address in five digits.
QString ControllerNameOfAddress(int address);

// Serialised form of the document (indented, every non-ASCII character escaped).
QByteArray ScreenListDocumentBytes(const Json& document);
// Writes the document to path atomically, readable by its owner only (it
// holds controller and network passwords). False and a reason on failure.
bool WriteScreenListDocument(const Json& document, const QString& path, QString* error = nullptr);

// The tail of a new screen's "Net_mac" after "00-FF-FE": the whole seconds
// since 2010-01-01 00:00:00, divided by 5, as three bytes each XOR AAh,
// each written "-HH" (nine characters).
QString MakeMacSuffix(const QDateTime& t);

// ---- Network ids ----

// A text of at most width printable ASCII characters, followed by the
// character "0" until it has width, as the controller's fixed text fields
// hold it. False (nothing appended) when the text does not fit.
bool ZeroPaddedText(const QString& text, int width, QByteArray& bytes);

// The width of the network id field of a controller.
inline constexpr int kNetworkIdWidth = 12;
// A "Network_ID" as the network setting command (A405h) writes it into a
// controller: at most 12 printable ASCII characters, followed by the
// character "0" until it has 12. False (nothing appended) when the id does
// not fit that field.
bool NetworkIdField(const QString& id, QByteArray& bytes);
// How a controller that announced itself with announcedId (the text of its
// 12-byte id field up to the first zero byte) answers to a screen whose
// "Network_ID" is screenId. A controller announces one of two forms:
//  - the whole field, 12 characters: the form the network setting command
//    (A405h) writes, the screen's id followed by "0" until it has 12. It is
//    the controller of the screen whose id written that way gives it
//    (Padded; Exact when the screen's id is those 12 characters);
//  - fewer than 12 characters, the rest of the field zero bytes: an id the
//    controller was given otherwise. It is the controller of the screen
//    whose id it spells, and of no other (Exact): "NET42" and "NET420" are
//    two controllers, and neither is the other's screen.
// An id is never found inside a longer one. A screen id that is empty or
// does not fit the field matches nothing.
enum class NetworkIdMatch { None, Padded, Exact };
NetworkIdMatch MatchNetworkId(const QString& announcedId, const QString& screenId);
// The same with the screen id's field form made once, for many announced
// ids: screenField is NetworkIdKey(screenId) as text.
NetworkIdMatch MatchNetworkIdField(const QString& announcedId, const QString& screenId, const QString& screenField);
// Whether the controller is the screen's controller (MatchNetworkId is not
// None). The one rule of server mode: the send and the online monitor. When
// two connected controllers both match a screen, the one whose id spells the
// screen's id (Exact) is the screen's controller.
bool NetworkIdMatches(const QString& announcedId, const QString& screenId);
// The id in the field form written by A405h; empty for an empty id or one
// that does not fit (such an id matches nothing). Two screens whose ids have
// the same field form write the same id into their controllers.
QByteArray NetworkIdKey(const QString& id);

} // namespace kestrova

#pragma once
// The checks of the network, WiFi and MAC fields of the parameters dialog
// and of its fixed-IP/server-mode and MAC dialogs: which other screen
// already uses an address or a network id, whether the stored addresses
// can go into the network setting command, and the characters the address,
// number and MAC fields take. No widgets.
#include "model/Json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QValidator>

#include <functional>

namespace kestrova {

// A network screen reached at its fixed IP address: "Screen_SendMode" 2,
// "Net_ConnnectMode" 2 and "Net_ServerMode" 0.
bool IsFixedIpNetworkScreen(const Json& screen);
// A network screen in server mode: "Screen_SendMode" 2 and "Net_ServerMode" 1
// ("Net_ConnnectMode" is not looked at).
bool IsServerModeScreen(const Json& screen);

// Which other screens a text is compared with: only those in the matching
// mode (fixed-IP screens for an address, server-mode screens for a network
// id), or every screen whatever its modes.
enum class ClashScope { MatchingMode, AnyMode };

// The first other screen (position other than self, in "ScreenList" order)
// whose "Net_IP" equals the text exactly; -1 when none.
int FindIpClash(const Json& screenList, int self, const QString& ip, ClashScope scope);
// The first other screen whose "Network_ID" names the same controller: the
// same text, or an id that server mode takes for the same controller
// (the same field form, NetworkIdKey: "NET0042" and "NET004200000" are
// written into a controller as one id); -1 when none.
int FindNetworkIdClash(const Json& screenList, int self, const QString& networkId, ClashScope scope);

// The translated messages of a clash.
QString IpClashMessage();
QString NetworkIdClashMessage();

// The four addresses of the network setting command (0xA405) as the screen
// stores them: the controller's own address, mask and gateway and the
// server's address. The mask may end in 0 or 255; the others may not.
// Returns the translated refusal naming the first invalid one ("Subnet
// mask" ...), or an empty text when all four are valid.
QString NetworkSetRefusal(const Json& screen);

// The characters the fields take: an IPv4 address (".", digits), a number
// (digits), one MAC part (hexadecimal digits), a network id (printable
// ASCII: it is sent as bytes).
bool IsIpAddressChar(QChar c);
bool IsDigitChar(QChar c);
bool IsHexDigitChar(QChar c);
bool IsNetworkIdChar(QChar c);

// A validator that takes a text when every character passes the test: the
// key filter of a field (what cannot be typed cannot be pasted either).
class CharFilterValidator : public QValidator {
public:
    CharFilterValidator(std::function<bool(QChar)> allowed, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    std::function<bool(QChar)> m_allowed;
};

// "Net_mac" from the six MAC fields: their texts joined with "-", a part
// that is blank after trimming counting as "0".
QString JoinMacParts(const QStringList& parts);
// The six parts of a stored "Net_mac" split at "-"; parts the text lacks
// are shown as "0", parts beyond the sixth are left out.
QStringList SplitMacParts(const QString& mac);
// The address "Auto Refresh" makes: "00-FF-FE" and the suffix of the clock.
QString MakeAutoMac(const QDateTime& now);

} // namespace kestrova

/*
 * Pure checks behind the network dialogs. Both clash searches run through findClash, which differs
 * per caller only in the key read, the mode filter and the equality used, and which returns the
 * first matching other position. NetworkSetRefusal walks the four addresses of the setting in a
 * fixed order and stops at the first invalid one. The character tests feed CharFilterValidator,
 * and the MAC helpers convert between the six fields and the stored text.
 */
#include "screens/logic/NetworkChecks.h"

#include "model/ScreenList.h"
#include "model/Tables.h"
#include "model/Translate.h"

#include <QCoreApplication>

namespace kestrova {

namespace {

bool sameText(const QString& text, const QString& other) { return text == other; }

// Two screens write one id into their controllers when their field forms
// are equal ("NET0042" and "NET004200000"); the same text always clashes.
bool sameController(const QString& networkId, const QString& other)
{
    if (networkId == other)
        return true;
    const QByteArray field = NetworkIdKey(networkId);
    // An empty key matches nothing, so two ids that both lack a field form clash only when their
    // texts are equal.
    return !field.isEmpty() && field == NetworkIdKey(other);
}

int findClash(const Json& screenList, int self, const char* key, const QString& text, ClashScope scope,
              bool (*matchingMode)(const Json&), bool (*same)(const QString&, const QString&))
{
    // A list that is not an array has no screens to clash with.
    if (!screenList.is_array())
        return -1;
    for (size_t i = 0; i < screenList.size(); ++i) {
        // A self of -1 or past the end skips no position, so every screen is compared.
        if (int(i) == self)
            continue;
        const Json& other = screenList[i];
        // With AnyMode the filter is never called.
        if (scope == ClashScope::MatchingMode && !matchingMode(other))
            continue;
        if (same(text, jStr(other, key)))
            return int(i);
    }
    return -1;
}

} // namespace

bool IsFixedIpNetworkScreen(const Json& s)
{
    return jInt(s, "Screen_SendMode") == 2 && jInt(s, "Net_ConnnectMode") == 2 && jInt(s, "Net_ServerMode") == 0;
}

bool IsServerModeScreen(const Json& s)
{
    return jInt(s, "Screen_SendMode") == 2 && jInt(s, "Net_ServerMode") == 1;
}

int FindIpClash(const Json& screenList, int self, const QString& ip, ClashScope scope)
{
    return findClash(screenList, self, "Net_IP", ip, scope, &IsFixedIpNetworkScreen, &sameText);
}

int FindNetworkIdClash(const Json& screenList, int self, const QString& networkId, ClashScope scope)
{
    return findClash(screenList, self, "Network_ID", networkId, scope, &IsServerModeScreen, &sameController);
}

QString IpClashMessage() { return ktr("A controller has been set for the IP address, please re-set"); }

QString NetworkIdClashMessage() { return ktr("A controller has been set for the network ID, please re-set"); }

QString NetworkSetRefusal(const Json& screen)
{
    struct Address {
        const char* key;
        const char* caption;
        bool allowEdge;
    };
    static const Address addresses[] = {
        {"Net_IP", QT_TRANSLATE_NOOP("Kestrova", "IP address"), false},
        {"Net_mark", QT_TRANSLATE_NOOP("Kestrova", "Subnet mask"), true},
        {"Net_gateway", QT_TRANSLATE_NOOP("Kestrova", "Gateway"), false},
        {"Net_ServerIP", QT_TRANSLATE_NOOP("Kestrova", "Server IP address"), false},
    };
    for (const Address& a : addresses) {
        const QString text = jStr(screen, a.key);
        if (!IsValidIPText(text, a.allowEdge))
            return ktr("%1 \"%2\" is not a valid address, the command was not sent!").arg(ktr(a.caption), text);
    }
    return QString();
}

bool IsIpAddressChar(QChar c) { return c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); }

bool IsDigitChar(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsHexDigitChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

bool IsNetworkIdChar(QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; }

CharFilterValidator::CharFilterValidator(std::function<bool(QChar)> allowed, QObject* parent)
    : QValidator(parent), m_allowed(std::move(allowed))
{
}

QValidator::State CharFilterValidator::validate(QString& input, int&) const
{
    // An empty input has no character that could fail, so it is Acceptable; the cursor position is
    // not used.
    for (QChar c : input)
        if (!m_allowed(c))
            return Invalid;
    return Acceptable;
}

QString JoinMacParts(const QStringList& parts)
{
    QStringList joined;
    for (const QString& p : parts)
        joined << (p.trimmed().isEmpty() ? QStringLiteral("0") : p);
    return joined.join(QLatin1Char('-'));
}

QStringList SplitMacParts(const QString& mac)
{
    QStringList parts = mac.split(QLatin1Char('-'));
    // "00-FF" becomes "00-FF-0-0-0-0"; an empty text splits into one empty part, giving ""
    // followed by five "0".
    while (parts.size() < 6)
        parts << QStringLiteral("0");
    return parts.mid(0, 6);
}

QString MakeAutoMac(const QDateTime& now) { return QStringLiteral("00-FF-FE") + MakeMacSuffix(now); }

} // namespace kestrova

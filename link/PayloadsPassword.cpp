// The controller password commands. Each password is sent as its six bytes
// combined with the password key constant by exclusive or; the key comes
// from the settings and is handed in by the caller.
#include "link/LinkFrame.h"
#include "link/Payloads.h"
#include "link/PayloadsInternal.h"

#include <QCoreApplication>

namespace kestrova {

using namespace payload_detail;

namespace {

// The password as six bytes (a shorter one padded with 00, as MixPasswordKey
// reads it). False for a longer one or one with a character that is not
// printable ASCII: cutting it would set a password the operator never typed.
bool PasswordField(const QString& password, QByteArray& bytes, QString* reason)
{
    if (password.size() > 6) {
        if (reason)
            *reason = QCoreApplication::translate("Kestrova", "The password is longer than 6 characters.");
        return false;
    }
    for (QChar c : password) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            if (reason)
                *reason = QCoreApplication::translate("Kestrova", "The password holds a character that cannot be sent.");
            return false;
        }
    }
    bytes = PasswordBytes6(password);
    return true;
}

QByteArray KeyBytes(const PasswordKey& key)
{
    return QByteArray(reinterpret_cast<const char*>(key.data()), int(key.size()));
}

} // namespace

bool BuildSetPasswordCmd(const QString& oldPassword, const QString& newPassword, const PasswordKey& key,
                         CommandPayload& out, QString* error)
{
    out.clear();
    QByteArray oldBytes, newBytes;
    QString reason;
    if (!PasswordField(oldPassword, oldBytes, &reason) || !PasswordField(newPassword, newBytes, &reason))
        return Fail(out, error, reason);
    FixedPayload({0xA2, 0x10, 0x0C, 0x00}, out, nullptr);
    out.append(XorStrings(KeyBytes(key), oldBytes));
    out.append(XorStrings(KeyBytes(key), newBytes));
    return Done(error);
}

bool BuildClearPasswordCmd(const Json& screenList, int screenIndex, const PasswordKey& key, CommandPayload& out,
                           QString* error)
{
    out.clear();
    if (!screenList.is_array() || screenIndex < 0 || screenIndex >= int(screenList.size()))
        return Fail(out, error, QCoreApplication::translate("Kestrova", "The screen was not found."));
    QByteArray bytes;
    QString reason;
    if (!PasswordField(jStr(screenList[size_t(screenIndex)], "Screen_PA1"), bytes, &reason))
        return Fail(out, error, reason);
    FixedPayload({0xA2, 0x11, 0x06, 0x00}, out, nullptr);
    out.append(XorStrings(KeyBytes(key), bytes));
    return Done(error);
}

} // namespace kestrova

/*
 * Keeps three access codes as salted SHA-256 digests in the setup ini file, stored as the text
 * "sha256:<salt hex>:<digest hex>". The constructor loads each code; a missing or unparsable entry
 * falls back to its default with a fresh random salt, written back only when the key is absent
 * from an existing file. Match hashes the typed text with each stored salt and compares digests,
 * and SetCode writes a new salted digest for one code.
 */
#include "maintenance/AccessCodes.h"

#include "model/IniFile.h"
#include "model/Settings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kestrova {

namespace {

struct CodeSetting {
    const char* key;
    const char* defaultCode;
};
// The defaults are the codes of earlier versions, so existing operators keep them.
constexpr CodeSetting kCodes[3] = {
    {"ServiceCodeA", "503"},
    {"ServiceCodeB", "274"},
    {"FactoryCode", "quendar"},
};

// 16 bytes from the system generator, each 0..255.
QByteArray newSalt()
{
    QByteArray salt(16, '\0');
    QRandomGenerator* rng = QRandomGenerator::system();
    for (char& c : salt)
        c = char(rng->bounded(256));
    return salt;
}

// SHA-256 over the salt bytes followed by the UTF-8 code: always 32 bytes.
QByteArray digestOf(const QByteArray& salt, const QString& code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(code.toUtf8());
    return hash.result();
}

int indexOf(AccessCode which)
{
    switch (which) {
    case AccessCode::ServiceA: return 0;
    case AccessCode::ServiceB: return 1;
    case AccessCode::Factory: return 2;
    default: return -1;
    }
}

} // namespace

// Different sizes return false at once; equal sizes are compared over every byte, ORing the
// differences, so the time does not depend on where the first difference lies.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Lowercase hex: a 16-byte salt gives 32 digits, the digest 64.
QString TAccessCodes::HashText(const QString& code, const QByteArray& salt)
{
    return QStringLiteral("sha256:") + QString::fromLatin1(salt.toHex()) + QLatin1Char(':')
        + QString::fromLatin1(digestOf(salt, code).toHex());
}

// Accepts surrounding whitespace and the prefix in any case; the salt may be any non-empty
// even-length hex, the digest must be 32 bytes. On failure out is left untouched.
bool TAccessCodes::ParseHashText(const QString& text, StoredAccessCode& out)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[0].compare(QLatin1String("sha256"), Qt::CaseInsensitive) != 0)
        return false;
    // Every character is checked first, because QByteArray::fromHex silently skips invalid
    // characters.
    auto hex = [](const QString& s, QByteArray& bytes) {
        if (s.isEmpty() || s.size() % 2 != 0)
            return false;
        for (QChar c : s) {
            const ushort u = c.unicode();
            if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
                return false;
        }
        bytes = QByteArray::fromHex(s.toLatin1());
        return true;
    };
    StoredAccessCode code;
    if (!hex(parts[1], code.salt) || !hex(parts[2], code.digest) || code.digest.size() != 32)
        return false;
    out = code;
    return true;
}

bool TAccessCodes::Matches(const StoredAccessCode& stored, const QString& typed)
{
    return ConstantTimeEquals(digestOf(stored.salt, typed), stored.digest);
}

TAccessCodes::TAccessCodes(const QString& programFolder)
{
    const QString path = SetupIniPath(programFolder);
    IniFile ini(path);
    const bool fileExists = QFileInfo::exists(path);
    for (int i = 0; i < 3; ++i) {
        const QString key = QString::fromLatin1(kCodes[i].key);
        const QString section = QString::fromLatin1(kAccessCodeSection);
        StoredAccessCode code;
        const bool present = ini.hasKey(section, key);
        if (present && ParseHashText(ini.readString(section, key), code)) {
            m_codes[size_t(i)] = code;
            continue;
        }
        code.salt = newSalt();
        code.digest = digestOf(code.salt, QString::fromLatin1(kCodes[i].defaultCode));
        m_codes[size_t(i)] = code;
        // A present but unparsable entry is used in memory as the default, yet not rewritten; with
        // no file at all, nothing is created.
        if (!present && fileExists)
            ini.writeString(section, key, HashText(QString::fromLatin1(kCodes[i].defaultCode), code.salt));
    }
}

// All three digests are computed before choosing, so each call does the same work; if two codes
// are equal, A wins over B, and B over the factory code.
AccessCode TAccessCodes::Match(const QString& typed) const
{
    const bool a = Matches(m_codes[0], typed);
    const bool b = Matches(m_codes[1], typed);
    const bool f = Matches(m_codes[2], typed);
    if (a)
        return AccessCode::ServiceA;
    if (b)
        return AccessCode::ServiceB;
    if (f)
        return AccessCode::Factory;
    return AccessCode::None;
}

// A new salt is drawn for each write; the new code takes effect for TAccessCodes objects
// constructed afterwards.
bool TAccessCodes::SetCode(const QString& programFolder, AccessCode which, const QString& code, QString* error)
{
    const int i = indexOf(which);
    if (i < 0 || code.isEmpty()) {
        if (error)
            *error = QStringLiteral("no such access code, or an empty one");
        return false;
    }
    IniFile ini(SetupIniPath(programFolder));
    if (!ini.writeString(QString::fromLatin1(kAccessCodeSection), QString::fromLatin1(kCodes[i].key),
                         HashText(code, newSalt()))) {
        if (error)
            *error = ini.lastError();
        return false;
    }
    return true;
}

} // namespace kestrova

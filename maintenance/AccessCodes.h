#pragma once
// The three access codes of the maintenance gates: the service codes A and B
// and the factory code F. They are settings of "Setup.ini" (section
// "Maintenance", keys "ServiceCodeA", "ServiceCodeB", "FactoryCode") whose
// defaults are the codes the program has always had. A code is kept only as
// a salted hash ("sha256:<salt>:<digest>", both in hexadecimal; the digest
// is SHA-256 over the salt bytes followed by the code in UTF-8, the salt 16
// random bytes per code). Typed text is compared exactly (case-sensitive, no
// trimming) by hashing it with each code's salt and comparing the digests in
// constant time. Codes are never logged or shown.
#include "maintenance/DialogPorts.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace kestrova {

inline constexpr const char* kAccessCodeSection = "Maintenance";

struct StoredAccessCode {
    QByteArray salt;
    QByteArray digest; // SHA-256 of salt + UTF-8 code
};

class TAccessCodes {
public:
    // Reads the three codes from "Setup.ini" in the program folder. A code
    // whose key is missing takes its default, and its hash is written to the
    // file when the file exists; a stored value that does not read as a hash
    // also takes the default (the file is left as it is).
    explicit TAccessCodes(const QString& programFolder);

    // Which code the typed text is (None when it is none of them). Every
    // code is checked, so the time taken does not depend on which one matched.
    AccessCode Match(const QString& typed) const;

    // Sets a code (hashed with a new salt) in "Setup.ini"; false when the
    // file could not be written or the code is empty.
    static bool SetCode(const QString& programFolder, AccessCode which, const QString& code,
                        QString* error = nullptr);

    // The stored form of a code with a salt, and its reading.
    static QString HashText(const QString& code, const QByteArray& salt);
    static bool ParseHashText(const QString& text, StoredAccessCode& out);
    // Whether a typed text is the stored code (constant-time comparison of digests).
    static bool Matches(const StoredAccessCode& stored, const QString& typed);

private:
    std::array<StoredAccessCode, 3> m_codes; // A, B, F
};

// Constant-time equality of two byte strings of the same length (false for
// different lengths).
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace kestrova

#pragma once
// Numbers written into the fields of what a controller receives: command
// payloads and the files written into its store. A field is unsigned and
// little-endian, one, two or four bytes wide, and may hold less than its
// bits do (a brightness level 0 to 15 in a byte, four bits of a byte).
//
// A value that does not fit its field is refused with a reason, never cut
// or wrapped: the writer keeps the first refusal and writes nothing from
// then on, and the builder hands the reason on in place of its bytes. A
// value that fits is written exactly as it is.
#include "model/Json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kestrova {

// The values a field holds.
struct FieldRange {
    long long min = 0;
    long long max = 0;
    constexpr bool holds(long long v) const { return v >= min && v <= max; }
};
// Every value of a field of n bytes (1, 2 or 4).
constexpr FieldRange BytesRange(int n) { return {0, (1LL << (8 * n)) - 1}; }
// Every value of a bit field of n bits.
constexpr FieldRange BitsRange(int n) { return {0, (1LL << n) - 1}; }
inline constexpr FieldRange kU8 = BytesRange(1);
inline constexpr FieldRange kU16 = BytesRange(2);
inline constexpr FieldRange kU32 = BytesRange(4);

// Owners named in the reasons: the zone, program or screen a value belongs to.
QString ZoneOwner(const Json& zone);
QString ProgramOwner(const Json& program);
QString ScreenOwner(const Json& screen);

// Why a value does not fit its field. field names it (a key such as
// "AreaDY_TimeOut"); owner, when not empty, says what it belongs to.
QString ValueDoesNotFitReason(long long value, const QString& field, FieldRange range, const QString& owner = QString());

class FieldWriter {
public:
    // Appends to bytes; owner (may be empty) is named in the reasons.
    explicit FieldWriter(QByteArray& bytes, QString owner = QString());

    // The value into a field of size bytes (1, 2 or 4) that holds range.
    FieldWriter& put(long long value, int size, const QString& field, FieldRange range);
    FieldWriter& u8(long long value, const QString& field, FieldRange range = kU8) { return put(value, 1, field, range); }
    FieldWriter& u16(long long value, const QString& field, FieldRange range = kU16)
    {
        return put(value, 2, field, range);
    }
    FieldWriter& u32(long long value, const QString& field, FieldRange range = kU32)
    {
        return put(value, 4, field, range);
    }
    // The whole value of a key of an object, named by the key.
    FieldWriter& keyU8(const Json& object, const char* key, FieldRange range = kU8);
    FieldWriter& keyU16(const Json& object, const char* key, FieldRange range = kU16);
    // Bytes the builder makes itself (constants, codes it chose).
    FieldWriter& raw(const QByteArray& bytes);
    FieldWriter& byte(uint8_t value) { return raw(QByteArray(1, char(value))); }

    // A value the caller writes itself (a part of a bit field, a value
    // written with an offset): false, with the refusal kept, when it does
    // not fit.
    bool admits(long long value, const QString& field, FieldRange range);

    bool ok() const { return m_reason.isEmpty(); }
    // The first refusal, empty while every value fitted.
    const QString& reason() const { return m_reason; }

private:
    QByteArray& m_bytes;
    QString m_owner;
    QString m_reason;
};

} // namespace kestrova

/*
 * Builds the phrases and refusal reasons that name an owner, and writes range-checked
 * little-endian fields into a byte array the writer holds by reference. Every write goes through
 * admits, which refuses once a reason is kept. So after the first value that does not fit, nothing
 * more is appended, and that first reason is never replaced.
 */
#include "model/FieldWriter.h"

#include "model/Translate.h"

#include <algorithm>

namespace kestrova {

QString ZoneOwner(const Json& zone) { return ktr("the zone \"%1\"").arg(jStr(zone, "Area_Name")); }

QString ProgramOwner(const Json& program) { return ktr("the program \"%1\"").arg(jStr(program, "Pro_name")); }

QString ScreenOwner(const Json& screen) { return ktr("the screen \"%1\"").arg(jStr(screen, "Screen_name")); }

QString ValueDoesNotFitReason(long long value, const QString& field, FieldRange range, const QString& owner)
{
    if (owner.isEmpty())
        return ktr("The value %1 of \"%2\" does not fit its field (%3 to %4).")
            .arg(value)
            .arg(field)
            .arg(range.min)
            .arg(range.max);
    return ktr("The value %1 of \"%2\" of %3 does not fit its field (%4 to %5).")
        .arg(value)
        .arg(field, owner)
        .arg(range.min)
        .arg(range.max);
}

FieldWriter::FieldWriter(QByteArray& bytes, QString owner) : m_bytes(bytes), m_owner(std::move(owner)) {}

bool FieldWriter::admits(long long value, const QString& field, FieldRange range)
{
    if (!ok())
        return false;
    if (range.holds(value))
        return true;
    m_reason = ValueDoesNotFitReason(value, field, range, m_owner);
    return false;
}

FieldWriter& FieldWriter::put(long long value, int size, const QString& field, FieldRange range)
{
    // The field's bytes bound the range as well.
    const FieldRange bytes = BytesRange(size);
    // The narrower of the two ranges is checked. With size 1 and range kU16, r is 0 to 255, so 300
    // is refused rather than cut to 44.
    const FieldRange r{std::max(range.min, bytes.min), std::min(range.max, bytes.max)};
    if (admits(value, field, r)) {
        // Lowest byte first: 0x1234 in two bytes appends 0x34, then 0x12.
        for (int i = 0; i < size; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xFF));
    }
    return *this;
}

FieldWriter& FieldWriter::keyU8(const Json& object, const char* key, FieldRange range)
{
    // The key itself names the field in any reason.
    return put(jInt64(object, key), 1, QString::fromLatin1(key), range);
}

FieldWriter& FieldWriter::keyU16(const Json& object, const char* key, FieldRange range)
{
    return put(jInt64(object, key), 2, QString::fromLatin1(key), range);
}

FieldWriter& FieldWriter::raw(const QByteArray& bytes)
{
    // Raw bytes have no range, but they still stop after a refusal.
    if (ok())
        m_bytes.append(bytes);
    return *this;
}

} // namespace kestrova

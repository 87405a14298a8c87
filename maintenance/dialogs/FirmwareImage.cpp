/*
 * Turns firmware files and firmware-query replies into plain values, with no widgets.
 * CheckFirmwareImage removes the optional marker and tests both the CRC trailer and the sum
 * trailer on the same stripped bytes. It then reads the header fields at the offsets of whichever
 * trailer matched, trying CRC first. DecodeFirmwareInfo fills each reply field only when the reply
 * is long enough for it.
 */
#include "maintenance/dialogs/FirmwareImage.h"

#include "link/LinkFrame.h"

namespace kestrova {

namespace {

uint8_t at(const QByteArray& b, int i) { return uint8_t(b[i]); }

// Characters as stored; a zero byte ends them (a field padded with zeros).
QString characters(const QByteArray& b, int from, int count)
{
    QByteArray field = b.mid(from, count);
    // Only the first zero byte counts; anything after it in the field is dropped.
    const qsizetype zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return QString::fromLatin1(field);
}

// 33 is 31 header bytes (the date-time ends at byte 30) plus 2 CRC bytes. 41 is 37 header bytes
// (the date-time ends at byte 36) plus 4 sum bytes.
constexpr int kCrcMinimum = 33;
constexpr int kSumMinimum = 41;

} // namespace

QByteArray RemoveFirmwareMarker(const QByteArray& file)
{
    // Byte 0 is kept. For example, a 10-byte file with the marker becomes 6 bytes: byte 0 followed
    // by bytes 5 to 9.
    if (file.size() >= 5 && at(file, 1) == 0x01 && at(file, 2) == 0x02 && at(file, 3) == 0xFE && at(file, 4) == 0xFF)
        return file.left(1) + file.mid(5);
    return file;
}

uint32_t SumFirmwareBytes(const QByteArray& bytes, int count)
{
    uint32_t sum = 0;
    const int n = std::min<int>(count, int(bytes.size()));
    for (int i = 0; i < n; ++i)
        sum += at(bytes, i);
    return sum;
}

FirmwareImage CheckFirmwareImage(const QByteArray& file)
{
    FirmwareImage result;
    result.image = RemoveFirmwareMarker(file);
    const QByteArray& b = result.image;
    const int n = int(b.size());

    // Both checks are made before either is compared.
    bool crcMatches = false;
    bool sumMatches = false;
    if (n >= kCrcMinimum) {
        uint16_t crc = 0;
        CrcUpdate(reinterpret_cast<const uint8_t*>(b.constData()), size_t(n - 2), crc);
        // The CRC is stored low byte first, so a CRC of 0x1234 must end the image with 34 12.
        crcMatches = at(b, n - 2) == (crc & 0xFF) && at(b, n - 1) == (crc >> 8);
    }
    if (n >= kSumMinimum) {
        const uint32_t sum = SumFirmwareBytes(b, n - 4);
        const uint32_t stored = uint32_t(at(b, n - 4)) | uint32_t(at(b, n - 3)) << 8 | uint32_t(at(b, n - 2)) << 16
            | uint32_t(at(b, n - 1)) << 24;
        sumMatches = sum == stored;
    }

    if (crcMatches) {
        result.trailer = FirmwareTrailer::Crc;
        result.controllerType = at(b, 2) | (at(b, 3) << 8);
        for (int i = 4; i < 12; ++i)
            result.version += QStringLiteral("%1").arg(at(b, i), 2, 10, QLatin1Char('0'));
        result.dateTime = characters(b, 12, 19);
    } else if (sumMatches) {
        result.trailer = FirmwareTrailer::Sum;
        result.controllerType = at(b, 8) | (at(b, 9) << 8);
        result.version = characters(b, 10, 8);
        result.dateTime = characters(b, 18, 19);
    }
    return result;
}

QString FirmwareUnknown() { return QStringLiteral("Unknown"); }

FirmwareInfo DecodeFirmwareInfo(const QByteArray& reply, int dateMinimum)
{
    FirmwareInfo info{FirmwareUnknown(), FirmwareUnknown(), FirmwareUnknown()};
    const int n = int(reply.size());
    if (n >= 9)
        info.name = characters(reply, 5, 4);
    if (n >= 17)
        info.version = QStringLiteral("V") + characters(reply, 9, 8);
    if (n >= dateMinimum)
        info.dateTime = characters(reply, 17, 19);
    return info;
}

} // namespace kestrova

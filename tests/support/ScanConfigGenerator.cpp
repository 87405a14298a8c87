/*
 * Builds scan configuration bytes from item records. Each item is flattened into its fields in a
 * fixed order: lead, kind, a 16-bit name length, name, a 16-bit notes length, notes, groupA, a
 * one-byte data length, data and groupB. A section is a one-byte count, a 32-bit byte length and
 * then its items. EncodeScanConfig can also record where every field starts, SampleScanConfig
 * gives a filled file, and WriteScanConfigFile puts any bytes on disk.
 */
#include "support/ScanConfigGenerator.h"

#include <QDir>
#include <QFile>

namespace kestrova::test {

namespace {

// Little-endian, low byte first; bits above the lowest 16 are dropped.
void put16(QByteArray& b, uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Low half first, so the four bytes go least significant first: 0x00012345 gives 45 23 01 00.
void put32(QByteArray& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

template <size_t N>
QByteArray bytesOf(const std::array<uint8_t, N>& a)
{
    return QByteArray(reinterpret_cast<const char*>(a.data()), int(N));
}

// The fields of an item in order.
QList<QByteArray> itemFields(const GenScanItem& item)
{
    QByteArray nameLength;
    put16(nameLength, uint32_t(item.name.size()));
    QByteArray notesLength;
    put16(notesLength, uint32_t(item.notes.size()));
    // The data length is the size cut to one byte, which is why item data stays within 255 bytes.
    return {item.lead,  QByteArray(1, char(item.kind)),
            nameLength, item.name,
            notesLength, item.notes,
            bytesOf(item.groupA), QByteArray(1, char(uint8_t(item.data.size()))),
            item.data, bytesOf(item.groupB)};
}

} // namespace

QByteArray EncodeScanItem(const GenScanItem& item)
{
    QByteArray b;
    for (const QByteArray& f : itemFields(item))
        b += f;
    return b;
}

QByteArray EncodeScanConfig(const GenScanFile& file, QList<int>* boundaries)
{
    QByteArray b;
    // Records the current end of the file as a boundary, only when the caller asked for
    // boundaries.
    auto mark = [&] {
        if (boundaries)
            boundaries->append(int(b.size()));
    };
    for (size_t s = 0; s < file.sections.size(); ++s) {
        QByteArray items;
        QList<int> itemBoundaries;
        for (const GenScanItem& item : file.sections[s])
            for (const QByteArray& f : itemFields(item)) {
                // These offsets are relative to the section's item bytes; they are shifted by
                // itemsStart once the head has been written.
                itemBoundaries << int(items.size());
                items += f;
            }
        // Any negative override uses the true value; a set override lets a test write a head that
        // disagrees with the items that follow.
        const int count = file.countOverride[s] >= 0 ? file.countOverride[s] : int(file.sections[s].size());
        const qint64 length = file.lengthOverride[s] >= 0 ? file.lengthOverride[s] : items.size();
        mark();
        // Only the low byte of the count is written.
        b.append(char(count & 0xFF));
        mark();
        put32(b, uint32_t(length));
        const int itemsStart = int(b.size());
        for (int at : itemBoundaries) {
            if (boundaries)
                boundaries->append(itemsStart + at);
        }
        b += items;
    }
    // This last mark makes the file's total length the final boundary.
    mark();
    return b;
}

GenScanFile SampleScanConfig()
{
    GenScanFile f;
    const char* const modes[] = {"1/16", "1/8", "1/4", "1/2", "Static"};
    const int counts[] = {3, 0, 4, 1, 2};
    for (int m = 0; m < 5; ++m) {
        for (int k = 0; k < counts[m]; ++k) {
            GenScanItem item;
            // For example, static item 1 (m 4, k 1) gets kind 42; k stays below 10, so no two
            // items share a kind.
            item.kind = uint8_t(10 * m + k + 1);
            if (m != 3) { // the 1/2 item is empty
                item.name = QByteArray(modes[m]) + " item " + QByteArray::number(k);
                item.notes = "Notes of " + item.name;
                // Item k carries 3 + k data bytes: 1/16 item 2 gets five bytes, 0x40 to 0x44.
                for (int d = 0; d < 3 + k; ++d)
                    item.data.append(char(0x40 + 16 * m + d));
            }
            for (int g = 0; g < 7; ++g) {
                item.groupA[size_t(g)] = uint8_t(0xA0 + 16 * m + g);
                item.groupB[size_t(g)] = uint8_t(0xB0 + g + k);
            }
            f.sections[size_t(m)] << item;
        }
    }
    return f;
}

bool WriteScanConfigFile(const QString& folder, const QByteArray& bytes)
{
    QFile f(QDir(folder).filePath(QStringLiteral("QVM01_Scan.lsc")));
    // Success needs both the open and a write of every byte; an existing file is truncated.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace kestrova::test

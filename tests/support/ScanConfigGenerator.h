#pragma once
// Scan configuration files ("QVM01_Scan.lsc") made by the tests themselves:
// five sections (1/16, 1/8, 1/4, 1/2, static), each an item count, the byte
// length of its items and the items, laid out as the parameters dialog
// reads them. The generator can also tell where every field begins, so a
// test can cut a file at each boundary.
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace kestrova::test {

struct GenScanItem {
    QByteArray lead = QByteArray("\x01\x02\x03\x04", 4); // the four bytes that are not read
    uint8_t kind = 1;
    QByteArray name;  // single-byte characters
    QByteArray notes;
    std::array<uint8_t, 7> groupA{};
    QByteArray data;  // up to 255 bytes
    std::array<uint8_t, 7> groupB{};
};

struct GenScanFile {
    std::array<QList<GenScanItem>, 5> sections;
    // Overrides of the head of a section (-1: the true value).
    std::array<int, 5> countOverride{-1, -1, -1, -1, -1};
    std::array<qint64, 5> lengthOverride{-1, -1, -1, -1, -1};
};

// One item's bytes: 24 + name + notes + data bytes.
QByteArray EncodeScanItem(const GenScanItem& item);
// The whole file; boundaries (when given) receives the offset at which every
// field of the file begins, and the file's length last.
QByteArray EncodeScanConfig(const GenScanFile& file, QList<int>* boundaries = nullptr);

// A file with items in every mode but 1/8 (empty): 1/16 three items, 1/4
// four, 1/2 one (empty name, notes and data), static two. Item k of a mode
// is named "<mode> item <k>" with notes "Notes of <mode> item <k>".
GenScanFile SampleScanConfig();

// Writes "QVM01_Scan.lsc" into folder; false when it cannot.
bool WriteScanConfigFile(const QString& folder, const QByteArray& bytes);

} // namespace kestrova::test

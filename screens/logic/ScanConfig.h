#pragma once
// The scan configuration file "QVM01_Scan.lsc" and the item lists read
// from it (`ScanItemLists`): five sections, one per scanning mode, in the
// order 1/16, 1/8, 1/4, 1/2, static. A section is its item count (8 bits),
// the byte length L of its items (32 bits, little-endian) and the L bytes.
// An item:
//   4 bytes not read, kind (1), name length N (16 bits LE), N name bytes,
//   notes length M (16 bits LE), M notes bytes, group A (7), data count n (1),
//   n data bytes, group B (7)            -- 24 + N + M + n bytes in all.
// The texts are single-byte characters of the ANSI code page.
//
// The reader checks every length against what is left of the file, so a
// truncated or hostile file is refused with a reason and never read past
// its end. No widgets.
#include "link/ParamFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <array>

namespace kestrova {

inline constexpr int kScanModeCount = 5;
// The `ScanStyle` of each section, in file order.
inline constexpr std::array<int, kScanModeCount> kScanStyles{16, 8, 4, 2, 1};
inline constexpr int kScanItemFixedBytes = 24;
// A larger file is not read.
inline constexpr qint64 kScanConfigMaxBytes = 64LL * 1024 * 1024;

// The file's name in the program folder.
QString ScanConfigFileName();

// The section of a `ScanStyle` (16 -> 0 ... 1 -> 4); -1 for any other value.
int ScanModeOfStyle(int scanStyle);
// The `ScanStyle` of a section; 0 outside 0..4.
int ScanStyleOfMode(int mode);
// The translated name of a `ScanStyle`: "1/16" ... "1/2", "Static"; empty for another value.
QString ScanStyleName(int scanStyle);

using ScanItemList = QList<tagScreenFlowItem>;

// `ScanItemLists`.
struct ScanItemLists {
    std::array<ScanItemList, kScanModeCount> modes;

    bool isEmpty() const;
    int totalCount() const;
    void clear();
    // The item at a position of a section; null when there is none.
    const tagScreenFlowItem* item(int mode, int position) const;
};

// `ParseScanSection`: reads count items from the bytes of one section into
// list (appended). False with a reason when an item runs past the end of
// the section (list unchanged then).
bool ParseScanSection(QByteArrayView items, int count, ScanItemList& list, QString* error = nullptr);

// The five sections of a whole file. False with a reason when the file is
// too short for a section's head or a section's length goes past the end of
// the file, or an item does not fit its section; lists are left as they
// were then. Bytes after the fifth section are ignored, as are bytes of a
// section after its last item.
bool ParseScanConfig(const QByteArray& file, ScanItemLists& lists, QString* error = nullptr);

enum class ScanConfigLoad {
    Loaded,  // the lists hold the file's items
    Missing, // no such file: the lists keep what they held
    Refused, // unreadable or damaged: the lists were emptied, error says why
};

// `LoadScanConfigFile`: reads the file at path into lists.
ScanConfigLoad LoadScanConfigFile(const QString& path, ScanItemLists& lists, QString* error = nullptr);

// The lists of one main window, kept for the whole run (they live with the
// window as a child object, created on first use).
ScanItemLists& ScanItemListsOf(QObject* mainWindow);

} // namespace kestrova

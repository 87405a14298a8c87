/*
 * Reads the scan configuration file into five item lists, one per scanning mode, and keeps those
 * lists for each main window. A bounds-checked Cursor walks the bytes. readItem decodes one item,
 * ParseScanSection decodes the items of one section on a cursor of its own, and ParseScanConfig
 * decodes the five sections in kScanStyles order. Each stage builds into a local copy that reaches
 * the caller only when everything parsed. LoadScanConfigFile adds the checks on the file and
 * empties the lists on refusal, and ScanItemListsOf finds or creates the lists that a window holds
 * as a child object.
 */
#include "screens/logic/ScanConfig.h"

#include "model/TextCodec.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace kestrova {

namespace {

// Writes text into error only when the caller gave somewhere to put it, and always yields false,
// so a parser can fail with a single return fail(...).
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Reads forward through bytes; every read checks what is left first.
class Cursor {
public:
    // The cursor holds a view, not a copy, so the bytes it was given must outlive it.
    explicit Cursor(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype left() const { return m_bytes.size() - m_pos; }
    // A negative n is refused as well as one larger than what is left, so m_pos never moves
    // backwards or past the end.
    bool skip(qsizetype n)
    {
        if (n < 0 || left() < n)
            return false;
        m_pos += n;
        return true;
    }
    bool u8(uint8_t& v)
    {
        if (left() < 1)
            return false;
        v = uint8_t(m_bytes[m_pos++]);
        return true;
    }
    bool u16(uint32_t& v)
    {
        if (left() < 2)
            return false;
        // Little-endian: the bytes 0x34 0x12 give v = 0x1234.
        v = uint32_t(uint8_t(m_bytes[m_pos])) | (uint32_t(uint8_t(m_bytes[m_pos + 1])) << 8);
        m_pos += 2;
        return true;
    }
    bool u32(uint32_t& v)
    {
        uint32_t low = 0;
        uint32_t high = 0;
        // Checking all four bytes first keeps a short read from consuming the low half alone; the
        // high half lands in bits 16 to 31.
        if (left() < 4 || !u16(low) || !u16(high))
            return false;
        v = low | (high << 16);
        return true;
    }
    bool bytes(qsizetype n, QByteArrayView& out)
    {
        if (n < 0 || left() < n)
            return false;
        // out is a slice of the same bytes, valid only as long as the data the cursor views.
        out = m_bytes.sliced(m_pos, n);
        m_pos += n;
        return true;
    }
    template <size_t N>
    bool group(std::array<uint8_t, N>& out)
    {
        QByteArrayView v;
        if (!bytes(qsizetype(N), v))
            return false;
        // Copies exactly N bytes, the array's size, after bytes() has proven that many are left.
        std::memcpy(out.data(), v.data(), N);
        return true;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// Decodes one item in file order; every length read goes through bytes(), so a name, notes or data
// length larger than what is left fails instead of reading on. On false the item may be partly
// written; ParseScanSection reads into a fresh local item and drops it.
bool readItem(Cursor& c, tagScreenFlowItem& item)
{
    uint32_t nameLength = 0;
    uint32_t notesLength = 0;
    QByteArrayView name;
    QByteArrayView notes;
    QByteArrayView data;
    if (!c.skip(4) || !c.u8(item.Kind) || !c.u16(nameLength) || !c.bytes(nameLength, name) || !c.u16(notesLength)
        || !c.bytes(notesLength, notes) || !c.group(item.GroupA) || !c.u8(item.DataCount)
        || !c.bytes(item.DataCount, data) || !c.group(item.GroupB))
        return false;
    item.NameLength = int32_t(nameLength);
    item.Name = fromAnsi(name.toByteArray());
    item.NotesLength = int32_t(notesLength);
    item.Notes = fromAnsi(notes.toByteArray());
    // Places after the n data bytes are zero rather than leftovers of an earlier item.
    item.Data.fill(0);
    if (!data.isEmpty())
        std::memcpy(item.Data.data(), data.data(), size_t(data.size())); // n <= 255 < 256 places
    return true;
}

} // namespace

QString ScanConfigFileName() { return QStringLiteral("QVM01_Scan.lsc"); }

// Linear search of kScanStyles: style 4 gives section 2, style 3 gives -1.
int ScanModeOfStyle(int scanStyle)
{
    for (int m = 0; m < kScanModeCount; ++m)
        if (kScanStyles[size_t(m)] == scanStyle)
            return m;
    return -1;
}

int ScanStyleOfMode(int mode) { return mode >= 0 && mode < kScanModeCount ? kScanStyles[size_t(mode)] : 0; }

QString ScanStyleName(int scanStyle)
{
    switch (scanStyle) {
    case 16: return ktr("1/16");
    case 8: return ktr("1/8");
    case 4: return ktr("1/4");
    case 2: return ktr("1/2");
    case 1: return ktr("Static", "scanning mode");
    default: return QString();
    }
}

bool ScanItemLists::isEmpty() const { return totalCount() == 0; }

int ScanItemLists::totalCount() const
{
    int n = 0;
    for (const ScanItemList& l : modes)
        n += int(l.size());
    return n;
}

void ScanItemLists::clear()
{
    for (ScanItemList& l : modes)
        l.clear();
}

// Both the section and the position are range-checked, so any pair of ints yields an item or null.
const tagScreenFlowItem* ScanItemLists::item(int mode, int position) const
{
    if (mode < 0 || mode >= kScanModeCount)
        return nullptr;
    const ScanItemList& l = modes[size_t(mode)];
    return position >= 0 && position < l.size() ? &l[position] : nullptr;
}

// Items go into read and are appended to list only when all count of them fit, so list is
// untouched on failure. A count of zero or below reads nothing and succeeds; bytes after the last
// item are not looked at.
bool ParseScanSection(QByteArrayView items, int count, ScanItemList& list, QString* error)
{
    Cursor c(items);
    ScanItemList read;
    read.reserve(std::max(0, count));
    for (int i = 0; i < count; ++i) {
        tagScreenFlowItem item;
        if (!readItem(c, item))
            return fail(error, ktr("Item %1 runs past the end of its section.").arg(i + 1));
        read << item;
    }
    list += read;
    return true;
}

// Each section's items get their own cursor over exactly length bytes, so an item overrunning its
// section is caught even when the file holds more bytes after it. Results reach lists only after
// all five sections succeed.
bool ParseScanConfig(const QByteArray& file, ScanItemLists& lists, QString* error)
{
    ScanItemLists read;
    Cursor c(file);
    for (int m = 0; m < kScanModeCount; ++m) {
        const QString mode = ScanStyleName(kScanStyles[size_t(m)]);
        uint8_t count = 0;
        uint32_t length = 0;
        if (!c.u8(count) || !c.u32(length))
            return fail(error, ktr("The file ends before the section of scanning mode %1.").arg(mode));
        QByteArrayView items;
        if (!c.bytes(qsizetype(length), items))
            return fail(error, ktr("The section of scanning mode %1 holds %2 bytes, more than the file has left.")
                                   .arg(mode)
                                   .arg(length));
        QString reason;
        if (!ParseScanSection(items, count, read.modes[size_t(m)], &reason))
            return fail(error, ktr("Scanning mode %1: %2").arg(mode, reason));
    }
    lists = std::move(read);
    return true;
}

ScanConfigLoad LoadScanConfigFile(const QString& path, ScanItemLists& lists, QString* error)
{
    const QFileInfo info(path);
    // Missing returns before lists or error are touched.
    if (!info.exists())
        return ScanConfigLoad::Missing;
    const QString name = info.fileName();
    auto refuse = [&](const QString& reason) {
        lists.clear();
        fail(error, ktr("The scan configuration file \"%1\" was refused: %2").arg(name, reason));
        return ScanConfigLoad::Refused;
    };
    // The size the file system reports is checked before the file is opened.
    if (info.size() > kScanConfigMaxBytes)
        return refuse(ktr("The file is larger than %1 MB.").arg(kScanConfigMaxBytes / (1024 * 1024)));
    QFile f(path);
    // An open failure empties the lists too, as refuse does, with the system's error text as the
    // reason.
    if (!f.open(QIODevice::ReadOnly)) {
        lists.clear();
        fail(error, ktr("The scan configuration file \"%1\" could not be read: %2").arg(name, f.errorString()));
        return ScanConfigLoad::Refused;
    }
    // Reading one byte past the limit catches a file that grew after the size check; with the 64
    // MiB limit no more than 64 MiB plus one byte is ever read, and the message says 64 MB.
    const QByteArray bytes = f.read(kScanConfigMaxBytes + 1);
    if (bytes.size() > kScanConfigMaxBytes)
        return refuse(ktr("The file is larger than %1 MB.").arg(kScanConfigMaxBytes / (1024 * 1024)));
    QString reason;
    if (!ParseScanConfig(bytes, lists, &reason))
        return refuse(reason);
    return ScanConfigLoad::Loaded;
}

namespace {

// Parented to the window, so Qt deletes it, and the lists with it, when the window is destroyed.
class ScanItemListsHolder : public QObject {
public:
    explicit ScanItemListsHolder(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("ScanItemLists"));
    }
    ScanItemLists lists;
};

} // namespace

// Only the window's direct children are searched, matched by type and not by object name. The
// first call creates the holder, and later calls with the same window return the same lists. With
// a null window every caller shares one static set of lists.
ScanItemLists& ScanItemListsOf(QObject* mainWindow)
{
    static ScanItemLists orphan; // only without a window
    if (!mainWindow)
        return orphan;
    for (QObject* child : mainWindow->children())
        if (auto* holder = dynamic_cast<ScanItemListsHolder*>(child))
            return holder->lists;
    return (new ScanItemListsHolder(mainWindow))->lists;
}

} // namespace kestrova

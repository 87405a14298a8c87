/*
 * Loads the controller catalogue JSON and answers lookups over its "ProtocolVer_List" entries,
 * each of which holds a "Controller_Type_List" of records. A ControllerTypeRecord keeps only a
 * pointer into its table's root, so records and matches stay valid only while that table lives and
 * is not reloaded. The built-in table is a function-local static loaded once. The three match
 * lookups fall back to DefaultControllerType on a miss, and indexes out of range read as one
 * shared empty object, so callers get zeros and empty lists rather than errors.
 */
#include "model/ControllerCatalogue.h"

#include "model/FileUtil.h"

#include <QCoreApplication>
#include <mutex>
#include <string>

namespace kestrova {

namespace {

const Json& emptyObject()
{
    // A single static object is shared by every invalid read, so the references returned from it
    // never dangle.
    static const Json empty = Json::object();
    return empty;
}

std::string colorKey(const char* base, int colorType, int set)
{
    // Examples: ("Max_Area", 4, 2) gives "Max_Area_4_2"; ("Max_Area", 5, 7) gives "Max_Area_5_1",
    // since any set other than 2 reads as 1; ("Max_Area", 1, 2) gives "Max_Area_1", because types
    // below 4 get no set suffix.
    std::string key = std::string(base) + "_" + std::to_string(colorType);
    if (colorType >= 4)
        key += "_" + std::to_string(set == 2 ? 2 : 1);
    return key;
}

const Json& entryAt(const Json& list, long long i)
{
    // A negative or past-the-end index yields the empty object instead of indexing out of bounds.
    if (i < 0 || i >= (long long)list.size())
        return emptyObject();
    return list[size_t(i)];
}

// Only the low byte of "ProtocolVer" is kept.
std::uint8_t entryVersion(const Json& entry) { return std::uint8_t(jInt(entry, "ProtocolVer") & 0xFF); }

ControllerTypeMatch matchOf(const Json& entry, const Json& record, bool found, bool codeRule)
{
    ControllerTypeMatch m;
    m.record = ControllerTypeRecord(&record);
    m.typeCode = ControllerTypeCode(m.record);
    // With codeRule set, as in the lookup by position, a code below 64 reports version 0. For
    // example, type values 16 and 0 give code 16, so the version is 0. Other callers get the
    // entry's version here.
    m.protocolVer = (codeRule && m.typeCode < 64) ? 0 : entryVersion(entry);
    m.found = found;
    return m;
}

} // namespace

// ---- ControllerTypeRecord -------------------------------------------------------

const Json& ControllerTypeRecord::json() const { return isValid() ? *m_json : emptyObject(); }

int ControllerTypeRecord::maxArea(int colorType, int set) const { return intValue(colorKey("Max_Area", colorType, set)); }
int ControllerTypeRecord::maxWidth(int colorType, int set) const { return intValue(colorKey("Max_Width", colorType, set)); }
int ControllerTypeRecord::maxHeight(int colorType, int set) const { return intValue(colorKey("Max_Height", colorType, set)); }

int ControllerTypeRecord::maxWidthForHeight(int colorType, int height) const
{
    // Rows are scanned in catalogue order and the first tall enough decides. With row heights 16,
    // 32 and 64 and a height of 20, the width of the 32 row is returned.
    for (const Json& row : list("Screen_MaxArea_" + std::to_string(colorType)))
        if (jInt(row, "Max_Height") >= height)
            return jInt(row, "Max_Width");
    return 0;
}

QList<int> ControllerTypeRecord::communicationList() const
{
    QList<int> out;
    for (const Json& e : list("Communication_List"))
        out << jInt(e, "Communication");
    return out;
}

QStringList ControllerTypeRecord::serialBaudList() const
{
    QStringList out;
    for (const Json& e : list("Serial_Baud_List"))
        out << jStr(e, "Baud");
    return out;
}

QStringList ControllerTypeRecord::frequencyList() const
{
    QStringList out;
    for (const Json& e : list("Frequency_List"))
        out << jStr(e, "Frequency_Value");
    return out;
}

QList<int> ControllerTypeRecord::stuntList() const
{
    QList<int> out;
    for (const Json& e : list("Stunt_List"))
        out << jInt(e, "Stunt");
    return out;
}

// ---- ControllerTypeTable ----------------------------------------------------------

bool ControllerTypeTable::loadFromText(const QByteArray& text, QString* error)
{
    Json root;
    // On either failure the previous root is kept. A successful load replaces it, which leaves
    // records that point into the old root dangling.
    if (!parseJsonLenient(text, root, error))
        return false;
    if (!root.is_object()) {
        if (error)
            *error = QStringLiteral("the catalogue is not a JSON object");
        return false;
    }
    m_root = std::move(root);
    return true;
}

bool ControllerTypeTable::loadResource(QString* error)
{
    QByteArray text;
    if (!readWholeFile(QStringLiteral(":/catalogue/CONTROLLERLIST.json"), text, error))
        return false;
    return loadFromText(text, error);
}

const ControllerTypeTable& ControllerTypeTable::builtin()
{
    static ControllerTypeTable table;
    static std::once_flag once;
    // call_once runs the load exactly once, even with concurrent callers. A failed load is not
    // retried and leaves an empty table, whose lookups give an invalid record with code 0.
    std::call_once(once, [] {
        QString error;
        if (!table.loadResource(&error))
            qWarning("controller catalogue not loaded: %s", qPrintable(error));
    });
    return table;
}

bool LoadControllerList(ControllerTypeTable& table, QString* error) { return table.loadResource(error); }

// ---- Lookups ----------------------------------------------------------------------

int ControllerTypeCode(const ControllerTypeRecord& record)
{
    // Example: Type_Value_2 = 1 and Type_Value_1 = 42 give 256 + 42 = 298.
    return (record.typeValue2() & 0xFF) * 256 + (record.typeValue1() & 0xFF);
}

void SplitU16(int value, std::uint8_t& low, std::uint8_t& high)
{
    low = std::uint8_t(value & 0xFF);
    high = std::uint8_t((value >> 8) & 0xFF);
}

ControllerTypeMatch DefaultControllerType(const ControllerTypeTable& table)
{
    const Json& list = table.protocolList();
    // An index out of range falls back to entry 0. An empty list still reaches entryAt, which then
    // returns the empty object.
    long long ei = jInt64(table.root(), "DefProtocolVerIndex");
    if (ei < 0 || ei >= (long long)list.size())
        ei = 0;
    const Json& entry = entryAt(list, ei);
    const Json& types = jArr(entry, "Controller_Type_List");
    long long ti = jInt64(entry, "DefControllerIndex");
    if (ti < 0 || ti >= (long long)types.size())
        ti = 0;
    // An entry without types gives an invalid record with type code 0 and found false, but keeps
    // the entry's protocol version.
    if (types.empty()) {
        ControllerTypeMatch m;
        m.protocolVer = entryVersion(entry);
        return m;
    }
    // found stays false to mark the default, even though a real record is returned.
    return matchOf(entry, types[size_t(ti)], false, false);
}

ControllerTypeMatch FindControllerType(const ControllerTypeTable& table, int typeCode)
{
    std::uint8_t low, high;
    // Only the low 16 bits of typeCode are compared, byte by byte, with each record's type values.
    // The first match across all entries, in catalogue order, wins.
    SplitU16(typeCode, low, high);
    for (const Json& entry : table.protocolList()) {
        for (const Json& rec : jArr(entry, "Controller_Type_List")) {
            if ((jInt(rec, "Type_Value_1") & 0xFF) == low && (jInt(rec, "Type_Value_2") & 0xFF) == high) {
                ControllerTypeMatch m = matchOf(entry, rec, true, false);
                // This replaces matchOf's version: codes below 64 report 0, and the rest report
                // their own entry's version.
                m.protocolVer = (typeCode & 0xFFFF) >= 64 ? entryVersion(entry) : 0;
                return m;
            }
        }
    }
    return DefaultControllerType(table);
}

ControllerTypeMatch FindControllerByWType(const ControllerTypeTable& table, int wType)
{
    for (const Json& entry : table.protocolList())
        for (const Json& rec : jArr(entry, "Controller_Type_List"))
            if (jInt(rec, "WController_Type") == wType)
                return matchOf(entry, rec, true, false);
    return DefaultControllerType(table);
}

ControllerTypeMatch GetControllerType(const ControllerTypeTable& table, int entryIndex, int typeIndex)
{
    const Json& list = table.protocolList();
    if (entryIndex >= 0 && entryIndex < (int)list.size()) {
        const Json& entry = list[size_t(entryIndex)];
        const Json& types = jArr(entry, "Controller_Type_List");
        // Only when both indexes are in range is the result marked found, with the rule for codes
        // below 64 applied. Anything else gives the default.
        if (typeIndex >= 0 && typeIndex < (int)types.size())
            return matchOf(entry, types[size_t(typeIndex)], true, true);
    }
    return DefaultControllerType(table);
}

int IndexOfControllerType(const ControllerTypeTable& table, int typeCode)
{
    std::uint8_t low, high;
    SplitU16(typeCode, low, high);
    int fallback = 0;
    bool haveFallback = false;
    for (const Json& entry : table.protocolList()) {
        // Only entries whose "ProtocolVer" is 2 are searched. The fallback is the first such
        // entry's "DefControllerIndex", or 0 when none exists.
        if (jInt(entry, "ProtocolVer") != 2)
            continue;
        const Json& types = jArr(entry, "Controller_Type_List");
        const int start = jInt(entry, "DefControllerIndex");
        if (!haveFallback) {
            fallback = start;
            haveFallback = true;
        }
        for (size_t i = 0; i < types.size(); ++i) {
            const Json& rec = types[i];
            if ((jInt(rec, "Type_Value_1") & 0xFF) == low && (jInt(rec, "Type_Value_2") & 0xFF) == high)
                return int(i);
        }
    }
    return fallback;
}

ControllerTypeMatch DefaultControllerType() { return DefaultControllerType(ControllerTypeTable::builtin()); }
ControllerTypeMatch FindControllerType(int typeCode) { return FindControllerType(ControllerTypeTable::builtin(), typeCode); }
ControllerTypeMatch FindControllerByWType(int wType) { return FindControllerByWType(ControllerTypeTable::builtin(), wType); }
ControllerTypeMatch GetControllerType(int entryIndex, int typeIndex)
{
    return GetControllerType(ControllerTypeTable::builtin(), entryIndex, typeIndex);
}
int IndexOfControllerType(int typeCode) { return IndexOfControllerType(ControllerTypeTable::builtin(), typeCode); }

int IndexOfCommunication(const ControllerTypeRecord& record, int sendMode)
{
    int i = record.communicationList().indexOf(sendMode);
    // An absent mode maps to position 0, the same as the first list entry.
    return i < 0 ? 0 : i;
}

int CommunicationAt(const ControllerTypeRecord& record, int position)
{
    const QList<int> list = record.communicationList();
    if (list.isEmpty())
        return 0;
    // A position out of range gives the first entry's mode; an empty list gives 0.
    if (position < 0 || position >= list.size())
        return list.first();
    return list.at(position);
}

int IndexOfStunt(const ControllerTypeRecord& record, int stunt)
{
    int i = record.stuntList().indexOf(stunt);
    return i < 0 ? 0 : i;
}

int IndexOfOEFront(int value)
{
    // Example: 4 gives 2; 3 is absent and gives 0.
    for (size_t i = 0; i < OEFrontValues.size(); ++i)
        if (OEFrontValues[i] == value)
            return int(i);
    return 0;
}

// The words of the catalogue's performance texts, for the translation catalogues.
[[maybe_unused]] static const char* const kPerformanceWords[] = {
    QT_TRANSLATE_NOOP("Kestrova", "Maximum pixels:"),
    QT_TRANSLATE_NOOP("Kestrova", "   Single-color"),
    QT_TRANSLATE_NOOP("Kestrova", "   Two-colors"),
    QT_TRANSLATE_NOOP("Kestrova", "   Three-colors"),
    QT_TRANSLATE_NOOP("Kestrova", " dots"),
    QT_TRANSLATE_NOOP("Kestrova", "Display Mode:"),
    QT_TRANSLATE_NOOP("Kestrova", "Communication interface: RS232/RS485"),
    QT_TRANSLATE_NOOP("Kestrova", "Communication interface: RS232/RS485/100M Network"),
    QT_TRANSLATE_NOOP("Kestrova", "Communication interface: RS232/RS485/100M Network/WiFi"),
    QT_TRANSLATE_NOOP("Kestrova", "Sensors: Temperature/Humidity"),
    QT_TRANSLATE_NOOP("Kestrova", "Timer support"),
    QT_TRANSLATE_NOOP("Kestrova", "Support full-screen test"),
};

QString ControllerPerformanceText(const ControllerTypeRecord& record)
{
    QString out;
    for (const Json& e : record.list("Controller_Performance")) {
        const QString info = jStr(e, "Info");
        // Empty texts skip the lookup. Others are looked up in the "Kestrova" context by their
        // UTF-8 bytes, and an untranslated text comes back unchanged.
        out += info.isEmpty() ? info : QCoreApplication::translate("Kestrova", info.toUtf8().constData());
        if (jBool(e, "bReturn"))
            out += QLatin1Char('\n');
    }
    return out;
}

} // namespace kestrova

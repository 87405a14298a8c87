#pragma once
// The controller type catalogue: every controller model the program drives,
// read once from the resource ":/catalogue/CONTROLLERLIST.json" and read-only
// afterwards. A screen names its model by its "Screen_control" type code
// ("Type_Value_2" * 256 + "Type_Value_1"); the lookups below find the model's
// record and never fail: a code that is not in the catalogue gives the
// default type.
#include "model/Json.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kestrova {

// One controller model: a read-only view of its object in the catalogue.
// A default-constructed record (or one of an empty catalogue) reads every
// key as missing: 0, false, "" or an empty list.
class ControllerTypeRecord {
public:
    ControllerTypeRecord() = default;
    explicit ControllerTypeRecord(const Json* object) : m_json(object) {}

    bool isValid() const { return m_json && m_json->is_object(); }
    // The record's object (an empty object for an invalid record).
    const Json& json() const;

    // Tolerant readers of any key of the record.
    int intValue(std::string_view key, int def = 0) const { return jInt(json(), key, def); }
    bool flag(std::string_view key) const { return jBool(json(), key); }
    QString text(std::string_view key) const { return jStr(json(), key); }
    const Json& list(std::string_view key) const { return jArr(json(), key); }

    QString name() const { return text("ControllerName"); }
    int typeValue1() const { return intValue("Type_Value_1"); }
    int typeValue2() const { return intValue("Type_Value_2"); }
    int wControllerType() const { return intValue("WController_Type"); }
    // Largest pixel count, width and height of a screen of colour type 1..5
    // (types 4 and 5 read the "_4_<set>" / "_5_<set>" keys, set 1 or 2).
    int maxArea(int colorType, int set = 1) const;
    int maxWidth(int colorType, int set = 1) const;
    int maxHeight(int colorType, int set = 1) const;
    int minWidth() const { return intValue("Min_Width"); }
    int widthIncrement() const { return intValue("Width_Increment"); }
    int heightIncrement() const { return intValue("Height_Increment"); }
    int widthAlgorithm() const { return intValue("curMAX_Width_Algorithm"); }
    // For width algorithm 1: the "Max_Width" of the first row of
    // "Screen_MaxArea_<colorType>" whose "Max_Height" is at least height; 0 when none.
    int maxWidthForHeight(int colorType, int height) const;
    int defaultWidth() const { return intValue("Default_Width"); }
    int defaultHeight() const { return intValue("Default_Height"); }
    int defaultScreenType() const { return intValue("Default_ScreenType"); }
    int defaultScanStyle() const { return intValue("Default_ScanStyle"); }
    int defaultScanData() const { return intValue("Default_ScanData"); }
    int defaultCommunicationMode() const { return intValue("Default_Communication_Mode"); }
    int screenTypeCount() const { return intValue("Screen_Type_Count"); }
    int flashAll() const { return intValue("Flash_All"); }
    int flashReality() const { return intValue("Flash_Reality"); }
    int firmwareCount() const { return intValue("Firmware_Count"); }
    int firmwareUpdateTime() const { return intValue("Firmware_Update_Time"); }
    int programMax() const { return intValue("Program_Max"); }
    int areaMax() const { return intValue("Area_Max"); }
    bool sound() const { return flag("Sound"); }
    bool tempSensor() const { return flag("Temp_Sensor"); }
    bool tempHumSensor() const { return flag("Temp_Hum_Sensor"); }
    bool noiseSensor() const { return flag("Noise_Sensor"); }
    bool dynamic1AreaValid() const { return flag("Dynamic1_Area_valid"); }
    bool dynamic2AreaValid() const { return flag("Dynamic2_Area_valid"); }
    bool serverModeValid() const { return flag("Network_ServerMode_Valid"); }
    bool smartScan() const { return flag("bSmartScan"); }
    QString defaultFrequency() const { return text("Default_Frequency"); }

    // The lists of the record, in catalogue order.
    QList<int> communicationList() const; // "Communication_List" / "Communication"
    QStringList serialBaudList() const;   // "Serial_Baud_List" / "Baud"
    QStringList frequencyList() const;    // "Frequency_List" / "Frequency_Value"
    QList<int> stuntList() const;         // "Stunt_List" / "Stunt"

    bool operator==(const ControllerTypeRecord& o) const { return m_json == o.m_json; }

private:
    const Json* m_json = nullptr;
};

// The result of a lookup: the record, its type code and the protocol
// version byte of its catalogue entry. found is false when the lookup fell
// back to the default type.
struct ControllerTypeMatch {
    ControllerTypeRecord record;
    int typeCode = 0;
    std::uint8_t protocolVer = 0;
    bool found = false;
};

// The whole catalogue (its root object).
class ControllerTypeTable {
public:
    ControllerTypeTable() = default;
    // Parses a catalogue text (block comments and trailing commas allowed).
    bool loadFromText(const QByteArray& text, QString* error = nullptr);
    // Reads the catalogue resource ":/catalogue/CONTROLLERLIST.json".
    bool loadResource(QString* error = nullptr);
    // The catalogue compiled into the program, loaded on first use.
    static const ControllerTypeTable& builtin();

    bool isLoaded() const { return m_root.is_object(); }
    const Json& root() const { return m_root; }
    // "ProtocolVer_List" (an empty array when missing).
    const Json& protocolList() const { return jArr(m_root, "ProtocolVer_List"); }

private:
    Json m_root;
};

// Reads the catalogue resource into table; false (and a reason) when it is
// missing or does not parse.
bool LoadControllerList(ControllerTypeTable& table, QString* error = nullptr);

// "Type_Value_2" * 256 + "Type_Value_1", each taken as a byte.
int ControllerTypeCode(const ControllerTypeRecord& record);
void SplitU16(int value, std::uint8_t& low, std::uint8_t& high);

// Entry "DefProtocolVerIndex" (entry 0 when that index is out of range),
// type "DefControllerIndex" of it (0 when out of range).
ControllerTypeMatch DefaultControllerType(const ControllerTypeTable& table);
// The type whose code is typeCode (16 bits); protocol version 0 for codes below 64.
ControllerTypeMatch FindControllerType(const ControllerTypeTable& table, int typeCode);
// The type whose "WController_Type" is wType.
ControllerTypeMatch FindControllerByWType(const ControllerTypeTable& table, int wType);
// The type at these positions; protocol version 0 for codes below 64.
ControllerTypeMatch GetControllerType(const ControllerTypeTable& table, int entryIndex, int typeIndex);
// Position of the code in the list of the entry whose "ProtocolVer" is 2;
// that entry's "DefControllerIndex" when the code is not in it.
int IndexOfControllerType(const ControllerTypeTable& table, int typeCode);

// The same lookups in the built-in catalogue.
ControllerTypeMatch DefaultControllerType();
ControllerTypeMatch FindControllerType(int typeCode);
ControllerTypeMatch FindControllerByWType(int wType);
ControllerTypeMatch GetControllerType(int entryIndex, int typeIndex);
int IndexOfControllerType(int typeCode);

// Position of the send mode in "Communication_List", 0 when absent.
int IndexOfCommunication(const ControllerTypeRecord& record, int sendMode);
// The send mode at that position; the first entry's when out of range (0 for an empty list).
int CommunicationAt(const ControllerTypeRecord& record, int position);
// Position of the effect code in "Stunt_List", 0 when absent.
int IndexOfStunt(const ControllerTypeRecord& record, int stunt);

// The line blanking values a controller reports, in list order.
inline constexpr std::array<int, 3> OEFrontValues{0, 2, 4};
// Position of the value in OEFrontValues, 0 when absent.
int IndexOfOEFront(int value);

// The "Info" texts of "Controller_Performance", each translated, joined,
// with a line break after every entry whose "bReturn" is true.
QString ControllerPerformanceText(const ControllerTypeRecord& record);

} // namespace kestrova

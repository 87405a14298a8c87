#pragma once
// Which creation, file and command controls of the main window are enabled
// for the node selected in the project tree and the controller of its
// screen. A pure function, so that the table can be checked without windows.
#include "model/Json.h"

#include <optional>

namespace kestrova {

// What a controller type offers, as the navigation reads it.
struct ControllerCaps {
    bool tempSensor = false;     // "Temp_Sensor"
    bool tempHumSensor = false;  // "Temp_Hum_Sensor"
    bool noiseSensor = false;    // "Noise_Sensor"
    bool dynamic1 = false;       // "Dynamic1_Area_valid"
    bool dynamic2 = false;       // "Dynamic2_Area_valid"
    bool sound = false;          // "Sound"
};
// Reads the capabilities of a controller type record (missing keys are false).
ControllerCaps controllerCapsOf(const Json& record);

// The node classes of the enabling table.
enum class NavClass { Screen, Program, Zone, Other };
NavClass navClassOf(int nodeKind);

// The enabled states; an empty value leaves the control as it is.
struct NavigationState {
    bool normalProgram = false;    // tnttlbtn_NormalProgram (and the matching menu items)
    bool sharedProgram = false;    // tnttlbtn_SharedProgram
    bool photoText = false;        // tnttlbtn_PhotoText, mirror tntmntm_BmpTextArea
    bool font = false;             // tnttlbtn_Font, mirror tntmntm_FontArea
    bool temperature = false;      // tnttlbtn_Temperature (only while visible), mirror tntmntm_TemperatureArea
    bool humidity = false;         // tnttlbtn_Humidity (only while visible), mirror tntmntm_HumidityArea
    bool noise = false;            // tnttlbtn_Noise (only while visible), mirror tntmntm_NoiseArea
    std::optional<bool> dynamic1;  // tnttlbtn_Area_Dynamic, tntmntm_DynamicZone, tnttlbtn_SendDynamic, tntmntm_DeleteAllDynamicZone
    std::optional<bool> dynamic2;  // tnttlbtn_Area_Dynamic2, tnttlbtn_Send_SetDyanmic2, tntpopmntm_DeleteDY2
    std::optional<bool> screenCommands;   // EnableScreenCommands(...)
    std::optional<bool> screenEncryption; // tntmntm_ScreenEncryption
    bool deleteObject = false;     // tnttlbtn_Delete, mirror tntmntm_DeleteObject
    bool moveProgram = false;      // tnttlbtn_Programs_Up, tnttlbtn_Programs_Down
    bool programFiles = false;     // tntmntm_NewProject/OpenProject/SaveProject and their tool buttons
    std::optional<bool> soundPanels; // tntpnl_TWSound, tntpnl_DySound visible
};

// The enabling for a node kind. The record is read only for program and zone
// kinds (it may be null otherwise; a null record reads as offering nothing).
NavigationState computeNavigation(int nodeKind, const Json* controllerRecord);

} // namespace kestrova

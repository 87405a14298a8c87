#include "editor/Navigation.h"

#include "editor/ProjectTreeKinds.h"

namespace kestrova {

ControllerCaps controllerCapsOf(const Json& r)
{
    ControllerCaps c;
    c.tempSensor = jBool(r, "Temp_Sensor");
    c.tempHumSensor = jBool(r, "Temp_Hum_Sensor");
    c.noiseSensor = jBool(r, "Noise_Sensor");
    c.dynamic1 = jBool(r, "Dynamic1_Area_valid");
    c.dynamic2 = jBool(r, "Dynamic2_Area_valid");
    c.sound = jBool(r, "Sound");
    return c;
}

NavClass navClassOf(int k)
{
    if (isScreenKind(k))
        return NavClass::Screen;
    if (isProgramKind(k))
        return NavClass::Program;
    if (isZoneKind(k))
        return NavClass::Zone;
    return NavClass::Other;
}

NavigationState computeNavigation(int nodeKind, const Json* record)
{
    NavigationState s;
    const NavClass cls = navClassOf(nodeKind);
    if (cls == NavClass::Other)
        return s; // everything off, the rest unchanged

    const bool inProgram = cls == NavClass::Program || cls == NavClass::Zone;
    s.normalProgram = true;
    s.sharedProgram = true;
    s.deleteObject = inProgram;
    s.moveProgram = inProgram;
    s.programFiles = true;
    if (!inProgram)
        return s; // a screen node reads nothing of its controller

    const ControllerCaps c = record ? controllerCapsOf(*record) : ControllerCaps{};
    s.photoText = true;
    s.font = true;
    s.temperature = c.tempSensor || c.tempHumSensor;
    s.humidity = c.tempHumSensor;
    // A zone node offers noise zones whenever the button is shown; a program
    // node follows the controller.
    s.noise = cls == NavClass::Zone ? true : c.noiseSensor;
    s.dynamic1 = c.dynamic1;
    s.dynamic2 = c.dynamic2;
    s.screenCommands = true;
    s.screenEncryption = false;
    s.soundPanels = c.sound;
    return s;
}

} // namespace kestrova

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Continue to exit Kestrova 2016?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> Successfully!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Successfully!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> failed!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>failed!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA server has started successfully! (IP:%s; port:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>ZI-DIRA server start failed! (IP:%s, Port:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>The IP address entered is invalid, please enter it again!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Program-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Shared Program</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>The %s controller supports at most %d programs!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>The %s controller supports at most %d zones in one program</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>The program is locked because it is shared; to edit it, cancel the sharing of the program.</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>The current program is a font program; you cannot add a graphic zone.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>The current program is a graphic program; you cannot add a font zone.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Image/Text</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Image/Text-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Font-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Temperature-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Humidity-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Noise-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Dynamic 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Temperature Zone</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Humidity Zone</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Noise Zone</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Dynamic Zone</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Correct Time</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Adjust Brightness</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Timer for switch</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Lock Screen</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Unlock Screen</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Firmware Maintenance</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Controller Reset</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Monitor Devices</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Single Screen Mode</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>All Screens Mode</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Multi-screen Mode</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Send Dynamic</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button that starts or stops a task</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Clockwise rotation</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Counterclockwise rotation</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Flicker and clockwise rotation</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Flicker and counterclockwise rotation</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Colors alternating</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Fastest)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Slowest)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Direct show</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Move Left</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Move Right</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Continuous move left</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Single color</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Two colors</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Three colors</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Degrees Celsius</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Degrees Fahrenheit</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Relative humidity(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>Indoor (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Outdoor P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Outdoor P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Serial communication</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Network Communication</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Network communication</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS Communication</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS communication</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB storage device</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WiFi communication</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Setup</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Send Mode</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>New Program file</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Open Program file</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Program file Save As</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>General Program</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Image/Text Zone</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Font Zone</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Delete Zone</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Set Screen Parameters</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Font configuration</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Start LOGO configuration</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Sensor Configuration</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Screen Encryption</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Delete All Dynamic Zones</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Delete the Class 2 dynamic area</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Reset Screen Parameters</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Check the screen state</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Read File Test</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Software User Manual</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>User Tips</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>USB Device User Guide</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Dynamic 2 properties</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Delete the selected objects</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Share the program</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Unshare the program</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Delete the shared program</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Static Preview</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Dynamic Preview</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Switch on the current screen</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Switch off the current screen</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Adjust current screen brightness</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Send the programs of current screen</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Switch on all the screens</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Switch off all the screens</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Adjust brightness of all the screens</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Correct time of all the screens</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Send the programs of all the screens</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Switch on the selected screens</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Switch off the selected screens</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Adjust brightness of the selected screens</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Correct time of the selected screens</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Send the programs of the selected screens</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Lock Program</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Unlock Program</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Screen group</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Screen name</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Order Play</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Time Play</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Program name</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Program type</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Graphic program</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Font program</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Validity period</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Zone name</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>%1 send task(s) are still running and will be stopped.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>The controller type catalogue could not be read.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>The program folder %1 cannot be written. Settings and documents will not be saved.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>The settings file could not be written: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA server has started successfully! (IP:%1; port:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>ZI-DIRA server start failed! (IP:%1, Port:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Zones of the program %s overlap, please re-edit!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Zones of this program overlap, please re-edit!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Zones of this screen overlap, please re-edit!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>A screen keeps at least one program. Clear the information of this program instead?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Continue to delete this item?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Continue to delete this shared program?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Before the program is shared, we recommend giving it a name that stands out.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Select screens with the same parameters</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Screen list</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Project Files (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Create a completely new program file for %s?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>The file to open is larger than the current screen, please select another file!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>The file %1 could not be read.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>The file %1 is not a program file; nothing was opened.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>The file %1 holds the screen list or the shared programs, please select another file.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Password...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Please Enter the Password</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>A controller password can only be set on controllers of the fourth generation or later.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>This function is not available in this version.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Other unknown error</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Sending Program...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Data conversion completed!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Sending correct time command</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Send Ping command</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Send parameter data</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Send reset command</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Send turn on command</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Send turn off command</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Send format command</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Send lock screen command</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Send unlock screen command</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Send lock program command</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Send unlock program command</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Send %s of the program data</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Send program data</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Converting the program data</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Program data conversion completed</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Establishing communication with the controller</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Check the current firmware version</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Opening the serial port (%s) failed!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Connecting to the screen (IP: %s) failed!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nothing to send</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>No transport serves the send mode of this screen</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>The controller command is not supported</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>The screen is not in the screen list, nothing was sent!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>The screen is communicating now, please try again later!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>No program of the current screen is selected; please select the programs you want to send, then send!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>A selected program of the screen is empty, please edit it before sending!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>The program information is empty, please re-edit before sending!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Resetting the screen parameters deletes all programs of the controller, clears the timed switching and restores the maximum brightness. Continue?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>A system reset deletes all parameters and programs of the controller. Continue?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>Formatting erases the information and the programs of the controller. Continue?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Booting the controller (%d s)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Display copyright information</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>The status log could not be written: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Maximum pixels:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Single-color</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Two-color</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Three-color</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> dots</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Display Mode:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Communication interface: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Communication interface: RS232/RS485/100M Network</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Communication interface: RS232/RS485/100M Network/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Sensors: Temperature/Humidity</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Timer support</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Support full-screen test</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>No file name</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 was not saved: the file there could not be read and is kept as it is.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>%1 could not be read and was renamed to %2; defaults are used in its place.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>%1 could not be read; defaults are used in its place and the file is kept as it is.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>The folder %1 could not be created; the documents are kept in memory only.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>The program document %1 of screen %2 was not found; a new one is made.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>The programs of screen %1 could not be saved: it has no program document.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>The program %1 does not exist.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>The zone %1 of the program %2 does not exist.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>The position or size of the zone "%1" is out of range.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>The zone "%1" is too large.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>The screen has more dynamic zones than the controller can take.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>The content of the dynamic zone "%1" is too large to be sent.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>The dynamic zones of the screen hold too much content to be sent at once.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>The screen %1 does not exist.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>The zone "%1" has no file %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>The page %1 cannot be sent: the controller numbers at most 256 pages.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>The text of the page %1 is too long to be sent.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>The start logo does not fit the screen.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>The picture file cannot be read.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>The picture file is not a BMP picture.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>The picture file's header is damaged.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>The picture is too large.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>The picture file's pixel data is damaged.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>The picture file uses a compression that is not supported.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>The picture file's colour depth is not supported.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>The picture file's colour table is damaged.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>The picture file is shorter than its header says.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>The picture file cannot be opened.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>The picture file cannot be decoded.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>The file is not a BMP or JPEG picture.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>The program %1 cannot be named for the controller: at most 1000 programs are possible.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>The program %1 has an unknown program type %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>The play length of the program "%1" is out of range.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>The play dates of the program "%1" are out of range.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>The program "%1" has too many play periods.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>The play periods of the program "%1" are out of range.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>The border width of the program "%1" is out of range.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>The border picture "%1" of the program "%2" cannot be read.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>The file "%1" cannot be read.</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>The file "%1" is damaged.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>A program can only be converted on the main thread.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>The screen "%1" has no program document.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>The program "%1" has more zones than the controller can take.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>The program "%1" is too large.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>The text "%1" of the zone "%2" is too large for the controller's font.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>The zone "%1" has more pages than the controller can take.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>The screen was not found.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>The program was not found.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>The zone was not found.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>The controller name "%1" must be at most 8 printable characters.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>The line blanking value %1 is not valid.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>The scan item position %1 cannot be sent.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>The font type "%1" is not valid.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>The font number %1 is not valid.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>The font size %1 x %2 is not valid.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>The font encoding %1 is not valid.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>The font file is too large.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>The name "%1" is longer than %2 characters.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>The name "%1" holds a character that cannot be sent.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>The year %1 cannot be sent.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>The time value %1 cannot be sent.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>The password is longer than 6 characters.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>The password holds a character that cannot be sent.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>The file "%1" does not exist.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>The file "%1" cannot be read: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>The brightness time "%1" is not a time of day.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>The power time "%1" is not a time of day.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>subnet mask</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>gateway</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>server IP address</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>The %1 "%2" is not a valid address.</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>The port %1 is not valid.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>The server access password must be at most 8 printable characters.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>The heartbeat interval %1 is not valid.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>The network id must be at most 12 printable characters.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>The network id "%1" must be at most 12 printable characters.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>The MAC address "%1" is not six hexadecimal pairs.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Please select a screen in the project tree first.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Cluster send management</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Send Program</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Sends the selected command to the selected controllers</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Communication state view</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Timer switch and brightness adjustment</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Sending list</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Command type</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Send the command types</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>DateTime</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Screen Name</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Sending Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Communication is in progress; this window can be closed when it has finished!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       The parameters of the modes 'Screen timer setting' and 'Brightness adjustment' shown here are the settings to send, not the current state of the screens. To see the current state, open the 'Screen timer setting' or 'Brightness adjustment' window.</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>the screens %1 and %2 each wait for the other's program file</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Send dynamci area data</source>
        <translation>Send dynamic area data</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Set the class 2 dynamic area properties</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Update the data of this page of the Class 2 dynamic area</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Delete the data of this page of the Class 2 dynamic area from the screen</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Update current page information of the area</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Please select a Class 2 dynamic area of this screen first.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Please choose a picture for the Class 2 dynamic area first.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Zone Options</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>The help file %1 is not installed.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>The help file %1 could not be opened.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Send the current program</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Program generation test</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Static</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Screen timer setting</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Set timing on/off</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Cancel timing on/off</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Timing Set</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Any two time groups</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>cannot overlap</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>The boot time cannot be later than the off time, please re-edit!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>The off time cannot be earlier than the boot time, please re-edit!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>The times of a group cannot be later than the times of the group below it, please re-edit!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>The times of a group cannot be later than the times of the group below it, please re-edit!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Sending timing on/off command</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Sending cancel timing on/off command</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Brightness adjustment</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Manual adjustment</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Timer adjustment</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Dark(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Bright(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Send brightness adjustment command</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Old Password</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>New password confirmation</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Delete password</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>Password must be %d digits</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>The new password cannot be empty!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>The two entries of the new password differ, please enter the new password again</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>The controller has no password. Switch to normal communication with the controller?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>The controller has a password: please communicate in encrypted mode, with the password.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>The password of the system differs from the password of the controller; change the system password, then try to communicate again!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Firmware Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Modified Time</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Controller Type</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Restore the Factory settings</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Check the Firmware</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Copyright information</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Activate the firmware</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Update Factory settings</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Erase the External Flash</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL Files</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>The controller found an error when checking the program file, please transfer it again!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Check the current firmware</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Update the firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>This command is for professional maintenance staff only and may have irreversible consequences. Continue?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Update the factory firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>This command is for professional maintenance staff only and may have irreversible consequences; after it, the controller must be initialized again with the BOOT upgrade tool. Continue?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Wipe External Flash</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Timer for switch state</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Brightness adjust mode</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Current brightness level</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Programs number</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Current program</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Lock screen status</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Lock program status</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>RTC's state</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>RTC datetime</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Font library status</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Firmware status</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Font library error</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Firmware error</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Tues.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Thur.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Font file name</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Font name</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Font type</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Font width</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Font height</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>The font file "%1" does not exist.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>The font file "%1" cannot be read: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>The font file "%1" is empty.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Hold time(0.5s)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>LOGO information</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Delete LOGO</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Send LOGO information</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Send delete LOGO command</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Connection Mode</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Direct link</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Fixed IP mode</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Server mode</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>Network ID(12 bytes)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP Setup</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC Setup</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Another controller already uses this IP address, please set another one</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Another controller already uses this network ID, please set another one</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>Use this feature only when the LAN has just one controller! Otherwise every controller of the LAN is set to the current IP address.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Auto Refresh</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Click the button and the program generates a new MAC address</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Send command to set the screen MAC information</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Controller IP configuration</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>Screen IP Information</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>Server IP Information</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Server IP address</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Server port</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Start the server</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Screen heartbeat information</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Server access password(8 bytes)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Heartbeat interval</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>'Server IP address' is the IP address of the server on the Internet. 'Server port' must be the same as the 'Port' parameter of the 'Network server configuration' window!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Sending the Set IP address command</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 "%2" is not a valid address, the command was not sent!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Server mode is running (IP:%1; port:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Server mode start failed! (IP:%1, Port:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS Settings</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS terminal</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS type</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM number</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS ID</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Packet Size</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Packet interval (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>Packet interval (ms): after sending a unit of packets, the GPRS terminal waits</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>this long before it sends the next unit</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>GPRS server of this computer</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Local IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Start Service</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>To restart the GPRS server, the software restarts itself. Continue?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WiFi configuration</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WiFi module</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WiFi mode</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (its own network)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (joins a wireless router)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Network Name</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Wireless router</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>To change the module's own settings, connect this computer to the module's network and open its configuration page:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa Setup Guide</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>The programs of the screen %1 are now kept in the program file %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Controller Type:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Display Specifications:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Storage Volume/Effective Storage Volume:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Communication mode:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Play File:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>No serial port</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serial:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,BaudRate:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,Screen No.:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRS module type: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, The server IP address: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, The server port: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS Terminal Number: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM number: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP Address: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Port: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Subnet Mask: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Gateway: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Direct link mode(AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Fixed IP mode(STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Dynamic Program</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Play period</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Play time</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Play Weekly</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>The begin date must be earlier than the end date!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>The begin time must be earlier than the end time!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    The screen already has a dynamic program. If this program becomes dynamic, that program is set back to normal. Continue?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>The program contains graphic zones; delete them first, then switch to the font program type.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>The program contains font zones; delete them first, then switch to the graphic program type.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Magic Border</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Display method</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Moving speed</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Move steps</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Solid border</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Dashed border</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Border picture</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Picture Files (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Clear method</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Line mode</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Single-line</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Multi-line</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Line break</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Manual line break</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Automatic line break</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Running state</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Automatic cycle show</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Keep the last page when finished</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Delete this information when it is not updated in time</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Timeout (seconds)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Font format</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Dot matrix format</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Update dynamic information</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Play voice</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Voice type</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Play area information</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Play the following</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Play times</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Value type</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Normal color</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Threshold Color</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Decibel</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Continuous move up</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Snowing</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Bubbling</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Middle Out</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>Moved Around</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Horizontal cross move</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Vertical cross move</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Scroll Closed</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Scroll Opened</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Left Stretch</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Right Stretch</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Up Stretch</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Down Stretch</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Left Laser</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Right Laser</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Up Laser</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Down Laser</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Cross Curtain Left And Right</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Cross Curtain Up And Down</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Curtain Scattered To The Left</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Horizontal Blinds</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Vertical Blinds</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Curtain Left</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Curtain Right</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Curtain Up</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Curtain Down</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>Move To Center From Left And Right</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Split To Left And Right</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>Move To Center From Up And Down</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Split To Up And Down</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Continuous Move Right</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Continuous Move Down</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Parameters Read-back</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Write parameters</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Export the Parameters</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Export the Parameters to the screen List</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Screen Color</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Data Polarity</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE Polarity</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Line blanking time</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Scanning Mode</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Scan configuration</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Loading the parameters into the controller deletes all programs, clears the timed switching and restores the maximum brightness. Continue?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>The screen parameters are set through the serial port: make sure that only one screen is connected to the serial port of the computer. Continue?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Set the screen parameters</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Read the current screen parameters</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Continue to export the parameters to the screen list?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>The screen number read from the controller (%s) is already used by another screen of the list; change the number of that screen first, then import the current screen parameters!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Parameters exported successfully!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Scan Configurations</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/16 (%d)</source>
        <translation>1/16 (%d)</translation>
    </message>
    <message>
        <source>1/8 (%d)</source>
        <translation>1/8 (%d)</translation>
    </message>
    <message>
        <source>1/4 (%d)</source>
        <translation>1/4 (%d)</translation>
    </message>
    <message>
        <source>1/2 (%d)</source>
        <translation>1/2 (%d)</translation>
    </message>
    <message>
        <source>Static (%d)</source>
        <translation>Static (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Automatic detection</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Manual Setup</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Set Scan</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Quick scan configurations</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>The quick scan covers only the three most common configurations of LED units!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Set the screen scan parameters</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>There are no scan configurations: the file "%1" is not in the program folder.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>The file "%1" holds no scan configurations.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>There are no scan configurations for the scanning mode %1.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>The scan configuration file has no item for "%1".</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>Item %1 runs past the end of its section.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>The file ends before the section of scanning mode %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>The section of scanning mode %1 holds %2 bytes, more than the file has left.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Scanning mode %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>The scan configuration file "%1" was refused: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>The scan configuration file "%1" could not be read: %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Data polarity switch (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Switches the data polarity of QV-M01 and QV-M06 controllers</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>The QV-M08 takes about 10 seconds to switch the data polarity; after the switch the content is shown inverted. Continue?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Sending the switch controller mode command</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>fonts, sizes and styles</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>letter and word spacing</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>colors</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>paragraph spacing, indents, alignment and line breaks</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>lists</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>other formatting</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Save the text anyway?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>The file "%1" was changed by another program after the editor read it. Write this text over it?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>The controller reports the controller type code %1, which no controller type has; nothing was exported.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>The screen "%1" has a size of %2 x %3: no program can be made for it.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>The controller type %1 does not offer the color type "%2"; nothing was exported.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Parameters Setting</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Add Child Group</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Add Screen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rename Group</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Save Parameters as File</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Import Parameters from File</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Enter a group name</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>DefaultGroup</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>The software supports groups of up to %d levels!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>The system supports up to %d screens!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>Screen %1 is communicating with its controller; it can be deleted when that has ended.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Continue to delete the screen?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Continue to delete the group and all the screens in this group?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>The screen list could not be saved; the change is kept until the program ends.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>In this mode, a serial port of the computer connects one screen only!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Screen parameters</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Display optimization</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Controller type</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MBytes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Communication mode</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Color type</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Pixel order</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (R+G)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (G+R)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Data polarity</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE polarity</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Data flow</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Row order</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Scan frequency</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Line blanking</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Controller performance</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Turn the mouse wheel to change it quickly</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Each left click increases or decreases it by 8; turn the mouse wheel for quick changes</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Default: negative; for unit boards that show the content inverted, select positive polarity</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Default: active low; for unit boards whose screen stays dark, choose active high</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>For the QV-H/D series, the OE polarity must be chosen correctly not only in this software but also</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>with the matching OE polarity jumpers on the LED controller</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Default: the highest frequency; a lower scan frequency carries the signal further through cascaded units, but also lowers the</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>frame rate and can make the screen flicker badly</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Default: normal; +1 and -1 are for the early adapter boards of some modules: when the screen shows the wrong lines,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>please select the right +1/-1 option</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Default: normal; for unit boards whose rows show ghosting,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>choose a longer line blanking time to resolve it</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>The command is too long for one frame</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>The picture "%1" cannot be decoded.</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>The program "%1" was not sent: its last changes could not be saved.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 refused: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>The zones "%1" and "%2" of the program "%3" overlap.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Please select a program in the project tree first.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>The text is refused: reading and laying it out took more than %1 s of work, the limit.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>The text is refused: the text checker stopped while reading and laying it out.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>The text is refused: the text checker could not be started.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>The zone "%1" is not converted: its file "%2" cannot be shown. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>The file "%1" is not opened. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>The value %1 of "%2" does not fit its field (%3 to %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>the zone "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>the program "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>the screen "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Files a zone shows</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Page Count</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>The word spacing applies to the selected text only</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>The text file %1 could not be created: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>The text could not be saved to %1: %2
The text stays in the editor.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Font of the text</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Size of the text</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Bold text</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Italic text</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Underlined text</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Align the text left</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Center the text</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Align the text right</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Color of the text</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Vertical position of the text</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Text at the top</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Text in the middle</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Text at the bottom</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>The text has been changed. Save it before closing?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>The file "%1" cannot be opened as a text of this editor.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>The folder could not be created.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Table cells spanning more rows or columns than a table may hold were made smaller.</translation>
    </message>
    <message>
        <source>tntradbtn_TimerONOFF</source>
        <translation>tntradbtn_TimerONOFF</translation>
    </message>
    <message>
        <source>tntradbtn_UnTimerONOFF</source>
        <translation>tntradbtn_UnTimerONOFF</translation>
    </message>
    <message>
        <source>tntradbtn_ManualLight</source>
        <translation>tntradbtn_ManualLight</translation>
    </message>
    <message>
        <source>tntradbtn_TimerLight</source>
        <translation>tntradbtn_TimerLight</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>

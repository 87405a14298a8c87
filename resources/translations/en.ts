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
        <translation>Enter the IP address information is invalid, please re-enter!</translation>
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
        <translation>%s controller supports a maximum %d program!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>%s controller, the largest single program to support %d zones</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>The program has been shared lock, for editing,the canceled programs sharing</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>The current program for font program, you can not add graphic area.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>The current program for graphic program, you can not add font graphic area.</translation>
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
        <translation>Multi-screens Mode</translation>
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
        <translation>Degree Fahrenheit</translation>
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
</context>
</TS>

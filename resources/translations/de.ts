<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Kestrova 2016 beenden?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> erfolgreich!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> fehlgeschlagen!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA-Server erfolgreich gestartet! (IP:%s; Port:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>Start des ZI-DIRA-Servers fehlgeschlagen! (IP:%s, Port:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>Die eingegebene IP-Adresse ist ungültig, bitte erneut eingeben!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Programm-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Gemeinsames Programm</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>Der Controller %s unterstützt höchstens %d Programme!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Controller %s: höchstens %d Zonen pro Programm</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>Das Programm ist durch Freigabe gesperrt; zum Bearbeiten die Freigabe aufheben</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>Das aktuelle Programm ist ein Schriftprogramm; es kann keine Grafikzone hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>Das aktuelle Programm ist ein Grafikprogramm; es kann keine Schriftzone hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Bild/Text</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Bild/Text-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Schrift-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Temperatur-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Feuchtigkeit-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Lärm-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Dynamisch 2</translation>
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
        <translation>Feuchtigkeit</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Lärm</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Temperaturzone</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Feuchtigkeitszone</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Lärmzone</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Dynamische Zone</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Zeit korrigieren</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Helligkeit einstellen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Zeitschaltung</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Bildschirm entsperren</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Firmware-Wartung</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Controller zurücksetzen</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Geräte überwachen</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Einzelbildschirm-Modus</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Alle-Bildschirme-Modus</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Mehrbildschirm-Modus</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Dynamisch senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Drehung gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Blinken und Drehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Blinken und Drehung gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Am schnellsten)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Am langsamsten)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Direkte Anzeige</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Laufend nach links</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Zweifarbig</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Dreifarbig</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Relative Luftfeuchtigkeit(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modus1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modus2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>Innen (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Außen P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Außen P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Serielle Kommunikation</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Netzwerkkommunikation</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Netzwerkkommunikation</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS-Kommunikation</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS-Kommunikation</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB-Speichergerät</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WLAN-Kommunikation</translation>
    </message>
</context>
</TS>

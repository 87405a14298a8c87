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
        <comment>button that starts or stops a task</comment>
        <translation>Starten</translation>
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
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Einrichtung</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Sendemodus</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Neue Programmdatei</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Programmdatei öffnen</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Programmdatei speichern unter</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Normales Programm</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Bild-/Textzone</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Schriftzone</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Zone löschen</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Bildschirmparameter einstellen</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Schriftkonfiguration</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Startlogo konfigurieren</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Sensorkonfiguration</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Bildschirmverschlüsselung</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Alle dynamischen Zonen löschen</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Dynamische Zone der Klasse 2 löschen</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Bildschirmparameter zurücksetzen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Bildschirmstatus prüfen</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Dateilesetest</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Software-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>Anleitung für USB-Geräte</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Eigenschaften Dynamisch 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Ausgewählte Objekte löschen</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Programm freigeben</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Programmfreigabe aufheben</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Gemeinsames Programm löschen</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Statische Vorschau</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Dynamische Vorschau</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Aktuellen Bildschirm einschalten</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Aktuellen Bildschirm ausschalten</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Helligkeit des aktuellen Bildschirms einstellen</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Programme des aktuellen Bildschirms senden</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Alle Bildschirme einschalten</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Alle Bildschirme ausschalten</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Helligkeit aller Bildschirme einstellen</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Uhrzeit aller Bildschirme stellen</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Programme aller Bildschirme senden</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Ausgewählte Bildschirme einschalten</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Ausgewählte Bildschirme ausschalten</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Helligkeit der ausgewählten Bildschirme einstellen</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Uhrzeit der ausgewählten Bildschirme stellen</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Programme der ausgewählten Bildschirme senden</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Programm sperren</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Programm entsperren</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Bildschirmgruppe</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Bildschirmname</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Wiedergabe nach Anzahl</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Wiedergabe nach Dauer</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programmtyp</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Grafikprogramm</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Schriftprogramm</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Gültigkeitszeitraum</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Zonenname</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>%1 Sendeaufträge laufen noch und werden beendet.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>Der Katalog der Controllertypen konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>In den Programmordner %1 kann nicht geschrieben werden. Einstellungen und Dokumente werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA-Server erfolgreich gestartet! (IP:%1; Port:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>Start des ZI-DIRA-Servers fehlgeschlagen! (IP:%1, Port:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Im Programm %s überlappen sich Zonen, bitte neu bearbeiten!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>In diesem Programm überlappen sich Zonen, bitte neu bearbeiten!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Auf diesem Bildschirm überlappen sich Zonen, bitte neu bearbeiten!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>Ein Bildschirm behält mindestens ein Programm. Programminformationen leeren?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Dieses Element löschen?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Dieses gemeinsame Programm löschen?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Bevor das Programm freigegeben wird, empfehlen wir, ihm einen auffälligen Namen zu geben.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Bildschirme mit gleichen Parametern auswählen</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Bildschirmliste</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Projektdateien (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>Die Programmdatei %1 wird bereits vom Bildschirm %2 verwendet. Zwei Bildschirme können ihre Programme nicht in einer Datei speichern, bitte eine andere Datei wählen.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Für %s vollständig neue Programme anlegen?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>Die Programmdatei %1 enthält die Programme des Bildschirms %2. Durch die neue Programmdatei von %3 ersetzen?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>Die zu öffnende Datei ist größer als der aktuelle Bildschirm, bitte erneut auswählen!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>Die Datei %1 ist keine Programmdatei; es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>Die Datei %1 enthält die Bildschirmliste oder die gemeinsamen Programme, bitte eine andere Datei wählen.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Passwort...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>Das Kartenpasswort kann erst ab der vierten Version der Steuerkarte gesetzt werden.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Diese Funktion ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Sonstiger unbekannter Fehler</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Programm wird gesendet...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Datenkonvertierung abgeschlossen!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Befehl „Uhrzeit stellen“ senden</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Ping-Befehl senden</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Parameterdaten senden</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Reset-Befehl senden</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Einschaltbefehl senden</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Ausschaltbefehl senden</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Formatierbefehl senden</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Befehl „Bildschirm sperren“ senden</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Befehl „Bildschirm entsperren“ senden</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Befehl „Programm sperren“ senden</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Befehl „Programm entsperren“ senden</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Programmdaten von %s senden</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Programmdaten senden</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Programmdaten werden konvertiert</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Konvertierung der Programmdaten abgeschlossen</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Verbindung zum Controller wird hergestellt</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Aktuelle Firmwareversion prüfen</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Öffnen der seriellen Schnittstelle (%s) fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Verbindung zum Bildschirm (IP: %s) fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nichts zu senden</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Für den Sendemodus dieses Bildschirms gibt es keinen Übertragungsweg</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>Der Befehl wird vom Controller nicht unterstützt</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>Der Bildschirm ist nicht in der Bildschirmliste, es wurde nichts gesendet!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Die Kommunikation mit der LED-Anzeige läuft, bitte später erneut versuchen!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>Für das aktuelle Programm ist kein Bildschirm ausgewählt; bitte das zu sendende Programm erneut auswählen und dann senden!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>Das für den Bildschirm ausgewählte Programm ist leer, bitte vor dem Senden bearbeiten!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>Die Programminformationen sind leer, bitte vor dem Senden bearbeiten!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Beim Zurücksetzen der Bildschirmparameter des Controllers werden alle Programme gelöscht, die Zeitschaltungen entfernt und die maximale Helligkeit wiederhergestellt. Fortfahren?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>Der Systemreset löscht alle Parameter- und Programminformationen des Controllers. Fortfahren?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>Der Systemreset formatiert die Controller- und Programminformationen. Fortfahren?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Controller startet (%d Sekunden)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Copyright-Informationen</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>Das Statusprotokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Maximale Pixel:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Einfarbig</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Zweifarbig</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Dreifarbig</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> Punkte</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Anzeigemodus:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Kommunikationsschnittstelle: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Kommunikationsschnittstelle: RS232/RS485/100M-Netzwerk</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Kommunikationsschnittstelle: RS232/RS485/100M-Netzwerk/WLAN</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Sensoren: Temperatur/Feuchte</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Zeitschaltung unterstützt</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Vollbildtest unterstützt</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 wurde nicht gespeichert: Die dortige Datei konnte nicht gelesen werden und bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>%1 konnte nicht gelesen werden und wurde in %2 umbenannt; stattdessen werden Standardwerte verwendet.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>%1 konnte nicht gelesen werden; stattdessen werden Standardwerte verwendet, die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden; die Dokumente werden nur im Speicher gehalten.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>Das Programmdokument %1 des Bildschirms %2 wurde nicht gefunden; ein neues wird angelegt.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>Die Programme des Bildschirms %1 konnten nicht gespeichert werden: Er hat kein Programmdokument.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>Das Programm %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>Die Zone %1 des Programms %2 existiert nicht.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>Position oder Größe der Zone „%1“ liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>Die Zone „%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>Der Bildschirm hat mehr dynamische Zonen, als der Controller aufnehmen kann.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>Der Inhalt der dynamischen Zone „%1“ ist zu groß zum Senden.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>Die dynamischen Zonen des Bildschirms enthalten zu viel, um auf einmal gesendet zu werden.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>Der Bildschirm %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>Die Zone „%1“ hat keine Datei %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>Die Seite %1 kann nicht gesendet werden: Der Controller zählt höchstens 256 Seiten.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>Der Text der Seite %1 ist zu lang zum Senden.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>Das Startlogo passt nicht auf den Bildschirm.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Die Bilddatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>Die Bilddatei ist kein BMP-Bild.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>Der Kopf der Bilddatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Die Pixeldaten der Bilddatei sind beschädigt.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>Die Bilddatei verwendet eine nicht unterstützte Komprimierung.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>Die Farbtiefe der Bilddatei wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>Die Farbtabelle der Bilddatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>Die Bilddatei ist kürzer, als ihr Kopf angibt.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>Die Bilddatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>Die Bilddatei kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>Die Datei ist kein BMP- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>Das Programm %1 kann für den Controller nicht benannt werden: Höchstens 1000 Programme sind möglich.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>Das Programm %1 hat einen unbekannten Programmtyp %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>Die Wiedergabedauer des Programms „%1“ liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>Die Wiedergabedaten des Programms „%1“ liegen außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>Das Programm „%1“ hat zu viele Wiedergabezeiträume.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Die Wiedergabezeiträume des Programms „%1“ liegen außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>Die Rahmenbreite des Programms „%1“ liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>Der Rahmen des Programms „%1“ kann nicht für eine Zeileneinheit von %2 Pixeln gepackt werden.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>Das Rahmenbild „%1“ des Programms „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>Die Datei „%1“ ist beschädigt.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Ein Programm kann nur im Hauptthread konvertiert werden.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>Der Bildschirm „%1“ hat kein Programmdokument.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>Das Programm „%1“ hat mehr Zonen, als der Controller aufnehmen kann.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>Das Programm „%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>Der Text „%1“ der Zone „%2“ ist für die Schrift des Controllers zu groß.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>Die Zone „%1“ hat mehr Seiten, als der Controller aufnehmen kann.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>Der Bildschirm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>Das Programm wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>Die Zone wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>Der Controllername „%1“ darf höchstens 8 druckbare Zeichen haben.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>Der Zeilenaustastwert %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>Die Position %1 des Scan-Eintrags kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>Der Schrifttyp „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>Die Schriftnummer %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>Die Schriftgröße %1 x %2 ist ungültig.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>Die Schriftkodierung %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>Die Schriftdatei ist zu groß.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>Der Name „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>Der Name „%1“ enthält ein Zeichen, das nicht gesendet werden kann.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>Das Jahr %1 kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>Der Zeitwert %1 kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>Das Passwort ist länger als 6 Zeichen.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>Das Passwort enthält ein Zeichen, das nicht gesendet werden kann.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>Die Helligkeitszeit „%1“ ist keine gültige Uhrzeit.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>Die Schaltzeit „%1“ ist keine gültige Uhrzeit.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>Server-IP-Adresse</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>„%2“ ist keine gültige Adresse (%1).</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>Der Port %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>Das Server-Zugangspasswort darf höchstens 8 druckbare Zeichen haben.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>Das Heartbeat-Intervall %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>Die Netzwerk-ID darf höchstens 12 druckbare Zeichen haben.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>Die Netzwerk-ID „%1“ darf höchstens 12 druckbare Zeichen haben.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>Die Datei ist %1 Byte lang, mehr als die %2 Byte, die eine Übertragung tragen kann.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>Die MAC-Adresse „%1“ besteht nicht aus sechs Hexadezimalpaaren.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Bitte zuerst einen Bildschirm im Projektbaum auswählen.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Bildschirm „%1“: Das Programm wartet vor dem Beenden, bis der Controller „%2“ bestätigt.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Bildschirm „%1“: Der Controller hat „%2“ vor dem Schließen des Programms nicht bestätigt; ob er es ausgeführt hat, ist daher unbekannt. Das Programm behält die Einstellungen des Bildschirms bei: Prüfen Sie sie beim nächsten Verbinden am Bildschirm und senden Sie „%2“ bei Bedarf erneut.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Sammelversand verwalten</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Programm senden</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Sendet den gewählten Befehl an die angehakten Controller</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Kommunikationsstatus</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Zeitschaltung und Helligkeit</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Sendeliste</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Befehlsart</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Art des zu sendenden Befehls</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Bildschirmname</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Sendestatus</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Die Übertragung läuft; dieses Fenster kann erst nach ihrem Ende geschlossen werden!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Die Werte „Zeitschaltung des Bildschirms“ und „Helligkeitseinstellung“ dieser Seite speichern nur die Einstellungen; den aktuellen Zustand der Anzeigen zeigen sie nicht. Den aktuellen Zustand sehen Sie im Fenster „Zeitschaltung des Bildschirms“ oder „Helligkeitseinstellung“.</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>Die Bildschirme %1 hatten in der Bildschirmliste keine eigene Kennung (ein kopierter Eintrag teilt die seines Originals); jeder hat eine neue erhalten.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>Die Bildschirme %1 hatten ihre Programme in der Programmdatei eines Bildschirms vor ihnen; jeder hat jetzt eine Kopie dieser Programme in einer eigenen Datei.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>Die Bildschirme %1 haben ihre Programme in der Programmdatei eines Bildschirms vor ihnen, und eine Kopie dieser Programme konnte nicht in einer eigenen Datei angelegt werden (%2). Sie zeigen dieselben Programme wie zuvor, und nichts, was an ihnen geändert wird, ändert die Datei des anderen Bildschirms. Die Kopie wird angelegt, sobald eine Änderung ihrer Programme gespeichert werden kann, oder bei einem späteren Start.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Die gemeinsamen Programme %1 werden nicht mit den kopierten Bildschirmen geteilt, die sie enthalten; dort sind sie jetzt eigene Programme.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Die Programme des Bildschirms %1 wurden nicht gespeichert: Der Bildschirm %2 hat seine Programme noch in %3, und eine Kopie dieser Programme konnte nicht in einer eigenen Datei angelegt werden (%4). Die Änderung wird angezeigt, ist aber nicht gespeichert; sie wird mit einer späteren Änderung gespeichert, sobald diese Kopie angelegt werden kann.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>die Bildschirme %1 und %2 warten jeweils auf die Programmdatei des anderen</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>Das Programmdokument %1 von Bildschirm %2 passt nicht zu den neuen Parametern und wurde nicht beiseitegelegt: Der Bildschirm %3 hat seine Programme noch darin, und eine Kopie dieser Programme konnte nicht in einer eigenen Datei angelegt werden (%4). Der Bildschirm behält das Dokument.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>Die Zone „%1“ (%2 x %3) wird nicht umgewandelt: Das Setzen und Zeichnen ihrer Seiten brauchte mehr als %4 ms Prozessorzeit.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>Die Vorschau hat die Suche nach einer leuchtenden Seite beendet: Das Setzen und Zeichnen der Seiten brauchte mehr als %1 ms Prozessorzeit.</translation>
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
        <translation>Daten der dynamischen Zone senden</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Eigenschaften der dynamischen Zone der Klasse 2 setzen</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Daten dieser Seite der dynamischen Zone der Klasse 2 aktualisieren</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Daten dieser Seite der dynamischen Zone der Klasse 2 vom Bildschirm löschen</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Informationen der aktuellen Seite der Zone aktualisieren</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Bitte wählen Sie zuerst eine dynamische Zone der Klasse 2 dieses Bildschirms.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Bitte wählen Sie zuerst ein Bild für die dynamische Zone der Klasse 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Zonenoptionen</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>Die Hilfedatei %1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Aktuelles Programm senden</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Programmerzeugung testen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Zeitschaltung des Bildschirms</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Zeitschaltung einschalten</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Zeitschaltung aufheben</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Zwei Zeitgruppen</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>dürfen sich nicht überschneiden</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>Die Einschaltzeit darf nicht nach der Ausschaltzeit liegen, bitte korrigieren!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>Die Ausschaltzeit darf nicht vor der Einschaltzeit liegen, bitte korrigieren!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>Die Zeit einer Gruppe darf nicht nach der Zeit der folgenden Gruppe liegen, bitte korrigieren!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>Die Zeit der vorigen Gruppe darf nicht nach der Zeit dieser Gruppe liegen, bitte korrigieren!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Senden des Zeitschaltbefehls</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Senden des Befehls zum Aufheben der Zeitschaltung</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Helligkeitseinstellung</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Manuelle Einstellung</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Zeitgesteuerte Einstellung</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Dunkel(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Hell(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Senden des Helligkeitsbefehls</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Kennwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Neues Kennwort bestätigen</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Ein Kennwort aus 6 Ziffern oder Buchstaben schützt den Controller: Ist es gesetzt, spricht das Programm nur noch mit ihm mit dem Controller.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Kennwort löschen</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Kennwort setzen</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>Das Kennwort muss %d Zeichen haben</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>Das neue Kennwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>Die beiden Eingaben des neuen Kennworts stimmen nicht überein, bitte neu eingeben</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>Der Controller hat kein Kennwort. Auf normale Kommunikation umstellen?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>Der Controller hat ein Kennwort: Bitte verschlüsselt kommunizieren, das Kennwort wird benötigt.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>Das Kennwort im Programm stimmt nicht mit dem des Controllers überein; bitte korrigieren und erneut versuchen!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Firmware-Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Änderungszeit</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Controller-Typ</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Firmware abfragen</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Copyright-Informationen</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Firmware aktivieren</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Werkseinstellungen aktualisieren</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Externen Flash löschen</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL-Dateien</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>Die Programmdatei des Controllers hat die Prüfung nicht bestanden, bitte erneut übertragen!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Abfrage der aktuellen Firmware</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Aktualisierung der Firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Dieser Befehl ist nur für Wartungsfachleute; sonst können die Folgen nicht rückgängig zu machen sein. Fortfahren?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Aktualisierung der Werks-Firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Dieser Befehl ist nur für Wartungsfachleute; sonst können die Folgen nicht rückgängig zu machen sein. Danach muss der BOOT des Controllers mit dem Werkzeug neu initialisiert werden. Fortfahren?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Löschen des externen Flash</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Zustand der Zeitschaltung</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Art der Helligkeitseinstellung</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Aktuelle Helligkeitsstufe</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Anzahl der Programme</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Aktuelles Programm</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Zustand der Bildschirmsperre</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Zustand der Programmsperre</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>Zustand der Uhr</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Datum und Uhrzeit der Uhr</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Zustand der Schriftbibliothek</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Zustand der Firmware</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Fehler der Schriftbibliothek</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Firmware-Fehler</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Schriftdatei</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Schriftnummer</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Zeichenbreite</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Zeichenhöhe</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>Die Schriftdatei „%1“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>Die Schriftdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>Die Schriftdatei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Anzeigedauer (0,5 s)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Logo-Text</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Logo löschen</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Senden des Logos</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Senden des Befehls zum Löschen des Logos</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Direktverbindung</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Feste-IP-Modus</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Servermodus</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>Der Controller befindet sich im lokalen Netz dieses Computers: Befehle erreichen ihn per Broadcast, eine Adresse ist nicht nötig.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>Netzwerk-ID (12 Byte)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP-Einstellung</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC-Einstellung</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Diese IP-Adresse ist bereits einem Controller zugewiesen, bitte neu festlegen</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Diese Netzwerk-ID ist bereits einem Controller zugewiesen, bitte neu festlegen</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>Verwenden Sie diese Funktion nur, wenn sich im LAN genau ein Controller befindet! Andernfalls erhalten alle Controller im LAN die aktuelle IP-Adresse.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automatisch erneuern</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Auf die Schaltfläche klicken: Das Programm erzeugt automatisch eine neue MAC-Adresse</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Befehl zum Setzen der MAC-Adresse des Bildschirms senden</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>IP-Konfiguration des Controllers</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>IP-Daten des Bildschirms</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>IP-Daten des Servers</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Server-IP-Adresse</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Server-Port</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Heartbeat des Bildschirms</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Server-Zugangspasswort (8 Byte)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Heartbeat-Intervall</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>„Server-IP-Adresse“ ist die IP-Adresse des Servers im Internet. „Server-Port“ muss dem Parameter „Port“ im Fenster „Netzwerkserver-Konfiguration“ entsprechen!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Befehl zum Setzen der IP-Adresse wird gesendet</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 „%2“ ist keine gültige Adresse, der Befehl wurde nicht gesendet!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Servermodus läuft (IP:%1; Port:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Servermodus konnte nicht gestartet werden! (IP:%1, Port:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS-Einstellungen</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS-Terminal</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS-Typ</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM-Nummer</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS-Kennung</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Paketgröße</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Paketintervall (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>Das Paketintervall (ms) gibt dem GPRS-Terminal nach dem Senden einer Einheit von Bytepaketen</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>die Wartezeit bis zum Senden der nächsten Einheit vor</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>GPRS-Server dieses Computers</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokale IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Dienst starten</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Zum Neustart des GPRS-Servers wird die Software automatisch neu gestartet. Fortfahren?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WLAN-Konfiguration</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WLAN-Modul</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WLAN-Modus</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (eigenes Netz)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (verbindet sich mit einem WLAN-Router)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>WLAN-Router</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Um die Einstellungen des Moduls selbst zu ändern, verbinden Sie diesen Computer mit dem Netz des Moduls und öffnen Sie dessen Konfigurationsseite:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa-Einrichtungsanleitung</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Die Programme des Bildschirms %1 werden jetzt in der Programmdatei %2 gespeichert.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Controllertyp:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Bildschirmdaten:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Speicher gesamt/nutzbar:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Kommunikationsart:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Wiedergabedatei:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Keine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Schnittstelle:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Baudrate:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,Bildschirm-Nr.:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRS-Modultyp: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, IP-Adresse des Servers: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Serverport: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS-Endgerätenummer: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM-Nummer: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP-Adresse: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Port: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Subnetzmaske: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Gateway: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Direktverbindung (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Feste IP (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Dynamisches Programm</translation>
    </message>
    <message>
        <source>t</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Wiedergabezeitraum</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Wiedergabezeit</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Wöchentlich abspielen</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>Das Anfangsdatum muss vor dem Enddatum liegen!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>Die Anfangszeit muss vor der Endzeit liegen!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    Der Bildschirm hat bereits ein dynamisches Programm. Wird dieses Programm dynamisch, wird das bisherige wieder normal. Fortfahren?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>Das Programm enthält Bild-/Textzonen. Löschen Sie diese, bevor Sie zum Schriftprogramm wechseln.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>Das Programm enthält Schriftzonen. Löschen Sie diese, bevor Sie zum Grafikprogramm wechseln.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Effektrahmen</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Anzeigeart</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Bewegungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Mehrfarbig</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Durchgehender Rahmen</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Gestrichelter Rahmen</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Rahmenbild</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Bilddateien (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Löschart</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Zeilenmodus</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Mehrzeilig</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Manueller Umbruch</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Automatischer Umbruch</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Betriebszustand</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Automatisch wiederholt anzeigen</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Am Ende auf der letzten Seite bleiben</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Information löschen, wenn sie nicht rechtzeitig erneuert wird</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Zeitlimit (Sekunden)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Schriftformat</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Punktmatrixformat</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Dynamische Informationen aktualisieren</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Sprache abspielen</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Stimmtyp</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Zoneninhalt abspielen</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Folgenden Text abspielen</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Wiedergaben</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Werttyp</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Normalfarbe</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Schwellenfarbe</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Fester Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Dezibel</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Fortlaufend nach oben</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Schneefall</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Blasen</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Von der Mitte nach außen</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>Von allen Seiten</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Horizontal kreuzend</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Vertikal kreuzend</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Rolle schließen</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Rolle öffnen</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Nach links dehnen</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Nach rechts dehnen</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Nach oben dehnen</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Nach unten dehnen</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Laser nach links</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Laser nach rechts</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Laser nach oben</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Laser nach unten</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Vorhang kreuzend links-rechts</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Vorhang kreuzend oben-unten</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Verstreuter Vorhang nach links</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Horizontale Jalousie</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Vertikale Jalousie</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Vorhang nach links</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Vorhang nach rechts</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Vorhang nach oben</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Vorhang nach unten</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>Von links und rechts zur Mitte</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Von der Mitte nach links und rechts</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>Von oben und unten zur Mitte</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Von der Mitte nach oben und unten</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Fortlaufend nach rechts</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Fortlaufend nach unten</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Parameter zurücklesen</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Parameter schreiben</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Parameter exportieren</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Parameter in die Bildschirmliste exportieren</translation>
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
        <translation>Bildschirmfarbe</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Datenpolarität</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE-Polarität</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Zeilenaustastzeit</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Abtastmodus</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Abtastkonfiguration</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Das Schreiben der Bildschirmparameter in den Controller löscht alle Programme, setzt die Zeitschaltung zurück und stellt die maximale Helligkeit wieder her. Fortfahren?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Die Bildschirmparameter werden über die serielle Schnittstelle gesetzt; stellen Sie sicher, dass an der seriellen Leitung des Computers nur ein Bildschirm hängt. Fortfahren?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Bildschirmparameter setzen</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Aktuelle Bildschirmparameter lesen</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Parameter in die Bildschirmliste exportieren?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>Die gelesene Bildschirmnummer gehört bereits einem anderen Bildschirm der Liste (%s): Ändern Sie zuerst diese Nummer in der Software und importieren Sie dann die Parameter des aktuellen Bildschirms!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Parameter erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Abtastkonfigurationen</translation>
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
        <translation>Statisch (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Manuelle Einstellung</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Abtastung setzen</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Schnelle Abtastkonfigurationen</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>Hier nur die Schnellabtastung für drei verbreitete LED-Module!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Abtastparameter des Bildschirms setzen</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>Keine Abtastkonfigurationen: Die Datei „%1“ liegt nicht im Programmordner.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>Die Datei „%1“ enthält keine Abtastkonfigurationen.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>Für den Abtastmodus %1 gibt es keine Abtastkonfigurationen.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>Die Abtastkonfigurationsdatei hat keinen Eintrag für „%1“.</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>Eintrag %1 reicht über das Ende seines Abschnitts hinaus.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>Die Datei endet vor dem Abschnitt des Abtastmodus %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>Der Abschnitt des Abtastmodus %1 gibt %2 Byte an, mehr als die Datei noch enthält.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Abtastmodus %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>Die Abtastkonfigurationsdatei „%1“ wurde abgewiesen: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>Die Abtastkonfigurationsdatei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Datenpolarität umschalten (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Schaltet die Datenpolarität der Controller QV-M01 und QV-M06 um</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>Der QV-M08 schaltet die Datenpolarität in etwa 10 Sekunden um; danach werden die Daten invertiert angezeigt. Fortfahren?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Befehl zum Umschalten des Controllermodus wird gesendet</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>„%1“ kann nicht genau so gespeichert werden, wie es hier gezeigt wird. Beim Speichern ändern sich: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>Schriftarten, -größen und -stile</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>Zeichen- und Wortabstände</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>Absatzabstände, Einzüge, Ausrichtung und Zeilenumbrüche</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>sonstige Formatierung</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Den Text trotzdem speichern?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>Die Datei "%1" wurde von einem anderen Programm geändert, nachdem der Editor sie gelesen hat. Diesen Text darüber schreiben?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>Der Controller meldet den Controllertyp-Code %1, den kein Controllertyp hat; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Ein Bildschirm von %1 x %2 passt nicht zum Controllertyp %3 (Breite %4 bis %5, Höhe %6 bis %7); es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>Der Bildschirm „%1“ hat die Größe %2 x %3: Für ihn kann kein Programm erstellt werden.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Die angezeigten Parameter wurden vom Controller des Bildschirms „%1“ gelesen: Wählen Sie diesen Bildschirm aus, um sie zu exportieren.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>Der Controllertyp %1 bietet den Farbtyp „%2“ nicht an; es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>Der Bildschirm „%1“ hat die Größe %2 x %3: Für ihn kann kein Startlogo erstellt werden.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>Der ZI-DIRA-Server wurde nicht gestartet: Sein Port %1 in „%2“ ist kein Port von 1 bis 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Parametereinstellungen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Untergruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Bildschirm hinzufügen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Parameter als Datei speichern</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Parameter aus Datei importieren</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>Standardgruppe</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>Die Software unterstützt höchstens %d Gruppenebenen!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>Das System unterstützt höchstens %d Bildschirme!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>Bildschirm %1 kommuniziert mit seinem Controller; er kann gelöscht werden, wenn das beendet ist.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Bildschirm löschen?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Gruppe und alle Bildschirme darin löschen?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>Die Bildschirmliste konnte nicht gespeichert werden; die Änderung bleibt bis zum Programmende erhalten.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>In diesem Modus kann an die serielle Schnittstelle des Computers nur ein Bildschirm angeschlossen werden!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>Der QV-Netzwerkcontroller der vierten Generation unterstützt die Übertragung über das Internet in vollem Umfang (Servermodus)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Bildschirmparameter</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Anzeigeoptimierung</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Controllertyp</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MByte</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Kommunikationsart</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Farbtyp</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Pixelreihenfolge</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (Rot+Grün)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (Grün+Rot)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Datenpolarität</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE-Polarität</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datenfluss</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Zeilenreihenfolge</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Scanfrequenz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Zeilenaustastung</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Controllerleistung</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Mit dem Mausrad schnell ändern</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Ein Klick erhöht / verringert um 8; mit dem Mausrad schnell ändern</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Standard negativ; wird die Anzeige bei einer anderen Moduleinheit invertiert dargestellt, positive Polarität wählen</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Standard low-aktiv; ist die Helligkeit bei einer anderen Moduleinheit zu gering, high-aktiv wählen</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>Bei der Serie QV-H/D muss die OE-Polarität nicht nur in der PC-Software richtig gewählt werden, sondern auch</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>am LED-Controller die passende OE-Polaritätsbrücke gesetzt werden</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Standard ist die höchste Frequenz; eine niedrigere Scanfrequenz verbessert die Kaskadenübertragung des Signals, verringert aber auch</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>die Bildwiederholrate, was starkes Flimmern verursachen kann</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Standard ist normal; +1 und -1 sind für verschiedene Module früher Adapterplatinen gedacht. Zeigt der Bildschirm die Zeilen versetzt an,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>bitte die richtige Option +1/-1 wählen</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Standard ist normal; zeigen einzelne Moduleinheiten Geisterbilder in den Zeilen,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>eine verlängerte oder lange Zeilenaustastung wählen</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Die Programme von Bildschirm %1 passen nicht zu seinen neuen Parametern; er beginnt mit einem neuen Programmdokument. Die alten Programme liegen in %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>Das Programmdokument %1 von Bildschirm %2 passt nicht zu den neuen Parametern und konnte nicht beiseitegelegt werden; der Bildschirm behält es.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>Der Befehl ist zu lang für einen Rahmen</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>Das Bild „%1“ kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>Das Programm „%1“ wurde nicht gesendet: Seine letzten Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>Die Zonen „%1“ und „%2“ des Programms „%3“ überlappen sich.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Bitte zuerst ein Programm im Projektbaum auswählen.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>Der Text wird abgelehnt: Lesen und Setzen dauerten mehr als %1 s Arbeit, die Grenze.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>Der Text wird abgelehnt: Das Dekodieren der Bilder, die er nennt, dauerte mehr als %1 s Arbeit, die Grenze.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>Der Text wird abgelehnt: Lesen und Setzen brauchten mehr als %1 MB Speicher, die Grenze.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>Der Text wird abgelehnt: Die Textprüfung hat beim Lesen und Setzen angehalten.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>Der Text wird abgelehnt: Er wurde nicht innerhalb von %1 s gelesen und gesetzt; der Rechner ist vielleicht zu ausgelastet.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>Der Text wird abgelehnt: Die Textprüfung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>Die Zone „%1“ wird nicht umgewandelt: Ihre Datei „%2“ kann nicht gezeigt werden. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>Die Datei „%1“ wird nicht geöffnet. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>Der Text wird vorerst nicht gezeigt: Die Textprüfung bekam %1 s lang keine Prozessorzeit; der Computer ist vielleicht zu beschäftigt. Er wird erneut geprüft, wenn er das nächste Mal gebraucht wird.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>Der Text wird vorerst nicht gezeigt: Die Textprüfung wurde von außen beendet, während sie den Text las. Er wird erneut geprüft, wenn er das nächste Mal gebraucht wird.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Teile der Textdatei %1 konnten nicht als Text gelesen werden und werden als Ersatzzeichen angezeigt. Beim Speichern wird der geänderte Text so geschrieben, wie er angezeigt wird, und diese Teile der Datei gehen verloren.
Geänderten Text speichern? Nein schließt den Editor und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>Die Seiten der Zone „%1“ (%2 x %3) umfassen mehr als die %4 Byte, die eine Übertragung zum Bildschirm tragen kann.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>Der Wert %1 von „%2“ passt nicht in sein Feld (%3 bis %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>Der Wert %1 von „%2“ %3 passt nicht in sein Feld (%4 bis %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>der Zone „%1“</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>des Programms „%1“</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>des Bildschirms „%1“</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>Die Zone „%1“ (%2, %3, %4 x %5) liegt außerhalb des Bildschirms von %6 x %7 Pixeln.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Dateien, die ein Bereich zeigt</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>Die Datei %1 kann in keinem Bereich gezeigt werden: nur Textdateien (.txt, .txtf, .txts, .rtf) und Bilder (.bmp, .jpg, .jpeg, .gif) können das.</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>Der Zeichenabstand gilt nur für den markierten Inhalt</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>Die Textdatei %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>Die Textdatei %1 wurde nicht gefunden. Der Editor beginnt mit einem leeren Text und legt die Datei beim Schließen an.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>Die Textdatei %1 kann nicht gelesen werden: %2
Sie wird nicht geöffnet, damit nichts sie überschreibt.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>Der Text konnte nicht in %1 gespeichert werden: %2
Der Text bleibt im Editor.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>Der Text konnte nicht in %1 gespeichert werden: %2
Editor schließen, ohne zu speichern? Der Text geht verloren.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Schriftart des Textes</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Schriftgröße des Textes</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Fetter Text</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Kursiver Text</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Unterstrichener Text</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Text linksbündig ausrichten</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Text zentrieren</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Text rechtsbündig ausrichten</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Farbe des Textes</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Senkrechte Lage des Textes</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Text oben</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Text in der Mitte</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Text unten</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>Der Text wurde geändert. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>Die Datei „%1“ kann nicht als Text dieses Editors geöffnet werden.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Tabellenzellen, die sich über mehr Zeilen oder Spalten erstrecken, als eine Tabelle fassen kann, wurden verkleinert.</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vai tiešām vēlaties iziet?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Iziet no Kestrova 2016?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> veiksmīgi!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Veiksmīgi!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> neizdevās!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>neizdevās!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Kļūda:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA serveris veiksmīgi palaists! (IP:%s; ports:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>ZI-DIRA servera palaišana neizdevās! (IP:%s, ports:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>Ievadītā IP adrese nav derīga, ievadiet to vēlreiz!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Programma-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Koplietota programma</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>Kontrolieris %s atbalsta ne vairāk kā %d programmas!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Kontrolieris %s: ne vairāk kā %d zonas vienā programmā</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>Programma ir bloķēta koplietošanas dēļ; lai rediģētu, atceliet koplietošanu</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>Pašreizējā programma ir fontu programma; grafisko zonu pievienot nevar.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>Pašreizējā programma ir grafiskā programma; fontu zonu pievienot nevar.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Attēls/Teksts</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Attēls/Teksts-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Fonts-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Temperatūra-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Mitrums-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Troksnis-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamisks</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Dinamisks 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Mitrums</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Troksnis</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Temperatūras zona</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Mitruma zona</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Trokšņa zona</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Dinamiskā zona</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automātiski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angļu</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Ķīniešu (vienkāršotā)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Ķīniešu (tradicionālā)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejiešu</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japāņu</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franču</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Krievu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Taju</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arābu</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Vācu</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spāņu</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugāļu</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vjetnamiešu</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latviešu</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ieslēgt</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Izslēgt</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Koriģēt laiku</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Regulēt spilgtumu</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Spilgtums</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Taimera ieslēgšana/izslēgšana</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloķēt ekrānu</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Atbloķēt ekrānu</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Programmaparatūras apkope</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Kontroliera atiestatīšana</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Uzraudzīt ierīces</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Viena ekrāna režīms</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Visu ekrānu režīms</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Vairāku ekrānu režīms</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Sūtīt dinamisko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Augšup</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Lejup</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pa kreisi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pa labi</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Augša</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Apakša</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button that starts or stops a task</comment>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Mirgošana</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Rotācija pulksteņrādītāja virzienā</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Rotācija pretēji pulksteņrādītāja virzienam</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Mirgošana un rotācija pulksteņrādītāja virzienā</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Mirgošana un rotācija pretēji pulksteņrādītāja virzienam</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Krāsu mija</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisks</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Ātrākais)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Lēnākais)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Tieša rādīšana</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Pārvietot pa kreisi</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Pārvietot pa labi</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Pārvietot lejup</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Nepārtraukti pa kreisi</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Vienkrāsains</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Divkrāsains</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Trīskrāsains</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Celsija grādi</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Fārenheita grādi</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Relatīvais mitrums(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Vesels skaitlis</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Decimāldaļa</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Mazāks par</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Lielāks par</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatīva</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitīva</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Zems</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Augsts</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normāls</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spoguļattēls</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Režīms1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Režīms2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>Iekštelpās (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Āra P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Āra P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Seriālā komunikācija</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Tīkla komunikācija</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Tīkla komunikācija</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS komunikācija</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS komunikācija</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB atmiņas ierīce</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WiFi komunikācija</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekts</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Rekvizīti</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Komandas</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Iestatījumi</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vadība</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Sūtīšanas režīms</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Jauns programmu fails</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Atvērt programmu failu</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Saglabāt programmu failu kā</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Parasta programma</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Attēla/teksta zona</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Fontu zona</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Dzēst zonu</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Iestatīt ekrāna parametrus</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Fontu konfigurācija</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Sākuma logotipa konfigurācija</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Sensoru konfigurācija</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Ekrāna šifrēšana</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Dzēst visas dinamiskās zonas</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Dzēst 2. klases dinamisko zonu</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Atiestatīt ekrāna parametrus</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatēt</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Pārbaudīt ekrāna stāvokli</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Faila lasīšanas tests</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Programmatūras lietotāja rokasgrāmata</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Laidiena piezīmes</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Padomi</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>USB ierīces lietošanas pamācība</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Pārvietot</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Saglabāt kā</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Dinamiskās 2 rekvizīti</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Dzēst atlasītos objektus</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Koplietot programmu</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Atcelt programmas koplietošanu</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Dzēst koplietoto programmu</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Statisks priekšskatījums</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Dinamisks priekšskatījums</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Ieslēgt pašreizējo ekrānu</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Izslēgt pašreizējo ekrānu</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Regulēt pašreizējā ekrāna spilgtumu</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Sūtīt pašreizējā ekrāna programmas</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Ieslēgt visus ekrānus</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Izslēgt visus ekrānus</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Regulēt visu ekrānu spilgtumu</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Koriģēt visu ekrānu laiku</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Sūtīt visu ekrānu programmas</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Ieslēgt atlasītos ekrānus</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Izslēgt atlasītos ekrānus</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Regulēt atlasīto ekrānu spilgtumu</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Koriģēt atlasīto ekrānu laiku</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Sūtīt atlasīto ekrānu programmas</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Bloķēt programmu</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Atbloķēt programmu</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Ekrānu grupa</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Ekrāni</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekrāns</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Ekrāna nosaukums</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Kontrolieris</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Platums</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Augstums</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikācija</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmas</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Atskaņot pēc reižu skaita</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Atskaņot pēc ilguma</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Vienmēr</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Programmas nosaukums</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programmas tips</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Grafiskā programma</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Fontu programma</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Veids</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Atskaņošanas režīms</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Derīguma periods</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Zonas nosaukums</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>Vēl darbojas sūtīšanas uzdevumi (%1); tie tiks apturēti.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>Neizdevās nolasīt kontrolieru tipu katalogu.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>Programmas mapē %1 nevar rakstīt. Iestatījumi un dokumenti netiks saglabāti.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>Neizdevās ierakstīt iestatījumu failu: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA serveris veiksmīgi palaists! (IP:%1; ports:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>ZI-DIRA servera palaišana neizdevās! (IP:%1, ports:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Programmas %s zonas pārklājas, lūdzu, rediģējiet to!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Šīs programmas zonas pārklājas, lūdzu, rediģējiet to!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Šī ekrāna zonas pārklājas, lūdzu, rediģējiet tās!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>Ekrānam jāpaliek vismaz vienai programmai. Vai notīrīt programmas informāciju?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Vai dzēst šo vienumu?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Vai dzēst šo koplietoto programmu?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Pirms programmas koplietošanas iesakām mainīt tās nosaukumu, lai tas būtu viegli pamanāms.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Atlasiet ekrānus ar tiem pašiem parametriem</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Ekrānu saraksts</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Atlasīt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Projekta faili (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>Programmu failu %1 jau izmanto ekrāns %2. Divi ekrāni nevar glabāt programmas vienā failā, lūdzu, izvēlieties citu failu.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Vai izveidot pilnīgi jaunas programmas ekrānam %s?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>Programmu failā %1 ir ekrāna %2 programmas. Vai aizstāt to ar jauno %3 programmu failu?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>Atveramā faila izmērs ir lielāks par pašreizējā ekrāna izmēru, lūdzu, izvēlieties citu!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Neizdevās nolasīt failu %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>Fails %1 nav programmu fails; nekas netika atvērts.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>Failā %1 ir ekrānu saraksts vai koplietotās programmas, lūdzu, izvēlieties citu failu.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Neizdevās ierakstīt failu %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Parole...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Lūdzu, ievadiet paroli</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Nepareiza parole!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>Vadības kartes paroli var iestatīt tikai vadības kartēm, sākot ar ceturto versiju.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Šī funkcija šajā versijā nav pieejama.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Cita nezināma kļūda</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Sūta programmu...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Datu konvertēšana pabeigta!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Sūta laika korekcijas komandu</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Sūta Ping komandu</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Sūta parametru datus</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Sūta atiestatīšanas komandu</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Sūta ieslēgšanas komandu</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Sūta izslēgšanas komandu</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Sūta formatēšanas komandu</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Sūta ekrāna bloķēšanas komandu</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Sūta ekrāna atbloķēšanas komandu</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Sūta programmas bloķēšanas komandu</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Sūta programmas atbloķēšanas komandu</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Sūta %s programmu datus</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Sūta programmu datus</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Konvertē programmu datus</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Programmu datu konvertēšana pabeigta</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Tiek izveidota saziņa ar kontrolieri</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Pārbauda pašreizējo programmaparatūras versiju</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Neizdevās atvērt seriālo portu (%s)!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Neizdevās izveidot savienojumu ar ekrānu (IP: %s)!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nav ko sūtīt</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Šī ekrāna sūtīšanas režīmam nav pieejams pārraides kanāls</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>Kontrolieris neatbalsta šo komandu</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>Ekrāns nav ekrānu sarakstā, nekas netika nosūtīts!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Notiek saziņa ar LED ekrānu, lūdzu, mēģiniet vēlāk!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>Pašreizējai programmai nav atlasīts ekrāns; lūdzu, atkārtoti atlasiet sūtāmo programmu un tad sūtiet!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>Ekrānam atlasītā programma ir tukša, lūdzu, rediģējiet to pirms sūtīšanas!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>Programmas informācija ir tukša, lūdzu, rediģējiet to pirms sūtīšanas!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Atiestatot kontroliera ekrāna parametrus, tiks dzēstas visas programmas, notīrīti ieslēgšanas/izslēgšanas taimeri un atjaunots maksimālais spilgtums. Turpināt?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>Sistēmas atiestatīšana dzēsīs visus kontroliera parametrus un programmu informāciju. Turpināt?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>Sistēmas atiestatīšana formatēs kontroliera un programmu informāciju. Turpināt?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Kontrolieris startē (%d sekundes)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Autortiesību informācija</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>Neizdevās ierakstīt statusa žurnālu: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Maksimālie pikseļi:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Vienkrāsains</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Divkrāsains</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Trīskrāsains</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> punkti</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Attēlošanas režīms:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Komunikācijas saskarne: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Komunikācijas saskarne: RS232/RS485/100M tīkls</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Komunikācijas saskarne: RS232/RS485/100M tīkls/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Sensori: temperatūra/mitrums</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Atbalsta taimeri</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Atbalsta pilnekrāna testu</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Nav faila nosaukuma</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 netika saglabāts: esošo failu neizdevās nolasīt, un tas paliek nemainīts.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Neizdevās saglabāt %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>%1 neizdevās nolasīt, un tas tika pārdēvēts par %2; tā vietā tiek izmantotas noklusējuma vērtības.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>%1 neizdevās nolasīt; tiek izmantotas noklusējuma vērtības, un fails paliek nemainīts.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Neizdevās atvērt %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>Neizdevās izveidot mapi %1; dokumenti tiek glabāti tikai atmiņā.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>Ekrāna %2 programmu dokuments %1 netika atrasts; tiek izveidots jauns.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>Ekrāna %1 programmas neizdevās saglabāt: tam nav programmu dokumenta.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>Programma %1 neeksistē.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>Programmas %2 zona %1 neeksistē.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>Zonas "%1" novietojums vai izmērs ir ārpus robežām.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>Zona "%1" ir pārāk liela.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>Ekrānam ir vairāk dinamisko zonu, nekā kontrolieris spēj pieņemt.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>Dinamiskās zonas "%1" saturs ir pārāk liels nosūtīšanai.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>Ekrāna dinamiskajās zonās ir pārāk daudz satura, lai to nosūtītu vienā reizē.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>Ekrāns %1 neeksistē.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>Zonai "%1" nav faila %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>Lapu %1 nevar nosūtīt: kontrolieris atbalsta ne vairāk kā 256 lapas.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>Lapas %1 teksts ir pārāk garš nosūtīšanai.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>Sākuma logotips neietilpst ekrānā.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Attēla failu nevar nolasīt.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>Attēla fails nav BMP attēls.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>Attēla faila galvene ir bojāta.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Attēls ir pārāk liels.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Attēla faila pikseļu dati ir bojāti.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>Attēla fails izmanto neatbalstītu saspiešanu.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>Attēla faila krāsu dziļums netiek atbalstīts.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>Attēla faila krāsu tabula ir bojāta.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>Attēla fails ir īsāks, nekā norādīts tā galvenē.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>Attēla failu nevar atvērt.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>Attēla failu nevar atkodēt.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>Fails nav BMP vai JPEG attēls.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>Programmai %1 nevar piešķirt nosaukumu kontrolierim: iespējamas ne vairāk kā 1000 programmas.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>Programmai %1 ir nezināms programmas tips %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>Programmas "%1" atskaņošanas ilgums ir ārpus robežām.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>Programmas "%1" atskaņošanas datumi ir ārpus robežām.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>Programmai "%1" ir pārāk daudz atskaņošanas periodu.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Programmas "%1" atskaņošanas periodi ir ārpus robežām.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>Programmas "%1" apmales platums ir ārpus robežām.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>Programmas "%1" apmali nevar iepakot %2 pikseļu rindas vienībai.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>Programmas "%2" apmales attēlu "%1" nevar nolasīt.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>Failu "%1" nevar nolasīt.</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>Fails "%1" ir bojāts.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Programmu var konvertēt tikai galvenajā pavedienā.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>Ekrānam "%1" nav programmu dokumenta.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>Programmai "%1" ir vairāk zonu, nekā kontrolieris spēj pieņemt.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>Programma "%1" ir pārāk liela.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>Zonas "%2" teksts "%1" ir pārāk liels kontroliera fontam.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>Zonai "%1" ir vairāk lapu, nekā kontrolieris spēj pieņemt.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>Ekrāns netika atrasts.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>Programma netika atrasta.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>Zona netika atrasta.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>Kontroliera nosaukumā "%1" drīkst būt ne vairāk kā 8 drukājamas rakstzīmes.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>Rindas dzēšanas vērtība %1 nav derīga.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>Skenēšanas vienuma pozīciju %1 nevar nosūtīt.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>Fonta tips "%1" nav derīgs.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>Fonta numurs %1 nav derīgs.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>Fonta izmērs %1 x %2 nav derīgs.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>Fonta kodējums %1 nav derīgs.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>Fonta fails ir pārāk liels.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Nosaukums ir tukšs.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>Nosaukums "%1" ir garāks par %2 rakstzīmēm.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>Nosaukumā "%1" ir rakstzīme, ko nevar nosūtīt.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>Gadu %1 nevar nosūtīt.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>Laika vērtību %1 nevar nosūtīt.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>Parole ir garāka par 6 rakstzīmēm.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>Parolē ir rakstzīme, ko nevar nosūtīt.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Fails "%1" neeksistē.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>Failu "%1" nevar nolasīt: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>Spilgtuma laiks "%1" nav derīgs diennakts laiks.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>Ieslēgšanas/izslēgšanas laiks "%1" nav derīgs diennakts laiks.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adrese</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>apakštīkla maska</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>vārteja</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>servera IP adrese</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1 "%2" nav derīga adrese.</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>Ports %1 nav derīgs.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>Servera piekļuves parolē drīkst būt ne vairāk kā 8 drukājamas rakstzīmes.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>Sirdspukstu intervāls %1 nav derīgs.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>Tīkla ID drīkst būt ne vairāk kā 12 drukājamas rakstzīmes.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>Tīkla ID "%1" drīkst būt ne vairāk kā 12 drukājamas rakstzīmes.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>Fails ir %1 baitus garš, vairāk nekā %2 baiti, ko var pārnest viena pārsūtīšana.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>MAC adrese "%1" nesastāv no sešiem heksadecimāliem pāriem.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Lūdzu, vispirms atlasiet ekrānu projekta kokā.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Ekrāns "%1": pirms iziešanas programma gaida, līdz kontrolieris apstiprina "%2".</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Ekrāns "%1": kontrolieris pirms programmas aizvēršanas neapstiprināja "%2", tāpēc nav zināms, vai tas to izpildīja. Programma saglabā ekrāna iestatījumus nemainītus: nākamreiz, kad izveidosiet savienojumu, pārbaudiet tos ekrānā un, ja vajag, nosūtiet "%2" vēlreiz.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Grupas sūtīšanas pārvaldība</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Sūtīt programmu</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Nosūta izvēlēto komandu atzīmētajiem kontrolieriem</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Sakaru stāvoklis</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Taimeris un spilgtums</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Sūtīšanas saraksts</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Komandas veids</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Sūtāmās komandas veids</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datums un laiks</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Ekrāna nosaukums</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Sūtīšanas stāvoklis</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Notiek sakari; šo logu var aizvērt tikai pēc to beigām!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Šīs cilnes iestatījumi “Ekrāna taimeris” un “Spilgtuma regulēšana” tikai saglabā iestatījumus; ekrānu pašreizējo stāvokli tie nerāda. Lai to redzētu, atveriet logu “Ekrāna taimeris” vai “Spilgtuma regulēšana”.</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>Ekrāniem %1 ekrānu sarakstā nebija sava identifikatora (nokopēts ieraksts izmanto oriģināla identifikatoru); katram ir piešķirts jauns.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>Ekrāni %1 glabāja savas programmas pirms tiem esoša ekrāna programmu failā; tagad katrs glabā šo programmu kopiju savā failā.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>Ekrāni %1 glabā savas programmas pirms tiem esoša ekrāna programmu failā, un šo programmu kopiju nevarēja izveidot savā failā (%2). Tie rāda tās pašas programmas kā iepriekš, un nekas, kas ar tiem tiek darīts, nemaina otra ekrāna failu. Kopija tiks izveidota, kad kādu to programmu izmaiņu varēs saglabāt, vai kādā no nākamajām palaišanām.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Koplietotās programmas %1 netiek koplietotas ar nokopētajiem ekrāniem, kuros tās atrodas; tur tās tagad ir pašu ekrānu programmas.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Ekrāna %1 programmas netika saglabātas: ekrāns %2 joprojām glabā savas programmas failā %3, un šo programmu kopiju nevarēja izveidot savā failā (%4). Izmaiņa ir redzama, bet nav saglabāta; tā tiks saglabāta kopā ar kādu vēlāku izmaiņu, tiklīdz šo kopiju varēs izveidot.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>ekrāni %1 un %2 katrs gaida otra programmu failu</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>Ekrāna %2 programmu dokuments %1 neatbilst jaunajiem parametriem un netika novietots malā: ekrāns %3 joprojām tajā glabā savas programmas, un šo programmu kopiju nevarēja izveidot savā failā (%4). Ekrāns patur dokumentu.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>Zona "%1" (%2 x %3) netiek pārveidota: tās lapu izkārtošana un zīmēšana aizņēma vairāk nekā %4 ms procesora laika.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>Priekšskatījums pārtrauca meklēt lapu, kas izgaismo: lapu izkārtošana un zīmēšana aizņēma vairāk nekā %1 ms procesora laika.</translation>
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
        <translation>Sūta dinamiskās zonas datus</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Iestata 2. klases dinamiskās zonas īpašības</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Atjaunina šīs lapas datus 2. klases dinamiskajā zonā</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Dzēst no ekrāna šīs lapas datus 2. klases dinamiskajā zonā</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Atjaunināt zonas pašreizējās lapas informāciju</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Vispirms atlasiet šī ekrāna 2. klases dinamisko zonu.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Vispirms izvēlieties attēlu 2. klases dinamiskajai zonai.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Zonu opcijas</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>Palīdzības fails %1 nav instalēts.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Palīdzības failu %1 nevarēja atvērt.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Sūtīt pašreizējo programmu</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Programmas ģenerēšanas pārbaude</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Sākums</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Kārtībā</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Statisks</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Palielināt</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Samazināt</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Ekrāna taimeris</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Iestatīt ieslēgšanu/izslēgšanu pēc laika</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Atcelt ieslēgšanu/izslēgšanu pēc laika</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Laiki</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Divas laika grupas</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>nedrīkst pārklāties</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>Ieslēgšanas laiks nedrīkst būt vēlāks par izslēgšanas laiku, labojiet!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>Izslēgšanas laiks nedrīkst būt agrāks par ieslēgšanas laiku, labojiet!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>Grupas laiks nedrīkst būt vēlāks par nākamās grupas laiku, labojiet!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>Iepriekšējās grupas laiks nedrīkst būt vēlāks par šīs grupas laiku, labojiet!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Sūta laika ieslēgšanas/izslēgšanas komandu</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Sūta laika ieslēgšanas/izslēgšanas atcelšanas komandu</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Spilgtuma regulēšana</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Manuāla regulēšana</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Regulēšana pēc laika</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Tumšs(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Spilgts(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Iestatīt</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Sūta spilgtuma regulēšanas komandu</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Vecā parole</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Jaunā parole</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Jaunās paroles apstiprinājums</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Parole no 6 cipariem vai burtiem aizsargā kontrolieri: kad tā iestatīta, programma sazinās ar kontrolieri tikai ar to.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Dzēst paroli</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Iestatīt paroli</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>Parolei jābūt %d rakstzīmēm</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>Jaunā parole nedrīkst būt tukša!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>Abas ievadītās jaunās paroles nesakrīt, ievadiet jauno paroli vēlreiz</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Paroles ievade</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>Kontrolierim nav iestatīta parole. Pārslēgties uz saziņu parastajā režīmā?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>Kontrolierim ir iestatīta parole: lietojiet šifrētu saziņu, vajadzīga parole.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>Programmas parole nesakrīt ar kontroliera paroli; izlabojiet to un mēģiniet vēlreiz!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Programmaparatūras nosaukums</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Izmaiņu laiks</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Kontroliera tips</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Atjaunot rūpnīcas iestatījumus</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Pārbaudīt programmaparatūru</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Programmaparatūras atjaunināšana</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Pārbaudīt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Autortiesību informācija</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Aktivizēt programmaparatūru</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Atjaunināt rūpnīcas iestatījumus</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Dzēst ārējo zibatmiņu</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL faili</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>Kontroliera programmas fails neizturēja pārbaudi, pārsūtiet to vēlreiz!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Pašreizējās programmaparatūras pārbaude</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Programmaparatūras atjaunināšana</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Šī komanda paredzēta tikai apkopes speciālistiem, citādi sekas var būt neatgriezeniskas. Turpināt?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Rūpnīcas programmaparatūras atjaunināšana</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Šī komanda paredzēta tikai apkopes speciālistiem, citādi sekas var būt neatgriezeniskas; pēc tās kontroliera BOOT jāinicializē no jauna ar rīku. Turpināt?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Ārējās zibatmiņas dzēšana</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ieslēgts/izslēgts</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Taimera stāvoklis</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Spilgtuma regulēšanas režīms</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Pašreizējais spilgtuma līmenis</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Programmu skaits</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Pašreizējā programma</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Ekrāna bloķēšanas stāvoklis</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Programmas bloķēšanas stāvoklis</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>Pulksteņa stāvoklis</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Pulksteņa datums un laiks</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Fontu bibliotēkas stāvoklis</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Programmaparatūras stāvoklis</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Ieslēgts</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Izslēgts</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Fontu bibliotēkas kļūda</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Programmaparatūras kļūda</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>P.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>O.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>T.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>C.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Pk.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>S.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Sv.</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Fonta faila nosaukums</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Fonta numurs</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Fonta tips</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Rakstzīmes platums</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Rakstzīmes augstums</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodējums</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lejupielādēt</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>Fonta fails "%1" nepastāv.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>Fonta failu "%1" nevar nolasīt: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>Fonta fails "%1" ir tukšs.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Rādīšanas laiks (0,5 s)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Logotipa teksts</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Dzēst logotipu</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Sūta logotipu</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Sūta logotipa dzēšanas komandu</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Tīkla iestatījumi</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Savienojuma režīms</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Tiešais savienojums</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Fiksētās IP režīms</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Servera režīms</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>Kontrolieris ir šī datora lokālajā tīklā: komandas to sasniedz ar apraidi, adrese nav vajadzīga.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>Tīkla ID (12 baiti)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP iestatīšana</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC iestatīšana</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Šī IP adrese jau iestatīta citam kontrolierim, iestatiet citu</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Šis tīkla ID jau iestatīts citam kontrolierim, iestatiet citu</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC adrese</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>Lietojiet šo funkciju tikai tad, ja lokālajā tīklā ir tikai viens kontrolieris! Citādi visiem lokālā tīkla kontrolieriem tiks iestatīta pašreizējā IP adrese.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Automātiski atjaunot</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Noklikšķiniet uz pogas, un programma automātiski izveidos jaunu MAC adresi</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Sūta komandu ekrāna MAC informācijas iestatīšanai</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Kontroliera IP konfigurācija</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>Ekrāna IP informācija</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Apakštīkla maska</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Vārteja</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>Servera IP informācija</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Servera IP adrese</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Servera ports</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Sākt serveri</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Ekrāna sirdspukstu informācija</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Servera piekļuves parole (8 baiti)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Sirdspukstu intervāls</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>“Servera IP adrese” ir servera IP adrese internetā. “Servera portam” jāsakrīt ar parametru “Ports” logā “Tīkla servera konfigurācija”!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Sūta IP adreses iestatīšanas komandu</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 “%2” nav derīga adrese, komanda netika nosūtīta!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Servera režīms darbojas (IP:%1; ports:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Servera režīmu neizdevās sākt! (IP:%1, ports:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS iestatījumi</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS termināls</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS tips</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM numurs</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS ID</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Paketes izmērs</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Pakešu intervāls (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>Pakešu intervāls (ms) norāda GPRS terminālim pēc vienas baitu pakešu vienības nosūtīšanas</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>gaidīšanas laiku līdz nākamās vienības paketes nosūtīšanai</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>Šī datora GPRS serveris</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokālā IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Sākt pakalpojumu</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Lai restartētu GPRS serveri, programma tiks automātiski restartēta. Turpināt?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WiFi konfigurācija</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WiFi modulis</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WiFi režīms</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (savs tīkls)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (pievienojas bezvadu maršrutētājam)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Tīkla nosaukums</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Bezvadu maršrutētājs</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Lai mainītu paša moduļa iestatījumus, pievienojiet šo datoru moduļa tīklam un atveriet tā konfigurācijas lapu:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa iestatīšanas ceļvedis</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Ekrāna %1 programmas tagad tiek glabātas programmu failā %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Kontroliera tips:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Ekrāna parametri:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Atmiņa kopā/izmantojamā:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Sakaru veids:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Atskaņošanas fails:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Nav seriālā porta</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Ports:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Pārraides ātrums:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,Ekrāna nr.:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRS moduļa tips: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, Servera IP adrese: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Servera ports: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS termināļa nr.: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM numurs: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP adrese: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Ports: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Apakštīkla maska: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Vārteja: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Tiešā savienojuma režīms (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Fiksētas IP režīms (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Dinamiskā programma</translation>
    </message>
    <message>
        <source>t</source>
        <translation>reizes</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Rādīšanas periods</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Beigas</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Rādīšanas laiks</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Nedēļa</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Rādīt pa nedēļas dienām</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>Sākuma datumam jābūt pirms beigu datuma!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>Sākuma laikam jābūt pirms beigu laika!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    Ekrānā jau ir dinamiskā programma; ja šo programmu padarīs dinamisku, iepriekšējā kļūs parasta. Turpināt?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>Programmā ir attēla/teksta zonas; izdzēsiet tās, pirms pārslēdzat uz fontu programmu.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>Programmā ir fontu zonas; izdzēsiet tās, pirms pārslēdzat uz grafisko programmu.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Apmale</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Efektu apmale</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Rādīšanas veids</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Kustības ātrums</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Kustības solis</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Daudzkrāsu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Pielāgota</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stils</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Nepārtraukta apmale</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Raustīta apmale</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Pielāgota</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Apmales attēls</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Attēlu faili (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Rādīšana</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ātrums</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Notīrīšanas veids</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Rindu režīms</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Viena rinda</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Vairākas rindas</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Rindu pārnese</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Manuāla pārnese</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Automātiska pārnese</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Rindstarpa</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtitri</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Darbības stāvoklis</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stāvoklis</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Automātiska cikliska rādīšana</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Beigās palikt pēdējā lapā</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Dzēst informāciju, ja tā laikus netiek atjaunināta</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Taimauts (sekundes)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datu tips</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Fonta formāts</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Punktu matricas formāts</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Lapu skaits</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Atjaunināt dinamisko informāciju</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Balss</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Atskaņot balsi</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Balss tips</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Skaļums</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Atskaņot zonas saturu</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Atskaņot šo tekstu</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Atskaņošanas reizes</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Sensora tips</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mērvienība</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Vērtības tips</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekcija</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Trauksme</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Nosacījums</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Slieksnis</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Parastā krāsa</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Sliekšņa krāsa</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Nemainīgs teksts</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Teksta krāsa</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Noklusējums</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Decibels</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Vesels skaitlis</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Mazāks par</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Lielāks par</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Nejauši</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Nepārtraukti uz augšu</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Sniegs</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Burbuļi</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>No vidus uz āru</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>No malām</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Horizontāla krustošanās</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Vertikāla krustošanās</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Ruļļa aizvēršana</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Ruļļa atvēršana</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Izstiept pa kreisi</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Izstiept pa labi</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Izstiept uz augšu</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Izstiept uz leju</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Lāzers pa kreisi</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Lāzers pa labi</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Lāzers uz augšu</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Lāzers uz leju</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Krustots aizkars pa kreisi un labi</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Krustots aizkars uz augšu un leju</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Izkliedēts aizkars pa kreisi</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Horizontālās žalūzijas</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Vertikālās žalūzijas</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Aizkars pa kreisi</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Aizkars pa labi</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Aizkars uz augšu</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Aizkars uz leju</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>No malām uz centru</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>No centra uz malām</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>No augšas un apakšas uz centru</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>No centra uz augšu un leju</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Nepārtraukti pa labi</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Nepārtraukti uz leju</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Parametru nolasīšana</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Rakstīt parametrus</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Eksportēt parametrus</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Eksportēt parametrus uz ekrānu sarakstu</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Datu pārraides ātrums</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Ekrāna krāsa</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pikseļi</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Datu polaritāte</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE polaritāte</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Rindas dzēšanas laiks</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Skenēšanas režīms</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Skenēšanas konfigurācija</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automātiski</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Ekrāna parametru ierakstīšana kontrolierī izdzēsīs visas programmas, notīrīs ieslēgšanas taimerus un atjaunos maksimālo spilgtumu. Turpināt?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Ekrāna parametri tiek iestatīti caur seriālo portu; pārliecinieties, ka datora seriālajai līnijai ir pievienots tikai viens ekrāns. Turpināt?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Ekrāna parametru iestatīšana</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Pašreizējo ekrāna parametru nolasīšana</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Turpināt parametru eksportu uz ekrānu sarakstu?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>Nolasītais ekrāna numurs sakrīt ar cita saraksta ekrāna numuru (%s): vispirms mainiet šo numuru programmā, tad importējiet pašreizējā ekrāna parametrus!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Parametri veiksmīgi eksportēti!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Skenēšanas konfigurācijas</translation>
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
        <translation>Statisks (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Piezīmes</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Automātiska noteikšana</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervāls</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>Beigt</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Manuāla iestatīšana</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Iestatīt skenēšanu</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Ātrās skenēšanas konfigurācijas</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>Šeit ir tikai trīs izplatītu LED moduļu ātrās skenēšanas konfigurācijas!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Ekrāna skenēšanas parametru iestatīšana</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>Nav skenēšanas konfigurāciju: programmas mapē nav faila "%1".</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>Failā "%1" nav skenēšanas konfigurāciju.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>Skenēšanas režīmam %1 nav skenēšanas konfigurāciju.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>Skenēšanas konfigurācijas failā nav vienuma "%1".</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>Vienums %1 sniedzas pāri savas sadaļas beigām.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>Fails beidzas pirms skenēšanas režīma %1 sadaļas.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>Skenēšanas režīma %1 sadaļa norāda %2 baitus, vairāk nekā failā palicis.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Skenēšanas režīms %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>Skenēšanas konfigurācijas fails "%1" tika noraidīts: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Fails ir lielāks par %1 MB.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>Neizdevās nolasīt skenēšanas konfigurācijas failu "%1": %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Datu polaritātes pārslēgšana (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Pārslēdz QV-M01 un QV-M06 kontrolieru datu polaritāti</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08 pārslēdz datu polaritāti aptuveni 10 sekundēs; pēc tam dati tiks rādīti apgriezti. Turpināt?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Sūta kontroliera režīma pārslēgšanas komandu</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>“%1” nevar saglabāt tieši tā, kā tas redzams šeit. Saglabājot mainās: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>teksts</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>fonti, izmēri un stili</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>burtu un vārdu atstarpes</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>krāsas</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>rindkopu atstarpes, atkāpes, līdzinājums un rindu pārnesumi</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>saraksti</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tabulas</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>attēli</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>cits formatējums</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Tomēr saglabāt tekstu?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>Cita programma mainīja failu "%1" pēc tam, kad redaktors to nolasīja. Rakstīt šo tekstu pāri tam?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>Kontrolieris ziņo kontroliera tipa kodu %1, kāda nav nevienam kontroliera tipam; nekas netika eksportēts.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Ekrāns %1 x %2 neder kontroliera tipam %3 (platums no %4 līdz %5, augstums no %6 līdz %7); nekas netika eksportēts.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>Ekrānam "%1" ir izmērs %2 x %3: tam nevar izveidot programmu.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Parādītie parametri nolasīti no ekrāna "%1" kontroliera: atlasiet šo ekrānu, lai tos eksportētu.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>Kontroliera tips %1 nepiedāvā krāsu tipu "%2"; nekas netika eksportēts.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>Ekrānam "%1" ir izmērs %2 x %3: tam nevar izveidot sākuma logotipu.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>ZI-DIRA serveris netika palaists: tā ports %1 failā "%2" nav ports no 1 līdz 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Parametru iestatīšana</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Pievienot grupu</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Pievienot apakšgrupu</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Pievienot ekrānu</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Pārdēvēt grupu</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Saglabāt parametrus failā</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Importēt parametrus no faila</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Grupas nosaukums</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Ievadiet grupas nosaukumu</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>NoklusējumaGrupa</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>Programma atbalsta ne vairāk kā %d grupu līmeņus!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>Sistēma atbalsta ne vairāk kā %d ekrānus!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>Ekrāns %1 sazinās ar savu kontrolieri; to varēs dzēst, kad tas beigsies.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Dzēst ekrānu?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Dzēst grupu un visus tās ekrānus?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>Ekrānu sarakstu neizdevās saglabāt; izmaiņas tiek paturētas līdz programmas beigām.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>Šajā režīmā datora seriālajam portam var pievienot tikai vienu ekrānu!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>QV ceturtās paaudzes tīkla kontrolieris pilnībā atbalsta pārraidi caur internetu (servera režīms)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Ekrāna parametri</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Attēlojuma optimizācija</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Kontroliera tips</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Atmiņa</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Atrašanās vieta</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Sakaru veids</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Krāsu tips</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Pikseļu secība</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (S+Z)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (Z+S)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Datu polaritāte</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE polaritāte</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Datu plūsma</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Rindu secība</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Skenēšanas frekvence</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Noklusējums</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Rindas dzēšana</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seriālais ports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Bodu ātrums</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Kontroliera veiktspēja</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Pagrieziet peles ritenīti, lai ātri mainītu</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Viens klikšķis palielina / samazina par 8; peles ritenītis maina ātri</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Pēc noklusējuma negatīva; ja ar citu moduļa plati attēls ir apgriezts, izvēlieties pozitīvu polaritāti</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Pēc noklusējuma aktīvs zemā līmenī; ja ar citu moduļa plati ekrāna spilgtums ir mazs, izvēlieties aktīvu augstā līmenī</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>QV-H/D sērijai OE polaritāte jāizvēlas pareizi ne tikai datora programmā, bet arī</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>LED kontrolierī jāiestata atbilstošais OE polaritātes džemperis</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Pēc noklusējuma augstākā frekvence; zemāka skenēšanas frekvence uzlabo signāla kaskādes pārraidi, taču arī samazina</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>kadru frekvenci, kas var izraisīt spēcīgu ekrāna mirgošanu</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Pēc noklusējuma parasts; +1 un -1 ir paredzēti dažādiem agrīno adaptera plašu moduļiem. Ja ekrāns rāda rindas nobīdītas,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>lūdzu, izvēlieties pareizo +1/-1 opciju</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Pēc noklusējuma parasts; ja dažām moduļu platēm ekrānā rindām parādās spoku attēli,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>izvēlieties pagarinātu vai garu rindas dzēšanas laiku</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Ekrāna %1 programmas neatbilst tā jaunajiem parametriem; tas sāk ar jaunu programmu dokumentu. Vecās programmas ir saglabātas %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>Ekrāna %2 programmu dokuments %1 neatbilst jaunajiem parametriem, un to neizdevās novietot malā; ekrāns to patur.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>Komanda ir par garu vienam kadram</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>Attēlu “%1” nevar atkodēt.</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>Programma “%1” netika nosūtīta: tās pēdējās izmaiņas nevarēja saglabāt.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 atteikts: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>Programmas "%3" zonas "%1" un "%2" pārklājas.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Lūdzu, vispirms atlasiet programmu projekta kokā.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>Teksts ir noraidīts: tā nolasīšana un izkārtošana aizņēma vairāk nekā %1 s darba, kas ir robeža.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>Teksts ir noraidīts: tajā nosaukto attēlu dekodēšana aizņēma vairāk nekā %1 s darba, kas ir robeža.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>Teksts ir noraidīts: tā nolasīšanai un izkārtošanai vajadzēja vairāk nekā %1 MB atmiņas, kas ir robeža.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>Teksts ir noraidīts: teksta pārbaudītājs apstājās, to nolasot un izkārtojot.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>Teksts ir noraidīts: tas netika nolasīts un izkārtots %1 s laikā; iespējams, dators ir pārāk noslogots.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>Teksts ir noraidīts: teksta pārbaudītāju neizdevās palaist.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>Zona "%1" netiek pārveidota: tās failu "%2" nevar parādīt. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>Fails "%1" netiek atvērts. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>Teksts pagaidām netiek rādīts: teksta pārbaudītājs %1 s nesaņēma procesora laiku; dators, iespējams, ir pārāk noslogots. Tas tiks pārbaudīts atkārtoti, kad būs vajadzīgs nākamreiz.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>Teksts pagaidām netiek rādīts: teksta pārbaudītāju, kamēr tas lasīja tekstu, apturēja kas cits. Tas tiks pārbaudīts atkārtoti, kad būs vajadzīgs nākamreiz.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Daļas no teksta faila %1 nevarēja nolasīt kā tekstu, un tās ir parādītas kā aizstājējrakstzīmes. Saglabājot mainīto tekstu, tas tiek ierakstīts tā, kā parādīts, un šīs faila daļas tiek zaudētas.
Vai saglabāt mainīto tekstu? Nē aizver redaktoru un atstāj failu nemainītu.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>Zonas "%1" (%2 x %3) lapas aizņem vairāk nekā %4 baitus, ko var pārnest viena pārsūtīšana uz ekrānu.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>"%2" vērtība %1 neietilpst savā laukā (no %3 līdz %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>%3 "%2" vērtība %1 neietilpst savā laukā (no %4 līdz %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>zonas "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>programmas "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>ekrāna "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>Zona "%1" (%2, %3, %4 x %5) atrodas ārpus ekrāna, kura izmērs ir %6 x %7 pikseļi.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Faili, ko zona var rādīt</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>Failu %1 nevar rādīt zonā: var rādīt tikai teksta failus (.txt, .txtf, .txts, .rtf) un attēlus (.bmp, .jpg, .jpeg, .gif).</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Lappušu skaits</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>Rakstzīmju atstarpe mainās tikai atlasītajam saturam</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>Neizdevās izveidot teksta failu %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>Teksta fails %1 netika atrasts. Redaktors sāk ar tukšu tekstu un izveido failu, kad to aizver.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>Teksta failu %1 nevar nolasīt: %2
Tas netiek atvērts, lai nekas to nepārrakstītu.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>Tekstu neizdevās saglabāt failā %1: %2
Teksts paliek redaktorā.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>Tekstu neizdevās saglabāt failā %1: %2
Aizvērt redaktoru, nesaglabājot? Teksts tiks zaudēts.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Teksta fonts</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Teksta izmērs</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Treknraksts</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Slīpraksts</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Pasvītrots teksts</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Līdzināt tekstu pa kreisi</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Centrēt tekstu</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Līdzināt tekstu pa labi</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Teksta krāsa</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Teksta vertikālais novietojums</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Teksts augšā</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Teksts vidū</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Teksts apakšā</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>Teksts ir mainīts. Saglabāt to pirms aizvēršanas?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>Failu "%1" nevar atvērt kā šī redaktora tekstu.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Mapi nevarēja izveidot.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Tabulas šūnas, kas aptvēra vairāk rindu vai kolonnu, nekā tabula var ietvert, tika samazinātas.</translation>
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

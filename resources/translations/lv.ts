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
</context>
</TS>

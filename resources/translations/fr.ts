<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Quitter Kestrova 2016 ?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> réussi !</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Réussi !</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> échoué !</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>échoué !</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>Serveur ZI-DIRA démarré ! (IP:%s ; port:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>Échec du démarrage du serveur ZI-DIRA ! (IP:%s, port:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>L'adresse IP saisie n'est pas valide, veuillez la ressaisir !</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Programme-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Programme partagé</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>Le contrôleur %s prend en charge au maximum %d programmes !</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Contrôleur %s : au maximum %d zones par programme</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>Le programme est verrouillé par le partage ; pour le modifier, annulez le partage</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>Le programme actuel est un programme de police ; impossible d'ajouter une zone graphique.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>Le programme actuel est un programme graphique ; impossible d'ajouter une zone de police.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Image/Texte</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Image/Texte-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Police-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Température-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Humidité-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Bruit-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Dynamique 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Zone de température</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Zone d'humidité</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Zone de bruit</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Zone dynamique</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Régler l'heure</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Régler la luminosité</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Marche/arrêt programmé</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouiller l'écran</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Déverrouiller l'écran</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Maintenance du micrologiciel</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Réinitialiser le contrôleur</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Surveiller les appareils</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Mode écran unique</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Mode tous les écrans</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Mode multi-écrans</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Envoyer dynamique</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Clignotement</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Rotation horaire</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Rotation antihoraire</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Clignotement et rotation horaire</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Clignotement et rotation antihoraire</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Alternance de couleurs</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Le plus rapide)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Le plus lent)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Affichage direct</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Défilement continu à gauche</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Bicolore</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Tricolore</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Humidité relative(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négative</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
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
        <translation>Intérieur (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Extérieur P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Extérieur P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Communication série</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Communication réseau</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Communication réseau</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>Communication GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>Communication GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>Périphérique de stockage USB</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>Communication WiFi</translation>
    </message>
</context>
</TS>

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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Configuration</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Mode d'envoi</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Nouveau fichier de programmes</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Ouvrir un fichier de programmes</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Enregistrer le fichier de programmes sous</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Programme normal</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Zone image/texte</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Zone de police</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Paramètres de l'écran</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Configuration des polices</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Configuration du logo de démarrage</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Configuration des capteurs</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Chiffrement de l'écran</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Supprimer toutes les zones dynamiques</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Supprimer la zone dynamique de classe 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Réinitialiser les paramètres de l'écran</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Vérifier l'état de l'écran</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Test de lecture de fichier</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Manuel d'utilisation du logiciel</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>Guide d'utilisation du périphérique USB</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Propriétés dynamique 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Supprimer les objets sélectionnés</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Partager le programme</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Annuler le partage du programme</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Supprimer le programme partagé</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Aperçu statique</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Aperçu dynamique</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Allumer l'écran actuel</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Éteindre l'écran actuel</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Régler la luminosité de l'écran actuel</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Envoyer les programmes de l'écran actuel</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Allumer tous les écrans</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Éteindre tous les écrans</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Régler la luminosité de tous les écrans</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Régler l'heure de tous les écrans</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Envoyer les programmes de tous les écrans</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Allumer les écrans sélectionnés</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Éteindre les écrans sélectionnés</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Régler la luminosité des écrans sélectionnés</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Régler l'heure des écrans sélectionnés</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Envoyer les programmes des écrans sélectionnés</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Verrouiller le programme</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Déverrouiller le programme</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Groupe d'écrans</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Nom de l'écran</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Lecture par nombre de fois</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Lecture par durée</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Type de programme</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Programme graphique</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Programme de police</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Période de validité</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nom de la zone</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>%1 tâche(s) d'envoi encore en cours seront arrêtées.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>Le catalogue des types de contrôleurs n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>Impossible d'écrire dans le dossier du logiciel %1. Les paramètres et les documents ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>Le fichier de paramètres n'a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>Serveur ZI-DIRA démarré ! (IP:%1 ; port:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>Échec du démarrage du serveur ZI-DIRA ! (IP:%1, port:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Des zones du programme %s se chevauchent, veuillez le modifier !</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Des zones de ce programme se chevauchent, veuillez le modifier !</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Des zones de cet écran se chevauchent, veuillez les modifier !</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>Un écran garde au moins un programme. Vider les informations du programme ?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Supprimer cet élément ?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Supprimer ce programme partagé ?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Avant de partager le programme, nous vous conseillons de lui donner un nom bien visible.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Sélectionner les écrans aux mêmes paramètres</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Liste des écrans</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Fichiers de projet (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>Le fichier de programmes %1 est déjà utilisé par l'écran %2. Deux écrans ne peuvent pas garder leurs programmes dans un même fichier, veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Créer des programmes entièrement nouveaux pour %s ?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>Le fichier de programmes %1 contient les programmes de l'écran %2. Le remplacer par le nouveau fichier de programmes de %3 ?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>Le fichier à ouvrir est plus grand que l'écran actuel, veuillez en choisir un autre !</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>Le fichier %1 n'est pas un fichier de programmes ; rien n'a été ouvert.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>Le fichier %1 contient la liste des écrans ou les programmes partagés, veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Mot de passe...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>La définition du mot de passe n'est possible que sur les cartes de contrôle de quatrième version ou ultérieure.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Cette fonction n'est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Autre erreur inconnue</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Envoi du programme...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Conversion des données terminée !</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Envoi de la commande de réglage de l'heure</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Envoi de la commande Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Envoi des paramètres</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Envoi de la commande de réinitialisation</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Envoi de la commande d'allumage</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Envoi de la commande d'extinction</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Envoi de la commande de formatage</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Envoi de la commande de verrouillage de l'écran</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Envoi de la commande de déverrouillage de l'écran</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Envoi de la commande de verrouillage du programme</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Envoi de la commande de déverrouillage du programme</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Envoi des données de programme de %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Envoi des données de programme</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Conversion des données de programme</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Conversion des données de programme terminée</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Établissement de la communication avec le contrôleur</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Vérification de la version du micrologiciel</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Échec de l'ouverture du port série (%s) !</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Échec de la connexion à l'écran (IP : %s) !</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Rien à envoyer</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Aucun moyen de transmission ne prend en charge le mode d'envoi de cet écran</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>Cette commande n'est pas prise en charge par le contrôleur</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>L'écran n'est pas dans la liste des écrans, rien n'a été envoyé !</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Communication avec l'afficheur LED en cours, veuillez réessayer plus tard !</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>Aucun écran n'est sélectionné pour le programme actuel ; sélectionnez le programme à envoyer puis envoyez-le !</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>Le programme sélectionné pour l'écran est vide, veuillez le modifier avant l'envoi !</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>Les informations du programme sont vides, veuillez les modifier avant l'envoi !</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>La réinitialisation des paramètres d'écran du contrôleur supprimera tous les programmes, effacera la marche/arrêt programmée et rétablira la luminosité maximale. Continuer ?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>La réinitialisation du système supprimera tous les paramètres et toutes les informations de programme du contrôleur. Continuer ?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>La réinitialisation du système formatera les informations du contrôleur et des programmes. Continuer ?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Démarrage du contrôleur (%d s)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Informations de copyright</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>Le journal d'état n'a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Pixels maximum :</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Monochrome</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Bicolore</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Tricolore</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> points</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Mode d'affichage :</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Interface de communication : RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Interface de communication : RS232/RS485/réseau 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Interface de communication : RS232/RS485/réseau 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Capteurs : température/humidité</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Minuterie prise en charge</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Test plein écran pris en charge</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 n'a pas été enregistré : le fichier existant n'a pas pu être lu et il est conservé tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 n'a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>%1 n'a pas pu être lu et a été renommé en %2 ; les valeurs par défaut sont utilisées à la place.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>%1 n'a pas pu être lu ; les valeurs par défaut sont utilisées et le fichier est conservé tel quel.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 n'a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>Le dossier %1 n'a pas pu être créé ; les documents sont conservés en mémoire seulement.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>Le document de programmes %1 de l'écran %2 est introuvable ; un nouveau est créé.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>Les programmes de l'écran %1 n'ont pas pu être enregistrés : il n'a pas de document de programmes.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>Le programme %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>La zone %1 du programme %2 n'existe pas.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>La position ou la taille de la zone « %1 » est hors limites.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>La zone « %1 » est trop grande.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>L'écran a plus de zones dynamiques que le contrôleur ne peut en prendre.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>Le contenu de la zone dynamique « %1 » est trop volumineux pour être envoyé.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>Les zones dynamiques de l'écran contiennent trop de données pour être envoyées en une fois.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>L'écran %1 n'existe pas.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>La zone « %1 » n'a pas de fichier %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>La page %1 ne peut pas être envoyée : le contrôleur gère au plus 256 pages.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>Le texte de la page %1 est trop long pour être envoyé.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>Le logo de démarrage ne tient pas sur l'écran.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Le fichier image ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>Le fichier image n'est pas une image BMP.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>L'en-tête du fichier image est endommagé.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>L'image est trop grande.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Les données de pixels du fichier image sont endommagées.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>Le fichier image utilise une compression non prise en charge.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>La profondeur de couleur du fichier image n'est pas prise en charge.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>La table des couleurs du fichier image est endommagée.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>Le fichier image est plus court que ne l'indique son en-tête.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>Le fichier image ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>Le fichier image ne peut pas être décodé.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>Le fichier n'est pas une image BMP ou JPEG.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>Le programme %1 ne peut pas être nommé pour le contrôleur : 1000 programmes au plus sont possibles.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>Le programme %1 a un type de programme inconnu %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>La durée de lecture du programme « %1 » est hors limites.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>Les dates de lecture du programme « %1 » sont hors limites.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>Le programme « %1 » a trop de plages de lecture.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Les plages de lecture du programme « %1 » sont hors limites.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>La largeur de bordure du programme « %1 » est hors limites.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>La bordure du programme « %1 » ne peut pas être empaquetée pour une unité de ligne de %2 pixels.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>L'image de bordure « %1 » du programme « %2 » ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>Le fichier « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>Le fichier « %1 » est endommagé.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Un programme ne peut être converti que dans le fil d'exécution principal.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>L'écran « %1 » n'a pas de document de programmes.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>Le programme « %1 » a plus de zones que le contrôleur ne peut en prendre.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>Le programme « %1 » est trop volumineux.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>Le texte « %1 » de la zone « %2 » est trop grand pour la police du contrôleur.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>La zone « %1 » a plus de pages que le contrôleur ne peut en prendre.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>L'écran est introuvable.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>Le programme est introuvable.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>La zone est introuvable.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>Le nom de contrôleur « %1 » doit comporter au plus 8 caractères imprimables.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>La valeur d'effacement de ligne %1 n'est pas valide.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>La position d'élément de balayage %1 ne peut pas être envoyée.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>Le type de police « %1 » n'est pas valide.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>Le numéro de police %1 n'est pas valide.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>La taille de police %1 x %2 n'est pas valide.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>L'encodage de police %1 n'est pas valide.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>Le fichier de police est trop volumineux.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>Le nom « %1 » dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>Le nom « %1 » contient un caractère qui ne peut pas être envoyé.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>L'année %1 ne peut pas être envoyée.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>La valeur horaire %1 ne peut pas être envoyée.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>Le mot de passe dépasse 6 caractères.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>Le mot de passe contient un caractère qui ne peut pas être envoyé.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Le fichier « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>Le fichier « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>L'heure de luminosité « %1 » n'est pas une heure valide.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>L'heure de marche/arrêt « %1 » n'est pas une heure valide.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>adresse IP</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>masque de sous-réseau</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>passerelle</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>adresse IP du serveur</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>« %2 » n'est pas une adresse valide (%1).</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>Le port %1 n'est pas valide.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>Le mot de passe d'accès au serveur doit comporter au plus 8 caractères imprimables.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>L'intervalle de battement %1 n'est pas valide.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>L'identifiant réseau doit comporter au plus 12 caractères imprimables.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>L'identifiant réseau « %1 » doit comporter au plus 12 caractères imprimables.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>Le fichier fait %1 octets, plus que les %2 octets qu'un transfert peut porter.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>L'adresse MAC « %1 » ne se compose pas de six paires hexadécimales.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Veuillez d'abord sélectionner un écran dans l'arborescence du projet.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Écran « %1 » : le logiciel attend que le contrôleur confirme « %2 » avant de quitter.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Écran « %1 » : le contrôleur n'a pas confirmé « %2 » avant la fermeture du logiciel ; on ne sait donc pas s'il l'a exécuté. Le logiciel conserve les réglages de l'écran tels qu'ils étaient : vérifiez-les sur l'écran à la prochaine connexion et renvoyez « %2 » si nécessaire.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Gestion de l'envoi groupé</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Envoyer le programme</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Envoie la commande choisie aux contrôleurs cochés</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>État des communications</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Marche/arrêt programmé et luminosité</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Liste d'envoi</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Type de commande</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Type de la commande à envoyer</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Nom de l'écran</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>État de l'envoi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Communication en cours : cette fenêtre ne peut être fermée qu'à la fin de la communication !</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Les réglages « Minuterie de l'écran » et « Réglage de la luminosité » de cet onglet servent seulement à enregistrer les réglages ; ils ne montrent pas l'état actuel des écrans. Pour le voir, ouvrez la fenêtre « Minuterie de l'écran » ou « Réglage de la luminosité ».</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>Les écrans %1 n'avaient pas d'identité propre dans la liste des écrans (un enregistrement copié partage celle de son original) ; chacun en a reçu une nouvelle.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>Les écrans %1 gardaient leurs programmes dans le fichier de programmes d'un écran placé avant eux ; chacun en garde désormais une copie dans un fichier qui lui est propre.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>Les écrans %1 gardent leurs programmes dans le fichier de programmes d'un écran placé avant eux, et une copie de ces programmes n'a pas pu être créée dans un fichier qui leur soit propre (%2). Ils affichent les mêmes programmes qu'avant, et rien de ce qui leur est fait ne modifie le fichier de l'autre écran. La copie sera créée lorsqu'une modification de leurs programmes pourra être enregistrée, ou lors d'un démarrage ultérieur.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Les programmes partagés %1 ne sont pas partagés avec les écrans copiés qui les contiennent ; sur ces écrans, ce sont désormais des programmes à part entière.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Les programmes de l'écran %1 n'ont pas été enregistrés : l'écran %2 garde encore ses programmes dans %3, et une copie de ces programmes n'a pas pu être créée dans un fichier qui lui soit propre (%4). La modification est affichée mais pas enregistrée ; elle le sera avec une modification ultérieure, dès que cette copie pourra être créée.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>les écrans %1 et %2 attendent chacun le fichier de programmes de l'autre</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>Le document de programmes %1 de l'écran %2 ne convient plus à ses nouveaux paramètres et n'a pas été mis de côté : l'écran %3 y garde encore ses programmes, et une copie de ces programmes n'a pas pu être créée dans un fichier qui lui soit propre (%4). L'écran conserve le document.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>La zone « %1 » (%2 x %3) n'est pas convertie : la mise en page et le dessin de ses pages ont pris plus de %4 ms de temps processeur.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>L'aperçu a cessé de chercher une page qui allume : la mise en page et le dessin des pages ont pris plus de %1 ms de temps processeur.</translation>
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
        <translation>Envoi des données de zone dynamique</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Définir les propriétés de la zone dynamique de classe 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Mise à jour des données de cette page de la zone dynamique de classe 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Supprimer de l'écran les données de cette page de la zone dynamique de classe 2</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Mettre à jour les informations de la page courante de la zone</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Veuillez d'abord sélectionner une zone dynamique de classe 2 de cet écran.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Veuillez d'abord choisir une image pour la zone dynamique de classe 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Options des zones</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>Le fichier d'aide %1 n'est pas installé.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Impossible d'ouvrir le fichier d'aide %1.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Envoyer le programme courant</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Test de génération du programme</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Minuterie de l'écran</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Activer la mise en marche/arrêt programmée</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Annuler la mise en marche/arrêt programmée</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Deux groupes horaires</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>ne peuvent pas se chevaucher</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>L'heure de mise en marche ne peut pas dépasser l'heure d'arrêt, veuillez corriger !</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>L'heure d'arrêt ne peut pas précéder l'heure de mise en marche, veuillez corriger !</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>Les horaires d'un groupe ne peuvent pas dépasser ceux du groupe suivant, veuillez corriger !</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>Les horaires du groupe précédent ne peuvent pas dépasser ceux de ce groupe, veuillez corriger !</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Envoi de la commande de minuterie</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Envoi de la commande d'annulation de la minuterie</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Réglage de la luminosité</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Réglage manuel</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Réglage programmé</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Sombre(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Clair(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Envoi de la commande de luminosité</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Confirmation du nouveau mot de passe</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Un mot de passe de 6 chiffres ou lettres protège le contrôleur : une fois défini, le programme ne communique avec le contrôleur qu'avec lui.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>Le mot de passe doit comporter %d caractères</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>Le nouveau mot de passe ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>Les deux saisies du nouveau mot de passe diffèrent, veuillez le ressaisir</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>Le contrôleur n'a pas de mot de passe ; communiquer avec lui en mode normal ?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>Le contrôleur a un mot de passe : communiquez en mode chiffré, le mot de passe est nécessaire.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>Le mot de passe du programme ne correspond pas à celui du contrôleur ; corrigez-le puis réessayez !</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Nom du micrologiciel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Restaurer les réglages d'usine</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Vérifier le micrologiciel</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Informations de copyright</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Activer le micrologiciel</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Mettre à jour les réglages d'usine</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Effacer la flash externe</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>Fichiers REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>Le fichier de programme du contrôleur ne passe pas la vérification, veuillez le transférer à nouveau !</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Vérification du micrologiciel actuel</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Cette commande est réservée au personnel de maintenance qualifié, sinon les conséquences peuvent être irréversibles. Continuer ?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Mise à jour du micrologiciel d'usine</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Cette commande est réservée au personnel de maintenance qualifié, sinon les conséquences peuvent être irréversibles ; après elle, le BOOT du contrôleur doit être réinitialisé avec l'outil. Continuer ?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Effacement de la flash externe</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Marche/arrêt</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>État de la minuterie</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Mode de réglage de la luminosité</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Niveau de luminosité actuel</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Programme actuel</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>État du verrouillage de l'écran</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>État du verrouillage du programme</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>État de l'horloge</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Date et heure de l'horloge</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>État de la bibliothèque de polices</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>État du micrologiciel</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Allumé</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Erreur de la bibliothèque de polices</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Erreur du micrologiciel</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Fichier de police</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Numéro de police</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Type de police</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Largeur des caractères</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Hauteur des caractères</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codage</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>Le fichier de police « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>Le fichier de police « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>Le fichier de police « %1 » est vide.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Durée d'affichage (0,5 s)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Texte du logo</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Supprimer le logo</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Envoi du logo</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Envoi de la commande de suppression du logo</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Mode de connexion</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Liaison directe</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Mode IP fixe</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Mode serveur</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>Le contrôleur est dans le réseau local de cet ordinateur : les commandes lui parviennent par diffusion, aucune adresse n'est nécessaire.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>ID réseau (12 octets)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>Réglage IP</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>Réglage MAC</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Un contrôleur utilise déjà cette adresse IP, veuillez en choisir une autre</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Un contrôleur utilise déjà cet ID réseau, veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>N'utilisez cette fonction que si le réseau local ne compte qu'un seul contrôleur ! Sinon, tous les contrôleurs du réseau local recevront l'adresse IP actuelle.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Actualisation auto</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Cliquez sur le bouton : le programme génère automatiquement une nouvelle adresse MAC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Envoi de la commande de réglage de l'adresse MAC de l'écran</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Configuration IP du contrôleur</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>Informations IP de l'écran</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>Informations IP du serveur</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Adresse IP du serveur</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Démarrer le serveur</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Signal de vie de l'écran</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Mot de passe d'accès au serveur (8 octets)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Intervalle du signal de vie</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>« Adresse IP du serveur » est l'adresse IP du serveur sur Internet. « Port du serveur » doit être identique au paramètre « Port » de la fenêtre « Configuration du serveur réseau » !</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Envoi de la commande de réglage de l'adresse IP</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 « %2 » n'est pas une adresse valide, la commande n'a pas été envoyée !</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Mode serveur en marche (IP : %1 ; port : %2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Échec du démarrage du mode serveur ! (IP : %1, port : %2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Paramètres GPRS</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>Terminal GPRS</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>Type GPRS</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>Numéro SIM</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>Identifiant GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Taille des paquets</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Intervalle entre paquets (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>L'intervalle entre paquets (ms) indique au terminal GPRS, après l'envoi d'une unité de paquets,</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>le délai avant l'envoi de l'unité suivante</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>Serveur GPRS de cet ordinateur</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP locale</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Démarrer le service</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Pour redémarrer le serveur GPRS, le logiciel va redémarrer automatiquement. Continuer ?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>Configuration WiFi</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>Module WiFi</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>Mode WiFi</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (son propre réseau)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (rejoint un routeur sans fil)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Routeur sans fil</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Pour modifier les réglages du module, connectez cet ordinateur au réseau du module et ouvrez sa page de configuration :</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>Guide de configuration ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Les programmes de l'écran %1 sont désormais gardés dans le fichier de programmes %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Type de contrôleur :</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Caractéristiques de l'écran :</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Mémoire totale/mémoire utile :</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Mode de communication :</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Fichier de lecture :</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Aucun port série</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Port série :</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Débit :</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,N° d'écran :</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,Type de module GPRS : </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, Adresse IP du serveur : </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Port du serveur : </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, N° de terminal GPRS : </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, N° de SIM : </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> Adresse IP : </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Port : </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Masque de sous-réseau : </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Passerelle : </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Mode connexion directe (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Mode IP fixe (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Programme dynamique</translation>
    </message>
    <message>
        <source>t</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Période de diffusion</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Plage horaire</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Diffusion hebdomadaire</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>La date de début doit précéder la date de fin !</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>L'heure de début doit précéder l'heure de fin !</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    L'écran a déjà un programme dynamique : si ce programme devient dynamique, l'ancien redevient normal. Continuer ?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>Le programme contient des zones image/texte : supprimez-les avant de passer au type programme de polices.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>Le programme contient des zones de polices : supprimez-les avant de passer au type programme graphique.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Bordure animée</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Mode d'affichage</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Vitesse de déplacement</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Pas de déplacement</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Bordure pleine</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Bordure en pointillés</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Image de bordure</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Fichiers image (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Mode d'effacement</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Mode de ligne</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Plusieurs lignes</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Retour manuel</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Retour automatique</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>État de fonctionnement</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Affichage en boucle automatique</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Rester sur la dernière page à la fin</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Supprimer l'information si elle n'est pas mise à jour à temps</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Délai (secondes)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Format police</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Format matriciel</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Mettre à jour les informations dynamiques</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Lire la voix</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Type de voix</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Lire le contenu de la zone</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Lire le texte suivant</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Nombre de lectures</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Type de valeur</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Couleur normale</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Couleur du seuil</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Texte fixe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Décibel</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Défilement continu vers le haut</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Du centre vers l'extérieur</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>Depuis les bords</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Croisement horizontal</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Croisement vertical</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Rouleau qui se ferme</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Rouleau qui s'ouvre</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Étirement vers la gauche</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Étirement vers la droite</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Étirement vers le haut</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Étirement vers le bas</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Laser vers la gauche</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Laser vers la droite</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Laser vers le haut</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Laser vers le bas</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Rideaux croisés gauche-droite</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Rideaux croisés haut-bas</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Rideau dispersé vers la gauche</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Stores horizontaux</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Stores verticaux</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Rideau vers la gauche</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Rideau vers la droite</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Rideau vers le haut</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Rideau vers le bas</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>Des côtés vers le centre</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Du centre vers les côtés</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>Du haut et du bas vers le centre</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Du centre vers le haut et le bas</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Défilement continu vers la droite</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Défilement continu vers le bas</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Relecture des paramètres</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Écrire les paramètres</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Exporter les paramètres dans la liste des écrans</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Couleur de l'écran</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Polarité des données</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>Polarité OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Temps d'extinction de ligne</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Mode de balayage</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Configuration de balayage</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>L'écriture des paramètres d'écran dans le contrôleur supprimera tous les programmes, effacera la mise sous tension programmée et rétablira la luminosité maximale. Continuer ?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Les paramètres d'écran sont définis par le port série : assurez-vous qu'un seul écran est relié à la ligne série de l'ordinateur. Continuer ?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Définition des paramètres d'écran</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Lecture des paramètres d'écran actuels</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Continuer l'exportation des paramètres dans la liste des écrans ?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>Le numéro d'écran lu est déjà celui d'un autre écran de la liste (%s) : modifiez d'abord ce numéro dans le logiciel, puis importez les paramètres de l'écran actuel !</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Paramètres exportés avec succès !</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Configurations de balayage</translation>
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
        <translation>Statique (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Réglage manuel</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Régler le balayage</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Configurations de balayage rapides</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>Seules les configurations de balayage rapide de trois modules LED courants sont proposées ici !</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Définition des paramètres de balayage de l'écran</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>Aucune configuration de balayage : le fichier « %1 » n'est pas dans le dossier du programme.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>Le fichier « %1 » ne contient aucune configuration de balayage.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>Aucune configuration de balayage pour le mode %1.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>Le fichier de configuration de balayage n'a aucun élément pour « %1 ».</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>L'élément %1 dépasse la fin de sa section.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>Le fichier se termine avant la section du mode de balayage %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>La section du mode de balayage %1 annonce %2 octets, plus que ce qui reste du fichier.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Mode de balayage %1 : %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>Le fichier de configuration de balayage « %1 » a été refusé : %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>Impossible de lire le fichier de configuration de balayage « %1 » : %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Inversion de la polarité des données (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Inverse la polarité des données des contrôleurs QV-M01 et QV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>Le QV-M08 inverse la polarité des données en 10 secondes environ ; les données s'afficheront alors inversées. Continuer ?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Envoi de la commande de changement de mode du contrôleur</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>« %1 » ne peut pas être enregistré exactement tel qu'il est affiché ici. L'enregistrement modifie : %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>polices, tailles et styles</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>espacement des lettres et des mots</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>espacement des paragraphes, retraits, alignement et retours à la ligne</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>listes</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tableaux</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>images</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>autre mise en forme</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Enregistrer le texte malgré tout ?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>Le fichier "%1" a été modifié par un autre programme après sa lecture par l'éditeur. L'écraser avec ce texte ?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>Le contrôleur indique le code de type de contrôleur %1, qu'aucun type de contrôleur ne porte ; rien n'a été exporté.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Un écran de %1 x %2 ne convient pas au type de contrôleur %3 (largeur de %4 à %5, hauteur de %6 à %7) ; rien n'a été exporté.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>L'écran « %1 » a une taille de %2 x %3 : aucun programme ne peut être créé pour lui.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Les paramètres affichés ont été lus sur le contrôleur de l'écran « %1 » : sélectionnez cet écran pour les exporter.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>Le type de contrôleur %1 ne propose pas le type de couleur « %2 » ; rien n'a été exporté.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>L'écran « %1 » a une taille de %2 x %3 : aucun logo de démarrage ne peut être créé pour lui.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>Le serveur ZI-DIRA n'a pas été démarré : son port %1 dans « %2 » n'est pas un port de 1 à 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Réglage des paramètres</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Ajouter un sous-groupe</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Ajouter un écran</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Enregistrer les paramètres dans un fichier</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Importer les paramètres d'un fichier</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Saisissez un nom de groupe</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>GroupeParDéfaut</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>Le logiciel ne prend en charge que %d niveaux de groupes au maximum !</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>Le système prend en charge au maximum %d écrans !</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>L'écran %1 communique avec son contrôleur ; il pourra être supprimé quand ce sera terminé.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Supprimer l'écran ?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Supprimer le groupe et tous ses écrans ?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>La liste des écrans n'a pas pu être enregistrée ; la modification est conservée jusqu'à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>Dans ce mode, le port série de l'ordinateur ne peut relier qu'un seul écran !</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>Le contrôleur réseau QV de quatrième génération prend en charge tous les transferts via Internet (mode serveur) !</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Paramètres de l'écran</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Optimisation de l'affichage</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Type de contrôleur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Mode de communication</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Type de couleur</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Ordre des pixels</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (R+V)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (V+R)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Polarité des données</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>Polarité OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Sens des données</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Ordre des lignes</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Fréquence de balayage</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Suppression de ligne</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Performances du contrôleur</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Tournez la molette de la souris pour modifier rapidement</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Un clic augmente / diminue de 8 ; la molette de la souris modifie rapidement</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Négative par défaut ; selon la carte d'unité, si l'affichage est inversé, choisissez la polarité positive</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Actif à l'état bas par défaut ; selon la carte d'unité, si la luminosité est faible, choisissez actif à l'état haut</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>Pour la série QV-H/D, il faut non seulement choisir la bonne polarité OE dans le logiciel du PC, mais aussi</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>régler le cavalier de polarité OE correspondant sur le contrôleur LED</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Fréquence la plus élevée par défaut ; une fréquence de balayage plus basse améliore la transmission du signal en cascade, mais réduit aussi</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>la fréquence d'images, ce qui peut provoquer un fort scintillement</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Normal par défaut ; les options +1 et -1 servent aux différents modules des anciennes cartes d'adaptation ; si l'écran affiche des lignes décalées,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>choisissez la bonne option +1/-1</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Normal par défaut ; sur certaines cartes d'unité, si des lignes laissent des images fantômes à l'écran,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>choisissez une suppression de ligne plus longue ou longue pour y remédier</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Les programmes de l'écran %1 ne conviennent plus à ses nouveaux paramètres ; il repart d'un nouveau document de programmes. Les anciens programmes sont conservés dans %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>Le document de programmes %1 de l'écran %2 ne convient plus à ses nouveaux paramètres et n'a pas pu être mis de côté ; l'écran le conserve.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>La commande est trop longue pour une seule trame</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>L'image « %1 » ne peut pas être décodée.</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>Le programme « %1 » n'a pas été envoyé : ses dernières modifications n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 refusé : %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>Les zones « %1 » et « %2 » du programme « %3 » se chevauchent.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Veuillez d'abord sélectionner un programme dans l'arborescence du projet.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>Le texte est refusé : sa lecture et sa mise en page ont pris plus de %1 s de travail, la limite.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>Le texte est refusé : le décodage des images qu'il nomme a pris plus de %1 s de travail, la limite.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>Le texte est refusé : sa lecture et sa mise en page ont demandé plus de %1 Mo de mémoire, la limite.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>Le texte est refusé : le vérificateur de texte s'est arrêté pendant sa lecture et sa mise en page.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>Le texte est refusé : il n'a pas été lu et mis en page en %1 s ; l'ordinateur est peut-être trop occupé.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>Le texte est refusé : le vérificateur de texte n'a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>La zone « %1 » n'est pas convertie : son fichier « %2 » ne peut pas être affiché. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>Le fichier « %1 » n'est pas ouvert. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>Le texte n'est pas affiché pour l'instant : le vérificateur de texte n'a reçu aucun temps processeur pendant %1 s ; l'ordinateur est peut-être trop occupé. Il sera vérifié de nouveau la prochaine fois qu'il sera nécessaire.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>Le texte n'est pas affiché pour l'instant : le vérificateur de texte a été arrêté par autre chose pendant qu'il lisait le texte. Il sera vérifié de nouveau la prochaine fois qu'il sera nécessaire.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Certaines parties du fichier texte %1 n'ont pas pu être lues comme du texte et sont affichées sous forme de caractères de remplacement. Enregistrer le texte modifié l'écrit tel qu'il est affiché, et ces parties du fichier sont perdues.
Enregistrer le texte modifié ? Non ferme l'éditeur et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>Les pages de la zone « %1 » (%2 x %3) font plus que les %4 octets qu'un transfert vers l'écran peut porter.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>La valeur %1 de « %2 » ne tient pas dans son champ (%3 à %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>La valeur %1 de « %2 » %3 ne tient pas dans son champ (%4 à %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>de la zone « %1 »</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>du programme « %1 »</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>de l'écran « %1 »</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>La zone « %1 » (%2, %3, %4 x %5) sort de l'écran de %6 x %7 pixels.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Fichiers affichables dans une zone</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>Le fichier %1 ne peut pas être affiché dans une zone : seuls les fichiers texte (.txt, .txtf, .txts, .rtf) et les images (.bmp, .jpg, .jpeg, .gif) le peuvent.</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>L'espacement des lettres ne s'applique qu'au contenu sélectionné</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>Impossible de créer le fichier texte %1 : %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>Le fichier texte %1 est introuvable. L'éditeur commence avec un texte vide et crée le fichier à sa fermeture.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>Impossible de lire le fichier texte %1 : %2
Il n'est pas ouvert, afin que rien ne l'écrase.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>Impossible d'enregistrer le texte dans %1 : %2
Le texte reste dans l'éditeur.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>Impossible d'enregistrer le texte dans %1 : %2
Fermer l'éditeur sans l'enregistrer ? Le texte sera perdu.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Texte en gras</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Texte en italique</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Texte souligné</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Aligner le texte à gauche</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Centrer le texte</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Aligner le texte à droite</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Position verticale du texte</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Texte en haut</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Texte au milieu</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Texte en bas</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>Le texte a été modifié. L'enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>Le fichier « %1 » ne peut pas être ouvert comme texte de cet éditeur.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Le dossier n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Les cellules de tableau s'étendant sur plus de lignes ou de colonnes qu'un tableau ne peut en contenir ont été réduites.</translation>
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

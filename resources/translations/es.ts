<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>¿Salir de Kestrova 2016?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> correctamente!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> falló!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>falló!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>¡Servidor ZI-DIRA iniciado correctamente! (IP:%s; puerto:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>¡Error al iniciar el servidor ZI-DIRA! (IP:%s, puerto:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>La dirección IP introducida no es válida, ¡vuelva a introducirla!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Programa-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Programa compartido</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>¡El controlador %s admite un máximo de %d programas!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Controlador %s: máximo %d zonas por programa</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>El programa está bloqueado por uso compartido; para editarlo, cancele el uso compartido</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>El programa actual es de fuentes; no se puede añadir una zona gráfica.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>El programa actual es gráfico; no se puede añadir una zona de fuentes.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Imagen/Texto</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Imagen/Texto-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Fuente-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Temperatura-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Humedad-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Ruido-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Dinámico 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Zona de temperatura</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Zona de humedad</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Zona de ruido</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Zona dinámica</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Ajustar hora</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Ajustar brillo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Encendido/apagado programado</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Desbloquear pantalla</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Mantenimiento de firmware</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Reiniciar controlador</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Supervisar dispositivos</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Modo de pantalla única</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Modo de todas las pantallas</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Modo multipantalla</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Enviar dinámico</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button that starts or stops a task</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Rotación horaria</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Rotación antihoraria</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Parpadeo y rotación horaria</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Parpadeo y rotación antihoraria</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Colores alternos</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Más rápido)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Más lento)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Mostrar directamente</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover hacia arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Desplazamiento continuo a la izquierda</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Un color</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Dos colores</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Tres colores</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Grados Celsius</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Grados Fahrenheit</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Humedad relativa(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativa</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiva</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modo1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modo2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>Interior (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Exterior P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Exterior P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Comunicación serie</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Comunicación de red</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Comunicación de red</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>Comunicación GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>Comunicación GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>Dispositivo de almacenamiento USB</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>Comunicación WiFi</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Configuración</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Modo de envío</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Nuevo archivo de programas</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Abrir archivo de programas</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Guardar archivo de programas como</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Programa normal</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Zona de imagen/texto</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Zona de fuentes</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Eliminar zona</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Configurar parámetros de pantalla</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Configuración de fuentes</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Configuración del logotipo de inicio</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Configuración de sensores</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Cifrado de pantalla</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Eliminar todas las zonas dinámicas</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Eliminar la zona dinámica de clase 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Restablecer parámetros de pantalla</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatear</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Comprobar el estado de la pantalla</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Prueba de lectura de archivo</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Manual de usuario del software</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>Guía del dispositivo USB</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Propiedades de dinámica 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Eliminar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Compartir el programa</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Dejar de compartir el programa</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Eliminar el programa compartido</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Vista previa estática</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Vista previa dinámica</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Encender la pantalla actual</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Apagar la pantalla actual</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Ajustar el brillo de la pantalla actual</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Enviar los programas de la pantalla actual</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Encender todas las pantallas</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Apagar todas las pantallas</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Ajustar el brillo de todas las pantallas</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Ajustar la hora de todas las pantallas</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Enviar los programas de todas las pantallas</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Encender las pantallas seleccionadas</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Apagar las pantallas seleccionadas</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Ajustar el brillo de las pantallas seleccionadas</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Ajustar la hora de las pantallas seleccionadas</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Enviar los programas de las pantallas seleccionadas</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Bloquear programa</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Desbloquear programa</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Grupo de pantallas</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Nombre de la pantalla</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Reproducción por veces</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Reproducción por tiempo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nombre del programa</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Tipo de programa</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Programa gráfico</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Programa de fuentes</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Modo de reproducción</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Periodo de validez</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nombre de la zona</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>Todavía hay %1 tareas de envío en curso; se detendrán.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>No se pudo leer el catálogo de tipos de controlador.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>No se puede escribir en la carpeta del programa %1. La configuración y los documentos no se guardarán.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de configuración: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>¡Servidor ZI-DIRA iniciado correctamente! (IP:%1; puerto:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>¡Error al iniciar el servidor ZI-DIRA! (IP:%1, puerto:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Hay zonas superpuestas en el programa %s, ¡vuelva a editarlo!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Hay zonas superpuestas en este programa, ¡vuelva a editarlo!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Hay zonas superpuestas en esta pantalla, ¡vuelva a editarlas!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>La pantalla debe conservar al menos un programa. ¿Vaciar la información del programa?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>¿Eliminar este elemento?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>¿Eliminar este programa compartido?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Antes de compartir el programa, le recomendamos cambiar su nombre para que sea fácil de reconocer.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Seleccione pantallas con los mismos parámetros</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Lista de pantallas</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Archivos de proyecto (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>El archivo de programas %1 ya lo usa la pantalla %2. Dos pantallas no pueden guardar sus programas en un mismo archivo; seleccione otro archivo.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>¿Crear programas completamente nuevos para %s?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>El archivo de programas %1 contiene los programas de la pantalla %2. ¿Reemplazarlo por el nuevo archivo de programas de %3?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>El archivo que desea abrir es más grande que la pantalla actual, ¡seleccione otro!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>No se pudo leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>El archivo %1 no es un archivo de programas; no se abrió nada.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>El archivo %1 contiene la lista de pantallas o los programas compartidos; seleccione otro archivo.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Contraseña...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>La contraseña de la tarjeta de control solo puede configurarse a partir de la cuarta versión de la tarjeta.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Esta función no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Otro error desconocido</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Enviando programa...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>¡Conversión de datos completada!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Envío del comando de ajuste de hora</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Envío del comando Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Envío de datos de parámetros</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Envío del comando de reinicio</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Envío del comando de encendido</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Envío del comando de apagado</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Envío del comando de formateo</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Envío del comando de bloqueo de pantalla</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Envío del comando de desbloqueo de pantalla</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Envío del comando de bloqueo de programa</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Envío del comando de desbloqueo de programa</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Envío de los datos de programa de %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Envío de datos de programa</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Convirtiendo los datos de programa</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Conversión de los datos de programa completada</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Estableciendo la comunicación con el controlador</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Comprobación de la versión de firmware actual</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>¡Error al abrir el puerto serie (%s)!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>¡Error al conectar con la pantalla (IP: %s)!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nada que enviar</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Ningún medio de transmisión admite el modo de envío de esta pantalla</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>El controlador no admite el comando</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>La pantalla no está en la lista de pantallas, ¡no se envió nada!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Comunicación con la pantalla LED en curso, ¡inténtelo más tarde!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>No hay ninguna pantalla seleccionada para el programa actual. ¡Vuelva a seleccionar el programa que desea enviar y envíelo!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>El programa seleccionado para la pantalla está vacío, ¡edítelo antes de enviarlo!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>La información del programa está vacía, ¡edítela antes de enviarla!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Al restablecer los parámetros de pantalla del controlador se eliminarán todos los programas, se borrará el encendido/apagado programado y se restaurará el brillo máximo. ¿Continuar?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>El reinicio del sistema eliminará todos los parámetros y la información de programas del controlador. ¿Continuar?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>El reinicio del sistema formateará la información del controlador y de los programas. ¿Continuar?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Iniciando el controlador (%d segundos)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Información de copyright</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>No se pudo escribir el registro de estado: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Píxeles máximos:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Un color</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Dos colores</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Tres colores</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> puntos</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modo de visualización:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Interfaz de comunicación: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Interfaz de comunicación: RS232/RS485/red 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Interfaz de comunicación: RS232/RS485/red 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Sensores: temperatura/humedad</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Admite temporizador</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Admite prueba de pantalla completa</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 no se guardó: el archivo existente no se pudo leer y se conserva tal cual.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>No se pudo leer %1 y se renombró a %2; se usan los valores predeterminados en su lugar.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>No se pudo leer %1; se usan los valores predeterminados y el archivo se conserva tal cual.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>No se pudo crear la carpeta %1; los documentos se conservan solo en memoria.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>No se encontró el documento de programas %1 de la pantalla %2; se crea uno nuevo.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>No se pudieron guardar los programas de la pantalla %1: no tiene documento de programas.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>El programa %1 no existe.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>La zona %1 del programa %2 no existe.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>La posición o el tamaño de la zona "%1" está fuera de rango.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>La zona "%1" es demasiado grande.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>La pantalla tiene más zonas dinámicas de las que admite el controlador.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>El contenido de la zona dinámica "%1" es demasiado grande para enviarlo.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>Las zonas dinámicas de la pantalla contienen demasiado para enviarse de una vez.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>La pantalla %1 no existe.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>La zona "%1" no tiene el archivo %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>La página %1 no se puede enviar: el controlador admite como máximo 256 páginas.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>El texto de la página %1 es demasiado largo para enviarlo.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>El logotipo de inicio no cabe en la pantalla.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>No se puede leer el archivo de imagen.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>El archivo de imagen no es una imagen BMP.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>El encabezado del archivo de imagen está dañado.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>La imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Los datos de píxeles del archivo de imagen están dañados.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>El archivo de imagen usa una compresión no admitida.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>La profundidad de color del archivo de imagen no es compatible.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>La tabla de colores del archivo de imagen está dañada.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>El archivo de imagen es más corto de lo que indica su encabezado.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>No se puede abrir el archivo de imagen.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>No se puede decodificar el archivo de imagen.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>El archivo no es una imagen BMP ni JPEG.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>El programa %1 no se puede nombrar para el controlador: como máximo se admiten 1000 programas.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>El programa %1 tiene un tipo de programa desconocido %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>La duración de reproducción del programa "%1" está fuera de rango.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>Las fechas de reproducción del programa "%1" están fuera de rango.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>El programa "%1" tiene demasiados periodos de reproducción.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Los periodos de reproducción del programa "%1" están fuera de rango.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>El ancho del borde del programa "%1" está fuera de rango.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>El borde del programa "%1" no se puede empaquetar para una unidad de fila de %2 píxeles.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>No se puede leer la imagen de borde "%1" del programa "%2".</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>No se puede leer el archivo "%1".</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>El archivo "%1" está dañado.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Un programa solo se puede convertir en el hilo principal.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>La pantalla "%1" no tiene documento de programas.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>El programa "%1" tiene más zonas de las que admite el controlador.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>El programa "%1" es demasiado grande.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>El texto "%1" de la zona "%2" es demasiado grande para la fuente del controlador.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>La zona "%1" tiene más páginas de las que admite el controlador.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>No se encontró la pantalla.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>No se encontró el programa.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>No se encontró la zona.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>El nombre del controlador "%1" debe tener como máximo 8 caracteres imprimibles.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>El valor de borrado de línea %1 no es válido.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>La posición del elemento de exploración %1 no se puede enviar.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>El tipo de fuente "%1" no es válido.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>El número de fuente %1 no es válido.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>El tamaño de fuente %1 x %2 no es válido.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>La codificación de fuente %1 no es válida.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>El archivo de fuente es demasiado grande.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>El nombre está vacío.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>El nombre "%1" tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>El nombre "%1" contiene un carácter que no se puede enviar.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>El año %1 no se puede enviar.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>El valor de hora %1 no se puede enviar.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>La contraseña tiene más de 6 caracteres.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>La contraseña contiene un carácter que no se puede enviar.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>El archivo "%1" no existe.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>No se puede leer el archivo "%1": %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>La hora de brillo "%1" no es una hora válida.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>La hora de encendido/apagado "%1" no es una hora válida.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>dirección IP</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>máscara de subred</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>puerta de enlace</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>dirección IP del servidor</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>"%2" no es una dirección válida (%1).</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>El puerto %1 no es válido.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>La contraseña de acceso al servidor debe tener como máximo 8 caracteres imprimibles.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>El intervalo de latido %1 no es válido.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>El identificador de red debe tener como máximo 12 caracteres imprimibles.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>El identificador de red "%1" debe tener como máximo 12 caracteres imprimibles.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>El archivo mide %1 bytes, más que los %2 bytes que puede llevar una transferencia.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>La dirección MAC "%1" no está formada por seis pares hexadecimales.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Seleccione primero una pantalla en el árbol del proyecto.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Pantalla "%1": el programa espera a que el controlador confirme "%2" antes de salir.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Pantalla "%1": el controlador no confirmó "%2" antes de cerrarse el programa, por lo que se desconoce si lo ejecutó. El programa conserva la configuración de la pantalla tal como estaba: compruébela en la pantalla la próxima vez que se conecte y vuelva a enviar "%2" si es necesario.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Gestión de envío en grupo</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Enviar programa</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Envía el comando elegido a los controladores marcados</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Estado de la comunicación</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Encendido/apagado programado y brillo</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Lista de envío</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Tipo de comando</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Tipo de comando que se envía</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Nombre de la pantalla</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Estado del envío</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Comunicación en curso: esta ventana solo puede cerrarse cuando termine.</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Los valores de «Temporizador de pantalla» y «Ajuste de brillo» de esta pestaña solo guardan la configuración; no muestran el estado actual de las pantallas. Para verlo, abra la ventana «Temporizador de pantalla» o «Ajuste de brillo».</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>Las pantallas %1 no tenían identidad propia en la lista de pantallas (un registro copiado comparte la de su original); cada una ha recibido una nueva.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>Las pantallas %1 guardaban sus programas en el archivo de programas de una pantalla anterior; ahora cada una guarda una copia de esos programas en un archivo propio.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>Las pantallas %1 guardan sus programas en el archivo de programas de una pantalla anterior, y no se pudo crear una copia de esos programas en un archivo propio (%2). Muestran los mismos programas que antes, y nada de lo que se haga con ellas cambia el archivo de la otra pantalla. La copia se creará cuando se pueda guardar un cambio de sus programas, o en un inicio posterior.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Los programas compartidos %1 no se comparten con las pantallas copiadas que los contienen; en ellas son ahora programas propios.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Los programas de la pantalla %1 no se guardaron: la pantalla %2 todavía guarda sus programas en %3, y no se pudo crear una copia de esos programas en un archivo propio (%4). El cambio se muestra pero no está guardado; se guardará con un cambio posterior en cuanto se pueda crear esa copia.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>las pantallas %1 y %2 esperan cada una el archivo de programas de la otra</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>El documento de programas %1 de la pantalla %2 no se ajusta a sus nuevos parámetros y no se apartó: la pantalla %3 todavía guarda sus programas en él, y no se pudo crear una copia de esos programas en un archivo propio (%4). La pantalla conserva el documento.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>La zona "%1" (%2 x %3) no se convierte: la composición y el dibujo de sus páginas tomaron más de %4 ms de tiempo de procesador.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>La vista previa dejó de buscar una página que encienda: la composición y el dibujo de las páginas tomaron más de %1 ms de tiempo de procesador.</translation>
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
        <translation>Envío de datos de zona dinámica</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Establecer las propiedades de la zona dinámica de clase 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Actualizar los datos de esta página de la zona dinámica de clase 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Eliminar de la pantalla los datos de esta página de la zona dinámica de clase 2</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Actualizar la información de la página actual de la zona</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Seleccione primero una zona dinámica de clase 2 de esta pantalla.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Elija primero una imagen para la zona dinámica de clase 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Opciones de zonas</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>El archivo de ayuda %1 no está instalado.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Enviar el programa actual</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Prueba de generación del programa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Temporizador de pantalla</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Activar encendido/apagado programado</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Cancelar encendido/apagado programado</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Dos grupos horarios</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>no pueden solaparse</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>La hora de encendido no puede ser posterior a la de apagado, ¡corríjala!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>La hora de apagado no puede ser anterior a la de encendido, ¡corríjala!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>La hora de un grupo no puede ser posterior a la del grupo siguiente, ¡corríjala!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>La hora del grupo anterior no puede ser posterior a la de este grupo, ¡corríjala!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Enviando la orden de encendido/apagado programado</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Enviando la orden de cancelar el encendido/apagado programado</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Ajuste de brillo</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Ajuste manual</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Ajuste programado</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Oscuro(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Brillante(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Enviando la orden de ajuste de brillo</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Contraseña anterior</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Confirmar contraseña nueva</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Una contraseña de 6 dígitos o letras protege el controlador: una vez establecida, el programa solo se comunica con el controlador usándola.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Eliminar contraseña</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>La contraseña debe tener %d caracteres</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>¡La contraseña nueva no puede estar vacía!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>Las dos entradas de la contraseña nueva no coinciden, vuelva a introducirla</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Introducir la contraseña</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>El controlador no tiene contraseña. ¿Cambiar a la comunicación en modo normal?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>El controlador tiene contraseña: use la comunicación cifrada; se necesita la contraseña.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>La contraseña del programa no coincide con la del controlador; corríjala e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Nombre del firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Tipo de controlador</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Restaurar la configuración de fábrica</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Consultar el firmware</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Información de copyright</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Activar el firmware</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Actualizar la configuración de fábrica</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Borrar la flash externa</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>Archivos REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>El archivo de programa del controlador no supera la comprobación, ¡vuelva a transferirlo!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Consulta del firmware actual</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Esta orden es solo para personal de mantenimiento cualificado; de lo contrario, las consecuencias pueden ser irreversibles. ¿Continuar?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Actualización del firmware de fábrica</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Esta orden es solo para personal de mantenimiento cualificado; de lo contrario, las consecuencias pueden ser irreversibles. Después hay que reinicializar el BOOT del controlador con la herramienta. ¿Continuar?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Borrado de la flash externa</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Estado del temporizador</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Modo de ajuste de brillo</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Nivel de brillo actual</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Número de programas</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Programa actual</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Estado del bloqueo de pantalla</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Estado del bloqueo de programa</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>Estado del reloj</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Fecha y hora del reloj</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Estado de la biblioteca de fuentes</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Estado del firmware</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Encendida</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagada</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Error de la biblioteca de fuentes</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Error del firmware</translation>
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
        <translation>mié.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>jue.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>vie.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>sáb.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>dom.</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Archivo de fuente</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Número de fuente</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Tipo de fuente</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Ancho de carácter</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Alto de carácter</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>El archivo de fuente «%1» no existe.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>No se puede leer el archivo de fuente «%1»: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>El archivo de fuente «%1» está vacío.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Tiempo de permanencia (0,5 s)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Texto del logotipo</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Eliminar logotipo</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Enviando el logotipo</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Enviando la orden de eliminar el logotipo</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Enlace directo</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Modo de IP fija</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Modo servidor</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>El controlador está en la red local de este equipo: los comandos le llegan por difusión, no se necesita dirección.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>ID de red (12 bytes)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>Configurar IP</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>Configurar MAC</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Ya hay un controlador con esta dirección IP, vuelva a configurarla</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Ya hay un controlador con este ID de red, vuelva a configurarlo</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>¡Use esta función solo si en la red local hay un único controlador! De lo contrario, todos los controladores de la red local recibirán la dirección IP actual.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Haga clic en el botón y el programa generará automáticamente una nueva dirección MAC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Enviando el comando para configurar la MAC de la pantalla</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Configuración IP del controlador</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>Información IP de la pantalla</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>Información IP del servidor</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Dirección IP del servidor</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Iniciar el servidor</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Latido de la pantalla</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Contraseña de acceso al servidor (8 bytes)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Intervalo de latido</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>«Dirección IP del servidor» es la dirección IP del servidor en Internet. ¡«Puerto del servidor» debe coincidir con el parámetro «Puerto» de la ventana «Configuración del servidor de red»!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Enviando el comando para configurar la dirección IP</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>¡%1 «%2» no es una dirección válida, el comando no se envió!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Modo servidor en marcha (IP:%1; puerto:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>¡No se pudo iniciar el modo servidor! (IP:%1, puerto:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Configuración GPRS</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>Terminal GPRS</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>Tipo de GPRS</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>Número de SIM</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>ID de GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Tamaño de paquete</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Intervalo de paquetes (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>El intervalo de paquetes (ms) indica al terminal GPRS, tras enviar una unidad de paquetes de bytes,</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>el tiempo de espera antes de enviar la siguiente unidad</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>Servidor GPRS de este equipo</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Iniciar servicio</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Para reiniciar el servidor GPRS, el programa se reiniciará automáticamente. ¿Continuar?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>Configuración WiFi</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>Módulo WiFi</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>Modo WiFi</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (su propia red)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (se une a un router inalámbrico)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Router inalámbrico</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Para cambiar los ajustes del propio módulo, conecte este equipo a la red del módulo y abra su página de configuración:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>Guía de configuración de ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Los programas de la pantalla %1 se guardan ahora en el archivo de programas %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Tipo de controlador:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Especificaciones de pantalla:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Capacidad total/capacidad útil:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Modo de comunicación:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Archivo de reproducción:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Sin puerto serie</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Puerto serie:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Velocidad:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,N.º de pantalla:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,Tipo de módulo GPRS: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, Dirección IP del servidor: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Puerto del servidor: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, N.º de terminal GPRS: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, N.º de SIM: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> Dirección IP: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Puerto: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Máscara de subred: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Puerta de enlace: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Modo de conexión directa (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Modo de IP fija (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Programa dinámico</translation>
    </message>
    <message>
        <source>t</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Periodo de reproducción</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Horario de reproducción</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Reproducir por días</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>¡La fecha de inicio debe ser anterior a la de fin!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>¡La hora de inicio debe ser anterior a la de fin!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    La pantalla ya tiene un programa dinámico; si este programa pasa a ser dinámico, el anterior volverá a ser normal. ¿Continuar?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>El programa contiene zonas de imagen/texto; elimínelas antes de cambiar a programa de fuentes.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>El programa contiene zonas de fuentes; elimínelas antes de cambiar a programa gráfico.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Borde mágico</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Modo de presentación</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Velocidad de movimiento</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Paso de movimiento</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Borde continuo</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Borde discontinuo</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Imagen del borde</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Archivos de imagen (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Modo de borrado</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Modo de línea</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Una línea</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Varias líneas</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Salto de línea</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Salto manual</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Salto automático</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Estado de funcionamiento</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Mostrar en ciclo automático</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Al terminar, quedarse en la última página</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Borrar esta información si no se actualiza a tiempo</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Tiempo límite (segundos)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Formato de fuente</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Formato de matriz de puntos</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Actualizar información dinámica</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Reproducir voz</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Tipo de voz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Reproducir el contenido de la zona</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Reproducir el texto siguiente</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Veces de reproducción</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Tipo de sensor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Tipo de valor</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Color normal</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Color de umbral</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Decibelio</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Desplazamiento continuo hacia arriba</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Burbujas</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Del centro hacia fuera</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>Desde los bordes</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Cruce horizontal</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Cruce vertical</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Pergamino que se cierra</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Pergamino que se abre</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Estirar a la izquierda</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Estirar a la derecha</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Estirar hacia arriba</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Estirar hacia abajo</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Láser a la izquierda</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Láser a la derecha</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Láser hacia arriba</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Láser hacia abajo</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Cortina cruzada izquierda-derecha</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Cortina cruzada arriba-abajo</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Cortina dispersa a la izquierda</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Persianas horizontales</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Persianas verticales</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Cortina a la izquierda</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Cortina a la derecha</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Cortina hacia arriba</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Cortina hacia abajo</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>De los lados al centro</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Del centro a los lados</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>De arriba y abajo al centro</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Del centro hacia arriba y abajo</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Desplazamiento continuo a la derecha</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Desplazamiento continuo hacia abajo</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Lectura de parámetros</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Escribir parámetros</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Exportar los parámetros</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Exportar los parámetros a la lista de pantallas</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Color de la pantalla</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Polaridad de datos</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>Polaridad OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Tiempo de borrado de línea</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Modo de barrido</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Configuración de barrido</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Escribir los parámetros de pantalla en el controlador borrará todos los programas, eliminará el encendido programado y restaurará el brillo máximo. ¿Continuar?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Los parámetros de pantalla se configuran por el puerto serie; asegúrese de que solo hay una pantalla conectada a la línea serie del ordenador. ¿Continuar?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Configurar los parámetros de pantalla</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Leer los parámetros de pantalla actuales</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>¿Continuar exportando los parámetros a la lista de pantallas?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>El número de pantalla leído coincide con el de otra pantalla de la lista (%s): modifique primero ese número en el programa y después importe los parámetros de la pantalla actual.</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>¡Parámetros exportados correctamente!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Configuraciones de barrido</translation>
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
        <translation>Estático (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Configuración manual</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Configurar barrido</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Configuraciones de barrido rápidas</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>¡Aquí solo se ofrece el barrido rápido de tres módulos LED habituales!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Configurar los parámetros de barrido de la pantalla</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>No hay configuraciones de barrido: el archivo «%1» no está en la carpeta del programa.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>El archivo «%1» no contiene configuraciones de barrido.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>No hay configuraciones de barrido para el modo de barrido %1.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>El archivo de configuración de barrido no tiene ningún elemento para «%1».</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>El elemento %1 sobrepasa el final de su sección.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>El archivo termina antes de la sección del modo de barrido %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>La sección del modo de barrido %1 declara %2 bytes, más de lo que queda del archivo.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Modo de barrido %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>Se rechazó el archivo de configuración de barrido «%1»: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo supera los %1 MB.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>No se pudo leer el archivo de configuración de barrido «%1»: %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Cambiar la polaridad de datos (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Cambia la polaridad de datos de los controladores QV-M01 y QV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>El QV-M08 cambia la polaridad de datos en unos 10 segundos; después los datos se mostrarán invertidos. ¿Continuar?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Enviando la orden de cambio de modo del controlador</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>«%1» no se puede guardar exactamente como se muestra aquí. Al guardar cambian: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>fuentes, tamaños y estilos</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>espaciado entre letras y palabras</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>colores</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>espaciado de párrafos, sangrías, alineación y saltos de línea</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>listas</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tablas</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>otro formato</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>¿Guardar el texto de todos modos?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>Otro programa cambió el archivo "%1" después de que el editor lo leyera. ¿Escribir este texto encima?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>El controlador indica el código de tipo de controlador %1, que no tiene ningún tipo de controlador; no se exportó nada.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Una pantalla de %1 x %2 no cabe en el tipo de controlador %3 (ancho de %4 a %5, alto de %6 a %7); no se exportó nada.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>La pantalla "%1" tiene un tamaño de %2 x %3: no se puede crear ningún programa para ella.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Los parámetros mostrados se leyeron del controlador de la pantalla "%1": seleccione esa pantalla para exportarlos.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>El tipo de controlador %1 no ofrece el tipo de color "%2"; no se exportó nada.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>La pantalla "%1" tiene un tamaño de %2 x %3: no se puede crear ningún logotipo de inicio para ella.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>No se inició el servidor ZI-DIRA: su puerto %1 en "%2" no es un puerto de 1 a 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Configuración de parámetros</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Añadir subgrupo</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Añadir pantalla</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Guardar parámetros en archivo</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Importar parámetros desde archivo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Introduzca un nombre de grupo</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>GrupoPredeterminado</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>¡El software solo admite grupos de hasta %d niveles!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>¡El sistema admite un máximo de %d pantallas!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>La pantalla %1 se está comunicando con su controlador; podrá eliminarse cuando termine.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>¿Eliminar la pantalla?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>¿Eliminar el grupo y todas sus pantallas?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>No se pudo guardar la lista de pantallas; el cambio se conserva hasta que termine el programa.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>¡En este modo, el puerto serie del ordenador solo puede conectar una pantalla!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>¡El controlador de red QV de cuarta generación admite la transferencia completa a través de Internet (modo servidor)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Parámetros de pantalla</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Optimización de la visualización</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Tipo de controlador</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Modo de comunicación</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Tipo de color</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Orden de píxeles</translation>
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
        <translation>Polaridad de datos</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>Polaridad OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Flujo de datos</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Orden de filas</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Frecuencia de barrido</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Borrado de línea</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Prestaciones del controlador</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Gire la rueda del ratón para modificar rápidamente</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Un clic aumenta / reduce en 8; la rueda del ratón cambia rápidamente</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Negativa por defecto; si con otra placa de módulo la información se muestra invertida, elija polaridad positiva</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Activo en nivel bajo por defecto; si con otra placa de módulo el brillo es bajo, elija activo en nivel alto</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>En la serie QV-H/D no basta con elegir la polaridad OE correcta en el software del PC, también hay que</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>ajustar el puente de polaridad OE correspondiente en el controlador LED</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Por defecto la frecuencia más alta; una frecuencia de barrido menor mejora la transmisión en cascada de la señal, pero también reduce</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>la frecuencia de imagen, lo que puede causar un fuerte parpadeo</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Normal por defecto; las opciones +1 y -1 son para distintos módulos de las placas adaptadoras antiguas. Si la pantalla muestra las líneas desplazadas,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>elija la opción +1/-1 correcta</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Normal por defecto; en algunas placas de módulo, si aparecen imágenes fantasma en las filas,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>elija un borrado de línea más largo o largo para resolverlo</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Los programas de la pantalla %1 no se ajustan a sus nuevos parámetros; empieza con un documento de programas nuevo. Los programas anteriores se conservan en %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>El documento de programas %1 de la pantalla %2 no se ajusta a sus nuevos parámetros y no se pudo apartar; la pantalla lo conserva.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>El comando es demasiado largo para una sola trama</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>No se puede decodificar la imagen «%1».</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>El programa «%1» no se envió: no se pudieron guardar sus últimos cambios.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 rechazado: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>Las zonas «%1» y «%2» del programa «%3» se superponen.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Seleccione primero un programa en el árbol del proyecto.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>El texto se rechaza: leerlo y maquetarlo llevó más de %1 s de trabajo, el límite.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>El texto se rechaza: descodificar las imágenes que nombra llevó más de %1 s de trabajo, el límite.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>El texto se rechaza: leerlo y maquetarlo necesitó más de %1 MB de memoria, el límite.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>El texto se rechaza: el verificador de textos se detuvo mientras lo leía y maquetaba.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>El texto se rechaza: no se leyó y maquetó en %1 s; puede que el ordenador esté demasiado ocupado.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>El texto se rechaza: no se pudo iniciar el verificador de textos.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>La zona "%1" no se convierte: su archivo "%2" no se puede mostrar. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>El archivo "%1" no se abre. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>El texto no se muestra por ahora: el comprobador de texto no recibió tiempo de procesador durante %1 s; puede que el ordenador esté demasiado ocupado. Se comprobará de nuevo la próxima vez que haga falta.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>El texto no se muestra por ahora: algo externo terminó el comprobador de texto mientras leía el texto. Se comprobará de nuevo la próxima vez que haga falta.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Algunas partes del archivo de texto %1 no se pudieron leer como texto y se muestran como caracteres de sustitución. Al guardar el texto modificado se escribe tal como se muestra y esas partes del archivo se pierden.
¿Guardar el texto modificado? No cierra el editor y deja el archivo como está.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>Las páginas de la zona "%1" (%2 x %3) ocupan más que los %4 bytes que puede llevar una transferencia a la pantalla.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>El valor %1 de "%2" no cabe en su campo (%3 a %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>El valor %1 de "%2" %3 no cabe en su campo (%4 a %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>de la zona "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>del programa "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>de la pantalla "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>La zona "%1" (%2, %3, %4 x %5) queda fuera de la pantalla de %6 x %7 píxeles.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Archivos que muestra una zona</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>El archivo %1 no se puede mostrar en una zona: solo pueden mostrarse archivos de texto (.txt, .txtf, .txts, .rtf) e imágenes (.bmp, .jpg, .jpeg, .gif).</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>El espaciado entre letras solo se aplica al contenido seleccionado</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>No se pudo crear el archivo de texto %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>No se encontró el archivo de texto %1. El editor empieza con un texto vacío y crea el archivo al cerrarse.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>No se puede leer el archivo de texto %1: %2
No se abre, para que nada lo sobrescriba.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>No se pudo guardar el texto en %1: %2
El texto sigue en el editor.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>No se pudo guardar el texto en %1: %2
¿Cerrar el editor sin guardarlo? El texto se perderá.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Fuente del texto</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Texto en negrita</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Texto en cursiva</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Texto subrayado</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Alinear el texto a la izquierda</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Centrar el texto</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Alinear el texto a la derecha</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Posición vertical del texto</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Texto arriba</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Texto en el centro</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Texto abajo</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>El texto ha cambiado. ¿Guardarlo antes de cerrar?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>El archivo "%1" no se puede abrir como texto de este editor.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Se redujeron las celdas de tabla que abarcaban más filas o columnas de las que puede contener una tabla.</translation>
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

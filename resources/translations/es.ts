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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Sair do Kestrova 2016?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> com sucesso!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Com sucesso!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> falhou!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>falhou!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>Servidor ZI-DIRA iniciado com sucesso! (IP:%s; porta:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>Falha ao iniciar o servidor ZI-DIRA! (IP:%s, porta:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>O endereço IP informado é inválido, digite novamente!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Programa-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Programa compartilhado</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>O controlador %s suporta no máximo %d programas!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Controlador %s: no máximo %d zonas por programa</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>O programa está bloqueado por compartilhamento; para editar, cancele o compartilhamento</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>O programa atual é de fontes; não é possível adicionar uma zona gráfica.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>O programa atual é gráfico; não é possível adicionar uma zona de fontes.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Imagem/Texto</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Imagem/Texto-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Fonte-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Temperatura-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Umidade-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Ruído-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Dinâmico 2</translation>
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
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Zona de temperatura</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Zona de umidade</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Zona de ruído</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Zona dinâmica</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letão</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Acertar hora</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Ajustar brilho</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Liga/desliga programado</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Desbloquear tela</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Manutenção de firmware</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Reiniciar controlador</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Monitorar dispositivos</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Modo de tela única</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Modo de todas as telas</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Modo multitela</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Enviar dinâmico</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Descer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Piscar</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Rotação horária</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Rotação anti-horária</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Piscar e rotação horária</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Piscar e rotação anti-horária</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Cores alternadas</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Mais rápido)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Mais lento)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Exibição direta</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Rolagem contínua para a esquerda</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Uma cor</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Duas cores</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Três cores</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Graus Celsius</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Graus Fahrenheit</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Umidade relativa(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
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
        <translation>Maior que</translation>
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
        <translation>Baixo</translation>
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
        <translation>Espelho</translation>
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
        <translation>Interno (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Externo P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Externo P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Comunicação serial</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Comunicação de rede</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Comunicação de rede</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>Comunicação GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>Comunicação GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>Dispositivo de armazenamento USB</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>Comunicação WiFi</translation>
    </message>
</context>
</TS>

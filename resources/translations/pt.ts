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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Configuração</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Modo de envio</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Novo arquivo de programas</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Abrir arquivo de programas</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Salvar arquivo de programas como</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Programa normal</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Zona de imagem/texto</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Zona de fontes</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Excluir zona</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Configurar parâmetros da tela</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Configuração de fontes</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Configuração do logotipo de inicialização</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Configuração de sensores</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Criptografia da tela</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Excluir todas as zonas dinâmicas</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Excluir a zona dinâmica de classe 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Redefinir parâmetros da tela</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Verificar o estado da tela</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Teste de leitura de arquivo</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Manual do usuário do software</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>Guia do dispositivo USB</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Propriedades de dinâmica 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Excluir os objetos selecionados</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Compartilhar o programa</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Cancelar o compartilhamento do programa</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Excluir o programa compartilhado</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Visualização estática</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Visualização dinâmica</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Ligar a tela atual</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Desligar a tela atual</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Ajustar o brilho da tela atual</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Enviar os programas da tela atual</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Ligar todas as telas</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Desligar todas as telas</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Ajustar o brilho de todas as telas</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Acertar a hora de todas as telas</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Enviar os programas de todas as telas</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Ligar as telas selecionadas</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Desligar as telas selecionadas</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Ajustar o brilho das telas selecionadas</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Acertar a hora das telas selecionadas</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Enviar os programas das telas selecionadas</translation>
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
        <translation>Grupo de telas</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Nome da tela</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Reprodução por vezes</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Reprodução por tempo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nome do programa</translation>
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
        <translation>Programa de fontes</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Período de validade</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Nome da zona</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>Ainda há %1 tarefa(s) de envio em execução; elas serão interrompidas.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>Não foi possível ler o catálogo de tipos de controlador.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>Não é possível gravar na pasta do programa %1. As configurações e os documentos não serão salvos.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>Não foi possível gravar o arquivo de configurações: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>Servidor ZI-DIRA iniciado com sucesso! (IP:%1; porta:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>Falha ao iniciar o servidor ZI-DIRA! (IP:%1, porta:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Há zonas sobrepostas no programa %s, edite-o novamente!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Há zonas sobrepostas neste programa, edite-o novamente!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Há zonas sobrepostas nesta tela, edite-as novamente!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>A tela deve manter pelo menos um programa. Esvaziar as informações do programa?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Excluir este item?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Excluir este programa compartilhado?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Antes de compartilhar o programa, recomendamos alterar o nome dele para que seja fácil de reconhecer.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Selecione telas com os mesmos parâmetros</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Lista de telas</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Arquivos de projeto (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>O arquivo de programas %1 já é usado pela tela %2. Duas telas não podem guardar seus programas no mesmo arquivo; selecione outro arquivo.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Criar programas totalmente novos para %s?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>O arquivo de programas %1 contém os programas da tela %2. Substituí-lo pelo novo arquivo de programas de %3?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>O arquivo a abrir é maior que a tela atual, selecione outro!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>O arquivo %1 não é um arquivo de programas; nada foi aberto.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>O arquivo %1 contém a lista de telas ou os programas compartilhados; selecione outro arquivo.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Senha...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Senha incorreta!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>A senha da placa de controle só pode ser definida a partir da quarta versão da placa.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Esta função não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Outro erro desconhecido</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Enviando programa...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Conversão de dados concluída!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Envio do comando de acerto de hora</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Envio do comando Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Envio de dados de parâmetros</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Envio do comando de redefinição</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Envio do comando de ligar</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Envio do comando de desligar</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Envio do comando de formatação</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Envio do comando de bloqueio de tela</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Envio do comando de desbloqueio de tela</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Envio do comando de bloqueio de programa</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Envio do comando de desbloqueio de programa</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Envio dos dados de programa de %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Envio de dados de programa</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Convertendo os dados de programa</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Conversão dos dados de programa concluída</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Estabelecendo a comunicação com o controlador</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Verificação da versão atual do firmware</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Falha ao abrir a porta serial (%s)!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Falha ao conectar à tela (IP: %s)!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nada a enviar</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Nenhum meio de transmissão atende ao modo de envio desta tela</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>O controlador não suporta o comando</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>A tela não está na lista de telas, nada foi enviado!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Comunicação com o painel LED em andamento, tente novamente mais tarde!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>Nenhuma tela está selecionada para o programa atual; selecione novamente o programa a enviar e envie!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>O programa selecionado para a tela está vazio, edite-o antes de enviar!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>As informações do programa estão vazias, edite-as antes de enviar!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Redefinir os parâmetros de tela do controlador excluirá todos os programas, apagará os horários de ligar/desligar e restaurará o brilho máximo. Continuar?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>A redefinição do sistema excluirá todos os parâmetros e as informações de programas do controlador. Continuar?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>A redefinição do sistema formatará as informações do controlador e dos programas. Continuar?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Iniciando o controlador (%d segundos)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Informações de direitos autorais</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>Não foi possível gravar o registro de status: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Pixels máximos:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Uma cor</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Duas cores</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Três cores</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> pontos</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modo de exibição:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Interface de comunicação: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Interface de comunicação: RS232/RS485/rede 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Interface de comunicação: RS232/RS485/rede 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Sensores: temperatura/umidade</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Suporta temporizador</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Suporta teste de tela cheia</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sem nome de arquivo</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 não foi salvo: o arquivo existente não pôde ser lido e é mantido como está.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>Não foi possível ler %1 e ele foi renomeado para %2; os valores padrão são usados no lugar.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>Não foi possível ler %1; os valores padrão são usados e o arquivo é mantido como está.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>Não foi possível criar a pasta %1; os documentos são mantidos apenas na memória.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>O documento de programas %1 da tela %2 não foi encontrado; um novo é criado.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>Não foi possível salvar os programas da tela %1: ela não tem documento de programas.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>O programa %1 não existe.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>A zona %1 do programa %2 não existe.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>A posição ou o tamanho da zona "%1" está fora do intervalo.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>A zona "%1" é grande demais.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>A tela tem mais zonas dinâmicas do que o controlador suporta.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>O conteúdo da zona dinâmica "%1" é grande demais para ser enviado.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>As zonas dinâmicas da tela contêm conteúdo demais para serem enviadas de uma vez.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>A tela %1 não existe.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>A zona "%1" não tem o arquivo %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>A página %1 não pode ser enviada: o controlador suporta no máximo 256 páginas.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>O texto da página %1 é longo demais para ser enviado.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>O logotipo de inicialização não cabe na tela.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Não é possível ler o arquivo de imagem.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>O arquivo de imagem não é uma imagem BMP.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>O cabeçalho do arquivo de imagem está danificado.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>A imagem é grande demais.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Os dados de pixels do arquivo de imagem estão danificados.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>O arquivo de imagem usa uma compressão sem suporte.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>A profundidade de cor do arquivo de imagem não é suportada.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>A tabela de cores do arquivo de imagem está danificada.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>O arquivo de imagem é mais curto do que o cabeçalho indica.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>Não é possível abrir o arquivo de imagem.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>Não é possível decodificar o arquivo de imagem.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>O arquivo não é uma imagem BMP ou JPEG.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>O programa %1 não pode ser nomeado para o controlador: no máximo 1000 programas são possíveis.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>O programa %1 tem um tipo de programa desconhecido %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>A duração de reprodução do programa "%1" está fora do intervalo.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>As datas de reprodução do programa "%1" estão fora do intervalo.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>O programa "%1" tem períodos de reprodução demais.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Os períodos de reprodução do programa "%1" estão fora do intervalo.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>A largura da borda do programa "%1" está fora do intervalo.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>A borda do programa "%1" não pode ser empacotada para uma unidade de linha de %2 pixels.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>Não é possível ler a imagem de borda "%1" do programa "%2".</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>Não é possível ler o arquivo "%1".</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>O arquivo "%1" está danificado.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Um programa só pode ser convertido na thread principal.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>A tela "%1" não tem documento de programas.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>O programa "%1" tem mais zonas do que o controlador suporta.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>O programa "%1" é grande demais.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>O texto "%1" da zona "%2" é grande demais para a fonte do controlador.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>A zona "%1" tem mais páginas do que o controlador suporta.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>A tela não foi encontrada.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>O programa não foi encontrado.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>A zona não foi encontrada.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>O nome do controlador "%1" deve ter no máximo 8 caracteres imprimíveis.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>O valor de apagamento de linha %1 não é válido.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>A posição do item de varredura %1 não pode ser enviada.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>O tipo de fonte "%1" não é válido.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>O número de fonte %1 não é válido.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>O tamanho de fonte %1 x %2 não é válido.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>A codificação de fonte %1 não é válida.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>O arquivo de fonte é grande demais.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>O nome está vazio.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>O nome "%1" tem mais de %2 caracteres.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>O nome "%1" contém um caractere que não pode ser enviado.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>O ano %1 não pode ser enviado.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>O valor de hora %1 não pode ser enviado.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>A senha tem mais de 6 caracteres.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>A senha contém um caractere que não pode ser enviado.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>O arquivo "%1" não existe.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>Não é possível ler o arquivo "%1": %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>O horário de brilho "%1" não é um horário válido.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>O horário de ligar/desligar "%1" não é um horário válido.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>endereço IP</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>máscara de sub-rede</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>gateway</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>endereço IP do servidor</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>"%2" não é um endereço válido (%1).</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>A porta %1 não é válida.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>A senha de acesso ao servidor deve ter no máximo 8 caracteres imprimíveis.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>O intervalo de heartbeat %1 não é válido.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>O identificador de rede deve ter no máximo 12 caracteres imprimíveis.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>O identificador de rede "%1" deve ter no máximo 12 caracteres imprimíveis.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>O arquivo tem %1 bytes, mais do que os %2 bytes que uma transferência pode levar.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>O endereço MAC "%1" não é formado por seis pares hexadecimais.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Selecione primeiro uma tela na árvore do projeto.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Tela "%1": o programa aguarda o controlador confirmar "%2" antes de sair.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Tela "%1": o controlador não confirmou "%2" antes de o programa fechar, portanto não se sabe se ele o executou. O programa mantém as configurações da tela como estavam: verifique-as na tela na próxima vez que se conectar e envie "%2" novamente, se necessário.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Gerenciamento de envio em grupo</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Enviar programa</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Envia o comando escolhido aos controladores marcados</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Estado da comunicação</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Liga/desliga programado e brilho</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Lista de envio</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Tipo de comando</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Tipo de comando a enviar</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Nome da tela</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Estado do envio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Comunicação em andamento: esta janela só pode ser fechada quando ela terminar!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Os valores de "Temporizador da tela" e "Ajuste de brilho" desta guia apenas salvam as configurações; não mostram o estado atual das telas. Para vê-lo, abra a janela "Temporizador da tela" ou "Ajuste de brilho".</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>As telas %1 não tinham identidade própria na lista de telas (um registro copiado compartilha a do seu original); cada uma recebeu uma nova.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>As telas %1 guardavam seus programas no arquivo de programas de uma tela anterior; agora cada uma guarda uma cópia desses programas em um arquivo próprio.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>As telas %1 guardam seus programas no arquivo de programas de uma tela anterior, e não foi possível criar uma cópia desses programas em um arquivo próprio (%2). Elas mostram os mesmos programas de antes, e nada do que for feito nelas altera o arquivo da outra tela. A cópia será criada quando uma alteração em seus programas puder ser salva, ou em uma inicialização posterior.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Os programas compartilhados %1 não são compartilhados com as telas copiadas que os contêm; nelas, agora são programas próprios.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Os programas da tela %1 não foram salvos: a tela %2 ainda guarda seus programas em %3, e não foi possível criar uma cópia desses programas em um arquivo próprio (%4). A alteração é mostrada, mas não foi salva; ela será salva com uma alteração posterior assim que essa cópia puder ser criada.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>as telas %1 e %2 esperam, cada uma, o arquivo de programas da outra</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>O documento de programas %1 da tela %2 não cabe nos novos parâmetros e não foi separado: a tela %3 ainda guarda seus programas nele, e não foi possível criar uma cópia desses programas em um arquivo próprio (%4). A tela continua com o documento.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>A zona "%1" (%2 x %3) não é convertida: a paginação e o desenho das suas páginas levaram mais de %4 ms de tempo de processador.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>A pré-visualização parou de procurar uma página que acenda: a paginação e o desenho das páginas levaram mais de %1 ms de tempo de processador.</translation>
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
        <translation>Envio de dados da zona dinâmica</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Definir as propriedades da zona dinâmica de classe 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Atualizar os dados desta página da zona dinâmica de classe 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Excluir da tela os dados desta página da zona dinâmica de classe 2</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Atualizar as informações da página atual da zona</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Selecione primeiro uma zona dinâmica de classe 2 desta tela.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Escolha primeiro uma imagem para a zona dinâmica de classe 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Opções de zonas</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>O arquivo de ajuda %1 não está instalado.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Enviar o programa atual</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Teste de geração do programa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Início</translation>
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
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Temporizador da tela</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Ativar ligar/desligar programado</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Cancelar ligar/desligar programado</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Horários</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Dois grupos de horário</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>não podem se sobrepor</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>O horário de ligar não pode ser depois do de desligar, corrija!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>O horário de desligar não pode ser antes do de ligar, corrija!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>O horário de um grupo não pode ser depois do horário do grupo seguinte, corrija!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>O horário do grupo anterior não pode ser depois do horário deste grupo, corrija!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Enviando o comando de ligar/desligar programado</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Enviando o comando de cancelar ligar/desligar programado</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Ajuste de brilho</translation>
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
        <translation>Escuro(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Claro(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Enviando o comando de ajuste de brilho</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Senha antiga</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Uma senha de 6 dígitos ou letras protege o controlador: depois de definida, o programa só se comunica com o controlador usando-a.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Excluir senha</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>A senha deve ter %d caracteres</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>A nova senha não pode ficar vazia!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>As duas entradas da nova senha não coincidem, digite a nova senha novamente</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Digitar a senha</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>O controlador não tem senha. Mudar para a comunicação no modo normal?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>O controlador tem senha: use a comunicação criptografada; a senha é necessária.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>A senha do programa não coincide com a do controlador; corrija-a e tente novamente!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Nome do firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Tipo de controlador</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Restaurar as configurações de fábrica</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Consultar o firmware</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Informações de copyright</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Ativar o firmware</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Atualizar as configurações de fábrica</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Apagar a flash externa</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>Arquivos REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>O arquivo de programa do controlador falhou na verificação, transfira-o novamente!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Consulta do firmware atual</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Este comando é apenas para a equipe de manutenção qualificada; caso contrário, as consequências podem ser irreversíveis. Continuar?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Atualização do firmware de fábrica</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Este comando é apenas para a equipe de manutenção qualificada; caso contrário, as consequências podem ser irreversíveis. Depois é preciso reinicializar o BOOT do controlador com a ferramenta. Continuar?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Apagando a flash externa</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ligado/desligado</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Estado do temporizador</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Modo de ajuste de brilho</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Nível de brilho atual</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Número de programas</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Programa atual</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Estado do bloqueio da tela</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Estado do bloqueio do programa</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>Estado do relógio</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Data e hora do relógio</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Estado da biblioteca de fontes</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Estado do firmware</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Ligada</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Erro da biblioteca de fontes</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Erro do firmware</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>seg.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>ter.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>qua.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>qui.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>sex.</translation>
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
        <translation>Arquivo de fonte</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Número da fonte</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Tipo de fonte</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Largura do caractere</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Altura do caractere</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>O arquivo de fonte "%1" não existe.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>Não é possível ler o arquivo de fonte "%1": %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>O arquivo de fonte "%1" está vazio.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Tempo de exibição (0,5 s)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Texto do logotipo</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Excluir logotipo</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Enviando o logotipo</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Enviando o comando de excluir o logotipo</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Modo de conexão</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Ligação direta</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Modo de IP fixo</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Modo servidor</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>O controlador está na rede local deste computador: os comandos chegam por difusão, nenhum endereço é necessário.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>ID de rede (12 bytes)</translation>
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
        <translation>Já existe um controlador com este endereço IP, configure outro</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Já existe um controlador com este ID de rede, configure outro</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>Use esta função somente se houver apenas um controlador na rede local! Caso contrário, todos os controladores da rede local receberão o endereço IP atual.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Clique no botão e o programa gerará automaticamente um novo endereço MAC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Enviando o comando para configurar o MAC da tela</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Configuração IP do controlador</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>Informações IP da tela</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>Informações IP do servidor</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Endereço IP do servidor</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Iniciar o servidor</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Sinal de vida da tela</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Senha de acesso ao servidor (8 bytes)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Intervalo do sinal de vida</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>“Endereço IP do servidor” é o endereço IP do servidor na Internet. “Porta do servidor” deve ser igual ao parâmetro “Porta” da janela “Configuração do servidor de rede”!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Enviando o comando para configurar o endereço IP</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 "%2" não é um endereço válido, o comando não foi enviado!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Modo servidor em execução (IP:%1; porta:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Falha ao iniciar o modo servidor! (IP:%1, porta:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Configurações GPRS</translation>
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
        <translation>Número do SIM</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>ID do GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Tamanho do pacote</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Intervalo de pacotes (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>O intervalo de pacotes (ms) indica ao terminal GPRS, após enviar uma unidade de pacotes de bytes,</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>o tempo de espera antes de enviar a próxima unidade</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>Servidor GPRS deste computador</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Iniciar serviço</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Para reiniciar o servidor GPRS, o programa será reiniciado automaticamente. Continuar?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>Configuração WiFi</translation>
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
        <translation>AP (rede própria)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (conecta-se a um roteador sem fio)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Nome da rede</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Roteador sem fio</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Para alterar as configurações do próprio módulo, conecte este computador à rede do módulo e abra sua página de configuração:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>Guia de configuração do ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Os programas da tela %1 agora são mantidos no arquivo de programas %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Tipo de controlador:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Especificações da tela:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Capacidade total/capacidade útil:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Modo de comunicação:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Arquivo de reprodução:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Sem porta serial</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Porta serial:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Taxa de transmissão:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,N.º da tela:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,Tipo de módulo GPRS: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, Endereço IP do servidor: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Porta do servidor: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, N.º do terminal GPRS: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, N.º do SIM: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> Endereço IP: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Porta: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Máscara de sub-rede: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Gateway: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Modo de conexão direta (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Modo de IP fixo (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Programa dinâmico</translation>
    </message>
    <message>
        <source>t</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Período de reprodução</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Horário de reprodução</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Reproduzir por dias da semana</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>A data de início deve ser anterior à data de término!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>O horário de início deve ser anterior ao horário de término!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    A tela já tem um programa dinâmico; se este programa passar a ser dinâmico, o anterior voltará a ser normal. Continuar?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>O programa contém zonas de imagem/texto; exclua-as antes de mudar para programa de fontes.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>O programa contém zonas de fontes; exclua-as antes de mudar para programa gráfico.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Borda animada</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Velocidade de movimento</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Passo de movimento</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Multicolorida</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Borda contínua</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Borda tracejada</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Imagem da borda</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Arquivos de imagem (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Modo de limpeza</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Modo de linha</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Uma linha</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Várias linhas</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Quebra manual</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Quebra automática</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Espaçamento entre linhas</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Estado de funcionamento</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Exibir em ciclo automático</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Ao terminar, ficar na última página</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Excluir esta informação se não for atualizada a tempo</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Tempo limite (segundos)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Formato de fonte</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Formato de matriz de pontos</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Atualizar informações dinâmicas</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Reproduzir voz</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Tipo de voz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Reproduzir o conteúdo da zona</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Reproduzir o texto a seguir</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Vezes de reprodução</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Tipo de valor</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Cor normal</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Cor do limite</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Texto fixo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Decibel</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Movimento contínuo para cima</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Bolhas</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Do centro para fora</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>Das bordas</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Cruzamento horizontal</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Cruzamento vertical</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Pergaminho fechando</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Pergaminho abrindo</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Esticar para a esquerda</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Esticar para a direita</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Esticar para cima</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Esticar para baixo</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Laser para a esquerda</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Laser para a direita</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Laser para cima</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Laser para baixo</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Cortina cruzada esquerda-direita</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Cortina cruzada cima-baixo</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Cortina dispersa para a esquerda</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Persianas horizontais</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Persianas verticais</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Cortina para a esquerda</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Cortina para a direita</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Cortina para cima</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Cortina para baixo</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>Das laterais para o centro</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Do centro para as laterais</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>De cima e de baixo para o centro</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Do centro para cima e para baixo</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Movimento contínuo para a direita</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Movimento contínuo para baixo</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Leitura de parâmetros</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Gravar parâmetros</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Exportar os parâmetros</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Exportar os parâmetros para a lista de telas</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de transmissão</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Cor da tela</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Polaridade dos dados</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>Polaridade OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Tempo de apagamento de linha</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Modo de varredura</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Configuração de varredura</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Gravar os parâmetros de tela no controlador apagará todos os programas, limpará o liga/desliga programado e restaurará o brilho máximo. Continuar?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Os parâmetros de tela são configurados pela porta serial; verifique se apenas uma tela está ligada à linha serial do computador. Continuar?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Definir os parâmetros de tela</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Ler os parâmetros de tela atuais</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Continuar a exportar os parâmetros para a lista de telas?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>O número de tela lido coincide com o de outra tela da lista (%s): altere primeiro esse número no programa e depois importe os parâmetros da tela atual!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Parâmetros exportados com sucesso!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Configurações de varredura</translation>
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
        <translation>Detecção automática</translation>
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
        <translation>Configuração manual</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Definir varredura</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Configurações rápidas de varredura</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>Aqui há apenas a varredura rápida de três módulos LED comuns!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Definir os parâmetros de varredura da tela</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>Não há configurações de varredura: o arquivo "%1" não está na pasta do programa.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>O arquivo "%1" não contém configurações de varredura.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>Não há configurações de varredura para o modo de varredura %1.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>O arquivo de configuração de varredura não tem item para "%1".</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>O item %1 ultrapassa o fim da sua seção.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>O arquivo termina antes da seção do modo de varredura %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>A seção do modo de varredura %1 declara %2 bytes, mais do que resta do arquivo.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Modo de varredura %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>O arquivo de configuração de varredura "%1" foi recusado: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>O arquivo tem mais de %1 MB.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>Não foi possível ler o arquivo de configuração de varredura "%1": %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Alternar a polaridade dos dados (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Alterna a polaridade dos dados dos controladores QV-M01 e QV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>O QV-M08 alterna a polaridade dos dados em cerca de 10 segundos; depois os dados serão mostrados invertidos. Continuar?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Enviando o comando de alternância de modo do controlador</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>"%1" não pode ser salvo exatamente como é mostrado aqui. Ao salvar, mudam: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>fontes, tamanhos e estilos</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>espaçamento entre letras e palavras</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>cores</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>espaçamento de parágrafos, recuos, alinhamento e quebras de linha</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>listas</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tabelas</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imagens</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>outra formatação</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Salvar o texto mesmo assim?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>O arquivo "%1" foi alterado por outro programa depois que o editor o leu. Gravar este texto sobre ele?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>O controlador informa o código de tipo de controlador %1, que nenhum tipo de controlador possui; nada foi exportado.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Uma tela de %1 x %2 não cabe no tipo de controlador %3 (largura de %4 a %5, altura de %6 a %7); nada foi exportado.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>A tela "%1" tem o tamanho %2 x %3: nenhum programa pode ser criado para ela.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Os parâmetros exibidos foram lidos do controlador da tela "%1": selecione essa tela para exportá-los.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>O tipo de controlador %1 não oferece o tipo de cor "%2"; nada foi exportado.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>A tela "%1" tem o tamanho %2 x %3: nenhum logotipo de inicialização pode ser criado para ela.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>O servidor ZI-DIRA não foi iniciado: a porta %1 em "%2" não é uma porta de 1 a 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Configuração de parâmetros</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Adicionar grupo</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Adicionar subgrupo</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Adicionar tela</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Salvar parâmetros em arquivo</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Importar parâmetros de arquivo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Digite um nome de grupo</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>GrupoPadrão</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>O software suporta grupos de no máximo %d níveis!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>O sistema suporta no máximo %d telas!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>A tela %1 está se comunicando com seu controlador; poderá ser excluída quando isso terminar.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Excluir a tela?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Excluir o grupo e todas as telas dele?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>Não foi possível salvar a lista de telas; a alteração é mantida até o programa terminar.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>Neste modo, a porta serial do computador só pode conectar uma tela!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>O controlador de rede QV de quarta geração suporta a transferência completa pela Internet (modo servidor)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Parâmetros da tela</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Otimização da exibição</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Tipo de controlador</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Modo de comunicação</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Tipo de cor</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Ordem dos pixels</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (Vm+Vd)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (Vd+Vm)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Polaridade dos dados</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>Polaridade OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Fluxo de dados</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Ordem das linhas</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Frequência de varredura</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Apagamento de linha</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Taxa de transmissão</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Desempenho do controlador</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Gire a roda do mouse para alterar rapidamente</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Um clique aumenta / diminui 8; a roda do mouse altera rapidamente</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Negativa por padrão; se com outra placa de módulo a informação aparecer invertida, escolha a polaridade positiva</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Ativo em nível baixo por padrão; se com outra placa de módulo o brilho for baixo, escolha ativo em nível alto</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>Na série QV-H/D não basta escolher a polaridade OE correta no software do PC, também é preciso</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>ajustar o jumper de polaridade OE correspondente no controlador LED</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Por padrão a frequência mais alta; uma frequência de varredura menor melhora a transmissão em cascata do sinal, mas também reduz</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>a taxa de quadros, o que pode causar forte cintilação da tela</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Normal por padrão; as opções +1 e -1 são para módulos diferentes das placas adaptadoras antigas. Se a tela mostrar linhas deslocadas,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>escolha a opção +1/-1 correta</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Normal por padrão; em algumas placas de módulo, se aparecerem imagens fantasma nas linhas,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>escolha um apagamento de linha mais longo ou longo para resolver</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Os programas da tela %1 não cabem nos novos parâmetros; ela começa com um novo documento de programas. Os programas antigos ficam guardados em %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>O documento de programas %1 da tela %2 não cabe nos novos parâmetros e não pôde ser separado; a tela continua com ele.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>O comando é longo demais para um único quadro</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>Não é possível decodificar a imagem "%1".</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>O programa "%1" não foi enviado: suas últimas alterações não puderam ser salvas.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 recusado: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>As zonas "%1" e "%2" do programa "%3" se sobrepõem.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Selecione primeiro um programa na árvore do projeto.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>O texto é recusado: lê-lo e diagramá-lo levou mais de %1 s de trabalho, o limite.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>O texto é recusado: decodificar as imagens que ele nomeia levou mais de %1 s de trabalho, o limite.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>O texto é recusado: lê-lo e diagramá-lo precisou de mais de %1 MB de memória, o limite.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>O texto é recusado: o verificador de textos parou enquanto o lia e diagramava.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>O texto é recusado: não foi lido e diagramado em %1 s; o computador pode estar ocupado demais.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>O texto é recusado: não foi possível iniciar o verificador de textos.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>A zona "%1" não é convertida: o seu arquivo "%2" não pode ser mostrado. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>O arquivo "%1" não é aberto. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>O texto não é mostrado por enquanto: o verificador de texto não recebeu tempo de processador durante %1 s; o computador pode estar ocupado demais. Ele será verificado de novo na próxima vez que for necessário.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>O texto não é mostrado por enquanto: o verificador de texto foi encerrado por outra coisa enquanto lia o texto. Ele será verificado de novo na próxima vez que for necessário.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Partes do arquivo de texto %1 não puderam ser lidas como texto e são mostradas como caracteres de substituição. Salvar o texto alterado o grava como é mostrado, e essas partes do arquivo são perdidas.
Salvar o texto alterado? Não fecha o editor e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>As páginas da zona "%1" (%2 x %3) ocupam mais do que os %4 bytes que uma transferência para a tela pode levar.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>O valor %1 de "%2" não cabe em seu campo (%3 a %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>O valor %1 de "%2" %3 não cabe em seu campo (%4 a %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>da zona "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>do programa "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>da tela "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>A zona "%1" (%2, %3, %4 x %5) fica fora da tela de %6 x %7 pixels.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Arquivos que uma zona exibe</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>O arquivo %1 não pode ser exibido em uma zona: só arquivos de texto (.txt, .txtf, .txts, .rtf) e imagens (.bmp, .jpg, .jpeg, .gif) podem.</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>O espaçamento entre letras só se aplica ao conteúdo selecionado</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>Não foi possível criar o arquivo de texto %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>O arquivo de texto %1 não foi encontrado. O editor começa com um texto vazio e cria o arquivo ao fechar.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>Não é possível ler o arquivo de texto %1: %2
Ele não é aberto, para que nada seja gravado por cima.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>Não foi possível salvar o texto em %1: %2
O texto continua no editor.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>Não foi possível salvar o texto em %1: %2
Fechar o editor sem salvar? O texto será perdido.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Fonte do texto</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Texto em negrito</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Texto em itálico</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Texto sublinhado</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Alinhar o texto à esquerda</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Centralizar o texto</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Alinhar o texto à direita</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Posição vertical do texto</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Texto no topo</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Texto no meio</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Texto embaixo</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>O texto foi alterado. Salvá-lo antes de fechar?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>O arquivo "%1" não pode ser aberto como texto deste editor.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>As células de tabela que abrangiam mais linhas ou colunas do que uma tabela comporta foram reduzidas.</translation>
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

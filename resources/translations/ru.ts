<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Выйти из Kestrova 2016?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> успешно!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Успешно!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> не удалось!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>не удалось!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>Сервер ZI-DIRA успешно запущен! (IP:%s; порт:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>Не удалось запустить сервер ZI-DIRA! (IP:%s, порт:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>Введён неверный IP-адрес, повторите ввод!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Программа-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Общая программа</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>Контроллер %s поддерживает не более %d программ!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Контроллер %s: не более %d зон в одной программе</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>Программа заблокирована общим доступом; для редактирования отмените общий доступ</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>Текущая программа — шрифтовая, графическую зону добавить нельзя.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>Текущая программа — графическая, шрифтовую зону добавить нельзя.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Изображение/текст</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Изображение/текст-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Шрифт-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Температура-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Влажность-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Шум-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамическая</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Динамическая 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Шум</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Зона температуры</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Зона влажности</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Зона шума</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Динамическая зона</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Коррекция времени</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Настройка яркости</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Включение/выключение по таймеру</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокировать экран</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Разблокировать экран</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Обслуживание прошивки</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Сброс контроллера</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Мониторинг устройств</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Режим одного экрана</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Режим всех экранов</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Режим нескольких экранов</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Отправить динамику</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Наверх</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Книзу</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button that starts or stops a task</comment>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Вращение по часовой стрелке</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Вращение против часовой стрелки</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Мерцание и вращение по часовой стрелке</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Мерцание и вращение против часовой стрелки</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Чередование цветов</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статично</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Самая быстрая)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Самая медленная)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Прямой показ</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Сдвиг влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Сдвиг вправо</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Непрерывный сдвиг влево</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Одноцветный</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Двухцветный</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Трёхцветный</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Градусы Цельсия</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Градусы Фаренгейта</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Относительная влажность(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Дробное</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицательная</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положительная</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Зеркально</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Режим1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Режим2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>В помещении (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Улица P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Улица P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Последовательная связь</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Сетевая связь</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Сетевая связь</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>Связь GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>Связь GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB-накопитель</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>Связь WiFi</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Настройка</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Режим отправки</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Новый файл программ</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Открыть файл программ</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Сохранить файл программ как</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Обычная программа</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Зона изображения/текста</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Шрифтовая зона</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Удалить зону</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Параметры экрана</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Настройка шрифтов</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Настройка логотипа запуска</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Настройка датчиков</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Шифрование экрана</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Удалить все динамические зоны</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Удалить динамическую зону класса 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Сбросить параметры экрана</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Проверить состояние экрана</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Тест чтения файла</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>Руководство по USB-накопителю</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Свойства динамической 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Удалить выбранные объекты</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Сделать программу общей</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Отменить общий доступ к программе</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Удалить общую программу</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Статический просмотр</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Динамический просмотр</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Включить текущий экран</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Выключить текущий экран</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Настроить яркость текущего экрана</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Отправить программы текущего экрана</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Включить все экраны</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Выключить все экраны</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Настроить яркость всех экранов</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Коррекция времени всех экранов</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Отправить программы всех экранов</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Включить выбранные экраны</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Выключить выбранные экраны</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Настроить яркость выбранных экранов</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Коррекция времени выбранных экранов</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Отправить программы выбранных экранов</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Заблокировать программу</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Разблокировать программу</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Группа экранов</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Экраны</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Имя экрана</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Воспроизведение по количеству</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Воспроизведение по времени</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Имя программы</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Тип программы</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Графическая программа</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Шрифтовая программа</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Имя зоны</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>Ещё выполняется заданий отправки: %1; они будут остановлены.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>Не удалось прочитать каталог типов контроллеров.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>Нет доступа на запись в папку программы %1. Настройки и документы не будут сохранены.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>Не удалось записать файл настроек: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>Сервер ZI-DIRA успешно запущен! (IP:%1; порт:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>Не удалось запустить сервер ZI-DIRA! (IP:%1, порт:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Зоны программы %s перекрываются, отредактируйте её!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Зоны этой программы перекрываются, отредактируйте её!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Зоны на этом экране перекрываются, отредактируйте их!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>На экране должна остаться хотя бы одна программа. Очистить данные программы?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Удалить этот элемент?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Удалить эту общую программу?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Перед тем как сделать программу общей, рекомендуем дать ей заметное имя.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Выберите экраны с теми же параметрами</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Список экранов</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Файлы проекта (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>Файл программ %1 уже используется экраном %2. Два экрана не могут хранить программы в одном файле, выберите другой файл.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Создать полностью новые программы для %s?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>Файл программ %1 содержит программы экрана %2. Заменить его новым файлом программ экрана %3?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>Размер открываемого файла больше размера текущего экрана, выберите другой!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Не удалось прочитать файл %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>Файл %1 не является файлом программ; ничего не открыто.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>Файл %1 содержит список экранов или общие программы, выберите другой файл.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Пароль...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>Установка пароля доступна только для плат управления четвёртой версии и новее.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Эта функция недоступна в данной версии.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Другая неизвестная ошибка</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Отправка программы...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Преобразование данных завершено!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Отправка команды коррекции времени</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Отправка команды Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Отправка параметров</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Отправка команды сброса</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Отправка команды включения</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Отправка команды выключения</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Отправка команды форматирования</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Отправка команды блокировки экрана</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Отправка команды разблокировки экрана</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Отправка команды блокировки программы</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Отправка команды разблокировки программы</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Отправка данных программ экрана %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Отправка данных программ</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Преобразование данных программ</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Преобразование данных программ завершено</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Установка связи с контроллером</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Проверка текущей версии прошивки</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Не удалось открыть последовательный порт (%s)!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Не удалось подключиться к экрану (IP: %s)!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Нечего отправлять</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Нет канала связи для режима отправки этого экрана</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>Команда не поддерживается контроллером</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>Экрана нет в списке экранов, ничего не отправлено!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Идёт связь с LED-экраном, повторите попытку позже!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>Для текущей программы не выбран экран; выберите программу для отправки и повторите отправку!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>Выбранная для экрана программа пуста, отредактируйте её перед отправкой!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>Данные программы пусты, отредактируйте их перед отправкой!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Сброс параметров экрана контроллера удалит все программы, очистит таймер включения/выключения и восстановит максимальную яркость. Продолжить?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>Сброс системы удалит все параметры и все программы контроллера. Продолжить?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>Сброс системы отформатирует данные контроллера и программ. Продолжить?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Загрузка контроллера (%d с)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Сведения об авторских правах</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>Не удалось записать журнал состояния: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Максимум пикселей:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Одноцветный</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Двухцветный</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Трёхцветный</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> точек</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Режим отображения:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Интерфейс связи: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Интерфейс связи: RS232/RS485/сеть 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Интерфейс связи: RS232/RS485/сеть 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Датчики: температура/влажность</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Поддержка таймера</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Поддержка полноэкранного теста</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Нет имени файла</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 не сохранён: имеющийся файл не удалось прочитать, он оставлен без изменений.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>Не удалось прочитать %1, файл переименован в %2; вместо него используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>Не удалось прочитать %1; используются значения по умолчанию, файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>Не удалось создать папку %1; документы хранятся только в памяти.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>Документ программ %1 экрана %2 не найден; создаётся новый.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>Не удалось сохранить программы экрана %1: у него нет документа программ.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>Программа %1 не существует.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>Зона %1 программы %2 не существует.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>Положение или размер зоны «%1» выходит за допустимые пределы.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>Зона «%1» слишком велика.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>На экране больше динамических зон, чем допускает контроллер.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>Содержимое динамической зоны «%1» слишком велико для отправки.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>Динамические зоны экрана содержат слишком много данных для одной отправки.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>Экран %1 не существует.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>В зоне «%1» нет файла %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>Страницу %1 нельзя отправить: контроллер поддерживает не более 256 страниц.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>Текст страницы %1 слишком длинный для отправки.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>Логотип запуска не помещается на экране.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Не удаётся прочитать файл изображения.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>Файл изображения не является изображением BMP.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>Заголовок файла изображения повреждён.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Изображение слишком большое.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Пиксельные данные файла изображения повреждены.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>Файл изображения использует неподдерживаемое сжатие.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>Глубина цвета файла изображения не поддерживается.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>Таблица цветов файла изображения повреждена.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>Файл изображения короче, чем указано в его заголовке.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>Не удаётся открыть файл изображения.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>Не удаётся декодировать файл изображения.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>Файл не является изображением BMP или JPEG.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>Программе %1 нельзя присвоить имя для контроллера: возможно не более 1000 программ.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>У программы %1 неизвестный тип программы %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>Длительность воспроизведения программы «%1» вне допустимых пределов.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>Даты воспроизведения программы «%1» вне допустимых пределов.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>У программы «%1» слишком много периодов воспроизведения.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Периоды воспроизведения программы «%1» вне допустимых пределов.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>Ширина рамки программы «%1» вне допустимых пределов.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>Рамку программы «%1» нельзя упаковать для строки по %2 пикселей.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>Не удаётся прочитать изображение рамки «%1» программы «%2».</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>Не удаётся прочитать файл «%1».</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>Файл «%1» повреждён.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Программу можно преобразовать только в основном потоке.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>У экрана «%1» нет документа программ.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>В программе «%1» больше зон, чем допускает контроллер.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>Программа «%1» слишком велика.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>Текст «%1» зоны «%2» слишком велик для шрифта контроллера.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>В зоне «%1» больше страниц, чем допускает контроллер.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>Экран не найден.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>Программа не найдена.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>Зона не найдена.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>Имя контроллера «%1» должно содержать не более 8 печатных символов.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>Значение гашения строки %1 недопустимо.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>Позицию элемента развёртки %1 нельзя отправить.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>Тип шрифта «%1» недопустим.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>Номер шрифта %1 недопустим.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>Размер шрифта %1 x %2 недопустим.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>Кодировка шрифта %1 недопустима.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>Файл шрифта слишком велик.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>Имя «%1» длиннее %2 символов.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>Имя «%1» содержит символ, который нельзя отправить.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>Год %1 нельзя отправить.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>Значение времени %1 нельзя отправить.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>Пароль длиннее 6 символов.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>Пароль содержит символ, который нельзя отправить.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>Не удаётся прочитать файл «%1»: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>Время яркости «%1» не является временем суток.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>Время включения/выключения «%1» не является временем суток.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>маска подсети</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>шлюз</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>IP-адрес сервера</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1 «%2»: недопустимый адрес.</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>Порт %1 недопустим.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>Пароль доступа к серверу должен содержать не более 8 печатных символов.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>Интервал контрольного сигнала %1 недопустим.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>Сетевой идентификатор должен содержать не более 12 печатных символов.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>Сетевой идентификатор «%1» должен содержать не более 12 печатных символов.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>Файл имеет длину %1 байт, больше %2 байт, которые может передать одна пересылка.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>MAC-адрес «%1» не состоит из шести шестнадцатеричных пар.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Сначала выберите экран в дереве проекта.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Экран «%1»: перед выходом программа дождётся подтверждения «%2» от контроллера.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Экран «%1»: контроллер не подтвердил «%2» до закрытия программы, поэтому неизвестно, выполнил ли он команду. Программа сохраняет прежние настройки экрана: проверьте их на экране при следующем подключении и при необходимости отправьте «%2» ещё раз.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Управление групповой отправкой</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Отправить программу</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Отправить выбранную команду отмеченным контроллерам</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Таймер вкл./выкл. и яркость</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Список отправки</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Тип команды</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Тип отправляемой команды</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Имя экрана</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Состояние отправки</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Идёт обмен данными: окно можно закрыть только после его завершения!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Параметры «Таймер экрана» и «Настройка яркости» на этой вкладке только сохраняют настройки и не показывают текущее состояние экранов. Чтобы увидеть его, откройте окно «Таймер экрана» или «Настройка яркости».</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>Экраны %1 не имели собственного идентификатора в списке экранов (скопированная запись использует идентификатор оригинала); каждому присвоен новый.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>Экраны %1 хранили свои программы в файле программ экрана, стоящего перед ними; теперь каждый хранит копию этих программ в собственном файле.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>Экраны %1 хранят свои программы в файле программ экрана, стоящего перед ними, и копию этих программ не удалось создать в собственном файле (%2). Они показывают те же программы, что и раньше, и никакие действия с ними не изменяют файл другого экрана. Копия будет создана, когда изменение их программ удастся сохранить, или при одном из следующих запусков.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Общие программы %1 не являются общими для скопированных экранов, на которых они находятся; там они теперь стали собственными программами этих экранов.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Программы экрана %1 не сохранены: экран %2 всё ещё хранит свои программы в %3, и копию этих программ не удалось создать в его собственном файле (%4). Изменение показано, но не сохранено; оно будет сохранено вместе с одним из следующих изменений, когда копию удастся создать.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>экраны %1 и %2 ждут файла программ друг друга</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>Документ программ %1 экрана %2 не подходит к новым параметрам экрана и не был отложен: экран %3 всё ещё хранит в нём свои программы, и копию этих программ не удалось создать в его собственном файле (%4). Экран продолжает использовать документ.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>Зона «%1» (%2 x %3) не преобразована: вёрстка и отрисовка её страниц заняли более %4 мс процессорного времени.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>Предпросмотр прекратил поиск страницы, которая что-то зажигает: вёрстка и отрисовка страниц заняли более %1 мс процессорного времени.</translation>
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
        <translation>Отправка данных динамической зоны</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Настройка свойств динамической зоны класса 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Обновление данных этой страницы динамической зоны класса 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Удалить с экрана данные этой страницы динамической зоны класса 2</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Обновить сведения текущей страницы зоны</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Сначала выберите динамическую зону класса 2 этого экрана.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Сначала выберите изображение для динамической зоны класса 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Параметры зон</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>Файл справки %1 не установлен.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Не удалось открыть файл справки %1.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Отправить текущую программу</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Проверка создания программы</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Статика</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Таймер экрана</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Включить таймер вкл./выкл.</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Отменить таймер вкл./выкл.</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Никакие две группы времени</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>не могут пересекаться</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>Время включения не может быть позже времени выключения, исправьте!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>Время выключения не может быть раньше времени включения, исправьте!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>Время группы не может быть позже времени следующей группы, исправьте!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>Время предыдущей группы не может быть позже времени этой группы, исправьте!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Отправка команды таймера вкл./выкл.</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Отправка команды отмены таймера вкл./выкл.</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Настройка яркости</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Настройка по времени</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Темно(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Ярко(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Отправка команды настройки яркости</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Старый пароль</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Подтверждение нового пароля</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Пароль из 6 цифр или букв защищает контроллер: после установки программа связывается с контроллером только с ним.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Удалить пароль</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Установить пароль</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>Пароль должен состоять из %d символов</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>Новый пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>Два введённых новых пароля не совпадают, введите новый пароль ещё раз</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Ввод пароля</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>На контроллере не задан пароль. Перейти на обмен в обычном режиме?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>На контроллере задан пароль: используйте шифрованный режим обмена, нужен пароль.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>Пароль в программе не совпадает с паролем контроллера; исправьте его и повторите обмен!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Имя прошивки</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Время изменения</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Тип контроллера</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Восстановить заводские настройки</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Проверка прошивки</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Сведения об авторских правах</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Активировать прошивку</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Обновить заводские настройки</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Стереть внешнюю флеш-память</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>Файлы REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>Файл программы контроллера не прошёл проверку, передайте его заново!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Проверка текущей прошивки</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Эта команда только для специалистов по обслуживанию, иначе последствия могут быть необратимыми. Продолжить?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Обновление заводской прошивки</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Эта команда только для специалистов по обслуживанию, иначе последствия могут быть необратимыми; после неё загрузчик (BOOT) контроллера нужно заново инициализировать инструментом. Продолжить?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Стирание внешней флеш-памяти</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Вкл./выкл.</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Состояние таймера</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Режим настройки яркости</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Текущий уровень яркости</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Количество программ</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Текущая программа</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Состояние блокировки экрана</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Состояние блокировки программы</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>Состояние часов</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Дата и время часов</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Состояние библиотеки шрифтов</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Состояние прошивки</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Включён</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Ошибка библиотеки шрифтов</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Ошибка прошивки</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>вс</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Файл шрифта</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Номер шрифта</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Тип шрифта</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Ширина символа</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Высота символа</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>Файл шрифта «%1» не существует.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>Не удаётся прочитать файл шрифта «%1»: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>Файл шрифта «%1» пуст.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Время показа (0,5 с)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Текст логотипа</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Удалить логотип</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Отправка логотипа</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Отправка команды удаления логотипа</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Сетевые настройки</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Режим подключения</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Прямое подключение</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Режим фиксированного IP</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Режим сервера</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>Контроллер находится в локальной сети этого компьютера: команды доходят до него широковещательно, адрес не нужен.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>Сетевой ID (12 байт)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>Настройка IP</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>Настройка MAC</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Этот IP-адрес уже задан другому контроллеру, задайте другой</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Этот сетевой ID уже задан другому контроллеру, задайте другой</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>Используйте эту функцию, только если в локальной сети один контроллер! Иначе всем контроллерам локальной сети будет задан текущий IP-адрес.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Автообновление</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Нажмите кнопку, и программа автоматически создаст новый MAC-адрес</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Отправка команды установки MAC-адреса экрана</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Настройка IP контроллера</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>IP-данные экрана</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>IP-данные сервера</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>IP-адрес сервера</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Запустить сервер</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Контрольный сигнал экрана</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Пароль доступа к серверу (8 байт)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Интервал контрольного сигнала</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>«IP-адрес сервера» — это IP-адрес сервера в Интернете. «Порт сервера» должен совпадать с параметром «Порт» окна «Настройка сетевого сервера»!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Отправка команды установки IP-адреса</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 «%2» не является допустимым адресом, команда не отправлена!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Режим сервера работает (IP:%1; порт:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Не удалось запустить режим сервера! (IP:%1, порт:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Настройки GPRS</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS-терминал</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>Тип GPRS</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>Номер SIM</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>Идентификатор GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Размер пакета</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Интервал пакетов (мс)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>Интервал пакетов (мс) указывает GPRS-терминалу, сколько ждать после отправки блока пакетов</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>перед отправкой следующего блока</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>GPRS-сервер этого компьютера</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Локальный IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Запустить службу</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Для перезапуска GPRS-сервера программа будет автоматически перезапущена. Продолжить?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>Настройка WiFi</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>Модуль WiFi</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>Режим WiFi</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (собственная сеть)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (подключается к беспроводному маршрутизатору)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Беспроводной маршрутизатор</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Чтобы изменить настройки самого модуля, подключите этот компьютер к сети модуля и откройте его страницу настройки:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>Руководство по настройке ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Программы экрана %1 теперь хранятся в файле программ %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Тип контроллера:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Параметры экрана:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Объём памяти/полезный объём:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Способ связи:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Файл показа:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Нет последовательного порта</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Скорость:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,Номер экрана:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,Тип модуля GPRS: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, IP-адрес сервера: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Порт сервера: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, Номер терминала GPRS: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, Номер SIM: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP-адрес: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Порт: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Маска подсети: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Шлюз: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Режим прямого подключения (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Режим фиксированного IP (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Динамическая программа</translation>
    </message>
    <message>
        <source>t</source>
        <translation>раз</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Период показа</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Показ по дням недели</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>Дата начала должна быть раньше даты окончания!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>Время начала должно быть раньше времени окончания!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    На экране уже есть динамическая программа: если сделать эту программу динамической, прежняя станет обычной. Продолжить?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>В программе есть зоны изображения/текста: удалите их, затем переключите программу на шрифтовую.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>В программе есть шрифтовые зоны: удалите их, затем переключите программу на графическую.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Анимированная рамка</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Способ показа</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Скорость движения</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Шаг движения</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Многоцветная</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Сплошная рамка</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Пунктирная рамка</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Изображение рамки</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Файлы изображений (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Способ очистки</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Режим строк</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Одна строка</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Несколько строк</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Перенос строк</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Ручной перенос</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Автоматический перенос</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Автоматический циклический показ</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>По окончании остаться на последней странице</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Удалить информацию, если она не обновлена вовремя</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Тайм-аут (секунды)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Шрифтовой формат</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Точечный формат</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Число страниц</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Обновить динамическую информацию</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Воспроизводить голос</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Тип голоса</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Воспроизводить содержимое зоны</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Воспроизводить следующий текст</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Тип датчика</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Тип значения</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Поправка</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Обычный цвет</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Цвет при пороге</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Постоянный текст</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Децибел</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Целое</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Непрерывно вверх</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Снегопад</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Пузыри</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Из центра наружу</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>С краёв</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Горизонтальное встречное движение</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Вертикальное встречное движение</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Свиток закрывается</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Свиток открывается</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Растяжение влево</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Растяжение вправо</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Растяжение вверх</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Растяжение вниз</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Лазер влево</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Лазер вправо</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Лазер вверх</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Лазер вниз</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Встречный занавес влево-вправо</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Встречный занавес вверх-вниз</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Рассыпающийся занавес влево</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Горизонтальные жалюзи</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Вертикальные жалюзи</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Занавес влево</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Занавес вправо</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Занавес вверх</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Занавес вниз</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>С боков к центру</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Из центра в стороны</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>Сверху и снизу к центру</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Из центра вверх и вниз</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Непрерывно вправо</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Непрерывно вниз</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Чтение параметров</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Записать параметры</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Экспортировать параметры</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Экспортировать параметры в список экранов</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Цвет экрана</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Полярность данных</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>Полярность OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Время гашения строки</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Режим развёртки</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Конфигурация развёртки</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Запись параметров экрана в контроллер удалит все программы, сбросит таймер включения и восстановит максимальную яркость. Продолжить?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Параметры экрана задаются через последовательный порт: убедитесь, что к линии последовательного порта компьютера подключён только один экран. Продолжить?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Установка параметров экрана</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Чтение текущих параметров экрана</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Экспортировать параметры в список экранов?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>Считанный номер экрана совпадает с номером другого экрана в списке (%s): сначала измените этот номер в программе, затем импортируйте параметры текущего экрана!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Параметры успешно экспортированы!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Конфигурации развёртки</translation>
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
        <translation>Статика (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Автоматическое определение</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Задать развёртку</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Быстрые конфигурации развёртки</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>Здесь только быстрые конфигурации развёртки для трёх распространённых LED-модулей!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Установка параметров развёртки экрана</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>Нет конфигураций развёртки: файла «%1» нет в папке программы.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>Файл «%1» не содержит конфигураций развёртки.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>Для режима развёртки %1 нет конфигураций.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>В файле конфигураций развёртки нет элемента для «%1».</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>Элемент %1 выходит за конец своего раздела.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>Файл заканчивается до раздела режима развёртки %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>Раздел режима развёртки %1 заявляет %2 байт — больше, чем осталось в файле.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Режим развёртки %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>Файл конфигураций развёртки «%1» отклонён: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Файл больше %1 МБ.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>Не удалось прочитать файл конфигураций развёртки «%1»: %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Переключение полярности данных (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Переключает полярность данных контроллеров QV-M01 и QV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08 переключает полярность данных примерно за 10 секунд; после переключения данные будут показаны инверсно. Продолжить?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Отправка команды переключения режима контроллера</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>«%1» нельзя сохранить точно так, как он показан здесь. При сохранении изменятся: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>шрифты, размеры и начертания</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>интервалы между буквами и словами</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>цвета</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>интервалы между абзацами, отступы, выравнивание и переносы строк</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>списки</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>таблицы</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>изображения</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>другое оформление</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Всё равно сохранить текст?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>Файл "%1" был изменён другой программой после того, как редактор его прочитал. Записать этот текст поверх него?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>Контроллер сообщает код типа контроллера %1, которого нет ни у одного типа контроллера; ничего не экспортировано.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Экран %1 x %2 не подходит для типа контроллера %3 (ширина от %4 до %5, высота от %6 до %7); ничего не экспортировано.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>Экран «%1» имеет размер %2 x %3: для него нельзя создать программу.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Показанные параметры считаны с контроллера экрана «%1»: чтобы экспортировать их, выберите этот экран.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>Тип контроллера %1 не поддерживает тип цвета «%2»; ничего не экспортировано.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>Экран «%1» имеет размер %2 x %3: для него нельзя создать логотип запуска.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>Сервер ZI-DIRA не запущен: его порт %1 в «%2» не является портом от 1 до 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Настройка параметров</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Добавить подгруппу</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Добавить экран</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Сохранить параметры в файл</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Импортировать параметры из файла</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Введите имя группы</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>ГруппаПоУмолчанию</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>Программа поддерживает не более %d уровней групп!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>Система поддерживает не более %d экранов!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>Экран %1 обменивается данными с контроллером; его можно удалить, когда обмен закончится.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Удалить экран?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Удалить группу и все экраны в ней?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>Не удалось сохранить список экранов; изменение сохраняется до завершения программы.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>В этом режиме к последовательному порту компьютера можно подключить только один экран!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>Сетевой контроллер QV четвёртого поколения поддерживает любую передачу через Интернет (режим сервера)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Параметры экрана</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Оптимизация отображения</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Тип контроллера</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Способ связи</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Тип цвета</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Порядок пикселей</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (К+З)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (З+К)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Полярность данных</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>Полярность OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Направление данных</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Порядок строк</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Частота развёртки</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Гашение строки</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Возможности контроллера</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Прокрутите колесо мыши для быстрого изменения</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Щелчок увеличивает / уменьшает на 8; колесо мыши изменяет быстро</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>По умолчанию отрицательная; если на другой плате модуля изображение инвертировано, выберите положительную полярность</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>По умолчанию активный низкий уровень; если на другой плате модуля яркость экрана низкая, выберите активный высокий уровень</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>Для серии QV-H/D нужно не только выбрать правильную полярность OE в программе на ПК, но и</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>установить соответствующую перемычку полярности OE на контроллере LED</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>По умолчанию наибольшая частота; более низкая частота развёртки улучшает каскадную передачу сигнала, но также снижает</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>частоту кадров, что может вызвать сильное мерцание экрана</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>По умолчанию обычный; варианты +1 и -1 предназначены для разных модулей ранних плат-переходников; если экран показывает строки не на своих местах,</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>выберите правильный вариант +1/-1</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>По умолчанию обычный; если на отдельных платах модулей на экране появляются двоящиеся строки,</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>выберите удлинённое или длинное гашение строки</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Программы экрана %1 не подходят к его новым параметрам; для него создан новый документ программ. Старые программы сохранены в %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>Документ программ %1 экрана %2 не подходит к новым параметрам экрана и не может быть отложен; экран продолжает его использовать.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>Команда слишком длинная для одного кадра</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>Не удаётся декодировать изображение «%1».</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>Программа «%1» не отправлена: её последние изменения не удалось сохранить.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 отклонено: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>Зоны «%1» и «%2» программы «%3» перекрываются.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Сначала выберите программу в дереве проекта.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>Текст отклонён: чтение и вёрстка заняли больше %1 с работы — это предел.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>Текст отклонён: декодирование названных в нём изображений заняло больше %1 с работы — это предел.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>Текст отклонён: для чтения и вёрстки потребовалось больше %1 МБ памяти — это предел.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>Текст отклонён: программа проверки текста остановилась во время его чтения и вёрстки.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>Текст отклонён: он не был прочитан и свёрстан за %1 с; возможно, компьютер слишком загружен.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>Текст отклонён: не удалось запустить программу проверки текста.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>Зона «%1» не преобразована: её файл «%2» не может быть показан. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>Файл «%1» не открыт. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>Текст пока не показан: программа проверки текста не получала процессорного времени %1 с; возможно, компьютер слишком загружен. Текст будет проверен снова, когда понадобится.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>Текст пока не показан: программа проверки текста была завершена извне, пока читала текст. Текст будет проверен снова, когда понадобится.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Часть текстового файла %1 не удалось прочитать как текст, она показана символами замены. При сохранении изменённого текста он будет записан так, как показан, и эти части файла будут потеряны.
Сохранить изменённый текст? «Нет» закрывает редактор и оставляет файл без изменений.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>Страницы зоны «%1» (%2 x %3) занимают больше %4 байт, которые может передать на экран одна пересылка.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>Значение %1 параметра «%2» не помещается в своё поле (от %3 до %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>Значение %1 параметра «%2» %3 не помещается в своё поле (от %4 до %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>зоны «%1»</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>программы «%1»</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>экрана «%1»</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>Зона «%1» (%2, %3, %4 x %5) выходит за пределы экрана %6 x %7 пикселей.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Файлы, которые показывает зона</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>Файл %1 нельзя показать в зоне: можно только текстовые файлы (.txt, .txtf, .txts, .rtf) и изображения (.bmp, .jpg, .jpeg, .gif).</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Число страниц</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>Межбуквенный интервал меняется только у выделенного</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>Не удалось создать текстовый файл %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>Текстовый файл %1 не найден. Редактор начинает с пустого текста и создаст файл при закрытии.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>Не удаётся прочитать текстовый файл %1: %2
Он не открыт, чтобы ничего не записать поверх него.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>Не удалось сохранить текст в %1: %2
Текст остаётся в редакторе.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>Не удалось сохранить текст в %1: %2
Закрыть редактор без сохранения? Текст будет потерян.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Шрифт текста</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Полужирный текст</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Подчёркнутый текст</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Выровнять текст по левому краю</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Выровнять текст по центру</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Выровнять текст по правому краю</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Положение текста по вертикали</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Текст сверху</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Текст посередине</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Текст снизу</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>Текст изменён. Сохранить его перед закрытием?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>Файл «%1» нельзя открыть как текст этого редактора.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Ячейки таблицы, охватывающие больше строк или столбцов, чем может вместить таблица, уменьшены.</translation>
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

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
</context>
</TS>

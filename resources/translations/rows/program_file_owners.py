# A new program file in the file that another screen kept its programs in:
# that screen now keeps them in a file of its own, and the operator is told
# which.
# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    ("The programs of the screen %1 are now kept in the program file %2.",
     "屏幕 %1 的节目现在保存在节目文件 %2 中。",
     "螢幕 %1 的節目現在儲存在節目檔案 %2 中。",
     "화면 %1의 프로그램은 이제 프로그램 파일 %2에 저장됩니다.",
     "画面 %1 のプログラムは、現在プログラムファイル %2 に保存されています。",
     "Les programmes de l'écran %1 sont désormais gardés dans le fichier de programmes %2.",
     "Программы экрана %1 теперь хранятся в файле программ %2.",
     "ตอนนี้รายการของหน้าจอ %1 เก็บอยู่ในไฟล์รายการ %2",
     "أصبحت برامج الشاشة %1 محفوظة الآن في ملف البرامج %2.",
     "Die Programme des Bildschirms %1 werden jetzt in der Programmdatei %2 gespeichert.",
     "Los programas de la pantalla %1 se guardan ahora en el archivo de programas %2.",
     "Os programas da tela %1 agora são mantidos no arquivo de programas %2.",
     "Chương trình của màn hình %1 hiện được lưu trong tệp chương trình %2.",
     "Ekrāna %1 programmas tagad tiek glabātas programmu failā %2."),
]

#!/usr/bin/env python3
"""Writes the translation catalogues resources/translations/<code>.ts.

One catalogue per language code of the program's language table, in the Qt
Linguist TS format, with the single context "Kestrova"; the English source
text is the key. The build compiles every .ts into ":/i18n/<code>.qm".

A catalogue holds, in this order (all in the context "Kestrova", except the
last item):
  - the rows of ROWS: the English source, then its translation for each code
    of CODES in that order (None leaves a translation unfinished, or keeps one
    made by hand; any other value replaces what the catalogue had). A text
    that the program uses in more than one meaning is translated with a
    disambiguation (ktr(text, disambiguation), QT_TRANSLATE_NOOP3): its row
    begins with (English source, disambiguation), and the catalogue keeps the
    disambiguation as the message's <comment>, part of its key;
  - every other text the sources translate (found by extract_texts() in
    app/ model/ convert/ link/ editor/ screens/ maintenance/): unfinished with
    an empty translation, so the program shows it in English, unless someone
    translated it in the catalogue by hand (that translation is kept);
  - messages translated by hand that the sources no longer show (kept);
  - the rows of QT_ROWS, in Qt's own contexts: markers that Qt itself looks up
    in the installed catalogues (QT_LAYOUT_DIRECTION), not texts of the
    program.
The English catalogue maps every text to itself, so it holds every key (a
source the system wrote in Chinese gets its English text from ENGLISH_TEXTS
of a row module, and so does a source whose English has a typo: the source
stays the key, the catalogue shows the corrected English).

Run after adding or changing a text:   python3 resources/translations/make_ts.py
List the texts of the sources:         python3 resources/translations/make_ts.py --list
Fail when a catalogue lacks a text or a translation:
                                       python3 resources/translations/make_ts.py --check
Show translated arguments only known at run time (those need
QT_TRANSLATE_NOOP("Kestrova", ...) where the text is written):  --warnings
"""
import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

CONTEXT = "Kestrova"
# Catalogue codes of languages 2 to 14, the column order of ROWS.
CODES = ["zh_cn", "zh_tw", "ko", "ja", "fr", "ru", "th", "ar", "de", "es", "pt", "vi", "lv"]
# Language 1: English is the source language, its catalogue maps every text to itself.
ENGLISH = "en"
TS_LANGUAGE = {"zh_cn": "zh_CN", "zh_tw": "zh_TW"}

# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv); the
# first column is (English source, disambiguation) for a text that the program
# uses in more than one meaning (ktr(text, disambiguation), QT_TRANSLATE_NOOP3).
ROWS = [
    # Message boxes, menus and the main window
    ("Prompt", "提示", "提示", "알림", "メッセージ", "Information", "Сообщение", "แจ้งเตือน", "تنبيه",
     "Hinweis", "Aviso", "Aviso", "Thông báo", "Paziņojums"),
    ("File", "文件", "檔案", "파일", "ファイル", "Fichier", "Файл", "ไฟล์", "ملف",
     "Datei", "Archivo", "Arquivo", "Tệp", "Fails"),
    ("Edit", "编辑", "編輯", "편집", "編集", "Édition", "Правка", "แก้ไข", "تحرير",
     "Bearbeiten", "Editar", "Editar", "Chỉnh sửa", "Rediģēt"),
    ("Send", "发送", "發送", "전송", "送信", "Envoyer", "Отправить", "ส่ง", "إرسال",
     "Senden", "Enviar", "Enviar", "Gửi", "Sūtīt"),
    ("Language", "语言", "語言", "언어", "言語", "Langue", "Язык", "ภาษา", "اللغة",
     "Sprache", "Idioma", "Idioma", "Ngôn ngữ", "Valoda"),
    ("Help", "帮助", "說明", "도움말", "ヘルプ", "Aide", "Справка", "วิธีใช้", "مساعدة",
     "Hilfe", "Ayuda", "Ajuda", "Trợ giúp", "Palīdzība"),
    ("Exit", "退出", "結束", "종료", "終了", "Quitter", "Выход", "ออก", "خروج",
     "Beenden", "Salir", "Sair", "Thoát", "Iziet"),
    ("Are you sure you want to exit?", "确定要退出吗?", "確定要結束嗎?", "종료하시겠습니까?",
     "終了してもよろしいですか?", "Voulez-vous vraiment quitter ?", "Вы действительно хотите выйти?",
     "คุณแน่ใจหรือไม่ว่าต้องการออก?", "هل أنت متأكد أنك تريد الخروج؟", "Möchten Sie wirklich beenden?",
     "¿Seguro que desea salir?", "Tem certeza de que deseja sair?", "Bạn có chắc muốn thoát không?",
     "Vai tiešām vēlaties iziet?"),
    ("Continue to exit Kestrova 2016?", "确定退出 Kestrova 2016 吗?", "確定結束 Kestrova 2016 嗎?",
     "Kestrova 2016을(를) 종료하시겠습니까?", "Kestrova 2016 を終了しますか?", "Quitter Kestrova 2016 ?",
     "Выйти из Kestrova 2016?", "ออกจาก Kestrova 2016 หรือไม่?", "هل تريد الخروج من Kestrova 2016؟",
     "Kestrova 2016 beenden?", "¿Salir de Kestrova 2016?", "Sair do Kestrova 2016?", "Thoát Kestrova 2016?",
     "Iziet no Kestrova 2016?"),
    # Status text fragments
    (" Successfully!", " 成功!", " 成功!", " 성공!", " 成功しました!", " réussi !", " успешно!", " สำเร็จ!",
     " بنجاح!", " erfolgreich!", " correctamente!", " com sucesso!", " thành công!", " veiksmīgi!"),
    ("Successfully!", "成功!", "成功!", "성공!", "成功しました!", "Réussi !", "Успешно!", "สำเร็จ!",
     "بنجاح!", "Erfolgreich!", "¡Correcto!", "Com sucesso!", "Thành công!", "Veiksmīgi!"),
    (" failed!", " 失败!", " 失敗!", " 실패!", " 失敗しました!", " échoué !", " не удалось!", " ล้มเหลว!",
     " فشل!", " fehlgeschlagen!", " falló!", " falhou!", " thất bại!", " neizdevās!"),
    ("failed!", "失败!", "失敗!", "실패!", "失敗しました!", "échoué !", "не удалось!", "ล้มเหลว!",
     "فشل!", "fehlgeschlagen!", "falló!", "falhou!", "thất bại!", "neizdevās!"),
    ("Error:", "错误:", "錯誤:", "오류:", "エラー:", "Erreur :", "Ошибка:", "ข้อผิดพลาด:", "خطأ:",
     "Fehler:", "Error:", "Erro:", "Lỗi:", "Kļūda:"),
    ("ZI-DIRA server has started successfully! (IP:%s; port:%d)",
     "ZI-DIRA 服务器启动成功! (IP:%s; 端口:%d)", "ZI-DIRA 伺服器啟動成功! (IP:%s; 連接埠:%d)",
     "ZI-DIRA 서버가 시작되었습니다! (IP:%s; 포트:%d)", "ZI-DIRA サーバーが起動しました! (IP:%s; ポート:%d)",
     "Serveur ZI-DIRA démarré ! (IP:%s ; port:%d)", "Сервер ZI-DIRA успешно запущен! (IP:%s; порт:%d)",
     "เริ่มเซิร์ฟเวอร์ ZI-DIRA สำเร็จ! (IP:%s; พอร์ต:%d)", "تم تشغيل خادم ZI-DIRA بنجاح! (IP:%s; المنفذ:%d)",
     "ZI-DIRA-Server erfolgreich gestartet! (IP:%s; Port:%d)",
     "¡Servidor ZI-DIRA iniciado correctamente! (IP:%s; puerto:%d)",
     "Servidor ZI-DIRA iniciado com sucesso! (IP:%s; porta:%d)",
     "Máy chủ ZI-DIRA đã khởi động thành công! (IP:%s; cổng:%d)",
     "ZI-DIRA serveris veiksmīgi palaists! (IP:%s; ports:%d)"),
    ("ZI-DIRA server start failed! (IP:%s, Port:%d)",
     "ZI-DIRA 服务器启动失败! (IP:%s, 端口:%d)", "ZI-DIRA 伺服器啟動失敗! (IP:%s, 連接埠:%d)",
     "ZI-DIRA 서버를 시작하지 못했습니다! (IP:%s, 포트:%d)", "ZI-DIRA サーバーの起動に失敗しました! (IP:%s, ポート:%d)",
     "Échec du démarrage du serveur ZI-DIRA ! (IP:%s, port:%d)", "Не удалось запустить сервер ZI-DIRA! (IP:%s, порт:%d)",
     "เริ่มเซิร์ฟเวอร์ ZI-DIRA ไม่สำเร็จ! (IP:%s, พอร์ต:%d)", "فشل تشغيل خادم ZI-DIRA! (IP:%s, المنفذ:%d)",
     "Start des ZI-DIRA-Servers fehlgeschlagen! (IP:%s, Port:%d)",
     "¡Error al iniciar el servidor ZI-DIRA! (IP:%s, puerto:%d)",
     "Falha ao iniciar o servidor ZI-DIRA! (IP:%s, porta:%d)",
     "Khởi động máy chủ ZI-DIRA thất bại! (IP:%s, cổng:%d)",
     "ZI-DIRA servera palaišana neizdevās! (IP:%s, ports:%d)"),
    ("Enter the IP address information is invalid, please re-enter!",
     "输入的IP地址无效，请重新输入!", "輸入的IP位址無效，請重新輸入!", "입력한 IP 주소가 올바르지 않습니다. 다시 입력하십시오!",
     "入力された IP アドレスが無効です。再入力してください!", "L'adresse IP saisie n'est pas valide, veuillez la ressaisir !",
     "Введён неверный IP-адрес, повторите ввод!", "ที่อยู่ IP ที่ป้อนไม่ถูกต้อง โปรดป้อนใหม่!",
     "عنوان IP المُدخل غير صالح، يرجى إعادة الإدخال!", "Die eingegebene IP-Adresse ist ungültig, bitte erneut eingeben!",
     "La dirección IP introducida no es válida, ¡vuelva a introducirla!", "O endereço IP informado é inválido, digite novamente!",
     "Địa chỉ IP đã nhập không hợp lệ, vui lòng nhập lại!", "Ievadītā IP adrese nav derīga, ievadiet to vēlreiz!"),
    # Programs and zones
    ("Program-", "节目-", "節目-", "프로그램-", "プログラム-", "Programme-", "Программа-", "รายการ-", "برنامج-",
     "Programm-", "Programa-", "Programa-", "Chương trình-", "Programma-"),
    ("Shared Program", "共享节目", "共享節目", "공유 프로그램", "共有プログラム", "Programme partagé", "Общая программа",
     "รายการที่แชร์", "برنامج مشترك", "Gemeinsames Programm", "Programa compartido", "Programa compartilhado",
     "Chương trình chia sẻ", "Koplietota programma"),
    ("%s controller supports a maximum %d program!", "%s 控制器最多支持 %d 个节目!", "%s 控制器最多支援 %d 個節目!",
     "%s 컨트롤러는 최대 %d개의 프로그램을 지원합니다!", "%s コントローラーは最大 %d 個のプログラムに対応します!",
     "Le contrôleur %s prend en charge au maximum %d programmes !", "Контроллер %s поддерживает не более %d программ!",
     "ตัวควบคุม %s รองรับได้สูงสุด %d รายการ!", "تدعم وحدة التحكم %s بحد أقصى %d برنامج!",
     "Der Controller %s unterstützt höchstens %d Programme!", "¡El controlador %s admite un máximo de %d programas!",
     "O controlador %s suporta no máximo %d programas!", "Bộ điều khiển %s hỗ trợ tối đa %d chương trình!",
     "Kontrolieris %s atbalsta ne vairāk kā %d programmas!"),
    ("%s controller, the largest single program to support %d zones", "%s 控制器，单个节目最多支持 %d 个区域",
     "%s 控制器，單一節目最多支援 %d 個區域", "%s 컨트롤러는 프로그램당 최대 %d개의 영역을 지원합니다",
     "%s コントローラーは1つのプログラムで最大 %d 個のエリアに対応します", "Contrôleur %s : au maximum %d zones par programme",
     "Контроллер %s: не более %d зон в одной программе", "ตัวควบคุม %s รองรับสูงสุด %d โซนต่อรายการ",
     "وحدة التحكم %s: بحد أقصى %d مناطق لكل برنامج", "Controller %s: höchstens %d Zonen pro Programm",
     "Controlador %s: máximo %d zonas por programa", "Controlador %s: no máximo %d zonas por programa",
     "Bộ điều khiển %s: tối đa %d vùng cho mỗi chương trình", "Kontrolieris %s: ne vairāk kā %d zonas vienā programmā"),
    ("The program has been shared lock, for editing,the canceled programs sharing",
     "该节目已共享锁定，如需编辑，请先取消节目共享", "該節目已共享鎖定，如需編輯，請先取消節目共享",
     "공유로 잠긴 프로그램입니다. 편집하려면 프로그램 공유를 취소하십시오",
     "このプログラムは共有でロックされています。編集するには共有を解除してください",
     "Le programme est verrouillé par le partage ; pour le modifier, annulez le partage",
     "Программа заблокирована общим доступом; для редактирования отмените общий доступ",
     "รายการนี้ถูกล็อกเนื่องจากแชร์อยู่ หากต้องการแก้ไข ให้ยกเลิกการแชร์ก่อน",
     "البرنامج مقفل بسبب المشاركة؛ لتحريره ألغِ مشاركة البرنامج",
     "Das Programm ist durch Freigabe gesperrt; zum Bearbeiten die Freigabe aufheben",
     "El programa está bloqueado por uso compartido; para editarlo, cancele el uso compartido",
     "O programa está bloqueado por compartilhamento; para editar, cancele o compartilhamento",
     "Chương trình đã bị khóa do chia sẻ; để chỉnh sửa, hãy hủy chia sẻ",
     "Programma ir bloķēta koplietošanas dēļ; lai rediģētu, atceliet koplietošanu"),
    ("The current program for font program, you can not add graphic area.",
     "当前节目为字库节目，不能添加图文区域。", "當前節目為字庫節目，不能新增圖文區域。",
     "현재 프로그램은 글꼴 프로그램이므로 그래픽 영역을 추가할 수 없습니다.",
     "現在のプログラムはフォントプログラムのため、グラフィックエリアを追加できません。",
     "Le programme actuel est un programme de police ; impossible d'ajouter une zone graphique.",
     "Текущая программа — шрифтовая, графическую зону добавить нельзя.",
     "รายการปัจจุบันเป็นรายการฟอนต์ ไม่สามารถเพิ่มโซนกราฟิกได้",
     "البرنامج الحالي برنامج خطوط، لا يمكن إضافة منطقة رسومية.",
     "Das aktuelle Programm ist ein Schriftprogramm; es kann keine Grafikzone hinzugefügt werden.",
     "El programa actual es de fuentes; no se puede añadir una zona gráfica.",
     "O programa atual é de fontes; não é possível adicionar uma zona gráfica.",
     "Chương trình hiện tại là chương trình phông chữ, không thể thêm vùng đồ họa.",
     "Pašreizējā programma ir fontu programma; grafisko zonu pievienot nevar."),
    ("The current program for graphic program, you can not add font graphic area.",
     "当前节目为图文节目，不能添加字库区域。", "當前節目為圖文節目，不能新增字庫區域。",
     "현재 프로그램은 그래픽 프로그램이므로 글꼴 영역을 추가할 수 없습니다.",
     "現在のプログラムはグラフィックプログラムのため、フォントエリアを追加できません。",
     "Le programme actuel est un programme graphique ; impossible d'ajouter une zone de police.",
     "Текущая программа — графическая, шрифтовую зону добавить нельзя.",
     "รายการปัจจุบันเป็นรายการกราฟิก ไม่สามารถเพิ่มโซนฟอนต์ได้",
     "البرنامج الحالي برنامج رسومي، لا يمكن إضافة منطقة خطوط.",
     "Das aktuelle Programm ist ein Grafikprogramm; es kann keine Schriftzone hinzugefügt werden.",
     "El programa actual es gráfico; no se puede añadir una zona de fuentes.",
     "O programa atual é gráfico; não é possível adicionar uma zona de fontes.",
     "Chương trình hiện tại là chương trình đồ họa, không thể thêm vùng phông chữ.",
     "Pašreizējā programma ir grafiskā programma; fontu zonu pievienot nevar."),
    ("Image/Text", "图文", "圖文", "이미지/텍스트", "画像/テキスト", "Image/Texte", "Изображение/текст", "ภาพ/ข้อความ",
     "صورة/نص", "Bild/Text", "Imagen/Texto", "Imagem/Texto", "Hình ảnh/Văn bản", "Attēls/Teksts"),
    ("Image/Text-", "图文-", "圖文-", "이미지/텍스트-", "画像/テキスト-", "Image/Texte-", "Изображение/текст-",
     "ภาพ/ข้อความ-", "صورة/نص-", "Bild/Text-", "Imagen/Texto-", "Imagem/Texto-", "Hình ảnh/Văn bản-", "Attēls/Teksts-"),
    ("Font-", "字库-", "字庫-", "글꼴-", "フォント-", "Police-", "Шрифт-", "ฟอนต์-", "خط-",
     "Schrift-", "Fuente-", "Fonte-", "Phông-", "Fonts-"),
    ("Temperature-", "温度-", "溫度-", "온도-", "温度-", "Température-", "Температура-", "อุณหภูมิ-", "درجة الحرارة-",
     "Temperatur-", "Temperatura-", "Temperatura-", "Nhiệt độ-", "Temperatūra-"),
    ("Humidity-", "湿度-", "濕度-", "습도-", "湿度-", "Humidité-", "Влажность-", "ความชื้น-", "الرطوبة-",
     "Feuchtigkeit-", "Humedad-", "Umidade-", "Độ ẩm-", "Mitrums-"),
    ("Noise-", "噪声-", "噪音-", "소음-", "騒音-", "Bruit-", "Шум-", "เสียงรบกวน-", "الضوضاء-",
     "Lärm-", "Ruido-", "Ruído-", "Tiếng ồn-", "Troksnis-"),
    ("Dynamic", "动态", "動態", "동적", "動的", "Dynamique", "Динамическая", "ไดนามิก", "ديناميكي",
     "Dynamisch", "Dinámico", "Dinâmico", "Động", "Dinamisks"),
    ("Dynamic 2", "动态2", "動態2", "동적 2", "動的 2", "Dynamique 2", "Динамическая 2", "ไดนามิก 2", "ديناميكي 2",
     "Dynamisch 2", "Dinámico 2", "Dinâmico 2", "Động 2", "Dinamisks 2"),
    ("Text", "文本", "文字", "텍스트", "テキスト", "Texte", "Текст", "ข้อความ", "نص",
     "Text", "Texto", "Texto", "Văn bản", "Teksts"),
    ("Temp.", "温度", "溫度", "온도", "温度", "Temp.", "Темп.", "อุณหภูมิ", "الحرارة",
     "Temp.", "Temp.", "Temp.", "Nhiệt độ", "Temp."),
    ("Humidity", "湿度", "濕度", "습도", "湿度", "Humidité", "Влажность", "ความชื้น", "الرطوبة",
     "Feuchtigkeit", "Humedad", "Umidade", "Độ ẩm", "Mitrums"),
    ("Noise", "噪声", "噪音", "소음", "騒音", "Bruit", "Шум", "เสียงรบกวน", "الضوضاء",
     "Lärm", "Ruido", "Ruído", "Tiếng ồn", "Troksnis"),
    ("Temperature Zone", "温度区", "溫度區", "온도 영역", "温度エリア", "Zone de température", "Зона температуры",
     "โซนอุณหภูมิ", "منطقة درجة الحرارة", "Temperaturzone", "Zona de temperatura", "Zona de temperatura",
     "Vùng nhiệt độ", "Temperatūras zona"),
    ("Humidity Zone", "湿度区", "濕度區", "습도 영역", "湿度エリア", "Zone d'humidité", "Зона влажности",
     "โซนความชื้น", "منطقة الرطوبة", "Feuchtigkeitszone", "Zona de humedad", "Zona de umidade",
     "Vùng độ ẩm", "Mitruma zona"),
    ("Noise Zone", "噪声区", "噪音區", "소음 영역", "騒音エリア", "Zone de bruit", "Зона шума",
     "โซนเสียงรบกวน", "منطقة الضوضاء", "Lärmzone", "Zona de ruido", "Zona de ruído",
     "Vùng tiếng ồn", "Trokšņa zona"),
    ("Dynamic Zone", "动态区", "動態區", "동적 영역", "動的エリア", "Zone dynamique", "Динамическая зона",
     "โซนไดนามิก", "منطقة ديناميكية", "Dynamische Zone", "Zona dinámica", "Zona dinâmica",
     "Vùng động", "Dinamiskā zona"),
    # Language menu
    ("Automatic", "自动", "自動", "자동", "自動", "Automatique", "Автоматически", "อัตโนมัติ", "تلقائي",
     "Automatisch", "Automático", "Automático", "Tự động", "Automātiski"),
    ("English", "英语", "英語", "영어", "英語", "Anglais", "Английский", "อังกฤษ", "الإنجليزية",
     "Englisch", "Inglés", "Inglês", "Tiếng Anh", "Angļu"),
    ("Simplified Chinese", "简体中文", "簡體中文", "중국어(간체)", "中国語(簡体字)", "Chinois simplifié",
     "Китайский (упрощённый)", "จีนตัวย่อ", "الصينية المبسطة", "Chinesisch (vereinfacht)", "Chino simplificado",
     "Chinês simplificado", "Tiếng Trung giản thể", "Ķīniešu (vienkāršotā)"),
    ("Traditional Chinese", "繁体中文", "繁體中文", "중국어(번체)", "中国語(繁体字)", "Chinois traditionnel",
     "Китайский (традиционный)", "จีนตัวเต็ม", "الصينية التقليدية", "Chinesisch (traditionell)", "Chino tradicional",
     "Chinês tradicional", "Tiếng Trung phồn thể", "Ķīniešu (tradicionālā)"),
    ("Korean", "韩语", "韓語", "한국어", "韓国語", "Coréen", "Корейский", "เกาหลี", "الكورية",
     "Koreanisch", "Coreano", "Coreano", "Tiếng Hàn", "Korejiešu"),
    ("Japanese", "日语", "日語", "일본어", "日本語", "Japonais", "Японский", "ญี่ปุ่น", "اليابانية",
     "Japanisch", "Japonés", "Japonês", "Tiếng Nhật", "Japāņu"),
    ("French", "法语", "法語", "프랑스어", "フランス語", "Français", "Французский", "ฝรั่งเศส", "الفرنسية",
     "Französisch", "Francés", "Francês", "Tiếng Pháp", "Franču"),
    ("Russian", "俄语", "俄語", "러시아어", "ロシア語", "Russe", "Русский", "รัสเซีย", "الروسية",
     "Russisch", "Ruso", "Russo", "Tiếng Nga", "Krievu"),
    ("Thai", "泰语", "泰語", "태국어", "タイ語", "Thaï", "Тайский", "ไทย", "التايلاندية",
     "Thailändisch", "Tailandés", "Tailandês", "Tiếng Thái", "Taju"),
    ("Arabic", "阿拉伯语", "阿拉伯語", "아랍어", "アラビア語", "Arabe", "Арабский", "อาหรับ", "العربية",
     "Arabisch", "Árabe", "Árabe", "Tiếng Ả Rập", "Arābu"),
    ("German", "德语", "德語", "독일어", "ドイツ語", "Allemand", "Немецкий", "เยอรมัน", "الألمانية",
     "Deutsch", "Alemán", "Alemão", "Tiếng Đức", "Vācu"),
    ("Spanish", "西班牙语", "西班牙語", "스페인어", "スペイン語", "Espagnol", "Испанский", "สเปน", "الإسبانية",
     "Spanisch", "Español", "Espanhol", "Tiếng Tây Ban Nha", "Spāņu"),
    ("Portuguese", "葡萄牙语", "葡萄牙語", "포르투갈어", "ポルトガル語", "Portugais", "Португальский", "โปรตุเกส",
     "البرتغالية", "Portugiesisch", "Portugués", "Português", "Tiếng Bồ Đào Nha", "Portugāļu"),
    ("Vietnamese", "越南语", "越南語", "베트남어", "ベトナム語", "Vietnamien", "Вьетнамский", "เวียดนาม", "الفيتنامية",
     "Vietnamesisch", "Vietnamita", "Vietnamita", "Tiếng Việt", "Vjetnamiešu"),
    ("Latvian", "拉脱维亚语", "拉脫維亞語", "라트비아어", "ラトビア語", "Letton", "Латышский", "ลัตเวีย", "اللاتفية",
     "Lettisch", "Letón", "Letão", "Tiếng Latvia", "Latviešu"),
    # Commands, menu items and tool buttons
    ("Turn On", "开屏", "開屏", "켜기", "電源オン", "Allumer", "Включить", "เปิดจอ", "تشغيل",
     "Einschalten", "Encender", "Ligar", "Bật", "Ieslēgt"),
    ("Turn Off", "关屏", "關屏", "끄기", "電源オフ", "Éteindre", "Выключить", "ปิดจอ", "إيقاف التشغيل",
     "Ausschalten", "Apagar", "Desligar", "Tắt", "Izslēgt"),
    ("Correct Time", "校时", "校時", "시간 보정", "時刻補正", "Régler l'heure", "Коррекция времени", "ตั้งเวลา",
     "ضبط الوقت", "Zeit korrigieren", "Ajustar hora", "Acertar hora", "Chỉnh giờ", "Koriģēt laiku"),
    ("Adjust Brightness", "亮度调节", "亮度調節", "밝기 조정", "輝度調整", "Régler la luminosité", "Настройка яркости",
     "ปรับความสว่าง", "ضبط السطوع", "Helligkeit einstellen", "Ajustar brillo", "Ajustar brilho",
     "Điều chỉnh độ sáng", "Regulēt spilgtumu"),
    ("Brightness", "亮度", "亮度", "밝기", "輝度", "Luminosité", "Яркость", "ความสว่าง", "السطوع",
     "Helligkeit", "Brillo", "Brilho", "Độ sáng", "Spilgtums"),
    ("Timer for switch", "定时开关屏", "定時開關屏", "타이머 켜기/끄기", "タイマー電源", "Marche/arrêt programmé",
     "Включение/выключение по таймеру", "ตั้งเวลาเปิด/ปิด", "تشغيل/إيقاف مؤقت", "Zeitschaltung",
     "Encendido/apagado programado", "Liga/desliga programado", "Hẹn giờ bật/tắt", "Taimera ieslēgšana/izslēgšana"),
    ("Lock Screen", "锁定屏幕", "鎖定螢幕", "화면 잠금", "画面ロック", "Verrouiller l'écran", "Заблокировать экран",
     "ล็อกหน้าจอ", "قفل الشاشة", "Bildschirm sperren", "Bloquear pantalla", "Bloquear tela", "Khóa màn hình",
     "Bloķēt ekrānu"),
    ("Unlock Screen", "解锁屏幕", "解鎖螢幕", "화면 잠금 해제", "画面ロック解除", "Déverrouiller l'écran",
     "Разблокировать экран", "ปลดล็อกหน้าจอ", "إلغاء قفل الشاشة", "Bildschirm entsperren", "Desbloquear pantalla",
     "Desbloquear tela", "Mở khóa màn hình", "Atbloķēt ekrānu"),
    ("Firmware Maintenance", "固件维护", "韌體維護", "펌웨어 유지보수", "ファームウェア保守",
     "Maintenance du micrologiciel", "Обслуживание прошивки", "บำรุงรักษาเฟิร์มแวร์", "صيانة البرنامج الثابت",
     "Firmware-Wartung", "Mantenimiento de firmware", "Manutenção de firmware", "Bảo trì firmware",
     "Programmaparatūras apkope"),
    ("Controller Reset", "控制器复位", "控制器重設", "컨트롤러 재설정", "コントローラーリセット",
     "Réinitialiser le contrôleur", "Сброс контроллера", "รีเซ็ตตัวควบคุม", "إعادة تعيين وحدة التحكم",
     "Controller zurücksetzen", "Reiniciar controlador", "Reiniciar controlador", "Khởi động lại bộ điều khiển",
     "Kontroliera atiestatīšana"),
    ("Monitor Devices", "监测设备", "監測設備", "장치 모니터", "デバイス監視", "Surveiller les appareils",
     "Мониторинг устройств", "ตรวจสอบอุปกรณ์", "مراقبة الأجهزة", "Geräte überwachen", "Supervisar dispositivos",
     "Monitorar dispositivos", "Giám sát thiết bị", "Uzraudzīt ierīces"),
    ("Single Screen Mode", "单屏模式", "單屏模式", "단일 화면 모드", "単一画面モード", "Mode écran unique",
     "Режим одного экрана", "โหมดหน้าจอเดียว", "وضع الشاشة الواحدة", "Einzelbildschirm-Modus",
     "Modo de pantalla única", "Modo de tela única", "Chế độ một màn hình", "Viena ekrāna režīms"),
    ("All Screens Mode", "全部屏模式", "全部屏模式", "모든 화면 모드", "全画面モード", "Mode tous les écrans",
     "Режим всех экранов", "โหมดทุกหน้าจอ", "وضع جميع الشاشات", "Alle-Bildschirme-Modus",
     "Modo de todas las pantallas", "Modo de todas as telas", "Chế độ tất cả màn hình", "Visu ekrānu režīms"),
    ("Multi-screens Mode", "多屏模式", "多屏模式", "다중 화면 모드", "複数画面モード", "Mode multi-écrans",
     "Режим нескольких экранов", "โหมดหลายหน้าจอ", "وضع الشاشات المتعددة", "Mehrbildschirm-Modus",
     "Modo multipantalla", "Modo multitela", "Chế độ nhiều màn hình", "Vairāku ekrānu režīms"),
    ("Send Dynamic", "发送动态", "發送動態", "동적 전송", "動的送信", "Envoyer dynamique", "Отправить динамику",
     "ส่งไดนามิก", "إرسال الديناميكي", "Dynamisch senden", "Enviar dinámico", "Enviar dinâmico", "Gửi động",
     "Sūtīt dinamisko"),
    ("Delete", "删除", "刪除", "삭제", "削除", "Supprimer", "Удалить", "ลบ", "حذف",
     "Löschen", "Eliminar", "Excluir", "Xóa", "Dzēst"),
    ("Open", "打开", "開啟", "열기", "開く", "Ouvrir", "Открыть", "เปิด", "فتح",
     "Öffnen", "Abrir", "Abrir", "Mở", "Atvērt"),
    ("Up", "上移", "上移", "위로", "上へ", "Monter", "Вверх", "ขึ้น", "أعلى",
     "Nach oben", "Subir", "Subir", "Lên", "Augšup"),
    ("Down", "下移", "下移", "아래로", "下へ", "Descendre", "Вниз", "ลง", "أسفل",
     "Nach unten", "Bajar", "Descer", "Xuống", "Lejup"),
    ("Left", "靠左", "靠左", "왼쪽", "左へ", "Gauche", "Влево", "ซ้าย", "يسار",
     "Links", "Izquierda", "Esquerda", "Trái", "Pa kreisi"),
    ("Right", "靠右", "靠右", "오른쪽", "右へ", "Droite", "Вправо", "ขวา", "يمين",
     "Rechts", "Derecha", "Direita", "Phải", "Pa labi"),
    ("Top", "靠上", "靠上", "위쪽", "上端", "Haut", "Наверх", "บน", "الأعلى",
     "Oben", "Arriba", "Topo", "Trên cùng", "Augša"),
    ("Bottom", "靠下", "靠下", "아래쪽", "下端", "Bas", "Книзу", "ล่าง", "الأسفل",
     "Unten", "Abajo", "Base", "Dưới cùng", "Apakša"),
    (("Start", "button that starts or stops a task"), "开始", "開始", "시작", "開始", "Démarrer", "Пуск", "เริ่ม", "بدء",
     "Starten", "Iniciar", "Iniciar", "Bắt đầu", "Sākt"),
    ("Stop", "停止", "停止", "중지", "停止", "Arrêter", "Стоп", "หยุด", "إيقاف",
     "Stopp", "Detener", "Parar", "Dừng", "Apturēt"),
    ("Pause", "暂停", "暫停", "일시 중지", "一時停止", "Pause", "Пауза", "หยุดชั่วคราว", "إيقاف مؤقت",
     "Pause", "Pausa", "Pausar", "Tạm dừng", "Pauze"),
    ("Close", "关闭", "關閉", "닫기", "閉じる", "Fermer", "Закрыть", "ปิด", "إغلاق",
     "Schließen", "Cerrar", "Fechar", "Đóng", "Aizvērt"),
    # Name tables: border effects, speeds, entry effects
    ("Flicker", "闪烁", "閃爍", "깜박임", "点滅", "Clignotement", "Мерцание", "กะพริบ", "وميض",
     "Blinken", "Parpadeo", "Piscar", "Nhấp nháy", "Mirgošana"),
    ("Clockwise rotation", "顺时针旋转", "順時針旋轉", "시계 방향 회전", "時計回り", "Rotation horaire",
     "Вращение по часовой стрелке", "หมุนตามเข็มนาฬิกา", "دوران في اتجاه عقارب الساعة", "Drehung im Uhrzeigersinn",
     "Rotación horaria", "Rotação horária", "Xoay theo chiều kim đồng hồ", "Rotācija pulksteņrādītāja virzienā"),
    ("Counterclockwise rotation", "逆时针旋转", "逆時針旋轉", "시계 반대 방향 회전", "反時計回り", "Rotation antihoraire",
     "Вращение против часовой стрелки", "หมุนทวนเข็มนาฬิกา", "دوران عكس اتجاه عقارب الساعة",
     "Drehung gegen den Uhrzeigersinn", "Rotación antihoraria", "Rotação anti-horária",
     "Xoay ngược chiều kim đồng hồ", "Rotācija pretēji pulksteņrādītāja virzienam"),
    ("Flicker and clockwise rotation", "闪烁并顺时针旋转", "閃爍並順時針旋轉", "깜박임 및 시계 방향 회전",
     "点滅と時計回り", "Clignotement et rotation horaire", "Мерцание и вращение по часовой стрелке",
     "กะพริบและหมุนตามเข็มนาฬิกา", "وميض ودوران في اتجاه عقارب الساعة", "Blinken und Drehung im Uhrzeigersinn",
     "Parpadeo y rotación horaria", "Piscar e rotação horária", "Nhấp nháy và xoay theo chiều kim đồng hồ",
     "Mirgošana un rotācija pulksteņrādītāja virzienā"),
    ("Flicker and counterclockwise rotation", "闪烁并逆时针旋转", "閃爍並逆時針旋轉", "깜박임 및 시계 반대 방향 회전",
     "点滅と反時計回り", "Clignotement et rotation antihoraire", "Мерцание и вращение против часовой стрелки",
     "กะพริบและหมุนทวนเข็มนาฬิกา", "وميض ودوران عكس اتجاه عقارب الساعة",
     "Blinken und Drehung gegen den Uhrzeigersinn", "Parpadeo y rotación antihoraria",
     "Piscar e rotação anti-horária", "Nhấp nháy và xoay ngược chiều kim đồng hồ",
     "Mirgošana un rotācija pretēji pulksteņrādītāja virzienam"),
    ("Colors alternating", "颜色交替", "顏色交替", "색상 교대", "色の交互", "Alternance de couleurs",
     "Чередование цветов", "สลับสี", "تبادل الألوان", "Farbwechsel", "Colores alternos", "Cores alternadas",
     "Đổi màu luân phiên", "Krāsu mija"),
    ("Static", "静止", "靜止", "정지", "静止", "Statique", "Статично", "คงที่", "ثابت",
     "Statisch", "Estático", "Estático", "Tĩnh", "Statisks"),
    ("1(Fastest)", "1(最快)", "1(最快)", "1(가장 빠름)", "1(最速)", "1(Le plus rapide)", "1(Самая быстрая)",
     "1(เร็วที่สุด)", "1(الأسرع)", "1(Am schnellsten)", "1(Más rápido)", "1(Mais rápido)", "1(Nhanh nhất)",
     "1(Ātrākais)"),
    ("24(Slowest)", "24(最慢)", "24(最慢)", "24(가장 느림)", "24(最遅)", "24(Le plus lent)", "24(Самая медленная)",
     "24(ช้าที่สุด)", "24(الأبطأ)", "24(Am langsamsten)", "24(Más lento)", "24(Mais lento)", "24(Chậm nhất)",
     "24(Lēnākais)"),
    ("Direct show", "直接显示", "直接顯示", "바로 표시", "直接表示", "Affichage direct", "Прямой показ",
     "แสดงทันที", "عرض مباشر", "Direkte Anzeige", "Mostrar directamente", "Exibição direta", "Hiện trực tiếp",
     "Tieša rādīšana"),
    ("Move Left", "左移", "左移", "왼쪽으로 이동", "左へ移動", "Déplacer à gauche", "Сдвиг влево", "เลื่อนซ้าย",
     "تحريك لليسار", "Nach links", "Mover a la izquierda", "Mover para a esquerda", "Dịch trái",
     "Pārvietot pa kreisi"),
    ("Move Right", "右移", "右移", "오른쪽으로 이동", "右へ移動", "Déplacer à droite", "Сдвиг вправо", "เลื่อนขวา",
     "تحريك لليمين", "Nach rechts", "Mover a la derecha", "Mover para a direita", "Dịch phải",
     "Pārvietot pa labi"),
    ("Move Up", "上移", "上移", "위로 이동", "上へ移動", "Déplacer vers le haut", "Сдвиг вверх", "เลื่อนขึ้น",
     "تحريك لأعلى", "Nach oben", "Mover hacia arriba", "Mover para cima", "Dịch lên", "Pārvietot augšup"),
    ("Move Down", "下移", "下移", "아래로 이동", "下へ移動", "Déplacer vers le bas", "Сдвиг вниз", "เลื่อนลง",
     "تحريك لأسفل", "Nach unten", "Mover hacia abajo", "Mover para baixo", "Dịch xuống", "Pārvietot lejup"),
    ("Continuous move left", "连续左移", "連續左移", "연속 왼쪽 이동", "連続左移動", "Défilement continu à gauche",
     "Непрерывный сдвиг влево", "เลื่อนซ้ายต่อเนื่อง", "تحريك مستمر لليسار", "Laufend nach links",
     "Desplazamiento continuo a la izquierda", "Rolagem contínua para a esquerda", "Dịch trái liên tục",
     "Nepārtraukti pa kreisi"),
    # Name tables: colour types, sensors, screen parameters, send modes
    ("Single color", "单色", "單色", "단색", "単色", "Monochrome", "Одноцветный", "สีเดียว", "لون واحد",
     "Einfarbig", "Un color", "Uma cor", "Một màu", "Vienkrāsains"),
    ("Two colors", "双色", "雙色", "2색", "2色", "Bicolore", "Двухцветный", "สองสี", "لونان",
     "Zweifarbig", "Dos colores", "Duas cores", "Hai màu", "Divkrāsains"),
    ("Three colors", "三色", "三色", "3색", "3色", "Tricolore", "Трёхцветный", "สามสี", "ثلاثة ألوان",
     "Dreifarbig", "Tres colores", "Três cores", "Ba màu", "Trīskrāsains"),
    ("Degrees Celsius", "摄氏度", "攝氏度", "섭씨", "摂氏", "Degrés Celsius", "Градусы Цельсия", "องศาเซลเซียส",
     "درجة مئوية", "Grad Celsius", "Grados Celsius", "Graus Celsius", "Độ C", "Celsija grādi"),
    ("Degree Fahrenheit", "华氏度", "華氏度", "화씨", "華氏", "Degrés Fahrenheit", "Градусы Фаренгейта",
     "องศาฟาเรนไฮต์", "درجة فهرنهايت", "Grad Fahrenheit", "Grados Fahrenheit", "Graus Fahrenheit", "Độ F",
     "Fārenheita grādi"),
    ("Relative humidity(%RH)", "相对湿度(%RH)", "相對濕度(%RH)", "상대 습도(%RH)", "相対湿度(%RH)",
     "Humidité relative(%RH)", "Относительная влажность(%RH)", "ความชื้นสัมพัทธ์(%RH)", "الرطوبة النسبية(%RH)",
     "Relative Luftfeuchtigkeit(%RH)", "Humedad relativa(%RH)", "Umidade relativa(%RH)", "Độ ẩm tương đối(%RH)",
     "Relatīvais mitrums(%RH)"),
    ("Integer", "整数", "整數", "정수", "整数", "Entier", "Целое", "จำนวนเต็ม", "عدد صحيح",
     "Ganzzahl", "Entero", "Inteiro", "Số nguyên", "Vesels skaitlis"),
    ("Float", "小数", "小數", "소수", "小数", "Décimal", "Дробное", "ทศนิยม", "عشري",
     "Dezimal", "Decimal", "Decimal", "Số thập phân", "Decimāldaļa"),
    ("Less than", "小于", "小於", "미만", "より小さい", "Inférieur à", "Меньше", "น้อยกว่า", "أقل من",
     "Kleiner als", "Menor que", "Menor que", "Nhỏ hơn", "Mazāks par"),
    ("Greater than", "大于", "大於", "초과", "より大きい", "Supérieur à", "Больше", "มากกว่า", "أكبر من",
     "Größer als", "Mayor que", "Maior que", "Lớn hơn", "Lielāks par"),
    ("Negative", "负", "負", "음", "負", "Négative", "Отрицательная", "ลบ", "سالب",
     "Negativ", "Negativa", "Negativa", "Âm", "Negatīva"),
    ("Positive", "正", "正", "양", "正", "Positive", "Положительная", "บวก", "موجب",
     "Positiv", "Positiva", "Positiva", "Dương", "Pozitīva"),
    ("Low", "低", "低", "낮음", "低", "Bas", "Низкий", "ต่ำ", "منخفض",
     "Niedrig", "Bajo", "Baixo", "Thấp", "Zems"),
    ("High", "高", "高", "높음", "高", "Haut", "Высокий", "สูง", "مرتفع",
     "Hoch", "Alto", "Alto", "Cao", "Augsts"),
    ("Normal", "正常", "正常", "보통", "標準", "Normal", "Обычный", "ปกติ", "عادي",
     "Normal", "Normal", "Normal", "Bình thường", "Normāls"),
    ("Mirror", "镜像", "鏡像", "미러", "ミラー", "Miroir", "Зеркально", "มิเรอร์", "عكس",
     "Spiegeln", "Espejo", "Espelho", "Phản chiếu", "Spoguļattēls"),
    ("Mode1", "模式1", "模式1", "모드1", "モード1", "Mode1", "Режим1", "โหมด1", "الوضع1",
     "Modus1", "Modo1", "Modo1", "Chế độ1", "Režīms1"),
    ("Mode2", "模式2", "模式2", "모드2", "モード2", "Mode2", "Режим2", "โหมด2", "الوضع2",
     "Modus2", "Modo2", "Modo2", "Chế độ2", "Režīms2"),
    ("Indoor (0.0)", "室内 (0.0)", "室內 (0.0)", "실내 (0.0)", "屋内 (0.0)", "Intérieur (0.0)", "В помещении (0.0)",
     "ภายในอาคาร (0.0)", "داخلي (0.0)", "Innen (0.0)", "Interior (0.0)", "Interno (0.0)", "Trong nhà (0.0)",
     "Iekštelpās (0.0)"),
    ("Outdoor P10 (2.8)", "户外 P10 (2.8)", "戶外 P10 (2.8)", "실외 P10 (2.8)", "屋外 P10 (2.8)",
     "Extérieur P10 (2.8)", "Улица P10 (2.8)", "ภายนอกอาคาร P10 (2.8)", "خارجي P10 (2.8)", "Außen P10 (2.8)",
     "Exterior P10 (2.8)", "Externo P10 (2.8)", "Ngoài trời P10 (2.8)", "Āra P10 (2.8)"),
    ("Outdoor P16 (2.9)", "户外 P16 (2.9)", "戶外 P16 (2.9)", "실외 P16 (2.9)", "屋外 P16 (2.9)",
     "Extérieur P16 (2.9)", "Улица P16 (2.9)", "ภายนอกอาคาร P16 (2.9)", "خارجي P16 (2.9)", "Außen P16 (2.9)",
     "Exterior P16 (2.9)", "Externo P16 (2.9)", "Ngoài trời P16 (2.9)", "Āra P16 (2.9)"),
    ("Serial communication", "串口通讯", "串列埠通訊", "직렬 통신", "シリアル通信", "Communication série",
     "Последовательная связь", "การสื่อสารแบบอนุกรม", "اتصال تسلسلي", "Serielle Kommunikation",
     "Comunicación serie", "Comunicação serial", "Giao tiếp nối tiếp", "Seriālā komunikācija"),
    ("Network Communication", "网络通讯", "網路通訊", "네트워크 통신", "ネットワーク通信", "Communication réseau",
     "Сетевая связь", "การสื่อสารผ่านเครือข่าย", "اتصال عبر الشبكة", "Netzwerkkommunikation",
     "Comunicación de red", "Comunicação de rede", "Giao tiếp mạng", "Tīkla komunikācija"),
    ("Network communication", "网络通讯", "網路通訊", "네트워크 통신", "ネットワーク通信", "Communication réseau",
     "Сетевая связь", "การสื่อสารผ่านเครือข่าย", "اتصال عبر الشبكة", "Netzwerkkommunikation",
     "Comunicación de red", "Comunicação de rede", "Giao tiếp mạng", "Tīkla komunikācija"),
    ("GPRS Communication", "GPRS通讯", "GPRS通訊", "GPRS 통신", "GPRS通信", "Communication GPRS", "Связь GPRS",
     "การสื่อสาร GPRS", "اتصال GPRS", "GPRS-Kommunikation", "Comunicación GPRS", "Comunicação GPRS",
     "Giao tiếp GPRS", "GPRS komunikācija"),
    ("GPRS communication", "GPRS通讯", "GPRS通訊", "GPRS 통신", "GPRS通信", "Communication GPRS", "Связь GPRS",
     "การสื่อสาร GPRS", "اتصال GPRS", "GPRS-Kommunikation", "Comunicación GPRS", "Comunicação GPRS",
     "Giao tiếp GPRS", "GPRS komunikācija"),
    ("USB storage device", "U盘", "USB隨身碟", "USB 저장 장치", "USB ストレージ", "Périphérique de stockage USB",
     "USB-накопитель", "อุปกรณ์เก็บข้อมูล USB", "جهاز تخزين USB", "USB-Speichergerät",
     "Dispositivo de almacenamiento USB", "Dispositivo de armazenamento USB", "Thiết bị lưu trữ USB",
     "USB atmiņas ierīce"),
    ("WiFi communication", "WiFi通讯", "WiFi通訊", "WiFi 통신", "WiFi通信", "Communication WiFi", "Связь WiFi",
     "การสื่อสาร WiFi", "اتصال WiFi", "WLAN-Kommunikation", "Comunicación WiFi", "Comunicação WiFi",
     "Giao tiếp WiFi", "WiFi komunikācija"),
    # Main window: docks, menus, tool bar and pop-up menus
    ("Project", "项目", "專案", "프로젝트", "プロジェクト", "Projet", "Проект", "โครงการ", "المشروع",
     "Projekt", "Proyecto", "Projeto", "Dự án", "Projekts"),
    ("Properties", "属性", "屬性", "속성", "プロパティ", "Propriétés", "Свойства", "คุณสมบัติ", "الخصائص",
     "Eigenschaften", "Propiedades", "Propriedades", "Thuộc tính", "Rekvizīti"),
    ("Commands", "命令", "命令", "명령", "コマンド", "Commandes", "Команды", "คำสั่ง", "الأوامر",
     "Befehle", "Comandos", "Comandos", "Lệnh", "Komandas"),
    (" Setup", " 设置", " 設定", " 설정", " 設定", " Configuration", " Настройка", " ตั้งค่า", " الإعداد",
     " Einrichtung", " Configuración", " Configuração", " Thiết lập", " Iestatījumi"),
    ("Control", "控制", "控制", "제어", "制御", "Contrôle", "Управление", "ควบคุม", "التحكم",
     "Steuerung", "Control", "Controle", "Điều khiển", "Vadība"),
    ("Send Mode", "发送模式", "發送模式", "전송 모드", "送信モード", "Mode d'envoi", "Режим отправки", "โหมดการส่ง",
     "وضع الإرسال", "Sendemodus", "Modo de envío", "Modo de envio", "Chế độ gửi", "Sūtīšanas režīms"),
    ("Program", "节目", "節目", "프로그램", "プログラム", "Programme", "Программа", "รายการ", "برنامج",
     "Programm", "Programa", "Programa", "Chương trình", "Programma"),
    ("New Program file", "新建节目文件", "新增節目檔案", "새 프로그램 파일", "新規プログラムファイル",
     "Nouveau fichier de programmes", "Новый файл программ", "สร้างไฟล์รายการใหม่", "ملف برامج جديد",
     "Neue Programmdatei", "Nuevo archivo de programas", "Novo arquivo de programas", "Tệp chương trình mới",
     "Jauns programmu fails"),
    ("Open Program file", "打开节目文件", "開啟節目檔案", "프로그램 파일 열기", "プログラムファイルを開く",
     "Ouvrir un fichier de programmes", "Открыть файл программ", "เปิดไฟล์รายการ", "فتح ملف برامج",
     "Programmdatei öffnen", "Abrir archivo de programas", "Abrir arquivo de programas", "Mở tệp chương trình",
     "Atvērt programmu failu"),
    ("Program file Save As", "节目文件另存为", "節目檔案另存新檔", "프로그램 파일 다른 이름으로 저장",
     "プログラムファイルに名前を付けて保存", "Enregistrer le fichier de programmes sous",
     "Сохранить файл программ как", "บันทึกไฟล์รายการเป็น", "حفظ ملف البرامج باسم", "Programmdatei speichern unter",
     "Guardar archivo de programas como", "Salvar arquivo de programas como", "Lưu tệp chương trình thành",
     "Saglabāt programmu failu kā"),
    ("General Program", "普通节目", "一般節目", "일반 프로그램", "通常プログラム", "Programme normal",
     "Обычная программа", "รายการทั่วไป", "برنامج عادي", "Normales Programm", "Programa normal", "Programa normal",
     "Chương trình thường", "Parasta programma"),
    ("Image/Text Zone", "图文区", "圖文區", "이미지/텍스트 영역", "画像/テキストエリア", "Zone image/texte",
     "Зона изображения/текста", "โซนภาพ/ข้อความ", "منطقة صورة/نص", "Bild-/Textzone", "Zona de imagen/texto",
     "Zona de imagem/texto", "Vùng hình ảnh/văn bản", "Attēla/teksta zona"),
    ("Fonts Zone", "字库区", "字庫區", "글꼴 영역", "フォントエリア", "Zone de police", "Шрифтовая зона", "โซนฟอนต์",
     "منطقة الخطوط", "Schriftzone", "Zona de fuentes", "Zona de fontes", "Vùng phông chữ", "Fontu zona"),
    ("Delete Zone", "删除区域", "刪除區域", "영역 삭제", "エリアを削除", "Supprimer la zone", "Удалить зону", "ลบโซน",
     "حذف المنطقة", "Zone löschen", "Eliminar zona", "Excluir zona", "Xóa vùng", "Dzēst zonu"),
    ("Set Screen Parameters", "屏幕参数设置", "螢幕參數設定", "화면 매개변수 설정", "画面パラメーター設定",
     "Paramètres de l'écran", "Параметры экрана", "ตั้งค่าพารามิเตอร์หน้าจอ", "إعداد معلمات الشاشة",
     "Bildschirmparameter einstellen", "Configurar parámetros de pantalla", "Configurar parâmetros da tela",
     "Thiết lập thông số màn hình", "Iestatīt ekrāna parametrus"),
    ("Font configuration", "字库配置", "字庫設定", "글꼴 구성", "フォント設定", "Configuration des polices",
     "Настройка шрифтов", "กำหนดค่าฟอนต์", "تكوين الخطوط", "Schriftkonfiguration", "Configuración de fuentes",
     "Configuração de fontes", "Cấu hình phông chữ", "Fontu konfigurācija"),
    ("Start LOGO configuration", "开机LOGO配置", "開機LOGO設定", "시작 로고 구성", "起動ロゴ設定",
     "Configuration du logo de démarrage", "Настройка логотипа запуска", "กำหนดค่าโลโก้เริ่มต้น",
     "تكوين شعار بدء التشغيل", "Startlogo konfigurieren", "Configuración del logotipo de inicio",
     "Configuração do logotipo de inicialização", "Cấu hình logo khởi động", "Sākuma logotipa konfigurācija"),
    ("Sensors Configurations", "传感器配置", "感測器設定", "센서 구성", "センサー設定", "Configuration des capteurs",
     "Настройка датчиков", "กำหนดค่าเซ็นเซอร์", "تكوين المستشعرات", "Sensorkonfiguration",
     "Configuración de sensores", "Configuração de sensores", "Cấu hình cảm biến", "Sensoru konfigurācija"),
    ("Screen Encryption", "屏幕加密", "螢幕加密", "화면 암호화", "画面の暗号化", "Chiffrement de l'écran",
     "Шифрование экрана", "การเข้ารหัสหน้าจอ", "تشفير الشاشة", "Bildschirmverschlüsselung", "Cifrado de pantalla",
     "Criptografia da tela", "Mã hóa màn hình", "Ekrāna šifrēšana"),
    ("Delete All Dynamic Zone", "删除所有动态区", "刪除所有動態區", "모든 동적 영역 삭제", "すべての動的エリアを削除",
     "Supprimer toutes les zones dynamiques", "Удалить все динамические зоны", "ลบโซนไดนามิกทั้งหมด",
     "حذف جميع المناطق الديناميكية", "Alle dynamischen Zonen löschen", "Eliminar todas las zonas dinámicas",
     "Excluir todas as zonas dinâmicas", "Xóa tất cả vùng động", "Dzēst visas dinamiskās zonas"),
    ("Delete the Class 2 dynamic area", "删除第二类动态区", "刪除第二類動態區", "2종 동적 영역 삭제",
     "クラス2の動的エリアを削除", "Supprimer la zone dynamique de classe 2", "Удалить динамическую зону класса 2",
     "ลบโซนไดนามิกประเภท 2", "حذف المنطقة الديناميكية من الفئة 2", "Dynamische Zone der Klasse 2 löschen",
     "Eliminar la zona dinámica de clase 2", "Excluir a zona dinâmica de classe 2", "Xóa vùng động loại 2",
     "Dzēst 2. klases dinamisko zonu"),
    ("Reset Screen Parameters", "重设屏幕参数", "重設螢幕參數", "화면 매개변수 재설정", "画面パラメーターの再設定",
     "Réinitialiser les paramètres de l'écran", "Сбросить параметры экрана", "รีเซ็ตพารามิเตอร์หน้าจอ",
     "إعادة تعيين معلمات الشاشة", "Bildschirmparameter zurücksetzen", "Restablecer parámetros de pantalla",
     "Redefinir parâmetros da tela", "Đặt lại thông số màn hình", "Atiestatīt ekrāna parametrus"),
    ("Format", "格式化", "格式化", "포맷", "フォーマット", "Formater", "Форматировать", "ฟอร์แมต", "تهيئة",
     "Formatieren", "Formatear", "Formatar", "Định dạng", "Formatēt"),
    ("Check the screen state", "检查屏幕状态", "檢查螢幕狀態", "화면 상태 확인", "画面の状態を確認",
     "Vérifier l'état de l'écran", "Проверить состояние экрана", "ตรวจสอบสถานะหน้าจอ", "التحقق من حالة الشاشة",
     "Bildschirmstatus prüfen", "Comprobar el estado de la pantalla", "Verificar o estado da tela",
     "Kiểm tra trạng thái màn hình", "Pārbaudīt ekrāna stāvokli"),
    ("Read File Test", "读文件测试", "讀取檔案測試", "파일 읽기 테스트", "ファイル読み取りテスト",
     "Test de lecture de fichier", "Тест чтения файла", "ทดสอบการอ่านไฟล์", "اختبار قراءة الملف", "Dateilesetest",
     "Prueba de lectura de archivo", "Teste de leitura de arquivo", "Kiểm tra đọc tệp", "Faila lasīšanas tests"),
    ("Software User Manual", "软件使用手册", "軟體使用手冊", "소프트웨어 사용 설명서", "ソフトウェアユーザーマニュアル",
     "Manuel d'utilisation du logiciel", "Руководство пользователя", "คู่มือการใช้งานซอฟต์แวร์", "دليل مستخدم البرنامج",
     "Software-Benutzerhandbuch", "Manual de usuario del software", "Manual do usuário do software",
     "Hướng dẫn sử dụng phần mềm", "Programmatūras lietotāja rokasgrāmata"),
    ("Release Notes", "版本说明", "版本說明", "릴리스 정보", "リリースノート", "Notes de version", "Примечания к выпуску",
     "บันทึกประจำรุ่น", "ملاحظات الإصدار", "Versionshinweise", "Notas de la versión", "Notas de versão",
     "Ghi chú phát hành", "Laidiena piezīmes"),
    ("User Tips", "使用技巧", "使用技巧", "사용 팁", "使い方のヒント", "Astuces", "Советы", "เคล็ดลับการใช้งาน",
     "تلميحات للمستخدم", "Tipps", "Consejos", "Dicas", "Mẹo sử dụng", "Padomi"),
    ("USB Device User Guide", "U盘使用指南", "USB隨身碟使用指南", "USB 장치 사용 안내", "USB デバイス使用ガイド",
     "Guide d'utilisation du périphérique USB", "Руководство по USB-накопителю", "คู่มือการใช้อุปกรณ์ USB",
     "دليل استخدام جهاز USB", "Anleitung für USB-Geräte", "Guía del dispositivo USB", "Guia do dispositivo USB",
     "Hướng dẫn dùng thiết bị USB", "USB ierīces lietošanas pamācība"),
    ("Fonts", "字库", "字庫", "글꼴", "フォント", "Polices", "Шрифты", "ฟอนต์", "الخطوط",
     "Schriften", "Fuentes", "Fontes", "Phông chữ", "Fonti"),
    ("Temperature", "温度", "溫度", "온도", "温度", "Température", "Температура", "อุณหภูมิ", "درجة الحرارة",
     "Temperatur", "Temperatura", "Temperatura", "Nhiệt độ", "Temperatūra"),
    ("Move", "移动", "移動", "이동", "移動", "Déplacer", "Переместить", "ย้าย", "نقل",
     "Verschieben", "Mover", "Mover", "Di chuyển", "Pārvietot"),
    ("New", "新建", "新增", "새로 만들기", "新規", "Nouveau", "Создать", "ใหม่", "جديد",
     "Neu", "Nuevo", "Novo", "Mới", "Jauns"),
    ("Save As", "另存为", "另存新檔", "다른 이름으로 저장", "名前を付けて保存", "Enregistrer sous", "Сохранить как",
     "บันทึกเป็น", "حفظ باسم", "Speichern unter", "Guardar como", "Salvar como", "Lưu thành", "Saglabāt kā"),
    ("Dynamic 2 properties", "动态2属性", "動態2屬性", "동적 2 속성", "動的 2 のプロパティ", "Propriétés dynamique 2",
     "Свойства динамической 2", "คุณสมบัติไดนามิก 2", "خصائص ديناميكي 2", "Eigenschaften Dynamisch 2",
     "Propiedades de dinámica 2", "Propriedades de dinâmica 2", "Thuộc tính động 2", "Dinamiskās 2 rekvizīti"),
    ("Delete the selected objects", "删除所选对象", "刪除所選物件", "선택한 개체 삭제", "選択したオブジェクトを削除",
     "Supprimer les objets sélectionnés", "Удалить выбранные объекты", "ลบวัตถุที่เลือก", "حذف العناصر المحددة",
     "Ausgewählte Objekte löschen", "Eliminar los objetos seleccionados", "Excluir os objetos selecionados",
     "Xóa các đối tượng đã chọn", "Dzēst atlasītos objektus"),
    ("Sharing the program", "共享节目", "共享節目", "프로그램 공유", "プログラムを共有", "Partager le programme",
     "Сделать программу общей", "แชร์รายการ", "مشاركة البرنامج", "Programm freigeben", "Compartir el programa",
     "Compartilhar o programa", "Chia sẻ chương trình", "Koplietot programmu"),
    ("The program unshared", "取消节目共享", "取消節目共享", "프로그램 공유 해제", "プログラムの共有を解除",
     "Annuler le partage du programme", "Отменить общий доступ к программе", "ยกเลิกการแชร์รายการ",
     "إلغاء مشاركة البرنامج", "Programmfreigabe aufheben", "Dejar de compartir el programa",
     "Cancelar o compartilhamento do programa", "Hủy chia sẻ chương trình", "Atcelt programmas koplietošanu"),
    ("Delete the shared program", "删除共享节目", "刪除共享節目", "공유 프로그램 삭제", "共有プログラムを削除",
     "Supprimer le programme partagé", "Удалить общую программу", "ลบรายการที่แชร์", "حذف البرنامج المشترك",
     "Gemeinsames Programm löschen", "Eliminar el programa compartido", "Excluir o programa compartilhado",
     "Xóa chương trình chia sẻ", "Dzēst koplietoto programmu"),
    ("Static Preview", "静态预览", "靜態預覽", "정적 미리 보기", "静的プレビュー", "Aperçu statique",
     "Статический просмотр", "ดูตัวอย่างแบบคงที่", "معاينة ثابتة", "Statische Vorschau", "Vista previa estática",
     "Visualização estática", "Xem trước tĩnh", "Statisks priekšskatījums"),
    ("Dynamic Preview", "动态预览", "動態預覽", "동적 미리 보기", "動的プレビュー", "Aperçu dynamique",
     "Динамический просмотр", "ดูตัวอย่างแบบไดนามิก", "معاينة ديناميكية", "Dynamische Vorschau",
     "Vista previa dinámica", "Visualização dinâmica", "Xem trước động", "Dinamisks priekšskatījums"),
    # Tool bar hints by send mode
    ("Switch on the current screen", "打开当前屏幕", "開啟目前螢幕", "현재 화면 켜기", "現在の画面をオンにする",
     "Allumer l'écran actuel", "Включить текущий экран", "เปิดหน้าจอปัจจุบัน", "تشغيل الشاشة الحالية",
     "Aktuellen Bildschirm einschalten", "Encender la pantalla actual", "Ligar a tela atual",
     "Bật màn hình hiện tại", "Ieslēgt pašreizējo ekrānu"),
    ("Switch off the current screen", "关闭当前屏幕", "關閉目前螢幕", "현재 화면 끄기", "現在の画面をオフにする",
     "Éteindre l'écran actuel", "Выключить текущий экран", "ปิดหน้าจอปัจจุบัน", "إيقاف تشغيل الشاشة الحالية",
     "Aktuellen Bildschirm ausschalten", "Apagar la pantalla actual", "Desligar a tela atual",
     "Tắt màn hình hiện tại", "Izslēgt pašreizējo ekrānu"),
    ("Adjust current screen brightness", "调节当前屏幕亮度", "調節目前螢幕亮度", "현재 화면 밝기 조정",
     "現在の画面の輝度を調整", "Régler la luminosité de l'écran actuel", "Настроить яркость текущего экрана",
     "ปรับความสว่างของหน้าจอปัจจุบัน", "ضبط سطوع الشاشة الحالية", "Helligkeit des aktuellen Bildschirms einstellen",
     "Ajustar el brillo de la pantalla actual", "Ajustar o brilho da tela atual",
     "Điều chỉnh độ sáng màn hình hiện tại", "Regulēt pašreizējā ekrāna spilgtumu"),
    ("Send the programs of current screen", "发送当前屏幕的节目", "發送目前螢幕的節目", "현재 화면의 프로그램 전송",
     "現在の画面のプログラムを送信", "Envoyer les programmes de l'écran actuel", "Отправить программы текущего экрана",
     "ส่งรายการของหน้าจอปัจจุบัน", "إرسال برامج الشاشة الحالية", "Programme des aktuellen Bildschirms senden",
     "Enviar los programas de la pantalla actual", "Enviar os programas da tela atual",
     "Gửi chương trình của màn hình hiện tại", "Sūtīt pašreizējā ekrāna programmas"),
    ("Switch on all the screens", "打开所有屏幕", "開啟所有螢幕", "모든 화면 켜기", "すべての画面をオンにする",
     "Allumer tous les écrans", "Включить все экраны", "เปิดหน้าจอทั้งหมด", "تشغيل جميع الشاشات",
     "Alle Bildschirme einschalten", "Encender todas las pantallas", "Ligar todas as telas", "Bật tất cả màn hình",
     "Ieslēgt visus ekrānus"),
    ("Switch off all the screens", "关闭所有屏幕", "關閉所有螢幕", "모든 화면 끄기", "すべての画面をオフにする",
     "Éteindre tous les écrans", "Выключить все экраны", "ปิดหน้าจอทั้งหมด", "إيقاف تشغيل جميع الشاشات",
     "Alle Bildschirme ausschalten", "Apagar todas las pantallas", "Desligar todas as telas", "Tắt tất cả màn hình",
     "Izslēgt visus ekrānus"),
    ("Adjust brightness of all the screens", "调节所有屏幕亮度", "調節所有螢幕亮度", "모든 화면 밝기 조정",
     "すべての画面の輝度を調整", "Régler la luminosité de tous les écrans", "Настроить яркость всех экранов",
     "ปรับความสว่างของหน้าจอทั้งหมด", "ضبط سطوع جميع الشاشات", "Helligkeit aller Bildschirme einstellen",
     "Ajustar el brillo de todas las pantallas", "Ajustar o brilho de todas as telas",
     "Điều chỉnh độ sáng tất cả màn hình", "Regulēt visu ekrānu spilgtumu"),
    ("Correct time of all the screens", "校正所有屏幕时间", "校正所有螢幕時間", "모든 화면 시간 보정",
     "すべての画面の時刻を補正", "Régler l'heure de tous les écrans", "Коррекция времени всех экранов",
     "ตั้งเวลาของหน้าจอทั้งหมด", "ضبط وقت جميع الشاشات", "Uhrzeit aller Bildschirme stellen",
     "Ajustar la hora de todas las pantallas", "Acertar a hora de todas as telas", "Chỉnh giờ tất cả màn hình",
     "Koriģēt visu ekrānu laiku"),
    ("Send the programs of all the screens", "发送所有屏幕的节目", "發送所有螢幕的節目", "모든 화면의 프로그램 전송",
     "すべての画面のプログラムを送信", "Envoyer les programmes de tous les écrans", "Отправить программы всех экранов",
     "ส่งรายการของหน้าจอทั้งหมด", "إرسال برامج جميع الشاشات", "Programme aller Bildschirme senden",
     "Enviar los programas de todas las pantallas", "Enviar os programas de todas as telas",
     "Gửi chương trình của tất cả màn hình", "Sūtīt visu ekrānu programmas"),
    ("Switch on the selected screens", "打开所选屏幕", "開啟所選螢幕", "선택한 화면 켜기", "選択した画面をオンにする",
     "Allumer les écrans sélectionnés", "Включить выбранные экраны", "เปิดหน้าจอที่เลือก", "تشغيل الشاشات المحددة",
     "Ausgewählte Bildschirme einschalten", "Encender las pantallas seleccionadas", "Ligar as telas selecionadas",
     "Bật các màn hình đã chọn", "Ieslēgt atlasītos ekrānus"),
    ("Switch off the selected screens", "关闭所选屏幕", "關閉所選螢幕", "선택한 화면 끄기", "選択した画面をオフにする",
     "Éteindre les écrans sélectionnés", "Выключить выбранные экраны", "ปิดหน้าจอที่เลือก",
     "إيقاف تشغيل الشاشات المحددة", "Ausgewählte Bildschirme ausschalten", "Apagar las pantallas seleccionadas",
     "Desligar as telas selecionadas", "Tắt các màn hình đã chọn", "Izslēgt atlasītos ekrānus"),
    ("Adjust brightness of the selected screens", "调节所选屏幕亮度", "調節所選螢幕亮度", "선택한 화면 밝기 조정",
     "選択した画面の輝度を調整", "Régler la luminosité des écrans sélectionnés", "Настроить яркость выбранных экранов",
     "ปรับความสว่างของหน้าจอที่เลือก", "ضبط سطوع الشاشات المحددة",
     "Helligkeit der ausgewählten Bildschirme einstellen", "Ajustar el brillo de las pantallas seleccionadas",
     "Ajustar o brilho das telas selecionadas", "Điều chỉnh độ sáng các màn hình đã chọn",
     "Regulēt atlasīto ekrānu spilgtumu"),
    ("Correct time of the selected screens", "校正所选屏幕时间", "校正所選螢幕時間", "선택한 화면 시간 보정",
     "選択した画面の時刻を補正", "Régler l'heure des écrans sélectionnés", "Коррекция времени выбранных экранов",
     "ตั้งเวลาของหน้าจอที่เลือก", "ضبط وقت الشاشات المحددة", "Uhrzeit der ausgewählten Bildschirme stellen",
     "Ajustar la hora de las pantallas seleccionadas", "Acertar a hora das telas selecionadas",
     "Chỉnh giờ các màn hình đã chọn", "Koriģēt atlasīto ekrānu laiku"),
    ("Send the programs of the selected screens", "发送所选屏幕的节目", "發送所選螢幕的節目",
     "선택한 화면의 프로그램 전송", "選択した画面のプログラムを送信", "Envoyer les programmes des écrans sélectionnés",
     "Отправить программы выбранных экранов", "ส่งรายการของหน้าจอที่เลือก", "إرسال برامج الشاشات المحددة",
     "Programme der ausgewählten Bildschirme senden", "Enviar los programas de las pantallas seleccionadas",
     "Enviar os programas das telas selecionadas", "Gửi chương trình của các màn hình đã chọn",
     "Sūtīt atlasīto ekrānu programmas"),
    ("Lock Program", "锁定节目", "鎖定節目", "프로그램 잠금", "プログラムをロック", "Verrouiller le programme",
     "Заблокировать программу", "ล็อกรายการ", "قفل البرنامج", "Programm sperren", "Bloquear programa",
     "Bloquear programa", "Khóa chương trình", "Bloķēt programmu"),
    ("Unlock Program", "解锁节目", "解鎖節目", "프로그램 잠금 해제", "プログラムのロックを解除",
     "Déverrouiller le programme", "Разблокировать программу", "ปลดล็อกรายการ", "إلغاء قفل البرنامج",
     "Programm entsperren", "Desbloquear programa", "Desbloquear programa", "Mở khóa chương trình",
     "Atbloķēt programmu"),
    # Property summaries of groups, screens, programs and zones
    ("Screen group", "屏幕组", "螢幕群組", "화면 그룹", "画面グループ", "Groupe d'écrans", "Группа экранов",
     "กลุ่มหน้าจอ", "مجموعة الشاشات", "Bildschirmgruppe", "Grupo de pantallas", "Grupo de telas", "Nhóm màn hình",
     "Ekrānu grupa"),
    ("Screens", "屏幕数", "螢幕數", "화면 수", "画面数", "Écrans", "Экраны", "จำนวนหน้าจอ", "الشاشات",
     "Bildschirme", "Pantallas", "Telas", "Số màn hình", "Ekrāni"),
    ("Screen", "屏幕", "螢幕", "화면", "画面", "Écran", "Экран", "หน้าจอ", "شاشة",
     "Bildschirm", "Pantalla", "Tela", "Màn hình", "Ekrāns"),
    ("Screen name", "屏幕名称", "螢幕名稱", "화면 이름", "画面名", "Nom de l'écran", "Имя экрана", "ชื่อหน้าจอ",
     "اسم الشاشة", "Bildschirmname", "Nombre de la pantalla", "Nome da tela", "Tên màn hình", "Ekrāna nosaukums"),
    ("Controller", "控制器", "控制器", "컨트롤러", "コントローラー", "Contrôleur", "Контроллер", "ตัวควบคุม",
     "وحدة التحكم", "Controller", "Controlador", "Controlador", "Bộ điều khiển", "Kontrolieris"),
    ("Width", "宽度", "寬度", "너비", "幅", "Largeur", "Ширина", "ความกว้าง", "العرض",
     "Breite", "Ancho", "Largura", "Chiều rộng", "Platums"),
    ("Height", "高度", "高度", "높이", "高さ", "Hauteur", "Высота", "ความสูง", "الارتفاع",
     "Höhe", "Alto", "Altura", "Chiều cao", "Augstums"),
    ("Color", "颜色", "顏色", "색상", "色", "Couleur", "Цвет", "สี", "اللون",
     "Farbe", "Color", "Cor", "Màu", "Krāsa"),
    ("Communication", "通讯方式", "通訊方式", "통신", "通信", "Communication", "Связь", "การสื่อสาร", "الاتصال",
     "Kommunikation", "Comunicación", "Comunicação", "Giao tiếp", "Komunikācija"),
    ("Address", "地址", "位址", "주소", "アドレス", "Adresse", "Адрес", "ที่อยู่", "العنوان",
     "Adresse", "Dirección", "Endereço", "Địa chỉ", "Adrese"),
    ("Programs", "节目数", "節目數", "프로그램 수", "プログラム数", "Programmes", "Программы", "จำนวนรายการ", "البرامج",
     "Programme", "Programas", "Programas", "Số chương trình", "Programmas"),
    ("Order Play", "按次数播放", "依次數播放", "횟수 재생", "回数再生", "Lecture par nombre de fois",
     "Воспроизведение по количеству", "เล่นตามจำนวนครั้ง", "تشغيل بعدد المرات", "Wiedergabe nach Anzahl",
     "Reproducción por veces", "Reprodução por vezes", "Phát theo số lần", "Atskaņot pēc reižu skaita"),
    ("Time Play", "按时长播放", "依時長播放", "시간 재생", "時間再生", "Lecture par durée", "Воспроизведение по времени",
     "เล่นตามระยะเวลา", "تشغيل بالمدة", "Wiedergabe nach Dauer", "Reproducción por tiempo", "Reprodução por tempo",
     "Phát theo thời lượng", "Atskaņot pēc ilguma"),
    ("Always", "长期有效", "長期有效", "항상", "常時", "Toujours", "Всегда", "ตลอดเวลา", "دائمًا",
     "Immer", "Siempre", "Sempre", "Luôn luôn", "Vienmēr"),
    ("Program name", "节目名称", "節目名稱", "프로그램 이름", "プログラム名", "Nom du programme", "Имя программы",
     "ชื่อรายการ", "اسم البرنامج", "Programmname", "Nombre del programa", "Nome do programa", "Tên chương trình",
     "Programmas nosaukums"),
    ("Program type", "节目类型", "節目類型", "프로그램 유형", "プログラムの種類", "Type de programme", "Тип программы",
     "ประเภทรายการ", "نوع البرنامج", "Programmtyp", "Tipo de programa", "Tipo de programa", "Loại chương trình",
     "Programmas tips"),
    ("Graphic program", "图文节目", "圖文節目", "그래픽 프로그램", "グラフィックプログラム", "Programme graphique",
     "Графическая программа", "รายการกราฟิก", "برنامج رسومي", "Grafikprogramm", "Programa gráfico",
     "Programa gráfico", "Chương trình đồ họa", "Grafiskā programma"),
    ("Font program", "字库节目", "字庫節目", "글꼴 프로그램", "フォントプログラム", "Programme de police",
     "Шрифтовая программа", "รายการฟอนต์", "برنامج خطوط", "Schriftprogramm", "Programa de fuentes",
     "Programa de fontes", "Chương trình phông chữ", "Fontu programma"),
    ("Kind", "类别", "類別", "종류", "種類", "Catégorie", "Вид", "ชนิด", "النوع",
     "Art", "Clase", "Tipo", "Kiểu", "Veids"),
    ("Zones", "区域数", "區域數", "영역 수", "エリア数", "Zones", "Зоны", "จำนวนโซน", "المناطق",
     "Zonen", "Zonas", "Zonas", "Số vùng", "Zonas"),
    ("Play mode", "播放方式", "播放方式", "재생 방식", "再生方式", "Mode de lecture", "Режим воспроизведения",
     "โหมดการเล่น", "وضع التشغيل", "Wiedergabemodus", "Modo de reproducción", "Modo de reprodução", "Chế độ phát",
     "Atskaņošanas režīms"),
    ("Play aging", "播放有效期", "播放有效期", "재생 유효 기간", "再生有効期間", "Période de validité",
     "Срок действия", "ช่วงเวลาที่มีผล", "مدة صلاحية التشغيل", "Gültigkeitszeitraum", "Periodo de validez",
     "Período de validade", "Thời hạn phát", "Derīguma periods"),
    ("Zone name", "区域名称", "區域名稱", "영역 이름", "エリア名", "Nom de la zone", "Имя зоны", "ชื่อโซน",
     "اسم المنطقة", "Zonenname", "Nombre de la zona", "Nome da zona", "Tên vùng", "Zonas nosaukums"),
    ("Files", "文件数", "檔案數", "파일 수", "ファイル数", "Fichiers", "Файлы", "จำนวนไฟล์", "الملفات",
     "Dateien", "Archivos", "Arquivos", "Số tệp", "Faili"),
    # Closing, start-up and the server mode notices
    ("%1 send task(s) are still running and will be stopped.", "仍有 %1 个发送任务正在运行，将被停止。",
     "仍有 %1 個發送工作正在執行，將被停止。", "%1개의 전송 작업이 아직 실행 중이며 중지됩니다.",
     "%1 件の送信タスクが実行中です。停止されます。", "%1 tâche(s) d'envoi encore en cours seront arrêtées.",
     "Ещё выполняется заданий отправки: %1; они будут остановлены.",
     "ยังมีงานส่ง %1 งานที่กำลังทำงานอยู่และจะถูกหยุด", "لا تزال %1 من مهام الإرسال قيد التشغيل وسيتم إيقافها.",
     "%1 Sendeaufträge laufen noch und werden beendet.", "Todavía hay %1 tareas de envío en curso; se detendrán.",
     "Ainda há %1 tarefa(s) de envio em execução; elas serão interrompidas.",
     "Còn %1 tác vụ gửi đang chạy và sẽ bị dừng.", "Vēl darbojas sūtīšanas uzdevumi (%1); tie tiks apturēti."),
    ("The controller type catalogue could not be read.", "无法读取控制器类型目录。", "無法讀取控制器類型目錄。",
     "컨트롤러 유형 목록을 읽을 수 없습니다.", "コントローラー種類の一覧を読み込めませんでした。",
     "Le catalogue des types de contrôleurs n'a pas pu être lu.", "Не удалось прочитать каталог типов контроллеров.",
     "ไม่สามารถอ่านแคตตาล็อกชนิดตัวควบคุมได้", "تعذرت قراءة كتالوج أنواع وحدات التحكم.",
     "Der Katalog der Controllertypen konnte nicht gelesen werden.",
     "No se pudo leer el catálogo de tipos de controlador.", "Não foi possível ler o catálogo de tipos de controlador.",
     "Không thể đọc danh mục loại bộ điều khiển.", "Neizdevās nolasīt kontrolieru tipu katalogu."),
    ("The program folder %1 cannot be written. Settings and documents will not be saved.",
     "无法写入程序文件夹 %1，设置和文档将不会被保存。", "無法寫入程式資料夾 %1，設定與文件將不會被儲存。",
     "프로그램 폴더 %1에 쓸 수 없습니다. 설정과 문서가 저장되지 않습니다.",
     "プログラムフォルダー %1 に書き込めません。設定とドキュメントは保存されません。",
     "Impossible d'écrire dans le dossier du logiciel %1. Les paramètres et les documents ne seront pas enregistrés.",
     "Нет доступа на запись в папку программы %1. Настройки и документы не будут сохранены.",
     "ไม่สามารถเขียนโฟลเดอร์โปรแกรม %1 ได้ การตั้งค่าและเอกสารจะไม่ถูกบันทึก",
     "لا يمكن الكتابة في مجلد البرنامج %1. لن يتم حفظ الإعدادات والمستندات.",
     "In den Programmordner %1 kann nicht geschrieben werden. Einstellungen und Dokumente werden nicht gespeichert.",
     "No se puede escribir en la carpeta del programa %1. La configuración y los documentos no se guardarán.",
     "Não é possível gravar na pasta do programa %1. As configurações e os documentos não serão salvos.",
     "Không thể ghi vào thư mục chương trình %1. Cài đặt và tài liệu sẽ không được lưu.",
     "Programmas mapē %1 nevar rakstīt. Iestatījumi un dokumenti netiks saglabāti."),
    ("The settings file could not be written: %1", "无法写入设置文件: %1", "無法寫入設定檔: %1",
     "설정 파일을 쓸 수 없습니다: %1", "設定ファイルを書き込めませんでした: %1",
     "Le fichier de paramètres n'a pas pu être écrit : %1", "Не удалось записать файл настроек: %1",
     "ไม่สามารถเขียนไฟล์การตั้งค่าได้: %1", "تعذرت كتابة ملف الإعدادات: %1",
     "Die Einstellungsdatei konnte nicht geschrieben werden: %1", "No se pudo escribir el archivo de configuración: %1",
     "Não foi possível gravar o arquivo de configurações: %1", "Không thể ghi tệp cài đặt: %1",
     "Neizdevās ierakstīt iestatījumu failu: %1"),
    ("ZI-DIRA server has started successfully! (IP:%1; port:%2)",
     "ZI-DIRA 服务器启动成功! (IP:%1; 端口:%2)", "ZI-DIRA 伺服器啟動成功! (IP:%1; 連接埠:%2)",
     "ZI-DIRA 서버가 시작되었습니다! (IP:%1; 포트:%2)", "ZI-DIRA サーバーが起動しました! (IP:%1; ポート:%2)",
     "Serveur ZI-DIRA démarré ! (IP:%1 ; port:%2)", "Сервер ZI-DIRA успешно запущен! (IP:%1; порт:%2)",
     "เริ่มเซิร์ฟเวอร์ ZI-DIRA สำเร็จ! (IP:%1; พอร์ต:%2)", "تم تشغيل خادم ZI-DIRA بنجاح! (IP:%1; المنفذ:%2)",
     "ZI-DIRA-Server erfolgreich gestartet! (IP:%1; Port:%2)",
     "¡Servidor ZI-DIRA iniciado correctamente! (IP:%1; puerto:%2)",
     "Servidor ZI-DIRA iniciado com sucesso! (IP:%1; porta:%2)",
     "Máy chủ ZI-DIRA đã khởi động thành công! (IP:%1; cổng:%2)",
     "ZI-DIRA serveris veiksmīgi palaists! (IP:%1; ports:%2)"),
    ("ZI-DIRA server start failed! (IP:%1, Port:%2)",
     "ZI-DIRA 服务器启动失败! (IP:%1, 端口:%2)", "ZI-DIRA 伺服器啟動失敗! (IP:%1, 連接埠:%2)",
     "ZI-DIRA 서버를 시작하지 못했습니다! (IP:%1, 포트:%2)", "ZI-DIRA サーバーの起動に失敗しました! (IP:%1, ポート:%2)",
     "Échec du démarrage du serveur ZI-DIRA ! (IP:%1, port:%2)", "Не удалось запустить сервер ZI-DIRA! (IP:%1, порт:%2)",
     "เริ่มเซิร์ฟเวอร์ ZI-DIRA ไม่สำเร็จ! (IP:%1, พอร์ต:%2)", "فشل تشغيل خادم ZI-DIRA! (IP:%1, المنفذ:%2)",
     "Start des ZI-DIRA-Servers fehlgeschlagen! (IP:%1, Port:%2)",
     "¡Error al iniciar el servidor ZI-DIRA! (IP:%1, puerto:%2)",
     "Falha ao iniciar o servidor ZI-DIRA! (IP:%1, porta:%2)",
     "Khởi động máy chủ ZI-DIRA thất bại! (IP:%1, cổng:%2)",
     "ZI-DIRA servera palaišana neizdevās! (IP:%1, ports:%2)"),
    # Adding, deleting, moving and sharing programs and zones
    ("The program %s overlap within the zone, please re-edit!", "节目 %s 内的区域有重叠，请重新编辑!",
     "節目 %s 內的區域有重疊，請重新編輯!", "프로그램 %s의 영역이 겹칩니다. 다시 편집하십시오!",
     "プログラム %s 内のエリアが重なっています。編集し直してください!",
     "Des zones du programme %s se chevauchent, veuillez le modifier !",
     "Зоны программы %s перекрываются, отредактируйте её!", "โซนในรายการ %s ซ้อนทับกัน โปรดแก้ไขใหม่!",
     "توجد مناطق متداخلة في البرنامج %s، يرجى إعادة التحرير!",
     "Im Programm %s überlappen sich Zonen, bitte neu bearbeiten!",
     "Hay zonas superpuestas en el programa %s, ¡vuelva a editarlo!",
     "Há zonas sobrepostas no programa %s, edite-o novamente!",
     "Các vùng trong chương trình %s bị chồng lên nhau, vui lòng chỉnh sửa lại!",
     "Programmas %s zonas pārklājas, lūdzu, rediģējiet to!"),
    ("The selected area within the overlap on this program,please re-edit!", "该节目中所选区域有重叠，请重新编辑!",
     "該節目中所選區域有重疊，請重新編輯!", "이 프로그램에서 선택한 영역이 겹칩니다. 다시 편집하십시오!",
     "このプログラムで選択したエリアが重なっています。編集し直してください!",
     "Des zones de ce programme se chevauchent, veuillez le modifier !",
     "Зоны этой программы перекрываются, отредактируйте её!", "โซนที่เลือกในรายการนี้ซ้อนทับกัน โปรดแก้ไขใหม่!",
     "توجد مناطق متداخلة في هذا البرنامج، يرجى إعادة التحرير!",
     "In diesem Programm überlappen sich Zonen, bitte neu bearbeiten!",
     "Hay zonas superpuestas en este programa, ¡vuelva a editarlo!",
     "Há zonas sobrepostas neste programa, edite-o novamente!",
     "Các vùng đã chọn trong chương trình này bị chồng lên nhau, vui lòng chỉnh sửa lại!",
     "Šīs programmas zonas pārklājas, lūdzu, rediģējiet to!"),
    ("The selected area within the overlap on this screen,please re-edit!", "该屏幕中所选区域有重叠，请重新编辑!",
     "該螢幕中所選區域有重疊，請重新編輯!", "이 화면에서 선택한 영역이 겹칩니다. 다시 편집하십시오!",
     "この画面で選択したエリアが重なっています。編集し直してください!",
     "Des zones de cet écran se chevauchent, veuillez les modifier !",
     "Зоны на этом экране перекрываются, отредактируйте их!", "โซนที่เลือกบนหน้าจอนี้ซ้อนทับกัน โปรดแก้ไขใหม่!",
     "توجد مناطق متداخلة على هذه الشاشة، يرجى إعادة التحرير!",
     "Auf diesem Bildschirm überlappen sich Zonen, bitte neu bearbeiten!",
     "Hay zonas superpuestas en esta pantalla, ¡vuelva a editarlas!",
     "Há zonas sobrepostas nesta tela, edite-as novamente!",
     "Các vùng đã chọn trên màn hình này bị chồng lên nhau, vui lòng chỉnh sửa lại!",
     "Šī ekrāna zonas pārklājas, lūdzu, rediģējiet tās!"),
    ("At least one program under the screen, sure to empty the program information?",
     "屏幕下至少要保留一个节目，确定要清空节目信息吗?", "螢幕下至少要保留一個節目，確定要清空節目資訊嗎?",
     "화면에는 프로그램이 하나 이상 있어야 합니다. 프로그램 정보를 비우시겠습니까?",
     "画面には少なくとも1つのプログラムが必要です。プログラム情報を空にしますか?",
     "Un écran garde au moins un programme. Vider les informations du programme ?",
     "На экране должна остаться хотя бы одна программа. Очистить данные программы?",
     "หน้าจอต้องมีอย่างน้อยหนึ่งรายการ ต้องการล้างข้อมูลรายการหรือไม่?",
     "يجب أن يبقى برنامج واحد على الأقل في الشاشة، هل تريد إفراغ معلومات البرنامج؟",
     "Ein Bildschirm behält mindestens ein Programm. Programminformationen leeren?",
     "La pantalla debe conservar al menos un programa. ¿Vaciar la información del programa?",
     "A tela deve manter pelo menos um programa. Esvaziar as informações do programa?",
     "Màn hình phải có ít nhất một chương trình, bạn có chắc muốn xóa trống thông tin chương trình?",
     "Ekrānam jāpaliek vismaz vienai programmai. Vai notīrīt programmas informāciju?"),
    ("Continue to delete this item?", "确定要删除该项吗?", "確定要刪除該項嗎?", "이 항목을 삭제하시겠습니까?",
     "この項目を削除しますか?", "Supprimer cet élément ?", "Удалить этот элемент?", "ต้องการลบรายการนี้หรือไม่?",
     "هل تريد حذف هذا العنصر؟", "Dieses Element löschen?", "¿Eliminar este elemento?", "Excluir este item?",
     "Tiếp tục xóa mục này?", "Vai dzēst šo vienumu?"),
    ("Continue to delete this shared program?", "确定要删除该共享节目吗?", "確定要刪除該共享節目嗎?",
     "이 공유 프로그램을 삭제하시겠습니까?", "この共有プログラムを削除しますか?", "Supprimer ce programme partagé ?",
     "Удалить эту общую программу?", "ต้องการลบรายการที่แชร์นี้หรือไม่?", "هل تريد حذف هذا البرنامج المشترك؟",
     "Dieses gemeinsame Programm löschen?", "¿Eliminar este programa compartido?",
     "Excluir este programa compartilhado?", "Tiếp tục xóa chương trình chia sẻ này?",
     "Vai dzēst šo koplietoto programmu?"),
    ("Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.",
     "共享节目之前，建议您修改节目名称，使其醒目易辨。", "共享節目之前，建議您修改節目名稱，使其醒目易辨。",
     "프로그램을 공유하기 전에 눈에 잘 띄도록 프로그램 이름을 바꾸는 것이 좋습니다.",
     "プログラムを共有する前に、見分けやすいようにプログラム名を変更することをお勧めします。",
     "Avant de partager le programme, nous vous conseillons de lui donner un nom bien visible.",
     "Перед тем как сделать программу общей, рекомендуем дать ей заметное имя.",
     "ก่อนแชร์รายการ ขอแนะนำให้เปลี่ยนชื่อรายการให้สังเกตได้ง่าย",
     "قبل مشاركة البرنامج، نوصي بتغيير اسمه ليكون لافتًا للنظر.",
     "Bevor das Programm freigegeben wird, empfehlen wir, ihm einen auffälligen Namen zu geben.",
     "Antes de compartir el programa, le recomendamos cambiar su nombre para que sea fácil de reconocer.",
     "Antes de compartilhar o programa, recomendamos alterar o nome dele para que seja fácil de reconhecer.",
     "Trước khi chia sẻ chương trình, bạn nên đổi tên chương trình cho dễ nhận biết.",
     "Pirms programmas koplietošanas iesakām mainīt tās nosaukumu, lai tas būtu viegli pamanāms."),
    ("Select the same parameters sceen", "选择参数相同的屏幕", "選擇參數相同的螢幕", "매개변수가 같은 화면 선택",
     "同じパラメーターの画面を選択", "Sélectionner les écrans aux mêmes paramètres",
     "Выберите экраны с теми же параметрами", "เลือกหน้าจอที่มีพารามิเตอร์เดียวกัน", "اختر الشاشات ذات المعلمات نفسها",
     "Bildschirme mit gleichen Parametern auswählen", "Seleccione pantallas con los mismos parámetros",
     "Selecione telas com os mesmos parâmetros", "Chọn màn hình có cùng thông số",
     "Atlasiet ekrānus ar tiem pašiem parametriem"),
    ("Screen list", "屏幕列表", "螢幕清單", "화면 목록", "画面一覧", "Liste des écrans", "Список экранов",
     "รายการหน้าจอ", "قائمة الشاشات", "Bildschirmliste", "Lista de pantallas", "Lista de telas",
     "Danh sách màn hình", "Ekrānu saraksts"),
    ("Select all", "全选", "全選", "모두 선택", "すべて選択", "Tout sélectionner", "Выбрать все", "เลือกทั้งหมด",
     "تحديد الكل", "Alle auswählen", "Seleccionar todo", "Selecionar tudo", "Chọn tất cả", "Atlasīt visu"),
    ("Select", "选择", "選擇", "선택", "選択", "Sélectionner", "Выбрать", "เลือก", "تحديد",
     "Auswählen", "Seleccionar", "Selecionar", "Chọn", "Atlasīt"),
    ("Cancel", "取消", "取消", "취소", "キャンセル", "Annuler", "Отмена", "ยกเลิก", "إلغاء",
     "Abbrechen", "Cancelar", "Cancelar", "Hủy", "Atcelt"),
    ("OK", "确定", "確定", "확인", "OK", "OK", "ОК", "ตกลง", "موافق",
     "OK", "Aceptar", "OK", "OK", "Labi"),
    # Program files
    ("Project Files (*.pj)", "项目文件 (*.pj)", "專案檔案 (*.pj)", "프로젝트 파일 (*.pj)", "プロジェクトファイル (*.pj)",
     "Fichiers de projet (*.pj)", "Файлы проекта (*.pj)", "ไฟล์โครงการ (*.pj)", "ملفات المشروع (*.pj)",
     "Projektdateien (*.pj)", "Archivos de proyecto (*.pj)", "Arquivos de projeto (*.pj)", "Tệp dự án (*.pj)",
     "Projekta faili (*.pj)"),
    ("All files (*)", "所有文件 (*)", "所有檔案 (*)", "모든 파일 (*)", "すべてのファイル (*)", "Tous les fichiers (*)",
     "Все файлы (*)", "ไฟล์ทั้งหมด (*)", "كل الملفات (*)", "Alle Dateien (*)", "Todos los archivos (*)",
     "Todos os arquivos (*)", "Tất cả tệp (*)", "Visi faili (*)"),
    ("The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, "
     "please select another file.",
     "节目文件 %1 已被屏幕 %2 使用。两个屏幕不能将节目保存在同一个文件中，请选择其他文件。",
     "節目檔案 %1 已被螢幕 %2 使用。兩個螢幕不能將節目儲存在同一個檔案中，請選擇其他檔案。",
     "프로그램 파일 %1은(는) 이미 화면 %2에서 사용 중입니다. 두 화면의 프로그램을 한 파일에 저장할 수 없으니 다른 파일을 선택하십시오.",
     "プログラムファイル %1 は画面 %2 で使用中です。2つの画面のプログラムを1つのファイルに保存することはできません。別のファイルを選択してください。",
     "Le fichier de programmes %1 est déjà utilisé par l'écran %2. Deux écrans ne peuvent pas garder leurs "
     "programmes dans un même fichier, veuillez choisir un autre fichier.",
     "Файл программ %1 уже используется экраном %2. Два экрана не могут хранить программы в одном файле, "
     "выберите другой файл.",
     "ไฟล์รายการ %1 ถูกใช้โดยหน้าจอ %2 แล้ว สองหน้าจอไม่สามารถเก็บรายการไว้ในไฟล์เดียวกันได้ โปรดเลือกไฟล์อื่น",
     "ملف البرامج %1 مستخدم بالفعل من قبل الشاشة %2. لا يمكن لشاشتين حفظ برامجهما في ملف واحد، يرجى اختيار ملف آخر.",
     "Die Programmdatei %1 wird bereits vom Bildschirm %2 verwendet. Zwei Bildschirme können ihre Programme nicht "
     "in einer Datei speichern, bitte eine andere Datei wählen.",
     "El archivo de programas %1 ya lo usa la pantalla %2. Dos pantallas no pueden guardar sus programas en un "
     "mismo archivo; seleccione otro archivo.",
     "O arquivo de programas %1 já é usado pela tela %2. Duas telas não podem guardar seus programas no mesmo "
     "arquivo; selecione outro arquivo.",
     "Tệp chương trình %1 đã được màn hình %2 sử dụng. Hai màn hình không thể lưu chương trình trong cùng một tệp, "
     "vui lòng chọn tệp khác.",
     "Programmu failu %1 jau izmanto ekrāns %2. Divi ekrāni nevar glabāt programmas vienā failā, lūdzu, "
     "izvēlieties citu failu."),
    ("Continue to create full new program for %s ?", "确定要为 %s 新建全部节目吗?", "確定要為 %s 新增全部節目嗎?",
     "%s의 프로그램을 모두 새로 만드시겠습니까?", "%s のプログラムをすべて新規作成しますか?",
     "Créer des programmes entièrement nouveaux pour %s ?", "Создать полностью новые программы для %s?",
     "ต้องการสร้างรายการใหม่ทั้งหมดสำหรับ %s หรือไม่?", "هل تريد إنشاء برامج جديدة بالكامل لـ %s؟",
     "Für %s vollständig neue Programme anlegen?", "¿Crear programas completamente nuevos para %s?",
     "Criar programas totalmente novos para %s?", "Tiếp tục tạo mới toàn bộ chương trình cho %s?",
     "Vai izveidot pilnīgi jaunas programmas ekrānam %s?"),
    ("The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?",
     "节目文件 %1 保存着屏幕 %2 的节目。要用 %3 的新节目文件替换它吗?",
     "節目檔案 %1 儲存著螢幕 %2 的節目。要用 %3 的新節目檔案取代它嗎?",
     "프로그램 파일 %1에는 화면 %2의 프로그램이 들어 있습니다. %3의 새 프로그램 파일로 바꾸시겠습니까?",
     "プログラムファイル %1 には画面 %2 のプログラムが入っています。%3 の新しいプログラムファイルで置き換えますか?",
     "Le fichier de programmes %1 contient les programmes de l'écran %2. Le remplacer par le nouveau fichier de "
     "programmes de %3 ?",
     "Файл программ %1 содержит программы экрана %2. Заменить его новым файлом программ экрана %3?",
     "ไฟล์รายการ %1 เก็บรายการของหน้าจอ %2 อยู่ ต้องการแทนที่ด้วยไฟล์รายการใหม่ของ %3 หรือไม่?",
     "يحتوي ملف البرامج %1 على برامج الشاشة %2. هل تريد استبداله بملف البرامج الجديد لـ %3؟",
     "Die Programmdatei %1 enthält die Programme des Bildschirms %2. Durch die neue Programmdatei von %3 ersetzen?",
     "El archivo de programas %1 contiene los programas de la pantalla %2. ¿Reemplazarlo por el nuevo archivo de "
     "programas de %3?",
     "O arquivo de programas %1 contém os programas da tela %2. Substituí-lo pelo novo arquivo de programas de %3?",
     "Tệp chương trình %1 đang chứa chương trình của màn hình %2. Thay thế bằng tệp chương trình mới của %3?",
     "Programmu failā %1 ir ekrāna %2 programmas. Vai aizstāt to ar jauno %3 programmu failu?"),
    ("To open the file size is larger than the current screen size, please select it again!",
     "要打开的文件尺寸大于当前屏幕尺寸，请重新选择!", "要開啟的檔案尺寸大於目前螢幕尺寸，請重新選擇!",
     "열려는 파일의 크기가 현재 화면 크기보다 큽니다. 다시 선택하십시오!",
     "開こうとしているファイルのサイズが現在の画面サイズより大きいです。選択し直してください!",
     "Le fichier à ouvrir est plus grand que l'écran actuel, veuillez en choisir un autre !",
     "Размер открываемого файла больше размера текущего экрана, выберите другой!",
     "ขนาดของไฟล์ที่จะเปิดใหญ่กว่าขนาดหน้าจอปัจจุบัน โปรดเลือกใหม่!",
     "حجم الملف المراد فتحه أكبر من حجم الشاشة الحالية، يرجى اختيار ملف آخر!",
     "Die zu öffnende Datei ist größer als der aktuelle Bildschirm, bitte erneut auswählen!",
     "El archivo que desea abrir es más grande que la pantalla actual, ¡seleccione otro!",
     "O arquivo a abrir é maior que a tela atual, selecione outro!",
     "Kích thước tệp cần mở lớn hơn kích thước màn hình hiện tại, vui lòng chọn lại!",
     "Atveramā faila izmērs ir lielāks par pašreizējā ekrāna izmēru, lūdzu, izvēlieties citu!"),
    ("The file %1 could not be read.", "无法读取文件 %1。", "無法讀取檔案 %1。", "파일 %1을(를) 읽을 수 없습니다.",
     "ファイル %1 を読み込めませんでした。", "Le fichier %1 n'a pas pu être lu.", "Не удалось прочитать файл %1.",
     "ไม่สามารถอ่านไฟล์ %1 ได้", "تعذرت قراءة الملف %1.", "Die Datei %1 konnte nicht gelesen werden.",
     "No se pudo leer el archivo %1.", "Não foi possível ler o arquivo %1.", "Không thể đọc tệp %1.",
     "Neizdevās nolasīt failu %1."),
    ("The file %1 is not a program file; nothing was opened.", "文件 %1 不是节目文件，未打开任何内容。",
     "檔案 %1 不是節目檔案，未開啟任何內容。", "파일 %1은(는) 프로그램 파일이 아니므로 아무것도 열지 않았습니다.",
     "ファイル %1 はプログラムファイルではないため、何も開きませんでした。",
     "Le fichier %1 n'est pas un fichier de programmes ; rien n'a été ouvert.",
     "Файл %1 не является файлом программ; ничего не открыто.", "ไฟล์ %1 ไม่ใช่ไฟล์รายการ จึงไม่ได้เปิดสิ่งใด",
     "الملف %1 ليس ملف برامج؛ لم يُفتح شيء.", "Die Datei %1 ist keine Programmdatei; es wurde nichts geöffnet.",
     "El archivo %1 no es un archivo de programas; no se abrió nada.",
     "O arquivo %1 não é um arquivo de programas; nada foi aberto.",
     "Tệp %1 không phải là tệp chương trình; không mở gì cả.", "Fails %1 nav programmu fails; nekas netika atvērts."),
    ("The file %1 holds the screen list or the shared programs, please select another file.",
     "文件 %1 保存的是屏幕列表或共享节目，请选择其他文件。", "檔案 %1 儲存的是螢幕清單或共享節目，請選擇其他檔案。",
     "파일 %1에는 화면 목록 또는 공유 프로그램이 들어 있습니다. 다른 파일을 선택하십시오.",
     "ファイル %1 には画面一覧または共有プログラムが入っています。別のファイルを選択してください。",
     "Le fichier %1 contient la liste des écrans ou les programmes partagés, veuillez choisir un autre fichier.",
     "Файл %1 содержит список экранов или общие программы, выберите другой файл.",
     "ไฟล์ %1 เก็บรายการหน้าจอหรือรายการที่แชร์ไว้ โปรดเลือกไฟล์อื่น",
     "يحتوي الملف %1 على قائمة الشاشات أو البرامج المشتركة، يرجى اختيار ملف آخر.",
     "Die Datei %1 enthält die Bildschirmliste oder die gemeinsamen Programme, bitte eine andere Datei wählen.",
     "El archivo %1 contiene la lista de pantallas o los programas compartidos; seleccione otro archivo.",
     "O arquivo %1 contém a lista de telas ou os programas compartilhados; selecione outro arquivo.",
     "Tệp %1 chứa danh sách màn hình hoặc các chương trình chia sẻ, vui lòng chọn tệp khác.",
     "Failā %1 ir ekrānu saraksts vai koplietotās programmas, lūdzu, izvēlieties citu failu."),
    ("The file %1 could not be written: %2", "无法写入文件 %1: %2", "無法寫入檔案 %1: %2",
     "파일 %1을(를) 쓸 수 없습니다: %2", "ファイル %1 を書き込めませんでした: %2",
     "Le fichier %1 n'a pas pu être écrit : %2", "Не удалось записать файл %1: %2", "ไม่สามารถเขียนไฟล์ %1 ได้: %2",
     "تعذرت كتابة الملف %1: %2", "Die Datei %1 konnte nicht geschrieben werden: %2",
     "No se pudo escribir el archivo %1: %2", "Não foi possível gravar o arquivo %1: %2", "Không thể ghi tệp %1: %2",
     "Neizdevās ierakstīt failu %1: %2"),
    # Access codes
    ("Password...", "密码...", "密碼...", "암호...", "パスワード...", "Mot de passe...", "Пароль...", "รหัสผ่าน...",
     "كلمة المرور...", "Passwort...", "Contraseña...", "Senha...", "Mật khẩu...", "Parole..."),
    ("Please Enter the Password", "请输入密码", "請輸入密碼", "암호를 입력하십시오", "パスワードを入力してください",
     "Veuillez saisir le mot de passe", "Введите пароль", "โปรดป้อนรหัสผ่าน", "يرجى إدخال كلمة المرور",
     "Bitte Passwort eingeben", "Introduzca la contraseña", "Digite a senha", "Vui lòng nhập mật khẩu",
     "Lūdzu, ievadiet paroli"),
    ("Password Wrong!", "密码错误!", "密碼錯誤!", "암호가 틀렸습니다!", "パスワードが違います!",
     "Mot de passe incorrect !", "Неверный пароль!", "รหัสผ่านไม่ถูกต้อง!", "كلمة المرور خاطئة!",
     "Falsches Passwort!", "¡Contraseña incorrecta!", "Senha incorreta!", "Sai mật khẩu!", "Nepareiza parole!"),
    ("Set control card password unit can only be applied after the fourth version of the control card.",
     "设置控制卡密码功能仅适用于第四版及以后的控制卡。", "設定控制卡密碼功能僅適用於第四版及以後的控制卡。",
     "컨트롤 카드 암호 설정은 4세대 이후의 컨트롤 카드에서만 사용할 수 있습니다.",
     "コントロールカードのパスワード設定は、第4版以降のコントロールカードでのみ使用できます。",
     "La définition du mot de passe n'est possible que sur les cartes de contrôle de quatrième version ou ultérieure.",
     "Установка пароля доступна только для плат управления четвёртой версии и новее.",
     "การตั้งรหัสผ่านการ์ดควบคุมใช้ได้กับการ์ดควบคุมรุ่นที่สี่ขึ้นไปเท่านั้น",
     "لا يمكن تعيين كلمة مرور بطاقة التحكم إلا للإصدار الرابع من بطاقة التحكم وما بعده.",
     "Das Kartenpasswort kann erst ab der vierten Version der Steuerkarte gesetzt werden.",
     "La contraseña de la tarjeta de control solo puede configurarse a partir de la cuarta versión de la tarjeta.",
     "A senha da placa de controle só pode ser definida a partir da quarta versão da placa.",
     "Chức năng đặt mật khẩu thẻ điều khiển chỉ áp dụng cho thẻ điều khiển từ phiên bản thứ tư trở đi.",
     "Vadības kartes paroli var iestatīt tikai vadības kartēm, sākot ar ceturto versiju."),
    ("This function is not available in this version.", "此版本不提供该功能。", "此版本不提供該功能。",
     "이 버전에서는 이 기능을 사용할 수 없습니다.", "この機能はこのバージョンでは使用できません。",
     "Cette fonction n'est pas disponible dans cette version.", "Эта функция недоступна в данной версии.",
     "ฟังก์ชันนี้ไม่มีในรุ่นนี้", "هذه الوظيفة غير متوفرة في هذا الإصدار.",
     "Diese Funktion ist in dieser Version nicht verfügbar.", "Esta función no está disponible en esta versión.",
     "Esta função não está disponível nesta versão.", "Chức năng này không có trong phiên bản này.",
     "Šī funkcija šajā versijā nav pieejama."),
    # Controller commands and the send status
    ("......", "......", "......", "......", "......", "......", "......", "......", "......",
     "......", "......", "......", "......", "......"),
    (" Other unknown error", " 其他未知错误", " 其他未知錯誤", " 기타 알 수 없는 오류", " その他の不明なエラー",
     " Autre erreur inconnue", " Другая неизвестная ошибка", " ข้อผิดพลาดอื่นที่ไม่ทราบสาเหตุ", " خطأ آخر غير معروف",
     " Sonstiger unbekannter Fehler", " Otro error desconocido", " Outro erro desconhecido",
     " Lỗi khác không xác định", " Cita nezināma kļūda"),
    ("Sending Program...", "正在发送节目...", "正在發送節目...", "프로그램 전송 중...", "プログラムを送信中...",
     "Envoi du programme...", "Отправка программы...", "กำลังส่งรายการ...", "جارٍ إرسال البرنامج...",
     "Programm wird gesendet...", "Enviando programa...", "Enviando programa...", "Đang gửi chương trình...",
     "Sūta programmu..."),
    ("Completed data converting!", "数据转换完成!", "資料轉換完成!", "데이터 변환 완료!", "データ変換が完了しました!",
     "Conversion des données terminée !", "Преобразование данных завершено!", "แปลงข้อมูลเสร็จสิ้น!",
     "اكتمل تحويل البيانات!", "Datenkonvertierung abgeschlossen!", "¡Conversión de datos completada!",
     "Conversão de dados concluída!", "Đã chuyển đổi dữ liệu xong!", "Datu konvertēšana pabeigta!"),
    ("Sending correct time command", "发送校时命令", "發送校時命令", "시간 보정 명령 전송", "時刻補正コマンドを送信",
     "Envoi de la commande de réglage de l'heure", "Отправка команды коррекции времени", "ส่งคำสั่งตั้งเวลา",
     "إرسال أمر ضبط الوقت", "Befehl „Uhrzeit stellen“ senden", "Envío del comando de ajuste de hora",
     "Envio do comando de acerto de hora", "Gửi lệnh chỉnh giờ", "Sūta laika korekcijas komandu"),
    ("Send Ping command", "发送检测命令", "發送檢測命令", "Ping 명령 전송", "Ping コマンドを送信",
     "Envoi de la commande Ping", "Отправка команды Ping", "ส่งคำสั่ง Ping", "إرسال أمر Ping", "Ping-Befehl senden",
     "Envío del comando Ping", "Envio do comando Ping", "Gửi lệnh Ping", "Sūta Ping komandu"),
    ("Send parameter data", "发送参数数据", "發送參數資料", "매개변수 데이터 전송", "パラメーターデータを送信",
     "Envoi des paramètres", "Отправка параметров", "ส่งข้อมูลพารามิเตอร์", "إرسال بيانات المعلمات",
     "Parameterdaten senden", "Envío de datos de parámetros", "Envio de dados de parâmetros", "Gửi dữ liệu thông số",
     "Sūta parametru datus"),
    ("Send reset command", "发送复位命令", "發送重設命令", "초기화 명령 전송", "リセットコマンドを送信",
     "Envoi de la commande de réinitialisation", "Отправка команды сброса", "ส่งคำสั่งรีเซ็ต",
     "إرسال أمر إعادة التعيين", "Reset-Befehl senden", "Envío del comando de reinicio",
     "Envio do comando de redefinição", "Gửi lệnh đặt lại", "Sūta atiestatīšanas komandu"),
    ("Send turn on command", "发送开屏命令", "發送開屏命令", "켜기 명령 전송", "電源オンコマンドを送信",
     "Envoi de la commande d'allumage", "Отправка команды включения", "ส่งคำสั่งเปิดจอ", "إرسال أمر التشغيل",
     "Einschaltbefehl senden", "Envío del comando de encendido", "Envio do comando de ligar",
     "Gửi lệnh bật màn hình", "Sūta ieslēgšanas komandu"),
    ("Send turn off command", "发送关屏命令", "發送關屏命令", "끄기 명령 전송", "電源オフコマンドを送信",
     "Envoi de la commande d'extinction", "Отправка команды выключения", "ส่งคำสั่งปิดจอ", "إرسال أمر الإيقاف",
     "Ausschaltbefehl senden", "Envío del comando de apagado", "Envio do comando de desligar",
     "Gửi lệnh tắt màn hình", "Sūta izslēgšanas komandu"),
    ("Send format command", "发送格式化命令", "發送格式化命令", "포맷 명령 전송", "フォーマットコマンドを送信",
     "Envoi de la commande de formatage", "Отправка команды форматирования", "ส่งคำสั่งฟอร์แมต",
     "إرسال أمر التهيئة", "Formatierbefehl senden", "Envío del comando de formateo",
     "Envio do comando de formatação", "Gửi lệnh định dạng", "Sūta formatēšanas komandu"),
    ("Send lock screen command", "发送锁屏命令", "發送鎖屏命令", "화면 잠금 명령 전송", "画面ロックコマンドを送信",
     "Envoi de la commande de verrouillage de l'écran", "Отправка команды блокировки экрана", "ส่งคำสั่งล็อกหน้าจอ",
     "إرسال أمر قفل الشاشة", "Befehl „Bildschirm sperren“ senden", "Envío del comando de bloqueo de pantalla",
     "Envio do comando de bloqueio de tela", "Gửi lệnh khóa màn hình", "Sūta ekrāna bloķēšanas komandu"),
    ("Send unlock screen command", "发送解锁屏幕命令", "發送解鎖螢幕命令", "화면 잠금 해제 명령 전송",
     "画面ロック解除コマンドを送信", "Envoi de la commande de déverrouillage de l'écran",
     "Отправка команды разблокировки экрана", "ส่งคำสั่งปลดล็อกหน้าจอ", "إرسال أمر إلغاء قفل الشاشة",
     "Befehl „Bildschirm entsperren“ senden", "Envío del comando de desbloqueo de pantalla",
     "Envio do comando de desbloqueio de tela", "Gửi lệnh mở khóa màn hình", "Sūta ekrāna atbloķēšanas komandu"),
    ("Send lock program command", "发送锁定节目命令", "發送鎖定節目命令", "프로그램 잠금 명령 전송",
     "プログラムロックコマンドを送信", "Envoi de la commande de verrouillage du programme",
     "Отправка команды блокировки программы", "ส่งคำสั่งล็อกรายการ", "إرسال أمر قفل البرنامج",
     "Befehl „Programm sperren“ senden", "Envío del comando de bloqueo de programa",
     "Envio do comando de bloqueio de programa", "Gửi lệnh khóa chương trình", "Sūta programmas bloķēšanas komandu"),
    ("Send unlock program command", "发送解锁节目命令", "發送解鎖節目命令", "프로그램 잠금 해제 명령 전송",
     "プログラムロック解除コマンドを送信", "Envoi de la commande de déverrouillage du programme",
     "Отправка команды разблокировки программы", "ส่งคำสั่งปลดล็อกรายการ", "إرسال أمر إلغاء قفل البرنامج",
     "Befehl „Programm entsperren“ senden", "Envío del comando de desbloqueo de programa",
     "Envio do comando de desbloqueio de programa", "Gửi lệnh mở khóa chương trình",
     "Sūta programmas atbloķēšanas komandu"),
    ("Send %s of the program data", "发送 %s 的节目数据", "發送 %s 的節目資料", "%s의 프로그램 데이터 전송",
     "%s のプログラムデータを送信", "Envoi des données de programme de %s", "Отправка данных программ экрана %s",
     "ส่งข้อมูลรายการของ %s", "إرسال بيانات برامج %s", "Programmdaten von %s senden",
     "Envío de los datos de programa de %s", "Envio dos dados de programa de %s", "Gửi dữ liệu chương trình của %s",
     "Sūta %s programmu datus"),
    ("Send program data", "发送节目数据", "發送節目資料", "프로그램 데이터 전송", "プログラムデータを送信",
     "Envoi des données de programme", "Отправка данных программ", "ส่งข้อมูลรายการ", "إرسال بيانات البرامج",
     "Programmdaten senden", "Envío de datos de programa", "Envio de dados de programa", "Gửi dữ liệu chương trình",
     "Sūta programmu datus"),
    ("Converting the program data", "正在转换节目数据", "正在轉換節目資料", "프로그램 데이터 변환 중",
     "プログラムデータを変換中", "Conversion des données de programme", "Преобразование данных программ",
     "กำลังแปลงข้อมูลรายการ", "جارٍ تحويل بيانات البرامج", "Programmdaten werden konvertiert",
     "Convirtiendo los datos de programa", "Convertendo os dados de programa", "Đang chuyển đổi dữ liệu chương trình",
     "Konvertē programmu datus"),
    ("Completed program data converting", "节目数据转换完成", "節目資料轉換完成", "프로그램 데이터 변환 완료",
     "プログラムデータの変換完了", "Conversion des données de programme terminée",
     "Преобразование данных программ завершено", "แปลงข้อมูลรายการเสร็จสิ้น", "اكتمل تحويل بيانات البرامج",
     "Konvertierung der Programmdaten abgeschlossen", "Conversión de los datos de programa completada",
     "Conversão dos dados de programa concluída", "Đã chuyển đổi xong dữ liệu chương trình",
     "Programmu datu konvertēšana pabeigta"),
    ("Establishing the communication of the controller", "正在建立与控制器的通讯", "正在建立與控制器的通訊",
     "컨트롤러와 통신 연결 중", "コントローラーとの通信を確立中", "Établissement de la communication avec le contrôleur",
     "Установка связи с контроллером", "กำลังเชื่อมต่อการสื่อสารกับตัวควบคุม", "جارٍ إنشاء الاتصال بوحدة التحكم",
     "Verbindung zum Controller wird hergestellt", "Estableciendo la comunicación con el controlador",
     "Estabelecendo a comunicação com o controlador", "Đang thiết lập giao tiếp với bộ điều khiển",
     "Tiek izveidota saziņa ar kontrolieri"),
    ("Check the current firmware version", "检查当前固件版本", "檢查目前韌體版本", "현재 펌웨어 버전 확인",
     "現在のファームウェアバージョンを確認", "Vérification de la version du micrologiciel",
     "Проверка текущей версии прошивки", "ตรวจสอบเวอร์ชันเฟิร์มแวร์ปัจจุบัน", "التحقق من إصدار البرنامج الثابت الحالي",
     "Aktuelle Firmwareversion prüfen", "Comprobación de la versión de firmware actual",
     "Verificação da versão atual do firmware", "Kiểm tra phiên bản firmware hiện tại",
     "Pārbauda pašreizējo programmaparatūras versiju"),
    ("Open the serial port (%s) failed!", "打开串口(%s)失败!", "開啟串列埠(%s)失敗!", "직렬 포트(%s)를 열지 못했습니다!",
     "シリアルポート(%s)を開けませんでした!", "Échec de l'ouverture du port série (%s) !",
     "Не удалось открыть последовательный порт (%s)!", "เปิดพอร์ตอนุกรม (%s) ไม่สำเร็จ!",
     "فشل فتح المنفذ التسلسلي (%s)!", "Öffnen der seriellen Schnittstelle (%s) fehlgeschlagen!",
     "¡Error al abrir el puerto serie (%s)!", "Falha ao abrir a porta serial (%s)!",
     "Mở cổng nối tiếp (%s) thất bại!", "Neizdevās atvērt seriālo portu (%s)!"),
    ("Connected to the screen(IP: %s) failed!", "连接屏幕(IP: %s)失败!", "連線螢幕(IP: %s)失敗!",
     "화면(IP: %s)에 연결하지 못했습니다!", "画面(IP: %s)への接続に失敗しました!",
     "Échec de la connexion à l'écran (IP : %s) !", "Не удалось подключиться к экрану (IP: %s)!",
     "เชื่อมต่อหน้าจอ (IP: %s) ไม่สำเร็จ!", "فشل الاتصال بالشاشة (IP: %s)!",
     "Verbindung zum Bildschirm (IP: %s) fehlgeschlagen!", "¡Error al conectar con la pantalla (IP: %s)!",
     "Falha ao conectar à tela (IP: %s)!", "Kết nối màn hình (IP: %s) thất bại!",
     "Neizdevās izveidot savienojumu ar ekrānu (IP: %s)!"),
    ("Nothing to send", "没有要发送的内容", "沒有要發送的內容", "전송할 내용이 없습니다", "送信するものがありません",
     "Rien à envoyer", "Нечего отправлять", "ไม่มีข้อมูลที่จะส่ง", "لا يوجد شيء لإرساله", "Nichts zu senden",
     "Nada que enviar", "Nada a enviar", "Không có gì để gửi", "Nav ko sūtīt"),
    ("No transport serves the send mode of this screen", "没有可用于该屏幕发送方式的通讯通道",
     "沒有可用於該螢幕發送方式的通訊通道", "이 화면의 전송 방식을 지원하는 통신 경로가 없습니다",
     "この画面の送信方式に対応する通信経路がありません",
     "Aucun moyen de transmission ne prend en charge le mode d'envoi de cet écran",
     "Нет канала связи для режима отправки этого экрана", "ไม่มีช่องทางสื่อสารที่รองรับโหมดการส่งของหน้าจอนี้",
     "لا توجد وسيلة نقل تدعم وضع الإرسال لهذه الشاشة",
     "Für den Sendemodus dieses Bildschirms gibt es keinen Übertragungsweg",
     "Ningún medio de transmisión admite el modo de envío de esta pantalla",
     "Nenhum meio de transmissão atende ao modo de envio desta tela",
     "Không có kênh truyền nào hỗ trợ chế độ gửi của màn hình này",
     "Šī ekrāna sūtīšanas režīmam nav pieejams pārraides kanāls"),
    ("The controller command is not supported", "控制器不支持该命令", "控制器不支援該命令",
     "컨트롤러가 지원하지 않는 명령입니다", "コントローラーが対応していないコマンドです",
     "Cette commande n'est pas prise en charge par le contrôleur", "Команда не поддерживается контроллером",
     "ตัวควบคุมไม่รองรับคำสั่งนี้", "الأمر غير مدعوم من وحدة التحكم", "Der Befehl wird vom Controller nicht unterstützt",
     "El controlador no admite el comando", "O controlador não suporta o comando",
     "Bộ điều khiển không hỗ trợ lệnh này", "Kontrolieris neatbalsta šo komandu"),
    ("The screen is not in the screen list, nothing was sent!", "该屏幕不在屏幕列表中，未发送任何内容!",
     "該螢幕不在螢幕清單中，未發送任何內容!", "화면이 화면 목록에 없어 아무것도 전송하지 않았습니다!",
     "画面が画面一覧にないため、何も送信しませんでした!",
     "L'écran n'est pas dans la liste des écrans, rien n'a été envoyé !",
     "Экрана нет в списке экранов, ничего не отправлено!", "หน้าจอไม่อยู่ในรายการหน้าจอ จึงไม่ได้ส่งสิ่งใด!",
     "الشاشة غير موجودة في قائمة الشاشات، لم يُرسل شيء!",
     "Der Bildschirm ist nicht in der Bildschirmliste, es wurde nichts gesendet!",
     "La pantalla no está en la lista de pantallas, ¡no se envió nada!",
     "A tela não está na lista de telas, nada foi enviado!",
     "Màn hình không có trong danh sách màn hình, không gửi gì cả!",
     "Ekrāns nav ekrānu sarakstā, nekas netika nosūtīts!"),
    ("Is to the LED communication, please try again later!", "正在与LED屏通讯，请稍后再试!",
     "正在與LED屏通訊，請稍後再試!", "LED와 통신 중입니다. 잠시 후 다시 시도하십시오!",
     "LED と通信中です。しばらくしてから再試行してください!",
     "Communication avec l'afficheur LED en cours, veuillez réessayer plus tard !",
     "Идёт связь с LED-экраном, повторите попытку позже!", "กำลังสื่อสารกับจอ LED โปรดลองอีกครั้งภายหลัง!",
     "جارٍ الاتصال بشاشة LED، يرجى المحاولة لاحقًا!",
     "Die Kommunikation mit der LED-Anzeige läuft, bitte später erneut versuchen!",
     "Comunicación con la pantalla LED en curso, ¡inténtelo más tarde!",
     "Comunicação com o painel LED em andamento, tente novamente mais tarde!",
     "Đang giao tiếp với màn hình LED, vui lòng thử lại sau!", "Notiek saziņa ar LED ekrānu, lūdzu, mēģiniet vēlāk!"),
    ("The screen is not selected under the current program, please re-select the program you want to send then send!",
     "当前节目下未选择屏幕，请重新选择要发送的节目后再发送!", "目前節目下未選擇螢幕，請重新選擇要發送的節目後再發送!",
     "현재 프로그램에 선택된 화면이 없습니다. 전송할 프로그램을 다시 선택한 후 전송하십시오!",
     "現在のプログラムで画面が選択されていません。送信するプログラムを選択し直してから送信してください!",
     "Aucun écran n'est sélectionné pour le programme actuel ; sélectionnez le programme à envoyer puis envoyez-le !",
     "Для текущей программы не выбран экран; выберите программу для отправки и повторите отправку!",
     "ยังไม่ได้เลือกหน้าจอสำหรับรายการปัจจุบัน โปรดเลือกรายการที่ต้องการส่งใหม่แล้วส่งอีกครั้ง!",
     "لم يتم تحديد شاشة للبرنامج الحالي، يرجى إعادة تحديد البرنامج المراد إرساله ثم الإرسال!",
     "Für das aktuelle Programm ist kein Bildschirm ausgewählt; bitte das zu sendende Programm erneut auswählen "
     "und dann senden!",
     "No hay ninguna pantalla seleccionada para el programa actual. ¡Vuelva a seleccionar el programa que desea "
     "enviar y envíelo!",
     "Nenhuma tela está selecionada para o programa atual; selecione novamente o programa a enviar e envie!",
     "Chưa chọn màn hình cho chương trình hiện tại, vui lòng chọn lại chương trình cần gửi rồi gửi!",
     "Pašreizējai programmai nav atlasīts ekrāns; lūdzu, atkārtoti atlasiet sūtāmo programmu un tad sūtiet!"),
    ("Program selected by the screen is blank, please re-edit before sending!", "屏幕所选节目为空，请编辑后再发送!",
     "螢幕所選節目為空，請編輯後再發送!", "화면에서 선택한 프로그램이 비어 있습니다. 편집한 후 전송하십시오!",
     "画面で選択したプログラムが空です。編集してから送信してください!",
     "Le programme sélectionné pour l'écran est vide, veuillez le modifier avant l'envoi !",
     "Выбранная для экрана программа пуста, отредактируйте её перед отправкой!",
     "รายการที่เลือกสำหรับหน้าจอว่างเปล่า โปรดแก้ไขก่อนส่ง!", "البرنامج المحدد للشاشة فارغ، يرجى تحريره قبل الإرسال!",
     "Das für den Bildschirm ausgewählte Programm ist leer, bitte vor dem Senden bearbeiten!",
     "El programa seleccionado para la pantalla está vacío, ¡edítelo antes de enviarlo!",
     "O programa selecionado para a tela está vazio, edite-o antes de enviar!",
     "Chương trình đã chọn cho màn hình đang trống, vui lòng chỉnh sửa trước khi gửi!",
     "Ekrānam atlasītā programma ir tukša, lūdzu, rediģējiet to pirms sūtīšanas!"),
    ("The program information is empty, please re-edit before sending!", "节目信息为空，请编辑后再发送!",
     "節目資訊為空，請編輯後再發送!", "프로그램 정보가 비어 있습니다. 편집한 후 전송하십시오!",
     "プログラム情報が空です。編集してから送信してください!",
     "Les informations du programme sont vides, veuillez les modifier avant l'envoi !",
     "Данные программы пусты, отредактируйте их перед отправкой!", "ข้อมูลรายการว่างเปล่า โปรดแก้ไขก่อนส่ง!",
     "معلومات البرنامج فارغة، يرجى تحريرها قبل الإرسال!",
     "Die Programminformationen sind leer, bitte vor dem Senden bearbeiten!",
     "La información del programa está vacía, ¡edítela antes de enviarla!",
     "As informações do programa estão vazias, edite-as antes de enviar!",
     "Thông tin chương trình trống, vui lòng chỉnh sửa trước khi gửi!",
     "Programmas informācija ir tukša, lūdzu, rediģējiet to pirms sūtīšanas!"),
    ("Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore "
     "the maximum brightness, continue?",
     "重设控制器的屏幕参数将删除所有节目、清除定时开关屏并恢复最大亮度，是否继续?",
     "重設控制器的螢幕參數將刪除所有節目、清除定時開關屏並恢復最大亮度，是否繼續?",
     "컨트롤러의 화면 매개변수를 재설정하면 모든 프로그램이 삭제되고 타이머 켜기/끄기가 지워지며 최대 밝기로 복원됩니다. 계속하시겠습니까?",
     "コントローラーの画面パラメーターを再設定すると、すべてのプログラムが削除され、タイマー電源が消去され、輝度が最大に戻ります。続行しますか?",
     "La réinitialisation des paramètres d'écran du contrôleur supprimera tous les programmes, effacera la "
     "marche/arrêt programmée et rétablira la luminosité maximale. Continuer ?",
     "Сброс параметров экрана контроллера удалит все программы, очистит таймер включения/выключения и "
     "восстановит максимальную яркость. Продолжить?",
     "การรีเซ็ตพารามิเตอร์หน้าจอของตัวควบคุมจะลบรายการทั้งหมด ล้างการตั้งเวลาเปิด/ปิด และคืนค่าความสว่างสูงสุด "
     "ต้องการดำเนินการต่อหรือไม่?",
     "ستؤدي إعادة تعيين معلمات الشاشة في وحدة التحكم إلى حذف جميع البرامج ومسح مؤقت التشغيل/الإيقاف واستعادة "
     "أقصى سطوع، هل تريد المتابعة؟",
     "Beim Zurücksetzen der Bildschirmparameter des Controllers werden alle Programme gelöscht, die "
     "Zeitschaltungen entfernt und die maximale Helligkeit wiederhergestellt. Fortfahren?",
     "Al restablecer los parámetros de pantalla del controlador se eliminarán todos los programas, se borrará el "
     "encendido/apagado programado y se restaurará el brillo máximo. ¿Continuar?",
     "Redefinir os parâmetros de tela do controlador excluirá todos os programas, apagará os horários de "
     "ligar/desligar e restaurará o brilho máximo. Continuar?",
     "Đặt lại thông số màn hình của bộ điều khiển sẽ xóa tất cả chương trình, xóa hẹn giờ bật/tắt và khôi phục "
     "độ sáng tối đa, tiếp tục?",
     "Atiestatot kontroliera ekrāna parametrus, tiks dzēstas visas programmas, notīrīti ieslēgšanas/izslēgšanas "
     "taimeri un atjaunots maksimālais spilgtums. Turpināt?"),
    ("System reset will delete all the parameters of the controller information and program information, continue?",
     "系统复位将删除控制器的所有参数信息和节目信息，是否继续?", "系統重設將刪除控制器的所有參數資訊和節目資訊，是否繼續?",
     "시스템 초기화를 하면 컨트롤러의 모든 매개변수 정보와 프로그램 정보가 삭제됩니다. 계속하시겠습니까?",
     "システムリセットを行うと、コントローラーのすべてのパラメーター情報とプログラム情報が削除されます。続行しますか?",
     "La réinitialisation du système supprimera tous les paramètres et toutes les informations de programme du "
     "contrôleur. Continuer ?",
     "Сброс системы удалит все параметры и все программы контроллера. Продолжить?",
     "การรีเซ็ตระบบจะลบข้อมูลพารามิเตอร์และข้อมูลรายการทั้งหมดของตัวควบคุม ต้องการดำเนินการต่อหรือไม่?",
     "ستؤدي إعادة تعيين النظام إلى حذف جميع معلمات وحدة التحكم ومعلومات البرامج، هل تريد المتابعة؟",
     "Der Systemreset löscht alle Parameter- und Programminformationen des Controllers. Fortfahren?",
     "El reinicio del sistema eliminará todos los parámetros y la información de programas del controlador. "
     "¿Continuar?",
     "A redefinição do sistema excluirá todos os parâmetros e as informações de programas do controlador. Continuar?",
     "Đặt lại hệ thống sẽ xóa toàn bộ thông số và thông tin chương trình của bộ điều khiển, tiếp tục?",
     "Sistēmas atiestatīšana dzēsīs visus kontroliera parametrus un programmu informāciju. Turpināt?"),
    ("System reset will format the controller information and program information, continue?",
     "系统复位将格式化控制器信息和节目信息，是否继续?", "系統重設將格式化控制器資訊和節目資訊，是否繼續?",
     "시스템 초기화를 하면 컨트롤러 정보와 프로그램 정보가 포맷됩니다. 계속하시겠습니까?",
     "システムリセットを行うと、コントローラー情報とプログラム情報がフォーマットされます。続行しますか?",
     "La réinitialisation du système formatera les informations du contrôleur et des programmes. Continuer ?",
     "Сброс системы отформатирует данные контроллера и программ. Продолжить?",
     "การรีเซ็ตระบบจะฟอร์แมตข้อมูลตัวควบคุมและข้อมูลรายการ ต้องการดำเนินการต่อหรือไม่?",
     "ستؤدي إعادة تعيين النظام إلى تهيئة معلومات وحدة التحكم ومعلومات البرامج، هل تريد المتابعة؟",
     "Der Systemreset formatiert die Controller- und Programminformationen. Fortfahren?",
     "El reinicio del sistema formateará la información del controlador y de los programas. ¿Continuar?",
     "A redefinição do sistema formatará as informações do controlador e dos programas. Continuar?",
     "Đặt lại hệ thống sẽ định dạng thông tin bộ điều khiển và thông tin chương trình, tiếp tục?",
     "Sistēmas atiestatīšana formatēs kontroliera un programmu informāciju. Turpināt?"),
    ("Booting the controller(%d Second)", "控制器启动中(%d 秒)", "控制器啟動中(%d 秒)", "컨트롤러 부팅 중(%d초)",
     "コントローラー起動中(%d 秒)", "Démarrage du contrôleur (%d s)", "Загрузка контроллера (%d с)",
     "กำลังบูตตัวควบคุม (%d วินาที)", "جارٍ تشغيل وحدة التحكم (%d ثانية)", "Controller startet (%d Sekunden)",
     "Iniciando el controlador (%d segundos)", "Iniciando o controlador (%d segundos)",
     "Đang khởi động bộ điều khiển (%d giây)", "Kontrolieris startē (%d sekundes)"),
    ("Display copyright information", "显示版权信息", "顯示版權資訊", "저작권 정보 표시", "著作権情報を表示",
     "Informations de copyright", "Сведения об авторских правах", "แสดงข้อมูลลิขสิทธิ์", "عرض معلومات حقوق النشر",
     "Copyright-Informationen", "Información de copyright", "Informações de direitos autorais",
     "Thông tin bản quyền", "Autortiesību informācija"),
    ("The status log could not be written: %1", "无法写入状态日志: %1", "無法寫入狀態記錄: %1",
     "상태 로그를 쓸 수 없습니다: %1", "ステータスログを書き込めませんでした: %1",
     "Le journal d'état n'a pas pu être écrit : %1", "Не удалось записать журнал состояния: %1",
     "ไม่สามารถเขียนบันทึกสถานะได้: %1", "تعذرت كتابة سجل الحالة: %1",
     "Das Statusprotokoll konnte nicht geschrieben werden: %1", "No se pudo escribir el registro de estado: %1",
     "Não foi possível gravar o registro de status: %1", "Không thể ghi nhật ký trạng thái: %1",
     "Neizdevās ierakstīt statusa žurnālu: %1"),
    # Controller type descriptions
    ("Maximum pixels:", "最大像素:", "最大像素:", "최대 픽셀:", "最大ピクセル数:", "Pixels maximum :",
     "Максимум пикселей:", "พิกเซลสูงสุด:", "أقصى عدد للبكسلات:", "Maximale Pixel:", "Píxeles máximos:",
     "Pixels máximos:", "Số điểm ảnh tối đa:", "Maksimālie pikseļi:"),
    ("   Single-color", "   单色", "   單色", "   단색", "   単色", "   Monochrome", "   Одноцветный", "   สีเดียว",
     "   لون واحد", "   Einfarbig", "   Un color", "   Uma cor", "   Đơn sắc", "   Vienkrāsains"),
    ("   Two-colors", "   双色", "   雙色", "   2색", "   2色", "   Bicolore", "   Двухцветный", "   สองสี",
     "   لونان", "   Zweifarbig", "   Dos colores", "   Duas cores", "   Hai màu", "   Divkrāsains"),
    ("   Three-colors", "   三色", "   三色", "   3색", "   3色", "   Tricolore", "   Трёхцветный", "   สามสี",
     "   ثلاثة ألوان", "   Dreifarbig", "   Tres colores", "   Três cores", "   Ba màu", "   Trīskrāsains"),
    (" dots", " 点", " 點", " 도트", " ドット", " points", " точек", " จุด", " نقطة",
     " Punkte", " puntos", " pontos", " điểm", " punkti"),
    ("Display Mode:", "显示模式:", "顯示模式:", "표시 모드:", "表示モード:", "Mode d'affichage :",
     "Режим отображения:", "โหมดการแสดงผล:", "وضع العرض:", "Anzeigemodus:", "Modo de visualización:",
     "Modo de exibição:", "Chế độ hiển thị:", "Attēlošanas režīms:"),
    ("Communication interface: RS232/RS485", "通讯接口: RS232/RS485", "通訊介面: RS232/RS485",
     "통신 인터페이스: RS232/RS485", "通信インターフェース: RS232/RS485", "Interface de communication : RS232/RS485",
     "Интерфейс связи: RS232/RS485", "อินเทอร์เฟซการสื่อสาร: RS232/RS485", "واجهة الاتصال: RS232/RS485",
     "Kommunikationsschnittstelle: RS232/RS485", "Interfaz de comunicación: RS232/RS485",
     "Interface de comunicação: RS232/RS485", "Giao diện truyền thông: RS232/RS485",
     "Komunikācijas saskarne: RS232/RS485"),
    ("Communication interface: RS232/RS485/100M Network", "通讯接口: RS232/RS485/100M网络",
     "通訊介面: RS232/RS485/100M網路", "통신 인터페이스: RS232/RS485/100M 네트워크",
     "通信インターフェース: RS232/RS485/100M ネットワーク", "Interface de communication : RS232/RS485/réseau 100M",
     "Интерфейс связи: RS232/RS485/сеть 100M", "อินเทอร์เฟซการสื่อสาร: RS232/RS485/เครือข่าย 100M",
     "واجهة الاتصال: RS232/RS485/شبكة 100M", "Kommunikationsschnittstelle: RS232/RS485/100M-Netzwerk",
     "Interfaz de comunicación: RS232/RS485/red 100M", "Interface de comunicação: RS232/RS485/rede 100M",
     "Giao diện truyền thông: RS232/RS485/mạng 100M", "Komunikācijas saskarne: RS232/RS485/100M tīkls"),
    ("Communication interface: RS232/RS485/100M Network/WiFi", "通讯接口: RS232/RS485/100M网络/WiFi",
     "通訊介面: RS232/RS485/100M網路/WiFi", "통신 인터페이스: RS232/RS485/100M 네트워크/WiFi",
     "通信インターフェース: RS232/RS485/100M ネットワーク/WiFi",
     "Interface de communication : RS232/RS485/réseau 100M/WiFi", "Интерфейс связи: RS232/RS485/сеть 100M/WiFi",
     "อินเทอร์เฟซการสื่อสาร: RS232/RS485/เครือข่าย 100M/WiFi", "واجهة الاتصال: RS232/RS485/شبكة 100M/WiFi",
     "Kommunikationsschnittstelle: RS232/RS485/100M-Netzwerk/WLAN",
     "Interfaz de comunicación: RS232/RS485/red 100M/WiFi", "Interface de comunicação: RS232/RS485/rede 100M/WiFi",
     "Giao diện truyền thông: RS232/RS485/mạng 100M/WiFi", "Komunikācijas saskarne: RS232/RS485/100M tīkls/WiFi"),
    ("Sensors: Temperature/Humidity", "传感器: 温度/湿度", "感測器: 溫度/濕度", "센서: 온도/습도",
     "センサー: 温度/湿度", "Capteurs : température/humidité", "Датчики: температура/влажность",
     "เซ็นเซอร์: อุณหภูมิ/ความชื้น", "المستشعرات: درجة الحرارة/الرطوبة", "Sensoren: Temperatur/Feuchte",
     "Sensores: temperatura/humedad", "Sensores: temperatura/umidade", "Cảm biến: nhiệt độ/độ ẩm",
     "Sensori: temperatūra/mitrums"),
    ("Timer support", "支持定时", "支援定時", "타이머 지원", "タイマー対応", "Minuterie prise en charge",
     "Поддержка таймера", "รองรับตัวตั้งเวลา", "دعم المؤقت", "Zeitschaltung unterstützt", "Admite temporizador",
     "Suporta temporizador", "Hỗ trợ hẹn giờ", "Atbalsta taimeri"),
    ("Support full-screen test", "支持全屏测试", "支援全螢幕測試", "전체 화면 테스트 지원", "全画面テスト対応",
     "Test plein écran pris en charge", "Поддержка полноэкранного теста", "รองรับการทดสอบเต็มจอ",
     "دعم اختبار ملء الشاشة", "Vollbildtest unterstützt", "Admite prueba de pantalla completa",
     "Suporta teste de tela cheia", "Hỗ trợ kiểm tra toàn màn hình", "Atbalsta pilnekrāna testu"),
    # Documents and settings files
    ("No file name", "没有文件名", "沒有檔案名稱", "파일 이름이 없습니다", "ファイル名がありません", "Aucun nom de fichier",
     "Нет имени файла", "ไม่มีชื่อไฟล์", "لا يوجد اسم ملف", "Kein Dateiname", "Sin nombre de archivo",
     "Sem nome de arquivo", "Không có tên tệp", "Nav faila nosaukuma"),
    ("%1 was not saved: the file there could not be read and is kept as it is.",
     "%1 未保存: 该位置的文件无法读取，已按原样保留。", "%1 未儲存: 該位置的檔案無法讀取，已按原樣保留。",
     "%1을(를) 저장하지 않았습니다: 그 위치의 파일을 읽을 수 없어 그대로 두었습니다.",
     "%1 は保存されませんでした: その場所のファイルを読み込めないため、そのまま残しています。",
     "%1 n'a pas été enregistré : le fichier existant n'a pas pu être lu et il est conservé tel quel.",
     "%1 не сохранён: имеющийся файл не удалось прочитать, он оставлен без изменений.",
     "ไม่ได้บันทึก %1: ไม่สามารถอ่านไฟล์ที่มีอยู่ได้ จึงคงไว้ตามเดิม",
     "لم يتم حفظ %1: تعذرت قراءة الملف الموجود وتم الإبقاء عليه كما هو.",
     "%1 wurde nicht gespeichert: Die dortige Datei konnte nicht gelesen werden und bleibt unverändert.",
     "%1 no se guardó: el archivo existente no se pudo leer y se conserva tal cual.",
     "%1 não foi salvo: o arquivo existente não pôde ser lido e é mantido como está.",
     "Chưa lưu %1: không thể đọc tệp hiện có nên tệp được giữ nguyên.",
     "%1 netika saglabāts: esošo failu neizdevās nolasīt, un tas paliek nemainīts."),
    ("%1 could not be saved: %2", "无法保存 %1: %2", "無法儲存 %1: %2", "%1을(를) 저장할 수 없습니다: %2",
     "%1 を保存できませんでした: %2", "%1 n'a pas pu être enregistré : %2", "Не удалось сохранить %1: %2",
     "ไม่สามารถบันทึก %1 ได้: %2", "تعذر حفظ %1: %2", "%1 konnte nicht gespeichert werden: %2",
     "No se pudo guardar %1: %2", "Não foi possível salvar %1: %2", "Không thể lưu %1: %2",
     "Neizdevās saglabāt %1: %2"),
    ("%1 could not be read and was renamed to %2; defaults are used in its place.",
     "无法读取 %1，已将其重命名为 %2；改用默认值。", "無法讀取 %1，已將其重新命名為 %2；改用預設值。",
     "%1을(를) 읽을 수 없어 %2(으)로 이름을 바꿨습니다. 대신 기본값을 사용합니다.",
     "%1 を読み込めなかったため %2 に名前を変更しました。代わりに既定値を使用します。",
     "%1 n'a pas pu être lu et a été renommé en %2 ; les valeurs par défaut sont utilisées à la place.",
     "Не удалось прочитать %1, файл переименован в %2; вместо него используются значения по умолчанию.",
     "ไม่สามารถอ่าน %1 ได้ จึงเปลี่ยนชื่อเป็น %2 และใช้ค่าเริ่มต้นแทน",
     "تعذرت قراءة %1 وأُعيدت تسميته إلى %2؛ تُستخدم القيم الافتراضية بدلاً منه.",
     "%1 konnte nicht gelesen werden und wurde in %2 umbenannt; stattdessen werden Standardwerte verwendet.",
     "No se pudo leer %1 y se renombró a %2; se usan los valores predeterminados en su lugar.",
     "Não foi possível ler %1 e ele foi renomeado para %2; os valores padrão são usados no lugar.",
     "Không thể đọc %1 nên đã đổi tên thành %2; dùng giá trị mặc định thay thế.",
     "%1 neizdevās nolasīt, un tas tika pārdēvēts par %2; tā vietā tiek izmantotas noklusējuma vērtības."),
    ("%1 could not be read; defaults are used in its place and the file is kept as it is.",
     "无法读取 %1；改用默认值，文件按原样保留。", "無法讀取 %1；改用預設值，檔案按原樣保留。",
     "%1을(를) 읽을 수 없습니다. 대신 기본값을 사용하며 파일은 그대로 둡니다.",
     "%1 を読み込めませんでした。代わりに既定値を使用し、ファイルはそのまま残します。",
     "%1 n'a pas pu être lu ; les valeurs par défaut sont utilisées et le fichier est conservé tel quel.",
     "Не удалось прочитать %1; используются значения по умолчанию, файл оставлен без изменений.",
     "ไม่สามารถอ่าน %1 ได้ จึงใช้ค่าเริ่มต้นแทนและคงไฟล์ไว้ตามเดิม",
     "تعذرت قراءة %1؛ تُستخدم القيم الافتراضية بدلاً منه ويُبقى على الملف كما هو.",
     "%1 konnte nicht gelesen werden; stattdessen werden Standardwerte verwendet, die Datei bleibt unverändert.",
     "No se pudo leer %1; se usan los valores predeterminados y el archivo se conserva tal cual.",
     "Não foi possível ler %1; os valores padrão são usados e o arquivo é mantido como está.",
     "Không thể đọc %1; dùng giá trị mặc định thay thế và giữ nguyên tệp.",
     "%1 neizdevās nolasīt; tiek izmantotas noklusējuma vērtības, un fails paliek nemainīts."),
    ("%1 could not be opened: %2", "无法打开 %1: %2", "無法開啟 %1: %2", "%1을(를) 열 수 없습니다: %2",
     "%1 を開けませんでした: %2", "%1 n'a pas pu être ouvert : %2", "Не удалось открыть %1: %2",
     "ไม่สามารถเปิด %1 ได้: %2", "تعذر فتح %1: %2", "%1 konnte nicht geöffnet werden: %2",
     "No se pudo abrir %1: %2", "Não foi possível abrir %1: %2", "Không thể mở %1: %2", "Neizdevās atvērt %1: %2"),
    ("The folder %1 could not be created; the documents are kept in memory only.",
     "无法创建文件夹 %1；文档仅保存在内存中。", "無法建立資料夾 %1；文件僅保存在記憶體中。",
     "폴더 %1을(를) 만들 수 없습니다. 문서는 메모리에만 보관됩니다.",
     "フォルダー %1 を作成できませんでした。ドキュメントはメモリ上にのみ保持されます。",
     "Le dossier %1 n'a pas pu être créé ; les documents sont conservés en mémoire seulement.",
     "Не удалось создать папку %1; документы хранятся только в памяти.",
     "ไม่สามารถสร้างโฟลเดอร์ %1 ได้ เอกสารจะถูกเก็บไว้ในหน่วยความจำเท่านั้น",
     "تعذر إنشاء المجلد %1؛ تُحفظ المستندات في الذاكرة فقط.",
     "Der Ordner %1 konnte nicht angelegt werden; die Dokumente werden nur im Speicher gehalten.",
     "No se pudo crear la carpeta %1; los documentos se conservan solo en memoria.",
     "Não foi possível criar a pasta %1; os documentos são mantidos apenas na memória.",
     "Không thể tạo thư mục %1; tài liệu chỉ được giữ trong bộ nhớ.",
     "Neizdevās izveidot mapi %1; dokumenti tiek glabāti tikai atmiņā."),
    ("The program document %1 of screen %2 was not found; a new one is made.",
     "未找到屏幕 %2 的节目文档 %1；已新建一个。", "找不到螢幕 %2 的節目文件 %1；已新建一個。",
     "화면 %2의 프로그램 문서 %1을(를) 찾을 수 없어 새로 만듭니다.",
     "画面 %2 のプログラムドキュメント %1 が見つからないため、新しく作成します。",
     "Le document de programmes %1 de l'écran %2 est introuvable ; un nouveau est créé.",
     "Документ программ %1 экрана %2 не найден; создаётся новый.",
     "ไม่พบเอกสารรายการ %1 ของหน้าจอ %2 จึงสร้างขึ้นใหม่",
     "لم يُعثر على مستند البرامج %1 للشاشة %2؛ يتم إنشاء مستند جديد.",
     "Das Programmdokument %1 des Bildschirms %2 wurde nicht gefunden; ein neues wird angelegt.",
     "No se encontró el documento de programas %1 de la pantalla %2; se crea uno nuevo.",
     "O documento de programas %1 da tela %2 não foi encontrado; um novo é criado.",
     "Không tìm thấy tài liệu chương trình %1 của màn hình %2; đã tạo tài liệu mới.",
     "Ekrāna %2 programmu dokuments %1 netika atrasts; tiek izveidots jauns."),
    ("The programs of screen %1 could not be saved: it has no program document.",
     "无法保存屏幕 %1 的节目: 该屏幕没有节目文档。", "無法儲存螢幕 %1 的節目: 該螢幕沒有節目文件。",
     "화면 %1의 프로그램을 저장할 수 없습니다: 프로그램 문서가 없습니다.",
     "画面 %1 のプログラムを保存できませんでした: プログラムドキュメントがありません。",
     "Les programmes de l'écran %1 n'ont pas pu être enregistrés : il n'a pas de document de programmes.",
     "Не удалось сохранить программы экрана %1: у него нет документа программ.",
     "ไม่สามารถบันทึกรายการของหน้าจอ %1 ได้: หน้าจอนี้ไม่มีเอกสารรายการ",
     "تعذر حفظ برامج الشاشة %1: لا يوجد لها مستند برامج.",
     "Die Programme des Bildschirms %1 konnten nicht gespeichert werden: Er hat kein Programmdokument.",
     "No se pudieron guardar los programas de la pantalla %1: no tiene documento de programas.",
     "Não foi possível salvar os programas da tela %1: ela não tem documento de programas.",
     "Không thể lưu chương trình của màn hình %1: màn hình không có tài liệu chương trình.",
     "Ekrāna %1 programmas neizdevās saglabāt: tam nav programmu dokumenta."),
    # Conversion refusals
    ("The program %1 does not exist.", "节目 %1 不存在。", "節目 %1 不存在。", "프로그램 %1이(가) 없습니다.",
     "プログラム %1 は存在しません。", "Le programme %1 n'existe pas.", "Программа %1 не существует.",
     "ไม่มีรายการ %1", "البرنامج %1 غير موجود.", "Das Programm %1 existiert nicht.", "El programa %1 no existe.",
     "O programa %1 não existe.", "Chương trình %1 không tồn tại.", "Programma %1 neeksistē."),
    ("The zone %1 of the program %2 does not exist.", "节目 %2 的区域 %1 不存在。", "節目 %2 的區域 %1 不存在。",
     "프로그램 %2의 영역 %1이(가) 없습니다.", "プログラム %2 のエリア %1 は存在しません。",
     "La zone %1 du programme %2 n'existe pas.", "Зона %1 программы %2 не существует.", "ไม่มีโซน %1 ในรายการ %2",
     "المنطقة %1 في البرنامج %2 غير موجودة.", "Die Zone %1 des Programms %2 existiert nicht.",
     "La zona %1 del programa %2 no existe.", "A zona %1 do programa %2 não existe.",
     "Vùng %1 của chương trình %2 không tồn tại.", "Programmas %2 zona %1 neeksistē."),
    ("The position or size of the zone \"%1\" is out of range.", "区域“%1”的位置或尺寸超出范围。",
     "區域「%1」的位置或尺寸超出範圍。", "영역 \"%1\"의 위치 또는 크기가 범위를 벗어났습니다.",
     "エリア「%1」の位置またはサイズが範囲外です。", "La position ou la taille de la zone « %1 » est hors limites.",
     "Положение или размер зоны «%1» выходит за допустимые пределы.", "ตำแหน่งหรือขนาดของโซน \"%1\" อยู่นอกช่วง",
     "موضع المنطقة \"%1\" أو حجمها خارج النطاق.", "Position oder Größe der Zone „%1“ liegt außerhalb des Bereichs.",
     "La posición o el tamaño de la zona \"%1\" está fuera de rango.",
     "A posição ou o tamanho da zona \"%1\" está fora do intervalo.",
     "Vị trí hoặc kích thước của vùng \"%1\" vượt quá phạm vi.", "Zonas \"%1\" novietojums vai izmērs ir ārpus robežām."),
    ("The zone \"%1\" is too large.", "区域“%1”太大。", "區域「%1」太大。", "영역 \"%1\"이(가) 너무 큽니다.",
     "エリア「%1」が大きすぎます。", "La zone « %1 » est trop grande.", "Зона «%1» слишком велика.",
     "โซน \"%1\" ใหญ่เกินไป", "المنطقة \"%1\" كبيرة جدًا.", "Die Zone „%1“ ist zu groß.",
     "La zona \"%1\" es demasiado grande.", "A zona \"%1\" é grande demais.", "Vùng \"%1\" quá lớn.",
     "Zona \"%1\" ir pārāk liela."),
    ("The screen has more dynamic zones than the controller can take.", "屏幕的动态区数量超过控制器的容量。",
     "螢幕的動態區數量超過控制器的容量。", "화면의 동적 영역이 컨트롤러가 처리할 수 있는 수보다 많습니다.",
     "画面の動的エリアがコントローラーの上限を超えています。",
     "L'écran a plus de zones dynamiques que le contrôleur ne peut en prendre.",
     "На экране больше динамических зон, чем допускает контроллер.", "หน้าจอมีโซนไดนามิกมากกว่าที่ตัวควบคุมรองรับได้",
     "تحتوي الشاشة على مناطق ديناميكية أكثر مما تستوعبه وحدة التحكم.",
     "Der Bildschirm hat mehr dynamische Zonen, als der Controller aufnehmen kann.",
     "La pantalla tiene más zonas dinámicas de las que admite el controlador.",
     "A tela tem mais zonas dinâmicas do que o controlador suporta.",
     "Màn hình có nhiều vùng động hơn mức bộ điều khiển cho phép.",
     "Ekrānam ir vairāk dinamisko zonu, nekā kontrolieris spēj pieņemt."),
    ("The content of the dynamic zone \"%1\" is too large to be sent.", "动态区“%1”的内容太大，无法发送。",
     "動態區「%1」的內容太大，無法發送。", "동적 영역 \"%1\"의 내용이 너무 커서 전송할 수 없습니다.",
     "動的エリア「%1」の内容が大きすぎて送信できません。",
     "Le contenu de la zone dynamique « %1 » est trop volumineux pour être envoyé.",
     "Содержимое динамической зоны «%1» слишком велико для отправки.", "เนื้อหาของโซนไดนามิก \"%1\" ใหญ่เกินกว่าจะส่งได้",
     "محتوى المنطقة الديناميكية \"%1\" أكبر من أن يُرسل.",
     "Der Inhalt der dynamischen Zone „%1“ ist zu groß zum Senden.",
     "El contenido de la zona dinámica \"%1\" es demasiado grande para enviarlo.",
     "O conteúdo da zona dinâmica \"%1\" é grande demais para ser enviado.",
     "Nội dung của vùng động \"%1\" quá lớn để gửi.", "Dinamiskās zonas \"%1\" saturs ir pārāk liels nosūtīšanai."),
    ("The dynamic zones of the screen hold too much content to be sent at once.", "屏幕动态区的内容过多，无法一次发送。",
     "螢幕動態區的內容過多，無法一次發送。", "화면의 동적 영역 내용이 너무 많아 한 번에 전송할 수 없습니다.",
     "画面の動的エリアの内容が多すぎて一度に送信できません。",
     "Les zones dynamiques de l'écran contiennent trop de données pour être envoyées en une fois.",
     "Динамические зоны экрана содержат слишком много данных для одной отправки.",
     "โซนไดนามิกของหน้าจอมีเนื้อหามากเกินกว่าจะส่งในครั้งเดียว",
     "تحتوي المناطق الديناميكية للشاشة على محتوى أكبر من أن يُرسل دفعة واحدة.",
     "Die dynamischen Zonen des Bildschirms enthalten zu viel, um auf einmal gesendet zu werden.",
     "Las zonas dinámicas de la pantalla contienen demasiado para enviarse de una vez.",
     "As zonas dinâmicas da tela contêm conteúdo demais para serem enviadas de uma vez.",
     "Các vùng động của màn hình chứa quá nhiều nội dung để gửi một lần.",
     "Ekrāna dinamiskajās zonās ir pārāk daudz satura, lai to nosūtītu vienā reizē."),
    ("The screen %1 does not exist.", "屏幕 %1 不存在。", "螢幕 %1 不存在。", "화면 %1이(가) 없습니다.",
     "画面 %1 は存在しません。", "L'écran %1 n'existe pas.", "Экран %1 не существует.", "ไม่มีหน้าจอ %1",
     "الشاشة %1 غير موجودة.", "Der Bildschirm %1 existiert nicht.", "La pantalla %1 no existe.",
     "A tela %1 não existe.", "Màn hình %1 không tồn tại.", "Ekrāns %1 neeksistē."),
    ("The zone \"%1\" has no file %2.", "区域“%1”没有文件 %2。", "區域「%1」沒有檔案 %2。",
     "영역 \"%1\"에 파일 %2이(가) 없습니다.", "エリア「%1」にファイル %2 がありません。",
     "La zone « %1 » n'a pas de fichier %2.", "В зоне «%1» нет файла %2.", "โซน \"%1\" ไม่มีไฟล์ %2",
     "لا تحتوي المنطقة \"%1\" على الملف %2.", "Die Zone „%1“ hat keine Datei %2.", "La zona \"%1\" no tiene el archivo %2.",
     "A zona \"%1\" não tem o arquivo %2.", "Vùng \"%1\" không có tệp %2.", "Zonai \"%1\" nav faila %2."),
    ("The page %1 cannot be sent: the controller numbers at most 256 pages.",
     "无法发送第 %1 页: 控制器最多支持 256 页。", "無法發送第 %1 頁: 控制器最多支援 256 頁。",
     "%1 페이지를 전송할 수 없습니다: 컨트롤러는 최대 256페이지까지 지원합니다.",
     "ページ %1 を送信できません: コントローラーは最大 256 ページまでです。",
     "La page %1 ne peut pas être envoyée : le contrôleur gère au plus 256 pages.",
     "Страницу %1 нельзя отправить: контроллер поддерживает не более 256 страниц.",
     "ไม่สามารถส่งหน้า %1 ได้: ตัวควบคุมรองรับได้สูงสุด 256 หน้า",
     "لا يمكن إرسال الصفحة %1: تدعم وحدة التحكم 256 صفحة على الأكثر.",
     "Die Seite %1 kann nicht gesendet werden: Der Controller zählt höchstens 256 Seiten.",
     "La página %1 no se puede enviar: el controlador admite como máximo 256 páginas.",
     "A página %1 não pode ser enviada: o controlador suporta no máximo 256 páginas.",
     "Không thể gửi trang %1: bộ điều khiển chỉ hỗ trợ tối đa 256 trang.",
     "Lapu %1 nevar nosūtīt: kontrolieris atbalsta ne vairāk kā 256 lapas."),
    ("The text of the page %1 is too long to be sent.", "第 %1 页的文字太长，无法发送。", "第 %1 頁的文字太長，無法發送。",
     "%1 페이지의 텍스트가 너무 길어 전송할 수 없습니다.", "ページ %1 のテキストが長すぎて送信できません。",
     "Le texte de la page %1 est trop long pour être envoyé.", "Текст страницы %1 слишком длинный для отправки.",
     "ข้อความของหน้า %1 ยาวเกินกว่าจะส่งได้", "نص الصفحة %1 أطول من أن يُرسل.",
     "Der Text der Seite %1 ist zu lang zum Senden.", "El texto de la página %1 es demasiado largo para enviarlo.",
     "O texto da página %1 é longo demais para ser enviado.", "Văn bản của trang %1 quá dài để gửi.",
     "Lapas %1 teksts ir pārāk garš nosūtīšanai."),
    ("The start logo does not fit the screen.", "开机LOGO超出屏幕尺寸。", "開機LOGO超出螢幕尺寸。",
     "시작 로고가 화면에 맞지 않습니다.", "起動ロゴが画面に収まりません。",
     "Le logo de démarrage ne tient pas sur l'écran.", "Логотип запуска не помещается на экране.",
     "โลโก้เริ่มต้นมีขนาดไม่พอดีกับหน้าจอ", "شعار بدء التشغيل لا يلائم الشاشة.",
     "Das Startlogo passt nicht auf den Bildschirm.", "El logotipo de inicio no cabe en la pantalla.",
     "O logotipo de inicialização não cabe na tela.", "Logo khởi động không vừa với màn hình.",
     "Sākuma logotips neietilpst ekrānā."),
    ("The picture file cannot be read.", "无法读取图片文件。", "無法讀取圖片檔案。", "그림 파일을 읽을 수 없습니다.",
     "画像ファイルを読み込めません。", "Le fichier image ne peut pas être lu.", "Не удаётся прочитать файл изображения.",
     "ไม่สามารถอ่านไฟล์รูปภาพได้", "تتعذر قراءة ملف الصورة.", "Die Bilddatei kann nicht gelesen werden.",
     "No se puede leer el archivo de imagen.", "Não é possível ler o arquivo de imagem.", "Không thể đọc tệp hình ảnh.",
     "Attēla failu nevar nolasīt."),
    ("The picture file is not a BMP picture.", "图片文件不是BMP图片。", "圖片檔案不是BMP圖片。",
     "그림 파일이 BMP 그림이 아닙니다.", "画像ファイルが BMP 画像ではありません。",
     "Le fichier image n'est pas une image BMP.", "Файл изображения не является изображением BMP.",
     "ไฟล์รูปภาพไม่ใช่รูปภาพ BMP", "ملف الصورة ليس صورة BMP.", "Die Bilddatei ist kein BMP-Bild.",
     "El archivo de imagen no es una imagen BMP.", "O arquivo de imagem não é uma imagem BMP.",
     "Tệp hình ảnh không phải ảnh BMP.", "Attēla fails nav BMP attēls."),
    ("The picture file's header is damaged.", "图片文件的文件头已损坏。", "圖片檔案的檔頭已損毀。",
     "그림 파일의 헤더가 손상되었습니다.", "画像ファイルのヘッダーが破損しています。",
     "L'en-tête du fichier image est endommagé.", "Заголовок файла изображения повреждён.",
     "ส่วนหัวของไฟล์รูปภาพเสียหาย", "ترويسة ملف الصورة تالفة.", "Der Kopf der Bilddatei ist beschädigt.",
     "El encabezado del archivo de imagen está dañado.", "O cabeçalho do arquivo de imagem está danificado.",
     "Phần đầu của tệp hình ảnh bị hỏng.", "Attēla faila galvene ir bojāta."),
    ("The picture is too large.", "图片太大。", "圖片太大。", "그림이 너무 큽니다.", "画像が大きすぎます。",
     "L'image est trop grande.", "Изображение слишком большое.", "รูปภาพใหญ่เกินไป", "الصورة كبيرة جدًا.",
     "Das Bild ist zu groß.", "La imagen es demasiado grande.", "A imagem é grande demais.", "Hình ảnh quá lớn.",
     "Attēls ir pārāk liels."),
    ("The picture file's pixel data is damaged.", "图片文件的像素数据已损坏。", "圖片檔案的像素資料已損毀。",
     "그림 파일의 픽셀 데이터가 손상되었습니다.", "画像ファイルのピクセルデータが破損しています。",
     "Les données de pixels du fichier image sont endommagées.", "Пиксельные данные файла изображения повреждены.",
     "ข้อมูลพิกเซลของไฟล์รูปภาพเสียหาย", "بيانات البكسلات في ملف الصورة تالفة.",
     "Die Pixeldaten der Bilddatei sind beschädigt.", "Los datos de píxeles del archivo de imagen están dañados.",
     "Os dados de pixels do arquivo de imagem estão danificados.", "Dữ liệu điểm ảnh của tệp hình ảnh bị hỏng.",
     "Attēla faila pikseļu dati ir bojāti."),
    ("The picture file uses a compression that is not supported.", "图片文件使用了不支持的压缩方式。",
     "圖片檔案使用了不支援的壓縮方式。", "그림 파일이 지원되지 않는 압축 방식을 사용합니다.",
     "画像ファイルはサポートされていない圧縮方式を使用しています。",
     "Le fichier image utilise une compression non prise en charge.",
     "Файл изображения использует неподдерживаемое сжатие.", "ไฟล์รูปภาพใช้การบีบอัดที่ไม่รองรับ",
     "يستخدم ملف الصورة ضغطًا غير مدعوم.", "Die Bilddatei verwendet eine nicht unterstützte Komprimierung.",
     "El archivo de imagen usa una compresión no admitida.", "O arquivo de imagem usa uma compressão sem suporte.",
     "Tệp hình ảnh dùng kiểu nén không được hỗ trợ.", "Attēla fails izmanto neatbalstītu saspiešanu."),
    ("The picture file's colour depth is not supported.", "不支持图片文件的颜色深度。", "不支援圖片檔案的色彩深度。",
     "그림 파일의 색 농도는 지원되지 않습니다.", "画像ファイルの色深度はサポートされていません。",
     "La profondeur de couleur du fichier image n'est pas prise en charge.",
     "Глубина цвета файла изображения не поддерживается.", "ไม่รองรับความลึกสีของไฟล์รูปภาพ",
     "عمق الألوان في ملف الصورة غير مدعوم.", "Die Farbtiefe der Bilddatei wird nicht unterstützt.",
     "La profundidad de color del archivo de imagen no es compatible.",
     "A profundidade de cor do arquivo de imagem não é suportada.",
     "Độ sâu màu của tệp hình ảnh không được hỗ trợ.", "Attēla faila krāsu dziļums netiek atbalstīts."),
    ("The picture file's colour table is damaged.", "图片文件的调色板已损坏。", "圖片檔案的調色盤已損毀。",
     "그림 파일의 색상표가 손상되었습니다.", "画像ファイルのカラーテーブルが破損しています。",
     "La table des couleurs du fichier image est endommagée.", "Таблица цветов файла изображения повреждена.",
     "ตารางสีของไฟล์รูปภาพเสียหาย", "جدول الألوان في ملف الصورة تالف.",
     "Die Farbtabelle der Bilddatei ist beschädigt.", "La tabla de colores del archivo de imagen está dañada.",
     "A tabela de cores do arquivo de imagem está danificada.", "Bảng màu của tệp hình ảnh bị hỏng.",
     "Attēla faila krāsu tabula ir bojāta."),
    ("The picture file is shorter than its header says.", "图片文件比文件头所示的短。", "圖片檔案比檔頭所示的短。",
     "그림 파일이 헤더에 표시된 것보다 짧습니다.", "画像ファイルがヘッダーの示すサイズより短いです。",
     "Le fichier image est plus court que ne l'indique son en-tête.",
     "Файл изображения короче, чем указано в его заголовке.", "ไฟล์รูปภาพสั้นกว่าที่ส่วนหัวระบุ",
     "ملف الصورة أقصر مما تذكره ترويسته.", "Die Bilddatei ist kürzer, als ihr Kopf angibt.",
     "El archivo de imagen es más corto de lo que indica su encabezado.",
     "O arquivo de imagem é mais curto do que o cabeçalho indica.",
     "Tệp hình ảnh ngắn hơn so với phần đầu cho biết.", "Attēla fails ir īsāks, nekā norādīts tā galvenē."),
    ("The picture file cannot be opened.", "无法打开图片文件。", "無法開啟圖片檔案。", "그림 파일을 열 수 없습니다.",
     "画像ファイルを開けません。", "Le fichier image ne peut pas être ouvert.", "Не удаётся открыть файл изображения.",
     "ไม่สามารถเปิดไฟล์รูปภาพได้", "يتعذر فتح ملف الصورة.", "Die Bilddatei kann nicht geöffnet werden.",
     "No se puede abrir el archivo de imagen.", "Não é possível abrir o arquivo de imagem.",
     "Không thể mở tệp hình ảnh.", "Attēla failu nevar atvērt."),
    ("The picture file cannot be decoded.", "无法解码图片文件。", "無法解碼圖片檔案。", "그림 파일을 디코딩할 수 없습니다.",
     "画像ファイルをデコードできません。", "Le fichier image ne peut pas être décodé.",
     "Не удаётся декодировать файл изображения.", "ไม่สามารถถอดรหัสไฟล์รูปภาพได้", "يتعذر فك ترميز ملف الصورة.",
     "Die Bilddatei kann nicht dekodiert werden.", "No se puede decodificar el archivo de imagen.",
     "Não é possível decodificar o arquivo de imagem.", "Không thể giải mã tệp hình ảnh.",
     "Attēla failu nevar atkodēt."),
    ("The file is not a BMP or JPEG picture.", "该文件不是BMP或JPEG图片。", "該檔案不是BMP或JPEG圖片。",
     "파일이 BMP 또는 JPEG 그림이 아닙니다.", "ファイルが BMP または JPEG 画像ではありません。",
     "Le fichier n'est pas une image BMP ou JPEG.", "Файл не является изображением BMP или JPEG.",
     "ไฟล์นี้ไม่ใช่รูปภาพ BMP หรือ JPEG", "الملف ليس صورة BMP أو JPEG.", "Die Datei ist kein BMP- oder JPEG-Bild.",
     "El archivo no es una imagen BMP ni JPEG.", "O arquivo não é uma imagem BMP ou JPEG.",
     "Tệp không phải ảnh BMP hoặc JPEG.", "Fails nav BMP vai JPEG attēls."),
    ("The program %1 cannot be named for the controller: at most 1000 programs are possible.",
     "无法为控制器命名节目 %1: 最多只能有 1000 个节目。", "無法為控制器命名節目 %1: 最多只能有 1000 個節目。",
     "컨트롤러용으로 프로그램 %1의 이름을 지정할 수 없습니다: 프로그램은 최대 1000개까지 가능합니다.",
     "コントローラー用にプログラム %1 の名前を付けられません: プログラムは最大 1000 個までです。",
     "Le programme %1 ne peut pas être nommé pour le contrôleur : 1000 programmes au plus sont possibles.",
     "Программе %1 нельзя присвоить имя для контроллера: возможно не более 1000 программ.",
     "ไม่สามารถตั้งชื่อรายการ %1 สำหรับตัวควบคุมได้: มีรายการได้สูงสุด 1000 รายการ",
     "لا يمكن تسمية البرنامج %1 لوحدة التحكم: الحد الأقصى 1000 برنامج.",
     "Das Programm %1 kann für den Controller nicht benannt werden: Höchstens 1000 Programme sind möglich.",
     "El programa %1 no se puede nombrar para el controlador: como máximo se admiten 1000 programas.",
     "O programa %1 não pode ser nomeado para o controlador: no máximo 1000 programas são possíveis.",
     "Không thể đặt tên chương trình %1 cho bộ điều khiển: chỉ có thể có tối đa 1000 chương trình.",
     "Programmai %1 nevar piešķirt nosaukumu kontrolierim: iespējamas ne vairāk kā 1000 programmas."),
    ("The program %1 has an unknown program type %2.", "节目 %1 的节目类型 %2 未知。", "節目 %1 的節目類型 %2 未知。",
     "프로그램 %1의 프로그램 유형 %2을(를) 알 수 없습니다.", "プログラム %1 のプログラム種類 %2 は不明です。",
     "Le programme %1 a un type de programme inconnu %2.", "У программы %1 неизвестный тип программы %2.",
     "รายการ %1 มีประเภทรายการ %2 ที่ไม่รู้จัก", "البرنامج %1 له نوع برنامج غير معروف %2.",
     "Das Programm %1 hat einen unbekannten Programmtyp %2.", "El programa %1 tiene un tipo de programa desconocido %2.",
     "O programa %1 tem um tipo de programa desconhecido %2.", "Chương trình %1 có loại chương trình %2 không xác định.",
     "Programmai %1 ir nezināms programmas tips %2."),
    ("The play length of the program \"%1\" is out of range.", "节目“%1”的播放时长超出范围。",
     "節目「%1」的播放時長超出範圍。", "프로그램 \"%1\"의 재생 시간이 범위를 벗어났습니다.",
     "プログラム「%1」の再生時間が範囲外です。", "La durée de lecture du programme « %1 » est hors limites.",
     "Длительность воспроизведения программы «%1» вне допустимых пределов.", "ระยะเวลาเล่นของรายการ \"%1\" อยู่นอกช่วง",
     "مدة تشغيل البرنامج \"%1\" خارج النطاق.", "Die Wiedergabedauer des Programms „%1“ liegt außerhalb des Bereichs.",
     "La duración de reproducción del programa \"%1\" está fuera de rango.",
     "A duração de reprodução do programa \"%1\" está fora do intervalo.",
     "Thời lượng phát của chương trình \"%1\" vượt quá phạm vi.",
     "Programmas \"%1\" atskaņošanas ilgums ir ārpus robežām."),
    ("The play dates of the program \"%1\" are out of range.", "节目“%1”的播放日期超出范围。",
     "節目「%1」的播放日期超出範圍。", "프로그램 \"%1\"의 재생 날짜가 범위를 벗어났습니다.",
     "プログラム「%1」の再生日付が範囲外です。", "Les dates de lecture du programme « %1 » sont hors limites.",
     "Даты воспроизведения программы «%1» вне допустимых пределов.", "วันที่เล่นของรายการ \"%1\" อยู่นอกช่วง",
     "تواريخ تشغيل البرنامج \"%1\" خارج النطاق.", "Die Wiedergabedaten des Programms „%1“ liegen außerhalb des Bereichs.",
     "Las fechas de reproducción del programa \"%1\" están fuera de rango.",
     "As datas de reprodução do programa \"%1\" estão fora do intervalo.",
     "Ngày phát của chương trình \"%1\" vượt quá phạm vi.", "Programmas \"%1\" atskaņošanas datumi ir ārpus robežām."),
    ("The program \"%1\" has too many play periods.", "节目“%1”的播放时段过多。", "節目「%1」的播放時段過多。",
     "프로그램 \"%1\"의 재생 시간대가 너무 많습니다.", "プログラム「%1」の再生時間帯が多すぎます。",
     "Le programme « %1 » a trop de plages de lecture.", "У программы «%1» слишком много периодов воспроизведения.",
     "รายการ \"%1\" มีช่วงเวลาเล่นมากเกินไป", "البرنامج \"%1\" له فترات تشغيل كثيرة جدًا.",
     "Das Programm „%1“ hat zu viele Wiedergabezeiträume.", "El programa \"%1\" tiene demasiados periodos de reproducción.",
     "O programa \"%1\" tem períodos de reprodução demais.", "Chương trình \"%1\" có quá nhiều khoảng thời gian phát.",
     "Programmai \"%1\" ir pārāk daudz atskaņošanas periodu."),
    ("The play periods of the program \"%1\" are out of range.", "节目“%1”的播放时段超出范围。",
     "節目「%1」的播放時段超出範圍。", "프로그램 \"%1\"의 재생 시간대가 범위를 벗어났습니다.",
     "プログラム「%1」の再生時間帯が範囲外です。", "Les plages de lecture du programme « %1 » sont hors limites.",
     "Периоды воспроизведения программы «%1» вне допустимых пределов.", "ช่วงเวลาเล่นของรายการ \"%1\" อยู่นอกช่วง",
     "فترات تشغيل البرنامج \"%1\" خارج النطاق.",
     "Die Wiedergabezeiträume des Programms „%1“ liegen außerhalb des Bereichs.",
     "Los periodos de reproducción del programa \"%1\" están fuera de rango.",
     "Os períodos de reprodução do programa \"%1\" estão fora do intervalo.",
     "Các khoảng thời gian phát của chương trình \"%1\" vượt quá phạm vi.",
     "Programmas \"%1\" atskaņošanas periodi ir ārpus robežām."),
    ("The border width of the program \"%1\" is out of range.", "节目“%1”的边框宽度超出范围。",
     "節目「%1」的邊框寬度超出範圍。", "프로그램 \"%1\"의 테두리 너비가 범위를 벗어났습니다.",
     "プログラム「%1」の枠の幅が範囲外です。", "La largeur de bordure du programme « %1 » est hors limites.",
     "Ширина рамки программы «%1» вне допустимых пределов.", "ความกว้างกรอบของรายการ \"%1\" อยู่นอกช่วง",
     "عرض إطار البرنامج \"%1\" خارج النطاق.", "Die Rahmenbreite des Programms „%1“ liegt außerhalb des Bereichs.",
     "El ancho del borde del programa \"%1\" está fuera de rango.",
     "A largura da borda do programa \"%1\" está fora do intervalo.",
     "Độ rộng viền của chương trình \"%1\" vượt quá phạm vi.", "Programmas \"%1\" apmales platums ir ārpus robežām."),
    ("The border of the program \"%1\" cannot be packed for a row unit of %2 pixels.",
     "节目“%1”的边框无法按 %2 像素的行单位打包。", "節目「%1」的邊框無法按 %2 像素的行單位封裝。",
     "프로그램 \"%1\"의 테두리를 %2픽셀 행 단위로 묶을 수 없습니다.",
     "プログラム「%1」の枠を %2 ピクセルの行単位でパックできません。",
     "La bordure du programme « %1 » ne peut pas être empaquetée pour une unité de ligne de %2 pixels.",
     "Рамку программы «%1» нельзя упаковать для строки по %2 пикселей.",
     "ไม่สามารถแพ็กกรอบของรายการ \"%1\" สำหรับหน่วยแถว %2 พิกเซลได้",
     "لا يمكن حزم إطار البرنامج \"%1\" لوحدة صف من %2 بكسل.",
     "Der Rahmen des Programms „%1“ kann nicht für eine Zeileneinheit von %2 Pixeln gepackt werden.",
     "El borde del programa \"%1\" no se puede empaquetar para una unidad de fila de %2 píxeles.",
     "A borda do programa \"%1\" não pode ser empacotada para uma unidade de linha de %2 pixels.",
     "Không thể đóng gói viền của chương trình \"%1\" cho đơn vị hàng %2 điểm ảnh.",
     "Programmas \"%1\" apmali nevar iepakot %2 pikseļu rindas vienībai."),
    ("The border picture \"%1\" of the program \"%2\" cannot be read.", "无法读取节目“%2”的边框图片“%1”。",
     "無法讀取節目「%2」的邊框圖片「%1」。", "프로그램 \"%2\"의 테두리 그림 \"%1\"을(를) 읽을 수 없습니다.",
     "プログラム「%2」の枠画像「%1」を読み込めません。",
     "L'image de bordure « %1 » du programme « %2 » ne peut pas être lue.",
     "Не удаётся прочитать изображение рамки «%1» программы «%2».", "ไม่สามารถอ่านรูปกรอบ \"%1\" ของรายการ \"%2\" ได้",
     "تتعذر قراءة صورة الإطار \"%1\" للبرنامج \"%2\".",
     "Das Rahmenbild „%1“ des Programms „%2“ kann nicht gelesen werden.",
     "No se puede leer la imagen de borde \"%1\" del programa \"%2\".",
     "Não é possível ler a imagem de borda \"%1\" do programa \"%2\".",
     "Không thể đọc hình viền \"%1\" của chương trình \"%2\".", "Programmas \"%2\" apmales attēlu \"%1\" nevar nolasīt."),
    ("The file \"%1\" cannot be read.", "无法读取文件“%1”。", "無法讀取檔案「%1」。", "파일 \"%1\"을(를) 읽을 수 없습니다.",
     "ファイル「%1」を読み込めません。", "Le fichier « %1 » ne peut pas être lu.", "Не удаётся прочитать файл «%1».",
     "ไม่สามารถอ่านไฟล์ \"%1\" ได้", "تتعذر قراءة الملف \"%1\".", "Die Datei „%1“ kann nicht gelesen werden.",
     "No se puede leer el archivo \"%1\".", "Não é possível ler o arquivo \"%1\".", "Không thể đọc tệp \"%1\".",
     "Failu \"%1\" nevar nolasīt."),
    ("The file \"%1\" is damaged.", "文件“%1”已损坏。", "檔案「%1」已損毀。", "파일 \"%1\"이(가) 손상되었습니다.",
     "ファイル「%1」は破損しています。", "Le fichier « %1 » est endommagé.", "Файл «%1» повреждён.",
     "ไฟล์ \"%1\" เสียหาย", "الملف \"%1\" تالف.", "Die Datei „%1“ ist beschädigt.", "El archivo \"%1\" está dañado.",
     "O arquivo \"%1\" está danificado.", "Tệp \"%1\" bị hỏng.", "Fails \"%1\" ir bojāts."),
    ("A program can only be converted on the main thread.", "节目只能在主线程中转换。", "節目只能在主執行緒中轉換。",
     "프로그램은 주 스레드에서만 변환할 수 있습니다.", "プログラムはメインスレッドでのみ変換できます。",
     "Un programme ne peut être converti que dans le fil d'exécution principal.",
     "Программу можно преобразовать только в основном потоке.", "แปลงรายการได้เฉพาะในเธรดหลักเท่านั้น",
     "لا يمكن تحويل البرنامج إلا في مؤشر الترابط الرئيسي.", "Ein Programm kann nur im Hauptthread konvertiert werden.",
     "Un programa solo se puede convertir en el hilo principal.", "Um programa só pode ser convertido na thread principal.",
     "Chỉ có thể chuyển đổi chương trình trên luồng chính.", "Programmu var konvertēt tikai galvenajā pavedienā."),
    ("The screen \"%1\" has no program document.", "屏幕“%1”没有节目文档。", "螢幕「%1」沒有節目文件。",
     "화면 \"%1\"에 프로그램 문서가 없습니다.", "画面「%1」にプログラムドキュメントがありません。",
     "L'écran « %1 » n'a pas de document de programmes.", "У экрана «%1» нет документа программ.",
     "หน้าจอ \"%1\" ไม่มีเอกสารรายการ", "لا يوجد مستند برامج للشاشة \"%1\".",
     "Der Bildschirm „%1“ hat kein Programmdokument.", "La pantalla \"%1\" no tiene documento de programas.",
     "A tela \"%1\" não tem documento de programas.", "Màn hình \"%1\" không có tài liệu chương trình.",
     "Ekrānam \"%1\" nav programmu dokumenta."),
    ("The program \"%1\" has more zones than the controller can take.", "节目“%1”的区域数量超过控制器的容量。",
     "節目「%1」的區域數量超過控制器的容量。", "프로그램 \"%1\"의 영역이 컨트롤러가 처리할 수 있는 수보다 많습니다.",
     "プログラム「%1」のエリアがコントローラーの上限を超えています。",
     "Le programme « %1 » a plus de zones que le contrôleur ne peut en prendre.",
     "В программе «%1» больше зон, чем допускает контроллер.", "รายการ \"%1\" มีโซนมากกว่าที่ตัวควบคุมรองรับได้",
     "يحتوي البرنامج \"%1\" على مناطق أكثر مما تستوعبه وحدة التحكم.",
     "Das Programm „%1“ hat mehr Zonen, als der Controller aufnehmen kann.",
     "El programa \"%1\" tiene más zonas de las que admite el controlador.",
     "O programa \"%1\" tem mais zonas do que o controlador suporta.",
     "Chương trình \"%1\" có nhiều vùng hơn mức bộ điều khiển cho phép.",
     "Programmai \"%1\" ir vairāk zonu, nekā kontrolieris spēj pieņemt."),
    ("The program \"%1\" is too large.", "节目“%1”太大。", "節目「%1」太大。", "프로그램 \"%1\"이(가) 너무 큽니다.",
     "プログラム「%1」が大きすぎます。", "Le programme « %1 » est trop volumineux.", "Программа «%1» слишком велика.",
     "รายการ \"%1\" ใหญ่เกินไป", "البرنامج \"%1\" كبير جدًا.", "Das Programm „%1“ ist zu groß.",
     "El programa \"%1\" es demasiado grande.", "O programa \"%1\" é grande demais.", "Chương trình \"%1\" quá lớn.",
     "Programma \"%1\" ir pārāk liela."),
    ("The text \"%1\" of the zone \"%2\" is too large for the controller's font.",
     "区域“%2”的文字“%1”超出控制器字库的容量。", "區域「%2」的文字「%1」超出控制器字庫的容量。",
     "영역 \"%2\"의 텍스트 \"%1\"이(가) 컨트롤러 글꼴에 비해 너무 큽니다.",
     "エリア「%2」のテキスト「%1」はコントローラーのフォントには大きすぎます。",
     "Le texte « %1 » de la zone « %2 » est trop grand pour la police du contrôleur.",
     "Текст «%1» зоны «%2» слишком велик для шрифта контроллера.",
     "ข้อความ \"%1\" ของโซน \"%2\" ใหญ่เกินไปสำหรับฟอนต์ของตัวควบคุม",
     "النص \"%1\" في المنطقة \"%2\" أكبر من خط وحدة التحكم.",
     "Der Text „%1“ der Zone „%2“ ist für die Schrift des Controllers zu groß.",
     "El texto \"%1\" de la zona \"%2\" es demasiado grande para la fuente del controlador.",
     "O texto \"%1\" da zona \"%2\" é grande demais para a fonte do controlador.",
     "Văn bản \"%1\" của vùng \"%2\" quá lớn so với phông chữ của bộ điều khiển.",
     "Zonas \"%2\" teksts \"%1\" ir pārāk liels kontroliera fontam."),
    ("The zone \"%1\" has more pages than the controller can take.", "区域“%1”的页数超过控制器的容量。",
     "區域「%1」的頁數超過控制器的容量。", "영역 \"%1\"의 페이지가 컨트롤러가 처리할 수 있는 수보다 많습니다.",
     "エリア「%1」のページ数がコントローラーの上限を超えています。",
     "La zone « %1 » a plus de pages que le contrôleur ne peut en prendre.",
     "В зоне «%1» больше страниц, чем допускает контроллер.", "โซน \"%1\" มีหน้ามากกว่าที่ตัวควบคุมรองรับได้",
     "تحتوي المنطقة \"%1\" على صفحات أكثر مما تستوعبه وحدة التحكم.",
     "Die Zone „%1“ hat mehr Seiten, als der Controller aufnehmen kann.",
     "La zona \"%1\" tiene más páginas de las que admite el controlador.",
     "A zona \"%1\" tem mais páginas do que o controlador suporta.",
     "Vùng \"%1\" có nhiều trang hơn mức bộ điều khiển cho phép.",
     "Zonai \"%1\" ir vairāk lapu, nekā kontrolieris spēj pieņemt."),
    # Command payload refusals
    ("The screen was not found.", "未找到该屏幕。", "找不到該螢幕。", "화면을 찾을 수 없습니다.", "画面が見つかりません。",
     "L'écran est introuvable.", "Экран не найден.", "ไม่พบหน้าจอ", "لم يُعثر على الشاشة.",
     "Der Bildschirm wurde nicht gefunden.", "No se encontró la pantalla.", "A tela não foi encontrada.",
     "Không tìm thấy màn hình.", "Ekrāns netika atrasts."),
    ("The program was not found.", "未找到该节目。", "找不到該節目。", "프로그램을 찾을 수 없습니다.",
     "プログラムが見つかりません。", "Le programme est introuvable.", "Программа не найдена.", "ไม่พบรายการ",
     "لم يُعثر على البرنامج.", "Das Programm wurde nicht gefunden.", "No se encontró el programa.",
     "O programa não foi encontrado.", "Không tìm thấy chương trình.", "Programma netika atrasta."),
    ("The zone was not found.", "未找到该区域。", "找不到該區域。", "영역을 찾을 수 없습니다.", "エリアが見つかりません。",
     "La zone est introuvable.", "Зона не найдена.", "ไม่พบโซน", "لم يُعثر على المنطقة.",
     "Die Zone wurde nicht gefunden.", "No se encontró la zona.", "A zona não foi encontrada.",
     "Không tìm thấy vùng.", "Zona netika atrasta."),
    ("The controller name \"%1\" must be at most 8 printable characters.", "控制器名称“%1”最多只能有 8 个可打印字符。",
     "控制器名稱「%1」最多只能有 8 個可列印字元。", "컨트롤러 이름 \"%1\"은(는) 인쇄 가능한 문자 8자 이하여야 합니다.",
     "コントローラー名「%1」は印字可能な文字 8 文字以内にしてください。",
     "Le nom de contrôleur « %1 » doit comporter au plus 8 caractères imprimables.",
     "Имя контроллера «%1» должно содержать не более 8 печатных символов.",
     "ชื่อตัวควบคุม \"%1\" ต้องมีอักขระที่พิมพ์ได้ไม่เกิน 8 ตัว",
     "يجب ألا يتجاوز اسم وحدة التحكم \"%1\" ثمانية أحرف قابلة للطباعة.",
     "Der Controllername „%1“ darf höchstens 8 druckbare Zeichen haben.",
     "El nombre del controlador \"%1\" debe tener como máximo 8 caracteres imprimibles.",
     "O nome do controlador \"%1\" deve ter no máximo 8 caracteres imprimíveis.",
     "Tên bộ điều khiển \"%1\" chỉ được có tối đa 8 ký tự in được.",
     "Kontroliera nosaukumā \"%1\" drīkst būt ne vairāk kā 8 drukājamas rakstzīmes."),
    ("The line blanking value %1 is not valid.", "行消隐值 %1 无效。", "行消隱值 %1 無效。",
     "행 블랭킹 값 %1이(가) 올바르지 않습니다.", "行ブランキング値 %1 は無効です。",
     "La valeur d'effacement de ligne %1 n'est pas valide.", "Значение гашения строки %1 недопустимо.",
     "ค่าการปิดแถว %1 ไม่ถูกต้อง", "قيمة إطفاء السطر %1 غير صالحة.", "Der Zeilenaustastwert %1 ist ungültig.",
     "El valor de borrado de línea %1 no es válido.", "O valor de apagamento de linha %1 não é válido.",
     "Giá trị xóa dòng %1 không hợp lệ.", "Rindas dzēšanas vērtība %1 nav derīga."),
    ("The scan item position %1 cannot be sent.", "无法发送扫描项位置 %1。", "無法發送掃描項位置 %1。",
     "스캔 항목 위치 %1을(를) 전송할 수 없습니다.", "スキャン項目の位置 %1 は送信できません。",
     "La position d'élément de balayage %1 ne peut pas être envoyée.",
     "Позицию элемента развёртки %1 нельзя отправить.", "ไม่สามารถส่งตำแหน่งรายการสแกน %1 ได้",
     "لا يمكن إرسال موضع عنصر المسح %1.", "Die Position %1 des Scan-Eintrags kann nicht gesendet werden.",
     "La posición del elemento de exploración %1 no se puede enviar.",
     "A posição do item de varredura %1 não pode ser enviada.", "Không thể gửi vị trí mục quét %1.",
     "Skenēšanas vienuma pozīciju %1 nevar nosūtīt."),
    ("The font type \"%1\" is not valid.", "字库类型“%1”无效。", "字庫類型「%1」無效。",
     "글꼴 유형 \"%1\"이(가) 올바르지 않습니다.", "フォントの種類「%1」は無効です。",
     "Le type de police « %1 » n'est pas valide.", "Тип шрифта «%1» недопустим.", "ชนิดฟอนต์ \"%1\" ไม่ถูกต้อง",
     "نوع الخط \"%1\" غير صالح.", "Der Schrifttyp „%1“ ist ungültig.", "El tipo de fuente \"%1\" no es válido.",
     "O tipo de fonte \"%1\" não é válido.", "Loại phông chữ \"%1\" không hợp lệ.", "Fonta tips \"%1\" nav derīgs."),
    ("The font number %1 is not valid.", "字库编号 %1 无效。", "字庫編號 %1 無效。", "글꼴 번호 %1이(가) 올바르지 않습니다.",
     "フォント番号 %1 は無効です。", "Le numéro de police %1 n'est pas valide.", "Номер шрифта %1 недопустим.",
     "หมายเลขฟอนต์ %1 ไม่ถูกต้อง", "رقم الخط %1 غير صالح.", "Die Schriftnummer %1 ist ungültig.",
     "El número de fuente %1 no es válido.", "O número de fonte %1 não é válido.", "Số phông chữ %1 không hợp lệ.",
     "Fonta numurs %1 nav derīgs."),
    ("The font size %1 x %2 is not valid.", "字库尺寸 %1 x %2 无效。", "字庫尺寸 %1 x %2 無效。",
     "글꼴 크기 %1 x %2이(가) 올바르지 않습니다.", "フォントサイズ %1 x %2 は無効です。",
     "La taille de police %1 x %2 n'est pas valide.", "Размер шрифта %1 x %2 недопустим.",
     "ขนาดฟอนต์ %1 x %2 ไม่ถูกต้อง", "حجم الخط %1 x %2 غير صالح.", "Die Schriftgröße %1 x %2 ist ungültig.",
     "El tamaño de fuente %1 x %2 no es válido.", "O tamanho de fonte %1 x %2 não é válido.",
     "Kích thước phông chữ %1 x %2 không hợp lệ.", "Fonta izmērs %1 x %2 nav derīgs."),
    ("The font encoding %1 is not valid.", "字库编码 %1 无效。", "字庫編碼 %1 無效。",
     "글꼴 인코딩 %1이(가) 올바르지 않습니다.", "フォントのエンコーディング %1 は無効です。",
     "L'encodage de police %1 n'est pas valide.", "Кодировка шрифта %1 недопустима.", "การเข้ารหัสฟอนต์ %1 ไม่ถูกต้อง",
     "ترميز الخط %1 غير صالح.", "Die Schriftkodierung %1 ist ungültig.", "La codificación de fuente %1 no es válida.",
     "A codificação de fonte %1 não é válida.", "Mã hóa phông chữ %1 không hợp lệ.", "Fonta kodējums %1 nav derīgs."),
    ("The font file is too large.", "字库文件太大。", "字庫檔案太大。", "글꼴 파일이 너무 큽니다.",
     "フォントファイルが大きすぎます。", "Le fichier de police est trop volumineux.", "Файл шрифта слишком велик.",
     "ไฟล์ฟอนต์ใหญ่เกินไป", "ملف الخط كبير جدًا.", "Die Schriftdatei ist zu groß.",
     "El archivo de fuente es demasiado grande.", "O arquivo de fonte é grande demais.", "Tệp phông chữ quá lớn.",
     "Fonta fails ir pārāk liels."),
    ("The name is empty.", "名称为空。", "名稱為空。", "이름이 비어 있습니다.", "名前が空です。", "Le nom est vide.",
     "Имя пустое.", "ชื่อว่างเปล่า", "الاسم فارغ.", "Der Name ist leer.", "El nombre está vacío.", "O nome está vazio.",
     "Tên đang trống.", "Nosaukums ir tukšs."),
    ("The name \"%1\" is longer than %2 characters.", "名称“%1”超过 %2 个字符。", "名稱「%1」超過 %2 個字元。",
     "이름 \"%1\"이(가) %2자보다 깁니다.", "名前「%1」が %2 文字を超えています。",
     "Le nom « %1 » dépasse %2 caractères.", "Имя «%1» длиннее %2 символов.", "ชื่อ \"%1\" ยาวเกิน %2 อักขระ",
     "الاسم \"%1\" أطول من %2 حرفًا.", "Der Name „%1“ ist länger als %2 Zeichen.",
     "El nombre \"%1\" tiene más de %2 caracteres.", "O nome \"%1\" tem mais de %2 caracteres.",
     "Tên \"%1\" dài hơn %2 ký tự.", "Nosaukums \"%1\" ir garāks par %2 rakstzīmēm."),
    ("The name \"%1\" holds a character that cannot be sent.", "名称“%1”含有无法发送的字符。",
     "名稱「%1」含有無法發送的字元。", "이름 \"%1\"에 전송할 수 없는 문자가 있습니다.",
     "名前「%1」に送信できない文字が含まれています。", "Le nom « %1 » contient un caractère qui ne peut pas être envoyé.",
     "Имя «%1» содержит символ, который нельзя отправить.", "ชื่อ \"%1\" มีอักขระที่ส่งไม่ได้",
     "يحتوي الاسم \"%1\" على حرف لا يمكن إرساله.", "Der Name „%1“ enthält ein Zeichen, das nicht gesendet werden kann.",
     "El nombre \"%1\" contiene un carácter que no se puede enviar.",
     "O nome \"%1\" contém um caractere que não pode ser enviado.", "Tên \"%1\" chứa ký tự không thể gửi.",
     "Nosaukumā \"%1\" ir rakstzīme, ko nevar nosūtīt."),
    ("The year %1 cannot be sent.", "无法发送年份 %1。", "無法發送年份 %1。", "연도 %1은(는) 전송할 수 없습니다.",
     "年 %1 は送信できません。", "L'année %1 ne peut pas être envoyée.", "Год %1 нельзя отправить.",
     "ไม่สามารถส่งปี %1 ได้", "لا يمكن إرسال السنة %1.", "Das Jahr %1 kann nicht gesendet werden.",
     "El año %1 no se puede enviar.", "O ano %1 não pode ser enviado.", "Không thể gửi năm %1.",
     "Gadu %1 nevar nosūtīt."),
    ("The time value %1 cannot be sent.", "无法发送时间值 %1。", "無法發送時間值 %1。", "시간 값 %1은(는) 전송할 수 없습니다.",
     "時刻の値 %1 は送信できません。", "La valeur horaire %1 ne peut pas être envoyée.",
     "Значение времени %1 нельзя отправить.", "ไม่สามารถส่งค่าเวลา %1 ได้", "لا يمكن إرسال قيمة الوقت %1.",
     "Der Zeitwert %1 kann nicht gesendet werden.", "El valor de hora %1 no se puede enviar.",
     "O valor de hora %1 não pode ser enviado.", "Không thể gửi giá trị thời gian %1.",
     "Laika vērtību %1 nevar nosūtīt."),
    ("The password is longer than 6 characters.", "密码超过 6 个字符。", "密碼超過 6 個字元。", "암호가 6자보다 깁니다.",
     "パスワードが 6 文字を超えています。", "Le mot de passe dépasse 6 caractères.", "Пароль длиннее 6 символов.",
     "รหัสผ่านยาวเกิน 6 อักขระ", "كلمة المرور أطول من 6 أحرف.", "Das Passwort ist länger als 6 Zeichen.",
     "La contraseña tiene más de 6 caracteres.", "A senha tem mais de 6 caracteres.",
     "Mật khẩu dài hơn 6 ký tự.", "Parole ir garāka par 6 rakstzīmēm."),
    ("The password holds a character that cannot be sent.", "密码含有无法发送的字符。", "密碼含有無法發送的字元。",
     "암호에 전송할 수 없는 문자가 있습니다.", "パスワードに送信できない文字が含まれています。",
     "Le mot de passe contient un caractère qui ne peut pas être envoyé.",
     "Пароль содержит символ, который нельзя отправить.", "รหัสผ่านมีอักขระที่ส่งไม่ได้",
     "تحتوي كلمة المرور على حرف لا يمكن إرساله.", "Das Passwort enthält ein Zeichen, das nicht gesendet werden kann.",
     "La contraseña contiene un carácter que no se puede enviar.",
     "A senha contém um caractere que não pode ser enviado.", "Mật khẩu chứa ký tự không thể gửi.",
     "Parolē ir rakstzīme, ko nevar nosūtīt."),
    ("The file \"%1\" does not exist.", "文件“%1”不存在。", "檔案「%1」不存在。", "파일 \"%1\"이(가) 없습니다.",
     "ファイル「%1」は存在しません。", "Le fichier « %1 » n'existe pas.", "Файл «%1» не существует.",
     "ไม่มีไฟล์ \"%1\"", "الملف \"%1\" غير موجود.", "Die Datei „%1“ existiert nicht.", "El archivo \"%1\" no existe.",
     "O arquivo \"%1\" não existe.", "Tệp \"%1\" không tồn tại.", "Fails \"%1\" neeksistē."),
    ("The file \"%1\" cannot be read: %2", "无法读取文件“%1”: %2", "無法讀取檔案「%1」: %2",
     "파일 \"%1\"을(를) 읽을 수 없습니다: %2", "ファイル「%1」を読み込めません: %2",
     "Le fichier « %1 » ne peut pas être lu : %2", "Не удаётся прочитать файл «%1»: %2",
     "ไม่สามารถอ่านไฟล์ \"%1\" ได้: %2", "تتعذر قراءة الملف \"%1\": %2", "Die Datei „%1“ kann nicht gelesen werden: %2",
     "No se puede leer el archivo \"%1\": %2", "Não é possível ler o arquivo \"%1\": %2",
     "Không thể đọc tệp \"%1\": %2", "Failu \"%1\" nevar nolasīt: %2"),
    ("The brightness time \"%1\" is not a time of day.", "亮度时间“%1”不是有效的时刻。", "亮度時間「%1」不是有效的時刻。",
     "밝기 시간 \"%1\"은(는) 올바른 시각이 아닙니다.", "輝度の時刻「%1」は有効な時刻ではありません。",
     "L'heure de luminosité « %1 » n'est pas une heure valide.", "Время яркости «%1» не является временем суток.",
     "เวลาความสว่าง \"%1\" ไม่ใช่เวลาที่ถูกต้อง", "وقت السطوع \"%1\" ليس وقتًا صالحًا من اليوم.",
     "Die Helligkeitszeit „%1“ ist keine gültige Uhrzeit.", "La hora de brillo \"%1\" no es una hora válida.",
     "O horário de brilho \"%1\" não é um horário válido.", "Thời điểm độ sáng \"%1\" không phải là giờ hợp lệ.",
     "Spilgtuma laiks \"%1\" nav derīgs diennakts laiks."),
    ("The power time \"%1\" is not a time of day.", "开关屏时间“%1”不是有效的时刻。", "開關屏時間「%1」不是有效的時刻。",
     "전원 시간 \"%1\"은(는) 올바른 시각이 아닙니다.", "電源の時刻「%1」は有効な時刻ではありません。",
     "L'heure de marche/arrêt « %1 » n'est pas une heure valide.",
     "Время включения/выключения «%1» не является временем суток.",
     "เวลาเปิด/ปิดจอ \"%1\" ไม่ใช่เวลาที่ถูกต้อง", "وقت التشغيل/الإيقاف \"%1\" ليس وقتًا صالحًا من اليوم.",
     "Die Schaltzeit „%1“ ist keine gültige Uhrzeit.", "La hora de encendido/apagado \"%1\" no es una hora válida.",
     "O horário de ligar/desligar \"%1\" não é um horário válido.",
     "Thời điểm bật/tắt \"%1\" không phải là giờ hợp lệ.", "Ieslēgšanas/izslēgšanas laiks \"%1\" nav derīgs diennakts laiks."),
    ("IP address", "IP地址", "IP位址", "IP 주소", "IP アドレス", "adresse IP", "IP-адрес", "ที่อยู่ IP", "عنوان IP",
     "IP-Adresse", "dirección IP", "endereço IP", "địa chỉ IP", "IP adrese"),
    ("subnet mask", "子网掩码", "子網路遮罩", "서브넷 마스크", "サブネットマスク", "masque de sous-réseau", "маска подсети",
     "ซับเน็ตมาสก์", "قناع الشبكة الفرعية", "Subnetzmaske", "máscara de subred", "máscara de sub-rede",
     "mặt nạ mạng con", "apakštīkla maska"),
    ("gateway", "网关", "閘道", "게이트웨이", "ゲートウェイ", "passerelle", "шлюз", "เกตเวย์", "البوابة",
     "Gateway", "puerta de enlace", "gateway", "cổng mặc định", "vārteja"),
    ("server IP address", "服务器IP地址", "伺服器IP位址", "서버 IP 주소", "サーバーの IP アドレス", "adresse IP du serveur",
     "IP-адрес сервера", "ที่อยู่ IP ของเซิร์ฟเวอร์", "عنوان IP للخادم", "Server-IP-Adresse",
     "dirección IP del servidor", "endereço IP do servidor", "địa chỉ IP máy chủ", "servera IP adrese"),
    ("The %1 \"%2\" is not a valid address.", "%1“%2”不是有效的地址。", "%1「%2」不是有效的位址。",
     "%1 \"%2\"은(는) 올바른 주소가 아닙니다.", "%1「%2」は有効なアドレスではありません。",
     "« %2 » n'est pas une adresse valide (%1).", "%1 «%2»: недопустимый адрес.", "%1 \"%2\" ไม่ใช่ที่อยู่ที่ถูกต้อง",
     "%1 \"%2\" ليس عنوانًا صالحًا.", "„%2“ ist keine gültige Adresse (%1).", "\"%2\" no es una dirección válida (%1).",
     "\"%2\" não é um endereço válido (%1).", "%1 \"%2\" không phải là địa chỉ hợp lệ.", "%1 \"%2\" nav derīga adrese."),
    ("The port %1 is not valid.", "端口 %1 无效。", "連接埠 %1 無效。", "포트 %1이(가) 올바르지 않습니다.",
     "ポート %1 は無効です。", "Le port %1 n'est pas valide.", "Порт %1 недопустим.", "พอร์ต %1 ไม่ถูกต้อง",
     "المنفذ %1 غير صالح.", "Der Port %1 ist ungültig.", "El puerto %1 no es válido.", "A porta %1 não é válida.",
     "Cổng %1 không hợp lệ.", "Ports %1 nav derīgs."),
    ("The server access password must be at most 8 printable characters.", "服务器访问密码最多只能有 8 个可打印字符。",
     "伺服器存取密碼最多只能有 8 個可列印字元。", "서버 접속 암호는 인쇄 가능한 문자 8자 이하여야 합니다.",
     "サーバーのアクセスパスワードは印字可能な文字 8 文字以内にしてください。",
     "Le mot de passe d'accès au serveur doit comporter au plus 8 caractères imprimables.",
     "Пароль доступа к серверу должен содержать не более 8 печатных символов.",
     "รหัสผ่านเข้าถึงเซิร์ฟเวอร์ต้องมีอักขระที่พิมพ์ได้ไม่เกิน 8 ตัว",
     "يجب ألا تتجاوز كلمة مرور الوصول إلى الخادم ثمانية أحرف قابلة للطباعة.",
     "Das Server-Zugangspasswort darf höchstens 8 druckbare Zeichen haben.",
     "La contraseña de acceso al servidor debe tener como máximo 8 caracteres imprimibles.",
     "A senha de acesso ao servidor deve ter no máximo 8 caracteres imprimíveis.",
     "Mật khẩu truy cập máy chủ chỉ được có tối đa 8 ký tự in được.",
     "Servera piekļuves parolē drīkst būt ne vairāk kā 8 drukājamas rakstzīmes."),
    ("The heartbeat interval %1 is not valid.", "心跳间隔 %1 无效。", "心跳間隔 %1 無效。",
     "하트비트 간격 %1이(가) 올바르지 않습니다.", "ハートビート間隔 %1 は無効です。",
     "L'intervalle de battement %1 n'est pas valide.", "Интервал контрольного сигнала %1 недопустим.",
     "ช่วงเวลาฮาร์ตบีต %1 ไม่ถูกต้อง", "فاصل نبضات الاتصال %1 غير صالح.", "Das Heartbeat-Intervall %1 ist ungültig.",
     "El intervalo de latido %1 no es válido.", "O intervalo de heartbeat %1 não é válido.",
     "Khoảng thời gian nhịp tim %1 không hợp lệ.", "Sirdspukstu intervāls %1 nav derīgs."),
    ("The network id must be at most 12 printable characters.", "网络ID最多只能有 12 个可打印字符。",
     "網路ID最多只能有 12 個可列印字元。", "네트워크 ID는 인쇄 가능한 문자 12자 이하여야 합니다.",
     "ネットワーク ID は印字可能な文字 12 文字以内にしてください。",
     "L'identifiant réseau doit comporter au plus 12 caractères imprimables.",
     "Сетевой идентификатор должен содержать не более 12 печатных символов.",
     "รหัสเครือข่ายต้องมีอักขระที่พิมพ์ได้ไม่เกิน 12 ตัว", "يجب ألا يتجاوز معرّف الشبكة 12 حرفًا قابلاً للطباعة.",
     "Die Netzwerk-ID darf höchstens 12 druckbare Zeichen haben.",
     "El identificador de red debe tener como máximo 12 caracteres imprimibles.",
     "O identificador de rede deve ter no máximo 12 caracteres imprimíveis.",
     "ID mạng chỉ được có tối đa 12 ký tự in được.", "Tīkla ID drīkst būt ne vairāk kā 12 drukājamas rakstzīmes."),
    ("The network id \"%1\" must be at most 12 printable characters.", "网络ID“%1”最多只能有 12 个可打印字符。",
     "網路ID「%1」最多只能有 12 個可列印字元。", "네트워크 ID \"%1\"은(는) 인쇄 가능한 문자 12자 이하여야 합니다.",
     "ネットワーク ID「%1」は印字可能な文字 12 文字以内にしてください。",
     "L'identifiant réseau « %1 » doit comporter au plus 12 caractères imprimables.",
     "Сетевой идентификатор «%1» должен содержать не более 12 печатных символов.",
     "รหัสเครือข่าย \"%1\" ต้องมีอักขระที่พิมพ์ได้ไม่เกิน 12 ตัว",
     "يجب ألا يتجاوز معرّف الشبكة \"%1\" 12 حرفًا قابلاً للطباعة.",
     "Die Netzwerk-ID „%1“ darf höchstens 12 druckbare Zeichen haben.",
     "El identificador de red \"%1\" debe tener como máximo 12 caracteres imprimibles.",
     "O identificador de rede \"%1\" deve ter no máximo 12 caracteres imprimíveis.",
     "ID mạng \"%1\" chỉ được có tối đa 12 ký tự in được.",
     "Tīkla ID \"%1\" drīkst būt ne vairāk kā 12 drukājamas rakstzīmes."),
    ("The file is %1 bytes long, more than the %2 bytes one transfer can carry.",
     "文件长 %1 字节，超过一次传输最多可承载的 %2 字节。", "檔案長 %1 位元組，超過一次傳輸最多可承載的 %2 位元組。",
     "파일 길이가 %1바이트로, 한 번의 전송이 담을 수 있는 %2바이트를 넘습니다.",
     "ファイルは %1 バイトあり、1 回の転送で送れる %2 バイトを超えています。",
     "Le fichier fait %1 octets, plus que les %2 octets qu'un transfert peut porter.",
     "Файл имеет длину %1 байт, больше %2 байт, которые может передать одна пересылка.",
     "ไฟล์ยาว %1 ไบต์ เกิน %2 ไบต์ที่การส่งหนึ่งครั้งรองรับได้",
     "طول الملف %1 بايت، أكثر من %2 بايت التي يمكن أن يحملها نقل واحد.",
     "Die Datei ist %1 Byte lang, mehr als die %2 Byte, die eine Übertragung tragen kann.",
     "El archivo mide %1 bytes, más que los %2 bytes que puede llevar una transferencia.",
     "O arquivo tem %1 bytes, mais do que os %2 bytes que uma transferência pode levar.",
     "Tệp dài %1 byte, nhiều hơn %2 byte mà một lần truyền có thể mang.",
     "Fails ir %1 baitus garš, vairāk nekā %2 baiti, ko var pārnest viena pārsūtīšana."),
    ("The MAC address \"%1\" is not six hexadecimal pairs.", "MAC地址“%1”不是六组十六进制数。",
     "MAC位址「%1」不是六組十六進位數。", "MAC 주소 \"%1\"이(가) 16진수 6쌍이 아닙니다.",
     "MAC アドレス「%1」は 16 進数 6 組ではありません。",
     "L'adresse MAC « %1 » ne se compose pas de six paires hexadécimales.",
     "MAC-адрес «%1» не состоит из шести шестнадцатеричных пар.", "ที่อยู่ MAC \"%1\" ไม่ใช่เลขฐานสิบหก 6 คู่",
     "عنوان MAC \"%1\" ليس ستة أزواج ست عشرية.", "Die MAC-Adresse „%1“ besteht nicht aus sechs Hexadezimalpaaren.",
     "La dirección MAC \"%1\" no está formada por seis pares hexadecimales.",
     "O endereço MAC \"%1\" não é formado por seis pares hexadecimais.",
     "Địa chỉ MAC \"%1\" không gồm sáu cặp thập lục phân.",
     "MAC adrese \"%1\" nesastāv no sešiem heksadecimāliem pāriem."),
    ("Please select a screen in the project tree first.", "请先在项目树中选择一个屏幕。", "請先在專案樹中選擇一個螢幕。",
     "먼저 프로젝트 트리에서 화면을 선택하십시오.", "先にプロジェクトツリーで画面を選択してください。",
     "Veuillez d'abord sélectionner un écran dans l'arborescence du projet.",
     "Сначала выберите экран в дереве проекта.", "โปรดเลือกหน้าจอในแผนผังโครงการก่อน",
     "يرجى أولاً تحديد شاشة في شجرة المشروع.", "Bitte zuerst einen Bildschirm im Projektbaum auswählen.",
     "Seleccione primero una pantalla en el árbol del proyecto.", "Selecione primeiro uma tela na árvore do projeto.",
     "Vui lòng chọn một màn hình trong cây dự án trước.", "Lūdzu, vispirms atlasiet ekrānu projekta kokā."),
]


# More rows, one module a part of the program: rows/<part>.py each defines
# ROWS in the same shape. Modules are read in the order of their names, so
# each part of the program keeps its own table and adding one touches no
# other file.
# (Qt context, source, disambiguation comment, en, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv):
# markers that Qt looks up in every installed catalogue; a row module adds them.
QT_ROWS = []
# {source: English text}: the English catalogue's text for a source that is
# not English itself (a text the system wrote in Chinese), or the corrected
# English of a source with a typo (the source stays the key); a row module
# adds them. Every other source maps to itself there. A source with a
# disambiguation may be given as (source, disambiguation).
ENGLISH_TEXTS = {}
# {source: codes}: texts that rightly read the same in the languages of
# those codes ("*": in every language) as in English, such as "OK" in German;
# --check accepts them as translated there. A row module adds them.
SAME_TEXTS = {}


def row_key(row):
    """The key of a row: (source, disambiguation). The first column is the
    source, or (source, disambiguation) for a text that has more than one
    meaning in English."""
    first = row[0]
    return (first, "") if isinstance(first, str) else (first[0], first[1])


def _load_row_modules():
    import importlib.util
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "rows")
    if not os.path.isdir(folder):
        return [], [], {}, {}
    rows, qt_rows, english, same = [], [], {}, {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py") or name.startswith("_"):
            continue
        found = importlib.util.spec_from_file_location("kestrova_rows_" + name[:-3], os.path.join(folder, name))
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        rows.extend(module.ROWS)
        qt_rows.extend(getattr(module, "QT_ROWS", []))
        english.update(getattr(module, "ENGLISH_TEXTS", {}))
        for source, codes in getattr(module, "SAME_TEXTS", {}).items():
            same.setdefault(source, set()).update([codes] if isinstance(codes, str) else codes)
    return rows, qt_rows, english, same


_module_rows, _module_qt_rows, _module_english, _module_same = _load_row_modules()


def _merge_rows(rows, more):
    """Appends the rows of the modules. Two parts may both need a text ("Setup"):
    the first row of a text holds, a later one is dropped (with a note when its
    translations differ)."""
    seen = {row_key(row): row for row in rows}
    for row in more:
        first = seen.get(row_key(row))
        if first is not None:
            if first != row:
                print("note: %r is translated twice; the first row holds" % (row[0],), file=sys.stderr)
            continue
        seen[row_key(row)] = row
        rows.append(row)


_merge_rows(ROWS, _module_rows)
QT_ROWS.extend(_module_qt_rows)
ENGLISH_TEXTS.update(_module_english)
for _source, _codes in _module_same.items():
    SAME_TEXTS.setdefault(_source, set()).update(_codes)


# ---- extraction of the texts the program translates ---------------------------------
#
# The program translates a text when it passes an English source to
# QCoreApplication::translate("Kestrova", ...), marks one with
# QT_TRANSLATE_NOOP("Kestrova", ...), or hands one to a helper that forwards to
# either of them (ktr(), tr(), N(), a lambda or a function whose parameter
# reaches a translation, setProperty(kTextProperty, ...) of captions that are
# translated when the language changes). The key is the text exactly as the
# compiler builds the literal: escapes undone, adjacent literals joined.

SOURCE_FOLDERS = ("app", "model", "convert", "link", "editor", "screens", "maintenance")
SOURCE_SUFFIXES = (".cpp", ".h")
# setProperty(<name>, text) with such a property keeps an English source on a
# control; the control's text is translated from it when the language changes.
DEFERRED_PROPERTY = re.compile(r"^k\w*(Text|Hint|Caption)\w*Property$")
DEFERRED_PROPERTY_NAMES = re.compile(r"^kestrova(Text|Hint|Caption)$")
# Calls that hand a text over unchanged.
WRAPPERS = (("QString", "::", "fromUtf8"), ("QString", "::", "fromLatin1"), ("QStringLiteral",),
            ("QLatin1String",), ("QLatin1StringView",), ("QUtf8StringView",), ("QByteArrayLiteral",),
            ("QString",), ("QByteArray",))
# Member calls that hand the same text back.
SAME_TEXT_CALLS = {"toUtf8", "constData", "data", "toLatin1", "c_str", "toLocal8Bit"}
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "catch", "decltype", "alignof",
            "static_assert", "co_return", "throw", "else", "case", "new", "delete", "typeid"}
_SIMPLE_ESCAPES = {"n": 10, "t": 9, "v": 11, "b": 8, "r": 13, "f": 12, "a": 7, "\\": 92, "?": 63,
                   "'": 39, '"': 34}
_STRING_PREFIXES = {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"}
_PUNCT = ("<<=", ">>=", "...", "->*", "<=>", "::", "->", "++", "--", "<<", ">>", "<=", ">=", "==",
          "!=", "&&", "||", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "##", ".*")


class Token:
    __slots__ = ("kind", "text", "line", "data", "problem")

    def __init__(self, kind, text, line, data=None, problem=None):
        self.kind = kind        # "id", "str", "chr", "num", "punct"
        self.text = text        # spelling (for "str": the prefix)
        self.line = line
        self.data = data        # "str": the bytes of the literal
        self.problem = problem  # "str": why the bytes may differ from the program's

    def __repr__(self):
        return "%s(%r)" % (self.kind, self.text if self.kind != "str" else self.data)


def c_unescape(body):
    """The bytes a narrow C++ literal body stands for (UTF-8 source and execution
    character set), and a problem text or None."""
    out = bytearray()
    problem = None
    i, n = 0, len(body)
    while i < n:
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        i += 1
        if i >= n:
            return bytes(out), "a backslash ends the literal"
        c = body[i]
        if c in _SIMPLE_ESCAPES:
            out.append(_SIMPLE_ESCAPES[c])
            i += 1
        elif c in "01234567":
            j = i
            while j < n and j < i + 3 and body[j] in "01234567":
                j += 1
            value = int(body[i:j], 8)
            if value > 255:
                problem = "octal escape \\%s is out of range" % body[i:j]
            out.append(value & 0xFF)
            i = j
        elif c == "x":
            j = i + 1
            while j < n and body[j] in "0123456789abcdefABCDEF":
                j += 1
            if j == i + 1:
                problem = "\\x without digits"
                i += 1
                continue
            value = int(body[i + 1:j], 16)
            if value > 255:
                problem = "hex escape \\%s is out of range" % body[i:j]
            out.append(value & 0xFF)
            i = j
        elif c in "uU":
            width = 4 if c == "u" else 8
            digits = body[i + 1:i + 1 + width]
            if len(digits) != width or any(d not in "0123456789abcdefABCDEF" for d in digits):
                problem = "bad universal character name"
                i += 1
                continue
            try:
                out += chr(int(digits, 16)).encode("utf-8")
            except (ValueError, UnicodeEncodeError):
                problem = "bad universal character name \\%s%s" % (c, digits)
            i += 1 + width
        else:
            problem = "unknown escape \\%s" % c
            out += c.encode("utf-8")
            i += 1
    return bytes(out), problem


def tokenize(text):
    """C++ tokens of a source text; comments dropped, preprocessor lines kept."""
    tokens = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c in " \t\r\f\v":
            i += 1
        elif c == "\\" and text.startswith("\n", i + 1):  # line splice
            line += 1
            i += 2
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c.isalpha() or c == "_" or ord(c) > 127:
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] == "_" or ord(text[j]) > 127):
                j += 1
            word = text[i:j]
            if j < n and text[j] == '"' and word in _STRING_PREFIXES:
                i, line = _string(text, j, word, line, tokens)
            elif j < n and text[j] == "'" and word in ("u8", "u", "U", "L"):
                i, line = _char(text, j, line, tokens)
            else:
                tokens.append(Token("id", word, line))
                i = j
        elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            j = i + 1
            while j < n:
                d = text[j]
                if d.isalnum() or d in "._'":
                    j += 1
                elif d in "+-" and text[j - 1] in "eEpP" and not text[i:j].lower().startswith("0x"):
                    j += 1
                elif d in "+-" and text[j - 1] in "pP":
                    j += 1
                else:
                    break
            tokens.append(Token("num", text[i:j], line))
            i = j
        elif c == '"':
            i, line = _string(text, i, "", line, tokens)
        elif c == "'":
            i, line = _char(text, i, line, tokens)
        else:
            for p in _PUNCT:
                if text.startswith(p, i):
                    tokens.append(Token("punct", p, line))
                    i += len(p)
                    break
            else:
                tokens.append(Token("punct", c, line))
                i += 1
    return tokens


def _string(text, quote, prefix, line, tokens):
    """Reads the literal whose opening quote is at `quote`; returns (end, line)."""
    n = len(text)
    start_line = line
    if prefix.endswith("R"):
        paren = text.find("(", quote + 1)
        delim = text[quote + 1:paren] if paren >= 0 else ""
        end = text.find(")" + delim + '"', paren + 1) if paren >= 0 else -1
        if paren < 0 or end < 0 or len(delim) > 16:
            tokens.append(Token("str", prefix, line, b"", "unterminated raw literal"))
            return n, line
        body = text[paren + 1:end]
        tokens.append(Token("str", prefix, start_line, body.encode("utf-8"),
                            None if prefix in ("R", "u8R") else "not a narrow literal"))
        return end + len(delim) + 2, line + text.count("\n", quote, end)
    j = quote + 1
    parts = []
    while j < n:
        d = text[j]
        if d == "\\" and j + 1 < n:
            if text[j + 1] == "\n":  # line splice inside the literal
                line += 1
                j += 2
                continue
            parts.append(text[j:j + 2])
            j += 2
        elif d == '"':
            break
        elif d == "\n":
            tokens.append(Token("str", prefix, start_line, b"", "unterminated literal"))
            return j, line
        else:
            parts.append(d)
            j += 1
    data, problem = c_unescape("".join(parts))
    if prefix not in ("", "u8"):
        problem = "not a narrow literal"
    tokens.append(Token("str", prefix, start_line, data, problem))
    return j + 1, line


def _char(text, quote, line, tokens):
    j = quote + 1
    while j < len(text) and text[j] not in "'\n":
        j += 2 if text[j] == "\\" else 1
    tokens.append(Token("chr", text[quote:j + 1], line))
    return j + 1, line


def _match(tokens, i, opening, closing):
    """Index of the token closing the bracket opened at i (len(tokens) if none)."""
    depth = 0
    for j in range(i, len(tokens)):
        t = tokens[j]
        if t.kind == "punct":
            if t.text == opening:
                depth += 1
            elif t.text == closing:
                depth -= 1
                if depth == 0:
                    return j
    return len(tokens)


def _arguments(tokens, open_paren):
    """(start, end) token ranges of the arguments of the call whose '(' is at
    open_paren, and the index of its ')'."""
    args = []
    depth = 0
    start = open_paren + 1
    for j in range(open_paren, len(tokens)):
        t = tokens[j]
        if t.kind != "punct":
            continue
        if t.text in "([{":
            depth += 1
        elif t.text in ")]}":
            depth -= 1
            if depth == 0:
                if j > start or args:
                    args.append((start, j))
                return args, j
        elif t.text == "," and depth == 1:
            args.append((start, j))
            start = j + 1
    return args, len(tokens)


def _is_punct(tokens, i, text):
    return 0 <= i < len(tokens) and tokens[i].kind == "punct" and tokens[i].text == text


class SourceFile:
    def __init__(self, root, path):
        self.path = path
        self.rel = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            self.tokens = tokenize(f.read())
        self.includes = set()
        toks = self.tokens
        for i in range(len(toks) - 2):
            if (_is_punct(toks, i, "#") and toks[i + 1].kind == "id" and toks[i + 1].text == "include"
                    and toks[i + 2].kind == "str"):
                self.includes.add(os.path.basename(toks[i + 2].data.decode("utf-8", "replace")))
        self.helpers = {}  # name -> set of argument indexes that are texts (file or header scope)
        # name -> {text argument index: index of its disambiguation argument, or
        # the disambiguation itself (bytes) that the helper always gives it}
        self.comments = {}


class Extraction:
    """The texts a source tree translates in the context CONTEXT."""

    def __init__(self, root, folders=SOURCE_FOLDERS):
        self.root = root
        self.files = []
        for folder in folders:
            base = os.path.join(root, folder)
            for dirpath, dirnames, filenames in os.walk(base):
                dirnames.sort()
                for name in sorted(filenames):
                    if name.endswith(SOURCE_SUFFIXES):
                        self.files.append(SourceFile(root, os.path.join(dirpath, name)))
        self.by_name = {}
        for f in self.files:
            self.by_name.setdefault(os.path.basename(f.path), []).append(f)
        self.members = {}  # Class::name definitions: name -> set of text argument indexes
        self.member_comments = {}  # Class::name definitions: like SourceFile.comments
        self.texts = {}    # text -> (file, line), first place
        self.order = []
        self.warnings = []
        self.problems = []

    # ---- scope of helpers ----
    def _scope(self, f):
        """Helpers visible in f: its own, those of the headers it includes
        (transitively) and those of member functions. Returns (helpers,
        comments): name -> text argument indexes, name -> {text index:
        disambiguation index}."""
        seen, todo, helpers, comments = set(), [f], {}, {}
        while todo:
            g = todo.pop()
            if id(g) in seen:
                continue
            seen.add(id(g))
            for name, idx in g.helpers.items():
                helpers.setdefault(name, set()).update(idx)
            for name, pairs in g.comments.items():
                comments.setdefault(name, {}).update(pairs)
            for inc in g.includes:
                todo.extend(self.by_name.get(inc, []))
        return helpers, comments

    def run(self):
        for _ in range(8):  # helpers found in one pass reveal calls in the next
            before = self._helper_count()
            self.texts, self.order, self.warnings, self.problems = {}, [], [], []
            for f in self.files:
                self._scan(f)
            if self._helper_count() == before:
                break
        return self

    def _helper_count(self):
        return (sum(len(i) for f in self.files for i in f.helpers.values())
                + sum(len(i) for i in self.members.values())
                + sum(len(i) for f in self.files for i in f.comments.values())
                + sum(len(i) for i in self.member_comments.values()))

    # ---- the places that take a text ----
    def _scan(self, f):
        toks = f.tokens
        helpers, comments = self._scope(f)
        for i, t in enumerate(toks):
            if t.kind != "id" or not _is_punct(toks, i + 1, "("):
                continue
            name = t.text
            if name in ("translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP"):
                if _is_punct(toks, i - 1, ".") or _is_punct(toks, i - 1, "->"):
                    if not (i >= 2 and toks[i - 2].text == "qApp"):
                        continue
                args, _ = _arguments(toks, i + 1)
                if len(args) < 2 or self._literal(toks, args[0]) != CONTEXT.encode():
                    continue
                if name == "QT_TRANSLATE_N_NOOP" or len(args) > 3:
                    # a count asks for plural forms
                    self.problems.append((f.rel, t.line, "plural form: not supported"))
                comment = b""
                if name != "QT_TRANSLATE_NOOP" and len(args) > 2:
                    # the disambiguation: part of the key, beside the text in the catalogue
                    comment = self._comment(f, args[1], args[2])
                if comment is not None:
                    self._take(f, i, args[1], "translate", comment)
            elif name == "setProperty" and self._deferred_property(f, toks, i):
                args, _ = _arguments(toks, i + 1)
                if len(args) == 2:
                    self._take(f, i, args[1], "setProperty")
            else:
                member_call = _is_punct(toks, i - 1, ".") or _is_punct(toks, i - 1, "->")
                indexes = None
                pairs = {}
                if name in helpers and not member_call:
                    indexes = helpers[name]
                    pairs.update(comments.get(name, {}))
                if name in self.members:
                    indexes = (indexes or set()) | self.members[name]
                    pairs.update(self.member_comments.get(name, {}))
                if not indexes or self._is_definition(toks, i):
                    continue
                args, _ = _arguments(toks, i + 1)
                for k in sorted(indexes):
                    if k >= len(args):
                        continue
                    comment = pairs.get(k, b"")
                    if isinstance(comment, int):  # the overload that takes a disambiguation
                        comment = self._comment(f, args[k], args[comment]) if comment < len(args) else b""
                    if comment is not None:
                        self._take(f, i, args[k], name, comment)

    def _deferred_property(self, f, toks, i):
        args, _ = _arguments(toks, i + 1)
        if not args:
            return False
        a, b = args[0]
        if b - a == 1 and toks[a].kind == "id":
            return bool(DEFERRED_PROPERTY.match(toks[a].text))
        lit = self._literal(toks, args[0])
        return lit is not None and bool(DEFERRED_PROPERTY_NAMES.match(lit.decode("utf-8", "replace")))

    @staticmethod
    def _is_definition(toks, i):
        """Whether the name at i begins a declaration or definition, not a call."""
        j = i - 1
        if _is_punct(toks, j, "::"):
            while _is_punct(toks, j, "::") and j >= 1 and toks[j - 1].kind == "id":
                j -= 2
        if j < 0:
            return False
        p = toks[j]
        if p.kind == "id":
            return p.text not in KEYWORDS
        if _is_punct(toks, j, "#"):
            return True  # #define NAME(
        if p.kind == "punct" and p.text in ("*", "&", "&&", ">", "~"):
            # "QString* f(" or "Type<X> f(" declare; "a * f(" would be a product, rare for texts
            return j >= 1 and (toks[j - 1].kind == "id" and toks[j - 1].text not in KEYWORDS
                               or _is_punct(toks, j - 1, ">") or _is_punct(toks, j - 1, "*"))
        return False

    @staticmethod
    def _literal(toks, rng):
        """The bytes of a range made of string literals only, else None."""
        a, b = rng
        if a >= b or any(t.kind != "str" for t in toks[a:b]):
            return None
        return b"".join(t.data for t in toks[a:b])

    # ---- the texts an argument stands for ----
    def _comment(self, f, text_rng, rng):
        """The disambiguation an argument stands for: its bytes, b"" for none
        (a null pointer), or None when it is a parameter that forwards it (the
        enclosing function becomes a helper that takes a text and its
        disambiguation) or is only known at run time (a problem)."""
        toks = f.tokens
        a, b = rng
        if [t.text for t in toks[a:b]] in (["nullptr"], ["0"], ["NULL"]):
            return b""
        ta, tb = text_rng
        text = None
        if tb - ta == 1 and toks[ta].kind == "id":
            text = self._parameter(f, ta, toks[ta].text)
        lit = self._literal(toks, rng)
        if lit is not None:
            problem = next((t.problem for t in toks[a:b] if t.problem), None)
            if problem:
                self.problems.append((f.rel, toks[a].line, "disambiguation: %s" % problem))
                return None
            if text is not None:
                # a helper that gives every text it takes this disambiguation
                owner, index, scope = text
                target = self.member_comments if scope == "member" else f.comments
                target.setdefault(owner, {})[index] = lit
            return lit
        if b - a == 1 and toks[a].kind == "id" and text is not None:
            comment = self._parameter(f, a, toks[a].text)
            if comment is not None and comment[0] == text[0] and comment[2] == text[2]:
                owner, index, scope = comment
                target = self.member_comments if scope == "member" else f.comments
                target.setdefault(owner, {})[text[1]] = index
                # the text is a parameter as well: _take records the helper
                self._take(f, ta, text_rng, owner, b"")
                return None
        if self._literal(toks, text_rng) is not None:
            self.problems.append((f.rel, toks[a].line, "the disambiguation of %r is not known before run time"
                                  % self._literal(toks, text_rng).decode("utf-8", "replace")))
        else:
            self.warnings.append((f.rel, toks[a].line, "a text and its disambiguation are only known at run time"))
        return None

    def _take(self, f, call, rng, via, comment=b""):
        found = []
        if not self._resolve(f, call, rng, found, 0):
            a, b = rng
            spelled = " ".join(t.text if t.kind != "str" else repr(t.data.decode("utf-8", "replace"))
                               for t in f.tokens[a:b])
            self.warnings.append((f.rel, f.tokens[call].line, "%s(%s): the text is not known before run time"
                                  % (via, spelled)))
        for line, data, problem in found:
            self._add(f, line, data, problem, comment)

    def _add(self, f, line, data, problem, comment=b""):
        try:
            text = data.decode("utf-8")
            comment = comment.decode("utf-8")
        except UnicodeDecodeError:
            self.problems.append((f.rel, line, "text is not UTF-8: %r" % data))
            return
        if problem:
            self.problems.append((f.rel, line, "%s: %r" % (problem, text)))
            return
        if not text:
            return
        bad = [c for c in text if ord(c) < 32 and c not in "\t\n\r"]
        if bad:
            self.problems.append((f.rel, line, "control character in %r" % text))
            return
        key = (text, comment)
        if key not in self.texts:
            self.texts[key] = (f.rel, line)
            self.order.append(key)

    def _resolve(self, f, at, rng, found, depth):
        """Adds to found the literals the range stands for; False when some of it
        cannot be known."""
        toks = f.tokens
        a, b = rng
        if a >= b or depth > 6:
            return False
        changed = True
        while changed:
            changed = False
            # (expr)
            while _is_punct(toks, a, "(") and _match(toks, a, "(", ")") == b - 1:
                a, b, changed = a + 1, b - 1, True
            # expr.toUtf8().constData()
            while (b - a >= 4 and _is_punct(toks, b - 1, ")") and _is_punct(toks, b - 2, "(")
                   and toks[b - 3].kind == "id" and toks[b - 3].text in SAME_TEXT_CALLS
                   and (_is_punct(toks, b - 4, ".") or _is_punct(toks, b - 4, "->"))):
                b, changed = b - 4, True
            # wrapper(expr)
            for w in WRAPPERS:
                k = len(w)
                if ([t.text for t in toks[a:a + k]] == list(w) and _is_punct(toks, a + k, "(")
                        and _match(toks, a + k, "(", ")") == b - 1):
                    a, b, changed = a + k + 1, b - 1, True
                    break
        if a >= b:
            return False
        data = self._literal(toks, (a, b))
        if data is not None:
            problem = next((t.problem for t in toks[a:b] if t.problem), None)
            found.append((toks[a].line, data, problem))
            return True
        # cond ? x : y
        marks = self._top_level(toks, a, b, ("?", ":"))
        if marks and _is_punct(toks, marks[0], "?"):
            ok = True
            bounds = marks + [b]
            for s, e in zip(bounds, bounds[1:]):
                ok = self._resolve(f, at, (s + 1, e), found, depth + 1) and ok
            return ok
        # name or name[i][j]
        if toks[a].kind == "id":
            j = a + 1
            while _is_punct(toks, j, "["):
                j = _match(toks, j, "[", "]") + 1
            if j == b:
                return self._resolve_name(f, at, a, found, depth)
        return False

    @staticmethod
    def _top_level(toks, a, b, marks):
        out, depth = [], 0
        for j in range(a, b):
            t = toks[j]
            if t.kind != "punct":
                continue
            if t.text in "([{":
                depth += 1
            elif t.text in ")]}":
                depth -= 1
            elif depth == 0 and t.text in marks:
                out.append(j)
        return out

    def _resolve_name(self, f, at, name_at, found, depth):
        toks = f.tokens
        name = toks[name_at].text
        param = self._parameter(f, name_at, name)
        if param is not None:
            owner, index, scope = param
            if scope == "member":
                self.members.setdefault(owner, set()).add(index)
            else:
                f.helpers.setdefault(owner, set()).add(index)
            return True
        init = self._initializer(f, name_at, name)
        if init is None:
            return False
        s, e = init
        # every element of an initializer list that is a text
        ok = True
        bounds = [s - 1] + [j for j in range(s, e) if toks[j].kind == "punct" and toks[j].text in "{},"] + [e]
        any_text = False
        for x, y in zip(bounds, bounds[1:]):
            if y - x <= 1:
                continue
            before = len(found)
            if self._resolve(f, at, (x + 1, y), found, depth + 1):
                any_text = any_text or len(found) > before
            else:
                ok = False
        return ok or any_text

    def _initializer(self, f, use_at, name):
        """Token range of the initializer of the declaration of name nearest
        before use_at (or anywhere in the file)."""
        toks = f.tokens
        best = None
        for j, t in enumerate(toks):
            if t.kind != "id" or t.text != name or j == use_at:
                continue
            p = toks[j - 1] if j else None
            if p is None or not (p.kind == "id" and p.text not in KEYWORDS
                                 or p.kind == "punct" and p.text in ("*", "&", ">")):
                continue
            k = j + 1
            while _is_punct(toks, k, "["):
                k = _match(toks, k, "[", "]") + 1
            if _is_punct(toks, k, "=") and not _is_punct(toks, k + 1, "="):
                end, depth = k + 1, 0
                while end < len(toks):
                    u = toks[end]
                    if u.kind == "punct":
                        if u.text in "([{":
                            depth += 1
                        elif u.text in ")]}":
                            depth -= 1
                            if depth < 0:
                                break
                        elif u.text in (";", ",") and depth == 0:
                            break
                    end += 1
                rng = (k + 1, end)
            elif _is_punct(toks, k, "{"):
                rng = (k + 1, _match(toks, k, "{", "}"))
            else:
                continue
            if j < use_at:
                best = rng
            elif best is None:
                best = rng
        return best

    def _parameter(self, f, use_at, name):
        """(function, index, scope) when name at use_at is a parameter of the
        function, lambda or macro whose body holds use_at."""
        toks = f.tokens
        for j in range(use_at - 1, max(-1, use_at - 4000), -1):
            t = toks[j]
            if t.kind != "id" or t.text != name:
                continue
            if not (_is_punct(toks, j + 1, ",") or _is_punct(toks, j + 1, ")") or _is_punct(toks, j + 1, "=")):
                continue
            # the '(' opening the list that holds j
            depth, k = 0, j - 1
            while k >= 0:
                u = toks[k]
                if u.kind == "punct":
                    if u.text in ")]}":
                        depth += 1
                    elif u.text in "([{":
                        if depth == 0:
                            break
                        depth -= 1
                    elif u.text == ";" and depth == 0:
                        k = -1
                        break
                k -= 1
            if k < 1 or not _is_punct(toks, k, "("):
                continue
            prev = toks[k - 1]
            if prev.kind != "punct" and prev.kind != "id":
                continue
            args, close = _arguments(toks, k)
            index = next((n for n, (s, e) in enumerate(args) if s <= j < e), None)
            if index is None:
                continue
            if (prev.kind == "id" and k >= 3 and toks[k - 2].text == "define" and _is_punct(toks, k - 3, "#")):
                if toks[use_at].line == toks[k].line and use_at > close:  # #define NAME(text) ...text...
                    return prev.text, index, "file"
                continue
            if j - args[index][0] < 1:
                continue  # a bare name: a call, not a parameter
            body = close + 1
            while body < len(toks) and (toks[body].kind == "id" and toks[body].text in (
                    "const", "noexcept", "override", "final", "mutable", "constexpr")):
                body += 1
            if _is_punct(toks, body, "->"):
                while body < len(toks) and not _is_punct(toks, body, "{") and not _is_punct(toks, body, ";"):
                    body += 1
            if not _is_punct(toks, body, "{") or not (body < use_at <= _match(toks, body, "{", "}")):
                continue
            if prev.kind == "id" and prev.text not in KEYWORDS:
                scope = "member" if _is_punct(toks, k - 2, "::") else "file"
                return prev.text, index, scope
            if _is_punct(toks, k - 1, "]"):  # auto name = [...](params) {...}
                open_bracket = k - 1
                depth = 0
                while open_bracket >= 0:
                    if _is_punct(toks, open_bracket, "]"):
                        depth += 1
                    elif _is_punct(toks, open_bracket, "["):
                        depth -= 1
                        if depth == 0:
                            break
                    open_bracket -= 1
                if _is_punct(toks, open_bracket - 1, "=") and toks[open_bracket - 2].kind == "id":
                    return toks[open_bracket - 2].text, index, "file"
            return None
        return None


def extract_texts(root=None, folders=SOURCE_FOLDERS):
    """Every text the sources under root translate in the context CONTEXT, in
    order of first appearance: returns the Extraction (texts, order, warnings,
    problems)."""
    if root is None:
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    return Extraction(root, folders).run()


# ---- the catalogues ------------------------------------------------------------------

def read_existing(path):
    """Messages of an existing catalogue: list of ((source, disambiguation),
    translation element)."""
    if not os.path.exists(path):
        return []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        return []
    out = []
    for ctx in root.iter("context"):
        if ctx.findtext("name") not in (None, CONTEXT):
            continue
        for msg in ctx.iter("message"):
            src = msg.findtext("source")
            if src is not None:
                out.append(((src, msg.findtext("comment") or ""), msg.find("translation")))
    return out


def xml_text(text):
    """XML for a text: &, <, > escaped, a carriage return as a character reference
    (the parser would fold it into a line feed)."""
    return escape(text).replace("\r", "&#xd;")


def message_xml(key, translation, unfinished=False):
    source, comment = key
    lines = ["    <message>", "        <source>%s</source>" % xml_text(source)]
    if comment:
        lines.append("        <comment>%s</comment>" % xml_text(comment))
    if translation is None or unfinished:
        text = xml_text(translation or "")
        lines.append('        <translation type="unfinished">%s</translation>' % text)
    else:
        lines.append("        <translation>%s</translation>" % xml_text(translation))
    lines.append("    </message>")
    return "\n".join(lines)


def english_text(key):
    """The English catalogue's text of a key."""
    return ENGLISH_TEXTS.get(key, ENGLISH_TEXTS.get(key[0], key[0]))


def shown_key(key):
    """A key as the messages show it."""
    return repr(key[0]) if not key[1] else "%r (%s)" % key


def _check_translation(code, key, text):
    """A translation keeps the placeholders and the edge spaces of its source."""
    source = key[0]
    for mark in sorted(set(re.findall(r"%(?:\d+|[sd])", source))):
        if source.count(mark) != text.count(mark):
            raise SystemExit("%s: placeholder %s of %s not kept: %r" % (code, mark, shown_key(key), text))
    lead = len(source) - len(source.lstrip(" "))
    trail = len(source) - len(source.rstrip(" "))
    if (len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" "))) != (lead, trail):
        raise SystemExit("%s: leading/trailing spaces of %s not kept: %r" % (code, shown_key(key), text))


def check_rows():
    keys = set()
    for row in ROWS:
        key = row_key(row)
        if len(row) != 1 + len(CODES):
            raise SystemExit("row %s has %d columns, expected %d" % (shown_key(key), len(row), 1 + len(CODES)))
        if key in keys:
            raise SystemExit("duplicate source text: %s" % shown_key(key))
        keys.add(key)
        for code, text in zip(CODES, row[1:]):
            if text is not None:
                _check_translation(code, key, text)
    for source, text in ENGLISH_TEXTS.items():
        _check_translation(ENGLISH, (source, "") if isinstance(source, str) else tuple(source), text)


def qt_contexts_xml(column):
    """The contexts of QT_ROWS for the catalogue of column (None: English)."""
    contexts = {}
    for row in QT_ROWS:
        if len(row) != 4 + len(CODES):
            raise SystemExit("Qt row %r has %d columns, expected %d" % (row[1], len(row), 4 + len(CODES)))
        context, source, comment = row[0], row[1], row[2]
        translation = row[3] if column is None else row[4 + column]
        lines = ["    <message>", "        <source>%s</source>" % xml_text(source)]
        if comment:
            lines.append("        <comment>%s</comment>" % xml_text(comment))
        lines.append("        <translation>%s</translation>" % xml_text(translation))
        lines.append("    </message>")
        contexts.setdefault(context, []).append("\n".join(lines))
    return "".join("<context>\n    <name>%s</name>\n%s\n</context>\n" % (xml_text(name), "\n".join(messages))
                   for name, messages in contexts.items())


def write_catalogue(folder, code, column, extracted):
    """Writes <code>.ts: the rows of ROWS, then every extracted text (a translation
    made by hand is kept, else it stays unfinished and shows in English), then
    other messages someone translated by hand. Returns the number of messages."""
    path = os.path.join(folder, code + ".ts")
    existing = {}
    for key, tr in read_existing(path):
        if key not in existing:
            existing[key] = (tr.text if tr is not None else None,
                             tr.get("type") if tr is not None else "unfinished")
    keys = set()
    parts = []
    for row in ROWS:
        key = row_key(row)
        keys.add(key)
        translation = english_text(key) if column is None else row[1 + column]
        if translation is None:
            old = existing.get(key)
            if old and old[0] and old[1] not in ("obsolete", "vanished"):
                parts.append(message_xml(key, old[0], unfinished=(old[1] == "unfinished")))
                continue
        parts.append(message_xml(key, translation))
    for key in extracted:
        if key in keys:
            continue
        keys.add(key)
        if column is None:
            parts.append(message_xml(key, english_text(key)))
            continue
        text, kind = existing.get(key, (None, "unfinished"))
        if kind in ("obsolete", "vanished"):
            text, kind = None, "unfinished"
        parts.append(message_xml(key, text, unfinished=(kind == "unfinished" or not text)))
    for key, (text, kind) in existing.items():
        # kept: translations made by hand for texts the extraction does not see
        if key in keys or kind in ("obsolete", "vanished") or not text:
            continue
        keys.add(key)
        parts.append(message_xml(key, text, unfinished=(kind == "unfinished")))
    body = "\n".join(parts)
    lang = TS_LANGUAGE.get(code, code)
    text = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="%s" sourcelanguage="en">\n<context>\n'
            "    <name>%s</name>\n%s\n</context>\n%s</TS>\n") % (lang, CONTEXT, body, qt_contexts_xml(column))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return len(parts)


def missing_texts(folder, extracted):
    """Extracted texts that some catalogue lacks: {code: [keys]}."""
    out = {}
    for code in [ENGLISH] + CODES:
        have = {key for key, _ in read_existing(os.path.join(folder, code + ".ts"))}
        lacking = [t for t in extracted if t not in have]
        if lacking:
            out[code] = lacking
    return out


def _has_letters(text):
    """Whether a text holds letters besides its placeholders."""
    return any(c.isalpha() for c in re.sub(r"%(?:\d+|[sd])", "", text))


def _is_english(text):
    """Whether a source is written in English (ASCII letters only)."""
    return all(ord(c) < 128 for c in text if c.isalpha())


def untranslated_messages(folder, keys):
    """Messages of the catalogues that show the operator no text of the
    language: [(code, key, why)], for the keys the program shows (those of the
    sources and of ROWS). A translation is due for every message: an
    empty or unfinished one shows the English source; one that merely repeats
    the source is one only where the text reads the same in the language
    (SAME_TEXTS, a text without letters, or a Chinese source in the
    Simplified Chinese catalogue); the English catalogue gives every source
    that is not English an English text (ENGLISH_TEXTS)."""
    out = []
    for code in [ENGLISH] + CODES:
        for key, tr in read_existing(os.path.join(folder, code + ".ts")):
            if key not in keys:
                continue
            source = key[0]
            text = tr.text if tr is not None else None
            kind = tr.get("type") if tr is not None else "unfinished"
            if kind in ("obsolete", "vanished"):
                continue
            if kind == "unfinished" or not text:
                out.append((code, key, "has no finished translation"))
            elif code == ENGLISH:
                if not _is_english(text):
                    out.append((code, key, "has no English text (ENGLISH_TEXTS of a row module)"))
            elif text == source and _has_letters(source):
                same = SAME_TEXTS.get(key, SAME_TEXTS.get(source, ()))
                chinese_source = not _is_english(source) and code == "zh_cn"
                if not chinese_source and "*" not in same and code not in same:
                    out.append((code, key, "is the untranslated source (if it rightly reads the same, "
                                           "name it in SAME_TEXTS of a row module)"))
    return out


def _key_json(key):
    return key[0] if not key[1] else [key[0], key[1]]


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the translation catalogues from ROWS and the sources.")
    parser.add_argument("--root", help="source tree (default: the one holding this script)")
    parser.add_argument("--list", action="store_true",
                        help="print the extracted texts as a JSON array and write nothing (a text with a "
                             "disambiguation as the pair [text, disambiguation])")
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when a text of the sources is missing from a catalogue or a catalogue "
                             "holds a message without a translation; write nothing")
    parser.add_argument("--untranslated", action="store_true",
                        help="list the texts of the sources that some language lacks a translation of; exit 1 when any")
    parser.add_argument("--warnings", action="store_true",
                        help="also show the translated arguments whose text is only known at run time")
    args = parser.parse_args(argv)
    folder = os.path.dirname(os.path.abspath(__file__))
    check_rows()
    ex = extract_texts(args.root)
    for rel, line, what in ex.problems:
        print("%s:%d: warning: %s" % (rel, line, what), file=sys.stderr)
    if args.warnings:
        for rel, line, what in ex.warnings:
            print("%s:%d: note: %s" % (rel, line, what), file=sys.stderr)
    if args.list:
        json.dump([_key_json(key) for key in ex.order], sys.stdout, ensure_ascii=False, indent=0)
        sys.stdout.write("\n")
        return 0
    if args.untranslated:
        rows = {row_key(row): row for row in ROWS}
        lacking = []
        for t in ex.order:
            row = rows.get(t)
            if row is None or any(x is None for x in row[1:]):
                lacking.append(t)
        for t in lacking:
            print("%s:%d: %s" % (ex.texts[t][0], ex.texts[t][1], shown_key(t)))
        print("%d of %d texts lack a translation in the table" % (len(lacking), len(ex.order)))
        return 1 if lacking else 0
    if args.check:
        failed = False
        lacking = missing_texts(folder, ex.order)
        for code, texts in sorted(lacking.items()):
            for t in texts:
                where = "%s:%d" % ex.texts[t]
                print("%s: %s.ts lacks %s" % (where, code, shown_key(t)))
        if lacking:
            print("run: python3 resources/translations/make_ts.py")
            failed = True
        shown = set(ex.order) | {row_key(row) for row in ROWS}
        for code, key, why in untranslated_messages(folder, shown):
            where = "%s:%d: " % ex.texts[key] if key in ex.texts else ""
            print("%s%s.ts: %s %s" % (where, code, shown_key(key), why))
            failed = True
        if failed:
            return 1
        print("%d texts, all in the %d catalogues, all translated" % (len(ex.order), 1 + len(CODES)))
        return 0
    n = write_catalogue(folder, ENGLISH, None, ex.order)
    for i, code in enumerate(CODES):
        write_catalogue(folder, code, i, ex.order)
    rows = {row_key(row) for row in ROWS}
    done = sum(1 for t in ex.order if t in rows)
    print("wrote %d catalogues, %d texts each; %d texts in the sources, %d of them translated in the table"
          % (1 + len(CODES), n, len(ex.order), done))
    return 0


if __name__ == "__main__":
    sys.exit(main())

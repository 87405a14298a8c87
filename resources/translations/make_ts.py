#!/usr/bin/env python3
"""Writes the translation catalogues resources/translations/<code>.ts.

One catalogue per language code of the program's language table, in the Qt
Linguist TS format, with the single context "Kestrova"; the English source
text is the key. The build compiles every .ts into ":/i18n/<code>.qm".

To add a text, append a row to ROWS (the English source, then its translation
for each code of CODES in that order; None leaves a translation unfinished)
and run:  python3 resources/translations/make_ts.py
Messages already in a catalogue that are not in ROWS (added by lupdate or by
hand) are kept as they are.
"""
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

CONTEXT = "Kestrova"
# Catalogue codes of languages 2 to 14, the column order of ROWS.
CODES = ["zh_cn", "zh_tw", "ko", "ja", "fr", "ru", "th", "ar", "de", "es", "pt", "vi", "lv"]
# Language 1: English is the source language, its catalogue maps every text to itself.
ENGLISH = "en"
TS_LANGUAGE = {"zh_cn": "zh_CN", "zh_tw": "zh_TW"}

# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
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
    ("Lock Screen", "锁定屏幕", "鎖定屏幕", "화면 잠금", "画面ロック", "Verrouiller l'écran", "Заблокировать экран",
     "ล็อกหน้าจอ", "قفل الشاشة", "Bildschirm sperren", "Bloquear pantalla", "Bloquear tela", "Khóa màn hình",
     "Bloķēt ekrānu"),
    ("Unlock Screen", "解锁屏幕", "解鎖屏幕", "화면 잠금 해제", "画面ロック解除", "Déverrouiller l'écran",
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
    ("Start", "开始", "開始", "시작", "開始", "Démarrer", "Пуск", "เริ่ม", "بدء",
     "Start", "Iniciar", "Iniciar", "Bắt đầu", "Sākt"),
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
]


def read_existing(path):
    """Messages of an existing catalogue: list of (source, translation element)."""
    if not os.path.exists(path):
        return []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        return []
    out = []
    for ctx in root.iter("context"):
        for msg in ctx.iter("message"):
            src = msg.findtext("source")
            if src is not None:
                out.append((src, msg.find("translation")))
    return out


def message_xml(source, translation, unfinished=False):
    lines = ["    <message>", "        <source>%s</source>" % escape(source)]
    if translation is None or unfinished:
        text = escape(translation or "")
        lines.append('        <translation type="unfinished">%s</translation>' % text)
    else:
        lines.append("        <translation>%s</translation>" % escape(translation))
    lines.append("    </message>")
    return "\n".join(lines)


def write_catalogue(folder, code, column):
    path = os.path.join(folder, code + ".ts")
    sources = set()
    parts = []
    for row in ROWS:
        source = row[0]
        if source in sources:
            raise SystemExit("duplicate source text: %r" % source)
        sources.add(source)
        translation = source if column is None else row[1 + column]
        parts.append(message_xml(source, translation))
    for source, tr in read_existing(path):
        if source in sources:
            continue
        sources.add(source)
        text = tr.text if tr is not None else None
        kind = tr.get("type") if tr is not None else "unfinished"
        if kind in ("obsolete", "vanished"):
            continue
        parts.append(message_xml(source, text, unfinished=(kind == "unfinished")))
    body = "\n".join(parts)
    lang = TS_LANGUAGE.get(code, code)
    text = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="%s" sourcelanguage="en">\n<context>\n'
            "    <name>%s</name>\n%s\n</context>\n</TS>\n") % (lang, CONTEXT, body)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return len(parts)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for row in ROWS:
        if len(row) != 1 + len(CODES):
            raise SystemExit("row %r has %d columns, expected %d" % (row[0], len(row), 1 + len(CODES)))
    n = write_catalogue(folder, ENGLISH, None)
    for i, code in enumerate(CODES):
        write_catalogue(folder, code, i)
    print("wrote %d catalogues, %d texts each" % (1 + len(CODES), n))
    return 0


if __name__ == "__main__":
    sys.exit(main())

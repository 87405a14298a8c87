# The cluster send dialog and its settings tab.
# (English, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
_MEMO = "       "

ROWS = [
    ("Cluster send management", "集群发送管理", "集群發送管理", "다중 화면 전송 관리", "一括送信の管理",
     "Gestion de l'envoi groupé", "Управление групповой отправкой", "จัดการการส่งแบบกลุ่ม", "إدارة الإرسال الجماعي",
     "Sammelversand verwalten", "Gestión de envío en grupo", "Gerenciamento de envio em grupo",
     "Quản lý gửi theo nhóm", "Grupas sūtīšanas pārvaldība"),
    ("Send Program", "发送节目", "發送節目", "프로그램 전송", "番組を送信", "Envoyer le programme",
     "Отправить программу", "ส่งโปรแกรม", "إرسال البرنامج", "Programm senden", "Enviar programa", "Enviar programa",
     "Gửi chương trình", "Sūtīt programmu"),
    ("For the selected controller sends the selected Command", "向选中的控制器发送选中的命令",
     "向選取的控制器發送選取的命令", "선택한 컨트롤러에 선택한 명령을 보냅니다", "選択したコントローラーに選択したコマンドを送信します",
     "Envoie la commande choisie aux contrôleurs cochés", "Отправить выбранную команду отмеченным контроллерам",
     "ส่งคำสั่งที่เลือกไปยังตัวควบคุมที่เลือก", "يرسل الأمر المحدد إلى وحدات التحكم المحددة",
     "Sendet den gewählten Befehl an die angehakten Controller",
     "Envía el comando elegido a los controladores marcados", "Envia o comando escolhido aos controladores marcados",
     "Gửi lệnh đã chọn tới các bộ điều khiển đã chọn", "Nosūta izvēlēto komandu atzīmētajiem kontrolieriem"),
    ("Communication state view", "通讯状态查看", "通訊狀態檢視", "통신 상태 보기", "通信状態の表示",
     "État des communications", "Состояние связи", "สถานะการสื่อสาร", "عرض حالة الاتصال", "Kommunikationsstatus",
     "Estado de la comunicación", "Estado da comunicação", "Xem trạng thái truyền thông", "Sakaru stāvoklis"),
    ("Timer switch and brightness adjustment", "定时开关与亮度调节", "定時開關與亮度調節", "타이머 켜기/끄기 및 밝기 조정",
     "タイマー電源と輝度調整", "Marche/arrêt programmé et luminosité", "Таймер вкл./выкл. и яркость",
     "ตั้งเวลาเปิด/ปิดและปรับความสว่าง", "التشغيل/الإيقاف المؤقت وضبط السطوع", "Zeitschaltung und Helligkeit",
     "Encendido/apagado programado y brillo", "Liga/desliga programado e brilho", "Hẹn giờ bật/tắt và độ sáng",
     "Taimeris un spilgtums"),
    ("Sending list", "发送列表", "發送清單", "전송 목록", "送信一覧", "Liste d'envoi", "Список отправки",
     "รายการส่ง", "قائمة الإرسال", "Sendeliste", "Lista de envío", "Lista de envio", "Danh sách gửi",
     "Sūtīšanas saraksts"),
    ("发送命令类型", "发送命令类型", "發送命令類型", "전송할 명령 종류", "送信するコマンドの種類", "Type de commande",
     "Тип команды", "ชนิดคำสั่งที่ส่ง", "نوع الأمر", "Befehlsart", "Tipo de comando", "Tipo de comando",
     "Loại lệnh gửi", "Komandas veids"),
    ("Send the command types", "发送的命令类型", "發送的命令類型", "보낼 명령의 종류", "送信するコマンドの種類",
     "Type de la commande à envoyer", "Тип отправляемой команды", "ชนิดของคำสั่งที่จะส่ง", "نوع الأمر المراد إرساله",
     "Art des zu sendenden Befehls", "Tipo de comando que se envía", "Tipo de comando a enviar", "Loại lệnh sẽ gửi",
     "Sūtāmās komandas veids"),
    ("DateTime", "日期时间", "日期時間", "날짜 및 시간", "日時", "Date et heure", "Дата и время", "วันที่และเวลา",
     "التاريخ والوقت", "Datum und Uhrzeit", "Fecha y hora", "Data e hora", "Ngày giờ", "Datums un laiks"),
    ("Screen Name", "屏幕名称", "螢幕名稱", "화면 이름", "画面名", "Nom de l'écran", "Имя экрана", "ชื่อหน้าจอ",
     "اسم الشاشة", "Bildschirmname", "Nombre de la pantalla", "Nome da tela", "Tên màn hình", "Ekrāna nosaukums"),
    ("Sending Status", "发送状态", "發送狀態", "전송 상태", "送信状態", "État de l'envoi", "Состояние отправки",
     "สถานะการส่ง", "حالة الإرسال", "Sendestatus", "Estado del envío", "Estado do envio", "Trạng thái gửi",
     "Sūtīšanas stāvoklis"),
    ("Progress", "进度", "進度", "진행률", "進捗", "Progression", "Ход выполнения", "ความคืบหน้า", "التقدم",
     "Fortschritt", "Progreso", "Progresso", "Tiến độ", "Gaita"),
    ("正在通讯工程中，通讯完毕后才能关闭该窗口！", "正在通讯工程中，通讯完毕后才能关闭该窗口！",
     "正在通訊中，通訊完畢後才能關閉該視窗！", "통신 중입니다. 통신이 끝난 후에 이 창을 닫을 수 있습니다!",
     "通信中です。通信が終わるまでこのウィンドウは閉じられません!",
     "Communication en cours : cette fenêtre ne peut être fermée qu'à la fin de la communication !",
     "Идёт обмен данными: окно можно закрыть только после его завершения!",
     "กำลังสื่อสารอยู่ ปิดหน้าต่างนี้ได้เมื่อการสื่อสารเสร็จสิ้นแล้ว!",
     "الاتصال جارٍ، لا يمكن إغلاق هذه النافذة إلا بعد انتهائه!",
     "Die Übertragung läuft; dieses Fenster kann erst nach ihrem Ende geschlossen werden!",
     "Comunicación en curso: esta ventana solo puede cerrarse cuando termine.",
     "Comunicação em andamento: esta janela só pode ser fechada quando ela terminar!",
     "Đang truyền thông, chỉ có thể đóng cửa sổ này khi truyền thông kết thúc!",
     "Notiek sakari; šo logu var aizvērt tikai pēc to beigām!"),
    ("       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the "
     "display can not immediately see the current state of the state can only be used to save the current settings. "
     "To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.",
     _MEMO + "此处的“屏幕定时开关机设置”和“亮度调节”参数只用于保存当前设置，不能立即看到显示屏的当前状态。"
     "要查看当前状态，请在“屏幕定时开关机设置”或“亮度调节”窗口中查看。",
     _MEMO + "此處的「螢幕定時開關機設定」和「亮度調節」參數只用於儲存目前設定，不能立即看到顯示屏的目前狀態。"
     "要檢視目前狀態，請在「螢幕定時開關機設定」或「亮度調節」視窗中檢視。",
     _MEMO + "여기의 '화면 타이머 설정'과 '밝기 조정' 값은 현재 설정을 저장하는 데에만 쓰이며 화면의 현재 상태를 바로 "
     "보여 주지 않습니다. 현재 상태는 '화면 타이머 설정' 또는 '밝기 조정' 창에서 확인하십시오.",
     _MEMO + "ここでの「画面タイマー設定」と「輝度調整」の値は現在の設定を保存するためだけのもので、表示器の現在の状態は"
     "すぐには分かりません。現在の状態は「画面タイマー設定」または「輝度調整」のウィンドウで確認してください。",
     _MEMO + "Les réglages « Minuterie de l'écran » et « Réglage de la luminosité » de cet onglet servent seulement à "
     "enregistrer les réglages ; ils ne montrent pas l'état actuel des écrans. Pour le voir, ouvrez la fenêtre "
     "« Minuterie de l'écran » ou « Réglage de la luminosité ».",
     _MEMO + "Параметры «Таймер экрана» и «Настройка яркости» на этой вкладке только сохраняют настройки и не "
     "показывают текущее состояние экранов. Чтобы увидеть его, откройте окно «Таймер экрана» или «Настройка яркости».",
     _MEMO + "ค่า 'ตั้งเวลาเปิด/ปิดจอ' และ 'ปรับความสว่าง' ในแท็บนี้ใช้บันทึกการตั้งค่าเท่านั้น ไม่แสดงสถานะปัจจุบันของจอ "
     "หากต้องการดูสถานะปัจจุบัน ให้เปิดหน้าต่าง 'ตั้งเวลาเปิด/ปิดจอ' หรือ 'ปรับความสว่าง'",
     _MEMO + "إعدادات «إعداد مؤقت الشاشة» و«ضبط السطوع» في هذا التبويب تُستخدم لحفظ الإعدادات فقط، ولا تُظهر الحالة "
     "الحالية للشاشات. لمعرفة الحالة الحالية افتح نافذة «إعداد مؤقت الشاشة» أو «ضبط السطوع».",
     _MEMO + "Die Werte „Zeitschaltung des Bildschirms“ und „Helligkeitseinstellung“ dieser Seite speichern nur die "
     "Einstellungen; den aktuellen Zustand der Anzeigen zeigen sie nicht. Den aktuellen Zustand sehen Sie im Fenster "
     "„Zeitschaltung des Bildschirms“ oder „Helligkeitseinstellung“.",
     _MEMO + "Los valores de «Temporizador de pantalla» y «Ajuste de brillo» de esta pestaña solo guardan la "
     "configuración; no muestran el estado actual de las pantallas. Para verlo, abra la ventana «Temporizador de "
     "pantalla» o «Ajuste de brillo».",
     _MEMO + "Os valores de \"Temporizador da tela\" e \"Ajuste de brilho\" desta guia apenas salvam as configurações; "
     "não mostram o estado atual das telas. Para vê-lo, abra a janela \"Temporizador da tela\" ou \"Ajuste de brilho\".",
     _MEMO + "Các giá trị 'Hẹn giờ màn hình' và 'Điều chỉnh độ sáng' ở thẻ này chỉ dùng để lưu cài đặt, không cho "
     "thấy ngay trạng thái hiện tại của màn hình. Để xem trạng thái hiện tại, hãy mở cửa sổ 'Hẹn giờ màn hình' hoặc "
     "'Điều chỉnh độ sáng'.",
     _MEMO + "Šīs cilnes iestatījumi “Ekrāna taimeris” un “Spilgtuma regulēšana” tikai saglabā iestatījumus; ekrānu "
     "pašreizējo stāvokli tie nerāda. Lai to redzētu, atveriet logu “Ekrāna taimeris” vai “Spilgtuma regulēšana”."),
]

# The texts the system wrote in Chinese, as the English catalogue shows them.
ENGLISH_TEXTS = {
    "发送命令类型": "Command type",
    "正在通讯工程中，通讯完毕后才能关闭该窗口！":
        "Communication is in progress; this window can be closed when it has finished!",
}

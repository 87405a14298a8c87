# Texts of the closing of the main window while requests run whose result
# waits for the controller: the line of the closing question, and what the
# operator is told when such a request stayed unanswered.
# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    ("Screen \"%1\": the program waits for the controller to confirm \"%2\" before it exits.",
     "屏幕“%1”：程序将等待控制器确认“%2”后再退出。",
     "螢幕「%1」：程式將等待控制器確認「%2」後再結束。",
     "화면 \"%1\": 프로그램은 컨트롤러가 \"%2\"을(를) 확인할 때까지 기다린 후 종료합니다.",
     "画面「%1」: コントローラーが「%2」を確認するまで待ってから終了します。",
     "Écran « %1 » : le logiciel attend que le contrôleur confirme « %2 » avant de quitter.",
     "Экран «%1»: перед выходом программа дождётся подтверждения «%2» от контроллера.",
     "หน้าจอ \"%1\": โปรแกรมจะรอให้ตัวควบคุมยืนยัน \"%2\" ก่อนออก",
     "الشاشة \"%1\": ينتظر البرنامج أن تؤكد وحدة التحكم \"%2\" قبل الخروج.",
     "Bildschirm „%1“: Das Programm wartet vor dem Beenden, bis der Controller „%2“ bestätigt.",
     "Pantalla \"%1\": el programa espera a que el controlador confirme \"%2\" antes de salir.",
     "Tela \"%1\": o programa aguarda o controlador confirmar \"%2\" antes de sair.",
     "Màn hình \"%1\": chương trình chờ bộ điều khiển xác nhận \"%2\" rồi mới thoát.",
     "Ekrāns \"%1\": pirms iziešanas programma gaida, līdz kontrolieris apstiprina \"%2\"."),
    ("Screen \"%1\": the controller did not confirm \"%2\" before the program closed, so whether it carried it out "
     "is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you "
     "connect to it, and send \"%2\" again if needed.",
     "屏幕“%1”：程序关闭前控制器未确认“%2”，因此无法得知控制器是否已执行。程序保留该屏幕原有的设置："
     "下次连接该屏幕时请在屏幕上检查这些设置，必要时再次发送“%2”。",
     "螢幕「%1」：程式關閉前控制器未確認「%2」，因此無法得知控制器是否已執行。程式保留該螢幕原有的設定："
     "下次連線該螢幕時請在螢幕上檢查這些設定，必要時再次發送「%2」。",
     "화면 \"%1\": 프로그램이 닫히기 전에 컨트롤러가 \"%2\"을(를) 확인하지 않았으므로 실행 여부를 알 수 없습니다. "
     "프로그램은 화면의 설정을 이전 상태로 유지합니다. 다음에 화면에 연결할 때 화면에서 설정을 확인하고, "
     "필요하면 \"%2\"을(를) 다시 보내십시오.",
     "画面「%1」: プログラムの終了前にコントローラーが「%2」を確認しなかったため、実行されたかどうかは不明です。"
     "プログラムは画面の設定を元のまま保持します。次回画面に接続したときに画面で設定を確認し、"
     "必要であれば「%2」をもう一度送信してください。",
     "Écran « %1 » : le contrôleur n'a pas confirmé « %2 » avant la fermeture du logiciel ; on ne sait donc pas "
     "s'il l'a exécuté. Le logiciel conserve les réglages de l'écran tels qu'ils étaient : vérifiez-les sur "
     "l'écran à la prochaine connexion et renvoyez « %2 » si nécessaire.",
     "Экран «%1»: контроллер не подтвердил «%2» до закрытия программы, поэтому неизвестно, выполнил ли он "
     "команду. Программа сохраняет прежние настройки экрана: проверьте их на экране при следующем "
     "подключении и при необходимости отправьте «%2» ещё раз.",
     "หน้าจอ \"%1\": ตัวควบคุมไม่ได้ยืนยัน \"%2\" ก่อนปิดโปรแกรม จึงไม่ทราบว่าได้ดำเนินการแล้วหรือไม่ "
     "โปรแกรมคงการตั้งค่าของหน้าจอไว้ตามเดิม: โปรดตรวจสอบที่หน้าจอเมื่อเชื่อมต่อครั้งถัดไป "
     "และส่ง \"%2\" อีกครั้งหากจำเป็น",
     "الشاشة \"%1\": لم تؤكد وحدة التحكم \"%2\" قبل إغلاق البرنامج، لذا لا يُعرف هل نفذته أم لا. "
     "يحتفظ البرنامج بإعدادات الشاشة كما كانت: تحقق منها على الشاشة عند الاتصال بها في المرة القادمة، "
     "وأرسل \"%2\" مرة أخرى إذا لزم الأمر.",
     "Bildschirm „%1“: Der Controller hat „%2“ vor dem Schließen des Programms nicht bestätigt; ob er es "
     "ausgeführt hat, ist daher unbekannt. Das Programm behält die Einstellungen des Bildschirms bei: Prüfen "
     "Sie sie beim nächsten Verbinden am Bildschirm und senden Sie „%2“ bei Bedarf erneut.",
     "Pantalla \"%1\": el controlador no confirmó \"%2\" antes de cerrarse el programa, por lo que se desconoce "
     "si lo ejecutó. El programa conserva la configuración de la pantalla tal como estaba: compruébela en la "
     "pantalla la próxima vez que se conecte y vuelva a enviar \"%2\" si es necesario.",
     "Tela \"%1\": o controlador não confirmou \"%2\" antes de o programa fechar, portanto não se sabe se ele o "
     "executou. O programa mantém as configurações da tela como estavam: verifique-as na tela na próxima vez "
     "que se conectar e envie \"%2\" novamente, se necessário.",
     "Màn hình \"%1\": bộ điều khiển chưa xác nhận \"%2\" trước khi chương trình đóng, nên không rõ lệnh đã "
     "được thực hiện hay chưa. Chương trình giữ nguyên cài đặt của màn hình: hãy kiểm tra trên màn hình vào "
     "lần kết nối tới và gửi lại \"%2\" nếu cần.",
     "Ekrāns \"%1\": kontrolieris pirms programmas aizvēršanas neapstiprināja \"%2\", tāpēc nav zināms, vai tas "
     "to izpildīja. Programma saglabā ekrāna iestatījumus nemainītus: nākamreiz, kad izveidosiet savienojumu, "
     "pārbaudiet tos ekrānā un, ja vajag, nosūtiet \"%2\" vēlreiz."),
]

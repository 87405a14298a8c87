# The limit on the processor's time a text rendering spends laying out and
# drawing its pages: the conversion's refusal of such a zone file, and the preview's
# notice that it stopped looking for a page that lights.
# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    ("The zone \"%1\" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.",
     "区域“%1”（%2 x %3）未转换：排版并绘制其页面占用的处理器时间超过 %4 毫秒。",
     "區域「%1」（%2 x %3）未轉換：排版並繪製其頁面佔用的處理器時間超過 %4 毫秒。",
     "영역 \"%1\"(%2 x %3)은(는) 변환되지 않았습니다: 페이지를 배치하고 그리는 데 프로세서 시간이 %4ms 넘게 걸렸습니다.",
     "エリア「%1」（%2 x %3）は変換されません：ページのレイアウトと描画に %4 ms を超えるプロセッサ時間がかかりました。",
     "La zone « %1 » (%2 x %3) n'est pas convertie : la mise en page et le dessin de ses pages ont pris plus de %4 ms de temps processeur.",
     "Зона «%1» (%2 x %3) не преобразована: вёрстка и отрисовка её страниц заняли более %4 мс процессорного времени.",
     "โซน \"%1\" (%2 x %3) ไม่ถูกแปลง: การจัดวางและการวาดหน้าของโซนใช้เวลาโปรเซสเซอร์เกิน %4 มิลลิวินาที",
     "لم يتم تحويل المنطقة \"%1\" (%2 x %3): استغرق تخطيط صفحاتها ورسمها أكثر من %4 مللي ثانية من وقت المعالج.",
     "Die Zone „%1“ (%2 x %3) wird nicht umgewandelt: Das Setzen und Zeichnen ihrer Seiten brauchte mehr als %4 ms Prozessorzeit.",
     "La zona \"%1\" (%2 x %3) no se convierte: la composición y el dibujo de sus páginas tomaron más de %4 ms de tiempo de procesador.",
     "A zona \"%1\" (%2 x %3) não é convertida: a paginação e o desenho das suas páginas levaram mais de %4 ms de tempo de processador.",
     "Vùng \"%1\" (%2 x %3) không được chuyển đổi: việc dàn trang và vẽ các trang của nó mất hơn %4 ms thời gian bộ xử lý.",
     "Zona \"%1\" (%2 x %3) netiek pārveidota: tās lapu izkārtošana un zīmēšana aizņēma vairāk nekā %4 ms procesora laika."),
    ("The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.",
     "预览已停止查找会点亮的页面：排版并绘制页面占用的处理器时间超过 %1 毫秒。",
     "預覽已停止尋找會點亮的頁面：排版並繪製頁面佔用的處理器時間超過 %1 毫秒。",
     "미리 보기가 켜지는 페이지 찾기를 멈추었습니다: 페이지를 배치하고 그리는 데 프로세서 시간이 %1ms 넘게 걸렸습니다.",
     "プレビューは点灯するページの検索を中止しました：ページのレイアウトと描画に %1 ms を超えるプロセッサ時間がかかりました。",
     "L'aperçu a cessé de chercher une page qui allume : la mise en page et le dessin des pages ont pris plus de %1 ms de temps processeur.",
     "Предпросмотр прекратил поиск страницы, которая что-то зажигает: вёрстка и отрисовка страниц заняли более %1 мс процессорного времени.",
     "การแสดงตัวอย่างหยุดค้นหาหน้าที่สว่าง: การจัดวางและการวาดหน้าใช้เวลาโปรเซสเซอร์เกิน %1 มิลลิวินาที",
     "توقفت المعاينة عن البحث عن صفحة تضيء: استغرق تخطيط الصفحات ورسمها أكثر من %1 مللي ثانية من وقت المعالج.",
     "Die Vorschau hat die Suche nach einer leuchtenden Seite beendet: Das Setzen und Zeichnen der Seiten brauchte mehr als %1 ms Prozessorzeit.",
     "La vista previa dejó de buscar una página que encienda: la composición y el dibujo de las páginas tomaron más de %1 ms de tiempo de procesador.",
     "A pré-visualização parou de procurar uma página que acenda: a paginação e o desenho das páginas levaram mais de %1 ms de tempo de processador.",
     "Bản xem trước đã ngừng tìm trang có điểm sáng: việc dàn trang và vẽ các trang mất hơn %1 ms thời gian bộ xử lý.",
     "Priekšskatījums pārtrauca meklēt lapu, kas izgaismo: lapu izkārtošana un zīmēšana aizņēma vairāk nekā %1 ms procesora laika."),
]

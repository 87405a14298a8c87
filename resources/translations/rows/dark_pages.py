# The bound on drawing text pages that light nothing on the screen: the
# conversion's refusal of such a zone file, and the preview's notice that it
# stopped looking for a page that lights.
# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    ("The zone \"%1\" (%2 x %3) is not converted: drawing its pages that light nothing on the screen passed %4 million pixels, more than can be drawn in time.",
     "区域“%1”（%2 x %3）未转换：绘制其在屏幕上不亮的页面已超过 %4 百万像素，无法及时绘制完成。",
     "區域「%1」（%2 x %3）未轉換：繪製其在螢幕上不亮的頁面已超過 %4 百萬像素，無法及時繪製完成。",
     "영역 \"%1\"(%2 x %3)은(는) 변환되지 않았습니다: 화면에서 아무것도 켜지지 않는 페이지를 그리는 작업이 %4백만 픽셀을 넘어 제시간에 그릴 수 없습니다.",
     "エリア「%1」（%2 x %3）は変換されません：画面で何も点灯しないページの描画が %4 百万ピクセルを超え、時間内に描画できません。",
     "La zone « %1 » (%2 x %3) n'est pas convertie : le dessin de ses pages qui n'allument rien sur l'écran a dépassé %4 millions de pixels, plus que ce qui peut être dessiné à temps.",
     "Зона «%1» (%2 x %3) не преобразована: отрисовка её страниц, которые ничего не зажигают на экране, превысила %4 млн пикселей — больше, чем можно нарисовать вовремя.",
     "โซน \"%1\" (%2 x %3) ไม่ถูกแปลง: การวาดหน้าที่ไม่ทำให้สิ่งใดสว่างบนหน้าจอเกิน %4 ล้านพิกเซล มากกว่าที่จะวาดได้ทันเวลา",
     "لم يتم تحويل المنطقة \"%1\" (%2 x %3): تجاوز رسم صفحاتها التي لا تضيء شيئًا على الشاشة %4 مليون بكسل، وهو أكثر مما يمكن رسمه في الوقت المناسب.",
     "Die Zone „%1“ (%2 x %3) wird nicht umgewandelt: Das Zeichnen ihrer Seiten, die auf dem Bildschirm nichts leuchten lassen, überschritt %4 Millionen Pixel, mehr als rechtzeitig gezeichnet werden kann.",
     "La zona \"%1\" (%2 x %3) no se convierte: el dibujo de sus páginas que no encienden nada en la pantalla superó %4 millones de píxeles, más de lo que se puede dibujar a tiempo.",
     "A zona \"%1\" (%2 x %3) não é convertida: o desenho das suas páginas que não acendem nada na tela passou de %4 milhões de pixels, mais do que pode ser desenhado a tempo.",
     "Vùng \"%1\" (%2 x %3) không được chuyển đổi: việc vẽ các trang không làm sáng gì trên màn hình đã vượt quá %4 triệu điểm ảnh, nhiều hơn mức có thể vẽ kịp thời.",
     "Zona \"%1\" (%2 x %3) netiek pārveidota: tās lapu, kas ekrānā neko neizgaismo, zīmēšana pārsniedza %4 miljonus pikseļu — vairāk, nekā var uzzīmēt laikā."),
    ("The preview stopped looking for a page that lights: drawing pages that light nothing on the screen passed %1 million pixels.",
     "预览已停止查找会点亮的页面：绘制在屏幕上不亮的页面已超过 %1 百万像素。",
     "預覽已停止尋找會點亮的頁面：繪製在螢幕上不亮的頁面已超過 %1 百萬像素。",
     "미리 보기가 켜지는 페이지 찾기를 멈추었습니다: 화면에서 아무것도 켜지지 않는 페이지를 그리는 작업이 %1백만 픽셀을 넘었습니다.",
     "プレビューは点灯するページの検索を中止しました：画面で何も点灯しないページの描画が %1 百万ピクセルを超えました。",
     "L'aperçu a cessé de chercher une page qui allume : le dessin des pages qui n'allument rien sur l'écran a dépassé %1 millions de pixels.",
     "Предпросмотр прекратил поиск страницы, которая что-то зажигает: отрисовка страниц, ничего не зажигающих на экране, превысила %1 млн пикселей.",
     "การแสดงตัวอย่างหยุดค้นหาหน้าที่สว่าง: การวาดหน้าที่ไม่ทำให้สิ่งใดสว่างบนหน้าจอเกิน %1 ล้านพิกเซล",
     "توقفت المعاينة عن البحث عن صفحة تضيء: تجاوز رسم الصفحات التي لا تضيء شيئًا على الشاشة %1 مليون بكسل.",
     "Die Vorschau hat die Suche nach einer leuchtenden Seite beendet: Das Zeichnen von Seiten, die auf dem Bildschirm nichts leuchten lassen, überschritt %1 Millionen Pixel.",
     "La vista previa dejó de buscar una página que encienda: el dibujo de páginas que no encienden nada en la pantalla superó %1 millones de píxeles.",
     "A pré-visualização parou de procurar uma página que acenda: o desenho de páginas que não acendem nada na tela passou de %1 milhões de pixels.",
     "Bản xem trước đã ngừng tìm trang có điểm sáng: việc vẽ các trang không làm sáng gì trên màn hình đã vượt quá %1 triệu điểm ảnh.",
     "Priekšskatījums pārtrauca meklēt lapu, kas izgaismo: lapu, kas ekrānā neko neizgaismo, zīmēšana pārsniedza %1 miljonus pikseļu."),
]

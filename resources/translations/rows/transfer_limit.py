# The conversion's refusal of a zone file whose pages one transfer to the
# screen cannot carry: it names the zone, its size and the limit.
# (English source, zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    ("The pages of the zone \"%1\" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.",
     "区域“%1”（%2 x %3）的页面超过了一次传输到屏幕最多可承载的 %4 字节。",
     "區域「%1」（%2 x %3）的頁面超過了一次傳輸到螢幕最多可承載的 %4 位元組。",
     "영역 \"%1\"(%2 x %3)의 페이지가 화면으로의 한 번의 전송이 담을 수 있는 %4바이트를 넘습니다.",
     "エリア「%1」（%2 x %3）のページは、画面への 1 回の転送で送れる %4 バイトを超えています。",
     "Les pages de la zone « %1 » (%2 x %3) font plus que les %4 octets qu'un transfert vers l'écran peut porter.",
     "Страницы зоны «%1» (%2 x %3) занимают больше %4 байт, которые может передать на экран одна пересылка.",
     "หน้าของโซน \"%1\" (%2 x %3) มีขนาดเกิน %4 ไบต์ที่การส่งไปยังหน้าจอหนึ่งครั้งรองรับได้",
     "تتجاوز صفحات المنطقة \"%1\" (%2 x %3) الـ %4 بايت التي يمكن أن يحملها نقل واحد إلى الشاشة.",
     "Die Seiten der Zone „%1“ (%2 x %3) umfassen mehr als die %4 Byte, die eine Übertragung zum Bildschirm tragen kann.",
     "Las páginas de la zona \"%1\" (%2 x %3) ocupan más que los %4 bytes que puede llevar una transferencia a la pantalla.",
     "As páginas da zona \"%1\" (%2 x %3) ocupam mais do que os %4 bytes que uma transferência para a tela pode levar.",
     "Các trang của vùng \"%1\" (%2 x %3) vượt quá %4 byte mà một lần truyền tới màn hình có thể mang.",
     "Zonas \"%1\" (%2 x %3) lapas aizņem vairāk nekā %4 baitus, ko var pārnest viena pārsūtīšana uz ekrānu."),
]

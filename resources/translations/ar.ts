<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل أنت متأكد أنك تريد الخروج؟</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>هل تريد الخروج من Kestrova 2016؟</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> بنجاح!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>بنجاح!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> فشل!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>فشل!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>تم تشغيل خادم ZI-DIRA بنجاح! (IP:%s; المنفذ:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>فشل تشغيل خادم ZI-DIRA! (IP:%s, المنفذ:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>عنوان IP المُدخل غير صالح، يرجى إعادة الإدخال!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>برنامج-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>برنامج مشترك</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>تدعم وحدة التحكم %s بحد أقصى %d برنامج!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>وحدة التحكم %s: بحد أقصى %d مناطق لكل برنامج</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>البرنامج مقفل بسبب المشاركة؛ لتحريره ألغِ مشاركة البرنامج</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>البرنامج الحالي برنامج خطوط، لا يمكن إضافة منطقة رسومية.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>البرنامج الحالي برنامج رسومي، لا يمكن إضافة منطقة خطوط.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>صورة/نص</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>صورة/نص-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>خط-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>درجة الحرارة-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>الرطوبة-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>الضوضاء-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>ديناميكي 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>الحرارة</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>الرطوبة</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>الضوضاء</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>منطقة درجة الحرارة</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>منطقة الرطوبة</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>منطقة الضوضاء</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>منطقة ديناميكية</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>الصينية التقليدية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>اللاتفية</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>ضبط الوقت</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>ضبط السطوع</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>تشغيل/إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>قفل الشاشة</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>إلغاء قفل الشاشة</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>صيانة البرنامج الثابت</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>إعادة تعيين وحدة التحكم</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>مراقبة الأجهزة</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>وضع الشاشة الواحدة</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>وضع جميع الشاشات</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>وضع الشاشات المتعددة</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>إرسال الديناميكي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>دوران في اتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>دوران عكس اتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>وميض ودوران في اتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>وميض ودوران عكس اتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>تبادل الألوان</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(الأسرع)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(الأبطأ)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>عرض مباشر</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>تحريك لليسار</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>تحريك لليمين</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>تحريك مستمر لليسار</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>لون واحد</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>لونان</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>ثلاثة ألوان</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>درجة مئوية</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>درجة فهرنهايت</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>الرطوبة النسبية(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>عدد صحيح</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>أقل من</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>أكبر من</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>سالب</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>موجب</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>الوضع1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>الوضع2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>داخلي (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>خارجي P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>خارجي P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>اتصال تسلسلي</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>اتصال عبر الشبكة</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>اتصال عبر الشبكة</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>اتصال GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>اتصال GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>جهاز تخزين USB</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>اتصال WiFi</translation>
    </message>
</context>
</TS>

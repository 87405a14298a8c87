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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>المشروع</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> الإعداد</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>وضع الإرسال</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>برنامج</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>ملف برامج جديد</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>فتح ملف برامج</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>حفظ ملف البرامج باسم</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>برنامج عادي</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>منطقة صورة/نص</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>منطقة الخطوط</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>حذف المنطقة</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>إعداد معلمات الشاشة</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>تكوين الخطوط</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>تكوين شعار بدء التشغيل</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>تكوين المستشعرات</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>تشفير الشاشة</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>حذف جميع المناطق الديناميكية</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>حذف المنطقة الديناميكية من الفئة 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>إعادة تعيين معلمات الشاشة</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>التحقق من حالة الشاشة</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>اختبار قراءة الملف</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>دليل مستخدم البرنامج</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>تلميحات للمستخدم</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>دليل استخدام جهاز USB</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>خصائص ديناميكي 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>حذف العناصر المحددة</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>مشاركة البرنامج</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>إلغاء مشاركة البرنامج</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>حذف البرنامج المشترك</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>معاينة ثابتة</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>معاينة ديناميكية</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>تشغيل الشاشة الحالية</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>إيقاف تشغيل الشاشة الحالية</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>ضبط سطوع الشاشة الحالية</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>إرسال برامج الشاشة الحالية</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>تشغيل جميع الشاشات</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>إيقاف تشغيل جميع الشاشات</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>ضبط سطوع جميع الشاشات</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>ضبط وقت جميع الشاشات</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>إرسال برامج جميع الشاشات</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>تشغيل الشاشات المحددة</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>إيقاف تشغيل الشاشات المحددة</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>ضبط سطوع الشاشات المحددة</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>ضبط وقت الشاشات المحددة</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>إرسال برامج الشاشات المحددة</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>قفل البرنامج</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>إلغاء قفل البرنامج</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>مجموعة الشاشات</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>الشاشات</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>شاشة</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>اسم الشاشة</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>وحدة التحكم</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>تشغيل بعدد المرات</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>تشغيل بالمدة</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>دائمًا</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>اسم البرنامج</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>نوع البرنامج</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>برنامج رسومي</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>برنامج خطوط</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>وضع التشغيل</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>مدة صلاحية التشغيل</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>اسم المنطقة</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>لا تزال %1 من مهام الإرسال قيد التشغيل وسيتم إيقافها.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>تعذرت قراءة كتالوج أنواع وحدات التحكم.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>لا يمكن الكتابة في مجلد البرنامج %1. لن يتم حفظ الإعدادات والمستندات.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>تعذرت كتابة ملف الإعدادات: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>تم تشغيل خادم ZI-DIRA بنجاح! (IP:%1; المنفذ:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>فشل تشغيل خادم ZI-DIRA! (IP:%1, المنفذ:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>توجد مناطق متداخلة في البرنامج %s، يرجى إعادة التحرير!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>توجد مناطق متداخلة في هذا البرنامج، يرجى إعادة التحرير!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>توجد مناطق متداخلة على هذه الشاشة، يرجى إعادة التحرير!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>يجب أن يبقى برنامج واحد على الأقل في الشاشة، هل تريد إفراغ معلومات البرنامج؟</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>هل تريد حذف هذا العنصر؟</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>هل تريد حذف هذا البرنامج المشترك؟</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>قبل مشاركة البرنامج، نوصي بتغيير اسمه ليكون لافتًا للنظر.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>اختر الشاشات ذات المعلمات نفسها</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>قائمة الشاشات</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>ملفات المشروع (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>ملف البرامج %1 مستخدم بالفعل من قبل الشاشة %2. لا يمكن لشاشتين حفظ برامجهما في ملف واحد، يرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>هل تريد إنشاء برامج جديدة بالكامل لـ %s؟</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>يحتوي ملف البرامج %1 على برامج الشاشة %2. هل تريد استبداله بملف البرامج الجديد لـ %3؟</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>حجم الملف المراد فتحه أكبر من حجم الشاشة الحالية، يرجى اختيار ملف آخر!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>تعذرت قراءة الملف %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>الملف %1 ليس ملف برامج؛ لم يُفتح شيء.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>يحتوي الملف %1 على قائمة الشاشات أو البرامج المشتركة، يرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>تعذرت كتابة الملف %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>كلمة المرور...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>كلمة المرور خاطئة!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>لا يمكن تعيين كلمة مرور بطاقة التحكم إلا للإصدار الرابع من بطاقة التحكم وما بعده.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>هذه الوظيفة غير متوفرة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> خطأ آخر غير معروف</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>جارٍ إرسال البرنامج...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>اكتمل تحويل البيانات!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>إرسال أمر ضبط الوقت</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>إرسال أمر Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>إرسال بيانات المعلمات</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>إرسال أمر إعادة التعيين</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>إرسال أمر التشغيل</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>إرسال أمر الإيقاف</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>إرسال أمر التهيئة</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>إرسال أمر قفل الشاشة</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>إرسال أمر إلغاء قفل الشاشة</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>إرسال أمر قفل البرنامج</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>إرسال أمر إلغاء قفل البرنامج</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>إرسال بيانات برامج %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>إرسال بيانات البرامج</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>جارٍ تحويل بيانات البرامج</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>اكتمل تحويل بيانات البرامج</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>جارٍ إنشاء الاتصال بوحدة التحكم</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>التحقق من إصدار البرنامج الثابت الحالي</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>فشل فتح المنفذ التسلسلي (%s)!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>فشل الاتصال بالشاشة (IP: %s)!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>لا يوجد شيء لإرساله</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>لا توجد وسيلة نقل تدعم وضع الإرسال لهذه الشاشة</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>الأمر غير مدعوم من وحدة التحكم</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>الشاشة غير موجودة في قائمة الشاشات، لم يُرسل شيء!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>جارٍ الاتصال بشاشة LED، يرجى المحاولة لاحقًا!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>لم يتم تحديد شاشة للبرنامج الحالي، يرجى إعادة تحديد البرنامج المراد إرساله ثم الإرسال!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>البرنامج المحدد للشاشة فارغ، يرجى تحريره قبل الإرسال!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>معلومات البرنامج فارغة، يرجى تحريرها قبل الإرسال!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>ستؤدي إعادة تعيين معلمات الشاشة في وحدة التحكم إلى حذف جميع البرامج ومسح مؤقت التشغيل/الإيقاف واستعادة أقصى سطوع، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>ستؤدي إعادة تعيين النظام إلى حذف جميع معلمات وحدة التحكم ومعلومات البرامج، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>ستؤدي إعادة تعيين النظام إلى تهيئة معلومات وحدة التحكم ومعلومات البرامج، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>جارٍ تشغيل وحدة التحكم (%d ثانية)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>عرض معلومات حقوق النشر</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>تعذرت كتابة سجل الحالة: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>أقصى عدد للبكسلات:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   لون واحد</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   لونان</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   ثلاثة ألوان</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>وضع العرض:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>واجهة الاتصال: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>واجهة الاتصال: RS232/RS485/شبكة 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>واجهة الاتصال: RS232/RS485/شبكة 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>المستشعرات: درجة الحرارة/الرطوبة</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>دعم المؤقت</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>دعم اختبار ملء الشاشة</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>لا يوجد اسم ملف</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>لم يتم حفظ %1: تعذرت قراءة الملف الموجود وتم الإبقاء عليه كما هو.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>تعذر حفظ %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>تعذرت قراءة %1 وأُعيدت تسميته إلى %2؛ تُستخدم القيم الافتراضية بدلاً منه.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>تعذرت قراءة %1؛ تُستخدم القيم الافتراضية بدلاً منه ويُبقى على الملف كما هو.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>تعذر إنشاء المجلد %1؛ تُحفظ المستندات في الذاكرة فقط.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>لم يُعثر على مستند البرامج %1 للشاشة %2؛ يتم إنشاء مستند جديد.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>تعذر حفظ برامج الشاشة %1: لا يوجد لها مستند برامج.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>البرنامج %1 غير موجود.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>المنطقة %1 في البرنامج %2 غير موجودة.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>موضع المنطقة "%1" أو حجمها خارج النطاق.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>المنطقة "%1" كبيرة جدًا.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>تحتوي الشاشة على مناطق ديناميكية أكثر مما تستوعبه وحدة التحكم.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>محتوى المنطقة الديناميكية "%1" أكبر من أن يُرسل.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>تحتوي المناطق الديناميكية للشاشة على محتوى أكبر من أن يُرسل دفعة واحدة.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>الشاشة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>لا تحتوي المنطقة "%1" على الملف %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>لا يمكن إرسال الصفحة %1: تدعم وحدة التحكم 256 صفحة على الأكثر.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>نص الصفحة %1 أطول من أن يُرسل.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>شعار بدء التشغيل لا يلائم الشاشة.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>تتعذر قراءة ملف الصورة.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>ملف الصورة ليس صورة BMP.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>ترويسة ملف الصورة تالفة.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>الصورة كبيرة جدًا.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>بيانات البكسلات في ملف الصورة تالفة.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>يستخدم ملف الصورة ضغطًا غير مدعوم.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>عمق الألوان في ملف الصورة غير مدعوم.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>جدول الألوان في ملف الصورة تالف.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>ملف الصورة أقصر مما تذكره ترويسته.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>يتعذر فتح ملف الصورة.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>يتعذر فك ترميز ملف الصورة.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>الملف ليس صورة BMP أو JPEG.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>لا يمكن تسمية البرنامج %1 لوحدة التحكم: الحد الأقصى 1000 برنامج.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>البرنامج %1 له نوع برنامج غير معروف %2.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>مدة تشغيل البرنامج "%1" خارج النطاق.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>تواريخ تشغيل البرنامج "%1" خارج النطاق.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>البرنامج "%1" له فترات تشغيل كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>فترات تشغيل البرنامج "%1" خارج النطاق.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>عرض إطار البرنامج "%1" خارج النطاق.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>لا يمكن حزم إطار البرنامج "%1" لوحدة صف من %2 بكسل.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>تتعذر قراءة صورة الإطار "%1" للبرنامج "%2".</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>تتعذر قراءة الملف "%1".</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>الملف "%1" تالف.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>لا يمكن تحويل البرنامج إلا في مؤشر الترابط الرئيسي.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>لا يوجد مستند برامج للشاشة "%1".</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>يحتوي البرنامج "%1" على مناطق أكثر مما تستوعبه وحدة التحكم.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>البرنامج "%1" كبير جدًا.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>النص "%1" في المنطقة "%2" أكبر من خط وحدة التحكم.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>تحتوي المنطقة "%1" على صفحات أكثر مما تستوعبه وحدة التحكم.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>لم يُعثر على الشاشة.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>لم يُعثر على البرنامج.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>لم يُعثر على المنطقة.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>يجب ألا يتجاوز اسم وحدة التحكم "%1" ثمانية أحرف قابلة للطباعة.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>قيمة إطفاء السطر %1 غير صالحة.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>لا يمكن إرسال موضع عنصر المسح %1.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>نوع الخط "%1" غير صالح.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>رقم الخط %1 غير صالح.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>حجم الخط %1 x %2 غير صالح.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>ترميز الخط %1 غير صالح.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>ملف الخط كبير جدًا.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>الاسم فارغ.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>الاسم "%1" أطول من %2 حرفًا.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>يحتوي الاسم "%1" على حرف لا يمكن إرساله.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>لا يمكن إرسال السنة %1.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>لا يمكن إرسال قيمة الوقت %1.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>كلمة المرور أطول من 6 أحرف.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>تحتوي كلمة المرور على حرف لا يمكن إرساله.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>الملف "%1" غير موجود.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>تتعذر قراءة الملف "%1": %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>وقت السطوع "%1" ليس وقتًا صالحًا من اليوم.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>وقت التشغيل/الإيقاف "%1" ليس وقتًا صالحًا من اليوم.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>عنوان IP للخادم</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1 "%2" ليس عنوانًا صالحًا.</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>المنفذ %1 غير صالح.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>يجب ألا تتجاوز كلمة مرور الوصول إلى الخادم ثمانية أحرف قابلة للطباعة.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>فاصل نبضات الاتصال %1 غير صالح.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>يجب ألا يتجاوز معرّف الشبكة 12 حرفًا قابلاً للطباعة.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>يجب ألا يتجاوز معرّف الشبكة "%1" 12 حرفًا قابلاً للطباعة.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>طول الملف %1 بايت، أكثر من %2 بايت التي يمكن أن يحملها نقل واحد.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>عنوان MAC "%1" ليس ستة أزواج ست عشرية.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>يرجى أولاً تحديد شاشة في شجرة المشروع.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>الشاشة "%1": ينتظر البرنامج أن تؤكد وحدة التحكم "%2" قبل الخروج.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>الشاشة "%1": لم تؤكد وحدة التحكم "%2" قبل إغلاق البرنامج، لذا لا يُعرف هل نفذته أم لا. يحتفظ البرنامج بإعدادات الشاشة كما كانت: تحقق منها على الشاشة عند الاتصال بها في المرة القادمة، وأرسل "%2" مرة أخرى إذا لزم الأمر.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>إدارة الإرسال الجماعي</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>إرسال البرنامج</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>يرسل الأمر المحدد إلى وحدات التحكم المحددة</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>عرض حالة الاتصال</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>التشغيل/الإيقاف المؤقت وضبط السطوع</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>قائمة الإرسال</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>نوع الأمر المراد إرساله</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>اسم الشاشة</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>حالة الإرسال</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>الاتصال جارٍ، لا يمكن إغلاق هذه النافذة إلا بعد انتهائه!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       إعدادات «إعداد مؤقت الشاشة» و«ضبط السطوع» في هذا التبويب تُستخدم لحفظ الإعدادات فقط، ولا تُظهر الحالة الحالية للشاشات. لمعرفة الحالة الحالية افتح نافذة «إعداد مؤقت الشاشة» أو «ضبط السطوع».</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>لم تكن للشاشات %1 هوية خاصة بها في قائمة الشاشات (السجل المنسوخ يشارك هوية أصله)؛ وقد أُعطيت كل منها هوية جديدة.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>كانت الشاشات %1 تحفظ برامجها في ملف البرامج الخاص بشاشة تسبقها؛ وأصبحت كل منها الآن تحفظ نسخة من تلك البرامج في ملف خاص بها.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>تحفظ الشاشات %1 برامجها في ملف البرامج الخاص بشاشة تسبقها، وتعذّر إنشاء نسخة من تلك البرامج في ملف خاص بها (%2). وهي تعرض البرامج نفسها كما من قبل، ولا يغيّر أي إجراء عليها ملف الشاشة الأخرى. ستُنشأ النسخة عندما يمكن حفظ تغيير في برامجها، أو عند تشغيل لاحق.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>البرامج المشتركة %1 غير مشتركة مع الشاشات المنسوخة التي تحتويها؛ وأصبحت فيها الآن برامج خاصة بتلك الشاشات.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>لم تُحفظ برامج الشاشة %1: لا تزال الشاشة %2 تحفظ برامجها في %3، وتعذّر إنشاء نسخة من تلك البرامج في ملف خاص بها (%4). التغيير معروض لكنه غير محفوظ؛ وسيُحفظ مع تغيير لاحق عندما يمكن إنشاء تلك النسخة.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>الشاشتان %1 و%2 تنتظر كل منهما ملف برامج الأخرى</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>مستند البرامج %1 للشاشة %2 لا يناسب معلمات الشاشة الجديدة ولم يُنقل جانبًا: لا تزال الشاشة %3 تحفظ برامجها فيه، وتعذّر إنشاء نسخة من تلك البرامج في ملف خاص بها (%4). تحتفظ الشاشة بالمستند.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>لم يتم تحويل المنطقة "%1" (%2 x %3): استغرق تخطيط صفحاتها ورسمها أكثر من %4 مللي ثانية من وقت المعالج.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>توقفت المعاينة عن البحث عن صفحة تضيء: استغرق تخطيط الصفحات ورسمها أكثر من %1 مللي ثانية من وقت المعالج.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>س</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>ص</translation>
    </message>
    <message>
        <source>Send dynamci area data</source>
        <translation>إرسال بيانات المنطقة الديناميكية</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>تعيين خصائص المنطقة الديناميكية من الفئة 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>تحديث بيانات هذه الصفحة من المنطقة الديناميكية من الفئة 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>حذف بيانات هذه الصفحة من المنطقة الديناميكية من الفئة 2 في الشاشة</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>تحديث معلومات الصفحة الحالية للمنطقة</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>يرجى أولاً تحديد منطقة ديناميكية من الفئة 2 في هذه الشاشة.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>يرجى أولاً اختيار صورة للمنطقة الديناميكية من الفئة 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>خيارات المناطق</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>ملف المساعدة %1 غير مثبت.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>تعذر فتح ملف المساعدة %1.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>إرسال البرنامج الحالي</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>اختبار إنشاء البرنامج</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>زيادة</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>إنقاص</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>إعداد مؤقت الشاشة</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>ضبط التشغيل/الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>إلغاء التشغيل/الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>ضبط الأوقات</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>أي مجموعتين زمنيتين</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>لا يمكن أن تتداخلا</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>لا يمكن أن يكون وقت التشغيل بعد وقت الإيقاف، يرجى التعديل!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>لا يمكن أن يكون وقت الإيقاف قبل وقت التشغيل، يرجى التعديل!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>لا يمكن أن يكون وقت المجموعة بعد وقت المجموعة التالية، يرجى التعديل!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>لا يمكن أن يكون وقت المجموعة السابقة بعد وقت هذه المجموعة، يرجى التعديل!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>إرسال أمر التشغيل/الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>إرسال أمر إلغاء التشغيل/الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>ضبط السطوع</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>ضبط يدوي</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>ضبط حسب الوقت</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>داكن(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>ساطع(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>إرسال أمر ضبط السطوع</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>كلمة المرور القديمة</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>تحمي كلمة مرور من 6 أرقام أو أحرف وحدة التحكم: بعد تعيينها لا يتصل البرنامج بوحدة التحكم إلا بها.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>حذف كلمة المرور</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>يجب أن تتكون كلمة المرور من %d خانات</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>لا يمكن أن تكون كلمة المرور الجديدة فارغة!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>كلمتا المرور الجديدتان المُدخلتان غير متطابقتين، أعد إدخال كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>لم يتم تعيين كلمة مرور لوحدة التحكم، هل تريد التبديل إلى الاتصال بالوضع العادي؟</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>تم تعيين كلمة مرور لوحدة التحكم، يرجى استخدام وضع الاتصال المشفر وإدخال كلمة المرور.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>كلمة المرور في البرنامج لا تطابق وحدة التحكم، عدّل كلمة المرور ثم حاول الاتصال!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>اسم البرنامج الثابت</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>وقت التعديل</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>نوع وحدة التحكم</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>استعادة إعدادات المصنع</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>فحص البرنامج الثابت</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>معلومات حقوق النشر</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>تفعيل البرنامج الثابت</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>تحديث إعدادات المصنع</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>مسح الذاكرة الخارجية</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>ملفات REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>تم اكتشاف خطأ في فحص ملف برنامج وحدة التحكم، يرجى إعادة النقل!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>فحص البرنامج الثابت الحالي</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>هذا الأمر لموظفي الصيانة المتخصصين فقط، وإلا فقد تحدث عواقب لا يمكن إصلاحها. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>تحديث البرنامج الثابت للمصنع</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>هذا الأمر لموظفي الصيانة المتخصصين فقط، وإلا فقد تحدث عواقب لا يمكن إصلاحها؛ بعد تنفيذه يجب إعادة تهيئة BOOT وحدة التحكم بالأداة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>مسح الذاكرة الخارجية</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>تشغيل/إيقاف</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>حالة مؤقت التشغيل/الإيقاف</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>وضع ضبط السطوع</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>مستوى السطوع الحالي</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>عدد البرامج</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>البرنامج الحالي</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>حالة قفل الشاشة</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>حالة قفل البرنامج</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>حالة الساعة</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>تاريخ الساعة ووقتها</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>حالة مكتبة الخطوط</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>حالة البرنامج الثابت</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>خطأ في مكتبة الخطوط</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>خطأ في البرنامج الثابت</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>اسم ملف الخط</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>رقم الخط</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>نوع الخط</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>عرض الخط</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>ارتفاع الخط</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>ملف الخط "%1" غير موجود.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>تعذرت قراءة ملف الخط "%1": %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>ملف الخط "%1" فارغ.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>مدة العرض (0.5 ث)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>نص الشعار</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>حذف الشعار</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>إرسال الشعار</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>إرسال أمر حذف الشعار</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>وضع الاتصال</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>اتصال مباشر</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>وضع IP ثابت</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>وضع الخادم</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>وحدة التحكم في الشبكة المحلية لهذا الحاسوب: تصلها الأوامر بالبث، ولا حاجة إلى عنوان.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>معرّف الشبكة (12 بايت)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>إعداد IP</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>إعداد MAC</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>تم تعيين عنوان IP هذا لوحدة تحكم أخرى، يرجى إعادة التعيين</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>تم تعيين معرّف الشبكة هذا لوحدة تحكم أخرى، يرجى إعادة التعيين</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>استخدم هذه الميزة فقط إذا كانت الشبكة المحلية تضم وحدة تحكم واحدة! وإلا فسيتم ضبط جميع وحدات التحكم في الشبكة المحلية على عنوان IP الحالي.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>تحديث تلقائي</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>انقر الزر لينشئ البرنامج عنوان MAC جديدًا تلقائيًا</translation>
    </message>
    <message>
        <source>s</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>إرسال أمر ضبط معلومات MAC للشاشة</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>تهيئة IP لوحدة التحكم</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>معلومات IP للشاشة</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>معلومات IP للخادم</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>عنوان IP للخادم</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>منفذ الخادم</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>بدء الخادم</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>معلومات نبض الشاشة</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>كلمة مرور الوصول إلى الخادم (8 بايت)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>فاصل النبض</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>'عنوان IP للخادم' هو عنوان IP للخادم على الإنترنت. يجب أن يطابق 'منفذ الخادم' قيمة 'المنفذ' في نافذة 'تهيئة خادم الشبكة'!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>جارٍ إرسال أمر ضبط عنوان IP</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 "%2" ليس عنوانًا صالحًا، لم يُرسل الأمر!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>وضع الخادم يعمل (IP:%1؛ المنفذ:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>تعذّر بدء وضع الخادم! (IP:%1، المنفذ:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>إعدادات GPRS</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>طرفية GPRS</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>نوع GPRS</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>رقم SIM</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>معرّف GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>حجم الحزمة</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>فاصل الحزم (مللي ثانية)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>فاصل الحزم (مللي ثانية) يحدد لطرفية GPRS بعد إرسال وحدة من حزم البايتات</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>المهلة قبل إرسال حزمة الوحدة التالية</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>خادم GPRS لهذا الحاسوب</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP المحلي</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>بدء الخدمة</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>لإعادة تشغيل خادم GPRS سيُعاد تشغيل البرنامج تلقائيًا، هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>تهيئة WiFi</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>وحدة WiFi</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>وضع WiFi</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (شبكته الخاصة)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (ينضم إلى موجّه لاسلكي)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>اسم الشبكة</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>موجّه لاسلكي</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>لتغيير إعدادات الوحدة نفسها، صِل هذا الحاسوب بشبكة الوحدة وافتح صفحة تهيئتها:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>دليل إعداد ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>أصبحت برامج الشاشة %1 محفوظة الآن في ملف البرامج %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>نوع وحدة التحكم:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>مواصفات الشاشة:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>سعة التخزين/السعة الفعلية:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>طريقة الاتصال:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>ملف العرض:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>لا يوجد منفذ تسلسلي</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>المنفذ التسلسلي:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,معدل الباود:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,رقم الشاشة:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,نوع وحدة GPRS: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, عنوان IP للخادم: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, منفذ الخادم: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, رقم طرفية GPRS: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, رقم الشريحة: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> عنوان IP: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, المنفذ: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, قناع الشبكة الفرعية: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, البوابة: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>وضع الاتصال المباشر (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>وضع IP ثابت (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>برنامج ديناميكي</translation>
    </message>
    <message>
        <source>t</source>
        <translation>مرة</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>فترة العرض</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>وقت العرض</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>العرض حسب أيام الأسبوع</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>يجب أن يكون تاريخ البدء قبل تاريخ الانتهاء!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>يجب أن يكون وقت البدء قبل وقت الانتهاء!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    تحتوي الشاشة على برنامج ديناميكي؛ عند جعل هذا البرنامج ديناميكياً يعود البرنامج السابق عادياً. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>يحتوي البرنامج على مناطق صورة/نص، يرجى حذفها ثم التحويل إلى برنامج خطوط.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>يحتوي البرنامج على مناطق خطوط، يرجى حذفها ثم التحويل إلى برنامج رسومي.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>إطار متحرك</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>طريقة العرض</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>سرعة الحركة</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>خطوة الحركة</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>متعدد الألوان</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>إطار متصل</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>إطار متقطع</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>صورة الإطار</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>ملفات الصور (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>طريقة المسح</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>وضع الأسطر</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>سطر واحد</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>عدة أسطر</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>فاصل الأسطر</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>فاصل يدوي</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>فاصل تلقائي</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>تباعد الأسطر</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>ترجمة نصية</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>حالة التشغيل</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>عرض دوري تلقائي</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>البقاء على الصفحة الأخيرة عند الانتهاء</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>حذف هذه المعلومات إذا لم تُحدّث خلال المهلة</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>المهلة (ثوانٍ)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>نوع البيانات</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>تنسيق الخط</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>تنسيق مصفوفة نقطية</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>عدد الصفحات</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>تحديث المعلومات الديناميكية</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>تشغيل الصوت</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>نوع الصوت</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>تشغيل محتوى المنطقة</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>تشغيل النص التالي</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>عدد مرات التشغيل</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>المستشعر</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>نوع المستشعر</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>نوع القيمة</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>التصحيح</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>التنبيه</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>العتبة</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>اللون العادي</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>لون العتبة</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>نص ثابت</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>ديسيبل</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>عدد صحيح</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>أقل من</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>أكبر من</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>تحريك متواصل لأعلى</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>تساقط الثلج</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>فقاعات</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>من المنتصف للخارج</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>من الأطراف</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>تقاطع أفقي</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>تقاطع رأسي</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>إغلاق اللفافة</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>فتح اللفافة</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>تمدد لليسار</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>تمدد لليمين</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>تمدد لأعلى</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>تمدد لأسفل</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>ليزر لليسار</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>ليزر لليمين</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>ليزر لأعلى</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>ليزر لأسفل</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>ستارة متقاطعة يمين ويسار</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>ستارة متقاطعة أعلى وأسفل</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>ستارة متناثرة لليسار</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>ستائر أفقية</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>ستائر رأسية</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>ستارة لليسار</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>ستارة لليمين</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>ستارة لأعلى</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>ستارة لأسفل</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>من اليمين واليسار إلى المنتصف</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>من المنتصف إلى اليمين واليسار</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>من الأعلى والأسفل إلى المنتصف</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>من المنتصف إلى الأعلى والأسفل</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>تحريك متواصل لليمين</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>تحريك متواصل لأسفل</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>قراءة المعلمات</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>كتابة المعلمات</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>تصدير المعلمات</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>تصدير المعلمات إلى قائمة الشاشات</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>معدل الباود</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>لون الشاشة</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>البكسلات</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>قطبية البيانات</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>قطبية OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>زمن إطفاء السطر</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>وضع المسح</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>تكوين المسح</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>ستؤدي كتابة معلمات الشاشة إلى وحدة التحكم إلى حذف جميع البرامج ومسح التشغيل المؤقت واستعادة أقصى سطوع. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>يتم ضبط معلمات الشاشة عبر المنفذ التسلسلي، تأكد من توصيل شاشة واحدة فقط بخط المنفذ التسلسلي للكمبيوتر. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>ضبط معلمات الشاشة</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>قراءة معلمات الشاشة الحالية</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>هل تريد متابعة تصدير المعلمات إلى قائمة الشاشات؟</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>رقم الشاشة المقروء يتعارض مع شاشة أخرى في القائمة (%s)، يرجى تعديل رقم الشاشة المتعارض في البرنامج أولاً ثم استيراد معلمات الشاشة الحالية!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>تم تصدير المعلمات بنجاح!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>تكوينات المسح</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/16 (%d)</source>
        <translation>1/16 (%d)</translation>
    </message>
    <message>
        <source>1/8 (%d)</source>
        <translation>1/8 (%d)</translation>
    </message>
    <message>
        <source>1/4 (%d)</source>
        <translation>1/4 (%d)</translation>
    </message>
    <message>
        <source>1/2 (%d)</source>
        <translation>1/2 (%d)</translation>
    </message>
    <message>
        <source>Static (%d)</source>
        <translation>ثابت (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>الكشف التلقائي</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>الإعداد اليدوي</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>ضبط المسح</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>تكوينات المسح السريع</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>هنا فقط تكوينات المسح السريع لثلاث وحدات LED شائعة!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>ضبط معلمات مسح الشاشة</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>لا توجد تكوينات مسح: الملف "%1" غير موجود في مجلد البرنامج.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>لا يحتوي الملف "%1" على تكوينات مسح.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>لا توجد تكوينات مسح لوضع المسح %1.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>لا يحتوي ملف تكوين المسح على عنصر لـ "%1".</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>العنصر %1 يتجاوز نهاية قسمه.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>ينتهي الملف قبل قسم وضع المسح %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>يذكر قسم وضع المسح %1 أنه %2 بايت، وهذا أكثر مما تبقى من الملف.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>وضع المسح %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>تم رفض ملف تكوين المسح "%1": %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>حجم الملف أكبر من %1 ميغابايت.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>تعذرت قراءة ملف تكوين المسح "%1": %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>تبديل قطبية البيانات (QV-M01، QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>يبدّل قطبية البيانات لوحدتي التحكم QV-M01 وQV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>يستغرق QV-M08 نحو 10 ثوانٍ لتبديل قطبية البيانات، وبعد التبديل ستُعرض البيانات معكوسة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>جارٍ إرسال أمر تبديل وضع وحدة التحكم</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>لا يمكن حفظ "%1" تمامًا كما يُعرض هنا. سيغيّر الحفظ: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>الخطوط والأحجام والأنماط</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>تباعد الحروف والكلمات</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>تباعد الفقرات والمسافات البادئة والمحاذاة وفواصل الأسطر</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>الجداول</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>تنسيقات أخرى</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>هل تريد حفظ النص على أي حال؟</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>غيّر برنامج آخر الملف "%1" بعد أن قرأه المحرر. هل تريد كتابة هذا النص فوقه؟</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>تُبلغ وحدة التحكم عن رمز نوع وحدة التحكم %1، ولا يحمله أي نوع من وحدات التحكم؛ لم يُصدَّر أي شيء.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>شاشة بحجم %1 x %2 لا تناسب نوع وحدة التحكم %3 (العرض من %4 إلى %5، والارتفاع من %6 إلى %7)؛ لم يُصدَّر أي شيء.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>حجم الشاشة "%1" هو %2 x %3: لا يمكن إنشاء برنامج لها.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>المعلمات المعروضة قُرئت من وحدة التحكم الخاصة بالشاشة "%1": حدد تلك الشاشة لتصديرها.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>نوع وحدة التحكم %1 لا يدعم نوع الألوان "%2"؛ لم يُصدَّر أي شيء.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>حجم الشاشة "%1" هو %2 x %3: لا يمكن إنشاء شعار بدء التشغيل لها.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>لم يُشغَّل خادم ZI-DIRA: المنفذ %1 في "%2" ليس منفذًا بين 1 و65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>إعداد المعلمات</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>إضافة مجموعة</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>إضافة مجموعة فرعية</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>إضافة شاشة</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>إعادة تسمية المجموعة</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>حفظ المعلمات في ملف</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>استيراد المعلمات من ملف</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>أدخل اسم المجموعة</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>مجموعة افتراضية</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>يدعم البرنامج مجموعات حتى %d مستويات فقط!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>يدعم النظام حتى %d شاشة!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>الشاشة %1 تتواصل مع وحدة التحكم الخاصة بها؛ يمكن حذفها عند انتهاء ذلك.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>هل تريد حذف الشاشة؟</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>هل تريد حذف المجموعة وجميع الشاشات فيها؟</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>تعذّر حفظ قائمة الشاشات؛ يبقى التغيير محفوظًا حتى ينتهي البرنامج.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>في هذا الوضع، لا يمكن توصيل المنفذ التسلسلي للحاسوب إلا بشاشة واحدة!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>تدعم وحدة التحكم الشبكية QV من الجيل الرابع النقل الكامل عبر الإنترنت (وضع الخادم)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>معلمات الشاشة</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>تحسين العرض</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>نوع وحدة التحكم</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>وضع الاتصال</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>نوع الألوان</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>ترتيب البكسلات</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (أحمر+أخضر)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (أخضر+أحمر)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>قطبية البيانات</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>قطبية OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>اتجاه البيانات</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>ترتيب الصفوف</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>تردد المسح</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>إطفاء السطر</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>المنفذ التسلسلي</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>معدل الباود</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>أداء وحدة التحكم</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>أدر عجلة الفأرة للتعديل السريع</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>نقرة واحدة تزيد / تنقص بمقدار 8؛ أدر عجلة الفأرة للتغيير السريع</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>الافتراضي سالب؛ مع بعض لوحات الوحدات، إذا ظهرت المعلومات معكوسة فاختر القطبية الموجبة</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>الافتراضي فعّال عند المستوى المنخفض؛ مع بعض لوحات الوحدات، إذا كان سطوع الشاشة منخفضًا فاختر فعّالًا عند المستوى المرتفع</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>في سلسلة QV-H/D لا يكفي اختيار قطبية OE الصحيحة في برنامج الحاسوب، بل يجب أيضًا</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>ضبط وصلة قطبية OE المقابلة على وحدة تحكم LED</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>الافتراضي هو أعلى تردد؛ خفض تردد المسح يحسّن قدرة نقل الإشارة المتتالية، لكنه يخفض أيضًا</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>معدل الإطارات، مما قد يسبب وميضًا شديدًا للشاشة</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>الافتراضي عادي؛ الخياران +1 و-1 لوحدات مختلفة من لوحات المحول القديمة، عندما تعرض الشاشة أسطرًا خاطئة</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>يرجى اختيار الخيار +1/-1 الصحيح</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>الافتراضي عادي؛ مع بعض لوحات الوحدات، عند ظهور ظلال للأسطر على الشاشة</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>فاختر إطالة زمن إطفاء السطر أو زمن إطفاء طويلًا لحل المشكلة</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>برامج الشاشة %1 لا تناسب معلماتها الجديدة؛ تبدأ الشاشة بمستند برامج جديد. البرامج القديمة محفوظة في %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>مستند البرامج %1 للشاشة %2 لا يناسب معلمات الشاشة الجديدة وتعذّر نقله جانبًا؛ تحتفظ الشاشة به.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>الأمر أطول من أن يتسع في إطار واحد</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>لا يمكن فك ترميز الصورة "%1".</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>لم يُرسل البرنامج "%1": تعذّر حفظ آخر تغييراته.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>تم رفض %1: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>المنطقتان "%1" و"%2" في البرنامج "%3" متداخلتان.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>يرجى أولاً تحديد برنامج في شجرة المشروع.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>رُفض النص: استغرقت قراءته وتخطيطه أكثر من %1 ث من العمل، وهو الحد.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>رُفض النص: استغرق فك ترميز الصور التي يذكرها أكثر من %1 ث من العمل، وهو الحد.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>رُفض النص: احتاجت قراءته وتخطيطه إلى أكثر من %1 ميغابايت من الذاكرة، وهو الحد.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>رُفض النص: توقف مدقق النصوص أثناء قراءته وتخطيطه.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>رُفض النص: لم تتم قراءته وتخطيطه خلال %1 ث؛ ربما يكون الحاسوب مشغولًا جدًا.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>رُفض النص: تعذّر تشغيل مدقق النصوص.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>لم تُحوَّل المنطقة "%1": لا يمكن عرض ملفها "%2". %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>لم يُفتح الملف "%1". %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>لا يُعرض النص الآن: لم يحصل مدقق النص على وقت من المعالج لمدة %1 ث؛ قد يكون الحاسوب مشغولاً جداً. سيُفحص مرة أخرى عند الحاجة إليه في المرة القادمة.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>لا يُعرض النص الآن: أُنهي مدقق النص بفعل شيء آخر أثناء قراءته للنص. سيُفحص مرة أخرى عند الحاجة إليه في المرة القادمة.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>تعذّرت قراءة أجزاء من الملف النصي %1 كنص، وهي معروضة كأحرف بديلة. يؤدي حفظ النص المعدَّل إلى كتابته كما هو معروض، وتُفقد تلك الأجزاء من الملف.
هل تريد حفظ النص المعدَّل؟ يؤدي اختيار «لا» إلى إغلاق المحرر وترك الملف كما هو.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>تتجاوز صفحات المنطقة "%1" (%2 x %3) الـ %4 بايت التي يمكن أن يحملها نقل واحد إلى الشاشة.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>القيمة %1 لـ "%2" لا تتسع في حقلها (من %3 إلى %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>القيمة %1 لـ "%2" في %3 لا تتسع في حقلها (من %4 إلى %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>المنطقة "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>البرنامج "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>الشاشة "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>المنطقة "%1" (%2، %3، %4 x %5) تقع خارج الشاشة ذات %6 x %7 بكسل.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>الملفات التي تعرضها المنطقة</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>لا يمكن عرض الملف %1 في منطقة: يمكن عرض الملفات النصية (.txt و.txtf و.txts و.rtf) والصور (.bmp و.jpg و.jpeg و.gif) فقط.</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>عدد الصفحات</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>يُطبَّق تعديل تباعد الأحرف على المحتوى المحدد فقط</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>تعذّر إنشاء الملف النصي %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>لم يُعثر على الملف النصي %1. يبدأ المحرر بنص فارغ وينشئ الملف عند إغلاقه.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>تعذّرت قراءة الملف النصي %1: %2
لم يُفتح حتى لا يُكتب فوقه شيء.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>تعذّر حفظ النص في %1: %2
يبقى النص في المحرر.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>تعذّر حفظ النص في %1: %2
هل تريد إغلاق المحرر دون حفظه؟ سيُفقد النص.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>خط النص</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>نص غامق</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>نص مائل</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>نص مسطر</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>محاذاة النص إلى اليسار</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>توسيط النص</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>محاذاة النص إلى اليمين</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>الموضع الرأسي للنص</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>النص في الأعلى</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>النص في الوسط</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>النص في الأسفل</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>تم تغيير النص. هل تريد حفظه قبل الإغلاق؟</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>لا يمكن فتح الملف "%1" كنص لهذا المحرر.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>تعذر إنشاء المجلد.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>صُغِّرت خلايا الجداول التي تمتد على صفوف أو أعمدة أكثر مما يتسع له الجدول.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>إظهار VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>اسم الملف الشخصي</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>الثواني المتبقية</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>التحليل جارٍ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>حفظ الإعدادات الحالية</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>تصدير الملف الشخصي</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>استيراد ملف شخصي</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>تعطيل/تمكين</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>التطبيقات…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
لا يوجد فأرة متصلة</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
الفأرة موصولة لكن لا يمكن فتحها</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>الزر الأوسط</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>زر التقدم</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>زر الرجوع</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>التسجيل قبل الحدث</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>التسجيل بعد الحدث</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>إدراج حدث فأرة</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>إدراج تأخير</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>تعديل التأخير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>عجلة التمرير</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>شريط تمرير الأحداث</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>يرجى إيقاف التسجيل</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>اسم الماكرو الجديد</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>يلتقط التسجيل كل المفاتيح. اضغط Esc ثلاث مرات متتالية للإيقاف؛ ولا تُسجَّل هذه الضغطات الثلاث.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>لا يسمح سطح المكتب هذا لـ VELTPLUS بأخذ اختصارات النظام: قد تعمل مفاتيح مثل Super أو Ctrl+Alt+L على سطح المكتب أثناء التسجيل، فلا تُسجَّل.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>الأوامر الافتراضية</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>نقر أيسر</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>نقر أيمن</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>نقر العجلة</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>رفع DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>خفض DPI</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>الملف التالي</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>الملف السابق</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>تدوير الملفات</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>تعيين مفتاح…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>تعيين ماكرو</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>تعطيل الزر</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>فشل اختبار مسافة الرفع</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>فشل حفظ مسافة الرفع</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>تشغيل الإضاءة</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>إطفاء الإضاءة</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>اختيار المناطق</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>مؤشر DPI</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>أزرار DPI</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>لون عجلة التمرير</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>لون مؤشر DPI</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>لون أزرار DPI</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>لون الشعار</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>وميض</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>نبض</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>تنفّس</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>تبدّل الألوان</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>لون ثابت</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>يأخذ المفتاح التالي المضغوط أيًا كان، ثم ينقل التركيز إلى موافق. هناك يعيّن Return المفتاح، ويلغي Esc، ويعود Shift+Tab إلى هنا لمفتاح آخر.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>إعادة تسمية الملف الشخصي</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>اكتب اسمًا جديدًا لهذا الملف الشخصي. موافق يعيد تسميته؛ إلغاء يبقي الاسم القديم.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>النقر الأيسر مطلوب</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>يجب أن يحتفظ زر واحد على الأقل بالنقر الأيسر، وإلا لن تتمكن الفأرة من النقر. أعطِ النقر الأيسر لزر آخر أولًا.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>حذف هذا الماكرو؟</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>يخرج الماكرو من القائمة، وتعود الأزرار التي تستخدمه إلى وظيفتها الافتراضية. موافق يحذفه؛ إلغاء يبقيه.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>تحليل السطح</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>ضع الفأرة على السطح الذي تستخدمه وواصل تحريكها نحو عشر ثوانٍ. موافق يبدأ.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>جارٍ تحليل السطح</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>واصل تحريك الفأرة حتى ينتهي العد التنازلي. إلغاء يوقف التحليل.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>اكتمل التحليل</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>تم قياس السطح. موافق يعرض جودته في صفحة المستشعر.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>إعادة تعيين كل الملفات الشخصية؟</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>تعود الملفات الشخصية الخمسة إلى إعداداتها وأسمائها الافتراضية وتُكتب في الفأرة. تبقى الماكروهات المسجلة في القائمة. موافق يعيد التعيين؛ إلغاء يبقيها.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>تعيين مفتاح واحد</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>اضغط المفتاح المراد إرساله: كل مفتاح يُحتسب، حتى Esc وTab وReturn ومفاتيح التعديل. ثم على موافق يعيّنه Return، ويلغي Esc، ويأخذ Shift+Tab مفتاحًا آخر.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>الماكرو</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>أحداث الماكرو</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>ماكرو جديد</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>حذف الماكرو</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>تسجيل التأخيرات</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>الضغطات فقط</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>المستشعر</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>الزر 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>الزر 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>الزر 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>الزر 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>الزر 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>الزر 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>الزر 7</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 هرتز</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 هرتز</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 هرتز</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 هرتز</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>سرعة النقر المزدوج</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>سرعة التمرير</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>تسارع المؤشر</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X وY منفصلان</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>الوضع الدقيق</translation>
    </message>
    <message>
        <source>DPI X</source>
        <translation>DPI X</translation>
    </message>
    <message>
        <source>DPI Y</source>
        <translation>DPI Y</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>سرعة المؤشر</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>مسافة الرفع</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>جودة السطح</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>مستوى السطح</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>تحليل السطح</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>اختبار الرفع</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>حفظ مسافة الرفع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>أبقِ الفأرة ثابتة على</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>السطح أثناء تحليله.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>إصدار البرنامج</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>الدعم عبر الإنترنت</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>تسجيل المنتج</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>لا يستطيع VELTUpdate استخدام حزمة البرنامج الثابت في</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>لم يُرسَل شيء. شغّل VELTUpdate مع --package DIR</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>مع مجلد يحوي حزمة برنامج ثابت.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>لم يُرسَل شيء إلى الفأرة.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>إصدار البرنامج الثابت للفأرة:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>تحوي الحزمة الإصدار نفسه:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>لا يوجد ما يُحدَّث.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>البرنامج الثابت للفأرة أحدث من الحزمة.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>إصدار البرنامج الثابت للفأرة:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>الحزمة تحوي الإصدار الأقدم:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>موافق يثبّت البرنامج الثابت من الحزمة رغم ذلك؛</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>إلغاء يترك الفأرة كما هي.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>يتوفر برنامج ثابت جديد لفأرتك.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>من</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>أبقِ الفأرة متصلة أثناء التحديث.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>موافق يبدأ؛ إلغاء يترك الفأرة كما هي.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>واجه التحديث مشكلة:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>أُرسل البرنامج الثابت إلى الفأرة.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>تُعاد الآن تشغيل الفأرة: أبقها متصلة</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>نحو عشر ثوانٍ.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>اكتمل تحديث البرنامج الثابت.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>الإصدار العامل الآن:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>انقر موافق لإغلاق VELTUpdate.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>جارٍ إرسال البرنامج الثابت إلى الفأرة.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>لا تفصل الفأرة حتى ينتهي.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>يستغرق ذلك نحو نصف دقيقة.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>جارٍ قراءة حزمة البرنامج الثابت والبحث</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>عن الفأرة. قد يستغرق ذلك لحظة.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>البحث عن الفأرة</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>حزمة البرنامج الثابت غير صحيحة</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>تعذّر الوصول إلى الفأرة</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>البرنامج الثابت محدَّث</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>البرنامج الثابت للفأرة أحدث</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>مشكلة في التحديث</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>نجح التحديث</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>جارٍ تحديث البرنامج الثابت</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>التأثير</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>اختر لونًا، أو اكتب الأحمر والأخضر والأزرق (0 إلى 255) أدناه.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>اختر ماكرو، ثم ابدأ التسجيل واكتب المفاتيح؛ ثلاث ضغطات Esc متتالية توقفه. انقر بزر الفأرة الأيمن على حدث لإدراج أزرار الفأرة أو التأخيرات.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>إعدادات فأرة الألعاب VELT</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>وظائف الأزرار</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>معدل الاستقصاء</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>مؤشر سطح المكتب</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>هذه الإعدادات الثلاثة خاصة بسطح المكتب: تتبع الملف الشخصي المستخدم لكنها لا تُخزَّن في الفأرة.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>مستويات DPI</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>سرعة المؤشر والرفع</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>لم يُقَس</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>تتبّع ضعيف</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>تتبّع مقبول</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>تتبّع جيد</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>تتبّع ممتاز</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>الإصدارات</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>دعم VELT على الويب</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>تفتح الأزرار على اليمين موقع دعم VELT في متصفحك: مساعدة بشأن الفأرة، وتسجيل المنتج، والبرامج والأدلة، وإجابات الأسئلة الشائعة.

يُقرأ إصدار البرنامج الثابت من الفأرة في كل مرة تُفتح فيها هذه الصفحة؛ &quot;-.--&quot; يعني أنه لم يُعثر على فأرة.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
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
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>الصينية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>تحديثات البرنامج الثابت لـ VELTPLUS</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>إصدار البرنامج الثابت للفأرة</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>إصدار البرنامج الثابت في الحزمة</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>المشكلة</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>مجلد الحزمة</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>يبحث البرنامج عن جهاز محمّل الإقلاع، وقد يستغرق ذلك عدة دقائق</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>تعذّر حفظ ملف الملف الشخصي %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>تعذّر حفظ مكتبة الماكرو في %1</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>لم يُعثر على فأرة VELT</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>تعذّر تفعيل الملف الشخصي في الفأرة (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>تعذّرت كتابة الملف الشخصي في الفأرة (Write_profile)</translation>
    </message>
</context>
</TS>

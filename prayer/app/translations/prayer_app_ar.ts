<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Azaan_Prayer_Time</name>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>FMT_RID_HIJRI_DATE</source>
        <translation>%1 %2 %3 هـ</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_MINUTES</source>
        <translation>بعد %1 دقيقة</translation>
    </message>
    <message>
        <source>TXT_RID_PRAYER_MISSED</source>
        <translation>فاتت أثناء إغلاق الهاتف</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS</source>
        <translation>بعد %1 ساعة</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS_MINUTES</source>
        <translation>بعد %1 س %2 د</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>رابطة العالم الإسلامي</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>الهيئة المصرية العامة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>جامعة العلوم الإسلامية</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>الجمعية الإسلامية</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>أم القرى</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>مواقيت الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>FMT_RID_CITY_NOT_FOUND</source>
        <translation>لم يُعثر على المدينة: %1</translation>
    </message>
    <message>
        <source>TXT_RID_CHOOSE_A_CITY</source>
        <translation>اختر مدينة من إعدادات الشاشة الرئيسية، الشاشة الرئيسية المخصصة، المدينة.</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_NIGHT_MIDDLE</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_LAST_THIRD</source>
        <translation>الثلث الأخير من الليل</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IMSAK</source>
        <translation>الإمساك</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IFTAR</source>
        <translation>الإفطار</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_MENU</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>الإقامة %1</translation>
    </message>
    <message>
        <source>FMT_RID_REMINDER</source>
        <translation>%1 بعد %2 دقائق</translation>
    </message>
    <message>
        <source>FMT_RID_PERSIAN_DATE</source>
        <translation>%1 %2 %3 هـ.ش</translation>
    </message>
</context>
<context>
    <name>Azaan_Islamic_Events</name>
    <message>
        <source>TXT_RID_LIST_A_TODAY</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ISLAMIC_CALENDAR</source>
        <translation>التقويم الهجري</translation>
    </message>
</context>
<context>
    <name>PrayerAlert</name>
    <message>
        <source>TXT_RID_HEADER_PRAYER_ALERT</source>
        <translation>تنبيه الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_AT</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_IN_MINUTES</source>
        <translation>%1 بعد %2 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>مواقيت الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>الشروق</translation>
    </message>
</context>
<context>
    <name>QiblaScreen</name>
    <message>
        <source>TXT_RID_HEADER_QIBLA</source>
        <translation>القبلة</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_NORTH</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_EAST</source>
        <translation>ق</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_SOUTH</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_WEST</source>
        <translation>غ</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_CITY</source>
        <translation>لم يُعثر على المدينة</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_DISTANCE_TITLE</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_DISTANCE</source>
        <translation>%1 كم إلى الكعبة</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_BEARING</source>
        <translation>%1° من الشمال الحقيقي</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_COMPASS</source>
        <translation>البوصلة تدور مع الهاتف</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_COMPASS</source>
        <translation>لا توجد بوصلة</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_FACE_ARROW</source>
        <translation>اتجه حيث يشير السهم</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_TURN</source>
        <translation>أدر الهاتف إلى %1° من الشمال</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_EVERY_DIRECTION</source>
        <translation>كل الاتجاهات</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_POLE</source>
        <translation>لا اتجاه من الشمال عند القطب</translation>
    </message>
</context>
<context>
    <name>MonthScreen</name>
    <message>
        <source>TXT_RID_HEADER_MONTH</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_DAY</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_HIJRI</source>
        <translation>هـ</translation>
    </message>
</context>
</TS>

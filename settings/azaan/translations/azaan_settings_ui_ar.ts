<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AZSettingWgt</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOMESCREEN</source>
        <translation>الشاشة الرئيسية المخصصة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CUSTOM_HOME_SCREEN</source>
        <translation>الشاشة الرئيسية المخصصة</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYER</source>
        <translation>وقت الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME</source>
        <translation>وقت الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_PRAYERMETHOD</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_METHOD</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CITY</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CITY</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYERALERT</source>
        <translation>تنبيه الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_ALERT</source>
        <translation>تنبيه الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ALERTSOUND</source>
        <translation>نغمة التنبيه</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND</source>
        <translation>نغمة التنبيه</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MESSAGE_INBOX</source>
        <translation>صندوق الوارد</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MESSAGE_INBOX</source>
        <translation>صندوق الوارد</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CALENDAR</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CALENDAR</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ISLAMIC_CALENDAR</source>
        <translation>التقويم الهجري</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_CALENDAR</source>
        <translation>التقويم الهجري</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MEDIA_FINDER</source>
        <translation>مستكشف الوسائط</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>مستكشف الوسائط</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_WORLD_LEAGUE</source>
        <translation>رابطة العالم الإسلامي</translation>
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
        <source>TXT_RID_LIST_A_UMM_QURAH</source>
        <translation>أم القرى</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>أم القرى</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE10</source>
        <translation>قبل 10 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_BEFORE</source>
        <translation>قبل 10 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE5</source>
        <translation>قبل 5 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_BEFORE</source>
        <translation>قبل 5 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EXACT</source>
        <translation>عند وقت الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_PRAYER_TIME</source>
        <translation>عند وقت الصلاة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER5</source>
        <translation>بعد 5 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_AFTER</source>
        <translation>بعد 5 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER10</source>
        <translation>بعد 10 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_AFTER</source>
        <translation>بعد 10 دقائق</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_CUSTOM_HOME_SCREEN</source>
        <translation>الشاشة الرئيسية المخصصة</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_INVALID_FILE</source>
        <translation>ملف غير صالح</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_BECAUSE_THIS_FILE_IS_INVALID_1_IT_CANNOT_BE_SELECTED</source>
        <translation>لا يمكن اختيار هذا الملف لأنه غير صالح: %1</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_KUWAIT</source>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_QATAR</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_GULF</source>
        <translation>الخليج (الإمارات)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SINGAPORE</source>
        <translation>سنغافورة (MUIS)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MALAYSIA</source>
        <translation>ماليزيا (JAKIM)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_INDONESIA</source>
        <translation>إندونيسيا (Kemenag)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TURKEY</source>
        <translation>تركيا (ديانت)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TEHRAN</source>
        <translation>طهران (معهد الجيوفيزياء)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FRANCE</source>
        <translation>فرنسا (UOIF)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE</source>
        <translation>لجنة رؤية الهلال</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_METHOD</source>
        <translation>طريقة العصر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIGH_LATITUDE_RULE</source>
        <translation>قاعدة خطوط العرض العليا</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ADJUST_TIMES</source>
        <translation>تعديل الأوقات</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_DATE</source>
        <translation>التاريخ الهجري</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_CALENDAR</source>
        <translation>التقويم الهجري</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_STANDARD</source>
        <translation>الجمهور</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_HANAFI</source>
        <translation>الحنفي</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MIDDLE_OF_THE_NIGHT</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SEVENTH_OF_THE_NIGHT</source>
        <translation>سُبع الليل</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TWILIGHT_ANGLE</source>
        <translation>زاوية الشفق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANGLE_ONLY</source>
        <translation>الزاوية فقط</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TABULAR_CALENDAR</source>
        <translation>الحسابي</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURA_CALENDAR</source>
        <translation>أم القرى</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SET_BY_METHOD</source>
        <translation>تحددها طريقة الحساب</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_UMM_AL_QURA_RANGE</source>
        <translation>%1 (رسمي 1421-1450 هـ)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHUHR</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHRIB</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISHAA</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_MIN</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAYS</source>
        <translation>%1 أيام</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAY</source>
        <translation>%1 يوم</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NONE</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ADJUST_TIMES</source>
        <translation>تعديل الأوقات</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IMSAK</source>
        <translation>الإمساك</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IQAMAH</source>
        <translation>الإقامة</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_BEFORE_FAJR</source>
        <translation>قبل الفجر بـ %1 دقيقة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_FAJR</source>
        <translation>عند الفجر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_DHUHR</source>
        <translation>عند الظهر</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_AFTER_CALL</source>
        <translation>+%1 دقيقة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_NOTIFICATION</source>
        <translation>إشعار فقط</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND_ON</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_REMINDER_BEFORE</source>
        <translation>قبل %1 دقيقة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NO_REMINDER</source>
        <translation>بلا تذكير</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_WITH_REMINDER</source>
        <translation>%1، تذكير قبل %2 دقيقة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_TIME</source>
        <translation>وقت التنبيه</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SOUND</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_REMINDER</source>
        <translation>التذكير</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PERSIAN_DATE</source>
        <translation>إظهار التاريخ الهجري الشمسي أيضًا</translation>
    </message>
</context>
<context>
    <name>AZ_TimeZone</name>
    <message>
        <source>TXT_RID_HEADER_CITY</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>TXT_RID_JUMPBOX_FIND</source>
        <translation>بحث: </translation>
    </message>
</context>
<context>
    <name>HSPluginAZSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_AZAAN</source>
        <translation>الشاشة الرئيسية المخصصة</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>الشاشة الرئيسية المخصصة</translation>
    </message>
</context>
</TS>

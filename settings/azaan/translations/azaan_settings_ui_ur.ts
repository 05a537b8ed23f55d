<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>AZSettingWgt</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOMESCREEN</source>
        <translation>حسب ضرورت ہوم اسکرین</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CUSTOM_HOME_SCREEN</source>
        <translation>حسب ضرورت ہوم اسکرین</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYER</source>
        <translation>نماز کا وقت</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME</source>
        <translation>نماز کا وقت</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_PRAYERMETHOD</source>
        <translation>حساب کا طریقہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_METHOD</source>
        <translation>حساب کا طریقہ</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CITY</source>
        <translation>شہر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CITY</source>
        <translation>شہر</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYERALERT</source>
        <translation>نماز کا الرٹ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_ALERT</source>
        <translation>نماز کا الرٹ</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ALERTSOUND</source>
        <translation>الرٹ کی آواز</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND</source>
        <translation>الرٹ کی آواز</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MESSAGE_INBOX</source>
        <translation>پیغامات کا ان باکس</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MESSAGE_INBOX</source>
        <translation>پیغامات کا ان باکس</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CALENDAR</source>
        <translation>کیلنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CALENDAR</source>
        <translation>کیلنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ISLAMIC_CALENDAR</source>
        <translation>اسلامی کیلنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_CALENDAR</source>
        <translation>اسلامی کیلنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MEDIA_FINDER</source>
        <translation>میڈیا فائنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>میڈیا فائنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_WORLD_LEAGUE</source>
        <translation>رابطہ عالم اسلامی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>رابطہ عالم اسلامی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>مصری جنرل اتھارٹی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>جامعہ علوم اسلامیہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>اسلامک سوسائٹی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_QURAH</source>
        <translation>ام القریٰ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>ام القریٰ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_OFF</source>
        <translation>آف</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_OFF</source>
        <translation>آف</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ON</source>
        <translation>آن</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_ON</source>
        <translation>آن</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE10</source>
        <translation>10 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_BEFORE</source>
        <translation>10 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE5</source>
        <translation>5 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_BEFORE</source>
        <translation>5 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EXACT</source>
        <translation>نماز کے وقت پر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_PRAYER_TIME</source>
        <translation>نماز کے وقت پر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER5</source>
        <translation>5 منٹ بعد</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_AFTER</source>
        <translation>5 منٹ بعد</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER10</source>
        <translation>10 منٹ بعد</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_AFTER</source>
        <translation>10 منٹ بعد</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_CUSTOM_HOME_SCREEN</source>
        <translation>حسب ضرورت ہوم اسکرین</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_INVALID_FILE</source>
        <translation>غلط فائل</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_BECAUSE_THIS_FILE_IS_INVALID_1_IT_CANNOT_BE_SELECTED</source>
        <translation>یہ فائل غلط ہے: %1، اس لیے اسے منتخب نہیں کیا جا سکتا۔</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_KUWAIT</source>
        <translation>کویت</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_QATAR</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_GULF</source>
        <translation>خلیج (امارات)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SINGAPORE</source>
        <translation>سنگاپور (MUIS)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MALAYSIA</source>
        <translation>ملائیشیا (JAKIM)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_INDONESIA</source>
        <translation>انڈونیشیا (Kemenag)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TURKEY</source>
        <translation>ترکی (دیانت)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TEHRAN</source>
        <translation>تہران (جیو فزکس)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FRANCE</source>
        <translation>فرانس (UOIF)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE</source>
        <translation>مون سائٹنگ کمیٹی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_METHOD</source>
        <translation>عصر کا طریقہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIGH_LATITUDE_RULE</source>
        <translation>بلند عرض بلد کا اصول</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ADJUST_TIMES</source>
        <translation>اوقات میں ترمیم</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_DATE</source>
        <translation>ہجری تاریخ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_CALENDAR</source>
        <translation>ہجری کیلنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_STANDARD</source>
        <translation>جمہور (شافعی)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_HANAFI</source>
        <translation>حنفی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MIDDLE_OF_THE_NIGHT</source>
        <translation>نصف شب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SEVENTH_OF_THE_NIGHT</source>
        <translation>رات کا ساتواں حصہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TWILIGHT_ANGLE</source>
        <translation>شفق کا زاویہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANGLE_ONLY</source>
        <translation>صرف زاویہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TABULAR_CALENDAR</source>
        <translation>حسابی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURA_CALENDAR</source>
        <translation>ام القریٰ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SET_BY_METHOD</source>
        <translation>طریقۂ حساب کے مطابق</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_UMM_AL_QURA_RANGE</source>
        <translation>%1 (سرکاری 1421-1450 ہجری)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHUHR</source>
        <translation>ظہر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHRIB</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISHAA</source>
        <translation>عشاء</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_MIN</source>
        <translation>%1 منٹ</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAYS</source>
        <translation>%1 دن</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAY</source>
        <translation>%1 دن</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NONE</source>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ADJUST_TIMES</source>
        <translation>اوقات میں ترمیم</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IMSAK</source>
        <translation>امساک</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IQAMAH</source>
        <translation>اقامت</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_BEFORE_FAJR</source>
        <translation>فجر سے %1 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_FAJR</source>
        <translation>فجر کے وقت</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_DHUHR</source>
        <translation>ظہر کے وقت</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_AFTER_CALL</source>
        <translation>+%1 منٹ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_OFF</source>
        <translation>آف</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_NOTIFICATION</source>
        <translation>صرف اطلاع</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND_ON</source>
        <translation>آواز</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_REMINDER_BEFORE</source>
        <translation>%1 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NO_REMINDER</source>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_WITH_REMINDER</source>
        <translation>%1، یاد دہانی %2 منٹ پہلے</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_TIME</source>
        <translation>الرٹ کا وقت</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SOUND</source>
        <translation>آواز</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_REMINDER</source>
        <translation>یاد دہانی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PERSIAN_DATE</source>
        <translation>ہجری شمسی تاریخ بھی دکھائیں</translation>
    </message>
</context>
<context>
    <name>AZ_TimeZone</name>
    <message>
        <source>TXT_RID_HEADER_CITY</source>
        <translation>شہر</translation>
    </message>
    <message>
        <source>TXT_RID_JUMPBOX_FIND</source>
        <translation>تلاش: </translation>
    </message>
</context>
<context>
    <name>HSPluginAZSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_AZAAN</source>
        <translation>حسب ضرورت ہوم اسکرین</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>حسب ضرورت ہوم اسکرین</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>IslamicCalendar</name>
    <message>
        <source>TXT_RID_LIST_B_HIJIRI_NEW_YEAR</source>
        <translation>آغاز سال قمری</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_ASHURA</source>
        <translation>عاشورا</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_MAWLID_AN_NABI</source>
        <translation>میلاد پیامبر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_START_OF_RAMADAN</source>
        <translation>آغاز رمضان</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_FITR</source>
        <translation>عید فطر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_WAQFAT_ARAFA</source>
        <translation>روز عرفه</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_ADHA</source>
        <translation>عید قربان</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MUHARRAM</source>
        <translation>محرم</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SAFAR</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_I</source>
        <translation>ربیع‌الاول</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_II</source>
        <translation>ربیع‌الثانی</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_I</source>
        <translation>جمادی‌الاول</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_II</source>
        <translation>جمادی‌الثانی</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RAJAB</source>
        <translation>رجب</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHABAN</source>
        <translation>شعبان</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RAMADAN</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHAWWAL</source>
        <translation>شوال</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_QIDAH</source>
        <translation>ذی‌القعده</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_HIJJAH</source>
        <translation>ذی‌الحجه</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_FARVARDIN</source>
        <translation>فروردین</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ORDIBEHESHT</source>
        <translation>اردیبهشت</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_KHORDAD</source>
        <translation>خرداد</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_TIR</source>
        <translation>تیر</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MORDAD</source>
        <translation>مرداد</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHAHRIVAR</source>
        <translation>شهریور</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MEHR</source>
        <translation>مهر</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ABAN</source>
        <translation>آبان</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_AZAR</source>
        <translation>آذر</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DEY</source>
        <translation>دی</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_BAHMAN</source>
        <translation>بهمن</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ESFAND</source>
        <translation>اسفند</translation>
    </message>
</context>
<context>
    <name>PrayerMethods</name>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>رابطه جهان اسلام</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>سازمان عمومی مصر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>دانشگاه علوم اسلامی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>انجمن اسلامی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>ام‌القری</translation>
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
        <translation>مالزی (JAKIM)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_INDONESIA</source>
        <translation>اندونزی (Kemenag)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TURKEY</source>
        <translation>ترکیه (دیانت)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TEHRAN</source>
        <translation>تهران (ژئوفیزیک)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FRANCE</source>
        <translation>فرانسه (UOIF)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE</source>
        <translation>کمیته رؤیت هلال</translation>
    </message>
</context>
</TS>

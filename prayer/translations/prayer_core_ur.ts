<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>IslamicCalendar</name>
    <message>
        <source>TXT_RID_LIST_B_HIJIRI_NEW_YEAR</source>
        <translation>اسلامی نیا سال</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_ASHURA</source>
        <translation>یوم عاشور</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_MAWLID_AN_NABI</source>
        <translation>عید میلاد النبی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_START_OF_RAMADAN</source>
        <translation>آغاز رمضان</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_FITR</source>
        <translation>عید الفطر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_WAQFAT_ARAFA</source>
        <translation>یوم عرفہ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_ADHA</source>
        <translation>عید الاضحیٰ</translation>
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
        <translation>ربیع الاول</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_II</source>
        <translation>ربیع الثانی</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_I</source>
        <translation>جمادی الاول</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_II</source>
        <translation>جمادی الثانی</translation>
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
        <translation>ذوالقعدہ</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_HIJJAH</source>
        <translation>ذوالحجہ</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_FARVARDIN</source>
        <translation>فروردین</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ORDIBEHESHT</source>
        <translation>اردیبہشت</translation>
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
        <translation>شہریور</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MEHR</source>
        <translation>مہر</translation>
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
        <translation>دے</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_BAHMAN</source>
        <translation>بہمن</translation>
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
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>ام القریٰ</translation>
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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IslamicCalendar</name>
    <message>
        <source>TXT_RID_LIST_B_HIJIRI_NEW_YEAR</source>
        <translation>رأس السنة الهجرية</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_ASHURA</source>
        <translation>عاشوراء</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_MAWLID_AN_NABI</source>
        <translation>المولد النبوي</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_START_OF_RAMADAN</source>
        <translation>بداية رمضان</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_FITR</source>
        <translation>عيد الفطر</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_WAQFAT_ARAFA</source>
        <translation>يوم عرفة</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_ADHA</source>
        <translation>عيد الأضحى</translation>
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
        <translation>ربيع الأول</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_II</source>
        <translation>ربيع الآخر</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_I</source>
        <translation>جمادى الأولى</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_II</source>
        <translation>جمادى الآخرة</translation>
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
        <translation>ذو القعدة</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_HIJJAH</source>
        <translation>ذو الحجة</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_FARVARDIN</source>
        <translation>فروردين</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ORDIBEHESHT</source>
        <translation>أرديبهشت</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_KHORDAD</source>
        <translation>خرداد</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_TIR</source>
        <translation>تير</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MORDAD</source>
        <translation>مرداد</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHAHRIVAR</source>
        <translation>شهريور</translation>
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
        <translation>دي</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_BAHMAN</source>
        <translation>بهمن</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ESFAND</source>
        <translation>إسفند</translation>
    </message>
</context>
<context>
    <name>PrayerMethods</name>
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
</context>
</TS>

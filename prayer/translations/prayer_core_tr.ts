<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IslamicCalendar</name>
    <message>
        <source>TXT_RID_LIST_B_HIJIRI_NEW_YEAR</source>
        <translation>Hicri Yılbaşı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_ASHURA</source>
        <translation>Aşure Günü</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_MAWLID_AN_NABI</source>
        <translation>Mevlid Kandili</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_START_OF_RAMADAN</source>
        <translation>Ramazan Başlangıcı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_FITR</source>
        <translation>Ramazan Bayramı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_WAQFAT_ARAFA</source>
        <translation>Arefe</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_ADHA</source>
        <translation>Kurban Bayramı</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MUHARRAM</source>
        <translation>Muharrem</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SAFAR</source>
        <translation>Safer</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_I</source>
        <translation>Rebiülevvel</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_II</source>
        <translation>Rebiülahir</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_I</source>
        <translation>Cemaziyelevvel</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_II</source>
        <translation>Cemaziyelahir</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RAJAB</source>
        <translation>Recep</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHABAN</source>
        <translation>Şaban</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RAMADAN</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHAWWAL</source>
        <translation>Şevval</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_QIDAH</source>
        <translation>Zilkade</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_HIJJAH</source>
        <translation>Zilhicce</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_FARVARDIN</source>
        <translation>Ferverdin</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ORDIBEHESHT</source>
        <translation>Ordibehişt</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_KHORDAD</source>
        <translation>Hordad</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_TIR</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MORDAD</source>
        <translation>Mordad</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHAHRIVAR</source>
        <translation>Şehriver</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MEHR</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ABAN</source>
        <translation>Aban</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_AZAR</source>
        <translation>Azer</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DEY</source>
        <translation>Dey</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_BAHMAN</source>
        <translation>Behmen</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ESFAND</source>
        <translation>İsfend</translation>
    </message>
</context>
<context>
    <name>PrayerMethods</name>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>Dünya İslam Birliği</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>Mısır Genel Kurumu</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>İslami İlimler</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>İslam Cemiyeti</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>Ümmü’l-Kurâ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_KUWAIT</source>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_QATAR</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_GULF</source>
        <translation>Körfez (BAE)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SINGAPORE</source>
        <translation>Singapur (MUIS)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MALAYSIA</source>
        <translation>Malezya (JAKIM)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_INDONESIA</source>
        <translation>Endonezya (Kemenag)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TURKEY</source>
        <translation>Türkiye (Diyanet)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TEHRAN</source>
        <translation>Tahran (Jeofizik)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FRANCE</source>
        <translation>Fransa (UOIF)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE</source>
        <translation>Hilal Gözlem Komitesi</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>IslamicCalendar</name>
    <message>
        <source>TXT_RID_LIST_B_HIJIRI_NEW_YEAR</source>
        <translation>Tahun Baru Islam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_ASHURA</source>
        <translation>Asyura</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_MAWLID_AN_NABI</source>
        <translation>Maulid Nabi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_START_OF_RAMADAN</source>
        <translation>Awal Ramadan</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_FITR</source>
        <translation>Idulfitri</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_WAQFAT_ARAFA</source>
        <translation>Hari Arafah</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_B_EID_AL_ADHA</source>
        <translation>Iduladha</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_MUHARRAM</source>
        <translation>Muharram</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SAFAR</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_I</source>
        <translation>Rabiulawal</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RABI_II</source>
        <translation>Rabiulakhir</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_I</source>
        <translation>Jumadilawal</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_JUMADA_II</source>
        <translation>Jumadilakhir</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RAJAB</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHABAN</source>
        <translation>Syakban</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_RAMADAN</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_SHAWWAL</source>
        <translation>Syawal</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_QIDAH</source>
        <translation>Zulkaidah</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DHU_AL_HIJJAH</source>
        <translation>Zulhijah</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_FARVARDIN</source>
        <translation>Farvardin</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ORDIBEHESHT</source>
        <translation>Ordibehesht</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_KHORDAD</source>
        <translation>Khordad</translation>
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
        <translation>Syahrivar</translation>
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
        <translation>Azar</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_DEY</source>
        <translation>Dey</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_BAHMAN</source>
        <translation>Bahman</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_ESFAND</source>
        <translation>Esfand</translation>
    </message>
</context>
<context>
    <name>PrayerMethods</name>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>Liga Muslim Dunia</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>Otoritas Umum Mesir</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>Universitas Ilmu Islam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>Masyarakat Islam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_KUWAIT</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_QATAR</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_GULF</source>
        <translation>Teluk (UEA)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SINGAPORE</source>
        <translation>Singapura (MUIS)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MALAYSIA</source>
        <translation>Malaysia (JAKIM)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_INDONESIA</source>
        <translation>Indonesia (Kemenag)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TURKEY</source>
        <translation>Turki (Diyanet)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TEHRAN</source>
        <translation>Teheran (Geofisika)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FRANCE</source>
        <translation>Prancis (UOIF)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE</source>
        <translation>Komite Rukyatul Hilal</translation>
    </message>
</context>
</TS>

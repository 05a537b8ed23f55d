<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>HSPluginAzaan</name>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>Zuhur</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>Isyak</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME_NOT_FOUND</source>
        <translation>Waktu solat tidak ditemui</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CHOOSE_A_CITY</source>
        <translation>Bandar tidak ditemui: pilih dalam Tetapan Skrin Utama</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_1_NEW_MESSAGE</source>
        <translation>1 mesej baharu</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_NEW_MESSAGES</source>
        <translation>%1 mesej baharu</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_CALENDAR_EVENTS</source>
        <translation>%1 acara kalendar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>Pencari Media</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_AZAAN_NAME</source>
        <translation>Azan</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>Iqamah %1</translation>
    </message>
</context>
</TS>

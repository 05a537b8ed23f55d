<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>HSPluginAzaan</name>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME_NOT_FOUND</source>
        <translation>Namaz vakitleri bulunamadı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CHOOSE_A_CITY</source>
        <translation>Şehir bulunamadı: Ana ekran ayarlarından seçin</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_1_NEW_MESSAGE</source>
        <translation>1 yeni mesaj</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_NEW_MESSAGES</source>
        <translation>%1 yeni mesaj</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_CALENDAR_EVENTS</source>
        <translation>%1 takvim etkinliği</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>Medya gezgini</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_AZAAN_NAME</source>
        <translation>Ezan</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>Kamet %1</translation>
    </message>
</context>
</TS>

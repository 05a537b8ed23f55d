<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Azaan_Prayer_Time</name>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>FMT_RID_HIJRI_DATE</source>
        <translation>%1 %2 %3 H</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_MINUTES</source>
        <translation>%1 dk sonra</translation>
    </message>
    <message>
        <source>TXT_RID_PRAYER_MISSED</source>
        <translation>Telefon kapalıyken kaçırıldı</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS</source>
        <translation>%1 sa sonra</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS_MINUTES</source>
        <translation>%1 sa %2 dk sonra</translation>
    </message>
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
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>Namaz vakitleri</translation>
    </message>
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
        <source>FMT_RID_CITY_NOT_FOUND</source>
        <translation>Şehir bulunamadı: %1</translation>
    </message>
    <message>
        <source>TXT_RID_CHOOSE_A_CITY</source>
        <translation>Ana ekran ayarları, Özel ana ekran, Şehir bölümünden bir şehir seçin.</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_NIGHT_MIDDLE</source>
        <translation>Gecenin yarısı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_LAST_THIRD</source>
        <translation>Gecenin son üçte biri</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IMSAK</source>
        <translation>Sahur sonu</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IFTAR</source>
        <translation>İftar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_MENU</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>Kamet %1</translation>
    </message>
    <message>
        <source>FMT_RID_REMINDER</source>
        <translation>%1 vaktine %2 dakika kaldı</translation>
    </message>
    <message>
        <source>FMT_RID_PERSIAN_DATE</source>
        <translation>%1 %2 %3 HŞ</translation>
    </message>
</context>
<context>
    <name>Azaan_Islamic_Events</name>
    <message>
        <source>TXT_RID_LIST_A_TODAY</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ISLAMIC_CALENDAR</source>
        <translation>İslami takvim</translation>
    </message>
</context>
<context>
    <name>PrayerAlert</name>
    <message>
        <source>TXT_RID_HEADER_PRAYER_ALERT</source>
        <translation>Namaz uyarısı</translation>
    </message>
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
        <source>FMT_RID_ALERT_A_PRAYER_AT</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_IN_MINUTES</source>
        <translation>%1 vaktine %2 dakika kaldı</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_STOP</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CLOSE</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>Namaz vakitleri</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Güneş</translation>
    </message>
</context>
<context>
    <name>QiblaScreen</name>
    <message>
        <source>TXT_RID_HEADER_QIBLA</source>
        <translation>Kıble</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_NORTH</source>
        <translation>K</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_EAST</source>
        <translation>D</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_SOUTH</source>
        <translation>G</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_WEST</source>
        <translation>B</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_CITY</source>
        <translation>Şehir bulunamadı</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_DISTANCE_TITLE</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_DISTANCE</source>
        <translation>Kâbe’ye %1 km</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_BEARING</source>
        <translation>Gerçek kuzeyden %1°</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_COMPASS</source>
        <translation>Pusula gülü telefonla döner</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_COMPASS</source>
        <translation>Pusula yok</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_FACE_ARROW</source>
        <translation>Okun gösterdiği yöne dönün</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_TURN</source>
        <translation>Telefonu kuzeyden %1° yöne çevirin</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_EVERY_DIRECTION</source>
        <translation>Her yön</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_POLE</source>
        <translation>Kutupta kuzeye göre yön yok</translation>
    </message>
</context>
<context>
    <name>MonthScreen</name>
    <message>
        <source>TXT_RID_HEADER_MONTH</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_DAY</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_HIJRI</source>
        <translation>H</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AZSettingWgt</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOMESCREEN</source>
        <translation>Özel ana ekran</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CUSTOM_HOME_SCREEN</source>
        <translation>Özel ana ekran</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYER</source>
        <translation>Namaz vakti</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME</source>
        <translation>Namaz vakti</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_PRAYERMETHOD</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_METHOD</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CITY</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CITY</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYERALERT</source>
        <translation>Namaz uyarısı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_ALERT</source>
        <translation>Namaz uyarısı</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ALERTSOUND</source>
        <translation>Uyarı sesi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND</source>
        <translation>Uyarı sesi</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MESSAGE_INBOX</source>
        <translation>Gelen kutusu</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MESSAGE_INBOX</source>
        <translation>Gelen kutusu</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CALENDAR</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CALENDAR</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ISLAMIC_CALENDAR</source>
        <translation>İslami takvim</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_CALENDAR</source>
        <translation>İslami takvim</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MEDIA_FINDER</source>
        <translation>Medya gezgini</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>Medya gezgini</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_WORLD_LEAGUE</source>
        <translation>Dünya İslam Birliği</translation>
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
        <source>TXT_RID_LIST_A_UMM_QURAH</source>
        <translation>Ümmü’l-Kurâ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>Ümmü’l-Kurâ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ON</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_ON</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE10</source>
        <translation>10 dakika önce</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_BEFORE</source>
        <translation>10 dakika önce</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE5</source>
        <translation>5 dakika önce</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_BEFORE</source>
        <translation>5 dakika önce</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EXACT</source>
        <translation>Vaktinde</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_PRAYER_TIME</source>
        <translation>Vaktinde</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER5</source>
        <translation>5 dakika sonra</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_AFTER</source>
        <translation>5 dakika sonra</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER10</source>
        <translation>10 dakika sonra</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_AFTER</source>
        <translation>10 dakika sonra</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_CUSTOM_HOME_SCREEN</source>
        <translation>Özel ana ekran</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_INVALID_FILE</source>
        <translation>Geçersiz dosya</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_BECAUSE_THIS_FILE_IS_INVALID_1_IT_CANNOT_BE_SELECTED</source>
        <translation>Bu dosya geçersiz: %1. Seçilemez.</translation>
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
    <message>
        <source>TXT_RID_LIST_A_ASR_METHOD</source>
        <translation>İkindi yöntemi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIGH_LATITUDE_RULE</source>
        <translation>Yüksek enlem kuralı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ADJUST_TIMES</source>
        <translation>Vakitleri ayarla</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_DATE</source>
        <translation>Hicri tarih</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_CALENDAR</source>
        <translation>Hicri takvim</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_STANDARD</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_HANAFI</source>
        <translation>Hanefi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MIDDLE_OF_THE_NIGHT</source>
        <translation>Gecenin yarısı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SEVENTH_OF_THE_NIGHT</source>
        <translation>Gecenin yedide biri</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TWILIGHT_ANGLE</source>
        <translation>Şafak açısı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANGLE_ONLY</source>
        <translation>Yalnız açı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TABULAR_CALENDAR</source>
        <translation>Aritmetik</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURA_CALENDAR</source>
        <translation>Ümmü’l-Kurâ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SET_BY_METHOD</source>
        <translation>Yönteme göre</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_UMM_AL_QURA_RANGE</source>
        <translation>%1 (resmi 1421-1450 H)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHUHR</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHRIB</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISHAA</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_MIN</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAYS</source>
        <translation>%1 gün</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAY</source>
        <translation>%1 gün</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NONE</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ADJUST_TIMES</source>
        <translation>Vakitleri ayarla</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IMSAK</source>
        <translation>Sahur sonu</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IQAMAH</source>
        <translation>Kamet</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_BEFORE_FAJR</source>
        <translation>İmsaktan %1 dk önce</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_FAJR</source>
        <translation>İmsak vaktinde</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_DHUHR</source>
        <translation>Öğle vaktinde</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_AFTER_CALL</source>
        <translation>+%1 dk</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_OFF</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_NOTIFICATION</source>
        <translation>Yalnız bildirim</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND_ON</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_REMINDER_BEFORE</source>
        <translation>%1 dk önce</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NO_REMINDER</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_WITH_REMINDER</source>
        <translation>%1, %2 dk önce hatırlatma</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_TIME</source>
        <translation>Uyarı zamanı</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SOUND</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_REMINDER</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PERSIAN_DATE</source>
        <translation>Hicri şemsi tarihi de göster</translation>
    </message>
</context>
<context>
    <name>AZ_TimeZone</name>
    <message>
        <source>TXT_RID_HEADER_CITY</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>TXT_RID_JUMPBOX_FIND</source>
        <translation>Ara: </translation>
    </message>
</context>
<context>
    <name>HSPluginAZSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_AZAAN</source>
        <translation>Özel ana ekran</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>Özel ana ekran</translation>
    </message>
</context>
</TS>

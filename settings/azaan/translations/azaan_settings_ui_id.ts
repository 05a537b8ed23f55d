<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AZSettingWgt</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOMESCREEN</source>
        <translation>Layar utama kustom</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CUSTOM_HOME_SCREEN</source>
        <translation>Layar utama kustom</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYER</source>
        <translation>Waktu sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME</source>
        <translation>Waktu sholat</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_PRAYERMETHOD</source>
        <translation>Metode perhitungan</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_METHOD</source>
        <translation>Metode perhitungan</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CITY</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CITY</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYERALERT</source>
        <translation>Alarm sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_ALERT</source>
        <translation>Alarm sholat</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ALERTSOUND</source>
        <translation>Nada alarm</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND</source>
        <translation>Nada alarm</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MESSAGE_INBOX</source>
        <translation>Kotak masuk</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MESSAGE_INBOX</source>
        <translation>Kotak masuk</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CALENDAR</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CALENDAR</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ISLAMIC_CALENDAR</source>
        <translation>Kalender Islam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_CALENDAR</source>
        <translation>Kalender Islam</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MEDIA_FINDER</source>
        <translation>Pencari media</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>Pencari media</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_WORLD_LEAGUE</source>
        <translation>Liga Muslim Dunia</translation>
    </message>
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
        <source>TXT_RID_LIST_A_UMM_QURAH</source>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_OFF</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_OFF</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ON</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_ON</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE10</source>
        <translation>10 menit sebelumnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_BEFORE</source>
        <translation>10 menit sebelumnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE5</source>
        <translation>5 menit sebelumnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_BEFORE</source>
        <translation>5 menit sebelumnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EXACT</source>
        <translation>Tepat waktu sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_PRAYER_TIME</source>
        <translation>Tepat waktu sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER5</source>
        <translation>5 menit sesudahnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_AFTER</source>
        <translation>5 menit sesudahnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER10</source>
        <translation>10 menit sesudahnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_AFTER</source>
        <translation>10 menit sesudahnya</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_CUSTOM_HOME_SCREEN</source>
        <translation>Layar utama kustom</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_INVALID_FILE</source>
        <translation>File tidak valid</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_BECAUSE_THIS_FILE_IS_INVALID_1_IT_CANNOT_BE_SELECTED</source>
        <translation>File ini tidak valid: %1. File tidak dapat dipilih.</translation>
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
    <message>
        <source>TXT_RID_LIST_A_ASR_METHOD</source>
        <translation>Metode Ashar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIGH_LATITUDE_RULE</source>
        <translation>Aturan lintang tinggi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ADJUST_TIMES</source>
        <translation>Sesuaikan waktu</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_DATE</source>
        <translation>Tanggal Hijriah</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_CALENDAR</source>
        <translation>Kalender Hijriah</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_STANDARD</source>
        <translation>Standar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_HANAFI</source>
        <translation>Hanafi</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MIDDLE_OF_THE_NIGHT</source>
        <translation>Tengah malam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SEVENTH_OF_THE_NIGHT</source>
        <translation>Sepertujuh malam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TWILIGHT_ANGLE</source>
        <translation>Sudut fajar/senja</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANGLE_ONLY</source>
        <translation>Sudut saja</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TABULAR_CALENDAR</source>
        <translation>Aritmetika</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURA_CALENDAR</source>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SET_BY_METHOD</source>
        <translation>Ditentukan metode</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_UMM_AL_QURA_RANGE</source>
        <translation>%1 (resmi 1421-1450 H)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Terbit</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHUHR</source>
        <translation>Dzuhur</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>Ashar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHRIB</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISHAA</source>
        <translation>Isya</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_MIN</source>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAYS</source>
        <translation>%1 hari</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAY</source>
        <translation>%1 hari</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NONE</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ADJUST_TIMES</source>
        <translation>Sesuaikan waktu</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IMSAK</source>
        <translation>Imsak</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IQAMAH</source>
        <translation>Iqamah</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_BEFORE_FAJR</source>
        <translation>%1 mnt sebelum Subuh</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_FAJR</source>
        <translation>Saat Subuh</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_DHUHR</source>
        <translation>Saat Dzuhur</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_AFTER_CALL</source>
        <translation>+%1 mnt</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_OFF</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_NOTIFICATION</source>
        <translation>Notifikasi saja</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND_ON</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_REMINDER_BEFORE</source>
        <translation>%1 mnt sebelumnya</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NO_REMINDER</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_WITH_REMINDER</source>
        <translation>%1, pengingat %2 mnt</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_TIME</source>
        <translation>Waktu alarm</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SOUND</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_REMINDER</source>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PERSIAN_DATE</source>
        <translation>Tampilkan juga tanggal Persia</translation>
    </message>
</context>
<context>
    <name>AZ_TimeZone</name>
    <message>
        <source>TXT_RID_HEADER_CITY</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>TXT_RID_JUMPBOX_FIND</source>
        <translation>Cari: </translation>
    </message>
</context>
<context>
    <name>HSPluginAZSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_AZAAN</source>
        <translation>Layar utama kustom</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>Layar utama kustom</translation>
    </message>
</context>
</TS>

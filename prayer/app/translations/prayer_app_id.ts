<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Azaan_Prayer_Time</name>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Terbit</translation>
    </message>
    <message>
        <source>FMT_RID_HIJRI_DATE</source>
        <translation>%1 %2 %3 H</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_MINUTES</source>
        <translation>%1 mnt lagi</translation>
    </message>
    <message>
        <source>TXT_RID_PRAYER_MISSED</source>
        <translation>Terlewat saat ponsel mati</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS</source>
        <translation>%1 jam lagi</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS_MINUTES</source>
        <translation>%1 jam %2 mnt lagi</translation>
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
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>Jadwal sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>Dzuhur</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>Ashar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>Isya</translation>
    </message>
    <message>
        <source>FMT_RID_CITY_NOT_FOUND</source>
        <translation>Kota tidak ditemukan: %1</translation>
    </message>
    <message>
        <source>TXT_RID_CHOOSE_A_CITY</source>
        <translation>Pilih kota di Pengaturan layar utama, Layar utama kustom, Kota.</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_NIGHT_MIDDLE</source>
        <translation>Tengah malam</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_LAST_THIRD</source>
        <translation>Sepertiga malam terakhir</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IMSAK</source>
        <translation>Imsak</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IFTAR</source>
        <translation>Berbuka</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_MENU</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>Iqamah %1</translation>
    </message>
    <message>
        <source>FMT_RID_REMINDER</source>
        <translation>%1 %2 menit lagi</translation>
    </message>
    <message>
        <source>FMT_RID_PERSIAN_DATE</source>
        <translation>%1 %2 %3 HS</translation>
    </message>
</context>
<context>
    <name>Azaan_Islamic_Events</name>
    <message>
        <source>TXT_RID_LIST_A_TODAY</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ISLAMIC_CALENDAR</source>
        <translation>Kalender Islam</translation>
    </message>
</context>
<context>
    <name>PrayerAlert</name>
    <message>
        <source>TXT_RID_HEADER_PRAYER_ALERT</source>
        <translation>Alarm sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>Dzuhur</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>Ashar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>Isya</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_AT</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_IN_MINUTES</source>
        <translation>%1 %2 menit lagi</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_STOP</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CLOSE</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>Jadwal sholat</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Terbit</translation>
    </message>
</context>
<context>
    <name>QiblaScreen</name>
    <message>
        <source>TXT_RID_HEADER_QIBLA</source>
        <translation>Kiblat</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_NORTH</source>
        <translation>U</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_EAST</source>
        <translation>T</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_SOUTH</source>
        <translation>S</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_WEST</source>
        <translation>B</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_CITY</source>
        <translation>Kota tidak ditemukan</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_DISTANCE_TITLE</source>
        <translation>Jarak</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_DISTANCE</source>
        <translation>%1 km ke Ka’bah</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_BEARING</source>
        <translation>%1° dari utara sejati</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_COMPASS</source>
        <translation>Kompas berputar mengikuti ponsel</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_COMPASS</source>
        <translation>Tidak ada kompas</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_FACE_ARROW</source>
        <translation>Menghadaplah ke arah panah</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_TURN</source>
        <translation>Putar ponsel ke %1° dari utara</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_EVERY_DIRECTION</source>
        <translation>Semua arah</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_POLE</source>
        <translation>Tak ada arah dari utara di kutub</translation>
    </message>
</context>
<context>
    <name>MonthScreen</name>
    <message>
        <source>TXT_RID_HEADER_MONTH</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_DAY</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_HIJRI</source>
        <translation>H</translation>
    </message>
</context>
</TS>

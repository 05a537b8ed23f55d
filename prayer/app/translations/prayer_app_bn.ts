<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Azaan_Prayer_Time</name>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>FMT_RID_HIJRI_DATE</source>
        <translation>%1 %2 %3 হিজরি</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_MINUTES</source>
        <translation>%1 মিনিট পর</translation>
    </message>
    <message>
        <source>TXT_RID_PRAYER_MISSED</source>
        <translation>ফোন বন্ধ থাকাকালীন ছুটে গেছে</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS</source>
        <translation>%1 ঘণ্টা পর</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS_MINUTES</source>
        <translation>%1 ঘণ্টা %2 মিনিট পর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>মুসলিম ওয়ার্ল্ড লীগ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>মিশরীয় কর্তৃপক্ষ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>ইসলামি বিজ্ঞান বিশ্ববিদ্যালয়</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>ইসলামিক সোসাইটি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>উম্মুল কুরা</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>নামাজের সময়সূচি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>FMT_RID_CITY_NOT_FOUND</source>
        <translation>শহর পাওয়া যায়নি: %1</translation>
    </message>
    <message>
        <source>TXT_RID_CHOOSE_A_CITY</source>
        <translation>একটি শহর বেছে নিন: হোম স্ক্রিন সেটিংস, কাস্টম হোম স্ক্রিন, শহর।</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_NIGHT_MIDDLE</source>
        <translation>রাতের মধ্যভাগ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_LAST_THIRD</source>
        <translation>রাতের শেষ তৃতীয়াংশ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IMSAK</source>
        <translation>ইমসাক</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IFTAR</source>
        <translation>ইফতার</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_MENU</source>
        <translation>মেনু</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>ইকামত %1</translation>
    </message>
    <message>
        <source>FMT_RID_REMINDER</source>
        <translation>%1 %2 মিনিট পর</translation>
    </message>
    <message>
        <source>FMT_RID_PERSIAN_DATE</source>
        <translation>%1 %2 %3 সৌর হিজরি</translation>
    </message>
</context>
<context>
    <name>Azaan_Islamic_Events</name>
    <message>
        <source>TXT_RID_LIST_A_TODAY</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ISLAMIC_CALENDAR</source>
        <translation>ইসলামি ক্যালেন্ডার</translation>
    </message>
</context>
<context>
    <name>PrayerAlert</name>
    <message>
        <source>TXT_RID_HEADER_PRAYER_ALERT</source>
        <translation>নামাজের অ্যালার্ট</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_AT</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_IN_MINUTES</source>
        <translation>%1 %2 মিনিট পর</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_STOP</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CLOSE</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>নামাজের সময়সূচি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>সূর্যোদয়</translation>
    </message>
</context>
<context>
    <name>QiblaScreen</name>
    <message>
        <source>TXT_RID_HEADER_QIBLA</source>
        <translation>কিবলা</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_NORTH</source>
        <translation>উ</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_EAST</source>
        <translation>পূ</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_SOUTH</source>
        <translation>দ</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_WEST</source>
        <translation>প</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_CITY</source>
        <translation>শহর পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_DISTANCE_TITLE</source>
        <translation>দূরত্ব</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_DISTANCE</source>
        <translation>কাবা পর্যন্ত %1 কিমি</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_BEARING</source>
        <translation>প্রকৃত উত্তর থেকে %1°</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_COMPASS</source>
        <translation>কম্পাস ফোনের সাথে ঘোরে</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_COMPASS</source>
        <translation>কম্পাস নেই</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_FACE_ARROW</source>
        <translation>তীরচিহ্ন যেদিকে, সেদিকে মুখ করুন</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_TURN</source>
        <translation>ফোনটি উত্তর থেকে %1° কোণে ঘোরান</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_EVERY_DIRECTION</source>
        <translation>সব দিকেই</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_POLE</source>
        <translation>মেরুতে উত্তর থেকে কোনো দিক নেই</translation>
    </message>
</context>
<context>
    <name>MonthScreen</name>
    <message>
        <source>TXT_RID_HEADER_MONTH</source>
        <translation>মাস</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_DAY</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_HIJRI</source>
        <translation>হি.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>AZSettingWgt</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOMESCREEN</source>
        <translation>কাস্টম হোম স্ক্রিন</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CUSTOM_HOME_SCREEN</source>
        <translation>কাস্টম হোম স্ক্রিন</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYER</source>
        <translation>নামাজের সময়</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_TIME</source>
        <translation>নামাজের সময়</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_PRAYERMETHOD</source>
        <translation>গণনা পদ্ধতি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_METHOD</source>
        <translation>গণনা পদ্ধতি</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CITY</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CITY</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_PRAYERALERT</source>
        <translation>নামাজের অ্যালার্ট</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PRAYER_ALERT</source>
        <translation>নামাজের অ্যালার্ট</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ALERTSOUND</source>
        <translation>অ্যালার্ট টোন</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND</source>
        <translation>অ্যালার্ট টোন</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MESSAGE_INBOX</source>
        <translation>বার্তার ইনবক্স</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MESSAGE_INBOX</source>
        <translation>বার্তার ইনবক্স</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CALENDAR</source>
        <translation>ক্যালেন্ডার</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CALENDAR</source>
        <translation>ক্যালেন্ডার</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ISLAMIC_CALENDAR</source>
        <translation>ইসলামি ক্যালেন্ডার</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_CALENDAR</source>
        <translation>ইসলামি ক্যালেন্ডার</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_MEDIA_FINDER</source>
        <translation>মিডিয়া অনুসন্ধান</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>মিডিয়া অনুসন্ধান</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_WORLD_LEAGUE</source>
        <translation>মুসলিম ওয়ার্ল্ড লীগ</translation>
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
        <source>TXT_RID_LIST_A_UMM_QURAH</source>
        <translation>উম্মুল কুরা</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>উম্মুল কুরা</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_OFF</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_OFF</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ON</source>
        <translation>চালু</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_ON</source>
        <translation>চালু</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE10</source>
        <translation>10 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_BEFORE</source>
        <translation>10 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_BEFORE5</source>
        <translation>5 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_BEFORE</source>
        <translation>5 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EXACT</source>
        <translation>নামাজের সময়ে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_PRAYER_TIME</source>
        <translation>নামাজের সময়ে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER5</source>
        <translation>5 মিনিট পরে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_5_MINUTES_AFTER</source>
        <translation>5 মিনিট পরে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AFTER10</source>
        <translation>10 মিনিট পরে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_10_MINUTES_AFTER</source>
        <translation>10 মিনিট পরে</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_CUSTOM_HOME_SCREEN</source>
        <translation>কাস্টম হোম স্ক্রিন</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_INVALID_FILE</source>
        <translation>অবৈধ ফাইল</translation>
    </message>
    <message>
        <source>FMT_RID_INSTRUCTIONALTXT_BECAUSE_THIS_FILE_IS_INVALID_1_IT_CANNOT_BE_SELECTED</source>
        <translation>ফাইলটি অবৈধ: %1, তাই এটি নির্বাচন করা যাবে না।</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_KUWAIT</source>
        <translation>কুয়েত</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_QATAR</source>
        <translation>কাতার</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_GULF</source>
        <translation>উপসাগরীয় (আমিরাত)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SINGAPORE</source>
        <translation>সিঙ্গাপুর (MUIS)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MALAYSIA</source>
        <translation>মালয়েশিয়া (JAKIM)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_INDONESIA</source>
        <translation>ইন্দোনেশিয়া (Kemenag)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TURKEY</source>
        <translation>তুরস্ক (দিয়ানেত)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TEHRAN</source>
        <translation>তেহরান (ভূপদার্থবিদ্যা)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FRANCE</source>
        <translation>ফ্রান্স (UOIF)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE</source>
        <translation>চাঁদ দেখা কমিটি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_METHOD</source>
        <translation>আসরের পদ্ধতি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIGH_LATITUDE_RULE</source>
        <translation>উচ্চ অক্ষাংশের নিয়ম</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ADJUST_TIMES</source>
        <translation>সময় সমন্বয়</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_DATE</source>
        <translation>হিজরি তারিখ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIJRI_CALENDAR</source>
        <translation>হিজরি ক্যালেন্ডার</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_STANDARD</source>
        <translation>স্ট্যান্ডার্ড</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR_HANAFI</source>
        <translation>হানাফি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MIDDLE_OF_THE_NIGHT</source>
        <translation>রাতের মধ্যভাগ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SEVENTH_OF_THE_NIGHT</source>
        <translation>রাতের এক-সপ্তমাংশ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TWILIGHT_ANGLE</source>
        <translation>গোধূলির কোণ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANGLE_ONLY</source>
        <translation>শুধু কোণ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_TABULAR_CALENDAR</source>
        <translation>গাণিতিক</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURA_CALENDAR</source>
        <translation>উম্মুল কুরা</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SET_BY_METHOD</source>
        <translation>পদ্ধতি অনুযায়ী নির্ধারিত</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_UMM_AL_QURA_RANGE</source>
        <translation>%1 (সরকারি 1421-1450 হিজরি)</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHUHR</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHRIB</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISHAA</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_MIN</source>
        <translation>%1 মিনিট</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAYS</source>
        <translation>%1 দিন</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_DAY</source>
        <translation>%1 দিন</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NONE</source>
        <translation>নেই</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ADJUST_TIMES</source>
        <translation>সময় সমন্বয়</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IMSAK</source>
        <translation>ইমসাক</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_IQAMAH</source>
        <translation>ইকামত</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_BEFORE_FAJR</source>
        <translation>ফজরের %1 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_FAJR</source>
        <translation>ফজরের সময়ে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_AT_DHUHR</source>
        <translation>যোহরের সময়ে</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_MINUTES_AFTER_CALL</source>
        <translation>+%1 মিনিট</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_OFF</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_NOTIFICATION</source>
        <translation>শুধু বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_SOUND_ON</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_REMINDER_BEFORE</source>
        <translation>%1 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_NO_REMINDER</source>
        <translation>নেই</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_WITH_REMINDER</source>
        <translation>%1, রিমাইন্ডার %2 মিনিট আগে</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ALERT_TIME</source>
        <translation>অ্যালার্টের সময়</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SOUND</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_REMINDER</source>
        <translation>রিমাইন্ডার</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_PERSIAN_DATE</source>
        <translation>সৌর হিজরি তারিখও দেখান</translation>
    </message>
</context>
<context>
    <name>AZ_TimeZone</name>
    <message>
        <source>TXT_RID_HEADER_CITY</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>TXT_RID_JUMPBOX_FIND</source>
        <translation>খুঁজুন: </translation>
    </message>
</context>
<context>
    <name>HSPluginAZSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_AZAAN</source>
        <translation>কাস্টম হোম স্ক্রিন</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>কাস্টম হোম স্ক্রিন</translation>
    </message>
</context>
</TS>

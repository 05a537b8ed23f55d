<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>HSPluginAzaan</name>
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
        <source>TXT_RID_LIST_A_PRAYER_TIME_NOT_FOUND</source>
        <translation>নামাজের সময় পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_CHOOSE_A_CITY</source>
        <translation>শহর পাওয়া যায়নি: হোম স্ক্রিন সেটিংসে বেছে নিন</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_1_NEW_MESSAGE</source>
        <translation>1টি নতুন বার্তা</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_NEW_MESSAGES</source>
        <translation>%1টি নতুন বার্তা</translation>
    </message>
    <message>
        <source>FMT_RID_LIST_A_1_CALENDAR_EVENTS</source>
        <translation>%1টি ক্যালেন্ডার ইভেন্ট</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MEDIA_FINDER</source>
        <translation>মিডিয়া অনুসন্ধান</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_AZAAN_NAME</source>
        <translation>আজান</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>ইকামত %1</translation>
    </message>
</context>
</TS>

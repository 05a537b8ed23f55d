<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>HSPluginDate</name>
    <message>
        <source>TXT_RID_IDLE_DATE_NAME</source>
        <translation>তারিখ</translation>
    </message>
</context>
<context>
    <name>DateSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_DATE</source>
        <translation>তারিখ</translation>
    </message>
</context>
<context>
    <name>DateSettingWgt</name>
    <message>
        <source>TXT_RID_HEADER_DATE</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_DATE_DISPLAY</source>
        <translation>তারিখ প্রদর্শন</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ON</source>
        <translation>চালু</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_OFF</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <translation>ফিরে যান</translation>
    </message>
</context>
</TS>

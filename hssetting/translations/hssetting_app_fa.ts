<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>SET_MainWidget</name>
    <message>
        <source>TXT_RID_HEADER_HOME_SCREEN</source>
        <translation>تنظیمات صفحه اصلی</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DIGITAL</source>
        <translation>دیجیتال</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANALOG</source>
        <translation>عقربه‌ای</translation>
    </message>
</context>
<context>
    <name>HSSET_PluginItem</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>صفحه اصلی سفارشی</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_EXTERNAL_CLOCK_STYLE</source>
        <translation>سبک ساعت بیرونی</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_DATE</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ICONS</source>
        <translation>نمادها</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CHANGE_WALLPAPER</source>
        <translation>تغییر کاغذدیواری</translation>
    </message>
</context>
</TS>

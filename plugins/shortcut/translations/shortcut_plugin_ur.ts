<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>HSPluginShortcutSetup</name>
    <message>
        <source>TXT_RID_IDLE_SHORTCUT_NAME</source>
        <translation>شارٹ کٹس</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ICONS</source>
        <translation>آئیکنز</translation>
    </message>
    <message>
        <source>FMT_RID_SHORTCUT_NOT_INSTALLED</source>
        <translation>%1 (انسٹال نہیں)</translation>
    </message>
    <message>
        <source>TXT_RID_SHORTCUT_ISLAMIC_CALENDAR</source>
        <translation>اسلامی کیلنڈر</translation>
    </message>
    <message>
        <source>TXT_RID_SHORTCUT_RECENT_CALLS</source>
        <translation>حالیہ کالز</translation>
    </message>
    <message>
        <source>TXT_RID_SHORTCUT_MESSAGES</source>
        <translation>پیغامات</translation>
    </message>
    <message>
        <source>TXT_RID_SHORTCUT_ALARM_CLOCK</source>
        <translation>الارم گھڑی</translation>
    </message>
    <message>
        <source>TXT_RID_SHORTCUT_MUSIC</source>
        <translation>موسیقی</translation>
    </message>
</context>
<context>
    <name>HSSCSettingWidget</name>
    <message>
        <source>TXT_RID_HEADER_ICONS</source>
        <translation>آئیکنز</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ICON_DISPLAY</source>
        <translation>آئیکنز کی نمائش</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ICON_DISPLAY</source>
        <translation>آئیکنز کی نمائش</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_SHOW</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_B_HIDE</source>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SHOW</source>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_HIDE</source>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_LEFT</source>
        <translation>بائیں</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_RIGHT</source>
        <translation>دائیں</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_UP</source>
        <translation>اوپر</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_DOWN</source>
        <translation>نیچے</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_LEFT</source>
        <translation>بائیں</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_RIGHT</source>
        <translation>دائیں</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_UP</source>
        <translation>اوپر</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_DOWN</source>
        <translation>نیچے</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>SET_MainWidget</name>
    <message>
        <source>TXT_RID_HEADER_HOME_SCREEN</source>
        <translation>Ana ekran ayarları</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DIGITAL</source>
        <translation>Dijital</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ANALOG</source>
        <translation>Analog</translation>
    </message>
</context>
<context>
    <name>HSSET_PluginItem</name>
    <message>
        <source>TXT_RID_SETTING_A_CUSTOM_HOME_SCREEN</source>
        <translation>Özel ana ekran</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_EXTERNAL_CLOCK_STYLE</source>
        <translation>Dış saat stili</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_DATE</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ICONS</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CHANGE_WALLPAPER</source>
        <translation>Duvar kağıdını değiştir</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>SET_MainWidget</name>
    <message>
        <source>TXT_RID_HEADER_HOME_SCREEN</source>
        <translation>Tetapan Skrin Utama</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DIGITAL</source>
        <translation>Digital</translation>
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
        <translation>Skrin Utama Tersuai</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_EXTERNAL_CLOCK_STYLE</source>
        <translation>Gaya Jam Luar</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_DATE</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>TXT_RID_SETTING_A_ICONS</source>
        <translation>Ikon</translation>
    </message>
    <message>
        <source>TXT_RID_OPTION_CHANGE_WALLPAPER</source>
        <translation>Tukar Kertas Dinding</translation>
    </message>
</context>
</TS>

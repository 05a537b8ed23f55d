<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>HSPluginClock</name>
    <message>
        <source>TEMP_HOMESCREEN</source>
        <translation>Saat</translation>
    </message>
</context>
<context>
    <name>ClockSettingWgt</name>
    <message>
        <source>TXT_RID_HEADER_EXTERNAL_CLOCK_STYLE</source>
        <translation>Dış saat stili</translation>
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
    <name>HSPluginClockSettingInfo</name>
    <message>
        <source>TXT_RID_SETTING_A_EXTERNAL_CLOCK_STYLE</source>
        <translation>Dış saat stili</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Global</name>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>MediaFilePicker</name>
    <message>
        <source>TXT_RID_HEADER_SELECT_TONE</source>
        <translation>ٹون منتخب کریں</translation>
    </message>
</context>
<context>
    <name>UTIL_DateTime</name>
    <message>
        <source>TXT_RID_STANDARD_AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>TXT_RID_STANDARD_PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>HomeScreenHost</name>
    <message>
        <source>TXT_RID_SOFTKEY_MENU</source>
        <translation>مینو</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CONTACTS</source>
        <translation>رابطے</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>TXT_RID_HEADER_MENU</source>
        <translation>مینو</translation>
    </message>
</context>
<context>
    <name>ExternalClockPanel</name>
    <message>
        <source>TXT_RID_HEADER_EXTERNAL_DISPLAY</source>
        <translation>بیرونی اسکرین</translation>
    </message>
</context>
<context>
    <name>FILEHUB_InsertDlg</name>
    <message>
        <source>TXT_RID_LIST_A_NO_FILES</source>
        <translation>کوئی تصویر نہیں</translation>
    </message>
</context>
<context>
    <name>LanguageScreen</name>
    <message>
        <source>TXT_RID_HEADER_LANGUAGE</source>
        <translation>زبان</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Global</name>
    <message>
        <source>TXT_RID_SOFTKEY_SELECT</source>
        <translation>নির্বাচন</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CANCEL</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_BACK</source>
        <translation>ফিরে যান</translation>
    </message>
</context>
<context>
    <name>MediaFilePicker</name>
    <message>
        <source>TXT_RID_HEADER_SELECT_TONE</source>
        <translation>টোন নির্বাচন</translation>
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
        <translation>মেনু</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CONTACTS</source>
        <translation>পরিচিতি</translation>
    </message>
</context>
<context>
    <name>AppMenu</name>
    <message>
        <source>TXT_RID_HEADER_MENU</source>
        <translation>মেনু</translation>
    </message>
</context>
<context>
    <name>ExternalClockPanel</name>
    <message>
        <source>TXT_RID_HEADER_EXTERNAL_DISPLAY</source>
        <translation>বাইরের ডিসপ্লে</translation>
    </message>
</context>
<context>
    <name>FILEHUB_InsertDlg</name>
    <message>
        <source>TXT_RID_LIST_A_NO_FILES</source>
        <translation>কোনো ছবি নেই</translation>
    </message>
</context>
<context>
    <name>LanguageScreen</name>
    <message>
        <source>TXT_RID_HEADER_LANGUAGE</source>
        <translation>ভাষা</translation>
    </message>
</context>
</TS>

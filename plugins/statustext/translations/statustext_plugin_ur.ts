<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>StatusTextInfoEngine</name>
    <message>
        <source>TXT_RID_HEADER_AIRPLANE_MODE</source>
        <translation>ہوائی جہاز موڈ</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_NO_SERVICE</source>
        <translation>کوئی سروس نہیں</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_SEARCHING</source>
        <translation>تلاش جاری ہے...</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_REGISTERING</source>
        <translation>رجسٹریشن جاری ہے...</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_EMERGENCY_ONLY</source>
        <translation>صرف ہنگامی کالز</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_UNREGISTERED_SIM</source>
        <translation>غیر رجسٹرڈ سم</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_INVALID_BATTERY</source>
        <translation>غیر موزوں بیٹری</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_LOW_BATTERY</source>
        <translation>بیٹری کم ہے</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_SYNCHRONIZING</source>
        <translation>مطابقت پذیری جاری ہے</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CALL_BARRING</source>
        <translation>کال پر پابندی</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_AUTOANSWER_ON</source>
        <translation>خودکار جواب آن</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CHARGE_COMPLETE</source>
        <translation>چارجنگ مکمل</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CHARGING</source>
        <translation>چارج ہو رہا ہے</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_UNABLE_TO_CHARGE</source>
        <translation>چارج نہیں ہو سکتا</translation>
    </message>
</context>
<context>
    <name>HSPluginStatusText</name>
    <message>
        <source>TXT_RID_IDLE_STATUSTEXT_NAME</source>
        <translation>اسٹیٹس متن</translation>
    </message>
</context>
</TS>

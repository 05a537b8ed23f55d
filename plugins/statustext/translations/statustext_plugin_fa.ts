<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>StatusTextInfoEngine</name>
    <message>
        <source>TXT_RID_HEADER_AIRPLANE_MODE</source>
        <translation>حالت هواپیما</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_NO_SERVICE</source>
        <translation>بدون سرویس</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_SEARCHING</source>
        <translation>در حال جستجو...</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_REGISTERING</source>
        <translation>در حال ثبت...</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_EMERGENCY_ONLY</source>
        <translation>فقط تماس اضطراری</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_UNREGISTERED_SIM</source>
        <translation>سیم‌کارت ثبت‌نشده</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_INVALID_BATTERY</source>
        <translation>باتری نامعتبر</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_LOW_BATTERY</source>
        <translation>باتری ضعیف</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_SYNCHRONIZING</source>
        <translation>در حال همگام‌سازی</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CALL_BARRING</source>
        <translation>محدودیت تماس</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_AUTOANSWER_ON</source>
        <translation>پاسخ خودکار روشن</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CHARGE_COMPLETE</source>
        <translation>شارژ کامل شد</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CHARGING</source>
        <translation>در حال شارژ</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_UNABLE_TO_CHARGE</source>
        <translation>شارژ ممکن نیست</translation>
    </message>
</context>
<context>
    <name>HSPluginStatusText</name>
    <message>
        <source>TXT_RID_IDLE_STATUSTEXT_NAME</source>
        <translation>متن وضعیت</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>StatusTextInfoEngine</name>
    <message>
        <source>TXT_RID_HEADER_AIRPLANE_MODE</source>
        <translation>Mode pesawat</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_NO_SERVICE</source>
        <translation>Tidak ada layanan</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_SEARCHING</source>
        <translation>Mencari...</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_REGISTERING</source>
        <translation>Mendaftar...</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_EMERGENCY_ONLY</source>
        <translation>Panggilan darurat saja</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_UNREGISTERED_SIM</source>
        <translation>SIM tidak terdaftar</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_INVALID_BATTERY</source>
        <translation>Baterai tidak valid</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_LOW_BATTERY</source>
        <translation>Baterai lemah</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_SYNCHRONIZING</source>
        <translation>Menyinkronkan</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CALL_BARRING</source>
        <translation>Pemblokiran panggilan</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_AUTOANSWER_ON</source>
        <translation>Jawab otomatis aktif</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CHARGE_COMPLETE</source>
        <translation>Pengisian selesai</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_CHARGING</source>
        <translation>Mengisi daya</translation>
    </message>
    <message>
        <source>TXT_RID_IDLE_UNABLE_TO_CHARGE</source>
        <translation>Tidak dapat mengisi daya</translation>
    </message>
</context>
<context>
    <name>HSPluginStatusText</name>
    <message>
        <source>TXT_RID_IDLE_STATUSTEXT_NAME</source>
        <translation>Teks status</translation>
    </message>
</context>
</TS>

// Writing the Azaan settings: a change is announced on the channels, and switching the alert off
// withdraws its alarm.
#include "azaansettings.h"
#include "azaansettingskeys.h"

#include <am_alarmserver.h>
#include <setup_set_manager.h>
#include <vynchannels.h>
#include <zmsg.h>

#include <QUuid>

bool AzaanSettings::write(const char *key, const QString &value, bool broadcast)
{
    m_manager->setSettingInfo(QString::fromLatin1(AzaanSettingsKeys::group), QString::fromLatin1(key), value);
    if (!m_manager->commit())
        return false;
    // Whoever switches the alert off, the alarm goes with it: the home screen may not be
    // running to withdraw it.
    const QByteArray name(key);
    if ((name == "HGM_HSA" || name == "HGM_HSA_PRAYER" || name == "HGM_HSA_ALERT") && !alertOn())
        AM_AlarmServer::removeAlarm(QUuid(QString::fromLatin1(AzaanSettingsKeys::prayerAppId)));
    if (broadcast) {
        ZMsg message(VynChannel::SystemSetupBroadcast, VynMessage::AzaanSettingsChanged, false);
        message.send();
    }
    return true;
}

bool AzaanSettings::setEnabled(const QString &value) { return write("HGM_HSA", value, true); }
bool AzaanSettings::setPrayer(const QString &value) { return write("HGM_HSA_PRAYER", value, true); }
bool AzaanSettings::setMessage(const QString &value) { return write("HGM_HSA_MSG", value, true); }
bool AzaanSettings::setCalendar(const QString &value) { return write("HGM_HSA_CALENDER", value, true); }
bool AzaanSettings::setEvent(const QString &value) { return write("HGM_HSA_EVENT", value, true); }
bool AzaanSettings::setMedia(const QString &value) { return write("HGM_HSA_MEDIA", value, true); }
bool AzaanSettings::setPrayerMethod(const QString &value) { return write("HGM_HSA_PRAYER_METHOD", value, true); }
bool AzaanSettings::setAlert(const QString &value) { return write("HGM_HSA_ALERT", value, true); }
bool AzaanSettings::setAlertPath(const QString &value) { return write("HGM_HSA_ALERT_PATH", value, false); }
bool AzaanSettings::setCity(const QString &value) { return write("HGM_HSA_CITY", value, true); }
bool AzaanSettings::setAsrMethod(const QString &value) { return write("HGM_HSA_ASR_METHOD", value, true); }
bool AzaanSettings::setHighLatitudeRule(const QString &value) { return write("HGM_HSA_HIGH_LATITUDE", value, true); }
bool AzaanSettings::setHijriAdjust(const QString &value) { return write("HGM_HSA_HIJRI_ADJUST", value, true); }
bool AzaanSettings::setHijriCalendar(const QString &value) { return write("HGM_HSA_HIJRI_CALENDAR", value, true); }
bool AzaanSettings::setPersianDate(const QString &value) { return write("HGM_HSA_PERSIAN_DATE", value, true); }
bool AzaanSettings::setImsakMinutes(const QString &value) { return write("HGM_HSA_IMSAK", value, true); }
bool AzaanSettings::setJumuahTime(const QString &value) { return write("HGM_HSA_JUMUAH", value, true); }

bool AzaanSettings::setTimeAlertKind(int time, const QString &value)
{
    return time >= 0 && time < 6 && write(AzaanSettingsKeys::alertKind[time], value, true);
}

bool AzaanSettings::setTimeAlertSound(int time, const QString &value)
{
    // The sound is the alarm's own business, as the "Alert Sound" is: nobody needs to hear of it.
    return time >= 0 && time < 6 && write(AzaanSettingsKeys::alertSound[time], value, false);
}

bool AzaanSettings::setTimeReminder(int time, const QString &value)
{
    return time >= 0 && time < 6 && write(AzaanSettingsKeys::reminder[time], value, true);
}

bool AzaanSettings::setIqamah(int prayer, const QString &value)
{
    if (prayer < 0 || prayer >= 5)
        return false;
    return write(AzaanSettingsKeys::iqamah[prayer], value, true);
}

bool AzaanSettings::setAdjustment(int time, const QString &value)
{
    if (time < 0 || time >= 6)
        return false;
    return write(AzaanSettingsKeys::adjustment[time], value, true);
}

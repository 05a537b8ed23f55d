#include "azaansettings.h"
#include "azaansettingskeys.h"

#include <prayerextras.h>
#include <setup_set_manager.h>
#include <util_language.h>
#include <vyndevice.h>

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace {

using AzaanSettingsKeys::group;
const char defaultAlertPath[] = "/usr/data_resource/sound/ui_sounds/ui_countdown_sound_10.wav";

struct Key
{
    const char *name;
    const char *newFileValue;
};

// Order matters: a new file is written in this order.
const Key keys[] = {
    { "HGM_HSA", "0" },
    { "HGM_HSA_PRAYER", "0" },
    { "HGM_HSA_MSG", "0" },
    { "HGM_HSA_CALENDER", "0" },
    { "HGM_HSA_EVENT", "0" },
    { "HGM_HSA_MEDIA", "0" },
    { "HGM_HSA_PRAYER_METHOD", "1" },
    { "HGM_HSA_ALERT", "0" },
    { "HGM_HSA_ALERT_PATH", defaultAlertPath },
    { "HGM_HSA_CITY", "Abu Dhabi" },
};

AzaanSettings *theInstance = nullptr;

bool isOff(const QString &storedText)
{
    return storedText.trimmed() == QLatin1String("0");
}

} // namespace

QString AzaanSettings::filePath()
{
    return QStringLiteral("%1%2").arg(QString::fromLocal8Bit(std::getenv("VYN_LOCAL_APP_WRITE_PATH")),
                                      QStringLiteral("/setup/qd_azaan_hs.cfg"));
}

AzaanSettings::AzaanSettings()
{
    ensureFile();
    m_manager = std::make_unique<SETUP_SET_Manager>(filePath(), false);
}

AzaanSettings::~AzaanSettings() = default;

AzaanSettings *AzaanSettings::instance()
{
    if (!theInstance)
        theInstance = new AzaanSettings;
    return theInstance;
}

void AzaanSettings::release()
{
    delete theInstance;
    theInstance = nullptr;
}

void AzaanSettings::ensureFile()
{
    // Existing values are never overwritten or completed.
    if (QFileInfo::exists(VynDevice::hostPath(filePath())))
        return;
    SETUP_SET_Manager manager(filePath(), false);
    for (const Key &key : keys)
        manager.setSettingInfo(QString::fromLatin1(group), QString::fromLatin1(key.name),
                               QString::fromLatin1(key.newFileValue));
    manager.commit();
}

QString AzaanSettings::read(const char *key, const char *defaultValue) const
{
    const SETUP_SET_Manager manager(filePath(), true);
    QString value;
    manager.getSettingInfo(QString::fromLatin1(group), QString::fromLatin1(key), value,
                           QString::fromLatin1(defaultValue));
    return value;
}


bool AzaanSettings::alertOn() const
{
    // One opening of the file for the three switches: the view asks every minute.
    const SETUP_SET_Manager manager(filePath(), true);
    const QString settingsGroup = QString::fromLatin1(group);
    for (const char *key : { "HGM_HSA", "HGM_HSA_PRAYER", "HGM_HSA_ALERT" }) {
        QString value;
        manager.getSettingInfo(settingsGroup, QString::fromLatin1(key), value, QStringLiteral("0"));
        if (isOff(value))
            return false;
    }
    return true;
}

QString AzaanSettings::getEnabled() const { return read("HGM_HSA", "0"); }
QString AzaanSettings::getPrayer() const { return read("HGM_HSA_PRAYER", "0"); }
QString AzaanSettings::getMessage() const { return read("HGM_HSA_MSG", "0"); }
QString AzaanSettings::getCalendar() const { return read("HGM_HSA_CALENDER", "0"); }
QString AzaanSettings::getEvent() const { return read("HGM_HSA_EVENT", "0"); }
QString AzaanSettings::getMedia() const { return read("HGM_HSA_MEDIA", "0"); }
QString AzaanSettings::getPrayerMethod() const { return read("HGM_HSA_PRAYER_METHOD", "1"); }
QString AzaanSettings::getAlert() const { return read("HGM_HSA_ALERT", "0"); }
QString AzaanSettings::getAlertPath() const { return read("HGM_HSA_ALERT_PATH", defaultAlertPath); }
QString AzaanSettings::getCity() const { return read("HGM_HSA_CITY", "Abu Dhabi"); }

// The alert sound is private to the alarm; nobody needs to hear of it.

QString AzaanSettings::getAsrMethod() const { return read("HGM_HSA_ASR_METHOD", "0"); }
QString AzaanSettings::getHighLatitudeRule() const { return read("HGM_HSA_HIGH_LATITUDE", "0"); }
QString AzaanSettings::getHijriAdjust() const { return read("HGM_HSA_HIJRI_ADJUST", "0"); }
QString AzaanSettings::getHijriCalendar() const { return read("HGM_HSA_HIJRI_CALENDAR", "0"); }
QString AzaanSettings::getPersianDate() const { return read("HGM_HSA_PERSIAN_DATE", ""); }

bool AzaanSettings::showsPersianDate() const
{
    const QString stored = getPersianDate().trimmed();
    if (stored == QLatin1String("1") || stored == QLatin1String("0"))
        return stored == QLatin1String("1");
    return UTIL_Language::getSystemLanguageCode().toLower().section(QLatin1Char('-'), 0, 0) == QLatin1String("fa");
}

QString AzaanSettings::getImsakMinutes() const { return read("HGM_HSA_IMSAK", "10"); }
QString AzaanSettings::getJumuahTime() const { return read("HGM_HSA_JUMUAH", ""); }

AzaanSettings::TimeAlert AzaanSettings::timeAlert(int time) const
{
    return time < 0 || time >= 6 ? TimeAlert() : timeAlerts()[size_t(time)];
}

std::array<AzaanSettings::TimeAlert, 6> AzaanSettings::timeAlerts() const
{
    const SETUP_SET_Manager manager(filePath(), true);
    const QString settingsGroup = QString::fromLatin1(group);
    const auto value = [&](const char *key) {
        QString text;
        manager.getSettingInfo(settingsGroup, QString::fromLatin1(key), text, QString());
        return text.trimmed();
    };
    // The "Alert Sound" as stored, even an empty one (which the player answers with its default).
    QString alertSound;
    manager.getSettingInfo(settingsGroup, QStringLiteral("HGM_HSA_ALERT_PATH"), alertSound,
                           QString::fromLatin1(defaultAlertPath));
    const bool alertOff = isOff(value("HGM_HSA_ALERT"));
    std::array<TimeAlert, 6> alerts;
    for (int time = 0; time < 6; ++time) {
        TimeAlert &alert = alerts[size_t(time)];
        const QString kind = value(AzaanSettingsKeys::alertKind[time]);
        // The one choice of a file written before applies to the five prayers.
        const int legacy = time == 1 || alertOff ? AlertOff : AlertSound;
        alert.kind = kind.isEmpty() ? legacy : boundedNumber(kind, AlertOff, AlertSound, legacy);
        alert.soundPath = value(AzaanSettingsKeys::alertSound[time]);
        if (alert.soundPath.isEmpty())
            alert.soundPath = alertSound;
        alert.reminderMinutes = boundedNumber(value(AzaanSettingsKeys::reminder[time]), 0, largestReminder, 0);
    }
    return alerts;
}

QString AzaanSettings::getTimeAlertKind(int time) const
{
    return time < 0 || time >= 6 ? QString() : read(AzaanSettingsKeys::alertKind[time], "");
}

QString AzaanSettings::getTimeAlertSound(int time) const
{
    return time < 0 || time >= 6 ? QString() : read(AzaanSettingsKeys::alertSound[time], "");
}

QString AzaanSettings::getTimeReminder(int time) const
{
    return time < 0 || time >= 6 ? QString() : read(AzaanSettingsKeys::reminder[time], "");
}

int AzaanSettings::imsakMinutes() const
{
    return boundedNumber(getImsakMinutes(), 0, 60, PrayerExtras::defaultImsakMinutes);
}

int AzaanSettings::jumuahMinutes() const
{
    return PrayerExtras::clockMinutes(getJumuahTime());
}

QStringList AzaanSettings::iqamahTimes() const
{
    const SETUP_SET_Manager manager(filePath(), true);
    QStringList times;
    for (const char *key : AzaanSettingsKeys::iqamah) {
        QString text;
        manager.getSettingInfo(QString::fromLatin1(group), QString::fromLatin1(key), text, QString());
        times << text;
    }
    return times;
}

QString AzaanSettings::getIqamah(int prayer) const
{
    if (prayer < 0 || prayer >= 5)
        return QString();
    return read(AzaanSettingsKeys::iqamah[prayer], "");
}

QString AzaanSettings::getAdjustment(int time) const
{
    if (time < 0 || time >= 6)
        return QStringLiteral("0");
    return read(AzaanSettingsKeys::adjustment[time], "0");
}



int AzaanSettings::boundedNumber(const QString &text, int low, int high, int fallback)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    return ok && number >= low && number <= high ? number : fallback;
}

AzaanSettings::PrayerChoices AzaanSettings::prayerChoices() const
{
    const SETUP_SET_Manager manager(filePath(), true);
    const QString settingsGroup = QString::fromLatin1(group);
    const auto value = [&](const char *key, const char *defaultValue) {
        QString text;
        manager.getSettingInfo(settingsGroup, QString::fromLatin1(key), text, QString::fromLatin1(defaultValue));
        return text;
    };
    PrayerChoices choices;
    choices.city = value("HGM_HSA_CITY", "Abu Dhabi");
    choices.method = value("HGM_HSA_PRAYER_METHOD", "1");
    choices.asrMethod = value("HGM_HSA_ASR_METHOD", "0");
    choices.highLatitudeRule = value("HGM_HSA_HIGH_LATITUDE", "0");
    for (int time = 0; time < 6; ++time)
        choices.adjustments[time] = value(AzaanSettingsKeys::adjustment[time], "0");
    choices.hijriAdjust = value("HGM_HSA_HIJRI_ADJUST", "0");
    choices.hijriCalendar = value("HGM_HSA_HIJRI_CALENDAR", "0");
    return choices;
}

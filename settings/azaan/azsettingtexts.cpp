#include "azsettingtexts.h"

#include <azaansettings.h>
#include <prayerextras.h>
#include <prayermethod.h>
#include <worldclock_service.h>
#include <util_datetime.h>
#include <zresource.h>

#include <QFileInfo>

namespace AZSettingTexts {

namespace {

const char context[] = "AZSettingWgt";

// QT_TRANSLATE_NOOP names each identifier's context where the lookup cannot, for the check that
// every shipped language translates it.

#ifdef AZ_SETTINGS_PLUGIN_BUILD
const Row rows[RowCount] = {
    { CustomCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_CUSTOM_HOMESCREEN"), "Custom Home Screen", &AzaanSettings::getEnabled, &AzaanSettings::setEnabled },
    { PrayerCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_PRAYER"), "Prayer Time", &AzaanSettings::getPrayer, &AzaanSettings::setPrayer },
    { MethodCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_CUSTOM_PRAYERMETHOD"), "Prayer Method", &AzaanSettings::getPrayerMethod, &AzaanSettings::setPrayerMethod },
    { CityCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_CITY"), "City", &AzaanSettings::getCity, &AzaanSettings::setCity },
    { AlertCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_PRAYERALERT"), "Prayer Alert", &AzaanSettings::getAlert, &AzaanSettings::setAlert },
    { AlertSoundCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_ALERTSOUND"), "Alert Sound", &AzaanSettings::getAlertPath, &AzaanSettings::setAlertPath },
    { AsrCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ASR_METHOD"), "Asr Method", &AzaanSettings::getAsrMethod, &AzaanSettings::setAsrMethod },
    { HighLatitudeCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_HIGH_LATITUDE_RULE"), "High Latitude Rule", &AzaanSettings::getHighLatitudeRule, &AzaanSettings::setHighLatitudeRule },
    { AdjustCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ADJUST_TIMES"), "Adjust Times", nullptr, nullptr },
    { HijriAdjustCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_HIJRI_DATE"), "Hijri Date", &AzaanSettings::getHijriAdjust, &AzaanSettings::setHijriAdjust },
    { HijriCalendarCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_HIJRI_CALENDAR"), "Hijri Calendar", &AzaanSettings::getHijriCalendar, &AzaanSettings::setHijriCalendar },
    { MessageCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_MESSAGE_INBOX"), "Message Inbox", &AzaanSettings::getMessage, &AzaanSettings::setMessage },
    { CalendarCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_CALENDAR"), "Calendar", &AzaanSettings::getCalendar, &AzaanSettings::setCalendar },
    { EventCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_ISLAMIC_CALENDAR"), "Islamic Calendar", &AzaanSettings::getEvent, &AzaanSettings::setEvent },
    { MediaCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_A_MEDIA_FINDER"), "Media Finder", &AzaanSettings::getMedia, &AzaanSettings::setMedia },
    // The mosque's own times, after the rows that were there first.
    { ImsakCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_IMSAK"), "Imsak", &AzaanSettings::getImsakMinutes, &AzaanSettings::setImsakMinutes },
    { JumuahCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_JUMUAH"), "Jumu'ah", &AzaanSettings::getJumuahTime, &AzaanSettings::setJumuahTime },
    { IqamahCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_IQAMAH"), "Iqamah", nullptr, nullptr },
};
const char *const methodIds[15] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_WORLD_LEAGUE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_EGYPTIAN_GENERAL"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ISLAMIC_SCIENCES"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ISLAMIC_SOCIETY"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_UMM_QURAH"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_KUWAIT"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_QATAR"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_GULF"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_SINGAPORE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MALAYSIA"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_INDONESIA"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_TURKEY"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_TEHRAN"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_FRANCE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE"),
};
const char *const alertIds[6] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_OFF"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_BEFORE10"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_BEFORE5"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_EXACT"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_AFTER5"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_AFTER10"),
};
const char onId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_B_ON");
const char offId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_SETTING_B_OFF");
#else
const Row rows[RowCount] = {
    { CustomCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_CUSTOM_HOME_SCREEN"), "Custom Home Screen", &AzaanSettings::getEnabled, &AzaanSettings::setEnabled },
    { PrayerCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_PRAYER_TIME"), "Prayer Time", &AzaanSettings::getPrayer, &AzaanSettings::setPrayer },
    { MethodCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_PRAYER_METHOD"), "Prayer Method", &AzaanSettings::getPrayerMethod, &AzaanSettings::setPrayerMethod },
    { CityCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_CITY"), "City", &AzaanSettings::getCity, &AzaanSettings::setCity },
    { AlertCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_PRAYER_ALERT"), "Prayer Alert", &AzaanSettings::getAlert, &AzaanSettings::setAlert },
    { AlertSoundCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ALERT_SOUND"), "Alert Sound", &AzaanSettings::getAlertPath, &AzaanSettings::setAlertPath },
    { AsrCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ASR_METHOD"), "Asr Method", &AzaanSettings::getAsrMethod, &AzaanSettings::setAsrMethod },
    { HighLatitudeCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_HIGH_LATITUDE_RULE"), "High Latitude Rule", &AzaanSettings::getHighLatitudeRule, &AzaanSettings::setHighLatitudeRule },
    { AdjustCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ADJUST_TIMES"), "Adjust Times", nullptr, nullptr },
    { HijriAdjustCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_HIJRI_DATE"), "Hijri Date", &AzaanSettings::getHijriAdjust, &AzaanSettings::setHijriAdjust },
    { HijriCalendarCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_HIJRI_CALENDAR"), "Hijri Calendar", &AzaanSettings::getHijriCalendar, &AzaanSettings::setHijriCalendar },
    { MessageCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MESSAGE_INBOX"), "Message Inbox", &AzaanSettings::getMessage, &AzaanSettings::setMessage },
    { CalendarCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_CALENDAR"), "Calendar", &AzaanSettings::getCalendar, &AzaanSettings::setCalendar },
    { EventCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ISLAMIC_CALENDAR"), "Islamic Calendar", &AzaanSettings::getEvent, &AzaanSettings::setEvent },
    { MediaCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MEDIA_FINDER"), "Media Finder", &AzaanSettings::getMedia, &AzaanSettings::setMedia },
    // The mosque's own times, after the rows that were there first.
    { ImsakCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_IMSAK"), "Imsak", &AzaanSettings::getImsakMinutes, &AzaanSettings::setImsakMinutes },
    { JumuahCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_JUMUAH"), "Jumu'ah", &AzaanSettings::getJumuahTime, &AzaanSettings::setJumuahTime },
    { IqamahCode, QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_IQAMAH"), "Iqamah", nullptr, nullptr },
};
const char *const methodIds[15] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_EGYPTIAN_GENERAL"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ISLAMIC_SCIENCES"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ISLAMIC_SOCIETY"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_UMM_AL_QURAH"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_KUWAIT"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_QATAR"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_GULF"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_SINGAPORE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MALAYSIA"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_INDONESIA"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_TURKEY"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_TEHRAN"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_FRANCE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE"),
};
const char *const alertIds[6] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_OFF"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_10_MINUTES_BEFORE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_5_MINUTES_BEFORE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_AT_PRAYER_TIME"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_5_MINUTES_AFTER"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_10_MINUTES_AFTER"),
};
const char onId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ON");
const char offId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_OFF");
#endif

const char *const methodFallbacks[15] = { "Muslim World League", "Egyptian General", "Islamic Sciences",
                                          "Islamic Society", "Umm Al Qurah", "Kuwait", "Qatar", "Gulf (UAE)",
                                          "Singapore (MUIS)", "Malaysia (JAKIM)", "Indonesia (Kemenag)",
                                          "Turkey (Diyanet)", "Tehran (Geophysics)", "France (UOIF)",
                                          "Moonsighting Committee" };
const int methodCount = 15;

const char *const asrIds[2] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ASR_STANDARD"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ASR_HANAFI"),
};
const char *const asrFallbacks[2] = { "Standard", "Hanafi" };
const char *const highLatitudeIds[4] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MIDDLE_OF_THE_NIGHT"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_SEVENTH_OF_THE_NIGHT"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_TWILIGHT_ANGLE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ANGLE_ONLY"),
};
const char *const highLatitudeFallbacks[4] = { "Middle of the night", "Seventh of the night", "Twilight angle",
                                               "Angle only" };
const char *const hijriCalendarIds[2] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_TABULAR_CALENDAR"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_UMM_AL_QURA_CALENDAR"),
};
const char *const hijriCalendarFallbacks[2] = { "Tabular", "Umm al-Qura" };
const char *const timeIds[6] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_FAJR"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_SUNRISE"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_DHUHR"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ASR"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_MAGHRIB"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ISHAA"),
};
const char *const timeFallbacks[6] = { "Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa" };
const char minutesId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_1_MIN");
const char daysId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_1_DAYS");
const char dayId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_1_DAY");
const char noneId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_NONE");
const char adjustTitleId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_HEADER_ADJUST_TIMES");
const char setByMethodId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_SET_BY_METHOD");
const char ummAlQuraRangeId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_UMM_AL_QURA_RANGE");
const char imsakId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_MINUTES_BEFORE_FAJR");
const char atFajrId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_AT_FAJR");
const char atDhuhrId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_AT_DHUHR");
const char afterCallId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_MINUTES_AFTER_CALL");
const char *const alertKindIds[3] = {
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ALERT_OFF"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ALERT_NOTIFICATION"),
    QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ALERT_SOUND_ON"),
};
const char *const alertKindFallbacks[3] = { "Off", "Notification only", "Sound" };
const char reminderBeforeId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_REMINDER_BEFORE");
const char noReminderId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_NO_REMINDER");
const char withReminderId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "FMT_RID_LIST_A_WITH_REMINDER");
const char alertTimeId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_ALERT_TIME");
const char soundId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_SOUND");
const char reminderId[] = QT_TRANSLATE_NOOP("AZSettingWgt", "TXT_RID_LIST_A_REMINDER");

// In the display language's digits, like every other number on the screens.
QString signedNumber(int number)
{
    return UTIL_DateTime::localeDigits(number > 0 ? QStringLiteral("+%1").arg(number) : QString::number(number));
}
const char *const alertFallbacks[6] = { "Off", "10 minutes before", "5 minutes before", "At prayer time",
                                        "5 minutes after", "10 minutes after" };

// A list of texts in the display language, made again when the language changes.
class Translated
{
public:
    template <typename Make>
    const QStringList &get(Make make)
    {
        const QString language = ZResource::languageCode();
        if (!m_made || language != m_language) {
            m_texts = make();
            m_language = language;
            m_made = true;
        }
        return m_texts;
    }

private:
    QStringList m_texts;
    QString m_language;
    bool m_made = false;
};

QStringList translate(const char *const *ids, const char *const *fallbacks, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << ZResource::text(context, ids[i], fallbacks[i]);
    return texts;
}

// A stored number in 1 to 5, or 0.
int storedNumber(const QString &stored, int last = 5)
{
    bool ok = false;
    const int number = stored.trimmed().toInt(&ok, 10);
    return ok && number >= 1 && number <= last ? number : 0;
}

} // namespace

const Row &row(int position)
{
    return rows[qBound(0, position, RowCount - 1)];
}

const Row *rowForCode(int code)
{
    for (const Row &candidate : rows) {
        if (candidate.code == code)
            return &candidate;
    }
    return nullptr;
}

QString label(const Row &row)
{
    return ZResource::text(context, row.labelId, row.labelFallback);
}

QString onText()
{
    return ZResource::text(context, onId, "On");
}

QString offText()
{
    return ZResource::text(context, offId, "Off");
}

const QStringList &methodNames()
{
    static Translated names;
    return names.get([] { return translate(methodIds, methodFallbacks, methodCount); });
}

const QStringList &asrNames()
{
    static Translated names;
    return names.get([] { return translate(asrIds, asrFallbacks, 2); });
}

const QStringList &highLatitudeNames()
{
    static Translated names;
    return names.get([] { return translate(highLatitudeIds, highLatitudeFallbacks, 4); });
}

const QStringList &hijriCalendarNames()
{
    static Translated names;
    return names.get([] { return translate(hijriCalendarIds, hijriCalendarFallbacks, 2); });
}

const QStringList &hijriAdjustNames()
{
    static Translated names;
    return names.get([] {
        QStringList texts;
        for (int days = -2; days <= 2; ++days) {
            const bool one = days == 1 || days == -1;
            texts << ZResource::text(context, one ? dayId : daysId, one ? "%1 day" : "%1 days")
                             .arg(signedNumber(days));
        }
        return texts;
    });
}

const QStringList &timeNames()
{
    static Translated names;
    return names.get([] { return translate(timeIds, timeFallbacks, 6); });
}

QString minutesText(int minutes)
{
    return ZResource::text(context, minutesId, "%1 min").arg(signedNumber(minutes));
}

QString adjustmentsText(const AzaanSettings &settings)
{
    QStringList moved;
    for (int time = 0; time < 6; ++time) {
        const int minutes = AzaanSettings::boundedNumber(settings.getAdjustment(time), -30, 30, 0);
        if (minutes != 0)
            moved << timeNames().at(time) + QLatin1Char(' ') + minutesText(minutes);
    }
    if (moved.isEmpty())
        return ZResource::text(context, noneId, "None");
    return moved.join(QLatin1String(", "));
}

QString adjustScreenTitle()
{
    return ZResource::text(context, adjustTitleId, "Adjust Times");
}

const QList<int> &imsakMinutes()
{
    static const QList<int> minutes { 0, 5, 10, 15, 20, 30 };
    return minutes;
}

const QStringList &imsakNames()
{
    static Translated names;
    return names.get([] {
        QStringList texts;
        for (const int minutes : imsakMinutes()) {
            texts << (minutes == 0 ? ZResource::text(context, atFajrId, "At Fajr")
                                   : UTIL_DateTime::localeDigits(
                                             ZResource::text(context, imsakId, "%1 min before Fajr").arg(minutes)));
        }
        return texts;
    });
}

const QStringList &jumuahTimes()
{
    static const QStringList times = [] {
        QStringList list { QString() };
        for (int minutes = 12 * 60; minutes <= 14 * 60 + 30; minutes += 15)
            list << QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
        return list;
    }();
    return times;
}

const QStringList &jumuahNames()
{
    static Translated names;
    return names.get([] {
        QStringList texts { ZResource::text(context, atDhuhrId, "At Dhuhr") };
        for (int i = 1; i < jumuahTimes().size(); ++i)
            texts << UTIL_DateTime::localeDigits(jumuahTimes().at(i));
        return texts;
    });
}

const QList<int> &iqamahMinutes()
{
    static const QList<int> minutes { 0, 5, 10, 15, 20, 25, 30, 45, 60 };
    return minutes;
}

const QStringList &iqamahNames()
{
    static Translated names;
    return names.get([] {
        QStringList texts;
        for (const int minutes : iqamahMinutes())
            texts << iqamahText(minutes == 0 ? QString() : QString::number(minutes));
        return texts;
    });
}

QString iqamahText(const QString &stored)
{
    const QString text = stored.trimmed();
    // The mosque's clock time, as its timetable gives it.
    if (text.contains(QLatin1Char(':')) && PrayerExtras::clockMinutes(text) >= 0)
        return UTIL_DateTime::localeDigits(text);
    const int minutes = AzaanSettings::boundedNumber(text, 1, 180, 0);
    if (minutes == 0)
        return offText();
    return UTIL_DateTime::localeDigits(ZResource::text(context, afterCallId, "+%1 min").arg(minutes));
}

QStringList prayerNames()
{
    const QStringList &times = timeNames();
    return { times.at(0), times.at(2), times.at(3), times.at(4), times.at(5) };
}

const QStringList &alertKindNames()
{
    static Translated names;
    return names.get([] { return translate(alertKindIds, alertKindFallbacks, 3); });
}

const QList<int> &reminderMinutes()
{
    static const QList<int> minutes { 0, 5, 10, 15, 20, 30, 45, 60 };
    return minutes;
}

const QStringList &reminderNames()
{
    static Translated names;
    return names.get([] {
        QStringList texts;
        for (const int minutes : reminderMinutes()) {
            texts << (minutes == 0 ? ZResource::text(context, noReminderId, "None")
                                   : UTIL_DateTime::localeDigits(
                                             ZResource::text(context, reminderBeforeId, "%1 min before").arg(minutes)));
        }
        return texts;
    });
}

QString timeAlertSummary(const AzaanSettings &settings, int time)
{
    const AzaanSettings::TimeAlert alert = settings.timeAlert(time);
    const QString kind = alertKindNames().value(qBound(0, alert.kind, 2));
    if (alert.kind == AzaanSettings::AlertOff || alert.reminderMinutes == 0)
        return kind;
    return UTIL_DateTime::localeDigits(
            ZResource::text(context, withReminderId, "%1, reminder %2 min").arg(kind).arg(alert.reminderMinutes));
}

QString alertTimeLabel()
{
    return ZResource::text(context, alertTimeId, "Alert Time");
}

QString soundLabel()
{
    return ZResource::text(context, soundId, "Sound");
}

QString reminderLabel()
{
    return ZResource::text(context, reminderId, "Reminder");
}

QString alertSoundName()
{
    const Row *entry = rowForCode(AlertSoundCode);
    return entry ? label(*entry) : QStringLiteral("Alert Sound");
}

QString iqamahSummary(const AzaanSettings &settings)
{
    QStringList set;
    const QStringList names = prayerNames();
    for (int prayer = 0; prayer < 5; ++prayer) {
        const QString text = iqamahText(settings.getIqamah(prayer));
        if (text != offText())
            set << names.at(prayer) + QLatin1Char(' ') + text;
    }
    return set.isEmpty() ? offText() : set.join(QLatin1String(", "));
}

int choiceIndex(int code, const QString &stored)
{
    switch (code) {
    case AsrCode:
        return AzaanSettings::boundedNumber(stored, 0, 1, 0);
    case HighLatitudeCode:
        return AzaanSettings::boundedNumber(stored, 0, 3, 0);
    case HijriCalendarCode:
        return AzaanSettings::boundedNumber(stored, 0, 1, 0);
    case HijriAdjustCode:
        return AzaanSettings::boundedNumber(stored, -2, 2, 0) + 2;
    case ImsakCode: {
        // A stored number of minutes not among the choices shows as the nearest below it.
        const int minutes = AzaanSettings::boundedNumber(stored, 0, 60, PrayerExtras::defaultImsakMinutes);
        int index = 0;
        for (int i = 0; i < imsakMinutes().size(); ++i) {
            if (imsakMinutes().at(i) <= minutes)
                index = i;
        }
        return index;
    }
    case JumuahCode:
        return qMax(0, int(jumuahTimes().indexOf(stored.trimmed())));
    default:
        return 0;
    }
}

const QStringList &alertNames()
{
    static Translated names;
    return names.get([] { return translate(alertIds, alertFallbacks, 6); });
}

bool isOn(const QString &stored)
{
    return stored != QLatin1String("0");
}

int methodIndex(const QString &stored)
{
    const int number = storedNumber(stored, methodCount);
    return number == 0 ? 0 : number - 1;
}

int alertIndex(const QString &stored)
{
    if (stored == QLatin1String("0"))
        return 0;
    const int number = storedNumber(stored);
    return number == 0 ? 3 : number;
}

QString valueText(int code, const QString &stored)
{
    switch (code) {
    case MethodCode:
        return methodNames().at(methodIndex(stored));
    case AlertCode:
        return alertNames().at(alertIndex(stored));
    case CityCode: {
        // The file keeps the English name; the row shows the display language's.
        const WORLDCLOCK_Service *worldClock = WORLDCLOCK_Service::getInstance();
        return worldClock ? worldClock->translateCityName(stored) : stored;
    }
    case AlertSoundCode:
        return stored.mid(stored.lastIndexOf(QLatin1Char('/')) + 1);
    case AsrCode:
        return asrNames().at(choiceIndex(code, stored));
    case HighLatitudeCode:
        // The Moonsighting Committee's seasonal limits are its own high-latitude rule.
        if (PrayerMethods::fromStoredText(AzaanSettings::instance()->getPrayerMethod()).seasonal)
            return ZResource::text(context, setByMethodId, "Set by the method");
        return highLatitudeNames().at(choiceIndex(code, stored));
    case HijriCalendarCode: {
        const int index = choiceIndex(code, stored);
        if (index == 0)
            return hijriCalendarNames().at(index);
        // Sources agree on the month starts of Umm al-Qura only within these years.
        return UTIL_DateTime::localeDigits(
                ZResource::text(context, ummAlQuraRangeId, "%1 (official 1421-1450 AH)").arg(hijriCalendarNames().at(index)));
    }
    case HijriAdjustCode:
        return hijriAdjustNames().at(choiceIndex(code, stored));
    case AdjustCode:
        return adjustmentsText(*AzaanSettings::instance());
    case ImsakCode: {
        const int minutes = AzaanSettings::boundedNumber(stored, 0, 60, PrayerExtras::defaultImsakMinutes);
        return minutes == 0 ? ZResource::text(context, atFajrId, "At Fajr")
                            : UTIL_DateTime::localeDigits(ZResource::text(context, imsakId, "%1 min before Fajr").arg(minutes));
    }
    case JumuahCode: {
        // The mosque's own time, also one the list does not offer.
        const int minutes = PrayerExtras::clockMinutes(stored);
        return minutes < 0 ? ZResource::text(context, atDhuhrId, "At Dhuhr") : UTIL_DateTime::localeDigits(stored.trimmed());
    }
    case IqamahCode:
        return iqamahSummary(*AzaanSettings::instance());
    default:
        return isOn(stored) ? onText() : offText();
    }
}

} // namespace AZSettingTexts

#ifndef AZSETTINGTEXTS_H
#define AZSETTINGTEXTS_H

#include <QList>
#include <QString>
#include <QStringList>

class AzaanSettings;

// The rows of the Azaan settings screen and the texts of their values. The settings library
// and the home-screen plugin build the same screen with their own text identifiers;
// AZ_SETTINGS_PLUGIN_BUILD selects the plugin's.
namespace AZSettingTexts {

enum RowCode {
    CustomCode = 0,
    PrayerCode = 1,
    MessageCode = 2,
    CalendarCode = 3,
    EventCode = 4,
    MediaCode = 5,
    MethodCode = 20,
    CityCode = 21,
    AlertCode = 22,
    AlertSoundCode = 23,
    AsrCode = 24,
    HighLatitudeCode = 25,
    AdjustCode = 26,
    HijriAdjustCode = 27,
    HijriCalendarCode = 28,
    ImsakCode = 29,
    JumuahCode = 30,
    IqamahCode = 31,
};

struct Row
{
    int code;
    const char *labelId;
    const char *labelFallback;
    // Null for the minute adjustments, which have a screen of their own.
    QString (AzaanSettings::*read)() const;
    bool (AzaanSettings::*write)(const QString &);
};

constexpr int RowCount = 18;
// In screen order.
const Row &row(int position);
const Row *rowForCode(int code);

// Translated once per loaded library, in the translation context of the screen.
QString label(const Row &row);
QString onText();
QString offText();
const QStringList &methodNames();
const QStringList &alertNames();
// The choices of the rows after the alert sound, in the order of their stored numbers.
const QStringList &asrNames();
const QStringList &highLatitudeNames();
const QStringList &hijriCalendarNames();
// Hijri corrections -2 to +2 days, in that order.
const QStringList &hijriAdjustNames();
// Fajr, sunrise, Dhuhr, Asr, Maghrib and Ishaa, for the minute adjustments.
const QStringList &timeNames();
// "+2 min", "0 min", "-5 min".
QString minutesText(int minutes);
// The adjustments row's value: "None", or the times that move ("Dhuhr +2 min").
QString adjustmentsText(const AzaanSettings &settings);
QString adjustScreenTitle();

// Imsak's minutes before Fajr in Ramadan, in the order of imsakNames.
const QList<int> &imsakMinutes();
const QStringList &imsakNames();
// Jumu'ah's choices: at Dhuhr, then the mosque's clock times (jumuahTimes, "HH:MM"; "" for Dhuhr).
const QStringList &jumuahTimes();
const QStringList &jumuahNames();
// The congregation's minutes after the call, 0 for none, in the order of iqamahNames.
const QList<int> &iqamahMinutes();
const QStringList &iqamahNames();
// A prayer's stored congregation time as a row shows it: "Off", "+15 min" or "12:45".
QString iqamahText(const QString &stored);
// The Iqamah row's value: "Off", or the prayers that have one ("Dhuhr +15 min").
QString iqamahSummary(const AzaanSettings &settings);
// Fajr, Dhuhr, Asr, Maghrib and Ishaa.
QStringList prayerNames();

// A time's alert: its kinds (off, a notification, the sound), reminders (none, or minutes before
// it, in the order of reminderMinutes), and the summary its row shows ("Sound, reminder 10 min").
const QStringList &alertKindNames();
const QList<int> &reminderMinutes();
const QStringList &reminderNames();
QString timeAlertSummary(const AzaanSettings &settings, int time);
QString alertTimeLabel();
QString soundLabel();
QString reminderLabel();
QString alertSoundName();

// The entry a stored value stands for, as the readers of the file apply it: any text but "0"
// is on; a method outside 1 to 15 is the first (Muslim World League); an alert other than "0"
// outside 1 to 5 rings at the prayer time.
bool isOn(const QString &stored);
int methodIndex(const QString &stored);
int alertIndex(const QString &stored);

// The entry of a stored choice for the rows after the alert sound; anything unknown is the
// default (0 for the lists, "0 days" for the Hijri correction).
int choiceIndex(int code, const QString &stored);

// The text shown for a stored value on a row.
QString valueText(int code, const QString &stored);

} // namespace AZSettingTexts

#endif

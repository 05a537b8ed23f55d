#ifndef AZAANSETTINGS_H
#define AZAANSETTINGS_H

#include <QString>
#include <QStringList>

#include <array>

#include <memory>

class SETUP_SET_Manager;

// The Azaan settings file "/setup/qd_azaan_hs.cfg" under $VYN_LOCAL_APP_WRITE_PATH, group
// "SETTINGS", every value a text. Readers open the file afresh on every call; writers store,
// commit and (except the alert sound) broadcast "azaansettingschange".
class AzaanSettings
{
public:
    static AzaanSettings *instance();
    static void release();

    static QString filePath();

    QString getEnabled() const;
    QString getPrayer() const;
    QString getMessage() const;
    QString getCalendar() const;
    QString getEvent() const;
    QString getMedia() const;
    QString getPrayerMethod() const;
    QString getAlert() const;
    QString getAlertPath() const;
    QString getCity() const;
    // Further choices, kept in keys a new file does not get: a missing key reads as "0".
    // Asr: "0" standard, "1" Hanafi. High latitudes: "0" middle of the night, "1" seventh of the
    // night, "2" twilight angle, "3" angle only. Minutes for Fajr, sunrise, Dhuhr, Asr, Maghrib
    // and Ishaa (time 0 to 5). Hijri days of correction, and "0" tabular or "1" Umm al-Qura.
    QString getAsrMethod() const;
    QString getHighLatitudeRule() const;
    QString getAdjustment(int time) const;
    QString getHijriAdjust() const;
    QString getHijriCalendar() const;
    // The Solar Hijri (Persian) date beside the Hijri one: "1" shown, "0" not, no key: shown
    // when the display language is Persian.
    QString getPersianDate() const;
    bool showsPersianDate() const;
    // Imsak's minutes before Fajr in Ramadan (a missing key: 10), and the mosque's own time of
    // Jumu'ah as "HH:MM" (a missing or empty key: Dhuhr's time).
    QString getImsakMinutes() const;
    QString getJumuahTime() const;
    // The same, read as the times apply them: Imsak's minutes (0 to 60, a damaged value 10),
    // Jumu'ah as minutes from midnight (-1: at Dhuhr).
    int imsakMinutes() const;
    int jumuahMinutes() const;
    // The congregation's time of a prayer (0 Fajr to 4 Ishaa): "" none, minutes after the call
    // ("15"), or the mosque's clock time ("12:45").
    QString getIqamah(int prayer) const;
    // The five prayers' texts with one opening of the file: the view asks every minute.
    QStringList iqamahTimes() const;
    // The prayer alert rings only while the view, its prayer times and the alert are all on.
    bool alertOn() const;

    // The alert of one of the six times (0 Fajr, 1 sunrise, 2 Dhuhr, 3 Asr, 4 Maghrib, 5 Ishaa),
    // under "Prayer Alert" (which stays the switch and the alert's time). A file without these
    // keys keeps its meaning: the five prayers ring with the "Alert Sound", sunrise is silent.
    enum AlertKind { AlertOff = 0, AlertNotification = 1, AlertSound = 2 };
    struct TimeAlert
    {
        int kind = AlertOff;
        QString soundPath;        // device path; the "Alert Sound" when the time has none
        int reminderMinutes = 0;  // a quiet reminder this long before; 0 none
    };
    static constexpr int largestReminder = 60;
    TimeAlert timeAlert(int time) const;
    // All six with one opening of the file: the view asks every minute.
    std::array<TimeAlert, 6> timeAlerts() const;
    // The stored texts themselves ("" where a key is missing), for the settings screen.
    QString getTimeAlertKind(int time) const;
    QString getTimeAlertSound(int time) const;
    QString getTimeReminder(int time) const;

    // Each returns false when the value could not be written; nothing is announced then.
    bool setEnabled(const QString &value);
    bool setPrayer(const QString &value);
    bool setMessage(const QString &value);
    bool setCalendar(const QString &value);
    bool setEvent(const QString &value);
    bool setMedia(const QString &value);
    bool setPrayerMethod(const QString &value);
    bool setAlert(const QString &value);
    bool setAlertPath(const QString &value);
    bool setCity(const QString &value);
    bool setAsrMethod(const QString &value);
    bool setHighLatitudeRule(const QString &value);
    bool setAdjustment(int time, const QString &value);
    bool setHijriAdjust(const QString &value);
    bool setHijriCalendar(const QString &value);
    bool setPersianDate(const QString &value);
    bool setImsakMinutes(const QString &value);
    bool setJumuahTime(const QString &value);
    bool setIqamah(int prayer, const QString &value);
    bool setTimeAlertKind(int time, const QString &value);
    bool setTimeAlertSound(int time, const QString &value);
    bool setTimeReminder(int time, const QString &value);

    // What the prayer times are computed from, read with one opening of the file.
    struct PrayerChoices
    {
        QString city;
        QString method;
        QString asrMethod;
        QString highLatitudeRule;
        QString adjustments[6];
        QString hijriAdjust;
        QString hijriCalendar;
    };
    PrayerChoices prayerChoices() const;

    // A stored text read strictly as a whole number within [low, high]; anything else
    // (text, a number out of range) gives the fallback. The file is never rewritten for it.
    static int boundedNumber(const QString &text, int low, int high, int fallback);

    ~AzaanSettings();

private:
    AzaanSettings();
    static void ensureFile();
    QString read(const char *key, const char *defaultValue) const;
    bool write(const char *key, const QString &value, bool broadcast);

    std::unique_ptr<SETUP_SET_Manager> m_manager;
};

#endif

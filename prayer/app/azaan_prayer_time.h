#ifndef AZAAN_PRAYER_TIME_H
#define AZAAN_PRAYER_TIME_H

#include "detailscreen.h"

#include <prayerday.h>
#include <qcopchannel.h>
#include <zkbmainwidget.h>

#include <QPointer>
#include <QSet>
#include <QTimer>

class PrayerAlert;
class PrayerDayHeader;
class PrayerRowItem;
class ZDetailItem;
struct PrayerAlarm;

// The Prayer Times screen: the city, today's Gregorian and Hijri dates and the method, then
// the day's times (Sunrise greyed among the prayers) with the next prayer highlighted and the
// time left to it. It follows the minute, midnight, settings, format and language changes.
class Azaan_Prayer_Time : public ZKbMainWidget
{
    Q_OBJECT
public:
    explicit Azaan_Prayer_Time(QWidget *parent = nullptr, const char *name = nullptr);
    ~Azaan_Prayer_Time() override;

    // A time of the list: the user's format without the seconds, "--:--" when there is none.
    static QString timeText(bool found, int hour, int minute);
    // "12 Dhu al-Hijjah 1445 AH" for a Gregorian day, in the display language.
    static QString hijriDateText(const QDate &date);
    // The Solar Hijri date when the user shows it; empty otherwise.
    static QString persianDateText(const QDate &date);
    // "in 1 h 12 min", "in 40 min", "in 2 h".
    static QString timeLeftText(int minutes);

    // Puts the alert of a prayer alarm over the list, plays its sound and sends its
    // notification. Null when the alert is switched off in the settings, or when this alarm
    // was shown already (an alarm delivered twice alerts once).
    PrayerAlert *showAlert(const PrayerAlarm &alarm);
    // An alarm found too late to ring: a quiet notification (no sound) while its prayer is
    // still the current one, once; false when none is sent.
    bool notifyMissed(const PrayerAlarm &alarm);
    PrayerAlert *alert() const;
    // A reminder or a notification-only alert: one quiet notification, no screen; false when
    // none is sent (switched off, or shown already).
    bool notifyOnly(const PrayerAlarm &alarm);

    // The row of the next prayer in the list (0 Fajr, 1 Sunrise, 2 Dhuhr, ... 5 Ishaa).
    int highlightedRow() const;

    // The rows below the prayers: the night's middle and last third, Imsak and Iftar (shown in
    // Ramadan only).
    enum ExtraRow { NightMiddleRow, LastThirdRow, ImsakRow, IftarRow, ExtraRowCount };

public slots:
    void slotBack();
    // The program's other screens: the Qibla and the month's timetable.
    void slotMenu();
    void slotAlertClosed();
    // Everything again from the clock, the settings and the language.
    void slotRefresh();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slotNotice(const QCString &message, const QByteArray &data);

private:
    struct AlarmTime
    {
        QString clock;
        int minutesBefore = 0;
    };
    AlarmTime alarmTime(const PrayerAlarm &alarm) const;
    void startMinuteTimer();
    void installSoftKeys();
    // False when this alarm was shown already, by this or an earlier run; notes it otherwise.
    bool noteShown(const PrayerAlarm &alarm);

    DetailScreen m_frame;
    PrayerDay m_day;
    PrayerDayHeader *m_info = nullptr;
    PrayerRowItem *m_rows[PrayerTimeCount] = {};
    PrayerRowItem *m_extraRows[ExtraRowCount] = {};
    QPointer<PrayerAlert> m_alert;
    QSet<QString> m_shownAlarms;
    QTimer m_minuteTimer;
    QCopChannel m_systemChannel;
    QCopChannel m_broadcastChannel;
    QCopChannel m_formatChannel;
};

#endif

#ifndef PRAYERALERT_H
#define PRAYERALERT_H

#include <prayerday.h>

#include <QDateTime>
#include <QFrame>
#include <QString>

class AlertPlayer;
class QLabel;
class ZKbMainWidget;

// The alarm the program was started for: the alarm daemon passes
// "alarm <alarm id> <index> <UTC time>", or "missed ..." for one found too late to ring.
struct PrayerAlarm
{
    QString alarmId;
    int prayer = -1;          // 0 to 4 of the five prayers, 5 sunrise
    // A quiet reminder ahead of the time, not its alert.
    bool reminder = false;
    QDateTime time;
    // "missed ...": too late to ring (the phone was off); a quiet notice at most.
    bool missed = false;

    bool isValid() const { return prayer >= 0 && time.isValid(); }
    // The time of the day it is for (Fajr to Ishaa, sunrise).
    PrayerTime dayTime() const;
    // Anything else, or an index outside 0 to 5 and 10 to 15, gives an invalid alarm.
    static PrayerAlarm fromArguments(const QString &joinedArguments);
};

// The alert over the Prayer Times screen: the prayer's name and time, the alert sound playing,
// and the soft keys "Stop" (the sound) and "Close" (the alert). The same text goes out as a
// desktop notification.
class PrayerAlert : public QFrame
{
    Q_OBJECT
public:
    // prayer 0 to 4, 5 sunrise; minutesBefore > 0 for an alert ahead of the prayer.
    PrayerAlert(ZKbMainWidget *screen, int prayer, const QString &clockText, int minutesBefore);
    ~PrayerAlert() override;

    QString text() const;
    AlertPlayer *player() const { return m_player; }
    uint notificationId() const { return m_notificationId; }

    // Plays the stored sound and sends the notification; the soft keys become the alert's.
    void start(const QString &soundPath, const QString &city);

public slots:
    void slotStopSound();
    void slotClose();

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOverScreen();
    // Sends the notification, or changes the one shown, without waiting for the server: its id
    // comes later. A change asked for before the first answer is sent with that answer.
    void notify(const QString &soundPath);

    ZKbMainWidget *m_screen;
    QString m_text;
    QString m_city;
    QLabel *m_title;
    QLabel *m_label;
    AlertPlayer *m_player;
    uint m_notificationId = 0;
    bool m_notifying = false;
    bool m_closed = false;
    QString m_pendingSound;
};

#endif

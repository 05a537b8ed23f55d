#ifndef AZAAN_PRAYER_TIME_H
#define AZAAN_PRAYER_TIME_H

#include "detailscreen.h"

#include <prayerday.h>
#include <zkbmainwidget.h>

#include <QPointer>

class PrayerAlert;
struct PrayerAlarm;

// The Prayer Times screen: today's five prayer times for the configured city and method,
// computed once when the screen is built.
class Azaan_Prayer_Time : public ZKbMainWidget
{
    Q_OBJECT
public:
    explicit Azaan_Prayer_Time(QWidget *parent = nullptr, const char *name = nullptr);
    ~Azaan_Prayer_Time() override;

    // A time of the list: the user's format without the seconds, "--:--" when there is none.
    static QString timeText(bool found, int hour, int minute);

    // Puts the alert of a prayer alarm over the list, plays its sound and sends its
    // notification. Null when the alert is switched off in the settings.
    PrayerAlert *showAlert(const PrayerAlarm &alarm);
    PrayerAlert *alert() const;

public slots:
    void slotBack();
    void slotAlertClosed();

private:
    DetailScreen m_frame;
    PrayerDay m_day;
    QPointer<PrayerAlert> m_alert;
};

#endif

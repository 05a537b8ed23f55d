#include "azaan_prayer_time.h"

#include "prayeralert.h"

#include <azaansettings.h>
#include <prayertimecalculator.h>
#include <zlog.h>
#include <zresource.h>
#include <zsoftkey.h>

#include <QCoreApplication>
#include <QTime>

namespace {
const char noTime[] = "--:--";
}

Azaan_Prayer_Time::Azaan_Prayer_Time(QWidget *parent, const char *name)
    : ZKbMainWidget(parent, name)
{
    m_frame.begin(this, RES_TEXT("TXT_RID_HEADER_PRAYER_TIMES", "Prayer Times"));

    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const PrayerDay day = calculator.day();
    m_day = day;
    const QString titles[5] = {
        RES_TEXT("TXT_RID_LIST_A_FAJR", "Fajr"),       RES_TEXT("TXT_RID_LIST_A_DHOHR", "Dhuhr"),
        RES_TEXT("TXT_RID_LIST_A_ASR", "Asr"),         RES_TEXT("TXT_RID_LIST_A_MAGHREB", "Maghrib"),
        RES_TEXT("TXT_RID_LIST_A_ESHAA", "Ishaa"),
    };
    // Each row its own time: a prayer with no time shows "--:--", never the row before's.
    for (int prayer = 0; prayer < 5; ++prayer) {
        const std::optional<HourMinute> &time = day.times[fivePrayers[prayer]];
        m_frame.addRow(titles[prayer], timeText(time.has_value(), time ? time->hour : 0, time ? time->minute : 0));
    }
    m_frame.finish(RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
}

Azaan_Prayer_Time::~Azaan_Prayer_Time() = default;

QString Azaan_Prayer_Time::timeText(bool found, int hour, int minute)
{
    const QTime time(hour, minute, 0);
    if (!found || !time.isValid())
        return QString::fromLatin1(noTime);
    HourMinute clock;
    clock.hour = hour;
    clock.minute = minute;
    return PrayerDay::userClockText(clock);
}

void Azaan_Prayer_Time::slotBack()
{
    QCoreApplication::quit();
}

PrayerAlert *Azaan_Prayer_Time::showAlert(const PrayerAlarm &alarm)
{
    const AzaanSettings *settings = AzaanSettings::instance();
    // Switched off after the alarm was set: no alert, whoever started us.
    if (!alarm.isValid() || !settings->alertOn()) {
        qCInfo(zlog("prayer_app")) << "prayer alert is off: no alert for prayer" << alarm.prayer;
        return nullptr;
    }
    const std::optional<HourMinute> &time = m_day.times[fivePrayers[alarm.prayer]];
    int minutesBefore = 0;
    QString clock;
    if (time) {
        clock = PrayerDay::userClockText(*time);
        const QTime at = alarm.time.toLocalTime().time();
        // Within half a day either way: an alarm just before midnight for a prayer after it.
        int difference = time->hour * 60 + time->minute - (at.hour() * 60 + at.minute());
        difference = ((difference + 720) % 1440 + 1440) % 1440 - 720;
        minutesBefore = qMax(0, difference);
    }
    delete m_alert;
    m_alert = new PrayerAlert(this, alarm.prayer, clock, minutesBefore);
    connect(m_alert, &PrayerAlert::closed, this, &Azaan_Prayer_Time::slotAlertClosed);
    m_alert->start(settings->getAlertPath(), settings->getCity());
    return m_alert;
}

PrayerAlert *Azaan_Prayer_Time::alert() const
{
    return m_alert;
}

void Azaan_Prayer_Time::slotAlertClosed()
{
    auto *softKey = new ZSoftKey("CST_2A", this);
    softKey->setText(ZSoftKey::Right, RES_TEXT("TXT_RID_SOFTKEY_BACK", "Back"));
    softKey->setClickedSlot(ZSoftKey::Right, this, SLOT(slotBack()));
    setSoftKey(softKey);
    if (m_alert)
        m_alert->deleteLater();
}

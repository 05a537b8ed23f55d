#include "azaanalertalarm.h"

#include <am_alarmserver.h>
#include <prayerday.h>
#include <zlog.h>

#include <QUuid>

namespace {

const char prayerAppId[] = "d7c961e1-43c2-4e34-aa93-360e6e83163d";
const char alarmSecondId[] = "b0cb22e0-645e-4242-a454-9c0bf4a99b54";
const int alarmType = 8;

QUuid appId()
{
    return QUuid(QString::fromLatin1(prayerAppId));
}

} // namespace

int AzaanAlertAlarm::offsetMinutes(const QString &alert)
{
    // Anything but 1 to 5 rings at the prayer time itself.
    switch (alert.trimmed().toInt()) {
    case 1:
        return -10;
    case 2:
        return -5;
    case 4:
        return 5;
    case 5:
        return 10;
    default:
        return 0;
    }
}

AzaanAlertAlarm::Choices AzaanAlertAlarm::fivePrayersOn()
{
    Choices choices;
    choices[1].on = false;
    return choices;
}

void AzaanAlertAlarm::reschedule(const PrayerTimeline &timeline, qint64 nowSecondsSinceEpoch, const QString &alert,
                                 const Choices &choices, std::optional<qint64> sunrise)
{
    if (alert == QLatin1String("0")) {
        withdraw();
        return;
    }
    // An alert fallen due in the last minutes stays until the alarm daemon can no longer fire
    // it (it fires one up to ten minutes late, and one it fired only once): the phone off at
    // the prayer, or the home screen started before the daemon, must not lose it.
    QList<AM_Alarm> kept;
    for (const AM_Alarm &registered : AM_AlarmServer::alarms()) {
        const qint64 due = registered.appId == appId() && registered.time.isValid()
                ? registered.time.toSecsSinceEpoch() : -1;
        if (due >= 0 && due <= nowSecondsSinceEpoch && nowSecondsSinceEpoch - due <= AM_AlarmServer::lateLimitSeconds)
            kept << registered;
    }
    withdraw();
    for (const AM_Alarm &alarm : std::as_const(kept))
        AM_AlarmServer::addAlarm(alarm.appId, alarm.time, alarm.index, alarm.type, alarm.data, alarm.secondId);

    // Every alert and reminder still to come of the day's times; the first is registered.
    const int offset = offsetMinutes(alert);
    std::optional<qint64> next;
    int nextIndex = 0;
    const auto consider = [&](qint64 instant, int index, const Choice &choice) {
        if (!choice.on)
            return;
        const qint64 at = instant + qint64(offset) * 60;
        if (at > nowSecondsSinceEpoch && (!next || at < *next)) {
            next = at;
            nextIndex = index;
        }
        if (choice.reminderMinutes > 0) {
            const qint64 reminder = instant - qint64(choice.reminderMinutes) * 60;
            if (reminder > nowSecondsSinceEpoch && (!next || reminder < *next)) {
                next = reminder;
                nextIndex = index + reminderIndex;
            }
        }
    };
    for (const PrayerTimeline::Entry &entry : timeline.entries()) {
        if (entry.prayer >= 0 && entry.prayer < 5)
            consider(timeline.instantOf(entry), entry.prayer, choices[size_t(::fivePrayers[entry.prayer])]);
    }
    if (sunrise)
        consider(*sunrise, sunriseIndex, choices[size_t(Sunrise)]);
    if (!next)
        return;
    // The alarm server keeps the phone's local time.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(*next).toLocalTime();
    const int result = AM_AlarmServer::addAlarm(appId(), when, nextIndex, alarmType, QByteArray(),
                                                QUuid(QString::fromLatin1(alarmSecondId)));
    if (result != 0)
        qCWarning(zlog("qd_idle")) << "azaan: alert alarm not registered:" << result;
}

void AzaanAlertAlarm::withdraw()
{
    AM_AlarmServer::removeAlarm(appId());
}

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

void AzaanAlertAlarm::reschedule(const PrayerTimeline &timeline, qint64 nowSecondsSinceEpoch, const QString &alert)
{
    if (alert == QLatin1String("0")) {
        withdraw();
        return;
    }
    // An alert fallen due in the last minutes stays until the alarm daemon can no longer fire
    // it (it fires one up to ten minutes late, and one it fired only once): the phone off at
    // the prayer, or the home screen started before the daemon, must not lose it.
    for (const AM_Alarm &registered : AM_AlarmServer::alarms()) {
        const qint64 due = registered.appId == appId() && registered.time.isValid()
                ? registered.time.toSecsSinceEpoch() : -1;
        if (due >= 0 && due <= nowSecondsSinceEpoch && nowSecondsSinceEpoch - due <= AM_AlarmServer::lateLimitSeconds)
            return;
    }
    withdraw();
    const int offset = offsetMinutes(alert);
    // Instants, not clock times: the city's clock and the phone's may differ.
    const int index = timeline.firstAfter(timeline.secondsAt(nowSecondsSinceEpoch), offset);
    if (index < 0)
        return;
    const PrayerTimeline::Entry &entry = timeline.entries().at(index);
    const qint64 instant = timeline.instantOf(entry) + qint64(offset) * 60;
    // The alarm server keeps the phone's local time.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(instant).toLocalTime();
    const int result = AM_AlarmServer::addAlarm(appId(), when, entry.prayer, alarmType, QByteArray(),
                                                QUuid(QString::fromLatin1(alarmSecondId)));
    if (result != 0)
        qCWarning(zlog("qd_idle")) << "azaan: alert alarm not registered:" << result;
}

void AzaanAlertAlarm::withdraw()
{
    AM_AlarmServer::removeAlarm(appId());
}

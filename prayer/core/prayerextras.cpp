#include "prayerextras.h"

int PrayerExtras::clockMinutes(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).size() != 2)
        return -1;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk, 10);
    const int minute = parts.at(1).toInt(&minuteOk, 10);
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return -1;
    return hour * 60 + minute;
}

std::optional<HourMinute> PrayerExtras::iqamahClock(const HourMinute &prayerClock, const QString &stored)
{
    const QString text = stored.trimmed();
    const int call = prayerClock.hour * 60 + prayerClock.minute;
    int after = 0;
    if (text.contains(QLatin1Char(':'))) {
        const int clock = clockMinutes(text);
        if (clock < 0)
            return std::nullopt;
        after = clock - call;
        // A time of the mosque's before the call belongs to another season's timetable.
        if (after < 0)
            return std::nullopt;
    } else {
        bool ok = false;
        after = text.toInt(&ok, 10);
        if (!ok || after <= 0)
            return std::nullopt;
    }
    if (after > largestIqamahMinutes)
        return std::nullopt;
    HourMinute iqamah;
    iqamah.hour = (call + after) / 60 % 24;
    iqamah.minute = (call + after) % 60;
    return iqamah;
}

PrayerExtras PrayerExtras::of(const PrayerDay &today, const PrayerDay &tomorrow, bool ramadan, int imsakMinutes,
                              int jumuahMinutes)
{
    PrayerExtras extras;
    if (today.has(Maghrib) && tomorrow.has(Fajr)) {
        const qint64 start = today.instantOf(Maghrib);
        const qint64 length = tomorrow.instantOf(Fajr) - start;
        // A night that does not end (the next Fajr before this Maghrib) has no parts.
        if (length > 0) {
            // Whole minutes, as the prayers' own times: a part that starts within a minute is
            // that minute.
            extras.nightMiddle = start + (length / 2) / 60 * 60;
            extras.lastThird = start + (length * 2 / 3) / 60 * 60;
        }
    }
    extras.ramadan = ramadan;
    if (ramadan) {
        if (today.has(Fajr))
            extras.imsak = today.instantOf(Fajr) - qint64(qBound(0, imsakMinutes, 120)) * 60;
        if (today.has(Maghrib))
            extras.iftar = today.instantOf(Maghrib);
    }
    extras.friday = today.date.isValid() && today.date.dayOfWeek() == Qt::Friday;
    if (extras.friday) {
        if (jumuahMinutes >= 0 && jumuahMinutes < 24 * 60)
            extras.jumuah = today.midnightUtc + qint64(jumuahMinutes) * 60;
        else if (today.has(Dhuhr))
            extras.jumuah = today.instantOf(Dhuhr);
    }
    return extras;
}

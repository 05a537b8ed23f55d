#include "prayerextras.h"

std::optional<int> PrayerExtras::iqamahMinutesAfter(const HourMinute &prayerClock, const QString &stored)
{
    const QString text = stored.trimmed();
    bool ok = false;
    if (text.contains(QLatin1Char(':'))) {
        const QStringList parts = text.split(QLatin1Char(':'));
        if (parts.size() != 2 || parts.at(1).size() != 2)
            return std::nullopt;
        const int hour = parts.at(0).toInt(&ok);
        if (!ok || hour < 0 || hour > 23)
            return std::nullopt;
        const int minute = parts.at(1).toInt(&ok);
        if (!ok || minute < 0 || minute > 59)
            return std::nullopt;
        const int after = hour * 60 + minute - (prayerClock.hour * 60 + prayerClock.minute);
        // A time of the mosque's before the call belongs to another season's timetable.
        if (after < 0 || after > largestIqamahMinutes)
            return std::nullopt;
        return after;
    }
    const int minutes = text.toInt(&ok, 10);
    if (!ok || minutes <= 0 || minutes > largestIqamahMinutes)
        return std::nullopt;
    return minutes;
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

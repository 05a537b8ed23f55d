#include "prayerextras.h"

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

#ifndef PRAYEREXTRAS_H
#define PRAYEREXTRAS_H

#include "prayerday.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The times beside the five prayers: the night's middle and the start of its last third (the
// night runs from Maghrib to the next Fajr), Imsak and Iftar in Ramadan, and Jumu'ah on Fridays.
// Every time is an instant (seconds since 1970 GMT); one that cannot be found is absent.
struct PrayerExtras
{
    std::optional<qint64> nightMiddle;
    std::optional<qint64> lastThird;
    bool ramadan = false;
    std::optional<qint64> imsak;
    std::optional<qint64> iftar;
    bool friday = false;
    // Jumu'ah: at Dhuhr's time, or the mosque's own clock time that day.
    std::optional<qint64> jumuah;

    static constexpr int defaultImsakMinutes = 10;
    static constexpr int largestIqamahMinutes = 180;

    // A clock time "HH:MM" as minutes from midnight; -1 for anything else.
    static int clockMinutes(const QString &text);
    // The congregation's clock time for a prayer called at prayerClock: a stored "15" (minutes
    // after the call) or "12:45" (the mosque's clock time). None for "", "0", anything else, or
    // a clock time before the call or more than three hours after it.
    static std::optional<HourMinute> iqamahClock(const HourMinute &prayerClock, const QString &stored);

    // jumuahMinutes: the mosque's time as minutes from the day's midnight, or -1 for Dhuhr's.
    static PrayerExtras of(const PrayerDay &today, const PrayerDay &tomorrow, bool ramadan, int imsakMinutes,
                           int jumuahMinutes = -1);
};

#endif

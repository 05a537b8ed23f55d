#ifndef AZAANALERTALARM_H
#define AZAANALERTALARM_H

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

class PrayerTimeline;

// The prayer alert alarm of the prayer-times application: at most one, for the first prayer
// whose alert time is still to come.
class AzaanAlertAlarm
{
public:
    // Minutes the alert rings away from the prayer for an "HGM_HSA_ALERT" text.
    static int offsetMinutes(const QString &alert);

    // What one of the six times (Fajr, sunrise, Dhuhr, Asr, Maghrib, Ishaa) asks for.
    struct Choice
    {
        bool on = true;
        int reminderMinutes = 0;
    };
    using Choices = std::array<Choice, 6>;
    // The five prayers on, sunrise off, no reminders: a settings file written before.
    static Choices fivePrayersOn();

    // The alarm's index: the prayer (0 to 4 of the five, 5 sunrise), plus this for a reminder.
    static constexpr int reminderIndex = 10;
    static constexpr int sunriseIndex = 5;

    // Withdraws the application's alarms, then registers the next alert or reminder unless the
    // alert is "0". An alarm of the application that fell due within the late limit stays
    // beside it (the daemon may not have rung it yet: the phone off at the prayer).
    static void reschedule(const PrayerTimeline &timeline, qint64 nowSecondsSinceEpoch, const QString &alert,
                           const Choices &choices = fivePrayersOn(), std::optional<qint64> sunrise = std::nullopt);
    static void withdraw();
};

#endif

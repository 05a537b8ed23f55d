// prayer_bench: cost of the prayer-time calculator and the Hijri conversion, in µs per operation.
#include <azaansettings.h>
#include <islamiccalendar.h>
#include <prayertimecalculator.h>
#include <vyndevice.h>
#include <worldclock_service.h>
#include <zsystemclock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

// Keeps results alive so the work cannot be optimised away.
volatile int sink = 0;

// Each getter that returns true adds the minute of its time and each one that returns false adds
// 0. The total goes into the volatile sink, so none of the six calls can be dropped.
void readSixTimes(PrayerTimeCalculator &calculator)
{
    HourMinute time;
    int sum = 0;
    sum += calculator.getFajr(time) ? time.minute : 0;
    sum += calculator.getSunrise(time) ? time.minute : 0;
    sum += calculator.getDhuhr(time) ? time.minute : 0;
    sum += calculator.getAsr(time) ? time.minute : 0;
    sum += calculator.getMaghrib(time) ? time.minute : 0;
    sum += calculator.getIshaa(time) ? time.minute : 0;
    sink = sink + sum;
}

// Runs the operation once untimed with index 0, then times iterations calls with indexes 0 to
// iterations - 1. The mean is nanoseconds / 1000 / iterations, so 2000 calls in 50 ms print 25.00.
// The negative width pads the label on the right to 44 columns, so the figures line up.
void report(const char *name, int iterations, const std::function<void(int)> &operation)
{
    operation(0); // warm-up: files, caches, lazy instances
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i)
        operation(i);
    const double micros = timer.nsecsElapsed() / 1000.0 / iterations;
    QTextStream(stdout) << QStringLiteral("%1 %2 µs/op (%3 ops)\n").arg(QLatin1String(name), -44).arg(micros, 10, 'f', 2).arg(iterations);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // QTemporaryDir removes its directory when root goes out of scope at the end of main, so
    // nothing written under the device root is kept between runs.
    QTemporaryDir root;
    VynDevice::setRoot(root.path());
    VynDevice::installImage();
    AzaanSettings::instance(); // writes the default settings file: Abu Dhabi, first method

    // The clock is fixed at noon on 2024-03-11 at UTC+4, so loadSettings and compute see the same
    // day in every iteration.
    const QDateTime noon(QDate(2024, 3, 11), QTime(12, 0), Qt::OffsetFromUTC, 14400);
    ZSystemClock::setFixed(noon);

    report("day from settings (loadSettings + 6 getters)", 2000, [](int) {
        PrayerTimeCalculator calculator;
        calculator.loadSettings();
        readSixTimes(calculator);
    });

    report("day from position (compute + 6 getters)", 20000, [](int) {
        PrayerTimeCalculator calculator;
        calculator.setPosition(QStringLiteral("24.28N"), QStringLiteral("054.22E"));
        calculator.setZoneOffsetSeconds(14400);
        calculator.setMethod(QStringLiteral("LEAGUE"));
        calculator.compute();
        readSixTimes(calculator);
    });

    // The same day with every choice a user can make set (Hanafi, seventh of the night, six
    // adjustments, Umm al-Qura with a correction) against the plain path.
    PrayerLocation plain;
    // Degrees plus minutes / 60 give the same place as the strings "24.28N" and "054.22E": 24 + 28
    // / 60 ≈ 24.467 and 54 + 22 / 60 ≈ 54.367.
    plain.latitude = 24 + 28 / 60.0;
    plain.longitude = 54 + 22 / 60.0;
    plain.zoneOffsetSeconds = 14400;
    PrayerLocation chosen = plain;
    chosen.asrShadowFactor = 2;
    chosen.highLatitudeRule = HighLatitudeRule::SeventhOfTheNight;
    // time - 3 gives -3 minutes to the first time, -2 to the second and so on.
    for (int time = 0; time < PrayerTimeCount; ++time)
        chosen.adjustMinutes[time] = time - 3;
    chosen.hijriCalendar = HijriCalendarKind::UmmAlQura;
    chosen.hijriAdjustDays = 1;
    PrayerLocation ummAlQurah = chosen;
    ummAlQurah.fajrAngle = -18.5;
    ummAlQurah.ishaaAngle = 0;
    ummAlQurah.ramadanIshaaIntervalMinutes = 120;
    const QDate day(2024, 3, 11);
    // With i % 365, the runs step through a year of dates from 2024-03-11 and then start again, so
    // each call gets a new day inside a fixed range.
    report("day, no choices (computeDay)", 20000, [&](int i) {
        sink = sink + PrayerTimeCalculator::computeDay(plain, day.addDays(i % 365)).dayMinutes[Asr];
    });
    report("day, every choice set (computeDay)", 20000, [&](int i) {
        sink = sink + PrayerTimeCalculator::computeDay(chosen, day.addDays(i % 365)).dayMinutes[Asr];
    });
    report("day, Umm al-Qurah with Ramadan by ICU", 20000, [&](int i) {
        sink = sink + PrayerTimeCalculator::computeDay(ummAlQurah, day.addDays(i % 365)).dayMinutes[Ishaa];
    });

    // i % 36525 covers 100 years of 365.25 days from the Julian day of 2024-01-01.
    const double firstDay = IslamicCalendar::gregorianToJulianDay(2024, 1, 1);
    report("Gregorian day to Hijri date", 1000000, [firstDay](int i) {
        const HijriDate date = IslamicCalendar::julianDayToHijri(firstDay + i % 36525);
        sink = sink + date.day;
    });

    // The clock moves on a day before each compute, so each call gets a new date. One operation
    // here is a whole year of 365 computes, so the µs/op is per year and not per day.
    report("a year of days for one city (365 x compute)", 20, [&noon](int) {
        PrayerTimeCalculator calculator;
        calculator.setPosition(QStringLiteral("24.28N"), QStringLiteral("054.22E"));
        calculator.setZoneOffsetSeconds(14400);
        calculator.setMethod(QStringLiteral("LEAGUE"));
        for (int day = 0; day < 365; ++day) {
            ZSystemClock::setFixed(noon.addDays(day));
            calculator.compute();
            readSixTimes(calculator);
        }
    });

    // The singletons are released and the clock is unfixed before root goes out of scope and
    // deletes its directory.
    AzaanSettings::release();
    WORLDCLOCK_Service::dispose();
    ZSystemClock::reset();
    return 0;
}

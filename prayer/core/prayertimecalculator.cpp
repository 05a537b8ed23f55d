#include "prayertimecalculator.h"

#include "islamiccalendar.h"
#include "prayermethod.h"
#include "sunsamples.h"

#include <zsystemclock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <locale.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

const double pi = 3.141592653589793;
const double twoPi = 6.283185307179586;
const double halfPi = 1.5707963267948966;
// Upper limb at the horizon, refraction included: -50 arcminutes.
const double horizonAltitude = -0.8333333333333334;
const double infinity = std::numeric_limits<double>::infinity();
const int minutesPerDay = 24 * 60;
// Modified Julian Date of 1970-01-01, and QDate's Julian day of MJD 0.
const double unixEpochMjd = 40587;
const qint64 mjdJulianDay = 2400001;

double reduceToDay(double hours)
{
    // The usual cases without the library's remainder; each is exactly what fmod gives.
    if (hours >= 0 && hours < 24)
        return hours;
    if (hours >= 24 && hours < 48)
        return hours - 24.0;
    double reduced = std::fmod(hours, 24.0);
    if (reduced < 0)
        reduced += 24.0;
    return reduced;
}

// Library code elsewhere in the process (seen after Qt's command-line parsing) can leave the upper halves
// of the AVX registers in use; every SSE instruction of the calculator then waits on them, which
// made a day four times slower. Clearing them costs a cycle.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperRegisterHalves()
{
    _mm256_zeroupper();
}

void leaveAvxState()
{
    static const bool hasAvx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (hasAvx)
        clearUpperRegisterHalves();
}
#else
void leaveAvxState() {}
#endif

// The day's samples are whole hours apart, and the angles of the sun's position and of the
// sidereal time that advance uniformly then advance by the same step each hour: their sines and
// cosines come from the day's start turned by a table of steps, not from the library each time.
using SunSamples::anomalyRate;
using SunSamples::longitudeRate;
using SunSamples::siderealRate;
// Samples lie at hours -6..30 of the day; steps between two of them are -36..36 hours.
const int firstHour = -6;
const int lastHour = 30;
const int largestStep = lastHour - firstHour;

struct TurnTable
{
    double days[lastHour - firstHour + 1];
    double anomalySin[lastHour - firstHour + 1];
    double anomalyCos[lastHour - firstHour + 1];
    double longitudeSin[lastHour - firstHour + 1];
    double longitudeCos[lastHour - firstHour + 1];
    double siderealSin[2 * largestStep + 1];
    double siderealCos[2 * largestStep + 1];

    TurnTable()
    {
        for (int hour = firstHour; hour <= lastHour; ++hour) {
            days[hour - firstHour] = double(hour) / 24;
            anomalySin[hour - firstHour] = std::sin(anomalyRate * days[hour - firstHour]);
            anomalyCos[hour - firstHour] = std::cos(anomalyRate * days[hour - firstHour]);
            longitudeSin[hour - firstHour] = std::sin(longitudeRate * days[hour - firstHour]);
            longitudeCos[hour - firstHour] = std::cos(longitudeRate * days[hour - firstHour]);
        }
        for (int step = -largestStep; step <= largestStep; ++step) {
            siderealSin[step + largestStep] = std::sin(siderealRate * step / 24.0);
            siderealCos[step + largestStep] = std::cos(siderealRate * step / 24.0);
        }
    }
};

const TurnTable &turns()
{
    static const TurnTable table;
    return table;
}

// strtod in the C locale, so a process locale with a decimal comma cannot change positions.
double parseDouble(const char *text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return cLocale ? strtod_l(text, nullptr, cLocale) : std::strtod(text, nullptr);
}

double coordinate(const char *degrees, const char *minutes, bool negative)
{
    double value = double(std::strtol(degrees, nullptr, 10)) + parseDouble(minutes) / 60;
    // "inf" or "nan" in a file must not poison every later computation.
    if (!std::isfinite(value))
        value = 0;
    return negative ? -value : value;
}

double coordinate(const QString &degrees, const QString &minutes, bool negative)
{
    return coordinate(degrees.toLatin1().constData(), minutes.toLatin1().constData(), negative);
}

// "24.28N": degrees before the first dot, minutes after it (the part after the dot is minutes,
// not a fraction), the hemisphere the last character.
double positionValue(QByteArrayView text, char negativeHemisphere)
{
    // Long texts are garbage anyway; a bounded copy keeps the parse off the heap.
    char buffer[64];
    const qsizetype length = qMin<qsizetype>(text.size(), sizeof(buffer) - 1);
    // An empty view may have no data at all, which memcpy must not be given.
    if (length > 0)
        std::memcpy(buffer, text.data(), size_t(length));
    buffer[length] = '\0';
    const char *minutes = "";
    if (char *dot = static_cast<char *>(std::memchr(buffer, '.', size_t(length)))) {
        *dot = '\0';
        minutes = dot + 1;
    }
    const bool negative = !text.isEmpty() && text.back() == negativeHemisphere;
    return coordinate(buffer, minutes, negative);
}

// floor() without a library call on processors without a rounding instruction; the same for
// every value the calculator floors, all well inside the 64-bit integers.
inline double floorOf(double x)
{
    if (!(std::fabs(x) < 4.0e15))
        return std::floor(x);
    const double truncated = double(static_cast<long long>(x));
    return truncated > x ? truncated - 1 : truncated;
}

// Three samples on one side of zero with the curve bending away from it: no crossing between.
inline bool crossingPossible(double ym, double y0, double yp)
{
    return !((ym > 0 && y0 > 0 && yp > 0 && ym + yp <= 2 * y0) || (ym < 0 && y0 < 0 && yp < 0 && ym + yp >= 2 * y0));
}

// The crossings of zero of the parabola through a window's three samples at t - 1, t and t + 1:
// bit 0 set with the rising one in rise, bit 1 with the setting one in set.
inline int windowCrossings(double t, double ym, double y0, double yp, double &rise, double &set)
{
    if (!crossingPossible(ym, y0, yp))
        return 0;
    const double a = 0.5 * (ym + yp) - y0;
    const double b = 0.5 * (yp - ym);
    const double c = y0;
    const double disc = b * b - 4 * a * c;
    if (!(disc >= 0))
        return 0;
    const double xe = b / (-2 * a);
    const double ye = (a * xe + b) * xe + c;
    const double dx = std::sqrt(disc) / (2 * std::fabs(a));
    double z1 = xe - dx;
    const double z2 = xe + dx;
    const int n = (std::fabs(z1) <= 1 ? 1 : 0) + (std::fabs(z2) <= 1 ? 1 : 0);
    if (z1 < -1)
        z1 = z2;
    if (n == 1) {
        if (ym < 0) {
            rise = t + z1;
            return 1;
        }
        set = t + z1;
        return 2;
    }
    if (n == 2) {
        rise = ye < 0 ? t + z2 : t + z1;
        set = ye < 0 ? t + z1 : t + z2;
        return 3;
    }
    return 0;
}

// The sine of an altitude in degrees; the horizon's, asked for every day, computed once.
double angleSine(double degrees)
{
    static const double horizonSine = std::sin(horizonAltitude * pi / 180);
    return degrees == horizonAltitude ? horizonSine : std::sin(degrees * pi / 180);
}

} // namespace

PrayerTimeCalculator::PrayerTimeCalculator()
    : sunrise(0)
    , sunset(0)
    , altitudeTableValid(false)
    , longitude(0)
    , latitude(0)
    , zoneOffsetSeconds(0)
    , fajrAngle(0)
    , ishaaAngle(0)
    , fajrTime(0)
    , ishaaTime(0)
{
    // The tables are filled by the first search; zeroed only so nothing reads garbage.
    std::memset(dayAltitudes, 0, sizeof(dayAltitudes));
}

void PrayerTimeCalculator::compute()
{
    computeForInstant(ZSystemClock::currentSecsSinceEpoch());
}

void PrayerTimeCalculator::computeForInstant(qint64 secondsSinceEpoch)
{
    if (timeZone.isValid()) {
        // The city's own date at that instant, then that day with its noon offset.
        computeForDate(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, timeZone).date());
        return;
    }
    computeDayStartingAt(floorOf((double(secondsSinceEpoch) + zoneOffsetSeconds) / 86400 + unixEpochMjd)
                         - zoneOffsetSeconds / 86400);
}

double PrayerTimeCalculator::noonOffsetSeconds(const QTimeZone &zone, const QDate &localDate)
{
    // Noon is never inside a daylight-saving gap, so the guess from GMT noon settles at once.
    const QDateTime noonAtGmt(localDate, QTime(12, 0), Qt::UTC);
    const int guess = zone.offsetFromUtc(noonAtGmt);
    return double(zone.offsetFromUtc(noonAtGmt.addSecs(-guess)));
}

void PrayerTimeCalculator::computeForDate(const QDate &localDate)
{
    if (timeZone.isValid() && localDate.isValid())
        zoneOffsetSeconds = noonOffsetSeconds(timeZone, localDate);
    computeDayStartingAt(double(localDate.toJulianDay() - mjdJulianDay) - zoneOffsetSeconds / 86400);
}

void PrayerTimeCalculator::computeDayStartingAt(double localMidnightMjd)
{
    leaveAvxState();
    dayStart = localMidnightMjd;
    offsetChanges = -1;
    if (latitude != trigLatitude) {
        sinLatitude = std::sin(latitude * pi / 180);
        cosLatitude = std::cos(latitude * pi / 180);
        trigLatitude = latitude;
    }
    altitudeTableValid = false;
    nightValid = 0;
    hourTermsReady = false;
    siderealBaseCount = 0;
    usedExtraWindow = false;
    fajrFound = ishaaFound = false;
    maghribFound = false;
    limitApplied = false;
    asrFound = false;
    if (!locationKnown) {
        fajrTime = ishaaTime = -infinity;
        sunrise = sunset = -infinity;
        return;
    }
    // The first search fills the altitude table; the others reuse it.
    findRiseSet(horizonAltitude, horizonAltitude, sunrise, sunset);
    transitHours = refinedTransit(tableTransit());
    // The day's sunrise comes before its transit and its sunset after. The search keeps the
    // last crossing of the clock day, which can be the previous evening's sunset just after
    // midnight or the next morning's sunrise just before it: on the day the midnight sun begins
    // there is no sunset after the transit at all.
    if (std::isfinite(sunset) && sunset < transitHours) {
        const double evening = firstSetAfter(horizonAltitude, transitHours);
        sunset = std::isfinite(evening) ? reduceToDay(evening) : infinity;
    }
    if (std::isfinite(sunrise) && sunrise > transitHours) {
        const double morning = lastRiseBefore(horizonAltitude, transitHours);
        sunrise = std::isfinite(morning) ? reduceToDay(morning) : infinity;
    }
    if (std::isfinite(sunrise) && std::isfinite(sunset)) {
        computeNight();
    } else if (std::isfinite(sunrise) && sunset > 0) {
        // The sun rises after a short night and then stays up: that night, from the previous
        // evening's sunset, still bounds Fajr; the evening has no Maghrib nor Ishaa.
        const double morning = sunrise > transitHours ? sunrise - 24.0 : sunrise;
        const double before = lastCrossingBefore(horizonAltitude, morning, false);
        if (std::isfinite(before)) {
            sunset = reduceToDay(before);
            computeNight();
            sunset = infinity;
            maghribFound = false;
            ishaaFound = false;
        } else {
            computeWithoutNight();
        }
    } else if (std::isfinite(sunset) && sunrise > 0) {
        // The sun sets for a short night after a day it stayed up: that night, up to the next
        // morning's sunrise, bounds Ishaa; the day has no Fajr.
        const double evening = sunset < transitHours ? sunset + 24.0 : sunset;
        const double after = firstCrossingAfter(horizonAltitude, evening, true);
        if (std::isfinite(after)) {
            sunrise = reduceToDay(after);
            computeNight();
            sunrise = infinity;
            fajrFound = false;
        } else {
            computeWithoutNight();
        }
    } else {
        computeWithoutNight();
    }
    computeAsr();
}

void PrayerTimeCalculator::computeWithoutNight()
{
    // No night to divide: the day's own crossings, absent where the angle is not reached.
    bool riseBeforeMidnight = false;
    findRiseSet(fajrAngle, ishaaAngle, fajrTime, ishaaTime, &riseBeforeMidnight);
    fajrFound = std::isfinite(fajrTime);
    fajrDay = riseBeforeMidnight ? fajrTime - 24.0 : fajrTime;
    if (ishaaAngle == 0.0) {
        ishaaFound = std::isfinite(sunset);
        ishaaDay = sunset + (inRamadan() ? ramadanIshaaIntervalMinutes : ishaaIntervalMinutes) / 60.0;
    } else {
        ishaaFound = std::isfinite(ishaaTime);
        ishaaDay = ishaaTime;
    }
}

double PrayerTimeCalculator::limitFraction(double angle) const
{
    switch (highLatitudeRule) {
    case HighLatitudeRule::MiddleOfTheNight:
        return 0.5;
    case HighLatitudeRule::SeventhOfTheNight:
        return 1.0 / 7.0;
    case HighLatitudeRule::TwilightAngle:
        return std::fabs(angle) / 60.0;
    case HighLatitudeRule::AngleOnly:
        break;
    }
    return 0.0;
}

bool PrayerTimeCalculator::inRamadan() const
{
    if (ramadanIshaaIntervalMinutes == ishaaIntervalMinutes)
        return false;
    // Only Umm al-Qura keeps a Ramadan interval, and its Ramadan is that of its own calendar,
    // whichever calendar the phone shows (the user's correction still applies). The arithmetic
    // calendar is never more than a few days from it, so ICU's (slow) answer is asked only near
    // the edges of Ramadan.
    const QDate date = localDate();
    const HijriDate tabular = IslamicCalendar::hijriDate(date, hijriAdjustDays, HijriCalendarKind::Tabular);
    const int margin = 4;
    if (tabular.month == 9 && tabular.day > margin && tabular.day <= 29 - margin)
        return true;
    const bool nearStart = tabular.month == 8 && tabular.day > 29 - margin;
    const bool nearEnd = (tabular.month == 9) || (tabular.month == 10 && tabular.day <= margin);
    if (!nearStart && !nearEnd)
        return false;
    return IslamicCalendar::hijriDate(date, hijriAdjustDays, HijriCalendarKind::UmmAlQura).month == 9;
}

QDate PrayerTimeCalculator::localDate() const
{
    const double localDay = floorOf(dayStart + zoneOffsetSeconds / 86400 + 0.5);
    return QDate::fromJulianDay(qint64(localDay) + mjdJulianDay);
}

double PrayerTimeCalculator::seasonalMinutes(bool dawn) const
{
    // Minutes from sunrise or sunset, moving through four values at fixed days from the winter
    // solstice, as the Moonsighting Committee publishes them.
    const double l = std::fabs(latitude);
    const double a = 75 + (dawn ? 28.65 : 25.6) * l / 55;
    const double b = 75 + (dawn ? 19.44 : 2.05) * l / 55;
    const double c = 75 + (dawn ? 32.74 : -9.21) * l / 55;
    const double d = 75 + (dawn ? 48.1 : 6.14) * l / 55;
    const QDate date = localDate();
    const int length = date.daysInYear();
    int days = 0;
    if (latitude >= 0) {
        days = date.dayOfYear() + 10;
        if (days >= length)
            days -= length;
    } else {
        days = date.dayOfYear() - (QDate::isLeapYear(date.year()) ? 173 : 172);
        if (days < 0)
            days += length;
    }
    if (days < 91)
        return a + (b - a) / 91 * days;
    if (days < 137)
        return b + (c - b) / 46 * (days - 91);
    if (days < 183)
        return c + (d - c) / 46 * (days - 137);
    if (days < 229)
        return d + (c - d) / 46 * (days - 183);
    if (days < 275)
        return c + (b - c) / 46 * (days - 229);
    return b + (a - b) / 91 * (days - 275);
}

void PrayerTimeCalculator::computeNight()
{
    // Fajr and Ishaa belong to the night around the day: the last dawn crossing before sunrise,
    // the first nightfall crossing after sunset, wherever they fall on the clock.
    // Sunrise and sunset on either side of the sun's transit: a sunrise found just before the
    // next midnight is this morning's before midnight, a sunset just after midnight this evening's.
    const double highest = transit();
    const double morning = sunrise > highest ? sunrise - 24.0 : sunrise;
    const double evening = sunset < highest ? sunset + 24.0 : sunset;
    const double night = 24.0 - (evening - morning);
    if (!(night > 0)) {
        // Day and night cannot be told apart: the angle crossings alone.
        fajrTime = lastRiseBefore(fajrAngle, morning);
        fajrFound = std::isfinite(fajrTime);
        fajrDay = fajrTime;
        ishaaTime = ishaaAngle == 0.0 ? evening + ishaaIntervalMinutes / 60.0 : firstSetAfter(ishaaAngle, evening);
        ishaaFound = std::isfinite(ishaaTime);
        ishaaDay = ishaaTime;
        if (fajrFound)
            fajrTime = reduceToDay(fajrTime);
        if (ishaaFound)
            ishaaTime = reduceToDay(ishaaTime);
        return;
    }

    fajrTime = lastRiseBefore(fajrAngle, morning);
    // The Moonsighting Committee's seasonal limits are its own high-latitude rule: the user's
    // rule does not apply on top of them.
    const double fajrPart = seasonal ? 0.0 : limitFraction(fajrAngle);
    fajrFound = true;
    if (fajrPart > 0 && !(fajrTime >= morning - fajrPart * night)) {
        fajrDay = morning - fajrPart * night;
        limitApplied = true;
    } else if (std::isfinite(fajrTime)) {
        fajrDay = fajrTime;
    } else {
        fajrFound = false;
    }

    if (ishaaAngle == 0.0) {
        // A fixed interval after sunset is not limited.
        ishaaDay = evening + (inRamadan() ? ramadanIshaaIntervalMinutes : ishaaIntervalMinutes) / 60.0;
        ishaaTime = ishaaDay;
        ishaaFound = true;
    } else {
        ishaaTime = firstSetAfter(ishaaAngle, evening);
        const double ishaaPart = seasonal ? 0.0 : limitFraction(ishaaAngle);
        ishaaFound = true;
        if (ishaaPart > 0 && !(ishaaTime <= evening + ishaaPart * night)) {
            ishaaDay = evening + ishaaPart * night;
            limitApplied = true;
        } else if (std::isfinite(ishaaTime)) {
            ishaaDay = ishaaTime;
        } else {
            ishaaFound = false;
        }
    }
    if (seasonal) {
        // From 55 degrees a seventh of the night stands in for the angle; the season's limit
        // bounds either.
        if (std::fabs(latitude) >= 55) {
            fajrDay = morning - night / 7;
            fajrFound = true;
            if (ishaaAngle != 0.0) {
                ishaaDay = evening + night / 7;
                ishaaFound = true;
            }
        }
        const double fajrLimit = morning - seasonalMinutes(true) / 60;
        if (!fajrFound || fajrDay < fajrLimit) {
            fajrDay = fajrLimit;
            fajrFound = true;
            limitApplied = true;
        }
        const double ishaaLimit = evening + seasonalMinutes(false) / 60;
        if (ishaaAngle != 0.0 && (!ishaaFound || ishaaDay > ishaaLimit)) {
            ishaaDay = ishaaLimit;
            ishaaFound = true;
            limitApplied = true;
        }
    }
    if (maghribAngle != 0.0) {
        const double dusk = firstSetAfter(maghribAngle, evening);
        // Where the sun does not sink that far, Maghrib stays at sunset.
        maghribDay = std::isfinite(dusk) ? dusk : evening;
        maghribFound = true;
    }
    if (std::isfinite(fajrTime))
        fajrTime = reduceToDay(fajrTime);
    if (std::isfinite(ishaaTime))
        ishaaTime = reduceToDay(ishaaTime);
}

double PrayerTimeCalculator::lastCrossingBefore(double angle, double before, bool rising)
{
    // Backwards from the window of the given hour: the first crossing met is the last one.
    const double s = angleSine(angle);
    for (int t = 29; t >= -5; t -= 2) {
        if (t - 1 >= before)
            continue;
        double found = std::numeric_limits<double>::quiet_NaN();
        interpolateCrossing(found, t, sample(t - 1) - s, sample(t) - s, sample(t + 1) - s, rising);
        if (std::isfinite(found) && found < before) {
            if (t < 1)
                usedExtraWindow = true;
            return found;
        }
    }
    return -infinity;
}

double PrayerTimeCalculator::firstCrossingAfter(double angle, double after, bool rising)
{
    const double s = angleSine(angle);
    for (int t = -5; t <= 29; t += 2) {
        if (t + 1 <= after)
            continue;
        double found = std::numeric_limits<double>::quiet_NaN();
        interpolateCrossing(found, t, sample(t - 1) - s, sample(t) - s, sample(t + 1) - s, rising);
        if (std::isfinite(found) && found > after) {
            if (t > 23)
                usedExtraWindow = true;
            return found;
        }
    }
    return infinity;
}

template <typename Rules>
void PrayerTimeCalculator::applyMethodRules(const PrayerMethod &method, Rules &rules)
{
    rules.fajrAngle = method.fajrAngle;
    rules.ishaaAngle = method.ishaaAngle;
    rules.ishaaIntervalMinutes = method.ishaaIntervalMinutes;
    rules.ramadanIshaaIntervalMinutes = method.ramadanIshaaIntervalMinutes;
    rules.maghribAngle = method.maghribAngle;
    for (int i = 0; i < PrayerTimeCount; ++i)
        rules.adjustMinutes[i] = method.adjustments[i];
    rules.roundUp = method.roundUp;
    rules.seasonal = method.seasonal;
}

void PrayerMethods::apply(const PrayerMethod &method, PrayerLocation &location)
{
    PrayerTimeCalculator::applyMethodRules(method, location);
}

PrayerDay PrayerTimeCalculator::computeDay(const PrayerLocation &location, const QDate &localDate)
{
    PrayerTimeCalculator calculator;
    calculator.setLocation(location);
    calculator.computeForDate(localDate);
    return calculator.day();
}

void PrayerTimeCalculator::setLocation(const PrayerLocation &location)
{
    latitude = std::isfinite(location.latitude) ? location.latitude : 0.0;
    longitude = std::isfinite(location.longitude) ? location.longitude : 0.0;
    setZoneOffsetSeconds(location.zoneOffsetSeconds);
    timeZone = location.zone;
    fajrAngle = location.fajrAngle;
    ishaaAngle = location.ishaaAngle;
    ishaaIntervalMinutes = location.ishaaIntervalMinutes;
    ramadanIshaaIntervalMinutes = location.ramadanIshaaIntervalMinutes;
    highLatitudeRule = location.highLatitudeRule;
    hijriAdjustDays = location.hijriAdjustDays;
    hijriCalendar = location.hijriCalendar;
    maghribAngle = location.maghribAngle;
    for (int i = 0; i < PrayerTimeCount; ++i)
        adjustMinutes[i] = location.adjustMinutes[i];
    roundUp = location.roundUp;
    seasonal = location.seasonal;
    asrShadowFactor = location.asrShadowFactor;
    locationKnown = location.known;
    city = location.city;
}

PrayerLocation PrayerTimeCalculator::location() const
{
    PrayerLocation location;
    location.latitude = latitude;
    location.longitude = longitude;
    location.zoneOffsetSeconds = zoneOffsetSeconds;
    location.zone = timeZone;
    location.fajrAngle = fajrAngle;
    location.ishaaAngle = ishaaAngle;
    location.ishaaIntervalMinutes = ishaaIntervalMinutes;
    location.ramadanIshaaIntervalMinutes = ramadanIshaaIntervalMinutes;
    location.highLatitudeRule = highLatitudeRule;
    location.hijriAdjustDays = hijriAdjustDays;
    location.hijriCalendar = hijriCalendar;
    location.maghribAngle = maghribAngle;
    for (int i = 0; i < PrayerTimeCount; ++i)
        location.adjustMinutes[i] = adjustMinutes[i];
    location.roundUp = roundUp;
    location.seasonal = seasonal;
    location.asrShadowFactor = asrShadowFactor;
    location.known = locationKnown;
    location.city = city;
    return location;
}

QString PrayerTimeCalculator::methodName(int number)
{
    return QString::fromLatin1(PrayerMethods::byNumber(number).name);
}

QString PrayerTimeCalculator::methodName(const QString &storedNumber)
{
    return QString::fromLatin1(PrayerMethods::fromStoredText(storedNumber).name);
}

void PrayerTimeCalculator::setMethod(const QString &name)
{
    if (const PrayerMethod *method = PrayerMethods::byName(name)) {
        setMethod(*method);
        return;
    }
    setMethod(PrayerMethods::table[0]);
    fajrAngle = PrayerMethods::unknownNameAngle;
    ishaaAngle = PrayerMethods::unknownNameAngle;
}

void PrayerTimeCalculator::setMethod(const PrayerMethod &method)
{
    applyMethodRules(method, *this);
}

void PrayerTimeCalculator::setLatitude(const QString &degrees, const QString &minutes,
                                       const QString &hemisphere)
{
    latitude = coordinate(degrees, minutes, hemisphere == QLatin1String("S"));
}

void PrayerTimeCalculator::setLongitude(const QString &degrees, const QString &minutes,
                                        const QString &hemisphere)
{
    longitude = coordinate(degrees, minutes, hemisphere == QLatin1String("W"));
}

void PrayerTimeCalculator::setPosition(const QString &latitudeText, const QString &longitudeText)
{
    setPosition(QByteArrayView(latitudeText.toLatin1()), QByteArrayView(longitudeText.toLatin1()));
}

void PrayerTimeCalculator::setPosition(QByteArrayView latitudeText, QByteArrayView longitudeText)
{
    latitude = positionValue(latitudeText, 'S');
    longitude = positionValue(longitudeText, 'W');
}

void PrayerTimeCalculator::setZoneOffsetSeconds(double seconds)
{
    zoneOffsetSeconds = std::isfinite(seconds) ? seconds : 0.0;
}

void PrayerTimeCalculator::setTimeZone(const QTimeZone &zone)
{
    timeZone = zone;
}

void PrayerTimeCalculator::setHighLatitudeRule(HighLatitudeRule rule)
{
    highLatitudeRule = rule;
}

void PrayerTimeCalculator::setAsrShadowFactor(int factor)
{
    asrShadowFactor = factor == 2 ? 2 : 1;
}

bool PrayerTimeCalculator::isValid() const
{
    return locationKnown && std::isfinite(fajrTime) && std::isfinite(ishaaTime);
}

double PrayerTimeCalculator::nightLength() const
{
    // Sunset may fall after midnight, i.e. earlier on the clock than sunrise.
    double dayLength = sunset - sunrise;
    if (dayLength < 0)
        dayLength += 24.0;
    return 24.0 - dayLength;
}

double PrayerTimeCalculator::tableTransit() const
{
    // The highest hourly sample (the earliest of equals), refined by the parabola through it
    // and its two neighbours.
    int best = 1;
    for (int hour = 2; hour <= 23; ++hour) {
        if (dayAltitudes[hour] > dayAltitudes[best])
            best = hour;
    }
    const double before = dayAltitudes[best - 1];
    const double at = dayAltitudes[best];
    const double after = dayAltitudes[best + 1];
    const double curvature = before - 2 * at + after;
    if (!(curvature < 0))
        return best;
    return best + 0.5 * (before - after) / curvature;
}

double PrayerTimeCalculator::refinedTransit(double estimate) const
{
    // The sun's hour angle grows by 24 hours in a solar day, an hour per hour to a part in two
    // thousand: one step from the table's estimate (minutes off) lands within a second of the
    // passage; an estimate further off takes a second step.
    double hours = estimate;
    for (int step = 0; step < 3; ++step) {
        double hourAngle = 0;
        double declination = 0;
        hourAngleAt(hours, hourAngle, declination);
        hours -= hourAngle;
        if (!(std::fabs(hourAngle) > 0.05))
            break;
    }
    return std::isfinite(hours) ? hours : estimate;
}

bool PrayerTimeCalculator::noon(double &hours) const
{
    // Dhuhr is the sun's meridian passage, which is not the midpoint of sunrise and sunset when
    // the declination moves during the day.
    if (!locationKnown || !altitudeTableValid)
        return false;
    hours = transitHours;
    return true;
}

double PrayerTimeCalculator::clockShiftHours(double dayHours) const
{
    if (!timeZone.isValid())
        return 0.0;
    const double midnightSeconds = (dayStart - unixEpochMjd) * 86400;
    const qint64 noonOffset = qint64(zoneOffsetSeconds);
    auto offsetAt = [this](double seconds) {
        return qint64(timeZone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(qint64(std::llround(seconds)), Qt::UTC)));
    };
    // Most days have no switch anywhere the night around them reaches.
    if (offsetChanges < 0)
        offsetChanges = (offsetAt(midnightSeconds - 8 * 3600.0) != noonOffset
                         || offsetAt(midnightSeconds + 32 * 3600.0) != noonOffset) ? 1 : 0;
    if (offsetChanges == 0)
        return 0.0;
    return double(offsetAt(midnightSeconds + dayHours * 3600) - noonOffset) / 3600;
}

bool PrayerTimeCalculator::dhuhrHours(double &hours) const
{
    return noon(hours);
}

void PrayerTimeCalculator::computeAsr()
{
    asrFound = false;
    double noonHours = 0;
    if (!noon(noonHours))
        return;
    const double noonAltitude = approxAsin(sinAltitudeAt(noonHours));
    // With the sun below the horizon at noon the shadow rule has no meaning.
    if (!(noonAltitude > 0))
        return;
    const double x = 1.0 / std::tan(noonAltitude) + asrShadowFactor;
    const double asrAltitude = 90.0 - approxAtan2(x, 1.0) * 180.0 / pi;
    double riseTime = 0;
    double setTime = 0;
    findRiseSet(asrAltitude, asrAltitude, riseTime, setTime);
    if (!std::isfinite(riseTime) || !std::isfinite(setTime))
        return;
    asrTime = setTime;
    asrFound = true;
}

bool PrayerTimeCalculator::dayHoursOf(PrayerTime which, double &hours) const
{
    if (!rawDayHoursOf(which, hours))
        return false;
    // The method's and the user's minutes, then the method's rounding.
    hours += adjustMinutes[which] / 60.0;
    if (roundUp)
        hours = std::ceil(hours * 60 - 1e-6) / 60;
    return true;
}

bool PrayerTimeCalculator::rawDayHoursOf(PrayerTime which, double &hours) const
{
    if (!locationKnown)
        return false;
    switch (which) {
    case Fajr:
        if (!fajrFound)
            return false;
        hours = fajrDay;
        return true;
    case Sunrise:
        if (!std::isfinite(sunrise))
            return false;
        hours = sunrise;
        return true;
    case Dhuhr:
        return noon(hours);
    case Asr:
        if (!asrFound)
            return false;
        hours = asrTime;
        return true;
    case Maghrib:
        if (maghribFound) {
            hours = maghribDay;
            return true;
        }
        if (!std::isfinite(sunset))
            return false;
        hours = sunset;
        return true;
    case Ishaa:
        if (!ishaaFound)
            return false;
        hours = ishaaDay;
        return true;
    default:
        return false;
    }
}

bool PrayerTimeCalculator::timeOf(PrayerTime which, double &hours) const
{
    if (!dayHoursOf(which, hours))
        return false;
    hours = reduceToDay(hours + clockShiftHours(hours));
    return true;
}

bool PrayerTimeCalculator::getFajr(HourMinute &time)
{
    double hours = 0;
    if (!timeOf(Fajr, hours))
        return false;
    time = toHourMinute(hours);
    return true;
}

bool PrayerTimeCalculator::getSunrise(HourMinute &time)
{
    double hours = 0;
    if (!timeOf(Sunrise, hours))
        return false;
    time = toHourMinute(hours);
    return true;
}

bool PrayerTimeCalculator::getDhuhr(HourMinute &time)
{
    double hours = 0;
    if (!timeOf(Dhuhr, hours))
        return false;
    time = toHourMinute(hours);
    return true;
}

bool PrayerTimeCalculator::getAsr(HourMinute &time)
{
    double hours = 0;
    if (!timeOf(Asr, hours))
        return false;
    time = toHourMinute(hours);
    return true;
}

bool PrayerTimeCalculator::getMaghrib(HourMinute &time)
{
    double hours = 0;
    if (!timeOf(Maghrib, hours))
        return false;
    time = toHourMinute(hours);
    return true;
}

bool PrayerTimeCalculator::getIshaa(HourMinute &time)
{
    double hours = 0;
    if (!timeOf(Ishaa, hours))
        return false;
    time = toHourMinute(hours);
    return true;
}

PrayerDay PrayerTimeCalculator::day() const
{
    PrayerDay result;
    const double localDay = floorOf(dayStart + zoneOffsetSeconds / 86400 + 0.5);
    result.date = QDate::fromJulianDay(qint64(localDay) + mjdJulianDay);
    result.locationKnown = locationKnown;
    result.valid = isValid();
    result.usedExtraWindow = usedExtraWindow;
    result.noSunriseOrSunset = locationKnown && altitudeTableValid
            && (!std::isfinite(sunrise) || !std::isfinite(sunset));
    result.nightLimit = locationKnown && limitApplied;
    result.zoneOffsetSeconds = qint64(zoneOffsetSeconds);
    result.midnightUtc = qint64(std::llround((localDay - unixEpochMjd) * 86400 - zoneOffsetSeconds));
    for (int i = 0; i < PrayerTimeCount; ++i) {
        double hours = 0;
        // A time days away from its day comes only from a position that is no place: no time,
        // rather than an hour count no integer holds.
        if (!dayHoursOf(PrayerTime(i), hours) || !(std::fabs(hours) < 72))
            continue;
        const HourMinute time = toHourMinute(reduceToDay(hours));
        result.times[i] = time;
        result.dayMinutes[i] = time.hour * 60 + time.minute;
        // Fajr and Ishaa of the night around the day keep their place in its order.
        if (i == Fajr || i == Ishaa) {
            const double whole = floorOf(hours);
            result.dayMinutes[i] = int(whole) * 60 + int(0.5 + (hours - whole) * 60);
        }
    }
    // Only what follows noon can spill past midnight: an evening prayer half a day earlier on
    // the clock than the one before it lies in the next day. A minute or two earlier is the same
    // afternoon: a day whose sun barely rises has its Asr right after the transit, before a
    // Dhuhr that the method moves by some minutes.
    int previous = -1;
    for (PrayerTime time : { Dhuhr, Asr, Maghrib, Ishaa }) {
        if (!result.has(time))
            continue;
        if (result.dayMinutes[time] < previous - minutesPerDay / 2)
            result.dayMinutes[time] += minutesPerDay;
        previous = result.dayMinutes[time];
    }
    // The day keeps its noon offset for its order and instants; each time is shown as the clock
    // reads at its instant, on either side of a daylight-saving switch.
    for (int i = 0; i < PrayerTimeCount && timeZone.isValid(); ++i) {
        if (!result.has(PrayerTime(i)))
            continue;
        const int shift = int(std::lround(clockShiftHours(result.dayMinutes[i] / 60.0) * 60));
        if (shift == 0)
            continue;
        const int minutes = ((result.dayMinutes[i] + shift) % minutesPerDay + minutesPerDay) % minutesPerDay;
        result.times[i] = HourMinute { minutes / 60, minutes % 60 };
    }
    return result;
}

double PrayerTimeCalculator::tableSinAltitude(int hour) const
{
    if (hour < 1 || hour > 24)
        return 0.0;
    return dayAltitudes[hour];
}

HourMinute PrayerTimeCalculator::toHourMinute(double hours)
{
    HourMinute result;
    if (!std::isfinite(hours) || std::fabs(hours) > 1.0e6)
        return result;
    result.hour = int(floorOf(hours));
    result.minute = int(0.5 + (hours - result.hour) * 60);
    if (result.minute > 59) {
        result.minute -= 60;
        result.hour += 1;
    }
    if (result.hour > 23)
        result.hour -= 24;
    return result;
}

void PrayerTimeCalculator::sunPosition(double mjd, double &rightAscension, double &declination) const
{
    const double t = (mjd - 51544.5) / 36525;
    const double m = twoPi * frac(0.993133 + 99.997361 * t);
    // sin 2m from sin m and cos m: one library call fewer per sample, the same to the minute.
    const double sinM = std::sin(m);
    const double sin2M = 2 * sinM * std::cos(m);
    const double l = twoPi * frac(0.7859453 + m / twoPi + (6893 * sinM + 72 * sin2M + 6191.2 * t) / 1296000);
    const double sinL = std::sin(l);
    const double r = std::sqrt(1 - 0.158226665781282 * sinL * sinL);
    rightAscension = 7.639437268410976 * approxAtan2(0.9174820620691818 * sinL, std::cos(l) + r);
    if (rightAscension < 0)
        rightAscension += 24;
    declination = 57.29577951308232 * approxAtan2(0.3977771559319137 * sinL, r);
}

void PrayerTimeCalculator::hourAngleAt(double hour, double &hourAngle, double &declination) const
{
    const double mjd = dayStart + hour / 24;

    double rightAscension = 0;
    sunPosition(mjd, rightAscension, declination);

    const double day = floorOf(mjd);
    const double t0 = (day - 51544.5) / 36525;
    const double gmst = 6.697374558 + (mjd - day) * 24.0657098232
            + (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600;
    const double lst = frac((longitude / 15 + gmst) / 24);
    hourAngle = 24 * lst - rightAscension;
    hourAngle -= 24 * floorOf(hourAngle / 24 + 0.5);
}

double PrayerTimeCalculator::sinAltitude(double hour) const
{
    double hourAngle = 0;
    double declination = 0;
    hourAngleAt(hour, hourAngle, declination);
    const double tau = hourAngle * 15;

    const double delta = declination * pi / 180;
    return sinLatitude * std::sin(delta) + cosLatitude * std::cos(delta) * std::cos(tau * pi / 180);
}

void PrayerTimeCalculator::prepareHourTerms()
{
    // sunPosition's angles at the day's start.
    const double t = (dayStart - 51544.5) / 36525;
    const double m = twoPi * frac(0.993133 + 99.997361 * t);
    const double l = twoPi * frac(0.7859453 + m / twoPi + 6191.2 * t / 1296000);
    startSinM = std::sin(m);
    startCosM = std::cos(m);
    startSinL = std::sin(l);
    startCosL = std::cos(l);
    // The sidereal time restarts its terms at each GMT midnight: one base a GMT day, at its
    // first sample, whatever order the samples are asked in.
    siderealBaseCount = 0;
    double day = floorOf(dayStart + double(firstHour) / 24);
    int hour = firstHour;
    while (hour <= lastHour && siderealBaseCount < 3) {
        SiderealBase &base = siderealBases[siderealBaseCount++];
        base.day = day;
        base.hour = hour;
        base.ready = false;
        // The first hour of the next GMT day, from an estimate put right by the rounded instants.
        int next = std::max(hour + 1, int(std::ceil((day + 1 - dayStart) * 24)));
        while (next - 1 > hour && floorOf(dayStart + double(next - 1) / 24) > day)
            --next;
        while (next <= lastHour && floorOf(dayStart + double(next) / 24) <= day)
            ++next;
        base.end = next;
        hour = next;
        day += 1;
    }
    hourTermsReady = true;
}

PrayerTimeCalculator::SiderealBase &PrayerTimeCalculator::readySiderealBase(int index)
{
    SiderealBase &base = siderealBases[index];
    if (base.ready)
        return base;
    const double baseMjd = dayStart + double(base.hour) / 24;
    const double t0 = (base.day - 51544.5) / 36525;
    const double gmst = 6.697374558 + (baseMjd - base.day) * 24.0657098232
            + (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600;
    base.mjd = baseMjd;
    base.angle = twoPi * frac((longitude / 15 + gmst) / 24);
    base.ready = true;
    for (int other = 0; other < siderealBaseCount; ++other) {
        const SiderealBase &from = siderealBases[other];
        if (other == index || !from.ready)
            continue;
        // Another GMT day's base turned by the whole hours between them; what is left (the
        // sidereal terms' restart at midnight and the instants' rounding) is a tiny angle.
        const int steps = base.hour - from.hour;
        double rest = base.angle - from.angle - siderealRate * double(steps) / 24;
        rest -= twoPi * floorOf(rest / twoPi + 0.5);
        const TurnTable &table = turns();
        const double turnSin = table.siderealSin[steps + largestStep];
        const double turnCos = table.siderealCos[steps + largestStep];
        const double s = from.sine * turnCos + from.cosine * turnSin;
        const double c = from.cosine * turnCos - from.sine * turnSin;
        base.sine = s + rest * c;
        base.cosine = c - rest * s;
        return base;
    }
    base.sine = std::sin(base.angle);
    base.cosine = std::cos(base.angle);
    return base;
}

double PrayerTimeCalculator::sinAltitudeAt(double hour)
{
    if (!(hour >= firstHour && hour <= lastHour))
        return sinAltitude(hour);
    if (!hourTermsReady)
        prepareHourTerms();
    const TurnTable &table = turns();
    const int whole = int(floorOf(hour + 0.5));
    const double fraction = hour - whole;
    // Each angle's turn to the whole hour from the table, then the fraction's by a short series.
    auto turned = [fraction](double rate, double wholeSin, double wholeCos, double &sine, double &cosine) {
        double fractionSin = 0;
        double fractionCos = 0;
        SunSamples::sinCosSmall(rate * fraction / 24, fractionSin, fractionCos);
        sine = wholeSin * fractionCos + wholeCos * fractionSin;
        cosine = wholeCos * fractionCos - wholeSin * fractionSin;
    };
    double anomalySin = 0;
    double anomalyCos = 0;
    double longitudeSin = 0;
    double longitudeCos = 0;
    turned(anomalyRate, table.anomalySin[whole - firstHour], table.anomalyCos[whole - firstHour], anomalySin, anomalyCos);
    turned(longitudeRate, table.longitudeSin[whole - firstHour], table.longitudeCos[whole - firstHour], longitudeSin,
           longitudeCos);
    const double day = floorOf(dayStart + hour / 24);
    int index = 0;
    while (index + 1 < siderealBaseCount && siderealBases[index].day != day)
        ++index;
    const SiderealBase &base = readySiderealBase(index);
    double siderealSin = 0;
    double siderealCos = 0;
    turned(siderealRate, table.siderealSin[whole - base.hour + largestStep],
           table.siderealCos[whole - base.hour + largestStep], siderealSin, siderealCos);

    SunSamples::Hours hours;
    setDayTerms(hours);
    const double days = hour / 24;
    hours.first = hour;
    hours.count = 1;
    hours.days = &days;
    hours.anomalySin = &anomalySin;
    hours.anomalyCos = &anomalyCos;
    hours.longitudeSin = &longitudeSin;
    hours.longitudeCos = &longitudeCos;
    hours.split = lastHour + 1;
    hours.bases[0] = { base.hour, base.mjd, base.sine, base.cosine, &siderealSin, &siderealCos };
    hours.bases[1] = hours.bases[0];
    double result = 0;
    SunSamples::compute(hours, &result);
    return std::isnan(result) ? sinAltitude(hour) : result;
}

void PrayerTimeCalculator::setDayTerms(SunSamples::Hours &hours) const
{
    hours.dayStart = dayStart;
    hours.startSinM = startSinM;
    hours.startCosM = startCosM;
    hours.startSinL = startSinL;
    hours.startCosL = startCosL;
    hours.sinLatitude = sinLatitude;
    hours.cosLatitude = cosLatitude;
}

void PrayerTimeCalculator::fillHours(int first, int last, double *out)
{
    if (!hourTermsReady)
        prepareHourTerms();
    const TurnTable &table = turns();
    SunSamples::Hours hours;
    setDayTerms(hours);
    hours.days = table.days + (first - firstHour);
    hours.anomalySin = table.anomalySin + (first - firstHour);
    hours.anomalyCos = table.anomalyCos + (first - firstHour);
    hours.longitudeSin = table.longitudeSin + (first - firstHour);
    hours.longitudeCos = table.longitudeCos + (first - firstHour);
    // At most two GMT days per run: the first hour's and the next.
    while (first <= last) {
        int segment = 0;
        while (segment + 1 < siderealBaseCount && first >= siderealBases[segment].end)
            ++segment;
        const int end = std::min(last + 1, segment + 1 < siderealBaseCount ? siderealBases[segment + 1].end : lastHour + 1);
        hours.first = first;
        hours.count = end - first;
        hours.split = siderealBases[segment].end;
        for (int which = 0; which < 2; ++which) {
            const int index = std::min(segment + which, siderealBaseCount - 1);
            // The later base only when the run reaches its GMT day.
            SiderealBase &base = which == 0 || hours.split < end ? readySiderealBase(index) : siderealBases[index];
            SunSamples::Hours::Base &to = hours.bases[which];
            to.hour = base.hour;
            to.mjd = base.mjd;
            to.sine = base.sine;
            to.cosine = base.cosine;
            to.turnSin = table.siderealSin + (first - base.hour + largestStep);
            to.turnCos = table.siderealCos + (first - base.hour + largestStep);
        }
        SunSamples::compute(hours, out);
        for (int i = 0; i < hours.count; ++i) {
            if (std::isnan(out[i]))
                out[i] = sinAltitude(first + i);
        }
        out += hours.count;
        hours.days += hours.count;
        hours.anomalySin += hours.count;
        hours.anomalyCos += hours.count;
        hours.longitudeSin += hours.count;
        hours.longitudeCos += hours.count;
        first = end;
    }
}

double PrayerTimeCalculator::sample(int hour)
{
    if (hour >= 0 && hour <= 24)
        return dayAltitudes[hour];
    // Hours -6..-1 in slots 0..5, 25..30 in slots 6..11.
    const int slot = hour < 0 ? hour + 6 : hour - 19;
    if (slot < 0 || slot >= 12)
        return sinAltitude(hour);
    if (!(nightValid & (1u << slot))) {
        fillHours(hour, hour, &nightAltitudes[slot]);
        nightValid |= 1u << slot;
    }
    return nightAltitudes[slot];
}

bool PrayerTimeCalculator::searchExtraWindow(bool rising, double s, double &result)
{
    // One more two-hour window just outside the day: before midnight for a rising crossing,
    // after the next midnight for a setting one.
    double found = std::numeric_limits<double>::quiet_NaN();
    if (rising)
        interpolateCrossing(found, -1, sample(-2) - s, sample(-1) - s, dayAltitudes[0] - s, true);
    else
        interpolateCrossing(found, 25, dayAltitudes[24] - s, sample(25) - s, sample(26) - s, false);
    if (!std::isfinite(found))
        return false;
    result = found;
    usedExtraWindow = true;
    return true;
}

void PrayerTimeCalculator::findRiseSet(double riseAngle, double setAngle, double &riseTime,
                                       double &setTime, bool *riseBeforeMidnight)
{
    const bool fillTable = !altitudeTableValid;
    if (fillTable)
        fillHours(0, 24, dayAltitudes);
    const double y0 = dayAltitudes[0];
    const double sinRise = angleSine(riseAngle);
    const double sinSet = setAngle == riseAngle ? sinRise : angleSine(setAngle);

    // Infinite until a crossing is found: + when the sun starts above the angle, - below.
    riseTime = y0 - sinRise > 0 ? infinity : -infinity;
    setTime = y0 - sinSet > 0 ? infinity : -infinity;

    for (int t = 1; t < 24; t += 2) {
        // Every window is visited: the last crossing of the day wins.
        const double ym = dayAltitudes[t - 1];
        const double y = dayAltitudes[t];
        const double yp = dayAltitudes[t + 1];
        double rise = 0;
        double set = 0;
        if (sinSet == sinRise) {
            // One parabola gives both crossings.
            const int found = windowCrossings(t, ym - sinRise, y - sinRise, yp - sinRise, rise, set);
            if (found & 1)
                riseTime = rise;
            if (found & 2)
                setTime = set;
            continue;
        }
        if (windowCrossings(t, ym - sinRise, y - sinRise, yp - sinRise, rise, set) & 1)
            riseTime = rise;
        if (windowCrossings(t, ym - sinSet, y - sinSet, yp - sinSet, rise, set) & 2)
            setTime = set;
    }
    if (fillTable)
        altitudeTableValid = true;

    // A crossing just outside the day (Ishaa moving from 23:59 to 00:01) is still the day's.
    if (!std::isfinite(riseTime) && searchExtraWindow(true, sinRise, riseTime) && riseBeforeMidnight)
        *riseBeforeMidnight = riseTime < 0;
    if (!std::isfinite(setTime))
        searchExtraWindow(false, sinSet, setTime);

    if (std::isfinite(riseTime))
        riseTime = reduceToDay(riseTime);
    if (std::isfinite(setTime))
        setTime = reduceToDay(setTime);
}

inline void PrayerTimeCalculator::interpolateCrossing(double &previous, double t, double ym, double y0, double yp,
                                                      bool wantRise)
{
    double rise = 0;
    double set = 0;
    const int found = windowCrossings(t, ym, y0, yp, rise, set);
    if (wantRise && (found & 1))
        previous = rise;
    else if (!wantRise && (found & 2))
        previous = set;
}

double PrayerTimeCalculator::frac(double x)
{
    return x - floorOf(x);
}

double PrayerTimeCalculator::approxAtan(double x)
{
    // The vector loop's branch-free form computes every reduction; one at a time, the branches
    // are cheaper and give the same values.
    if (x < 0)
        return -approxAtan(-x);
    if (x > 1)
        return halfPi - approxAtan(1 / x);
    if (x > SunSamples::tanPiOver12)
        return approxAtan((x * 1.7320508075688772 - 1) / (x + 1.7320508075688772)) + 0.5235987755982988;
    return x * (0.60310579 - 0.05160454 * x * x + 0.55913709 / (1.4087812 + x * x));
}

double PrayerTimeCalculator::approxAtan2(double y, double x)
{
    if (x > 0)
        return approxAtan(y / x);
    if (x == 0) {
        if (y == 0)
            return 0;
        return y < 0 ? -halfPi : halfPi;
    }
    // Not reached by the engine (its denominators are never negative); kept total anyway.
    return y < 0 ? approxAtan(y / x) - pi : approxAtan(y / x) + pi;
}

double PrayerTimeCalculator::approxAsin(double x)
{
    // Rounding can push a sine just past 1; the square root would then give NaN.
    if (x <= -1)
        return -halfPi;
    if (x >= 1)
        return halfPi;
    return approxAtan(x / std::sqrt(1 - x * x));
}

#ifndef PRAYERTIMECALCULATOR_H
#define PRAYERTIMECALCULATOR_H

#include "islamiccalendar.h"
#include "prayerday.h"

#include <QByteArrayView>
#include <QString>
#include <QTimeZone>

namespace SunSamples {
struct Hours;
}

struct PrayerMethod;

// How far Fajr and Ishaa may lie from sunrise and sunset, as a part of the night: a half, a
// seventh, or the angle over 60. With "angle only" a time whose angle is not reached is absent.
enum class HighLatitudeRule { MiddleOfTheNight = 0, SeventhOfTheNight, TwilightAngle, AngleOnly };

// Where and how to compute: a position, the zone of the local day and the method's rules.
// Filled from the stored settings by the store layer, or by hand.
struct PrayerLocation
{
    double latitude = 0.0;
    double longitude = 0.0;
    // Used for every day when zone is invalid; otherwise each day takes the offset in force
    // at its local noon, and each time is shown as the zone's clock reads at its instant.
    double zoneOffsetSeconds = 0.0;
    QTimeZone zone;
    double fajrAngle = -18.0;
    double ishaaAngle = -17.0;
    // With the Ishaa angle 0: Ishaa this many minutes after Maghrib, another interval in Ramadan.
    int ishaaIntervalMinutes = 90;
    int ramadanIshaaIntervalMinutes = 90;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    // Days added to the Hijri date (moon sighting), and the calendar it is taken from.
    int hijriAdjustDays = 0;
    HijriCalendarKind hijriCalendar = HijriCalendarKind::Tabular;
    // Maghrib when the sun is this far below the horizon; 0 for sunset.
    double maghribAngle = 0.0;
    // Minutes added to each of the six times: the method's and the user's together.
    int adjustMinutes[6] = { 0, 0, 0, 0, 0, 0 };
    bool roundUp = false;
    // The Moonsighting Committee's seasonal limits.
    bool seasonal = false;
    // Asr when a shadow is this many times the object's height plus its noon shadow.
    int asrShadowFactor = 1;
    // False for a stored city that neither the city table nor the world clock knows.
    bool known = true;
    QString city;
};

// Prayer times of one local day for one position, zone offset and calculation method. A
// plain value object: set up (or load the stored settings), compute, then read. The clock is
// read once per computation, so every result belongs to the same day.
class PrayerTimeCalculator
{
public:
    PrayerTimeCalculator();

    // City, method and offset from the Azaan settings, position from the city table, then
    // computes today (defined by the store layer).
    void loadSettings();
    // Computes the local day of the platform clock's current instant.
    void compute();
    // Computes the local day that contains an instant, or a given local date.
    void computeForInstant(qint64 secondsSinceEpoch);
    void computeForDate(const QDate &localDate);

    void setLocation(const PrayerLocation &location);
    PrayerLocation location() const;
    void setMethod(const QString &name);
    // A method's rules as they stand; the user's choices (high-latitude rule, Asr, Hijri) stay.
    void setMethod(const PrayerMethod &method);
    // Copies a method's rules onto anything with the same fields: a location or a calculator.
    template <typename Rules>
    static void applyMethodRules(const PrayerMethod &method, Rules &rules);
    void setLatitude(const QString &degrees, const QString &minutes, const QString &hemisphere);
    void setLongitude(const QString &degrees, const QString &minutes, const QString &hemisphere);
    // Position texts as in the city table ("24.28N", "054.22E"); empty texts mean 0.
    void setPosition(const QString &latitudeText, const QString &longitudeText);
    void setPosition(QByteArrayView latitudeText, QByteArrayView longitudeText);
    void setZoneOffsetSeconds(double seconds);
    // Each day then takes the zone's offset at its local noon; an invalid zone keeps the offset.
    void setTimeZone(const QTimeZone &zone);
    void setHighLatitudeRule(HighLatitudeRule rule);
    // Standard (1) or Hanafi (2).
    void setAsrShadowFactor(int factor);

    // False when the day has no such time (the sun never reaches the angle, never rises or
    // never sets, or the location is unknown); the output is left untouched then. With a zone,
    // the clock time at the time's instant (a daylight-saving switch may fall within the day).
    bool getFajr(HourMinute &time);
    bool getSunrise(HourMinute &time);
    bool getDhuhr(HourMinute &time);
    bool getAsr(HourMinute &time);
    bool getMaghrib(HourMinute &time);
    bool getIshaa(HourMinute &time);

    // Both the Fajr and the Ishaa angle are reached that day.
    bool isValid() const;
    // The computed day as one value.
    PrayerDay day() const;
    // One local day for a location, without touching any clock.
    static PrayerDay computeDay(const PrayerLocation &location, const QDate &localDate);

    double fajrAngleDegrees() const { return fajrAngle; }
    double ishaaAngleDegrees() const { return ishaaAngle; }
    double latitudeDegrees() const { return latitude; }
    double longitudeDegrees() const { return longitude; }
    double zoneOffset() const { return zoneOffsetSeconds; }
    // Raw search results in hours of the local day, possibly infinite: the angle crossings
    // before any limit, Fajr and Ishaa possibly outside 0..24.
    double sunriseHours() const { return sunrise; }
    double sunsetHours() const { return sunset; }
    double fajrHours() const { return fajrTime; }
    double ishaaHours() const { return ishaaTime; }
    // The zone's offset in force at a date's local noon, daylight saving included.
    static double noonOffsetSeconds(const QTimeZone &zone, const QDate &localDate);
    // Dhuhr before rounding; false when there is none.
    bool dhuhrHours(double &hours) const;
    bool isAltitudeTableValid() const { return altitudeTableValid; }
    // Sine of the sun's altitude at local hour 1..24 as held in the table (0 outside).
    double tableSinAltitude(int hour) const;

    // Stored method number (text) to method name; anything but 1..5 gives "LEAGUE".
    static QString methodName(const QString &storedNumber);
    static QString methodName(int number);
    static HourMinute toHourMinute(double hours);

private:
    void computeDayStartingAt(double localMidnightMjd);
    void sunPosition(double mjd, double &rightAscension, double &declination) const;
    // The sun's hour angle (hours, -12..12) and declination (degrees) at a local hour.
    void hourAngleAt(double hour, double &hourAngle, double &declination) const;
    double sinAltitude(double hour) const;
    // The same at whole hours first..last (within -6..30), from the day's angles turned by fixed
    // steps.
    void fillHours(int first, int last, double *out);
    // The same at any hour within -6..30, its fraction of an hour turned by short series.
    double sinAltitudeAt(double hour);
    // The day's own terms of a run of samples: its start, angles at the start and latitude.
    void setDayTerms(SunSamples::Hours &hours) const;
    void prepareHourTerms();
    double sample(int hour);
    void findRiseSet(double riseAngle, double setAngle, double &riseTime, double &setTime,
                     bool *riseBeforeMidnight = nullptr);
    bool searchExtraWindow(bool rising, double s, double &result);
    // The last crossing of an angle before an hour (from hour -6 on) and the first after one
    // (up to hour 30), rising or setting; infinite when there is none.
    double lastCrossingBefore(double angle, double before, bool rising);
    double firstCrossingAfter(double angle, double after, bool rising);
    double lastRiseBefore(double angle, double before) { return lastCrossingBefore(angle, before, true); }
    double firstSetAfter(double angle, double after) { return firstCrossingAfter(angle, after, false); }
    void computeWithoutNight();
    void computeNight();
    double limitFraction(double angle) const;
    double seasonalMinutes(bool dawn) const;
    bool inRamadan() const;
    QDate localDate() const;
    static void interpolateCrossing(double &previous, double t, double ym, double y0, double yp,
                                    bool wantRise);
    bool noon(double &hours) const;
    // The sun's meridian passage: estimated from the hourly table, then solved on the hour angle.
    double tableTransit() const;
    double refinedTransit(double estimate) const;
    double transit() const { return transitHours; }
    // Hours the wall clock differs from the day's noon offset at an hour of the day.
    double clockShiftHours(double dayHours) const;
    double nightLength() const;
    void computeAsr();
    bool timeOf(PrayerTime which, double &hours) const;
    // In hours of the day's order, adjusted and rounded as the method and the user want.
    bool dayHoursOf(PrayerTime which, double &hours) const;
    bool rawDayHoursOf(PrayerTime which, double &hours) const;

    static double frac(double x);
    static double approxAtan(double x);
    static double approxAtan2(double y, double x);
    static double approxAsin(double x);

    double sunrise;
    double sunset;
    bool altitudeTableValid;
    // Sine of the sun's altitude at hours 0..24 of the day.
    double dayAltitudes[25];
    double longitude;
    double latitude;
    double zoneOffsetSeconds;
    double fajrAngle;
    double ishaaAngle;
    double fajrTime;
    double ishaaTime;
    int ishaaIntervalMinutes = 90;
    int ramadanIshaaIntervalMinutes = 90;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    int hijriAdjustDays = 0;
    HijriCalendarKind hijriCalendar = HijriCalendarKind::Tabular;
    double maghribAngle = 0.0;
    int adjustMinutes[6] = { 0, 0, 0, 0, 0, 0 };
    bool roundUp = false;
    bool seasonal = false;
    int asrShadowFactor = 1;
    QTimeZone timeZone;

    // Fixed once per computation, so no result mixes two days.
    double dayStart = 0.0;
    double sinLatitude = 0.0;
    double cosLatitude = 1.0;
    // The latitude sinLatitude and cosLatitude were computed for.
    double trigLatitude = 0.0;
    // Hours -6..-1 and 25..30, sampled only when a search needs the windows beyond the day.
    double nightAltitudes[12] = {};
    unsigned nightValid = 0;
    bool usedExtraWindow = false;
    // The sun's mean anomaly and mean longitude at the day's start, and the sidereal angle at a
    // sample of each GMT day the samples reach (at most three).
    struct SiderealBase
    {
        double day;
        int hour;
        int end;
        bool ready;
        double mjd;
        double angle;
        double sine;
        double cosine;
    };
    SiderealBase &readySiderealBase(int index);
    bool hourTermsReady = false;
    double startSinM = 0.0;
    double startCosM = 1.0;
    double startSinL = 0.0;
    double startCosL = 1.0;
    SiderealBase siderealBases[3] = {};
    int siderealBaseCount = 0;
    // Fajr and Ishaa in hours of the day's order (Fajr may be negative, Ishaa past 24).
    double fajrDay = 0.0;
    double ishaaDay = 0.0;
    bool fajrFound = false;
    bool ishaaFound = false;
    bool limitApplied = false;
    // Maghrib in hours of the day's order, when the method takes it at an angle.
    double maghribDay = 0.0;
    bool maghribFound = false;
    double asrTime = 0.0;
    bool asrFound = false;
    double transitHours = 12.0;
    // Whether the zone's offset changes within the day's reach: -1 not yet known.
    mutable int offsetChanges = -1;
    bool locationKnown = true;
    QString city;
};

#endif

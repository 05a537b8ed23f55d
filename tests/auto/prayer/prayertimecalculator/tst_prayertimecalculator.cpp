/*
 * Drives PrayerTimeCalculator and its static computeDay() through fixed dates, places and methods,
 * and checks the six daily times in three ways: against pinned strings, against each other, and
 * against a separate transit model. Some tests pin ZSystemClock and let compute() or
 * loadSettings() take the day from it. Others name the day with computeForDate() or computeDay()
 * and pin no clock. init() deletes the settings file so any test reading AzaanSettings starts from
 * defaults, and cleanup() unpins the clock. Results are read through the six getters as wall-clock
 * minutes, or through PrayerDay, whose dayMinutes keep the order of the day across midnight.
 */
#include <azaansettings.h>
#include <prayermethod.h>
#include <prayertimecalculator.h>

#include "testdevice.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Getter = bool (PrayerTimeCalculator::*)(HourMinute &);
// The getters run Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa. Tests index sixMinutes() results with
// the PrayerTime values Fajr, Dhuhr, Maghrib and so on, so those values must number the same six
// times 0 to 5 in this order.
const Getter getters[] = { &PrayerTimeCalculator::getFajr, &PrayerTimeCalculator::getSunrise,
                           &PrayerTimeCalculator::getDhuhr, &PrayerTimeCalculator::getAsr,
                           &PrayerTimeCalculator::getMaghrib, &PrayerTimeCalculator::getIshaa };

// "HH:MM" six times, "--:--" for an absent one; an absent getter must leave its output alone.
QString sixTimes(PrayerTimeCalculator &calculator)
{
    QStringList texts;
    for (Getter getter : getters) {
        HourMinute time;
        // 99 is neither a valid hour nor a valid minute, so a getter that writes its output and
        // then reports false is caught below.
        time.hour = 99;
        time.minute = 99;
        if ((calculator.*getter)(time)) {
            // Both fields are zero-padded to two digits so the text compares with the pinned
            // strings: hour 5, minute 20 gives 05:20.
            texts << QStringLiteral("%1:%2").arg(time.hour, 2, 10, QLatin1Char('0')).arg(time.minute, 2, 10, QLatin1Char('0'));
        } else {
            if (time.hour != 99 || time.minute != 99)
                return QStringLiteral("output changed by an absent time");
            texts << QStringLiteral("--:--");
        }
    }
    // Six entries joined by single spaces, the same layout as the expected columns in the _data
    // tables.
    return texts.join(QLatin1Char(' '));
}

// Minutes of the day of each of the six times; -1 for an absent one.
QList<int> sixMinutes(PrayerTimeCalculator &calculator)
{
    QList<int> minutes;
    for (Getter getter : getters) {
        HourMinute time;
        // These are plain wall-clock minutes: an Ishaa at 00:01 gives 1, not 1441. Ordering checks
        // on this list only hold for times that stay within one calendar day; day.dayMinutes keeps
        // the day order instead.
        minutes << ((calculator.*getter)(time) ? time.hour * 60 + time.minute : -1);
    }
    return minutes;
}

void setLocalNoon(const QDate &date, int offsetSeconds)
{
    // Noon is twelve hours from either midnight, so with any offset used here the local date of
    // this instant is the given date. compute() and loadSettings() called afterwards take that
    // date.
    ZSystemClock::setFixed(QDateTime(date, QTime(12, 0), Qt::OffsetFromUTC, offsetSeconds));
}

// The sun's meridian passage in minutes of the local day, by NOAA's solar equations (their
// equation of time), which share nothing with the calculator's model.
double noaaTransitMinutes(double longitude, int offsetSeconds, const QDate &date)
{
    const double rad = M_PI / 180;
    // First guess of local mean noon: 720 minutes, less 4 minutes per degree east (360 degrees
    // over 1440 minutes), plus the zone offset. For 54.37 E at 14400 s this is 720 - 217.47 + 240
    // = 742.53, about 12:22.
    double minutes = 720 - 4 * longitude + offsetSeconds / 60.0;
    // Each pass evaluates the equation of time at the previous pass's estimate. The final value is
    // therefore taken at the passage itself rather than at mean noon.
    for (int pass = 0; pass < 3; ++pass) {
        // toJulianDay() is the day number counted from noon, so subtracting 0.5 gives the
        // preceding midnight UTC. The local minutes are turned back into UTC minutes and added as
        // a fraction of 1440.
        const double julianDay = double(date.toJulianDay()) - 0.5 + (minutes - offsetSeconds / 60.0) / 1440;
        // t counts Julian centuries of 36525 days from the reference day 2451545.0.
        const double t = (julianDay - 2451545.0) / 36525;
        const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
        const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
        const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
        const double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
        const double obliquity = meanObliquity + 0.00256 * std::cos((125.04 - 1934.136 * t) * rad);
        const double y = std::pow(std::tan(obliquity / 2 * rad), 2);
        // The bracketed series is the equation of time in radians. 4 / rad turns it into degrees
        // and then into minutes at 4 minutes per degree.
        const double equation = 4 / rad
                * (y * std::sin(2 * l0 * rad) - 2 * e * std::sin(m * rad)
                   + 4 * e * y * std::sin(m * rad) * std::cos(2 * l0 * rad) - 0.5 * y * y * std::sin(4 * l0 * rad)
                   - 1.25 * e * e * std::sin(2 * m * rad));
        // Subtracting the equation moves mean noon to the true passage: a positive equation means
        // the sun crosses earlier.
        minutes = 720 - 4 * longitude - equation + offsetSeconds / 60.0;
    }
    return minutes;
}


} // namespace

// Each private slot with a _data twin runs once per row of that table, reading its columns with
// QFETCH.
class tst_PrayerTimeCalculator : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase() runs once before everything; init() and cleanup() run around every test
    // function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void pinnedTimes_data();
    void pinnedTimes();
    void abuDhabiFromSettings_data();
    void abuDhabiFromSettings();
    void ummAlQurahIshaa_data();
    void ummAlQurahIshaa();
    void methodFromSettings_data();
    void methodFromSettings();
    void methodNames_data();
    void methodNames();
    void positionTexts_data();
    void positionTexts();
    void positionParts_data();
    void positionParts();
    void cityMissingFromTheTable();
    void oneDayPerComputation();
    void orderOfTheDay_data();
    void orderOfTheDay();
    void toHourMinute_data();
    void toHourMinute();
    void asrReusesTheTable();
    void highLatitudeSummer_data();
    void highLatitudeSummer();
    void sunsetAfterMidnight();
    void nightAroundTheDay_data();
    void nightAroundTheDay();
    void noLeapsBetweenDays_data();
    void noLeapsBetweenDays();
    void daylightSavingDays_data();
    void daylightSavingDays();
    void storedChoices_data();
    void storedChoices();
    void dhuhrAtTheTransit_data();
    void dhuhrAtTheTransit();
    void clockTimesAcrossASwitch_data();
    void clockTimesAcrossASwitch();
    void moonsightingKeepsItsOwnRule_data();
    void moonsightingKeepsItsOwnRule();
    void firstDayOfTheMidnightSun_data();
    void firstDayOfTheMidnightSun();

private:
    // Created once in initTestCase() and kept for the whole run. Its hostPath() maps the settings
    // file path to the file on this machine, which init() deletes and storedChoices() appends to.
    std::unique_ptr<TestDevice> m_device;
};

void tst_PrayerTimeCalculator::initTestCase()
{
    m_device = std::make_unique<TestDevice>();
}

void tst_PrayerTimeCalculator::init()
{
    // Every test starts from a new settings file: Abu Dhabi, first method.
    AzaanSettings::release();
    // The singleton is released first, so the next AzaanSettings::instance() is built anew and
    // finds no file, which gives the defaults.
    QFile::remove(m_device->hostPath(AzaanSettings::filePath()));
}

void tst_PrayerTimeCalculator::cleanup()
{
    // Unpins the clock fixed by setLocalNoon() or ZSystemClock::setFixed(), so no later test
    // inherits a date.
    ZSystemClock::reset();
}

void tst_PrayerTimeCalculator::pinnedTimes_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    // valid is the expected isValid() after compute(). In these rows it is false exactly where
    // Fajr or Ishaa is absent or comes from the middle of the night.
    QTest::addColumn<bool>("valid");

    // Expected times computed once with an independent Python re-implementation of the same
    // formulas (and of the high-latitude rules), not with this code; Dhuhr is the sun's passage
    // as NOAA's equations give it.
    QTest::newRow("Abu Dhabi equinox month") << "24.28N" << "054.22E" << 14400 << "1" << QDate(2024, 3, 11)
                                             << "05:20 06:35 12:32 15:57 18:30 19:41" << true;
    // Method 5 here, so Ishaa is Maghrib plus 90 minutes: 19:14 + 90 = 20:44.
    QTest::newRow("Abu Dhabi Umm al-Qurah") << "24.28N" << "054.22E" << 14400 << "5" << QDate(2024, 6, 21)
                                            << "04:03 05:35 12:24 15:45 19:14 20:44" << true;
    // This row and the two after it check dates near and past the limits of 32-bit seconds since
    // 1970; they must compute like any other day.
    QTest::newRow("Abu Dhabi day of the 2038 wrap") << "24.28N" << "054.22E" << 14400 << "1" << QDate(2038, 1, 19)
                                                    << "05:49 07:08 12:33 15:38 17:59 19:14" << true;
    QTest::newRow("Abu Dhabi 2040") << "24.28N" << "054.22E" << 14400 << "1" << QDate(2040, 6, 15)
                                    << "04:05 05:34 12:23 15:44 19:13 20:36" << true;
    QTest::newRow("Abu Dhabi past 32-bit unsigned") << "24.28N" << "054.22E" << 14400 << "1" << QDate(2106, 6, 21)
                                                    << "04:06 05:35 12:24 15:45 19:14 20:37" << true;
    // 39600 s is eleven hours ahead of UTC. South latitude and east longitude both parse with
    // their signs, putting Dhuhr at 13:04 on this summer clock.
    QTest::newRow("Sydney, south and east") << "33.52S" << "151.13E" << 39600 << "1" << QDate(2024, 1, 15)
                                            << "04:18 05:59 13:04 16:49 20:09 21:43" << true;
    // With a west longitude and a negative offset, mean noon is 720 + 4 × 74 - 240 = 776 minutes,
    // about 12:56, before the equation of time moves it to 13:01.
    QTest::newRow("New York, west") << "40.43N" << "074.00W" << -14400 << "1" << QDate(2024, 7, 4)
                                    << "03:27 05:31 13:01 17:00 20:30 22:25" << true;
    // Angles never reached: the middle of the night (sunset to sunrise) for both.
    QTest::newRow("65N June, middle of the night") << "65.00N" << "025.00E" << 7200 << "1" << QDate(2024, 6, 21)
                                                   << "00:22 01:21 12:22 17:18 23:23 00:22" << false;
    QTest::newRow("65N June, Umm al-Qurah") << "65.00N" << "025.00E" << 7200 << "5" << QDate(2024, 6, 21)
                                            << "00:22 01:21 12:22 17:18 23:23 00:53" << false;
    QTest::newRow("Reykjavik June, sunset after midnight") << "64.09N" << "021.57W" << 0 << "1" << QDate(2024, 6, 21)
                                                           << "01:30 02:55 13:30 18:22 00:04 01:30" << false;
    // Without a sunrise or a sunset the sun still passes its highest point: Dhuhr is the
    // transit, and Asr follows from it when the sun climbs high enough.
    QTest::newRow("Tromso polar night") << "69.38N" << "019.00E" << 3600 << "1" << QDate(2024, 12, 21)
                                        << "06:28 --:-- 11:42 --:-- --:-- 16:44" << true;
    QTest::newRow("Tromso polar night, Umm al-Qurah") << "69.38N" << "019.00E" << 3600 << "5" << QDate(2024, 12, 21)
                                                      << "06:22 --:-- 11:42 --:-- --:-- --:--" << false;
    QTest::newRow("Tromso midnight sun") << "69.38N" << "019.00E" << 7200 << "1" << QDate(2024, 6, 21)
                                         << "--:-- --:-- 12:46 17:58 --:-- --:--" << false;
    QTest::newRow("70N 25E polar night") << "70.00N" << "025.00E" << 7200 << "1" << QDate(2024, 12, 21)
                                         << "07:06 --:-- 12:18 --:-- --:-- 17:18" << true;
    QTest::newRow("85N deep polar night") << "85.00N" << "019.00E" << 3600 << "1" << QDate(2024, 12, 21)
                                          << "--:-- --:-- 11:42 --:-- --:-- --:--" << false;
    // Ishaa after midnight is that evening's, sunset just after midnight still the day's.
    QTest::newRow("Paris Ishaa just after midnight") << "48.52N" << "002.20E" << 7200 << "3" << QDate(2024, 5, 15)
                                                     << "03:36 06:08 13:47 17:56 21:27 00:01" << true;
    QTest::newRow("London Ishaa just after midnight") << "51.30N" << "000.07W" << 3600 << "1" << QDate(2024, 5, 21)
                                                      << "01:25 05:00 12:57 17:13 20:55 00:01" << true;
    QTest::newRow("Reykjavik sunset just after midnight") << "64.09N" << "021.57W" << 0 << "1" << QDate(2024, 6, 15)
                                                          << "01:29 02:57 13:28 18:21 00:01 01:29" << false;
    QTest::newRow("Tromso sunset just after midnight") << "69.38N" << "019.00E" << 7200 << "1" << QDate(2024, 5, 16)
                                                       << "00:49 01:26 12:40 17:28 00:11 00:49" << false;
}

void tst_PrayerTimeCalculator::pinnedTimes()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(int, offset);
    QFETCH(QString, method);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QFETCH(bool, valid);

    setLocalNoon(date, offset);
    PrayerTimeCalculator calculator;
    calculator.setPosition(latitude, longitude);
    calculator.setZoneOffsetSeconds(offset);
    // methodName() turns the row's method number into the name form that setMethod() takes.
    calculator.setMethod(PrayerTimeCalculator::methodName(method));
    calculator.compute();
    QCOMPARE(sixTimes(calculator), expected);
    QCOMPARE(calculator.isValid(), valid);

    // Any instant of the same local day gives the same day.
    ZSystemClock::setFixed(QDateTime(date, QTime(0, 0, 1), Qt::OffsetFromUTC, offset));
    // With offset 14400, 00:00:01 local is 20:00:01 UTC of the previous date, so a day taken from
    // the UTC date would give different times here.
    calculator.compute();
    QCOMPARE(sixTimes(calculator), expected);
}

void tst_PrayerTimeCalculator::abuDhabiFromSettings_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("new year") << QDate(2024, 1, 1);
    QTest::newRow("leap day") << QDate(2024, 2, 29);
    QTest::newRow("equinox") << QDate(2024, 3, 20);
    QTest::newRow("solstice") << QDate(2024, 6, 21);
    QTest::newRow("autumn") << QDate(2024, 9, 22);
    QTest::newRow("winter") << QDate(2024, 12, 21);
    QTest::newRow("2040") << QDate(2040, 8, 1);
}

void tst_PrayerTimeCalculator::abuDhabiFromSettings()
{
    QFETCH(QDate, date);
    setLocalNoon(date, 14400);

    // The file's defaults: Abu Dhabi and the first method.
    PrayerTimeCalculator calculator;
    // loadSettings() computes as well: isValid() and the getters are read straight after it
    // without a compute() call.
    calculator.loadSettings();
    QCOMPARE(calculator.zoneOffset(), 14400.0);
    QVERIFY(calculator.isValid());

    const QList<int> minutes = sixMinutes(calculator);
    // Strict increase from Fajr through Ishaa; it holds on every one of these dates because no Abu
    // Dhabi time crosses midnight.
    for (int i = Fajr; i < Ishaa; ++i)
        QVERIFY2(minutes.at(i) >= 0 && minutes.at(i) < minutes.at(i + 1), qPrintable(sixTimes(calculator)));

    // Dhuhr is the transit before rounding: between sunrise and sunset, near their midpoint.
    double dhuhr = 0;
    QVERIFY(calculator.dhuhrHours(dhuhr));
    // 1.0 / 60 is one minute in hours; the midpoint of sunrise and sunset differs from the transit
    // because the declination changes over the day.
    QVERIFY(qAbs(dhuhr - (calculator.sunriseHours() + calculator.sunsetHours()) * 0.5) < 1.0 / 60);
    const HourMinute rounded = PrayerTimeCalculator::toHourMinute(dhuhr);
    // The displayed Dhuhr is exactly that transit rounded by toHourMinute(); method 1 adds no
    // minutes to it.
    QCOMPARE(minutes.at(Dhuhr), rounded.hour * 60 + rounded.minute);

    // The same day set up by hand matches the settings path.
    PrayerTimeCalculator byHand;
    byHand.setPosition(QStringLiteral("24.28N"), QStringLiteral("054.22E"));
    byHand.setZoneOffsetSeconds(14400);
    // "LEAGUE" matches the default stored method "1", so both calculators must print the same six
    // times.
    byHand.setMethod(QStringLiteral("LEAGUE"));
    byHand.compute();
    QCOMPARE(sixTimes(byHand), sixTimes(calculator));
}

void tst_PrayerTimeCalculator::ummAlQurahIshaa_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("interval");
    QTest::newRow("winter") << QDate(2024, 1, 10) << 90;
    QTest::newRow("summer") << QDate(2024, 7, 10) << 90;
    QTest::newRow("eve of Ramadan 1445") << QDate(2024, 3, 10) << 90;
    QTest::newRow("1 Ramadan 1445") << QDate(2024, 3, 11) << 120;
    QTest::newRow("30 Ramadan 1445") << QDate(2024, 4, 9) << 120;
    QTest::newRow("1 Shawwal 1445") << QDate(2024, 4, 10) << 90;
    QTest::newRow("Ramadan 2039") << QDate(2039, 10, 10) << 120;
    // Umm al-Qura's own Ramadan, whichever calendar the phone shows: its Eid is the tabular
    // calendar's last day of Ramadan in these years.
    QTest::newRow("29 Ramadan 1446") << QDate(2025, 3, 29) << 120;
    QTest::newRow("1 Shawwal 1446") << QDate(2025, 3, 30) << 90;
    QTest::newRow("2 Shawwal 1446") << QDate(2025, 3, 31) << 90;
    QTest::newRow("1 Shawwal 1448") << QDate(2027, 3, 9) << 90;
    QTest::newRow("1 Shawwal 1449") << QDate(2028, 2, 26) << 90;
    QTest::newRow("1 Shawwal 1450") << QDate(2029, 2, 14) << 90;
}

void tst_PrayerTimeCalculator::ummAlQurahIshaa()
{
    QFETCH(QDate, date);
    QFETCH(int, interval);
    // Stored method 5 is Umm al-Qurah, whose Ishaa is a fixed interval after Maghrib; the interval
    // column is 120 inside Ramadan and 90 outside it.
    QVERIFY(AzaanSettings::instance()->setPrayerMethod(QStringLiteral("5")));
    // The phone's calendar stays the tabular one.
    QVERIFY(AzaanSettings::instance()->setHijriCalendar(QStringLiteral("0")));
    setLocalNoon(date, 14400);

    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    QCOMPARE(calculator.fajrAngleDegrees(), -18.5);
    // An Ishaa angle of 0.0 goes with the fixed interval checked below, not with an angle.
    QCOMPARE(calculator.ishaaAngleDegrees(), 0.0);
    const QList<int> minutes = sixMinutes(calculator);
    QVERIFY(minutes.at(Maghrib) >= 0);
    // % 1440 keeps the check right when Ishaa passes midnight: a Maghrib at 23:30 plus 120 gives
    // 1530 % 1440 = 90, that is 01:30.
    QCOMPARE(minutes.at(Ishaa), (minutes.at(Maghrib) + interval) % 1440);
}

void tst_PrayerTimeCalculator::methodFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("fajr");
    QTest::addColumn<double>("ishaa");

    // Each row gives the stored text, then the expected Fajr and Ishaa angles. 0, 16, -1, empty,
    // non-numeric and fractional texts all fall back to the League angles of method 1.
    QTest::newRow("1 league") << "1" << -18.0 << -17.0;
    QTest::newRow("2 egyptian") << "2" << -19.5 << -17.5;
    QTest::newRow("3 islamic sciences") << "3" << -18.0 << -18.0;
    QTest::newRow("4 islamic society") << "4" << -15.0 << -15.0;
    QTest::newRow("5 umm al-qurah") << "5" << -18.5 << 0.0;
    QTest::newRow("0") << "0" << -18.0 << -17.0;
    QTest::newRow("6 kuwait") << "6" << -18.0 << -17.5;
    QTest::newRow("13 tehran") << "13" << -17.7 << -14.0;
    QTest::newRow("15 moonsighting committee") << "15" << -18.0 << -18.0;
    QTest::newRow("16") << "16" << -18.0 << -17.0;
    QTest::newRow("-1") << "-1" << -18.0 << -17.0;
    QTest::newRow("empty") << "" << -18.0 << -17.0;
    QTest::newRow("not a number") << "x" << -18.0 << -17.0;
    QTest::newRow("fraction") << "2.5" << -18.0 << -17.0;
}

void tst_PrayerTimeCalculator::methodFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(double, fajr);
    QFETCH(double, ishaa);

    // setPrayerMethod() accepts even the damaged texts, so the fallback is decided when
    // loadSettings() reads them.
    QVERIFY(AzaanSettings::instance()->setPrayerMethod(stored));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    QCOMPARE(calculator.fajrAngleDegrees(), fajr);
    QCOMPARE(calculator.ishaaAngleDegrees(), ishaa);
}

void tst_PrayerTimeCalculator::methodNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("fajr");
    QTest::addColumn<double>("ishaa");

    QTest::newRow("UMMALQURAH") << "UMMALQURAH" << -18.5 << 0.0;
    QTest::newRow("LEAGUE") << "LEAGUE" << -18.0 << -17.0;
    QTest::newRow("EGYPTIAN") << "EGYPTIAN" << -19.5 << -17.5;
    QTest::newRow("ISLAMICSCIENCES") << "ISLAMICSCIENCES" << -18.0 << -18.0;
    QTest::newRow("ISLAMICSOCEITY") << "ISLAMICSOCEITY" << -15.0 << -15.0;
    // Names match case-sensitively: "league" in lower case is handled like any unknown name.
    QTest::newRow("lower case") << "league" << -15.0 << -15.0;
    // Unknown and empty names give -15 and -15, the ISLAMICSOCEITY angles, rather than keeping the
    // method set before.
    QTest::newRow("unknown") << "SOMETHING" << -15.0 << -15.0;
    QTest::newRow("empty") << "" << -15.0 << -15.0;
}

void tst_PrayerTimeCalculator::methodNames()
{
    QFETCH(QString, name);
    QFETCH(double, fajr);
    QFETCH(double, ishaa);

    PrayerTimeCalculator calculator;
    // Umm al-Qurah is set first, so a name that left the angles untouched would still show -18.5
    // and 0.0 and fail every row but the first.
    calculator.setMethod(QStringLiteral("UMMALQURAH"));
    calculator.setMethod(name);
    QCOMPARE(calculator.fajrAngleDegrees(), fajr);
    QCOMPARE(calculator.ishaaAngleDegrees(), ishaa);
}

void tst_PrayerTimeCalculator::positionTexts_data()
{
    QTest::addColumn<QString>("latitudeText");
    QTest::addColumn<QString>("longitudeText");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");

    // The part after the dot is minutes, not a decimal fraction.
    QTest::newRow("north east") << "24.28N" << "054.22E" << 24 + 28 / 60.0 << 54 + 22 / 60.0;
    // S and W negate: 018.06W is -(18 + 6 / 60) = -18.1 degrees.
    QTest::newRow("south west") << "24.28S" << "018.06W" << -(24 + 28 / 60.0) << -(18 + 6 / 60.0);
    QTest::newRow("no minutes") << "65N" << "025E" << 65.0 << 25.0;
    QTest::newRow("bare zero") << "0" << "0" << 0.0 << 0.0;
    // Empty texts, and texts that do not parse, give 0 degrees, like a bare 0.
    QTest::newRow("empty") << "" << "" << 0.0 << 0.0;
    QTest::newRow("garbage") << "abc" << "x.yW" << 0.0 << 0.0;
}

void tst_PrayerTimeCalculator::positionTexts()
{
    QFETCH(QString, latitudeText);
    QFETCH(QString, longitudeText);
    QFETCH(double, latitude);
    QFETCH(double, longitude);

    PrayerTimeCalculator calculator;
    calculator.setPosition(latitudeText, longitudeText);
    QCOMPARE(calculator.latitudeDegrees(), latitude);
    QCOMPARE(calculator.longitudeDegrees(), longitude);
}

void tst_PrayerTimeCalculator::positionParts_data()
{
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hemisphere");
    QTest::addColumn<double>("expected");

    // setLatitude() takes degrees, minutes and hemisphere separately; the minutes text may still
    // carry the hemisphere letter, as "28N", and parses to 28.
    QTest::newRow("north") << "24" << "28N" << "N" << 24 + 28 / 60.0;
    QTest::newRow("south") << "24" << "28S" << "S" << -(24 + 28 / 60.0);
    QTest::newRow("fallback texts") << "0" << "0" << "N" << 0.0;
    // Hemisphere matching is case sensitive, so lower-case s leaves the value positive.
    QTest::newRow("only capital S negates") << "24" << "28s" << "s" << 24 + 28 / 60.0;
    QTest::newRow("fractional minutes") << "10" << "30.5N" << "N" << 10 + 30.5 / 60.0;
    // A corrupted table must not poison the computation with infinities.
    QTest::newRow("infinite minutes") << "24" << "inf" << "N" << 0.0;
    QTest::newRow("nan minutes") << "24" << "nan" << "N" << 0.0;
    // 1e999 overflows a double to infinity. As with inf and nan, the whole latitude becomes 0, the
    // 24 degrees included.
    QTest::newRow("huge exponent") << "24" << "1e999" << "N" << 0.0;
}

void tst_PrayerTimeCalculator::positionParts()
{
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(QString, hemisphere);
    QFETCH(double, expected);

    PrayerTimeCalculator calculator;
    calculator.setLatitude(degrees, minutes, hemisphere);
    QCOMPARE(calculator.latitudeDegrees(), expected);
    // Longitude negates on "W" instead.
    calculator.setLongitude(degrees, minutes, hemisphere == QLatin1String("S") ? QStringLiteral("W") : hemisphere);
    QCOMPARE(calculator.longitudeDegrees(), expected);
}

void tst_PrayerTimeCalculator::cityMissingFromTheTable()
{
    // Known neither to the world clock nor to the city table: no times at all, rather than
    // times for 0 N 0 E at GMT -14 that look like the user's own.
    QVERIFY(AzaanSettings::instance()->setCity(QStringLiteral("Atlantis")));
    setLocalNoon(QDate(2024, 3, 11), 0);
    PrayerTimeCalculator calculator;
    // loadSettings() must log one warning naming the city; QTest::ignoreMessage() consumes it, and
    // the test fails if no such warning comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Atlantis")));
    calculator.loadSettings();
    QVERIFY(!calculator.isValid());
    // Every getter reports an absent time for an unknown city.
    QCOMPARE(sixTimes(calculator), QStringLiteral("--:-- --:-- --:-- --:-- --:-- --:--"));
    const PrayerDay day = calculator.day();
    QVERIFY(!day.locationKnown);
    // Logged once per city, not at every minute's reload.
    calculator.loadSettings();

    // The stored text stays for the user to see and change.
    QCOMPARE(AzaanSettings::instance()->getCity(), QStringLiteral("Atlantis"));
    QVERIFY(AzaanSettings::instance()->setCity(QStringLiteral("Abu Dhabi")));
    // Reloading with a known city makes the same calculator valid again, so an unknown city does
    // not stick once a known one is read.
    calculator.loadSettings();
    QVERIFY(calculator.isValid());
}

void tst_PrayerTimeCalculator::oneDayPerComputation()
{
    // The clock moves past midnight between the computation and the reading of Asr: every
    // result still belongs to the day that was computed.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 3, 11), QTime(23, 59, 59), Qt::OffsetFromUTC, 14400));
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    const QString before = sixTimes(calculator);
    // The clock jumps months ahead; the getters must still answer from the day computed at load,
    // not from the new clock.
    ZSystemClock::setFixed(QDateTime(QDate(2024, 7, 1), QTime(0, 0, 1), Qt::OffsetFromUTC, 14400));
    QCOMPARE(sixTimes(calculator), before);
    QCOMPARE(calculator.day().date, QDate(2024, 3, 11));
    // Identical to the pinned Abu Dhabi method 1 row for this date.
    QCOMPARE(before, QStringLiteral("05:20 06:35 12:32 15:57 18:30 19:41"));

    // The same day from a date, with no clock at all.
    PrayerLocation location = calculator.location();
    // computeDay() is static and works from the location read back from the loaded calculator. Its
    // clockText() for each time must equal the getter text.
    const PrayerDay day = PrayerTimeCalculator::computeDay(location, QDate(2024, 3, 11));
    QStringList texts;
    // Counting from 0 to PrayerTimeCount relies on the six PrayerTime values being consecutive.
    for (int time = 0; time < PrayerTimeCount; ++time)
        texts << day.clockText(PrayerTime(time));
    QCOMPARE(texts.join(QLatin1Char(' ')), before);
}

void tst_PrayerTimeCalculator::orderOfTheDay_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QList<int>>("minutes");

    // Minutes from the day's midnight: after-midnight prayers of the evening count on past
    // 1440, a Fajr before midnight is negative. -1 marks an absent prayer.
    QTest::newRow("ordinary day") << "24.28N" << "054.22E" << 14400 << "1" << QDate(2024, 3, 11)
                                  << QList<int>{ 320, 752, 957, 1110, 1181 };
    QTest::newRow("Ishaa after midnight") << "48.52N" << "002.20E" << 7200 << "3" << QDate(2024, 5, 15)
                                          << QList<int>{ 216, 827, 1076, 1287, 1441 };
    QTest::newRow("Maghrib and Ishaa after midnight") << "69.38N" << "019.00E" << 7200 << "1" << QDate(2024, 5, 16)
                                                      << QList<int>{ 49, 760, 1048, 1451, 1489 };
    QTest::newRow("midnight sun") << "69.38N" << "019.00E" << 7200 << "1" << QDate(2024, 6, 21)
                                  << QList<int>{ -1, 766, 1078, -1, -1 };
}

void tst_PrayerTimeCalculator::orderOfTheDay()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(int, offset);
    QFETCH(QString, method);
    QFETCH(QDate, date);
    QFETCH(QList<int>, minutes);

    PrayerTimeCalculator calculator;
    calculator.setPosition(latitude, longitude);
    calculator.setZoneOffsetSeconds(offset);
    calculator.setMethod(PrayerTimeCalculator::methodName(method));
    // computeForDate() names the day directly, so no clock is pinned here and day().date must
    // equal the given date.
    calculator.computeForDate(date);
    const PrayerDay day = calculator.day();
    QCOMPARE(day.date, date);
    QList<int> actual;
    // fivePrayers leaves out Sunrise, so each expected list has five entries.
    for (PrayerTime prayer : fivePrayers)
        actual << (day.has(prayer) ? day.dayMinutes[prayer] : -1);
    QCOMPARE(actual, minutes);
}

void tst_PrayerTimeCalculator::toHourMinute_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");

    // 23.9999 h is 1439.994 minutes, which rounds to 1440 and wraps to 00:00 rather than 24:00.
    QTest::newRow("23.9999 wraps to midnight") << 23.9999 << 0 << 0;
    // 5.9917 h is 359.5 minutes, which rounds to 360: the hour moves up with the minute to 06:00.
    QTest::newRow("5.9917 rounds up the hour") << 5.9917 << 6 << 0;
    QTest::newRow("12.5") << 12.5 << 12 << 30;
    QTest::newRow("past half a minute rounds up") << 13.25 + 0.51 / 60 << 13 << 16;
    QTest::newRow("just under half a minute") << 13.25 + 0.49 / 60 << 13 << 15;
    QTest::newRow("midnight") << 0.0 << 0 << 0;
    // 24.9 h is 1494 minutes, taken modulo 1440 to 54, so 00:54.
    QTest::newRow("past 24 h") << 24.9 << 0 << 54;
    // NaN and infinity both come out as 00:00.
    QTest::newRow("not a number") << std::nan("") << 0 << 0;
    QTest::newRow("infinite") << HUGE_VAL << 0 << 0;
}

void tst_PrayerTimeCalculator::toHourMinute()
{
    QFETCH(double, hours);
    QFETCH(int, hour);
    QFETCH(int, minute);

    const HourMinute time = PrayerTimeCalculator::toHourMinute(hours);
    QCOMPARE(time.hour, hour);
    QCOMPARE(time.minute, minute);
}

void tst_PrayerTimeCalculator::asrReusesTheTable()
{
    const QDate day(2024, 3, 11);
    setLocalNoon(day, 14400);
    PrayerTimeCalculator calculator;
    calculator.loadSettings();
    // isAltitudeTableValid() confirms that loadSettings() built the table for 11 March.
    QVERIFY(calculator.isAltitudeTableValid());

    // Months later, a table rebuilt for that day would differ from the loaded one.
    setLocalNoon(day.addDays(120), 14400);
    PrayerTimeCalculator later;
    later.loadSettings();
    // Entry 13 differs between the two dates, so an Asr rebuilt from the moved clock would show in
    // the checks below.
    QVERIFY(later.tableSinAltitude(13) != calculator.tableSinAltitude(13));

    QList<double> loadedTable;
    // Snapshot of entries 1 to 24, taken before getAsr() runs.
    for (int hour = 1; hour <= 24; ++hour)
        loadedTable << calculator.tableSinAltitude(hour);

    HourMinute first;
    HourMinute second;
    QVERIFY(calculator.getAsr(first));
    // Two reads must give the same minute and leave every table entry as it was: getAsr() reads
    // the table built at load.
    QVERIFY(calculator.getAsr(second));
    QCOMPARE(second.hour, first.hour);
    QCOMPARE(second.minute, first.minute);
    for (int hour = 1; hour <= 24; ++hour)
        QCOMPARE(calculator.tableSinAltitude(hour), loadedTable.at(hour - 1));
}

void tst_PrayerTimeCalculator::highLatitudeSummer_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<HighLatitudeRule>("rule");
    // fajrPart and ishaaPart are the shares of the night each rule puts before sunrise and after
    // sunset. For TwilightAngle the share is the angle over 60, so 18 / 60 = 0.3 for League Fajr.
    QTest::addColumn<double>("fajrPart");
    QTest::addColumn<double>("ishaaPart");
    QTest::newRow("league, middle") << "1" << HighLatitudeRule::MiddleOfTheNight << 0.5 << 0.5;
    QTest::newRow("league, seventh") << "1" << HighLatitudeRule::SeventhOfTheNight << 1 / 7.0 << 1 / 7.0;
    QTest::newRow("league, twilight angle") << "1" << HighLatitudeRule::TwilightAngle << 18 / 60.0 << 17 / 60.0;
    QTest::newRow("islamic society, twilight angle") << "4" << HighLatitudeRule::TwilightAngle << 15 / 60.0 << 15 / 60.0;
    // An ishaaPart of 0.0 marks Umm al-Qurah's fixed 90 minutes after Maghrib instead of a share.
    QTest::newRow("umm al-qurah, seventh") << "5" << HighLatitudeRule::SeventhOfTheNight << 1 / 7.0 << 0.0;
}

void tst_PrayerTimeCalculator::highLatitudeSummer()
{
    // 65 N in June: the sun never sinks to any Fajr angle, yet rises and sets. The rule's part
    // of the night (sunset to sunrise) before sunrise and after sunset; a fixed interval stays.
    QFETCH(QString, method);
    QFETCH(HighLatitudeRule, rule);
    QFETCH(double, fajrPart);
    QFETCH(double, ishaaPart);
    PrayerTimeCalculator calculator;
    calculator.setPosition(QStringLiteral("65.00N"), QStringLiteral("025.00E"));
    calculator.setZoneOffsetSeconds(7200);
    calculator.setMethod(PrayerTimeCalculator::methodName(method));
    // The rule is set after setMethod() and overrides whatever high-latitude rule the method
    // brought.
    calculator.setHighLatitudeRule(rule);
    calculator.computeForDate(QDate(2024, 6, 18));
    QVERIFY(!calculator.isValid());
    const PrayerDay day = calculator.day();
    // nightLimit is set on a day where the rule supplied some time.
    QVERIFY(day.nightLimit);

    const QList<int> minutes = sixMinutes(calculator);
    QVERIFY2(!minutes.contains(-1), qPrintable(sixTimes(calculator)));
    // Only Sunrise through Maghrib are checked in plain clock order; Fajr and Ishaa sit near
    // midnight and are checked through dayMinutes instead.
    for (int i = Sunrise; i < Maghrib; ++i)
        QVERIFY2(minutes.at(i) < minutes.at(i + 1), qPrintable(sixTimes(calculator)));
    // Night from sunset to sunrise in minutes: sunrise 01:21 (81) and sunset 23:23 (1403) give
    // 1440 - 1322 = 118.
    const double night = 1440 - (minutes.at(Maghrib) - minutes.at(Sunrise));
    // Fajr is sunrise less its share: with a share of 0.3 and a 118-minute night, 81 - 35.4 =
    // 45.6. The one-minute tolerance covers rounding of the displayed times.
    QVERIFY(qAbs(minutes.at(Sunrise) - fajrPart * night - day.dayMinutes[Fajr]) <= 1.0);
    const double ishaa = ishaaPart > 0 ? minutes.at(Maghrib) + ishaaPart * night : minutes.at(Maghrib) + 90;
    QVERIFY(qAbs(ishaa - day.dayMinutes[Ishaa]) <= 1.0);

    // With the angle alone, a time whose angle is not reached is absent.
    calculator.setHighLatitudeRule(HighLatitudeRule::AngleOnly);
    calculator.computeForDate(QDate(2024, 6, 18));
    QVERIFY(!calculator.day().has(Fajr));
    // Umm al-Qurah's Ishaa needs only a Maghrib, not an angle, so it survives AngleOnly; the angle
    // methods lose it.
    QCOMPARE(calculator.day().has(Ishaa), method == QLatin1String("5"));
}

void tst_PrayerTimeCalculator::sunsetAfterMidnight()
{
    // Reykjavik in June: the sun sets after local midnight, so the day's sunset comes out
    // earlier on the clock than its sunrise. Noon must not be taken at 01:30.
    setLocalNoon(QDate(2024, 6, 21), 0);
    PrayerTimeCalculator calculator;
    calculator.setPosition(QStringLiteral("64.09N"), QStringLiteral("021.57W"));
    calculator.setZoneOffsetSeconds(0);
    calculator.setMethod(QStringLiteral("LEAGUE"));
    calculator.compute();
    // On the clock sunset (00:04) is smaller than sunrise (02:55), so these hours are wall-clock
    // values that wrap at midnight.
    QVERIFY(calculator.sunsetHours() < calculator.sunriseHours());

    // Solar noon at 21.95 W on GMT is near 13:28.
    double dhuhr = 0;
    QVERIFY(calculator.dhuhrHours(dhuhr));
    // 021.57W parses to 21.95 degrees; 12 + 21.95 / 15 = 13.463 h. The 0.25 h tolerance allows 15
    // minutes for the equation of time.
    QVERIFY2(qAbs(dhuhr - (12 + 21.95 / 15)) < 0.25, qPrintable(QString::number(dhuhr)));

    const QList<int> minutes = sixMinutes(calculator);
    QVERIFY(!minutes.contains(-1));
    // The clock midpoint of sunrise and sunset, (175 + 4) / 2 = 89.5 minutes, falls before
    // sunrise; these orderings reject a Dhuhr taken there.
    QVERIFY(minutes.at(Sunrise) < minutes.at(Dhuhr));
    QVERIFY(minutes.at(Dhuhr) < minutes.at(Asr));
}

void tst_PrayerTimeCalculator::nightAroundTheDay_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("fajr");
    QTest::addColumn<QString>("ishaa");

    // Method 1. Fajr is the last dawn before sunrise, Ishaa the first nightfall after sunset,
    // bounded by the middle of the night: no leap on the day the angle stops being reached.
    QTest::newRow("Paris 06-11, angle") << "48.52N" << "002.20E" << 7200 << QDate(2024, 6, 11) << "01:59" << "00:58";
    QTest::newRow("Paris 06-12, middle of the night") << "48.52N" << "002.20E" << 7200 << QDate(2024, 6, 12) << "01:51" << "00:59";
    // Eight London days from 21 May. Ishaa moves later and Fajr earlier until each reaches the
    // middle of the night, 00:58: Fajr from 23 May, Ishaa from 27 May.
    const char *const londonIshaa[] = { "00:01", "00:06", "00:12", "00:18", "00:26", "00:36", "00:58", "00:58" };
    const char *const londonFajr[] = { "01:25", "01:10", "00:58", "00:58", "00:58", "00:58", "00:58", "00:58" };
    for (int i = 0; i < 8; ++i) {
        const QDate date(2024, 5, 21 + i);
        // addRow() builds row names such as "London 2024-05-21".
        QTest::addRow("London %s", qPrintable(date.toString(Qt::ISODate)))
                << "51.30N" << "000.07W" << 3600 << date << londonFajr[i] << londonIshaa[i];
    }
    // Below 48 degrees too: that evening's Ishaa after midnight, not the night before's.
    QTest::newRow("Bordeaux 06-06") << "44.51N" << "000.36W" << 7200 << QDate(2024, 6, 6) << "03:51" << "00:01";
    // Ishaa at 00:00 still belongs to 10 July's evening and counts as 1440 in dayMinutes.
    QTest::newRow("Bordeaux 07-10") << "44.51N" << "000.36W" << 7200 << QDate(2024, 7, 10) << "04:03" << "00:00";
}

void tst_PrayerTimeCalculator::nightAroundTheDay()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(int, offset);
    QFETCH(QDate, date);
    QFETCH(QString, fajr);
    QFETCH(QString, ishaa);

    // The location is filled in by hand, with the reader used only to parse the coordinate texts.
    // Method and rule stay at PrayerLocation's defaults.
    PrayerLocation location;
    PrayerTimeCalculator reader;
    reader.setPosition(latitude, longitude);
    location.latitude = reader.latitudeDegrees();
    location.longitude = reader.longitudeDegrees();
    location.zoneOffsetSeconds = offset;
    const PrayerDay day = PrayerTimeCalculator::computeDay(location, date);
    QCOMPARE(day.clockText(Fajr), fajr);
    QCOMPARE(day.clockText(Ishaa), ishaa);
    // In the order of the day: an Ishaa on the clock before noon comes after Maghrib.
    QVERIFY(day.dayMinutes[Fajr] < day.dayMinutes[Sunrise]);
    QVERIFY(day.dayMinutes[Ishaa] > day.dayMinutes[Maghrib]);
    // Zero-padded HH:MM texts compare as strings in time order, so this selects the after-midnight
    // Ishaa rows.
    if (ishaa < QLatin1String("12:00"))
        QVERIFY(day.dayMinutes[Ishaa] >= 1440);
}

void tst_PrayerTimeCalculator::noLeapsBetweenDays_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<int>("offset");

    // Fixed winter offsets with no daylight saving, so clock changes cannot move the times between
    // days.
    QTest::newRow("Paris") << "48.52N" << "002.20E" << 3600;
    QTest::newRow("London") << "51.30N" << "000.07W" << 0;
    QTest::newRow("Manchester") << "53.29N" << "002.14W" << 0;
    QTest::newRow("Berlin") << "52.31N" << "013.24E" << 3600;
    QTest::newRow("Amsterdam") << "52.22N" << "004.53E" << 3600;
    QTest::newRow("Copenhagen") << "55.40N" << "012.34E" << 3600;
}

void tst_PrayerTimeCalculator::noLeapsBetweenDays()
{
    // Over a whole year and the four angle methods, Fajr and Ishaa move by minutes a day, never
    // by hours (the angle time itself moves at most about half an hour where it returns).
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(int, offset);
    PrayerTimeCalculator calculator;
    calculator.setPosition(latitude, longitude);
    calculator.setZoneOffsetSeconds(offset);
    // methodName() takes the number as an int here, covering methods 1 to 4.
    for (int method = 1; method <= 4; ++method) {
        calculator.setMethod(PrayerTimeCalculator::methodName(method));
        // 31 December 2023 gives 1 January a previous day to compare against.
        calculator.computeForDate(QDate(2023, 12, 31));
        PrayerDay previous = calculator.day();
        for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
            calculator.computeForDate(date);
            const PrayerDay day = calculator.day();
            for (PrayerTime time : { Fajr, Ishaa }) {
                QVERIFY(day.has(time));
                // dayMinutes keeps a 00:01 Ishaa at 1441 rather than 1, so crossing midnight does
                // not show up as a move of 1440 minutes.
                const int change = qAbs(day.dayMinutes[time] - previous.dayMinutes[time]);
                QVERIFY2(change <= 40, qPrintable(QStringLiteral("method %1, %2: %3 moved %4 minutes")
                                                          .arg(method).arg(date.toString(Qt::ISODate))
                                                          .arg(time == Fajr ? "Fajr" : "Ishaa").arg(change)));
            }
            previous = day;
        }
    }
}

void tst_PrayerTimeCalculator::daylightSavingDays_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // Each day takes the offset of its own noon, whenever the phone computes it.
    QTest::newRow("London, clocks forward") << "London" << QDate(2024, 3, 31) << "04:39 06:37 13:05 16:37 19:33 21:24";
    QTest::newRow("London, clocks back") << "London" << QDate(2024, 10, 27) << "04:53 06:46 11:44 14:12 16:42 18:28";
}

void tst_PrayerTimeCalculator::daylightSavingDays()
{
    QFETCH(QString, city);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QVERIFY(AzaanSettings::instance()->setCity(city));
    // Europe/London switches on both dates. 00:30 is before the switch and 10:00 and 23:30 after
    // it, so the three openings see both offsets.
    const QTimeZone zone("Europe/London");
    for (const QTime &opened : { QTime(0, 30), QTime(10, 0), QTime(23, 30) }) {
        ZSystemClock::setFixed(QDateTime(date, opened, zone));
        PrayerTimeCalculator calculator;
        // Each opening builds a new calculator, which reads the stored city at that instant.
        calculator.loadSettings();
        QCOMPARE(calculator.day().date, date);
        QCOMPARE(sixTimes(calculator), expected);
    }
}

void tst_PrayerTimeCalculator::storedChoices_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Minutes each of the six times moves against the defaults; -1 for "later", -2 for "earlier".
    QTest::addColumn<QList<int>>("moves");

    // Hanafi Asr need only come later than the default; the other five times stay put.
    QTest::newRow("Hanafi Asr") << "HGM_HSA_ASR_METHOD" << "1" << QList<int>{ 0, 0, 0, -1, 0, 0 };
    QTest::newRow("Dhuhr +2") << "HGM_HSA_ADJUST_DHUHR" << "2" << QList<int>{ 0, 0, 2, 0, 0, 0 };
    QTest::newRow("Fajr -30") << "HGM_HSA_ADJUST_FAJR" << "-30" << QList<int>{ -30, 0, 0, 0, 0, 0 };
    QTest::newRow("Ishaa +30") << "HGM_HSA_ADJUST_ISHAA" << "30" << QList<int>{ 0, 0, 0, 0, 0, 30 };
    // Damaged values read as the defaults.
    QTest::newRow("adjustment of 99") << "HGM_HSA_ADJUST_DHUHR" << "99" << QList<int>{ 0, 0, 0, 0, 0, 0 };
    QTest::newRow("adjustment as text") << "HGM_HSA_ADJUST_ASR" << "two" << QList<int>{ 0, 0, 0, 0, 0, 0 };
    QTest::newRow("unknown Asr method") << "HGM_HSA_ASR_METHOD" << "7" << QList<int>{ 0, 0, 0, 0, 0, 0 };
    // An unknown method number falls back to method 1, the default, so nothing moves.
    QTest::newRow("unknown method number") << "HGM_HSA_PRAYER_METHOD" << "99" << QList<int>{ 0, 0, 0, 0, 0, 0 };
}

void tst_PrayerTimeCalculator::storedChoices()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<int>, moves);
    setLocalNoon(QDate(2024, 3, 11), 14400);
    PrayerTimeCalculator plain;
    plain.loadSettings();
    const QList<int> before = sixMinutes(plain);

    // The singleton is released before the append, so chosen.loadSettings() reads the file with
    // the new line.
    AzaanSettings::release();
    const QString path = m_device->hostPath(AzaanSettings::filePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // The key=value line is appended after the file's existing contents.
    file.write(QStringLiteral("%1=%2\n").arg(key, value).toUtf8());
    file.close();
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Snapshot of the file after the append, compared after loading.
    const QByteArray text = stored.readAll();
    stored.close();

    PrayerTimeCalculator chosen;
    chosen.loadSettings();
    const QList<int> after = sixMinutes(chosen);
    for (int i = 0; i < PrayerTimeCount; ++i) {
        // -1 asks only for a later time; every other entry is an exact difference in minutes.
        if (moves.at(i) == -1)
            QVERIFY2(after.at(i) > before.at(i), qPrintable(sixTimes(chosen)));
        else
            QCOMPARE(after.at(i) - before.at(i), moves.at(i));
    }
    // Reading never rewrites the file.
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), text);
}

void tst_PrayerTimeCalculator::dhuhrAtTheTransit_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QDate>("date");

    // Days when the declination moves fastest, where the midpoint of sunrise and sunset strays
    // furthest from the passage, north and south.
    QTest::newRow("London, March") << 51.5 << -0.1167 << 0 << QDate(2024, 3, 20);
    QTest::newRow("London, September") << 51.5 << -0.1167 << 3600 << QDate(2025, 9, 23);
    QTest::newRow("Oslo, October") << 59.9167 << 10.75 << 7200 << QDate(2024, 10, 5);
    QTest::newRow("Oslo, March") << 59.9167 << 10.75 << 3600 << QDate(2024, 3, 12);
    QTest::newRow("Tromso, September") << 69.6333 << 19.0 << 7200 << QDate(2024, 9, 22);
    QTest::newRow("Tromso, March") << 69.6333 << 19.0 << 3600 << QDate(2025, 3, 20);
    // Dhuhr exists even in polar night, when there is no sunrise or sunset to take a midpoint of.
    QTest::newRow("Tromso, polar night") << 69.6333 << 19.0 << 3600 << QDate(2024, 12, 21);
    QTest::newRow("Cape Town, April") << -33.9167 << 18.4167 << 7200 << QDate(2024, 4, 1);
    QTest::newRow("Sydney, September") << -33.8667 << 151.2167 << 36000 << QDate(2024, 9, 20);
}

void tst_PrayerTimeCalculator::dhuhrAtTheTransit()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, offset);
    QFETCH(QDate, date);
    PrayerLocation location;
    location.latitude = latitude;
    location.longitude = longitude;
    location.zoneOffsetSeconds = offset;
    PrayerTimeCalculator calculator;
    calculator.setLocation(location);
    calculator.computeForDate(date);
    // Reference passage from noaaTransitMinutes(), in minutes of the local day.
    const double reference = noaaTransitMinutes(longitude, offset, date);
    double dhuhr = 0;
    QVERIFY(calculator.dhuhrHours(dhuhr));
    // The two models agree on the passage to seconds; the shown minute is the nearest one.
    QVERIFY2(qAbs(dhuhr * 60 - reference) < 0.2, qPrintable(QStringLiteral("ours %1, reference %2").arg(dhuhr * 60).arg(reference)));
    const PrayerDay day = calculator.day();
    QVERIFY(day.has(Dhuhr));
    // 0.7 minutes is half a minute of display rounding plus the 0.2 margin of agreement.
    QVERIFY2(qAbs(day.dayMinutes[Dhuhr] - reference) <= 0.7, qPrintable(day.clockText(Dhuhr)));

    // A method's own Dhuhr minutes come on top of the passage.
    PrayerMethods::apply(PrayerMethods::byNumber(15), location);
    calculator.setLocation(location);
    calculator.computeForDate(date);
    QVERIFY(qAbs(calculator.day().dayMinutes[Dhuhr] - (reference + 5)) <= 0.7);
}

void tst_PrayerTimeCalculator::clockTimesAcrossASwitch_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("expected");

    // Nuuk's clock goes from 23:00 to 00:00 late on 30 March 2024: that evening's Ishaa falls
    // after the switch. Helsinki's goes from 03:00 to 04:00 on 31 March: the Egyptian Fajr
    // falls before it, the League's just after.
    QTest::newRow("Nuuk, Ishaa after the switch") << "64.11N" << "051.44W" << QByteArray("America/Nuuk")
                                                  << QDate(2024, 3, 30) << "1" << int(Ishaa) << "00:15";
    QTest::newRow("Nuuk, Maghrib before it") << "64.11N" << "051.44W" << QByteArray("America/Nuuk")
                                             << QDate(2024, 3, 30) << "1" << int(Maghrib) << "20:14";
    QTest::newRow("Helsinki, Fajr before the switch") << "60.10N" << "024.56E" << QByteArray("Europe/Helsinki")
                                                      << QDate(2024, 3, 31) << "2" << int(Fajr) << "02:51";
    QTest::newRow("Helsinki, Fajr just after it") << "60.10N" << "024.56E" << QByteArray("Europe/Helsinki")
                                                  << QDate(2024, 3, 31) << "1" << int(Fajr) << "04:09";
}

void tst_PrayerTimeCalculator::clockTimesAcrossASwitch()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QString, method);
    QFETCH(int, time);
    QFETCH(QString, expected);

    const QTimeZone timeZone(zone);
    // The zone id is looked up in the system's time zone data; an unknown id fails the test at
    // once.
    QVERIFY(timeZone.isValid());
    PrayerTimeCalculator calculator;
    calculator.setPosition(latitude, longitude);
    // setTimeZone() takes the place of a fixed offset, so each time can take the offset in force
    // at its own instant.
    calculator.setTimeZone(timeZone);
    calculator.setMethod(PrayerTimeCalculator::methodName(method));
    calculator.computeForDate(date);
    const PrayerDay day = calculator.day();
    QCOMPARE(day.date, date);
    QCOMPARE(day.clockText(PrayerTime(time)), expected);
    // Every time reads as the zone's clock at its instant, through the getters too.
    const QList<int> minutes = sixMinutes(calculator);
    for (int i = 0; i < PrayerTimeCount; ++i) {
        if (!day.has(PrayerTime(i)))
            continue;
        // instantOf() gives seconds since 1970; converting them through the zone gives the wall
        // clock that both the text and the getter must match.
        const QTime wall = QDateTime::fromSecsSinceEpoch(day.instantOf(PrayerTime(i)), timeZone).time();
        QCOMPARE(day.clockText(PrayerTime(i)), wall.toString(QStringLiteral("hh:mm")));
        // The getters agree with that wall clock too, including 00:15 in Nuuk after the skipped
        // hour.
        QCOMPARE(minutes.at(i), wall.hour() * 60 + wall.minute());
    }
}

void tst_PrayerTimeCalculator::moonsightingKeepsItsOwnRule_data()
{
    QTest::addColumn<HighLatitudeRule>("rule");
    QTest::newRow("middle of the night") << HighLatitudeRule::MiddleOfTheNight;
    QTest::newRow("seventh of the night") << HighLatitudeRule::SeventhOfTheNight;
    QTest::newRow("twilight angle") << HighLatitudeRule::TwilightAngle;
    QTest::newRow("angle only") << HighLatitudeRule::AngleOnly;
}

void tst_PrayerTimeCalculator::moonsightingKeepsItsOwnRule()
{
    // The Committee's seasonal limits are its high-latitude rule, whatever rule the user chose:
    // London on 1 June 2016 as it publishes it (Fajr 02:55, Ishaa 22:23).
    QFETCH(HighLatitudeRule, rule);
    PrayerLocation location;
    location.latitude = 51.507194;
    location.longitude = -0.116711;
    location.zone = QTimeZone("Europe/London");
    // apply() sets method 15's angles and its seasonal limits. The user's rule is set afterwards,
    // so it has the last word, and the method must still keep to its own rule.
    PrayerMethods::apply(PrayerMethods::byNumber(15), location);
    location.highLatitudeRule = rule;
    const PrayerDay day = PrayerTimeCalculator::computeDay(location, QDate(2016, 6, 1));
    QCOMPARE(day.clockText(Fajr), QStringLiteral("02:55"));
    QCOMPARE(day.clockText(Ishaa), QStringLiteral("22:23"));

    // The rule changes nothing on any day, here or above 55 degrees.
    for (double latitude : { 51.507194, 69.6333 }) {
        location.latitude = latitude;
        for (QDate date(2016, 1, 1); date.year() == 2016; date = date.addDays(1)) {
            // The two computations differ only in the rule, so any difference in Fajr or Ishaa
            // comes from the rule.
            location.highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
            const PrayerDay plain = PrayerTimeCalculator::computeDay(location, date);
            location.highLatitudeRule = rule;
            const PrayerDay chosen = PrayerTimeCalculator::computeDay(location, date);
            for (PrayerTime time : { Fajr, Ishaa })
                QVERIFY2(chosen.clockText(time) == plain.clockText(time),
                         qPrintable(QStringLiteral("%1 at %2: %3 against %4").arg(date.toString(Qt::ISODate)).arg(latitude)
                                            .arg(chosen.clockText(time), plain.clockText(time))));
        }
    }
}

void tst_PrayerTimeCalculator::firstDayOfTheMidnightSun_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("maghrib");
    // Whether Fajr and Ishaa are there under a night rule (the angles are not reached).
    QTest::addColumn<bool>("fajr");
    QTest::addColumn<bool>("ishaa");
    // Longyearbyen: on 17 April the sun sets at 00:39 the next morning; from 18 April it does
    // not set at all, so that day has no Maghrib nor Ishaa, though its morning follows a short
    // night with its Fajr. On 24 August it sets again, at 00:10, for a night with an Ishaa.
    QTest::newRow("last sunset") << QDate(2024, 4, 17) << "00:39" << true << true;
    QTest::newRow("first day without one") << QDate(2024, 4, 18) << "--:--" << true << false;
    QTest::newRow("midsummer") << QDate(2024, 6, 21) << "--:--" << false << false;
    QTest::newRow("first sunset again") << QDate(2024, 8, 24) << "00:10" << false << true;
}

void tst_PrayerTimeCalculator::firstDayOfTheMidnightSun()
{
    QFETCH(QDate, date);
    QFETCH(QString, maghrib);
    QFETCH(bool, fajr);
    QFETCH(bool, ishaa);
    PrayerLocation location;
    // 78.2232 N, 15.6267 E with the Longyearbyen zone id; no method is applied, so the location's
    // default angles hold.
    location.latitude = 78.2232;
    location.longitude = 15.6267;
    location.zone = QTimeZone("Arctic/Longyearbyen");
    for (HighLatitudeRule rule : { HighLatitudeRule::MiddleOfTheNight, HighLatitudeRule::AngleOnly }) {
        location.highLatitudeRule = rule;
        const PrayerDay day = PrayerTimeCalculator::computeDay(location, date);
        QCOMPARE(day.clockText(Maghrib), maghrib);
        QVERIFY(day.has(Dhuhr));
        // byRule is false for AngleOnly, where Fajr and Ishaa need angles that are not reached on
        // these dates.
        const bool byRule = rule != HighLatitudeRule::AngleOnly;
        QCOMPARE(day.has(Fajr), fajr && byRule);
        QCOMPARE(day.has(Ishaa), ishaa && byRule);
        // Times that are present keep day order, even when Maghrib at 00:39 counts past 1440.
        if (day.has(Fajr))
            QVERIFY(day.dayMinutes[Fajr] < day.dayMinutes[Sunrise]);
        if (day.has(Ishaa))
            QVERIFY(day.dayMinutes[Ishaa] > day.dayMinutes[Maghrib]);
    }
}

// Runs the tests under a QCoreApplication with no GUI; the .moc include supplies the meta-object
// code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(tst_PrayerTimeCalculator)
#include "tst_prayertimecalculator.moc"

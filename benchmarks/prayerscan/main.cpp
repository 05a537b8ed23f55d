// prayer_scan: how often the calculator's special rules apply, and how smoothly Fajr and Ishaa
// move. For every city of the city table beyond a latitude, every method and every day of a span
// of years (each city at its standard offset), it counts the days that needed a window outside
// the day, the days without a sunrise or a sunset, the days the high-latitude limit set a time
// and the days with an absent time, and finds the largest day-to-day change of Fajr and Ishaa.
#include <islamiccalendar.h>
#include <prayermethod.h>
#include <prayertimecalculator.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTimeZone>

#include <cmath>

namespace {

// The name and zone id come from the table. The location comes from the calculator that parsed the
// table's position, and main replaces its zoneOffsetSeconds with the zone's standard offset.
struct City
{
    QString name;
    QString zoneId;
    PrayerLocation location;
};

// One tally per method. days goes up by one for each computed day, and each other field adds the
// matching flag of that day.
struct Counts
{
    qint64 days = 0;
    qint64 extraWindow = 0;
    qint64 noRiseOrSet = 0;
    qint64 limited = 0;
    qint64 absent = 0;
};

// The largest day-to-day change of one time, and where it happens.
struct Leap
{
    int minutes = 0;
    QString city;
    QDate date;

    // The test is a strict >, so on a tie the first place and date found are kept. minutes starts
    // at 0, so a change of 0 is never recorded and city stays empty with an invalid date.
    void take(int change, const QString &where, const QDate &day)
    {
        if (change > minutes) {
            minutes = change;
            city = where;
            date = day;
        }
    }
};

// Umm al-Qurah's Ishaa moves by half an hour on the first and the day after the last of Ramadan.
bool ramadanEdge(const QDate &date)
{
    // True when the Hijri month differs from the one of the day before and either month is 9. So 1
    // Ramadan (8 to 9) and 1 Shawwal (9 to 10) both count. Each call converts four dates.
    const double jd = double(date.toJulianDay());
    return IslamicCalendar::julianDayToHijri(jd).month != IslamicCalendar::julianDayToHijri(jd - 1).month
            && (IslamicCalendar::julianDayToHijri(jd).month == 9 || IslamicCalendar::julianDayToHijri(jd - 1).month == 9);
}

// A table that cannot be opened gives an empty list, which main reports as an error.
QList<City> readCities(const QString &path, double minimumLatitude)
{
    QList<City> cities;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return cities;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        // Only lines that split into exactly seven ", "-separated fields are used. Fields 5 and 6
        // hold the latitude and longitude text.
        const QStringList fields = line.split(QStringLiteral(", "));
        if (fields.size() != 7)
            continue;
        // The calculator parses the position text. A city at exactly the minimum latitude is
        // dropped, so "--above 40" keeps only cities beyond 40 degrees.
        PrayerTimeCalculator reader;
        reader.setPosition(fields.at(5), fields.at(6));
        if (std::fabs(reader.latitudeDegrees()) <= minimumLatitude)
            continue;
        City city;
        city.name = fields.at(0);
        city.zoneId = fields.at(3);
        city.location = reader.location();
        cities.append(city);
    }
    return cities;
}

// The column widths match the header that main prints, so the rows line up under it.
void print(QTextStream &out, const QString &label, const Counts &counts)
{
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(label, -16)
                   .arg(counts.days, 9)
                   .arg(counts.extraWindow, 12)
                   .arg(counts.noRiseOrSet, 11)
                   .arg(counts.limited, 9)
                   .arg(counts.absent, 9);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Counts the days on which the calculator's special rules apply."));
    parser.addHelpOption();
    const QCommandLineOption tableOption(QStringLiteral("table"), QStringLiteral("City table (az_timezone.cfg)."),
                                         QStringLiteral("path"), QStringLiteral(VYN_SCAN_CITY_TABLE));
    const QCommandLineOption latitudeOption(QStringLiteral("above"), QStringLiteral("Latitude, north or south (default 40)."),
                                            QStringLiteral("degrees"), QStringLiteral("40"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("First year (default 2024)."),
                                        QStringLiteral("year"), QStringLiteral("2024"));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("Last year (default 2031)."),
                                      QStringLiteral("year"), QStringLiteral("2031"));
    parser.addOptions({ tableOption, latitudeOption, fromOption, toOption });
    parser.process(app);

    const QList<City> cities = readCities(parser.value(tableOption), parser.value(latitudeOption).toDouble());
    const QDate first(parser.value(fromOption).toInt(), 1, 1);
    // An unreadable year gives 0 from toInt. QDate has no year 0, so the date is invalid and the
    // check below stops the run.
    const QDate last(parser.value(toOption).toInt(), 12, 31);
    QTextStream out(stdout);
    if (cities.isEmpty() || !first.isValid() || !last.isValid() || last < first) {
        QTextStream(stderr) << "prayer_scan: no cities, or a bad span of years\n";
        return 1;
    }

    // Indexed by method.number - 1, as in every use below.
    Counts perMethod[PrayerMethods::count];
    Leap fajrLeap[PrayerMethods::count];
    Leap ishaaLeap[PrayerMethods::count];
    // Up to 60 degrees, up to 67, beyond.
    const double bandLimits[3] = { 60.0, 67.0, 90.0 };
    Leap fajrBand[3];
    Leap ishaaBand[3];
    for (const City &city : cities) {
        int band = 0;
        // Band 0 covers up to 60 degrees, 1 up to 67 and 2 beyond. For example, 63 is above 60 but
        // not above 67, so it stays in band 1. The loop stops at 2, so the 90 limit is never
        // tested.
        while (band < 2 && std::fabs(city.location.latitude) > bandLimits[band])
            ++band;
        const QTimeZone zone(city.zoneId.toUtf8());
        PrayerLocation location = city.location;
        // One offset, taken at noon of the first day, holds for the whole span, so clock changes
        // do not show up as leaps. A zone id QTimeZone does not know gives offset 0.
        location.zoneOffsetSeconds = zone.isValid() ? zone.standardTimeOffset(QDateTime(first, QTime(12, 0), zone)) : 0;
        for (const PrayerMethod &method : PrayerMethods::table) {
            // Each method overwrites its fields on the same location, which the next method
            // reuses.
            PrayerMethods::apply(method, location);
            const int index = method.number - 1;
            Counts &counts = perMethod[index];
            // Reset for each method, so the first day of a method is not compared with the last
            // day of the method before it.
            PrayerDay previous;
            bool havePrevious = false;
            for (QDate date = first; date <= last; date = date.addDays(1)) {
                const PrayerDay day = PrayerTimeCalculator::computeDay(location, date);
                ++counts.days;
                counts.extraWindow += day.usedExtraWindow;
                counts.noRiseOrSet += day.noSunriseOrSunset;
                counts.limited += day.nightLimit;
                counts.absent += day.anyAbsent();
                // Days next to an absent time are left out: there is nothing to move from.
                if (havePrevious && !day.anyAbsent() && !previous.anyAbsent()) {
                    const int fajrChange = qAbs(day.dayMinutes[Fajr] - previous.dayMinutes[Fajr]);
                    fajrLeap[index].take(fajrChange, city.name, date);
                    fajrBand[band].take(fajrChange, city.name, date);
                    // The Ishaa change is skipped only for interval methods (Ishaa angle 0) whose
                    // Ramadan interval differs from the usual one, and only on a Ramadan edge. On
                    // those days the jump is set by rule and is not a movement of the sun.
                    const bool intervalEdge = method.ishaaAngle == 0.0
                            && method.ramadanIshaaIntervalMinutes != method.ishaaIntervalMinutes && ramadanEdge(date);
                    if (!intervalEdge) {
                        const int ishaaChange = qAbs(day.dayMinutes[Ishaa] - previous.dayMinutes[Ishaa]);
                        ishaaLeap[index].take(ishaaChange, city.name, date);
                        ishaaBand[band].take(ishaaChange, city.name, date);
                    }
                }
                // previous is updated on days with an absent time too, so the day after such a day
                // is not compared.
                previous = day;
                havePrevious = true;
            }
        }
    }

    out << QStringLiteral("%1 cities beyond %2 degrees, %3 to %4\n")
                   .arg(cities.size())
                   .arg(parser.value(latitudeOption), first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(QStringLiteral("method"), -16)
                   .arg(QStringLiteral("days"), 9)
                   .arg(QStringLiteral("extra window"), 12)
                   .arg(QStringLiteral("no rise/set"), 11)
                   .arg(QStringLiteral("limited"), 9)
                   .arg(QStringLiteral("absent"), 9);
    // The last row is the sum of the per-method rows.
    Counts total;
    for (const PrayerMethod &method : PrayerMethods::table) {
        const Counts &counts = perMethod[method.number - 1];
        print(out, QLatin1String(method.name), counts);
        total.days += counts.days;
        total.extraWindow += counts.extraWindow;
        total.noRiseOrSet += counts.noRiseOrSet;
        total.limited += counts.limited;
        total.absent += counts.absent;
    }
    print(out, QStringLiteral("all"), total);

    out << QStringLiteral("\nlargest day-to-day change (minutes), where and on which day\n");
    Leap fajrAll;
    Leap ishaaAll;
    for (const PrayerMethod &method : PrayerMethods::table) {
        const Leap &fajr = fajrLeap[method.number - 1];
        const Leap &ishaa = ishaaLeap[method.number - 1];
        out << QStringLiteral("%1 Fajr %2 (%3 %4)  Ishaa %5 (%6 %7)\n")
                       .arg(QLatin1String(method.name), -16)
                       .arg(fajr.minutes, 4)
                       .arg(fajr.city, fajr.date.toString(Qt::ISODate))
                       .arg(ishaa.minutes, 4)
                       .arg(ishaa.city, ishaa.date.toString(Qt::ISODate));
        // The overall largest change is picked from the per-method ones. On a tie, take keeps the
        // method that comes first in the table.
        fajrAll.take(fajr.minutes, fajr.city, fajr.date);
        ishaaAll.take(ishaa.minutes, ishaa.city, ishaa.date);
    }
    out << QStringLiteral("%1 Fajr %2 (%3 %4)  Ishaa %5 (%6 %7)\n")
                   .arg(QStringLiteral("all"), -16)
                   .arg(fajrAll.minutes, 4)
                   .arg(fajrAll.city, fajrAll.date.toString(Qt::ISODate))
                   .arg(ishaaAll.minutes, 4)
                   .arg(ishaaAll.city, ishaaAll.date.toString(Qt::ISODate));
    // In the same order as bandLimits.
    const char *const bandNames[3] = { "up to 60", "60 to 67", "beyond 67" };
    for (int band = 0; band < 3; ++band) {
        out << QStringLiteral("%1 Fajr %2 (%3 %4)  Ishaa %5 (%6 %7)\n")
                       .arg(QLatin1String(bandNames[band]), -16)
                       .arg(fajrBand[band].minutes, 4)
                       .arg(fajrBand[band].city, fajrBand[band].date.toString(Qt::ISODate))
                       .arg(ishaaBand[band].minutes, 4)
                       .arg(ishaaBand[band].city, ishaaBand[band].date.toString(Qt::ISODate));
    }
    return 0;
}

/*
 * Turns a location and the parsed options into the tool's printed output: prayer times in text,
 * CSV, JSON or iCalendar form, a Hijri date, a run of Islamic events, or the Qibla direction.
 * printTimes first builds one ToolDay per date with computeDays, then passes the whole list to the
 * printer the format names. Every printer writes through the shared out() stream, and messages go
 * through err(). Before writing to err(), printEvents and printQibla flush out(), so the lines
 * already printed come before the message. Clock texts come from atInstant, which uses the city's
 * zone or else the location's fixed offset.
 */
#include "output.h"

#include <azaansettings.h>
#include <islamiccalendar.h>
#include <prayerextras.h>
#include <qibla.h>
#include <vyndevice.h>
#include <zsystemclock.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

// Function-local static, built on first use, so every printer writes to the same buffered stdout
// stream.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns UsageError so a caller can return this call's result directly as its exit status.
int fail(const QString &message)
{
    err() << "prayertimes: " << message << Qt::endl;
    return UsageError;
}

namespace {

// Indexed by the PrayerTime value, as the loops cast each index to PrayerTime. The names head the
// text columns, and in lower case they serve as CSV and JSON keys and ICS UID parts.
const char *const timeNames[PrayerTimeCount] = { "Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa" };

// One day of the range with what the formats print of it.
struct ToolDay
{
    QDate date;
    PrayerDay times;
    HijriDate hijri;
    PrayerExtras extras;
};

// The stored Imsak and Jumu'ah choices where the phone has a settings file (nothing is written
// for it); the options given replace them.
void extraChoices(const ToolOptions &options, int &imsakMinutes, int &jumuahMinutes)
{
    imsakMinutes = PrayerExtras::defaultImsakMinutes;
    jumuahMinutes = -1;
    if (QFile::exists(VynDevice::hostPath(AzaanSettings::filePath()))) {
        imsakMinutes = AzaanSettings::instance()->imsakMinutes();
        jumuahMinutes = AzaanSettings::instance()->jumuahMinutes();
    }
    if (options.imsakGiven)
        imsakMinutes = options.imsakMinutes;
    if (options.jumuahGiven)
        jumuahMinutes = options.jumuahMinutes;
}

// today always holds the times of the date being filled. With extras, the next day computed for
// the night's end is carried over as the following day's times, so each date is computed once.
// Without extras, the next day is computed only when another date follows. Example: first equal to
// last calls dayOf once without extras and twice with them. If last is before first, the loop
// never runs and the list is empty.
QList<ToolDay> computeDays(const ToolOptions &options, const ToolLocation &location)
{
    IslamicCalendar calendar;
    applyHijriOptions(options, calendar);
    int imsakMinutes = 0;
    int jumuahMinutes = -1;
    extraChoices(options, imsakMinutes, jumuahMinutes);
    PrayerLocation where = location.location;
    // Writes the zone offset for each date into the captured copy before computing, so a daylight
    // saving change moves the offset from that date on.
    const auto dayOf = [&](const QDate &date) {
        where.zoneOffsetSeconds = offsetOn(location, date);
        return PrayerTimeCalculator::computeDay(where, date);
    };
    QList<ToolDay> days;
    // Counted in day numbers: stepping a QDate past 9999-12-31 would never end.
    PrayerDay today = dayOf(options.first);
    for (qint64 number = options.first.toJulianDay(); number <= options.last.toJulianDay(); ++number) {
        ToolDay day;
        day.date = QDate::fromJulianDay(number);
        day.times = today;
        day.hijri = calendar.hijriDateOf(day.date);
        // The night's end is the next day's Fajr, computed only when asked for.
        if (options.extra) {
            const PrayerDay tomorrow = dayOf(day.date.addDays(1));
            // Month 9 of the Hijri date is Ramadan, which turns on Imsak and Iftar.
            day.extras = PrayerExtras::of(today, tomorrow, day.hijri.month == 9, imsakMinutes, jumuahMinutes);
            today = tomorrow;
        } else if (number < options.last.toJulianDay()) {
            today = dayOf(day.date.addDays(1));
        }
        days << day;
    }
    return days;
}

// A city with a valid zone gets its local time, daylight saving included. Otherwise the location's
// own fixed offset is used, with no per-day change.
QDateTime atInstant(const ToolLocation &location, qint64 instant)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(instant, Qt::UTC);
    if (location.byCity && location.zone.isValid())
        return utc.toTimeZone(location.zone);
    return utc.toOffsetFromUtc(int(location.location.zoneOffsetSeconds));
}

QString clockAt(const ToolLocation &location, const std::optional<qint64> &instant, const QString &absent)
{
    // An empty optional gives the caller's absent text instead of a clock.
    return instant ? atInstant(location, *instant).toString(QStringLiteral("HH:mm")) : absent;
}

QString hijriText(const HijriDate &hijri)
{
    // Zero-padded, e.g. year 1446, month 9, day 1 gives "1446-09-01".
    return QStringLiteral("%1-%2-%3").arg(hijri.year, 4, 10, QLatin1Char('0')).arg(hijri.month, 2, 10, QLatin1Char('0'))
            .arg(hijri.day, 2, 10, QLatin1Char('0'));
}

// The extra times of a day as name and clock text ("" absent).
QList<QPair<QString, QString>> extraFields(const ToolLocation &location, const ToolDay &day)
{
    // The fixed order of these fields sets the column order for text and CSV and the key order
    // that JSON receives.
    return { { QStringLiteral("midnight"), clockAt(location, day.extras.nightMiddle, QString()) },
             { QStringLiteral("last_third"), clockAt(location, day.extras.lastThird, QString()) },
             { QStringLiteral("imsak"), clockAt(location, day.extras.imsak, QString()) },
             { QStringLiteral("iftar"), clockAt(location, day.extras.iftar, QString()) },
             { QStringLiteral("jumuah"), clockAt(location, day.extras.jumuah, QString()) } };
}

void printText(const ToolOptions &options, const ToolLocation &location, const QList<ToolDay> &days)
{
    out() << "# " << location.header << '\n';
    // A negative width pads on the right, so "Date" fills the ten characters of an ISO date. Each
    // prayer takes seven and each extra nine.
    QString header = QStringLiteral("%1").arg(QStringLiteral("Date"), -10);
    for (const char *name : timeNames)
        header += QStringLiteral(" %1").arg(QLatin1String(name), -7);
    // Only a city's offset can change from day to day, so only cities get the column.
    if (location.byCity)
        header += QStringLiteral(" %1").arg(QStringLiteral("Offset"), -7);
    if (options.extra) {
        for (const char *name : { "Midnight", "LastThird", "Imsak", "Iftar", "Jumuah" })
            header += QStringLiteral(" %1").arg(QLatin1String(name), -9);
    }
    // trimmed() drops the padding after the last column.
    out() << header.trimmed() << '\n';
    for (const ToolDay &day : days) {
        QString row = day.date.toString(Qt::ISODate);
        for (int time = 0; time < PrayerTimeCount; ++time)
            row += QStringLiteral(" %1").arg(day.times.clockText(PrayerTime(time)), -7);
        if (location.byCity)
            row += QStringLiteral(" %1").arg(qint64(day.times.zoneOffsetSeconds), -7);
        if (options.extra) {
            for (const auto &field : extraFields(location, day))
                row += QStringLiteral(" %1").arg(field.second.isEmpty() ? QStringLiteral("-") : field.second, -9);
        }
        out() << row.trimmed() << '\n';
    }
}

QString csvField(const QString &text)
{
    // Fields are quoted only when they hold a comma, quote or newline. Inner quotes are doubled,
    // so a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

void printCsv(const ToolOptions &options, const ToolLocation &location, const QList<ToolDay> &days)
{
    QStringList header { QStringLiteral("date"), QStringLiteral("hijri") };
    for (const char *name : timeNames)
        header << QString::fromLatin1(name).toLower();
    if (options.extra) {
        // A default ToolDay serves only to supply the field names.
        for (const auto &field : extraFields(location, ToolDay()))
            header << field.first;
    }
    // Rows end in CRLF, as CSV files usually do.
    out() << header.join(QLatin1Char(',')) << "\r\n";
    for (const ToolDay &day : days) {
        QStringList row { day.date.toString(Qt::ISODate), hijriText(day.hijri) };
        for (int time = 0; time < PrayerTimeCount; ++time)
            row << (day.times.has(PrayerTime(time)) ? day.times.clockText(PrayerTime(time)) : QString());
        if (options.extra) {
            for (const auto &field : extraFields(location, day))
                row << field.second;
        }
        for (QString &field : row)
            field = csvField(field);
        out() << row.join(QLatin1Char(',')) << "\r\n";
    }
}

void printJson(const ToolOptions &options, const ToolLocation &location, const QList<ToolDay> &days)
{
    QJsonArray list;
    for (const ToolDay &day : days) {
        QJsonObject entry { { QStringLiteral("date"), day.date.toString(Qt::ISODate) },
                            { QStringLiteral("hijri"), hijriText(day.hijri) },
                            { QStringLiteral("offset"), qint64(day.times.zoneOffsetSeconds) } };
        for (int time = 0; time < PrayerTimeCount; ++time) {
            const QString name = QString::fromLatin1(timeNames[time]).toLower();
            entry.insert(name, day.times.has(PrayerTime(time)) ? QJsonValue(day.times.clockText(PrayerTime(time)))
                                                               : QJsonValue(QJsonValue::Null));
        }
        if (options.extra) {
            for (const auto &field : extraFields(location, day))
                entry.insert(field.first, field.second.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(field.second));
        }
        list.append(entry);
    }
    QJsonObject document { { QStringLiteral("location"), location.header }, { QStringLiteral("days"), list } };
    // The zone id is added only when clock texts were rendered in that zone.
    if (location.byCity && location.zone.isValid())
        document.insert(QStringLiteral("zone"), QString::fromUtf8(location.zone.id()));
    out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
}

// A content line of an iCalendar file, folded at 75 octets without splitting a character.
void icsLine(const QString &line)
{
    // Folds by UTF-8 byte count. The first line holds at most 75 bytes, and each continuation
    // holds 74 after its leading space. Example: 100 ASCII bytes give 75, then a space and 25.
    const QByteArray bytes = line.toUtf8();
    int start = 0;
    int limit = 75;
    while (bytes.size() - start > limit) {
        int cut = start + limit;
        // Backs the cut up past continuation bytes (10xxxxxx), so a multibyte character moves
        // whole to the next line.
        while (cut > start && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out() << QString::fromUtf8(bytes.mid(start, cut - start)) << "\r\n ";
        start = cut;
        // The space that starts a continuation counts.
        limit = 74;
    }
    out() << QString::fromUtf8(bytes.mid(start)) << "\r\n";
}

QString icsText(QString text)
{
    // Backslashes are escaped first, so the backslashes added by the later escapes are not
    // doubled.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char(';'), QLatin1String("\\;"))
            .replace(QLatin1Char(','), QLatin1String("\\,"))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString icsOffset(int seconds)
{
    // Example: -12600 seconds is 210 minutes, giving "-0330". 19800 gives "+0530".
    const int minutes = qAbs(seconds) / 60;
    return QStringLiteral("%1%2%3")
            .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The zone's observances around the range, each change as a component of its own, so a
// calendar needs no rules of its own to place the times.
void printTimeZone(const QTimeZone &zone, const QDate &first, const QDate &last)
{
    icsLine(QStringLiteral("BEGIN:VTIMEZONE"));
    icsLine(QStringLiteral("TZID:") + QString::fromUtf8(zone.id()));
    // Starting a year before the range picks up the last change before first, so the observance in
    // force at the start is usually listed. The two days after last cover the final date's times.
    const QDateTime from(first.addDays(-366), QTime(0, 0), Qt::UTC);
    const QDateTime to(last.addDays(2), QTime(0, 0), Qt::UTC);
    const QTimeZone::OffsetDataList changes = zone.transitions(from, to);
    // A zone with no change in that span gets one standard observance at a constant offset.
    if (changes.isEmpty()) {
        const int offset = zone.offsetFromUtc(from);
        icsLine(QStringLiteral("BEGIN:STANDARD"));
        icsLine(QStringLiteral("DTSTART:19700101T000000"));
        icsLine(QStringLiteral("TZOFFSETFROM:") + icsOffset(offset));
        icsLine(QStringLiteral("TZOFFSETTO:") + icsOffset(offset));
        icsLine(QStringLiteral("END:STANDARD"));
    }
    for (const QTimeZone::OffsetData &change : changes) {
        // The offset one second before the change is the one the change leaves.
        const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        // A positive daylight offset marks summer time. Every other change counts as standard.
        const QString kind = change.daylightTimeOffset > 0 ? QStringLiteral("DAYLIGHT") : QStringLiteral("STANDARD");
        icsLine(QStringLiteral("BEGIN:") + kind);
        // The local time the change happens at, on the clock before it.
        icsLine(QStringLiteral("DTSTART:")
                + change.atUtc.addSecs(before).toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss")));
        icsLine(QStringLiteral("TZOFFSETFROM:") + icsOffset(before));
        icsLine(QStringLiteral("TZOFFSETTO:") + icsOffset(change.offsetFromUtc));
        if (!change.abbreviation.isEmpty())
            icsLine(QStringLiteral("TZNAME:") + icsText(change.abbreviation));
        icsLine(QStringLiteral("END:") + kind);
    }
    icsLine(QStringLiteral("END:VTIMEZONE"));
}

// Prints only the five prayers, as fifteen-minute transparent events. The UID is built from the
// date, the prayer's own name and the coordinates, so importing again matches the same events.
void printIcs(const ToolOptions &options, const ToolLocation &location, const QList<ToolDay> &days)
{
    const bool zoned = location.byCity && location.zone.isValid();
    // Keeps the header text before ", method"; a header without it stays whole.
    const QString place = location.header.section(QStringLiteral(", method"), 0, 0);
    icsLine(QStringLiteral("BEGIN:VCALENDAR"));
    icsLine(QStringLiteral("VERSION:2.0"));
    icsLine(QStringLiteral("PRODID:-//Vyn//prayertimes//EN"));
    icsLine(QStringLiteral("CALSCALE:GREGORIAN"));
    icsLine(QStringLiteral("X-WR-CALNAME:") + icsText(QStringLiteral("Prayer times, ") + place));
    if (zoned)
        printTimeZone(location.zone, options.first, options.last);
    // One DTSTAMP, read once, serves every event.
    const QString stamp = ZSystemClock::currentDateTime().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString where = QStringLiteral("%1,%2").arg(location.location.latitude, 0, 'f', 4).arg(location.location.longitude, 0, 'f', 4);
    for (const ToolDay &day : days) {
        for (const PrayerTime time : fivePrayers) {
            if (!day.times.has(time))
                continue;
            const QDateTime at = atInstant(location, day.times.instantOf(time));
            QString name = QString::fromLatin1(timeNames[time]);
            // Only the summary changes on Fridays; the UID still says dhuhr.
            if (time == Dhuhr && day.date.dayOfWeek() == Qt::Friday)
                name = QStringLiteral("Jumu'ah");
            icsLine(QStringLiteral("BEGIN:VEVENT"));
            icsLine(QStringLiteral("UID:%1-%2-%3@prayertimes.vyn")
                            .arg(day.date.toString(QStringLiteral("yyyyMMdd")), QString::fromLatin1(timeNames[time]).toLower(), where));
            icsLine(QStringLiteral("DTSTAMP:") + stamp);
            // With a zone, DTSTART is local time tied to the VTIMEZONE printed above. Otherwise it
            // is UTC with a Z.
            if (zoned)
                icsLine(QStringLiteral("DTSTART;TZID=%1:%2").arg(QString::fromUtf8(location.zone.id()),
                                                                   at.toString(QStringLiteral("yyyyMMdd'T'HHmmss"))));
            else
                icsLine(QStringLiteral("DTSTART:") + at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
            icsLine(QStringLiteral("DURATION:PT15M"));
            icsLine(QStringLiteral("SUMMARY:") + icsText(name));
            icsLine(QStringLiteral("LOCATION:") + icsText(place));
            icsLine(QStringLiteral("TRANSP:TRANSPARENT"));
            icsLine(QStringLiteral("END:VEVENT"));
        }
    }
    icsLine(QStringLiteral("END:VCALENDAR"));
}

} // namespace

// Always returns Success; the output is flushed before returning.
int printTimes(const ToolOptions &options, const ToolLocation &location)
{
    const QList<ToolDay> days = computeDays(options, location);
    switch (options.format) {
    case ToolFormat::Text:
        printText(options, location, days);
        break;
    case ToolFormat::Csv:
        printCsv(options, location, days);
        break;
    case ToolFormat::Json:
        printJson(options, location, days);
        break;
    case ToolFormat::Ics:
        printIcs(options, location, days);
        break;
    }
    out().flush();
    return Success;
}

int printHijri(const ToolOptions &options, const QDate &date)
{
    IslamicCalendar calendar;
    applyHijriOptions(options, calendar);
    const HijriDate hijri = calendar.hijriDateOf(date);
    // Prints the ISO date, then the Hijri day, month name and year.
    out() << date.toString(Qt::ISODate) << ' ' << hijri.day << ' '
          << IslamicCalendar::hijriMonthName(hijri.month) << ' ' << hijri.year << Qt::endl;
    return Success;
}

// Each event found becomes the start of the next search, so count events print in date order.
int printEvents(const ToolOptions &options, const QDate &date, int count)
{
    IslamicCalendar calendar;
    applyHijriOptions(options, calendar);
    GregorianDate current = GregorianDate::fromDate(date);
    for (int i = 0; i < count; ++i) {
        GregorianDate next;
        QString name;
        calendar.nextIslamicEvent(current, next, name);
        const QDate nextDate = next.toDate();
        // ISO dates end with year 9999; an event past it has no date to print.
        if (!nextDate.isValid() || nextDate.year() > 9999 || nextDate <= current.toDate()) {
            out().flush();
            err() << "prayertimes: no further event before the year 10000" << Qt::endl;
            return OutOfRange;
        }
        out() << nextDate.toString(Qt::ISODate) << ' ' << name << '\n';
        current = next;
    }
    out().flush();
    return Success;
}

int printQibla(const ToolLocation &location)
{
    const Qibla qibla = Qibla::from(location.location.latitude, location.location.longitude);
    // The header names the place; its method has nothing to do with the direction.
    out() << "# " << location.header.section(QStringLiteral(", method"), 0, 0) << '\n';
    // The distance is rounded to whole kilometres in every case.
    const QString distance = QString::number(qibla.kilometres, 'f', 0);
    switch (qibla.kind) {
    case Qibla::Case::Bearing:
        out() << QStringLiteral("Qibla %1 degrees from true north, %2 km to the Kaaba")
                         .arg(QString::number(qibla.degrees, 'f', 2), distance)
              << Qt::endl;
        return Success;
    case Qibla::Case::AtKaaba:
        out() << QStringLiteral("At the Kaaba (%1 km): every direction").arg(distance) << Qt::endl;
        return Success;
    case Qibla::Case::Antipode:
        out() << QStringLiteral("Opposite the Kaaba (%1 km): every direction is as short").arg(distance) << Qt::endl;
        return Success;
    // Only the pole case leaves the switch; it ends in the UsageError below.
    case Qibla::Case::Pole:
        break;
    }
    out().flush();
    err() << "prayertimes: at a pole there is no direction from true north (the Kaaba is " << distance
          << " km away)" << Qt::endl;
    return UsageError;
}

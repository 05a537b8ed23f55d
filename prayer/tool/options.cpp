/*
 * Turns the prayertimes command line into a ToolOptions, and then into the location the times are
 * computed for. parseToolOptions checks in a fixed order: the mode options first, with --batch
 * returning at once; then the date and the Hijri choices, where --hijri and --events stop; then
 * the days, format and extras, the method choices, and last whether a city, a position or the
 * stored settings give the place. resolveLocation runs after it. It reads the stored settings or
 * the named city from the device data, installing that data when it is missing, and lays the
 * options given over the stored choices through applyChoices. offsetOn gives the zone offset for
 * one day, and applyHijriOptions sets up a calendar from the same options.
 */
#include "options.h"

#include <azaansettings.h>
#include <citytable.h>
#include <prayerextras.h>
#include <prayerlocation.h>
#include <prayermethod.h>
#include <vyndevice.h>
#include <worldclock_service.h>
#include <zsystemclock.h>

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// The largest zone offset --offset accepts, in seconds on either side of GMT: one whole day.
const double largestOffset = 86400;

// The application description, printed by --help ahead of the options' own lines.
const char description[] =
        "Prints prayer times (Fajr, Sunrise, Dhuhr, Asr, Maghrib, Ishaa; \"--:--\" when a time\n"
        "does not occur that day), Hijri dates and Islamic events.\n\n"
        "Examples:\n"
        "  prayertimes --city \"Abu Dhabi\" --date 2024-03-11\n"
        "  prayertimes --lat 24.28N --lon 054.22E --offset 14400 --from 2024-03-01 --to 2024-03-31\n"
        "  prayertimes --hijri 2024-03-11\n"
        "  prayertimes --events 2024-01-01 --count 7\n"
        "  prayertimes --qibla --city London\n"
        "  prayertimes --city Mecca --month 2024-03 --extra\n"
        "  prayertimes --city Mecca --month 2024-03 --format ics > prayers.ics\n"
        "  prayertimes --lat 51.30N --lon 000.07W --offset 3600 --method moonsighting --asr hanafi\n"
        "  prayertimes --adjust dhuhr=2,maghrib=3      (the stored city and choices of the phone)\n"
        "  printf '24.28N\\t054.22E\\t14400\\t1\\t1710144000\\n' | prayertimes --batch\n\n"
        "Without --city or a position, the city and choices stored on the phone (its device root)\n"
        "are used. With --city NAME, the phone's stored choices apply to that city: method, Asr,\n"
        "high-latitude rule, minute adjustments, Hijri calendar and correction. With --lat, --lon\n"
        "and --offset none of them does (method 1, standard Asr, middle of the night, no minutes).\n"
        "Any option given replaces the stored choice. Every time is the clock time at its instant,\n"
        "also across a daylight-saving switch within the day.\n\n"
        "--batch reads one case a line from stdin: latitude text, longitude text, zone offset in\n"
        "seconds, method number text (anything but 1-15 means 1) and Unix time, separated by TABs.\n"
        "It prints one line for every line read: the six times, or \"error\" for a bad line (its\n"
        "reason on stderr, exit status 2). Times are those of the local day containing the instant.";

// A number of the table or one of its names, in any case.
bool parseMethod(const QString &text, int &number)
{
    // A text that reads as a number must lie between 1 and PrayerMethods::count and is then not
    // tried as a name, so "0" or "99" fail. Any other text takes the number of the first table
    // entry whose name equals it, ignoring case. On failure, number may hold the 0 left by the
    // number attempt.
    bool ok = false;
    number = text.toInt(&ok);
    if (ok)
        return number >= 1 && number <= PrayerMethods::count;
    for (const PrayerMethod &method : PrayerMethods::table) {
        if (QLatin1String(method.name).compare(text, Qt::CaseInsensitive) == 0) {
            number = method.number;
            return true;
        }
    }
    return false;
}

// Degrees, optionally a dot and whole minutes, then the hemisphere letter ("24.28N").
bool checkPosition(const QString &text, const QString &hemispheres, int maximumDegrees)
{
    // Built once for all calls. The letter is optional and must be uppercase. Minutes are whole
    // minutes, so "24.5N" is 24 degrees 5 minutes, not 24.5 degrees.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})(?:\\.(\\d{1,2}))?([A-Z]?)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const int degrees = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const QString hemisphere = match.captured(3);
    // An absent letter passes; a letter that is present must be one of hemispheres.
    if (!hemisphere.isEmpty() && !hemispheres.contains(hemisphere))
        return false;
    // Compared in minutes. For latitude the limit is 5400, so "90.00N" passes and "90.01N" (5401)
    // fails; minutes of 60 or more fail at any degree.
    return minutes < 60 && degrees * 60 + minutes <= maximumDegrees * 60;
}

bool parseDate(const QString &text, QDate &date)
{
    // Only ISO dates are read; a text QDate cannot read leaves date invalid and returns false.
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

bool ensureDeviceData()
{
    // Both tables are read from under the device root: the world clock's cities and the city
    // table. If either is missing, the device image is installed and its success decides the
    // result.
    const bool present = QFile::exists(VynDevice::hostPath(QStringLiteral("/usr/SYSqtapp/worldclock/worldcities.tsv")))
            && QFile::exists(VynDevice::hostPath(QStringLiteral("/usr/SYSqtapp/homescreen/az_timezone.cfg")));
    return present || VynDevice::installImage();
}

QString badDate(const QString &text)
{
    return QStringLiteral("bad date \"%1\" (use YYYY-MM-DD)").arg(text);
}

// One of the names, in any case; its index.
int pickName(const QString &text, std::initializer_list<const char *> names)
{
    // Returns the index of the first name equal to text, ignoring case, or -1. Callers turn the
    // index into an enum value, so a name's place in the list is its value.
    int index = 0;
    for (const char *name : names) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return index;
        ++index;
    }
    return -1;
}

bool boundedInt(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    // The text is trimmed and read in base 10. value is written even when it is out of range, but
    // false comes back in that case.
    value = text.trimmed().toInt(&ok, 10);
    return ok && value >= low && value <= high;
}

// "2,0,0,0,3,0" (Fajr, sunrise, Dhuhr, Asr, Maghrib, Ishaa) or "dhuhr=2,maghrib=3".
bool parseAdjustments(const QString &text, int (&minutes)[PrayerTimeCount])
{
    // The positional order of the six times, also used to resolve named entries.
    static const char *const names[PrayerTimeCount] = { "fajr", "sunrise", "dhuhr", "asr", "maghrib", "ishaa" };
    const QStringList parts = text.split(QLatin1Char(','));
    // A single '=' anywhere makes every part a name=minutes pair, so "2,dhuhr=3" fails on the name
    // "2". Without an '=', exactly six numbers are needed, and an empty text (one empty part)
    // fails.
    const bool named = text.contains(QLatin1Char('='));
    if (!named && parts.size() != PrayerTimeCount)
        return false;
    for (int i = 0; i < parts.size(); ++i) {
        int time = i;
        QString value = parts.at(i);
        if (named) {
            const QString name = value.section(QLatin1Char('='), 0, 0).trimmed();
            // Takes everything after the first '=', so "dhuhr=2=3" reaches boundedInt as "2=3" and
            // fails.
            value = value.section(QLatin1Char('='), 1);
            time = -1;
            // A name given twice keeps its last minutes; times that are not named keep what
            // minutes already held.
            for (int t = 0; t < PrayerTimeCount; ++t) {
                if (name.compare(QLatin1String(names[t]), Qt::CaseInsensitive) == 0)
                    time = t;
            }
            if (time < 0)
                return false;
        }
        // A failure can leave earlier entries already written.
        if (!boundedInt(value, -30, 30, minutes[time]))
            return false;
    }
    return true;
}

} // namespace

OptionsResult parseToolOptions(const QStringList &arguments, ToolOptions &options, QString &problem)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(description));
    parser.addHelpOption();
    const QCommandLineOption cityOption(QStringLiteral("city"),
            QStringLiteral("City of the world clock; position from the city table."), QStringLiteral("name"));
    const QCommandLineOption latOption(QStringLiteral("lat"), QStringLiteral("Latitude, e.g. 24.28N (degrees.minutes)."),
                                       QStringLiteral("text"));
    const QCommandLineOption lonOption(QStringLiteral("lon"), QStringLiteral("Longitude, e.g. 054.22E (degrees.minutes)."),
                                       QStringLiteral("text"));
    const QCommandLineOption offsetOption(QStringLiteral("offset"),
            QStringLiteral("Zone offset from GMT in seconds, east positive."), QStringLiteral("seconds"));
    // Built from the method table, so the help lists every entry by number and name.
    QString methodHelp;
    for (const PrayerMethod &method : PrayerMethods::table)
        methodHelp += QStringLiteral("%1 %2, ").arg(method.number).arg(QLatin1String(method.name));
    const QCommandLineOption methodOption(QStringLiteral("method"),
            methodHelp + QStringLiteral("number or name (default: the stored one, or 1)."), QStringLiteral("method"));
    const QCommandLineOption asrOption(QStringLiteral("asr"), QStringLiteral("Asr: standard or hanafi."),
                                       QStringLiteral("school"));
    const QCommandLineOption highLatitudeOption(QStringLiteral("high-lat"),
            QStringLiteral("High-latitude rule: middle, seventh, twilight or angle-only."), QStringLiteral("rule"));
    const QCommandLineOption adjustOption(QStringLiteral("adjust"),
            QStringLiteral("Minutes (-30 to 30) for Fajr, sunrise, Dhuhr, Asr, Maghrib and Ishaa: six numbers, "
                           "or name=minutes pairs, separated by commas."),
            QStringLiteral("minutes"));
    const QCommandLineOption hijriAdjustOption(QStringLiteral("hijri-adjust"),
            QStringLiteral("Days added to the Hijri date (-2 to 2)."), QStringLiteral("days"));
    const QCommandLineOption hijriCalendarOption(QStringLiteral("hijri-calendar"),
            QStringLiteral("Hijri calendar: tabular or umm-al-qura."), QStringLiteral("calendar"));
    const QCommandLineOption dateOption(QStringLiteral("date"), QStringLiteral("Day, YYYY-MM-DD (default today)."),
                                        QStringLiteral("date"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("First day of a range."),
                                        QStringLiteral("date"));
    const QCommandLineOption toOption(QStringLiteral("to"), QStringLiteral("Last day of a range."),
                                      QStringLiteral("date"));
    const QCommandLineOption hijriOption(QStringLiteral("hijri"), QStringLiteral("Print the Hijri date of the day."));
    const QCommandLineOption eventsOption(QStringLiteral("events"),
            QStringLiteral("Print the next Islamic events after the day."));
    // Defaults to "7", so value() gives 7 when --count is absent.
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Number of events (default 7)."),
                                         QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption batchOption(QStringLiteral("batch"), QStringLiteral("Read cases from stdin."));
    const QCommandLineOption monthOption(QStringLiteral("month"), QStringLiteral("Every day of a month, YYYY-MM."),
                                         QStringLiteral("month"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
            QStringLiteral("Times as text (the default), csv, json or ics (an iCalendar file: one event a prayer, "
                           "at the city's zone)."),
            QStringLiteral("format"));
    const QCommandLineOption extraOption(QStringLiteral("extra"),
            QStringLiteral("Also the middle of the night and the start of its last third (Maghrib to the next Fajr), "
                           "Imsak and Iftar in Ramadan, Jumu'ah on Fridays."));
    const QCommandLineOption imsakOption(QStringLiteral("imsak"),
            QStringLiteral("Imsak's minutes before Fajr, 0 to 60 (default: the stored one, or 10)."),
            QStringLiteral("minutes"));
    const QCommandLineOption jumuahOption(QStringLiteral("jumuah"),
            QStringLiteral("The mosque's time of Jumu'ah, HH:MM (default: the stored one, or Dhuhr)."),
            QStringLiteral("time"));
    const QCommandLineOption qiblaOption(QStringLiteral("qibla"),
            QStringLiteral("Print the direction of the Kaaba (degrees from true north) and the distance to it."));
    // Only the options registered here are recognised; parse rejects any other.
    parser.addOptions({ cityOption, latOption, lonOption, offsetOption, methodOption, asrOption, highLatitudeOption,
                        adjustOption, hijriAdjustOption, hijriCalendarOption, dateOption, fromOption, toOption,
                        hijriOption, eventsOption, countOption, batchOption, qiblaOption, monthOption, formatOption,
                        extraOption, imsakOption, jumuahOption });
    parser.addPositionalArgument(QStringLiteral("date"), QStringLiteral("Day, as --date."), QStringLiteral("[date]"));

    // Every check below returns through this, leaving its message in problem.
    const auto error = [&problem](const QString &message) {
        problem = message;
        return OptionsResult::Error;
    };

    // parse, unlike process, neither prints nor exits. Unknown options and missing values come
    // back as errorText, and help must be checked by hand just below.
    if (!parser.parse(arguments))
        return error(parser.errorText());
    // The help text travels back in problem with Help, for main to print as a success.
    if (parser.isSet(QStringLiteral("help"))) {
        problem = parser.helpText();
        return OptionsResult::Help;
    }

    // At most one of the four mode options may be given. The Qibla mode itself is set only later,
    // after the date and method checks, since it still needs a place.
    const int modes = int(parser.isSet(batchOption)) + int(parser.isSet(hijriOption)) + int(parser.isSet(eventsOption))
            + int(parser.isSet(qiblaOption));
    if (modes > 1)
        return error(QStringLiteral("--batch, --hijri, --events and --qibla exclude each other"));
    // Batch returns before any other option is read, so options given along with --batch are
    // accepted and left unused.
    if (parser.isSet(batchOption)) {
        options.mode = ToolMode::Batch;
        return OptionsResult::Run;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return error(QStringLiteral("more than one date given"));
    // One date at most, given either as the argument or with --date but not both.
    if (!positional.isEmpty() && parser.isSet(dateOption))
        return error(QStringLiteral("give the date either as an argument or with --date"));
    const QString dateText = positional.isEmpty() ? parser.value(dateOption) : positional.first();

    // The default day is today by the platform clock, a single day unless --month or --from/--to
    // widen it.
    options.first = ZSystemClock::currentDateTime().date();
    if (!dateText.isEmpty() && !parseDate(dateText, options.first))
        return error(badDate(dateText));
    options.last = options.first;

    // The Hijri options are read before --hijri and --events return, since those modes use them.
    // The options after this point are not checked in those modes.
    if (parser.isSet(hijriAdjustOption)) {
        if (!boundedInt(parser.value(hijriAdjustOption), -2, 2, options.hijriAdjustDays))
            return error(QStringLiteral("bad --hijri-adjust \"%1\" (-2 to 2)").arg(parser.value(hijriAdjustOption)));
        options.hijriAdjustGiven = true;
    }
    if (parser.isSet(hijriCalendarOption)) {
        const int calendar = pickName(parser.value(hijriCalendarOption), { "tabular", "umm-al-qura" });
        if (calendar < 0)
            return error(QStringLiteral("unknown --hijri-calendar \"%1\" (tabular or umm-al-qura)")
                                 .arg(parser.value(hijriCalendarOption)));
        options.hijriCalendar = HijriCalendarKind(calendar);
        options.hijriCalendarGiven = true;
    }

    if (parser.isSet(hijriOption)) {
        options.mode = ToolMode::Hijri;
        return OptionsResult::Run;
    }
    if (parser.isSet(eventsOption)) {
        bool ok = false;
        options.eventCount = parser.value(countOption).toInt(&ok);
        // The count runs from 1 to 10000; a missing --count reads as its default of 7.
        if (!ok || options.eventCount < 1 || options.eventCount > 10000)
            return error(QStringLiteral("bad --count \"%1\" (1 to 10000)").arg(parser.value(countOption)));
        options.mode = ToolMode::Events;
        return OptionsResult::Run;
    }

    if (parser.isSet(monthOption)) {
        if (!dateText.isEmpty() || parser.isSet(fromOption) || parser.isSet(toOption))
            return error(QStringLiteral("give either --month or a date or --from/--to"));
        // "-01" is appended to make an ISO date, and the length check then insists on exactly
        // YYYY-MM. For "2024-02" the days run from 2024-02-01 to 2024-03-01 less one day, which is
        // 2024-02-29.
        const QDate first = QDate::fromString(parser.value(monthOption) + QStringLiteral("-01"), Qt::ISODate);
        if (!first.isValid() || parser.value(monthOption).size() != 7)
            return error(QStringLiteral("bad --month \"%1\" (use YYYY-MM)").arg(parser.value(monthOption)));
        options.first = first;
        options.last = first.addMonths(1).addDays(-1);
    }
    if (parser.isSet(formatOption)) {
        // The index order text, csv, json, ics is the ToolFormat value.
        const int format = pickName(parser.value(formatOption), { "text", "csv", "json", "ics" });
        if (format < 0)
            return error(QStringLiteral("unknown --format \"%1\" (text, csv, json or ics)").arg(parser.value(formatOption)));
        options.format = ToolFormat(format);
    }
    options.extra = parser.isSet(extraOption);
    if (parser.isSet(imsakOption)) {
        if (!boundedInt(parser.value(imsakOption), 0, 60, options.imsakMinutes))
            return error(QStringLiteral("bad --imsak \"%1\" (0 to 60 minutes)").arg(parser.value(imsakOption)));
        options.imsakGiven = true;
    }
    if (parser.isSet(jumuahOption)) {
        // A negative result means the text is not a readable HH:MM.
        options.jumuahMinutes = PrayerExtras::clockMinutes(parser.value(jumuahOption));
        if (options.jumuahMinutes < 0)
            return error(QStringLiteral("bad --jumuah \"%1\" (HH:MM)").arg(parser.value(jumuahOption)));
        options.jumuahGiven = true;
    }

    // A range needs both ends and no single date; equal ends give one day. --month together with
    // either end was already refused above.
    if (parser.isSet(fromOption) || parser.isSet(toOption)) {
        if (!dateText.isEmpty())
            return error(QStringLiteral("give either a date or --from/--to"));
        if (!parser.isSet(fromOption) || !parser.isSet(toOption))
            return error(QStringLiteral("--from and --to go together"));
        if (!parseDate(parser.value(fromOption), options.first))
            return error(badDate(parser.value(fromOption)));
        if (!parseDate(parser.value(toOption), options.last))
            return error(badDate(parser.value(toOption)));
        if (options.last < options.first)
            return error(QStringLiteral("--to is before --from"));
    }

    if (parser.isSet(qiblaOption))
        options.mode = ToolMode::Qibla;
    // Qibla relaxes two checks below: no --offset is needed, and a pole is allowed.
    const bool qibla = options.mode == ToolMode::Qibla;

    options.methodGiven = parser.isSet(methodOption);
    // methodGiven tells applyChoices to replace the stored method; without it, options.method
    // keeps its initial value.
    if (options.methodGiven && !parseMethod(parser.value(methodOption), options.method))
        return error(QStringLiteral("unknown method \"%1\"").arg(parser.value(methodOption)));
    if (parser.isSet(asrOption)) {
        const int school = pickName(parser.value(asrOption), { "standard", "hanafi" });
        if (school < 0)
            return error(QStringLiteral("unknown --asr \"%1\" (standard or hanafi)").arg(parser.value(asrOption)));
        // standard gives shadow factor 1 and hanafi gives 2, the same mapping
        // readStoredPrayerLocation makes from the stored values 0 and 1.
        options.asrFactor = school + 1;
        options.asrGiven = true;
    }
    if (parser.isSet(highLatitudeOption)) {
        const int rule = pickName(parser.value(highLatitudeOption), { "middle", "seventh", "twilight", "angle-only" });
        if (rule < 0)
            return error(QStringLiteral("unknown --high-lat \"%1\" (middle, seventh, twilight or angle-only)")
                                 .arg(parser.value(highLatitudeOption)));
        // The index order middle, seventh, twilight, angle-only is the HighLatitudeRule value.
        options.highLatitudeRule = HighLatitudeRule(rule);
        options.highLatitudeGiven = true;
    }
    if (parser.isSet(adjustOption)) {
        if (!parseAdjustments(parser.value(adjustOption), options.adjustMinutes))
            return error(QStringLiteral("bad --adjust \"%1\" (six minutes -30 to 30, or name=minutes)")
                                 .arg(parser.value(adjustOption)));
        options.adjustGiven = true;
    }

    const bool byCity = parser.isSet(cityOption);
    // Any one of --lat, --lon or --offset chooses the position path, where all three must then be
    // given.
    const bool byPosition = parser.isSet(latOption) || parser.isSet(lonOption) || parser.isSet(offsetOption);
    if (byCity && byPosition)
        return error(QStringLiteral("give either --city NAME or --lat, --lon and --offset"));
    if (!byCity && !byPosition) {
        // No place is given, so resolveLocation reads the stored city and choices.
        options.stored = true;
        return OptionsResult::Run;
    }
    if (byCity) {
        options.byCity = true;
        // Surrounding blanks are dropped; later, the world clock and the city table are asked for
        // this exact text.
        options.city = parser.value(cityOption).trimmed();
        if (options.city.isEmpty())
            return error(QStringLiteral("empty --city (a city of the world clock, e.g. \"Abu Dhabi\")"));
        return OptionsResult::Run;
    }

    // The direction needs no zone.
    if (!parser.isSet(latOption) || !parser.isSet(lonOption) || (!parser.isSet(offsetOption) && !qibla))
        return error(QStringLiteral("--lat, --lon and --offset go together"));
    options.latitudeText = parser.value(latOption);
    options.longitudeText = parser.value(lonOption);
    if (!checkPosition(options.latitudeText, QStringLiteral("NS"), 90))
        return error(QStringLiteral("bad latitude \"%1\" (e.g. 24.28N)").arg(options.latitudeText));
    // At a pole the sun has no meridian passage and no hour angle: no prayer time is defined.
    PrayerTimeCalculator position;
    // The latitude is read through the calculator's own text rules, with no longitude, so the pole
    // check sees the degrees the computation would use. A latitude of 90 degrees, which
    // checkPosition allows, is caught here unless --qibla is given.
    position.setPosition(options.latitudeText, QString());
    if (std::fabs(position.latitudeDegrees()) >= 90 && !qibla)
        return error(QStringLiteral("latitude \"%1\" is a pole, where prayer times are not defined (up to 89.59)")
                             .arg(options.latitudeText));
    if (!checkPosition(options.longitudeText, QStringLiteral("EW"), 180))
        return error(QStringLiteral("bad longitude \"%1\" (e.g. 054.22E)").arg(options.longitudeText));
    // The Qibla direction alone needs no offset, so options.offset is left as it was.
    if (qibla && !parser.isSet(offsetOption))
        return OptionsResult::Run;
    bool ok = false;
    options.offset = parser.value(offsetOption).toDouble(&ok);
    if (!ok || !std::isfinite(options.offset) || std::fabs(options.offset) > largestOffset)
        return error(QStringLiteral("bad --offset \"%1\" (seconds, -86400 to 86400)").arg(parser.value(offsetOption)));
    return OptionsResult::Run;
}

namespace {

// The user's own minutes of the stored choices; damaged values read as none.
void userMinutes(const AzaanSettings::PrayerChoices &stored, int (&minutes)[PrayerTimeCount])
{
    // Uses the same bounds and default as readStoredPrayerLocation when it adds these minutes, so
    // the two agree on what is already in the location.
    for (int time = 0; time < PrayerTimeCount; ++time)
        minutes[time] = AzaanSettings::boundedNumber(stored.adjustments[time], -30, 30, 0);
}

// The choices given on the command line over those the location has; storedUser holds the
// user's own minutes already in it, which come after the method's.
void applyChoices(const ToolOptions &options, PrayerLocation &location, const int (&storedUser)[PrayerTimeCount])
{
    // The new method is applied to a copy, and the user's stored minutes are added again after it,
    // just as readStoredPrayerLocation adds them after the stored method. Only then is location
    // replaced.
    if (options.methodGiven) {
        PrayerLocation method = location;
        PrayerMethods::apply(PrayerMethods::byNumber(options.method), method);
        for (int time = 0; time < PrayerTimeCount; ++time)
            method.adjustMinutes[time] += storedUser[time];
        location = method;
    }
    // The Asr, high-latitude and Hijri choices simply overwrite the location's values.
    if (options.asrGiven)
        location.asrShadowFactor = options.asrFactor;
    if (options.highLatitudeGiven)
        location.highLatitudeRule = options.highLatitudeRule;
    // Adds the difference so that the given minutes replace the stored ones. With stored Dhuhr 2
    // and --adjust dhuhr=5, 3 is added, leaving the method's minutes plus 5. This relies on the
    // method step above having put storedUser back first.
    if (options.adjustGiven) {
        for (int time = 0; time < PrayerTimeCount; ++time)
            location.adjustMinutes[time] += options.adjustMinutes[time] - storedUser[time];
    }
    if (options.hijriAdjustGiven)
        location.hijriAdjustDays = options.hijriAdjustDays;
    if (options.hijriCalendarGiven)
        location.hijriCalendar = options.hijriCalendar;
}

} // namespace

bool resolveLocation(const ToolOptions &options, ToolLocation &result, QString &problem)
{
    // Stored path: the place and choices come from the phone's settings, with the options given
    // laid over them.
    if (options.stored) {
        if (!ensureDeviceData()) {
            problem = QStringLiteral("cannot install the device image into %1").arg(VynDevice::root());
            return false;
        }
        // The default fallback offset of 0.0 stands when the world clock cannot be reached.
        PrayerLocation location = readStoredPrayerLocation();
        // Without both a zone and a position the stored city gives no times, so the run stops with
        // an error.
        if (!location.known) {
            problem = QStringLiteral("the stored city \"%1\" is unknown").arg(location.city);
            return false;
        }
        // Read again for the user's minutes, which readStoredPrayerLocation has already added and
        // which applyChoices must know in order to keep them or take them out.
        const AzaanSettings::PrayerChoices stored = AzaanSettings::instance()->prayerChoices();
        int storedUser[PrayerTimeCount];
        userMinutes(stored, storedUser);
        applyChoices(options, location, storedUser);
        // Only the header uses this method.
        const PrayerMethod &method = options.methodGiven ? PrayerMethods::byNumber(options.method)
                                                         : PrayerMethods::fromStoredText(stored.method);
        result.location = location;
        // byCity makes offsetOn take each day's offset from the zone instead of one fixed number.
        result.byCity = true;
        result.zone = location.zone;
        result.header = QStringLiteral("%1 (stored), method %2").arg(location.city, QLatin1String(method.name));
        return true;
    }

    // All zeros, for locations built without the stored settings, so applyChoices has no stored
    // minutes to take out.
    static const int noMinutes[PrayerTimeCount] = {};
    ToolOptions choices = options;
    // The method is already set below.
    choices.methodGiven = false;
    const PrayerMethod &method = PrayerMethods::byNumber(options.method);
    PrayerTimeCalculator reader;
    // The method goes in by name through the calculator, which is why choices has methodGiven
    // cleared.
    reader.setMethod(QString::fromLatin1(method.name));
    // Position path: a fixed offset from --offset and none of the stored choices.
    if (!options.byCity) {
        reader.setPosition(options.latitudeText, options.longitudeText);
        reader.setZoneOffsetSeconds(options.offset);
        result.header = QStringLiteral("%1 %2, offset %3 s, method %4")
                                .arg(options.latitudeText, options.longitudeText)
                                .arg(options.offset)
                                .arg(QLatin1String(method.name));
        result.location = reader.location();
        applyChoices(choices, result.location, noMinutes);
        return true;
    }

    // City path: unlike the stored path, both the world clock (for the zone) and the city table
    // (for the position) must know the city, or the run fails.
    if (!ensureDeviceData()) {
        problem = QStringLiteral("cannot install the device image into %1").arg(VynDevice::root());
        return false;
    }
    const WORLDCLOCK_Service *service = WORLDCLOCK_Service::getInstance();
    WORLDCLOCK_CityInfo info;
    if (!service || !service->getCityInfo(options.city, info)) {
        problem = QStringLiteral("unknown city \"%1\"").arg(options.city);
        return false;
    }
    CityTable table;
    QString latitudeText;
    QString longitudeText;
    if (!table.lookUp(options.city, latitudeText, longitudeText)) {
        problem = QStringLiteral("city \"%1\" has no position in the city table").arg(options.city);
        return false;
    }
    reader.setPosition(latitudeText, longitudeText);
    const PrayerMethod *chosen = &method;
    // The phone's stored choices for the named city, where the phone has a settings file
    // (nothing is written for it); the options given replace them.
    if (QFile::exists(VynDevice::hostPath(AzaanSettings::filePath()))) {
        // This still reads the stored city, but only its method, Asr, rule, minutes and Hijri
        // choices are kept. The position is replaced by the named city's, known is forced to true,
        // and the zone is replaced below.
        PrayerLocation stored = readStoredPrayerLocation();
        const AzaanSettings::PrayerChoices storedChoices = AzaanSettings::instance()->prayerChoices();
        int storedUser[PrayerTimeCount];
        userMinutes(storedChoices, storedUser);
        stored.latitude = reader.latitudeDegrees();
        stored.longitude = reader.longitudeDegrees();
        stored.known = true;
        applyChoices(options, stored, storedUser);
        // The header names the stored method unless --method was given.
        if (!options.methodGiven)
            chosen = &PrayerMethods::fromStoredText(storedChoices.method);
        result.location = stored;
    } else {
        result.location = reader.location();
        applyChoices(choices, result.location, noMinutes);
    }
    result.location.city = options.city;
    result.byCity = true;
    // The world clock's zone for the named city; it overrides whatever zone the stored city gave.
    result.zone = QTimeZone(info.zoneId.toUtf8());
    // Each time on the city's clock at its instant.
    result.location.zone = result.zone;
    result.header = QStringLiteral("%1 (%2 %3), method %4")
                            .arg(options.city, latitudeText, longitudeText, QLatin1String(chosen->name));
    return true;
}

double offsetOn(const ToolLocation &location, const QDate &date)
{
    // Position runs have one fixed offset for every day. City and stored runs ask the zone,
    // through noonOffsetSeconds, for each date separately.
    if (!location.byCity)
        return location.location.zoneOffsetSeconds;
    return PrayerTimeCalculator::noonOffsetSeconds(location.zone, date);
}

void applyHijriOptions(const ToolOptions &options, IslamicCalendar &calendar)
{
    // The stored choices only where the phone has a settings file; nothing is written for it.
    if ((!options.hijriCalendarGiven || !options.hijriAdjustGiven)
        && QFile::exists(VynDevice::hostPath(AzaanSettings::filePath())))
        applyStoredHijriCalendar(calendar);
    // Stored Hijri choices are loaded first only when at least one of the two options is missing
    // and a settings file exists. Each option given then overrides, and a missing one keeps the
    // calendar's current value. For example, --hijri-adjust 1 alone keeps the stored calendar kind
    // with a correction of one day.
    calendar.setCalendar(options.hijriCalendarGiven ? options.hijriCalendar : calendar.calendar(),
                         options.hijriAdjustGiven ? options.hijriAdjustDays : calendar.adjustDays());
}

#include "prayerlocation.h"

#include "azaansettings.h"
#include "citytable.h"

#include <prayermethod.h>
#include <worldclock_service.h>
#include <zlog.h>
#include <zsystemclock.h>

namespace {

// Unknown or damaged values read as the defaults; the file stays as it is.
HijriCalendarKind hijriCalendarOf(const AzaanSettings::PrayerChoices &stored)
{
    return HijriCalendarKind(AzaanSettings::boundedNumber(stored.hijriCalendar, 0, 1, 0));
}

int hijriAdjustOf(const AzaanSettings::PrayerChoices &stored)
{
    return AzaanSettings::boundedNumber(stored.hijriAdjust, -2, 2, 0);
}

} // namespace

PrayerLocation readStoredPrayerLocation(double fallbackOffsetSeconds)
{
    PrayerLocation location;
    const AzaanSettings::PrayerChoices stored = AzaanSettings::instance()->prayerChoices();
    location.city = stored.city;
    location.zoneOffsetSeconds = fallbackOffsetSeconds;

    bool zoneKnown = false;
    // An unknown city leaves the record's initial -14:00:00.
    WORLDCLOCK_CityInfo info;
    if (WORLDCLOCK_Service *service = WORLDCLOCK_Service::getInstance()) {
        zoneKnown = service->getCityInfo(location.city, info);
        if (zoneKnown) {
            location.zoneOffsetSeconds = double(qint64(info.gmtHours) * 3600 + qint64(info.gmtMinutes) * 60
                                                + info.gmtSeconds);
            location.zone = QTimeZone(info.zoneId.toUtf8());
        }
    }

    const PrayerMethod &method = PrayerMethods::fromStoredText(stored.method);
    PrayerMethods::apply(method, location);
    // Unknown or damaged values read as the defaults; the file stays as it is.
    location.asrShadowFactor = AzaanSettings::boundedNumber(stored.asrMethod, 0, 1, 0) == 1 ? 2 : 1;
    location.highLatitudeRule = HighLatitudeRule(AzaanSettings::boundedNumber(stored.highLatitudeRule, 0, 3, 0));
    for (int time = 0; time < PrayerTimeCount; ++time)
        location.adjustMinutes[time] += AzaanSettings::boundedNumber(stored.adjustments[time], -30, 30, 0);
    location.hijriAdjustDays = hijriAdjustOf(stored);
    location.hijriCalendar = hijriCalendarOf(stored);

    CityTable table;
    CityRecord record;
    bool positionKnown = table.lookUp(location.city, record);
    // Through the calculator's own text rules, so both paths read a position alike.
    PrayerTimeCalculator reader;
    if (positionKnown) {
        reader.setPosition(record.latitudeText, record.longitudeText);
    } else {
        reader.setLatitude(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("N"));
        reader.setLongitude(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("E"));
    }
    location.latitude = reader.latitudeDegrees();
    location.longitude = reader.longitudeDegrees();
    // A world-clock city the table lacks still has the world clock's own position.
    if (!positionKnown && zoneKnown && (info.latitude != 0.0 || info.longitude != 0.0)) {
        location.latitude = info.latitude;
        location.longitude = info.longitude;
        positionKnown = true;
    }

    // Without the world clock's zone, the city table's own zone column; never a made-up offset.
    if (!zoneKnown && positionKnown) {
        const QTimeZone zone(record.zoneId.trimmed().toUtf8());
        if (zone.isValid()) {
            location.zone = zone;
            location.zoneOffsetSeconds = zone.offsetFromUtc(ZSystemClock::currentDateTimeUtc());
            zoneKnown = true;
        }
    }

    // Times for 0 N 0 E, or at a made-up offset, would look like the user's own: better none.
    location.known = zoneKnown && positionKnown;
    if (!location.known) {
        static QString loggedCity;
        if (loggedCity != location.city) {
            loggedCity = location.city;
            qCWarning(zlog("qd_idle")) << "prayer times: stored city" << location.city
                                       << (positionKnown ? "has no known time zone" : "has no known position");
        }
    }
    return location;
}

void applyStoredHijriCalendar(IslamicCalendar &calendar)
{
    const AzaanSettings::PrayerChoices stored = AzaanSettings::instance()->prayerChoices();
    calendar.setCalendar(hijriCalendarOf(stored), hijriAdjustOf(stored));
}

void PrayerTimeCalculator::loadSettings()
{
    setLocation(readStoredPrayerLocation(zoneOffset()));
    compute();
}

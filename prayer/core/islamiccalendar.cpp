#include "islamiccalendar.h"

#include <zresource.h>

#include <unicode/ucal.h>

#include <cmath>
#include <memory>

namespace {

// Day number of 1 Muharram 1 AH minus one (the tabular calendar's civil epoch).
const qint64 hijriEpoch = 1948439;

// Beyond this the day numbers no longer fit the date fields.
const double julianDayLimit = 1.0e9;

qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return quotient;
}

qint64 hijriDayNumber(qint64 year, qint64 month, qint64 day)
{
    // Months alternate 30 and 29 days from Muharram; leap years give Thw al-Hijjah a 30th day.
    return day + floorDivide(59 * (month - 1) + 1, 2) + 354 * (year - 1)
            + floorDivide(3 + 11 * year, 30) + hijriEpoch;
}

bool dayNumberInRange(double jd)
{
    return std::isfinite(jd) && std::fabs(jd) < julianDayLimit;
}

struct IslamicEvent
{
    int month;
    int day;
    const char *id;
    const char *text;
};

// In the order they fall within a Hijri year. QT_TRANSLATE_NOOP names the lookup's context for the
// check that every shipped language translates the identifier.
const IslamicEvent events[] = {
    { 1, 1, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_HIJIRI_NEW_YEAR"), "Hijra New Year" },
    { 1, 10, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_ASHURA"), "Ashura" },
    { 3, 12, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_MAWLID_AN_NABI"), "Mawlid an Nabi" },
    { 9, 1, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_START_OF_RAMADAN"), "Start of Ramadan" },
    { 10, 1, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_EID_AL_FITR"), "Eid al Fitr" },
    { 12, 9, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_WAQFAT_ARAFA"), "Waqfat Arafa" },
    { 12, 10, QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_LIST_B_EID_AL_ADHA"), "Eid al Adha" },
};

} // namespace

double IslamicCalendar::gregorianToJulianDay(int year, int month, int day)
{
    double y = year;
    double m = month;
    if (month == 1 || month == 2) {
        y -= 1;
        m += 12;
    }
    // In doubles throughout: no integer overflow whatever the input.
    const double a = std::trunc(y / 100);
    const double b = 2 - a + std::trunc(a / 4);
    return std::trunc(365.25 * (y + 4716)) + std::trunc(30.6001 * (m + 1)) + day + b - 1524.5;
}

GregorianDate IslamicCalendar::julianDayToGregorian(double jd)
{
    GregorianDate date;
    if (!dayNumberInRange(jd) || jd < 0)
        return date;
    const double z = std::trunc(jd + 0.5);
    const double f = jd + 0.5 - z;
    // Gregorian throughout, like gregorianToJulianDay, so early dates convert back unchanged.
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double a = z + 1 + alpha - std::floor(alpha / 4);
    const double b = a + 1524;
    const double c = std::trunc((b - 122.1) / 365.25);
    const double d = std::trunc(365.25 * c);
    const double e = std::trunc((b - d) / 30.6001);
    date.day = int(std::trunc(b - d - std::trunc(30.6001 * e) + f));
    date.month = int(e <= 13 ? e - 1 : e - 13);
    date.year = int(date.month > 2 ? c - 4716 : c - 4715);
    return date;
}

double IslamicCalendar::hijriToJulianDay(int year, int month, int day)
{
    return double(hijriDayNumber(year, month, day));
}

HijriDate IslamicCalendar::julianDayToHijri(double jd)
{
    HijriDate date;
    if (!dayNumberInRange(jd))
        return date;
    const qint64 n = qint64(std::floor(jd + 0.5));
    // Estimate the year from the mean year length, then settle it exactly.
    qint64 year = floorDivide(30 * (n - hijriEpoch - 1) + 10646, 10631);
    while (hijriDayNumber(year + 1, 1, 1) <= n)
        ++year;
    while (hijriDayNumber(year, 1, 1) > n)
        --year;
    int month = 12;
    while (month > 1 && hijriDayNumber(year, month, 1) > n)
        --month;
    date.year = int(year);
    date.month = month;
    date.day = int(n - hijriDayNumber(year, month, 1) + 1);
    return date;
}

QString IslamicCalendar::gregorianMonthName(int month)
{
    static const char *const names[] = { "January", "February", "March", "April", "May", "June",
                                         "July", "August", "September", "October", "November",
                                         "December" };
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(names[month - 1]);
}

bool IslamicCalendar::isGregorianLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QString IslamicCalendar::hijriMonthName(int month)
{
    static const char *const ids[] = {
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_MUHARRAM"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_SAFAR"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_RABI_I"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_RABI_II"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_JUMADA_I"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_JUMADA_II"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_RAJAB"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_SHABAN"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_RAMADAN"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_SHAWWAL"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_DHU_AL_QIDAH"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_DHU_AL_HIJJAH"),
    };
    static const char *const names[] = { "Muharram", "Safar", "Rabi' I", "Rabi' II", "Jumada I",
                                         "Jumada II", "Rajab", "Sha'ban", "Ramadan", "Shawwal",
                                         "Thw al-Qi'dah", "Thw al-Hijjah" };
    if (month < 1 || month > 12)
        return QString();
    return ZResource::text("IslamicCalendar", ids[month - 1], names[month - 1]);
}

QString IslamicCalendar::solarHijriMonthName(int month)
{
    static const char *const ids[] = {
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_FARVARDIN"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_ORDIBEHESHT"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_KHORDAD"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_TIR"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_MORDAD"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_SHAHRIVAR"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_MEHR"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_ABAN"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_AZAR"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_DEY"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_BAHMAN"),
        QT_TRANSLATE_NOOP("IslamicCalendar", "TXT_RID_STANDARD_ESFAND"),
    };
    static const char *const names[] = { "Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
                                         "Mehr", "Aban", "Azar", "Dey", "Bahman", "Esfand" };
    if (month < 1 || month > 12)
        return QString();
    return ZResource::text("IslamicCalendar", ids[month - 1], names[month - 1]);
}

bool IslamicCalendar::isHijriLeapYear(int year)
{
    const qint64 cycleYear = year - floorDivide(year, 30) * 30;
    return (11 * cycleYear + 3) % 30 > 18;
}

namespace {

struct CalendarCloser
{
    void operator()(UCalendar *calendar) const { ucal_close(calendar); }
};

// The years ICU's Umm al-Qura table covers; the arithmetic calendar elsewhere.
const int ummAlQuraFirstYear = 1300;
const int ummAlQuraLastYear = 1600;

// A day's date in one of ICU's calendars (calendar: opened on first use, for this thread).
bool icuDate(std::unique_ptr<UCalendar, CalendarCloser> &calendar, const char *locale, qint64 julianDay,
             HijriDate &out)
{
    UErrorCode status = U_ZERO_ERROR;
    if (!calendar) {
        static const UChar utc[] = { 'U', 'T', 'C', 0 };
        calendar.reset(ucal_open(utc, -1, locale, UCAL_DEFAULT, &status));
        if (U_FAILURE(status) || !calendar) {
            calendar.reset();
            return false;
        }
    }
    // Noon of the day, so no zone rule can move it to another date.
    const UDate millis = (double(julianDay) - 2440588.0) * 86400000.0 + 43200000.0;
    ucal_setMillis(calendar.get(), millis, &status);
    const int year = ucal_get(calendar.get(), UCAL_EXTENDED_YEAR, &status);
    const int month = ucal_get(calendar.get(), UCAL_MONTH, &status) + 1;
    const int day = ucal_get(calendar.get(), UCAL_DATE, &status);
    if (U_FAILURE(status))
        return false;
    out.year = year;
    out.month = month;
    out.day = day;
    return true;
}

bool ummAlQuraDate(qint64 julianDay, HijriDate &out)
{
    // One calendar per thread: the batch tool computes on several.
    thread_local std::unique_ptr<UCalendar, CalendarCloser> calendar;
    // ICU works a date out from the start of its table each time (some 15 µs). Every month
    // has 29 days at least: a day within 29 days of the last month start read needs no asking.
    thread_local qint64 monthStart = 0;
    thread_local HijriDate month;
    if (month.year != 0 && julianDay >= monthStart && julianDay < monthStart + 29) {
        out = month;
        out.day = int(julianDay - monthStart) + 1;
        return true;
    }
    HijriDate date;
    if (!icuDate(calendar, "en@calendar=islamic-umalqura", julianDay, date) || date.year < ummAlQuraFirstYear
        || date.year > ummAlQuraLastYear)
        return false;
    out = date;
    monthStart = julianDay - date.day + 1;
    month = out;
    month.day = 1;
    return true;
}

} // namespace

bool IslamicCalendar::solarHijriDate(const QDate &date, HijriDate &out)
{
    thread_local std::unique_ptr<UCalendar, CalendarCloser> calendar;
    return date.isValid() && icuDate(calendar, "en@calendar=persian", date.toJulianDay(), out);
}

HijriDate IslamicCalendar::hijriDate(const QDate &date, int adjustDays, HijriCalendarKind calendar)
{
    if (!date.isValid())
        return HijriDate();
    const qint64 julianDay = date.toJulianDay() + adjustDays;
    HijriDate result;
    if (calendar == HijriCalendarKind::UmmAlQura && ummAlQuraDate(julianDay, result))
        return result;
    return julianDayToHijri(double(julianDay));
}

void IslamicCalendar::setCalendar(HijriCalendarKind calendar, int adjustDays)
{
    m_calendar = calendar;
    m_adjustDays = adjustDays;
}

void IslamicCalendar::nextIslamicEvent(const GregorianDate &date, GregorianDate &eventDate,
                                       QString &eventName) const
{
    if (m_calendar != HijriCalendarKind::Tabular || m_adjustDays != 0) {
        // Month lengths come from a table or a sighting: walk the days to the next event.
        const QDate start = date.toDate();
        if (start.isValid()) {
            for (int offset = 1; offset <= 400; ++offset) {
                const QDate day = start.addDays(offset);
                const HijriDate hijri = hijriDate(day, m_adjustDays, m_calendar);
                for (const IslamicEvent &event : events) {
                    if (event.month == hijri.month && event.day == hijri.day) {
                        eventDate = GregorianDate::fromDate(day);
                        eventName = ZResource::text("IslamicCalendar", event.id, event.text);
                        return;
                    }
                }
            }
        }
    }
    const double jd = gregorianToJulianDay(date.year, date.month, date.day);
    const int hijriYear = julianDayToHijri(jd).year;
    const double today = std::trunc(jd) + 1;

    int year = hijriYear + 1;
    const IslamicEvent *chosen = &events[0];
    for (const IslamicEvent &event : events) {
        if (hijriToJulianDay(hijriYear, event.month, event.day) > today) {
            chosen = &event;
            year = hijriYear;
            break;
        }
    }
    eventDate = julianDayToGregorian(hijriToJulianDay(year, chosen->month, chosen->day));
    eventName = ZResource::text("IslamicCalendar", chosen->id, chosen->text);
}

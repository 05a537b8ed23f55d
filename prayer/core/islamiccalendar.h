#ifndef ISLAMICCALENDAR_H
#define ISLAMICCALENDAR_H

#include <QDate>
#include <QString>

struct GregorianDate
{
    int day = 0;
    int month = 0;
    int year = 0;

    static GregorianDate fromDate(const QDate &date) { return { date.day(), date.month(), date.year() }; }
    QDate toDate() const { return QDate(year, month, day); }
};

struct HijriDate
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// The Hijri calendar of the phone: the arithmetic one, or Umm al-Qura (Saudi Arabia's official,
// as ICU carries it; outside its years the arithmetic one).
enum class HijriCalendarKind { Tabular = 0, UmmAlQura };

// Gregorian and Hijri dates, Julian Day numbers, and the Islamic events of the year. Pure
// computation; an object only remembers which Hijri calendar it reads.
class IslamicCalendar
{
public:
    // Start of the day (an integer + 0.5); the Gregorian rule applies to every date.
    static double gregorianToJulianDay(int year, int month, int day);
    // Accepts either form (start of day or noon); a zeroed date for values out of range.
    static GregorianDate julianDayToGregorian(double jd);
    // Day number of noon (an integer).
    static double hijriToJulianDay(int year, int month, int day);
    // Exact inverse of hijriToJulianDay for the day containing jd; zeroed when out of range.
    static HijriDate julianDayToHijri(double jd);

    static QString gregorianMonthName(int month);
    static bool isGregorianLeapYear(int year);
    static QString hijriMonthName(int month);
    static bool isHijriLeapYear(int year);

    // The Hijri date of a day in a calendar, moved by a correction of whole days (moon sighting).
    static HijriDate hijriDate(const QDate &date, int adjustDays, HijriCalendarKind calendar);
    // The Solar Hijri (Persian) date of a Gregorian day, from ICU's "persian" calendar: year,
    // month 1 (Farvardin) to 12 (Esfand), day. False when ICU has no answer.
    static bool solarHijriDate(const QDate &date, HijriDate &out);
    static QString solarHijriMonthName(int month);

    // The calendar and correction every date below is read with (tabular, none by default).
    void setCalendar(HijriCalendarKind calendar, int adjustDays);
    HijriDate hijriDateOf(const QDate &date) const { return hijriDate(date, m_adjustDays, m_calendar); }
    HijriCalendarKind calendar() const { return m_calendar; }
    int adjustDays() const { return m_adjustDays; }

    // The next event strictly after date, with its translated name.
    void nextIslamicEvent(const GregorianDate &date, GregorianDate &eventDate, QString &eventName) const;

private:
    HijriCalendarKind m_calendar = HijriCalendarKind::Tabular;
    int m_adjustDays = 0;
};

#endif

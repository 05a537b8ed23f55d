#ifndef PRAYERTIMES_OPTIONS_H
#define PRAYERTIMES_OPTIONS_H

#include <prayertimecalculator.h>

#include <QDate>
#include <QStringList>
#include <QTimeZone>

enum class ToolMode { Times, Batch, Hijri, Events, Qibla };
enum class OptionsResult { Run, Help, Error };
enum class ToolFormat { Text, Csv, Json, Ics };

struct ToolOptions
{
    ToolMode mode = ToolMode::Times;
    QDate first;
    QDate last;
    int eventCount = 7;
    int method = 1;
    // Each choice applies over the stored one only when given.
    bool methodGiven = false;
    int asrFactor = 1;
    bool asrGiven = false;
    HighLatitudeRule highLatitudeRule = HighLatitudeRule::MiddleOfTheNight;
    bool highLatitudeGiven = false;
    int adjustMinutes[PrayerTimeCount] = { 0, 0, 0, 0, 0, 0 };
    bool adjustGiven = false;
    int hijriAdjustDays = 0;
    bool hijriAdjustGiven = false;
    HijriCalendarKind hijriCalendar = HijriCalendarKind::Tabular;
    bool hijriCalendarGiven = false;
    // Neither a city nor a position: the stored city and choices of the device root.
    bool stored = false;
    bool byCity = false;
    QString city;
    QString latitudeText;
    QString longitudeText;
    double offset = 0;

    ToolFormat format = ToolFormat::Text;
    // The night's times, Imsak and Iftar in Ramadan, Jumu'ah on Fridays.
    bool extra = false;
    int imsakMinutes = 10;
    bool imsakGiven = false;
    int jumuahMinutes = -1;
    bool jumuahGiven = false;
};

// A city's or a position's location, and for a city its time zone (the offset changes with
// daylight saving from day to day).
struct ToolLocation
{
    PrayerLocation location;
    bool byCity = false;
    QTimeZone zone;
    QString header;
};

// Fills options from the command line; on Help, problem holds the help text.
OptionsResult parseToolOptions(const QStringList &arguments, ToolOptions &options, QString &problem);
bool resolveLocation(const ToolOptions &options, ToolLocation &location, QString &problem);
// The zone offset in seconds on a local date (the offset at that date's local noon).
double offsetOn(const ToolLocation &location, const QDate &date);
// The Hijri calendar and correction the options give, else the stored ones when a settings file
// exists (nothing is written for it).
void applyHijriOptions(const ToolOptions &options, IslamicCalendar &calendar);

#endif

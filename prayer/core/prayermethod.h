#ifndef PRAYERMETHOD_H
#define PRAYERMETHOD_H

#include <QByteArrayView>
#include <QString>

// A calculation method: the sun altitudes that define Fajr and Ishaa, and what else an authority
// does to its times. An Ishaa angle of exactly 0 marks the fixed interval after Maghrib.
struct PrayerMethod
{
    int number;
    const char *name;
    double fajrAngle;
    double ishaaAngle;
    // With the Ishaa angle 0: minutes after Maghrib, and in the month of Ramadan.
    int ishaaIntervalMinutes;
    int ramadanIshaaIntervalMinutes;
    // Maghrib when the sun is this far below the horizon; 0 for sunset.
    double maghribAngle;
    // Minutes added to Fajr, sunrise, Dhuhr, Asr, Maghrib and Ishaa.
    int adjustments[6];
    // Times rounded up to the minute rather than to the nearest.
    bool roundUp;
    // The Moonsighting Committee's seasonal limits on Fajr and Ishaa.
    bool seasonal;
    // Shown in the method chooser (translated through its resource identifier).
    const char *textId;
    const char *text;
};

struct PrayerLocation;

namespace PrayerMethods {

// In the order the settings list them, numbers 1 to 15; 1 to 5 keep their first meaning.
const int count = 15;
extern const PrayerMethod table[count];

// Any number but 1..count gives the first method.
const PrayerMethod &byNumber(int number);
// The stored text read strictly as a decimal number; anything else gives the first method.
const PrayerMethod &fromStoredText(const QString &storedNumber);
const PrayerMethod &fromStoredText(QByteArrayView storedNumber);
// Exact, case-sensitive name; null for an unknown one.
const PrayerMethod *byName(const QString &name);

// Sets the method's rules on a location.
void apply(const PrayerMethod &method, PrayerLocation &location);

// Angles for a name that matches no method: the -15/-15 pair.
const double unknownNameAngle = -15.0;

} // namespace PrayerMethods

#endif

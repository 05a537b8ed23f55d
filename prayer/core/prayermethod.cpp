#include "prayermethod.h"

#include <QtGlobal>

// Umm al-Qura has used 18.5 degrees for Fajr since 1430 AH, and two hours for Ishaa in Ramadan.
// The minutes are those the authorities add to the astronomical times.
const PrayerMethod PrayerMethods::table[count] = {
    { 1, "LEAGUE", -18.0, -17.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE"), "Muslim World League" },
    { 2, "EGYPTIAN", -19.5, -17.5, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_EGYPTIAN_GENERAL"), "Egyptian General" },
    { 3, "ISLAMICSCIENCES", -18.0, -18.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_ISLAMIC_SCIENCES"), "Islamic Sciences" },
    { 4, "ISLAMICSOCEITY", -15.0, -15.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_ISLAMIC_SOCIETY"), "Islamic Society" },
    { 5, "UMMALQURAH", -18.5, 0.0, 90, 120, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_UMM_AL_QURAH"), "Umm Al Qurah" },
    { 6, "KUWAIT", -18.0, -17.5, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_KUWAIT"), "Kuwait" },
    { 7, "QATAR", -18.0, 0.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_QATAR"), "Qatar" },
    { 8, "GULF", -18.2, -18.2, 90, 90, 0.0, { 0, -3, 3, 3, 3, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_GULF"), "Gulf (UAE)" },
    { 9, "SINGAPORE", -20.0, -18.0, 90, 90, 0.0, { 0, 0, 1, 0, 0, 0 }, true, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_SINGAPORE"), "Singapore (MUIS)" },
    { 10, "MALAYSIA", -20.0, -18.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_MALAYSIA"), "Malaysia (JAKIM)" },
    { 11, "INDONESIA", -20.0, -18.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_INDONESIA"), "Indonesia (Kemenag)" },
    { 12, "TURKEY", -18.0, -17.0, 90, 90, 0.0, { 0, -7, 5, 4, 7, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_TURKEY"), "Turkey (Diyanet)" },
    { 13, "TEHRAN", -17.7, -14.0, 90, 90, -4.5, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_TEHRAN"), "Tehran (Geophysics)" },
    { 14, "FRANCE", -12.0, -12.0, 90, 90, 0.0, { 0, 0, 0, 0, 0, 0 }, false, false,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_FRANCE"), "France (UOIF)" },
    { 15, "MOONSIGHTING", -18.0, -18.0, 90, 90, 0.0, { 0, 0, 5, 0, 3, 0 }, false, true,
      QT_TRANSLATE_NOOP("PrayerMethods", "TXT_RID_LIST_A_MOONSIGHTING_COMMITTEE"), "Moonsighting Committee" },
};

const PrayerMethod &PrayerMethods::byNumber(int number)
{
    if (number < 1 || number > count)
        return table[0];
    return table[number - 1];
}

const PrayerMethod &PrayerMethods::fromStoredText(const QString &storedNumber)
{
    bool ok = false;
    const int number = storedNumber.toInt(&ok, 10);
    return byNumber(ok ? number : 0);
}

const PrayerMethod &PrayerMethods::fromStoredText(QByteArrayView storedNumber)
{
    bool ok = false;
    const int number = storedNumber.toInt(&ok, 10);
    return byNumber(ok ? number : 0);
}

const PrayerMethod *PrayerMethods::byName(const QString &name)
{
    for (const PrayerMethod &method : table) {
        if (name == QLatin1String(method.name))
            return &method;
    }
    return nullptr;
}

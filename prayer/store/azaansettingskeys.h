#ifndef AZAANSETTINGSKEYS_H
#define AZAANSETTINGSKEYS_H

// Names in the Azaan settings file, shared by its reading and its writing (two files, so that a
// program that only reads links neither the alarms nor the channels).
namespace AzaanSettingsKeys {

inline constexpr char group[] = "SETTINGS";

inline constexpr const char *adjustment[6] = {
    "HGM_HSA_ADJUST_FAJR", "HGM_HSA_ADJUST_SUNRISE", "HGM_HSA_ADJUST_DHUHR",
    "HGM_HSA_ADJUST_ASR", "HGM_HSA_ADJUST_MAGHRIB", "HGM_HSA_ADJUST_ISHAA",
};

inline constexpr const char *iqamah[5] = {
    "HGM_HSA_IQAMAH_FAJR", "HGM_HSA_IQAMAH_DHUHR", "HGM_HSA_IQAMAH_ASR", "HGM_HSA_IQAMAH_MAGHRIB", "HGM_HSA_IQAMAH_ISHAA",
};

// The alert of each of the six times (Fajr, sunrise, Dhuhr, Asr, Maghrib, Ishaa): its kind, its
// own sound ("" the "Alert Sound"), and the minutes of a reminder before it.
inline constexpr const char *alertKind[6] = {
    "HGM_HSA_ALERT_FAJR", "HGM_HSA_ALERT_SUNRISE", "HGM_HSA_ALERT_DHUHR",
    "HGM_HSA_ALERT_ASR", "HGM_HSA_ALERT_MAGHRIB", "HGM_HSA_ALERT_ISHAA",
};
inline constexpr const char *alertSound[6] = {
    "HGM_HSA_ALERT_SOUND_FAJR", "HGM_HSA_ALERT_SOUND_SUNRISE", "HGM_HSA_ALERT_SOUND_DHUHR",
    "HGM_HSA_ALERT_SOUND_ASR", "HGM_HSA_ALERT_SOUND_MAGHRIB", "HGM_HSA_ALERT_SOUND_ISHAA",
};
inline constexpr const char *reminder[6] = {
    "HGM_HSA_REMINDER_FAJR", "HGM_HSA_REMINDER_SUNRISE", "HGM_HSA_REMINDER_DHUHR",
    "HGM_HSA_REMINDER_ASR", "HGM_HSA_REMINDER_MAGHRIB", "HGM_HSA_REMINDER_ISHAA",
};

// The prayer-times application, under which the prayer alert alarm is registered.
inline constexpr char prayerAppId[] = "d7c961e1-43c2-4e34-aa93-360e6e83163d";

} // namespace AzaanSettingsKeys

#endif

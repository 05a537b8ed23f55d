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

// The prayer-times application, under which the prayer alert alarm is registered.
inline constexpr char prayerAppId[] = "d7c961e1-43c2-4e34-aa93-360e6e83163d";

} // namespace AzaanSettingsKeys

#endif

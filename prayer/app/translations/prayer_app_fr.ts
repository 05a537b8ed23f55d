<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Azaan_Prayer_Time</name>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>FMT_RID_HIJRI_DATE</source>
        <translation>%1 %2 %3 H</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_MINUTES</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>TXT_RID_PRAYER_MISSED</source>
        <translation>Manquée pendant que le téléphone était éteint</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS</source>
        <translation>dans %1 h</translation>
    </message>
    <message>
        <source>FMT_RID_TIME_LEFT_HOURS_MINUTES</source>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MUSLIM_WORLD_LEAGUE</source>
        <translation>Ligue islamique mondiale</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_EGYPTIAN_GENERAL</source>
        <translation>Autorité égyptienne</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SCIENCES</source>
        <translation>Sciences islamiques</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ISLAMIC_SOCIETY</source>
        <translation>Société islamique</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_UMM_AL_QURAH</source>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>Horaires des prières</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>Dohr</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>Maghreb</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>Icha</translation>
    </message>
    <message>
        <source>FMT_RID_CITY_NOT_FOUND</source>
        <translation>Ville introuvable : %1</translation>
    </message>
    <message>
        <source>TXT_RID_CHOOSE_A_CITY</source>
        <translation>Choisissez une ville dans Réglages de l'écran d'accueil, Écran d'accueil personnalisé, Ville.</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_NIGHT_MIDDLE</source>
        <translation>Milieu de la nuit</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_LAST_THIRD</source>
        <translation>Dernier tiers de la nuit</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IMSAK</source>
        <translation>Imsak</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_IFTAR</source>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_JUMUAH</source>
        <translation>Joumou'a</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_MENU</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>FMT_RID_IQAMAH</source>
        <translation>Iqama %1</translation>
    </message>
    <message>
        <source>FMT_RID_REMINDER</source>
        <translation>%1 dans %2 minutes</translation>
    </message>
    <message>
        <source>FMT_RID_PERSIAN_DATE</source>
        <translation>%1 %2 %3 HS</translation>
    </message>
</context>
<context>
    <name>Azaan_Islamic_Events</name>
    <message>
        <source>TXT_RID_LIST_A_TODAY</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_ISLAMIC_CALENDAR</source>
        <translation>Calendrier islamique</translation>
    </message>
</context>
<context>
    <name>PrayerAlert</name>
    <message>
        <source>TXT_RID_HEADER_PRAYER_ALERT</source>
        <translation>Alerte de prière</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_FAJR</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_DHOHR</source>
        <translation>Dohr</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ASR</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_MAGHREB</source>
        <translation>Maghreb</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_ESHAA</source>
        <translation>Icha</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_AT</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>FMT_RID_ALERT_A_PRAYER_IN_MINUTES</source>
        <translation>%1 dans %2 minutes</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_STOP</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>TXT_RID_SOFTKEY_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>TXT_RID_HEADER_PRAYER_TIMES</source>
        <translation>Horaires des prières</translation>
    </message>
    <message>
        <source>TXT_RID_LIST_A_SUNRISE</source>
        <translation>Lever du soleil</translation>
    </message>
</context>
<context>
    <name>QiblaScreen</name>
    <message>
        <source>TXT_RID_HEADER_QIBLA</source>
        <translation>Qibla</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_NORTH</source>
        <translation>N</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_EAST</source>
        <translation>E</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_SOUTH</source>
        <translation>S</translation>
    </message>
    <message>
        <source>TXT_RID_POINT_WEST</source>
        <translation>O</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_CITY</source>
        <translation>Ville introuvable</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_DISTANCE_TITLE</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_DISTANCE</source>
        <translation>%1 km jusqu’à la Kaaba</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_BEARING</source>
        <translation>%1° depuis le nord géographique</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_COMPASS</source>
        <translation>La rose tourne avec le téléphone</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_NO_COMPASS</source>
        <translation>Pas de boussole</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_FACE_ARROW</source>
        <translation>Tournez-vous vers la flèche</translation>
    </message>
    <message>
        <source>FMT_RID_QIBLA_TURN</source>
        <translation>Orientez le téléphone à %1° du nord</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_EVERY_DIRECTION</source>
        <translation>Toutes les directions</translation>
    </message>
    <message>
        <source>TXT_RID_QIBLA_POLE</source>
        <translation>Aucune direction depuis le nord au pôle</translation>
    </message>
</context>
<context>
    <name>MonthScreen</name>
    <message>
        <source>TXT_RID_HEADER_MONTH</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_DAY</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>TXT_RID_COLUMN_HIJRI</source>
        <translation>H</translation>
    </message>
</context>
</TS>

#ifndef QIBLA_H
#define QIBLA_H

#include <optional>

// The direction of the Kaaba from a place: the initial bearing of the great circle, in degrees
// clockwise from true north, and the distance along it, on a sphere of the earth's mean radius.
struct Qibla
{
    enum class Case {
        Bearing,   // a direction to face
        AtKaaba,   // within a kilometre of it: every direction
        Antipode,  // within a kilometre of the point opposite it: every direction is as short
        Pole       // at a pole there is no direction from true north
    };

    Case kind = Case::Bearing;
    double degrees = 0;      // 0 <= degrees < 360, for Case::Bearing
    double kilometres = 0;

    static Qibla from(double latitudeDegrees, double longitudeDegrees);
    // Not a number (or outside -90..90 and -180..180): nothing.
    static std::optional<Qibla> checked(double latitudeDegrees, double longitudeDegrees);

    static constexpr double kaabaLatitude = 21.4225;
    static constexpr double kaabaLongitude = 39.8262;
    static constexpr double earthRadiusKilometres = 6371.0088;
};

#endif

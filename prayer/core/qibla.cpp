#include "qibla.h"

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double radians = pi / 180;

} // namespace

Qibla Qibla::from(double latitudeDegrees, double longitudeDegrees)
{
    const double phi1 = latitudeDegrees * radians;
    const double phi2 = kaabaLatitude * radians;
    const double deltaLambda = (kaabaLongitude - longitudeDegrees) * radians;

    // The central angle by atan2 of the chord's parts: exact at tiny and near-antipodal distances,
    // where the cosine formula loses its digits.
    const double y = std::hypot(std::cos(phi2) * std::sin(deltaLambda),
                                std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda));
    const double x = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    Qibla result;
    result.kilometres = std::atan2(y, x) * earthRadiusKilometres;

    const double halfCircumference = pi * earthRadiusKilometres;
    if (result.kilometres < 1) {
        result.kind = Case::AtKaaba;
    } else if (result.kilometres > halfCircumference - 1) {
        result.kind = Case::Antipode;
    } else if (std::fabs(latitudeDegrees) > 89.9999) {
        result.kind = Case::Pole;
    } else {
        const double bearing = std::atan2(std::sin(deltaLambda) * std::cos(phi2),
                                          std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda));
        result.degrees = std::fmod(bearing / radians + 360, 360);
        // fmod of a value just below 360 may round up to 360 itself.
        if (result.degrees >= 360)
            result.degrees = 0;
    }
    return result;
}

std::optional<Qibla> Qibla::checked(double latitudeDegrees, double longitudeDegrees)
{
    if (!std::isfinite(latitudeDegrees) || !std::isfinite(longitudeDegrees) || std::fabs(latitudeDegrees) > 90
        || std::fabs(longitudeDegrees) > 180)
        return std::nullopt;
    return from(latitudeDegrees, longitudeDegrees);
}

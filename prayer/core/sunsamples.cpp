#include "sunsamples.h"

#include <cmath>
#include <limits>

namespace SunSamples {

namespace {

const double pi = 3.141592653589793;

} // namespace

// Taylor series of sine and cosine, each cut where the next term is below 1e-20 on its range:
// |x| <= 0.034 for the equation of centre, 0.41 for the declination, pi/2 for half the right
// ascension. Branch-free throughout, so the loop runs in vector lanes.
#if defined(__x86_64__)
__attribute__((target_clones("arch=x86-64-v3", "default")))
#endif
void compute(const Hours &hours, double *__restrict sinAltitude)
{
    const int count = hours.count;
    for (int i = 0; i < count; ++i) {
        // The direct formula sees the rounded instant; the turns carry its rounding along.
        const double hour = hours.first + i;
        const double days = hours.days[i];
        const double mjd = hours.dayStart + days;
        const double drift = (mjd - hours.dayStart) - days;
        double s = hours.startSinM * hours.anomalyCos[i] + hours.startCosM * hours.anomalySin[i];
        double c = hours.startCosM * hours.anomalyCos[i] - hours.startSinM * hours.anomalySin[i];
        double extra = anomalyRate * drift;
        const double sinM = s + extra * c;
        const double cosM = c - extra * s;
        const double sin2M = 2 * sinM * cosM;
        s = hours.startSinL * hours.longitudeCos[i] + hours.startCosL * hours.longitudeSin[i];
        c = hours.startCosL * hours.longitudeCos[i] - hours.startSinL * hours.longitudeSin[i];
        extra = longitudeRate * drift;
        const double sinMeanL = s + extra * c;
        const double cosMeanL = c - extra * s;

        // The equation of centre, a small angle added to the mean longitude.
        double sinB = 0;
        double cosB = 0;
        sinCosSmall((6893 * sinM + 72 * sin2M) * (twoPi / 1296000), sinB, cosB);
        const double sinL = sinMeanL * cosB + cosMeanL * sinB;
        const double cosL = cosMeanL * cosB - sinMeanL * sinB;

        const double r = std::sqrt(1 - 0.158226665781282 * sinL * sinL);
        const double denominator = cosL + r;
        const double rightAscension = 7.639437268410976 * approxAtanOfRatio(0.9174820620691818 * sinL, denominator);
        // |sin(obliquity) sin L / r| <= 0.44.
        const double declination = 57.29577951308232 * approxAtanOfRatio(0.3977771559319137 * sinL, r);

        // Hour angle = sidereal angle - right ascension; twice half the right ascension keeps
        // the series on |x| <= pi/2.
        const double h = rightAscension * (pi / 24);
        const double h2 = h * h;
        const double sinH = h * (1 + h2 * (-1.0 / 6 + h2 * (1.0 / 120 + h2 * (-1.0 / 5040 + h2 * (1.0 / 362880
                + h2 * (-1.0 / 39916800 + h2 * (1.0 / 6227020800 + h2 * (-1.0 / 1307674368000
                + h2 * (1.0 / 355687428096000 + h2 * (-1.0 / 121645100408832000.0
                + h2 * (1.0 / 51090942171709440000.0 + h2 * (-1.0 / 25852016738884976640000.0))))))))))));
        const double cosH = 1 + h2 * (-1.0 / 2 + h2 * (1.0 / 24 + h2 * (-1.0 / 720 + h2 * (1.0 / 40320
                + h2 * (-1.0 / 3628800 + h2 * (1.0 / 479001600 + h2 * (-1.0 / 87178291200
                + h2 * (1.0 / 20922789888000 + h2 * (-1.0 / 6402373705728000.0
                + h2 * (1.0 / 2432902008176640000.0 + h2 * (-1.0 / 1124000727777607680000.0
                + h2 * (1.0 / 620448401733239439360000.0))))))))))));
        const double sinRa = 2 * sinH * cosH;
        const double cosRa = (cosH - sinH) * (cosH + sinH);
        // Both bases' turns are computed and one chosen, so vector lanes can take different ones.
        const Hours::Base &early = hours.bases[0];
        const Hours::Base &late = hours.bases[1];
        const double earlyS = early.sine * early.turnCos[i] + early.cosine * early.turnSin[i];
        const double earlyC = early.cosine * early.turnCos[i] - early.sine * early.turnSin[i];
        const double earlyExtra = siderealRate * ((mjd - early.mjd) - (hour - early.hour) * (1.0 / 24));
        const double lateS = late.sine * late.turnCos[i] + late.cosine * late.turnSin[i];
        const double lateC = late.cosine * late.turnCos[i] - late.sine * late.turnSin[i];
        const double lateExtra = siderealRate * ((mjd - late.mjd) - (hour - late.hour) * (1.0 / 24));
        const bool isLate = hour >= hours.split;
        s = isLate ? lateS : earlyS;
        c = isLate ? lateC : earlyC;
        extra = isLate ? lateExtra : earlyExtra;
        const double sinTheta = s + extra * c;
        const double cosTheta = c - extra * s;
        const double cosTau = cosTheta * cosRa + sinTheta * sinRa;

        const double d = declination * (pi / 180);
        const double d2 = d * d;
        const double sinD = d * (1 + d2 * (-1.0 / 6 + d2 * (1.0 / 120 + d2 * (-1.0 / 5040 + d2 * (1.0 / 362880
                + d2 * (-1.0 / 39916800 + d2 * (1.0 / 6227020800 + d2 * (-1.0 / 1307674368000))))))));
        const double cosD = 1 + d2 * (-1.0 / 2 + d2 * (1.0 / 24 + d2 * (-1.0 / 720 + d2 * (1.0 / 40320
                + d2 * (-1.0 / 3628800 + d2 * (1.0 / 479001600 + d2 * (-1.0 / 87178291200
                + d2 * (1.0 / 20922789888000))))))));
        const double value = hours.sinLatitude * sinD + hours.cosLatitude * cosD * cosTau;
        sinAltitude[i] = denominator > 0 ? value : std::numeric_limits<double>::quiet_NaN();
    }
}

} // namespace SunSamples

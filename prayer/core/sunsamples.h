#ifndef SUNSAMPLES_H
#define SUNSAMPLES_H

// The calculator's inner loop: the sine of the sun's altitude at a run of whole hours, from the
// day's starting angles turned by hourly steps. Kept apart so it can be built for wide vector
// units and picked at run time.
namespace SunSamples {

// tan(pi/12) as the library computes it: the arctangent's range-reduction threshold.
constexpr double tanPiOver12 = 0.2679491924311227;

// Radians a day of the sun's mean anomaly and mean longitude and of the sidereal angle: the angles
// that advance by the same step each hour.
constexpr double twoPi = 6.283185307179586;
constexpr double anomalyRate = twoPi * 99.997361 / 36525;
constexpr double longitudeRate = anomalyRate + twoPi * 6191.2 / 1296000 / 36525;
constexpr double siderealRate = twoPi * 24.0657098232 / 24;

struct Hours
{
    // Hours first..first+count-1 of the day that starts at dayStart (MJD, GMT).
    double first;
    int count;
    double dayStart;
    // Per hour: the hour over 24, as the direct formula divides it (no division in the loop).
    const double *days;
    // Per hour: the sines and cosines of the mean anomaly's and mean longitude's turns from the
    // day's start.
    const double *anomalySin;
    const double *anomalyCos;
    const double *longitudeSin;
    const double *longitudeCos;
    // At the day's start.
    double startSinM;
    double startCosM;
    double startSinL;
    double startCosL;
    // The sidereal time restarts its terms at GMT midnight: hours before split take their
    // sidereal angle from base 0, the others from base 1, each a sample of its own GMT day;
    // per hour the turns from each base.
    int split;
    struct Base
    {
        int hour;
        double mjd;
        double sine;
        double cosine;
        const double *turnSin;
        const double *turnCos;
    } bases[2];
    double sinLatitude;
    double cosLatitude;
};

// Writes count samples; an hour whose right ascension the series cannot take (the sun within a
// hair of 180 degrees of longitude) gets NaN and must be computed directly.
void compute(const Hours &hours, double *__restrict sinAltitude);

// Sine and cosine of |x| <= 0.04 (the equation of centre; a fraction of an hour of the sun's or
// the sky's turning) by their Taylor series, cut where the next term is below 1e-20.
__attribute__((always_inline)) inline void sinCosSmall(double x, double &sine, double &cosine)
{
    const double x2 = x * x;
    sine = x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040))));
    cosine = 1 + x2 * (-1.0 / 2 + x2 * (1.0 / 24 + x2 * (-1.0 / 720 + x2 * (1.0 / 40320))));
}

// The engine's arctangent approximation (a rational fit on |z| <= tan 15 degrees, reached by the
// reciprocal and the 30-degree reductions) of y / x with x > 0, branch-free and with one division:
// the reductions and the fit are carried as numerator and denominator.
__attribute__((always_inline)) inline double approxAtanOfRatio(double y, double x)
{
    const double ay = y < 0 ? -y : y;
    const bool large = ay > x;
    // w = n0 / d0 <= 1, then z = n / d <= tan 15 degrees.
    const double n0 = large ? x : ay;
    const double d0 = large ? ay : x;
    const bool reduced = n0 > tanPiOver12 * d0;
    const double n = reduced ? n0 * 1.7320508075688772 - d0 : n0;
    const double d = reduced ? n0 + 1.7320508075688772 * d0 : d0;
    // z (A - B z^2 + C / (D + z^2)) with z = n / d.
    const double n2 = n * n;
    const double d2 = d * d;
    const double inner = 1.4087812 * d2 + n2;
    const double fit = n * ((0.60310579 * d2 - 0.05160454 * n2) * inner + 0.55913709 * d2 * d2) / (d * d2 * inner);
    const double shifted = reduced ? fit + 0.5235987755982988 : fit;
    const double result = large ? 1.5707963267948966 - shifted : shifted;
    return y < 0 ? -result : result;
}

} // namespace SunSamples

#endif

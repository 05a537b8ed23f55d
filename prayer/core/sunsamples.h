#ifndef SUNSAMPLES_H
#define SUNSAMPLES_H

// The calculator's inner loop: the sine of the sun's altitude at a run of whole hours, from the
// day's starting angles turned by hourly steps. Kept apart so it can be built for wide vector
// units and picked at run time.
namespace SunSamples {

// tan(pi/12) as the library computes it: the arctangent's range-reduction threshold.
constexpr double tanPiOver12 = 0.2679491924311227;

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

// Sine and cosine of |x| <= 0.04 (a fraction of an hour of the sun's or the sky's turning) by
// their Taylor series, cut where the next term is below 1e-20.
inline void sinCosSmall(double x, double &sine, double &cosine)
{
    const double x2 = x * x;
    sine = x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040))));
    cosine = 1 + x2 * (-1.0 / 2 + x2 * (1.0 / 24 + x2 * (-1.0 / 720 + x2 * (1.0 / 40320))));
}

// The engine's arctangent approximation: a rational fit on |x| <= tan 15 degrees, reached by the
// 30-degree and the reciprocal reductions.
__attribute__((always_inline)) inline double approxAtan(double x)
{
    // Every branch's value is computed and one chosen, so vector lanes can take different ones.
    const double ax = x < 0 ? -x : x;
    const double inverse = 1.0 / ax;
    const bool large = ax > 1;
    const double w = large ? inverse : ax;
    const bool reduced = w > tanPiOver12;
    const double turned = (w * 1.7320508075688772 - 1) / (w + 1.7320508075688772);
    const double z = reduced ? turned : w;
    const double fit = z * (0.60310579 - 0.05160454 * z * z + 0.55913709 / (1.4087812 + z * z));
    const double shifted = reduced ? fit + 0.5235987755982988 : fit;
    const double result = large ? 1.5707963267948966 - shifted : shifted;
    return x < 0 ? -result : result;
}

// The same for y / x with x > 0, as one division: the reductions and the fit are carried as
// numerator and denominator.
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

// The same for |x| <= 1, where the reciprocal reduction is never taken.
__attribute__((always_inline)) inline double approxAtanUpTo1(double x)
{
    const double w = x < 0 ? -x : x;
    const bool reduced = w > tanPiOver12;
    const double turned = (w * 1.7320508075688772 - 1) / (w + 1.7320508075688772);
    const double z = reduced ? turned : w;
    const double fit = z * (0.60310579 - 0.05160454 * z * z + 0.55913709 / (1.4087812 + z * z));
    const double result = reduced ? fit + 0.5235987755982988 : fit;
    return x < 0 ? -result : result;
}

} // namespace SunSamples

#endif

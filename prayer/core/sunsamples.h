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
    int count;
    // Per hour: the sines and cosines of the mean anomaly's and mean longitude's hourly turns,
    // the rounding of the sample's instant (days), and the sidereal angle's sine and cosine.
    const double *anomalySin;
    const double *anomalyCos;
    const double *longitudeSin;
    const double *longitudeCos;
    const double *drift;
    const double *siderealSin;
    const double *siderealCos;
    // At the day's start.
    double startSinM;
    double startCosM;
    double startSinL;
    double startCosL;
    double sinLatitude;
    double cosLatitude;
};

// Writes count samples; an hour whose right ascension the series cannot take (the sun within a
// hair of 180 degrees of longitude) gets its flag set and must be computed directly.
void compute(const Hours &hours, double *__restrict sinAltitude, unsigned char *__restrict direct);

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

} // namespace SunSamples

#endif

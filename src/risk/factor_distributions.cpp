/*
 * Turns a uniform number into a factor by inverting a distribution function, and reports
 * parameters that describe no distribution. The triangle and the uniform invert in closed form,
 * while the normal goes through standardNormal and its inverse. Nothing here keeps state. quantile
 * does not check its parameters, so invalidity has to be asked beforehand.
 */
#include "risk/factor_distributions.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace quorvex::risk {
namespace {

// Inverts the two parabolic halves of the distribution function, which meet at the mode's share
// (mode - low) / width. With 0.9, 1 and 1.1 that share is 0.5, and u = 0.125 gives 0.9 +
// sqrt(0.125 * 0.2 * 0.1) = 0.95.
double triangularQuantile(double low, double mode, double high, double u)
{
    const double width = high - low;
    if (width == 0) return low;
    if (u < (mode - low) / width) return low + std::sqrt(u * width * (mode - low));
    return high - std::sqrt((1 - u) * width * (high - mode));
}

// The normal distribution cut at 0 and scaled to the part above it.
double truncatedNormalQuantile(double mean, double deviation, double u)
{
    if (deviation == 0) return mean;
    // The share of the uncut normal below 0. Squeezing u into the rest gives one value for one u,
    // with no draw rejected: for mean 1 and deviation 1 the share is 0.159, so u = 0.5 becomes
    // 0.579 and the result is about 1.2.
    const double belowZero = standardNormal(-mean / deviation);
    // Kept off 1, whose quantile is infinite.
    const double share = std::fmin(belowZero + u * (1 - belowZero), 1 - 0x1p-53);
    // For u near 0 rounding can land just under 0, which a factor must not do.
    return std::fmax(0.0, mean + deviation * standardNormalQuantile(share));
}

// Acklam's rational approximation of the normal quantile (relative error below 1.2e-9).
double approximateNormalQuantile(double u)
{
    constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                            1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                            6.680131188771972e+01, -1.328068155288572e+01};
    constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                            -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00, 3.754408661907416e+00};
    constexpr double lowTail = 0.02425;
    const auto tail = [&](double q) {
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
               ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    };
    // The tails are fitted in sqrt(-2 ln u); the upper one mirrors the lower with its sign turned.
    if (u < lowTail) return tail(std::sqrt(-2 * std::log(u)));
    if (u > 1 - lowTail) return -tail(std::sqrt(-2 * std::log(1 - u)));
    const double q = u - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

}  // namespace

// Equal ends make quantile add u * 0, so the value comes back exactly. The third parameter is
// filled too because invalidity wants all three finite.
FactorDistribution heldAt(double value) { return {DistributionKind::uniform, value, value, value}; }

std::string invalidity(const FactorDistribution& distribution)
{
    const auto [first, second, third] = std::tuple(distribution.first, distribution.second, distribution.third);
    if (!std::isfinite(first) || !std::isfinite(second) || !std::isfinite(third)) return "a parameter is not a number";
    switch (distribution.kind) {
    case DistributionKind::triangular:
        if (first < 0) return "the low end is negative";
        if (!(first <= second && second <= third)) return "the mode must lie between the low and the high end";
        return "";
    case DistributionKind::normal:
        if (!(first > 0)) return "the mean must be above 0";
        if (second < 0) return "the standard deviation is negative";
        return "";
    case DistributionKind::uniform:
        if (first < 0) return "the low end is negative";
        if (first > second) return "the low end is above the high end";
        return "";
    }
    return "";
}

double quantile(const FactorDistribution& distribution, double u)
{
    switch (distribution.kind) {
    case DistributionKind::triangular:
        return triangularQuantile(distribution.first, distribution.second, distribution.third, u);
    case DistributionKind::normal: return truncatedNormalQuantile(distribution.first, distribution.second, u);
    case DistributionKind::uniform: return distribution.first + u * (distribution.second - distribution.first);
    }
    return 1;
}

// erfc keeps the small shares far below 0 accurate, where 1 + erf would cancel.
double standardNormal(double x) { return 0.5 * std::erfc(-x / std::numbers::sqrt2); }

// One Halley step on the approximation gives the quantile to double precision.
double standardNormalQuantile(double u)
{
    const double x = approximateNormalQuantile(u);
    const double error = standardNormal(x) - u;
    // Dividing the error in probability by the normal density turns it into a distance in x; the
    // divisor below adds the curvature term.
    const double step = error * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
    return x - step / (1 + x * step / 2);
}

}  // namespace quorvex::risk

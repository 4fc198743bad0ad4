// The distributions a risk analysis draws a sensitivity factor from, each drawn by its
// inverse distribution function from one uniform number (so that a rank correlation
// can tie two factors together, see factor_sampler.h).
#pragma once

#include <string>

namespace quorvex::risk {

enum class DistributionKind {
    triangular,  // low, mode, high
    normal,      // mean, standard deviation; truncated at 0, a factor is never negative
    uniform,     // low, high
};

struct FactorDistribution {
    DistributionKind kind = DistributionKind::triangular;
    double first = 1;   // low, or the mean
    double second = 1;  // the mode, the standard deviation, or the high end
    double third = 1;   // the high end of a triangle
};

// A distribution that holds the factor at a value: zero width.
FactorDistribution heldAt(double value);

// Why the parameters describe no distribution of a factor ("" when they do): a low end
// above the high end or the mode outside them, a negative low end or standard deviation,
// a normal mean that is not above 0.
std::string invalidity(const FactorDistribution& distribution);

// The value below which the share u (0 < u < 1) of the draws lies. A distribution of
// zero width gives its one value whatever u.
double quantile(const FactorDistribution& distribution, double u);

// The standard normal distribution function and its inverse.
double standardNormal(double x);
double standardNormalQuantile(double u);

}  // namespace quorvex::risk

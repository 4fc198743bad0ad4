#include "numeric/float_rounding.h"

#include <cmath>
#include <limits>

namespace quorvex::numeric {
namespace {

// Infinity, with the overflow flag raised by an operation that overflows (the C library's
// feraiseexcept takes far longer for it).
float overflow()
{
    volatile float largest = std::numeric_limits<float>::max();
    return largest * 2.0f;
}

// The spacing of the floats at value: that of its binade, or that of the subnormals.
double floatSpacing(double value)
{
    if (value < 0x1p-126) return 0x1p-149;
    return std::ldexp(1.0, std::ilogb(value) - 23);
}

}  // namespace

float exactToFloat(double value)
{
    // The largest float plus half its spacing rounds to infinity (ties to even).
    if (value >= 0x1p128 - 0x1p103) return overflow();
    return static_cast<float>(value);
}

Rounding roundToFloat(DoubleDouble approximation, double relativeBound)
{
    Rounding rounding;
    if (approximation.hi >= 0x1p128) {
        rounding.decided = true;
        rounding.value = overflow();
        return rounding;
    }
    // In units of the spacing the floats are the whole numbers; `offset` is the distance
    // from the midpoint above `whole`, exact but for the rounding of its last addition.
    // The other midpoints lie at least a quarter spacing away.
    const double spacing = floatSpacing(approximation.hi);
    const double scaled = approximation.hi / spacing;
    const double whole = std::floor(scaled);
    const double offset = (scaled - whole - 0.5) + approximation.lo / spacing;
    rounding.below = whole * spacing;
    rounding.midpoint = (whole + 0.5) * spacing;
    rounding.above = (whole + 1) * spacing;
    if (std::abs(offset) <= relativeBound * scaled * 1.01 + 0x1p-50) return rounding;
    rounding.decided = true;
    rounding.value = exactToFloat(offset > 0 ? rounding.above : rounding.below);
    return rounding;
}

}  // namespace quorvex::numeric

// Rounding an approximation of a positive real to single precision when its error bound
// lets it: if no point halfway between two floats lies within the bound, the real and
// its approximation round to the same float (rounding to nearest is monotonic).
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "numeric/double_double.h"

namespace quorvex::numeric {

// The rounding of an approximation: the float when it is decided, otherwise the two
// floats (as doubles; `above` may be 2^128, past single precision) and the midpoint
// between them, within the bound of the approximation.
struct Rounding {
    bool decided = false;
    float value = 0;
    double below = 0;
    double midpoint = 0;
    double above = 0;
};

// The rounding of a positive real known to within relativeBound * approximation
// (relativeBound < 2^-30). A result past single precision is infinity with the overflow
// flag raised.
Rounding roundToFloat(DoubleDouble approximation, double relativeBound);

// An exact double rounded to single precision; past FLT_MAX + half its spacing it is
// infinity with the overflow flag raised.
float exactToFloat(double value);

// The fast form for a double whose float is normal (2^-126 <= value < 2^128), with the
// error bound in units of the double's last place: the float as its bits, or 0 when
// a midpoint lies within the bound (or the value is out of that range). The float
// keeps the double's top 24 bits; the 29 below them decide the rounding, the midpoint
// being 1 followed by 28 zeros.
inline std::uint32_t fastFloatBits(double value, std::uint64_t boundInLastPlaces)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>(bits >> 52) - 1023;
    if (exponent < -126 || exponent > 127) return 0;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t dropped = fraction & ((std::uint64_t{1} << 29) - 1);
    const std::uint64_t half = std::uint64_t{1} << 28;
    const std::uint64_t distance = dropped > half ? dropped - half : half - dropped;
    if (distance <= boundInLastPlaces) return 0;
    // A carry out of the fraction moves into the exponent; past the largest exponent
    // the bits are those of infinity, which the caller checks for.
    return static_cast<std::uint32_t>(((exponent + 127) << 23) + ((fraction + half) >> 29));
}

inline constexpr std::uint32_t infinityBits = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());

}  // namespace quorvex::numeric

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

inline constexpr std::uint32_t infinityBits = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::infinity());

// The fast form, without a branch, for a positive double given by its bits, times
// 2^scale, with the error bound in units of the double's last place: the bits of its
// float, or 0 when that float is not normal (2^-126 to the largest float) or a midpoint
// lies within the bound. The float keeps the double's top 24 bits; the 29 below them
// decide the rounding, the midpoint being 1 followed by 28 zeros. A carry out of the
// fraction moves into the exponent.
inline std::uint32_t fastFloatBits(std::uint64_t bits, std::int64_t scale, std::int64_t boundInLastPlaces)
{
    // Signed 64-bit arithmetic throughout (the sign bit is 0), so that a loop of these
    // runs in vector registers.
    constexpr std::int64_t half = std::int64_t{1} << 28;
    const auto word = static_cast<std::int64_t>(bits);
    const std::int64_t binade = (word >> 52) - 1023 + scale;
    const std::int64_t fraction = word & ((std::int64_t{1} << 52) - 1);
    const std::int64_t offset = (fraction & ((std::int64_t{1} << 29) - 1)) - half;
    const std::int64_t distance = offset < 0 ? -offset : offset;
    const auto exponentField = static_cast<std::int64_t>(static_cast<std::uint64_t>(binade + 127) << 23);
    const std::int64_t rounded = exponentField + ((fraction + half) >> 29);
    // Bitwise and, not &&: no branch.
    const std::int64_t decided = static_cast<std::int64_t>(binade >= -126) & static_cast<std::int64_t>(binade <= 127) &
                                 static_cast<std::int64_t>(distance > boundInLastPlaces) &
                                 static_cast<std::int64_t>(rounded < static_cast<std::int64_t>(infinityBits));
    return static_cast<std::uint32_t>(rounded & -decided);
}

}  // namespace quorvex::numeric

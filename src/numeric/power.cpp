#include "numeric/power.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>

#include "numeric/exact_power.h"
#include "numeric/float_rounding.h"
#include "numeric/log_exp.h"

namespace quorvex::numeric {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// base = significand * 2^exponent with the significand in [1, 2): the powers of the
// significand stay inside double's range for every exponent up to 512.
struct Split {
    double significand = 0;
    int exponent = 0;
};

Split splitOf(float base)
{
    Split split;
    const auto bits = std::bit_cast<std::uint32_t>(base);
    const auto biased = static_cast<int>(bits >> 23);  // the sign bit is 0
    if (biased != 0) {
        split.significand = std::bit_cast<float>((bits & 0x7fffffu) | 0x3f800000u);
        split.exponent = biased - 127;
    } else {  // a subnormal
        split.significand = 2 * std::frexp(static_cast<double>(base), &split.exponent);
        --split.exponent;
    }
    return split;
}

// The rounding of base^n from approximation * 2^scale (the approximation within
// boundInLastPlaces of its last place), with the exact comparison when a midpoint lies
// within that bound.
float wholePowerFrom(float base, int n, double approximation, int scale, std::uint64_t boundInLastPlaces)
{
    const std::uint32_t bits =
        fastFloatBits(std::bit_cast<std::uint64_t>(approximation), scale, static_cast<std::int64_t>(boundInLastPlaces));
    if (bits != 0) return std::bit_cast<float>(bits);
    const int binade = std::ilogb(approximation) + scale;
    if (binade > 128) return exactToFloat(0x1p128);
    if (binade < -160) return 0.0f;  // below a quarter of the smallest subnormal
    // A last place is at most 2^-52 of the double.
    const Rounding rounding =
        roundToFloat({std::ldexp(approximation, scale), 0}, static_cast<double>(boundInLastPlaces) * 0x1p-52);
    if (rounding.decided) return rounding.value;
    ++powerPathCounts().slowPaths;
    switch (compareIntegerPower(base, n, rounding.midpoint)) {
    case Side::below: return exactToFloat(rounding.below);
    case Side::above: return exactToFloat(rounding.above);
    case Side::on: break;
    }
    // A tie goes to the float with the even last bit: below is an even multiple of the
    // spacing exactly when its last bit is 0.
    const bool belowIsEven = std::fmod(rounding.below / (rounding.above - rounding.below), 2.0) == 0;
    return exactToFloat(belowIsEven ? rounding.below : rounding.above);
}

// base^n for 1 <= |n| <= maxExactExponent, base > 0 finite. Square and multiply on the
// significand: any chain of products for m^N takes N - 1 roundings of 2^-53 at most, and
// the reciprocal for a negative n one more, so the double is within (|n| + 1) of its
// last place of the real power (the products never leave double's normal range).
float wholePower(float base, int n)
{
    const Split split = splitOf(base);
    const int count = n < 0 ? -n : n;
    double result = 1;
    double square = split.significand;
    for (int rest = count; rest > 0; rest >>= 1) {
        if (rest & 1) result *= square;
        if (rest > 1) square *= square;
    }
    if (n < 0) result = 1 / result;
    return wholePowerFrom(base, n, result, split.exponent * n, static_cast<std::uint64_t>(count) + 2);
}

// base^exponent through the double-double logarithm and exponential (log_exp.h), base > 0.
float generalPower(float base, float exponent)
{
    const DoubleDouble z = naturalLog(base) * DoubleDouble{static_cast<double>(exponent)};
    if (z.hi > 89.5) return exactToFloat(0x1p128);  // e^89.5 > 2^129
    if (z.hi < -105) return 0.0f;                   // e^-105 < 2^-151
    const DoubleDouble approximation = exponential(z);
    const Rounding rounding = roundToFloat(approximation, 0x1p-80);
    if (rounding.decided) return rounding.value;
    ++powerPathCounts().slowPaths;
    if (const auto exact = exactFractionalPower(base, exponent)) return exactToFloat(*exact);
    ++powerPathCounts().undecided;
    return exactToFloat(approximation.hi);
}

bool isWhole(float value) { return value == std::trunc(value); }

bool isOddWhole(float value) { return isWhole(value) && std::fmod(value, 2.0f) != 0; }

// |base|^exponent for a finite base other than 0 and 1 and a finite exponent other than 0.
float positivePower(float base, float exponent)
{
    if (std::abs(exponent) <= static_cast<float>(maxExactExponent) && isWhole(exponent))
        return wholePower(base, static_cast<int>(exponent));
    // A power of two to a power that makes a whole exponent of 2 is exact.
    const Split split = splitOf(base);
    const double twos = static_cast<double>(split.exponent) * exponent;
    if (split.significand == 1 && twos == std::floor(twos)) {
        if (twos > 200) return exactToFloat(0x1p128);
        return exactToFloat(twos < -200 ? 0.0 : std::ldexp(1.0, static_cast<int>(twos)));
    }
    return generalPower(base, exponent);
}

}  // namespace

PowerPathCounts& powerPathCounts()
{
    thread_local PowerPathCounts counts;
    return counts;
}

float power(float base, float exponent)
{
    if (exponent == 0 || base == 1) return 1.0f;
    if (std::isnan(base) || std::isnan(exponent)) return std::numeric_limits<float>::quiet_NaN();
    if (std::isinf(exponent)) {
        const float magnitude = std::abs(base);
        if (magnitude == 1) return 1.0f;
        return (magnitude > 1) == (exponent > 0) ? infinity : 0.0f;
    }
    const bool negative = std::signbit(base);
    if (negative && !isWhole(exponent)) {
        std::feraiseexcept(FE_INVALID);
        return std::numeric_limits<float>::quiet_NaN();
    }
    const float sign = negative && isOddWhole(exponent) ? -1.0f : 1.0f;
    const float magnitude = std::abs(base);
    if (magnitude == 0) {
        if (exponent > 0) return sign * 0.0f;
        std::feraiseexcept(FE_DIVBYZERO);
        return sign * infinity;
    }
    if (std::isinf(magnitude)) return sign * (exponent > 0 ? infinity : 0.0f);
    if (magnitude == 1) return sign;
    return sign * positivePower(magnitude, exponent);
}

[[gnu::target_clones("avx2", "default")]] void fillPowers(float base, std::span<float> powers)
{
    if (powers.empty()) return;
    powers[0] = 1.0f;
    const std::size_t count = powers.size();
    // The powers of a base in [1/4, 4] up to the 500th stay inside double's normal range.
    if (!(base >= 0.25f && base <= 4.0f && base != 1 && count <= 501)) {
        for (std::size_t k = 1; k < count; ++k) powers[k] = power(base, static_cast<float>(k));
        return;
    }
    // The base's powers in eight chains side by side, b^k = b^(k-8) * b^8: any chain of
    // products for b^k rounds k - 1 times, so power k is within k + 1 of its last place
    // (as in wholePower).
    std::array<double, 501> products;
    products[0] = 1;
    products[1] = base;
    products[2] = products[1] * products[1];
    products[3] = products[2] * products[1];
    const double fourth = products[2] * products[2];
    for (std::size_t k = 4; k < std::min<std::size_t>(count, 8); ++k) products[k] = products[k - 4] * fourth;
    const double eighth = fourth * fourth;
    for (std::size_t k = 8; k < count; ++k) products[k] = products[k - 8] * eighth;
    // The powers rise or fall steadily: those from `normal` on may leave the normal
    // floats and take wholePower.
    std::size_t normal = count;
    while (normal > 1 && !(products[normal - 1] >= 0x1p-125 && products[normal - 1] <= 0x1p127)) --normal;
    // A normal power rounds as its double does unless the 29 bits that the rounding
    // drops lie within the bound of the midpoint, 1 followed by 28 zeros; no branch.
    constexpr std::int64_t dropped = (std::int64_t{1} << 29) - 1;
    constexpr std::int64_t half = std::int64_t{1} << 28;
    std::int64_t undecided = 0;
    for (std::size_t k = 1; k < normal; ++k) {
        const std::int64_t offset = (std::bit_cast<std::int64_t>(products[k]) & dropped) - half;
        undecided |= static_cast<std::int64_t>((offset < 0 ? -offset : offset) <= static_cast<std::int64_t>(k) + 1);
        powers[k] = static_cast<float>(products[k]);
    }
    // The undecided ones (rare: the whole table is passed over only when there is one)
    // and those past the normal floats take wholePower.
    if (undecided != 0) {
        for (std::size_t k = 1; k < normal; ++k) {
            const std::int64_t offset = (std::bit_cast<std::int64_t>(products[k]) & dropped) - half;
            if ((offset < 0 ? -offset : offset) <= static_cast<std::int64_t>(k) + 1)
                powers[k] = wholePower(base, static_cast<int>(k));
        }
    }
    for (std::size_t k = normal; k < count; ++k) powers[k] = wholePower(base, static_cast<int>(k));
}

}  // namespace quorvex::numeric

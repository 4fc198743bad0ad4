#include "numeric/power.h"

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
    split.significand = 2 * std::frexp(static_cast<double>(base), &split.exponent);
    --split.exponent;
    return split;
}

float fromBits(std::uint32_t bits)
{
    if (bits == infinityBits) std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
    return std::bit_cast<float>(bits);
}

// The rounding of base^n from approximation (a double within boundInLastPlaces of its
// last place), with the exact comparison when a midpoint lies within that bound.
float wholePowerFrom(float base, int n, double approximation, int scale, std::uint64_t boundInLastPlaces)
{
    const int binade = std::ilogb(approximation) + scale;
    if (binade >= -126 && binade <= 127) {
        const std::uint32_t bits = fastFloatBits(std::ldexp(approximation, scale), boundInLastPlaces);
        if (bits != 0) return fromBits(bits);
    } else if (binade > 128) {
        return exactToFloat(0x1p128);
    } else if (binade < -160) {
        return 0.0f;  // below a quarter of the smallest subnormal
    }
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

void fillPowers(float base, std::span<float> powers)
{
    // The table takes the significand's powers one product after another: power k is
    // within k + 1 of its last place (as in wholePower) and takes the fast rounding unless
    // it is out of the normal range or near a midpoint, where it takes power() itself.
    if (powers.empty()) return;
    powers[0] = 1.0f;
    const bool plain = std::isfinite(base) && base > 0 && base != 1 &&
                       powers.size() <= static_cast<std::size_t>(maxExactExponent) + 1;
    if (!plain) {
        for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = power(base, static_cast<float>(k));
        return;
    }
    const Split split = splitOf(base);
    double product = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        product *= split.significand;
        const int scale = split.exponent * static_cast<int>(k);
        const int binade = static_cast<int>(std::bit_cast<std::uint64_t>(product) >> 52) - 1023 + scale;
        std::uint32_t bits = 0;
        if (binade >= -126 && binade <= 127) {
            const std::uint64_t scaled = std::bit_cast<std::uint64_t>(product) + (static_cast<std::uint64_t>(scale) << 52);
            bits = fastFloatBits(std::bit_cast<double>(scaled), k + 1);
        }
        powers[k] = bits != 0 ? fromBits(bits) : wholePower(base, static_cast<int>(k));
    }
}

}  // namespace quorvex::numeric

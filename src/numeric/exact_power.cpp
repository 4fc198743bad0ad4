#include "numeric/exact_power.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numeric/wide_integer.h"

namespace quorvex::numeric {
namespace {

// A positive finite double as odd * 2^exponent.
struct Dyadic {
    std::uint64_t odd = 0;
    int exponent = 0;
};

Dyadic dyadicOf(double value)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    Dyadic dyadic{static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
    while ((dyadic.odd & 1) == 0) {
        dyadic.odd >>= 1;
        ++dyadic.exponent;
    }
    return dyadic;
}

// a * 2^aScale against b * 2^bScale. The bit lengths decide unless they are equal, and
// then the shift is no longer than the numbers are.
Side compareScaled(WideInteger& a, int aScale, WideInteger& b, int bScale)
{
    const int aLength = a.bitLength() + aScale;
    const int bLength = b.bitLength() + bScale;
    if (aLength != bLength) return aLength < bLength ? Side::below : Side::above;
    if (aScale > bScale)
        a.shiftLeft(aScale - bScale);
    else
        b.shiftLeft(bScale - aScale);
    const int order = compare(a, b);
    return order < 0 ? Side::below : (order == 0 ? Side::on : Side::above);
}

}  // namespace

Side compareIntegerPower(float base, int n, double midpoint)
{
    const Dyadic b = dyadicOf(base);  // odd < 2^24
    const Dyadic m = dyadicOf(midpoint);
    const int count = std::abs(n);
    WideInteger power(1);
    for (int i = 0; i < count; ++i) power.multiply(static_cast<std::uint32_t>(b.odd));
    WideInteger mid(m.odd);
    if (n > 0) return compareScaled(power, count * b.exponent, mid, m.exponent);
    // base^-count = 2^(-count * b.exponent) / power against m.odd * 2^m.exponent.
    power.multiply(static_cast<std::uint32_t>(m.odd));
    WideInteger one(1);
    return compareScaled(one, -count * b.exponent - m.exponent, power, 0);
}

std::optional<double> exactFractionalPower(float base, float exponent)
{
    // base = X * 2^a with X odd, exponent = k / 2^j with k odd and j >= 1. A power with
    // a negative exponent is never dyadic (unless X = 1); with a positive one it is only
    // when X is a 2^j-th power W^(2^j), and then it is W^k * 2^(a k / 2^j). A midpoint
    // has at most 25 significant bits, so W >= 3 gives k <= 15 and, X < 2^24, j <= 3.
    if (!(exponent > 0 && exponent < 16)) return std::nullopt;
    const double eighths = static_cast<double>(exponent) * 8;
    if (eighths != std::floor(eighths)) return std::nullopt;
    auto k = static_cast<std::int64_t>(eighths);
    int j = 3;
    while (j > 0 && k % 2 == 0) {
        k /= 2;
        --j;
    }
    const Dyadic b = dyadicOf(base);
    std::uint64_t root = b.odd;
    for (int i = 0; i < j; ++i) {
        const auto candidate = static_cast<std::uint64_t>(std::llround(std::sqrt(static_cast<double>(root))));
        if (candidate * candidate != root) return std::nullopt;
        root = candidate;
    }
    const std::int64_t scale = b.exponent * k;
    if (scale % (std::int64_t{1} << j) != 0) return std::nullopt;
    std::uint64_t odd = 1;
    for (std::int64_t i = 0; i < k; ++i) {
        if (odd > (std::uint64_t{1} << 53) / root) return std::nullopt;
        odd *= root;
    }
    return std::ldexp(static_cast<double>(odd), static_cast<int>(scale / (std::int64_t{1} << j)));
}

}  // namespace quorvex::numeric

#include "numeric/log_exp.h"

#include <array>
#include <cmath>

namespace quorvex::numeric {
namespace {

// 1 / (2i + 1) for i = 0..terms-1, the coefficients of the series of atanh.
template <int terms>
constexpr std::array<DoubleDouble, terms> oddReciprocals()
{
    std::array<DoubleDouble, terms> reciprocals{};
    for (int i = 0; i < terms; ++i) reciprocals[i] = DoubleDouble{1.0} / DoubleDouble{2.0 * i + 1};
    return reciprocals;
}

// 1 / i! for i = 0..terms-1, the coefficients of the series of e^r.
template <int terms>
constexpr std::array<DoubleDouble, terms> factorialReciprocals()
{
    std::array<DoubleDouble, terms> reciprocals{};
    double factorial = 1;  // exact up to 18!
    for (int i = 0; i < terms; ++i) {
        if (i > 0) factorial *= i;
        reciprocals[i] = DoubleDouble{1.0} / DoubleDouble{factorial};
    }
    return reciprocals;
}

// ln((1 + s) / (1 - s)) = 2 (s + s^3/3 + s^5/5 + ...), summed by Horner's rule from the
// last term. With |s| <= 0.1716 the 24th term is below 2^-120 of the first; with s = 1/3
// the 40th is below 2^-125.
template <int terms>
constexpr DoubleDouble twiceAtanh(DoubleDouble s)
{
    constexpr std::array<DoubleDouble, terms> coefficients = oddReciprocals<terms>();
    const DoubleDouble square = s * s;
    DoubleDouble sum{};
    for (int i = terms - 1; i >= 0; --i) sum = sum * square + coefficients[i];
    return DoubleDouble{2.0} * s * sum;
}

// ln 2 = 2 atanh(1/3), computed here rather than written down.
constexpr DoubleDouble ln2 = twiceAtanh<40>(DoubleDouble{1.0} / DoubleDouble{3.0});

constexpr std::array<DoubleDouble, 12> exponentialCoefficients = factorialReciprocals<12>();

}  // namespace

DoubleDouble naturalLog(float value)
{
    // value = m * 2^e with m in [sqrt(1/2), sqrt(2)), so that s = (m - 1) / (m + 1) is at
    // most 0.1716 in size; m - 1 and m + 1 are exact, m having 24 bits.
    int exponent = 0;
    double m = std::frexp(static_cast<double>(value), &exponent);
    if (m < 0.70710678) {
        m *= 2;
        --exponent;
    }
    const DoubleDouble s = DoubleDouble{m - 1} / DoubleDouble{m + 1};
    return twiceAtanh<24>(s) + ln2 * DoubleDouble{static_cast<double>(exponent)};
}

DoubleDouble exponential(DoubleDouble z)
{
    // z = k ln 2 + r with |r| <= 0.35; e^r = (e^(r / 256))^256, the Taylor series of
    // e^(r / 256) to 1/11! (its next term is below 2^-140), then squared 8 times, which
    // multiplies its relative error by 256.
    const double k = std::round(z.hi / ln2.hi);
    const DoubleDouble r = z - ln2 * DoubleDouble{k};
    const DoubleDouble reduced{std::ldexp(r.hi, -8), std::ldexp(r.lo, -8)};
    DoubleDouble sum = exponentialCoefficients.back();
    for (int i = static_cast<int>(exponentialCoefficients.size()) - 2; i >= 0; --i)
        sum = sum * reduced + exponentialCoefficients[i];
    for (int i = 0; i < 8; ++i) sum = sum * sum;
    const int scale = static_cast<int>(k);
    return {std::ldexp(sum.hi, scale), std::ldexp(sum.lo, scale)};
}

}  // namespace quorvex::numeric

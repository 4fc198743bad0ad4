#include "text/shortest_float_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

// The method. For x = M × 2^p (M a 24-bit significand), in the range 2^-13 <= x < 2^46,
// floor(log10 x) = E lies in -4..13. The closest decimal of d significant digits is
// m × 10^-s, s = d - 1 - E, m the nearest whole number to x × 10^s (ties to even, as
// the closest decimal is chosen). It reads back as x when it lies strictly between the
// ends of x's rounding interval, x ± 2^(p-1) (x - 2^(p-2) below a power of two), or
// on an end when M is even (a tie reads back as the even significand). Reading back is
// monotone in d, so a binary search over d = 1..9 finds the fewest digits; nine always
// suffice (the closest lies within 10^(E-8) / 2 < 0.34 × 2^(p-2), as 10^E < 2^(p+24)).
// Only the closest decimal of d digits is tried: where it fails, one farther away could
// read back only at a power of two, whose lower end is the nearer, and at none of the
// powers of two in the range does one (the tests check every float).
//
// Every step is exact in double, so no number is left undecided in the range (-13 <= s
// <= 12):
// - s >= 0: x × 10^s = M × 5^s × 2^(p+s) with 5^s < 2^28 fits in 53 bits, so the
//   product is exact. The ends have at most 25 significant bits ((2M ± 1), 4M - 1), so
//   the ends times 10^s are exact too, and m is compared with them.
// - s < 0 (k = -s): x / 10^k = a / b with a = M × 2^max(p, 0) < 2^46 and
//   b = 10^k × 2^max(-p, 0). Its distance to a half-way point between whole numbers is
//   0 or at least 1/(2b); the division errs by at most (a/b) × 2^-53 < 1/(2b), so the
//   quotient lies on the same side of every half-way point, and an exact half (below
//   2^30) is a double that the division returns as it is: m is the nearest, ties to
//   even. m × 10^k is a whole number at most 10^(E+1) <= 10^14 < 2^53: exact, and it is
//   compared with the ends themselves.
// Outside the range (and for zero, denormals and values that are not finite) the library
// writes the text.

namespace quorvex::text {
namespace {

// 10^0 .. 10^22, each exact in double (5^22 < 2^53).
constexpr std::array<double, 23> powersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The nearest whole number to 0 <= t < 2^52, ties to even: t + 2^52 has no bits below
// the units, so the addition rounds t in the (default) nearest-even mode.
double roundToWhole(double t)
{
    constexpr double noFraction = 0x1p52;
    return (t + noFraction) - noFraction;
}

// |x| and the ends of the interval of values that round to it, all exact doubles.
struct RoundingInterval {
    double value = 0;
    double low = 0;
    double high = 0;
    bool endsReadBack = false;  // M even: a value on an end reads back as x
    int exponent10 = 0;         // floor(log10 |x|)
};

// Whether m × 10^-s reads back as x.
bool readsBack(const RoundingInterval& x, double m, int s)
{
    double candidate = m;
    double low = x.low;
    double high = x.high;
    if (s >= 0) {
        low *= powersOfTen[s];
        high *= powersOfTen[s];
    } else {
        candidate *= powersOfTen[-s];
    }
    if (x.endsReadBack) return low <= candidate && candidate <= high;
    return low < candidate && candidate < high;
}

// The closest decimal of `digits` significant digits that reads back as x, m × 10^-s
// with s = digits - 1 - exponent10; false when there is none.
bool closestDecimal(const RoundingInterval& x, int digits, double& m)
{
    const int s = digits - 1 - x.exponent10;
    const double scaled = s >= 0 ? x.value * powersOfTen[s] : x.value / powersOfTen[-s];
    m = roundToWhole(scaled);
    return readsBack(x, m, s);
}

// digits[0..n) of a whole number below 10^10.
int writeDigits(std::uint32_t number, char* digits)
{
    char reversed[10];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    for (int i = 0; i < n; ++i) digits[i] = reversed[n - 1 - i];
    return n;
}

char* writeFixedFraction(char* out, const char* digits, int n, int lead)
{
    if (lead < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = lead + 1; i < 0; ++i) *out++ = '0';
        for (int i = 0; i < n; ++i) *out++ = digits[i];
        return out;
    }
    for (int i = 0; i <= lead; ++i) *out++ = digits[i];
    *out++ = '.';
    for (int i = lead + 1; i < n; ++i) *out++ = digits[i];
    return out;
}

char* writeScientific(char* out, const char* digits, int n, int lead)
{
    *out++ = digits[0];
    if (n > 1) {
        *out++ = '.';
        for (int i = 1; i < n; ++i) *out++ = digits[i];
    }
    *out++ = 'e';
    *out++ = lead < 0 ? '-' : '+';
    const int magnitude = lead < 0 ? -lead : lead;  // at most 13 here
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

}  // namespace

char* tryWriteShortestFloat(char* out, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int binaryExponent = static_cast<int>((bits >> 23) & 0xFF) - 127;  // x in [2^e, 2^(e+1))
    if (binaryExponent < -13 || binaryExponent > 45) return nullptr;

    RoundingInterval x;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    x.value = std::bit_cast<float>(bits & 0x7FFFFFFF);
    // Half a unit in the last place, 2^(p-1) with p = binaryExponent - 23.
    const double halfUnit = std::bit_cast<double>(static_cast<std::uint64_t>(1023 + binaryExponent - 24) << 52);
    x.endsReadBack = (fraction & 1) == 0;
    // Below a power of two the next float down is half as far.
    x.low = x.value - (fraction == 0 ? halfUnit / 2 : halfUnit);
    x.high = x.value + halfUnit;
    // floor(binaryExponent × log10 2) (1233 / 2^12 is close enough here); log10 x is
    // below (binaryExponent + 1) × log10 2, so E is that or one more. x × 10^j is exact
    // for the j <= 3 needed.
    const int below = (binaryExponent * 1233) >> 12;
    const int next = below + 1;
    const bool reachesNext = next >= 0 ? x.value >= powersOfTen[next] : x.value * powersOfTen[-next] >= 1;
    x.exponent10 = reachesNext ? next : below;

    // The fewest digits: `fewest` is known to read back, digits below `tried` do not.
    int tried = 1;
    int fewest = 9;
    double m = 0;
    bool haveM = false;
    while (tried < fewest) {
        const int digits = (tried + fewest) / 2;
        double candidate = 0;
        if (closestDecimal(x, digits, candidate)) {
            fewest = digits;
            m = candidate;
            haveM = true;
        } else {
            tried = digits + 1;
        }
    }
    if (!haveM) closestDecimal(x, 9, m);

    // m × 10^(last) with the trailing zeros dropped (there are some only when m carried
    // into a new digit, 10 × 10^-s), and lead the power of ten of its first digit.
    auto whole = static_cast<std::uint32_t>(m);
    int last = x.exponent10 - fewest + 1;
    while (whole % 10 == 0) {
        whole /= 10;
        ++last;
    }
    char digits[10];
    const int n = writeDigits(whole, digits);
    const int lead = last + n - 1;

    const int scientificLength = n + (n > 1 ? 1 : 0) + 4;
    const int fixedLength = lead < 0 ? n + 1 - lead : (n > lead + 1 ? n + 1 : lead + 1);
    if (value < 0) *out++ = '-';
    if (fixedLength > scientificLength) return writeScientific(out, digits, n, lead);
    if (n > lead + 1) return writeFixedFraction(out, digits, n, lead);
    // A whole number: x is one, and the fixed form writes its exact digits (the
    // decimal's digits padded with zeros may differ from x's above 2^24).
    return std::to_chars(out, out + shortestFloatCapacity, static_cast<std::uint64_t>(x.value)).ptr;
}

char* writeShortestFloat(char* out, float value)
{
    if (char* end = tryWriteShortestFloat(out, value)) return end;
    return std::to_chars(out, out + shortestFloatCapacity, value).ptr;
}

}  // namespace quorvex::text

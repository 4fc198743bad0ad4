#include "text/shortest_float_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

// The method. For x = M × 2^p (M a 24-bit significand), in the range 2^-13 <= x < 2^46,
// floor(log10 x) = E lies in -4..13. The closest decimal of d significant digits is
// m × 10^-s, s = d - 1 - E, m the nearest whole number to x × 10^s (ties to even, as
// the closest decimal is chosen). It reads back as x when it lies strictly between the
// ends of x's rounding interval, x ± 2^(p-1) (x - 2^(p-2) below a power of two), or
// on an end when M is even (a tie reads back as the even significand). Reading back is
// monotone in d, so a search over d = 1..9 finds the fewest digits; nine always
// suffice (the closest lies within 10^(E-8) / 2 < 0.34 × 2^(p-2), as 10^E < 2^(p+24)).
// Only the closest decimal of d digits is tried: where it fails, one farther away could
// read back only at a power of two, whose lower end is the nearer, and at none of the
// powers of two in the range does one (the tests check every float).
//
// Every step is exact in double, so no number is left undecided in the range (-13 <= s
// <= 12):
// - s >= 0: x × 10^s = M × 5^s × 2^(p+s) with 5^s < 2^28 fits in 53 bits, so the
//   product is exact, and m is the nearest whole number, ties to even.
// - s < 0 (k = -s): x / 10^k = a / b with a = M × 2^max(p, 0) < 2^46 and
//   b = 10^k × 2^max(-p, 0). Its distance to a half-way point between whole numbers is
//   0 or at least 1/(2b); the division errs by at most (a/b) × 2^-53 < 1/(2b), so the
//   quotient lies on the same side of every half-way point, and an exact half (below
//   2^30) is a double that the division returns as it is: m is the nearest, ties to
//   even.
// - The comparison is at the scale B = max(7 - E, 0) of 8 digits, 0 from E = 8: the
//   ends have at most 25 significant bits ((2M ± 1), 4M - 1), and times 10^B (5^B <
//   2^26) they are exact; a candidate m × 10^(B - s) of 8 digits or fewer is a whole
//   number at most 10^8, or from E = 8 at most 10^(E+1) <= 10^14 < 2^53: exact too.
// Outside the range (and for zero, denormals and values that are not finite) the library
// writes the text.

namespace quorvex::text {
namespace {

// 10^0 .. 10^14, each exact in double.
constexpr std::array<double, 15> powersOfTen = [] {
    std::array<double, 15> powers{};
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

// |x|, and the least and the greatest double times 10^-scale that read back as x.
struct RoundingInterval {
    double value = 0;
    double low = 0;
    double high = 0;
    int scale = 0;       // max(7 - exponent10, 0): the probes of 8 digits and fewer compare at it
    int exponent10 = 0;  // floor(log10 |x|)
};

// The double next to a positive one, up or down.
double nextDouble(double value, int step)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(step));
}

// m, the nearest whole number to x × 10^s, s = digits - 1 - exponent10.
[[gnu::always_inline]] inline double closestWhole(const RoundingInterval& x, int digits)
{
    const int s = digits - 1 - x.exponent10;
    return roundToWhole(s >= 0 ? x.value * powersOfTen[s] : x.value / powersOfTen[-s]);
}

// The closest decimal m × 10^-s of `digits` <= 8 significant digits; whether it reads
// back as x. (Inlined into the search's few probes.)
[[gnu::always_inline]] inline bool closestDecimal(const RoundingInterval& x, int digits, double& m)
{
    m = closestWhole(x, digits);
    const double candidate = m * powersOfTen[x.scale - (digits - 1 - x.exponent10)];
    return x.low <= candidate && candidate <= x.high;
}

// 10^0 .. 10^9 as whole numbers.
constexpr std::array<std::uint32_t, 10> wholePowersOfTen = [] {
    std::array<std::uint32_t, 10> powers{};
    std::uint32_t power = 1;
    for (std::uint32_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The nine digits of a whole number below 10^9 as text: the first eight in a word, the
// lowest byte first, and the ninth. The first digit is a division; the other eight come
// at once in the lanes of one 64-bit word (two lanes of four digits, four of two, eight
// of one), each lane's quotient by a multiply and a shift that are exact for its range:
// y / 100 = (y × 10486) >> 20 for y < 10^4 and y / 10 = (y × 103) >> 10 for y < 100,
// no product reaching the next lane.
struct NineDigits {
    std::uint64_t firstEight = 0;
    std::uint64_t ninth = 0;
};

NineDigits nineDigits(std::uint32_t number)
{
    static_assert(std::endian::native == std::endian::little, "the words are stored lowest byte first");
    const std::uint64_t rest = number % 100'000'000;
    std::uint64_t lanes = rest / 10'000 | (rest % 10'000) << 32;
    std::uint64_t quotients = ((lanes * 10486) >> 20) & 0x0000007F'0000007F;
    lanes = quotients | (lanes - quotients * 100) << 16;
    quotients = ((lanes * 103) >> 10) & 0x000F000F'000F000F;
    lanes = quotients | (lanes - quotients * 10) << 8;
    lanes += 0x30303030'30303030;  // '0' in every byte
    return {('0' + number / 100'000'000) | lanes << 8, lanes >> 56};
}

// The text is stored in whole words, which may reach past its end (within the
// capacity): no byte is read back from memory.
void store(char* at, std::uint64_t word) { std::memcpy(at, &word, 8); }

// d.ddde±XX from the first n of the digits.
char* writeScientific(char* out, const NineDigits& digits, int n, int lead)
{
    out[0] = static_cast<char>(digits.firstEight);
    out[1] = '.';
    store(out + 2, digits.firstEight >> 8 | digits.ninth << 56);
    out += n > 1 ? n + 1 : 1;
    const int magnitude = lead < 0 ? -lead : lead;  // at most 13 here
    out[0] = 'e';
    out[1] = lead < 0 ? '-' : '+';
    out[2] = static_cast<char>('0' + magnitude / 10);
    out[3] = static_cast<char>('0' + magnitude % 10);
    return out + 4;
}

// The first n of the digits with the point after the first lead + 1 of them, or
// behind zeros: 0.00ddd.
char* writeFixedFraction(char* out, const NineDigits& digits, int n, int lead)
{
    if (lead < 0) {
        std::memcpy(out, "0.000000", 8);  // lead is -1 to -4 here
        store(out + 1 - lead, digits.firstEight);
        out[9 - lead] = static_cast<char>(digits.ninth);
        return out + 1 - lead + n;
    }
    // lead + 1 < n <= 9 digits before the point: those after it are the word shifted
    // by lead + 1 bytes, the ninth digit behind them.
    store(out, digits.firstEight);
    store(out + lead + 2, (digits.firstEight >> 8 * lead) >> 8 | digits.ninth << 8 * (7 - lead));
    out[lead + 1] = '.';
    return out + n + 1;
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
    // floor(binaryExponent × log10 2) (1233 / 2^12 is close enough here); log10 x is
    // below (binaryExponent + 1) × log10 2, so E is that or one more. x × 10^j is exact
    // for the j <= 3 needed.
    const int below = (binaryExponent * 1233) >> 12;
    const int next = below + 1;
    const bool reachesNext = next >= 0 ? x.value >= powersOfTen[next] : x.value * powersOfTen[-next] >= 1;
    x.exponent10 = reachesNext ? next : below;
    x.scale = x.exponent10 < 7 ? 7 - x.exponent10 : 0;
    // Below a power of two the next float down is half as far. The ends themselves read
    // back for an even M; for an odd one the doubles next to them are the last inside.
    x.low = (x.value - (fraction == 0 ? halfUnit / 2 : halfUnit)) * powersOfTen[x.scale];
    x.high = (x.value + halfUnit) * powersOfTen[x.scale];
    if (fraction & 1) {
        x.low = nextDouble(x.low, 1);
        x.high = nextDouble(x.high, -1);
    }

    // The fewest digits. Most floats need 7 or 8 (a random one, or a figure of a
    // calculation): 7 is tried first, then 8 (and 9) or 6, and below 6 a binary search.
    double m = 0;
    int fewest = 7;
    if (!closestDecimal(x, 7, m)) {
        fewest = closestDecimal(x, 8, m) ? 8 : 9;
        if (fewest == 9) m = closestWhole(x, 9);  // nine digits always read back
    } else {
        // `fewest` reads back, digits below `tried` do not.
        double candidate = 0;
        for (int tried = 1, digits = 6; tried < fewest; digits = (tried + fewest) / 2) {
            if (closestDecimal(x, digits, candidate)) {
                fewest = digits;
                m = candidate;
            } else {
                tried = digits + 1;
            }
        }
    }

    // m × 10^(last) with its n digits, and lead the power of ten of the first. m ends in
    // no zero (m / 10 would read back with a digit fewer) but where it carried into a
    // new digit, 10^fewest, which is 1 × 10^(last + fewest).
    int last = x.exponent10 - fewest + 1;
    int n = fewest;
    auto whole = static_cast<std::uint32_t>(m);
    if (m == powersOfTen[fewest]) {
        whole = 1;
        n = 1;
        last += fewest;
    }
    const int lead = last + n - 1;
    const NineDigits digits = nineDigits(whole * wholePowersOfTen[9 - n]);  // the n digits first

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

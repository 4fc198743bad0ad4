/*
 * Turns numbers into text in two independent ways. numberText rounds to seven significant digits
 * on a decimal string, then chooses fixed or scientific layout. The shortest form comes from one
 * template, writeShortest, which fills a caller's buffer; the appending and string-returning
 * functions wrap it, turning its nullptr into false or an empty string. shortestDouble parses that
 * text back into a double.
 */
#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace quorvex::text {

std::string numberText(float value)
{
    std::string text(1, value < 0 ? '-' : ' ');
    if (!std::isfinite(value)) return text + (std::isnan(value) ? "NaN" : "Inf");
    if (value == 0) return text + "0";

    // The exact decimal expansion's leading digits; the eighth significant digit
    // decides the rounding to seven, 5 or more rounding up with carry.
    char expansion[64];
    std::snprintf(expansion, sizeof expansion, "%.40e", std::fabs(static_cast<double>(value)));
    std::string digits;
    digits.push_back(expansion[0]);
    // Skips the point at index 1, so digits holds eight: seven to keep and the one that decides
    // the rounding.
    digits.append(expansion + 2, 7);
    int firstExponent = std::atoi(std::strchr(expansion, 'e') + 1);

    std::string rounded = digits.substr(0, 7);
    if (digits[7] >= '5') {
        int position = 6;
        while (position >= 0 && rounded[position] == '9') rounded[position--] = '0';
        // All seven digits were nines: 9.9999999 becomes 1.000000 with the exponent one higher.
        if (position < 0) {
            rounded = "1000000";
            ++firstExponent;
        } else {
            ++rounded[position];
        }
    }

    // D × 10^e with the trailing zeros dropped.
    int exponent = firstExponent - 6;
    // Each dropped zero raises exponent, so the value stays the same: 2500000 × 10^-6 becomes 25 ×
    // 10^-1.
    while (rounded.size() > 1 && rounded.back() == '0') {
        rounded.pop_back();
        ++exponent;
    }
    const int n = static_cast<int>(rounded.size());

    // exponent + n counts the digits before the point: 1000000 gives 6 + 1 = 7 and stays fixed,
    // 10000000 gives 8 and becomes " 1E+07".
    if (std::abs(exponent) <= 7 && exponent + n <= 7) {
        if (exponent >= 0) return text + rounded + std::string(exponent, '0');
        if (exponent + n > 0) return text + rounded.substr(0, exponent + n) + "." + rounded.substr(exponent + n);
        // For 0.05, rounded is "5" and exponent -2, so one zero follows the point: " .05".
        return text + "." + std::string(-(exponent + n), '0') + rounded;
    }

    text += rounded[0];
    if (n > 1) text += "." + rounded.substr(1);
    const int shown = exponent + n - 1;
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", shown < 0 ? '-' : '+', std::abs(shown));
    return text + tail;
}

namespace {

template <typename Value>
char* writeShortest(char* first, Value value)
{
    if (!std::isfinite(value)) return nullptr;
    // "-0" reads back as the integer 0 in JSON and in most CSV readers: the sign is kept
    // by a point.
    if (value == 0 && std::signbit(value)) {
        constexpr std::string_view negativeZero = "-0.0";
        return std::copy(negativeZero.begin(), negativeZero.end(), first);
    }
    // The longest double text has 24 characters, so the room suffices and the error code needs no
    // check.
    return std::to_chars(first, first + shortestTextRoom, value).ptr;
}

template <typename Value>
bool appendShortest(std::string& text, Value value)
{
    std::array<char, shortestTextRoom> digits;
    char* end = writeShortest(digits.data(), value);
    if (!end) return false;
    // The buffer has no terminator, so end bounds the copy.
    text.append(digits.data(), end);
    return true;
}

template <typename Value>
std::string shortest(Value value)
{
    std::string text;
    appendShortest(text, value);
    return text;
}

}  // namespace

std::string shortestText(float value) { return shortest(value); }
std::string shortestText(double value) { return shortest(value); }
bool appendShortestText(std::string& text, float value) { return appendShortest(text, value); }
bool appendShortestText(std::string& text, double value) { return appendShortest(text, value); }
char* writeShortestText(char* first, float value) { return writeShortest(first, value); }
char* writeShortestText(char* first, double value) { return writeShortest(first, value); }

double shortestDouble(float value)
{
    const std::string text = shortestText(value);
    // Empty text means NaN or an infinity, which widening preserves.
    if (text.empty()) return value;
    // from_chars reads the point whatever the C locale says.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace quorvex::text

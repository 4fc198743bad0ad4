#include "text/picture_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quorvex::text {
namespace {

// A magnitude as at most 16 significant decimal digits: digit[0] stands for
// 10^topPower, digit[i] for 10^(topPower - i); every digit past count is 0.
// count is 0 for the value zero.
struct Decimal {
    char digit[16] = {};
    int count = 0;
    int topPower = 0;

    char digitAt(int power) const
    {
        const int index = topPower - power;
        return index >= 0 && index < count ? digit[index] : '0';
    }
    // Digits before the point: 0 when the magnitude is below 1.
    int integerDigits() const { return count > 0 && topPower >= 0 ? topPower + 1 : 0; }
};

// The magnitude expanded to 16 significant digits, the last one rounded.
Decimal expand(double magnitude)
{
    Decimal decimal;
    if (magnitude == 0) return decimal;
    char text[32];  // "d.ddddddddddddddde-308" at the most
    const char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 15).ptr;
    decimal.digit[0] = text[0];
    std::copy(text + 2, text + 17, decimal.digit + 1);
    const char* exponent = text + 18;  // past "e"
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, end, decimal.topPower);
    decimal.count = 16;
    while (decimal.digit[decimal.count - 1] == '0') --decimal.count;
    return decimal;
}

// Keeps the digits down to 10^lowestPower; the first dropped digit decides, 5 and
// above rounding the magnitude up (halves away from zero).
void roundAt(Decimal& decimal, int lowestPower)
{
    const int kept = decimal.topPower - lowestPower + 1;
    if (kept >= decimal.count) return;
    if (kept < 0) {
        decimal.count = 0;
        return;
    }
    const bool up = decimal.digit[kept] >= '5';
    decimal.count = kept;
    if (up) {
        int index = kept - 1;
        while (index >= 0 && decimal.digit[index] == '9') --index;
        if (index < 0) {  // all nines, or nothing kept: a single 1 one place higher
            decimal.digit[0] = '1';
            decimal.count = 1;
            ++decimal.topPower;
            return;
        }
        ++decimal.digit[index];
        decimal.count = index + 1;
    }
    while (decimal.count > 0 && decimal.digit[decimal.count - 1] == '0') --decimal.count;
}

// The result is written twice through the same code: once to count its characters,
// then into a string reserved to that size, so that the string is the one allocation.
struct CountingSink {
    std::size_t size = 0;
    void put(char) { ++size; }
    void put(std::size_t count, char) { size += count; }
    void put(std::string_view text) { size += text.size(); }
};

struct StringSink {
    std::string& out;
    void put(char character) { out += character; }
    void put(std::size_t count, char character) { out.append(count, character); }
    void put(std::string_view text) { out += text; }
};

// The point and the decimal digits, when the field has a point.
template <typename Sink>
void putFraction(Sink& sink, const PictureField& field, const Decimal& decimal, int unitPower)
{
    if (!field.hasPoint) return;
    sink.put('.');
    for (int place = 1; place <= field.decimalDigits; ++place) sink.put(decimal.digitAt(unitPower - place));
}

// Blanks, sign, grouped integer digits and decimals; "%" first when the field is
// short by 1 to 4 characters. Returns false, writing nothing, when it is short by more.
template <typename Sink>
bool putNormalForm(Sink& sink, const PictureField& field, bool negative, Decimal decimal)
{
    roundAt(decimal, -field.decimalDigits);
    const int digits = decimal.integerDigits();
    const int separators = field.thousandsSeparators && digits > 0 ? (digits - 1) / 3 : 0;
    const int needed = digits + separators + (negative ? 1 : 0);
    int free = field.integerPositions - needed;
    if (free < -4) return false;
    if (free < 0) {
        sink.put('%');
        free = 0;
    }
    const bool leadingZero = free > 0 && digits == 0;
    if (leadingZero) --free;
    sink.put(static_cast<std::size_t>(free), ' ');
    if (negative) sink.put('-');
    if (leadingZero) sink.put('0');
    for (int power = digits - 1; power >= 0; --power) {
        sink.put(decimal.digitAt(power));
        if (separators > 0 && power > 0 && power % 3 == 0) sink.put(',');
    }
    putFraction(sink, field, decimal, 0);
    return true;
}

// "%", the sign position, m digits, the point and decimals, then the exponent letter,
// its sign and at least two exponent digits; m + decimalDigits significant digits.
template <typename Sink>
void putOverflowForm(Sink& sink, const PictureField& field, bool negative, Decimal decimal, char exponentLetter)
{
    int leading = std::max(field.integerPositions - 1, 0);
    if (field.decimalDigits == 0) leading = std::max(leading, 1);
    roundAt(decimal, decimal.topPower - (leading + field.decimalDigits) + 1);
    const int exponent = decimal.topPower - leading + 1;

    sink.put('%');
    sink.put(negative ? '-' : leading == 0 ? '0' : ' ');
    for (int place = 0; place < leading; ++place) sink.put(decimal.digitAt(decimal.topPower - place));
    putFraction(sink, field, decimal, exponent);
    sink.put(exponentLetter);
    sink.put(exponent < 0 ? '-' : '+');
    char digits[8];
    const char* end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    if (end - digits < 2) sink.put('0');
    sink.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// Not produced by the engine (arithmetic faults are raised as run-time errors);
// written marked and right-aligned so that a fault shows instead of a wrong figure.
template <typename Sink>
void putNotFinite(Sink& sink, const PictureField& field, double value)
{
    const std::string_view text = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    const int width = field.integerPositions + (field.hasPoint ? 1 : 0) + field.decimalDigits;
    sink.put('%');
    sink.put(static_cast<std::size_t>(std::max(width - static_cast<int>(text.size()), 0)), ' ');
    sink.put(text);
}

// The literal text before the field, the field, the literal text after it.
template <typename Sink>
void putResult(Sink& sink, std::string_view picture, const PictureField& field, double value, const Decimal& magnitude,
               char exponentLetter)
{
    sink.put(picture.substr(0, field.start));
    if (field.length > 0) {
        const bool negative = value < 0;
        if (!std::isfinite(value))
            putNotFinite(sink, field, value);
        else if (!putNormalForm(sink, field, negative, magnitude))
            putOverflowForm(sink, field, negative, magnitude, exponentLetter);
    }
    sink.put(picture.substr(field.start + field.length));
}

std::string format(std::string_view picture, double value, char exponentLetter)
{
    const PictureField field = parsePicture(picture);
    const Decimal magnitude = std::isfinite(value) ? expand(std::fabs(value)) : Decimal{};
    CountingSink counter;
    putResult(counter, picture, field, value, magnitude, exponentLetter);
    std::string out;
    out.reserve(counter.size);
    StringSink writer{out};
    putResult(writer, picture, field, value, magnitude, exponentLetter);
    return out;
}

}  // namespace

PictureField parsePicture(std::string_view picture)
{
    PictureField field;
    std::size_t position = 0;
    for (; position < picture.size(); ++position) {
        if (picture[position] == '#') break;
        if (picture[position] == '.' && position + 1 < picture.size() && picture[position + 1] == '#') break;
    }
    field.start = position;
    for (; position < picture.size() && (picture[position] == '#' || picture[position] == ','); ++position) {
        ++field.integerPositions;
        if (picture[position] == ',') field.thousandsSeparators = true;
    }
    if (position < picture.size() && picture[position] == '.') {
        field.hasPoint = true;
        for (++position; position < picture.size() && picture[position] == '#'; ++position) ++field.decimalDigits;
    }
    field.length = position - field.start;
    return field;
}

std::string formatPicture(std::string_view picture, float value)
{
    return format(picture, static_cast<double>(value), 'E');
}

std::string formatPicture(std::string_view picture, double value) { return format(picture, value, 'D'); }

}  // namespace quorvex::text

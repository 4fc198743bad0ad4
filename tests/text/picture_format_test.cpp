/*
 * Checks the text formatPicture makes of a number and a "#" picture, and the field parsePicture
 * finds in such a picture. Fixed tables go through expectFormats, which compares whole results, so
 * padding, sign, "%" mark and surrounding literal text all count. One table of templates serves
 * both the parsing test and a random test. The random test uses parsePicture to cut the literal
 * text off each result, then reads the number back and compares it with the value given.
 */
#include "text/picture_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace quorvex::text {
namespace {

// Expected results are written with "_" for each blank so that widths can be counted.
std::string blanks(std::string text)
{
    // Each underscore becomes a blank, so an expected result cannot hold a real underscore.
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// The value is a float, so an overflowing case shows the exponent letter "E"; doubles, which show
// "D", have a test of their own.
struct Case {
    const char* picture;
    float value;
    const char* result;
};

// A failed EXPECT does not stop the caller's loop, so one run reports every wrong row, each with
// its picture and value.
void expectFormats(const Case& c)
{
    EXPECT_EQ(formatPicture(c.picture, c.value), blanks(c.result))
        << "picture \"" << c.picture << "\", value " << c.value;
}

TEST(FormatPicture, WritesEveryWorkedExample)
{
    // In the first row 1234567.5 rounds to 1234568, whose text "1,234,568." has 10 characters, so
    // two blanks fill the 12 of the picture. A negative fraction gives up the zero before its
    // point to make room for the sign: -0.5 in "#.####" is "-.5000", while -1.5 needs seven
    // characters and is marked with "%".
    const Case cases[] = {
        {"##########,.", 1234567.5f, "__1,234,568."},
        {"##########,.", 0.0f, "__________0."},
        {"##########,.", -1234.4f, "_____-1,234."},
        {"##########,.", 99999999999.0f, "%99,999,997,952."},
        {"##########,.", 1e13f, "%_9999999828.E+03"},
        {"#########,.", 0.5f, "_________1."},
        {"#########,.", -0.4f, "________-0."},
        {"########,.##", 1234.567f, "____1,234.57"},
        {"########.##", 12.5f, "______12.50"},
        {"###########", -5.0f, "_________-5"},
        {"###########", 2.5f, "__________3"},
        {"##########K", -12345.0f, "____-12345K"},
        {"##########.", 1234567.0f, "___1234567."},
        {"#.####", 0.5f, "0.5000"},
        {"#.####", -0.5f, "-.5000"},
        {"#.####", -1.5f, "%-1.5000"},
        {"#.####", 12.3456f, "%12.3456"},
        {"#.####", 123456.0f, "%0.1235E+06"},
        {".####", 0.25f, ".2500"},
        {".####", 1.5f, "%1.5000"},
        {".####", -0.25f, "%-.2500"},
        {"####.###   ", 3.14159f, "___3.142___"},
        {"   #.####", 0.1f, "___0.1000"},
        {"EQUITY = $##########,.", 25000.0f, "EQUITY_=_$_____25,000."},
    };
    for (const Case& c : cases) expectFormats(c);
}

TEST(FormatPicture, RoundsHalvesAwayFromZeroAndStoredNearHalvesDown)
{
    // The digits come from the stored single, not from the literal: singles near 123456789 lie 8
    // apart, so 123456792 is what gets written.
    const Case cases[] = {
        {"###########", 2.5f, "__________3"},
        {"###########", -2.5f, "_________-3"},
        {"#####.#", -123.45f, "_-123.4"},                // stored as -123.44999694...
        {"##########,.", 123456789.0f, "123,456,792."},  // the single nearest 123456789
    };
    for (const Case& c : cases) expectFormats(c);
}

// With no position before the point there is no room for a carry or a sign. 0.99996 rounds to
// 1.0000 and is marked, and -0.00001 is marked too, because it keeps its minus sign even though
// its digits round to zero.
TEST(FormatPicture, FieldWithoutIntegerPositionsOverflowsFromOneAndForEveryNegative)
{
    const Case cases[] = {
        {".####", 0.99994f, ".9999"},    {".####", 0.99995f, ".9999"},  // stored just below
        {".####", 0.99996f, "%1.0000"},  {".####", 1.0f, "%1.0000"},
        {".####", -0.00001f, "%-.0000"}, {".####", -0.5f, "%-.5000"},
    };
    for (const Case& c : cases) expectFormats(c);
}

// What parsePicture must find in a picture. A comma counts as an integer position, and the width
// covers the field alone, without literal text: "########,.##" has 8 + 1 integer positions, a
// point and 2 decimals, so 12.
struct TemplateShape {
    const char* picture;
    int integerPositions;
    bool thousandsSeparators;
    bool hasPoint;
    int decimalDigits;
    int width;
};

// A row added here is also tried with random values further down. In each row the width equals the
// integer positions plus the decimals, plus one if there is a point. The "K" and the blanks around
// a field are literal and stay out of its width.
const TemplateShape programTemplates[] = {
    {"##########,.", 11, true, true, 0, 12}, {"#########,.", 10, true, true, 0, 11},
    {"########,.##", 9, true, true, 2, 12},  {"#######,.##", 8, true, true, 2, 11},
    {"########.##", 8, false, true, 2, 11},  {"###########", 11, false, false, 0, 11},
    {"##########.", 10, false, true, 0, 11}, {"##########K", 10, false, false, 0, 10},
    {"#.####", 1, false, true, 4, 6},        {".####", 0, false, true, 4, 5},
    {"#####.#", 5, false, true, 1, 7},       {"####.###   ", 4, false, true, 3, 8},
    {"   #.####", 1, false, true, 4, 6},     {"####", 4, false, false, 0, 4},
};

TEST(ParsePicture, FindsTheFieldOfEveryProgramTemplate)
{
    for (const TemplateShape& t : programTemplates) {
        const PictureField field = parsePicture(t.picture);
        // The checks below print only numbers or booleans, so the trace is what names the failing
        // picture.
        SCOPED_TRACE(t.picture);
        EXPECT_EQ(field.integerPositions, t.integerPositions);
        EXPECT_EQ(field.thousandsSeparators, t.thousandsSeparators);
        EXPECT_EQ(field.hasPoint, t.hasPoint);
        EXPECT_EQ(field.decimalDigits, t.decimalDigits);
        EXPECT_EQ(static_cast<int>(field.length), t.width);
    }
}

TEST(ParsePicture, PointsAndDollarOutsideTheFieldAreLiteral)
{
    // The points of "A.T." must not open a field: 14 characters come before the first "#".
    const PictureField profit = parsePicture("A.T. PROFIT = #.####");
    EXPECT_EQ(profit.start, 14u);
    EXPECT_EQ(profit.length, 6u);
    EXPECT_EQ(profit.integerPositions, 1);

    const PictureField dollar = parsePicture("$##########,.");
    EXPECT_EQ(dollar.start, 1u);
    EXPECT_EQ(dollar.length, 12u);

    // A length of zero means that the picture has no field; a point without any "#" does not make
    // one.
    EXPECT_EQ(parsePicture("TOTAL.").length, 0u);
}

// The sign belongs to the field, so -7 shows it next to the digit and not before the dollar. An
// overflow mark likewise stands where the field starts, after the literal text.
TEST(FormatPicture, CopiesLiteralTextAroundTheField)
{
    const Case cases[] = {
        {"A.T. PROFIT = #.####", 0.25f, "A.T._PROFIT_=_0.2500"},
        {"$##########,.", -7.0f, "$_________-7."},
        {"INFLATION RATE     = #.####", 12.5f, "INFLATION_RATE_____=_%12.5000"},
        {"TOTAL.", 5.0f, "TOTAL."},  // no field: the text alone
    };
    for (const Case& c : cases) expectFormats(c);
}

// Each template of the program with a value of every shape: zero, small, negative,
// stored just below a half, too wide by 1 to 4, and far too wide.
TEST(FormatPicture, WritesEveryProgramTemplateForValuesOfEachShape)
{
    // The largest single below 2.5. A literal such as 2.4999999f would itself be read as 2.5 and
    // round up to 3 instead of down to 2.
    const float belowTwoAndAHalf = std::nextafter(2.5f, 0.0f);
    // A number up to four characters too wide is written out after "%"; beyond that it turns
    // scientific and loses its separators. For the 12 positions of "##########,.",
    // "549,755,813,888." has 16 characters and stays, but its negative has 17 and becomes
    // "-5497558139.E+02". The scientific form keeps one integer position for the sign, blank when
    // positive; in "#.####" that is the only one, so a positive value shows a zero there.
    const Case cases[] = {
        {"##########,.", 0.0f, "__________0."},
        {"##########,.", 7.0f, "__________7."},
        {"##########,.", -1234567.0f, "_-1,234,567."},
        {"##########,.", belowTwoAndAHalf, "__________2."},
        {"##########,.", 549755813888.0f, "%549,755,813,888."},
        {"##########,.", -549755813888.0f, "%-5497558139.E+02"},

        {"#########,.", 0.0f, "_________0."},
        {"#########,.", 42.0f, "________42."},
        {"#########,.", -999999.5f, "-1,000,000."},
        {"#########,.", std::nextafter(0.5f, 0.0f), "_________0."},
        {"#########,.", 123456789.0f, "%123,456,792."},
        {"#########,.", -1e10f, "%-100000000.E+02"},

        {"########,.##", 0.0f, "________0.00"},
        {"########,.##", 0.125f, "________0.13"},
        {"########,.##", -0.001f, "_______-0.00"},
        {"########,.##", 1.005f, "________1.00"},
        {"########,.##", 12345678.0f, "%12,345,678.00"},
        {"########,.##", -1e9f, "%-10000000.00E+02"},

        {"#######,.##", 0.0f, "_______0.00"},
        {"#######,.##", 3.14159f, "_______3.14"},
        {"#######,.##", -19.99f, "_____-19.99"},
        {"#######,.##", 2.675f, "_______2.67"},
        {"#######,.##", -123456789.0f, "%-123,456,792.00"},
        {"#######,.##", 1e9f, "%_1000000.00E+03"},

        {"########.##", 0.0f, "_______0.00"},
        {"########.##", 0.5f, "_______0.50"},
        {"########.##", -1234.5f, "___-1234.50"},
        {"########.##", 0.015f, "_______0.01"},
        {"########.##", 123456789.0f, "%123456792.00"},
        {"########.##", 1e13f, "%_9999999.83E+06"},

        {"###########", 0.0f, "__________0"},
        {"###########", 0.5f, "__________1"},
        {"###########", -2.5f, "_________-3"},
        {"###########", belowTwoAndAHalf, "__________2"},
        {"###########", 549755813888.0f, "%549755813888"},
        {"###########", -1e15f, "%-9999999870E+05"},

        {"##########.", 0.0f, "_________0."},
        {"##########.", 12.5f, "________13."},
        {"##########.", -0.5f, "________-1."},
        {"##########.", std::nextafter(0.5f, 0.0f), "_________0."},
        {"##########.", 549755813888.0f, "%549755813888."},
        {"##########.", 562949953421312.0f, "%_562949953.E+06"},

        {"##########K", 0.0f, "_________0K"},
        {"##########K", 1.5f, "_________2K"},
        {"##########K", -999.5f, "_____-1000K"},
        {"##########K", std::nextafter(1.5f, 0.0f), "_________1K"},
        {"##########K", -1e13f, "%-9999999827968K"},
        {"##########K", 562949953421312.0f, "%_562949953E+06K"},

        {"#.####", 0.0f, "0.0000"},
        {"#.####", 0.0625f, "0.0625"},
        {"#.####", -0.00004f, "-.0000"},
        {"#.####", 0.56785f, "0.5678"},
        {"#.####", -1234.5f, "%-1234.5000"},
        {"#.####", -12345.0f, "%-.1235E+05"},

        {".####", 0.0f, ".0000"},
        {".####", 0.5f, ".5000"},
        {".####", -0.00001f, "%-.0000"},
        {".####", 0.99995f, ".9999"},
        {".####", 1234.5f, "%1234.5000"},
        {".####", 12345.0f, "%0.1235E+05"},

        {"#####.#", 0.0f, "____0.0"},
        {"#####.#", 0.05f, "____0.1"},
        {"#####.#", -0.04f, "___-0.0"},
        {"#####.#", -123.45f, "_-123.4"},
        {"#####.#", 99999.95f, "%100000.0"},
        {"#####.#", 1e9f, "%_1000.0E+06"},

        {"####.###   ", 0.0f, "___0.000___"},
        {"####.###   ", 0.0005f, "___0.001___"},
        {"####.###   ", -12.3456f, "_-12.346___"},
        {"####.###   ", 1.0005f, "___1.000___"},
        {"####.###   ", -12345.678f, "%-12345.678___"},
        {"####.###   ", 99999999.0f, "%_100.000E+06___"},

        {"   #.####", 0.0f, "___0.0000"},
        {"   #.####", 0.0001f, "___0.0001"},
        {"   #.####", -0.12f, "___-.1200"},
        {"   #.####", 0.23455f, "___0.2345"},
        {"   #.####", 9.99995f, "___%10.0000"},
        {"   #.####", 1e6f, "___%0.1000E+07"},

        {"####", 0.0f, "___0"},
        {"####", 1.0f, "___1"},
        {"####", -200.0f, "-200"},
        {"####", std::nextafter(199.5f, 0.0f), "_199"},
        {"####", 12345678.0f, "%12345678"},
        {"####", 123456789.0f, "%_123E+06"},
    };
    for (const Case& c : cases) expectFormats(c);
}

// These arguments are doubles, unlike the values in the tables.
TEST(FormatPicture, ValuesReadBackFromTextUseTheDoubleExponentLetter)
{
    // Written out, 123456.0000 has 11 characters, five more than the field, so the scientific form
    // is used and 0.123456 rounds to 0.1235.
    EXPECT_EQ(formatPicture("#.####", 123456.0), "%0.1235D+06");
    EXPECT_EQ(formatPicture("##########,.", 1e13), blanks("%_1000000000.D+04"));
    // Not narrowed to single precision first.
    EXPECT_EQ(formatPicture("##########,.", 123456789.0), "123,456,789.");
    // Only two characters too wide, so it is written out and no exponent letter appears.
    EXPECT_EQ(formatPicture("#.####", -15.0), "%-15.0000");
    EXPECT_EQ(formatPicture("#.####", 1e200), "%0.1000D+201");
}

TEST(FormatPicture, MarksValuesThatAreNotNumbers)
{
    // The word is set to the right within the field's width, after the "%", and literal text such
    // as the "K" still follows it.
    EXPECT_EQ(formatPicture("#.####", std::nanf("")), "%   NAN");
    EXPECT_EQ(formatPicture("##########K", -INFINITY), "%      -INFK");
}

// The value shown, read back: the text without "%" and separators, "D" as "E".
double readBack(std::string field)
{
    // The parameter is a copy, so the caller's text stays as it was. strtod skips leading blanks
    // by itself but would stop at a comma, a "D" or the "%".
    std::erase(field, ',');
    std::replace(field.begin(), field.end(), 'D', 'E');
    if (!field.empty() && field.front() == '%') field.erase(0, 1);
    return std::strtod(field.c_str(), nullptr);
}

// The place value of the last digit shown.
double lastPlace(const std::string& field, int decimalDigits)
{
    // Expects the field without its literal text. For "% 1000000.00E+03" the exponent is 3 and
    // there are 2 decimals, so the last digit is worth 10.
    const std::size_t exponentAt = field.find_first_of("ED");
    const int exponent = exponentAt == std::string::npos ? 0 : std::atoi(field.c_str() + exponentAt + 1);
    return std::pow(10.0, exponent - decimalDigits);
}

TEST(FormatPicture, IsAsWideAsTheTemplateUnlessMarkedAndShowsTheValueRounded)
{
    // The fixed seed gives the same sequence of engine values on every run, so a failure can be
    // repeated.
    std::mt19937 random(20261223);
    // Drawing the power of ten, not the value, gives small, fitting and far too wide numbers a
    // fair share.
    std::uniform_real_distribution<double> decade(-6.0, 16.0);
    std::bernoulli_distribution negative(0.5);
    std::uniform_int_distribution<int> shape(0, 3);
    for (const TemplateShape& t : programTemplates) {
        const std::string picture = t.picture;
        const PictureField field = parsePicture(picture);
        const std::string before = picture.substr(0, field.start);
        const std::string after = picture.substr(field.start + field.length);
        for (int trial = 0; trial < 5000; ++trial) {
            double magnitude = std::pow(10.0, decade(random));
            // About one trial in four aims at a half, such as 37.2 becoming 37.5; large values
            // lose the fraction again when narrowed to float.
            if (shape(random) == 0) magnitude = std::floor(magnitude) + 0.5;  // halves
            const float value = static_cast<float>(negative(random) ? -magnitude : magnitude);
            const std::string result = formatPicture(picture, value);
            SCOPED_TRACE(testing::Message()
                         << "picture \"" << picture << "\", value " << value << ", result \"" << result << "\"");
            // This has to come first: the sizes are unsigned, and a result shorter than the
            // literal text would make the subtractions below wrap around.
            ASSERT_GE(result.size(), before.size() + after.size());
            ASSERT_EQ(result.substr(0, before.size()), before);
            ASSERT_EQ(result.substr(result.size() - after.size()), after);
            const std::string shown = result.substr(before.size(), result.size() - before.size() - after.size());
            // Unmarked: as wide as the template. Marked: "%" and at most four more
            // characters, or the scientific form with its sign position and exponent.
            const bool scientific = shown.find_first_of("ED") != std::string::npos;
            // The sixth extra character is for a field without integer positions: ".####" is 5
            // wide, but "%0.1235E+05" has 11 characters.
            if (shown.front() != '%')
                ASSERT_EQ(result.size(), picture.size());
            else
                ASSERT_LE(shown.size(), static_cast<std::size_t>(t.width) + (scientific ? 6 : 5));
            // Half the last place shown, and the error of reading the text back.
            const double tolerance = lastPlace(shown, t.decimalDigits) / 2 + std::fabs(value) * 1e-12;
            // For 1234.567 shown as 1234.57 the last place is 0.01, so the error may reach 0.005
            // and is about 0.003. The small relative part keeps an exact half from failing on the
            // inexactness of the doubles.
            ASSERT_LE(std::fabs(readBack(shown) - value), tolerance);
        }
    }
}

}  // namespace
}  // namespace quorvex::text

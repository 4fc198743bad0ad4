#include "text/number_text.h"

#include <clocale>
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "support/comma_locale.h"

namespace quorvex::text {
namespace {

struct Case {
    float value;
    const char* text;
};

TEST(NumberText, WritesTheFreeFormOfEveryExample)
{
    const Case cases[] = {
        {0.0f, " 0"},
        {10.0f, " 10"},
        {-2.5f, "-2.5"},
        {0.5f, " .5"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {1e-4f, " .0001"},
        {1e-7f, " .0000001"},
        {1.2e-7f, " 1.2E-07"},
        {1.2345678e-2f, " 1.234568E-02"},
        {1e6f, " 1000000"},
        {1e7f, " 1E+07"},
        {1.2345678e7f, " 1.234568E+07"},
        {-0.5f, "-.5"},
        {12345675.0f, " 1.234568E+07"},  // an exact half at the eighth digit rounds up
        {9999999.5f, " 1E+07"},          // seven nines carry into a new digit
        {0.12f, " .12"},
        {1500.0f, " 1500"},
        {-1234.5f, "-1234.5"},
        {1e-30f, " 1E-30"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberText, NearestSingleToOneTenThousandthCarriesToIt)
{
    const float nearest = 1e-4f;
    ASSERT_LT(static_cast<double>(nearest), 1e-4);  // it lies just below
    EXPECT_EQ(numberText(nearest), " .0001");
}

TEST(NumberText, NegativeZeroHasNoSign) { EXPECT_EQ(numberText(-0.0f), " 0"); }

// The machine-readable form: the shortest text that reads back to the same value.
TEST(ShortestText, ReadsBackToTheSameValue)
{
    const std::pair<float, const char*> floats[] = {{0.1f, "0.1"}, {7.596e9f, "7.596e+09"}, {-0.0f, "-0.0"},
                                                    {0.0f, "0"},   {INFINITY, ""},          {NAN, ""}};
    for (const auto& [value, text] : floats) EXPECT_EQ(shortestText(value), text) << value;
    EXPECT_EQ(shortestText(0.1), "0.1");
    EXPECT_EQ(shortestText(static_cast<double>(0.1f)), "0.10000000149011612");
}

// The double a float goes out as (to Python, into a chart): that of its shortest text,
// read the same under a locale whose decimal point is a comma.
TEST(ShortestText, TheShortestDoubleIsReadWhateverTheLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!quorvex::testing::useCommaLocale()) GTEST_SKIP() << "this host can make no locale with a decimal comma";
    const double values[] = {shortestDouble(0.28f), shortestDouble(7.596e9f), shortestDouble(-0.0f),
                             shortestDouble(NAN), shortestDouble(-INFINITY)};
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(values[0], 0.28);
    EXPECT_EQ(values[1], 7.596e9);
    EXPECT_TRUE(values[2] == 0 && std::signbit(values[2]));
    EXPECT_TRUE(std::isnan(values[3]));
    EXPECT_EQ(values[4], -INFINITY);
}

}  // namespace
}  // namespace quorvex::text

/*
 * Runs formatPicture over a table of pictures and values and compares the whole text, blanks
 * included. Each Case passes through expectFormats, which first turns the underscores of the
 * expected text into blanks. A failure there is not fatal, so one run reports all the rows that
 * differ.
 */
#include "report/picture_format.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace quorvex::report {
namespace {

// Expected results are written with "_" for each blank so that widths can be counted.
std::string blanks(std::string text)
{
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

struct Case {
    const char* picture;
    float value;
    const char* result;
};

void expectFormats(const Case& c)
{
    EXPECT_EQ(formatPicture(c.picture, c.value), blanks(c.result))
        << "picture \"" << c.picture << "\", value " << c.value;
}

TEST(FormatPicture, WritesEveryWorkedExample)
{
    // Halves round away from zero (0.5 gives 1, 2.5 gives 3), and a negative value that rounds to
    // zero keeps its sign. A zero before the point gives way to the sign: -0.5 in six places is
    // -.5000. A number too wide for its picture is written in full behind a percent sign, so the
    // result may be longer than the picture. The value is a float, hence 99999999999 shows as
    // 99,999,997,952.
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

}  // namespace
}  // namespace quorvex::report

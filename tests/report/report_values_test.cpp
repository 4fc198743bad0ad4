/*
 * Checks the values and texts that are worked out between the calculation and the writing of a
 * report. Most tests take a finished project from the fixture, change a few fields, pass it
 * through preparedForViews and look at the copy that comes back. They hold that derived fields are
 * filled in while the calculation's own fields keep their values. The remaining tests call the
 * small helpers directly: the texts with a K or M, reading them back, the sensitivity line and the
 * test for an equity project.
 */
#include "report/report_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "support/comma_locale.h"
#include "support/report_fixture.h"
#include "text/picture_format.h"

namespace quorvex::report {
namespace {

TEST(ReportValues, FutureValueTextInThousandsOrMillions)
{
    // The unit changes from K to M at 1,000,000 thousands, on either side of zero. A number that
    // is not negative has a blank in the place of the sign. The last case is 1,000,000.5 millions,
    // whose fraction is dropped, and the two cases above a million million give no text.
    const struct {
        float thousands;
        const char* text;
    } cases[] = {
        {2500000, " 2500M"}, {999999, " 999999K"},        {-1500000, "-1500M"}, {-999999, "-999999K"},
        {0, " 0K"},          {1000000, " 1000M"},         {-1000000, "-1000M"}, {1.5e12f, ""},
        {-2.5e12f, ""},      {1.0000005e9f, " 1000000M"},
    };
    for (const auto& c : cases) EXPECT_EQ(thousandsOrMillionsText(c.thousands), c.text) << c.thousands;
}

TEST(ReportValues, ReadBackAndUnitLetterOfTheTexts)
{
    // The number ends at the unit letter, but the E of an exponent belongs to it. An empty text
    // reads as zero.
    EXPECT_EQ(readBack(" 2500M"), 2500.0);
    EXPECT_EQ(readBack("-1.5E+07K"), -1.5e7);
    EXPECT_EQ(readBack(""), 0.0);
    EXPECT_EQ(unitLetter(" 2500M"), "M");
    EXPECT_EQ(unitLetter(""), "");
}

// The terminal takes the locale from the environment; a decimal comma there must not
// cut the texts short.
TEST(ReportValues, ReadBackIsTheSameUnderALocaleWithADecimalComma)
{
    // The name is copied into a string because the next setlocale call may overwrite the storage
    // it points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!quorvex::testing::useCommaLocale()) GTEST_SKIP() << "this host can make no locale with a decimal comma";
    const double presentValue = readBack(" 45678.9");
    const double futureValue = readBack("-1.5E+07K");
    // The locale belongs to the whole process, so it is put back before the checks and the other
    // tests do not run under the comma.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(presentValue, 45678.9);
    EXPECT_EQ(futureValue, -1.5e7);
}

TEST(ReportValues, PreparationMakesTheTextsRoundingDown)
{
    model::Project project = testing::finishedProject(10, 10);
    project.initialEquity = 1234.7f;
    project.equityBalance = -2500;
    project.presentValueInvest = 45678.9f;
    project.futureValueInvestK = 2500000;
    project = preparedForViews(project);
    // Equity and the thousands are rounded down to whole numbers, while the present value keeps
    // its fraction.
    EXPECT_EQ(project.initialEquityText, " 1234");
    EXPECT_EQ(project.endingEquityThousandsText, "-3") << "-2.5 thousands round toward minus infinity";
    EXPECT_EQ(project.presentValueText, " 45678.9");
    EXPECT_EQ(project.futureValueText, " 2500M");
    EXPECT_EQ(project.futureValueInvestK, 2500000) << "the scaling works on a copy";
}

TEST(ReportValues, EndingEquityIsClearedOnlyBelowAnEquityOfNine)
{
    // The two values stand on either side of the limit: 8.5 clears the ending equity and 9 itself
    // keeps it. Only endingEquity is cleared; equityBalance, from which the same figure comes, is
    // left as it was.
    for (const auto& [equity, kept] : {std::pair{8.5f, false}, std::pair{9.0f, true}}) {
        model::Project project = testing::finishedProject(10, 10);
        project.initialEquity = equity;
        project = preparedForViews(project);
        EXPECT_EQ(project.endingEquity, kept ? 76543 : 0) << equity;
        EXPECT_EQ(project.equityBalance, 76543) << "the calculation's value stays";
    }
}

TEST(ReportValues, SummaryRatiosAreCopiedAndFlooredAtMinus999)
{
    model::Project project = testing::finishedProject(10, 10);
    project.fixedCostShare = -15;
    project.taxCostShare = -9.99f;
    project = preparedForViews(project);
    // The ratios are numbered from 1, so element 0 is a filler and the loop skips it. The share of
    // -15 is raised to -9.99, and the one already at -9.99 stays.
    const float expected[] = {0, 0.15f, 0.4f, 0.1f, 0.08f, 0.35f, -9.99f, 0.15f, -9.99f, 0.2f, 0.12f, 0.05f};
    for (int index = 1; index <= 11; ++index) EXPECT_EQ(project.summaryRatios[index], expected[index]) << index;
    // Even the floor needs seven places where the picture has six, so it is printed with the
    // percent sign.
    EXPECT_EQ(text::formatPicture("#.####", project.summaryRatios[6]), "%-9.9900");
}

TEST(ReportValues, SensitivityTableTakesTheBaseRateInItsHundredPercentColumn)
{
    model::Project project = testing::finishedProject(10, 10);
    project = preparedForViews(project);
    // Runs 2 to 16 fill the table three to a row, so 3, 6, 9, 12 and 15 are the middle column.
    // Nothing is varied there, and run 1 supplies the rate.
    for (const int run : {3, 6, 9, 12, 15}) EXPECT_EQ(project.sensitivityRates[run], project.runRate[1]) << run;
    // The expected rate is written as a float sum so that it is rounded just as the fixture's is;
    // the literal 0.14f might differ in the last bit.
    EXPECT_EQ(project.sensitivityRates[4], 0.1f + 0.04f);
    // Runs 5 and 7 are the outer columns of the second row, whose costs are cleared in the copy
    // alone; the calculation's table still has 15 for run 5.
    EXPECT_EQ(project.sensitivityLifeCycleCosts[5], 0);
    EXPECT_EQ(project.sensitivityLifeCycleCosts[7], 0);
    EXPECT_EQ(project.sensitivityLifeCycleCosts[6], 16);
    EXPECT_EQ(project.runRate[3], 0.1f + 0.03f) << "the calculation's tables stay as it left them";
    EXPECT_EQ(project.runLifeCycleCost[5], 15);
}

TEST(ReportValues, OtherIncomeMarkWhenTheOtherIncomeSumsAboveZero)
{
    model::Project project = testing::finishedProject(4, 4);
    project = preparedForViews(project);
    EXPECT_EQ(project.otherIncomeMark, "");
    // 5 and -4 sum to 1, which sets the mark; with -5 the sum is exactly 0, which clears it again.
    // Preparing the same project anew must therefore not keep the old mark.
    project.otherIncome[2] = 5;
    project.otherIncome[3] = -4;
    project.otherIncome[5] = -100;  // past the analysis: not counted
    project = preparedForViews(project);
    EXPECT_EQ(project.otherIncomeMark, "P");
    project.otherIncome[3] = -5;
    project = preparedForViews(project);
    EXPECT_EQ(project.otherIncomeMark, "");
}

TEST(ReportValues, SensitivityLine)
{
    // B = (-0.334 - -0.134) / (0.9 - 1.1), about 1, and A = -0.134 - 1.1 = -1.234, in cents
    // rounded toward minus infinity.
    EXPECT_EQ(sensitivityLineText(-0.334f, -0.134f, 1), "   = -1.24  +  ( .9999997  * X)");
    // The slope is (20 - 10) / (0.9 - 1.1) = -50 and A is 10 + 50 * 1.1 = 65. Divided by the
    // quantity of 100, the slope per unit is -.5. Check: 65 - .5 * 90 = 20 and 65 - .5 * 110 = 10.
    EXPECT_EQ(sensitivityLineText(20, 10, 100), "   =  65  +  (-.5  * X)");
    // A zero in any of the three arguments gives an empty text; a zero quantity would otherwise be
    // a divisor.
    EXPECT_EQ(sensitivityLineText(20, 10, 0), "") << "no fixed costs in period 1";
    EXPECT_EQ(sensitivityLineText(0, 10, 100), "");
    EXPECT_EQ(sensitivityLineText(20, 0, 100), "");
}

}  // namespace
}  // namespace quorvex::report

namespace quorvex::report {
namespace {

TEST(ReportValues, AnEquityOfTenCountsAsAnEquityProjectEverywhere)
{
    model::Project project;
    // The limit of 10 is inclusive, and it is not the limit of 9 for the ending equity: at 9.5
    // that value is kept though the project is no equity project.
    for (const auto& [equity, financed] : {std::pair{9.99f, false}, {10.0f, true}, {10.01f, true}, {0.0f, false}}) {
        project.initialEquity = equity;
        EXPECT_EQ(isEquityProject(project), financed) << equity;
    }
}

}  // namespace
}  // namespace quorvex::report

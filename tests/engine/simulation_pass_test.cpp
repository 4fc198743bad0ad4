/*
 * Checks the tables that a single simulation pass leaves in a project, against figures recomputed
 * beside each assertion. startPass initialises the project and computes a pass, while runPass
 * computes again on what is already initialised; tests of a factor therefore call startPass,
 * change the factor and then call runPass. Where floats are compared with EXPECT_EQ, the expected
 * expression must round exactly as the pass does, so the order of its operations matters. Working
 * capital, divestment, interest, taxes and the tolerance are covered first, and the order of
 * arithmetic faults last.
 */
#include "engine/simulation_pass.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/arithmetic_fault.h"
#include "model/run_time_error.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

using model::Project;

// Three periods of life and of analysis, entered period by period.
Project threePeriodProject()
{
    Project project;
    project.analysisPeriods = 3;
    project.projectLife = 3;
    project.beginningInvestment = 1000;
    project.taxRate = 0.25f;
    project.discountRate = 0.1f;
    project.workingCapitalRate = 0.1f;
    project.revenueAdValoremRate = 0.02f;
    project.inventoryAdValoremRate = 0.05f;
    // The fraction gives about 0.1 for an investment near 1000, far below the 25 dollars, so in
    // this project the fraction decides the tolerance.
    project.errorLimitFraction = 0.0001f;
    project.errorLimitDollars = 25;
    for (int p = 1; p <= 3; ++p) {
        // Units of 100, 110 and 120 make the costs differ by period, so a level taken from the
        // wrong period shows up.
        project.units[p] = static_cast<float>(90 + 10 * p);
        project.revenuePerUnit[p] = 10;
        project.directCostPerUnit[p] = 2;
        project.payrollCost[p] = 50;
        project.adminGenCost[p] = 30;
        project.fixedAssetAdValorem[p] = 10;
        // Three times 300 writes off 900 of the 1000 and leaves a book value of 100 to divest.
        project.depreciation[p] = 300;
    }
    return project;
}

TEST(SimulationPass, AThreePeriodLifeHasWorkingCapitalForTwoPeriodsAndGetsItAllBack)
{
    Project project = threePeriodProject();
    // A marker that a write to the last period would destroy.
    project.workingCapitalLevel[3] = 123;
    startPass(project);
    // Each level is set by the costs of the period that follows it: the initial capital by period
    // 1, level 1 by period 2 and level 2 by period 3. The ad valorem tax on revenue is taken out
    // of the cost first.
    const auto workingCapitalFor = [&](int p) {
        return 0.1f * (project.totalCost[p] - 1 * project.revenueAdValorem[p]);
    };
    EXPECT_EQ(project.initialWorkingCapital, workingCapitalFor(1));
    EXPECT_EQ(project.workingCapitalLevel[1], workingCapitalFor(2));
    EXPECT_EQ(project.workingCapitalLevel[2], workingCapitalFor(3));
    EXPECT_EQ(project.workingCapitalLevel[3], 123) << "no level is written for the last period";
    EXPECT_EQ(project.additionalWorkingCapital[3], -project.workingCapitalLevel[2]);
    // What is put in over the life must come back by its end; the tolerance covers the rounding of
    // the single differences.
    EXPECT_NEAR(project.initialWorkingCapital + project.additionalWorkingCapital[1] +
                    project.additionalWorkingCapital[2] + project.additionalWorkingCapital[3],
                0, 1e-4);
    EXPECT_EQ(project.lastLifePeriod, 3);
}

TEST(SimulationPass, TheLastPeriodDivestsTheBookValueAndTheWorkingCapital)
{
    Project project = testing::warehouse();
    project.newFixedAssets[8] = 9999;  // entered for the last period of the life: dropped
    startPass(project);
    // The book value counts additions up to period 7 but depreciation up to period 8, the last of
    // the life. It is summed in double, hence the tolerance of 0.05 against the pass's floats.
    double bookValue = project.beginningInvestment;
    for (int p = 1; p <= 7; ++p) bookValue += project.newFixedAssets[p];
    for (int p = 1; p <= 8; ++p) bookValue -= project.depreciation[p];
    EXPECT_NEAR(project.newFixedAssets[8], -bookValue, 0.05);
    // The last period also gives back level 7, the last working capital level of an eight-period
    // life.
    EXPECT_NEAR(project.investment[8], -bookValue - project.workingCapitalLevel[7], 0.05);
    EXPECT_EQ(project.investment[9], 0) << "nothing after the life";
}

TEST(SimulationPass, TheFixedAssetFactorReachesTheDivestedBookValueThreeTimes)
{
    Project project = threePeriodProject();
    project.nonTaxedGain = 50;
    startPass(project);
    project.fixedAssetFactor = 1.1f;
    runPass(project);
    // The gain of 50 is not scaled: 1100 + 50 - 990 = 160. The factor then applies again for the
    // new fixed assets, -176, and once more for the investment, -193.6 before working capital.
    const float bookValue = (1000 * 1.1f + 50) - (300 * 1.1f + 300 * 1.1f + 300 * 1.1f);
    EXPECT_FLOAT_EQ(project.endingBookValue, bookValue);
    EXPECT_FLOAT_EQ(project.newFixedAssets[3], -bookValue * 1.1f);
    EXPECT_FLOAT_EQ(project.investment[3], -bookValue * 1.1f * 1.1f + project.additionalWorkingCapital[3]);
}

TEST(SimulationPass, UnitVariableCostDividesOnlyAboveOneUnit)
{
    const struct {
        // The comparison is strict and looks at the units themselves. Units of 0.5 or 0 leave the
        // cost undivided, so an idle period causes no division by zero.
        float units;
        float divisor;
    } cases[] = {{1, 1}, {1.5f, 1.5f}, {0.5f, 1}, {0, 1}};
    for (const auto& c : cases) {
        Project project = threePeriodProject();
        project.units[2] = c.units;
        startPass(project);
        EXPECT_EQ(project.unitVariableCost[2], project.totalVariableCost[2] / c.divisor) << c.units;
    }
}

// The two limits differ at exactly 10: it counts as an equity, so the rates are not cleared, but
// interest needs more than 10.
TEST(SimulationPass, AnEquityOfExactlyTenEarnsNoInterestAndKeepsTheRates)
{
    Project project = testing::warehouse();
    project.initialEquity = 10;
    project.borrowingRate = 0.09f;
    project.reinvestmentRate = 0.05f;
    startPass(project);
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(project.interestIncomeExpense[p], 0) << p;
    EXPECT_EQ(project.borrowingRate, 0.09f);
    EXPECT_EQ(project.reinvestmentRate, 0.05f);
}

TEST(SimulationPass, WithoutEquityTheRatesAreClearedAndTheCopiesKeepThem)
{
    Project project = testing::warehouse();
    project.borrowingRate = 0.09f;
    project.reinvestmentRate = 0.05f;
    startPass(project);
    EXPECT_EQ(project.borrowingRate, 0);
    EXPECT_EQ(project.reinvestmentRate, 0);
    EXPECT_EQ(project.simBorrowingRate, 0.09f);
    EXPECT_EQ(project.simReinvestmentRate, 0.05f);
}

TEST(SimulationPass, MoneyAfterTheLifeEarnsTheDiscountRateBeforeTax)
{
    Project project = testing::warehouse();
    startPass(project);
    // Without equity the running cash starts at minus the investment.
    float cumulativeCash = -project.totalInitialInvestment;
    for (int p = 1; p <= 12; ++p) {
        // The life ends with period 8 of 12. Dividing by 1 - 0.3 grosses up the yield: 1000 earns
        // 80 / 0.7 = 114.29, and 80 remains after 30 % tax.
        if (p > 8)
            EXPECT_EQ(project.interestIncomeExpense[p], cumulativeCash * 0.08f / (1 - 0.3f)) << p;
        else
            EXPECT_EQ(project.interestIncomeExpense[p], 0) << p;
        // Added only after the check, because interest is earned on the cash held at the beginning
        // of the period.
        cumulativeCash = cumulativeCash + project.afterTaxNetCashFlow[p];
    }
    EXPECT_EQ(project.cumulativeCash, cumulativeCash);
    // The table holds thousands, the running total dollars.
    EXPECT_FLOAT_EQ(project.cumulativeNetCashFlow[12], cumulativeCash * 0.001f);
    EXPECT_EQ(project.depreciation[9], 0);
}

TEST(SimulationPass, EquityBalancesBorrowAndReinvestOnTheBalanceAtTheBeginningOfThePeriod)
{
    Project project = testing::financedLine();
    startPass(project);
    const float firstBalance = 80000 - project.totalInitialInvestment;
    // Makes sure the fixture really borrows in period 1; otherwise the 9 % below would not be the
    // rate to expect.
    ASSERT_LT(firstBalance, 0);
    EXPECT_EQ(project.interestIncomeExpense[1], firstBalance * 0.09f);
    // Both balance tables hold positive thousands, and a period fills one of them and leaves 0 in
    // the other.
    EXPECT_EQ(project.borrowedBalance[1], -firstBalance / 1000);
    EXPECT_EQ(project.reinvestedBalance[1], 0);
    // Taking the flow of period 10 back out of the final cash gives the balance at that period's
    // beginning. The parentheses keep the rounding equal to that of the pass.
    const float lastBalance = 80000 + (project.cumulativeCash - project.afterTaxNetCashFlow[10]);
    ASSERT_GT(lastBalance, 0);
    EXPECT_EQ(project.interestIncomeExpense[10], lastBalance * 0.05f);
    EXPECT_EQ(project.reinvestedBalance[10], lastBalance / 1000);
    EXPECT_EQ(project.borrowedBalance[10], 0);
    EXPECT_EQ(project.equityBalance, 80000 + project.cumulativeCash);
}

TEST(SimulationPass, ANegativeTaxableIncomeYieldsANegativeTax)
{
    Project project = threePeriodProject();
    project.adminGenCost[2] = 5000;
    project.taxDebits[2] = 40;
    project.taxCredits[2] = 15;
    startPass(project);
    ASSERT_LT(project.taxableEarnings[2], 0);
    EXPECT_EQ(project.taxDebitsApplied[2], project.taxableEarnings[2] * 0.25f + 40);
    EXPECT_EQ(project.afterTaxEarnings[2],
              project.taxableEarnings[2] + (15 - project.taxDebitsApplied[2]) + project.depreciation[2]);
    // A loss earns a refund. With taxable earnings of -4000 the tax is -1000 + 40 = -960, and the
    // credit of 15 plus 960 lifts the result to -3025.
    EXPECT_GT(project.afterTaxEarnings[2] - project.depreciation[2], project.taxableEarnings[2]);
}

TEST(SimulationPass, ThePeriodOneCreditScalesWithTheFixedAssets)
{
    Project project = threePeriodProject();
    project.taxCredits[1] = 200;
    startPass(project);
    const float unscaled = project.afterTaxEarnings[1];
    project.fixedAssetFactor = 0.9f;
    runPass(project);
    const float depreciation = 300 * 0.9f;
    const float beforeCredit = project.taxableEarnings[1] + (200 - project.taxDebitsApplied[1]) + depreciation;
    // The credit is first added in full and then exchanged for its scaled amount, 200 * 0.9 = 180.
    // Shortening the expression could change the last bit.
    EXPECT_EQ(project.afterTaxEarnings[1], beforeCredit - 200 + 200 * 0.9f);
    EXPECT_NE(project.afterTaxEarnings[1], unscaled);
}

TEST(SimulationPass, TheBeforeTaxPrePassIgnoresTaxesAndLeavesTheTaxRowAlone)
{
    Project project = threePeriodProject();
    project.taxDebits[2] = 40;
    startPass(project);
    // The row must hold something first, or the zeros expected below would prove nothing.
    ASSERT_NE(project.taxDebitsApplied[2], 0);

    project.equityPass = 5;
    startPass(project);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(project.taxDebitsApplied[p], 0) << "cleared by the initialisation, not written";
        EXPECT_EQ(project.afterTaxEarnings[p], project.taxableEarnings[p] + project.depreciation[p]);
    }
    EXPECT_EQ(project.afterTaxFactor, 1);

    // With a tax debit in column 0 the row keeps the values of the earlier pass.
    project.equityPass = 0;
    // A debit in column 0 keeps the initialisation from clearing the row, so the pre-pass, which
    // does not write it, leaves the old values standing.
    project.taxDebits[0] = 1;
    startPass(project);
    const float written = project.taxDebitsApplied[2];
    project.equityPass = 5;
    startPass(project);
    EXPECT_EQ(project.taxDebitsApplied[2], written);
}

TEST(SimulationPass, TheToleranceIsTheErrorFractionOfTheInvestmentAtMostTheDollarLimit)
{
    Project small = threePeriodProject();
    startPass(small);
    EXPECT_EQ(small.npvTolerance, 0.0001f * small.totalInitialInvestment);
    Project large = testing::warehouse();
    startPass(large);
    EXPECT_EQ(large.npvTolerance, 25);
}

TEST(SimulationPass, ATableRefreshKeepsTheInterestOfTheLastCalculation)
{
    Project refreshed = testing::warehouse();
    // Period 10 lies after the life, where a calculation computes interest. A refresh must keep
    // the 5 and carry it into the net revenues.
    refreshed.interestIncomeExpense.fill(5);
    startPass(refreshed, PassPurpose::tableRefresh);
    EXPECT_EQ(refreshed.interestIncomeExpense[10], 5);
    EXPECT_EQ(refreshed.netRevenues[10], 5 + refreshed.otherIncome[10]);
    startPass(refreshed, PassPurpose::calculation);
    EXPECT_NE(refreshed.interestIncomeExpense[10], 5);
}

// A pass that raises two faults reports the first in the order of its operations: the
// unit variable cost divides by the units with a units factor of 0, payroll times a
// variable-cost factor of 2 overflows, a tax rate of 100 % divides the interest after
// the life by 0.
TEST(SimulationPass, TheFirstFaultOfAPassGivesTheErrorNumber)
{
    const auto withFactorRun = [](int overflowingPeriod) {
        // The period is captured by value, because the returned function outlives the call that
        // made it.
        return [overflowingPeriod](Project& project) {
            // Doubled by the factor, 3e38 passes the largest float, about 3.4e38.
            project.payrollCost[overflowingPeriod] = 3e38f;
            project.unitsFactor = 0;
            project.variableCostFactor = 2;
        };
    };
    const struct {
        const char* what;
        std::function<void(Project&)> change;
        int number;
    } cases[] = {
        {"an overflow in period 1 before the division by zero of period 2", withFactorRun(1), 6},
        {"the division by zero of period 1 before an overflow in period 2", withFactorRun(2), 11},
        {"revenues that overflow before the interest after the life divides by 0",
         [](Project& project) {
             // Five periods of analysis on a life of three leave two periods in which money earns
             // interest after the life.
             project.analysisPeriods = 5;
             project.taxRate = 1;
             // startPass has already derived this factor from the old tax rate, so it must be
             // changed along with the rate.
             project.afterTaxFactor = 0;
             // 100 units at 1e37 make 1e39, beyond the range of a float.
             project.revenuePerUnit[1] = 1e37f;
         },
         6},
        {"the interest after the life alone divides by 0",
         [](Project& project) {
             project.analysisPeriods = 5;
             project.taxRate = 1;
             project.afterTaxFactor = 0;
         },
         11},
    };
    for (const auto& c : cases) {
        Project project = threePeriodProject();
        startPass(project);
        c.change(project);
        int number = 0;
        // The flags are sticky: whatever an earlier computation raised would be taken for a fault
        // of this pass.
        clearArithmeticFlags();
        try {
            runPass(project);
            throwFirstFault(project);
        } catch (const model::RunTimeError& error) {
            number = error.number();
        }
        EXPECT_EQ(number, c.number) << c.what;
    }
    // Leaves no raised flags to the tests that run after this one.
    clearArithmeticFlags();
}

}  // namespace
}  // namespace quorvex::engine

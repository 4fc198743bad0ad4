// Whole calculations: the sensitivity runs, the life-cycle and present-value modes and
// the arithmetic faults.
#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "engine/arithmetic_fault.h"
#include "engine/simulation_pass.h"
#include "model/project_fields.h"
#include "model/run_time_error.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

using model::Project;
using testing::RecordingProgress;

// Works on the caller's own project, so a test reads its results from the object it set up. Tests
// that call engine::calculate read the calculated copy in the Result instead.
Result calculate(Project& project, RecordingProgress& progress) { return testing::calculateInPlace(project, progress); }

// Recomputes the residual from the cash flows now in the project, in double precision so that its
// own rounding stays small beside npvTolerance. With an investment of 100, a single flow of 110
// and a rate of 0.1 it gives -100 + 110 / 1.1 = 0. A fractional time frame is cut to its whole
// periods.
double residualAtDiscountRate(const Project& project)
{
    double value = -static_cast<double>(project.totalInitialInvestment);
    for (int p = 1; p <= static_cast<int>(project.analysisPeriods); ++p)
        value += project.afterTaxNetCashFlow[p] / std::pow(1.0 + project.discountRate, p);
    return value;
}

// Run 1 is the base and runs 2-4, 5-7, 8-10, 11-13 and 14-16 each vary one factor. The middle run
// of a group would have the factor 1 and repeat the base, so it is skipped: 16 runs less 5 leaves
// 11.
TEST(SensitivityRuns, ElevenRunsAreEvaluatedAndTheBaseRunStandsForEachGroup)
{
    Project project = testing::processingLine();
    // The planted -7 could survive only if the run tables were not reset; the check for 0 below
    // tells a reset entry from one that was merely left alone.
    for (const int skipped : {3, 6, 9, 12, 15}) project.runRate[skipped] = -7;
    RecordingProgress progress;
    const Result result = calculate(project, progress);
    ASSERT_EQ(result.outcome, CalculationOutcome::finished);
    EXPECT_EQ(progress.count("$"), 11);
    for (const int skipped : {3, 6, 9, 12, 15}) {
        EXPECT_EQ(project.runRate[skipped], 0) << "written by no run: the run tables start afresh";
        // A skipped run has no rate of its own, but its life-cycle entry holds a copy of run 1's,
        // hence the exact comparison.
        EXPECT_EQ(project.runLifeCycleCost[skipped], project.runLifeCycleCost[1]) << skipped;
    }
    for (const int evaluated : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16}) {
        EXPECT_GT(project.runRate[evaluated], 0) << evaluated;
        EXPECT_GT(project.runLifeCycleCost[evaluated], 0) << evaluated;
    }
    // More units, higher prices, lower costs: a higher rate and a lower life-cycle price.
    EXPECT_LT(project.runRate[2], project.runRate[4]);
    EXPECT_LT(project.runRate[5], project.runRate[7]);
    // The inequality turns round for the three cost groups. The first run of a group has the
    // factor 0.9 and the last 1.1 (run 8: 0.1 x 7 + 0.2 = 0.9), so the first is now the cheaper
    // one and has the higher rate.
    EXPECT_GT(project.runRate[8], project.runRate[10]);
    EXPECT_GT(project.runRate[11], project.runRate[13]);
    EXPECT_GT(project.runRate[14], project.runRate[16]);
    EXPECT_GT(project.runLifeCycleCost[2], project.runLifeCycleCost[4]);

    // The comparison is exact: a factor left at the 1.1 of its group's last run would distort
    // whatever is computed after the runs.
    for (const float factor : {project.priceFactor, project.unitsFactor, project.variableCostFactor,
                               project.fixedCostFactor, project.fixedAssetFactor})
        EXPECT_EQ(factor, 1);
    EXPECT_EQ(project.finalPassFlag, 1);
    EXPECT_EQ(project.runNumber, 16);
    EXPECT_EQ(project.revenuePerUnit[1], 19) << "the prices are restored after every run";
}

TEST(SensitivityRuns, TheSharesDivideTheNetRevenues)
{
    Project project = testing::warehouse();
    RecordingProgress progress;
    ASSERT_EQ(calculate(project, progress).outcome, CalculationOutcome::finished);
    for (const float share : {project.variableCostShare, project.fixedCostShare, project.capitalRecoveryShare,
                              project.profitShare, project.taxCostShare}) {
        EXPECT_GT(share, 0);
        EXPECT_LT(share, 1);
    }
    // Summed in single precision and in period order, because the total is compared for equality;
    // a double sum could round differently.
    float depreciation = 0;
    for (int p = 1; p <= 8; ++p) depreciation += project.depreciation[p];
    EXPECT_EQ(project.depreciationTotal, depreciation) << "the unfactored series";
    EXPECT_EQ(project.futureValueInvest, 0) << "cleared by the shares";
    EXPECT_NE(project.firstRunFutureValueInvest, 0) << "kept for the reports";
    // The thousands are rounded down, not to the nearest: -500 gives floor(-0.5) = -1.
    EXPECT_EQ(project.futureValueInvestK, std::floor(project.firstRunFutureValueInvest / 1000));
}

TEST(InvestmentValues, AFutureValueJustBelowZeroCountsAsZero)
{
    // Without compounding the future value of run 1 is the sum of the cash flows less
    // the investment: the other income of period 1.
    const struct {
        // The two incomes straddle the limit. -499 lies between -500 and 0 and becomes 0; -500 is
        // on the limit itself and is kept, so the limit is exclusive.
        float otherIncome, futureValue, futureValueK;
    } cases[] = {{-499, 0, 0}, {-500, -500, -1}};
    for (const auto& c : cases) {
        Project project = testing::bareVenture(c.otherIncome);
        RecordingProgress progress;
        ASSERT_EQ(calculate(project, progress).outcome, CalculationOutcome::finished) << progress.events;
        EXPECT_EQ(project.firstRunFutureValueInvest, c.futureValue) << c.otherIncome;
        EXPECT_EQ(project.futureValueInvestK, c.futureValueK) << c.otherIncome;
    }
}

TEST(LifeCycle, TheLifeCyclePriceOfRunOneMakesTheResidualZero)
{
    const Project entered = testing::processingLine();
    Project project = entered;
    RecordingProgress progress;
    ASSERT_EQ(calculate(project, progress).outcome, CalculationOutcome::finished);
    Project priced = entered;
    // The life-cycle cost of a run is a price for period 1, so one ratio carries it over to the
    // whole series and keeps the series' shape. From 19 to 15.2, for example, every period's price
    // is multiplied by 0.8.
    const float scale = project.runLifeCycleCost[1] / entered.revenuePerUnit[1];
    for (int p = 1; p <= 10; ++p) priced.revenuePerUnit[p] = entered.revenuePerUnit[p] * scale;
    // The residual is read from the cash flows, so a pass has to work them out from the new prices
    // first.
    startPass(priced);
    EXPECT_LE(std::abs(residualAtDiscountRate(priced)), priced.npvTolerance);
}

TEST(LifeCycle, TheLifeCycleModeMakesTheLifeCyclePricesTheProjectsPrices)
{
    const Project entered = testing::lifeCycleLine();
    Project project = entered;
    RecordingProgress progress;
    ASSERT_EQ(calculate(project, progress).outcome, CalculationOutcome::finished);
    EXPECT_EQ(project.firstRevenuePerUnit, 0);
    EXPECT_EQ(project.basePricePerUnit, project.revenuePerUnit[1]);
    EXPECT_LT(project.revenuePerUnit[1], 19);
    // The shape of the price series (here the inflation) survives.
    EXPECT_FLOAT_EQ(project.revenuePerUnit[5] / project.revenuePerUnit[1],
                    entered.revenuePerUnit[5] / entered.revenuePerUnit[1]);
    // At the life-cycle price the flows discounted at the discount rate just repay the investment,
    // so the rate of return is the discount rate, and run 1's own price solve finds the same price
    // again. Both come from searches, hence the tolerances.
    EXPECT_NEAR(project.runRate[1], project.discountRate, 1e-4f);
    EXPECT_NEAR(project.runLifeCycleCost[1], project.revenuePerUnit[1], 1e-3f);
    EXPECT_LE(std::abs(residualAtDiscountRate(project)), 2 * project.npvTolerance);
    EXPECT_EQ(project.stepGain, 1);
    EXPECT_EQ(progress.count("$"), 12) << "the mode's own solve and the 11 runs";
}

TEST(LifeCycle, AModeSolveThatNeverSettlesEndsInTheFailure)
{
    Project project = testing::lifeCycleLine();
    // Two iterations are too few for a limit of 1e-12, which is far finer than the relative
    // precision of a float, about 6e-8.
    project.iterationLimit = 2;
    project.errorLimitFraction = 1e-12f;
    RecordingProgress progress;
    const Result result = calculate(project, progress);
    // A search that does not settle is an ordinary result with a cause; only arithmetic faults are
    // thrown as RunTimeError.
    EXPECT_EQ(result.outcome, CalculationOutcome::failed);
    EXPECT_EQ(result.cause, Cause::lifeCycleUnsettled);
}

TEST(PresentValue, TheCapitalizedInvestmentBecomesTheProjectsInvestment)
{
    const Project entered = testing::presentValueLine();
    Project project = entered;
    RecordingProgress progress;
    ASSERT_EQ(calculate(project, progress).outcome, CalculationOutcome::finished);
    EXPECT_EQ(progress.count("PV="), 1);
    EXPECT_EQ(progress.lastAmount, project.beginningInvestment) << "the shown amount";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the event log begins with these marks.
    EXPECT_EQ(progress.events.rfind("B $ ~I ", 0), 0u) << progress.events;
    // The divisors here and below are the entered amounts, so each ratio shows how far the solve
    // scaled that item. An investment of 250000 would give 1.25, and with it depreciable assets of
    // 225000 and a tax credit of 6250, while land stays at 20000.
    const double scale = project.beginningInvestment / 200000.0;
    EXPECT_GT(scale, 1) << "a profitable project bears a larger investment";
    EXPECT_EQ(project.landCost, 20000) << "land is not scaled";
    EXPECT_NEAR(project.depreciableAssets / 180000.0, scale, 1e-5);
    EXPECT_NEAR(project.firstDepreciation / 18000.0, scale, 1e-5);
    EXPECT_NEAR(project.taxCredits[1] / 5000.0, scale, 1e-5);
    EXPECT_NEAR(project.depreciation[4] / entered.depreciation[4], scale, 1e-5);
    EXPECT_NEAR(project.fixedAssetAdValorem[4] / entered.fixedAssetAdValorem[4], scale, 1e-5);
    EXPECT_NEAR(project.runRate[1], project.discountRate, 1e-4f);
}

TEST(AllModes, EveryModeFinishesTheLongHorizonProject)
{
    const struct {
        // Exactly one of the three switches is 1 in each row, in the order utilityProject takes
        // them.
        float rateOfReturn, lifeCycle, presentValue;
    } modes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& mode : modes) {
        Project project = testing::utilityProject(mode.rateOfReturn, mode.lifeCycle, mode.presentValue);
        RecordingProgress progress;
        const Result result = calculate(project, progress);
        EXPECT_EQ(result.outcome, CalculationOutcome::finished) << progress.events;
        EXPECT_GT(result.passes, 30);
        EXPECT_GT(project.runRate[1], 0);
    }
}

// A calculation is a function of its inputs and the carried values: whatever working
// values an earlier calculation left in the project, the result is the same, bit for
// bit, and the inputs are not changed.
TEST(Calculate, ReadsNoWorkingValueButTheCarriedOnes)
{
    for (const auto make : {testing::processingLine, testing::lifeCycleLine, testing::presentValueLine,
                            testing::leveragedLine, testing::warehouse}) {
        const Project afterFirst = engine::calculate(make()).calculated;
        Project stale = afterFirst;
        // Only the engine's own numbers are spoiled; fields of other groups may be inputs, and
        // changing those would rightly change the result.
        for (const auto& field : model::numberFields())
            if (field.group == model::FieldGroup::engine) stale.*field.member = 12345.5f;
        for (const auto& field : model::runTableFields()) (stale.*field.member).fill(-7);
        const Project kept = stale;
        // Both calculations take the carried values from the unspoiled project, so the two calls
        // differ only in the working values left in their first argument.
        const Result fromStale = engine::calculate(stale, engine::carriedFrom(afterFirst));
        const Result fromFirst = engine::calculate(afterFirst, engine::carriedFrom(afterFirst));
        ASSERT_EQ(fromFirst.outcome, CalculationOutcome::finished);
        EXPECT_EQ(fromStale.passes, fromFirst.passes);
        // Comparing the bit patterns tells 0 from -0 and lets identical NaNs match, which == on
        // floats would not.
        for (const auto& field : model::numberFields())
            EXPECT_EQ(std::bit_cast<std::uint32_t>(fromStale.calculated.*field.member),
                      std::bit_cast<std::uint32_t>(fromFirst.calculated.*field.member))
                << field.name;
        for (const auto& field : model::seriesFields())
            EXPECT_EQ(fromStale.calculated.*field.member, fromFirst.calculated.*field.member) << field.name;
        for (const auto& field : model::runTableFields())
            EXPECT_EQ(fromStale.calculated.*field.member, fromFirst.calculated.*field.member) << field.name;
        for (const auto& field : model::numberFields())
            EXPECT_EQ(std::bit_cast<std::uint32_t>(stale.*field.member),
                      std::bit_cast<std::uint32_t>(kept.*field.member))
                << "the inputs are not changed: " << field.name;
    }
}

// The total life-cycle cost of a life-cycle analysis: the present value of the final
// display pass's net revenues at the discount rate; none in the other modes.
TEST(TotalLifeCycleCost, IsThePresentValueOfTheFinalNetRevenues)
{
    const Result lifeCycle = engine::calculate(testing::lifeCycleLine());
    ASSERT_EQ(lifeCycle.outcome, CalculationOutcome::finished);
    const Project& project = lifeCycle.calculated;
    double expected = 0;
    for (int p = 1; p <= static_cast<int>(project.analysisPeriods); ++p)
        expected += project.netRevenues[p] / std::pow(1.0 + project.discountRate, p);
    // The tolerance is relative because the engine works in single precision: an expected cost of
    // 1000000 may be off by 10.
    EXPECT_NEAR(project.totalLifeCycleCost, expected, 1e-5 * expected);
    EXPECT_EQ(engine::calculate(testing::processingLine()).calculated.totalLifeCycleCost, 0);
}

TEST(ArithmeticFaults, AFirstPeriodBelowOneUnitLeavesNoSharesAndDividesByZero)
{
    Project project = testing::processingLine();
    project.firstUnits = 0;
    for (int p = 1; p <= 10; ++p) project.units[p] = 12000;
    // The series is written directly and not extended afterwards, so only period 1 falls below one
    // unit.
    project.units[1] = 0.5f;
    RecordingProgress progress;
    try {
        calculate(project, progress);
        // FAIL returns from the test, so the count of runs below is checked only after a fault was
        // caught.
        FAIL() << "no fault";
    } catch (const model::RunTimeError& error) {
        EXPECT_EQ(error.number(), 11);
    }
    EXPECT_EQ(progress.count("$"), 11) << "the fault comes after run 16";
}

TEST(ArithmeticFaults, AnOverflowInAPassIsErrorSix)
{
    Project project = testing::processingLine();
    // Each value fits in a float, but their product of 1e40 is beyond the largest, about 3.4e38.
    project.firstRevenuePerUnit = 1e30f;
    project.firstUnits = 1e10f;
    testing::extend(project);
    RecordingProgress progress;
    try {
        calculate(project, progress);
        FAIL() << "no fault";
    } catch (const model::RunTimeError& error) {
        EXPECT_EQ(error.number(), 6);
    }
}

TEST(ArithmeticFaults, FlagsAndCheckedOperationsGiveTheRunTimeErrorNumbers)
{
    // Gives 0 when nothing is thrown, so a 0 in the table below means that the flag is not a
    // fault. Inexact must be one of these, since nearly every rounded result raises it.
    const auto numberOf = [](auto operation) {
        try {
            operation();
        } catch (const model::RunTimeError& error) {
            return error.number();
        }
        return 0;
    };
    const struct {
        int flag;
        int number;
    } flags[] = {{FE_DIVBYZERO, 11}, {FE_OVERFLOW, 6}, {FE_INVALID, 5}, {FE_UNDERFLOW, 0}, {FE_INEXACT, 0}};
    for (const auto& flag : flags) {
        // Floating-point flags stay raised until they are cleared; without this, one case's flag
        // would decide the next case's number.
        clearArithmeticFlags();
        std::feraiseexcept(flag.flag);
        EXPECT_EQ(numberOf(throwOnArithmeticFlags), flag.number) << flag.flag;
    }
    // 0 / 0 would raise the invalid flag, which is error 5, but a checked quotient reports any
    // zero divisor as 11, negative zero included.
    EXPECT_EQ(numberOf([] { checkedQuotient(0, 0); }), 11);
    EXPECT_EQ(numberOf([] { checkedQuotient(1, -0.0f); }), 11);
    // The logarithm of 0 is a pole, which the hardware flags as a division by zero; the checked
    // logarithm reports 5 for it, as for a negative argument.
    EXPECT_EQ(numberOf([] { checkedLog(0); }), 5);
    EXPECT_EQ(numberOf([] { checkedLog(-1); }), 5);
    EXPECT_EQ(checkedQuotient(1, 4), 0.25f);
    clearArithmeticFlags();
    std::feraiseexcept(FE_OVERFLOW);
    // The pending flag is reported ahead of the zero divisor, so the number is that of the
    // earliest fault.
    EXPECT_EQ(numberOf([] { checkedQuotient(1, 0); }), 6) << "an overflow raised before the division came first";

    clearArithmeticFlags();
    runOutsideTheFigures([] { std::feraiseexcept(FE_OVERFLOW); });
    EXPECT_EQ(numberOf(throwOnArithmeticFlags), 0) << "a flag raised while drawing is no fault";
    std::feraiseexcept(FE_DIVBYZERO);
    // The callback does nothing, so the 11 comes from the flag that was already raised when the
    // call began.
    EXPECT_EQ(numberOf([] { runOutsideTheFigures([] {}); }), 11) << "a fault before drawing is not hidden";
}

}  // namespace
}  // namespace quorvex::engine

// The rate searches, the equity pre-pass and the R.S. equity iteration, run through
// whole calculations on the fixture projects.
#include "engine/rate_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculation.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

using model::Project;
using testing::RecordingProgress;

// One calculation with what it left behind. calculate fills the members by position, so their
// order must match its braces.
struct Calculated {
    Project project;
    Result result;
    RecordingProgress progress;
};

// Takes the project by value: the caller's fixture stays as entered, and the tables the tests read
// are those of the copy.
Calculated calculate(Project project)
{
    Calculated calculated{std::move(project), {}, {}};
    // Assigned only after the struct exists, because the calculation works in place on the project
    // and the progress record inside it.
    calculated.result = testing::calculateInPlace(calculated.project, calculated.progress);
    return calculated;
}

// The net present value of the pass's own cash flows, in double precision.
double netPresentValue(const Project& project, double rate)
{
    // The investment falls at time 0 and is not discounted. The flow of period p is divided by (1
    // + rate) to the power p: at 10 %, 121 in period 2 counts as 121 / 1.21 = 100.
    double value = -static_cast<double>(project.totalInitialInvestment);
    for (int p = 1; p <= static_cast<int>(project.analysisPeriods); ++p)
        value += project.afterTaxNetCashFlow[p] / std::pow(1 + rate, p);
    return value;
}

// The second argument divides the ending equity: 2200 / 1.1 is again 2000. A true growth rate
// would be 0.0717735, and the tolerance of 2e-7 is narrow enough to tell it from the expected
// 0.0717835.
TEST(EquityRate, IsTheGrowthRateLessPoint99999)
{
    // An equity that doubles over ten periods: 2 to the power 0.1, less 0.99999.
    EXPECT_NEAR(*equityGrowthRate(2000, 1, 1000, 10), 0.0717835f, 2e-7f);
    EXPECT_NEAR(*equityGrowthRate(2200, 1.1f, 1000, 10), 0.0717835f, 2e-7f) << "the factored equity";
    // With these arguments 0.0005 gives an empty result and 0.001 already a rate, so a caller must
    // test the result before reading it.
    EXPECT_FALSE(equityGrowthRate(0.0005f, 1, 1000, 10)) << "no rate, no message";
    EXPECT_TRUE(equityGrowthRate(0.001f, 1, 1000, 10));
}

TEST(RateSearch, TheInternalRateOfRunOneZeroesTheNetPresentValue)
{
    for (const Project& sample : {testing::processingLine(), testing::warehouse(), testing::utilityProject(1, 0, 0)}) {
        const Calculated calculated = calculate(sample);
        ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished) << sample.projectTitle;
        // The final display pass has the base case's tables.
        const Project& project = calculated.project;
        // A rate above 0 rules out the 0 that an abandoned or failed search leaves in the table.
        EXPECT_GT(project.firstRunRate, 0);
        EXPECT_EQ(project.runRate[1], project.firstRunRate);
        // This takes in runs 3, 6, 9, 12 and 15 too, which a calculation does not evaluate: they
        // must not count as missing rates.
        for (int run = 1; run <= 16; ++run) EXPECT_TRUE(calculated.result.rateFound(run)) << run;
        // The rate is held to the project's own tolerance in dollars, not to an exact zero,
        // because the search works in single precision and ends inside that band.
        EXPECT_LE(std::abs(netPresentValue(project, project.firstRunRate)), project.npvTolerance)
            << sample.projectTitle << " rate " << project.firstRunRate;
        // The present value taken in run 1 is the net present value at the discount rate.
        EXPECT_NEAR(project.presentValueInvest, std::floor(netPresentValue(project, project.discountRate)), 1.0)
            << sample.projectTitle;
    }
}

TEST(RateSearch, AnEquityBelowTenCountsAsNone)
{
    Project small = testing::processingLine();
    small.initialEquity = 5;
    const Calculated withSmallEquity = calculate(small);
    const Calculated withoutEquity = calculate(testing::processingLine());
    ASSERT_EQ(withSmallEquity.result.outcome, CalculationOutcome::finished);
    EXPECT_EQ(withSmallEquity.project.initialEquity, 0) << "cleared when the residual is computed";
    // The whole table and the whole progress text must be equal, so an equity of 5 may not
    // influence a single run.
    EXPECT_EQ(withSmallEquity.project.runRate, withoutEquity.project.runRate);
    EXPECT_EQ(withSmallEquity.progress.events, withoutEquity.progress.events) << "no EQUITY line either";
}

// Each step of the search shows one ~R, so the marks count the steps: a limit of 3 allows three of
// them and then the calculation fails.
TEST(RateSearch, StopsAtTheIterationLimitWithTheFailure)
{
    for (const float limit : {1.0f, 3.0f}) {
        Project project = testing::processingLine();
        project.iterationLimit = limit;
        const Calculated calculated = calculate(project);
        EXPECT_EQ(calculated.result.outcome, CalculationOutcome::failed) << limit;
        EXPECT_EQ(calculated.result.cause, Cause::rateSearchLimit) << limit;
        EXPECT_EQ(calculated.progress.count("~R"), static_cast<int>(limit)) << calculated.progress.events;
        // The failure in run 1 ends the whole calculation, so slot 1 stays 0 and no second pass
        // begins. An estimate out of range, in contrast, costs a run only its rate.
        EXPECT_EQ(calculated.project.runRate[1], 0);
        EXPECT_EQ(calculated.result.passes, 1);
    }
}

TEST(RateSearch, AnEstimateBeyondNinePointNineNineGivesNoRateAndTheCalculationGoesOn)
{
    // The net present values at 0 and at the discount rate of 10 % differ by a few
    // dollars: the first secant estimate lies far below -9.99 and every run's search
    // is abandoned at once.
    const Calculated calculated = calculate(testing::bareVenture(-27300));
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    // These are the 11 evaluated runs; every third one is left out. The cause is kept for each run
    // beside its rate of 0.
    for (const int evaluated : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16}) {
        EXPECT_EQ(calculated.project.runRate[evaluated], 0) << evaluated;
        EXPECT_EQ(calculated.result.missingRates[evaluated], Cause::rateSearchLeftRange) << evaluated;
    }
    // The cause of the calculation as a whole stays none, since a run without a rate does not end
    // it.
    EXPECT_EQ(calculated.result.cause, Cause::none);
    // An abandoned search shows no mark and keeps its count, which the life-cycle
    // solve goes on from: 14 of its 15 steps are left in every run.
    std::string oneRun = "$ ";
    for (int step = 0; step < 14; ++step) oneRun += "~R ";
    // B comes once, then each evaluated run adds its $ and 14 marks. Comparing the complete text
    // also rules out extra marks.
    std::string expected = "B ";
    for (int run = 0; run < 11; ++run) expected += oneRun;
    EXPECT_EQ(calculated.progress.events, expected);
}

TEST(RateSearch, AFinancedProjectReportsTheEquityRateWithoutASearch)
{
    const Calculated calculated = calculate(testing::financedLine());
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    const Project& project = calculated.project;
    // rfind with position 0 can match only at the very start, so the equity must be shown directly
    // after B and before the first $.
    EXPECT_EQ(calculated.progress.events.rfind("B E=80000.000000 $ ", 0), 0u) << calculated.progress.events;
    // The growth of the 80000 put in to the ending balance, spread over 10 periods through the
    // logarithm, as equityGrowthRate is expected to give it for a factor of 1.
    const float expected = std::exp(std::log(project.equityBalance / 80000) / 10) - 0.99999f;
    // The final pass repeats run 1 on prices restored within rounding.
    EXPECT_NEAR(project.runRate[1], expected, 1e-6f);
}

// The fixture has rates but no equity, so a pre-pass derives one first. The calculation then
// begins anew, which is why B is counted twice.
TEST(PrePass, DerivesTheNonLeveragedEquityAndStartsAgainWithIt)
{
    const Calculated calculated = calculate(testing::leveragedLine());
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    const Project& project = calculated.project;
    const std::string& events = calculated.progress.events;
    // The project still holds the derived equity at the end, so one amount must appear both after
    // NL= and, following the restart, after E=.
    const std::string line =
        "NL=" + std::to_string(project.initialEquity) + " B E=" + std::to_string(project.initialEquity) + " $ ";
    EXPECT_NE(events.find(line), std::string::npos) << events;
    EXPECT_EQ(calculated.progress.count("B"), 2);
    EXPECT_EQ(calculated.progress.count("$"), 12) << "the pre-pass and the 11 runs";
    EXPECT_GT(project.initialEquity, 100);
    EXPECT_LT(project.initialEquity, project.totalInitialInvestment);
    // A pass without equity clears the rates, so they must be put back before the calculation
    // ends.
    EXPECT_EQ(project.borrowingRate, 0.09f) << "the rates are back";
    EXPECT_EQ(project.analysisPeriods, 10);
}

// An investment of only 20 derives an equity too small to restart with. The pre-pass then serves
// as run 1, which gives 11 evaluations where a restarted calculation has 12.
TEST(PrePass, ASmallDerivedEquityGoesOnWithTheCostPhaseOfRunZero)
{
    Project tiny = testing::processingLine();
    tiny.borrowingRate = tiny.savedBorrowingRate = 0.09f;
    tiny.landCost = 0;
    tiny.depreciableAssets = tiny.beginningInvestment = 20;
    tiny.firstDepreciation = 4;
    tiny.firstUnits = 1;
    tiny.firstRevenuePerUnit = tiny.basePricePerUnit = 12;
    tiny.firstDirectCostPerUnit = tiny.firstPayrollPerPeriod = tiny.firstAdminPerPeriod = 1;
    tiny.fixedAssetAdValoremRate = 0;
    testing::extend(tiny);
    // A marker standing for an old result: slot 1 must come back as 0, which shows that it was
    // cleared.
    tiny.runLifeCycleCost[1] = -7;

    const Calculated calculated = calculate(tiny);
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    const Project& project = calculated.project;
    EXPECT_EQ(calculated.progress.count("NL="), 0);
    EXPECT_EQ(calculated.progress.count("$"), 11) << "run 1 is the pre-pass and is not evaluated again";
    EXPECT_EQ(project.runRate[1], project.firstRunRate);
    EXPECT_EQ(project.runLifeCycleCost[1], 0) << "run 0's price went to slot 0; the tables start afresh";
    EXPECT_NE(project.runLifeCycleCost[0], 0);
    EXPECT_EQ(project.runLifeCycleCost[3], 0);
    EXPECT_EQ(project.initialEquity, 0);
}

TEST(PrePass, RestartsAfterAnEquityJustBelowItselfEndInTheFailure)
{
    // An equity from 10 to below 100 with a rate above 1 % derives an N.L. equity a
    // little below itself, again and again.
    Project project = testing::warehouse();
    project.initialEquity = 50;
    project.borrowingRate = project.savedBorrowingRate = 0.09f;
    const Calculated calculated = calculate(project);
    EXPECT_EQ(calculated.result.outcome, CalculationOutcome::failed);
    EXPECT_EQ(calculated.progress.count("NL="), 16) << "15 restarts, the 16th is refused";
    EXPECT_EQ(calculated.result.cause, Cause::nlEquityUnsettled);
    EXPECT_EQ(calculated.project.analysisPeriods, 12) << "the time frame the pre-pass shortened comes back";
}

// The leveraged line (rates of 9 % and 5 %, no equity) with the R.S. answer given.
Calculated calculateRsEquity(const char* answer, float discountRate)
{
    Project project = testing::leveragedLine();
    project.rsEquityAnswer = answer;
    // The discount rate is the target of the iteration and decides how it ends: 15 % settles, 10 %
    // runs into the limit of the investment, and 5 % never settles.
    project.discountRate = discountRate;
    return calculate(project);
}

// A small y is accepted like a capital one. Once the iteration has settled, the answer is set to N
// and the equity it found stays in the project.
TEST(RsEquity, EarnsTheDiscountRateAndClearsTheAnswer)
{
    const Calculated calculated = calculateRsEquity("y", 0.15f);
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    EXPECT_GT(calculated.progress.count("~S"), 0);
    EXPECT_EQ(calculated.progress.count("RS="), 1);
    EXPECT_EQ(calculated.progress.lastAmount, calculated.project.initialEquity);
    EXPECT_EQ(calculated.project.rsEquityAnswer, "N");
    // The iteration only closes in on its target, so a rate from 14.99 % to 15.01 % passes.
    EXPECT_NEAR(calculated.project.runRate[1], 0.15f, 1e-4f);
}

TEST(RsEquity, AnEquityAboveTheInitialInvestmentIsLimitedToIt)
{
    const Calculated calculated = calculateRsEquity("Y", 0.1f);
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    EXPECT_EQ(calculated.progress.count("LIM="), 1) << calculated.progress.events;
    EXPECT_EQ(calculated.project.initialEquity, calculated.project.totalInitialInvestment);
    // A limited equity leaves the answer at Y, unlike a settled iteration, which sets it to N.
    EXPECT_EQ(calculated.project.rsEquityAnswer, "Y");
}

TEST(RsEquity, AnIterationThatNeverSettlesEndsInTheFailure)
{
    // Reinvesting at the discount rate: no equity earns exactly the discount rate.
    const Calculated calculated = calculateRsEquity("Y", 0.05f);
    EXPECT_EQ(calculated.result.outcome, CalculationOutcome::failed);
    EXPECT_EQ(calculated.progress.count("~S"), 16) << "15 further passes, then the failure";
    EXPECT_EQ(calculated.result.cause, Cause::rsEquityUnsettled);
}

// The iteration depends on the pre-pass: without rates a Y is neither acted on nor cleared.
TEST(RsEquity, WithoutRatesThereIsNoPrePassAndTheAnswerStays)
{
    Project project = testing::processingLine();
    project.rsEquityAnswer = "Y";
    const Calculated calculated = calculate(project);
    ASSERT_EQ(calculated.result.outcome, CalculationOutcome::finished);
    EXPECT_EQ(calculated.progress.count("~S"), 0);
    EXPECT_EQ(calculated.project.rsEquityAnswer, "Y");
}

// The 9 % rate would bring on a pre-pass, which shortens the time frame. The unchanged 12 periods
// and the 0 passes show that the mode is asked for before that.
TEST(CalculationStart, AsksForAMissingModeWithoutComputing)
{
    Project modeless = testing::warehouse();
    modeless.modeRateOfReturn = 0;
    modeless.borrowingRate = modeless.savedBorrowingRate = 0.09f;
    const Calculated asked = calculate(modeless);
    EXPECT_EQ(asked.result.outcome, CalculationOutcome::needsMode);
    EXPECT_EQ(asked.result.passes, 0);
    EXPECT_EQ(asked.project.analysisPeriods, 12);
}

}  // namespace
}  // namespace quorvex::engine

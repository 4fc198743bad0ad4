// Goal seek on the sensitivity factors: a break-even price put back into the project by
// hand breaks even in a plain calculation, a target no factor reaches says so with the
// range it found, and the break-even points are the same on one thread and on five.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "analysis/loaded_project.h"
#include "model/period_extension.h"
#include "risk/break_even.h"
#include "risk/goal_seek.h"

namespace quorvex::risk {
namespace {

model::Project sample(const char* name)
{
    return analysis::loadProject(std::string(QUORVEX_SOURCE_DIR) + "/samples/" + name + ".DTA");
}

// The net present value of a plain calculation at the discount rate (the decision metrics').
float calculatedNetPresentValue(const model::Project& project)
{
    const engine::Result result = analysis::calculate(project);
    EXPECT_EQ(result.outcome, engine::CalculationOutcome::finished);
    return analysis::decisionMetrics(analysis::cashFlowsOf(result.calculated)).netPresentValue;
}

TEST(GoalSeek, ABreakEvenPricePutBackByHandGivesANetPresentValueWithinADollarOfZero)
{
    for (const char* name : {"FLEET", "PRINTSHP", "WAREHSE"}) {
        const model::Project loaded = sample(name);
        const FactorEvaluator evaluator(loaded);
        const SolveResult solved = solveFactor(evaluator, FactorName::price, {SolveMetric::netPresentValue, 0});
        ASSERT_EQ(solved.outcome, SolveOutcome::solved) << name;
        EXPECT_LE(std::abs(solved.reached), 1.0) << name;
        EXPECT_LE(solved.evaluations, 30) << name;
        // The prices of every period times the factor, as typed over the period list; the
        // first-period price of 0 keeps the period extension from spreading it again.
        model::Project byHand = loaded;
        for (int p = 1; p <= model::periodsUpTo(byHand.analysisPeriods); ++p)
            byHand.revenuePerUnit[p] = byHand.revenuePerUnit[p] * static_cast<float>(solved.factor);
        byHand.firstRevenuePerUnit = 0;
        EXPECT_NEAR(byHand.revenuePerUnit[1], solved.input.base * solved.factor, 1e-4 * solved.input.base) << name;
        if (byHand.modeRateOfReturn >= 1) {
            EXPECT_LE(std::abs(calculatedNetPresentValue(byHand)), 1.0f) << name;
        }
    }
}

TEST(GoalSeek, TheBreakEvenPriceIsTheProgramsLifeCycleCost)
{
    // The life-cycle cost is the first-period price at which the project earns the
    // discount rate: the break-even price of the rate of return projects without equity.
    // Below 0.9 of its price the 200-period utility's rate search overflows, while the
    // net present value of its first pass has a value all the same.
    for (const char* name : {"benchmarks/UTILITY.DTA", "samples/FLEET.DTA", "samples/PRINTSHP.DTA"}) {
        const std::string file = std::string(QUORVEX_SOURCE_DIR) + "/" + name;
        const model::Project loaded = analysis::loadProject(file);
        const SolveResult solved =
            solveFactor(FactorEvaluator(loaded), FactorName::price, {SolveMetric::netPresentValue, 0});
        ASSERT_EQ(solved.outcome, SolveOutcome::solved) << file;
        const engine::Result calculated = analysis::calculate(loaded);
        ASSERT_EQ(calculated.outcome, engine::CalculationOutcome::finished) << file;
        const double lifeCycleCost = calculated.lifeCycleCost();
        EXPECT_NEAR(solved.input.base * solved.factor, lifeCycleCost, 2 * loaded.errorLimitFraction * lifeCycleCost)
            << file;
    }
}

TEST(GoalSeek, ACrossingJustBeforeTheFactorsWithoutARateIsFound)
{
    // The apartments' equity balance ends below 0.001 (no rate) at half the price; their
    // rate of 0.09 lies between that and 0.71 of the price, where the walk first steps.
    const SolveResult solved =
        solveFactor(FactorEvaluator(sample("APARTMNT")), FactorName::price, {SolveMetric::rateOfReturn, 0.09});
    ASSERT_EQ(solved.outcome, SolveOutcome::solved);
    EXPECT_NEAR(solved.reached, 0.09, 1e-6);
    EXPECT_GT(solved.factor, 0.5);
    EXPECT_LT(solved.factor, 0.71);
}

TEST(GoalSeek, ATargetNoFactorReachesIsAnsweredWithTheRangeFound)
{
    // The print shop loses money even without fixed costs.
    const FactorEvaluator evaluator(sample("PRINTSHP"));
    const SolveResult result = solveFactor(evaluator, FactorName::fixed, {SolveMetric::netPresentValue, 0});
    EXPECT_EQ(result.outcome, SolveOutcome::noFactorInRange);
    ASSERT_TRUE(result.lowestReached && result.highestReached);
    EXPECT_LT(*result.highestReached, 0);
    EXPECT_LT(*result.lowestReached, *result.highestReached);
    // The walk from 1 to 0.01 and to 100 by a ratio of the square root of 2.
    EXPECT_LE(result.evaluations, 30);
}

TEST(GoalSeek, ARateTargetIsReachedAndACapitalizedValueNeedsThePresentValueMode)
{
    const FactorEvaluator fleet(sample("FLEET"));
    const SolveResult rate = solveFactor(fleet, FactorName::units, {SolveMetric::rateOfReturn, 0.1});
    ASSERT_EQ(rate.outcome, SolveOutcome::solved);
    EXPECT_NEAR(rate.reached, 0.1, 1e-6);
    EXPECT_NEAR(rate.at.rate, 0.1f, 1e-6f);
    EXPECT_EQ(solveFactor(fleet, FactorName::units, {SolveMetric::capitalizedValue, 1e6}).outcome,
              SolveOutcome::wrongMode);

    const FactorEvaluator warehouse(sample("WAREHSE"));
    const SolveResult capitalized =
        solveFactor(warehouse, FactorName::assets, {SolveMetric::capitalizedValue, 1500000});
    ASSERT_EQ(capitalized.outcome, SolveOutcome::solved);
    EXPECT_NEAR(capitalized.reached, 1500000, toleranceOf(SolveMetric::capitalizedValue, 1500000));
}

TEST(BreakEven, ThePointsAreTheSameOnOneThreadAndOnFive)
{
    for (const char* name : {"APARTMNT", "FLEET", "PUMPSTN"}) {
        const FactorEvaluator evaluator(sample(name));
        const BreakEvenPoints one = breakEvenPoints(evaluator, 1);
        const BreakEvenPoints five = breakEvenPoints(evaluator, 5);
        ASSERT_TRUE(one.target) << name;
        for (std::size_t group = 0; group < factorCount; ++group) {
            EXPECT_EQ(one.groups[group].outcome, five.groups[group].outcome) << name << group;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(one.groups[group].factor),
                      std::bit_cast<std::uint64_t>(five.groups[group].factor))
                << name << group;
            EXPECT_EQ(one.groups[group].evaluations, five.groups[group].evaluations) << name << group;
        }
    }
    // An equity project breaks even where its rate of return is the discount rate.
    const FactorEvaluator apartment(sample("APARTMNT"));
    ASSERT_TRUE(breakEvenTarget(apartment));
    EXPECT_EQ(breakEvenTarget(apartment)->metric, SolveMetric::rateOfReturn);
}

}  // namespace
}  // namespace quorvex::risk

// The decision metrics on small flows worked by hand, and on a calculated sample.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "analysis/loaded_project.h"

namespace quorvex::analysis {
namespace {

struct WorkedCase {
    const char* name;
    float outlay;
    std::vector<float> flows;  // periods 1..n
    float discountRate, borrowingRate, reinvestmentRate;
    // Worked by hand (see the comments); nullopt where the metric has no value.
    float netPresentValue;
    std::optional<float> simplePayback, discountedPayback, profitabilityIndex, mirr;
    int signChanges;
};

const WorkedCase workedCases[] = {
    // -1000, 500, 500, 500 at 10 %: NPV = -1000 + 454.545 + 413.223 + 375.657; the sum is 0
    // at the end of period 2; discounted, -132.231 after period 2 is met by 132.231 / 375.657
    // of period 3; MIRR = (500 x 1.21 + 500 x 1.1 + 500) / 1000, to the power 1/3, less 1.
    {"level flows", 1000, {500, 500, 500}, 0.1f, 0.1f, 0.1f, 243.426f, 2.0f, 2.352f, 1.243426f, 0.1828581f, 1},
    // Never paid back: 100 a period for three periods against 1000.
    {"never paid back",
     1000,
     {100, 100, 100},
     0.1f,
     0.1f,
     0.1f,
     -751.3148f,
     std::nullopt,
     std::nullopt,
     0.2486852f,
     -0.3082604f,
     1},
    // No outlay, an investment of 100 in period 1 returned as 300 in period 2: paid back a
    // third into period 2 (1.21 / 3.3 discounted); MIRR = (300 / (100 / 1.08)) ^ 0.5 - 1.
    {"investment in period 1",
     0,
     {-100, 300},
     0.1f,
     0.08f,
     0.05f,
     157.0248f,
     1.333333f,
     1.366667f,
     std::nullopt,
     0.8f,
     1},
    // Up, down and up again: the sum is first positive in period 1, negative after period 2
    // (-1000 + 1500 - 900 = -400) and back for good 400 / 800 into period 3.
    {"a dip after the payback", 1000, {1500, -900, 800}, 0, 0, 0, 400.0f, 2.5f, 2.5f, 1.4f, 0.0657567f, 3},
};

void expectNear(const std::optional<float>& actual, const std::optional<float>& expected, const char* what)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 2e-5f * (1 + std::abs(*expected))) << what;
    }
}

TEST(DecisionMetrics, SmallFlowsGiveTheFiguresWorkedByHand)
{
    for (const WorkedCase& worked : workedCases) {
        SCOPED_TRACE(worked.name);
        model::Series flows{};
        for (std::size_t p = 0; p < worked.flows.size(); ++p) flows[p + 1] = worked.flows[p];
        const DecisionMetrics metrics =
            decisionMetrics({worked.outlay, &flows, static_cast<int>(worked.flows.size()), worked.discountRate,
                             worked.borrowingRate, worked.reinvestmentRate});
        EXPECT_NEAR(metrics.netPresentValue, worked.netPresentValue, 2e-3f);
        expectNear(metrics.simplePayback, worked.simplePayback, "simple payback");
        expectNear(metrics.discountedPayback, worked.discountedPayback, "discounted payback");
        expectNear(metrics.profitabilityIndex, worked.profitabilityIndex, "profitability index");
        expectNear(metrics.modifiedInternalRate, worked.mirr, "MIRR");
        EXPECT_EQ(metrics.signChanges, worked.signChanges);
        EXPECT_EQ(metrics.severalRatesPossible(), worked.signChanges > 1);
    }
}

// -1000, 2500, -1540: the classic flows with two rates of return, 10 % and 40 %.
TEST(DecisionMetrics, TwoSignChangesWarnOfSeveralRates)
{
    model::Series flows{};
    flows[1] = 2500;
    flows[2] = -1540;
    const DecisionMetrics metrics = decisionMetrics({1000, &flows, 2, 0.1f, 0.1f, 0.1f});
    EXPECT_EQ(metrics.signChanges, 2);
    EXPECT_TRUE(metrics.severalRatesPossible());
    EXPECT_NEAR(metrics.netPresentValue, 0, 1e-3f);
    expectNear(metrics.modifiedInternalRate, 0.1f, "MIRR");
}

// The net present value of a calculated project is the sum over its final display pass,
// term by term in single precision as the calculation sums its residual.
TEST(DecisionMetrics, TheNetPresentValueOfACalculatedProjectIsItsOwnSum)
{
    const engine::Result result = calculate(loadProject(std::string(QUORVEX_SOURCE_DIR) + "/samples/PRINTSHP.DTA"));
    ASSERT_EQ(result.outcome, engine::CalculationOutcome::finished);
    const model::Project& project = result.calculated;
    const CashFlows flows = cashFlowsOf(project);
    EXPECT_EQ(flows.periods, static_cast<int>(project.analysisPeriods));
    float expected = -project.totalInitialInvestment;
    for (int p = 1; p <= flows.periods; ++p)
        expected =
            expected + project.afterTaxNetCashFlow[p] / std::pow(1 + project.discountRate, static_cast<float>(p));
    EXPECT_EQ(decisionMetrics(flows).netPresentValue, expected);
}

}  // namespace
}  // namespace quorvex::analysis

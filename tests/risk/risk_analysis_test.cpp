// Risk trials of whole projects: a project whose life-cycle cost is linear in a factor
// gives the percentiles the factor's distribution implies, and the trials of a seed are
// the same on one thread and on eight.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "analysis/loaded_project.h"
#include "risk/risk_analysis.h"
#include "support/engine_fixtures.h"

namespace quorvex::risk {
namespace {

// The three-period venture without taxes or working capital, whose investment of 10,000
// comes back whole in period 3, in life-cycle mode: 1 unit a period at price P against a
// direct cost of 100 x f, with f the variable-cost factor. Its residual at 10 % is zero when
//   (P - 100 f) (1/1.1 + 1/1.1^2 + 1/1.1^3) = 10,000 (1 - 1/1.1^3),
// and (1 - v^3) / (v + v^2 + v^3) is the rate 0.1, so P = 1,000 + 100 f: the life-cycle cost
// is linear in f.
model::Project linearVenture()
{
    model::Project project = testing::bareVenture(0);
    project.modeRateOfReturn = 0;
    project.modeLifeCycle = 1;
    return project;
}

TEST(RiskAnalysis, ACostLinearInOneFactorHasThePercentilesOfThatFactor)
{
    RiskSettings settings;
    settings.factors = FactorModel{};
    // f uniform on 0.8 .. 1.2: its share q lies below 0.8 + 0.4 q.
    settings.factors.distributions[static_cast<std::size_t>(FactorName::variable)] = {DistributionKind::uniform, 0.8,
                                                                                      1.2};
    settings.trials = 20000;
    settings.threads = 4;
    settings.hurdle = 1110;  // missed when f > 1.1: a quarter of the trials
    const RiskAnalysis analysis = analyseRisk(linearVenture(), settings);
    ASSERT_EQ(analysis.start, engine::FactorRunStart::ready);
    EXPECT_EQ(analysis.measure, RiskMeasure::lifeCycleCost);
    EXPECT_EQ(analysis.trialsRun, settings.trials);
    EXPECT_EQ(analysis.uncomputable, 0u);
    const RiskFigures& figures = analysis.figures;
    // The solve stops within about 1e-4 of the price: 0.2 on top of the sampling error.
    const auto expectAbout = [](const Estimate& estimate, double expected, const char* what) {
        EXPECT_NEAR(estimate.value, expected, 4 * estimate.standardError + 0.2) << what;
        EXPECT_GT(estimate.standardError, 0) << what;
    };
    expectAbout(figures.p5, 1000 + 100 * 0.82, "P5");
    expectAbout(figures.p10, 1000 + 100 * 0.84, "P10");
    expectAbout(figures.p50, 1000 + 100 * 1.00, "P50");
    expectAbout(figures.p90, 1000 + 100 * 1.16, "P90");
    expectAbout(figures.p95, 1000 + 100 * 1.18, "P95");
    expectAbout(figures.mean, 1100, "mean");
    expectAbout(figures.standardDeviation, 100 * 0.4 / std::sqrt(12.0), "sd");
    ASSERT_TRUE(figures.missProbability);
    EXPECT_NEAR(figures.missProbability->value, 0.25, 4 * figures.missProbability->standardError);
}

TEST(RiskAnalysis, ASeedGivesTheSameTrialsOnOneThreadAndOnEight)
{
    const model::Project loaded = analysis::loadProject(std::string(QUORVEX_SOURCE_DIR) + "/samples/FLEET.DTA");
    RiskSettings settings;
    settings.trials = 300;
    settings.seed = 2024;
    settings.threads = 1;
    const RiskAnalysis single = analyseRisk(loaded, settings);
    settings.threads = 8;
    const RiskAnalysis eight = analyseRisk(loaded, settings);
    ASSERT_EQ(single.trials.size(), eight.trials.size());
    for (std::size_t i = 0; i < single.trials.size(); ++i) {
        EXPECT_EQ(single.trials[i].outcome, eight.trials[i].outcome) << i;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(single.trials[i].rate),
                  std::bit_cast<std::uint32_t>(eight.trials[i].rate))
            << i;
    }
    EXPECT_EQ(single.figures.p50.value, eight.figures.p50.value);
    EXPECT_EQ(single.uncomputable, eight.uncomputable);
}

TEST(RiskAnalysis, AStopFlagEndsTheTrialsAndTheFiguresCountOnlyThoseRun)
{
    const model::Project loaded = analysis::loadProject(std::string(QUORVEX_SOURCE_DIR) + "/samples/PRINTSHP.DTA");
    RiskSettings settings;
    settings.trials = 1000;
    const std::atomic<bool> stop{true};
    const RiskAnalysis analysis = analyseRisk(loaded, settings, {}, &stop);
    EXPECT_TRUE(analysis.stopped);
    EXPECT_EQ(analysis.trialsRun, 0u);
    EXPECT_EQ(analysis.figures.count, 0u);
}

}  // namespace
}  // namespace quorvex::risk

// Independent checks of the calculation on the sample projects: the figures a report
// shows are recomputed in double precision from the tables the engine leaves.
#include <gtest/gtest.h>

#if __has_include("files/project_file.h")

#include <cmath>

#include "engine/calculation.h"
#include "engine/simulation_pass.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

// The residual of the pass's tables at the discount rate: the net present value without
// equity, the present value of the ending balance less the equity with it.
double residual(const model::Project& project)
{
    const double rate = project.discountRate;
    const int periods = static_cast<int>(project.analysisPeriods);
    if (project.initialEquity >= 10)
        return project.equityBalance / std::pow(1 + rate, periods) - static_cast<double>(project.initialEquity);
    double value = -static_cast<double>(project.totalInitialInvestment);
    for (int p = 1; p <= periods; ++p) value += project.afterTaxNetCashFlow[p] / std::pow(1 + rate, p);
    return value;
}

double netPresentValue(const model::Project& project, double rate)
{
    double value = -static_cast<double>(project.totalInitialInvestment);
    for (int p = 1; p <= static_cast<int>(project.analysisPeriods); ++p)
        value += project.afterTaxNetCashFlow[p] / std::pow(1 + rate, p);
    return value;
}

class SampleProjects : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleProjects, TheReportedFiguresReproduceThemselves)
{
    const model::Project entered = testing::loadSample(GetParam());
    model::Project project = entered;
    testing::RecordingProgress progress;
    ASSERT_EQ(testing::calculateInPlace(project, progress).outcome, CalculationOutcome::finished) << progress.events;

    // The final display pass has the base case's tables: without equity the internal
    // rate of run 1 zeroes their net present value.
    if (project.initialEquity < 10) {
        EXPECT_LE(std::abs(netPresentValue(project, project.firstRunRate)), project.npvTolerance);
    }

    // The life-cycle price of run 1, given to the project's price series, zeroes the
    // residual.
    model::Project priced = project;
    const float scale = project.runLifeCycleCost[1] / project.revenuePerUnit[1];
    for (int p = 1; p <= static_cast<int>(project.projectLife); ++p) priced.revenuePerUnit[p] *= scale;
    startPass(priced);
    EXPECT_LE(std::abs(residual(priced)), priced.npvTolerance);

    if (entered.modePresentValue >= 1) {
        EXPECT_EQ(progress.lastAmount, project.beginningInvestment) << "the shown capitalized value";
        EXPECT_NE(project.beginningInvestment, entered.beginningInvestment);
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, SampleProjects,
                         ::testing::Values("APARTMNT.DTA", "FLEET.DTA", "PRINTSHP.DTA", "PUMPSTN.DTA", "WAREHSE.DTA"));

}  // namespace
}  // namespace quorvex::engine

#else

TEST(SampleProjects, NeedTheProjectFileReader) { GTEST_SKIP() << "the project file reader is not in this build"; }

#endif

// Runs with all five factors set: with every factor 1 the base run of the calculation,
// and along the run schedule each sensitivity run, bit for bit, on every sample.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "analysis/calculation_run.h"
#include "analysis/loaded_project.h"
#include "engine/factor_run.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

model::Project loadedSample(const std::string& name)
{
    return analysis::loadProject(std::string(QUORVEX_SOURCE_DIR) + "/samples/" + name);
}

// The factors the run bookkeeping sets for each evaluated run after the first, computed
// by its expressions (so 90 % of the units is 0.1 x 1 + 0.8, not quite 0.9).
struct ScheduledRun {
    int run;
    Factors factors;
};
constexpr float k(int run) { return static_cast<float>(run - 1); }
const ScheduledRun schedule[] = {
    {2, {.units = 0.1f * k(2) + 0.8f}},        {4, {.units = 0.1f * k(4) + 0.8f}},
    {5, {.price = 0.1f * k(5) + 0.5f}},        {7, {.price = 0.1f * k(7) + 0.5f}},
    {8, {.variableCost = 0.1f * k(8) + 0.2f}}, {10, {.variableCost = 0.1f * k(10) + 0.2f}},
    {11, {.fixedCost = 0.1f * k(11) - 0.1f}},  {13, {.fixedCost = 0.1f * k(13) - 0.1f}},
    {14, {.fixedAsset = 0.1f * k(14) - 0.4f}}, {16, {.fixedAsset = 0.1f * k(16) - 0.4f}},
};

struct ProjectCase {
    const char* name;
    model::Project (*make)();
};

class FactorRuns : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(FactorRuns, EveryFactorAtOneIsTheBaseRunAndTheScheduleGivesEverySensitivityRun)
{
    const model::Project loaded = GetParam().make();
    const engine::Result calculation = analysis::calculate(loaded);
    ASSERT_EQ(calculation.outcome, CalculationOutcome::finished);
    const model::Project& calculated = calculation.calculated;

    model::Project project = analysis::calculationInputs(loaded);
    ASSERT_EQ(prepareFactorRuns(project), FactorRunStart::ready);
    const FactorRunResult base = runWithFactors(project, Factors{});
    EXPECT_EQ(base.outcome, FactorRunOutcome::finished);
    EXPECT_EQ(bits(base.rate), bits(calculated.runRate[1]));
    EXPECT_EQ(bits(base.lifeCycleCost), bits(calculated.runLifeCycleCost[1]));
    EXPECT_EQ(bits(base.beginningInvestment), bits(calculated.beginningInvestment));

    // Each run starts where the one before left the search, the step gain and the prices.
    for (const ScheduledRun& scheduled : schedule) {
        project.runNumber = static_cast<float>(scheduled.run - 1);
        const FactorRunResult result = runWithFactors(project, scheduled.factors);
        EXPECT_EQ(bits(result.rate), bits(calculated.runRate[scheduled.run])) << "run " << scheduled.run;
        EXPECT_EQ(bits(result.lifeCycleCost), bits(calculated.runLifeCycleCost[scheduled.run]))
            << "run " << scheduled.run;
    }
}

// The samples cover the internal and the equity rate, the life-cycle and the present-value
// modes; the leveraged line derives an N.L. equity in a pre-pass first.
INSTANTIATE_TEST_SUITE_P(
    Projects, FactorRuns,
    ::testing::Values(ProjectCase{"APARTMNT", [] { return loadedSample("APARTMNT.DTA"); }},
                      ProjectCase{"FLEET", [] { return loadedSample("FLEET.DTA"); }},
                      ProjectCase{"PRINTSHP", [] { return loadedSample("PRINTSHP.DTA"); }},
                      ProjectCase{"PUMPSTN", [] { return loadedSample("PUMPSTN.DTA"); }},
                      ProjectCase{"WAREHSE", [] { return loadedSample("WAREHSE.DTA"); }},
                      ProjectCase{"leveragedLine", testing::leveragedLine},
                      ProjectCase{"utilityLifeCycle", [] { return testing::utilityProject(0, 1, 0); }},
                      ProjectCase{"utilityPresentValue", [] { return testing::utilityProject(0, 0, 1); }}),
    [](const ::testing::TestParamInfo<ProjectCase>& project) { return std::string(project.param.name); });

}  // namespace
}  // namespace quorvex::engine

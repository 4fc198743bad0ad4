// The benchmarks' view of the engine whose headers the including file sees: today's
// for the benchmark program, the earlier one for benchmarks/before/, where the
// namespace quorvex stands for quorvex_before. Each includer gets its own adapter,
// hence the unnamed namespace.
#pragma once

#include <memory>

#include "calculation_benchmarks.h"
#include "engine/calculation.h"
#include "engine/simulation_pass.h"
#include "support/engine_fixtures.h"

namespace engine_benchmarks {
namespace {

class SilentProgress : public quorvex::engine::Progress {
public:
    void calculationStarted() override {}
    void equityFound(quorvex::engine::EquityLine, float) override {}
    void runStarted() override {}
    void solverStepped(quorvex::engine::StepMark) override {}
    void capitalizedValueFound(float) override {}
};

// The earlier engine calculates the project in place (runCalculation); today's writes
// the calculated project into a result (calculate). Both are found through the progress
// argument.
template <typename Project>
CalculationEnd calculateIn(Project& project)
{
    SilentProgress progress;
    if constexpr (requires { runCalculation(project, progress); }) {
        const auto result = runCalculation(project, progress);
        return {result.outcome == quorvex::engine::CalculationOutcome::finished, result.passes};
    } else {
        // Into one result kept from each calculation to the next, as a caller that
        // calculates many projects keeps it. The calculated project stays in the result:
        // copying it back is no part of a calculation.
        // Today's own silent progress, which the headless tools use.
        using Result = decltype(calculate(project, {}, progress));
        static const auto result = std::make_unique<Result>();
        calculate(project, {}, *result);
        benchmark::DoNotOptimize(result->calculated.runRate);
        return {result->outcome == quorvex::engine::CalculationOutcome::finished, result->passes};
    }
}

struct EngineAdapter {
    using Project = quorvex::model::Project;
    static Project utilityProject(float rateOfReturn, float lifeCycle, float presentValue)
    {
        return quorvex::testing::utilityProject(rateOfReturn, lifeCycle, presentValue);
    }
    static CalculationEnd runCalculation(Project& project) { return calculateIn(project); }
    static void startPass(Project& project) { quorvex::engine::startPass(project); }
    static void runPass(Project& project) { quorvex::engine::runPass(project); }
};

}  // namespace
}  // namespace engine_benchmarks

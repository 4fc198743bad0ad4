/*
 * Translates the engine's result into the status, cause and text that the outputs write, and looks
 * up the rate of a single run. setCalculationStatus relies on the outcome's defaults, so it is
 * meant for an outcome whose status text and cause are still unset.
 */
#include "exports/project_outcome.h"

#include "analysis/calculation_run.h"

namespace quorvex::exports {

std::string errorText(int number, const std::string& detail)
{
    return "error " + std::to_string(number) + ": " + detail;
}

std::optional<float> ProjectOutcome::rateOfRun(int run) const
{
    // Whether run 6 has a rate is asked of run 1, but the rate itself is read from place 6 of the
    // table.
    const int ownRun = run % 3 == 0 ? 1 : run;
    if (!calculation.rateFound(ownRun)) return std::nullopt;
    return project.sensitivityRates[static_cast<std::size_t>(run)];
}

void setCalculationStatus(ProjectOutcome& outcome)
{
    const engine::Result& result = outcome.calculation;
    switch (result.outcome) {
    case engine::CalculationOutcome::finished:
        // A calculation can finish and still lack the base case's rate.
        outcome.cause = result.missingRates[1];
        outcome.status = outcome.cause == engine::Cause::none ? ProjectStatus::ok : ProjectStatus::noRate;
        if (outcome.status == ProjectStatus::noRate)
            outcome.statusText = analysis::noRateText(outcome.cause);
        return;
    case engine::CalculationOutcome::failed:
        outcome.status = ProjectStatus::cantCompute;
        outcome.cause = result.cause;
        outcome.statusText = analysis::cantComputeText(result.cause);
        return;
    case engine::CalculationOutcome::needsMode:
        outcome.status = ProjectStatus::cantCompute;
        // The cause stays as it was, since none belongs to this case.
        outcome.statusText = "no analysis mode";
        return;
    }
}

std::string modeName(const model::Project& project)
{
    switch (model::analysisModeOf(project)) {
    case model::AnalysisMode::rateOfReturn: return "RR";
    case model::AnalysisMode::lifeCycle: return "LC";
    case model::AnalysisMode::presentValue: return "PV";
    case model::AnalysisMode::none: break;
    }
    return "";
}

}  // namespace quorvex::exports

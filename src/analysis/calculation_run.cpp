#include "analysis/calculation_run.h"

#include "engine/silent_progress.h"

namespace quorvex::analysis {

void pressCalcKey(model::Project& project)
{
    model::restoreEnteredRates(project);
    model::applyRateRule(project);
    model::setForCalcKey(project);
}

engine::CalculationOutcome calculate(model::Project& project, engine::Progress& progress)
{
    pressCalcKey(project);
    const engine::CalculationOutcome outcome = engine::runCalculation(project, progress).outcome;
    if (outcome != engine::CalculationOutcome::needsMode) project.entryMode = model::EntryMode::itemOrPass;
    return outcome;
}

engine::CalculationOutcome calculate(model::Project& project)
{
    engine::SilentProgress silent;
    return calculate(project, silent);
}

}  // namespace quorvex::analysis

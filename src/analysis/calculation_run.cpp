#include "analysis/calculation_run.h"

#include "engine/silent_progress.h"

namespace quorvex::analysis {

model::Project calculationInputs(const model::Project& loaded)
{
    model::Project inputs = loaded;
    model::restoreEnteredRates(inputs);
    model::applyRateRule(inputs);
    return inputs;
}

engine::Result calculate(const model::Project& loaded, engine::Progress& progress)
{
    return engine::calculate(calculationInputs(loaded), {}, progress);
}

engine::Result calculate(const model::Project& loaded)
{
    engine::SilentProgress silent;
    return calculate(loaded, silent);
}

}  // namespace quorvex::analysis

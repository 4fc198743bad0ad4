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

std::string cantComputeText(engine::Cause cause)
{
    if (cause == engine::Cause::none) return "can't compute";
    return "can't compute: " + std::string(engine::causeText(cause));
}

std::string noRateText(engine::Cause cause) { return "no rate of return: " + std::string(engine::causeText(cause)); }

}  // namespace quorvex::analysis

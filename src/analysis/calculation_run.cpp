#include "analysis/calculation_run.h"

#include "engine/silent_progress.h"

namespace quorvex::analysis {

namespace {

void prepareInputs(model::Project& loaded)
{
    model::restoreEnteredRates(loaded);
    model::applyRateRule(loaded);
}

void calculateInPlace(engine::Result& result, engine::Progress& progress)
{
    prepareInputs(result.calculated);
    engine::calculateInPlace(result, {}, progress);
}

}  // namespace

model::Project calculationInputs(const model::Project& loaded)
{
    model::Project inputs = loaded;
    prepareInputs(inputs);
    return inputs;
}

engine::Result calculate(const model::Project& loaded, engine::Progress& progress)
{
    engine::Result result;
    result.calculated = loaded;
    calculateInPlace(result, progress);
    return result;
}

engine::Result calculate(const model::Project& loaded)
{
    engine::SilentProgress silent;
    return calculate(loaded, silent);
}

void calculateInPlace(engine::Result& result)
{
    engine::SilentProgress silent;
    calculateInPlace(result, silent);
}

}  // namespace quorvex::analysis

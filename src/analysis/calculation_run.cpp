/*
 * Wraps the engine's calculation so that rates are prepared before each run. The copying calculate
 * overloads leave the caller's project alone, while calculateInPlace works on the one inside the
 * result.
 */
#include "analysis/calculation_run.h"

#include "engine/silent_progress.h"

namespace quorvex::analysis {

namespace {

void prepareInputs(model::Project& loaded)
{
    // The entered rates come back first, so the rule starts from them and not from what an earlier
    // run left.
    model::restoreEnteredRates(loaded);
    model::applyRateRule(loaded);
}

// The loaded project that result.calculated holds, calculated in place.
void calculateLoaded(engine::Result& result, engine::Progress& progress)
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
    // The result holds its own copy, which the run then changes.
    engine::Result result(loaded);
    calculateLoaded(result, progress);
    return result;
}

engine::Result calculate(const model::Project& loaded)
{
    engine::SilentProgress silent;
    return calculate(loaded, silent);
}

std::string cantComputeText(engine::Cause cause)
{
    // Without a cause there is nothing to put after the colon.
    if (cause == engine::Cause::none) return "can't compute";
    return "can't compute: " + std::string(engine::causeText(cause));
}

std::string noRateText(engine::Cause cause) { return "no rate of return: " + std::string(engine::causeText(cause)); }

void calculateInPlace(engine::Result& result)
{
    engine::SilentProgress silent;
    calculateLoaded(result, silent);
}

}  // namespace quorvex::analysis

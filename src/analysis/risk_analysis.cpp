/*
 * Runs a project many times under drawn factors and condenses the results into figures.
 * analyseRisk fixes the measure, the hurdle and the prepared start once; each index then draws its
 * factors and runs on its own copy of that start, writing only its own element of the trials.
 * After the runs, measured takes at most one number from each trial for riskFigures.
 */
#include "analysis/risk_analysis.h"

#include "analysis/calculation_run.h"
#include "model/run_time_error.h"

namespace quorvex::analysis {
namespace {

std::optional<Hurdle> hurdleOf(const model::Project& loaded, RiskMeasure measure, const std::optional<double>& asked)
{
    switch (measure) {
    case RiskMeasure::rateOfReturn: return Hurdle{asked.value_or(loaded.discountRate), HurdleSide::below};
    case RiskMeasure::lifeCycleCost:
        // An asked hurdle wins, even one of 0. Without one, a price of 0 gives no hurdle, and so
        // no miss probability.
        if (!asked && !(loaded.revenuePerUnit[1] > 0)) return std::nullopt;
        return Hurdle{asked.value_or(loaded.revenuePerUnit[1]), HurdleSide::above};
    case RiskMeasure::capitalizedValue: return Hurdle{asked.value_or(loaded.beginningInvestment), HurdleSide::below};
    }
    return std::nullopt;
}

TrialOutcome outcomeOf(engine::FactorRunOutcome outcome)
{
    switch (outcome) {
    case engine::FactorRunOutcome::finished: return TrialOutcome::computed;
    case engine::FactorRunOutcome::noRate: return TrialOutcome::noRate;
    case engine::FactorRunOutcome::failed: return TrialOutcome::cantCompute;
    }
    return TrialOutcome::cantCompute;
}

// Each trial on a copy of the start of the runs.
void runTrial(const model::Project& start, TrialResult& trial)
{
    // The start is shared by all trials and threads, so whatever a run changes must stay in this
    // copy.
    model::Project project = start;
    try {
        const engine::FactorRunResult result = engine::runWithFactors(project, trial.factors);
        trial.outcome = outcomeOf(result.outcome);
        trial.rate = result.rate;
        trial.lifeCycleCost = result.lifeCycleCost;
        trial.capitalizedValue = result.beginningInvestment;
    } catch (const model::RunTimeError& error) {
        // The throw comes before any result field is assigned, so they keep their zeros; the
        // outcome is what stops measured from passing such a 0 on as a result.
        trial.outcome = TrialOutcome::fault;
        trial.errorNumber = error.number();
    }
}

}  // namespace

RiskMeasure riskMeasureOf(const model::Project& project)
{
    // The order decides when several modes are set: rate of return first, then life cycle, then
    // present value. With none set the rate is measured.
    if (project.modeRateOfReturn >= 1) return RiskMeasure::rateOfReturn;
    if (project.modeLifeCycle >= 1) return RiskMeasure::lifeCycleCost;
    if (project.modePresentValue >= 1) return RiskMeasure::capitalizedValue;
    return RiskMeasure::rateOfReturn;
}

std::optional<float> measured(const TrialResult& trial, RiskMeasure measure)
{
    const bool solved = trial.outcome == TrialOutcome::computed || trial.outcome == TrialOutcome::noRate;
    switch (measure) {
    case RiskMeasure::rateOfReturn:
        if (trial.outcome == TrialOutcome::computed) return trial.rate;
        return std::nullopt;
    case RiskMeasure::lifeCycleCost:
        if (solved) return trial.lifeCycleCost;
        return std::nullopt;
    case RiskMeasure::capitalizedValue:
        if (solved) return trial.capitalizedValue;
        return std::nullopt;
    }
    return std::nullopt;
}

RiskAnalysis analyseRisk(const model::Project& loaded, const RiskSettings& settings, const ProgressReport& progress,
                         const std::atomic<bool>* stop)
{
    RiskAnalysis analysis;
    analysis.measure = riskMeasureOf(loaded);
    analysis.seed = settings.seed;
    analysis.hurdle = hurdleOf(loaded, analysis.measure, settings.hurdle);
    model::Project start = calculationInputs(loaded);
    analysis.start = engine::prepareFactorRuns(start);
    // The figures are still their default zeros here, not the NaN that riskFigures gives for no
    // results, so start has to be checked before they are read.
    if (analysis.start != engine::FactorRunStart::ready) return analysis;

    const FactorSampler sampler(settings.factors);
    // Sized before the runs, so that no element moves while threads write to them, and each stands
    // as notRun until its run ends.
    analysis.trials.resize(settings.trials);
    // Each trial draws its factors as it starts, so that a stop is not held up by the
    // draws of trials that will never run.
    const auto drawAndRun = [&](std::size_t i) {
        analysis.trials[i].factors = sampler.draw(settings.seed, i);
        runTrial(start, analysis.trials[i]);
    };
    analysis.trialsRun = forEachIndex(settings.trials, settings.threads, drawAndRun, progress, stop);
    analysis.stopped = analysis.trialsRun < settings.trials;

    std::vector<double> values;
    values.reserve(analysis.trialsRun);
    for (const TrialResult& trial : analysis.trials) {
        // Unrun trials count neither as values nor as uncomputable: of 1000 asked, 400 run and 10
        // without a value, 390 values remain and uncomputable is 10.
        if (trial.outcome == TrialOutcome::notRun) continue;
        if (const std::optional<float> value = measured(trial, analysis.measure))
            values.push_back(*value);
        else
            ++analysis.uncomputable;
    }
    analysis.figures = riskFigures(std::move(values), analysis.hurdle);
    return analysis;
}

}  // namespace quorvex::analysis

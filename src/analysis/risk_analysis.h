// A risk analysis of a project: trials of the five sensitivity factors drawn at once,
// each a run of the calculation under its factors, and the figures of their results.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/factor_sampler.h"
#include "analysis/parallel_indices.h"
#include "analysis/risk_statistics.h"
#include "engine/factor_run.h"
#include "model/project.h"

namespace quorvex::analysis {

// What the trials measure, by the analysis mode.
enum class RiskMeasure {
    rateOfReturn,      // the rate of run 1 (rate of return mode)
    lifeCycleCost,     // the first period's life-cycle cost of run 1 (life-cycle mode)
    capitalizedValue,  // the capitalized present value (present value mode)
};
RiskMeasure riskMeasureOf(const model::Project& project);

enum class TrialOutcome {
    computed,
    noRate,       // the rate search left +-9.99 or the ending balance was below 0.001
    cantCompute,  // the rate search ran out of iterations
    fault,        // an arithmetic fault: errorNumber
    notRun,       // stopped before the trial began
};

struct TrialResult {
    engine::Factors factors;
    TrialOutcome outcome = TrialOutcome::notRun;
    float rate = 0;
    float lifeCycleCost = 0;
    float capitalizedValue = 0;
    int errorNumber = 0;
};

// The trial's value of the measure, when the trial gives one (a run without a rate
// still gives its life-cycle cost and capitalized value).
std::optional<float> measured(const TrialResult& trial, RiskMeasure measure);

// The trials of one analysis are kept in memory for the percentiles and the trials'
// table, about 40 bytes each: the tools refuse more than this.
inline constexpr std::size_t mostTrials = 10'000'000;

struct RiskSettings {
    FactorModel factors = defaultFactorModel();
    std::uint64_t seed = 1;
    std::size_t trials = 1000;
    unsigned threads = 1;
    // In the unit of the measure; by default the discount rate, the entered first-period
    // price (no hurdle when it is 0) or the entered beginning investment.
    std::optional<double> hurdle;
};

struct RiskAnalysis {
    engine::FactorRunStart start = engine::FactorRunStart::ready;
    RiskMeasure measure = RiskMeasure::rateOfReturn;
    std::uint64_t seed = 1;
    std::optional<Hurdle> hurdle;
    std::vector<TrialResult> trials;  // trial i at index i (factors and all 0 when not run)
    std::size_t trialsRun = 0;
    std::size_t uncomputable = 0;  // trials run that gave no value of the measure
    bool stopped = false;          // the stop flag ended the trials early
    RiskFigures figures;           // of the trials that gave a value
};

// The trials of a loaded project (as analysis::loadProject leaves it). Trial i draws
// its factors from the seed and i alone, so the trials and the figures are the same
// whatever the number of threads. Nothing is run when the calculation cannot reach its
// runs (start is not ready). Throws model::RunTimeError for an arithmetic fault before
// the runs; the faults of a trial are counted in the trial.
RiskAnalysis analyseRisk(const model::Project& loaded, const RiskSettings& settings,
                         const ProgressReport& progress = {}, const std::atomic<bool>* stop = nullptr);

}  // namespace quorvex::analysis

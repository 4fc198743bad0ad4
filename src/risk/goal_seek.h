// Goal seek on a sensitivity factor: the factor of one group of inputs (units, price,
// variable costs, fixed costs, fixed assets) at which a figure of the calculation takes
// a value, each evaluation a run of the calculation under that factor. The factor is
// bracketed on a grid that moves away from 1 in both directions, then solved by Brent's
// method in double (each evaluation takes the factor in single precision, as a pass does).
#pragma once

#include <optional>
#include <string_view>

#include "risk/factor_evaluation.h"

namespace quorvex::risk {

// The factors a solve looks between.
inline constexpr double lowestFactor = 0.01;
inline constexpr double highestFactor = 100;

enum class SolveMetric {
    netPresentValue,   // "npv", dollars
    rateOfReturn,      // "rate", a fraction per period
    lifeCycleCost,     // "life_cycle_cost", dollars per unit
    capitalizedValue,  // "capitalized_value", dollars (the present value mode's)
};
std::string_view nameOf(SolveMetric metric);
std::optional<SolveMetric> solveMetricNamed(std::string_view name);
// What a solve counts as reaching the target.
double toleranceOf(SolveMetric metric, double target);

struct SolveTarget {
    SolveMetric metric = SolveMetric::netPresentValue;
    double value = 0;
};

// The input a factor stands for, in the project's own units.
struct FactorInput {
    std::string_view name;  // "revenue per unit in period 1"
    std::string_view unit;  // "$/unit"
    double base = 0;        // as entered (or as the first pass has it)
};
FactorInput inputOf(const model::Project& startOfRuns, FactorName group);

enum class SolveOutcome {
    solved,
    noFactorInRange,  // no factor from lowestFactor to highestFactor reaches the target
    unsettled,        // bracketed, but the figure gives no value or no convergence inside
    cannotStart,      // the calculation does not reach its runs (see start)
    wrongMode,        // the capitalized value of a project not in the present value mode
};

struct SolveResult {
    FactorName group = FactorName::units;
    SolveTarget target;
    SolveOutcome outcome = SolveOutcome::cannotStart;
    engine::FactorRunStart start = engine::FactorRunStart::ready;
    double factor = 1;    // solved (or the best one of an unsettled solve)
    FactorEvaluation at;  // every figure at the factor
    double reached = 0;   // the figure at the factor
    FactorInput input;    // input.base x factor is the input that breaks even
    // The figure over the factors evaluated (noFactorInRange): its lowest and highest value.
    std::optional<double> lowestReached, highestReached;
    int evaluations = 0;
};

// The figure of an evaluation, when it has one (a rate only from a run that found one;
// nothing from a faulted run).
std::optional<double> figureOf(const FactorEvaluation& evaluation, SolveMetric metric);

SolveResult solveFactor(const FactorEvaluator& evaluator, FactorName group, const SolveTarget& target);

}  // namespace quorvex::risk

#include "risk/goal_seek.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <set>

#include "analysis/bracketed_root.h"
#include "risk/risk_analysis.h"

namespace quorvex::risk {
namespace {

// The grid that brackets the factor: from 1 by this ratio up to highestFactor and down to
// lowestFactor, the two directions in turn, so that the crossing nearest 1 comes first.
constexpr double bracketRatio = 1.4142135623730951;
constexpr int maxSolverEvaluations = 60;
// Where a step of the walk lands on a factor without the figure, the edge of the factors
// with one is narrowed by halving (in the ratio) at most this many times, so that a
// crossing just inside the edge is found.
constexpr int edgeHalvings = 8;

struct MetricName {
    SolveMetric metric;
    std::string_view name;
};
constexpr MetricName metricNames[] = {
    {SolveMetric::netPresentValue, "npv"},
    {SolveMetric::rateOfReturn, "rate"},
    {SolveMetric::lifeCycleCost, "life_cycle_cost"},
    {SolveMetric::capitalizedValue, "capitalized_value"},
};

// The evaluations of one solve, kept by the factor in single precision (the factor a pass
// sees), so that no factor is run twice. A net present value comes from one pass: the
// walk and the solver take that alone, and the run (every other figure) waits until the
// factor the solve ends at.
class Solve {
public:
    Solve(const FactorEvaluator& evaluator, SolveResult& result) : evaluator_(evaluator), result_(result) {}

    // The figure less the target; NaN where the evaluation gives no figure.
    double gap(double factor)
    {
        const std::optional<double> figure = figureAt(static_cast<float>(factor));
        if (!figure) return NAN;
        result_.lowestReached = std::min(result_.lowestReached.value_or(*figure), *figure);
        result_.highestReached = std::max(result_.highestReached.value_or(*figure), *figure);
        return *figure - result_.target.value;
    }

    void finish(SolveOutcome outcome, double factor)
    {
        result_.outcome = outcome;
        result_.factor = static_cast<float>(factor);
        result_.at = evaluationAt(static_cast<float>(factor));
        result_.reached = figureOf(result_.at, result_.target.metric).value_or(NAN);
    }

private:
    std::optional<double> figureAt(float factor)
    {
        if (result_.target.metric != SolveMetric::netPresentValue)
            return figureOf(evaluationAt(factor), result_.target.metric);
        auto found = netPresentValues_.find(factor);
        if (found == netPresentValues_.end()) {
            found = netPresentValues_.emplace(factor, evaluator_.netPresentValue(result_.group, factor)).first;
            count(factor);
        }
        return found->second;
    }

    const FactorEvaluation& evaluationAt(float factor)
    {
        auto found = evaluations_.find(factor);
        if (found == evaluations_.end()) {
            found = evaluations_.emplace(factor, evaluator_.evaluate(result_.group, factor)).first;
            count(factor);
        }
        return found->second;
    }

    // The evaluations are the factors evaluated, in part or in full.
    void count(float factor)
    {
        if (counted_.insert(factor).second) ++result_.evaluations;
    }

    const FactorEvaluator& evaluator_;
    SolveResult& result_;
    std::map<float, FactorEvaluation> evaluations_;
    std::map<float, std::optional<float>> netPresentValues_;
    std::set<float> counted_;
};

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// One direction of the bracketing walk from 1.
struct Walk {
    double step;  // bracketRatio or its inverse
    double bound;
    double factor = 1;
    double gap = NAN;
    bool open = true;
};

void solveBracket(Solve& solve, double tolerance, double a, double ga, double b, double gb)
{
    analysis::RootTolerance rootTolerance;
    rootTolerance.value = tolerance;
    rootTolerance.relativeX = 2 * FLT_EPSILON;
    rootTolerance.maxEvaluations = maxSolverEvaluations;
    const analysis::BracketedRoot root =
        analysis::solveInBracket([&](double factor) { return solve.gap(factor); }, a, ga, b, gb, rootTolerance);
    // A bracket as narrow as the factor's single precision is as close as a pass can come.
    solve.finish(root.outcome == analysis::RootOutcome::converged ? SolveOutcome::solved : SolveOutcome::unsettled,
                 root.x);
}

// The walk takes the figure at its next factor: the solve ends (true) when the figure is
// within the tolerance there or has crossed the target since the walk's last factor.
bool ends(Solve& solve, double tolerance, Walk& walk, double factor, double gap)
{
    if (std::abs(gap) <= tolerance) {
        solve.finish(SolveOutcome::solved, factor);
        return true;
    }
    if (opposite(walk.gap, gap)) {
        solveBracket(solve, tolerance, walk.factor, walk.gap, factor, gap);
        return true;
    }
    walk.factor = factor;
    walk.gap = gap;
    return false;
}

// A factor without the figure (no rate, a fault) ends the walk: what lies beyond it is not
// reached by moving the factor steadily. Up to there the edge is narrowed, moving the walk
// to the last factor with a figure; true when that ends the solve.
bool narrowedEdgeEnds(Solve& solve, double tolerance, Walk& walk, double beyond)
{
    walk.open = false;
    for (int halving = 0; halving < edgeHalvings && !std::isnan(walk.gap); ++halving) {
        const double middle = std::sqrt(walk.factor * beyond);
        const double gap = solve.gap(middle);
        if (std::isnan(gap))
            beyond = middle;
        else if (ends(solve, tolerance, walk, middle, gap))
            return true;
    }
    return false;
}

}  // namespace

std::string_view nameOf(SolveMetric metric)
{
    for (const MetricName& named : metricNames)
        if (named.metric == metric) return named.name;
    return "";
}

std::optional<SolveMetric> solveMetricNamed(std::string_view name)
{
    for (const MetricName& named : metricNames)
        if (named.name == name) return named.metric;
    return std::nullopt;
}

double toleranceOf(SolveMetric metric, double target)
{
    switch (metric) {
    case SolveMetric::netPresentValue: return 0.5;
    case SolveMetric::rateOfReturn: return 1e-6;
    // The life-cycle and present-value solves stop at a relative change of 1e-4 (the
    // default error limit): their figures are no finer than that.
    case SolveMetric::lifeCycleCost:
    case SolveMetric::capitalizedValue: return std::max(0.5e-4 * std::abs(target), 1e-3);
    }
    return 0;
}

FactorInput inputOf(const model::Project& startOfRuns, FactorName group)
{
    switch (group) {
    case FactorName::units: return {"units in period 1", "units", startOfRuns.units[1]};
    case FactorName::price: return {"revenue per unit in period 1", "$/unit", startOfRuns.revenuePerUnit[1]};
    case FactorName::variable: return {"variable cost of period 1", "$", startOfRuns.totalVariableCost[1]};
    case FactorName::fixed: return {"fixed cost of period 1", "$", startOfRuns.totalFixedCost[1]};
    case FactorName::assets: return {"beginning investment", "$", startOfRuns.beginningInvestment};
    }
    return {};
}

std::optional<double> figureOf(const FactorEvaluation& evaluation, SolveMetric metric)
{
    // The net present value comes from a pass of its own, the other figures from the run.
    const bool ran = evaluation.errorNumber == 0;
    const bool solved = ran && evaluation.outcome != engine::FactorRunOutcome::failed;
    switch (metric) {
    case SolveMetric::netPresentValue: return evaluation.netPresentValue;
    case SolveMetric::rateOfReturn:
        if (ran && evaluation.outcome == engine::FactorRunOutcome::finished) return evaluation.rate;
        break;
    case SolveMetric::lifeCycleCost:
        if (solved) return evaluation.lifeCycleCost;
        break;
    case SolveMetric::capitalizedValue:
        if (solved) return evaluation.capitalizedValue;
        break;
    }
    return std::nullopt;
}

SolveResult solveFactor(const FactorEvaluator& evaluator, FactorName group, const SolveTarget& target)
{
    SolveResult result;
    result.group = group;
    result.target = target;
    result.start = evaluator.start();
    if (result.start != engine::FactorRunStart::ready) return result;
    // Only the present value mode solves for a capitalized value.
    if (target.metric == SolveMetric::capitalizedValue &&
        riskMeasureOf(evaluator.loaded()) != RiskMeasure::capitalizedValue) {
        result.outcome = SolveOutcome::wrongMode;
        return result;
    }
    result.input = inputOf(evaluator.startOfRuns(), group);
    const double tolerance = toleranceOf(target.metric, target.value);
    Solve solve(evaluator, result);
    const double atOne = solve.gap(1);
    if (std::abs(atOne) <= tolerance) {
        solve.finish(SolveOutcome::solved, 1);
        return result;
    }
    Walk walks[] = {{bracketRatio, highestFactor, 1, atOne}, {1 / bracketRatio, lowestFactor, 1, atOne}};
    while (walks[0].open || walks[1].open) {
        for (Walk& walk : walks) {
            if (!walk.open) continue;
            const double next = walk.step > 1 ? std::min(walk.factor * walk.step, walk.bound)
                                              : std::max(walk.factor * walk.step, walk.bound);
            const double gap = solve.gap(next);
            if (std::isnan(gap)) {
                if (narrowedEdgeEnds(solve, tolerance, walk, next)) return result;
                continue;
            }
            if (ends(solve, tolerance, walk, next, gap)) return result;
            walk.open = next != walk.bound;
        }
    }
    result.outcome = SolveOutcome::noFactorInRange;
    return result;
}

}  // namespace quorvex::risk

/*
 * Finds the factor at which each input group breaks even, by choosing one target for the project
 * and running solveFactor on every group against it.
 */
#include "analysis/break_even.h"

#include "analysis/parallel_indices.h"

namespace quorvex::analysis {

std::optional<SolveTarget> breakEvenTarget(const FactorEvaluator& evaluator)
{
    if (evaluator.start() != engine::FactorRunStart::ready) return std::nullopt;
    const model::Project& start = evaluator.startOfRuns();
    // An equity of exactly 10 already takes the rate target.
    if (start.initialEquity >= 10) return SolveTarget{SolveMetric::rateOfReturn, start.discountRate};
    return SolveTarget{SolveMetric::netPresentValue, 0};
}

BreakEvenPoints breakEvenPoints(const FactorEvaluator& evaluator, unsigned threads)
{
    BreakEvenPoints points;
    points.target = breakEvenTarget(evaluator);
    if (!points.target) return points;
    const auto solveGroup = [&](std::size_t group) {
        // Each call writes only its own slot, so the threads need no lock; evaluator and target
        // are shared and just read.
        points.groups[group] = solveFactor(evaluator, static_cast<FactorName>(group), *points.target);
    };
    // On one thread (the batch tool's projects each have one) without starting another.
    if (threads <= 1) {
        for (std::size_t group = 0; group < factorCount; ++group) solveGroup(group);
    } else {
        forEachIndex(factorCount, threads, solveGroup);
    }
    return points;
}

}  // namespace quorvex::analysis

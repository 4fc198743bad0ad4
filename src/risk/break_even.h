// The break-even points beside the sensitivity cases: for each of the five groups of
// inputs the factor at which the project just earns the discount rate.
#pragma once

#include <array>
#include <optional>

#include "risk/goal_seek.h"

namespace quorvex::risk {

// A net present value of 0 at the discount rate; for an equity project (whose rate of
// return is the equity's) a rate of return equal to the discount rate. None when the
// calculation does not reach its runs.
std::optional<SolveTarget> breakEvenTarget(const FactorEvaluator& evaluator);

struct BreakEvenPoints {
    std::optional<SolveTarget> target;
    std::array<SolveResult, factorCount> groups{};  // in the order of FactorName
};

// The five solves share out to the threads; each is the same whatever the threads.
BreakEvenPoints breakEvenPoints(const FactorEvaluator& evaluator, unsigned threads);

}  // namespace quorvex::risk

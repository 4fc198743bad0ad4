// A root of a continuous function between two points where it has opposite signs:
// Brent's method (inverse quadratic and secant steps, a bisection whenever a step would
// not shrink the bracket fast enough), so that the bracket always holds a sign change
// and the number of evaluations stays bounded.
#pragma once

#include <functional>

namespace quorvex::analysis {

struct RootTolerance {
    double value = 0;      // stop when |f(x)| is at most this
    double relativeX = 0;  // or when the bracket is narrower than this share of |x|
    double absoluteX = 0;  // plus this (for brackets about 0)
    int maxEvaluations = 100;
};

enum class RootOutcome {
    converged,  // within one of the tolerances
    exhausted,  // maxEvaluations used; the best point so far
    undefined,  // f gave no number (NaN) at a point inside the bracket
};

struct BracketedRoot {
    RootOutcome outcome = RootOutcome::converged;
    double x = 0;              // the point of the bracket with the smaller |f|
    double value = 0;          // f(x)
    double low = 0, high = 0;  // the bracket left at the end
    int evaluations = 0;       // of f, in this call
};

// fa and fb are f(a) and f(b), of opposite signs (or one of them 0).
BracketedRoot solveInBracket(const std::function<double(double)>& f, double a, double fa, double b, double fb,
                             const RootTolerance& tolerance);

}  // namespace quorvex::analysis

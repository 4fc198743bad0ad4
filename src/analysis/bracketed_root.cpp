/*
 * Narrows a bracket around a sign change until a tolerance, the evaluation limit or a NaN ends the
 * search. Each round first restores the order of the three points, then picks an interpolated or a
 * halving step, then evaluates f once.
 */
#include "analysis/bracketed_root.h"

#include <algorithm>
#include <cmath>

namespace quorvex::analysis {
namespace {

// Zero is on neither side, so an exact root never counts as sharing a sign.
bool sameSide(double u, double v) { return (u > 0 && v > 0) || (u < 0 && v < 0); }

}  // namespace

BracketedRoot solveInBracket(const std::function<double(double)>& f, double a, double fa, double b, double fb,
                             const RootTolerance& tolerance)
{
    BracketedRoot root;
    // b is the best point, c the other end of the bracket, a the point before b.
    double c = a, fc = fa;
    double step = b - a, previousStep = step;
    const auto finish = [&](RootOutcome outcome) {
        root.outcome = outcome;
        root.x = b;
        root.value = fb;
        root.low = std::min(b, c);
        root.high = std::max(b, c);
        return root;
    };
    for (;;) {
        // The new point has the sign of c, so the sign change now lies between a and b, and a
        // becomes the other end.
        if (sameSide(fb, fc)) {
            c = a;
            fc = fa;
            step = previousStep = b - a;
        }
        // Swaps the ends so that b keeps the smaller |f|.
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double within = 0.5 * (tolerance.relativeX * std::abs(b) + tolerance.absoluteX);
        const double half = 0.5 * (c - b);
        if (std::abs(fb) <= tolerance.value || std::abs(half) <= within) return finish(RootOutcome::converged);
        if (root.evaluations >= tolerance.maxEvaluations) return finish(RootOutcome::exhausted);
        if (std::abs(previousStep) >= within && std::abs(fa) > std::abs(fb)) {
            // Secant (two points) or inverse quadratic interpolation (three).
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            // Moves the sign into q, which the test below relies on.
            if (p > 0) q = -q;
            p = std::abs(p);
            // Accepts the step only if it goes less than three quarters of the way to c and is
            // under half the step before last.
            if (2 * p < std::min(3 * half * q - std::abs(within * q), std::abs(previousStep * q))) {
                previousStep = step;
                step = p / q;
            } else {
                step = previousStep = half;
            }
        } else {
            step = previousStep = half;
        }
        a = b;
        fa = fb;
        // Moves at least within, towards c, so rounding cannot stall the search.
        b += std::abs(step) > within ? step : std::copysign(within, half);
        fb = f(b);
        ++root.evaluations;
        // Goes back to the last point with a number.
        if (std::isnan(fb)) {
            b = a;
            fb = fa;
            return finish(RootOutcome::undefined);
        }
    }
}

}  // namespace quorvex::analysis

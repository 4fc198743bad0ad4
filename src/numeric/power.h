// The power of single precision: base^exponent is the real power of the two floats
// rounded to the nearest float, ties to even, the same on every machine.
//
// 1 to any power and anything to the power 0 are 1. 0 to a negative power is infinity
// with the division-by-zero flag raised; a negative base to a power that is not whole
// is a NaN with the invalid flag raised; a result past single precision is infinity
// with the overflow flag raised. Underflow and inexact results raise no fault flag.
#pragma once

#include <cstdint>
#include <span>

namespace quorvex::numeric {

float power(float base, float exponent);

// powers[k] = power(base, k) for every k of the span, from k = 0.
void fillPowers(float base, std::span<float> powers);

// How often this thread's powers left the fast path: the approximation lay too near a
// midpoint between floats and the exact or more precise path decided (`slowPaths`);
// of those, how many the double-double path could still not decide (`undecided`,
// rounded by its approximation: none is known).
struct PowerPathCounts {
    std::uint64_t slowPaths = 0;
    std::uint64_t undecided = 0;
};
PowerPathCounts& powerPathCounts();

}  // namespace quorvex::numeric
